#!/usr/bin/env bash
# Installs what is missing, builds, and starts the trainer on the bundled sample content.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tolvane needs a graphical display (none found: DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  exit 1
fi
exec ./build/Tolvane/Tolvane-Zedu "$@"
