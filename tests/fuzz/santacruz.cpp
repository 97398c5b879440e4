// Santa Cruz files on any bytes: every sample listed has steps, the steps
// read hold finite numbers, and a sample loaded through the R command keeps
// each step whole (its moment built from its core direction), also when
// the load ends in an error.
#include <filesystem>
#include <sstream>

#include "lib/coordsys.h"
#include "lib/loader.h"
#include "lib/sampleio.h"
#include "platform/streamconsole.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {
namespace {

void CheckSamples(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream in(text);
  if (!Classic([&] { names = ListSantaCruzSamples(in); })) return;
  for (const std::string& name : names) {
    std::istringstream again(text);
    StepTable t;
    const bool whole = Classic([&] { ReadSantaCruz(again, name, t); });
    RequireFiniteTable(t);
    Require(t.count <= StepTable::kCoreCapacity, "more Santa Cruz steps than the table holds");
    Require(!whole || t.count > 0, "a sample listed without a step");
    for (int n = 1; n <= t.count; ++n) {
      RequireFinite(t.core(n).dc, "a core declination");
      RequireFinite(t.core(n).ic, "a core inclination");
    }
  }
}

// Each step's moment is its magnetization over the volume along its core
// direction.
void RequireWholeSteps(const StepTable& t) {
  for (int n = 1; n <= t.count && n <= StepTable::kCoreCapacity; ++n) {
    const Step& s = t[n];
    const Vec3 built = ToCartesian(t.core(n).dc, t.core(n).ic, s.mag * t.header.volume);
    Require(s.x == built.x && s.y == built.y && s.z == built.z, "a step without its moment");
  }
}

void CheckLoad(const std::string& text) {
  const test::TempDir& folder = ScratchFolder();
  test::WriteFile(folder / "FUZZ.SRT", text);
  FileChoice files;
  files.path = folder.path().string() + "/";
  files.protocol = 2;
  files.suffix = "SRT";
  files.sample = "FUZZ";
  std::istringstream answers(std::string(8, '\n'));  // every default
  std::ostringstream shown;
  StreamConsole console(answers, shown);
  StepTable t;
  try {
    Classic([&] { ReadInFile(console, files, t, ReadMode::kReread); });
  } catch (const EndOfInput&) {
    return;  // the questions ran out before the orientation was set
  }
  RequireWholeSteps(t);
}

}  // namespace

void CheckInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Text(data, size);
  CheckSamples(text);
  CheckLoad(text);
}

}  // namespace qx::fuzz
