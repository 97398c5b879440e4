// The principal-component fits of orthex (after Kirschvink), the Fisher
// mean, the direction of one step and the small circle, with the fit state
// that the views show and the direction file receives.
//
// Each fit prints an empty line and its title, asks for its steps through
// the console, and leaves its result in the fit state. A range the user
// cancels leaves the code empty and nothing else changed; a fit that fails
// (a division by zero, an overflow) throws qx::RunTimeError and leaves the
// fit state exactly as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "lib/coordsys.h"
#include "lib/dirformat.h"
#include "lib/runtimeerror.h"
#include "lib/qxutils.h"
#include "lib/steptable.h"

namespace orthex {

// The fits convert their angles with this factor, not with the vector
// utilities' 57.29578: the printed digits depend on it.
inline constexpr float kFitDegreesPerRadian = 57.29583f;

// The fit state's tables hold one entry per coordinate system.
using qx::PerSystem;

// The fit codes are those of the direction file.
namespace fitcode = qx::fitcode;

// True for the two great-circle codes, which may carry sector constraints.
bool IsGreatCircle(std::string_view code);

// One result at a time, shared by the fits, the views and the writer.
struct FitState {
  std::string code;  // a fitcode, or "" when the user left a fit without result
  std::int16_t first = 1, last = 1;  // the step range ("Point ": first only)
  PerSystem<qx::Direction> direction;  // the line, or the pole of a circle
  PerSystem<qx::Vec3> centre;          // zero for fits through the origin
  float error = 0;                     // MAD; the a95 of the step for a point
  float kappa = 0, alpha95 = 0;        // of the last Fisher mean
  float angular_height = 0;            // of the last small circle, degrees
  std::array<PerSystem<qx::Direction>, 2> constraint;  // the ends of the arc
  bool direction_selected = false;  // a result is shown
  bool constrained = false;         // the constraints belong to it
};

// What both views do after every fit: a new result has no constraints yet,
// and an empty code (the user left the fit) selects nothing.
void AfterFit(FitState& fit);

// Entering a view from the option loop: nothing selected, the range 1 to
// the step count.
void ClearSelection(FitState& fit, std::int16_t count);

// The numbers of a fit before they enter the fit state.
struct FitResult {
  PerSystem<qx::Direction> direction;
  PerSystem<qx::Vec3> centre;
  float error = 0;
  float kappa = 0, alpha95 = 0;
  float angular_height = 0;
};

// The fits' arc cosine: 0 for x >= 1, 180 for x <= -1, in their degrees.
inline float ArcCos(float x) { return qx::ArcCos(x, kFitDegreesPerRadian); }

void ClearCentre(PerSystem<qx::Vec3>& centre);

// Asks "First step [0 to exit]" and "Last step [0 to exit]" with the current
// range as defaults, until 1 <= first < last <= count. False when the user
// answered 0; first and last change only when a range was chosen.
bool ChooseStepRange(qx::Console& console, std::int16_t& first, std::int16_t& last,
                     std::int16_t count);

// The computations of the fits over steps first..last (first < last, both
// inside the table), without dialogue.
FitResult ComputeLine(const qx::StepTable& steps, int first, int last, bool through_origin);
FitResult ComputePlane(const qx::StepTable& steps, int first, int last, bool unit_vectors);
FitResult ComputeFisher(const qx::StepTable& steps, int first, int last);
FitResult ComputeSmallCircle(const qx::StepTable& steps, int first, int last);

// The dialogues: title, step range, result into the fit state.
void FitLine(qx::Console& console, const qx::StepTable& steps, FitState& fit);
void FitLineOrigin(qx::Console& console, const qx::StepTable& steps, FitState& fit);
void FitPlane(qx::Console& console, const qx::StepTable& steps, FitState& fit);
void FitPlaneUnit(qx::Console& console, const qx::StepTable& steps, FitState& fit);
void FisherMean(qx::Console& console, const qx::StepTable& steps, FitState& fit);
void FitSmallCircle(qx::Console& console, const qx::StepTable& steps, FitState& fit);

// "Step [0 to exit]": the direction of one step, its stored geographic and
// stratigraphic directions and its a95.
void PointDirection(qx::Console& console, const qx::StepTable& steps, FitState& fit);

// "Step to eliminate [0 to exit]": removes a step from memory (not from the
// file); the later steps move down by one.
void EliminateStep(qx::Console& console, qx::StepTable& steps);

}  // namespace orthex
