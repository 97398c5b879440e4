// Pictures of the graphics screen as PNG files (indexed colour).
#pragma once

#include <string>

#include "platform/graphics/framebuffer.h"

namespace qx {

// Writes the picture with its palette; false when the file cannot be written.
bool WritePng(const Framebuffer& frame, const std::string& path);

// Reads back a picture written by WritePng into `frame` (whose mode must match
// its size); false for a file that is missing or not such a picture.
bool ReadPng(const std::string& path, Framebuffer& frame);

}  // namespace qx
