#include "platform/streamconsole.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/keydecode.h"

namespace qx {
namespace {

// Is every byte printable ASCII (blank to tilde)? Eight bytes at a time: a
// word has a byte below n when (x - n...n) & ~x & 80...80 is not zero, and
// one above n when ((x + (127 - n)...) | x) & 80...80 is not zero.
bool PrintableAscii(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t x;
    std::memcpy(&x, text.data() + i, 8);
    const std::uint64_t below = (x - kOnes * ' ') & ~x & kHighs;
    const std::uint64_t above = ((x + kOnes * (127 - '~')) | x) & kHighs;
    if ((below | above) != 0) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i] - ' ') >= 0x5F) return false;
  return true;
}

}  // namespace

StreamConsole::~StreamConsole() {
  if (!line_.empty()) FlushLine();
  out_.flush();
}

void StreamConsole::Print(std::string_view text) {
  // What fits on the rest of the screen line at once (one character when
  // the cursor was put beyond it), then the wrap at 80.
  while (!text.empty()) {
    const auto pos = static_cast<std::size_t>(column_ - 1);
    const auto room = column_ <= kScreenColumns ? static_cast<std::size_t>(kScreenColumns) - pos : 1;
    const std::size_t count = std::min(room, text.size());
    if (line_.size() < pos + count) line_.resize(pos + count, ' ');
    std::memcpy(line_.data() + pos, text.data(), count);
    ShowControls(pos, count);
    column_ += static_cast<int>(count);
    text.remove_prefix(count);
    if (column_ > kScreenColumns) NewLine();
  }
}

void StreamConsole::ShowControls(std::size_t pos, std::size_t count) {
  // Nearly every run is printable ASCII; otherwise NUL prints as a blank and
  // the other controls as pictures.
  char* const run = line_.data() + pos;
  if (PrintableAscii(std::string_view(run, count))) return;
  for (std::size_t i = 0; i < count; ++i) {
    if (run[i] == '\0') run[i] = ' ';
    if (!PrintableAscii(std::string_view(run + i, 1))) ascii_ = false;
  }
}

void StreamConsole::FlushLine() {
  // Printable ASCII is the same in code page 437 and UTF-8, and most lines
  // are nothing else: they go out as they are, with their line end, in one
  // piece, straight to the stream's buffer.
  if (!ascii_) line_ = Cp437ToUtf8(line_);
  line_ += '\n';
  out_.rdbuf()->sputn(line_.data(), static_cast<std::streamsize>(line_.size()));
  line_.clear();
  ascii_ = true;
}

void StreamConsole::NewLine() {
  FlushLine();
  column_ = 1;
  if (row_ < kScreenRows) ++row_;
}

void StreamConsole::Locate(int row, int column) {
  if (row != row_ && !line_.empty()) FlushLine();
  row_ = row;
  column_ = column < 1 ? 1 : column;
}

void StreamConsole::Clear() {
  if (!line_.empty()) FlushLine();
  row_ = 1;
  column_ = 1;
}

int StreamConsole::NextByte() {
  if (held_ >= 0) return std::exchange(held_, -1);
  const int c = in_.get();
  return c == std::char_traits<char>::eof() ? -1 : c;
}

void StreamConsole::FlushBeforeWaiting() {
  const bool in_hand = held_ >= 0 || (in_.rdbuf() != nullptr && in_.rdbuf()->in_avail() > 0);
  if (!in_hand) out_.flush();
}

std::string StreamConsole::ReadLine() {
  FlushBeforeWaiting();
  std::string text;
  int c = NextByte();
  if (c < 0) throw EndOfInput();
  if (after_cr_ && c == '\n') c = NextByte();
  after_cr_ = false;
  while (c >= 0 && c != '\n') {
    text += static_cast<char>(c);
    c = NextByte();
  }
  if (c < 0 && text.empty()) throw EndOfInput();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  text = Utf8ToCp437(text);
  // A control byte in a line would end or cut the line of a file it is
  // written to: it is a blank, on the screen and in the answer.
  for (char& ch : text)
    if (IsControlByte(ch)) ch = ' ';
  Print(text);
  NewLine();
  return text;
}

std::string StreamConsole::ReadKey() {
  FlushBeforeWaiting();
  std::string key;
  for (;;) {
    key = DecodeKey([this](bool) { return NextByte(); }, held_);
    if (key.empty()) throw EndOfInput();
    const bool lf_after_cr = after_cr_ && key == "\n";
    after_cr_ = key == "\r";
    if (!lf_after_cr) break;
  }
  if (key == "\n" || key == "\r") key = std::string(1, keys::kEnter);
  return key;
}

std::string StreamConsole::PollKey() {
  return "";
}

}  // namespace qx
