// Labels: character moves, texts placed by their visible middle or end,
// sub- and superscripts, and the series of numbers and powers along axes.
#include <cmath>
#include <functional>

#include "hpgl/hpgl.h"
#include "hpgl/numbers.h"
#include "lib/runtimeerror.h"
#include "lib/textfmt.h"

namespace qx::hpgl {
namespace {

constexpr float kScript = 2.0f / 3;  // the size of sub- and superscripts

float Length(std::string_view text) { return static_cast<float>(text.size()); }

// Where the visible middle and end of n characters lie, in spaces from
// the start: a character fills two thirds of its space.
float MiddleOf(float n) { return 0.5f * (n - 1) + 0.333f; }
float EndOf(float n) { return n - 0.333f; }

std::string ValueText(float value, std::string_view format) {
  return format.empty() ? NumberForm(value) : Using(format, {value});
}

}  // namespace

void Plotter::CharMove(float spaces, float lines) {
  const auto small_to_zero = [](float v) { return std::fabs(v) < 0.001f ? 0.0f : v; };
  Write(Compose(text_, "cp", Fixed{small_to_zero(spaces)}, ",", Fixed{small_to_zero(lines)}, ";",
                kLineEnd));
}

void Plotter::CharReturn() { Write("cp;"); }

void Plotter::Label(std::string_view text) { Write(Compose(text_, "lb", text, kEtx, kLineEnd)); }

void Plotter::LabelCentred(float x, float y, float lines, std::string_view text) {
  Plot(x, y, kPenUpBefore);
  CharMove(-MiddleOf(Length(text)), lines);
  Label(text);
}

void Plotter::LabelRight(std::string_view text) {
  CharMove(-EndOf(Length(text)), 0);
  Label(text);
}

void Plotter::LabelScript(std::string_view text, float before, float after) {
  const float w = s_.charWidth, h = s_.charHeight;
  CharMove(0, before);
  CharSize(kScript * w, kScript * h);
  Write(Compose(text_, "lb", text, kEtx));
  CharSize(w, h);
  CharMove(0, after);
}

// Down 0.15 and up 0.3, not 0.15: the pen ends above the line it began on.
void Plotter::LabelSubscript(std::string_view text) { LabelScript(text, -0.15f, 0.3f); }

void Plotter::LabelSuperscript(std::string_view text) { LabelScript(text, 0.3f, -0.3f); }

void Plotter::NumberLabel(float value, std::string_view format) {
  Write(Compose(text_, "lb", ValueText(value, format), kEtx));
}

// The values go by repeated addition of the step, as the counts of the
// printed axes assume.
void Plotter::EachValue(Along along, float at, float from, float to, float step, float spaces,
                        float lines, const std::function<void(float)>& label) {
  const long long count = StepCount(from, to, step) + 1;
  float v = from;
  for (long long i = 0; i < count; ++i, v += step) {
    PlotAlong(along, at, v, kPenUpBefore);
    CharMove(spaces, lines);
    label(v);
  }
}

// Alignment goes by the format's width, not by the number's.
void Plotter::NumberSeries(Along along, float at, float from, float to, float step, float divisor,
                           const SeriesLayout& layout, std::string_view format) {
  EachValue(along, at, from, to, step, layout.spaces, layout.lines, [&](float v) {
    Compose(text_, "lb", ValueText(Divide(v, divisor), format), kEtx);
    Write(layout.line_each ? Append(text_, kLineEnd) : text_.view());
  });
  if (!layout.line_each) Write(kLineEnd);
}

void Plotter::NumbersXBeside(float y, float x1, float x2, float step, std::string_view format) {
  NumberSeries(Along::kX, y, x1, x2, step, 1, {-(Length(format) + 0.5f), -0.25f, true}, format);
}

void Plotter::NumbersYBelow(float x, float y1, float y2, float step, std::string_view format) {
  NumberSeries(Along::kY, x, y1, y2, step, 1, {-MiddleOf(Length(format)), -1.1f, true}, format);
}

void Plotter::NumbersX(float y, float x1, float x2, float step, std::string_view format) {
  NumberSeries(Along::kX, y, x1, x2, step, 1, {-MiddleOf(Length(format)), -1}, format);
}

void Plotter::NumbersXScaled(float y, float x1, float x2, float step, float e,
                             std::string_view format) {
  NumberSeries(Along::kX, y, x1, x2, step, std::pow(10.0f, e), {-MiddleOf(Length(format)), -1},
               format);
}

void Plotter::NumbersY(float x, float y1, float y2, float step, std::string_view format) {
  NumberSeries(Along::kY, x, y1, y2, step, 1, {-(Length(format) + 1), -0.25f}, format);
}

void Plotter::NumbersYScaled(float x, float y1, float y2, float step, float e,
                             std::string_view format) {
  NumberSeries(Along::kY, x, y1, y2, step, std::pow(10.0f, e), {0.4f, -0.25f}, format);
}

void Plotter::Powers(Along along, float at, float from, float to, float step, float spaces,
                     float lines) {
  EachValue(along, at, from, to, step, spaces, lines, [&](float v) {
    Write(Compose(text_, "lb10", kEtx));
    LabelSuperscript(StrForm(v));
  });
}

void Plotter::PowersX(float y, float x1, float x2, float step) {
  Powers(Along::kX, y, x1, x2, step, -1.333f, -1);
}

void Plotter::PowersY(float x, float y1, float y2, float step) {
  Powers(Along::kY, x, y1, y2, step, -4, -0.25f);
}

}  // namespace qx::hpgl
