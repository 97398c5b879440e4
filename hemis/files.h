// Where hemis finds its data files: its own forms of the directory, data
// protocol and file questions, built on those of lib/qxfiles. The name
// list holds at most 200 names; no file is ever created here.
#pragma once

#include "platform/console.h"
#include "lib/qxfiles.h"

namespace hemis {

inline constexpr std::size_t kNameCapacity = 200;
inline constexpr std::size_t kNameLength = 8;  // of data and plot file names

// The scan of drive + path for the suffix: at most 200 names, the 201st
// said and left out; then the count.
void ScanDirectory(qx::Console& console, qx::FileChoice& files);

// The protocol menu, asked until -19 to 19; a new protocol brings its
// suffix ("DIR" for 0, "DAT" for the others); the suffix question; the scan.
void ChooseProtocol(qx::Console& console, qx::FileChoice& files);

// The numbered names; for the suffix "*" a key to continue.
void ShowDirectory(qx::Console& console, const qx::FileChoice& files);

// Repeats ChooseProtocol, showing all files, for as long as "*" is
// answered; the suffix comes back to `remembered` each time.
void ChooseProtocolUntilSuffix(qx::Console& console, qx::FileChoice& files,
                               const std::string& remembered);

// The D command: drive and folder, then the protocol and the directory.
void ChangeDirectory(qx::Console& console, qx::FileChoice& files);

// The file question: a name of the list (or a file there since the scan),
// a number with ".", "N" for the next name, "D" for the directory or "M"
// for the menu. The name chosen is files.sample.
qx::SampleChoice ChooseSample(qx::Console& console, qx::FileChoice& files);

}  // namespace hemis
