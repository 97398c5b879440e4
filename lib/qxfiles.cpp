#include "lib/qxfiles.h"

#include <algorithm>
#include <ctime>

#include "platform/dirlist.h"
#include "lib/fileio.h"
#include "lib/fnmaj.h"
#include "lib/rinput.h"
#include "lib/sampleio.h"
#include "lib/screentext.h"
#include "lib/textfmt.h"

namespace qx {
namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kAllFilesField = 12;  // the name field of a listing of "*"
constexpr int kPauseEvery = 60;

void InBlue(Console& c, std::string_view text) {
  c.Colour(colours::kBlue);
  c.Print(text);
  c.Colour(colours::kBrown);
}

bool CodeLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) {
                                        return static_cast<unsigned char>(x) <
                                               static_cast<unsigned char>(y);
                                      });
}

// The list entry of a file name, or "" when it does not match the suffix.
std::string Entry(const std::string& file, const std::string& suffix) {
  const std::string upper = UpperName(file);
  if (suffix == "*") {
    std::string field = upper;
    if (field.size() < kAllFilesField) field.resize(kAllFilesField, ' ');
    return field;
  }
  const auto dot = upper.rfind('.');
  const std::string base = dot == std::string::npos ? upper : upper.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : upper.substr(dot + 1);
  return extension == suffix && !base.empty() ? base : "";
}

// A name that would reach into another folder is never a new sample.
bool HasFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos;
}

std::string Joined(const std::string& name, const std::string& suffix) {
  return suffix.empty() ? name : name + "." + suffix;
}

void ShowProtocolMenu(Console& c) {
  c.NewLine();
  c.Print("      ");
  InBlue(c, "Data Protocol");
  c.NewLine();
  c.PrintLine("1: Tavel (*.QXD): STEP Xc(Am2) Yc(Am2) Zc(Am2) MAG(A/m) Dg Ig Ds Is a95 comment");
  c.PrintLine("2: Santa Cruz (*.SRT): Sample, Step, Dc, Ic, Dg, Ig, Ds, Is, J(emu/cc), Q");
  c.PrintLine("3: HEADER (a, b, s, d, v) / STEP Xc Yc Zc comment");
  c.PrintLine("4: HEADER (a, b, s, d, v) / STEP Dc Ic M comment");
}

const char* SuffixOf(int protocol) {
  switch (protocol) {
    case 1: return "QXD";
    case 2: return "SRT";
    default: return "DAT";
  }
}

// A suffix answer as kept, or false when it must be asked again.
bool SuffixAnswer(std::string answer, std::string& suffix) {
  answer = FNMAJ(answer);
  if (answer.find('.') != std::string::npos || answer.size() > 3) return false;
  if (answer == " ") answer.clear();
  if (answer.find(' ') != std::string::npos) return false;
  suffix = answer;
  return true;
}

// A real header value, asked until it is in range; false on 999.
bool AskHeaderValue(Console& c, std::string_view prompt, float low, float high, float& value) {
  float answer = value;
  AskRealUntil(c, prompt, answer,
               [&](float v) { return v == 999 || (v >= low && v <= high); });
  if (answer == 999) return false;
  value = answer;
  return true;
}

// The header questions of a new sample; false when cancelled.
bool AskNewHeader(Console& c, SampleHeader& h) {
  for (;;) {
    c.PrintLine("Identification of the study, year and researcher:");
    c.PrintLine("[Type '999' to return without opening a new file]");
    AskString(c, "", h.identification);
    if (h.identification == "999") return false;
    float volume = h.volume * 1e6f;
    if (!AskHeaderValue(c, "Alpha  [\xf8]", 0, 360, h.alpha) ||
        !AskHeaderValue(c, "Beta   [\xf8]", -180, 180, h.beta) ||
        !AskHeaderValue(c, "Strike [\xf8]", 0, 360, h.strike) ||
        !AskHeaderValue(c, "Dip    [\xf8]", -180, 180, h.dip) ||
        !AskHeaderValue(c, "Volume [x10-6 m3]", 1, 100, volume))
      return false;
    h.volume = volume * 1e-6f;
    c.NewLine();
    std::string ok = "O";
    AskYesNo(c, "Values OK?", ok);
    if (ok != "N") return true;
  }
}

}  // namespace

