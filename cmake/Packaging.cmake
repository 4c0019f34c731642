# Installing: the program, its driver library in a private folder it finds
# through its run path, the desktop entry, AppStream metadata, icons and the
# manual page.  The Debian package (debian/) is made from this installation
# and adds its own copyright and changelog.
#
# The build tree holds the same share/ folder beside bin/, so the program
# finds its icons and translations the same way there as when installed.
include(GNUInstallDirs)

set(RXLINE_APP_ID org.example.rxlinesetup)
set(RXLINE_PACKAGE_FILES ${CMAKE_SOURCE_DIR}/resources/package)
set(RXLINE_SHARE ${CMAKE_BINARY_DIR}/share)

set_target_properties(rxline-setup PROPERTIES INSTALL_RPATH "$ORIGIN/../${RXLINE_PRIVATE_LIBDIR}"
                      BUILD_WITH_INSTALL_RPATH ON)
install(TARGETS rxline-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The library package's targets find the driver library here too.
install(TARGETS TELLUX EXPORT SetupCtrlsTargets LIBRARY DESTINATION ${RXLINE_PRIVATE_LIBDIR})

# PNG renderings of the SVG icon for themes and window managers that take no SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${RXLINE_PACKAGE_FILES}/rxline-setup.svg)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${RXLINE_SHARE}/icons/hicolor/${size}x${size}/apps/rxline-setup.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RXLINE_SHARE}/icons/hicolor/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()

# The manual page and the AppStream metadata name the project's version; they
# are made from their templates with nothing else filled in, so the same
# sources always give the same files.
set(package_docs ${CMAKE_BINARY_DIR}/package)
configure_file(${RXLINE_PACKAGE_FILES}/rxline-setup.1.in ${package_docs}/rxline-setup.1 @ONLY)
configure_file(${RXLINE_PACKAGE_FILES}/${RXLINE_APP_ID}.metainfo.xml.in ${package_docs}/${RXLINE_APP_ID}.metainfo.xml
               @ONLY)

# Debian wants manual pages compressed with gzip -9n, which records no time
# stamp, so every build of the same text gives the same bytes.
find_program(GZIP gzip REQUIRED)
set(manual_page ${package_docs}/rxline-setup.1.gz)
add_custom_command(OUTPUT ${manual_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${package_docs}
  COMMAND sh -c "${GZIP} -9n < \"$1\" > \"$2\"" pack ${package_docs}/rxline-setup.1 ${manual_page}
  DEPENDS ${package_docs}/rxline-setup.1 VERBATIM)
add_custom_target(package-files ALL DEPENDS ${icon_pngs} ${manual_page})

install(FILES ${RXLINE_PACKAGE_FILES}/${RXLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${package_docs}/${RXLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${RXLINE_SHARE}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_test(NAME package_version
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckPackageVersion.cmake)
