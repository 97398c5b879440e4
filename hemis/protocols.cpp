#include "hemis/protocols.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "lib/fileio.h"
#include "lib/fnmaj.h"
#include "lib/linereader.h"
#include "lib/rinput.h"
#include "lib/textfmt.h"

namespace hemis {
namespace {

constexpr std::size_t kNamedBadLines = 20;  // then one line for the rest

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool NumberOrBlank(std::string_view text) { return Blank(text) || qx::IsNumber(text); }

char ShapeOf(std::string_view code) {
  if (code == qx::fitcode::kPlane || code == qx::fitcode::kPlaneUnit || code == "GCS Kir")
    return shape::kGreatCircle;
  if (code == qx::fitcode::kSmallCircle) return shape::kSmallCircle;
  return shape::kDirection;
}

// ---- the direction file ----

bool AnglesReadable(std::string_view line) {
  for (int from : {29, 35, 41, 47})
    if (!qx::IsNumber(qx::Columns(line, from, from + 4))) return false;
  return true;
}

bool DirectionLineReadable(std::string_view line) {
  return line.size() >= 51 && AnglesReadable(line) && NumberOrBlank(qx::Columns(line, 26, 27)) &&
         NumberOrBlank(qx::Columns(line, 53, 58)) && NumberOrBlank(qx::Columns(line, 60, 63));
}

// Range, N, the stratigraphic pair, kappa and err, commentary and name of a
// line: what a merged entry takes from its second line.
void TakeLineFields(const qx::DirectionRecord& r, Pole& p) {
  p.range = r.range;
  p.n = static_cast<std::int16_t>(r.n);
  p.stratigraphic = r.stratigraphic;
  p.kappa = r.kappa;
  p.err = r.error;
  p.commentary = r.comment;
  if (p.name.size() == 7 && Blank(p.name)) p.name = p.commentary.substr(0, 7);
}

Pole FromDirectionLine(const qx::DirectionRecord& r) {
  Pole p;
  p.name = r.name;
  p.code = r.code;
  p.geographic = r.geographic;
  TakeLineFields(r, p);
  p.shape = ShapeOf(p.code);
  return p;
}

bool MergesWith(const Pole& previous, const qx::DirectionRecord& r) {
  return previous.name == r.name && (previous.code == " rep G " || previous.code == "  rep G") &&
         r.code == "  rep S";
}

class DirectionFileReader {
 public:
  DirectionFileReader(PoleList& list, ReadResult& result)
      : list_(list), result_(result), first_(list.count()) {}

  // False once the list is full and an entry had to be left out.
  bool Take(const std::string& line, int number) {
    if (qx::IsConstraintLine(line)) {
      if (!TakeConstraint(line)) result_.bad.push_back({number, line});
      return true;
    }
    if (!DirectionLineReadable(line)) {
      result_.bad.push_back({number, line});
      return true;
    }
    const qx::DirectionRecord r = qx::ReadDirectionLine(line);
    if (list_.count() > first_ && MergesWith(Last(), r)) {
      Last().code = "REP G&S";
      Last().shape = shape::kDirection;
      TakeLineFields(r, Last());
      return true;
    }
    if (list_.full()) return false;
    list_.entries.push_back(FromDirectionLine(r));
    ++result_.added;
    first_constraint_ = false;
    return true;
  }

 private:
  Pole& Last() { return list_.entries.back(); }

  // A constraint belongs to the entry before it in the same file; the
  // entry is constrained once it has both.
  bool TakeConstraint(const std::string& line) {
    const int k = qx::ConstraintNumber(line);
    if (k == 0 || list_.count() == first_ || !AnglesReadable(line)) return false;
    Last().constraints[static_cast<std::size_t>(k - 1)] = qx::ReadConstraintLine(line);
    if (k == 1) first_constraint_ = true;
    else if (first_constraint_) Last().constrained = true;
    return true;
  }

