// The worker threads of a picture: every part of every job runs once,
// whoever runs it, and a part's failure reaches the caller after the rest.
#include "render/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <vector>

namespace qx::render {
namespace {

TEST(WorkersTest, EachPartOfEachJobRunsOnce) {
  for (const unsigned threads : {1u, 2u, 8u}) {
    Workers workers(threads);
    for (const unsigned parts : {1u, 3u, 8u, 100u}) {
      std::vector<std::atomic<int>> runs(parts);
      workers.Run(parts, [&](unsigned k) { ++runs[k]; });
      for (unsigned k = 0; k < parts; ++k) EXPECT_EQ(runs[k], 1) << threads << " threads, part " << k << " of " << parts;
    }
  }
}

TEST(WorkersTest, AFailedPartIsThrownOnceTheOthersHaveRun) {
  Workers workers(4);
  std::atomic<int> runs{0};
  EXPECT_THROW(workers.Run(16,
                           [&](unsigned k) {
                             ++runs;
                             if (k == 5) throw std::bad_alloc();
                           }),
               std::bad_alloc);
  EXPECT_EQ(runs, 16);
  // and the workers go on with the next job
  runs = 0;
  workers.Run(16, [&](unsigned) { ++runs; });
  EXPECT_EQ(runs, 16);
}

}  // namespace
}  // namespace qx::render
