#!/usr/bin/env bash
# Speaks every headword of the content database's dictionary into SOUND_FOLDER/<RecKey>.ogg.
#
#   make-dictionary-sounds.sh CONTENT_DB SOUND_FOLDER CACHE_FOLDER
#
# Each headword is spoken once, by espeak-ng, and kept in CACHE_FOLDER under a name made from its text
# (and from the voice settings below), so a rebuild speaks only headwords it has not spoken before; entries
# that share a headword share one recording. The sound folder gets a hard link to (or a copy of) the
# recording. Headwords reach espeak-ng as data on its input, never as part of a command line; the query
# hands them over hex-encoded so that no character of the text can split a line or an argument.
set -euo pipefail

VOICE=en-gb
WORDS_PER_MINUTE=140
SAMPLE_RATE=16000
QUALITY=0
ESPEAK_NG=${ESPEAK_NG:-espeak-ng}
OGGENC=${OGGENC:-oggenc}

# Writes the recording of one headword (given as hex of its UTF-8 text) into the cache folder.
speak() {
  local cache=$1 hex=$2 text="" i
  [[ $hex =~ ^([0-9A-F]{2})+$ ]] || { echo "make-dictionary-sounds: bad headword code '$hex'" >&2; return 1; }
  for ((i = 0; i < ${#hex}; i += 2)); do text+="\\x${hex:i:2}"; done
  printf -v text '%b' "$text"
  local tmp="$cache/$hex.ogg.$$.part"
  if ! printf '%s' "$text" | "$ESPEAK_NG" -v "$VOICE" -s "$WORDS_PER_MINUTE" --stdin --stdout |
      "$OGGENC" --quiet --resample "$SAMPLE_RATE" -q "$QUALITY" -o "$tmp" -; then
    rm -f "$tmp"
    echo "make-dictionary-sounds: could not speak '$text'" >&2
    return 1
  fi
  mv -f "$tmp" "$cache/$hex.ogg"
}

if [[ ${1:-} == --speak ]]; then
  speak "$2" "$3"
  exit
fi

if [[ $# -ne 3 ]]; then
  echo "usage: $0 CONTENT_DB SOUND_FOLDER CACHE_FOLDER" >&2
  exit 2
fi
db=$1
sounds=$2
cache=$3/$VOICE-$WORDS_PER_MINUTE-$SAMPLE_RATE-q$QUALITY
mkdir -p "$sounds" "$cache"

entries=$(sqlite3 -readonly -batch -noheader -separator $'\t' "$db" \
  "SELECT RecKey, hex(ENGLISH) FROM Dictionary WHERE RecKey IS NOT NULL AND ENGLISH <> '' ORDER BY ID;")

# RecKey becomes a file name: only letters, digits and "_" keep it inside the sound folder.
missing=()
declare -A queued=()
while IFS=$'\t' read -r key hex; do
  [[ -n $key ]] || continue
  if [[ ! $key =~ ^[A-Za-z0-9_]+$ || ! $hex =~ ^([0-9A-F]{2})+$ ]]; then
    echo "make-dictionary-sounds: RecKey '$key' is not a plain file name" >&2
    exit 1
  fi
  if [[ ! -e $cache/$hex.ogg && -z ${queued[$hex]:-} ]]; then
    queued[$hex]=1
    missing+=("$hex")
  fi
done <<<"$entries"

if [[ ${#missing[@]} -gt 0 ]]; then
  printf '%s\n' "${missing[@]}" |
    xargs -n 1 -P "$(nproc)" bash "${BASH_SOURCE[0]}" --speak "$cache"
fi

while IFS=$'\t' read -r key hex; do
  [[ -n $key ]] || continue
  source=$cache/$hex.ogg
  target=$sounds/$key.ogg
  [[ $target -ef $source ]] && continue
  # Removed first: writing through an old hard link would change another headword's recording.
  rm -f "$target"
  ln "$source" "$target" 2>/dev/null || cp "$source" "$target"
done <<<"$entries"
