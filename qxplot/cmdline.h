// qxplot's command line: the plot files, and either the document to write
// or nothing (the preview).
//   qxplot PAGE... [-o OUT.pdf|OUT.svg|OUT.png] [--dpi N] [--pens FILE]
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "render/document.h"

namespace qxplot {

struct Options {
  std::vector<std::filesystem::path> pages;
  std::filesystem::path output;  // empty: the preview
  qx::render::Format format = qx::render::Format::kPng;  // of the output
  double dpi = 150;
  std::filesystem::path pen_file;  // empty: the carousel's pens
  bool help = false;
};

inline constexpr char kUsage[] =
    "usage: qxplot PAGE... [-o OUT.pdf|OUT.svg|OUT.png] [--dpi N] [--pens FILE]";

// The options, or what is wrong with the command line in one line.
std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& args);

}  // namespace qxplot
