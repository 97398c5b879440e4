#include "render/deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <queue>
#include <vector>

#include "render/parallel.h"

namespace qx::render {
namespace {

// Inputs of fewer bytes are coded in one part, on one thread; bigger ones
// in parts of about kPartBytes, at most kMostParts.
constexpr std::size_t kFewBytes = 1 << 20, kPartBytes = 1 << 18;
constexpr unsigned kMostParts = 8;

constexpr int kEndOfBlock = 256, kFirstLength = 257;
constexpr int kLiteralCodes = 286;  // the bytes, the end of a block, 29 copy lengths
constexpr int kLengthCodes = 19;    // of the code lengths' own code
constexpr int kShortestRun = 3, kLongestRun = 258;
constexpr int kLongestCode = 15, kLongestLengthCode = 7;

// The copy lengths: the least of each of the 29 length codes, and its
// extra bits.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10,  11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The length code of each copy length.
constexpr auto kLengthCode = [] {
  std::array<std::uint8_t, kLongestRun + 1> codes{};
  for (int length = kShortestRun; length <= kLongestRun; ++length) {
    std::uint8_t code = 0;
    while (code + 1 < static_cast<int>(kLengthBase.size()) && kLengthBase[code + 1] <= length) ++code;
    codes[static_cast<std::size_t>(length)] = code;
  }
  return codes;
}();
// The order in which the code lengths' own code lengths are sent.
constexpr std::array<int, kLengthCodes> kLengthOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                     11, 4,  12, 3, 13, 2, 14, 1, 15};

// How many bytes at the start of p (n of them) are `byte`.
std::size_t RunOf(const unsigned char* p, std::size_t n, unsigned char byte) {
  std::size_t k = 0;
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t all = 0x0101010101010101u * byte;
    for (; k + 8 <= n; k += 8) {
      std::uint64_t word;
      std::memcpy(&word, p + k, 8);
      if (word != all) return k + static_cast<std::size_t>(std::countr_zero(word ^ all)) / 8;
    }
  }
  while (k < n && p[k] == byte) ++k;
  return k;
}

// The bytes as deflate's symbols: a byte sent as itself (0 to 255), or
// a copy of the byte before (kCopy + its length).
constexpr std::uint16_t kCopy = 256;

constexpr std::size_t kTokenValues = kCopy + kLongestRun + 1;

struct Tokens {
  std::vector<std::uint16_t> tokens;
  std::array<std::uint64_t, kTokenValues> counts{};  // of each token
};

Tokens TokensOf(const unsigned char* data, std::size_t size) {
  Tokens out;
  out.tokens.reserve(size / 4 + 16);
  auto put = [&](std::size_t token) {
    out.tokens.push_back(static_cast<std::uint16_t>(token));
    ++out.counts[token];
  };
  for (std::size_t i = 0; i < size;) {
    const unsigned char byte = data[i++];
    put(byte);
    // what a run leaves over, one or two bytes, goes as bytes
    for (std::size_t run = RunOf(data + i, size - i, byte); run >= kShortestRun;) {
      const auto length = std::min<std::size_t>(run, kLongestRun);
      put(kCopy + length);
      i += length;
      run -= length;
    }
  }
  return out;
}

// The lengths of a Huffman code for symbols of these counts (0: unused).
std::vector<int> HuffmanLengths(const std::vector<std::uint64_t>& counts) {
  struct Node {
    std::uint64_t weight;
    int index;  // the symbols first, then the nodes joined
    bool operator>(const Node& other) const {
      return weight != other.weight ? weight > other.weight : index > other.index;
    }
  };
  std::priority_queue<Node, std::vector<Node>, std::greater<>> lightest;
  std::vector<int> parent(counts.size(), -1);
  for (std::size_t s = 0; s < counts.size(); ++s)
    if (counts[s] > 0) lightest.push({counts[s], static_cast<int>(s)});
  while (lightest.size() > 1) {
    const Node a = lightest.top();
    lightest.pop();
    const Node b = lightest.top();
    lightest.pop();
    const int joined = static_cast<int>(parent.size());
    parent.push_back(-1);
    parent[static_cast<std::size_t>(a.index)] = parent[static_cast<std::size_t>(b.index)] = joined;
    lightest.push({a.weight + b.weight, joined});
  }
  // a node's parent comes after it: the depths from the root down
  std::vector<int> depth(parent.size());
  for (std::size_t n = parent.size(); n-- > 0;)
    depth[n] = parent[n] < 0 ? 0 : depth[static_cast<std::size_t>(parent[n])] + 1;
  std::vector<int> lengths(counts.size());
  for (std::size_t s = 0; s < counts.size(); ++s) lengths[s] = counts[s] > 0 ? depth[s] : 0;
  return lengths;
}

