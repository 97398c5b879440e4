#include "lib/loader.h"

#include <cmath>
#include <cstdlib>

#include "lib/coordsys.h"
#include "lib/rinput.h"
#include "lib/sampleio.h"
#include "lib/screentext.h"

namespace qx {
namespace {

// The orientation routines' own factors: their sines and cosines take
// 57.29583 degrees per radian, their arc cosine 180 over its own pi.
constexpr float kDegrees = 57.29583f;
const float kPi = 4 * std::atan(1.0f);

float Sin(float degrees) { return std::sin(degrees / kDegrees); }
float Cos(float degrees) { return std::cos(degrees / kDegrees); }

// An undefined ratio (0 / 0 for a vertical direction) leaves any angle
// possible: 90.
float ArcCos(float x) { return std::isnan(x) ? 90 : qx::ArcCos(x, {180, kPi}); }

float Azimuth(float a) {
  if (a < 0) a += 360;
  if (a > 360) a -= 360;
  return a;
}

float CoreAngle(float b) { return b < -90 ? b + 360 : b; }

Vec3 CandidateVector(float a, float b) { return ToCartesian(a, 90 - b, 1); }

// How well an orientation carries the core directions onto the geographic
// ones: the sum of the cosines of the angles between them.
float Agreement(const StepTable& t, Orientation o) {
  float sum = 0;
  for (int n = 1; n <= t.count; ++n) {
    const CoreReading& r = t.core(n);
    const Vec3 geo = CoreToGeographic(ToCartesian(r.dc, r.ic, 1), o.alpha, o.beta);
    sum += Dot(geo, ToCartesian(t[n].dg, t[n].ig, 1));
  }
  return sum;
}

// Reads, then makes the steps read whole with `finish`, also when the
// reading ends in an error (a file with more steps than the table holds):
// the steps kept have their moments and directions, never zeros.
template <class Read, class Finish>
void ReadWhole(Read read, Finish finish) {
  try {
    read();
  } catch (const RunTimeError&) {
    finish();
    throw;
  }
  finish();
}

void LoadSantaCruz(Console& c, std::ifstream& in, StepTable& t) {
  const std::string chosen = ChooseSantaCruzSample(c, ListSantaCruzSamples(in));
  in.clear();
  in.seekg(0);
  t.header.name = chosen.substr(0, chosen.find_last_not_of(' ') + 1);
  ReadWhole([&] { ReadSantaCruz(in, chosen, t); },
            [&] {
              if (t.count == 0) return;
              CoreOrientation(c, t);
              RebuildMoments(t);
              CheckSantaCruz(c, t);
            });
}

void LoadByProtocol(Console& c, FileChoice& files, StepTable& t) {
  std::ifstream in = OpenSampleFile(files, files.sample);
  t.header.name = files.sample;
  const int protocol = std::abs(files.protocol);
  switch (protocol) {
    case 2:
      LoadSantaCruz(c, in, t);
      break;
    case 3:
    case 4:
      ReadWhole([&] { ReadHeaderLayout(in, protocol, t); },
                [&] {
                  for (int n = 1; n <= t.count; ++n) RecomputeStep(t, n);
                });
      break;
    default:
      ReadQxd(in, t);
      CheckQxd(c, t);
  }
}

}  // namespace

void LoadSample(Console& c, FileChoice& files, StepTable& t) {
  t.partial = true;
  LoadByProtocol(c, files, t);
  t.partial = false;
}

void RecomputeStep(StepTable& t, int n) {
  Step& s = t[n];
  const PerSystem<Direction> d = DirectionsInSystems(Moment(s), t.header);
  s.dg = d[kGeographic].dec;
  s.ig = d[kGeographic].inc;
  s.ds = d[kStratigraphic].dec;
  s.is = d[kStratigraphic].inc;
  s.mag = Divide(Length(Moment(s)), t.header.volume);
}

Candidates CandidateOrientations(float dc, float ic, float dg, float ig) {
  const float u = Cos(ic) * Sin(dc);
  const float w = std::sqrt(std::fmax(0.0f, 1 - u * u));
  const float a = ArcCos(u / Cos(ig));
  const float b = ArcCos(Sin(ig) / w);
  float cc = ArcCos(Sin(ic) / w);
  if (Cos(dc) > 0) cc = -cc;
  return {Azimuth(dg - 90 - a), CoreAngle(cc - b), Azimuth(dg - 90 + a), CoreAngle(cc + b)};
}

Orientation AveragedOrientation(StepTable& t) {
  const float n = t.count;
  Vec3 m;
  for (int i = 1; i <= t.count; ++i) {
    CoreReading& r = t.core(i);
    const Candidates k = CandidateOrientations(r.dc, r.ic, t[i].dg, t[i].ig);
    r.a1 = k.a1;
    r.b1 = k.b1;
    r.a2 = k.a2;
    r.b2 = k.b2;
    m = m + CandidateVector(k.a1, k.b1) + CandidateVector(k.a2, k.b2);
  }
  m = m * (0.5f / n);
  Vec3 sum;
  for (int pass = 0; pass < 2; ++pass) {
    sum = {};
    for (int i = 1; i <= t.count; ++i) {
      const CoreReading& r = t.core(i);
      const Vec3 v1 = CandidateVector(r.a1, r.b1), v2 = CandidateVector(r.a2, r.b2);
      sum = sum + (Dot(v1, m) > Dot(v2, m) ? v1 : v2);
    }
    m = sum * (1 / n);
  }
  // The averaged vector stands for (alpha, beta) and, as the vector of a
  // negative beta, for (alpha + 180, -beta): offer the one the steps fit.
  const Direction d = ToPolar(sum);
  const Orientation direct{d.dec, 90 - d.inc};
  const Orientation mirrored{Azimuth(d.dec + 180), d.inc - 90};
  return Agreement(t, mirrored) > Agreement(t, direct) ? mirrored : direct;
}

void CoreOrientation(Console& c, StepTable& t) {
  const Orientation o = AveragedOrientation(t);
  c.PrintLine("CORE ORIENTATION (Default values calculated from core and in situ data)");
  float y = std::round(o.alpha * 10) / 10 + 90;
  if (y > 360) y -= 360;
  float z = 90 - std::round(o.beta * 10) / 10;
  AskReal(c, "Y = alpha+90", y);
  AskReal(c, "Z = 90-beta ", z);
  t.header.alpha = y - 90;
  t.header.beta = 90 - z;
}

SampleChoice ReadInFile(Console& c, FileChoice& files, StepTable& t, ReadMode mode) {
  for (;;) {
    if (mode != ReadMode::kReread) {
      PrintTitle(c, "R E A D   I N   F I L E");
      c.NewLine();
      const SampleRequest request = mode == ReadMode::kNext || mode == ReadMode::kEach
                                        ? SampleRequest::kNext
                                        : SampleRequest::kAsk;
      if (ChooseSample(c, files, t, request) == SampleChoice::kMenu) return SampleChoice::kMenu;
    }
    LoadSample(c, files, t);
    if (t.count > 0) return SampleChoice::kChosen;
    c.Print(">>> ");
    c.Colour(colours::kBlue);
    c.Print(files.sample);
    c.Colour(colours::kBrown);
    c.Print(" is empty. ");
    if (mode == ReadMode::kEach) {
      c.NewLine();
      return SampleChoice::kEmpty;
    }
    // Whatever other mode, the user names another sample.
    mode = ReadMode::kAsk;
  }
}

}  // namespace qx
