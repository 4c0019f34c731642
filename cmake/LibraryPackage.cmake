# The component library as a package for programs built outside this tree:
# its published headers, its static libraries and a versioned CMake package
# exporting SetupCtrls::SetupCtrls.  Everything here is in the install
# component Development, which the Debian -dev package takes whole; the
# driver library stays with the program, which installs no header.
include(CMakePackageConfigHelpers)

# The published headers, by their place in the source tree.  A program
# includes each as "<folder>/<name>.h", its first folder and its name
# ("SetupCtrls/BoardImage.h" for SetupCtrls/board/BoardImage.h), and so does
# every source here: the installation puts a folder's headers side by side,
# and the build tree offers the same names through one-line headers that
# include the real one.  They are installed, documented and checked to
# compile on their own; the library's other headers end in _p.h and stay here.
set(SETUPCTRLS_PUBLISHED_HEADERS
  SetupCtrls/MenuCaption.h
  SetupCtrls/SetupTypes.h
  SetupCtrls/board/BoardHighlight.h
  SetupCtrls/board/BoardImage.h
  SetupCtrls/board/PopupForm.h
  SetupCtrls/settings/JumperControl.h
  SetupCtrls/settings/RadioPanel.h
  SetupCtrls/settings/ThreeJumper.h
  SetupCtrls/settings/TwoJumper.h
  SetupCtrls/sheet/SettingsSheet.h
  SetupCtrls/sheet/SheetFile.h
  SetupCtrls/shell/AboutBox.h
  SetupCtrls/shell/ProgramInfo.h
  SetupCtrls/shell/ProgramShell.h
  SetupCtrls/shell/SetupMainForm.h
  SetupCtrls/support/CalibDisplay.h
  SetupCtrls/support/ClickBinding.h
  SetupCtrls/support/HelpForm.h
  SetupCtrls/support/PCIForm.h
  SetupCtrls/support/SetupSupporter.h
  SetupCtrls/support/SupportForm.h
  SetupCtrls/support/TechForm.h
  platform/AnchorKeeper.h
  platform/Color.h
  platform/GdiCanvas.h
  platform/Graphic.h
  platform/Picture.h
)

set(forwarding_headers)
foreach(header ${SETUPCTRLS_PUBLISHED_HEADERS})
  string(REGEX REPLACE "^([^/]+)/(.+/)?([^/]+)$" "\\1/\\3" published ${header})
  get_filename_component(folder ${published} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header}
          DESTINATION ${SETUPCTRLS_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
  if(NOT published STREQUAL header)
    set(forwarding ${SETUPCTRLS_PUBLISHED_INCLUDEDIR}/${published})
    # Written only when it changes, so configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT ${forwarding} CONTENT "#pragma once\n#include \"${header}\"\n" @ONLY)
    list(APPEND forwarding_headers ${forwarding})
  endif()
endforeach()
# A header that is no longer published, or has moved, leaves no name behind.
file(GLOB_RECURSE stale ${SETUPCTRLS_PUBLISHED_INCLUDEDIR}/*.h)
list(REMOVE_ITEM stale ${forwarding_headers})
if(stale)
  file(REMOVE ${stale})
endif()

# Installed beside the system's libraries, the helper libraries carry the
# package's name.
set_target_properties(platform PROPERTIES OUTPUT_NAME SetupCtrlsPlatform EXPORT_NAME Platform)
set_target_properties(tellux_binding PROPERTIES OUTPUT_NAME SetupCtrlsTellux EXPORT_NAME TelluxBinding)
set_target_properties(TELLUX PROPERTIES EXPORT_NAME DriverLibrary)

set(package_dir ${RXLINE_LIBDIR}/cmake/SetupCtrls)
install(TARGETS SetupCtrls platform tellux_binding EXPORT SetupCtrlsTargets
        ARCHIVE DESTINATION ${RXLINE_LIBDIR} COMPONENT Development)
install(EXPORT SetupCtrlsTargets NAMESPACE SetupCtrls:: DESTINATION ${package_dir} COMPONENT Development)

# The library's compiled catalogues (cmake/Translations.cmake), which the
# package's setupctrls_install_translations installs beside a program's own.
set(SETUPCTRLS_TRANSLATIONS_DIR ${CMAKE_INSTALL_DATADIR}/${SETUPCTRLS_TRANSLATIONS_SHARE})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/SetupCtrlsConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/SetupCtrlsConfig.cmake INSTALL_DESTINATION ${package_dir}
  PATH_VARS SETUPCTRLS_TRANSLATIONS_DIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/SetupCtrlsConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/SetupCtrlsConfig.cmake
              ${CMAKE_BINARY_DIR}/package/SetupCtrlsConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT Development)
