// The .QXD reader on any bytes: the table holds finite numbers, each step
// has a direction and, unless its magnetization truly passes a single, a
// magnetization; a header or step line written and read back is the same
// line, its columns where they belong.
#include <cfloat>
#include <sstream>

#include "lib/coordsys.h"
#include "lib/loader.h"
#include "lib/sampleio.h"
#include "platform/streamconsole.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {
namespace {

constexpr std::size_t kStepColumns = 74;  // up to the comment
constexpr std::size_t kHeaderColumns = 61;  // up to the rest

StepTable Read(const std::string& text) {
  std::istringstream in(text);
  StepTable t;
  Classic([&] { ReadQxd(in, t); });
  return t;
}

// The blanks between the fields of a step line.
void RequireStepColumns(const std::string& line) {
  Require(line.size() >= kStepColumns, "a short step line");
  for (std::size_t column : {5, 15, 25, 35, 45, 51, 57, 63, 69, 74})
    Require(line[column - 1] == ' ', "a step line whose columns moved");
}

// The sample as a file: the header and a step line per step, each line
// checked for its columns.
std::string Written(const StepTable& t) {
  const std::string header = HeaderLine(t.header);
  Require(header.size() == kHeaderColumns + t.header.rest.size(),
          "a header line whose columns moved");
  std::string text = t.header.identification + "\r\n" + header + "\r\nSTEP\r\n";
  for (int n = 1; n <= t.count; ++n) {
    const std::string line = StepLine(t[n]);
    RequireStepColumns(line);
    text += line + "\r\n";
  }
  return text;
}

// Equal values, a zero and a negative zero alike: a value that prints as
// "-0.0" reads back as a zero.
bool SameStep(const Step& a, const Step& b) {
  return a.name == b.name && a.x == b.x && a.y == b.y && a.z == b.z && a.mag == b.mag &&
         a.dg == b.dg && a.ig == b.ig && a.ds == b.ds && a.is == b.is && a.a95 == b.a95 &&
         a.comment == b.comment;
}

bool SameHeader(const SampleHeader& a, const SampleHeader& b) {
  return a.identification == b.identification && a.rest == b.rest && a.alpha == b.alpha &&
         a.beta == b.beta && a.strike == b.strike && a.dip == b.dip && a.volume == b.volume;
}

// What a written sample reads back as, written and read again, is the same.
void RequireRoundTrip(StepTable t) {
  t.header.name = "FUZZ";
  const StepTable back = Read(Written(t));
  Require(back.count == t.count, "steps lost in a round trip");
  const StepTable again = Read(Written(back));
  Require(again.count == back.count, "steps lost in a round trip");
  Require(SameHeader(again.header, back.header), "a header line that reads back otherwise");
  for (int n = 1; n <= back.count; ++n)
    Require(SameStep(again[n], back[n]), "a step line that reads back otherwise");
}

// The magnetization of a moment over a volume, where a double holds it.
double TrueMagnetization(const Step& s, float volume) {
  const double x = s.x, y = s.y, z = s.z;
  return std::sqrt(x * x + y * y + z * z) / std::fabs(static_cast<double>(volume));
}

void RequireRecomputed(const StepTable& t) {
  StepTable recomputed = t;
  for (int n = 1; n <= t.count; ++n) {
    const PerSystem<Direction> d = DirectionsInSystems(Moment(t[n]), t.header);
    for (int system = kCore; system <= kStratigraphic; ++system) {
      RequireFinite(d[system].dec, "a declination of a moment");
      RequireFinite(d[system].inc, "an inclination of a moment");
    }
    const bool done = Classic([&] { RecomputeStep(recomputed, n); });
    if (TrueMagnetization(t[n], t.header.volume) < FLT_MAX / 2)
      Require(done, "an error for a magnetization a single holds");
  }
}

}  // namespace

void CheckInput(const std::uint8_t* data, std::size_t size) {
  const StepTable t = Read(Text(data, size));
  RequireFiniteTable(t);
  RequireRecomputed(t);
  Classic([&] { RequireRoundTrip(t); });
  std::istringstream no_input;
  std::ostringstream shown;
  StreamConsole console(no_input, shown);
  Classic([&] { CheckQxd(console, t); });
}

}  // namespace qx::fuzz
