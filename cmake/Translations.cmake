# Translations, one set for each program: the component library's texts and
# the program's own, as lupdate finds them in their sources and forms.
#
# For each program the build writes
#   translations/<program>.ts, the template a translator starts a language
#     from, with the source location of every text;
#   share/<program>/translations/<program>_<language>.qm, made by lrelease
#     from each catalogue translations/<program>_<language>.ts of the source
#     tree, installed under the same path, where the program looks for the
#     one of the system's language.
# `cmake --build <dir> --target update-translations` brings the catalogues of
# the source tree up to date with the sources (new texts come in unfinished,
# vanished ones go); the translator then finishes them, and the
# `translations_complete` test fails while a text is left unfinished.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

add_custom_target(update-translations)

# rxline_translations(<program> COMPONENT <install component> SOURCES <folder>...)
function(rxline_translations program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMPONENT" "SOURCES")
  set(texts)
  foreach(folder IN LISTS arg_SOURCES)
    file(GLOB_RECURSE folder_texts CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
    list(APPEND texts ${folder_texts})
  endforeach()
  # The include roots let lupdate read the headers the sources name, so each
  # text gets the class it belongs to as its context.
  list(JOIN arg_SOURCES "," source_list)
  set(include_roots ${PROJECT_SOURCE_DIR} ${SETUPCTRLS_PUBLISHED_INCLUDEDIR})
  list(TRANSFORM include_roots PREPEND "-I;" OUTPUT_VARIABLE include_options)
  list(JOIN include_roots "," include_list)
  set(lupdate Qt6::lupdate -silent ${include_options} -no-obsolete ${arg_SOURCES})

  set(template_folder ${CMAKE_BINARY_DIR}/translations)
  set(template ${template_folder}/${program}.ts)
  add_custom_command(OUTPUT ${template}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${template_folder}
    COMMAND ${lupdate} -locations absolute -ts ${template}
    DEPENDS ${texts} VERBATIM)

  file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/${program}_*.ts)
  set(qm_folder ${CMAKE_BINARY_DIR}/share/${program}/translations)
  set(compiled)
  foreach(catalogue IN LISTS catalogues)
    get_filename_component(name ${catalogue} NAME_WE)
    set(qm ${qm_folder}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_folder}
      COMMAND Qt6::lrelease -silent ${catalogue} -qm ${qm}
      DEPENDS ${catalogue} VERBATIM)
    list(APPEND compiled ${qm})
    add_custom_target(update-${name} COMMAND ${lupdate} -locations relative -ts ${catalogue} VERBATIM)
    add_dependencies(update-translations update-${name})
    add_test(NAME translations_complete_${name}
      COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${catalogue} -DSOURCES=${source_list} -DINCLUDE=${include_list}
              -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLRELEASE=$<TARGET_FILE:Qt6::lrelease>
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslation.cmake)
  endforeach()
  add_custom_target(${program}-translations ALL DEPENDS ${template} ${compiled})
  if(compiled)
    install(FILES ${compiled} DESTINATION ${CMAKE_INSTALL_DATADIR}/${program}/translations COMPONENT ${arg_COMPONENT})
  endif()
endfunction()

rxline_translations(rxline-setup COMPONENT Unspecified
  SOURCES ${PROJECT_SOURCE_DIR}/SetupCtrls ${PROJECT_SOURCE_DIR}/app)
rxline_translations(rxline-12a-setup COMPONENT rxline-12a
  SOURCES ${PROJECT_SOURCE_DIR}/SetupCtrls ${PROJECT_SOURCE_DIR}/cards/rxline-12a)
