#include "qxplot/cmdline.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace qxplot {
namespace {

std::optional<double> Dpi(const std::string& text) {
  double dpi = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), dpi);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!(dpi >= qx::render::kFewestDpi && dpi <= qx::render::kMostDpi)) return std::nullopt;
  return dpi;
}

// "--name VALUE" or "--name=VALUE": the value, moving past it; nothing when
// `args[i]` is not that option.
std::optional<std::string> Value(const std::vector<std::string>& args, std::size_t& i,
                                 const std::string& name, std::string& error) {
  const std::string& arg = args[i];
  if (arg.rfind(name + "=", 0) == 0) return arg.substr(name.size() + 1);
  if (arg != name) return std::nullopt;
  if (i + 1 == args.size()) {
    error = name + " needs a value";
    return std::nullopt;
  }
  return args[++i];
}

}  // namespace

std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  std::string error;
  for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      o.help = true;
    } else if (const auto out = Value(args, i, "-o", error)) {
      o.output = *out;
      const auto format = qx::render::FormatOfFile(o.output);
      if (!format) error = "the output must end in .pdf, .svg or .png: " + *out;
      if (format) o.format = *format;
    } else if (const auto dpi = Value(args, i, "--dpi", error)) {
      const auto value = Dpi(*dpi);
      if (!value) error = "--dpi takes a resolution from 10 to 2400: " + *dpi;
      if (value) o.dpi = *value;
    } else if (const auto pens = Value(args, i, "--pens", error)) {
      o.pen_file = *pens;
    } else if (error.empty() && arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
    } else if (error.empty()) {
      o.pages.emplace_back(arg);
    }
  }
  if (error.empty() && !o.help && o.pages.empty()) error = "no plot file named";
  if (!error.empty()) return error;
  return o;
}

}  // namespace qxplot
