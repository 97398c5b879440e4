#include "render/document.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <new>
#include <stdexcept>

#include "lib/fileio.h"
#include "render/cairopage.h"
#include "render/pdfwrite.h"
#include "render/pngwrite.h"
#include "render/raster.h"

namespace qx::render {
namespace {

double PixelsPerUnit(double dpi) { return dpi / 25.4 / 40; }

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextCloser {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;
using Context = std::unique_ptr<cairo_t, ContextCloser>;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// An SVG of the page, drawn by cairo on a surface of the sheet's size in
// points.
std::string SvgBytes(const hpgl::Page& page, const Pens& pens) {
  std::string bytes;
  const double width = hpgl::kSheet.width() * kPointsPerUnit;
  const double height = hpgl::kSheet.height() * kPointsPerUnit;
  Surface surface(cairo_svg_surface_create_for_stream(Append, &bytes, width, height));
  {
    Context cr(cairo_create(surface.get()));
    PlaceSheet(cr.get(), {kPointsPerUnit, 0, 0});
    DrawPage(cr.get(), page, pens);
    cairo_show_page(cr.get());
  }
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return "";
  return bytes;
}

std::string PngBytes(const hpgl::Page& page, const RenderOptions& options) {
  const PixelSize size = SheetPixels(options.dpi);
  try {
    Raster raster(size.width, size.height, PixelsPerUnit(options.dpi));
    raster.Draw(page, options.pens);
    return PngOf(raster.Picture(), raster.workers());
  } catch (const std::bad_alloc&) {
    return "";
  }
}

std::filesystem::path PageFile(const std::filesystem::path& file, std::size_t page) {
  if (page == 0) return file;
  std::filesystem::path name = file;
  name.replace_filename(file.stem().string() + "-" + std::to_string(page + 1) +
                        file.extension().string());
  return name;
}

}  // namespace

std::optional<Format> FormatNamed(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower == "pdf") return Format::kPdf;
  if (lower == "svg") return Format::kSvg;
  if (lower == "png") return Format::kPng;
  return std::nullopt;
}

std::optional<Format> FormatOfFile(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension.empty()) return std::nullopt;
  return FormatNamed(std::string_view(extension).substr(1));
}

std::string ExtensionOf(Format format) {
  switch (format) {
    case Format::kPdf: return ".pdf";
    case Format::kSvg: return ".svg";
    case Format::kPng: break;
  }
  return ".png";
}

PixelSize SheetPixels(double dpi) {
  const double scale = PixelsPerUnit(dpi);
  return {static_cast<int>(std::lround(hpgl::kSheet.width() * scale)),
          static_cast<int>(std::lround(hpgl::kSheet.height() * scale))};
}

std::string DocumentBytes(const std::vector<hpgl::Page>& pages, Format format,
                          const RenderOptions& options) {
  if (pages.empty()) return DocumentBytes({hpgl::Page{}}, format, options);
  if (format == Format::kPng) return PngBytes(pages[0], options);
  if (format == Format::kSvg) return SvgBytes(pages[0], options.pens);
  return PdfOf(pages, options.pens);
}

std::vector<std::filesystem::path> WriteDocument(const std::vector<hpgl::Page>& pages,
                                                 const std::filesystem::path& file, Format format,
                                                 const RenderOptions& options) {
  std::vector<std::filesystem::path> written;
  const std::size_t files = format == Format::kPdf ? 1 : std::max<std::size_t>(1, pages.size());
  for (std::size_t i = 0; i < files; ++i) {
    const std::string bytes =
        format == Format::kPdf ? DocumentBytes(pages, format, options)
                               : DocumentBytes({pages.empty() ? hpgl::Page{} : pages[i]}, format,
                                               options);
    if (bytes.empty()) throw std::runtime_error("could not draw " + file.string());
    ReplaceWhole(PageFile(file, i), bytes);
    written.push_back(PageFile(file, i));
  }
  return written;
}

}  // namespace qx::render
