# Fails when a file of the component library includes a header from a folder
# above its own, or names a published header by its folder.  The folders in
# their one order, lowest first; a file may include headers of its own folder
# and of those before it.
#   cmake -DLIBRARY=<source>/SetupCtrls -P CheckFolderLayering.cmake
# A published header is included by its published name, SetupCtrls/<name>.h,
# and is found in whichever folder holds it; a private one (<name>_p.h) by
# its place, SetupCtrls/<folder>/<name>_p.h.
cmake_minimum_required(VERSION 3.25)

set(order root settings board support sheet access shell designer)
# The folders whose headers may be published; the designer plugin's are its own.
set(publishing ${order})
list(REMOVE_ITEM publishing root designer)
list(JOIN publishing "|" publishing)

# The folder of a path relative to the library: its first folder, or root.
function(folder_of path out)
  if(path MATCHES "^([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} root PARENT_SCOPE)
  endif()
endfunction()

# The folder of the header an include names, or nothing when no file of the
# library has that name.
function(included_folder included out)
  set(found "")
  if(EXISTS ${LIBRARY}/${included})
    folder_of(${included} found)
  elseif(NOT included MATCHES "/")
    file(GLOB holders RELATIVE ${LIBRARY} ${LIBRARY}/*/${included})
    if(holders)
      list(GET holders 0 holder)
      folder_of(${holder} found)
    endif()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults "")
set(crossing 0)
file(GLOB_RECURSE files RELATIVE ${LIBRARY} ${LIBRARY}/*.h ${LIBRARY}/*.cpp)
foreach(file IN LISTS files)
  folder_of(${file} folder)
  list(FIND order ${folder} rank)
  if(rank LESS 0)
    string(APPEND faults "  ${file}: the folder ${folder} has no place in the order\n")
    continue()
  endif()
  file(STRINGS ${LIBRARY}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"SetupCtrls/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"SetupCtrls/([^\"]+)\".*$" "\\1" included "${line}")
    included_folder(${included} target)
    if(NOT target)
      string(APPEND faults "  ${file} includes SetupCtrls/${included}, which the library does not hold\n")
      continue()
    endif()
    list(FIND order ${target} target_rank)
    if(included MATCHES "^(${publishing})/(.*[^p]|.*[^_]p)\\.h$")
      string(APPEND faults "  ${file} includes the published SetupCtrls/${included} by its place; "
                           "name it SetupCtrls/${CMAKE_MATCH_2}.h\n")
    elseif(target_rank GREATER rank)
      string(APPEND faults "  ${file} includes SetupCtrls/${included}, from ${target}, above ${folder}\n")
    elseif(NOT target STREQUAL folder)
      math(EXPR crossing "${crossing} + 1")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN order " < " sequence)
  message(FATAL_ERROR "The library's includes break the order of its folders (${sequence}) "
                      "or the names of its headers:\n${faults}")
endif()
message(STATUS "Folder layering: ${crossing} includes between the library's folders, all downward")
