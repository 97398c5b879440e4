// tetrad's questions, in the order they come: the coordinate system and
// do-all at start-up (the plot folder's is lib/plotfiles), the name of each
// page and the picture line before each sample question ("Quit?" is
// lib/plotfiles').
#pragma once

#include <string>

#include "platform/console.h"

namespace tetrad {

// "Coordinate System [C:core, G:geographic, S:stratigraphic]" until the
// first character of the answer, in upper case, is C, G or S (default S):
// 1, 2 or 3.
int AskCoordinateSystem(qx::Console& console);

// "Do all .QXD files?", default no.
bool AskDoAll(qx::Console& console);

// The name of page `page`: "page" and its number, asked for ("File name
// .HPG") unless do-all; do-all asks too for a number too long for the 8
// characters of a name, so that no page goes without one.
std::string PageName(qx::Console& console, int page, bool do_all);

// "page1: Picture 1  of 4." and, one at a time, the hint for "M".
void ShowPicture(qx::Console& console, const std::string& page_name, int picture, bool do_all);

}  // namespace tetrad
