// Prints in colour, reads two keys and a line, and says what it got: the
// other side of terminalconsole_test, which types into it through tmux.
#include <string>

#include "platform/console.h"
#include "platform/terminalconsole.h"

namespace {

std::string Describe(const std::string& key) {
  if (qx::keys::IsExtended(key))
    return "EXT" + std::to_string(static_cast<unsigned char>(key[1]));
  return "CHR" + std::to_string(static_cast<unsigned char>(key[0]));
}

}  // namespace

int main() {
  auto console = qx::OpenConsole();
  try {
    console->Clear();
    const bool terminal = dynamic_cast<qx::TerminalConsole*>(console.get()) != nullptr;
    console->PrintLine(terminal ? "CONSOLE TERMINAL" : "CONSOLE STREAM");
    console->Colour(qx::colours::kYellow);
    console->Print("YELLOW 45\xF8");
    console->Colour(qx::colours::kLightBlue);
    console->PrintLine(" BLUE");
    console->Colour(qx::colours::kBrown);
    for (int i = 1; i <= 2; ++i) {
      console->Print("KEY" + std::to_string(i) + "?");
      const std::string key = console->ReadKey();
      console->PrintLine(" GOT " + Describe(key));
    }
    console->Print("LINE?");
    const std::string line = console->ReadLine();
    std::string codes;
    for (unsigned char c : line) codes += " " + std::to_string(c);
    console->PrintLine("LINE [" + line + "]" + codes);
    console->PrintLine("DONE");
  } catch (const qx::EndOfInput&) {
    console->PrintLine("END OF INPUT");
  }
  return 0;
}
