# cmake -DSOURCE=<source tree> -DBUILD=<build tree> -DJOBS=<n> [-DRECORD=<file>] [-DOUT_RECORD=<file>]
#       [-DTOOLCHAIN=<text>] -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
# Fails when a source file or a header of the tree does not compile on its own. The build compiles each
# target's files in batches, where a file may lean on a header that a file before it in its batch included;
# here every file is parsed alone (no code made) with its target's own flags, read from the build's
# compile_commands.json, and every header of a folder with such files alone with that folder's flags (a
# header that drops an include fails itself, and so does each file of ours that leaned on it). Each file is
# checked again only when it or a header it reads changes (a small ninja file of its own), and a failure
# names the file and its first error.
#
# Parsing a file alone costs a few CPU-seconds (its Qt and test headers, which a batch parses once for eight
# files), more than the whole build for the whole tree; the records keep that to the files that changed.
# A record names every file found to compile alone, by a key of all it was compiled from: its flags (without
# the tree's own paths), the TOOLCHAIN, its own text and the text of every file of ours it includes,
# directly or not. A file whose key is recorded compiles alone as it did when it was recorded, so it is not
# parsed again. RECORD is kept in the repository and only read, so that a clean clone parses only what
# changed since it was kept; OUT_RECORD, in the build tree, is read and written: it keeps what RECORD held
# and the key of every file found compiling alone since. Copying OUT_RECORD over RECORD keeps it with a
# commit.

# CMAKE_BUILD_PARALLEL_LEVEL, when set, caps the compilers run at once, as it does for a build.
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(JOBS $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
endif()

# The SHA-1 of a file's text, read once.
function(text_hash path out)
  get_property(known GLOBAL PROPERTY "hash:${path}" SET)
  if(NOT known)
    file(SHA1 ${path} hash)
    set_property(GLOBAL PROPERTY "hash:${path}" ${hash})
  endif()
  get_property(hash GLOBAL PROPERTY "hash:${path}")
  set(${out} ${hash} PARENT_SCOPE)
endfunction()

# Writes text to path unless path holds it already, so that what reads the file sees it unchanged.
function(write_if_changed path text)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${path} "${text}")
  endif()
endfunction()

# The files a file includes in quotes, found beside it or in the include folders `dirs` (whose list
# `dirs_id` names), read once a file and folder list.
function(quoted_includes path dirs dirs_id out)
  get_property(known GLOBAL PROPERTY "includes:${dirs_id}:${path}" SET)
  if(NOT known)
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(here ${path} DIRECTORY)
    set(found "")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
      foreach(dir ${here} ${dirs})
        if(EXISTS ${dir}/${name} AND NOT IS_DIRECTORY ${dir}/${name})
          get_filename_component(resolved ${dir}/${name} REALPATH)
          list(APPEND found ${resolved})
          break()
        endif()
      endforeach()
    endforeach()
    set_property(GLOBAL PROPERTY "includes:${dirs_id}:${path}" "${found}")
  endif()
  get_property(found GLOBAL PROPERTY "includes:${dirs_id}:${path}")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A path as the key names it: the same in every checkout and build folder. Includes are found by their real
# paths, the flags name the trees as they were given.
get_filename_component(REAL_SOURCE ${SOURCE} REALPATH)
get_filename_component(REAL_BUILD ${BUILD} REALPATH)
function(key_path path out)
  cmake_path(IS_PREFIX REAL_BUILD ${path} NORMALIZE in_build)
  cmake_path(IS_PREFIX REAL_SOURCE ${path} NORMALIZE in_source)
  if(in_build)
    file(RELATIVE_PATH path ${REAL_BUILD} ${path})
    set(path "<build>/${path}")
  elseif(in_source)
    file(RELATIVE_PATH path ${REAL_SOURCE} ${path})
  endif()
  set(${out} ${path} PARENT_SCOPE)
endfunction()

# The key of compiling `source` alone with `flags`: what it reads of ours, by text, and how it is compiled.
# Warnings are the build's business, so whether they stop it (-Werror, as CI builds) is left out.
function(compile_key source flags out)
  string(REGEX MATCHALL "(^| )-I[^ ]+" dirs "${flags}")
  list(TRANSFORM dirs REPLACE "^ ?-I" "")
  string(MD5 dirs_id "${dirs}")
  # Files the flags put in front of the source are read as its includes are.
  string(REGEX MATCHALL "(^| )-include [^ ]+" forced "${flags}")
  list(TRANSFORM forced REPLACE "^ ?-include " "")
  set(seen ${source})
  foreach(file ${forced})
    get_filename_component(file ${file} REALPATH)
    list(APPEND seen ${file})
  endforeach()
  set(queue ${seen})
  while(queue)
    list(POP_FRONT queue file)
    quoted_includes(${file} "${dirs}" ${dirs_id} included)
    foreach(next ${included})
      if(NOT next IN_LIST seen)
        list(APPEND seen ${next})
        list(APPEND queue ${next})
      endif()
    endforeach()
  endwhile()
  set(read "")
  foreach(file ${seen})
    key_path(${file} name)
    text_hash(${file} hash)
    list(APPEND read "${name}=${hash}")
  endforeach()
  list(SORT read)
  string(REPLACE "${BUILD}" "<build>" how "${flags}")
  string(REPLACE "${REAL_BUILD}" "<build>" how "${how}")
  string(REPLACE "${SOURCE}" "<source>" how "${how}")
  string(REPLACE "${REAL_SOURCE}" "<source>" how "${how}")
  string(REPLACE " -Werror" "" how "${how}")
  string(SHA1 key "${how}\n${TOOLCHAIN}\n${read}")
  set(${out} ${key} PARENT_SCOPE)
