#include "qxplot/shell.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "lib/errors.h"
#include "lib/runtimeerror.h"
#include "qxplot/cmdline.h"
#include "qxplot/plotfile.h"
#include "qxplot/preview.h"
#include "render/document.h"

namespace qxplot {
namespace {

using qx::render::RenderOptions;

// The pens of the pen file, or the line that says what is wrong with it.
std::variant<qx::render::Pens, std::string> PensOf(const std::filesystem::path& file) {
  if (file.empty()) return qx::render::Pens();
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read the pen file " + file.string();
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  auto pens = qx::render::ReadPens(text);
  if (const auto* error = std::get_if<std::string>(&pens)) return file.string() + ", " + *error;
  return pens;
}

// Every file read, its notes shown; or the line of the first that cannot be.
std::variant<std::vector<PlotFile>, std::string> ReadAll(
    const std::vector<std::filesystem::path>& paths, std::ostream& err) {
  std::vector<PlotFile> files;
  for (const auto& path : paths) {
    auto file = ReadPlotFile(path);
    if (auto* error = std::get_if<std::string>(&file)) return *error;
    for (const std::string& note : std::get<PlotFile>(file).notes) err << "qxplot: " << note << "\n";
    files.push_back(std::move(std::get<PlotFile>(file)));
  }
  return files;
}

// Writes the document; "" or the line that says why it could not.
std::string Write(const std::vector<qx::hpgl::Page>& pages, const std::filesystem::path& file,
                  qx::render::Format format, const RenderOptions& options,
                  std::vector<std::filesystem::path>& written) {
  try {
    written = qx::render::WriteDocument(pages, file, format, options);
    return "";
  } catch (const qx::RunTimeError& e) {
    return "cannot write " + file.string() + ": " + qx::ErrorMessage(e.number());
  } catch (const std::runtime_error& e) {
    return e.what();
  }
}

int WriteOutput(const Options& o, const std::vector<PlotFile>& files,
                const RenderOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<qx::hpgl::Page> pages;
  for (const PlotFile& f : files)
    pages.insert(pages.end(), f.drawing.pages.begin(), f.drawing.pages.end());
  std::vector<std::filesystem::path> written;
  if (const std::string error = Write(pages, o.output, o.format, options, written); !error.empty()) {
    err << "qxplot: " << error << "\n";
    return 1;
  }
  // several files for several pages: each is named
  if (written.size() > 1) {
    out << "qxplot: " << written.size() << " pages:";
    for (const auto& w : written) out << " " << w.string();
    out << "\n";
  }
  return 0;
}

// Without a display the preview is a PNG beside each plot file.
int WriteBeside(const std::vector<PlotFile>& files, const RenderOptions& options,
                std::ostream& out, std::ostream& err) {
  for (const PlotFile& f : files) {
    std::filesystem::path png = f.path;
    png.replace_extension(".png");
    std::vector<std::filesystem::path> written;
    if (const std::string error =
            Write(f.drawing.pages, png, qx::render::Format::kPng, options, written);
        !error.empty()) {
      err << "qxplot: " << error << "\n";
      return 1;
    }
    for (const auto& w : written) out << "qxplot: no display; wrote " << w.string() << "\n";
  }
  return 0;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandLine(args);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    err << "qxplot: " << *error << "\n" << kUsage << "\n";
    return 2;
  }
  const Options& o = std::get<Options>(parsed);
  if (o.help) {
    out << kUsage << "\n";
    return 0;
  }
  auto pens = PensOf(o.pen_file);
  if (const auto* error = std::get_if<std::string>(&pens)) {
    err << "qxplot: " << *error << "\n";
    return 1;
  }
  const RenderOptions options{o.dpi, std::get<qx::render::Pens>(pens)};
  auto files = ReadAll(o.pages, err);
  if (const auto* error = std::get_if<std::string>(&files)) {
    err << "qxplot: " << *error << "\n";
    return 1;
  }
  auto& read = std::get<std::vector<PlotFile>>(files);
  if (!o.output.empty()) return WriteOutput(o, read, options, out, err);
  if (Preview(read, options, err)) return 0;
  return WriteBeside(read, options, out, err);
}

}  // namespace qxplot
