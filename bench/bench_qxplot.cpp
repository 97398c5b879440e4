// qxplot's documents of the two busiest pages the plotting programs write:
// a TRIVIEW page of six diagrams and a HEMIS net of 200 entries, made by
// those programs' own drawing routines. Each page is read,
// drawn and made into a PDF and a PNG (150 dpi, qxplot's default), in
// memory; target: under 20 ms a page.
//
// The same PNG by the programs themselves, each a process as a user starts
// it: qxplot and Debian's hp2xx (-t, true size, 150 dpi) on the same file,
// in the same run, so that their ratio can be read off.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/directiondata.h"
#include "bench/plotsamples.h"
#include "hemis/plot.h"
#include "hemis/protocols.h"
#include "hpgl/hpgl.h"
#include "hpgl/interpreter.h"
#include "render/canvas.h"
#include "render/document.h"
#include "render/pngwrite.h"
#include "render/raster.h"
#include "triview/page.h"

extern char** environ;

namespace {

using namespace qx::hpgl;
namespace fs = std::filesystem;

// triview's six-diagram page of a sample of 40 steps.
std::string TriviewPage() {
  PlotState state;
  std::ostringstream file;
  Plotter plot(state, file);
  triview::DrawPage(plot, qx::bench::PlotSample(1, 40), triview::Page{.date = "06-14-1995"});
  return file.str();
}

// hemis's new plot of 200 entries with their circles and ovals.
std::string HemisNet() {
  hemis::PoleList list;
  std::istringstream directions(qx::bench::DirectionFile200());
  hemis::ReadPoles(directions, 0, list);
  PlotState state;
  std::ostringstream file;
  Plotter plot(state, file);
  hemis::PlotData(plot, hemis::PlotOptions{}, list, true);
  return file.str();
}

const std::string& Page(int which) {
  static const std::string pages[] = {TriviewPage(), HemisNet()};
  return pages[which];
}

// User CPU time of the process's threads (`who` RUSAGE_SELF) or of its
// ended children (RUSAGE_CHILDREN), in ms.
double UserMs(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec) * 1e3 + static_cast<double>(usage.ru_utime.tv_usec) / 1e3;
}

// The user CPU time a loop's iteration took on all threads, as a counter.
class UserTime {
 public:
  explicit UserTime(int who) : who_(who), start_(UserMs(who)) {}
  void Report(benchmark::State& state) const {
    state.counters["user_ms"] = (UserMs(who_) - start_) / static_cast<double>(state.iterations());
  }

 private:
  int who_;
  double start_;
};

