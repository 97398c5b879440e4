// The direction-file lines on any bytes: a record read holds finite
// numbers; the line it makes keeps its columns and reads back as the same
// record to the printed precision (a record read from a line written reads
// back the same once written again).
// The same for the constraint lines.
#include "lib/dirformat.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {
namespace {

constexpr std::size_t kDirectionColumns = 64;   // up to the comment
constexpr std::size_t kConstraintColumns = 52;

void RequireFiniteDirection(const Direction& d) {
  RequireFinite(d.dec, "a declination read");
  RequireFinite(d.inc, "an inclination read");
}

// The same to the printed precision, half a unit of the one decimal of the
// fields: a value that prints as "-0.0" reads back as a zero, and a tiny
// alpha95 written with more decimals (".05") as the " 0.1" of one.
bool Near(float a, float b) { return std::fabs(a - b) <= 0.05f * 1.0001f; }

// An error angle below 0.05 is an alpha95 in more digits (".045", "5E-4"),
// which reads back exactly as written.
bool SameError(float a, float b) { return Near(a, b) && (std::fabs(b) >= 0.05f || a == b); }

bool SameDirections(const ConstraintDirection& a, const ConstraintDirection& b) {
  return Near(a.geographic.dec, b.geographic.dec) && Near(a.geographic.inc, b.geographic.inc) &&
         Near(a.stratigraphic.dec, b.stratigraphic.dec) &&
         Near(a.stratigraphic.inc, b.stratigraphic.inc);
}

bool SameRecord(const DirectionRecord& a, const DirectionRecord& b) {
  return a.name == b.name && a.code == b.code && a.range == b.range && a.n == b.n &&
         SameDirections({a.geographic, a.stratigraphic}, {b.geographic, b.stratigraphic}) &&
         Near(a.kappa, b.kappa) && SameError(a.error, b.error) && a.comment == b.comment;
}

void CheckDirectionLine(std::string_view line) {
  const DirectionRecord r = ReadDirectionLine(line);
  RequireFiniteDirection(r.geographic);
  RequireFiniteDirection(r.stratigraphic);
  RequireFinite(r.kappa, "a kappa read");
  RequireFinite(r.error, "an error angle read");
  std::string written;
  if (!Classic([&] { written = FormatDirectionLine(r); })) return;
  Require(written.size() == kDirectionColumns + r.comment.size(),
          "a direction line whose columns moved");
  for (std::size_t column : {15, 25, 28, 34, 40, 46, 52})
    Require(written[column - 1] == ' ', "a direction line whose columns moved");
  const DirectionRecord back = ReadDirectionLine(written);
  Require(SameRecord(ReadDirectionLine(FormatDirectionLine(back)), back),
          "a direction line that reads back otherwise");
}

void CheckConstraintLine(std::string_view line) {
  const ConstraintDirection c = ReadConstraintLine(line);
  RequireFiniteDirection(c.geographic);
  RequireFiniteDirection(c.stratigraphic);
  const int k = ConstraintNumber(line) == 2 ? 1 : 0;
  const std::string name(line.substr(0, 7));
  std::string written;
  if (!Classic([&] { written = FormatConstraintLine(name, k, c); })) return;
  Require(written.size() == kConstraintColumns, "a constraint line whose columns moved");
  Require(ConstraintNumber(written) == k + 1, "a constraint line of another number");
  const ConstraintDirection back = ReadConstraintLine(written);
  Require(SameDirections(ReadConstraintLine(FormatConstraintLine(name, k, back)), back),
          "a constraint line that reads back otherwise");
}

}  // namespace

void CheckInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // A file's line ends where a line feed is.
  const std::string_view line = text.substr(0, text.find('\n'));
  CheckDirectionLine(line);
  CheckConstraintLine(line);
}

}  // namespace qx::fuzz
