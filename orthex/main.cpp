#include <string>
#include <vector>

#include "platform/console.h"
#include "orthex/shell.h"

int main(int argc, char** argv) {
  const auto console = qx::OpenConsole();
  try {
    return orthex::Run(*console, std::vector<std::string>(argv + 1, argv + argc));
  } catch (const qx::EndOfInput&) {
    return 0;
  }
}
