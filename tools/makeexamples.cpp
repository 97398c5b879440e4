// makeexamples: writes the example sample files of examples/ from a model of
// their magnetization, so that they can be made again at will:
//
//   build/tools/makeexamples examples
//
// The model (all intensities in A/m, directions in geographic coordinates):
// - every sample carries a characteristic remanence (ChRM) and a soft
//   overprint along the present field (D 0, I 60 at the site);
// - thermal samples: the overprint unblocks evenly from 20 to 300 degrees,
//   the ChRM from 350 to 580 degrees (magnetite), decaying to the origin;
// - alternating-field samples: the overprint is gone by 20 mT, the ChRM has a
//   median destructive field of about 40 mT;
// - the great-circle sample has two components whose spectra overlap over
//   the whole treatment and beyond, so that its remanence moves along the great circle
//   through them and never settles on an end point;
// - measurement noise: 1 % of the remaining intensity plus a noise floor of
//   2E-5 A/m on each axis, from a fixed seed, so that every run gives the
//   same files;
// - moments are rounded to the 3 significant digits of the file before the
//   directions and the magnetization are computed from them, so that the
//   files pass the readers' consistency check.
// TH01 has a susceptibility file in QXS/ (the folder triview looks in
// first): the bulk susceptibility after each heating step, steady up to
// 400 degrees and rising beyond as new magnetite forms.
// The Santa Cruz file holds two samples of a site whose core orientation
// must be found from the data (one of them with a negative beta); the two
// header-layout files hold one sample each.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "lib/runtimeerror.h"
#include "lib/loader.h"
#include "lib/qxutils.h"
#include "lib/sampleio.h"
#include "lib/steptable.h"
#include "lib/textfmt.h"

namespace {

namespace fs = std::filesystem;
using qx::Vec3;

// A small generator of our own: the standard distributions differ between
// libraries, and the files must not.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}

  double Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;  // 2^53
  }

  // Standard normal, Box-Muller.
  double Gauss() {
    const double u = 1 - Uniform(), v = Uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * 3.141592653589793 * v);
  }

 private:
  std::uint64_t state_;
};

// One component: its direction and intensity, and the fraction that
// remains after a treatment level.
struct Component {
  float dec, inc, intensity;
  float low, high;  // treatment range over which it unblocks
  bool linear;      // unblocks evenly; otherwise sharply towards `high`

  float Remaining(float level) const {
    if (level <= low) return 1;
    if (level >= high) return 0;
    const float t = (level - low) / (high - low);
    return linear ? 1 - t : 1 - t * t * t;
  }
};

struct Treatment {
  std::string name;
  float level;
};

std::vector<Treatment> Thermal() {
  std::vector<Treatment> steps{{"NRM", 20}};
  for (int t : {100, 150, 200, 250, 300, 350, 400, 450, 500, 530, 560, 580, 600}) {
    steps.push_back({"T" + std::to_string(t), static_cast<float>(t)});
  }
  return steps;
}

std::vector<Treatment> AlternatingField() {
  std::vector<Treatment> steps{{"NRM", 0}};
  for (int mt : {5, 10, 15, 20, 30, 40, 50, 60, 80, 100}) {
    char name[8];
    std::snprintf(name, sizeof name, "M%03d", mt);
    steps.push_back({name, static_cast<float>(mt)});
  }
  return steps;
}

struct Model {
  qx::SampleHeader header;
  std::vector<Component> components;
  std::vector<Treatment> steps;
  std::uint64_t seed;
};

// The geographic moment (A m^2) after one treatment, with noise.
Vec3 Moment(const Model& m, float level, Noise& noise) {
  Vec3 geo;
  for (const Component& c : m.components)
    geo = geo + qx::ToCartesian(c.dec, c.inc, c.intensity * c.Remaining(level));
  const float length = std::sqrt(qx::Dot(geo, geo));
  const auto jitter = [&] {
    return static_cast<float>(noise.Gauss() * (0.01 * length + 2e-5));
  };
  geo = geo + Vec3{jitter(), jitter(), jitter()};
  return geo * m.header.volume;
}

