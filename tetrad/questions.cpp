#include "tetrad/questions.h"

#include "lib/coordsys.h"
#include "lib/fnmaj.h"
#include "lib/plotfiles.h"
#include "lib/rinput.h"
#include "lib/textfmt.h"
#include "tetrad/page.h"

namespace tetrad {

int AskCoordinateSystem(qx::Console& c) {
  for (;;) {
    std::string answer = "S";
    qx::AskString(c, "Coordinate System [C:core, G:geographic, S:stratigraphic]", answer);
    const std::string first = qx::FNMAJ(answer.substr(0, 1));
    if (first == "C") return qx::kCore;
    if (first == "G") return qx::kGeographic;
    if (first == "S") return qx::kStratigraphic;
  }
}

bool AskDoAll(qx::Console& c) {
  std::string all = "N";
  qx::AskYesNo(c, "Do all .QXD files?", all);
  return all == "O";
}

std::string PageName(qx::Console& c, int page, bool do_all) {
  const std::string name = "page" + std::to_string(page);
  if (do_all && qx::FitsPlotName(name)) return name;
  return qx::AskPlotName(c, name);
}

void ShowPicture(qx::Console& c, const std::string& page_name, int picture, bool do_all) {
  c.PrintLine(page_name + ": Picture" + qx::NumberForm(static_cast<float>(picture)) + " of " +
              std::to_string(kPictures) + "." + (do_all ? "" : "  Enter 'M' for blank sample"));
}

}  // namespace tetrad
