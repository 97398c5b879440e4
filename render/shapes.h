// A page's pen lines as the PNG's raster draws them: each segment of a
// line with the pen's reach about it, each filled box, in the order they
// were drawn, with the path (one colour) and the window each belongs to
// and the tiles of the picture it may reach.
//
// A busy page's marks are recorded in parts at once, each part by a
// recorder of its own: the shapes of the parts one after the other are
// those one recorder would have made of the whole page, the first path of
// a part that goes on with the last path of the part before being the
// same path.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/canvas.h"

namespace qx::render {

inline constexpr int kTile = 64;     // a tile's pixels each way
inline constexpr int kSamples = 4;   // a pixel's samples each way
inline constexpr int kTileSamples = kTile * kSamples;

// A point of the picture in pixels, from its upper left corner.
struct Pixel {
  double x, y;
};

// Samples by column and row, both ends included.
struct SampleBox {
  int left, top, right, bottom;
};

// The index of the first sample at or after v, and of the last before it
// (samples at the middle of their quarter pixel): a shape from lo to hi
// holds the samples from FirstSample(lo) to LastSample(hi), so that shapes
// side by side share none. v within an int's reach.
inline int FirstSample(double v) {
  const double t = v * kSamples - 0.5;
  const int i = static_cast<int>(t);
  return i + static_cast<int>(i < t);
}
inline int LastSample(double v) { return FirstSample(v) - 1; }
inline double SampleAt(int index) { return (index + 0.5) / kSamples; }
// A coordinate brought within an int's reach of samples.
inline double Near(double v) { return std::clamp(v, -1e6, 1e6); }

inline SampleBox Within(const SampleBox& a, const SampleBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// One segment of a path with the pen's reach about it, or (radius < 0)
// a filled box: the samples of its window.
struct Shape {
  Pixel a, b;
  double radius;
  std::uint32_t path;  // its index in the paths' colours
  std::uint32_t clip;  // its index in the windows
  // the tiles its samples may reach, by column and row, both ends included
  std::uint16_t first_column, first_row, last_column, last_row;
  bool joined;  // begins where the one before it in its path ended
};

// The shapes of the lines drawn on it.
class ShapeRecorder : public Canvas {
 public:
  // A picture of width x height pixels, the sheet's upper left corner at
  // the first pixel, `scale` pixels per plotter unit.
  ShapeRecorder(int width, int height, double scale);

  void BeginPath(const Pen& pen, const hpgl::Dashes* dashes) override;
  void MoveTo(hpgl::Point p) override;
  void LineTo(hpgl::Point p) override;
  void StrokePath() override {}
  void BeginClip(const hpgl::Box& box) override;
  void EndClip() override;
  void FillBox(const Pen& pen, const hpgl::Box& box) override;

  // Room for about this many more shapes.
  void Expect(std::size_t shapes) { shapes_.reserve(shapes_.size() + shapes); }

  const std::vector<Shape>& shapes() const { return shapes_; }
  const std::vector<std::uint32_t>& colours() const { return colours_; }  // each path's, from 1
  std::size_t paths() const { return colours_.size() - 1; }
  const std::vector<SampleBox>& clips() const { return clips_; }          // 0: the whole picture

  // The shapes sorted to the tiles they reach, in their order within
  // each, once they are all recorded (again only when more came since).
  void SortToTiles();
  // The numbers of the shapes reaching the tile, in their order, as
  // sorted.
  std::span<const std::uint32_t> ShapesOfTile(std::size_t tile) const {
    return {tile_shapes_.data() + tile_start_[tile], tile_shapes_.data() + tile_start_[tile + 1]};
  }

  // The shapes forgotten, once drawn; the paths and windows are kept.
  void ClearShapes() {
    shapes_.clear();
    tile_start_.clear();
    tile_shapes_.clear();
  }

 private:
  // Where the lines are: what goes on from one mark to the next.
  struct LineState {
    double radius = 0;                 // half the pen's width, pixels
    Pixel at{0, 0};                    // the end of the path so far
    std::optional<Pixel> end;          // of the last segment, while the path goes on
    std::uint32_t clip = 0;
    // the dashes in pixels, and where the line is in them
    std::vector<double> dashes;
    double dash_offset = 0;
    std::size_t dash = 0;
    double dash_left = 0;
  };

  Pixel ToPixel(hpgl::Point p) const;
  SampleBox SamplesOf(const hpgl::Box& box) const;
  void NewPath(const Pen& pen);
  void Segment(const Pixel& a, const Pixel& b);
  void Add(const Shape& shape, const SampleBox& reach);
  void RestartDashes();
  void NextDash();
  void DashedLine(const Pixel& a, const Pixel& b);

  int width_, height_;
  double scale_;
  std::vector<Shape> shapes_;
  // the shapes' numbers tile by tile, where each tile's begin (and the
  // end), and how many shapes were sorted
  std::vector<std::uint32_t> tile_shapes_;
  std::vector<std::size_t> tile_start_;
  std::size_t sorted_ = 0;
  std::vector<std::uint32_t> colours_{0};
  std::vector<SampleBox> clips_;
  LineState line_;
};

}  // namespace qx::render
