#!/bin/bash
# The build's own scripts: the run folder keeps a user's work, and a quiet
# build shows warnings and failures but none of the make chatter.
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# ---- the run folder ----
mkdir "$work/examples"
printf 'sample\r\n' >"$work/examples/TH01.QXD"
"$root/scripts/prepare-run" "$work/examples" "$work/run"
[ -f "$work/run/TH01.QXD" ] || fail "the first run does not copy the examples"
printf 'a result\r\n' >"$work/run/ORTHEX.DIR"
printf 'edited\r\n' >"$work/run/TH01.QXD"
"$root/scripts/prepare-run" "$work/examples" "$work/run"
[ "$(cat "$work/run/ORTHEX.DIR")" = $'a result\r' ] || fail "a second run loses the direction file"
[ "$(cat "$work/run/TH01.QXD")" = $'edited\r' ] || fail "a second run replaces an edited sample"
rm "$work/run/TH01.QXD"
"$root/scripts/prepare-run" "$work/examples" "$work/run"
[ -f "$work/run/TH01.QXD" ] || fail "a deleted sample does not come back"

# ---- the quiet build ----
project() {  # folder, source of main.cpp
  mkdir -p "$1"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(P CXX)\nadd_compile_options(-Wall)\nadd_executable(p main.cpp)\n' >"$1/CMakeLists.txt"
  printf '%s\n' "$2" >"$1/main.cpp"
  cmake -S "$1" -B "$1/build" >/dev/null || fail "cmake cannot configure the probe project"
}
project "$work/clean" 'int main() { return 0; }'
out=$(MAKEFLAGS=w "$root/scripts/quiet-build" "$work/clean/build" 2 2>&1) || fail "a clean build fails"
[ -z "$out" ] || fail "a clean build prints: $out"
project "$work/warned" 'int main() { int unused; return 0; }'
out=$("$root/scripts/quiet-build" "$work/warned/build" 2 2>&1) || fail "a build with a warning fails"
grep -q "warning:" <<<"$out" || fail "a warning is not shown"
project "$work/broken" 'int main() { return undeclared; }'
if out=$("$root/scripts/quiet-build" "$work/broken/build" 2 2>&1); then fail "a failed build succeeds"; fi
grep -q "undeclared" <<<"$out" || fail "a failed build does not show its error"
exit $failed