  PoleList& list_;
  ReadResult& result_;
  int first_;  // the entries before this file
  bool first_constraint_ = false;
};

// ---- the column layouts ----

int ValueCount(int p) {
  static constexpr int kCount[kMaxProtocol + 1] = {0, 2, 2, 3, 3, 2, 2, 4, 4, 5, 5,
                                                    6, 6, 4, 4, 4, 4, 6, 7, 4};
  return kCount[p];
}

// Dg, Ig or their swapped columns.
qx::Direction Pair(const std::vector<float>& f, int first, bool swapped) {
  const float a = f[static_cast<std::size_t>(first - 1)], b = f[static_cast<std::size_t>(first)];
  return swapped ? qx::Direction{b, a} : qx::Direction{a, b};
}

// Strike and dip to a horizontal direction: D = angle - offset (made
// positive), I = 90 - dip.
qx::Direction FromPlane(float angle, float dip, float offset) {
  float dec = angle - offset;
  if (dec < 0) dec += 360;
  return {dec, 90 - dip};
}

qx::Direction TiltCorrected(qx::Direction d, float strike, float dip) {
  return qx::ToPolar(qx::GeographicToStratigraphic(qx::ToCartesian(d.dec, d.inc, 1), strike, dip));
}

void AssignColumns(int p, const std::vector<float>& f, Pole& e) {
  const bool swapped = p % 2 == 0;  // the even layouts give inclination first
  switch (p) {
    case 1: case 2: case 3: case 4:
      e.geographic = e.stratigraphic = Pair(f, 1, swapped);
      if (p >= 3) e.err = f[2];
      break;
    case 5: case 6:
      e.geographic = e.stratigraphic = FromPlane(f[0], f[1], p == 5 ? 90 : 180);
      break;
    case 7: case 8: case 9: case 10: case 11: case 12:
      e.geographic = Pair(f, 1, swapped);
      e.stratigraphic = Pair(f, 3, swapped);
      if (p == 9 || p == 10) e.err = f[4];
      if (p == 11 || p == 12) {
        e.kappa = f[4];
        e.err = f[5];
        e.code = kPoleOvalCode;
        e.range = "DIsDIpdpm";
      }
      break;
    case 13: case 14: case 15: case 16: case 19: {
      e.geographic = Pair(f, 1, p == 14 || p == 16);
      const float strike = p == 13 || p == 14 ? f[2] : f[2] - 90;  // else a dip direction
      e.stratigraphic = TiltCorrected(e.geographic, strike, f[3]);
      break;
    }
    case 17: case 18:
      e.geographic = Pair(f, 1, false);
      e.stratigraphic = Pair(f, 3, false);  // the site's latitude and longitude are not kept
      if (p == 18) e.err = f[6];
      break;
    default:
      break;
  }
}

// The entry of a column line, or nothing when the line lacks a number of
// its layout.
std::optional<Pole> ColumnPole(std::string_view line, int protocol) {
  const int p = std::abs(protocol);
  const int k = ValueCount(p);
  const int count = protocol < 0 ? k + 2 : k;
  const qx::Fields f = SplitLine(line, count);
  if (f.whole < count) return std::nullopt;
  if (protocol < 0 && std::fabs(f.numbers[static_cast<std::size_t>(k + 1)]) > 32767)
    return std::nullopt;  // no count of items
  Pole e;
  e.code = kDataCode;
  AssignColumns(p, f.numbers, e);
  if (protocol < 0) {
    e.kappa = f.numbers[static_cast<std::size_t>(k)];
    e.n = static_cast<std::int16_t>(std::lround(f.numbers[static_cast<std::size_t>(k + 1)]));
  }
  e.name = f.comment.substr(0, 7);
  e.commentary = f.comment;
  return e;
}

bool IsBegin(std::string_view line) { return qx::FNMAJ(line.substr(0, 5)) == "BEGIN"; }

void ReadColumns(qx::LineReader& lines, int protocol, PoleList& list, ReadResult& result) {
  std::string line;
  if (std::abs(protocol) == 19)
    while (lines.Next(line) && !IsBegin(line)) {
    }
  while (lines.NextData(line)) {
    const std::optional<Pole> e = ColumnPole(line, protocol);
    if (!e) {
      result.bad.push_back({lines.Number(), line});
      continue;
    }
    if (list.full()) {
      result.overflow = true;
      return;
    }
    list.entries.push_back(*e);
    ++result.added;
  }
}

void ReadDirectionFile(qx::LineReader& lines, PoleList& list, ReadResult& result) {
  DirectionFileReader reader(list, result);
  for (std::string line; lines.NextData(line);) {
    if (!reader.Take(line, lines.Number())) {
      result.overflow = true;
      return;
    }
  }
}

std::string MaximumLine() {
  return ">>> N.B.  MAXIMUM OF " + qx::NumberForm(static_cast<float>(PoleList::kCapacity)) +
         " POINTS";
}

void PrintBadLines(qx::Console& c, const std::string& file, const std::vector<BadLine>& bad) {
  for (std::size_t i = 0; i < bad.size() && i < kNamedBadLines; ++i)
    c.PrintLine(">>> " + file + ", line" + qx::NumberForm(static_cast<float>(bad[i].number)) +
                "not read: " + bad[i].text);
  if (bad.size() > kNamedBadLines)
    c.PrintLine(">>> " + file + ":" +
                qx::NumberForm(static_cast<float>(bad.size() - kNamedBadLines)) +
                "more lines not read");
}

}  // namespace

const std::vector<std::string>& ProtocolMenuLines() {
  static const std::vector<std::string> lines = {
      " 0: Tavel (*.DIR) format (ID Code Dg Ig Ds Is a95) ",
      " 1: Dec Inc      or  Long Lat          2: Inc Dec      or  Lat Long",
      " 3: Dec Inc a95  or  Long Lat A95      4: Inc Dec a95  or  Lat Long A95",
      " 5: Strike Dip (D=Strike-90, I=90-Dip) 6: DipDir Dip (D=DipDir-180, I=90-Dip)",
      " 7: Dg    Ig   Ds    Is   or           8: Ig   Dg    Is   Ds    or",
      "    LongS LatS LongP LatP                 LatS LongS LatP LongP",
      " 9: Dg    Ig   Ds    Is   a95  or     10: Ig   Dg    Is   Ds    a95  or",
      "    LongS LatS LongP LatP A95             LatS LongS LatP LongP A95",
      "11  LongS LatS LongP LatP dp dm       12: LatS LongS LatP LongP dp dm",
      "13: Dg Ig Strike Dip                  14: Ig Dg Strike Dip",
      "15: Dg Ig DipDir Dip                  16: Ig Dg DipDir Dip",
      "17: Dg Ig Ds Is LatS LongS            18: Dg Ig Ds Is LatS LongS a95",
      "19: BEGIN / Dg Ig DipDir Dip (McFadden Format)",
  };
  return lines;
}

std::string ProtocolSuffix(int protocol) { return protocol == 0 ? "DIR" : "DAT"; }

qx::Fields SplitLine(std::string_view line, int count) { return qx::SplitFields(line, count, false); }

ReadResult ReadPoles(std::istream& in, int protocol, PoleList& list) {
  ReadResult result;
  if (protocol == -11 || protocol == -12) {
    result.undefined = true;
    return result;
  }
  qx::LineReader lines(in);
  if (protocol == 0) ReadDirectionFile(lines, list, result);
  else ReadColumns(lines, protocol, list, result);
  if (in.bad()) throw qx::RunTimeError(qx::err::kDeviceIoError);
  return result;
}

void ReadDataFile(qx::Console& c, const qx::FileChoice& files, PoleList& list) {
  std::ifstream in = qx::OpenForReading(qx::SampleFile(files, files.sample));
  if (list.count() > 0) {
    std::string empty = "N";
    qx::AskYesNoKey(c, "Empty out the data presently in memory?", empty);
    if (empty == "O") list.entries.clear();
  }
  const bool was_full = list.full();
  if (was_full) c.PrintLine(MaximumLine());
  const ReadResult r = ReadPoles(in, files.protocol, list);
  if (r.undefined) c.PrintLine("FORMAT NOT DEFINED");
  PrintBadLines(c, files.sample + (files.suffix.empty() ? "" : "." + files.suffix), r.bad);
  if (r.overflow && !was_full) c.PrintLine(MaximumLine());
  c.PrintLine("------" + qx::NumberForm(static_cast<float>(r.added)) + "directions read -----");
}

}  // namespace hemis
