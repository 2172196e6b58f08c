# Read by CPack once for each archive it makes, with CPACK_GENERATOR naming
# that archive's kind, before it writes anything for it. Beside the Linux
# archives, a ZIP is the web page: the files of its built folder, and
# nothing that `cmake --install` puts in place.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  if(CPACK_MARIGEN_WEB_DIR)
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-web")
    set(CPACK_INSTALL_CMAKE_PROJECTS "")
    set(CPACK_INSTALLED_DIRECTORIES "${CPACK_MARIGEN_WEB_DIR};.")
    set(CPACK_STRIP_FILES OFF)
  endif()
endif()

# The .deb's list of dependencies is what dpkg-shlibdeps (dpkg-dev) finds,
# and CPack needs the file utility to find the programs to ask it about.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool file:file dpkg-shlibdeps:dpkg-dev)
    string(REPLACE ":" ";" tool ${tool})
    list(GET tool 0 program)
    list(GET tool 1 package)
    find_program(MARIGEN_${program} ${program})
    if(NOT MARIGEN_${program})
      message(FATAL_ERROR "The Debian package needs ${program}: apt-get install ${package} "
                          "(cpack -G TGZ in the build folder makes the tar.gz alone)")
    endif()
  endforeach()
endif()
