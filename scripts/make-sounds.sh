#!/usr/bin/env bash
# Speaks the texts of the content database into SOUND_FOLDER, as the build does for two kinds of sound:
#   make-sounds.sh dictionary CONTENT_DB SOUND_FOLDER CACHE_FOLDER   every headword into <RecKey>.ogg, or
#                                                                   the entry's spoken form (table
#                                                                   DictionarySpoken) where it has one
#   make-sounds.sh listening  CONTENT_DB SOUND_FOLDER CACHE_FOLDER   the listening prompts (Quest): a drill
#                                                                   row into <RecKey>a.ogg, a word row
#                                                                   (SoundFile "-") into <RecKey>.ogg
#
# Each text is spoken once, by espeak-ng, and kept in CACHE_FOLDER under a name made from its text (and from
# the voice settings), so a rebuild speaks only texts it has not spoken before; entries that share a text
# share one recording. The sound folder gets a hard link to (or a copy of) the recording. Texts reach
# espeak-ng as data on its input, never as part of a command line; the query hands them over hex-encoded so
# that no character of the text can split a line or an argument.

set -euo pipefail

VOICE=en-gb
SAMPLE_RATE=16000
QUALITY=0
ESPEAK_NG=${ESPEAK_NG:-espeak-ng}
OGGENC=${OGGENC:-oggenc}

# Writes the recording of one text (given as hex of its UTF-8 text) into the cache folder.
speak() {
  local cache=$1 hex=$2 words_per_minute=$3 text="" i
  [[ $hex =~ ^([0-9A-F]{2})+$ ]] || { echo "make-sounds: bad text code '$hex'" >&2; return 1; }
  for ((i = 0; i < ${#hex}; i += 2)); do text+="\\x${hex:i:2}"; done
  printf -v text '%b' "$text"
  local tmp="$cache/$hex.ogg.$$.part"
  if ! printf '%s' "$text" | "$ESPEAK_NG" -v "$VOICE" -s "$words_per_minute" --stdin --stdout |
      "$OGGENC" --quiet --resample "$SAMPLE_RATE" -q "$QUALITY" -o "$tmp" -; then
    rm -f "$tmp"
    echo "make-sounds: could not speak '$text'" >&2
    return 1
  fi
  mv -f "$tmp" "$cache/$hex.ogg"
}

if [[ ${1:-} == --speak ]]; then
  speak "$2" "$3" "$4"
  exit
fi

if [[ $# -ne 4 ]]; then
  echo "usage: $0 dictionary|listening CONTENT_DB SOUND_FOLDER CACHE_FOLDER" >&2
  exit 2
fi
# Each kind: its pace and the query giving a file name and the hex of the text to speak.
case $1 in
  dictionary)
    words_per_minute=140
    query="SELECT d.RecKey, hex(coalesce(s.Spoken, d.ENGLISH)) FROM Dictionary AS d
           LEFT JOIN DictionarySpoken AS s ON s.RecKey = d.RecKey
           WHERE d.RecKey IS NOT NULL AND d.ENGLISH <> '' ORDER BY d.ID;" ;;
  listening)
    words_per_minute=120
    query="SELECT CASE WHEN SoundFile = '-' THEN RecKey ELSE RecKey || 'a' END, hex(Quest) FROM Listening
           WHERE RecKey IS NOT NULL AND RecKey <> '' AND Quest <> '' ORDER BY ID;" ;;
  *)
    echo "make-sounds: unknown kind '$1'" >&2
    exit 2 ;;
esac
db=$2
sounds=$3
cache=$4/$VOICE-$words_per_minute-$SAMPLE_RATE-q$QUALITY
mkdir -p "$sounds" "$cache"

entries=$(sqlite3 -readonly -batch -noheader -separator $'\t' "$db" "$query")

# The name becomes a file name: only letters, digits and "_" keep it inside the sound folder.
missing=()
declare -A queued=()
while IFS=$'\t' read -r key hex; do
  [[ -n $key ]] || continue
  if [[ ! $key =~ ^[A-Za-z0-9_]+$ || ! $hex =~ ^([0-9A-F]{2})+$ ]]; then
    echo "make-sounds: RecKey '$key' is not a plain file name" >&2
    exit 1
  fi
  if [[ ! -e $cache/$hex.ogg && -z ${queued[$hex]:-} ]]; then
    queued[$hex]=1
    missing+=("$hex")
  fi
done <<<"$entries"

if [[ ${#missing[@]} -gt 0 ]]; then
  printf '%s\n' "${missing[@]}" |
    xargs -P "$(nproc)" -I{} bash "${BASH_SOURCE[0]}" --speak "$cache" {} "$words_per_minute"
fi

while IFS=$'\t' read -r key hex; do
  [[ -n $key ]] || continue
  source=$cache/$hex.ogg
  target=$sounds/$key.ogg
  [[ $target -ef $source ]] && continue
  # Removed first: writing through an old hard link would change another text's recording.
  rm -f "$target"
  ln "$source" "$target" 2>/dev/null || cp "$source" "$target"
done <<<"$entries"
