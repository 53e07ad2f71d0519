#!/usr/bin/env bash
# Builds, then measures the program's start against a bare Qt 6 window on a private Xvfb server
# (see bench/README.md). Options are handed on, e.g. ./bench/start.sh --runs 11 --settle-ms 2000;
# TOLVANE_BENCH_SCREEN sets the screen (default 1280x1024x24).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec xvfb-run --auto-servernum --server-args="-screen 0 ${TOLVANE_BENCH_SCREEN:-1280x1024x24} -nolisten tcp" \
    build/bench/tvstartbench "$@"