void AskSuffix(Console& c, std::string& suffix) {
  for (;;) {
    std::string answer = suffix;
    AskString(c, "File name suffix [i.e., *.???, type '*' to see all files]", answer);
    if (SuffixAnswer(answer, suffix)) return;
  }
}

bool NumberedSample(Console& c, FileChoice& files, const std::string& answer,
                    std::string_view refusal) {
  const double n = NumericValue(answer.substr(0, answer.find('.') + 1));
  if (n < 1 || n > static_cast<double>(files.names.size())) {
    c.PrintLine(refusal);
    return false;
  }
  files.current = static_cast<std::int16_t>(n);
  files.sample = files.names[static_cast<std::size_t>(files.current - 1)];
  return true;
}

SampleChoice NextSample(Console& c, FileChoice& files) {
  const auto count = static_cast<std::int16_t>(files.names.size());
  ++files.current;
  if (files.current > count || files.current < 1) {
    c.PrintLine(">>>>> NO MORE FILES <<<<<<");
    --files.current;
    if (files.current >= 1 && files.current <= count)
      files.sample = files.names[static_cast<std::size_t>(files.current - 1)];
    return SampleChoice::kMenu;
  }
  files.sample = files.names[static_cast<std::size_t>(files.current - 1)];
  c.PrintLine(StrForm(files.current) + ". " + files.sample);
  return SampleChoice::kChosen;
}

std::string FolderAnswer(std::string answer) {
  std::replace(answer.begin(), answer.end(), '\\', '/');
  if (answer.empty()) return "./";
  if (answer.back() != '/') answer += '/';
  return answer;
}

std::filesystem::path SampleFile(const FileChoice& files, const std::string& name) {
  return ResolveName(files.path, Joined(name, files.suffix));
}

std::ifstream OpenSampleFile(const FileChoice& files, const std::string& name) {
  std::ifstream in = OpenForReadingIfThere(std::filesystem::path(files.path) / Joined(name, files.suffix));
  if (!in.is_open()) in = OpenForReading(SampleFile(files, name));
  return in;
}

void GetCurrentDirectory(std::string& drive, std::string& path) {
  drive = "C:";
  path = "./";
}

bool AskDriveAndPath(Console& c, FileChoice& files) {
  std::string letter;
  for (;;) {
    std::string answer = files.drive;
    AskString(c, "Disk Drive [M for menu]?", answer);
    letter = FNMAJ(answer.substr(0, 1));
    if (letter == "M") return false;
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') break;
  }
  files.drive = letter + ":";
  std::string path = files.path;
  AskString(c, "Path Name ", path);
  files.path = FolderAnswer(path);
  return true;
}

void ChangeDirectory(Console& c, FileChoice& files) {
  PrintTitle(c, files.protocol >= 0
                    ? "C H A N G E   D I R E C T O R Y,   C H A N G E   D A T A   F O R M A T"
                    : "C H A N G E   D I R E C T O R Y");
  if (!AskDriveAndPath(c, files)) return;
  const std::string remembered = files.suffix;
  for (;;) {
    ChooseProtocol(c, files);
    ShowDirectory(c, files);
    if (files.suffix != "*") return;
    files.suffix = remembered;
  }
}

void ChooseProtocol(Console& c, FileChoice& files) {
  if (files.protocol >= 0) {
    std::int16_t answer = files.protocol;
    ShowProtocolMenu(c);
    AskIntegerUntil(
        c, "                          option:", answer,
        [](std::int16_t n) { return n >= 1 && n <= 4; },
        [&c](std::int16_t) { ShowProtocolMenu(c); });
    if (answer != files.protocol) files.suffix = SuffixOf(answer);
    files.protocol = answer;
    AskSuffix(c, files.suffix);
  }
  ScanDirectory(c, files);
}

void ChooseStartProtocol(Console& c, FileChoice& files) {
  ChooseProtocol(c, files);
  while (files.suffix == "*") {
    ShowDirectory(c, files);
    files.suffix = "QXD";
    ChooseProtocol(c, files);
  }
}

bool ScanNames(FileChoice& files, std::size_t capacity) {
  files.names.clear();
  bool overflow = false;
  for (const std::string& file : ListFiles(files.path)) {
    std::string entry = Entry(file, files.suffix);
    if (entry.empty()) continue;
    if (files.names.size() == capacity) {
      overflow = true;
      break;
    }
    files.names.push_back(std::move(entry));
  }
  std::stable_sort(files.names.begin(), files.names.end(), CodeLess);
  files.current = 0;
  return overflow;
}

