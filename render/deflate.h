// A zlib stream of bytes that come in long runs, as the rows of a page's
// picture do: each byte that repeats the one before it goes as a copy at
// distance 1, every other byte as itself, in Huffman codes made for the
// bytes at hand. Pages pack about as tightly as with zlib's run-length
// strategy in a fraction of its time; big inputs are coded in parts at
// once, each part's codes its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/parallel.h"

namespace qx::render {

// The zlib stream (RFC 1950, its blocks as RFC 1951 has them) of the bytes.
std::string RunDeflate(const unsigned char* bytes, std::size_t size);

// A zlib stream in the pieces it was coded in, each with its CRC-32, so
// that a file (a PNG's chunk) can take it with one copy and its check.
struct ZlibStream {
  std::vector<std::string> pieces;
  std::vector<std::uint32_t> crcs;  // of each piece

  std::size_t size() const;
  // Appends the stream to `out`; gives the CRC-32 of the bytes whose CRC-32
  // is `crc` followed by the stream's.
  std::uint32_t AppendTo(std::string& out, std::uint32_t crc) const;
  std::string Joined() const;
};

// Writes the bytes from `begin` to `end` of the input at `out`.
using MakeBytes = std::function<void(std::size_t begin, std::size_t end, unsigned char* out)>;

// The same stream of `size` bytes that `make` writes a block of a part at
// a time, each block made by the thread of the workers that codes it, so
// that the whole input is never held at once. A block is whole grains of
// the input (a picture's rows) but where a part begins or ends.
ZlibStream RunDeflate(std::size_t size, std::size_t grain, const MakeBytes& make, Workers& workers);

}  // namespace qx::render
