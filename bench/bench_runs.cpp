// The programs as a user runs them from a script, each run a process: the
// time the user waits for an answer.
//
//   ScriptedOrthex500   one orthex run over a folder of 500 samples: R, then
//                       N 499 times, each sample a line fit (D over all its
//                       steps) in the Zijderveld view, appended with W
//   ScriptedOrthex1     one orthex run: read a sample, fit, append
//   ScriptedAntipod     one antipod run: the default means, one result
//   ProcessFloor        a process that does nothing (/bin/true), started
//                       and waited for the same way: what any run costs
//                       on this machine before the program does anything
//
// The output goes into a pipe that the benchmark reads, as a terminal or a
// pager would read it: each write the program makes costs what it costs
// there.
//
// QX_BENCH_ORTHEX and QX_BENCH_ANTIPOD name other builds of the programs,
// so that two builds can be compared in one run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/plotsamples.h"
#include "bench/tempfolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kSamples = 500;
constexpr int kStepsPerSample = 14;

std::string Program(const char* variable, const char* built) {
  const char* other = std::getenv(variable);
  return other != nullptr && *other != '\0' ? other : built;
}

// Reads the pipe to its end, as a terminal or a pager would; the bytes read.
std::size_t Drain(int fd) {
  std::size_t total = 0;
  char chunk[1 << 16];
  for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) != 0;)
    if (n > 0) total += static_cast<std::size_t>(n);
    else if (errno != EINTR) break;
  return total;
}

// Runs `program` in `folder` with `script` as its standard input and its
// output into a pipe that this process reads; the bytes it printed, or
// nothing when it could not start or did not end well.
std::optional<std::size_t> RunScripted(const std::string& program, const fs::path& folder,
                                       const fs::path& script) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, script.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  const std::size_t bytes = started == 0 ? Drain(out[0]) : 0;
  close(out[0]);
  int status = 0;
  if (started != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return bytes;
}

// A folder of `samples` samples B1001, B1002, ... and the script file.
struct ScriptedFolder {
  ScriptedFolder(int samples, const std::string& input) {
    for (int n = 1; n <= samples; ++n) qx::bench::WritePlotSample(folder.path, n, kStepsPerSample);
    script = folder.path / "script.txt";
    std::ofstream(script, std::ios::binary) << input;
  }
  qx::bench::Folder folder;
  fs::path script;
};

// orthex's start-up answers (screen E, the .QXD protocol and suffix, the
// direction file ORTHEX.DIR), then one fit in the Zijderveld view over the
// whole sample (D, Enter twice), written with a comment, back to the
// option line.
constexpr const char* kStart = "E\n\n\n";
constexpr const char* kFitAndWrite = "ZD\n\nWbench\nQ";
constexpr const char* kQuit = "QY";

void RunOrthex(benchmark::State& state, int samples) {
  std::string input = std::string(kStart) + "RB1001\n" + kFitAndWrite;
  for (int n = 2; n <= samples; ++n) input += std::string("RN\n") + kFitAndWrite;
  input += kQuit;
  const ScriptedFolder run(samples, input);
  const std::string orthex = Program("QX_BENCH_ORTHEX", QX_BIN_ORTHEX);
  setenv("QX_SCREEN", "headless", 1);
  setenv("QX_NO_PAUSE", "1", 1);
  const fs::path directions = run.folder.path / "ORTHEX.DIR";
  std::optional<std::size_t> printed;
  for (auto _ : state) {
    fs::remove(directions);
    printed = RunScripted(orthex, run.folder.path, run.script);
    if (!printed || !fs::exists(directions)) {
      state.SkipWithError("orthex did not write its direction file");
      return;
    }
  }
  state.counters["printed_bytes"] = static_cast<double>(*printed);
}

void BM_ScriptedOrthex500(benchmark::State& state) { RunOrthex(state, kSamples); }
BENCHMARK(BM_ScriptedOrthex500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScriptedOrthex1(benchmark::State& state) { RunOrthex(state, 1); }
BENCHMARK(BM_ScriptedOrthex1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScriptedAntipod(benchmark::State& state) {
  // Enter keeps the eight default values; a first declination above 360 ends.
  const ScriptedFolder run(0, std::string(8, '\n') + "400\n");
  const std::string antipod = Program("QX_BENCH_ANTIPOD", QX_BIN_ANTIPOD);
  setenv("QX_NO_PAUSE", "1", 1);
  for (auto _ : state)
    if (!RunScripted(antipod, run.folder.path, run.script)) {
      state.SkipWithError("antipod did not end well");
      return;
    }
}
BENCHMARK(BM_ScriptedAntipod)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessFloor(benchmark::State& state) {
  const ScriptedFolder run(0, "");
  for (auto _ : state)
    if (!RunScripted("/bin/true", run.folder.path, run.script)) {
      state.SkipWithError("/bin/true did not end well");
      return;
    }
}
BENCHMARK(BM_ProcessFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
