#include "orthex/dirfile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include "lib/runtimeerror.h"
#include "lib/fnmaj.h"
#include "lib/rinput.h"
#include "lib/textfmt.h"

namespace orthex {
namespace {

constexpr std::size_t kMaxBaseName = 8;
constexpr int kLinesPerPage = 20;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeading =
    "Sample  Code      Steps   N   Dg    Ig    Ds    Is     \x7f        Comment";

// A text cut or padded to `width` (a "\  \" field).
std::string Text(std::string_view text, int width) {
  const std::string picture =
      "\\" + std::string(static_cast<std::size_t>(width - 2), ' ') + "\\";
  return qx::Using(picture, {text});
}

// A blank or empty step name is the NRM step.
std::string StepName(const qx::Step& step) {
  if (step.name.find_first_not_of(' ') == std::string::npos) return " NRM";
  return Text(step.name, 4);
}

std::string Compact(std::string formatted) {
  // "1.2E+05" -> "1.2E5", "3E-07" -> "3E-7": the reader needs no more.
  const auto e = formatted.find('E');
  std::string mantissa = formatted.substr(0, e);
  const int exponent = std::stoi(formatted.substr(e + 1));
  return mantissa + "E" + std::to_string(exponent);
}

std::string PadLeft(const std::string& s, std::size_t width) {
  return std::string(width - s.size(), ' ') + s;
}

// The nearest representation of `value` in `width` characters.
std::string NarrowForm(double value, std::size_t width) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::round(value));
  if (std::string whole = buf; whole.size() <= width) return PadLeft(whole, width);
  for (int digits = static_cast<int>(width); digits >= 1; --digits) {
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, value);
    if (std::string e = Compact(buf); e.size() <= width) return PadLeft(e, width);
  }
  const std::string nines(value < 0 ? width - 1 : width, '9');
  return value < 0 ? "-" + nines : nines;
}

int ErrorOfErrno(int e, int otherwise) {
  switch (e) {
    case ENOENT:
    case ENOTDIR:
      return qx::err::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return qx::err::kAccessError;
    case EROFS:
      return qx::err::kWriteProtected;
    case ENOSPC:
    case EDQUOT:
      return qx::err::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
      return qx::err::kBadFileName;
    default:
      return otherwise;
  }
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Open, write, flush and close: what is written is on the disk when the
// call returns, or the failure is reported.
void Append(const std::filesystem::path& path, const std::string& text) {
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "ab"));
  if (!file) throw qx::RunTimeError(ErrorOfErrno(errno, qx::err::kAccessError));
  const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
  const bool flushed = std::fflush(file.get()) == 0;
  const bool closed = std::fclose(file.release()) == 0;
  if (!written || !flushed || !closed)
    throw qx::RunTimeError(ErrorOfErrno(errno, qx::err::kDiskFull));
}

std::string Angles(const qx::Direction& geographic, const qx::Direction& stratigraphic) {
  std::string s;
  for (float v : {geographic.dec, geographic.inc, stratigraphic.dec, stratigraphic.inc})
    s += FixedField(v, "###.#") + " ";
  return s;
}

std::string StepsColumns(const qx::StepTable& steps, const FitState& fit) {
  if (fit.code == fitcode::kPoint)
    return StepName(steps[fit.first]) + "      " + FixedField(1, "##") + " ";
  const float n = static_cast<float>(fit.last - fit.first + 1);
  return StepName(steps[fit.first]) + "-" + StepName(steps[fit.last]) + " " +
         FixedField(n, "##") + " ";
}

// Readers tell a Fisher line by its non-zero alpha95, so a cone too small
// for one decimal keeps its digits (" .04", "3E-5") instead of reading 0.
std::string Alpha95Field(float alpha95) {
  constexpr std::size_t kWidth = 4;
  const std::string field = FixedField(alpha95, "##.#");
  if (!(alpha95 > 0) || qx::NumericValue(field) != 0) return field;
  char buf[64];
  for (int decimals = 2; decimals < static_cast<int>(kWidth); ++decimals) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(alpha95));
    const std::string fraction = std::string(buf).substr(1);  // ".04" without its "0"
    if (qx::NumericValue(fraction) != 0 && fraction.size() <= kWidth)
      return PadLeft(fraction, kWidth);
  }
  std::snprintf(buf, sizeof buf, "%.0E", static_cast<double>(alpha95));
  const std::string e = Compact(buf);
  return e.size() <= kWidth ? e : field;
}

