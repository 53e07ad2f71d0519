#!/usr/bin/env bash
# Configures and builds Tolvane into build/ (the program folder is build/Tolvane).
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/install-deps.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DTOLVANE_WERROR=$werror >/dev/null
# Qt's moc step misses a header added to a folder since the last build unless it scans again.
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build build -j "$(nproc)"
