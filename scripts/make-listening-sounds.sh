#!/usr/bin/env bash
# Speaks the prompts of the content database's listening exercises into SOUND_FOLDER.
#
#   make-listening-sounds.sh CONTENT_DB SOUND_FOLDER CACHE_FOLDER
#
# A row's Quest is what is spoken. A drill row's recording is <RecKey>a.ogg; a word row (SoundFile "-")
# plays <RecKey>.ogg. Each text is spoken once, by espeak-ng, and kept in CACHE_FOLDER under a name made
# from the text (and from the voice settings below), so a rebuild speaks only prompts it has not spoken
# before. The sound folder gets a hard link to (or a copy of) the recording. Texts reach espeak-ng as data
# on its input, never as part of a command line; the query hands them over hex-encoded.
set -euo pipefail

VOICE=en-gb
WORDS_PER_MINUTE=120
SAMPLE_RATE=16000
QUALITY=0
ESPEAK_NG=${ESPEAK_NG:-espeak-ng}
OGGENC=${OGGENC:-oggenc}

# Writes the recording of one text (given as hex of its UTF-8 text) into the cache folder.
speak() {
  local cache=$1 hex=$2 text="" i
  [[ $hex =~ ^([0-9A-F]{2})+$ ]] || { echo "make-listening-sounds: bad text code '$hex'" >&2; return 1; }
  for ((i = 0; i < ${#hex}; i += 2)); do text+="\\x${hex:i:2}"; done
  printf -v text '%b' "$text"
  local tmp="$cache/$hex.ogg.$$.part"
  if ! printf '%s' "$text" | "$ESPEAK_NG" -v "$VOICE" -s "$WORDS_PER_MINUTE" --stdin --stdout |
      "$OGGENC" --quiet --resample "$SAMPLE_RATE" -q "$QUALITY" -o "$tmp" -; then
    rm -f "$tmp"
    echo "make-listening-sounds: could not speak '$text'" >&2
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
  "SELECT CASE WHEN SoundFile = '-' THEN RecKey ELSE RecKey || 'a' END, hex(Quest) FROM Listening
   WHERE RecKey IS NOT NULL AND RecKey <> '' AND Quest <> '' ORDER BY ID;")

# The name becomes a file name: only letters, digits and "_" keep it inside the sound folder.
missing=()
declare -A queued=()
while IFS=$'\t' read -r name hex; do
  [[ -n $name ]] || continue
  if [[ ! $name =~ ^[A-Za-z0-9_]+$ || ! $hex =~ ^([0-9A-F]{2})+$ ]]; then
    echo "make-listening-sounds: RecKey '$name' is not a plain file name" >&2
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

while IFS=$'\t' read -r name hex; do
  [[ -n $name ]] || continue
  source=$cache/$hex.ogg
  target=$sounds/$name.ogg
  [[ $target -ef $source ]] && continue
  # Removed first: writing through an old hard link would change another prompt's recording.
  rm -f "$target"
  ln "$source" "$target" 2>/dev/null || cp "$source" "$target"
done <<<"$entries"
