# cmake -DSOURCE=<source tree> -DBUILD=<build tree> -DJOBS=<n> [-DRECENT_COMMITS=<n>] -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
# Fails when a source file of the tree does not compile on its own. The build compiles each target's files
# in batches, where a file may lean on a header that a file before it in its batch included; here every file
# is parsed alone (no code made) with its target's own flags, read from the build's compile_commands.json.
# Each file is checked again only when it or a header it reads changes (a small ninja file of its own), and
# a failure names the file and its first error.
#
# Parsing a file alone costs a few CPU-seconds (its Qt and test headers, which a batch parses once for eight
# files), more than the whole build for the whole tree. With RECENT_COMMITS set, only the files that the
# last RECENT_COMMITS commits (merges left out) added or changed are checked: the files a change writes are
# where a missing include comes from. 0, or a tree without git history, checks every file.

# CMAKE_BUILD_PARALLEL_LEVEL, when set, caps the compilers run at once, as it does for a build.
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(JOBS $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
endif()
set(work ${BUILD}/include-check)
file(MAKE_DIRECTORY ${work})
file(READ ${BUILD}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

string(CONCAT ninja "rule alone\n"
          "  command = rm -f $out && cd $dir && LC_ALL=C $flags -fsyntax-only -fmax-errors=1 -MD -MT $out -MF $out.d $in 2> $out.err && touch $out\n"
          "  depfile = $out.d\n"
          "  deps = gcc\n"
          "  description = Compiling alone $in\n")
set(recent "")
set(window "")
if(RECENT_COMMITS)
  execute_process(COMMAND git -C ${SOURCE} log -n ${RECENT_COMMITS} --no-merges --name-only --format=
                  OUTPUT_VARIABLE changed RESULT_VARIABLE no_history ERROR_QUIET)
  if(NOT no_history)
    string(REGEX REPLACE "\n+" ";" recent "${changed}")
    list(FILTER recent INCLUDE REGEX "\\.cpp$")
    list(REMOVE_DUPLICATES recent)
    set(window " changed by the last ${RECENT_COMMITS} commits")
    if(NOT recent)
      message(STATUS "No source file changed by the last ${RECENT_COMMITS} commits.")
      return()
    endif()
  endif()
endif()

set(checked "")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON dir GET "${commands}" ${i} directory)
  string(JSON command GET "${commands}" ${i} command)
  # The compiler and its flags, without what names the object and the batch.
  string(REGEX REPLACE " -o [^ ]+ -c [^ ]+$" "" flags "${command}")
  string(REPLACE "$" "$$" flags "${flags}")
  string(REGEX MATCH " -o ([^ ]+)\\.dir/" target "${command}")
  get_filename_component(target "${CMAKE_MATCH_1}" NAME)
  set(sources "")
  if(file MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx$")
    file(STRINGS ${file} included REGEX "^#include \"")
    foreach(line ${included})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" source "${line}")
      list(APPEND sources ${source})
    endforeach()
    # The first file of a batch has no neighbour before it: the build compiles it alone already.
    list(POP_FRONT sources)
  else()
    set(sources ${file})
  endif()
  foreach(source ${sources})
    # Files the build makes (moc, rcc) are not ours to fix.
    cmake_path(IS_PREFIX BUILD ${source} NORMALIZE generated)
    if(generated OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH rel ${SOURCE} ${source})
    if(window AND NOT rel IN_LIST recent)
      continue()
    endif()
    # One file may be compiled into more than one target; each target's flags are checked.
    set(stamp ${work}/${target}/${rel}.ok)
    list(APPEND checked "${rel}|${stamp}")
    string(APPEND ninja "build ${stamp}: alone ${source}\n  dir = ${dir}\n  flags = ${flags}\n")
  endforeach()
endforeach()
file(WRITE ${work}/build.ninja "${ninja}")

find_program(NINJA ninja REQUIRED)
execute_process(COMMAND ${NINJA} -f ${work}/build.ninja -k 0 -j ${JOBS}
                WORKING_DIRECTORY ${work} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
if(NOT failed)
  list(LENGTH checked n)
  message(STATUS "Every one of ${n} source files${window} compiles alone.")
  return()
endif()
set(report "")
foreach(entry ${checked})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 rel)
  list(GET entry 1 stamp)
  if(NOT EXISTS ${stamp} AND EXISTS ${stamp}.err)
    # The error and the lines after it; the headers it was met in are left out.
    file(READ ${stamp}.err text)
    string(REGEX MATCH "[^\n]*error:.*" shown "${text}")
    string(REGEX MATCH "^[^\n]*(\n[^\n]*)?(\n[^\n]*)?(\n[^\n]*)?" shown "${shown}")
    string(APPEND report "${rel} does not compile alone: include what it uses.\n${shown}\n\n")
  endif()
endforeach()
if(NOT report)
  set(report "${log}")
endif()
message(NOTICE "${report}")
message(FATAL_ERROR "Some files compile only beside others in their batch (above).")
