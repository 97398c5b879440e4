#!/bin/bash
# The layer check passes on the tree and fails on each planted include.
set -u
check=$1/scripts/check-layers
"$check" "$1" || { echo "the tree itself breaks the layer rule"; exit 1; }
plant() {  # folder file include
  local tree
  tree=$(mktemp -d)
  mkdir -p "$tree/$1"
  printf '#include "%s"\n' "$3" >"$tree/$1/$2"
  if "$check" "$tree" >/dev/null; then
    echo "not caught: $1/$2 including \"$3\""
    rm -rf "$tree"
    return 1
  fi
  rm -rf "$tree"
}
failed=0
plant lib planted.cpp orthex/state.h || failed=1
plant platform planted.h lib/errors.h || failed=1
plant platform/graphics planted.cpp orthex/ecran.h || failed=1
plant hpgl planted.cpp hemis/shell.h || failed=1
plant hpgl planted.cpp diagrams/scaler.h || failed=1
plant diagrams planted.cpp triview/page.h || failed=1
plant lib planted.cpp diagrams/panel.h || failed=1
plant hpgl planted.cpp render/document.h || failed=1
plant render planted.cpp qxplot/view.h || failed=1
plant render planted.cpp diagrams/panel.h || failed=1
plant hemis planted.cpp orthex/dirfile.h || failed=1
plant lib planted.cpp loader.h || failed=1
exit $failed
