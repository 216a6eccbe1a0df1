# Runs as the last step of every install (install(CODE) at the end of the
# top-level CMakeLists.txt) and writes RECORD: the prefix on the first
# line, then every file installed. cpack installs into a staging folder
# (DESTDIR) and overwrites cmake's own install_manifest.txt with paths that
# are not on this machine; such an install is not recorded, so that the
# uninstall target never removes what a package put there.
if("$ENV{DESTDIR}" STREQUAL "")
    string(REPLACE ";" "\n" files "${CMAKE_INSTALL_MANIFEST_FILES}")
    file(WRITE "${RECORD}" "${CMAKE_INSTALL_PREFIX}\n${files}\n")
endif()
