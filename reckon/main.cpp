// reckon: a menu of paleomagnetic calculations.
#include "platform/console.h"
#include "reckon/shell.h"

int main() {
  const auto console = qx::OpenConsole();
  try {
    reckon::RunReckon(*console);
  } catch (const qx::EndOfInput&) {
  }
  return 0;
}
