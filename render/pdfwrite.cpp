#include "render/pdfwrite.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "render/canvas.h"
#include "render/parallel.h"

namespace qx::render {
namespace {

// Appends the whole number of units (below 2^52), the point `decimals`
// digits from its right, without trailing zeros: the digits the decimals
// of that number over the unit print, which stands far nearer to it than
// half a unit.
void Units(std::string& out, double units, int decimals, std::uint64_t unit) {
  char text[32];
  char* const end = text + sizeof text;
  char* at = end;
  auto digits = [&](std::uint64_t n, int least) {
    for (; n != 0 || least > 0; n /= 10, --least) *--at = static_cast<char>('0' + n % 10);
  };
  const auto whole = static_cast<std::uint64_t>(std::fabs(units));
  std::uint64_t fraction = whole % unit;
  if (fraction != 0) {
    int places = decimals;
    for (; fraction % 10 == 0; fraction /= 10) --places;
    digits(fraction, places);
    *--at = '.';
  }
  digits(whole / unit, 1);
  if (units < 0) *--at = '-';
  out.append(at, end);
  out += ' ';
}

// Appends v with at most `decimals` decimals, without trailing zeros:
// two are a 400th of a millimetre in plotter units.
void Number(std::string& out, double v, int decimals = 2) {
  constexpr double kUnits[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  decimals = std::clamp(decimals, 0, 8);
  const double unit = kUnits[decimals];
  const double units = std::isfinite(v) ? std::round(v * unit) : 0;
  if (std::fabs(units) < 0x1p52) {
    Units(out, units, decimals, static_cast<std::uint64_t>(unit));
    return;
  }
  const double rounded = units / unit;
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded,
                                 std::chars_format::fixed, decimals);
  if (ec != std::errc()) end = text;
  while (end > text && end[-1] == '0') --end;
  if (end > text && end[-1] == '.') --end;
  if (end == text) *end++ = '0';
  out.append(text, end);
  out += ' ';
}

void Operator(std::string& out, const char* op) {
  out += op;
  out += '\n';
}

// The pen's ink as PDF says it: colour, width and dashes.
struct PenInk {
  Pen pen;
  hpgl::Dashes dashes;
  friend bool operator==(const PenInk&, const PenInk&) = default;
};

// The start of a page's content stream: plotter units, round ends and
// joins.
void Transform(std::string& out) {
  const double k = kPointsPerUnit;
  for (const double v : {k, 0.0, 0.0, k, -hpgl::kSheet.left * k, -hpgl::kSheet.bottom * k}) Number(out, v, 8);
  Operator(out, "cm 1 J 1 j");
}

// A page's content stream in plotter units, or a part of it that goes on
// with the ink the stream has set before it (none: not yet).
class PdfCanvas : public Canvas {
 public:
  PdfCanvas(std::string& out, std::optional<PenInk> set) : out_(out), ink_(std::move(set)) {}

  void BeginPath(const Pen& pen, const hpgl::Dashes* dashes) override {
    Take(pen, dashes == nullptr ? hpgl::Dashes{} : *dashes);
  }
  void MoveTo(hpgl::Point p) override { Point(p, "m"); }
  void LineTo(hpgl::Point p) override { Point(p, "l"); }
  void StrokePath() override { Operator(out_, "S"); }
  void BeginClip(const hpgl::Box& box) override {
    out_ += "q ";
    Box(box);
    Operator(out_, "re W n");
    outside_ = ink_;
  }
  void EndClip() override {
    Operator(out_, "Q");
    ink_ = outside_;  // what was set inside is gone
  }
  void FillBox(const Pen& pen, const hpgl::Box& box) override {
    Number(out_, pen.red);
    Number(out_, pen.green);
    Number(out_, pen.blue);
    Operator(out_, "rg");
    Box(box);
    Operator(out_, "re f");
  }

 private:
  void Point(hpgl::Point p, const char* op) {
    Number(out_, p.x);
    Number(out_, p.y);
    Operator(out_, op);
  }
  void Box(const hpgl::Box& box) {
    for (const double v : {box.left, box.bottom, box.width(), box.height()}) Number(out_, v);
  }
  void Take(const Pen& pen, const hpgl::Dashes& dashes) {
    const PenInk ink{pen, dashes};
    if (ink_ && *ink_ == ink) return;
    if (!ink_ || ink_->pen.red != pen.red || ink_->pen.green != pen.green || ink_->pen.blue != pen.blue) {
      Number(out_, pen.red);
      Number(out_, pen.green);
      Number(out_, pen.blue);
      Operator(out_, "RG");
    }
    if (!ink_ || ink_->pen.width_mm != pen.width_mm) {
      Number(out_, pen.width_mm * kUnitsPerMm);
      Operator(out_, "w");
    }
    if (!ink_ || ink_->dashes != dashes) {
      out_ += '[';
      for (const double length : dashes.lengths) Number(out_, length);
      out_ += "] ";
      Number(out_, dashes.offset);
      Operator(out_, "d");
    }
    ink_ = ink;
  }

