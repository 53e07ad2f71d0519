# One static library a program folder, and the include rule between the folders.
#
# Every source folder may include only itself and the folders below it. The folders below the program are
# fixed; a program folder names the program folders it stands on with BELOW, which both links their
# libraries and allows their headers. The build's `layering` step refuses an include against the direction.

set_property(GLOBAL PROPERTY TOLVANE_LAYER_platform platform)
set_property(GLOBAL PROPERTY TOLVANE_LAYER_common platform common)
set_property(GLOBAL PROPERTY TOLVANE_LAYER_controls platform common controls)
set_property(GLOBAL PROPERTY TOLVANE_LAYER_tools platform common controls tools)
set_property(GLOBAL PROPERTY TOLVANE_LAYERED_FOLDERS platform common controls tools)

# tolvane_program_folder(<folder> [BELOW <program folders>...] [LINK <other libraries>...])
# builds the library tv<folder> from <folder>/*.cpp. A folder that does not exist yet is skipped, and so
# is a BELOW folder that does not exist yet.
function(tolvane_program_folder folder)
  cmake_parse_arguments(ARG "" "" "BELOW;LINK" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  if(NOT IS_DIRECTORY ${dir})
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tv${folder} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(tv${folder} PUBLIC tvObjDemo ${ARG_LINK})
  set(allowed platform common controls)
  foreach(below ${ARG_BELOW})
    list(APPEND allowed ${below})
    if(TARGET tv${below})
      target_link_libraries(tv${folder} PUBLIC tv${below})
    endif()
  endforeach()
  list(APPEND allowed ${folder})
  set_property(GLOBAL PROPERTY TOLVANE_LAYER_${folder} ${allowed})
  set_property(GLOBAL APPEND PROPERTY TOLVANE_LAYERED_FOLDERS ${folder})
endfunction()

# The check itself: cheap, run whenever a file of a layered folder changes, and it names the file, the line
# and the folder it may not reach.
function(tolvane_layering_check)
  get_property(folders GLOBAL PROPERTY TOLVANE_LAYERED_FOLDERS)
  set(rules "")
  set(checked "")
  foreach(folder ${folders})
    get_property(allowed GLOBAL PROPERTY TOLVANE_LAYER_${folder})
    string(APPEND rules "set(ALLOW_${folder} \"${allowed}\")\n")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND checked ${files})
  endforeach()
  string(APPEND rules "set(FOLDERS \"${folders}\")\n")
  set(rules_file ${CMAKE_BINARY_DIR}/layering-rules.cmake)
  file(WRITE ${rules_file} "${rules}")
  set(stamp ${CMAKE_BINARY_DIR}/layering.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DRULES=${rules_file}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checked} ${rules_file} ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMENT "Checking that every include points down the folder layers"
    VERBATIM)
  add_custom_target(layering ALL DEPENDS ${stamp})
  set(TOLVANE_LAYERING_RULES ${rules_file} PARENT_SCOPE)
endfunction()
