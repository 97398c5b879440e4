#include "render/raster.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/segmentclip.h"
#include "render/palette.h"
#include "render/parallel.h"

namespace qx::render {
namespace {

constexpr int kSamples = 4;  // a pixel's samples each way
// Longer segments are cut, so that each reaches only the tiles it crosses.
constexpr double kLongest = kTile / 2.0;
// Pages of fewer shapes are drawn on one thread.
constexpr std::size_t kFewShapes = 2000;
// Dashes finer than this (pixels a pattern) cannot be told from a line.
constexpr double kFinestPattern = 0.25;

// The index of the first sample at or after v, and of the last before it
// (samples at the middle of their quarter pixel): a shape from lo to hi
// holds the samples from FirstSample(lo) to LastSample(hi), so that shapes
// side by side share none. v within an int's reach.
int FirstSample(double v) {
  const double t = v * kSamples - 0.5;
  const int i = static_cast<int>(t);
  return i + static_cast<int>(i < t);
}
int LastSample(double v) { return FirstSample(v) - 1; }
double SampleAt(int index) { return (index + 0.5) / kSamples; }
double Near(double v) { return std::clamp(v, -1e6, 1e6); }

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
    const Slab along = along_, across = across_;
    const Centre a = a_, b = b_;
    // no band without a line; a disc left to the segment before misses every row
    const bool line = line_;
    const double a_r2 = joined_ ? -1 : r_ * r_, b_r2 = r_ * r_;
    for (int j = 0; j < count; ++j) {
      const double y = SampleAt(first_row + j), w = y - a.y;
      const double band_lo = a.x + Larger(along.lo + along.k * w, across.lo + across.k * w);
      const double band_hi = a.x + Smaller(along.hi + along.k * w, across.hi + across.k * w);
      // past the rectangle's corners the slabs miss each other
      const bool band = line & (w >= along.w_lo) & (w <= along.w_hi) & (w >= across.w_lo) & (w <= across.w_hi) &
                        (band_lo <= band_hi);
      double l = band ? band_lo : kNone, h = band ? band_hi : -kNone;
      Disc(b, b_r2, y, l, h);
      Disc(a, a_r2, y, l, h);
      lo[j] = l;
      hi[j] = h;
    }
  }

