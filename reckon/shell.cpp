#include "reckon/shell.h"

#include "platform/clock.h"
#include "lib/errors.h"
#include "lib/fnmaj.h"
#include "reckon/options.h"
#include "lib/rinput.h"
#include "lib/screentext.h"

namespace reckon {
namespace {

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

void ShowMenu(qx::Console& c) {
  c.NewLine();
  c.Print("        ");
  c.Colour(qx::colours::kBlue);
  c.Print("Paleomagnetism Calculations");
  c.Colour(qx::colours::kBrown);
  c.NewLine();
  c.NewLine();
  for (const char* line : {
           "[{P}ole from direction, {D}irection from pole, {S}ite from direction and pole,",
           " {T}ectonic motions (poleward displacement, rotation),",
           " {A}ngle between directions, {N}ormal to 2 directions, {B}edding correction,",
           " {F}ind bedding correction, number of samples from {K} & a95, ",
           " polar to {C}artesian, cartesian to P{o}lar,  {R}otation about Euler pole, {Q}uit]?",
       }) {
    qx::PrintMarked(c, line);
    c.NewLine();
  }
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

void PrintBanner(qx::Console& c) {
  c.Colour(qx::colours::kBrown);
  qx::PrintFramedBanner(c, {
      "",
      "     R E C K O N                     version 1.6  20/II/1995          ",
      "     -----------                                                      ",
      "     Several simple applications for paleomagnetism",
      "",
      "     QX for Linux: free software for paleomagnetic laboratories.",
      "     The dialogues, files and numbers of the PC programs, on any",
      "     terminal.",
      "",
      "     The QX developers",
      "     Programs for the analysis of paleomagnetic data",
      "     Questions and reports: see the README that comes with QX",
      "",
  });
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
      qx::ShowError(c, e);
    }
  }
}

void RunReckon(qx::Console& c) {
  PrintBanner(c);
  qx::StartupPause(2);
  Registers registers;
  OptionLoop(c, registers);
}

}  // namespace reckon
