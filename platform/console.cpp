#include "platform/console.h"

#include <unistd.h>

#include <cstdlib>
#include <istream>
#include <ostream>
#include <string_view>

#include "platform/inputbuffer.h"
#include "platform/outputbuffer.h"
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

namespace {

// A terminal that calls itself dumb, or does not say what it is, may not
// understand escape sequences (an editor's shell buffer, a bare `env -i`).
bool TakesEscapeCodes() {
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

// Standard output through an OutputBuffer: what the program prints is
// written when it waits, not line by line.
struct HeldStandardOutput {
  OutputBuffer buffer{STDOUT_FILENO};
  std::ostream stream{&buffer};
};

// Standard input read in blocks that the console can look into.
struct BufferedStandardInput {
  InputBuffer buffer{STDIN_FILENO};
  std::istream stream{&buffer};
};

// The stream console of the process. Input and output are bases, so that
// they are made before the console and go after it.
class StandardStreamConsole : private BufferedStandardInput,
                              private HeldStandardOutput,
                              public StreamConsole {
 public:
  StandardStreamConsole()
      : StreamConsole(BufferedStandardInput::stream, HeldStandardOutput::stream) {}
};

}  // namespace

std::unique_ptr<Console> OpenConsole() {
  if (isatty(0) && isatty(1) && TakesEscapeCodes()) return std::make_unique<TerminalConsole>(0, 1);
  return std::make_unique<StandardStreamConsole>();
}

}  // namespace qx
