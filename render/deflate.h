// A zlib stream of bytes that come in long runs, as the rows of a page's
// picture do: each byte that repeats the one before it goes as a copy at
// distance 1, every other byte as itself, in Huffman codes made for the
// bytes at hand. Pages pack about as tightly as with zlib's run-length
// strategy in a fraction of its time; big inputs are coded in parts at
// once, each part's codes its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "render/parallel.h"

namespace qx::render {

// The zlib stream (RFC 1950, its blocks as RFC 1951 has them) of the bytes.
std::string RunDeflate(const unsigned char* bytes, std::size_t size);

// Writes the bytes from `begin` to `end` of the input at `out`.
using MakeBytes = std::function<void(std::size_t begin, std::size_t end, unsigned char* out)>;

// The same stream of `size` bytes that `make` writes part by part, each
// part made by the thread of the workers that codes it, so that the whole
// input is never held at once.
std::string RunDeflate(std::size_t size, const MakeBytes& make, Workers& workers);

}  // namespace qx::render