// The core moment of a geographic one: the inverse of CoreToGeographic.
Vec3 ToCore(Vec3 geo, float alpha, float beta) { return qx::EulerRotate(geo, alpha, beta, 0); }

float ThreeDigits(float v) { return std::stof(qx::Using("##.##^^^^", {v})); }

qx::StepTable Measure(const Model& m) {
  qx::StepTable t;
  t.header = m.header;
  Noise noise(m.seed);
  for (const Treatment& s : m.steps) {
    ++t.count;
    qx::Step& step = t[t.count];
    const Vec3 core = ToCore(Moment(m, s.level, noise), m.header.alpha, m.header.beta);
    step.name = s.name;
    step.x = ThreeDigits(core.x);
    step.y = ThreeDigits(core.y);
    step.z = ThreeDigits(core.z);
    qx::RecomputeStep(t, t.count);
    step.a95 = static_cast<float>(0.5 + std::fabs(noise.Gauss()));
  }
  return t;
}

qx::SampleHeader Header(const char* name, float alpha, float beta, float strike, float dip) {
  qx::SampleHeader h;
  h.identification = "QX examples, Tavel 1993, synthetic data";
  h.name = name;
  h.alpha = alpha;
  h.beta = beta;
  h.strike = strike;
  h.dip = dip;
  h.volume = 10.8e-6f;  // a 25 mm core cut to 22 mm
  h.rest = "  06-18-1993 10:00";
  return h;
}

// The present-field overprint and a ChRM in situ.
std::vector<Component> ThermalComponents(float dec, float inc, float chrm, float overprint) {
  return {{0, 60, overprint, 20, 300, true}, {dec, inc, chrm, 350, 580, false}};
}

std::vector<Component> FieldComponents(float dec, float inc, float chrm, float overprint) {
  return {{0, 60, overprint, 0, 20, true}, {dec, inc, chrm, 0, 120, false}};
}

void WriteQxd(const fs::path& folder, const Model& m) {
  const fs::path file = folder / (m.header.name + ".QXD");
  fs::remove(file);
  const qx::StepTable t = Measure(m);
  qx::WriteNewSample(file, t.header);
  for (int n = 1; n <= t.count; ++n) qx::AppendStep(file, t[n]);
}

// ---- foreign layouts ----

