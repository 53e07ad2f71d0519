#!/usr/bin/env bash
# Configures and builds Tolvane into build/ (the program folder is build/Tolvane): every target, or the
# targets named (`scripts/build.sh trainer`: what the trainer needs, no test or benchmark).
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/install-deps.sh"
# CI builds with warnings as errors and compiles every header alone; a clean build of the check costs about
# as much again as the rest of the build (bench/README.md), so a local build leaves it to CI.
strict=OFF
[ "${CI:-}" = "true" ] && strict=ON
# A configured tree configures itself again when a build file changes; only a new tree or another
# setting of these needs cmake here.
if ! grep -qx "TOLVANE_WERROR:BOOL=$strict" build/CMakeCache.txt 2>/dev/null ||
  ! grep -qx "TOLVANE_CHECK_INCLUDES:BOOL=$strict" build/CMakeCache.txt 2>/dev/null || [ ! -f build/build.ninja ]; then
  echo "Configuring the build in build/"
  cmake -S . -B build -G Ninja -DTOLVANE_WERROR=$strict -DTOLVANE_CHECK_INCLUDES=$strict >/dev/null
fi
cmake --build build -j "$(./scripts/jobs.sh)" ${1:+--target "$@"}
