// What every harness checks beyond "no crash": an invariant that does not
// hold ends the run (the fuzzer keeps the input that broke it), and an error
// thrown must be one of the classic numbers.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lib/errors.h"
#include "lib/runtimeerror.h"
#include "lib/steptable.h"
#include "tests/support/scenario.h"

namespace qx::fuzz {

// The check of one harness, in its own file: what the fuzzer and the replay
// driver run on each input.
void CheckInput(const std::uint8_t* data, std::size_t size);

[[noreturn]] inline void Fail(std::string_view what) {
  std::fprintf(stderr, "broken invariant: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

inline void Require(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}

inline void RequireFinite(float value, std::string_view what) {
  Require(std::isfinite(value), what);
}

// The input as text, as a file or a terminal gives it.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
}

// Runs `work`: true when it ends normally, false when it throws a
// RunTimeError of a number the error trap has a message for (or of
// `also`, a number the trap has none for that the caller expects). Any
// other exception goes on, and ends the run as a crash would.
template <class Work>
bool Classic(Work&& work, int also = 0) {
  try {
    work();
    return true;
  } catch (const RunTimeError& e) {
    Require(e.number() == also || !ErrorMessage(e.number()).empty(),
            "an error number without a classic message");
    return false;
  }
}

// Every number a reader put in the table, also when it stopped at an error.
inline void RequireFiniteTable(const StepTable& t) {
  Require(t.count >= 0 && t.count <= StepTable::kCapacity, "a step count outside the table");
  const SampleHeader& h = t.header;
  for (float v : {h.alpha, h.beta, h.strike, h.dip, h.volume}) RequireFinite(v, "a header value");
  for (int n = 1; n <= t.count; ++n) {
    const Step& s = t[n];
    for (float v : {s.x, s.y, s.z, s.mag, s.dg, s.ig, s.ds, s.is, s.a95})
      RequireFinite(v, "a step value");
  }
}

// The folder of this process for the harnesses that read through the
// disk: made on first use, removed at exit.
inline const test::TempDir& ScratchFolder() {
  static const test::TempDir folder;
  return folder;
}

}  // namespace qx::fuzz
