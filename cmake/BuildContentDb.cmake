# Builds the content database from SQL text into a temporary file and moves it into place only when
# every statement succeeded, so a failed build never leaves a half-filled database behind.
#
# The dictionary comes from CSV files (DICTIONARY), read by sqlite3's own CSV import into the staging
# table of DICTIONARY_STAGING and moved into place by DICTIONARY_LOAD, with the spoken forms of some entries
# (DICTIONARY_SPOKEN, a CSV file of its own) beside it. The import only warns about a row with a field too
# many, so any message on the error stream fails the build as well. Before the import every CSV file is
# read as bytes by CsvBytes.sql, which names each line holding a NUL byte or bytes that are not UTF-8 on
# the output, where anything before the integrity check's "ok" fails the build.
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(tmp "${OUT}.building")
file(REMOVE "${tmp}")
set(reads ".read '${SCHEMA}'")
foreach(sql IN LISTS CONTENT)
  list(APPEND reads ".read '${sql}'")
endforeach()
if(DICTIONARY)
  list(APPEND reads "CREATE TEMP TABLE CsvBytes (name TEXT, bytes BLOB)")
  foreach(csv IN LISTS DICTIONARY DICTIONARY_SPOKEN)
    string(REPLACE "'" "''" literal "${csv}")
    list(APPEND reads "INSERT INTO temp.CsvBytes VALUES ('${literal}', readfile('${literal}'))")
  endforeach()
  list(APPEND reads ".read '${CMAKE_CURRENT_LIST_DIR}/CsvBytes.sql'")
  list(APPEND reads ".read '${DICTIONARY_STAGING}'")
  foreach(csv IN LISTS DICTIONARY)
    list(APPEND reads ".import --csv --skip 1 --schema temp '${csv}' DictionaryCsv")
  endforeach()
  if(DICTIONARY_SPOKEN)
    list(APPEND reads ".import --csv --skip 1 --schema temp '${DICTIONARY_SPOKEN}' DictionarySpokenCsv")
  endif()
  list(APPEND reads ".read '${DICTIONARY_LOAD}'")
endif()
execute_process(
  COMMAND "${SQLITE3}" -bail "${tmp}" "PRAGMA foreign_keys=ON;" ${reads} "PRAGMA integrity_check;"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^ok" OR NOT err STREQUAL "")
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "Content database build failed:\n${err}${out}")
endif()
file(RENAME "${tmp}" "${OUT}")
