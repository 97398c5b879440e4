#include "lib/sampleio.h"

#include <cmath>
#include <ctime>

#include "platform/clock.h"
#include "lib/coordsys.h"
#include "lib/fileio.h"
#include "lib/linereader.h"
#include "lib/rinput.h"
#include "lib/textfmt.h"

namespace qx {
namespace fs = std::filesystem;
namespace {

constexpr const char* kEol = "\r\n";

// ---- fixed columns ----

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
  text = text.substr(0, width);
  out.append(text).append(width - text.size(), ' ');
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string s;
  AppendPadded(s, text, width);
  return s;
}

constexpr const char* kAngle = "###.#";
constexpr const char* kShort = "##.#";
constexpr const char* kMoment = "##.##^^^^";

// The volume in its seven columns, in units of 1E-6 m3 ("10.0E-6"). A
// volume whose count of units needs an exponent, or rounds to 0.0 (which
// a reader takes for no volume at all), fills the seven columns in m3
// ("1.23E-2", "3.00E-8"), since the columns are read as one number.
std::string VolumeColumns(float volume) {
  const std::string units = FixedField(volume * 1e6f, kShort);
  const bool lost = volume != 0 && NumericValue(units) == 0;
  if (units.find('E') == std::string::npos && !lost) return units + "E-6";
  return ExponentField(volume, 7);
}

// The columns of a step line before its comment: name, four moments, four
// angles and a95, each and a blank.
constexpr std::size_t kStepColumns = 5 + 4 * 10 + 4 * 6 + 5;

void AppendStepLine(std::string& line, const Step& s) {
  AppendPadded(line, s.name, 4);
  line += ' ';
  for (float v : {s.x, s.y, s.z, s.mag}) line.append(FixedField(v, kMoment)) += ' ';
  for (float v : {s.dg, s.ig, s.ds, s.is}) line.append(FixedField(v, kAngle)) += ' ';
  line.append(FixedField(s.a95, kShort)).append(" ").append(s.comment);
}

// ---- consistency ----

struct Recomputed {
  Direction geographic, stratigraphic;
  float magnetization = 0;
};

// What the moment gives: the check divides by the volume unchecked, so that
// a moment too large for its volume is a warning, not an overflow.
Recomputed FromMoment(const Step& s, const SampleHeader& h, const SystemRotations& rotations) {
  const PerSystem<Vec3> v = rotations.RotateToSystems(Moment(s));  // core's not needed
  return {ToPolar(v[kGeographic]), ToPolar(v[kStratigraphic]), Length(Moment(s)) / h.volume};
}

// The stored magnetization against the moment's, in percent. A zero moment
// agrees only with a zero magnetization.
float MagnetizationDelta(float stored, float computed) {
  if (computed == 0) return stored == 0 ? 0.0f : 999.9f;
  const float delta = 100 * stored / computed - 100;
  return std::isfinite(delta) ? delta : 999.9f;
}

struct DirectionDeltas {
  float dg, ig, ds, is;
  bool Exceed(float limit) const {
    return std::fabs(dg) > limit || std::fabs(ig) > limit || std::fabs(ds) > limit ||
           std::fabs(is) > limit;
  }
};

DirectionDeltas Deltas(const Step& s, const Recomputed& r) {
  return {r.geographic.dec - s.dg, r.geographic.inc - s.ig, r.stratigraphic.dec - s.ds,
          r.stratigraphic.inc - s.is};
}

std::string WarningHead(int n, const Step& s) {
  return ">>> Warning: Step " + StrForm(static_cast<float>(n)) + ", " + s.name + ", has incompatible ";
}

// ---- files ----

std::string HeaderText(const SampleHeader& h, std::string_view headings) {
  return h.identification + kEol + HeaderLine(h) + kEol + std::string(headings) + kEol;
}

constexpr const char* kAngleHeadings = "  Dg    Ig    Ds    Is   a95 ";
const std::string kNewHeadings =
    std::string("STEP  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m) ") + kAngleHeadings;
const std::string kRewrittenHeadings =
    std::string(" PAL  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m) ") + kAngleHeadings;

}  // namespace

