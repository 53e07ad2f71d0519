#!/usr/bin/env bash
# Times ./run.sh on a clean clone of this tree (its HEAD, or the commit given), with ccache off, from the
# command to the trainer's first window on a private X server: the wait of someone who has just cloned it.
# Usage: bench/first-run.sh [COMMIT]
set -euo pipefail
source_tree=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$source_tree" "$work/tolvane"
git -C "$work/tolvane" checkout -q "${1:-HEAD}"
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
echo "commit $(git -C "$work/tolvane" rev-parse --short HEAD), $(nproc) cores, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
# A fresh account's folders, so that a trainer running elsewhere on this machine holds no lock it would wait for.
cd "$work/tolvane"
CCACHE_DISABLE=1 XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    start=$(date +%s%N)
    ./run.sh >"$1" 2>&1 </dev/null &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || { echo "run.sh ended without a window:"; tail -n 20 "$1"; exit 1; }
      sleep 1
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" || true
    echo "first window after $(((end - start) / 1000000)) ms"' first-run "$work/run.log"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "steps the build took: $(grep -c '^\[[0-9]*/[0-9]*\]' "$work/run.log" || true), the last: $(grep '^\[[0-9]*/[0-9]*\]' "$work/run.log" | tail -n 1)"
