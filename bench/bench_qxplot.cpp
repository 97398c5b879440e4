// qxplot's documents of the two busiest pages the plotting programs write:
// a TRIVIEW page of six diagrams and a HEMIS net of 200 entries, made here
// with the plot library as those programs make them. Each page is read,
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

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hpgl/hpgl.h"
#include "hpgl/interpreter.h"
#include "render/document.h"

extern char** environ;

namespace {

using namespace qx::hpgl;
namespace fs = std::filesystem;

constexpr float kPi = 3.14159f;

// A Zijderveld-like decay: a spiral going in to the origin.
void Diagram(Plotter& p, float x0, float y0, int kind) {
  p.PlotArea(x0, y0, 7, 7);
  p.Scale(-1, 1, -1, 1);
  p.FrameArea();
  p.CharSize(0.12f, 0);
  p.AxisX(0, -1, 1, 0.25f);
  p.AxisY(0, -1, 1, 0.25f);
  p.NumbersX(-1, -1, 1, 0.5f, "#.#");
  p.NumbersY(-1, -1, 1, 0.5f, "#.#");
  p.LineType(kind % 2 == 0 ? -1 : 2, 1);
  for (int step = 0; step < 40; ++step) {
    const float r = 0.9f * std::exp(-0.06f * static_cast<float>(step));
    const float a = 0.2f * static_cast<float>(step) + static_cast<float>(kind);
    p.Plot(r * std::cos(a), r * std::sin(a), step == 0 ? kPenUpBefore : kPenDownBefore);
    p.Symbol(kind % 2 == 0 ? kSquare : kCircle, 0.03f);
    if (step % 4 == 0) p.Label(" T" + std::to_string(100 + 25 * step));
    p.Plot(r * std::cos(a), r * std::sin(a), kPenUpBefore);
  }
  p.LineType(-1, 0);
  p.PenUp();
}

std::string TriviewPage() {
  PlotState state;
  std::ostringstream file;
  Plotter p(state, file);
  p.PlotterInit();
  p.LabelDirection(90);
  p.PlotArea(0, 0, 25, 18.4f);
  p.Scale(0, 25, 0, 18.4f);
  p.SelectPen(2);
  p.CharSize(0.25f, 0);
  p.Plot(0.2f, 1.5f, kPenUpBefore);
  p.Label("TH01-3A    Thuringia, red beds");
  p.SelectPen(1);
  p.CharSize(0.15f, 0);
  p.Plot(0.75f, 1.5f, kPenUpBefore);
  for (int step = 0; step < 40; ++step) p.Label("T" + std::to_string(100 + 25 * step) + " ");
  for (int d = 0; d < 6; ++d) Diagram(p, 1.5f + 8 * static_cast<float>(d % 3), 1.5f + 8.5f * static_cast<float>(d / 3), d);
  p.PenUp();
  p.SelectPen(0);
  return file.str();
}

std::string HemisNet() {
  PlotState state;
  std::ostringstream file;
  Plotter p(state, file);
  const float R = 8;
  p.PlotterInit();
  p.SelectPen(1);
  p.LabelDirection(90);
  p.LineType(-1, 0);
  p.PlotArea(0, 0, 18, 18);
  p.Scale(-9.5f, 8.5f, -9.5f, 8.5f);
  p.CharSize(16.0f / 80, 0);
  p.Plot(0, 0, kPenUpBefore);
  p.Circle(R, 5);
  for (int az = 0; az < 360; az += 10) {
    const float a = static_cast<float>(az) * kPi / 180;
    const float r1 = az % 90 == 0 ? 0.98f * R : 0.99f * R, r2 = az % 90 == 0 ? 1.02f * R : 1.01f * R;
    p.Plot(r1 * std::cos(a), r1 * std::sin(a), kPenUpBefore);
    p.Plot(r2 * std::cos(a), r2 * std::sin(a), kPenDownBefore);
  }
  p.SelectPen(2);
  p.LabelCentred(-R, 0, 0.5f, "N");
  p.SelectPen(1);
  for (int lat = 0; lat <= 80; lat += 10) {
    const float r = R * std::tan((45 - static_cast<float>(lat) / 2) * kPi / 180);
    for (const auto& [x, y] : {std::pair{0.0f, -r}, {0.0f, r}, {-r, 0.0f}, {r, 0.0f}}) {
      p.Plot(x, y, kPenUpBefore);
      p.Symbol(kCross, 0);
    }
  }
  p.CharSize(0.2f, 0);
  for (int i = 1; i <= 200; ++i) {
    const float dec = static_cast<float>(i * 37 % 360) * kPi / 180;
    const float inc = static_cast<float>((i * 53) % 180 - 90);
    const float r = R * std::tan((45 - std::fabs(inc) / 2) * kPi / 180);
    const float x = -r * std::cos(dec), y = r * std::sin(dec);
    p.Plot(x, y, kPenUpBefore);
    p.Symbol(inc >= 0 ? kSquare : kTriangle, 0);
    p.LabelCentred(x, y, 0.5f, " " + std::to_string(i));
    // its confidence circle
    const float a95 = 0.3f + 0.01f * static_cast<float>(i % 20);
    for (int k = 0; k <= 36; ++k) {
      const float t = static_cast<float>(k) * 10 * kPi / 180;
      p.Plot(x + a95 * std::cos(t), y + a95 * std::sin(t), k == 0 ? kPenUpBefore : kPenDownBefore);
    }
  }
  p.PenUp();
  p.Plot(1.1f * R, -9.2f, kPenUpBefore);
  p.Label("Geographic Coordinates");
  for (int line = 0; line < 34; ++line) {
    p.Plot(1.1f * R + 0.8f + static_cast<float>(line) * R / 15, -9.2f, kPenUpBefore);
    p.Label("1.TH01 2.TH02 3.TH03 4.TH04 5.TH05 6.TH06");
  }
  return file.str();
}

const std::string& Page(int which) {
  static const std::string pages[] = {TriviewPage(), HemisNet()};
  return pages[which];
}

void BM_Document(benchmark::State& state) {
  const std::string& page = Page(static_cast<int>(state.range(0)));
  const auto format = static_cast<qx::render::Format>(state.range(1));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const Drawing drawing = ReadDrawing(page);
    bytes = qx::render::DocumentBytes(drawing.pages, format, {150, {}}).size();
    benchmark::DoNotOptimize(bytes);
  }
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
  for (auto _ : state) {
    fs::remove(png);
    if (!RunProgram(argv) || !fs::exists(png)) {
      state.SkipWithError(("could not run " + argv[0]).c_str());
      return;
    }
  }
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
