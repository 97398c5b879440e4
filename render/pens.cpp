#include "render/pens.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace qx::render {
namespace {

struct NamedColour {
  std::string_view name;
  unsigned rgb;
};

// Colours dark enough to read on white paper.
constexpr NamedColour kColours[] = {
    {"black", 0x000000},  {"red", 0xd00000},    {"green", 0x008000},
    {"blue", 0x0000d0},   {"cyan", 0x00a0b0},   {"magenta", 0xc000c0},
    {"yellow", 0xd0a000}, {"brown", 0x8b4513},  {"orange", 0xff8000},
    {"grey", 0x808080},   {"white", 0xffffff},
};

constexpr double kWidestMm = 5, kFinestMm = 0.05;

Pen PenOf(unsigned rgb, double width_mm) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
          width_mm};
}

std::optional<unsigned> ColourOf(std::string_view word) {
  if (word.size() == 7 && word[0] == '#') {
    unsigned rgb = 0;
    const auto [end, ec] = std::from_chars(word.data() + 1, word.data() + 7, rgb, 16);
    if (ec == std::errc() && end == word.data() + 7) return rgb;
    return std::nullopt;
  }
  for (const NamedColour& c : kColours)
    if (c.name == word) return c.rgb;
  return std::nullopt;
}

// One line's pen, or nothing when the line is not one.
std::optional<std::pair<int, Pen>> PenLine(const std::string& line) {
  std::istringstream words(line);
  int number = 0;
  std::string colour;
  double width = 0;
  std::string more;
  if (!(words >> number >> colour >> width)) return std::nullopt;
  if (words >> more && more[0] != '#') return std::nullopt;  // only a comment may follow
  const auto rgb = ColourOf(colour);
  if (number < 1 || number > kLastPen || !rgb || !(width >= kFinestMm && width <= kWidestMm))
    return std::nullopt;
  return std::pair{number, PenOf(*rgb, width)};
}

}  // namespace

Pens::Pens() {
  for (const char* name : {"black", "red", "green", "blue", "cyan", "magenta", "yellow"})
    pens_.push_back(PenOf(*ColourOf(name), 0.3));
  pens_.push_back(PenOf(0x000000, 0.7));
}

const Pen& Pens::operator[](int n) const {
  const int count = static_cast<int>(pens_.size());
  return pens_[static_cast<std::size_t>(((n - 1) % count + count) % count)];
}

void Pens::Set(int n, const Pen& pen) {
  if (n > count()) {
    // the new stalls begin as the carousel's pens of the same place
    for (int k = count() + 1; k <= n; ++k) pens_.push_back((*this)[k]);
  }
  pens_[static_cast<std::size_t>(n - 1)] = pen;
}

std::variant<Pens, std::string> ReadPens(std::string_view text) {
  Pens pens;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const auto pen = PenLine(line);
    if (!pen)
      return "line " + std::to_string(number) +
             ": a pen from 1 to 255, a colour (a name or #rrggbb) and a width from 0.05 to 5 mm";
    pens.Set(pen->first, pen->second);
  }
  return pens;
}

}  // namespace qx::render
