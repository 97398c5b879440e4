#include "render/raster.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "render/palette.h"

namespace qx::render {
namespace {

// Pages of fewer shapes are drawn on one thread.
constexpr std::size_t kFewShapes = 2000;
// A page's marks are recorded in parts of about this many points (a
// label's character counted as a few), at most kMostMarkParts of them.
constexpr std::size_t kPartWork = 2000;
constexpr std::size_t kMostMarkParts = 8;

// A slab of the plane between two parallel lines: where a row of samples
// at height ay + w crosses it, from lo + k w to hi + k w; a slab along the
// rows holds the rows from w_lo to w_hi whole.
struct Slab {
  double k = 0, lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
  double w_lo = -std::numeric_limits<double>::infinity(), w_hi = std::numeric_limits<double>::infinity();

  // The x with (x - ax) p + w q from `from` to `to`, (p, q) of length 1.
  static Slab Of(double p, double q, double from, double to) {
    Slab slab;
    if (std::fabs(p) > 1e-12) {
      slab.k = -q / p;
      slab.lo = std::min(from / p, to / p);
      slab.hi = std::max(from / p, to / p);
    } else {
      slab.w_lo = std::min(from / q, to / q);
      slab.w_hi = std::max(from / q, to / q);
    }
    return slab;
  }
};

// A segment from a to b with the pen's reach r about it: where a row of
// samples at height y crosses it. The rectangle along the segment is
// where two slabs meet (along it from 0 to its length, across it within
// r), the discs at the ends round it off. A segment that begins where the
// one before it in its path ended leaves the disc there to that one.
class Capsule {
 public:
  Capsule(double ax, double ay, double bx, double by, double r, bool joined)
      : a_{ax, ay}, b_{bx, by}, r_(r), joined_(joined) {
    const double dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 1e-9)) return;
    const double ux = dx / length, uy = dy / length;
    along_ = Slab::Of(ux, uy, 0, length);
    across_ = Slab::Of(-uy, ux, -r, r);
    line_ = true;
  }

  // The spans of `count` rows of samples from `first_row`, each from
  // lo to hi, or lo infinite and hi its negative. Without a branch, so
  // that the rows are worked out side by side.
  void Rows(int first_row, int count, double* lo, double* hi) const {
    // a disc left to the segment before misses every row
    if (joined_)
      Rows<false>(first_row, count, lo, hi);
    else
      Rows<true>(first_row, count, lo, hi);
  }

 private:
  struct Centre {
    double x, y;
  };

  template <bool kDiscAtA>
  void Rows(int first_row, int count, double* lo, double* hi) const {
    const Slab along = along_, across = across_;
    const Centre a = a_, b = b_;
    // no band without a line
    const bool line = line_;
    const double r2 = r_ * r_;
    for (int j = 0; j < count; ++j) {
      const double y = SampleAt(first_row + j), w = y - a.y;
      const double band_lo = a.x + Larger(along.lo + along.k * w, across.lo + across.k * w);
      const double band_hi = a.x + Smaller(along.hi + along.k * w, across.hi + across.k * w);
      // past the rectangle's corners the slabs miss each other
      const bool band = line & (w >= along.w_lo) & (w <= along.w_hi) & (w >= across.w_lo) & (w <= across.w_hi) &
                        (band_lo <= band_hi);
      double l = band ? band_lo : kNone, h = band ? band_hi : -kNone;
      Disc(b, r2, y, l, h);
      if constexpr (kDiscAtA) Disc(a, r2, y, l, h);
      lo[j] = l;
      hi[j] = h;
    }
  }

  // The span widened by where the row at y crosses the disc about c
  // (r2 the square of its radius).
  static void Disc(Centre c, double r2, double y, double& lo, double& hi) {
    const double dy = y - c.y, h2 = r2 - dy * dy;
    const double h = std::sqrt(Larger(h2, 0.0));
    const double missed = h2 < 0 ? kNone : 0.0;
    lo = Smaller(lo, c.x - h + missed);
    hi = Larger(hi, c.x + h - missed);
  }
  // std::min and std::max of values, which a loop can work out side by side
  static double Smaller(double a, double b) { return b < a ? b : a; }
  static double Larger(double a, double b) { return a < b ? b : a; }
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  Centre a_, b_;
  double r_;
  bool joined_;
  bool line_ = false;
  Slab along_, across_;
};

