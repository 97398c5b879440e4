#include "platform/console.h"

#include <unistd.h>

#include <iostream>

#include "platform/streamconsole.h"
#include "platform/terminalconsole.h"

namespace qx {

void Console::NextZone() {
  const int next = ((Column() - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (next > kScreenColumns) {
    NewLine();
    return;
  }
  Print(std::string(static_cast<std::size_t>(next - Column()), ' '));
}

std::unique_ptr<Console> OpenConsole() {
  if (isatty(0) && isatty(1)) return std::make_unique<TerminalConsole>(0, 1);
  return std::make_unique<StreamConsole>(std::cin, std::cout);
}

}  // namespace qx
