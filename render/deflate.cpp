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

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Adler-32 (RFC 1950) of the bytes after those whose sum is `sum`, by
// zlib.
std::uint32_t Adler32Plain(std::uint32_t sum, const unsigned char* bytes, std::size_t size) {
  return static_cast<std::uint32_t>(adler32_z(sum, bytes, size));
}

#if defined(__x86_64__)
// The same, 32 bytes at a time with SSSE3: a block's bytes added up for
// the first sum, and each times the bytes of the block from it on for the
// second, which also takes the first sum before the block 32 times. The
// sums are reduced after at most zlib's 5552 bytes, before 32 bits
// overflow.
[[gnu::target("ssse3")]] std::uint32_t Adler32Shuffled(std::uint32_t sum, const unsigned char* bytes, std::size_t size) {
  constexpr std::uint32_t kBase = 65521;
  constexpr std::size_t kBlock = 32, kMostBlocks = 5552 / kBlock;
  std::uint32_t a = sum & 0xffff, b = sum >> 16;
  const __m128i first_weights = _mm_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17);
  const __m128i second_weights = _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(1);
  for (std::size_t blocks = size / kBlock; blocks > 0;) {
    std::size_t n = std::min(blocks, kMostBlocks);
    blocks -= n;
    size -= n * kBlock;
    __m128i a_before = _mm_cvtsi32_si128(static_cast<int>(a * n));  // the first sums before each block
    __m128i b_sum = _mm_cvtsi32_si128(static_cast<int>(b)), a_sum = zero;
    for (; n > 0; --n, bytes += kBlock) {
      const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
      const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16));
      a_before = _mm_add_epi32(a_before, a_sum);
      a_sum = _mm_add_epi32(a_sum, _mm_sad_epu8(low, zero));
      b_sum = _mm_add_epi32(b_sum, _mm_madd_epi16(_mm_maddubs_epi16(low, first_weights), ones));
      a_sum = _mm_add_epi32(a_sum, _mm_sad_epu8(high, zero));
      b_sum = _mm_add_epi32(b_sum, _mm_madd_epi16(_mm_maddubs_epi16(high, second_weights), ones));
    }
    b_sum = _mm_add_epi32(b_sum, _mm_slli_epi32(a_before, 5));
    a_sum = _mm_add_epi32(a_sum, _mm_shuffle_epi32(a_sum, _MM_SHUFFLE(1, 0, 3, 2)));
    b_sum = _mm_add_epi32(b_sum, _mm_shuffle_epi32(b_sum, _MM_SHUFFLE(2, 3, 0, 1)));
    b_sum = _mm_add_epi32(b_sum, _mm_shuffle_epi32(b_sum, _MM_SHUFFLE(1, 0, 3, 2)));
    a = (a + static_cast<std::uint32_t>(_mm_cvtsi128_si32(a_sum))) % kBase;
    b = static_cast<std::uint32_t>(_mm_cvtsi128_si32(b_sum)) % kBase;
  }
  return Adler32Plain(b << 16 | a, bytes, size);
}
#endif

std::uint32_t Adler32(std::uint32_t sum, const unsigned char* bytes, std::size_t size) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("ssse3")) return Adler32Shuffled(sum, bytes, size);
#endif
  return Adler32Plain(sum, bytes, size);
}

// The bytes as deflate's symbols: a byte sent as itself (0 to 255), or
// a copy of the byte before (kCopy + its length).
constexpr std::uint16_t kCopy = 256;

constexpr std::size_t kTokenValues = kCopy + kLongestRun + 1;

// A part's tokens, its bytes taken a block at a time as they are made: the
// run at the end of a block goes on into the next, so that the tokens are
// those of the whole part. Each run is its first byte, then copies of it,
// and what they leave over, one or two bytes, as bytes.
class Tokens {
 public:
  // Room for the tokens of `most` bytes: a run never takes more tokens
  // than it has bytes, and writes at most two past them. Only the room
  // used is written.
  explicit Tokens(std::size_t most) : tokens_(std::make_unique_for_overwrite<std::uint16_t[]>(most + 3)) {
    state_.out = tokens_.get();
  }