 private:
  struct Centre {
    double x, y;
  };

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

std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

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
      reaching_(static_cast<std::size_t>(picture_.tiles_across) * static_cast<std::size_t>(picture_.tiles_down)),
      drawn_(reaching_.size()),
      clips_{{0, 0, width * kSamples - 1, height * kSamples - 1}} {
  picture_.tiles.resize(reaching_.size());
}

Raster::Pixel Raster::ToPixel(hpgl::Point p) const {
  return {(p.x - hpgl::kSheet.left) * scale_, (hpgl::kSheet.top - p.y) * scale_};
}

Raster::SampleBox Raster::SamplesOf(const hpgl::Box& box) const {
  const Pixel a = ToPixel({box.left, box.top}), b = ToPixel({box.right, box.bottom});
  return Within(clips_[0], {FirstSample(Near(a.x)), FirstSample(Near(a.y)), LastSample(Near(b.x)),
                          LastSample(Near(b.y))});
}

Raster::SampleBox Raster::Within(const SampleBox& a, const SampleBox& b) const {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

void Raster::NewPath(const Pen& pen) {
  paths_.push_back(static_cast<std::uint32_t>(Channel(pen.red)) << 16 |
                   static_cast<std::uint32_t>(Channel(pen.green)) << 8 | Channel(pen.blue));
  radius_ = pen.width_mm * kUnitsPerMm * scale_ / 2;
  end_.reset();
}

void Raster::BeginPath(const Pen& pen, const hpgl::Dashes* dashes) {
  NewPath(pen);
  dashes_.clear();
  if (dashes == nullptr) return;
  for (double length : dashes->lengths) dashes_.push_back(std::max(0.0, length) * scale_);
  // an odd pattern goes round twice, drawn and left changing places
  if (dashes_.size() % 2 != 0) dashes_.insert(dashes_.end(), dashes_.begin(), dashes_.end());
  double pattern = 0;
  for (double length : dashes_) pattern += length;
  if (!(pattern >= kFinestPattern) || !std::isfinite(pattern)) {
    dashes_.clear();
    return;
  }
  dash_offset_ = std::fmod(dashes->offset * scale_, pattern);
  if (!(dash_offset_ >= 0)) dash_offset_ = std::isfinite(dash_offset_) ? dash_offset_ + pattern : 0;
}

void Raster::MoveTo(hpgl::Point p) {
  at_ = ToPixel(p);
  if (!dashes_.empty()) RestartDashes();
}

void Raster::LineTo(hpgl::Point p) {
  const Pixel to = ToPixel(p);
  if (dashes_.empty())
    Segment(at_, to);
  else
    DashedLine(at_, to);
  at_ = to;
}

// The dash the line begins in, and what is left of it.
void Raster::RestartDashes() {
  dash_ = 0;
  double offset = dash_offset_;
  while (offset >= dashes_[dash_] && offset > 0) {
    offset -= dashes_[dash_];
    dash_ = (dash_ + 1) % dashes_.size();
  }
  dash_left_ = dashes_[dash_] - offset;
  if (dash_ % 2 == 0 && dash_left_ <= 0) Segment(at_, at_);  // a dot
}

void Raster::NextDash() {
  dash_ = (dash_ + 1) % dashes_.size();
  dash_left_ = dashes_[dash_];
}

void Raster::DashedLine(Pixel a, Pixel b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  if (!(length > 0)) {
    if (dash_ % 2 == 0) Segment(a, a);
    return;
  }
  auto along = [&](double s) { return Pixel{a.x + dx * s / length, a.y + dy * s / length}; };
  double s = 0;
  while (s < length) {
    if (dash_left_ <= 0) {
      NextDash();
      if (dash_ % 2 == 0 && dash_left_ <= 0) Segment(along(s), along(s));  // a dot
      continue;
    }
    const double step = std::min(dash_left_, length - s);
    if (dash_ % 2 == 0) Segment(along(s), along(s + step));
    s += step;
    dash_left_ -= step;
  }
}

// A segment of the path, what of it may reach the picture, in pieces
// short enough to reach few tiles.
void Raster::Segment(Pixel a, Pixel b) {
  const double margin = radius_ + 1;
  const double left = -margin, right = picture_.width + margin, bottom = picture_.height + margin;
  auto inside = [&](Pixel p) { return p.x >= left && p.x <= right && p.y >= left && p.y <= bottom; };
  // the whole of it, as the cut would find, without its divisions
  const std::optional<SegmentPart> part =
      inside(a) && inside(b) ? SegmentPart{0, 1} : ClipSegment(a.x, a.y, b.x, b.y, left, left, right, bottom);
  const std::optional<Pixel> end = std::exchange(end_, std::nullopt);
  if (!part) return;
  const Pixel whole_a = a, d{b.x - a.x, b.y - a.y};
  a = {whole_a.x + d.x * part->t0, whole_a.y + d.y * part->t0};
  b = {whole_a.x + d.x * part->t1, whole_a.y + d.y * part->t1};
  const double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
  const int pieces = length > kLongest ? static_cast<int>(length / kLongest) + 1 : 1;
  const auto path = static_cast<std::uint32_t>(paths_.size() - 1);
  const double r = radius_;
  Pixel from = a;
  bool joined = end && end->x == a.x && end->y == a.y;
  for (int k = 1; k <= pieces; ++k, joined = true) {
    const Pixel to = k == pieces ? b : Pixel{a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces};
    const SampleBox reach{FirstSample(Near(std::min(from.x, to.x) - r)),
                          FirstSample(Near(std::min(from.y, to.y) - r)),
                          LastSample(Near(std::max(from.x, to.x) + r)),
                          LastSample(Near(std::max(from.y, to.y) + r))};
    Add({from, to, r, path, clip_, joined}, reach);
    from = to;
  }
  end_ = b;
}

// The shape, in the tiles its samples may reach within its window.
void Raster::Add(const Shape& shape, const SampleBox& reach) {
  const SampleBox in = Within(reach, clips_[shape.clip]);
  if (in.left > in.right || in.top > in.bottom) return;
  const auto index = static_cast<std::uint32_t>(shapes_.size());
  shapes_.push_back(shape);
  constexpr int kTileSamples = kTile * kSamples;
  for (int ty = in.top / kTileSamples; ty <= in.bottom / kTileSamples; ++ty)
    for (int tx = in.left / kTileSamples; tx <= in.right / kTileSamples; ++tx)
      reaching_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(picture_.tiles_across) +
                static_cast<std::size_t>(tx)]
          .push_back(index);
}

void Raster::BeginClip(const hpgl::Box& box) {
  end_.reset();
  clips_.push_back(SamplesOf(box));
  clip_ = static_cast<std::uint32_t>(clips_.size() - 1);
}

void Raster::EndClip() {
  end_.reset();
  clip_ = 0;
}

void Raster::FillBox(const Pen& pen, const hpgl::Box& box) {
  NewPath(pen);
  clips_.push_back(Within(SamplesOf(box), clips_[clip_]));
  const auto clip = static_cast<std::uint32_t>(clips_.size() - 1);
  Add({{0, 0}, {0, 0}, -1, static_cast<std::uint32_t>(paths_.size() - 1), clip, false}, clips_[clip]);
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
    if (!indexed_) {
      std::copy(tile.pixels.begin(), tile.pixels.end(), colours_);
    } else if (tile.Blank()) {
      own_.IndexOf(kPaper);
      std::fill(std::begin(indices_), std::end(indices_), std::uint8_t{0});
    } else {
      for (const std::uint32_t rgb : tile.colours) own_.IndexOf(rgb);
      std::copy(tile.indices.begin(), tile.indices.end(), indices_);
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
        // word, the odd pixels' in another
        std::uint64_t any = 0, even = 0, odd = 0;
        for (int k = 0; k < kSamples; ++k) {
          any |= rows[k][w];
          const std::uint64_t counts = NibbleCounts(rows[k][w]);
          even += counts & 0x0f0f0f0f0f0f0f0fu;
          odd += (counts >> 4) & 0x0f0f0f0f0f0f0f0fu;
          rows[k][w] = 0;
        }
        while (any != 0) {
          const int p = std::countr_zero(any) / kSamples;
          const auto samples = static_cast<unsigned>(((p & 1) != 0 ? odd : even) >> (p / 2 * 8) & 0xff);
          LayOn(y * kTile + w * kWordPixels + p, samples);
          any &= ~(std::uint64_t{0xf} << (p * kSamples));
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
      const int mixed = Mixed(indices_[at], samples);
      if (mixed >= 0) {
        indices_[at] = static_cast<std::uint8_t>(mixed);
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
    // marked without a test, which a page's many colour changes would
    // make a guess
    std::array<bool, Palette::kMost> held{};
    for (const std::uint8_t index : indices_) held[index] = true;
    const auto count = static_cast<std::ptrdiff_t>(own_.colours().size());
    if (std::all_of(held.begin(), held.begin() + count, [](bool h) { return h; })) return;
    const std::vector<std::uint32_t> colours = own_.colours();
    std::array<std::uint8_t, Palette::kMost> renumbered{};
    own_.Clear();
    for (std::size_t i = 0; i < colours.size(); ++i)
      if (held[i]) renumbered[i] = static_cast<std::uint8_t>(own_.IndexOf(colours[i]));
    for (std::uint8_t& index : indices_) index = renumbered[index];
  }

  std::uint8_t indices_[kPixels] = {};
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
  // the tiles share nothing but what they read: a few threads take them in
  // turn, the busiest first, so that no thread is left with a heavy tile
  // when the others are done
  const std::vector<std::uint32_t> order = BusiestFirst();
  std::atomic<std::size_t> next{0};
  OnThreads(ThreadsFor(shapes_.size(), kFewShapes), [&](unsigned) {
    const auto work = std::make_unique<TileWork>();
    for (std::size_t k; (k = next++) < order.size();) DrawTile(static_cast<int>(order[k]), *work);
  });
  return picture_;
}

// The tiles with shapes left to draw, those with the most first.
std::vector<std::uint32_t> Raster::BusiestFirst() const {
  std::vector<std::uint32_t> order;
  for (std::size_t tile = 0; tile < reaching_.size(); ++tile)
    if (drawn_[tile] < static_cast<int>(reaching_[tile].size())) order.push_back(static_cast<std::uint32_t>(tile));
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return reaching_[a].size() - static_cast<std::size_t>(drawn_[a]) >
           reaching_[b].size() - static_cast<std::size_t>(drawn_[b]);
  });
  return order;
}

// The shapes of the tile not yet drawn, in their order, each path's
// samples gathered before its colour is laid.
void Raster::DrawTile(int tile, TileWork& work) {
  const auto& list = reaching_[static_cast<std::size_t>(tile)];
  // counted here and stored once: the neighbouring tiles' counts are
  // other threads'
  int drawn = drawn_[static_cast<std::size_t>(tile)];
  if (drawn == static_cast<int>(list.size())) return;
  const int left = tile % picture_.tiles_across * kTile, top = tile / picture_.tiles_across * kTile;
  const SampleBox samples{left * kSamples, top * kSamples, (left + kTile) * kSamples - 1,
                          (top + kTile) * kSamples - 1};
  Tile& pixels = picture_.tiles[static_cast<std::size_t>(tile)];
  work.Load(pixels, left, top);
  std::uint32_t path = shapes_[list[static_cast<std::size_t>(drawn)]].path;
  for (; drawn < static_cast<int>(list.size()); ++drawn) {
    const Shape& s = shapes_[list[static_cast<std::size_t>(drawn)]];
    if (s.path != path) {
      work.Lay(paths_[path]);
      path = s.path;
    }
    Cover(s, Within(samples, clips_[s.clip]), work);
  }
  work.Lay(paths_[path]);
  work.Store(pixels);
  drawn_[static_cast<std::size_t>(tile)] = drawn;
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
