// The documents the plotting programs leave beside a plot file when
// QX_PLOT_FORMATS asks for them.
#include "render/companion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "hpgl/hpgl.h"
#include "tests/support/scenario.h"

namespace qx::render {
namespace {

namespace fs = std::filesystem;
using qx::test::ReadFile;
using qx::test::TempDir;
using qx::test::WriteFile;

// A plot file as the plotting programs write it, through the plot library.
std::string NetPlot(float radius) {
  // The set-up comes before the drawing, because the scale gives the later coordinates their
  // meaning: 18 user units across an area 18 wide, one to one. Circle takes no centre and draws
  // about the current position, so the move to 0, 0 with the pen up must precede it.
  hpgl::PlotState state;
  std::ostringstream file;
  hpgl::Plotter plot(state, file);
  plot.PlotterInit();
  plot.SelectPen(1);
  plot.PlotArea(0, 0, 18, 18);
  plot.Scale(-9.5f, 8.5f, -9.5f, 8.5f);
  plot.Plot(0, 0, hpgl::kPenUpBefore);
  plot.Circle(radius, 5);
  plot.LabelCentred(0, radius, 0.5f, "N");
  return file.str();
}

// Sets the variable for as long as the object lives, even when an ASSERT leaves the test early.
// The environment belongs to the whole process, so a value left behind would reach the next test.
// The end of a guard removes the variable, so two must not overlap.
class Formats {
 public:
  explicit Formats(const char* list) { setenv("QX_PLOT_FORMATS", list, 1); }
  ~Formats() { unsetenv("QX_PLOT_FORMATS"); }
};

// The second pdf is dropped, the order of first mention is kept, and an unknown name is set apart
// without spoiling the rest.
TEST(PlotFormatsTest, TheListInAnyCaseAndSeparation) {
  const PlotFormats f = ParsePlotFormats(" PDF,svg  png,pdf,tiff ");
  EXPECT_EQ(f.formats, (std::vector<Format>{Format::kPdf, Format::kSvg, Format::kPng}));
  EXPECT_EQ(f.unknown, (std::vector<std::string>{"tiff"}));
  EXPECT_TRUE(ParsePlotFormats("").formats.empty());
}

TEST(CompanionTest, EachFormatBesideThePlotFileWhichStaysAsItWas) {
  TempDir dir;
  const fs::path plot = dir / "NET.HPG";
  const std::string bytes = NetPlot(9);
  WriteFile(plot, bytes);
  const Formats formats("pdf,svg,png");
  const Companions done = WriteCompanionDocuments(plot);
  EXPECT_EQ(done.failure, "");
  EXPECT_EQ(done.written,
            (std::vector<fs::path>{dir / "NET.pdf", dir / "NET.svg", dir / "NET.png"}));
  EXPECT_EQ(ReadFile(dir / "NET.pdf").substr(0, 5), "%PDF-");
  EXPECT_NE(ReadFile(dir / "NET.svg").find("<svg"), std::string::npos);
  // The PNG signature starts with a byte that is not text; the letters follow it.
  EXPECT_EQ(ReadFile(dir / "NET.png").substr(1, 3), "PNG");
  EXPECT_EQ(ReadFile(plot), bytes);
}

TEST(CompanionTest, AnAppendedPlotRewritesTheDocument) {
  TempDir dir;
  const fs::path plot = dir / "NET.HPG";
  WriteFile(plot, NetPlot(9));
  const Formats formats("svg");
  WriteCompanionDocuments(plot);
  const std::string first = ReadFile(dir / "NET.svg");
  WriteFile(plot, NetPlot(9) + NetPlot(4));
  EXPECT_EQ(WriteCompanionDocuments(plot).failure, "");
  // The second plot is appended to the first, so only a document made anew from both can be
  // larger.
  EXPECT_GT(ReadFile(dir / "NET.svg").size(), first.size());
}

TEST(CompanionTest, NothingWithoutFormatsAndOneLineForWhatFails) {
  TempDir dir;
  const fs::path plot = dir / "NET.HPG";
  WriteFile(plot, NetPlot(9));
  // No guard is alive yet, so the variable is unset here.
  EXPECT_TRUE(WriteCompanionDocuments(plot).written.empty());
  EXPECT_FALSE(fs::exists(dir / "NET.pdf"));
  {
    // The unknown format is reported, but the PDF is still written. The braces end this guard
    // before the next one begins.
    const Formats formats("pdf,tiff");
    const Companions done = WriteCompanionDocuments(plot);
    EXPECT_EQ(done.written, (std::vector<fs::path>{dir / "NET.pdf"}));
    EXPECT_EQ(done.failure, "QX_PLOT_FORMATS: no such format: tiff");
  }
  const Formats formats("pdf");
  EXPECT_EQ(WriteCompanionDocuments(dir / "NONE.HPG").failure,
            "cannot read " + (dir / "NONE.HPG").string());
  // A directory under the document's name makes the writing fail even for root, whom file
  // permissions would not stop.
  fs::create_directory(dir / "DIR.pdf");
  WriteFile(dir / "DIR.HPG", NetPlot(9));
  EXPECT_EQ(WriteCompanionDocuments(dir / "DIR.HPG").failure.rfind("cannot write ", 0), 0u);
}

}  // namespace
}  // namespace qx::render
