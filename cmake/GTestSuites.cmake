# One CTest entry a test suite: each suite runs in one process of its test binary, so a run starts a few
# hundred processes rather than one a test case, and a failure still names its suite.
#
# tolvane_add_test_suites(<target> <name prefix> <timeout>) lists the binary's suites after each link and
# registers them when CTest starts.
function(tolvane_add_test_suites target prefix timeout)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DPREFIX=${prefix} -DTIMEOUT=${timeout}
            -DOUT=${suites_file} -P ${CMAKE_SOURCE_DIR}/cmake/ListTestSuites.cmake
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${suites_file}\")\n"
    "  include(\"${suites_file}\")\n"
    "else()\n"
    "  add_test(${prefix}.NOT_BUILT \"${target} is not built\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
