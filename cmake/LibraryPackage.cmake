# The component library as a package for programs built outside this tree:
# its published headers, its static libraries and a versioned CMake package
# exporting SetupCtrls::SetupCtrls.  Everything here is in the install
# component Development, which the Debian -dev package takes whole; the
# driver library stays with the program, which installs no header.
include(CMakePackageConfigHelpers)

# The published headers, named from the project's include root as a program
# includes them.  They are installed, documented and checked to compile on
# their own; the library's other headers end in _p.h and stay here.
set(SETUPCTRLS_PUBLISHED_HEADERS
  SetupCtrls/AboutBox.h
  SetupCtrls/BoardHighlight.h
  SetupCtrls/BoardImage.h
  SetupCtrls/CalibDisplay.h
  SetupCtrls/ClickBinding.h
  SetupCtrls/HelpForm.h
  SetupCtrls/JumperControl.h
  SetupCtrls/MenuCaption.h
  SetupCtrls/PCIForm.h
  SetupCtrls/PopupForm.h
  SetupCtrls/ProgramInfo.h
  SetupCtrls/ProgramShell.h
  SetupCtrls/RadioPanel.h
  SetupCtrls/SettingsSheet.h
  SetupCtrls/SetupMainForm.h
  SetupCtrls/SetupSupporter.h
  SetupCtrls/SetupTypes.h
  SetupCtrls/SheetFile.h
  SetupCtrls/SupportForm.h
  SetupCtrls/TechForm.h
  SetupCtrls/ThreeJumper.h
  SetupCtrls/TwoJumper.h
  platform/AnchorKeeper.h
  platform/Color.h
  platform/GdiCanvas.h
  platform/Graphic.h
  platform/Picture.h
)

foreach(header ${SETUPCTRLS_PUBLISHED_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header}
          DESTINATION ${SETUPCTRLS_INSTALL_INCLUDEDIR}/${folder} COMPONENT Development)
endforeach()

# Installed beside the system's libraries, the helper libraries carry the
# package's name.
set_target_properties(platform PROPERTIES OUTPUT_NAME SetupCtrlsPlatform EXPORT_NAME Platform)
set_target_properties(tellux_binding PROPERTIES OUTPUT_NAME SetupCtrlsTellux EXPORT_NAME TelluxBinding)
set_target_properties(TELLUX PROPERTIES EXPORT_NAME DriverLibrary)

set(package_dir ${RXLINE_LIBDIR}/cmake/SetupCtrls)
install(TARGETS SetupCtrls platform tellux_binding EXPORT SetupCtrlsTargets
        ARCHIVE DESTINATION ${RXLINE_LIBDIR} COMPONENT Development)
install(EXPORT SetupCtrlsTargets NAMESPACE SetupCtrls:: DESTINATION ${package_dir} COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/SetupCtrlsConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/SetupCtrlsConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/SetupCtrlsConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/SetupCtrlsConfig.cmake
              ${CMAKE_BINARY_DIR}/package/SetupCtrlsConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT Development)
