// What a fault leaves in the plot file: the commands written before it,
// never a part of a command or a number the plotter cannot take.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <limits>
#include <streambuf>

#include "hpgl/hpgl.h"
#include "lib/runtimeerror.h"
#include "tests/hpgl/plotfile.h"
#include "tests/support/scripted.h"

namespace qx::hpgl {
namespace {

using qx::test::ErrorNumberOf;
using test::CentimetreWindow;
using test::PlotFile;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PlotFaultTest, EachFaultWritesNothingOfItsCommand) {
  const struct {
    const char* what;
    std::function<void(Plotter&)> draw;
    int number;
  } cases[] = {
      {"an empty window in x", [](Plotter& p) { p.Scale(1, 1, 0, 5); }, err::kDivisionByZero},
      {"an empty window in y", [](Plotter& p) { p.Scale(0, 5, 2, 2); }, err::kDivisionByZero},
      {"an axis of step 0", [](Plotter& p) { p.AxisX(0, 0, 5, 0); }, err::kDivisionByZero},
      {"ticks of step 0", [](Plotter& p) { p.TicksY(0, 0, 5, 0); }, err::kDivisionByZero},
      {"numbers of step 0", [](Plotter& p) { p.NumbersYBelow(0, 0, 5, 0, "#"); },
       err::kDivisionByZero},
      {"powers of step 0", [](Plotter& p) { p.PowersX(0, 0, 5, 0); }, err::kDivisionByZero},
      {"a point past the plotter's range", [](Plotter& p) { p.Plot(80, 0, kPenUpBefore); },
       err::kOverflow},
      {"a point not a number", [](Plotter& p) { p.Plot(kNaN, 0, kPenDownAfter); }, err::kOverflow},
      {"a radius past the range", [](Plotter& p) { p.Circle(100, 5); }, err::kOverflow},
      {"a symbol past the range", [](Plotter& p) { p.Symbol(kSquare, 200); }, err::kOverflow},
      {"a character too wide for its picture", [](Plotter& p) { p.CharSize(1000, 0); },
       err::kOverflow},
      {"a label direction without direction", [](Plotter& p) { p.LabelDirectionRelative(0, 0); },
       err::kDivisionByZero},
      {"a slant of 90 degrees", [](Plotter& p) { p.CharSlant(90); }, err::kDivisionByZero},
      {"a slant too steep for its picture", [](Plotter& p) { p.CharSlant(89.99f); },
       err::kOverflow},
      {"a shift past the range", [](Plotter& p) { p.ShiftOrigin(100, 0); }, err::kOverflow},
  };
  for (const auto& c : cases) {
    PlotFile f;
    CentimetreWindow(f.plot);
    const std::string before = f.file.str();
    EXPECT_EQ(ErrorNumberOf([&] { c.draw(f.plot); }), c.number) << c.what;
    EXPECT_EQ(f.file.str(), before) << c.what;
    // and the state is as it was
    f.plot.Plot(0, 0, kPenAsItIs);
    EXPECT_EQ(f.Since().substr(before.size()), "pa 4050 , 4079 ;\r\n") << c.what;
  }
}

TEST(PlotFaultTest, ASeriesKeepsTheValuesWrittenBeforeItsFault) {
  PlotFile f;
  CentimetreWindow(f.plot);
  f.Since();
  // 0 and 40 lie within the plotter's range, 80 cm from the centre not
  EXPECT_EQ(ErrorNumberOf([&] { f.plot.NumbersX(0, 0, 120, 40, "###"); }), err::kOverflow);
  EXPECT_EQ(f.Since(),
            "pu; pa 4050 , 4079 ;\r\ncp -1.3330, -1.0000;\r\nlb  0\x03"
            "pu; pa 20050 , 4079 ;\r\ncp -1.3330, -1.0000;\r\nlb 40\x03");
}

// A stream buffer that takes `room` bytes, then refuses, with `error` in
// errno as the system leaves it.
class Refusing : public std::streambuf {
 public:
  Refusing(std::size_t room, int error) : room_(room), error_(error) {}
  const std::string& taken() const { return taken_; }
  void Give(std::size_t room) { room_ += room; }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const auto take = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
    taken_.append(s, static_cast<std::size_t>(take));
    room_ -= static_cast<std::size_t>(take);
    if (take < n) errno = error_;
    return take;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::size_t room_;
  int error_;
  std::string taken_;
};

// Moves until the file refuses one: the error numbers of that call and of
// the next.
std::pair<int, int> Refusals(std::ostream& file) {
  PlotState state;
  Plotter plot(state, file);
  int first = 0;
  for (int i = 0; i < 100000 && first == 0; ++i)
    first = ErrorNumberOf([&] { plot.Plot(0, 0, kPenDownBefore); });
  return {first, ErrorNumberOf([&] { plot.PenUp(); })};
}

TEST(PlotFaultTest, AFullDiskIsDiskFull) {
  std::ofstream full("/dev/full", std::ios::binary);
  ASSERT_TRUE(full.is_open());
  EXPECT_EQ(Refusals(full), std::make_pair(err::kDiskFull, err::kDiskFull));
}

TEST(PlotFaultTest, ARefusalErrnoDoesNotExplainIsADeviceError) {
  for (const int error : {0, EIO}) {
    Refusing buffer(100, error);
    std::ostream file(&buffer);
    EXPECT_EQ(Refusals(file), std::make_pair(err::kDeviceIoError, err::kDeviceIoError)) << error;
  }
}

TEST(PlotFaultTest, AStreamThatThrowsReportsTheSameWay) {
  Refusing buffer(100, ENOSPC);
  std::ostream file(&buffer);
  file.exceptions(std::ios::badbit | std::ios::failbit);
  EXPECT_EQ(Refusals(file), std::make_pair(err::kDiskFull, err::kDiskFull));
}

TEST(PlotFaultTest, NothingMoreReachesARefusingFile) {
  Refusing buffer(30, ENOSPC);
  std::ostream file(&buffer);
  PlotState state;
  Plotter plot(state, file);
  plot.PlotterInit();                       // 9 bytes
  plot.HpAbsolute(1000, 1000, kPenAsItIs);  // 18 more
  EXPECT_EQ(ErrorNumberOf([&] { plot.HpAbsolute(2000, 2000, kPenAsItIs); }), err::kDiskFull);
  buffer.Give(100);
  file.clear();  // even when the disk has room again and the stream is cleared
  EXPECT_EQ(ErrorNumberOf([&] { plot.PenUp(); }), err::kDiskFull);
  EXPECT_EQ(buffer.taken(), "in;ip;sc;pa 1000 , 1000 ;\r\npa ");
}

}  // namespace
}  // namespace qx::hpgl