  std::string& out_;
  std::optional<PenInk> ink_, outside_;  // as set in the stream; nothing: not yet
};

// A page's marks are written and deflated in parts of about this many
// points (some 60 KB of the stream), at most kMostParts, at once when
// there are several.
constexpr std::size_t kPartWork = 4000;
constexpr std::size_t kMostParts = 8;

// The part of a deflate stream that codes the text, at zlib's fastest
// level; one that is not the last brought to a byte, so that the next
// part may follow.
std::optional<std::string> DeflatedPart(std::string_view text, bool last) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  const bool whole = last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0 && z.avail_out > 0;
  out.resize(z.total_out);
  deflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

// A part of a page's content stream, deflated, and what it was.
struct ContentPart {
  std::optional<std::string> coded;
  uLong sum = 0;  // adler32 of the text
  std::size_t length = 0;
};

ContentPart ContentOf(const hpgl::Page& page, const Pens& pens, const MarkPart& part, bool last) {
  std::string text;
  text.reserve(part.work * 16 + 128);
  if (part.first == 0) Transform(text);
  {
    const Ink set = LastInkBefore(page, part.first);
    PdfCanvas canvas(text, set.pen < 0 ? std::nullopt
                                       : std::optional<PenInk>({pens[set.pen], set.dashes ? *set.dashes : hpgl::Dashes{}}));
    DrawMarks(canvas, page, pens, part);
  }
  const auto* bytes = reinterpret_cast<const Bytef*>(text.data());
  return {DeflatedPart(text, last), adler32(adler32(0, nullptr, 0), bytes, static_cast<uInt>(text.size())), text.size()};
}

// The zlib stream of the page's content, its parts (set by the page
// alone) written and deflated at once on the workers.
std::optional<std::string> Content(const hpgl::Page& page, const Pens& pens, Workers& workers) {
  const std::vector<MarkPart> parts = MarkParts(page, kPartWork, kMostParts);
  const auto count = static_cast<unsigned>(parts.size());
  std::vector<ContentPart> coded(count);
  EachOnThreads(workers, count, ThreadsFor(count, 2),
                [&](unsigned k) { coded[k] = ContentOf(page, pens, parts[k], k + 1 == count); });
  std::string out = "\x78\x01";  // deflate, 32 KB window, fastest
  uLong sum = adler32(0, nullptr, 0);
  for (const ContentPart& part : coded) {
    if (!part.coded) return std::nullopt;
    out += *part.coded;
    sum = adler32_combine(sum, part.sum, static_cast<z_off_t>(part.length));
  }
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(sum >> shift & 0xff));
  return out;
}

// The objects of the file in their order, and where each begins.
class PdfFile {
 public:
  PdfFile() { bytes_ = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"; }
  int Next() const { return static_cast<int>(offsets_.size()) + 1; }
  void Object(const std::string& body) {
    offsets_.push_back(bytes_.size());
    bytes_ += std::to_string(offsets_.size()) + " 0 obj\n" + body + "\nendobj\n";
  }
  std::string Finish(int root) {
    const std::size_t xref = bytes_.size();
    bytes_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets_) {
      char entry[32];
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      bytes_ += entry;
    }
    bytes_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
              std::to_string(root) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> offsets_;
};

std::string Reference(int object) { return std::to_string(object) + " 0 R"; }

}  // namespace

std::string PdfOf(const std::vector<hpgl::Page>& pages, const Pens& pens) {
  Workers workers;
  PdfFile file;
  // 1 the catalogue, 2 the page tree, then each page and its content
  const int count = static_cast<int>(pages.size());
  file.Object("<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  for (int i = 0; i < count; ++i) kids += Reference(3 + 2 * i) + " ";
  file.Object("<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(count) + " >>");
  std::string size;
  Number(size, hpgl::kSheet.width() * kPointsPerUnit);
  Number(size, hpgl::kSheet.height() * kPointsPerUnit);
  for (int i = 0; i < count; ++i) {
    const auto stream = Content(pages[static_cast<std::size_t>(i)], pens, workers);
    if (!stream) return "";
    file.Object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size + "] /Resources << >> " +
                "/Contents " + Reference(file.Next() + 1) + " >>");
    file.Object("<< /Length " + std::to_string(stream->size()) + " /Filter /FlateDecode >>\nstream\n" +
                *stream + "\nendstream");
  }
  return file.Finish(1);
}

}  // namespace qx::render
