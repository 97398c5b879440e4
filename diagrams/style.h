// How the diagrams of the two plotting programs differ: the one-sample
// pages of triview and the four-sample pages of tetrad draw the same
// diagrams with these few differences.
#pragma once

namespace qx::diagrams {

// Where a Zijderveld axis puts the legend of its two projections.
enum class LegendPlace {
  kAtAxisEnd,   // the pen lifted after the axis, the symbols from its end
  kUnderLabel,  // the pen left down, the symbols a label line under the label
};

// The two symbols of an axis legend: the character move to the first,
// then the spaces to the second.
struct AxisLegend {
  float spaces, lines, gap;
};

// How a number joins the words of a caption or note.
enum class NumberText {
  kInLabel,   // one label, the number in the form without trailing blank
  kOwnLabel,  // the words and the number as labels of their own, the number free form
};

struct DiagramStyle {
  // HP-GL line type of the dashed lines (upper-hemisphere stretches of
  // the stereonet, the intensity grid); -1 draws them solid.
  int line_kind = 2;
  NumberText numbers = NumberText::kInLabel;

  // Zijderveld diagram.
  LegendPlace legend = LegendPlace::kAtAxisEnd;
  AxisLegend horizontal_legend{0.7f, -0.4f, 2.4f};
  AxisLegend vertical_legend{-1, -0.3f, 2};
  float zijderveld_caption_lines = 1.1f;  // above the window's bottom left corner

  // Stereonet: the caption's first line, and its second line by a label
  // carriage return rather than a move from the corner.
  float stereonet_caption_lines = 2.1f;
  bool stereonet_caption_return = false;

  // Intensity diagram: the bottom of the window (M/MMAX), the whole frame
  // or its left and bottom sides, grid lines every 0.25 up to this.
  float intensity_bottom = -0.2f;
  bool intensity_full_frame = true;
  float intensity_grid_top = 0.75f;
};

// triview's pages: dashed lines as the user allowed them (2, or -1).
inline DiagramStyle OneSampleStyle(int line_kind) {
  DiagramStyle s;
  s.line_kind = line_kind;
  return s;
}

// tetrad's pages: always dashed, the legends under the axis labels, the
// numbers as labels of their own, an open frame and a grid up to 1.
inline DiagramStyle FourSampleStyle() {
  DiagramStyle s;
  s.line_kind = 2;
  s.numbers = NumberText::kOwnLabel;
  s.legend = LegendPlace::kUnderLabel;
  s.horizontal_legend = {0.4f, 0.5f, 2.5f};
  s.vertical_legend = {0.4f, 0.5f, 2};
  s.zijderveld_caption_lines = 1.3f;
  s.stereonet_caption_lines = 2.3f;
  s.stereonet_caption_return = true;
  s.intensity_bottom = -0.3f;
  s.intensity_full_frame = false;
  s.intensity_grid_top = 1;
  return s;
}

}  // namespace qx::diagrams
