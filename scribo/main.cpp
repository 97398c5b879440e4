// scribo: hand entry of demagnetization data into sample files.
#include "platform/console.h"
#include "scribo/shell.h"

int main() {
  const auto console = qx::OpenConsole();
  try {
    return scribo::Run(*console);
  } catch (const qx::EndOfInput&) {
    return 0;
  }
}
