// The PDF writer: a page's lines as short operators in plotter units, and
// a cross-reference table that finds every object where it stands.
#include "render/pdfwrite.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <regex>
#include <string>

#include "hpgl/interpreter.h"

namespace qx::render {
namespace {

std::string Pdf(const std::string& hpgl) { return PdfOf(hpgl::ReadDrawing(hpgl).pages, Pens()); }

// The first page's content stream, inflated.
std::string Content(const std::string& pdf) {
  const std::size_t start = pdf.find("stream\n") + 7;
  const std::size_t end = pdf.find("\nendstream", start);
  std::string text(1 << 20, '\0');
  uLongf size = static_cast<uLongf>(text.size());
  if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                 reinterpret_cast<const Bytef*>(pdf.data() + start),
                 static_cast<uLong>(end - start)) != Z_OK)
    return "";
  text.resize(size);
  return text;
}

TEST(PdfWriteTest, LinesInPlotterUnitsUnderOneTransform) {
  const std::string content = Content(Pdf("IN;SP2;LT2,4;PA1000,4000;PD;PA5000,4000.5;PU;"));
  EXPECT_EQ(content.substr(0, content.find('\n')),
            "0.07086614 0 0 0.07086614 48.8976378 22.7480315 cm 1 J 1 j");
  // pen 2: red, 0.3 mm; the dashes of line type 2 at 4 % of P1-P2
  EXPECT_NE(content.find("0.82 0 0 RG\n12 w\n[246.45 246.45 ] 0 d\n1000 4000 m\n5000 4000.5 l\nS\n"),
            std::string::npos)
      << content;
}

TEST(PdfWriteTest, NumbersHaveTheirSignAndAtMostTwoDecimals) {
  // halves of the last decimal away from zero, a negative that rounds to
  // nothing printed as 0, no trailing zeros
  const std::string content = Content(Pdf("IN;PA-0.05,3;PD;PA-0.004,-7.125;PA8000.10,-250.995;PU;"));
  EXPECT_NE(content.find("-0.05 3 m\n0 -7.13 l\n8000.1 -251 l\n"), std::string::npos) << content;
}

TEST(PdfWriteTest, ALongContentDeflatedInPartsReadsBackWhole) {
  // a few hundred kilobytes of lines: parts deflated at once, read back
  // as one stream whose check sum holds
  std::string plot = "IN;";
  for (int k = 0; k < 20000; ++k) plot += "PA" + std::to_string(k % 9000) + "," + std::to_string(k % 7000) + ";PD;PR3,5;PU;";
  plot += "PA1234,5678;PD;PA4321,7765;PU;";
  const std::string content = Content(Pdf(plot));
  ASSERT_GT(content.size(), 300000u);
  EXPECT_EQ(content.substr(content.size() - 26), "1234 5678 m\n4321 7765 l\nS\n");
}

// How many times the text holds the piece.
std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

TEST(PdfWriteTest, APageWrittenInPartsStrokesEachPathOnce) {
  // 12 runs of 1000 lines, the pens taking turns, enough for the parts'
  // seams to fall inside runs: one path and one colour a run, a fill in
  // the middle of run 6 ending its path but not its colour
  std::string plot = "IN;";
  for (int run = 0; run < 12; ++run) {
    plot += "SP" + std::to_string(run % 2 + 1) + ";";
    for (int k = 0; k < 1000; ++k) {
      plot += "PA" + std::to_string(k) + "," + std::to_string(run * 100) + ";PD;PR5,5;PU;";
      if (run == 6 && k == 500) plot += "RA600,700;";
    }
  }
  const std::string content = Content(Pdf(plot));
  EXPECT_EQ(Count(content, "S\n"), 12u + 1u);  // the run the fill cuts in two
  EXPECT_EQ(Count(content, " RG\n"), 12u);
  EXPECT_EQ(Count(content, " rg\n"), 1u);
}

TEST(PdfWriteTest, ALabelAcrossItsWindowIsClippedToIt) {
  const std::string content = Content(Pdf("IN;IW1000,0,1400,8000;SI1,1.5;PA1000,2000;LBHH\x03"));
  EXPECT_NE(content.find("q 1000 0 400 8000 re W n\n"), std::string::npos) << content;
  EXPECT_NE(content.find("S\nQ\n"), std::string::npos) << content;
}

TEST(PdfWriteTest, TheCrossReferenceFindsEveryObject) {
  const std::string pdf = Pdf("IN;PA0,0;PD;PA100,100;PU;PG;PA0,0;PD;PA200,200;PU;");
  ASSERT_EQ(pdf.substr(0, 8), "%PDF-1.4");
  const std::size_t startxref = pdf.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
  ASSERT_EQ(pdf.substr(xref, 5), "xref\n");
  // catalogue, page tree, two pages with their contents
  ASSERT_EQ(pdf.substr(xref + 5, 4), "0 7\n");
  for (int object = 1; object <= 6; ++object) {
    const std::size_t entry = xref + 9 + 20 * static_cast<std::size_t>(object);
    const std::size_t offset = std::stoul(pdf.substr(entry, 10));
    EXPECT_EQ(pdf.substr(offset, std::to_string(object).size() + 6), std::to_string(object) + " 0 obj")
        << "object " << object;
  }
  EXPECT_NE(pdf.find("/Kids [ 3 0 R 5 0 R ] /Count 2"), std::string::npos);
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

}  // namespace
}  // namespace qx::render
