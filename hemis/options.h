// The plot options of hemis and the screen that changes them (command O).
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "lib/projection.h"

namespace hemis {

struct PlotOptions {
  float diameter = 15;            // cm, 3 to 30
  float symbol_size = 0.15f;      // cm; 0 or less draws no symbols
  std::int16_t coordinates = 3;   // 2 geographic, 3 stratigraphic
  std::int16_t projection = qx::projection::kEqualArea;
  float min_latitude = 0;         // the inclination at the edge of the net, 0 to 89.99
  bool numbered = true;           // the entry numbers beside the points
  bool a95_circles = true;        // confidence circles and pole ovals
  bool circle_poles = false;      // the poles of great circles as points
  bool segments_only = false;     // only the constrained arc of great circles
  bool poles = false;             // virtual geomagnetic poles ("P"), else directions ("D")
  bool joined = false;            // a line through the points in list order
  std::int16_t upper_line_type = 3;  // HP-GL line type of the upper hemisphere
  std::string title;              // the last data file read, unless changed
};

// The screen of the thirteen options and "Modify which option? (0 to
// exit)", until 0. The unlisted 14 sets the options for a plot of poles.
void OptionsScreen(qx::Console& console, PlotOptions& options);

// Option 14: diameter 18.1, minimum latitude 30, poles, no numbers, points
// joined, symbols a ninetieth of the diameter.
void PolePreset(PlotOptions& options);

}  // namespace hemis
