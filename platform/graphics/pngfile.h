// Pictures of the graphics screen as PNG files (indexed colour).
#pragma once

#include <string>

#include "platform/graphics/framebuffer.h"

namespace qx {

// The shape of a picture file: the framebuffer's own pixels, or the 4:3
// shape the PC's monitor showed them in (640 x 480, each row repeated as
// often as it was tall on the screen), so that a net looks round.
enum class PngShape { kRaw, kMonitor };

// The height of a picture of `frame` in that shape.
int PngHeight(const Framebuffer& frame, PngShape shape);

// Writes the picture with its palette; false when the file cannot be written.
bool WritePng(const Framebuffer& frame, const std::string& path,
              PngShape shape = PngShape::kRaw);

// Reads back a picture written by WritePng, in either shape, into `frame`
// (whose mode must match its width and height); false for a file that is
// missing or not such a picture.
bool ReadPng(const std::string& path, Framebuffer& frame);

}  // namespace qx