  // The bytes after those taken so far. A run begins at each byte unlike
  // the one before it, found eight bytes at a time where words allow. The
  // state is worked on in a local: the counts' stores could otherwise be
  // taken for stores to it.
  void Add(const unsigned char* data, std::size_t size) {
    if (size == 0) return;
    State state = state_;
    if (taken_ == 0) state.byte = data[0];
    const std::size_t at = taken_;
    auto begin_run = [&](std::size_t i) {
      PutRun(state, at + i - state.start);
      state.byte = data[i];
      state.start = at + i;
    };
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
      constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu, kHigh = 0x8080808080808080u;
      for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        // each byte against the one before it, the run's byte before the first
        const std::uint64_t unlike = word ^ (word << 8 | state.byte);
        if (unlike == 0) continue;
        // the high bit of each byte that is not 0
        for (std::uint64_t starts = (((unlike & kLow7) + kLow7) | unlike) & kHigh; starts != 0; starts &= starts - 1)
          begin_run(i + static_cast<std::size_t>(std::countr_zero(starts)) / 8);
      }
    }
    for (; i < size; ++i)
      if (data[i] != state.byte) begin_run(i);
    state_ = state;
    taken_ += size;
  }
  // The run at the end of the bytes.
  void End() {
    if (taken_ > state_.start) PutRun(state_, taken_ - state_.start);
    state_.start = taken_;
  }

  const std::uint16_t* begin() const { return tokens_.get(); }
  const std::uint16_t* end() const { return state_.out; }
  const std::array<std::uint64_t, kTokenValues>& counts() const { return counts_; }

 private:
  struct State {
    std::uint16_t* out = nullptr;  // the next token
    std::size_t start = 0;         // where the last run began
    unsigned char byte = 0;        // its byte
  };

  // The tokens of the run of `length` bytes state.byte: a short one, most
  // of them, here, a long one aside.
  void PutRun(State& state, std::size_t length) {
    if (length > kLongestRun + 1) [[unlikely]] {
      PutLongRun(state, length);
      return;
    }
    PutBytes(state, length - 1);
  }
  [[gnu::noinline]] void PutLongRun(State& state, std::size_t length) {
    std::size_t rest = length - 1;
    const std::size_t longest = (rest - 1) / kLongestRun;  // they leave 1 to kLongestRun
    *state.out++ = state.byte;
    ++counts_[state.byte];
    state.out = std::fill_n(state.out, longest, kCopy + kLongestRun);
    counts_[kCopy + kLongestRun] += longest;
    rest -= longest * kLongestRun;
    PutBytes(state, rest, false);
  }
  // The run's first byte (unless `first` is false), then what is left of
  // it, at most kLongestRun bytes: one copy or one or two bytes, written
  // without a test. Both slots are written, and the tokens go on past
  // those that count.
  void PutBytes(State& state, std::size_t rest, bool first = true) {
    const std::uint16_t byte = state.byte;
    const bool copy = rest >= kShortestRun;
    std::uint16_t* out = state.out;
    out[0] = byte;
    out += first;
    out[0] = copy ? static_cast<std::uint16_t>(kCopy + rest) : byte;
    out[1] = byte;
    state.out = out + (copy ? 1 : rest);
    counts_[byte] += (copy ? 0 : rest) + first;
    counts_[kCopy + rest] += copy;  // rest under kShortestRun: no token's count
  }

  std::unique_ptr<std::uint16_t[]> tokens_;
  std::array<std::uint64_t, kTokenValues> counts_{};
  State state_;
  std::size_t taken_ = 0;  // bytes
};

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

// Bits sent lowest first, as deflate packs them, into a string with room
// for at most `most` bytes. Each Put writes the whole word held and moves
// on by the bytes it filled, so that nothing waits on a test of the count.
class BitWriter {
 public:
  explicit BitWriter(std::size_t most) : out_(most + sizeof pending_, '\0') {}
  // At most 32 bits at once.
  void Put(std::uint32_t bits, int count) {
    pending_ |= std::uint64_t{bits} << held_;
    held_ += count;
    Store(out_.data() + at_, pending_);
    at_ += static_cast<std::size_t>(held_ >> 3);
    pending_ >>= held_ & ~7;
    held_ &= 7;
  }
  void Put(const Code& code) { Put(code.bits, code.length); }
  // The bits of each token, two tokens to a store (at most 7 + 2 x 21
  // bits), worked on in locals: the stores of bytes could otherwise be
  // taken for stores to the writer's own state.
  void Put(const std::uint16_t* begin, const std::uint16_t* end, const Code* bits) {
    char* out = out_.data() + at_;
    std::uint64_t pending = pending_;
    int held = held_;
    auto add = [&](std::uint16_t token) {
      const Code& code = bits[token];
      pending |= std::uint64_t{code.bits} << held;
      held += code.length;
    };
    for (const std::uint16_t* token = begin; token != end;) {
      add(*token++);
      if (token != end) add(*token++);
      Store(out, pending);
      out += held >> 3;
      pending >>= held & ~7;
      held &= 7;
    }
    at_ = static_cast<std::size_t>(out - out_.data());
    pending_ = pending;
    held_ = held;
  }
  // Zero bits up to the next byte.
  void Align() {
    if (held_ > 0) Put(0, 8 - held_);
  }
  std::string Take() && {
    out_.resize(at_);
    return std::move(out_);
  }

