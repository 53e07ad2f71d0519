#!/usr/bin/env bash
# Configures and builds Tolvane into build/ (the program folder is build/Tolvane).
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/install-deps.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# A configured tree configures itself again when a build file changes; only a new tree or another
# warnings setting needs cmake here.
if ! grep -qx "TOLVANE_WERROR:BOOL=$werror" build/CMakeCache.txt 2>/dev/null || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DTOLVANE_WERROR=$werror >/dev/null
fi
cmake --build build -j "$(nproc)"
