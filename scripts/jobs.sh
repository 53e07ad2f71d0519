#!/usr/bin/env bash
# How many compilers, or test processes, run at once: every core at a desk, where the clock counts; half of
# them under CI (CI=true), whose budget is CPU time and whose clock has room. Eight compilers at once on eight
# cores took about a fifth more CPU time for the same build than four, and the suite run four at a time took
# less CPU time and no longer (bench/README.md, "The build and the tests").
set -euo pipefail
cores=$(nproc)
if [ "${CI:-}" = "true" ]; then
  echo $(((cores + 1) / 2))
else
  echo "$cores"
fi