 private:
  // The word at out, its lowest byte first.
  static void Store(char* out, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(out, &word, sizeof word);
    } else {
      for (std::size_t k = 0; k < sizeof word; ++k) out[k] = static_cast<char>(word >> (8 * k));
    }
  }

  std::string out_;
  std::size_t at_ = 0;
  std::uint64_t pending_ = 0;
  int held_ = 0;  // bits of pending_ not yet whole bytes, under 8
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
// follow; the last part's ends the stream, and the first part begins it
// with zlib's header.
std::string DeflatePart(const Tokens& tokens, bool first, bool last) {
  std::vector<std::uint64_t> counts(kLiteralCodes);
  for (std::size_t token = 0; token < kTokenValues; ++token) {
    const std::size_t symbol = token < kCopy ? token : kFirstLength + kLengthCode[token - kCopy];
    counts[symbol] += tokens.counts()[token];
  }
  counts[kEndOfBlock] = 1;
  const std::vector<int> lengths = CodeLengths(counts, kLongestCode);
  const std::vector<Code> codes = CodesOf(lengths);
  const std::vector<Code> bits = BitsOfTokens(codes);
  // the tokens' bits, and under 2 KB for the header and the code lengths
  std::uint64_t token_bits = 0;
  for (std::size_t token = 0; token < kTokenValues; ++token)
    token_bits += tokens.counts()[token] * static_cast<std::uint64_t>(bits[token].length);
  BitWriter out(static_cast<std::size_t>(token_bits / 8) + 2048);
  if (first) out.Put(0x0178, 16);  // deflate, 32 KB window, fastest
  out.Put(0, 1);                   // not the last block
  out.Put(2, 2);                   // codes of its own
  PutCodeLengths(out, lengths);
  out.Put(tokens.begin(), tokens.end(), bits.data());
  out.Put(codes[kEndOfBlock]);
  out.Put(last ? 1 : 0, 1);
  out.Put(0, 2);  // stored
  out.Align();
  out.Put(0xffff0000u, 32);  // of no bytes
  return std::move(out).Take();
}

// About how many bytes of a part are made at once: few enough to stay in
// the processor's cache while they are tokenised and summed.
constexpr std::size_t kBlockBytes = 1 << 15;

// The stream of `size` bytes in parts set by the size alone, so that it
// is the same however many threads code them; bytes_of(begin, end, made)
// gives the bytes from begin to end, made into `made` where they are not
// at hand. A part is taken in blocks that end at whole grains of the
// input, but for its last.
template <typename BytesOf>
ZlibStream InParts(std::size_t size, std::size_t grain, const BytesOf& bytes_of, Workers& workers) {
  const unsigned parts = size < kFewBytes ? 1 : static_cast<unsigned>(std::min<std::size_t>(size / kPartBytes, kMostParts));
  auto begin = [&](unsigned k) { return size / parts * k; };
  auto end = [&](unsigned k) { return k + 1 == parts ? size : begin(k + 1); };
  grain = std::max<std::size_t>(grain, 1);
  const std::size_t block = grain * std::max<std::size_t>(kBlockBytes / grain, 1);
  ZlibStream stream;
  stream.pieces.resize(parts + 1);
  stream.crcs.resize(parts + 1);
  std::vector<uLong> sums(parts);
  EachOnThreads(workers, parts, ThreadsFor(size, kFewBytes), [&](unsigned k) {
    Tokens tokens(end(k) - begin(k));
    std::vector<unsigned char> made;
    std::uint32_t sum = 1;
    for (std::size_t at = begin(k); at < end(k);) {
      const std::size_t to = std::min(end(k), (at / block + 1) * block);
      const unsigned char* bytes = bytes_of(at, to, made);
      tokens.Add(bytes, to - at);
      sum = Adler32(sum, bytes, to - at);
      at = to;
    }
    tokens.End();
    sums[k] = sum;
    std::string& coded = stream.pieces[k];
    coded = DeflatePart(tokens, k == 0, k + 1 == parts);
    stream.crcs[k] = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(coded.data()), static_cast<uInt>(coded.size())));
  });
  uLong sum = 1;
  for (unsigned k = 0; k < parts; ++k) sum = adler32_combine(sum, sums[k], static_cast<z_off_t>(end(k) - begin(k)));
  std::string& tail = stream.pieces[parts];
  for (int shift = 24; shift >= 0; shift -= 8) tail.push_back(static_cast<char>(sum >> shift & 0xff));
  stream.crcs[parts] = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(tail.data()), 4));
  return stream;
}

}  // namespace

std::size_t ZlibStream::size() const {
  std::size_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  return size;
}

std::uint32_t ZlibStream::AppendTo(std::string& out, std::uint32_t crc) const {
  out.reserve(out.size() + size());
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    out += pieces[k];
    crc = static_cast<std::uint32_t>(crc32_combine(crc, crcs[k], static_cast<z_off_t>(pieces[k].size())));
  }
  return crc;
}

std::string ZlibStream::Joined() const {
  std::string out;
  AppendTo(out, 0);
  return out;
}

std::string RunDeflate(const unsigned char* bytes, std::size_t size) {
  Workers workers;
  return InParts(
             size, 1, [&](std::size_t begin, std::size_t, std::vector<unsigned char>&) { return bytes + begin; },
             workers)
      .Joined();
}

ZlibStream RunDeflate(std::size_t size, std::size_t grain, const MakeBytes& make, Workers& workers) {
  return InParts(
      size, grain,
      [&](std::size_t begin, std::size_t end, std::vector<unsigned char>& made) {
        made.resize(end - begin);
        make(begin, end, made.data());
        return static_cast<const unsigned char*>(made.data());
      },
      workers);
}

}  // namespace qx::render
