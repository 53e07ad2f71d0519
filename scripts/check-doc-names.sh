#!/usr/bin/env bash
# Fails when a document of the tree names, in backticks, a file or folder that is not in the tree or a
# name of the code that no source file holds, so that a file moved or a member renamed fails a test rather
# than misleads a reader. A name with a folder ("exams/PaperEnd.cpp", "tests/support") must stand at that
# path from the top of the tree; a file name alone ("frmGrammar.cpp") somewhere in it; each part of a name
# of the code ("mdlExams::EndPaper", "mnTV(i)") as a whole word in a source, build or content file.
# What is no name of the tree is passed over: text with blanks, options, shell words, files the build makes,
# and plain lower-case words. A switch of an option of the build ("-DTOLVANE_WERROR=ON") must set the option
# against its default: a document never names as a switch what a plain configure already sets.
# A figure of the tree that a document gives (below, "Figures") must be the tree's count.
# Usage: check-doc-names.sh [ROOT] (the tree's top; this script's tree by default).
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"

docs=(README.md docs/*.md tests/README.md bench/README.md)
for readme in */README.md */*/README.md; do
  case "$readme" in build*/*|tests/README.md|bench/README.md) ;; *) docs+=("$readme") ;; esac
done

# The files a name of the code may stand in, and every file name of the tree.
mapfile -t sources < <(find . \( -path ./build -o -path './build-*' -o -name .git \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.in' -o -name '*.cmake' -o -name CMakeLists.txt -o -name '*.sh' \
     -o -name '*.sql' -o -name '*.rc' \) -print)
declare -A isName=() isTop=()
while IFS= read -r name; do isName["$name"]=1; done < <(
  find . \( -path ./build -o -path './build-*' -o -name .git \) -prune -o -type f -printf '%f\n')
while IFS= read -r top; do isTop["$top"]=1; done < <(
  find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n')
# Names of others that the documents mention beside ours: the system's, the X server's, a tool's, and the
# prefix "UC" the control names keep.
declare -A others=([CCACHE_DIR]=1 [MapNotify]=1 [posix_spawn]=1 [xcb_map_window]=1 [UC]=1)

faults=()
switches=()
words=$(mktemp)
trap 'rm -f "$words"' EXIT
declare -A wordOf=()

for doc in "${docs[@]}"; do
  [ -f "$doc" ] || continue
  # Every text in backticks, each on a line of its own.
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    if [[ "$name" =~ ^-D([A-Za-z_][A-Za-z0-9_]*)=(ON|OFF)$ ]]; then
      switches+=("$doc|${BASH_REMATCH[1]}|${BASH_REMATCH[2]}")
      continue
    fi
    # A call or an indexed member is named without its arguments.
    bare=${name%%(*}
    case "$bare" in
      *' '*|-*|'$'*|'~'*|'/'*|.*|*'<'*|*'>'*|*'='*|*'"'*|*"'"*|*'*'*|*','*|*'%'*|*'@'*) continue ;;
    esac
    if [[ "$bare" == */* ]]; then
      # A path from the top of the tree, or from the document's folder, when its first folder is one of the
      # tree's or of the document's folder; a module may be named without the ending of its files. Anything
      # else with a slash (a benchmark's argument, a folder of the learner's) is no file of the tree.
      here=.
      [[ "$doc" == */* ]] && here=${doc%/*}
      last=${bare##*/}
      # A file the build makes (the content database, a library) is not in the tree.
      [[ "$last" == *.* && ! "$last" =~ \.(cpp|h|md|cmake|sh|sql|txt|csv|tsv|rc|rtf|svg|png)$ ]] && continue
      if [ -n "${isTop[${bare%%/*}]:-}" ] || [ -d "$here/${bare%%/*}" ]; then
        found=
        for at in "$bare" "$here/$bare"; do
          for path in "$at" "$at.h" "$at.cpp"; do [ -e "$path" ] && found=1; done
        done
        [ -n "$found" ] || faults+=("$doc: \`$name\`: no such file or folder")
      fi
      continue
    fi
    if [[ "$bare" =~ \.(cpp|h|md|cmake|sh|sql|txt|csv|rc|rtf)$ ]]; then
      [ -n "${isName[$bare]:-}" ] || faults+=("$doc: \`$name\`: no file of that name")
      continue
    fi
    # A name of the code: identifiers joined by "::" or ".", each of which must stand in the sources.
    [[ "$bare" =~ ^[A-Za-z_~][A-Za-z0-9_]*((::|\.)[A-Za-z_~][A-Za-z0-9_]*)*$ ]] || continue
    for part in ${bare//::/ }; do
      for word in ${part//./ }; do
        word=${word#\~}
        # A plain lower-case word is English as often as code; only a name with a capital, a digit or an
        # underscore in it is surely one of the code's.
        [[ "$word" =~ [A-Z0-9_] ]] && [ -z "${others[$word]:-}" ] || continue
        wordOf["$word"]+="$doc: \`$name\`"$'\n'
      done
    done
  done < <(grep -o '`[^`]*`' "$doc" | sed 's/^`//; s/`$//')
done

# One pass over the sources finds which of the words stand in them as whole words.
printf '%s\n' "${!wordOf[@]}" | sort -u >"$words"
found=$(printf '%s\0' "${sources[@]}" | xargs -0 grep -ohwF -f "$words" | sort -u || true)
declare -A isFound=()
while IFS= read -r word; do [ -n "$word" ] && isFound["$word"]=1; done <<<"$found"
while IFS= read -r word; do
  [ -n "$word" ] || continue
  [ -n "${isFound[$word]:-}" ] && continue
  while IFS= read -r where; do
    [ -n "$where" ] && faults+=("$where: \"$word\" stands in no source file")
  done <<<"${wordOf[$word]}"
done <"$words"

# The options of the build, each with its default (OFF when it names none).
declare -A defaultOf=()
while read -r option value; do defaultOf["$option"]=${value:-OFF}; done < <(
  cat CMakeLists.txt */CMakeLists.txt cmake/*.cmake |
    sed -nE 's/^[[:space:]]*option\([[:space:]]*([A-Za-z0-9_]+)[[:space:]]+"[^"]*"[[:space:]]*(ON|OFF)?[[:space:]]*\).*/\1 \2/p')
for switch in "${switches[@]}"; do
  IFS='|' read -r doc option value <<<"$switch"
  if [ -z "${defaultOf[$option]:-}" ]; then
    [[ "$option" == CMAKE_* ]] || faults+=("$doc: \`-D$option=$value\`: no option of the build")
  elif [ "${defaultOf[$option]}" = "$value" ]; then
    faults+=("$doc: \`-D$option=$value\`: $option is $value unless set, so the switch changes nothing")
  fi
done

# Figures: what the tree holds that the documents count. Each is given in the words of its pattern (a
# number in each group, with or without thousands commas, the words on one line or across lines) by at
# least one document, and every document that gives it gives the count; a figure no document gives any
# more leaves this list.
# Every entry of the dictionary's files is spoken once (scripts/make-sounds.sh): the records of their files
# but the header lines, a record ending at a line end outside double quotes.
headwords=$(awk 'FNR == 1 { quotes = 0; next } { quotes += gsub(/"/, "\""); if (quotes % 2 == 0) n++ } END { print n + 0 }' \
  data/dictionary/[a-z].csv)
# Every header compiles alone, followed by the source file of its name when there is one
# (cmake/CompilesAlone.cmake): the examples of the layering check and of this one (tests/layering,
# tests/docnames) are compiled by no target.
mapfile -t headers < <(find . \( -path ./build -o -path './build-*' -o -name .git -o -path ./tests/layering \
  -o -path ./tests/docnames \) -prune \
  -o -type f -name '*.h' -print)
paired=0
for header in "${headers[@]}"; do [ -f "${header%.h}.cpp" ] && paired=$((paired + 1)); done
figures=(
  "pronunciations of its ([0-9,]+) headwords|$headwords"
  "([0-9,]+) files, ([0-9,]+) of them with a source file|${#headers[@]} $paired"
)
for figure in "${figures[@]}"; do
  pattern=${figure%%|*}
  count=${figure#*|}
  given=
  for doc in "${docs[@]}"; do
    [ -f "$doc" ] || continue
    while IFS= read -r words; do
      [ -n "$words" ] || continue
      given=1
      [[ "$words" =~ $pattern ]]
      numbers=("${BASH_REMATCH[@]:1}")
      numbers=("${numbers[@]//,/}")
      [ "${numbers[*]}" = "$count" ] || faults+=("$doc: \"$words\": the tree counts ${count// /, }")
    done < <(tr -s '\n ' '  ' <"$doc" | grep -oE "$pattern" || true)
  done
  [ -n "$given" ] || faults+=("no document gives the figure \"$pattern\" any more: leave it out of the check")
done

if [ ${#faults[@]} -gt 0 ]; then
  echo "Documents name or count what the tree does not hold:" >&2
  printf '  %s\n' "${faults[@]}" | sort -u >&2
  exit 1
fi
echo "check-doc-names: every file and name of the code in backticks in ${#docs[@]} documents is in the tree," \
  "every switch named changes its option and every figure counted is the tree's."
