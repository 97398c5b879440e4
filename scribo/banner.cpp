#include "scribo/banner.h"

#include "lib/screentext.h"

namespace scribo {

void PrintBanner(qx::Console& console) {
  console.Colour(qx::colours::kBrown);
  qx::PrintFramedBanner(console, {
      "",
      "        S C R I B O                   version 3.2   18/VI/1993        ",
      "        -----------",
      "",
      "        Hand entry of paleomagnetic demagnetization",
      "        data to produce .QXD files.",
      "",
      "        QX for Linux: the measurements of a sample typed in step",
      "        by step, each one kept in its file at once.  Free for every",
      "        paleomagnetic laboratory.",
      "",
      "        The QX developers",
      "        Questions and reports: see README.md, which comes with",
      "        the programs.",
      "",
  });
}

void PrintPrincipalMenu(qx::Console& console) {
  qx::PrintTitle(console, "  P R I N C I P A L   M E N U  ");
  qx::PrintMarkedLines(console, {
      "{C}artesian Data Entry (X,Y,Z)",
      "{P}olar Data Entry (D,I,M)",
      "{E}dit sample",
      "change {D}irectory",
      "{?} help",
      "{Q}uit",
  });
  console.NewLine();
  console.PrintLine("The program asks for data in CORE COORDINATES.  If you are entering data in");
  console.PrintLine("GEOGRAPHIC COORDINATES, then set core orientation parameters ALPHA and BETA");
  console.PrintLine("to zero.");
}

void PrintHelp(qx::Console& console) {
  qx::PrintTitle(console, "H E L P");
  PrintPrincipalMenu(console);
}

void PrintOptionLine(qx::Console& console) {
  console.Colour(qx::colours::kBrown);
  console.NewLine();
  qx::PrintMarked(console,
                  "Option [{C}artesian Data Entry, {P}olar Data Entry, {E}dit, {D}irectory, "
                  "{?}help, {Q}uit]?");
  console.NewLine();
}

}  // namespace scribo
