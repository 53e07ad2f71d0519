#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as clang-format 14 lays it out with the tree's
# .clang-format, naming each such file and printing the command that formats them. Reads every file, so it
# runs in seconds; .ci/run runs it before the build.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ] || ! "$format" --version | grep -q 'version 14\.'; then
  echo "check-format: clang-format 14 is needed (scripts/install-deps.sh installs it)." >&2
  exit 2
fi
# clang-format names each file it would change in a line "<file>:<line>:<column>: error: ...".
mapfile -t unformatted < <(git ls-files -z -- '*.cpp' '*.h' |
                           xargs -0 -n 32 -P "$(nproc)" "$format" --dry-run --Werror 2>&1 |
                           sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
[ ${#unformatted[@]} -eq 0 ] && exit 0
echo "These files are not laid out as clang-format 14 lays them out:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
echo "Format them with:" >&2
echo "  $(basename "$format") -i ${unformatted[*]}" >&2
exit 1
