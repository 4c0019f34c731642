# Translations: one set of catalogues for the component library's texts and
# one for each program's own, as lupdate finds them in their sources and forms.
#
# For the library (setupctrls) and for each program the build writes
#   translations/<name>.ts, the template a translator starts a language from,
#     with the source location of every text;
#   <name>_<language>.qm, made by lrelease from each catalogue
#     translations/<name>_<language>.ts of the source tree.
# A program's own catalogues go to share/<program>/translations/, and the
# library's beside them, in the build tree and installed: the program shell
# loads the library's and then the program's from there for the system's
# language.  The library's are installed once more, with its package, to
# share/SetupCtrls/translations/, from where a program built outside this
# tree installs them beside its own (setupctrls_install_translations, in the
# package's SetupCtrlsConfig.cmake).
# `cmake --build <dir> --target update-translations` brings the catalogues of
# the source tree up to date with their sources (new texts come in unfinished,
# vanished ones go); the translator then finishes them, and the
# `translations_complete` test fails while a text is left unfinished.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

add_custom_target(update-translations)

# rxline_catalogues(<name> SHARE <folder> COMPONENT <install component>
#                   SOURCES <folder>... [WITH <catalogue>...])
# The template of <name> from the texts of Sources, and for each of its
# catalogues translations/<name>_<language>.ts an update target and a
# completeness test.  Those catalogues and the ones named With are compiled
# into share/<Share> of the build tree and installed to the same folder under
# the data root; the target <name>-translations builds them all.  The paths of
# the catalogues go to <name>_catalogues.
function(rxline_catalogues name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARE;COMPONENT" "SOURCES;WITH")
  set(texts)
  foreach(folder IN LISTS arg_SOURCES)
    file(GLOB_RECURSE folder_texts CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
    list(APPEND texts ${folder_texts})
  endforeach()
  # The include roots let lupdate read the headers the sources name, so each
  # text gets the class it belongs to as its context; only the texts of the
  # sources named go into the catalogue.
  list(JOIN arg_SOURCES "," source_list)
  set(include_roots ${PROJECT_SOURCE_DIR} ${SETUPCTRLS_PUBLISHED_INCLUDEDIR})
  list(TRANSFORM include_roots PREPEND "-I;" OUTPUT_VARIABLE include_options)
  list(JOIN include_roots "," include_list)
  set(lupdate Qt6::lupdate -silent ${include_options} -no-obsolete ${arg_SOURCES})

  set(template_folder ${CMAKE_BINARY_DIR}/translations)
  set(template ${template_folder}/${name}.ts)
  add_custom_command(OUTPUT ${template}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${template_folder}
    COMMAND ${lupdate} -locations absolute -ts ${template}
    DEPENDS ${texts} VERBATIM)

  file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/${name}_*.ts)
  foreach(catalogue IN LISTS catalogues)
    get_filename_component(catalogue_name ${catalogue} NAME_WE)
    add_custom_target(update-${catalogue_name} COMMAND ${lupdate} -locations relative -ts ${catalogue} VERBATIM)
    add_dependencies(update-translations update-${catalogue_name})
    add_test(NAME translations_complete_${catalogue_name}
      COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${catalogue} -DSOURCES=${source_list} -DINCLUDE=${include_list}
              -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLRELEASE=$<TARGET_FILE:Qt6::lrelease>
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslation.cmake)
  endforeach()

  set(qm_folder ${CMAKE_BINARY_DIR}/share/${arg_SHARE})
  set(compiled)
  foreach(catalogue IN LISTS catalogues arg_WITH)
    get_filename_component(catalogue_name ${catalogue} NAME_WE)
    set(qm ${qm_folder}/${catalogue_name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_folder}
      COMMAND Qt6::lrelease -silent ${catalogue} -qm ${qm}
      DEPENDS ${catalogue} VERBATIM)
    list(APPEND compiled ${qm})
  endforeach()
  add_custom_target(${name}-translations ALL DEPENDS ${template} ${compiled})
  if(compiled)
    install(FILES ${compiled} DESTINATION ${CMAKE_INSTALL_DATADIR}/${arg_SHARE} COMPONENT ${arg_COMPONENT})
  endif()
  set(${name}_catalogues ${catalogues} PARENT_SCOPE)
endfunction()

# The library's own catalogues go with its package, from where a program
# built outside this tree takes them.
set(SETUPCTRLS_TRANSLATIONS_SHARE SetupCtrls/translations)
rxline_catalogues(setupctrls SHARE ${SETUPCTRLS_TRANSLATIONS_SHARE} COMPONENT Development
  SOURCES ${PROJECT_SOURCE_DIR}/SetupCtrls)
# Each program of this tree gets them beside its own.
rxline_catalogues(rxline-setup SHARE rxline-setup/translations COMPONENT Unspecified
  SOURCES ${PROJECT_SOURCE_DIR}/app WITH ${setupctrls_catalogues})
rxline_catalogues(rxline-12a-setup SHARE rxline-12a-setup/translations COMPONENT rxline-12a
  SOURCES ${PROJECT_SOURCE_DIR}/cards/rxline-12a WITH ${setupctrls_catalogues})