// ---- columns and fields ----

std::string Columns(std::string_view line, int from, int to) {
  const auto start = static_cast<std::size_t>(from - 1);
  if (start >= line.size()) return "";
  return std::string(line.substr(start, static_cast<std::size_t>(to - from + 1)));
}

float ColumnValue(std::string_view line, int from, int to) {
  const auto start = static_cast<std::size_t>(from - 1);
  if (start >= line.size()) return 0;
  const float v = static_cast<float>(
      NumericValue(line.substr(start, static_cast<std::size_t>(to - from + 1))));
  return std::isfinite(v) ? v : 0.0f;
}

Fields SplitFields(std::string_view line, int count, bool with_word) {
  Fields f;
  std::size_t p = 0;
  const auto skip_blanks = [&] {
    while (p < line.size() && line[p] == ' ') ++p;
  };
  const auto field = [&] {
    const std::size_t start = p;
    while (p < line.size() && line[p] != ' ') ++p;
    return line.substr(start, p - start);
  };
  if (with_word) {
    skip_blanks();
    f.word = std::string(field());
  }
  f.numbers.assign(static_cast<std::size_t>(count), 0.0f);
  for (auto& number : f.numbers) {
    skip_blanks();
    if (p >= line.size()) return f;
    const std::string_view token = field();
    const float v = static_cast<float>(NumericValue(token));
    number = std::isfinite(v) ? v : 0.0f;
    if (IsNumber(token) && std::isfinite(v)) ++f.whole;
  }
  const auto first = line.find_first_not_of(' ', p);
  if (first != std::string_view::npos)
    f.comment = std::string(line.substr(first, line.find_last_not_of(' ') - first + 1));
  return f;
}

// ---- capacity ----

// Ends a reading whose table of `capacity` steps is full at the data line
// just read: error 9, with a line that names the limit and how many steps
// the file holds (those read, this one and every later line that `is_step`
// takes). The steps read so far stay in the table.
template <class IsStep>
[[noreturn]] void TooManySteps(LineReader& lines, int capacity, IsStep is_step) {
  int steps = capacity + 1;
  for (std::string line; lines.NextData(line);) steps += is_step(line) ? 1 : 0;
  throw RunTimeError(err::kSubscriptOutOfRange,
                     "A sample holds at most " + std::to_string(capacity) +
                         " steps; this one has " + std::to_string(steps) + ".");
}

bool AnyLine(std::string_view) { return true; }

// A value a reader computes from the numbers of a line (emu/cc to A/m, a
// magnetization times the volume): past a single it is an overflow, as
// BASIC had it, never an infinite step.
float Finite(float value) {
  if (!std::isfinite(value)) throw RunTimeError(err::kOverflow);
  return value;
}

// The step the next data line fills.
Step& NextStep(StepTable& t, LineReader& lines) {
  if (t.count == t.capacity()) TooManySteps(lines, t.capacity(), AnyLine);
  return t[t.count + 1];
}

// ---- .QXD ----

void ReadQxd(std::istream& in, StepTable& t) {
  LineReader lines(in);
  t.count = 0;
  std::string line;
  // A file without a single line holds no step (reported as empty).
  if (!lines.Next(line)) return;
  SampleHeader& h = t.header;
  h.identification = line;
  line = lines.Required();
  h.alpha = ColumnValue(line, 13, 17);
  h.beta = ColumnValue(line, 23, 27);
  h.strike = ColumnValue(line, 33, 38);
  h.dip = ColumnValue(line, 43, 48);
  h.volume = ColumnValue(line, 53, 59);
  if (h.volume == 0) h.volume = 1e-5f;
  h.rest = Columns(line, 62, static_cast<int>(line.size()));
  lines.Skip(1);
  while (lines.NextData(line)) {
    Step& s = NextStep(t, lines);
    s.name = Columns(line, 1, 4);
    s.x = ColumnValue(line, 6, 14);
    s.y = ColumnValue(line, 16, 24);
    s.z = ColumnValue(line, 26, 34);
    s.mag = ColumnValue(line, 36, 44);
    s.dg = ColumnValue(line, 46, 50);
    s.ig = ColumnValue(line, 52, 56);
    s.ds = ColumnValue(line, 58, 62);
    s.is = ColumnValue(line, 64, 68);
    s.a95 = ColumnValue(line, 70, 73);
    s.comment = Columns(line, 75, static_cast<int>(line.size()));
    ++t.count;
  }
}

