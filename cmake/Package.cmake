# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder. scripts/package builds one with
# Debian's compiler flags and installs into /usr, where the package puts everything.
set(KAVELUND_MAINTAINER "The Kavelund developers <kavelund@example.org>")
set(KAVELUND_DEB_RELEASE 1)

# Debian's documents of the package: the licence and the package's change log.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kavelund)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
               ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kavelund)
# What lintian reports that does not apply to this package, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kavelund)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavelund)
set(CPACK_PACKAGE_VENDOR "The Kavelund developers")
set(CPACK_PACKAGE_CONTACT "${KAVELUND_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KAVELUND_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KAVELUND_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a platform plugin, the report its fonts; Qt's Russian texts are welcome.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "layout and estimate of suspended grid ceilings")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kavelund lays out suspended grid ceilings. The rooms are drawn as contours
on a plan in millimetres; the program lays a tile grid over them, counts
whole and cut tiles, the runners and the wall angle, prices them and
prepares a six-page report for printing. The window speaks Russian, or
English in an English locale.

The package also holds kavelund-calc, which lays out a plan and prints the
bill on the command line, as text or JSON.")
# Debian strips what install -s leaves: the compiler's notes.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/StripNotes.cmake)
include(CPack)
