#include "orthex/dirfile.h"

#include "platform/dirlist.h"
#include "lib/fnmaj.h"
#include "lib/rinput.h"

namespace orthex {
namespace {

constexpr std::size_t kMaxBaseName = 8;
constexpr int kLinesPerPage = 20;
constexpr std::string_view kHeading =
    "Sample  Code      Steps   N   Dg    Ig    Ds    Is     \x7f        Comment";

qx::ConstraintDirection ConstraintOf(const PerSystem<qx::Direction>& constraint) {
  return {constraint[2], constraint[3]};
}

}  // namespace

void ChooseDirectionFile(qx::Console& c, std::string& base_name) {
  // After a refused name the question offers the last accepted one again;
  // the base name changes only to an accepted one.
  for (;;) {
    std::string answer = base_name;
    qx::AskString(c, "Output file name [.DIR]", answer);
    answer = qx::FNMAJ(answer);
    if (answer.size() <= kMaxBaseName) {
      base_name = answer;
      return;
    }
    c.PrintLine("Less than 8 characters");
  }
}

namespace {

// The direction file's name as the user gave it, folders with either slash.
std::filesystem::path GivenDirectionFile(std::string_view base_name) {
  std::string name = std::string(base_name) + ".DIR";
  for (char& ch : name)
    if (ch == '\\') ch = '/';
  return name;
}

}  // namespace

std::filesystem::path DirectionFilePath(std::string_view base_name) {
  const std::filesystem::path wanted = GivenDirectionFile(base_name);
  return qx::ResolveName(wanted.parent_path(), wanted.filename().string());
}

qx::DirectionRecord DirectionRecordOf(std::string_view sample_name, const qx::StepTable& steps,
                                      const FitState& fit, std::string_view comment) {
  qx::DirectionRecord r;
  r.name = sample_name;
  r.code = fit.code;
  if (fit.code == fitcode::kPoint) {
    r.range = qx::PointRange(steps[fit.first].name);
  } else {
    r.range = qx::StepRange(steps[fit.first].name, steps[fit.last].name);
    r.n = fit.last - fit.first + 1;
  }
  r.geographic = fit.direction[2];
  r.stratigraphic = fit.direction[3];
  if (fit.code == fitcode::kFisher) {
    r.kappa = fit.kappa;
    r.error = fit.alpha95;
  } else {
    r.error = fit.error;
  }
  r.comment = comment;
  if (fit.constrained)
    r.constraints = {{ConstraintOf(fit.constraint[0]), ConstraintOf(fit.constraint[1])}};
  return r;
}

void WriteDirection(qx::Console& c, std::string_view base_name, std::string_view sample_name,
                    const qx::StepTable& steps, const FitState& fit,
                    const qx::WriteBytes& write) {
  std::string comment;
  qx::AskString(c, "Commentary? [Q to return without writing]", comment);
  if (comment == "Q" || comment == "q") return;
  // Every line is made before the file is touched: a value that cannot be
  // written leaves the file as it was.
  const std::string text = qx::DirectionLines(DirectionRecordOf(sample_name, steps, fit, comment));
  // The name as given is nearly always the file's own; the folder is looked
  // through for it in another case only when no file has it.
  if (!qx::AppendToExisting(GivenDirectionFile(base_name), text, write))
    qx::AppendWhole(DirectionFilePath(base_name), text, write);
}

void ListDirectionFile(qx::Console& c, std::string_view base_name) {
  std::ifstream in = qx::OpenForReading(DirectionFilePath(base_name));
  c.PrintLine(kHeading);
  int printed = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (qx::IsConstraintLine(line)) continue;
    c.PrintLine(line);
    if (++printed % kLinesPerPage != 0) continue;
    std::string more = "O";
    qx::AskYesNoKey(c, "      continue?", more);
    if (more == "N") return;
    c.PrintLine(kHeading);
  }
}

}  // namespace orthex
