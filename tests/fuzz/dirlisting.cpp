// orthex's direction-file listing of any file: the screen gets text only,
// never a control byte, and every file line but the constraint lines.
#include <sstream>

#include "orthex/dirfile.h"
#include "platform/streamconsole.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/utf8text.h"

namespace qx::fuzz {

void CheckInput(const std::uint8_t* data, std::size_t size) {
  const test::TempDir& folder = ScratchFolder();
  test::WriteFile(folder / "FUZZ.DIR", Text(data, size));
  std::istringstream answers(std::string(64, 'Y'));  // go on at every page
  std::ostringstream shown;
  {
    StreamConsole console(answers, shown);
    try {
      Classic([&] { orthex::ListDirectionFile(console, (folder / "FUZZ").string()); });
    } catch (const EndOfInput&) {
    }
  }
  RequireScreenText(shown.str());
}

}  // namespace qx::fuzz