// The lengths of a code of at most `longest` bits for symbols of these
// counts; at least two symbols get one, so that the code is whole.
std::vector<int> CodeLengths(std::vector<std::uint64_t> counts, int longest) {
  auto used = std::count_if(counts.begin(), counts.end(), [](std::uint64_t c) { return c > 0; });
  for (std::size_t s = 0; used < 2; ++s)
    if (counts[s] == 0) {
      counts[s] = 1;
      ++used;
    }
  for (;;) {
    std::vector<int> lengths = HuffmanLengths(counts);
    if (*std::max_element(lengths.begin(), lengths.end()) <= longest) return lengths;
    // flatter counts make the longest code shorter
    for (std::uint64_t& c : counts) c = (c + 1) / 2;
  }
}

struct Code {
  std::uint32_t bits = 0;  // reversed: the first bit sent lowest
  int length = 0;
};

// The canonical code of these lengths (RFC 1951, 3.2.2).
std::vector<Code> CodesOf(const std::vector<int>& lengths) {
  std::array<std::uint32_t, kLongestCode + 1> of_length{}, next{};
  for (const int length : lengths) ++of_length[static_cast<std::size_t>(length)];
  of_length[0] = 0;
  for (std::size_t bits = 1; bits <= kLongestCode; ++bits) next[bits] = (next[bits - 1] + of_length[bits - 1]) << 1;
  std::vector<Code> codes(lengths.size());
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    const int length = lengths[s];
    if (length == 0) continue;
    std::uint32_t code = next[static_cast<std::size_t>(length)]++, reversed = 0;
    for (int k = 0; k < length; ++k, code >>= 1) reversed = reversed << 1 | (code & 1);
    codes[s] = {reversed, length};
  }
  return codes;
}

// Bits sent lowest first, as deflate packs them, into room for at most
// `most` bytes.
class BitWriter {
 public:
  // the room is not cleared: only what is written is read
  explicit BitWriter(std::size_t most) : out_(std::make_unique_for_overwrite<char[]>(most + 8)) {}
  void Put(std::uint32_t bits, int count) {
    pending_ |= std::uint64_t{bits} << held_;
    held_ += count;
    if (held_ < 32) return;
    for (int k = 0; k < 4; ++k) out_[at_++] = static_cast<char>(pending_ >> (8 * k));
    pending_ >>= 32;
    held_ -= 32;
  }
  void Put(const Code& code) { Put(code.bits, code.length); }
  // Zero bits up to the next byte.
  void Align() {
    for (; held_ > 0; held_ -= 8, pending_ >>= 8) out_[at_++] = static_cast<char>(pending_);
    held_ = 0;
  }
  std::string Take() const { return std::string(out_.get(), at_); }

 private:
  std::unique_ptr<char[]> out_;
  std::size_t at_ = 0;
  std::uint64_t pending_ = 0;
  int held_ = 0;
};

// The code lengths of a block (RFC 1951, 3.2.7), the distances' two codes
// one bit each: distance 1 is the first.
void PutCodeLengths(BitWriter& out, const std::vector<int>& literal_lengths) {
  auto literals = static_cast<std::size_t>(kLiteralCodes);
  while (literals > kFirstLength && literal_lengths[literals - 1] == 0) --literals;
  std::vector<int> lengths(literal_lengths.begin(), literal_lengths.begin() + static_cast<std::ptrdiff_t>(literals));
  lengths.insert(lengths.end(), {1, 1});
  std::vector<std::uint64_t> counts(kLengthCodes);
  for (const int length : lengths) ++counts[static_cast<std::size_t>(length)];
  const std::vector<int> own_lengths = CodeLengths(counts, kLongestLengthCode);
  const std::vector<Code> own = CodesOf(own_lengths);
  int sent = kLengthCodes;
  while (sent > 4 && own_lengths[static_cast<std::size_t>(kLengthOrder[static_cast<std::size_t>(sent - 1)])] == 0) --sent;
  out.Put(static_cast<std::uint32_t>(literals - kFirstLength), 5);
  out.Put(2 - 1, 5);
  out.Put(static_cast<std::uint32_t>(sent - 4), 4);
  for (int k = 0; k < sent; ++k)
    out.Put(static_cast<std::uint32_t>(own_lengths[static_cast<std::size_t>(kLengthOrder[static_cast<std::size_t>(k)])]), 3);
  for (const int length : lengths) out.Put(own[static_cast<std::size_t>(length)]);
}

