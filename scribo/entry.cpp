#include "scribo/entry.h"

#include <cmath>
#include <string_view>

#include "lib/fnmaj.h"
#include "lib/loader.h"
#include "lib/qxutils.h"
#include "lib/rinput.h"
#include "lib/sampleio.h"
#include "lib/screentext.h"
#include "lib/stepname.h"
#include "lib/textfmt.h"
#include "scribo/showsample.h"
#include "scribo/units.h"

namespace scribo {
namespace {

constexpr float kExit = 999;
constexpr float kLargestMoment = 0.1f;  // A m^2, for either sign

enum class Form { kCartesian, kPolar };

// A required real, asked until `accept` takes it (it prints its own
// reason); false on 999.
template <class Accept>
bool AskMeasured(qx::Console& c, std::string_view prompt, float& value, Accept accept) {
  for (;;) {
    float answer = 0;
    qx::AskRealRequired(c, prompt, answer);
    if (answer == kExit) return false;
    if (accept(answer)) {
      value = answer;
      return true;
    }
  }
}

bool Fits(float moment) { return moment <= kLargestMoment && moment >= -kLargestMoment; }

// A typed value as a moment, refused with "<what> too large!" when it is.
bool AskMoment(qx::Console& c, const ScriboState& s, std::string_view what, float& moment) {
  float typed = 0;
  const float volume = s.table.header.volume;
  const bool given = AskMeasured(c, what, typed, [&](float a) {
    if (Fits(TypedMoment(s.unit_factor, volume, a))) return true;
    c.PrintLine(std::string(what) + " too large!");
    return false;
  });
  if (given) moment = TypedMoment(s.unit_factor, volume, typed);
  return given;
}

bool AskComponents(qx::Console& c, const ScriboState& s, qx::Vec3& m) {
  return AskMoment(c, s, "X", m.x) && AskMoment(c, s, "Y", m.y) && AskMoment(c, s, "Z", m.z);
}

bool AskPolar(qx::Console& c, const ScriboState& s, qx::Vec3& m) {
  float dec = 0, inc = 0, moment = 0;
  if (!AskMeasured(c, "Dec", dec, [](float a) { return a >= -180 && a <= 360; })) return false;
  if (dec < 0) dec += 360;
  if (!AskMeasured(c, "Inc", inc, [](float a) { return a >= -90 && a <= 90; })) return false;
  if (!AskMoment(c, s, "Mag", moment)) return false;
  m = qx::ToCartesian(dec, inc, moment);
  return true;
}

// Step n of the sample, appended to its file; false when abandoned.
bool EnterStep(qx::Console& c, ScriboState& s, Form form, const qx::WriteBytes& write) {
  qx::StepTable& t = s.table;
  const int n = t.count + 1;
  if (n > t.capacity())
    throw qx::RunTimeError(qx::err::kSubscriptOutOfRange,
                           "A sample holds at most " + std::to_string(t.capacity()) + " steps.");
  if (!AskStepName(c, n, s.step_name)) return false;
  qx::Vec3 m;
  if (!(form == Form::kCartesian ? AskComponents(c, s, m) : AskPolar(c, s, m))) return false;
  float& remembered_a95 = form == Form::kCartesian ? s.cartesian_a95 : s.polar_a95;
  float a95 = remembered_a95;
  qx::AskReal(c, "alpha95", a95);
  if (a95 == kExit) return false;
  remembered_a95 = a95;

  qx::Step& step = t[n];
  step = qx::Step{};
  step.name = s.step_name;
  step.x = m.x;
  step.y = m.y;
  step.z = m.z;
  step.a95 = a95;
  qx::RecomputeStep(t, n);
  std::string comment = AutomaticComment(t, n);
  qx::AskString(c, "Commentary", comment);
  if (comment == "999") return false;
  step.comment = comment;
  try {
    qx::AppendStep(qx::SampleFile(s.files, s.files.sample), step, write);
  } catch (const qx::RunTimeError& e) {
    throw qx::RunTimeError(e.number(), "Step " + step.name +
                                           " was not written; the steps before it are kept.");
  }
  t.count = static_cast<std::int16_t>(n);
  return true;
}

void Entry(qx::Console& c, ScriboState& s, Form form, const qx::WriteBytes& write) {
  qx::PrintTitle(c, form == Form::kCartesian ? "C A R T E S I A N   D A T A   E N T R Y"
                                             : "P O L A R   D A T A   E N T R Y");
  c.NewLine();
  c.PrintLine("CORE COORDINATES");
  c.NewLine();
  if (qx::ChooseSample(c, s.files, s.table, qx::SampleRequest::kAskOrNew) ==
      qx::SampleChoice::kMenu)
    return;
  qx::LoadSample(c, s.files, s.table);
  ShowSample(c, s.files, s.table);
  while (EnterStep(c, s, form, write)) {
  }
}

}  // namespace

void CartesianEntry(qx::Console& c, ScriboState& s, const qx::WriteBytes& write) {
  Entry(c, s, Form::kCartesian, write);
}

void PolarEntry(qx::Console& c, ScriboState& s, const qx::WriteBytes& write) {
  Entry(c, s, Form::kPolar, write);
}

bool AskStepName(qx::Console& c, int n, std::string& remembered) {
  for (;;) {
    c.NewLine();
    c.PrintLine("-------------------------");
    c.PrintLine("Type '999' to exit");
    c.NewLine();
    c.Print("Demag Step" + qx::NumberForm(static_cast<float>(n)));
    std::string name = remembered;
    qx::AskString(c, "", name);
    if (name == "999") return false;
    name = qx::FNMAJ(name);
    if (name.size() > qx::kStepNameLength) {
      c.PrintLine(qx::kStepNameTooLong);
      continue;
    }
    if (qx::SuspectStepName(name, "VMT")) {
      c.PrintLine("Usually 'T' or 'M' and 3 digits, e.g., T480 or M080");
      std::string written = "O";
      qx::AskYesNo(c, "Step well-written?", written);
      if (written == "N") {
        c.PrintLine("Annulled");
        continue;
      }
    }
    remembered = name;
    return true;
  }
}

std::string AutomaticComment(const qx::StepTable& t, int n) {
  if (n < 2) return "";
  const float previous = t[n - 1].mag, mag = t[n].mag;
  if (mag < 0.5f * previous) return "< 50%";
  if (mag > 1.1f * previous) return "MAGN ^";
  return "";
}

}  // namespace scribo
