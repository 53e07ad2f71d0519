#!/usr/bin/env bash
# Speaks the texts of the content database into SOUND_FOLDER, as the build does for two kinds of sound:
#   make-sounds.sh dictionary CONTENT_DB SOUND_FOLDER CACHE_FOLDER   every headword into <RecKey>.ogg, or
#                                                                   the entry's spoken form (table
#                                                                   DictionarySpoken) where it has one
#   make-sounds.sh listening  CONTENT_DB SOUND_FOLDER CACHE_FOLDER   the listening prompts (Quest): a drill
#                                                                   row into <RecKey>a.ogg, a word row
#                                                                   (SoundFile "-") into <RecKey>.ogg
#
# Each text is spoken once, by the build's speaker (TVSPEAK, build/tools/tvspeak: espeak-ng's voice encoded
# as Ogg Vorbis, every text in one process), and kept in a folder of CACHE_FOLDER that the speaker names after
# its voice settings, under a name made from its text, so a rebuild speaks only texts it has not spoken
# before; entries that share a text share one recording. The sound folder gets a hard link to (or a copy of) the recording. Texts reach
# the speaker as data on its input, never as part of a command line; the query hands them over hex-encoded
# so that no character of the text can split a line or an argument, and the speaker refuses a RecKey that is
# not a plain file name.

set -euo pipefail

VOICE=en-gb
TVSPEAK=${TVSPEAK:?make-sounds: TVSPEAK must name the speaker program (build/tools/tvspeak)}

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
cache=$4
mkdir -p "$sounds" "$cache"

sqlite3 -readonly -batch -noheader -separator $'\t' "$db" "$query" |
  "$TVSPEAK" "$sounds" "$cache" "$VOICE" "$words_per_minute"
