#include "shell.h"

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "errors.h"
#include "fnmaj.h"
#include "options.h"
#include "rinput.h"

namespace reckon {
namespace {

constexpr std::size_t kBannerWidth = 72;

std::string FramedLine(std::string_view text) {
  std::string line = "@     " + std::string(text);
  line.resize(kBannerWidth - 1, ' ');
  return line + "@";
}

struct OptionEntry {
  char key;
  void (*run)(qx::Console&, Registers&);
};

constexpr OptionEntry kOptions[] = {
    {'P', PoleFromDirectionDialogue}, {'D', DirectionFromPoleDialogue},
    {'S', SiteFromDirectionDialogue}, {'T', TectonicMotionsDialogue},
    {'A', AngleBetweenDialogue},      {'N', NormalDialogue},
    {'B', BeddingCorrectionDialogue}, {'F', FindBeddingDialogue},
    {'K', SamplesFromKappaDialogue},  {'C', PolarToCartesianDialogue},
    {'O', CartesianToPolarDialogue},  {'R', EulerRotationDialogue},
};

// One option line: the texts alternate between plain (colour 6) and command
// letters (colour 9), starting with plain.
void PrintOptionLine(qx::Console& c, std::initializer_list<std::string_view> parts) {
  bool letter = false;
  for (std::string_view part : parts) {
    c.Colour(letter ? qx::colours::kLightBlue : qx::colours::kBrown);
    c.Print(part);
    letter = !letter;
  }
  c.Colour(qx::colours::kBrown);
  c.NewLine();
}

void ShowMenu(qx::Console& c) {
  c.NewLine();
  c.Print("        ");
  c.Colour(qx::colours::kBlue);
  c.Print("Paleomagnetism Calculations");
  c.Colour(qx::colours::kBrown);
  c.NewLine();
  c.NewLine();
  PrintOptionLine(c, {"[", "P", "ole from direction, ", "D", "irection from pole, ", "S",
                      "ite from direction and pole,"});
  PrintOptionLine(c, {" ", "T", "ectonic motions (poleward displacement, rotation),"});
  PrintOptionLine(c, {" ", "A", "ngle between directions, ", "N", "ormal to 2 directions, ",
                      "B", "edding correction,"});
  PrintOptionLine(c, {" ", "F", "ind bedding correction, number of samples from ", "K",
                      " & a95, "});
  PrintOptionLine(c, {" polar to ", "C", "artesian, cartesian to P", "o", "lar,  ", "R",
                      "otation about Euler pole, ", "Q", "uit]?"});
}

void RunOption(qx::Console& c, Registers& registers, const std::string& key) {
  for (const OptionEntry& option : kOptions) {
    if (key.size() == 1 && key[0] == option.key) {
      option.run(c, registers);
      return;
    }
  }
}

}  // namespace

std::vector<std::string> BannerLines() {
  const std::string full(kBannerWidth, '@');
  const std::string blank = FramedLine("");
  return {
      full,
      full,
      blank,
      "@     R E C K O N                     version 1.6  20/II/1995          @",
      "@     -----------                                                      @",
      "@     Several simple applications for paleomagnetism                   @",
      blank,
      FramedLine("QX for Linux: free software for paleomagnetic laboratories."),
      FramedLine("It comes with no warranty; you may copy, share and change"),
      FramedLine("it under the terms of the licence that ships with QX."),
      blank,
      FramedLine("The QX project"),
      FramedLine("Programs for the analysis of paleomagnetic data"),
      FramedLine("Questions and reports: see the README that comes with QX"),
      blank,
      full,
      full,
  };
}

bool StartPauseWanted() {
  const char* value = std::getenv("QX_NO_PAUSE");
  return value == nullptr || std::string_view(value) != "1";
}

void OptionLoop(qx::Console& c, Registers& registers) {
  std::string key = "P";
  for (;;) {
    ShowMenu(c);
    qx::AskKey(c, "                                           Option", key);
    key = qx::FNMAJ(key);
    if (key == "Q") return;
    try {
      RunOption(c, registers, key);
    } catch (const qx::RunTimeError& e) {
      // Each dialogue traps its own calculations; this is the last net.
      qx::ShowError(c, e.number());
    }
  }
}

void RunReckon(qx::Console& c, bool pause) {
  c.Colour(qx::colours::kBrown);
  for (const std::string& line : BannerLines()) c.PrintLine(line);
  if (pause) std::this_thread::sleep_for(std::chrono::seconds(2));
  Registers registers;
  OptionLoop(c, registers);
}

}  // namespace reckon
