#include "lib/errors.h"

#include <map>

#include "lib/textfmt.h"

namespace qx {
namespace {

const std::map<int, std::string>& Messages() {
  static const std::map<int, std::string> table = {
      {2, "Syntax Error"},
      {5, "Incorrect function call"},
      {6, "Overflow (result of calculation too big)"},
      {7, "Out of memory"},
      {9, "Subscript out of range"},
      {10, "Array redimensioned"},
      {11, "Division by zero"},
      {14, "Out of string space"},
      {24, "Device timeout (possibly printer problem)"},
      {25, "Device fault (possibly printer problem)"},
      {27, "Out of paper"},
      {51, "Internal Error"},
      {52, "Bad file number (problem with OPEN)"},
      {53, "File not found (verify the name)"},
      {54, "Bad file mode"},
      {55, "File already open"},
      {57, "Device I/O error (possibly printer problem)"},
      {58, "File already exists"},
      {61, "Disk full"},
      {62, "Input past end of file (possibly wrong format read)"},
      {63, "Bad record number"},
      {64, "Bad file name"},
      {67, "Too many files in root directory (maximum 115 files)"},
      {68, "Device unavailable (possibly printer problem)"},
      {69, "Communication buffer overflow"},
      {70, "Disk write protected"},
      {71, "Disk not ready"},
      {72, "Disk media error"},
      {73, "Error in Advanced feature"},
      {74, "Rename across disks"},
      {75, "Path/file access error"},
      {76, "Path not found"},
  };
  return table;
}

}  // namespace

std::string ErrorMessage(int number) {
  const auto it = Messages().find(number);
  return it == Messages().end() ? std::string() : it->second;
}

void ShowError(Console& console, int number, std::string_view detail) {
  console.Alert();
  console.Clear();
  if (!detail.empty()) console.PrintLine(detail);
  console.NewLine();
  console.Colour(colours::kLightBlue);
  console.Print(">>>>>>   E R R O R   " + NumberForm(static_cast<float>(number)) +
                "   <<<<<<");
  console.Colour(colours::kBrown);
  console.NewLine();
  const std::string message = ErrorMessage(number);
  if (!message.empty()) console.PrintLine(message);
  console.NewLine();
}

void ShowError(Console& console, const RunTimeError& error) {
  ShowError(console, error.number(), error.detail());
}

}  // namespace qx
