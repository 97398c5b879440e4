// The field splitter on any line: the first byte chooses how many numbers
// and whether a word leads. The numbers are as many as asked and finite,
// the word holds no blank, the comment is trimmed.
#include "lib/sampleio.h"
#include "tests/fuzz/check.h"

namespace qx::fuzz {

void CheckInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const int count = data[0] % 8;
  const bool with_word = (data[0] & 8) != 0;
  const std::string line = Text(data + 1, size - 1);
  const Fields f = SplitFields(line, count, with_word);
  Require(f.numbers.size() == static_cast<std::size_t>(count), "numbers other than asked");
  for (float v : f.numbers) RequireFinite(v, "a number of a field");
  Require(f.word.find(' ') == std::string::npos, "a word with a blank");
  Require(with_word || f.word.empty(), "a word where none leads");
  Require(f.comment.empty() || (f.comment.front() != ' ' && f.comment.back() != ' '),
          "a comment not trimmed");
}

}  // namespace qx::fuzz
