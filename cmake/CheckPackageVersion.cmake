# Fails when the newest entry of debian/changelog is not for the version
# project() gives, the one source of the version: the package would then be
# named for another version than the program says it is.
#
#   cmake -DVERSION=<x.y.z> -DCHANGELOG=<debian/changelog> -P CheckPackageVersion.cmake
file(STRINGS "${CHANGELOG}" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
  message(FATAL_ERROR "${CHANGELOG}: no version in its first line: ${first_line}")
endif()
# A native package's version is the upstream version, with no Debian revision.
set(package_version "${CMAKE_MATCH_1}")
if(NOT package_version STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog is at ${package_version}, project(VERSION) at ${VERSION}: "
                      "add a changelog entry (dch -v ${VERSION}) or correct the version")
endif()
