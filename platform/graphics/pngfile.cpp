#include "platform/graphics/pngfile.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/stdiofile.h"

namespace qx {
namespace {

constexpr int kMonitorHeight = 480;  // 640 wide at 4:3

// The framebuffer row shown on row r of a picture `height` rows tall.
int SourceRow(int r, int height, const Framebuffer& frame) {
  return static_cast<int>(static_cast<long>(r) * frame.height() / height);
}

}  // namespace

int PngHeight(const Framebuffer& frame, PngShape shape) {
  return shape == PngShape::kMonitor ? kMonitorHeight : frame.height();
}

bool WritePng(const Framebuffer& frame, const std::string& path, PngShape shape) {
  // Made before libpng may jump out of this function on an error.
  std::vector<png_color> palette;
  for (int i = 0; i < frame.colours(); ++i) {
    const std::uint32_t argb = frame.Argb(static_cast<std::uint8_t>(i));
    palette.push_back({static_cast<png_byte>(argb >> 16), static_cast<png_byte>(argb >> 8),
                       static_cast<png_byte>(argb)});
  }
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  const int height = PngHeight(frame, shape);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width()),
               static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  const auto* pixels = frame.pixels().data();
  for (int r = 0; r < height; ++r)
    png_write_row(png, pixels + static_cast<std::size_t>(SourceRow(r, height, frame) * frame.width()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file.get()) == 0;
}

bool ReadPng(const std::string& path, Framebuffer& frame) {
  std::vector<png_byte> row(static_cast<std::size_t>(frame.width()));
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  const int height = static_cast<int>(png_get_image_height(png, info));
  const bool fits = png_get_image_width(png, info) == static_cast<png_uint_32>(frame.width()) &&
                    (height == frame.height() || height == kMonitorHeight) &&
                    png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
                    png_get_bit_depth(png, info) == 8;
  if (fits) {
    // Of the repeated rows of a monitor-shaped picture, the last one read wins;
    // they are all the same row.
    for (int r = 0; r < height; ++r) {
      png_read_row(png, row.data(), nullptr);
      const int y = SourceRow(r, height, frame);
      for (int x = 0; x < frame.width(); ++x) frame.Plot(x, y, row[static_cast<std::size_t>(x)]);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return fits;
}

}  // namespace qx
