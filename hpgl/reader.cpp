#include "hpgl/reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>

namespace qx::hpgl {
namespace {

constexpr char kEtx = '\x03';
constexpr char kEscape = '\x1b';

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The upper case of a letter: the same but for one bit.
char Upper(char letter) { return static_cast<char>(letter & ~0x20); }
// Between commands and between numbers: blanks and line ends of any kind.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What a byte is to the grammar, as flags, found in one step for each
// byte of a file.
constexpr std::uint8_t kLetter = 1;
constexpr std::uint8_t kBetweenCommands = 2;  // blanks and ";"
constexpr std::uint8_t kBetweenNumbers = 4;   // blanks and ","
constexpr std::uint8_t kInNumber = 8;         // digits, the point and the signs
constexpr std::uint8_t kNextCommand = 16;     // letters and escapes

std::uint8_t KindOf(char c) {
  static constexpr auto kKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      if (IsLetter(c)) kinds[b] |= kLetter | kNextCommand;
      if (c == kEscape) kinds[b] |= kNextCommand;
      if (IsBlank(c) || c == ';') kinds[b] |= kBetweenCommands;
      if (IsBlank(c) || c == ',') kinds[b] |= kBetweenNumbers;
      if (IsDigit(c) || c == '.' || c == '+' || c == '-') kinds[b] |= kInNumber;
    }
    return kinds;
  }();
  return kKinds[static_cast<unsigned char>(c)];
}

// A mnemonic as one number, to tell the commands apart in one switch.
constexpr int Key(char a, char b) { return a << 8 | b; }

class Reader {
 public:
  Reader(std::string_view bytes, const std::function<void(const Command&)>& take) : in_(bytes), take_(take) {}

  ReadFaults Read() {
    while (!AtEnd()) {
      const char c = in_[at_];
      const std::uint8_t kind = KindOf(c);
      if ((kind & kLetter) && at_ + 1 < in_.size() && (KindOf(in_[at_ + 1]) & kLetter))
        ReadCommand();
      else if (c == kEscape)
        SkipEscape();
      else
        SkipBetweenCommands(kind);
    }
    return std::move(faults_);
  }

 private:
  bool AtEnd() const { return at_ >= in_.size(); }
  char Peek() const { return in_[at_]; }

  void SkipBetweenCommands(std::uint8_t kind) {
    if (!(kind & kBetweenCommands)) ++faults_.stray_bytes;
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
    switch (Key(command.name[0], command.name[1])) {
      case Key('L', 'B'):
      case Key('B', 'L'):
      case Key('W', 'D'):  // the commands whose text runs to the label terminator
        ReadText(command);
        break;
      case Key('D', 'T'):
        ReadTerminator(command);
        break;
      case Key('S', 'M'):
        ReadSymbol(command);
        break;
      case Key('P', 'E'):
        SkipEncoded();
        break;
      case Key('I', 'N'):
      case Key('D', 'F'):
        ReadNumbers(command);
        terminator_ = kEtx;
        break;
      default:
        if (!AtEnd() && Peek() == ';')  // no numbers, as in half the commands of a plot
          ++at_;
        else
          ReadNumbers(command);
    }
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
    const char* p = in_.data() + at_;
    const char* const end = in_.data() + in_.size();
    bool after_number = false;
    while (p != end) {
      const std::uint8_t kind = KindOf(*p);
      if (kind & kBetweenNumbers) {
        ++p;
      } else if (kind & kInNumber) {
        if (ReadNumber(p, end, command)) after_number = true;
      } else if (*p == ';') {
        at_ = Offset(p + 1);
        return;
      } else if (kind & kNextCommand) {
        at_ = Offset(p);
        return;
      } else {
        ++faults_.stray_bytes;
        ++p;
      }
    }
    at_ = in_.size();
    if (after_number) CutShort(command);
  }

  // A sign, digits, a point and digits, from `p` on and `p` past them;
  // false (the bytes counted as stray) when there is no digit.
  bool ReadNumber(const char*& p, const char* end, Command& command) {
    const char* const start = p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* const text = p;
    std::uint64_t digits = 0;  // their value, while there are few enough
    const auto read_digits = [&] {
      for (; p != end && IsDigit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    };
    read_digits();
    const char* point = nullptr;
    if (p != end && *p == '.') {
      point = p++;
      read_digits();
    }
    const std::ptrdiff_t count = (p - text) - (point == nullptr ? 0 : 1);
    if (count == 0) {
      faults_.stray_bytes += static_cast<std::size_t>(p - start);
      return false;
    }
    const std::ptrdiff_t decimals = point == nullptr ? 0 : p - point - 1;
    double value = count <= kExactDigits ? Exact(digits, decimals) : Parsed(text, p);
    value = std::min(value, kLargestNumber);
    command.numbers.push_back(negative ? -value : value);
    return true;
  }

  // Up to this many digits, their value and the power of ten of the
  // decimals are both doubles exactly, and so is the one rounding of their
  // quotient: the double from_chars gives for the text.
  static constexpr std::ptrdiff_t kExactDigits = 15;

  static double Exact(std::uint64_t digits, std::ptrdiff_t decimals) {
    static constexpr double kPowersOfTen[kExactDigits + 1] = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto whole = static_cast<double>(digits);
    return decimals == 0 ? whole : whole / kPowersOfTen[decimals];
  }

  // Longer numbers through from_chars; one beyond a double's range is the
  // largest number.
  static double Parsed(const char* first, const char* last) {
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    return result.ec == std::errc::result_out_of_range ? kLargestNumber : value;
  }

  std::size_t Offset(const char* p) const { return static_cast<std::size_t>(p - in_.data()); }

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
