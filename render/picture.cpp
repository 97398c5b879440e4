#include "render/picture.h"

#include <cairo.h>

namespace qx::render {

void DrawPicture(const hpgl::Page& page, const Pens& pens, const SheetPlace& place, int width,
                 int height, std::vector<std::uint32_t>& argb) {
  argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xff606060);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_RGB24, width, height,
      width * 4);
  cairo_t* cr = cairo_create(surface);
  PlaceSheet(cr, place);
  cairo_set_source_rgb(cr, 1, 1, 1);
  const hpgl::Box& sheet = hpgl::kSheet;
  cairo_rectangle(cr, sheet.left, sheet.bottom, sheet.width(), sheet.height());
  cairo_fill(cr);
  DrawPage(cr, page, pens);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // RGB24 leaves the top byte as it found it; SDL's ARGB wants it opaque
  for (std::uint32_t& pixel : argb) pixel |= 0xff000000;
}

}  // namespace qx::render