// FirstSample without a branch, for a loop that works out many.
double FirstSampleOf(double v) { return std::ceil(v * kSamples - 0.5); }

// The samples of `count` rows from `top` that the capsule covers within
// the columns from `left` to `right`: from first[j] to last[j], none where
// first[j] > last[j]. Worked out side by side, in the wider registers
// where the processor has them (the values are the same: no fused steps).
[[gnu::target_clones("avx2", "default")]] void SpansOf(const Capsule& capsule, int top, int count, int left,
                                                        int right, int* first, int* last) {
  constexpr int kRows = kTile * kSamples;
  double lo[kRows], hi[kRows];
  capsule.Rows(top, count, lo, hi);
  const double from = left, to = right;
  for (int j = 0; j < count; ++j) {
    first[j] = static_cast<int>(std::max(from, FirstSampleOf(Near(lo[j]))));
    last[j] = static_cast<int>(std::min(to, FirstSampleOf(Near(hi[j])) - 1));
  }
}

// How many samples each of the 16 nibbles of the word holds, in the nibble.
std::uint64_t NibbleCounts(std::uint64_t word) {
  const std::uint64_t pairs = word - ((word >> 1) & 0x5555555555555555u);
  return (pairs & 0x3333333333333333u) + ((pairs >> 2) & 0x3333333333333333u);
}

