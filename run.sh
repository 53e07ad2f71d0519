#!/usr/bin/env bash
# Installs what is missing, builds, and starts the trainer on the bundled sample content.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
# Without a display the program says so itself, in one line, and ends.
exec ./build/Tolvane/Tolvane-Zedu "$@"