std::string Line(const char* format, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

void WriteText(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
  if (!out.flush()) throw qx::RunTimeError(qx::err::kDiskFull);
}

// Santa Cruz: ten header lines (bedding on line 3), then one line per step:
// sample, step, Dc, Ic, Dg, Ig, Ds, Is, J (emu/cm3), Q, comment.
void WriteSantaCruz(const fs::path& file, const std::vector<Model>& samples) {
  const float strike = samples[0].header.strike, dip = samples[0].header.dip;
  std::vector<std::string> lines = {
      "QX examples, Santa Cruz layout, synthetic data",
      "Two samples of site SC01",
      Line("BEDDING%6.1f DIP %6.1f", strike, dip),
      "Core orientation not recorded: derived from core and in situ directions",
      "Site SC01, Monterey Formation",
      "",
      "",
      "",
      "  Sample   Step   Dc    Ic    Dg    Ig    Ds    Is    J(emu/cc)  Q",
      "",
  };
  for (const Model& m : samples) {
    const qx::StepTable t = Measure(m);
    for (int n = 1; n <= t.count; ++n) {
      const qx::Step& s = t[n];
      const qx::Direction core = qx::ToPolar({s.x, s.y, s.z});
      lines.push_back(Line("  %-8.8s %-4.4s  %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f %9.3E %4.1f",
                           m.header.name.c_str(), s.name.c_str(), core.dec, core.inc, s.dg, s.ig,
                           s.ds, s.is, s.mag / 1000, s.a95));
    }
  }
  WriteText(file, lines);
}

// Header layouts: "a b s d v identification", then "step n1 n2 n3 comment",
// with X Y Z (protocol 3) or Dc Ic M (protocol 4).
void WriteHeaderLayout(const fs::path& file, const Model& m, int protocol) {
  const qx::StepTable t = Measure(m);
  const qx::SampleHeader& h = t.header;
  std::vector<std::string> lines = {Line("%.1f %.1f %.1f %.1f %.3g %s", h.alpha, h.beta, h.strike,
                                         h.dip, h.volume, h.identification.c_str())};
  for (int n = 1; n <= t.count; ++n) {
    const qx::Step& s = t[n];
    if (protocol == 3) {
      lines.push_back(Line("%-5s %10.3e %10.3e %10.3e measured", s.name.c_str(), s.x, s.y, s.z));
    } else {
      const qx::Direction core = qx::ToPolar({s.x, s.y, s.z});
      lines.push_back(Line("%-5s %6.1f %6.1f %10.3e", s.name.c_str(), core.dec, core.inc, s.mag));
    }
  }
  WriteText(file, lines);
}

// Two header lines, then "step k error" per heating step (k in E-6 SI).
void WriteSusceptibility(const fs::path& file, const Model& m) {
  Noise noise(m.seed + 1000);
  std::vector<std::string> lines = {
      m.header.name + "  bulk susceptibility after each heating step (synthetic)",
      "STEP    k(E-6 SI)  error"};
  for (const Treatment& s : m.steps) {
    const float grown = s.level > 400 ? (s.level - 400) / 200 : 0;
    const float k = 250 + 900 * grown * grown + static_cast<float>(noise.Gauss() * 2);
    lines.push_back(Line("%-6s %9.1f %6.1f", s.name.c_str(), k, 1.0 + std::fabs(noise.Gauss())));
  }
  WriteText(file, lines);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = argc > 1 ? argv[1] : "examples";
  try {
    fs::create_directories(folder);
    // Thermal: a normal and a reversed ChRM, an overprint of half their size.
    const Model th01{Header("TH01", 123.5f, 62.0f, 40.0f, 25.0f),
                     ThermalComponents(40, 35, 0.012f, 0.006f), Thermal(), 101};
    WriteQxd(folder, th01);
    fs::create_directories(folder / "QXS");
    WriteSusceptibility(folder / "QXS" / "TH01.QXS", th01);
    WriteQxd(folder, {Header("TH02", 310.0f, 48.5f, 40.0f, 25.0f),
                      ThermalComponents(195, -45, 0.009f, 0.007f), Thermal(), 102});
    // Alternating field.
    WriteQxd(folder, {Header("AF01", 75.0f, 35.0f, 210.0f, 12.0f), FieldComponents(10, 52, 0.02f, 0.01f),
                      AlternatingField(), 201});
    WriteQxd(folder, {Header("AF02", 250.0f, 70.0f, 210.0f, 12.0f), FieldComponents(8, 50, 0.004f, 0.012f),
                      AlternatingField(), 202});
    // Great circle: the remanence moves from a mixture of (60, 20) and
    // (330, 40) towards (60, 20), both still there at the last step.
    WriteQxd(folder, {Header("GC01", 180.0f, 55.0f, 40.0f, 25.0f),
                      {{60, 20, 0.010f, 20, 700, false}, {330, 40, 0.008f, 20, 700, true}}, Thermal(), 301});
    WriteSantaCruz(folder / "SC01.SRT",
                   {{Header("SC01A", 40.0f, 62.0f, 120.0f, 30.0f), ThermalComponents(330, 40, 0.015f, 0.006f),
                     Thermal(), 401},
                    {Header("SC01B", 123.0f, -35.0f, 120.0f, 30.0f), ThermalComponents(330, 40, 0.011f, 0.005f),
                     Thermal(), 402}});
    WriteHeaderLayout(folder / "HDRXYZ.DAT",
                      {Header("HDRXYZ", 20.0f, 50.0f, 90.0f, 10.0f), FieldComponents(20, 45, 0.01f, 0.005f),
                       AlternatingField(), 501},
                      3);
    WriteHeaderLayout(folder / "HDRDIM.DAT",
                      {Header("HDRDIM", 200.0f, 40.0f, 90.0f, 10.0f), ThermalComponents(200, -40, 0.01f, 0.004f),
                       Thermal(), 502},
                      4);
  } catch (const std::exception& e) {
    std::cerr << "makeexamples: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
