#include "lib/screentext.h"

#include <algorithm>

#include "lib/rinput.h"

namespace qx {

void PrintMarked(Console& console, std::string_view marked) {
  // Each piece up to a brace in the colour that brace gives it.
  while (!marked.empty()) {
    std::size_t brace = 0;
    while (brace < marked.size() && marked[brace] != '{' && marked[brace] != '}') ++brace;
    if (brace > 0) {
      const bool key = brace < marked.size() && marked[brace] == '}';
      console.Colour(key ? colours::kLightBlue : colours::kBrown);
      console.Print(marked.substr(0, brace));
    }
    marked.remove_prefix(std::min(brace + 1, marked.size()));
  }
  console.Colour(colours::kBrown);
}

void PrintMarkedLines(Console& console, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    PrintMarked(console, line);
    console.NewLine();
  }
}

void PrintNamedMessage(Console& console, std::string_view name, std::string_view rest) {
  console.Print(">>> ");
  console.Colour(colours::kBlue);
  console.Print(name);
  console.Colour(colours::kBrown);
  console.PrintLine(rest);
}

void PrintTitle(Console& console, std::string_view title) {
  console.NewLine();
  console.Colour(colours::kBlue);
  console.Print(title);
  console.Colour(colours::kBrown);
  console.NewLine();
}

void PrintFramedBanner(Console& console, const std::vector<std::string>& lines,
                       std::size_t width) {
  const std::string full(width + 2, '@');
  console.PrintLine(full);
  console.PrintLine(full);
  for (const std::string& line : lines) {
    std::string text = line.substr(0, width);
    text.resize(width, ' ');
    console.PrintLine("@" + text + "@");
  }
  console.PrintLine(full);
  console.PrintLine(full);
}

bool ConfirmQuit(Console& console) {
  console.NewLine();
  console.PrintLine("-----------------------------------------------");
  std::string answer = "N";
  AskYesNoKey(console, "Quit the program?", answer);
  return answer != "N";
}

}  // namespace qx
