// The reference plot: the plot library's page of every routine (what hemis,
// triview and tetrad write), then, after PG, a page of the commands other
// programs' plot files use (common-set.hpg: upper case, no terminators,
// user windows, rectangles, arcs, a clipping window, ticks, every label
// command, symbol mode, and commands qxplot skips). Its PNG is compared
// byte for byte with tests/golden/; its PDF and SVG, made into pictures by
// poppler and librsvg, must show what the PNG shows.
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <string>

#include "hpgl/interpreter.h"
#include "render/document.h"
#include "tests/render/images.h"
#include "tests/support/scenario.h"

namespace qx::render {
namespace {

namespace fs = std::filesystem;
using qx::test::FindOnPath;
using qx::test::GoldenFile;
using qx::test::ReadFile;
using qx::test::TempDir;

constexpr double kDpi = 75;

std::string ReferencePlot() {
  return ReadFile(GoldenFile("hpgl-every-routine.hpg")) + "PG;" +
         ReadFile(fs::path(QX_SOURCE_DIR) / "tests" / "render" / "common-set.hpg");
}

std::vector<fs::path> Write(const TempDir& dir, Format format) {
  const hpgl::Drawing drawing = hpgl::ReadDrawing(ReferencePlot());
  return WriteDocument(drawing.pages, dir / ("every-command" + ExtensionOf(format)), format,
                       {kDpi, {}});
}

TEST(RenderGoldenTest, EveryCommandDrawnAsThePictureCommitted) {
  TempDir dir;
  const auto pages = Write(dir, Format::kPng);
  ASSERT_EQ(pages.size(), 2u);
  qx::test::ExpectGolden(GoldenFile("qxplot-every-command.png"), ReadFile(pages[0]));
  qx::test::ExpectGolden(GoldenFile("qxplot-every-command-2.png"), ReadFile(pages[1]));
}

TEST(RenderGoldenTest, TheReferenceReadsWholeButForTheCommandsSkipped) {
  const hpgl::Drawing drawing = hpgl::ReadDrawing(ReferencePlot());
  EXPECT_EQ(drawing.skipped,
            (std::map<std::string, int>{{"CS", 1}, {"FT", 1}, {"OI", 1}, {"PW", 1}, {"WG", 1}}));
  EXPECT_EQ(drawing.refused, 0);
  EXPECT_EQ(drawing.faults.stray_bytes, 0u);
  EXPECT_FALSE(drawing.faults.cut_short);
}

fs::path Needed(const std::string& program, const std::string& package) {
  const fs::path found = FindOnPath(program);
  if (found.empty())
    ADD_FAILURE() << program << " is not installed: the test needs the Debian package " << package
                  << " (scripts/install-deps installs it when run as root)";
  return found;
}

// Pixels whose grey differs by more than a quarter of the scale, and the
// share of them the pictures of one page may have: the three draw the same
// lines with their own smoothing of the edges.
constexpr int kDifference = 64;
constexpr double kMostDiffering = 0.01;

TEST(RenderDocumentsTest, PdfAndSvgShowWhatThePngShows) {
  const fs::path pdftoppm = Needed("pdftoppm", "poppler-utils");
  const fs::path rsvg = Needed("rsvg-convert", "librsvg2-bin");
  if (pdftoppm.empty() || rsvg.empty()) return;
  TempDir dir;
  const auto png = Write(dir, Format::kPng);
  const auto pdf = Write(dir, Format::kPdf);
  const auto svg = Write(dir, Format::kSvg);
  ASSERT_EQ(pdf.size(), 1u);
  ASSERT_EQ(svg.size(), 2u);
  const PixelSize size = SheetPixels(kDpi);
  const std::string w = std::to_string(size.width), h = std::to_string(size.height);
  const auto from_pdf = qx::test::Run(pdftoppm.string(), "",
                            {.args = {"-png", "-scale-to-x", w, "-scale-to-y", h,
                                      pdf[0].string(), (dir / "pdf").string()}});
  ASSERT_EQ(from_pdf.status, 0) << from_pdf.err;
  for (std::size_t page = 0; page < 2; ++page) {
    const test::Grey expected = test::ReadGrey(png[page].string());
    const test::Grey of_pdf =
        test::ReadGrey((dir / ("pdf-" + std::to_string(page + 1) + ".png")).string());
    const fs::path svg_png = dir / ("svg-" + std::to_string(page + 1) + ".png");
    const auto from_svg = qx::test::Run(rsvg.string(), "",
                              {.args = {"-w", w, "-h", h, "-b", "white", "-o", svg_png.string(),
                                        svg[page].string()}});
    ASSERT_EQ(from_svg.status, 0) << from_svg.err;
    const test::Grey of_svg = test::ReadGrey(svg_png.string());
    EXPECT_LE(test::ShareDiffering(expected, of_pdf, kDifference), kMostDiffering) << "page " << page + 1;
    EXPECT_LE(test::ShareDiffering(expected, of_svg, kDifference), kMostDiffering) << "page " << page + 1;
    const std::string page_name = "page" + std::to_string(page + 1);
    RecordProperty(page_name + "_pdf", std::to_string(test::ShareDiffering(expected, of_pdf, kDifference)));
    RecordProperty(page_name + "_svg", std::to_string(test::ShareDiffering(expected, of_svg, kDifference)));
  }
}

}  // namespace
}  // namespace qx::render
