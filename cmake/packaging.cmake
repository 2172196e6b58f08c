# The release archives, made by `cmake --build BUILD --target package`:
#   a mingw-w64 build: marigen-VERSION-win64.zip, the files to unzip into a
#     folder and double-click;
#   elsewhere: the Debian package marigen_VERSION_ARCH.deb and
#     marigen-VERSION-Linux-x86_64.tar.gz, both of what `cmake --install`
#     puts in place (the .deb as Debian's policy wants it, see
#     package_staging.cmake); and, when MARIGEN_WEB_DIR names the web page's
#     built folder, marigen-VERSION-web.zip of that folder's files and the
#     licence.
# The zips hold their files at the top, ready to unzip into a folder of the
# user's choosing; the tar.gz holds one folder named after it.
set(MARIGEN_WEB_DIR "" CACHE PATH "The web page's built folder, packed as marigen-VERSION-web.zip (empty: no web zip)")

set(CPACK_PACKAGE_NAME marigen)
set(CPACK_PACKAGE_VENDOR "marigen developers")
set(CPACK_PACKAGE_CONTACT "marigen developers <marigen@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random co-op scenarios for a Second World War naval combat game")
set(CPACK_PACKAGE_DESCRIPTION "\
marigen writes a random cooperative multiplayer scenario file (.sdf) for a
Second World War naval combat game: one to eight players, each with a
squadron of American destroyers, against a German or Japanese warship group
or escorted convoy. The date, the place, the weather and every ship are
drawn from a seed; the same seed and settings always write the same file,
so a scenario is shared as a short code. It also shows what a scenario
holds, as a briefing or a map, before the game loads it.")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_MARIGEN_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The day this version was released, for the .deb's changelog: a date of
# its own, so that the same sources make the same package on any day.
set(CPACK_MARIGEN_RELEASE_DATE "Fri, 25 Dec 2026 00:00:00 +0000")

# The package build installs, as `cmake --install` does, into a folder of its
# own; named as a component here, it writes install_manifest_Unspecified.txt
# and leaves install_manifest.txt, which the uninstall target reads, to the
# user's own install.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")

if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_SYSTEM_NAME win64)
  else()
    set(CPACK_SYSTEM_NAME win32)
  endif()
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
  # The .deb first: it needs tools the others do not (package_each.cmake
  # looks for them), and a machine without them fails before any archive
  # is written.
  set(CPACK_GENERATOR DEB TGZ)
  if(MARIGEN_WEB_DIR)
    if(NOT IS_DIRECTORY "${MARIGEN_WEB_DIR}")
      message(FATAL_ERROR "MARIGEN_WEB_DIR: ${MARIGEN_WEB_DIR} is not a folder")
    endif()
    list(APPEND CPACK_GENERATOR ZIP)
    get_filename_component(CPACK_MARIGEN_WEB_DIR "${MARIGEN_WEB_DIR}" ABSOLUTE)
  endif()

  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # A tool beside a game, not a game: Debian's section games is for the
  # programs in /usr/games.
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  # The dependencies are what dpkg-shlibdeps finds the program needs: with
  # the C++ runtime linked in, the C library alone.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# What differs between the archives of one build (the web zip's files, the
# .deb's tools), and what an archive holds beyond the installed files.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_each.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_staging.cmake)
include(CPack)
