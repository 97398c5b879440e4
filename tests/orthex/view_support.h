// What the tests of the two views share: a graphics screen driven by the
// test (its keys, and a key that arrives while a picture is drawn), sample
// tables and files, and orthex run in the headless screen.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/orthex/fit_fixture.h"
#include "tests/orthex/startup.h"
#include "platform/graphics/graphicsscreen.h"
#include "lib/loader.h"
#include "lib/sampleio.h"
#include "tests/support/scenario.h"
#include "orthex/state.h"

namespace orthex::test {

// Keys from a list; after `poll_after` polls the poll gives `poll_key`
// once, as a user pressing it in the middle of a drawing.
class TestScreen : public qx::GraphicsScreen {
 public:
  TestScreen(std::initializer_list<std::string> keys, std::string poll_key = "", int poll_after = 0)
      : GraphicsScreen(qx::ScreenMode::kEga), keys_(keys), poll_key_(std::move(poll_key)),
        poll_after_(poll_after) {}

  void Print(std::string_view text) override {
    GraphicsScreen::Print(text);
    printed += text;
  }
  void NewLine() override {
    GraphicsScreen::NewLine();
    printed += '\n';
  }
  std::string ReadKey() override {
    if (on_wait) on_wait(*this);
    if (keys_.empty()) throw qx::EndOfInput();
    std::string k = keys_.front();
    keys_.pop_front();
    return k;
  }
  std::string PollKey() override {
    ++polls;
    if (poll_key_.empty() || polls <= poll_after_) return "";
    return std::exchange(poll_key_, "");
  }
  void SelectText() override { text_selected = true; }

  std::string printed;
  int polls = 0;
  bool text_selected = false;
  std::function<void(TestScreen&)> on_wait;  // called at each key wait

 private:
  std::deque<std::string> keys_;
  std::string poll_key_;
  int poll_after_;
};

// Steps T100, T200, ... with the given core moments, their MAG and
// directions recomputed from the header.
inline qx::StepTable LoadedTable(std::initializer_list<qx::Vec3> moments, qx::SampleHeader header = {}) {
  qx::StepTable t = TableOf(moments, header);
  for (int i = 1; i <= t.count; ++i) qx::RecomputeStep(t, i);
  return t;
}

// orthex's state with a sample, on a screen that the test drives; the view
// under test runs on it with a text console that has no input.
struct ViewHarness {
  ViewHarness(std::unique_ptr<TestScreen> s, qx::StepTable table, const std::string& name) {
    screen = s.get();
    state.screen_type = "E";
    state.graphics = std::move(s);
    state.table = std::move(table);
    state.table.header.name = name;
  }

  std::istringstream in;
  std::ostringstream out;
  qx::StreamConsole text{in, out};
  OrthexState state;
  TestScreen* screen;
};

// The sample as a .QXD file, named as its header.
inline void WriteSampleFile(const std::filesystem::path& folder, qx::StepTable table,
                            const std::string& name) {
  table.header.name = name;
  table.header.identification = "view test";
  qx::WriteSample(folder / (name + ".QXD"), table);
}

// A fresh folder holding copies of example samples.
inline void CopyExamples(const std::filesystem::path& folder, std::initializer_list<const char*> names) {
  for (const char* n : names)
    std::filesystem::copy_file(std::filesystem::path(QX_SOURCE_DIR) / "examples" / n, folder / n);
}

inline const std::string kUp = "\x1b[A", kDown = "\x1b[B", kLeft = "\x1b[D", kRight = "\x1b[C";
inline const std::string kPageUp = "\x1b[5~", kPageDown = "\x1b[6~", kHome = "\x1b[H",
                         kEnd = "\x1b[F";

// orthex in the headless screen of `dir`, its pictures in dir/shots.
inline qx::test::RunResult RunHeadless(const std::filesystem::path& dir, const std::string& input,
                                       std::vector<std::string> args = {}) {
  return qx::test::Run(QX_BIN_ORTHEX, input,
                       {.args = std::move(args),
                        .cwd = dir,
                        .env = {{"QX_SCREEN", "headless"},
                                {"QX_SCREENSHOTS", (dir / "shots").string()},
                                {"QX_NO_PAUSE", "1"}}});
}

// The bytes of picture n (from 1) of a headless run; empty when there is none.
inline std::string ShotBytes(const std::filesystem::path& dir, int n) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", n);
  const std::filesystem::path file = dir / "shots" / name;
  return std::filesystem::exists(file) ? qx::test::ReadFile(file) : "";
}

// A hash of picture n (from 1) of a headless run; 0 when there is none.
inline std::size_t Shot(const std::filesystem::path& dir, int n) {
  const std::string png = ShotBytes(dir, n);
  return png.empty() ? 0 : std::hash<std::string>{}(png);
}

using qx::test::Count;
using qx::test::Has;

}  // namespace orthex::test
