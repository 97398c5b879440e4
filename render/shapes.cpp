#include "render/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

#include "platform/segmentclip.h"

namespace qx::render {
namespace {

// Longer segments are cut, so that each reaches only the tiles it crosses.
constexpr double kLongest = kTile / 2.0;
// Dashes finer than this (pixels a pattern) cannot be told from a line.
constexpr double kFinestPattern = 0.25;

std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

ShapeRecorder::ShapeRecorder(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale), clips_{{0, 0, width * kSamples - 1, height * kSamples - 1}} {}

Pixel ShapeRecorder::ToPixel(hpgl::Point p) const {
  return {(p.x - hpgl::kSheet.left) * scale_, (hpgl::kSheet.top - p.y) * scale_};
}

SampleBox ShapeRecorder::SamplesOf(const hpgl::Box& box) const {
  const Pixel a = ToPixel({box.left, box.top}), b = ToPixel({box.right, box.bottom});
  return Within(clips_[0], {FirstSample(Near(a.x)), FirstSample(Near(a.y)), LastSample(Near(b.x)),
                            LastSample(Near(b.y))});
}

void ShapeRecorder::NewPath(const Pen& pen) {
  colours_.push_back(static_cast<std::uint32_t>(Channel(pen.red)) << 16 |
                     static_cast<std::uint32_t>(Channel(pen.green)) << 8 | Channel(pen.blue));
  line_.radius = pen.width_mm * kUnitsPerMm * scale_ / 2;
  line_.end.reset();
}

void ShapeRecorder::BeginPath(const Pen& pen, const hpgl::Dashes* dashes) {
  NewPath(pen);
  std::vector<double>& lengths = line_.dashes;
  lengths.clear();
  if (dashes == nullptr) return;
  for (double length : dashes->lengths) lengths.push_back(std::max(0.0, length) * scale_);
  // an odd pattern goes round twice, drawn and left changing places
  if (lengths.size() % 2 != 0) lengths.insert(lengths.end(), lengths.begin(), lengths.end());
  double pattern = 0;
  for (double length : lengths) pattern += length;
  if (!(pattern >= kFinestPattern) || !std::isfinite(pattern)) {
    lengths.clear();
    return;
  }
  line_.dash_offset = std::fmod(dashes->offset * scale_, pattern);
  if (!(line_.dash_offset >= 0)) line_.dash_offset = std::isfinite(line_.dash_offset) ? line_.dash_offset + pattern : 0;
}

void ShapeRecorder::MoveTo(hpgl::Point p) {
  line_.at = ToPixel(p);
  if (!line_.dashes.empty()) RestartDashes();
}

void ShapeRecorder::LineTo(hpgl::Point p) {
  const Pixel to = ToPixel(p);
  if (line_.dashes.empty())
    Segment(line_.at, to);
  else
    DashedLine(line_.at, to);
  line_.at = to;
}

// The dash the line begins in, and what is left of it.
void ShapeRecorder::RestartDashes() {
  const std::vector<double>& lengths = line_.dashes;
  line_.dash = 0;
  double offset = line_.dash_offset;
  while (offset >= lengths[line_.dash] && offset > 0) {
    offset -= lengths[line_.dash];
    line_.dash = (line_.dash + 1) % lengths.size();
  }
  line_.dash_left = lengths[line_.dash] - offset;
  if (line_.dash % 2 == 0 && line_.dash_left <= 0) Segment(line_.at, line_.at);  // a dot
}

void ShapeRecorder::NextDash() {
  line_.dash = (line_.dash + 1) % line_.dashes.size();
  line_.dash_left = line_.dashes[line_.dash];
}

void ShapeRecorder::DashedLine(const Pixel& a, const Pixel& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  if (!(length > 0)) {
    if (line_.dash % 2 == 0) Segment(a, a);
    return;
  }
  auto along = [&](double s) { return Pixel{a.x + dx * s / length, a.y + dy * s / length}; };
  double s = 0;
  while (s < length) {
    if (line_.dash_left <= 0) {
      NextDash();
      if (line_.dash % 2 == 0 && line_.dash_left <= 0) Segment(along(s), along(s));  // a dot
      continue;
    }
    const double step = std::min(line_.dash_left, length - s);
    if (line_.dash % 2 == 0) Segment(along(s), along(s + step));
    s += step;
    line_.dash_left -= step;
  }
}

// A segment of the path, what of it may reach the picture, in pieces
// short enough to reach few tiles.
void ShapeRecorder::Segment(const Pixel& whole_a, const Pixel& whole_b) {
  const double r = line_.radius, margin = r + 1;
  const double left = -margin, right = width_ + margin, bottom = height_ + margin;
  auto inside = [&](const Pixel& p) { return p.x >= left && p.x <= right && p.y >= left && p.y <= bottom; };
  // the whole of it, as the cut would find, without its divisions
  const std::optional<SegmentPart> part =
      inside(whole_a) && inside(whole_b)
          ? SegmentPart{0, 1}
          : ClipSegment(whole_a.x, whole_a.y, whole_b.x, whole_b.y, left, left, right, bottom);
  const std::optional<Pixel> end = std::exchange(line_.end, std::nullopt);
  if (!part) return;
  const Pixel d{whole_b.x - whole_a.x, whole_b.y - whole_a.y};
  const Pixel a{whole_a.x + d.x * part->t0, whole_a.y + d.y * part->t0};
  const Pixel b{whole_a.x + d.x * part->t1, whole_a.y + d.y * part->t1};
  const double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
  const int pieces = length > kLongest ? static_cast<int>(length / kLongest) + 1 : 1;
  const auto path = static_cast<std::uint32_t>(colours_.size() - 1);
  Pixel from = a;
  bool joined = end && end->x == a.x && end->y == a.y;
  for (int k = 1; k <= pieces; ++k, joined = true) {
    const Pixel to = k == pieces ? b : Pixel{a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces};
    const SampleBox reach{FirstSample(Near(std::min(from.x, to.x) - r)),
                          FirstSample(Near(std::min(from.y, to.y) - r)),
                          LastSample(Near(std::max(from.x, to.x) + r)),
                          LastSample(Near(std::max(from.y, to.y) + r))};
    Add({from, to, r, path, line_.clip, 0, 0, 0, 0, joined}, reach);
    from = to;
  }
  line_.end = b;
}

// The shape, with the tiles its samples may reach within its window.
void ShapeRecorder::Add(const Shape& shape, const SampleBox& reach) {
  const SampleBox in = Within(reach, clips_[shape.clip]);
  if (in.left > in.right || in.top > in.bottom) return;
  Shape& added = shapes_.emplace_back(shape);
  added.first_column = static_cast<std::uint16_t>(in.left / kTileSamples);
  added.first_row = static_cast<std::uint16_t>(in.top / kTileSamples);
  added.last_column = static_cast<std::uint16_t>(in.right / kTileSamples);
  added.last_row = static_cast<std::uint16_t>(in.bottom / kTileSamples);
}

void ShapeRecorder::BeginClip(const hpgl::Box& box) {
  line_.end.reset();
  clips_.push_back(SamplesOf(box));
  line_.clip = static_cast<std::uint32_t>(clips_.size() - 1);
}

void ShapeRecorder::EndClip() {
  line_.end.reset();
  line_.clip = 0;
}

void ShapeRecorder::FillBox(const Pen& pen, const hpgl::Box& box) {
  NewPath(pen);
  clips_.push_back(Within(SamplesOf(box), clips_[line_.clip]));
  const auto clip = static_cast<std::uint32_t>(clips_.size() - 1);
  Add({{0, 0}, {0, 0}, -1, static_cast<std::uint32_t>(colours_.size() - 1), clip, 0, 0, 0, 0, false}, clips_[clip]);
}

void ShapeRecorder::SortToTiles() {
  const auto across = static_cast<std::size_t>((width_ + kTile - 1) / kTile);
  const std::size_t tiles = across * static_cast<std::size_t>((height_ + kTile - 1) / kTile);
  if (tile_start_.size() == tiles + 1 && sorted_ == shapes_.size()) return;
  if (shapes_.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  auto each_tile = [&](const Shape& s, const auto& take) {
    for (std::size_t ty = s.first_row; ty <= s.last_row; ++ty)
      for (std::size_t tx = s.first_column; tx <= s.last_column; ++tx) take(ty * across + tx);
  };
  tile_start_.assign(tiles + 1, 0);
  for (const Shape& s : shapes_) each_tile(s, [&](std::size_t tile) { ++tile_start_[tile + 1]; });
  for (std::size_t tile = 0; tile < tiles; ++tile) tile_start_[tile + 1] += tile_start_[tile];
  tile_shapes_.resize(tile_start_.back());
  std::vector<std::size_t> at(tile_start_.begin(), tile_start_.end() - 1);
  for (std::size_t i = 0; i < shapes_.size(); ++i)
    each_tile(shapes_[i], [&](std::size_t tile) { tile_shapes_[at[tile]++] = static_cast<std::uint32_t>(i); });
  sorted_ = shapes_.size();
}

}  // namespace qx::render