void CheckQxd(Console& c, const StepTable& t) {
  const SystemRotations rotations(t.header);
  for (int n = 1; n <= t.count; ++n) {
    const Step& s = t[n];
    const Recomputed r = FromMoment(s, t.header, rotations);
    const DirectionDeltas d = Deltas(s, r);
    const float dm = MagnetizationDelta(s.mag, r.magnetization);
    if (std::fabs(dm) <= 2 && !d.Exceed(0.5f)) continue;
    c.PrintLine(WarningHead(n, s) + "Cartesian and Polar data.");
    c.PrintLine(Using("        Delta Dg =###.#, Ig =###.#, Ds =###.#, Is =###.#, M =###.#%",
                      {d.dg, d.ig, d.ds, d.is, dm}));
  }
}

std::string HeaderLine(const SampleHeader& h) {
  return Padded(h.name, 8) + "  a=" + FixedField(h.alpha, kAngle) +
         "   b=" + FixedField(h.beta, kAngle) + "   s=" + FixedField(h.strike, kAngle) +
         "   d=" + FixedField(h.dip, kAngle) + "   v=" + VolumeColumns(h.volume) + "m3" + h.rest;
}

std::string StepLine(const Step& s) {
  std::string line;
  AppendStepLine(line, s);
  return line;
}

std::string WholeSampleText(const StepTable& t) {
  std::string text = HeaderText(t.header, kRewrittenHeadings);
  text.reserve(text.size() + static_cast<std::size_t>(t.count) * (kStepColumns + 2));
  for (int n = 1; n <= t.count; ++n) {
    AppendStepLine(text, t[n]);
    text += kEol;
  }
  return text;
}

void WriteSample(const fs::path& file, const StepTable& t) { ReplaceWhole(file, WholeSampleText(t)); }

void WriteNewSample(const fs::path& file, const SampleHeader& h, const WriteBytes& write) {
  CreateNew(file, HeaderText(h, kNewHeadings), write);
}

void AppendStep(const fs::path& file, const Step& s, const WriteBytes& write) {
  AppendWhole(file, StepLine(s) + kEol, write);
}

std::string NewSampleStamp(std::time_t when) { return LocalTimeText(when, "  %m-%d-%Y %H:%M"); }

std::ifstream OpenSample(const fs::path& file) { return OpenForReading(file); }

// ---- Santa Cruz ----

namespace {
constexpr int kSantaCruzHeaderLines = 10;
constexpr std::size_t kSantaCruzSamples = 50;

std::string SantaCruzName(std::string_view line) { return Columns(line, 3, 10); }
}  // namespace

std::vector<std::string> ListSantaCruzSamples(std::istream& in) {
  LineReader lines(in);
  lines.Skip(kSantaCruzHeaderLines);
  std::vector<std::string> names;
  std::string line;
  while (lines.NextData(line)) {
    const std::string name = SantaCruzName(line);
    if (!names.empty() && names.back() == name) continue;
    if (names.size() == kSantaCruzSamples) throw RunTimeError(err::kSubscriptOutOfRange);
    names.push_back(name);
  }
  return names;
}

