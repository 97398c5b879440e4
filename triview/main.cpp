// triview: plot pages of demagnetization data, one HP-GL file per sample.
#include "platform/console.h"
#include "triview/shell.h"

int main() {
  const auto console = qx::OpenConsole();
  try {
    triview::RunTriview(*console);
  } catch (const qx::EndOfInput&) {
  }
  return 0;
}
