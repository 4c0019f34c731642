# The translation template: every text of the component library and the
# program as lupdate finds it in their sources and the main window's form.
# A translator starts a language from it; the catalogues made from those go
# to share/rxline-setup/translations/, where the program looks for the one of
# the system's language.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(translation_template ${CMAKE_BINARY_DIR}/translations/rxline-setup.ts)
add_custom_command(OUTPUT ${translation_template}
  COMMAND Qt6::lupdate -silent -locations none -no-obsolete
          ${CMAKE_SOURCE_DIR}/SetupCtrls ${CMAKE_SOURCE_DIR}/app -ts ${translation_template}
  DEPENDS SetupCtrls setup_application VERBATIM)
add_custom_target(translation-template ALL DEPENDS ${translation_template})
