// The same page drawn by Debian's hp2xx and by the renderer, both at their
// true size: the lines agree. Labels are left out (the two draw their own
// letters); what is compared is the ink of each, cropped to the box around
// it, and how much of each lies within two pixels of the other's.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "hpgl/interpreter.h"
#include "render/document.h"
#include "tests/render/images.h"
#include "tests/support/golden.h"
#include "tests/support/hp2xx.h"
#include "tests/support/scenario.h"

namespace qx::render {
namespace {

namespace fs = std::filesystem;
using qx::test::ReadFile;
using qx::test::TempDir;

constexpr double kDpi = 75;
constexpr int kNear = 2;             // pixels
constexpr double kAgreement = 0.9;   // of the ink, both ways

std::string WithoutLabels(const std::string& plot) {
  return std::regex_replace(plot, std::regex("(lb|LB)[^\x03]*\x03"), "");
}

TEST(Hp2xxInkTest, ThePlotLibrarysPageOfEveryRoutine) {
  TempDir dir;
  const std::string page = WithoutLabels(ReadFile(qx::test::GoldenFile("hpgl-every-routine.hpg")));
  qx::test::WriteFile(dir / "lines.hpg", page);
  const fs::path theirs = dir / "hp2xx.png";
  // at its true size and the same resolution
  qx::test::ExpectReadByHp2xx(dir / "lines.hpg", theirs, {"-t", "-d", "75"});
  const test::Mask their_ink = test::InkOf(test::ReadGrey(theirs.string()), 200);
  ASSERT_GT(their_ink.Count(), 0) << "hp2xx drew nothing";
  const test::Mask our_ink = test::InkOf(
      test::GreyOfPng(DocumentBytes(hpgl::ReadDrawing(page).pages, Format::kPng, {kDpi, {}})), 200);

  const test::Mask a = test::Crop(their_ink, test::BoxOf(their_ink));
  const test::Mask b = test::Crop(our_ink, test::BoxOf(our_ink));
  EXPECT_NEAR(a.width, b.width, kNear);
  EXPECT_NEAR(a.height, b.height, kNear);
  const double agreement = test::InkAgreement(a, b, kNear);
  EXPECT_GE(agreement, kAgreement);
  RecordProperty("agreement", std::to_string(agreement));
}

}  // namespace
}  // namespace qx::render
