# What `cmake --install` puts in place, and so what every package holds.
#
# Elsewhere: bin/marigen, its manual page, its bash completion, and the
# README and a commented settings file under share/doc/marigen.
# Windows: one folder a player unzips and double-clicks in: marigen.exe, the
# README as README.txt with CR LF line ends, and marigen.cfg beside the .exe,
# where a plain run reads it.
#
# doc/marigen.cfg is what `marigen --init` writes (a test keeps it so), so a
# cross build need not run the program it builds.
include(GNUInstallDirs)

# Directories made by an install are 755 whatever the umask, as a package
# needs them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  set(MARIGEN_README_TXT ${PROJECT_BINARY_DIR}/README.txt)
  add_custom_command(
    OUTPUT ${MARIGEN_README_TXT}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/README.md -DOUTPUT=${MARIGEN_README_TXT}
            -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    COMMENT "Writing README.txt with CR LF line ends"
    VERBATIM)
  add_custom_target(marigen_readme_txt ALL DEPENDS ${MARIGEN_README_TXT})

  install(TARGETS marigen RUNTIME DESTINATION .)
  install(FILES ${MARIGEN_README_TXT} doc/marigen.cfg DESTINATION .)
else()
  install(TARGETS marigen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES doc/marigen.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES doc/marigen.bash DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions
          RENAME marigen)
  install(FILES README.md doc/marigen.cfg DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