std::string ErrorColumns(const FitState& fit) {
  if (fit.code == fitcode::kFisher)
    return FixedField(fit.kappa, "####.#") + " " + Alpha95Field(fit.alpha95) + " ";
  return FixedField(fit.error, "###.#") + "       ";
}

}  // namespace

void ChooseDirectionFile(qx::Console& c, std::string& base_name) {
  // A refused name is offered again as the default, to be corrected; the
  // base name changes only to an accepted one.
  std::string answer = base_name;
  for (;;) {
    qx::AskString(c, "Output file name [.DIR]", answer);
    answer = qx::FNMAJ(answer);
    if (answer.size() <= kMaxBaseName) break;
    c.PrintLine("Less than 8 characters");
  }
  base_name = answer;
}

std::filesystem::path DirectionFilePath(std::string_view base_name) {
  std::string name = std::string(base_name) + ".DIR";
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  const std::filesystem::path wanted(name);
  const std::filesystem::path folder =
      wanted.has_parent_path() ? wanted.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  if (std::filesystem::exists(wanted, ec)) return wanted;  // the exact name first
  const std::string leaf = qx::FNMAJ(wanted.filename().string());
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (qx::FNMAJ(it->path().filename().string()) == leaf)
      return wanted.has_parent_path() ? folder / it->path().filename() : it->path().filename();
  }
  return wanted;
}

std::string FixedField(float value, std::string_view picture) {
  if (!std::isfinite(value)) throw qx::RunTimeError(qx::err::kOverflow);
  std::string s = qx::Using(picture, {value});
  if (s.size() == picture.size() && s.find('%') == std::string::npos) return s;
  return NarrowForm(value, picture.size());
}

std::string FormatDirectionLine(std::string_view sample_name, const qx::StepTable& steps,
                                const FitState& fit, std::string_view comment) {
  return Text(sample_name, 7) + Text(fit.code, 7) + " " + StepsColumns(steps, fit) +
         Angles(fit.direction[2], fit.direction[3]) + ErrorColumns(fit) +
         std::string(comment);
}

std::string FormatConstraintLine(std::string_view sample_name, int k,
                                 const PerSystem<qx::Direction>& constraint) {
  return Text(sample_name, 7) + "GC con" + std::to_string(k + 1) + " " + std::string(13, ' ') +
         Angles(constraint[2], constraint[3]);
}

void WriteDirection(qx::Console& c, std::string_view base_name, std::string_view sample_name,
                    const qx::StepTable& steps, const FitState& fit) {
  std::string comment;
  qx::AskString(c, "Commentary? [Q to return without writing]", comment);
  if (comment == "Q" || comment == "q") return;
  // Every line is made before the file is touched: a value that cannot be
  // written leaves the file as it was.
  std::string text = FormatDirectionLine(sample_name, steps, fit, comment);
  text += kLineEnd;
  if (fit.constrained)
    for (int k = 0; k < 2; ++k) {
      text += FormatConstraintLine(sample_name, k, fit.constraint[k]);
      text += kLineEnd;
    }
  Append(DirectionFilePath(base_name), text);
}

void ListDirectionFile(qx::Console& c, std::string_view base_name) {
  const std::filesystem::path path = DirectionFilePath(base_name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw qx::RunTimeError(std::filesystem::exists(path, ec) ? qx::err::kAccessError
                                                             : qx::err::kFileNotFound);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw qx::RunTimeError(qx::err::kAccessError);
  c.PrintLine(kHeading);
  int printed = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 13 && line.compare(7, 6, "GC con") == 0) continue;
    c.PrintLine(line);
    if (++printed % kLinesPerPage != 0) continue;
    std::string more = "O";
    qx::AskYesNoKey(c, "      continue?", more);
    if (more == "N") return;
    c.PrintLine(kHeading);
  }
}

}  // namespace orthex
