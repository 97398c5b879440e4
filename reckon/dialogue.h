// The frame every option of the calculator shares: its title, the question
// helper, and the repeated round of questions and results, which survives a
// failed calculation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace reckon {

using ResultLines = std::vector<std::string>;

// One round of an option: asks its questions and computes; nothing when the
// user gave the exit value.
using Round = std::function<std::optional<ResultLines>()>;

struct Title {
  std::string_view text;
  int indent = 8;
  int line_ends = 2;  // after the title, the first one ending the title line
};

// An empty line, then the title in colour 1, then the line ends.
void ShowTitle(qx::Console& c, const Title& title);

// Runs rounds until the exit value. Each result is printed after an empty
// line and followed by a rule of `rule_width` box-drawing characters and an
// empty line. A failed calculation shows the error banner and the round
// starts again at its first question; the registers keep what they hold.
void RepeatRounds(qx::Console& c, int rule_width, const Round& round);

// The first question of a round, which also carries its exit value: true
// when the answer is the exit value, which is not stored, so that leaving an
// option never overwrites a register other options read.
bool AskExit(qx::Console& c, std::string_view prompt, float& reg, bool (*exits)(float));

}  // namespace reckon