void BM_Document(benchmark::State& state) {
  const std::string& page = Page(static_cast<int>(state.range(0)));
  const auto format = static_cast<qx::render::Format>(state.range(1));
  std::size_t bytes = 0;
  const UserTime user(RUSAGE_SELF);
  for (auto _ : state) {
    const Drawing drawing = ReadDrawing(page);
    bytes = qx::render::DocumentBytes(drawing.pages, format, {150, {}}).size();
    benchmark::DoNotOptimize(bytes);
  }
  user.Report(state);
  state.counters["plot_bytes"] = static_cast<double>(page.size());
  state.counters["document_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Document)
    ->ArgNames({"page", "format"})
    ->ArgsProduct({{0, 1},
                   {static_cast<int>(qx::render::Format::kPdf),
                    static_cast<int>(qx::render::Format::kPng)}})
    ->Unit(benchmark::kMillisecond);

// Reading and drawing alone, without a document.
void BM_Read(benchmark::State& state) {
  const std::string& page = Page(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ReadDrawing(page).pages.size());
}
BENCHMARK(BM_Read)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The PNG's parts: the page's marks drawn into pixels, and the pixels
// made into a PNG.
constexpr double kPixelsPerUnit = 150 / 25.4 / 40;

void BM_Raster(benchmark::State& state) {
  const Drawing drawing = ReadDrawing(Page(static_cast<int>(state.range(0))));
  const auto size = qx::render::SheetPixels(150);
  const UserTime user(RUSAGE_SELF);
  for (auto _ : state) {
    qx::render::Raster raster(size.width, size.height, kPixelsPerUnit);
    raster.Draw(drawing.pages[0], {});
    benchmark::DoNotOptimize(raster.Picture().tiles.data());
  }
  user.Report(state);
}
BENCHMARK(BM_Raster)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The marks recorded in the raster's tiles alone, none drawn.
void BM_Marks(benchmark::State& state) {
  const Drawing drawing = ReadDrawing(Page(static_cast<int>(state.range(0))));
  const auto size = qx::render::SheetPixels(150);
  for (auto _ : state) {
    qx::render::Raster raster(size.width, size.height, kPixelsPerUnit);
    raster.Draw(drawing.pages[0], {});
    benchmark::DoNotOptimize(&raster);
  }
}
BENCHMARK(BM_Marks)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PngOf(benchmark::State& state) {
  const Drawing drawing = ReadDrawing(Page(static_cast<int>(state.range(0))));
  const auto size = qx::render::SheetPixels(150);
  qx::render::Raster raster(size.width, size.height, kPixelsPerUnit);
  raster.Draw(drawing.pages[0], {});
  const auto& picture = raster.Picture();
  const UserTime user(RUSAGE_SELF);
  for (auto _ : state) benchmark::DoNotOptimize(qx::render::PngOf(picture, raster.workers()).size());
  user.Report(state);
}
BENCHMARK(BM_PngOf)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole PNG of a page, each step's wall time a counter (ms): where
// the time of BM_Document goes when the steps follow each other.
void BM_PngSteps(benchmark::State& state) {
  const std::string& page = Page(static_cast<int>(state.range(0)));
  const auto size = qx::render::SheetPixels(150);
  double read = 0, marks = 0, tiles = 0, png = 0;
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const Drawing drawing = ReadDrawing(page);
    const Clock::time_point read_end = Clock::now();
    qx::render::Raster raster(size.width, size.height, kPixelsPerUnit);
    raster.Draw(drawing.pages[0], {});
    const Clock::time_point marks_end = Clock::now();
    const auto& picture = raster.Picture();
    const Clock::time_point tiles_end = Clock::now();
    benchmark::DoNotOptimize(qx::render::PngOf(picture, raster.workers()).size());
    const Clock::time_point end = Clock::now();
    read += ms(start, read_end);
    marks += ms(read_end, marks_end);
    tiles += ms(marks_end, tiles_end);
    png += ms(tiles_end, end);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["read_ms"] = read / n;
  state.counters["marks_ms"] = marks / n;
  state.counters["tiles_ms"] = tiles / n;
  state.counters["png_ms"] = png / n;
}
BENCHMARK(BM_PngSteps)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The page files of the programs' runs, written once.
fs::path PageFile(int which) {
  const fs::path file = fs::temp_directory_path() / ("qx-bench-page-" + std::to_string(which) + ".hpg");
  std::ofstream(file, std::ios::binary) << Page(which);
  return file;
}

// Runs the program to its end with its output to /dev/null; false when it
// could not start or did not end well.
bool RunProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void Program(benchmark::State& state, const std::vector<std::string>& argv, const fs::path& png) {
  const UserTime user(RUSAGE_CHILDREN);
  for (auto _ : state) {
    fs::remove(png);
    if (!RunProgram(argv) || !fs::exists(png)) {
      state.SkipWithError(("could not run " + argv[0]).c_str());
      return;
    }
  }
  user.Report(state);
}

void BM_QxplotProgramPng(benchmark::State& state) {
  const fs::path page = PageFile(static_cast<int>(state.range(0)));
  const fs::path png = fs::temp_directory_path() / "qx-bench-qxplot.png";
  Program(state, {QX_BIN_QXPLOT, page.string(), "-o", png.string(), "--dpi", "150"}, png);
}
BENCHMARK(BM_QxplotProgramPng)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Hp2xxProgramPng(benchmark::State& state) {
  const fs::path page = PageFile(static_cast<int>(state.range(0)));
  const fs::path png = fs::temp_directory_path() / "qx-bench-hp2xx.png";
  Program(state, {"hp2xx", "-q", "-t", "-m", "png", "-d", "150", "-f", png.string(), page.string()},
          png);
}
BENCHMARK(BM_Hp2xxProgramPng)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