// The colour `over` laid on `under` by `share` sixteenths.
std::uint32_t Mix(std::uint32_t under, std::uint32_t over, unsigned share) {
  auto channel = [&](int shift) {
    const std::uint32_t u = under >> shift & 0xff, o = over >> shift & 0xff;
    return (u * (16 - share) + o * share + 8) >> 4 << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

}  // namespace

Raster::Raster(int width, int height, double scale)
    : scale_(scale),
      picture_{width, height, (width + kTile - 1) / kTile, (height + kTile - 1) / kTile, {}},
      parts_{ShapeRecorder(width, height, scale)} {
  picture_.tiles.resize(static_cast<std::size_t>(picture_.tiles_across) *
                        static_cast<std::size_t>(picture_.tiles_down));
}

void Raster::Draw(const hpgl::Page& page, const Pens& pens) {
  const std::vector<MarkPart> marks = MarkParts(page, kPartWork, kMostMarkParts);
  const auto count = static_cast<unsigned>(marks.size());
  const std::size_t first = parts_.size();
  parts_.resize(first + count, ShapeRecorder(picture_.width, picture_.height, scale_));
  continued_.resize(first + count);
  EachOnThreads(workers_, count, ThreadsFor(count, 2), [&](unsigned k) {
    ShapeRecorder& part = parts_[first + k];
    part.Expect(marks[k].work);
    continued_[first + k] = DrawMarks(part, page, pens, marks[k]);
    part.SortToTiles();
  });
}

// A tile while it is drawn: its pixels, and the samples of it that the
// path being drawn covers, a bit each, row by row; when the path is done
// there, its colour is laid over the pixels its samples fall in. Spans
// are given in the picture's samples, within the tile.
//
// The pixels are indices of the tile's own colours, each mix of a colour
// and a share of the path's ink worked out once a path; when more colours
// meet in the tile than a palette holds, they go on as colours.
class Raster::TileWork {
 public:
  // The tile's pixels as stored, its upper left corner at (left, top).
  void Load(const Tile& tile, int left, int top) {
    left_ = left;
    top_ = top;
    NewMixes();
    own_.Clear();
    indexed_ = tile.pixels.empty();
    held_.fill(0);
    if (!indexed_) {
      std::copy(tile.pixels.begin(), tile.pixels.end(), colours_);
    } else if (tile.Blank()) {
      own_.IndexOf(kPaper);
      std::fill(std::begin(indices_), std::end(indices_), std::uint8_t{0});
      held_[0] = kPixels;
    } else {
      for (const std::uint32_t rgb : tile.colours) own_.IndexOf(rgb);
      std::copy(tile.indices.begin(), tile.indices.end(), indices_);
      for (const std::uint8_t index : indices_) ++held_[index];
    }
  }

  // The pixels into the tile, with only the colours they hold.
  void Store(Tile& tile) {
    if (!indexed_) {
      tile.pixels.assign(std::begin(colours_), std::end(colours_));
      tile.colours.clear();
      tile.indices.clear();
      return;
    }
    DropUnheld();
    tile.indices.assign(std::begin(indices_), std::end(indices_));
    tile.colours = own_.colours();
    tile.pixels.clear();
  }

  // The samples from first[j] to last[j] of the picture's sample rows
  // from `top`, `count` of them (none where first[j] > last[j]).
  void Spans(int top, int count, const int* first, const int* last) {
    const int row = top - top_ * kSamples, left = left_ * kSamples;
    for (int j = 0; j < count; ++j) SpanAt(row + j, first[j] - left, last[j] - left);
    first_row_ = std::min(first_row_, row / kSamples);
    last_row_ = std::max(last_row_, (row + count - 1) / kSamples);
  }
  void Span(int row, int first, int last) { Spans(row, 1, &first, &last); }

  // The colour laid over each pixel by the share of its samples covered,
  // and the samples cleared. A word's 16 pixels are counted at once.
  void Lay(std::uint32_t colour) {
    // the mixes of the tile's colours with the last path's ink still hold
    // for a path of the same colour, as most of a page's are
    if (colour != colour_) {
      colour_ = colour;
      NewMixes();
    }
    for (int y = first_row_; y <= last_row_; ++y) {
      std::uint64_t(*rows)[kWords + 1] = bits_ + y * kSamples;  // the pixel row's sample rows
      for (unsigned words = touched_[y]; words != 0; words &= words - 1) {
        const int w = std::countr_zero(words);
        // the samples of each pixel, the even pixels' in the bytes of one
        // word, the odd pixels' in another; two rows' counts fit a nibble
        static_assert(kSamples == 4, "a pixel's sample rows are counted in pairs");
        const std::uint64_t any = rows[0][w] | rows[1][w] | rows[2][w] | rows[3][w];
        const std::uint64_t upper = NibbleCounts(rows[0][w]) + NibbleCounts(rows[1][w]);
        const std::uint64_t lower = NibbleCounts(rows[2][w]) + NibbleCounts(rows[3][w]);
        constexpr std::uint64_t kLowNibbles = 0x0f0f0f0f0f0f0f0fu;
        const std::uint64_t even = (upper & kLowNibbles) + (lower & kLowNibbles);
        const std::uint64_t odd = (upper >> 4 & kLowNibbles) + (lower >> 4 & kLowNibbles);
        for (int k = 0; k < kSamples; ++k) rows[k][w] = 0;
        for (std::uint64_t left = any; left != 0;) {
          const int p = std::countr_zero(left) / kSamples;
          const auto samples = static_cast<unsigned>(((p & 1) != 0 ? odd : even) >> (p / 2 * 8) & 0xff);
          LayOn(y * kTile + w * kWordPixels + p, samples);
          left &= ~(std::uint64_t{0xf} << (p * kSamples));
        }
      }
      touched_[y] = 0;
    }
    first_row_ = kTile;
    last_row_ = -1;
  }

 private:
  static constexpr int kWordSamples = 64, kWordPixels = kWordSamples / kSamples;
  static constexpr int kWords = kTile * kSamples / kWordSamples;
  static constexpr int kPixels = kTile * kTile;
  static constexpr int kShares = kSamples * kSamples + 1;
  static_assert(kWords <= 8, "a row's words are marked in a byte");

  // The samples from `first` to `last` of the tile's sample row `row`.
  // A span of at most a word's samples, as nearly all are, is laid in the
  // word it begins in and the next at once.
  void SpanAt(int row, int first, int last) {
    if (first > last) return;
    std::uint64_t* words = bits_[row];
    const int w = first / kWordSamples, length = last - first + 1;
    std::uint8_t& touched = touched_[row / kSamples];
    if (length > kWordSamples) {
      for (int k = w; k <= last / kWordSamples; ++k) {
        const int lo = std::max(first - k * kWordSamples, 0), hi = std::min(last - k * kWordSamples, kWordSamples - 1);
        words[k] |= (~std::uint64_t{0} << lo) & (~std::uint64_t{0} >> (kWordSamples - 1 - hi));
        touched |= static_cast<std::uint8_t>(1u << k);
      }
      return;
    }
    using Two = unsigned __int128;
    const Two span = ((Two{1} << length) - 1) << (first % kWordSamples);
    const auto high = static_cast<std::uint64_t>(span >> kWordSamples);
    words[w] |= static_cast<std::uint64_t>(span);
    words[w + 1] |= high;
    touched |= static_cast<std::uint8_t>((1u | static_cast<unsigned>(high != 0) << 1) << w);
  }

  void LayOn(int at, unsigned samples) {
    if (indexed_) {
      const std::uint8_t under = indices_[at];
      const int mixed = Mixed(under, samples);
      if (mixed >= 0) {
        indices_[at] = static_cast<std::uint8_t>(mixed);
        --held_[under];
        ++held_[static_cast<std::size_t>(mixed)];
        return;
      }
      ToColours();
    }
    colours_[at] = Mix(colours_[at], colour_, samples);
  }

  // The index of the path's colour laid on colour `under` by the share,
  // or -1 when the palette is full.
  int Mixed(std::uint8_t under, unsigned samples) {
    const std::size_t key = std::size_t{under} * kShares + samples;
    if (stamps_[key] == stamp_) return mixed_[key];
    const int found = own_.IndexOf(Mix(own_.colours()[under], colour_, samples));
    if (found < 0) return found;
    stamps_[key] = stamp_;
    mixed_[key] = static_cast<std::uint8_t>(found);
    return found;
  }

  // Forgets the mixes worked out so far.
  void NewMixes() {
    if (++stamp_ != 0) return;
    std::fill(std::begin(stamps_), std::end(stamps_), 0u);
    stamp_ = 1;
  }

  void ToColours() {
    for (int i = 0; i < kPixels; ++i) colours_[i] = own_.colours()[indices_[i]];
    indexed_ = false;
  }

  // The colours no pixel holds any more (mixes drawn over) taken out.
  void DropUnheld() {
    const auto count = static_cast<std::ptrdiff_t>(own_.colours().size());
    if (std::all_of(held_.begin(), held_.begin() + count, [](int pixels) { return pixels > 0; })) return;
    const std::vector<std::uint32_t> colours = own_.colours();
    std::array<std::uint8_t, Palette::kMost> renumbered{};
    own_.Clear();
    for (std::size_t i = 0; i < colours.size(); ++i)
      if (held_[i] > 0) renumbered[i] = static_cast<std::uint8_t>(own_.IndexOf(colours[i]));
    for (std::uint8_t& index : indices_) index = renumbered[index];
  }

  std::uint8_t indices_[kPixels] = {};
  std::array<int, Palette::kMost> held_{};  // how many pixels hold each index
  std::uint32_t colours_[kPixels] = {};  // instead, past a palette
  bool indexed_ = true;
  Palette own_;
  std::uint32_t colour_ = 0;             // the path's
  std::uint32_t stamps_[Palette::kMost * kShares] = {};  // which mixes are of this path
  std::uint8_t mixed_[Palette::kMost * kShares] = {};
  std::uint32_t stamp_ = 0;
  // a row's words and one more, which the next word of a span in the
  // last reaches without a sample
  std::uint64_t bits_[kTile * kSamples][kWords + 1] = {};
  std::uint8_t touched_[kTile] = {};  // which words of a pixel row hold samples
  int first_row_ = kTile, last_row_ = -1;
  int left_ = 0, top_ = 0;
};

const TiledPicture& Raster::Picture() {
  for (ShapeRecorder& part : parts_) part.SortToTiles();
  const std::vector<std::uint32_t> path_base = PathBases();
  // the tiles share nothing but what they read: a few threads take them in
  // turn, the busiest first, so that no thread is left with a heavy tile
  // when the others are done
  const std::vector<std::uint32_t> order = BusiestFirst();
  std::size_t shapes = 0;
  for (const ShapeRecorder& part : parts_) shapes += part.shapes().size();
  std::atomic<std::size_t> next{0};
  workers_.Run(ThreadsFor(shapes, kFewShapes), [&](unsigned) {
    const auto work = std::make_unique<TileWork>();
    for (std::size_t k; (k = next++) < order.size();) DrawTile(static_cast<int>(order[k]), path_base, *work);
  });
  // what is drawn next goes on where the last part left off
  ShapeRecorder last = std::move(parts_.back());
  last.ClearShapes();
  parts_.assign(1, std::move(last));
  continued_.assign(1, 0);
  return picture_;
}

// Each part's paths are numbered from 1: a part's path p is path_base + p
// of the page's, the first path of a part that goes on being the last of
// the parts before.
std::vector<std::uint32_t> Raster::PathBases() const {
  std::vector<std::uint32_t> path_base;
  std::size_t paths = 0;
  for (std::size_t k = 0; k < parts_.size(); ++k) {
    paths -= continued_[k] != 0 && paths > 0 ? 1 : 0;
    path_base.push_back(static_cast<std::uint32_t>(paths));
    paths += parts_[k].paths();
    if (paths > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  }
  return path_base;
}

// The tiles that shapes reach, those with the most first.
std::vector<std::uint32_t> Raster::BusiestFirst() const {
  std::vector<std::size_t> count(picture_.tiles.size());
  for (const ShapeRecorder& part : parts_)
    for (std::size_t tile = 0; tile < count.size(); ++tile) count[tile] += part.ShapesOfTile(tile).size();
  std::vector<std::uint32_t> order;
  for (std::size_t tile = 0; tile < count.size(); ++tile)
    if (count[tile] > 0) order.push_back(static_cast<std::uint32_t>(tile));
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return count[a] > count[b]; });
  return order;
}

