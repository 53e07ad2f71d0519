#!/usr/bin/env bash
# Runs the document check over the small tree beside this script (tree/), which it must pass, and then over
# copies of that tree whose README.md is changed in one place each: every number in it is a figure the check
# counts, given one higher, and every text in backticks a name it looks up, misspelt. The check must refuse
# each copy and name the change. A figure the check comes to count is given in the tree's README.md (the
# check refuses a figure no document gives), and so is changed here too.
#   run.sh <check-doc-names.sh>
set -euo pipefail
checker=$1
tree=$(cd "$(dirname "$0")/tree" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! output=$(bash "$checker" "$tree" 2>&1); then
  printf 'The check refuses the tree it must pass:\n%s\n' "$output" >&2
  exit 1
fi

text=$(<"$tree/README.md")
faults=()
# Runs the check over a copy of the tree whose README.md reads changed: it must fail and name expected.
refused() {
  local changed=$1 expected=$2 copy
  copy=$(mktemp -d "$work/copy.XXXX")
  cp -R "$tree/." "$copy"
  printf '%s\n' "$changed" >"$copy/README.md"
  if output=$(bash "$checker" "$copy" 2>&1); then
    faults+=("passed with $expected")
  elif [[ "$output" != *"$expected"* ]]; then
    faults+=("refused without naming $expected: $output")
  fi
}

mapfile -t numbers < <(grep -oE '[0-9]+' <<<"$text" | sort -u)
for number in "${numbers[@]}"; do
  # Each number stands once in the text, as a word of its own.
  refused "$(sed -E "s/\\b$number\\b/$((number + 1))/" <<<"$text")" "the tree counts"
done
mapfile -t names < <(grep -oE '`[^`]+`' <<<"$text" | tr -d '`')
for name in "${names[@]}"; do
  # "No" in front of the name's last part: a file, a folder, a name of the code or an option nobody has.
  case "$name" in
    -D*) wrong=-DNo${name#-D} ;;
    */*) wrong=${name%/*}/No${name##*/} ;;
    *) wrong=No$name ;;
  esac
  refused "${text/"\`$name\`"/"\`$wrong\`"}" "\`$wrong\`"
done
if [ ${#numbers[@]} -eq 0 ] || [ ${#names[@]} -eq 0 ]; then
  faults+=("the tree's README.md gives no figure or no name to change")
fi

if [ ${#faults[@]} -gt 0 ]; then
  echo "The document check lets a change of its tree pass:" >&2
  printf '  %s\n' "${faults[@]}" >&2
  exit 1
fi
echo "docnames: the check passes its tree and refuses each of ${#numbers[@]} figures and ${#names[@]} names changed."
