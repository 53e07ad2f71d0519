#!/usr/bin/env bash
# Configures and builds Tolvane into build/ (the program folder is build/Tolvane).
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/install-deps.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DTOLVANE_WERROR=$werror >/dev/null
cmake --build build -j "$(nproc)"
