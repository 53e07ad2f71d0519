#!/usr/bin/env bash
# Runs the suites whose cases depend on owners and modes again as an unprivileged account. Root opens a file
# of mode 000, writes into a read-only folder and removes what another account owns, so as root those cases
# never meet the refusals a learner meets. Run as root (as CI runs), this copies what the suites read into a
# folder of the account "nobody" and runs them there as that account; run as anyone else, the suites already
# ran as a learner runs them, and it has nothing to do (exit 77: skipped). Whoever runs it, it first checks that
# the run takes every such suite.
#   run.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
suites=(
  "test_platform:*"
  "test_startup:*"
  "test_app:LearnersFile*:SingleInstance*:*Settings*"
  "test_exams:Unstored*:PaperEnd*:ExamEnd*"
  "test_dictionary:Print*"
)

# The suites whose cases depend on owners and modes are at least those of every test file that sets a mode or asks
# which account runs it: each must be among those its executable's filter takes, so that a suite named outside the
# filter fails here instead of never meeting a learner's refusals.
missing=()
while IFS= read -r file; do
  folder=${file#tests/}
  executable=test_${folder%%/*}
  filter=
  for entry in "${suites[@]}"; do
    if [ "${entry%%:*}" = "$executable" ]; then filter=${entry#*:}; fi
  done
  taken=
  if [ -n "$filter" ]; then
    # A suite is listed as "Suite.", "Instances/Suite." (parameters) or "Suite/N." (types).
    taken=$("$build/tests/$executable" --gtest_list_tests --gtest_filter="$filter" | sed -n 's/^\([^ .][^ .]*\)\..*$/\1/p')
  fi
  while IFS= read -r suite; do
    grep -qE "(^|/)$suite(/[0-9]+)?\$" <<<"$taken" || missing+=("$executable $suite ($file)")
  done < <(sed -nE 's/^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*([A-Za-z0-9_]+).*/\2/p' "$source/$file" | sort -u)
done < <(cd "$source" && grep -rlE --include='*.cpp' '\b(chmod|geteuid)\b' tests | sort)
if [ ${#missing[@]} -gt 0 ]; then
  echo "These suites set a mode or ask which account runs them, but the run as a learner does not take them:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

[ "$(id -u)" = 0 ] || exit 77
account=nobody
uid=$(id -u "$account")
gid=$(id -g "$account")

copy=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-unprivileged-XXXXXX")
trap 'rm -rf "$copy"' EXIT
cp -a "$build/Tolvane" "$copy/Tolvane"
mkdir -p "$copy/tests" "$copy/tmp" "$copy/source"
cp -a "$build/tests/sounds" "$copy/tests/sounds"
# The source tree, for the tests that read what the repository holds (content, the program's own code).
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy/source" -xf -
for entry in "${suites[@]}"; do
  cp -a "$build/tests/${entry%%:*}" "$copy/tests/"
done
cp -a "$build/tests/"*.so "$copy/tests/"
chown -R "$uid:$gid" "$copy"
chmod 0755 "$copy"

# The sanitizers' settings of a sanitizer run (scripts/sanitize.sh) go with the suites.
sanitizing=()
for variable in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!variable:-}" ] && sanitizing+=("$variable=${!variable}")
done

failed=0
for entry in "${suites[@]}"; do
  executable=${entry%%:*}
  filter=${entry#*:}
  echo "== $executable ($filter) as $account"
  if ! setpriv --reuid="$uid" --regid="$gid" --clear-groups --inh-caps=-all \
      env -i PATH=/usr/bin:/bin HOME="$copy" LD_LIBRARY_PATH="$copy/Tolvane" "${sanitizing[@]}" \
      TOLVANE_PROGRAM_DIR="$copy/Tolvane" TOLVANE_TEST_TMP="$copy/tmp" TOLVANE_SOURCE_DIR="$copy/source" \
      TOLVANE_TEST_SOUNDS="$copy/tests/sounds" \
      "$copy/tests/$executable" --gtest_filter="$filter" --gtest_brief=1; then
    failed=1
  fi
done
exit $failed
