# Run by CPack for each archive once the installed files are in its staging
# folder, CPACK_TEMPORARY_DIRECTORY, and before the archive is written: what
# an archive holds beyond `cmake --install`'s files.
#   The .deb, as Debian's policy and its checker, lintian, want it: the
#     licence as usr/share/doc/marigen/copyright, a changelog.gz there, and
#     the manual page gzipped. gzip -n leaves out the time, so the same
#     sources make the same package.
#   The web zip: the licence beside the page's files.
set(staging "${CPACK_TEMPORARY_DIRECTORY}")

function(gzip_in_place file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip -9n ${file} failed")
  endif()
endfunction()

# Written by this script, so given the modes an installed file has whatever
# the umask.
function(readable_by_all file)
  file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  set(doc "${staging}/usr/share/doc/${CPACK_PACKAGE_NAME}")
  file(RENAME "${doc}/LICENSE" "${doc}/copyright")
  file(WRITE "${doc}/changelog"
       "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
       "  * Release ${CPACK_PACKAGE_VERSION}; its README.md says what marigen does.\n\n"
       " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${CPACK_MARIGEN_RELEASE_DATE}\n")
  gzip_in_place("${doc}/changelog")
  readable_by_all("${doc}/changelog.gz")
  file(GLOB pages "${staging}/usr/share/man/man*/*")
  foreach(page IN LISTS pages)
    gzip_in_place("${page}")
  endforeach()
elseif(CPACK_GENERATOR STREQUAL "ZIP" AND CPACK_MARIGEN_WEB_DIR)
  file(COPY "${CPACK_MARIGEN_LICENSE}" DESTINATION "${staging}")
  readable_by_all("${staging}/LICENSE")
endif()
