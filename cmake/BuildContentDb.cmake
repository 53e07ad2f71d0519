# Builds the content database from SQL text into a temporary file and moves it into place only when
# every statement succeeded, so a failed build never leaves a half-filled database behind.
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(tmp "${OUT}.building")
file(REMOVE "${tmp}")
set(reads ".read '${SCHEMA}'")
foreach(sql IN LISTS CONTENT)
  list(APPEND reads ".read '${sql}'")
endforeach()
execute_process(
  COMMAND "${SQLITE3}" -bail "${tmp}" "PRAGMA foreign_keys=ON;" ${reads} "PRAGMA integrity_check;"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^ok")
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "Content database build failed:\n${err}${out}")
endif()
file(RENAME "${tmp}" "${OUT}")
