// The picture of a PNG: a page drawn into pixels, each pen line the union
// of the round-ended strokes of its segments, its edges smoothed from
// 4 x 4 samples a pixel. Drawing the lines of a path as one shape means a
// crossing or a join is inked once, as cairo's strokes are; the few shades
// of 16 samples keep the picture in a palette.
//
// The segments are first sorted into tiles of the picture and then drawn
// tile by tile, in their order within each: a tile's pixels stay at hand
// while its lines are drawn, where a page-wide path would reach all over
// the picture for each of its segments. Tiles are drawn apart from each
// other, by a few threads on a busy page, and kept as indices of their own
// colours: a blank tile, most of a page, is never filled at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/canvas.h"

namespace qx::render {

inline constexpr int kTile = 64;  // a tile's pixels each way
inline constexpr std::uint32_t kPaper = 0xffffff;

// A tile of a picture, kTile x kTile pixels row by row (those past the
// picture's edge unused): blank paper, which is most of a page, or its
// pixels as indices of its own colours, or, when more than a palette
// holds meet in it, as colours 0xRRGGBB.
struct Tile {
  std::vector<std::uint32_t> colours;  // none: blank paper
  std::vector<std::uint8_t> indices;
  std::vector<std::uint32_t> pixels;   // instead of the indices
  bool Blank() const { return colours.empty() && pixels.empty(); }
  std::uint32_t At(int x, int y) const {
    const std::size_t i = static_cast<std::size_t>(y * kTile + x);
    if (Blank()) return kPaper;
    return pixels.empty() ? colours[indices[i]] : pixels[i];
  }
};

// A picture in tiles, row by row of tiles.
struct TiledPicture {
  int width = 0, height = 0;
  int tiles_across = 0, tiles_down = 0;
  std::vector<Tile> tiles;
  const Tile& TileAt(int tx, int ty) const {
    return tiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tiles_across) +
                 static_cast<std::size_t>(tx)];
  }
  // The pixel's colour, 0xRRGGBB.
  std::uint32_t At(int x, int y) const { return TileAt(x / kTile, y / kTile).At(x % kTile, y % kTile); }
};

class Raster : public Canvas {
 public:
  // White paper of width x height pixels, the sheet's upper left corner at
  // the first pixel, `scale` pixels per plotter unit.
  Raster(int width, int height, double scale);

  void BeginPath(const Pen& pen, const hpgl::Dashes* dashes) override;
  void MoveTo(hpgl::Point p) override;
  void LineTo(hpgl::Point p) override;
  void StrokePath() override {}
  void BeginClip(const hpgl::Box& box) override;
  void EndClip() override;
  void FillBox(const Pen& pen, const hpgl::Box& box) override;

  // The picture of everything drawn so far.
  const TiledPicture& Picture();

 private:
  struct Pixel {
    double x, y;
  };
  // Samples by column and row (four a pixel), both ends included.
  struct SampleBox {
    int left, top, right, bottom;
  };
  // One segment of a path with the pen's reach about it, or (radius < 0)
  // a filled box: the samples of its window.
  struct Shape {
    Pixel a, b;
    double radius;
    std::uint32_t path;  // its index in paths_
    std::uint32_t clip;  // its index in clips_
    bool joined;         // begins where the one before it in its path ended
  };
  // A tile's pixels and the samples of it a path covers, while it is drawn.
  class TileWork;

  Pixel ToPixel(hpgl::Point p) const;
  SampleBox SamplesOf(const hpgl::Box& box) const;
  SampleBox Within(const SampleBox& a, const SampleBox& b) const;
  void NewPath(const Pen& pen);
  void Segment(Pixel a, Pixel b);
  void Add(const Shape& shape, const SampleBox& reach);
  void RestartDashes();
  void NextDash();
  void DashedLine(Pixel a, Pixel b);
  std::vector<std::uint32_t> BusiestFirst() const;
  void DrawTile(int tile, TileWork& work);
  void Cover(const Shape& s, const SampleBox& in, TileWork& work) const;

  double scale_;
  TiledPicture picture_;
  std::vector<Shape> shapes_;
  std::vector<std::vector<std::uint32_t>> reaching_;  // the shapes reaching each tile
  std::vector<int> drawn_;                         // how many of them are drawn
  std::vector<std::uint32_t> paths_{0};            // each path's colour, from 1
  std::vector<SampleBox> clips_;                   // 0: the whole picture
  std::uint32_t clip_ = 0;
  double radius_ = 0;                              // half the pen's width, pixels
  Pixel at_{0, 0};                                 // the end of the path so far
  std::optional<Pixel> end_;                       // of the last segment, while the path goes on
  // The dashes in pixels, and where the line is in them.
  std::vector<double> dashes_;
  double dash_offset_ = 0;
  std::size_t dash_ = 0;
  double dash_left_ = 0;
};

}  // namespace qx::render
