// tetrad: pages of four samples side by side, one HP-GL file per page.
#include "platform/console.h"
#include "tetrad/shell.h"

int main() {
  const auto console = qx::OpenConsole();
  try {
    tetrad::RunTetrad(*console);
  } catch (const qx::EndOfInput&) {
  }
  return 0;
}
