# Run as a test: cmake -DSOURCE_DIR=<repository> -P CheckIncludeLayers.cmake
cmake_minimum_required(VERSION 3.25)
# Every #include "folder/..." of a file under src/<layer>/ must name a folder the layer may use
# (cmake/OrvaneLayers.cmake); in particular nothing below the shell includes a shell header. The
# program's own headers are included in quotes: an #include <folder/...> whose first part is one
# of the folders under src/ is refused wherever it stands (the compiler finds it all the same);
# system, Qt and standard headers in angle brackets are not the program's and pass.
# It fails when it finds no source file to check (a missing or mistyped folder; a relative one is
# taken from the working directory).
include("${CMAKE_CURRENT_LIST_DIR}/OrvaneLayers.cmake")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the repository to check: -DSOURCE_DIR=<folder>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

file(GLOB _entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*")
# The program's own top folders.
set(_folders "")
foreach(_entry IN LISTS _entries)
  if(IS_DIRECTORY "${SOURCE_DIR}/src/${_entry}")
    list(APPEND _folders "${_entry}")
  endif()
endforeach()
set(_faults "")
set(_checked 0)
foreach(_folder IN LISTS _folders)
  if(NOT DEFINED ORVANE_LAYER_${_folder})
    string(APPEND _faults "src/${_folder} has no place in the layers (cmake/OrvaneLayers.cmake)\n")
    continue()
  endif()
  file(GLOB_RECURSE _files "${SOURCE_DIR}/src/${_folder}/*.h" "${SOURCE_DIR}/src/${_folder}/*.cpp")
  list(LENGTH _files _count)
  math(EXPR _checked "${_checked} + ${_count}")
  foreach(_file IN LISTS _files)
    file(RELATIVE_PATH _rel "${SOURCE_DIR}" "${_file}")
    file(STRINGS "${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" _used "${_line}")
      if(NOT _used IN_LIST ORVANE_LAYER_${_folder})
        string(APPEND _faults "${_rel}: ${_line} (src/${_folder} may use: ${ORVANE_LAYER_${_folder}})\n")
      endif()
    endforeach()
    file(STRINGS "${_file}" _includes REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>/]+/")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>/]+)/.*$" "\\1" _used "${_line}")
      if(_used IN_LIST _folders)
        string(APPEND _faults "${_rel}: ${_line} (the program's own headers are included in quotes)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_checked EQUAL 0)
  message(FATAL_ERROR "The layer check found no source file under ${SOURCE_DIR}/src")
endif()
if(_faults)
  message(FATAL_ERROR "Includes against the layers:\n${_faults}")
endif()
message(STATUS "Every include follows the direction of the layers.")
