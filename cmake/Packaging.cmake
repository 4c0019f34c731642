# Installing and the Debian package: the program, its driver library in a
# private folder it finds through its run path, the desktop entry, AppStream
# metadata, icons, the manual page and the package's own documents.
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

# Debian wants documents compressed with gzip -9n, which records no time stamp,
# so every build of the same text gives the same bytes.
find_program(GZIP gzip REQUIRED)
foreach(source ${package_docs}/rxline-setup.1 ${RXLINE_PACKAGE_FILES}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${package_docs}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_docs}
    COMMAND sh -c "${GZIP} -9n < \"$1\" > \"$2\"" pack ${source} ${package_docs}/${name}.gz
    DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(package-files ALL DEPENDS ${icon_pngs}
  ${package_docs}/rxline-setup.1.gz ${package_docs}/changelog.gz)

install(FILES ${RXLINE_PACKAGE_FILES}/${RXLINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${package_docs}/${RXLINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${RXLINE_SHARE}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${package_docs}/rxline-setup.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${RXLINE_PACKAGE_FILES}/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rxline-setup)

set(CPACK_GENERATOR DEB)
# The package holds the first card's program alone: the second card's program
# and the Designer plugin are installed by their own components.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified)
set(CPACK_PACKAGE_NAME rxline-setup)
set(CPACK_PACKAGE_VENDOR "RX-LINE setup developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Guide for setting the option jumpers of RX-LINE PCI digital I/O cards")
# CPack puts the summary first, as the synopsis, and this below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "This program guides you through setting the option jumpers of the
RX-LINE-77(Q)/55Q family of PCI digital input/output cards, before the card
is installed and again afterwards.

It shows a photograph of the card with soft coloured rings over the jumpers.
Moving the mouse onto a ring opens a small window that explains the option,
with a list of the choices and a drawing of the jumper in the matching
position. A help window with a guided tour, a technical-support window and a
list of the installed cards of the family complete it.")
set(CPACK_PACKAGE_CONTACT "RX-LINE setup developers <rxline-setup@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Without it a Wayland-only session has no platform the program can open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
include(CPack)
