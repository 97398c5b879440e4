// The console for pipes and files: no escape codes, the screen's text line by
// line, one line per line read, one byte per key.
//
// Finished lines go to the stream as they end; the stream is flushed only
// before a read that may have to wait for its input (and by the
// destructor), so that a buffered stream writes what the program printed in
// one piece while it waits. Input already in the stream's buffer (the rest
// of a script, answers typed ahead) is taken without a flush: nobody is
// waiting for the output before giving it.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "platform/console.h"

namespace qx {

class StreamConsole : public Console {
 public:
  StreamConsole(std::istream& in, std::ostream& out) : in_(in), out_(out) {
    line_.reserve(2 * kScreenColumns);
  }
  ~StreamConsole() override;

  void Print(std::string_view text) override;
  void NewLine() override;
  void Colour(int) override {}
  void Locate(int row, int column) override;
  void Clear() override;
  int Column() const override { return column_; }
  int Row() const override { return row_; }

  // Takes the next input line (CR LF or LF), its control bytes made blanks,
  // and echoes it with its line end.
  std::string ReadLine() override;
  // Takes the next byte; a line end is Enter, escape sequences are extended keys.
  std::string ReadKey() override;
  // Scripted input is taken only when the program waits for it, so that a
  // run from a file is the same every time.
  std::string PollKey() override;
  void Alert() override {}

 private:
  // The run of `count` characters just put at `pos` in the current line:
  // its NULs made blanks, and whether the line stays printable ASCII.
  void ShowControls(std::size_t pos, std::size_t count);
  void FlushLine();
  // Flushes the output unless the next input is already in hand.
  void FlushBeforeWaiting();
  int NextByte();

  std::istream& in_;
  std::ostream& out_;
  std::string line_;  // the current screen line, not yet written
  bool ascii_ = true;  // line_ holds printable ASCII only
  int row_ = 1;
  int column_ = 1;
  bool after_cr_ = false;  // a CR was taken as Enter: skip the LF after it
  int held_ = -1;  // a byte the key decoder read past an Escape
};

}  // namespace qx
