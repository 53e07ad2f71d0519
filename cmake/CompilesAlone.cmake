# Every header of the tree compiles alone, and so does every source file that has a header of its name:
# checked by the build itself, not only in the batches of eight that the build compiles.
#
# tolvane_compiles_alone() gives each target that compiles files of the tree an object library
# <target>_alone, built with the target's own flags, definitions and include folders, of one file a header
# (written into compiles-alone/ of the build folder): the header as its only include, then the source file
# of its name when it has one, which includes that header and so reads nothing more before its own
# includes. A header or source file that leans on an include it lacks fails the build there, named by the
# compiler's error. The files are parsed, not made into code (ParseOnly.sh): code generation would add about a
# seventh to their cost and find no missing include, and the objects would be linked nowhere. Ninja parses
# one again only when a file it reads changes, and the compiler cache keeps them as it keeps the others.
#
# Where the build compiles that source file first in its translation unit (it leads a batch, or is compiled
# on its own), that compile reads the same as such a file would: its first include, the header, then the
# rest of it. No file is written for that header, which saves parsing the same text twice; the step
# compiles_alone_first (CheckFirstFiles.cmake) fails the build where such a source file does not start with
# its header or leads no batch, so a header is never left unchecked.
#
# A source file without a header of its name (the tests, the programs' mains) is compiled only in its
# batch: compiled alone as well, the test files would cost about as much again as the rest of the check
# (bench/README.md, "The build and the tests").
#
# A header is checked once, with its source file in the first target that compiles that, or else with the
# flags of the first target that lists it among its files, or else of the first that compiles a file of its
# folder. Warnings are the build's business, so these files compile without them.
function(tolvane_compiles_alone)
  tolvane_targets_below(${CMAKE_SOURCE_DIR} targets)
  # Each header is claimed once, by the first rule and target that reach it; a header claimed with its
  # source file is compiled with it.
  set(claimed "")
  foreach(rule named listed folder)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(files ${target} SOURCES)
      get_target_property(dir ${target} SOURCE_DIR)
      set(sources "")
      set(listed "")
      foreach(file ${files})
        if(file MATCHES "^\\$<")
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir} NORMALIZE)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${file} NORMALIZE ours)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${file} NORMALIZE made)
        if(NOT ours OR made)
          continue()
        elseif(file MATCHES "\\.cpp$")
          list(APPEND sources ${file})
        elseif(file MATCHES "\\.h$")
          list(APPEND listed ${file})
        endif()
      endforeach()
      set(headers "")
      if(rule STREQUAL "named")
        foreach(source ${sources})
          string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
          if(EXISTS ${header})
            list(APPEND headers ${header})
          endif()
        endforeach()
      elseif(rule STREQUAL "listed")
        set(headers ${listed})
      else()
        foreach(source ${sources})
          get_filename_component(folder ${source} DIRECTORY)
          file(GLOB beside CONFIGURE_DEPENDS ${folder}/*.h)
          list(APPEND headers ${beside})
        endforeach()
      endif()
      foreach(header ${headers})
        if(NOT header IN_LIST claimed)
          list(APPEND claimed ${header})
          list(APPEND headers_of_${target} ${header})
          if(rule STREQUAL "named")
            list(APPEND paired_of_${target} ${header})
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()

  set(first_lines "")
  set(first_sources "")
  foreach(target ${targets})
    if(NOT headers_of_${target})
      continue()
    endif()
    tolvane_first_files(${target} first_files first_batches)
    set(units "")
    foreach(header ${headers_of_${target}})
      if(header IN_LIST paired_of_${target})
        string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
        list(FIND first_files ${source} at)
        if(at GREATER -1)
          list(GET first_batches ${at} batches)
          string(APPEND first_lines "${source}|${batches}\n")
          list(APPEND first_sources ${source})
          continue()
        endif()
      endif()
      file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${header})
      set(unit ${CMAKE_BINARY_DIR}/compiles-alone/${name}.cpp)
      set(text "#include \"${header}\"\n")
      if(header IN_LIST paired_of_${target})
        string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
        string(APPEND text "#include \"${source}\"\n")
      endif()
      tolvane_write_changed(${unit} "${text}")
      list(APPEND units ${unit})
    endforeach()
    if(NOT units)
      continue()
    endif()
    add_library(${target}_alone OBJECT ${units})
    # As the target's own files are compiled: its flags with what its libraries ask of their users. Read
    # from the target rather than linked, as a library the target links may be known only in its folder.
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES)
      set_property(TARGET ${target}_alone PROPERTY ${property} "$<TARGET_PROPERTY:${target},${property}>")
    endforeach()
    target_compile_options(${target}_alone PRIVATE -w)
    set_target_properties(${target}_alone PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTORCC OFF AUTOUIC OFF
      CXX_COMPILER_LAUNCHER "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ParseOnly.sh;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endforeach()

  # The source files whose own compile checks their headers, for compiles_alone_first.
  set(list ${CMAKE_BINARY_DIR}/compiles-alone/first-files.txt)
  tolvane_write_changed(${list} "${first_lines}")
  set(checked ${CMAKE_BINARY_DIR}/compiles-alone/first-files.checked)
  add_custom_command(OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckFirstFiles.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${list} ${first_sources} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckFirstFiles.cmake
    COMMENT "Checking that each source file compiled first in its unit starts with its header"
    VERBATIM)
  add_custom_target(compiles_alone_first ALL DEPENDS ${checked})
endfunction()

# The C++ source files of the target that its build compiles first in their translation unit (files), and
# for each the folder of the target's batches where it leads a batch of a unity build, or "-" where it is
# compiled on its own (batches). CMake batches a target's files in their order, UNITY_BUILD_BATCH_SIZE a
# batch (all in one where it is 0), and compiles on its own a file marked to stay out of the batches or given
# flags of its own. The files of batches grouped by hand (UNITY_BUILD_MODE GROUP) are not counted.
function(tolvane_first_files target files_out batches_out)
  get_target_property(files ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(binary ${target} BINARY_DIR)
  get_target_property(batched ${target} UNITY_BUILD)
  get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
  if(size STREQUAL "size-NOTFOUND")
    set(size 8)
  endif()
  get_target_property(mode ${target} UNITY_BUILD_MODE)
  set(first "")
  set(batches "")
  set(index 0)
  foreach(file ${files})
    if(file MATCHES "^\\$<" OR NOT file MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${dir} NORMALIZE)
    set(apart FALSE)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
                     INCLUDE_DIRECTORIES)
      get_source_file_property(value ${file} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(apart TRUE)
      endif()
    endforeach()
    if(NOT batched OR apart)
      list(APPEND first ${file})
      list(APPEND batches -)
    elseif(NOT mode OR mode STREQUAL "BATCH")
      if(index EQUAL 0 OR (size GREATER 0 AND index EQUAL size))
        list(APPEND first ${file})
        list(APPEND batches ${binary}/CMakeFiles/${target}.dir/Unity)
        set(index 0)
      endif()
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(${files_out} ${first} PARENT_SCOPE)
  set(${batches_out} ${batches} PARENT_SCOPE)
endfunction()

# Writes the file only when its text changes, so that configuring again compiles nothing again.
function(tolvane_write_changed file text)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

# Every target of the folder and of the folders below it, in the order they were made.
function(tolvane_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    tolvane_targets_below(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
