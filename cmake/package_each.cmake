# Read by CPack once for each archive it makes, with CPACK_GENERATOR naming
# that archive's kind. Beside the Linux archives, a ZIP is the web page: the
# files of its built folder, and nothing that `cmake --install` puts in place.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  if(CPACK_MARIGEN_WEB_DIR)
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-web")
    set(CPACK_INSTALL_CMAKE_PROJECTS "")
    set(CPACK_INSTALLED_DIRECTORIES "${CPACK_MARIGEN_WEB_DIR};.")
    set(CPACK_STRIP_FILES OFF)
  endif()
endif()
