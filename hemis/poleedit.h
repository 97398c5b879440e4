// The list editor of hemis (commands R and E): pages of 20 entries, and
// erasing entries one by one, as a series or by their commentary, and
// reversing them to their antipodes.
#pragma once

#include <string>

#include "platform/console.h"
#include "hemis/poles.h"

namespace hemis {

// The line of entry i on the page.
std::string PoleLine(const PoleList& list, int i);

// The editor, until F.
void EditPoleList(qx::Console& console, PoleList& list);

}  // namespace hemis
