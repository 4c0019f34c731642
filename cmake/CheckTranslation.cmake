# Fails when a catalogue lacks a translation of a text of the sources: brings
# a copy of it up to date with lupdate, as `update-translations` would, and
# reads lrelease's count of finished and unfinished texts.
#
#   cmake -DCATALOGUE=<file.ts> -DSOURCES=<folder>,<folder> -DINCLUDE=<root>,<root>
#         -DLUPDATE=<lupdate> -DLRELEASE=<lrelease> -P CheckTranslation.cmake
string(REPLACE "," ";" folders "${SOURCES}")
string(REPLACE "," ";" include_roots "${INCLUDE}")
list(TRANSFORM include_roots PREPEND "-I;" OUTPUT_VARIABLE include_options)
get_filename_component(name "${CATALOGUE}" NAME)
string(RANDOM LENGTH 8 scratch_name)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/check-${scratch_name}")
file(MAKE_DIRECTORY "${scratch}")
file(COPY "${CATALOGUE}" DESTINATION "${scratch}")

execute_process(COMMAND "${LUPDATE}" -silent ${include_options} -no-obsolete -locations none ${folders}
                        -ts "${scratch}/${name}"
                RESULT_VARIABLE updated ERROR_VARIABLE update_errors)
execute_process(COMMAND "${LRELEASE}" "${scratch}/${name}" -qm "${scratch}/catalogue.qm"
                RESULT_VARIABLE released OUTPUT_VARIABLE report ERROR_VARIABLE release_errors)
file(REMOVE_RECURSE "${scratch}")

if(NOT updated EQUAL 0 OR NOT released EQUAL 0)
  message(FATAL_ERROR "${name}: lupdate or lrelease failed\n${update_errors}${release_errors}")
endif()
if(NOT report MATCHES "and 0 unfinished" OR report MATCHES "untranslated")
  message(FATAL_ERROR "${name} is not complete; run the update-translations target and translate what it adds "
                      "and what it marks unfinished:\n${report}")
endif()
message(STATUS "${name}: ${report}")