// The shapes reaching the tile, part by part in their order, each path's
// samples gathered before its colour is laid.
void Raster::DrawTile(int tile, const std::vector<std::uint32_t>& path_base, TileWork& work) {
  const int left = tile % picture_.tiles_across * kTile, top = tile / picture_.tiles_across * kTile;
  const SampleBox samples{left * kSamples, top * kSamples, (left + kTile) * kSamples - 1,
                          (top + kTile) * kSamples - 1};
  Tile& pixels = picture_.tiles[static_cast<std::size_t>(tile)];
  work.Load(pixels, left, top);
  bool first = true;
  std::uint32_t path = 0, colour = 0;
  for (std::size_t k = 0; k < parts_.size(); ++k) {
    const ShapeRecorder& part = parts_[k];
    for (const std::uint32_t number : part.ShapesOfTile(static_cast<std::size_t>(tile))) {
      const Shape& s = part.shapes()[number];
      const std::uint32_t of = path_base[k] + s.path;
      if (of != path || first) {
        if (!first) work.Lay(colour);
        first = false;
        path = of;
        colour = part.colours()[s.path];
      }
      Cover(s, Within(samples, part.clips()[s.clip]), work);
    }
  }
  work.Lay(colour);
  work.Store(pixels);
}

// The samples of the shape within `bounds`: a filled box, or those within
// the pen's reach of the segment from a to b (a rectangle along it and a
// disc at each end), each row of samples crossing it in one span.
void Raster::Cover(const Shape& s, const SampleBox& bounds, TileWork& work) const {
  if (bounds.left > bounds.right) return;
  if (s.radius < 0) {
    for (int row = bounds.top; row <= bounds.bottom; ++row) work.Span(row, bounds.left, bounds.right);
    return;
  }
  const Pixel a = s.a, b = s.b;
  const double r = s.radius;
  const int top = std::max(bounds.top, FirstSample(Near(std::min(a.y, b.y) - r)));
  const int bottom = std::min(bounds.bottom, LastSample(Near(std::max(a.y, b.y) + r)));
  if (top > bottom) return;
  // the rows within a tile: the spans first, then their samples
  constexpr int kRows = kTile * kSamples;
  int first[kRows], last[kRows];
  SpansOf(Capsule(a.x, a.y, b.x, b.y, r, s.joined), top, bottom - top + 1, bounds.left, bounds.right, first, last);
  work.Spans(top, bottom - top + 1, first, last);
}

}  // namespace qx::render
