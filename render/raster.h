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
// colours: a blank tile, most of a page, is never filled at all. A busy
// page's marks are recorded in parts at once too (render/shapes), each
// tile drawing the parts' shapes one part after the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/canvas.h"
#include "render/parallel.h"
#include "render/shapes.h"

namespace qx::render {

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

  void BeginPath(const Pen& pen, const hpgl::Dashes* dashes) override { parts_.back().BeginPath(pen, dashes); }
  void MoveTo(hpgl::Point p) override { parts_.back().MoveTo(p); }
  void LineTo(hpgl::Point p) override { parts_.back().LineTo(p); }
  void StrokePath() override {}
  void BeginClip(const hpgl::Box& box) override { parts_.back().BeginClip(box); }
  void EndClip() override { parts_.back().EndClip(); }
  void FillBox(const Pen& pen, const hpgl::Box& box) override { parts_.back().FillBox(pen, box); }

  // The page's marks, as DrawMarks draws them; a busy page's in parts at
  // once.
  void Draw(const hpgl::Page& page, const Pens& pens);

  // The picture of everything drawn so far.
  const TiledPicture& Picture();

  // The threads the raster draws with, for the next steps of its picture.
  Workers& workers() { return workers_; }

 private:
  // A tile's pixels and the samples of it a path covers, while it is drawn.
  class TileWork;
  std::vector<std::uint32_t> PathBases() const;
  std::vector<std::uint32_t> BusiestFirst() const;
  void DrawTile(int tile, const std::vector<std::uint32_t>& path_base, TileWork& work);
  void Cover(const Shape& s, const SampleBox& in, TileWork& work) const;

  double scale_;
  TiledPicture picture_;
  // What is drawn and not yet in the picture: the shapes of a page's
  // parts in their order, the canvas's own lines going to the last, and
  // whether each part's first path goes on with the path before it.
  std::vector<ShapeRecorder> parts_;
  std::vector<char> continued_{0};
  Workers workers_;
};

}  // namespace qx::render
