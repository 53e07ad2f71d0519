#!/usr/bin/env bash
# Runs the suites whose cases depend on owners and modes again as an unprivileged account. Root opens a file
# of mode 000, writes into a read-only folder and removes what another account owns, so as root those cases
# never meet the refusals a learner meets. Run as root (as CI runs), this copies what the suites read into a
# folder of the account "nobody" and runs them there as that account; run as anyone else, the suites already
# ran as a learner runs them, and it has nothing to do (exit 77: skipped).
#   run.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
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
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy/source" -xf -
suites=(
  "test_platform:*"
  "test_startup:*"
  "test_app:LearnersFile*:SingleInstance*:*Settings*"
  "test_exams:UnstoredResults*:PaperEnd*:ExamEnd*"
  "test_dictionary:Print*"
)
for entry in "${suites[@]}"; do
  cp -a "$build/tests/${entry%%:*}" "$copy/tests/"
done
cp -a "$build/tests/"*.so "$copy/tests/"
chown -R "$uid:$gid" "$copy"
chmod 0755 "$copy"

failed=0
for entry in "${suites[@]}"; do
  executable=${entry%%:*}
  filter=${entry#*:}
  echo "== $executable ($filter) as $account"
  if ! setpriv --reuid="$uid" --regid="$gid" --clear-groups --inh-caps=-all \
      env -i PATH=/usr/bin:/bin HOME="$copy" LD_LIBRARY_PATH="$copy/Tolvane" \
      TOLVANE_PROGRAM_DIR="$copy/Tolvane" TOLVANE_TEST_TMP="$copy/tmp" TOLVANE_SOURCE_DIR="$copy/source" \
      TOLVANE_TEST_SOUNDS="$copy/tests/sounds" \
      "$copy/tests/$executable" --gtest_filter="$filter" --gtest_brief=1; then
    failed=1
  fi
done
exit $failed