std::string ChooseSantaCruzSample(Console& c, const std::vector<std::string>& names) {
  if (names.empty()) return "";
  if (names.size() == 1) return names[0];
  c.NewLine();
  c.PrintLine("Choose which sample:");
  for (std::size_t i = 0; i < names.size(); ++i)
    c.PrintLine(NumberForm(static_cast<float>(i + 1)) + ":  " + names[i]);
  std::int16_t n = 1;
  AskIntegerUntil(
      c, "Sample #", n,
      [&](std::int16_t k) { return k >= 1 && static_cast<std::size_t>(k) <= names.size(); },
      [](std::int16_t) {});
  return names[static_cast<std::size_t>(n - 1)];
}

void ReadSantaCruz(std::istream& in, const std::string& name, StepTable& t) {
  LineReader lines(in);
  t.count = 0;
  SampleHeader& h = t.header;
  const std::string first = lines.Required();
  lines.Skip(1);
  const std::string bedding = lines.Required();
  h.strike = ColumnValue(bedding, 8, 13);
  h.dip = ColumnValue(bedding, 19, 24);
  lines.Skip(1);
  h.identification = lines.Required() + "    " + first;
  lines.Skip(kSantaCruzHeaderLines - 5);
  h.volume = 1e-5f;
  h.rest.clear();
  std::string line;
  while (lines.NextData(line)) {
    if (SantaCruzName(line) != name) continue;
    if (t.count == StepTable::kCoreCapacity)
      TooManySteps(lines, StepTable::kCoreCapacity,
                   [&](std::string_view l) { return SantaCruzName(l) == name; });
    CoreReading& core = t.core(t.count + 1);
    Step& s = t[t.count + 1];
    s.name = Columns(line, 12, 15);
    core.dc = ColumnValue(line, 18, 22);
    core.ic = ColumnValue(line, 24, 28);
    s.dg = ColumnValue(line, 30, 34);
    s.ig = ColumnValue(line, 36, 40);
    s.ds = ColumnValue(line, 42, 46);
    s.is = ColumnValue(line, 48, 52);
    s.mag = Finite(1000 * ColumnValue(line, 54, 62));
    s.a95 = ColumnValue(line, 64, 67);
    s.comment = Columns(line, 68, static_cast<int>(line.size()));
    s.x = s.y = s.z = 0;
    ++t.count;
  }
}

void RebuildMoments(StepTable& t) {
  for (int n = 1; n <= t.count; ++n) {
    Step& s = t[n];
    const Vec3 v = ToCartesian(t.core(n).dc, t.core(n).ic, s.mag * t.header.volume);
    s.x = v.x;
    s.y = v.y;
    s.z = v.z;
  }
}

void CheckSantaCruz(Console& c, const StepTable& t) {
  const SystemRotations rotations(t.header);
  for (int n = 1; n <= t.count; ++n) {
    const Step& s = t[n];
    if (Deltas(s, FromMoment(s, t.header, rotations)).Exceed(0.5f))
      c.PrintLine(WarningHead(n, s) + "data.");
  }
}

// ---- header layouts ----

void ReadHeaderLayout(std::istream& in, int protocol, StepTable& t) {
  LineReader lines(in);
  t.count = 0;
  SampleHeader& h = t.header;
  const Fields head = SplitFields(lines.Required(), 5, false);
  h.alpha = head.numbers[0];
  h.beta = head.numbers[1];
  h.strike = head.numbers[2];
  h.dip = head.numbers[3];
  h.volume = head.numbers[4] == 0 ? 1e-5f : head.numbers[4];
  h.identification = head.comment;
  h.rest.clear();
  std::string line;
  while (lines.NextData(line)) {
    Step& s = NextStep(t, lines);
    const Fields f = SplitFields(line, 3, true);
    s.name = f.word.size() > 4 ? f.word.substr(f.word.size() - 4) : f.word;
    const Vec3 v = protocol == 4
                       ? ToCartesian(f.numbers[0], f.numbers[1], Finite(f.numbers[2] * h.volume))
                       : Vec3{f.numbers[0], f.numbers[1], f.numbers[2]};
    s.x = v.x;
    s.y = v.y;
    s.z = v.z;
    s.a95 = 0;
    s.comment.clear();
    ++t.count;
  }
}

}  // namespace qx
