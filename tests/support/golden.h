// Files that a test produces (pictures of the screen, plot files), compared
// byte for byte with the copies committed under tests/golden/.
//
// After a deliberate change of what they show, one command writes them anew:
// `make golden` runs the golden tests with QX_REGENERATE_GOLDEN=1, and each
// writes its file instead of comparing. Golden tests have "Golden" in their
// name, so that the command finds them. Compressed bytes (PNG) depend on the
// compression library as well: a new one may ask for the same regeneration.
#pragma once

#include <filesystem>
#include <string>

namespace qx::test {

// The committed copy of the file `name` under tests/golden/.
std::filesystem::path GoldenFile(const std::string& name);

// Expects `produced` to be the bytes of the file `golden`; a difference
// names the file, where the bytes produced were left, and the command that
// regenerates. With QX_REGENERATE_GOLDEN=1 it writes the file instead.
void ExpectGolden(const std::filesystem::path& golden, const std::string& produced);

}  // namespace qx::test
