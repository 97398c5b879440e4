// The reader's fuzz harness replayed on its seeds (the plot files of the
// tests) and on what a damaged copy of one would hold: every length it can
// be cut to, and bytes flipped through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/scenario.h"

namespace qx::fuzz {
void CheckHpglReader(const std::uint8_t* data, std::size_t size);
}

namespace {

namespace fs = std::filesystem;

void Check(const std::string& bytes) {
  qx::fuzz::CheckHpglReader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::vector<fs::path> Seeds() {
  std::vector<fs::path> seeds = {fs::path(QX_SOURCE_DIR) / "tests" / "render" / "common-set.hpg"};
  for (const auto& entry : fs::directory_iterator(fs::path(QX_SOURCE_DIR) / "tests" / "golden"))
    if (entry.path().extension() == ".hpg") seeds.push_back(entry.path());
  return seeds;
}

TEST(HpglReaderFuzzReplay, TheSeedsWhole) {
  const auto seeds = Seeds();
  ASSERT_GT(seeds.size(), 1u);
  for (const fs::path& seed : seeds) Check(qx::test::ReadFile(seed));
}

TEST(HpglReaderFuzzReplay, ASeedCutAndFlipped) {
  const std::string seed = qx::test::ReadFile(fs::path(QX_SOURCE_DIR) / "tests" / "render" / "common-set.hpg");
  for (std::size_t cut = 0; cut < seed.size(); cut += 7) Check(seed.substr(0, cut));
  for (std::size_t at = 0; at < seed.size(); at += 13)
    for (const unsigned char flip : {0x01, 0x20, 0x80}) {
      std::string damaged = seed;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      Check(damaged);
    }
}

TEST(HpglReaderFuzzReplay, InputsThatAskForTheMost) {
  for (const std::string& bytes :
       {std::string("CI1,0.5;") + std::string(200, ';'), std::string("SC0,1e-9,0,1e-9;PD;PA1,1;"),
        std::string("AA0,0,1073741824,0.1;"), std::string("SI127,127;LB") + std::string(500, 'W'),
        std::string("IW5,5,5,5;PD;PA100,100;LBx\x03RA0,0;"), std::string("DT\x03;LB\x03"),
        std::string("LT-8,0.001;PD;PA11000,8000;"), std::string("IP5,5,5,5;LT2;PD;PA9,9;"), std::string(4096, 'P')})
    Check(bytes);
}

}  // namespace
