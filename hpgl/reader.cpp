#include "hpgl/reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>

namespace qx::hpgl {
namespace {

constexpr char kEtx = '\x03';
constexpr char kEscape = '\x1b';

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Between commands and between numbers: blanks and line ends of any kind.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The commands whose text runs to the label terminator.
bool TakesText(const Command& c) { return c.Is("LB") || c.Is("BL") || c.Is("WD"); }

class Reader {
 public:
  Reader(std::string_view bytes, const std::function<void(const Command&)>& take) : in_(bytes), take_(take) {}

  ReadFaults Read() {
    while (!AtEnd()) {
      const char c = in_[at_];
      if (IsLetter(c) && at_ + 1 < in_.size() && IsLetter(in_[at_ + 1]))
        ReadCommand();
      else if (c == kEscape)
        SkipEscape();
      else
        SkipBetweenCommands(c);
    }
    return std::move(faults_);
  }

 private:
  bool AtEnd() const { return at_ >= in_.size(); }
  char Peek() const { return in_[at_]; }

  void SkipBetweenCommands(char c) {
    if (!IsBlank(c) && c != ';') ++faults_.stray_bytes;
    ++at_;
  }

  // Escape sequences: the plotter's "ESC . letter", its parameters up to
  // ":" for the letters that take some; a printer's "ESC % -1 B" and the
  // like, up to the upper-case letter that ends them; any other escape is
  // the escape and the byte after it.
  void SkipEscape() {
    ++at_;
    if (AtEnd()) return;
    const char kind = in_[at_++];
    if (kind == '.') {
      if (AtEnd()) return;
      const char letter = in_[at_++];
      if (std::string_view("@HIMNT").find(letter) == std::string_view::npos) return;
      const std::size_t colon = in_.find(':', at_);
      at_ = colon == std::string_view::npos ? in_.size() : colon + 1;
    } else if (kind >= '!' && kind <= '/') {
      if (kind != '%' && !AtEnd() && !IsDigit(Peek())) ++at_;  // the group
      while (!AtEnd()) {
        const char c = in_[at_++];
        if (c >= 'A' && c <= 'Z') return;
        if (!IsDigit(c) && c != '+' && c != '-' && c != '.' && !IsLetter(c)) return;
      }
    }
  }

  // Each command into the one Command, its numbers' room kept.
  void ReadCommand() {
    Command& command = command_;
    command.numbers.clear();
    command.text.clear();
    command.name = {Upper(in_[at_]), Upper(in_[at_ + 1])};
    at_ += 2;
    if (TakesText(command))
      ReadText(command);
    else if (command.Is("DT"))
      ReadTerminator(command);
    else if (command.Is("SM"))
      ReadSymbol(command);
    else if (command.Is("PE"))
      SkipEncoded();
    else
      ReadNumbers(command);
    if (command.Is("IN") || command.Is("DF")) terminator_ = kEtx;
    take_(command);
  }

  void ReadText(Command& command) {
    const std::size_t end = in_.find(terminator_, at_);
    if (end == std::string_view::npos) {
      command.text.assign(in_.substr(at_));
      at_ = in_.size();
      CutShort(command);
      return;
    }
    command.text.assign(in_.substr(at_, end - at_));
    at_ = end + 1;
  }

  // "DT" and the terminator; "DT;" (or nothing) brings back ETX. HP-GL/2's
  // mode after a comma is read and left.
  void ReadTerminator(Command& command) {
    terminator_ = kEtx;
    if (!AtEnd() && Peek() != ';' && Peek() != '\0' && Peek() != '\n' && Peek() != kEscape) {
      terminator_ = in_[at_++];
      command.text.assign(1, terminator_);
    }
    ReadNumbers(command);
    command.numbers.clear();
  }

  // "SM" and the symbol character; "SM;" turns symbol mode off.
  void ReadSymbol(Command& command) {
    if (!AtEnd() && Peek() != ';' && !IsBlank(Peek())) command.text.assign(1, in_[at_++]);
    if (!AtEnd() && Peek() == ';') ++at_;
  }

  void SkipEncoded() {
    const std::size_t end = in_.find(';', at_);
    at_ = end == std::string_view::npos ? in_.size() : end + 1;
  }

  // Numbers up to ";" (taken), the next letter (left for the next command)
  // or the end of the file.
  void ReadNumbers(Command& command) {
    bool after_number = false;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ';') {
        ++at_;
        return;
      }
      if (IsLetter(c) || c == kEscape) return;
      if (IsBlank(c) || c == ',') {
        ++at_;
      } else if (IsDigit(c) || c == '.' || c == '+' || c == '-') {
        if (ReadNumber(command)) after_number = true;
      } else {
        ++faults_.stray_bytes;
        ++at_;
      }
    }
    if (after_number) CutShort(command);
  }

  // A sign, digits, a point and digits; false (the bytes counted as stray)
  // when there is no digit.
  bool ReadNumber(Command& command) {
    const std::size_t start = at_;
    const bool negative = Peek() == '-';
    if (Peek() == '+' || Peek() == '-') ++at_;
    const std::size_t digits = at_;
    bool point = false;
    while (!AtEnd() && (IsDigit(Peek()) || (Peek() == '.' && !point))) {
      point = point || Peek() == '.';
      ++at_;
    }
    const std::string_view text = in_.substr(digits, at_ - digits);
    if (std::none_of(text.begin(), text.end(), IsDigit)) {
      faults_.stray_bytes += at_ - start;
      return false;
    }
    double value = WholeNumber(text);
    if (value < 0) {
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::fixed);
      if (result.ec == std::errc::result_out_of_range) value = kLargestNumber;
    }
    value = std::min(value, kLargestNumber);
    command.numbers.push_back(negative ? -value : value);
    return true;
  }

  // The value of a few digits without a point, as most numbers of a plot
  // file are (exact, as from_chars would give it); -1 for any other.
  static double WholeNumber(std::string_view text) {
    if (text.size() > 9) return -1;
    std::int32_t value = 0;
    for (const char c : text) {
      if (!IsDigit(c)) return -1;
      value = value * 10 + (c - '0');
    }
    return value;
  }

  void CutShort(const Command& command) {
    faults_.cut_short = true;
    faults_.cut_in = command.Name();
  }

  std::string_view in_;
  std::size_t at_ = 0;
  char terminator_ = kEtx;
  const std::function<void(const Command&)>& take_;
  Command command_;
  ReadFaults faults_;
};

}  // namespace

ReadFaults ReadEachCommand(std::string_view bytes, const std::function<void(const Command&)>& take) {
  return Reader(bytes, take).Read();
}

CommandList ReadCommands(std::string_view bytes) {
  CommandList list;
  list.commands.reserve(bytes.size() / 8);  // the plot library's commands are about this long
  list.faults = ReadEachCommand(bytes, [&](const Command& c) { list.commands.push_back(c); });
  return list;
}

}  // namespace qx::hpgl
