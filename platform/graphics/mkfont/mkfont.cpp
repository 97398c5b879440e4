// Writes the C++ source of the two screen fonts (8 x 14 and 8 x 8, code page
// 437) from the PSF1 console fonts of Debian's console-data package, so that
// the programs need no font file at run time and no font bytes are kept in
// the sources.
//
//   mkfont OUT.cpp CP865-8x14 CP850-8x14 CP865-8x8 CP850-8x8
//
// The cp865 fonts are code page 437 but for three characters, which the cp850
// fonts hold elsewhere: 0x9B (cent, cp850 0xBD), 0x9D (yen, 0xBE) and 0xAF
// (right guillemet, 0xAF).
#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kGlyphs = 256;

// The glyph bytes of a gzipped PSF1 font whose cells are `height` rows high.
std::vector<unsigned char> ReadPsf1(const std::string& path, int height) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  std::vector<unsigned char> bytes;
  std::array<unsigned char, 4096> chunk{};
  int n = 0;
  while ((n = gzread(file, chunk.data(), chunk.size())) > 0)
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
  gzclose(file);
  if (n < 0) throw std::runtime_error("cannot read " + path);
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04)
    throw std::runtime_error(path + " is not a PSF1 font");
  if (bytes[3] != height)
    throw std::runtime_error(path + " does not have " + std::to_string(height) + "-row cells");
  const std::size_t size = static_cast<std::size_t>(kGlyphs * height);
  if (bytes.size() < 4 + size) throw std::runtime_error(path + " is cut short");
  return {bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(size)};
}

std::vector<unsigned char> Cp437Font(const std::string& cp865, const std::string& cp850,
                                     int height) {
  std::vector<unsigned char> font = ReadPsf1(cp865, height);
  const std::vector<unsigned char> other = ReadPsf1(cp850, height);
  const std::array<std::array<int, 2>, 3> patches{{{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}}};
  for (const auto& [to, from] : patches)
    for (int row = 0; row < height; ++row) font[to * height + row] = other[from * height + row];
  return font;
}

void WriteTable(std::ostream& out, const std::string& name, const std::vector<unsigned char>& font) {
  out << "constexpr std::uint8_t " << name << "[" << font.size() << "] = {";
  for (std::size_t i = 0; i < font.size(); ++i) {
    if (i % 16 == 0) out << "\n   ";
    char hex[8];
    std::snprintf(hex, sizeof hex, " 0x%02X,", font[i]);
    out << hex;
  }
  out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: mkfont OUT.cpp CP865-8x14 CP850-8x14 CP865-8x8 CP850-8x8\n";
    return 2;
  }
  try {
    const auto large = Cp437Font(argv[2], argv[3], 14);
    const auto small = Cp437Font(argv[4], argv[5], 8);
    std::ofstream out(argv[1]);
    out << "// Made by mkfont from the console-data fonts; not to be edited.\n"
           "#include \"platform/graphics/font.h\"\n\nnamespace qx {\nnamespace {\n\n";
    WriteTable(out, "kGlyphs8x14", large);
    WriteTable(out, "kGlyphs8x8", small);
    out << "}  // namespace\n\n"
           "const Font& Font8x14() {\n  static constexpr Font font{14, kGlyphs8x14};\n  return font;\n}\n\n"
           "const Font& Font8x8() {\n  static constexpr Font font{8, kGlyphs8x8};\n  return font;\n}\n\n"
           "}  // namespace qx\n";
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "mkfont: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
