#include "hemis/poleedit.h"

#include <algorithm>

#include "lib/rinput.h"
#include "lib/screentext.h"
#include "lib/textfmt.h"

namespace hemis {
namespace {

constexpr int kPageLines = 20;
constexpr char kCutMark = '\x1a';  // the arrow of code page 437: more follows

// The commentary in `keep` characters and the mark, when it is longer than
// `room`.
std::string Cut(const std::string& text, std::size_t keep, std::size_t room) {
  return text.size() > room ? text.substr(0, keep) + kCutMark : text;
}

void ShowPage(qx::Console& c, const PoleList& list, int first) {
  c.PrintLine(" i   sample   code   from- to   n   Dg    Ig    Ds    Is   err");
  const int last = std::min(first + kPageLines - 1, list.count());
  for (int i = first; i <= last; ++i) c.PrintLine(PoleLine(list, i));
  if (last < list.count()) c.PrintLine(std::string(75, ' ') + "...");
}

void ShowMenu(qx::Console& c) {
  qx::PrintMarked(c, "{L}ist, {E}rase a pole, erase a {S}eries, erase according to {C}ommentary, ");
  c.NewLine();
  qx::PrintMarked(c, std::string(31, ' ') + "{A}ntipode, {F}inish?");
}

// An entry number from 0 (none) to `last`, asked until it is one; at
// least `low` unless 0.
int AskEntry(qx::Console& c, std::string_view prompt, int low, int last) {
  std::int16_t n = 0;
  return qx::AskIntegerUntil(
      c, prompt, n, [&](std::int16_t v) { return v == 0 || (v >= low && v <= last); },
      [](std::int16_t) {});
}

void ChooseFirstLine(qx::Console& c, const PoleList& list, int& first) {
  if (list.count() <= kPageLines) {
    first = 1;
    return;
  }
  std::int16_t answer = static_cast<std::int16_t>(first);
  const int n = list.count();
  first = qx::AskIntegerUntil(
      c, "List, starting from what line?", answer,
      [n](std::int16_t v) { return v >= 1 && v <= n; },
      [&c, n](std::int16_t) {
        c.PrintLine("Between 1 and" + qx::NumberForm(static_cast<float>(n)));
      });
}

bool EraseOne(qx::Console& c, PoleList& list) {
  const int i = AskEntry(c, "Direction to erase (0 for none)", 1, list.count());
  if (i == 0) return false;
  ErasePole(list, i);
  return true;
}

bool EraseSeries(qx::Console& c, PoleList& list) {
  const int first = AskEntry(c, "First direction to erase (0 for none)", 1, list.count());
  if (first == 0) return false;
  const int last = AskEntry(c, "Last direction to erase (0 for none)", first, list.count());
  if (last == 0) return false;
  for (int i = last; i >= first; --i) ErasePole(list, i);
  return true;
}

void EraseByCommentary(qx::Console& c, PoleList& list) {
  std::string start;
  qx::AskStringRequired(c, "Erase directions with commentaries starting with what letters?",
                        start);
  for (int i = list.count(); i >= 1; --i)
    if (list[i].commentary.starts_with(start)) ErasePole(list, i);
}

void Reverse(qx::Console& c, PoleList& list) {
  const int i = AskEntry(c, "Reverse which direction? [0 for none]", 1, list.count());
  if (i != 0) ReversePole(list[i]);
}

}  // namespace

std::string PoleLine(const PoleList& list, int i) {
  const Pole& p = list[i];
  std::string line = qx::Using("\\  \\ ", {qx::NumberForm(static_cast<float>(i))}) +
                     qx::Using("\\      \\\\     \\", {p.name, p.code}) +
                     (p.constrained ? "*" : " ") +
                     qx::Using("\\       \\###", {p.range, static_cast<int>(p.n)}) +
                     qx::Using("####.#", {p.geographic.dec, p.geographic.inc,
                                          p.stratigraphic.dec, p.stratigraphic.inc});
  if (p.code == qx::fitcode::kFisher)
    return line + qx::Using("#####.# ##.#", {p.kappa, p.err}) + " " + Cut(p.commentary, 9, 10);
  return line + qx::Using("###.#", {p.err}) + " " + Cut(p.commentary, 16, 17);
}

void EditPoleList(qx::Console& c, PoleList& list) {
  qx::PrintTitle(c, "E D I T   T H E   L I S T   O F   P O L E S");
  int first = 1;
  ShowPage(c, list, first);
  for (;;) {
    ShowMenu(c);
    std::string key = "F";
    qx::AskKey(c, "", key);
    if (key == "F") return;
    bool page = true;
    if (key == "L") ChooseFirstLine(c, list, first);
    else if (key == "E") page = EraseOne(c, list);
    else if (key == "S") page = EraseSeries(c, list);
    else if (key == "C") EraseByCommentary(c, list);
    else page = false;  // A reverses without showing the page
    if (key == "A") Reverse(c, list);
    if (first > list.count()) first = 1;  // the page would be empty after erasures
    if (page) ShowPage(c, list, first);
  }
}

}  // namespace hemis