endfunction()

# The records: "<key> <target>/<file>" a line.
set(recorded_lines "")
foreach(record ${RECORD} ${OUT_RECORD})
  if(EXISTS ${record})
    file(STRINGS ${record} lines REGEX "^[0-9a-f]+ ")
    list(APPEND recorded_lines ${lines})
  endif()
endforeach()
set(RECORD ${OUT_RECORD})
set(recorded_keys "")
foreach(line ${recorded_lines})
  string(REGEX REPLACE " .*" "" key "${line}")
  list(APPEND recorded_keys ${key})
endforeach()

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
set(checked "")
set(keyed "")
set(known "")
set(folders "")

# Checks source alone with flags, run in dir for target, unless its key is recorded; compiled is what the
# compiler reads (the source itself, or a file that includes a header).
macro(check_alone source compiled)
  file(RELATIVE_PATH rel ${SOURCE} ${source})
  # One file may be compiled into more than one target; each target's flags are checked.
  set(stamp ${work}/${target}/${rel}.ok)
  set(recorded FALSE)
  if(RECORD)
    compile_key(${source} "${flags}" key)
    list(APPEND keyed "${target}/${rel}|${key}|${stamp}")
    if(key IN_LIST recorded_keys)
      list(APPEND known "${target}/${rel}")
      set(recorded TRUE)
    endif()
  endif()
  if(NOT recorded)
    list(APPEND checked "${rel}|${stamp}")
    string(APPEND ninja "build ${stamp}: alone ${compiled}\n  dir = ${dir}\n  flags = ${flags}\n")
  endif()
endmacro()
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
    list(GET sources 0 alone_already)
  else()
    set(sources ${file})
    set(alone_already "")
  endif()
  foreach(source ${sources})
    # Files the build makes (moc, rcc) are not ours to fix.
    cmake_path(IS_PREFIX BUILD ${source} NORMALIZE generated)
    if(generated OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    # The headers of a folder are checked with the flags of the first target met that compiles its files.
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder IN_LIST folders)
      list(APPEND folders ${folder})
      set_property(GLOBAL PROPERTY "folder:${folder}" "${target}" "${dir}" "${flags}")
    endif()
    if(NOT source STREQUAL alone_already)
      check_alone(${source} ${source})
    endif()
  endforeach()
endforeach()

# Every header is compiled as the only include of a file of its own, so that the compiler meets it as an
# includer would. Warnings are the build's business here too.
foreach(folder ${folders})
  get_property(how GLOBAL PROPERTY "folder:${folder}")
  list(GET how 0 target)
  list(GET how 1 dir)
  list(GET how 2 flags)
  string(REPLACE " -Werror" "" flags "${flags}")
  file(GLOB headers ${folder}/*.h)
  foreach(header ${headers})
    file(RELATIVE_PATH rel ${SOURCE} ${header})
    set(includer ${work}/headers/${rel}.cpp)
    write_if_changed(${includer} "#include \"${header}\"\n")
    check_alone(${header} ${includer})
  endforeach()
endforeach()
file(WRITE ${work}/build.ninja "${ninja}")

find_program(NINJA ninja REQUIRED)
set(failed 0)
if(checked)
  execute_process(COMMAND ${NINJA} -f ${work}/build.ninja -k 0 -j ${JOBS}
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
endif()

# The record keeps, for each file met here, the key it compiled alone with now (a file that failed has
# none), and the lines of every other file of the tree as they were.
if(RECORD)
  set(lines "")
  set(met "")
  foreach(entry ${keyed})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 key)
    list(GET entry 2 stamp)
    list(APPEND met ${name})
    if(name IN_LIST known OR EXISTS ${stamp})
      list(APPEND lines "${key} ${name}")
    endif()
  endforeach()
  foreach(line ${recorded_lines})
    string(REGEX REPLACE "^[^ ]+ " "" name "${line}")
    # The file's path, after the target's name (a replacement would repeat at every folder).
    string(FIND "${name}" "/" slash)
    math(EXPR slash "${slash} + 1")
    string(SUBSTRING "${name}" ${slash} -1 rel)
    if(NOT name IN_LIST met AND EXISTS ${SOURCE}/${rel})
      list(APPEND lines "${line}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES lines)
  # In the order of the files, so that a change shows as the lines of the files it touched.
  list(TRANSFORM lines REPLACE "^([^ ]+) (.*)$" "\\2 \\1")
  list(SORT lines)
  list(TRANSFORM lines REPLACE "^([^ ]+) ([^ ]+)$" "\\2 \\1")
  list(JOIN lines "\n" text)
  write_if_changed(${RECORD} "${text}\n")
endif()

list(LENGTH checked n)
list(LENGTH known recorded)
if(NOT failed)
  message(STATUS "Every one of ${n} source files and headers checked compiles alone; ${recorded} more were "
                 "recorded as compiling alone with what they read now.")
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
