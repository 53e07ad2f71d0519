# What the trainer needs, built by the target `trainer` (./run.sh) and installed by `cmake --install`: the
# program and its print module in the program folder lib/tolvane, the content it reads (database, help
# library, recordings, installation settings) in share/tolvane, for it is the same on every architecture.
# The program finds everything relative to its own folder, so the folder holds links to the content, and
# bin/tolvane is a link to the program: the kernel names the program by its real path, whichever link
# started it. Then the desktop entry, its icons, the AppStream metadata and the manual page.
#
# The PNG icons are made from the scalable one as they are installed (rsvg-convert, of librsvg2-bin): no
# build needs them, and none can fall out of step with the picture they are made from.

add_custom_target(trainer)
add_dependencies(trainer Tolvane-Zedu tvprint tvdb tvHlpDemo)

set(TOLVANE_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(TOLVANE_METAINFO example.kelmor.tolvane.metainfo.xml)
configure_file(${TOLVANE_DESKTOP_DIR}/tolvane.metainfo.xml.in ${CMAKE_BINARY_DIR}/installed/${TOLVANE_METAINFO} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/man/tolvane.1.in ${CMAKE_BINARY_DIR}/installed/tolvane.1 @ONLY)
find_program(RSVG_CONVERT rsvg-convert)

install(TARGETS Tolvane-Zedu tvprint RUNTIME DESTINATION lib/tolvane LIBRARY DESTINATION lib/tolvane)
install(FILES ${TOLVANE_PROGRAM_DIR}/Tolvane.ini ${TOLVANE_PROGRAM_DIR}/tvHlpDemo.dll DESTINATION share/tolvane)
install(FILES ${TOLVANE_PROGRAM_DIR}/db/tvdb.sqlite DESTINATION share/tolvane/db)
install(DIRECTORY ${TOLVANE_PROGRAM_DIR}/Sounds DESTINATION share/tolvane FILES_MATCHING PATTERN "*.ogg")
install(FILES ${TOLVANE_DESKTOP_DIR}/tolvane.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/installed/${TOLVANE_METAINFO} DESTINATION share/metainfo)
install(FILES ${TOLVANE_DESKTOP_DIR}/tolvane.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/installed/tolvane.1 DESTINATION share/man/man1)
install(CODE "
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  foreach(content db Sounds Tolvane.ini tvHlpDemo.dll)
    message(STATUS \"Installing: \${root}/lib/tolvane/\${content} -> ../../share/tolvane/\${content}\")
    file(CREATE_LINK ../../share/tolvane/\${content} \${root}/lib/tolvane/\${content} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY \${root}/bin)
  message(STATUS \"Installing: \${root}/bin/tolvane -> ../lib/tolvane/Tolvane-Zedu\")
  file(CREATE_LINK ../lib/tolvane/Tolvane-Zedu \${root}/bin/tolvane SYMBOLIC)
  if(NOT EXISTS \"${RSVG_CONVERT}\")
    message(FATAL_ERROR \"The PNG icons are made with rsvg-convert, of the Debian package librsvg2-bin.\")
  endif()
  foreach(size 16 22 24 32 48 64 128 256)
    set(icon \${root}/share/icons/hicolor/\${size}x\${size}/apps/tolvane.png)
    message(STATUS \"Installing: \${icon}\")
    file(MAKE_DIRECTORY \${root}/share/icons/hicolor/\${size}x\${size}/apps)
    execute_process(COMMAND \"${RSVG_CONVERT}\" -w \${size} -h \${size} -o \${icon} \"${TOLVANE_DESKTOP_DIR}/tolvane.svg\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
")
