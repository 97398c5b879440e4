// The HP-GL reader: the commands of plot files as these programs write them
// and as other programs do, and what it makes of bytes that are not HP-GL.
#include "hpgl/reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace qx::hpgl {
namespace {

// The commands as "PA 100,-200 | LB[text]".
std::string Show(const CommandList& list) {
  std::ostringstream out;
  for (const Command& c : list.commands) {
    if (out.tellp() > 0) out << " | ";
    out << c.Name();
    for (std::size_t i = 0; i < c.numbers.size(); ++i) out << (i ? "," : " ") << c.numbers[i];
    if (!c.text.empty() || c.Is("LB") || c.Is("SM")) out << "[" << c.text << "]";
  }
  return out.str();
}

TEST(HpglReaderTest, CommandsOfEveryForm) {
  const struct {
    std::string bytes, commands;
  } cases[] = {
      // as the plot library writes them
      {"in;ip;sc;pu; pa 2250 , 3879 ;\r\n", "IN | IP | SC | PU | PA 2250,3879"},
      {"pr-50 , 50 ; pd; pr 100 , 0, 0,-100 ;", "PR -50,50 | PD | PR 100,0,0,-100"},
      {"si  0.1333,  0.1920;lb 2\x03si;", "SI 0.1333,0.192 | LB[ 2] | SI"},
      {"lbEVERY ROUTINE\x03\r\ncp;", "LB[EVERY ROUTINE] | CP"},
      {"lt 2 ,  4.0000;lt;", "LT 2,4 | LT"},
      {"vs  20.000;sm*;sm;", "VS 20 | SM[*] | SM[]"},
      // as other programs write them: upper case, no terminators, signs
      // between numbers, fractions without their 0
      {"IN;SP1;PA100,100PD200,100;", "IN | SP 1 | PA 100,100 | PD 200,100"},
      {"PA100-200+300 400;", "PA 100,-200,300,400"},
      {"PA .25,-.5,3.;", "PA 0.25,-0.5,3"},
      {"SP 1 ; ; PU", "SP 1 | PU"},
      // the label terminator as DT chose it, and ETX again after IN and DF
      {"DT*;LBab\x03*", "DT[*] | LB[ab\x03]"},
      {"DT*LBa*IN;LBb\x03", "DT[*] | LB[a] | IN | LB[b]"},
      {"DT#,1;LBx#DF;LBy\x03", "DT[#] | LB[x] | DF | LB[y]"},
      {"DT;LBz\x03", "DT | LB[z]"},
      // text that holds letters and semicolons
      {"LBPA;PD;\x03PU;", "LB[PA;PD;] | PU"},
      // the plotter's escapes and a printer's, skipped
      {"\x1b.@1;2:\x1b.(IN;\x1b%-1BSP2;\x1b" "EPU;", "IN | SP 2 | PU"},
      // an encoded polyline, kept unread
      {"PE<=5?@;PU;", "PE | PU"},
  };
  for (const auto& c : cases) {
    const CommandList list = ReadCommands(c.bytes);
    EXPECT_EQ(Show(list), c.commands) << c.bytes;
    EXPECT_EQ(list.faults.stray_bytes, 0u) << c.bytes;
    EXPECT_FALSE(list.faults.cut_short) << c.bytes;
  }
}

TEST(HpglReaderTest, WhatIsNotHpglIsCountedAndSkipped) {
  const struct {
    std::string bytes, commands;
    std::size_t stray;
  } cases[] = {
      {"PA 1,#2;", "PA 1,2", 1},
      {"Q;IN;", "IN", 1},
      {"PA +-5;", "PA -5", 1},
      {"PA 1,.,2;", "PA 1,2", 1},
      {"\x01\x02\xff" "IN;", "IN", 3},
      {"%%PU;", "PU", 2},
  };
  for (const auto& c : cases) {
    const CommandList list = ReadCommands(c.bytes);
    EXPECT_EQ(Show(list), c.commands) << c.bytes;
    EXPECT_EQ(list.faults.stray_bytes, c.stray) << c.bytes;
  }
}

TEST(HpglReaderTest, AFileCutShortKeepsWhatItHolds) {
  const struct {
    std::string bytes, commands, cut_in;
  } cases[] = {
      {"IN;PA 10,1", "IN | PA 10,1", "PA"},
      {"IN;LBhalf a la", "IN | LB[half a la]", "LB"},
      {"IN;PA 10,", "IN | PA 10", "PA"},
  };
  for (const auto& c : cases) {
    const CommandList list = ReadCommands(c.bytes);
    EXPECT_EQ(Show(list), c.commands) << c.bytes;
    EXPECT_TRUE(list.faults.cut_short) << c.bytes;
    EXPECT_EQ(list.faults.cut_in, c.cut_in) << c.bytes;
  }
  // a last command without its ";" but with nothing missing is no sign
  EXPECT_FALSE(ReadCommands("IN;PU").faults.cut_short);
}

// Each number's double is the nearest to its digits, as from_chars gives
// it, whether it is read digit by digit or through from_chars.
TEST(HpglReaderTest, NumbersAreTheNearestDoubles) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"0", 0},
      {"+7", 7},
      {"-2250", -2250},
      {".25", 0.25},
      {"-.5", -0.5},
      {"3.", 3},
      {"0.1875", 0.1875},
      {"0.1", 0.1},
      {"-0.3", -0.3},
      {"00012.50", 12.5},
      {"12345.6789012345", 12345.6789012345},     // 15 digits
      {"1234.567890123456", 1234.567890123456},   // 16
      {"0.12345678901234", 0.12345678901234},     // 15 with the 0
      {"0.123456789012345", 0.123456789012345},   // 16
      {"1.000000000000001", 1.000000000000001},   // 16
      {"0.30000000000000004", 0.30000000000000004},
      {"1073741823.5", 1073741823.5},
      {"1073741825", 1073741824},
      {"-99999999999", -1073741824},
  };
  for (const auto& c : cases) {
    const CommandList list = ReadCommands("PA" + c.text + ";");
    ASSERT_EQ(list.commands.size(), 1u) << c.text;
    EXPECT_EQ(list.commands[0].numbers, std::vector<double>{c.value}) << c.text;
  }
  EXPECT_TRUE(std::signbit(ReadCommands("PA-0;").commands[0].numbers[0]));
}

TEST(HpglReaderTest, NumbersStayFinite) {
  const CommandList list = ReadCommands("PA 1" + std::string(400, '0') + ",-" + std::string(400, '9'));
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].numbers, (std::vector<double>{kLargestNumber, -kLargestNumber}));
}

}  // namespace
}  // namespace qx::hpgl
