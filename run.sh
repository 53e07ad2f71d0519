#!/usr/bin/env bash
# Installs what is missing, builds what the trainer needs (no test or benchmark), and starts it on the
# bundled sample content.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh trainer
# Without a display the program says so itself, in one line, and ends.
exec ./build/Tolvane/Tolvane-Zedu "$@"
