// The text of the plot commands: a buffer that builds one command (or a
// few) before any of it is written, the numbers in it (rounded and
// unrounded free form, the fixed pictures), and the step count of an axis
// or series. A number the plotter could not take throws RunTimeError 6
// before it reaches the text.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace qx::hpgl {

inline constexpr char kLineEnd[] = "\r\n";
inline constexpr char kEtx = '\x03';  // the label terminator

// The pieces of a command besides texts and rounded floats.
struct Fixed {
  float value;  // through "###.####"
};
struct Unrounded {
  float value;  // free form as it is
};

// The text being built. It keeps its room from one command to the next,
// so that a plot of a million moves allocates nothing per move.
class CommandText {
 public:
  void clear() { size_ = 0; }
  std::string_view view() const { return {buffer_.data(), size_}; }

  template <std::size_t N>
  void Add(const char (&literal)[N]) {  // a literal's length is known here
    std::memcpy(Room(N - 1), literal, N - 1);
    size_ += N - 1;
  }
  void Add(std::string_view verbatim) {
    std::memcpy(Room(verbatim.size()), verbatim.data(), verbatim.size());
    size_ += verbatim.size();
  }
  void Add(char verbatim) {
    *Room(1) = verbatim;
    ++size_;
  }
  void Add(float rounded);  // the nearest integer in free form
  void Add(Fixed number);
  void Add(Unrounded number);

  // `value` through "####.###", the pen velocity's picture.
  void AddVelocity(float value);

 private:
  // Where `n` more characters go.
  char* Room(std::size_t n) {
    if (size_ + n > buffer_.size()) buffer_.resize(2 * (size_ + n));
    return buffer_.data() + size_;
  }
  void AddPicture(float value, int room, int decimals);

  std::string buffer_ = std::string(256, '\0');
  std::size_t size_ = 0;
};

// Appends the pieces: Append(text, "pa", X, ",", Y, ";").
template <typename... Parts>
std::string_view Append(CommandText& text, const Parts&... parts) {
  (text.Add(parts), ...);
  return text.view();
}

// The same in an emptied text: the whole text of what is written next.
template <typename... Parts>
std::string_view Compose(CommandText& text, const Parts&... parts) {
  text.clear();
  return Append(text, parts...);
}

// The nearest integer, halves away from zero.
float Nint(float value);

// INT((to - from) / step): error 11 for step 0, 6 for a count no loop
// could run.
long long StepCount(float from, float to, float step);

}  // namespace qx::hpgl