// The bits of each token: a byte's code, or a copy's length code, its
// extra bits and distance 1's code (0) in one.
std::vector<Code> BitsOfTokens(const std::vector<Code>& codes) {
  std::vector<Code> bits(kTokenValues);
  std::copy_n(codes.begin(), kCopy, bits.begin());
  for (int length = kShortestRun; length <= kLongestRun; ++length) {
    const std::size_t code = kLengthCode[static_cast<std::size_t>(length)];
    const Code& c = codes[kFirstLength + code];
    const auto extra = static_cast<std::uint32_t>(length - kLengthBase[code]);
    bits[static_cast<std::size_t>(kCopy + length)] = {c.bits | extra << c.length, c.length + kLengthExtra[code] + 1};
  }
  return bits;
}

// A part of the input as one block with a code of its own, then an empty
// stored block that brings it to a byte, so that the next part may
// follow; the last part's ends the stream.
std::string DeflatePart(const unsigned char* data, std::size_t size, bool last) {
  const Tokens tokens = TokensOf(data, size);
  std::vector<std::uint64_t> counts(kLiteralCodes);
  for (std::size_t token = 0; token < kTokenValues; ++token) {
    const std::size_t symbol = token < kCopy ? token : kFirstLength + kLengthCode[token - kCopy];
    counts[symbol] += tokens.counts[token];
  }
  counts[kEndOfBlock] = 1;
  const std::vector<int> lengths = CodeLengths(counts, kLongestCode);
  const std::vector<Code> codes = CodesOf(lengths);
  const std::vector<Code> bits = BitsOfTokens(codes);
  // a token takes 15 + 5 + 1 bits at most, the code lengths under 2 KB
  BitWriter out(tokens.tokens.size() * 3 + 2048);
  out.Put(0, 1);  // not the last block
  out.Put(2, 2);  // codes of its own
  PutCodeLengths(out, lengths);
  for (const std::uint16_t token : tokens.tokens) out.Put(bits[token]);
  out.Put(codes[kEndOfBlock]);
  out.Put(last ? 1 : 0, 1);
  out.Put(0, 2);  // stored
  out.Align();
  for (const char byte : {'\0', '\0', '\xff', '\xff'}) out.Put(static_cast<unsigned char>(byte), 8);  // of no bytes
  return out.Take();
}

// The stream of `size` bytes in parts set by the size alone, so that it
// is the same however many threads code them; bytes_of(begin, end, made)
// gives the part's bytes, made into `made` where they are not at hand.
template <typename BytesOf>
std::string InParts(std::size_t size, const BytesOf& bytes_of, Workers& workers) {
  const unsigned parts = size < kFewBytes ? 1 : static_cast<unsigned>(std::min<std::size_t>(size / kPartBytes, kMostParts));
  auto begin = [&](unsigned k) { return size / parts * k; };
  auto end = [&](unsigned k) { return k + 1 == parts ? size : begin(k + 1); };
  std::vector<std::string> coded(parts);
  std::vector<uLong> sums(parts);
  EachOnThreads(workers, parts, ThreadsFor(size, kFewBytes), [&](unsigned k) {
    std::vector<unsigned char> made;
    const unsigned char* bytes = bytes_of(begin(k), end(k), made);
    coded[k] = DeflatePart(bytes, end(k) - begin(k), k + 1 == parts);
    sums[k] = adler32(1, bytes, static_cast<uInt>(end(k) - begin(k)));
  });
  std::string out = "\x78\x01";  // deflate, 32 KB window, fastest
  std::size_t length = out.size() + 4;
  for (const std::string& part : coded) length += part.size();
  out.reserve(length);
  uLong sum = 1;
  for (unsigned k = 0; k < parts; ++k) {
    out += coded[k];
    sum = adler32_combine(sum, sums[k], static_cast<z_off_t>(end(k) - begin(k)));
  }
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(sum >> shift & 0xff));
  return out;
}

}  // namespace

std::string RunDeflate(const unsigned char* bytes, std::size_t size) {
  Workers workers;
  return InParts(
      size, [&](std::size_t begin, std::size_t, std::vector<unsigned char>&) { return bytes + begin; }, workers);
}

std::string RunDeflate(std::size_t size, const MakeBytes& make, Workers& workers) {
  return InParts(
      size,
      [&](std::size_t begin, std::size_t end, std::vector<unsigned char>& made) {
        made.resize(end - begin);
        make(begin, end, made.data());
        return static_cast<const unsigned char*>(made.data());
      },
      workers);
}

}  // namespace qx::render
