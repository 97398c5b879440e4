// The lines of a text file as the programs read them: CR LF or LF ends, up
// to the end of the file or a DOS end-of-file mark.
#pragma once

#include <istream>
#include <string>

namespace qx {

class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}

  // The next line without its end; false at the end of the text.
  bool Next(std::string& line);

  // The next line that is not blank: a blank line holds no data.
  bool NextData(std::string& line);

  // A header line, which must be there: RunTimeError 62 when it is not.
  std::string Required();
  void Skip(int lines);

  // The number (from 1) of the line Next gave last.
  int Number() const { return number_; }

 private:
  std::istream& in_;
  bool ended_ = false;
  int number_ = 0;
};

}  // namespace qx
