// The cost of a picture of a large sample on the EGA screen, and of the key
// poll made between two drawing steps.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "orthex/ecran.h"
#include "bench/memoryscreen.h"
#include "platform/graphics/sdlscreen.h"

namespace {

using qx::bench::MemoryScreen;

// 500 markers, 500 segments and 200 labels over the screen, then the picture
// converted once to ARGB, as the window shows it.
void BM_EgaPicture(benchmark::State& state) {
  MemoryScreen screen;
  orthex::Ecran ecran(screen, orthex::ScreenScale('E'));
  const float w = ecran.scale().screen_width, h = ecran.scale().screen_height;
  std::vector<std::uint32_t> argb(640 * 350);
  for (auto _ : state) {
    screen.Clear();
    for (int i = 0; i < 500; ++i) {
      const float t = static_cast<float>(i) / 500;
      const float x = 0.5f + t * (w - 1), y = 0.5f + (i * 37 % 500) / 500.0f * (h - 1);
      if (i % 2 == 0)
        ecran.FilledSquare(x, y, 2);
      else
        ecran.OpenSquare(x, y, 2);
      if (i > 0) ecran.HemisphereSegmentTo(x, y, static_cast<float>(i % 3) - 1, 10, 11);
    }
    ecran.Segment(0, 0, w, h);
    for (int i = 0; i < 200; ++i)
      ecran.LabelAt((i % 10) * 2.3f, (i / 10) * 0.8f + 0.7f, "T480");
    screen.framebuffer().ToArgb(argb);
    benchmark::DoNotOptimize(argb.data());
  }
}
BENCHMARK(BM_EgaPicture)->Unit(benchmark::kMicrosecond);

// A poll of the window when no key is waiting.
void BM_WindowPollKey(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  qx::SdlScreen screen(qx::ScreenMode::kEga);
  for (auto _ : state) benchmark::DoNotOptimize(screen.PollKey());
}
BENCHMARK(BM_WindowPollKey);

}  // namespace
