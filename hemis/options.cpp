#include "hemis/options.h"

#include "lib/rinput.h"
#include "lib/textfmt.h"

namespace hemis {
namespace {

std::string YesNo(bool on) { return on ? "Y" : "N"; }
std::string Number(float v) { return qx::NumberForm(v); }

void ShowOptions(qx::Console& c, const PlotOptions& o) {
  c.NewLine();
  const std::pair<const char*, std::string> lines[] = {
      {"1: diameter (cm)                    ", Number(o.diameter)},
      {"2: symbol size (cm)                 ", Number(o.symbol_size)},
      {"3: coordinates (2:geo, 3:strati)    ", Number(o.coordinates)},
      {"4: proj (1:equal ang., 2:equal area)", Number(o.projection)},
      {"5: minimum latitude (\xf8)             ", Number(o.min_latitude)},
      {"6: number the points                 ", YesNo(o.numbered)},
      {"7: a95 circle                        ", YesNo(o.a95_circles)},
      {"8: plot the poles of circles         ", YesNo(o.circle_poles)},
      {"9: plot only segment of circles      ", YesNo(o.segments_only)},
      {"10: directions (D) or PGVs (P)        ", o.poles ? "P" : "D"},
      {"11:line between points               ", YesNo(o.joined)},
      {"12:line type for upper hemisphere    ", Number(o.upper_line_type)},
      {"13:title                              ", o.title},
  };
  for (const auto& [label, value] : lines) c.PrintLine(label + value);
}

// A key whose digit lies in low..high, asked until it does.
void AskDigit(qx::Console& c, std::string_view prompt, std::int16_t& value, int low, int high) {
  for (;;) {
    std::string key = std::to_string(value);
    qx::AskKey(c, prompt, key);
    if (key.size() == 1 && key[0] >= '0' + low && key[0] <= '0' + high) {
      value = static_cast<std::int16_t>(key[0] - '0');
      return;
    }
  }
}

void Modify(qx::Console& c, PlotOptions& o, int option) {
  switch (option) {
    case 1:
      qx::AskRealUntil(
          c, "Diameter [cm]", o.diameter, [](float d) { return d >= 3 && d <= 30; },
          [&c](float) { c.PrintLine("3. <= diametre <= 30"); });
      break;
    case 2: qx::AskReal(c, "Symbol size", o.symbol_size); break;
    case 3: AskDigit(c, "Coordinate system: 2=geo, 3=strati", o.coordinates, 2, 3); break;
    case 4: AskDigit(c, "Projection: 1=equal angle, 2=equal area", o.projection, 1, 2); break;
    case 5:
      qx::AskRealUntil(
          c, "Minimum latitude [\xf8]", o.min_latitude,
          [](float lat) { return lat >= 0 && lat <= 89.99f; },
          [&c](float) { c.PrintLine("0\xf8 < Lat Min < 90\xf8 "); });
      break;
    case 6: o.numbered = !o.numbered; break;
    case 7: o.a95_circles = !o.a95_circles; break;
    case 8: o.circle_poles = !o.circle_poles; break;
    case 9: o.segments_only = !o.segments_only; break;
    case 10: o.poles = !o.poles; break;
    case 11: o.joined = !o.joined; break;
    case 12: qx::AskInteger(c, "Line pattern for the upper hemisphere", o.upper_line_type); break;
    case 13: qx::AskString(c, "Title", o.title); break;
    case 14: PolePreset(o); break;
    default: break;
  }
}

}  // namespace

void PolePreset(PlotOptions& o) {
  o.diameter = 18.1f;
  o.min_latitude = 30;
  o.poles = true;
  o.numbered = false;
  o.joined = true;
  o.symbol_size = o.diameter / 90;
}

void OptionsScreen(qx::Console& c, PlotOptions& o) {
  for (;;) {
    ShowOptions(c, o);
    std::int16_t option = 0;
    qx::AskInteger(c, "Modify which option? (0 to exit)", option);
    if (option == 0) return;
    Modify(c, o, option);
  }
}

}  // namespace hemis
