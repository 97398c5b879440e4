// Pictures in tests: PNG files read back as grey levels (on white), their
// ink, and how two pictures of the same page compare.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace qx::render::test {

struct Grey {
  int width = 0, height = 0;
  std::vector<std::uint8_t> level;  // 0 black to 255 white, row by row
  std::uint8_t At(int x, int y) const { return level[static_cast<std::size_t>(y * width + x)]; }
};

// The picture of a PNG in grey (transparent parts white); an empty picture
// when it cannot be read.
inline Grey GreyOf(cairo_surface_t* png) {
  Grey grey;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    // drawn on white, so that every format comes out as opaque RGB
    grey.width = cairo_image_surface_get_width(png);
    grey.height = cairo_image_surface_get_height(png);
    cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, grey.width, grey.height);
    cairo_t* cr = cairo_create(flat);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(flat);
    const unsigned char* data = cairo_image_surface_get_data(flat);
    const int stride = cairo_image_surface_get_stride(flat);
    for (int y = 0; y < grey.height; ++y)
      for (int x = 0; x < grey.width; ++x) {
        const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
        const unsigned r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
        grey.level.push_back(static_cast<std::uint8_t>((299 * r + 587 * g + 114 * b) / 1000));
      }
    cairo_surface_destroy(flat);
  }
  cairo_surface_destroy(png);
  return grey;
}

inline Grey ReadGrey(const std::string& path) {
  return GreyOf(cairo_image_surface_create_from_png(path.c_str()));
}

struct PngBytes {
  const std::string& bytes;
  std::size_t at = 0;
};

inline cairo_status_t ReadSome(void* closure, unsigned char* data, unsigned int length) {
  auto* in = static_cast<PngBytes*>(closure);
  if (in->bytes.size() - in->at < length) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(in->bytes.data() + in->at, length, data);
  in->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// The same from the bytes of a PNG file.
inline Grey GreyOfPng(const std::string& bytes) {
  PngBytes in{bytes};
  return GreyOf(cairo_image_surface_create_from_png_stream(ReadSome, &in));
}

// The pixels darker than `threshold`.
struct Mask {
  int width = 0, height = 0;
  std::vector<bool> on;
  bool At(int x, int y) const { return on[static_cast<std::size_t>(y * width + x)]; }
  int Count() const { return static_cast<int>(std::count(on.begin(), on.end(), true)); }
};

inline Mask InkOf(const Grey& g, int threshold = 160) {
  Mask m{g.width, g.height, {}};
  for (std::uint8_t v : g.level) m.on.push_back(v < threshold);
  return m;
}

// Whether the mask has ink within `radius` pixels of (x, y), each way.
inline bool InkNear(const Mask& m, int x, int y, int radius) {
  for (int v = std::max(0, y - radius); v <= std::min(m.height - 1, y + radius); ++v)
    for (int u = std::max(0, x - radius); u <= std::min(m.width - 1, x + radius); ++u)
      if (m.At(u, v)) return true;
  return false;
}

// The share of a's ink that lies within `radius` pixels of b's.
inline double InkWithin(const Mask& a, const Mask& b, int radius) {
  int inside = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.At(x, y) && InkNear(b, x, y, radius)) ++inside;
  return a.Count() == 0 ? 0 : static_cast<double>(inside) / a.Count();
}

// Ink agreement both ways: the smaller share.
inline double InkAgreement(const Mask& a, const Mask& b, int radius) {
  return std::min(InkWithin(a, b, radius), InkWithin(b, a, radius));
}

// The box around the ink.
struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

inline InkBox BoxOf(const Mask& m) {
  InkBox box;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.At(x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

// The part of the mask in the box.
inline Mask Crop(const Mask& m, const InkBox& box) {
  Mask part{box.width(), box.height(), {}};
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) part.on.push_back(m.At(x, y));
  return part;
}

// How two pictures of one size differ: the share of pixels whose grey
// levels are more than `by` apart.
inline double ShareDiffering(const Grey& a, const Grey& b, int by) {
  if (a.width != b.width || a.height != b.height) return 1;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.level.size(); ++i)
    if (std::abs(a.level[i] - b.level[i]) > by) ++differing;
  return static_cast<double>(differing) / static_cast<double>(a.level.size());
}

}  // namespace qx::render::test
