#include "reckon/dialogue.h"

#include "lib/errors.h"
#include "lib/rinput.h"

namespace reckon {
namespace {

constexpr char kHorizontalLine = '\xC4';  // code page 437

void PrintResult(qx::Console& c, const ResultLines& lines, int rule_width) {
  c.NewLine();
  for (const std::string& line : lines) c.PrintLine(line);
  c.PrintLine(std::string(static_cast<std::size_t>(rule_width), kHorizontalLine));
  c.NewLine();
}

}  // namespace

void ShowTitle(qx::Console& c, const Title& title) {
  c.NewLine();
  c.Print(std::string(static_cast<std::size_t>(title.indent), ' '));
  c.Colour(qx::colours::kBlue);
  c.Print(title.text);
  c.Colour(qx::colours::kBrown);
  for (int i = 0; i < title.line_ends; ++i) c.NewLine();
}

void RepeatRounds(qx::Console& c, int rule_width, const Round& round) {
  for (;;) {
    try {
      const std::optional<ResultLines> result = round();
      if (!result) return;
      PrintResult(c, *result, rule_width);
    } catch (const qx::RunTimeError& e) {
      qx::ShowError(c, e);
    }
  }
}

bool AskExit(qx::Console& c, std::string_view prompt, float& reg, bool (*exits)(float)) {
  float answer = reg;
  qx::AskReal(c, prompt, answer);
  if (exits(answer)) return true;
  reg = answer;
  return false;
}

}  // namespace reckon
