// The libFuzzer entry point of every harness: the check of the harness it
// is linked with.
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qx::fuzz::CheckInput(data, size);
  return 0;
}
