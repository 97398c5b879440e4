// Debian's hp2xx, a reader of HP-GL that knows nothing of these programs,
// as the tests' reader of plot files.
#pragma once

#include <filesystem>

namespace qx::test {

// Renders the plot file into the PNG `png` and expects hp2xx to have read
// every command (none ignored, no unexpected event) and written the
// picture. hp2xx's exit status is 0 whatever happened, so its report and
// its output tell. With QX_KEEP_PLOT set the picture is kept to look at:
// copied into that folder, or to that file.
void ExpectHp2xxReads(const std::filesystem::path& plot, const std::filesystem::path& png);

}  // namespace qx::test