void PrintScanCount(Console& c, const FileChoice& files) {
  if (files.names.empty())
    c.PrintLine("No *." + files.suffix + " files in this directory");
  else
    c.PrintLine(NumberForm(static_cast<float>(files.names.size())) + "*." + files.suffix +
                " files found");
  c.NewLine();
}

void ScanDirectory(Console& c, FileChoice& files) {
  if (ScanNames(files, FileChoice::kCapacity)) throw RunTimeError(err::kSubscriptOutOfRange);
  PrintScanCount(c, files);
}

void ShowDirectory(Console& c, const FileChoice& files) {
  PrintTitle(c, "D I R E C T O R Y  (*." + files.suffix + ")");
  c.NewLine();
  if (files.names.empty()) c.Print("No files *." + files.suffix + " in this directory");
  PrintNames(c, files);
  c.NewLine();
  c.NewLine();
}

void PrintNames(Console& c, const FileChoice& files) {
  for (std::size_t i = 1; i <= files.names.size(); ++i) {
    c.Print(Using("###. ", {static_cast<int>(i)}));
    c.Print(files.names[i - 1]);
    c.NextZone();
    if (files.suffix == "*" && i % kPauseEvery == 0) {
      std::string more = "O";
      AskYesNoKey(c, "       continue?", more);
      if (more == "N") break;
    }
  }
}

bool FindSample(FileChoice& files, const std::string& name) {
  for (std::size_t i = 0; i < files.names.size(); ++i) {
    if (files.names[i] == name) {
      files.current = static_cast<std::int16_t>(i + 1);
      return true;
    }
  }
  return false;
}

SampleChoice ChooseSample(Console& c, FileChoice& files, StepTable& table,
                          SampleRequest request) {
  if (request == SampleRequest::kNext) return NextSample(c, files);
  for (;;) {
    c.PrintLine("Sample Name (*." + files.suffix + "), or number with '.'" +
                " [M: menu, D: directory, N: next file]?");
    std::string answer = files.sample;
    AskString(c, std::string(34, ' '), answer);
    if (answer.empty()) continue;
    if (answer.find('.') != std::string::npos) {
      if (NumberedSample(c, files, answer, "Sample number too high"))
        return SampleChoice::kChosen;
      continue;
    }
    answer = FNMAJ(answer);
    if (answer == "M") return SampleChoice::kMenu;
    if (answer == "D") {
      ShowDirectory(c, files);
      continue;
    }
    if (answer == "N") return NextSample(c, files);
    if (answer.size() > kNameLength) {
      c.PrintLine(">>> Less than 8 characters");
      continue;
    }
    if (SampleExists(files, answer)) {
      files.sample = answer;
      return SampleChoice::kChosen;
    }
    if (request == SampleRequest::kAskOrNew && !HasFolder(answer)) {
      PrintNamedMessage(c, answer, " does not exist.  New sample or error in name.");
      std::string open = "O";
      AskYesNo(c, "Open new file?", open);
      if (open == "N" || !NewSample(c, files, table, answer)) continue;
      files.sample = answer;
      return SampleChoice::kChosen;
    }
    PrintNamedMessage(c, answer, " does not exist.  Error in name.");
  }
}

bool NewSample(Console& c, FileChoice& files, StepTable& table, const std::string& name) {
  SampleHeader header = table.header;
  if (!AskNewHeader(c, header)) return false;
  header.name = name;
  header.rest = NewSampleStamp(std::time(nullptr));
  WriteNewSample(ResolveName(files.path, name + ".QXD"), header);
  table.header = header;
  table.count = 0;
  table.partial = false;
  AddSample(files, name);
  return true;
}

void AddSample(FileChoice& files, const std::string& name) {
  if (FindSample(files, name)) return;
  if (files.names.size() >= FileChoice::kCapacity) return;  // a full list finds it on the disk
  const auto at = std::upper_bound(files.names.begin(), files.names.end(), name, CodeLess);
  files.current = static_cast<std::int16_t>(at - files.names.begin() + 1);
  files.names.insert(at, name);
}

bool SampleExists(FileChoice& files, const std::string& name) {
  std::error_code ec;
  return FindSample(files, name) || std::filesystem::exists(SampleFile(files, name), ec);
}

}  // namespace qx
