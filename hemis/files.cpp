#include "hemis/files.h"

#include "lib/fnmaj.h"
#include "lib/rinput.h"
#include "lib/screentext.h"
#include "lib/textfmt.h"
#include "hemis/protocols.h"

namespace hemis {
namespace {

void ShowProtocolMenu(qx::Console& c) {
  c.NewLine();
  c.Colour(qx::colours::kBlue);
  c.Print("Data Protocol");
  c.Colour(qx::colours::kBrown);
  c.NewLine();
  c.NewLine();
  c.PrintLine("notes: 'g' for in situ (geographic), 's' for corrected (stratigraphic)");
  c.PrintLine("       'S' for Site, 'P' for Pole");
  c.PrintLine("    If protocol includes Kappa and N after other data, select negative of option");
  for (const std::string& line : ProtocolMenuLines()) c.PrintLine(line);
}

// A name of the list, echoed with its number, or a file that came after
// the scan (or past the 200 names the list holds). A folder of that name
// counts too: reading it is refused with the error banner.
bool NamedFile(qx::Console& c, qx::FileChoice& files, const std::string& name) {
  if (!qx::SampleExists(files, name)) return false;
  if (qx::FindSample(files, name)) c.PrintLine(qx::NumberForm(files.current) + ". " + name);
  files.sample = name;
  return true;
}

}  // namespace

void ScanDirectory(qx::Console& c, qx::FileChoice& files) {
  if (qx::ScanNames(files, kNameCapacity))
    c.PrintLine(">>> N.B.   MAXIMUM OF " + qx::NumberForm(static_cast<float>(kNameCapacity)) +
                " FILES CAN BE READ");
  qx::PrintScanCount(c, files);
}

void ChooseProtocol(qx::Console& c, qx::FileChoice& files) {
  ShowProtocolMenu(c);
  const std::int16_t before = files.protocol;
  qx::AskIntegerUntil(
      c, "                      option:", files.protocol,
      [](std::int16_t n) { return n >= -kMaxProtocol && n <= kMaxProtocol; },
      [](std::int16_t) {});
  if (files.protocol != before) files.suffix = ProtocolSuffix(files.protocol);
  qx::AskSuffix(c, files.suffix);
  hemis::ScanDirectory(c, files);
}

void ShowDirectory(qx::Console& c, const qx::FileChoice& files) {
  qx::PrintTitle(c, "D I R E C T O R Y  (*." + files.suffix + ")");
  c.NewLine();
  if (files.names.empty()) c.Print("No *." + files.suffix + " files in this directory");
  qx::PrintNames(c, files);
  c.NewLine();
  c.NewLine();
  if (files.suffix == "*") {
    std::string key;
    qx::AskKeyRequired(c, "       hit any key to continue", key);
  }
  c.NewLine();
}

void ChooseProtocolUntilSuffix(qx::Console& c, qx::FileChoice& files,
                               const std::string& remembered) {
  for (;;) {
    hemis::ChooseProtocol(c, files);
    if (files.suffix != "*") return;
    hemis::ShowDirectory(c, files);
    files.suffix = remembered;
  }
}

void ChangeDirectory(qx::Console& c, qx::FileChoice& files) {
  qx::PrintTitle(c,
                 "C H A N G E   D I R E C T O R Y,   C H A N G E   D A T A   P R O T O C O L");
  if (!qx::AskDriveAndPath(c, files)) return;
  const std::string remembered = files.suffix;
  ChooseProtocolUntilSuffix(c, files, remembered);
  hemis::ShowDirectory(c, files);
}

qx::SampleChoice ChooseSample(qx::Console& c, qx::FileChoice& files) {
  for (;;) {
    c.PrintLine("Name of ." + files.suffix + " file, or number with '.'" +
                " [M: menu, D: directory, N: next file]?");
    std::string answer = files.sample;
    qx::AskString(c, std::string(36, ' '), answer);
    if (answer.empty()) continue;
    if (answer.find('.') != std::string::npos) {
      if (qx::NumberedSample(c, files, answer, "Number of file too large"))
        return qx::SampleChoice::kChosen;
      continue;
    }
    answer = qx::FNMAJ(answer);
    if (answer == "M") return qx::SampleChoice::kMenu;
    if (answer == "D") {
      hemis::ShowDirectory(c, files);
      continue;
    }
    if (answer == "N") return qx::NextSample(c, files);
    if (answer.size() > kNameLength) {
      c.PrintLine(">>> Less than 8 characters");
      continue;
    }
    if (NamedFile(c, files, answer)) return qx::SampleChoice::kChosen;
    qx::PrintNamedMessage(c, answer, " does not exist.  Error in name.");
  }
}

}  // namespace hemis
