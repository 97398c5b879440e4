// Which sample file is meant: drive, folder, data protocol and suffix, the
// sorted list of the sample files present, and the sample question.
//
// The drive is a letter and ":" that the dialogues show and accept; it never
// enters a file name of the system. Folders are written with "/" ("./" the
// current one, "/" the root); a "\" typed by the user becomes "/". Suffixes
// match without regard to case and names are listed in upper case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "lib/steptable.h"

namespace qx {

// The program-wide file choice.
struct FileChoice {
  static constexpr std::size_t kCapacity = 500;  // names in the list

  std::string drive = "C:";
  std::string path = "./";      // always ends with "/"
  std::int16_t protocol = 0;    // 1 to 4; negative: given on the command line
  std::string suffix = "QXD";   // 0 to 3 characters, "*" for all files
  std::string sample;           // current sample name, without suffix
  std::vector<std::string> names;  // the scan, sorted
  std::int16_t current = 0;     // index (from 1) of the last sample chosen
};

// The default drive and the current directory: "C:" and "./".
void GetCurrentDirectory(std::string& drive, std::string& path);

// The D command: drive, folder, protocol, suffix, then the directory.
void ChangeDirectory(Console& console, FileChoice& files);

// The drive and folder questions of the D command; false when the user
// asked for the menu (nothing changed).
bool AskDriveAndPath(Console& console, FileChoice& files);

// "File name suffix [...]", asked until the answer is a suffix: upper
// case, no ".", at most 3 characters, " " for none, "*" for all files.
void AskSuffix(Console& console, std::string& suffix);

// The protocol menu and the suffix question (skipped for a negative
// protocol), then the scan of the folder.
void ChooseProtocol(Console& console, FileChoice& files);

// The start-up's protocol: ChooseProtocol, and the list of all files then
// the question again for as long as the suffix answered is "*".
void ChooseStartProtocol(Console& console, FileChoice& files);

// Scans drive + path for "*." + suffix into the sorted name list; more than
// 500 names keep the first 500 and throw error 9.
void ScanDirectory(Console& console, FileChoice& files);

// The scan alone: at most `capacity` names, sorted, the current index 0.
// True when more files matched than the list took.
bool ScanNames(FileChoice& files, std::size_t capacity);

// "No *.QXD files in this directory" or " 12 *.QXD files found", then an
// empty line.
void PrintScanCount(Console& console, const FileChoice& files);

// The numbered list of the names.
void ShowDirectory(Console& console, const FileChoice& files);

// The names alone, numbered, in print zones; with the suffix "*" a
// "continue?" every 60 names. The line is left open.
void PrintNames(Console& console, const FileChoice& files);

// What the caller of ChooseSample wants.
enum class SampleRequest {
  kAsk,       // the sample question, for a file that exists
  kAskOrNew,  // the same; a name without a file may become a new sample
  kNext,      // no question: the name after the current one in the list
};

// How the choice ended: a sample in files.sample, or the menu (the user
// asked for it, or the list had no next name); ReadInFile adds kEmpty, a
// file without steps in a run over the list.
enum class SampleChoice { kChosen, kMenu, kEmpty };

// The sample question. `table` receives the header of a new sample.
SampleChoice ChooseSample(Console& console, FileChoice& files, StepTable& table,
                          SampleRequest request);

// Exact search of the name list; on success sets files.current.
bool FindSample(FileChoice& files, const std::string& name);

// The entry numbered by an answer such as "3." becomes the sample; a
// number outside the list prints `refusal` and gives false.
bool NumberedSample(Console& console, FileChoice& files, const std::string& answer,
                    std::string_view refusal);

// The name after the current one: its number and name are printed and it
// becomes files.sample; after the last, ">>>>> NO MORE FILES <<<<<<" and
// the menu, the last name kept.
SampleChoice NextSample(Console& console, FileChoice& files);

// A sample of that name: in the list (files.current then points at it), or
// on the disk, since a file that came after the scan is there all the same
// and must never be taken for a new one and overwritten.
bool SampleExists(FileChoice& files, const std::string& name);

// The name joins the sorted list (and becomes the current entry) unless it
// is there already or the list is full.
void AddSample(FileChoice& files, const std::string& name);

// Asks for the header of a new sample and creates its file; the table then
// holds that header and no step, and the name joins the list. False when the
// user cancelled: nothing is created and the table is as it was.
bool NewSample(Console& console, FileChoice& files, StepTable& table, const std::string& name);

// The system's name of the file of `name` + "." + suffix in the chosen
// folder: the existing file whatever its case, else the name as given.
std::filesystem::path SampleFile(const FileChoice& files, const std::string& name);
// That file opened for reading. The name as given is nearly always the
// file's own: the folder is looked through for it in another case only when
// no file has it.
std::ifstream OpenSampleFile(const FileChoice& files, const std::string& name);

// A typed folder answer in the form the programs keep: "/" for "\", "./"
// for nothing, a "/" at the end.
std::string FolderAnswer(std::string answer);

}  // namespace qx
