// The fits' results to the last bit over awkward step sets: every float of
// every result (directions, centres, MAD, kappa, alpha95, angular height),
// or the error number, folded into one fingerprint per set and fit. The
// fingerprints are those of the fits as they stood when the step table was
// first read in place (the moments copied out, the mean summed in its own
// pass); any change of a digit anywhere shows here.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "orthex/kirsub.h"
#include "tests/orthex/fit_fixture.h"
#include "tests/support/scripted.h"

namespace orthex {
namespace {

using qx::Vec3;

qx::SampleHeader Oriented() {
  qx::SampleHeader h;
  h.alpha = 30;
  h.beta = 10;
  h.strike = 120;
  h.dip = 25;
  return h;
}

qx::StepTable Build(int count, const std::function<Vec3(int)>& moment,
                    int capacity = qx::StepTable::kCapacity) {
  qx::StepTable t(capacity);
  t.header = Oriented();
  for (int i = 1; i <= count; ++i) {
    qx::Step& s = t[++t.count];
    const Vec3 m = moment(i);
    s.x = m.x;
    s.y = m.y;
    s.z = m.z;
    s.mag = qx::Length(m) / t.header.volume;
  }
  return t;
}

// A decaying component over a curving second one.
Vec3 Decaying(int i, int n, float scale) {
  const float f = static_cast<float>(i) / static_cast<float>(n);
  return qx::ToCartesian(40, 50, scale) * (2 - f) +
         qx::ToCartesian(200 * f, -20 + 30 * f, 0.3f * scale);
}

struct StepSet {
  const char* name;
  qx::StepTable table;
};

std::vector<StepSet> StepSets() {
  const Vec3 u = qx::ToCartesian(123, -31, 1e-6f);
  return {
      {"decaying 14", Build(14, [](int i) { return Decaying(i, 14, 1e-6f); })},
      {"collinear through the origin",
       Build(8, [&](int i) { return u * static_cast<float>(9 - i); })},
      {"collinear off the origin",
       Build(8, [&](int i) { return u * static_cast<float>(i) + Vec3{3e-7f, 0, -1e-7f}; })},
      {"a zero moment",
       Build(6, [](int i) { return i == 4 ? Vec3{} : Decaying(i, 6, 1e-6f); })},
      {"NRM only", Build(1, [](int) { return Vec3{1e-6f, 2e-6f, -3e-6f}; })},
      {"identical", Build(5, [](int) { return Vec3{1e-6f, 2e-6f, -3e-6f}; })},
      {"two steps", Build(2, [](int i) { return Decaying(i, 2, 1e-6f); })},
      {"600 steps", Build(600, [](int i) { return Decaying(i, 600, 1e-6f); })},
      {"700 steps of a larger table",
       Build(700, [](int i) { return Decaying(i, 700, 1e-6f); }, 700)},
      {"tiny moments", Build(20, [](int i) { return Decaying(i, 20, 1e-15f); })},
      {"huge moments", Build(20, [](int i) { return Decaying(i, 20, 1e2f); })},
      {"overflowing moments", Build(20, [](int i) { return Decaying(i, 20, 1e14f); })},
      {"tiny and huge mixed",
       Build(12, [](int i) { return Decaying(i, 12, i % 2 ? 1e-12f : 1e-3f); })},
      {"subnormal moments",
       Build(4, [](int i) { return Vec3{1e-45f, 2e-45f * static_cast<float>(i), 1e-45f}; })},
      {"a horizontal plane",
       Build(10, [](int i) { return qx::ToCartesian(36.0f * static_cast<float>(i), 0, 1e-6f); })},
      // Which failure a unit vector reports first: the step at the origin or
      // the one too small to divide by.
      {"a zero moment before a subnormal one",
       Build(6, [](int i) {
         return i == 2 ? Vec3{} : i == 4 ? Vec3{1e-45f, 0, 0} : Decaying(i, 6, 1e-6f);
       })},
      {"a subnormal moment before a zero one",
       Build(6, [](int i) {
         return i == 4 ? Vec3{} : i == 2 ? Vec3{1e-45f, 0, 0} : Decaying(i, 6, 1e-6f);
       })},
      // Not from a file (the loader keeps moments finite), but the fits'
      // checks of each step meet it too.
      {"a moment not a number",
       Build(7, [](int i) { return i == 3 ? Vec3{NAN, 0, 1e-6f} : Decaying(i, 7, 1e-6f); })},
  };
}

// FNV-1a over the bits of every float of the result, or "error N".
std::string Fingerprint(const std::function<FitResult()>& fit) {
  FitResult r;
  try {
    r = fit();
  } catch (const qx::RunTimeError& e) {
    return "error " + std::to_string(e.number());
  }
  std::vector<float> floats;
  for (int s = qx::kCore; s <= qx::kStratigraphic; ++s) {
    floats.insert(floats.end(), {r.direction[s].dec, r.direction[s].inc, r.centre[s].x,
                                 r.centre[s].y, r.centre[s].z});
  }
  floats.insert(floats.end(), {r.error, r.kappa, r.alpha95, r.angular_height});
  std::uint64_t h = 14695981039346656037ull;
  for (float f : floats) {
    h ^= std::bit_cast<std::uint32_t>(f);
    h *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// One line per set: line, line through the origin, plane, plane of unit
// vectors, Fisher mean, small circle.
std::vector<std::string> FingerprintsOf(const qx::StepTable& t) {
  const int n = t.count;
  return {
      Fingerprint([&] { return ComputeLine(t, 1, n, false); }),
      Fingerprint([&] { return ComputeLine(t, 1, n, true); }),
      Fingerprint([&] { return ComputePlane(t, 1, n, false); }),
      Fingerprint([&] { return ComputePlane(t, 1, n, true); }),
      Fingerprint([&] { return ComputeFisher(t, 1, n); }),
      Fingerprint([&] { return ComputeSmallCircle(t, 1, n); }),
  };
}

// In the order of StepSets().
const std::vector<std::vector<std::string>> kExpected = {
    {"25912307e3c35552", "6ea08609e4069c89", "5b2fe7053a828f79", "cd1b4c28ed81811e", "67dfedcbabfd7a1f", "7e424d93cfcc3682"},  // decaying 14
    {"b2ddf1ff8a202f5c", "ee44dc2968aab27a", "d76f686d464f505b", "f2c7d59b2923ca93", "c4af0868d1ef2a50", "bf8ada9f4806359e"},  // collinear through the origin
    {"71fd8754a0e1e4b6", "ae73ddfb9f4c42b4", "5b02c133efbd199c", "471410743793fa58", "2f08941b672c53f2", "3fb10a7da4918b2d"},  // collinear off the origin
    {"eb1a33b3abe8f4d1", "f8d25268a18004e6", "33ba4537cfadc5b0", "error 11", "error 11", "error 11"},  // a zero moment
    {"error 11", "594c69fd0feb83cf", "error 11", "13d9185cbe09546f", "error 11", "error 11"},  // NRM only
    {"error 11", "594c69fd0feb83cf", "error 11", "a3b1ccf5467cac9f", "error 11", "error 11"},  // identical
    {"e021013a4c9b7945", "c57579ed25641598", "5d74bbb0c8884571", "7628be204b9dfb86", "9c0e90caa763100d", "fa9f26e804018b83"},  // two steps
    {"f6921b7a5ba23257", "53db827fd8e996b1", "ccd40a40a2759dad", "778002532efb021c", "d2995a881748d735", "94d33195e0f555db"},  // 600 steps
    {"b379b8fea7d058c4", "08b367e3597611bf", "5888e71f281c655c", "78b2be46e7cc61b9", "050f12c8d17461c2", "8d69705294ec5bf6"},  // 700 steps of a larger table
    {"da669b3783a513f7", "58aa709596da5c5b", "bf5e86502826d0fb", "b45ad5a75d145f4d", "d2b22a2479471630", "d090c5c2c08d7118"},  // tiny moments
    {"9636f041dbd9e0fc", "20e41a50b88322e3", "3f24fdc830e9cdb6", "d8bde22ccc8f2c20", "7524b02edf4a13aa", "99707d4175299524"},  // huge moments
    {"error 6", "error 6", "error 6", "e589b1ec41380b16", "84eb9646c5a38ff3", "7c58ffbb5e3a2506"},  // overflowing moments
    {"4274a49c41a238bb", "9f914c85f555242e", "b4c2130e7d75677d", "97efb8945035d437", "062d969d7892457a", "19debe100e7a694e"},  // tiny and huge mixed
    {"error 11", "error 11", "error 11", "error 6", "0d246f3f886a07a2", "error 6"},  // subnormal moments
    {"eff68642da76fd0b", "06a25e2f2704c910", "82de11616f053e1e", "82de11616f053e1e", "e53ddb3e47ad0d76", "5aba0d6dd3f5ccf9"},  // a horizontal plane
    {"eac753404938065e", "42cb3d8310aaed92", "6b5cd71f9db84133", "error 11", "error 11", "error 11"},  // a zero moment before a subnormal one
    {"eac753404938065e", "42cb3d8310aaed92", "6b5cd71f9db84133", "error 6", "error 11", "error 6"},  // a subnormal moment before a zero one
    {"error 6", "error 6", "error 6", "error 6", "0877cb2f51d74577", "error 6"},  // a moment not a number
};

TEST(FitBits, EveryResultToTheLastBit) {
  const std::vector<StepSet> sets = StepSets();
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (i < kExpected.size()) {
      EXPECT_EQ(FingerprintsOf(sets[i].table), kExpected[i]) << sets[i].name;
    }
  }
  EXPECT_EQ(kExpected.size(), sets.size());
}

// A sub-range inside a longer table reads only its own steps.
TEST(FitBits, ASubRangeIsItsOwnTable) {
  const qx::StepTable whole = Build(30, [](int i) { return Decaying(i, 30, 1e-6f); });
  const qx::StepTable part = Build(11, [](int i) { return Decaying(i + 9, 30, 1e-6f); });
  EXPECT_EQ(Fingerprint([&] { return ComputeLine(whole, 10, 20, false); }),
            Fingerprint([&] { return ComputeLine(part, 1, 11, false); }));
  EXPECT_EQ(Fingerprint([&] { return ComputeSmallCircle(whole, 10, 20); }),
            Fingerprint([&] { return ComputeSmallCircle(part, 1, 11); }));
  EXPECT_EQ(Fingerprint([&] { return ComputeFisher(whole, 10, 20); }),
            Fingerprint([&] { return ComputeFisher(part, 1, 11); }));
}

}  // namespace
}  // namespace orthex
