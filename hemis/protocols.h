// The data protocols of hemis and the reading of a data file into the
// list of poles: protocol 0 is the direction file (.DIR) that orthex
// writes, 1 to 19 plain columns of numbers followed by a name, and -1 to
// -19 the same columns with kappa and N after them.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "lib/qxfiles.h"
#include "lib/sampleio.h"
#include "hemis/poles.h"

namespace hemis {

inline constexpr int kMaxProtocol = 19;

// The lines of the protocol menu, in their order.
const std::vector<std::string>& ProtocolMenuLines();

// The suffix of a protocol's files: "DIR" for 0, "DAT" for the others.
std::string ProtocolSuffix(int protocol);

// `count` blank-separated numbers of a line and the rest of it, without
// its surrounding blanks. Values past the end of the line are 0; `whole`
// tells how many numbers were there and readable to their end.
qx::Fields SplitLine(std::string_view line, int count);

// A line of the file that its protocol cannot read: it is left out and
// the reading goes on.
struct BadLine {
  int number;        // from 1
  std::string text;
};

struct ReadResult {
  int added = 0;              // new entries of the list
  bool overflow = false;      // an entry was left out because the list was full
  bool undefined = false;     // -11 and -12 have no layout: nothing was read
  std::vector<BadLine> bad;
};

// Reads the lines of `in` under `protocol` (-19 to 19) into `list`, after
// the entries already there. Blank lines hold nothing. A direction-file
// line needs its four angles; its constraint lines ("GC con1", "GC con2")
// join the entry before them in the same file, and a "  rep S" line after
// a " rep G " line of the same name makes one "REP G&S" entry of the two.
// A column line needs all the numbers of its protocol. Protocols 19 and
// -19 start after the line that begins with "BEGIN". An input fault
// throws RunTimeError 57 with what was read kept.
ReadResult ReadPoles(std::istream& in, int protocol, PoleList& list);

// Command R after the file question: opens drive + path + name + suffix
// (a missing or unreadable file throws its RunTimeError before anything
// changes), offers to empty the list, reads, names the lines left out and
// says how many entries came.
void ReadDataFile(qx::Console& console, const qx::FileChoice& files, PoleList& list);

}  // namespace hemis
