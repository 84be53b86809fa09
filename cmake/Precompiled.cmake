# Precompiled headers: the standard, Qt Core and GoogleTest headers take most of each source's
# compile time, so they are compiled once per tree. The program's libraries and executables, and
# the helpers of the tests that do not use GoogleTest, share one precompiled header (made for
# orvane_forms, whose compile definitions are the fewest), and so do the benchmarks and the fuzz
# targets; the tests share another (made for orvane_testsupport): every target built as the tests'
# own code (orvane_test_code, optimised otherwise) uses it. A target may define more
# macros than the one that made its header, never fewer. The shared library of the web engine
# view keeps its own flags and goes without.

# The targets defined in a folder and the folders below it.
function(_orvane_targets_below dir out)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _orvane_targets_below("${_sub}" _below)
    list(APPEND _targets ${_below})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(orvane_precompile_headers)
  if(NOT ORVANE_PRECOMPILE_HEADERS)
    return()
  endif()
  set(_program orvane_forms)
  target_precompile_headers(${_program} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled/program.h")
  set(_dirs "${PROJECT_SOURCE_DIR}/src")
  set(_tests "")
  if(TARGET orvane_testsupport)
    set(_tests orvane_testsupport)
    target_precompile_headers(${_tests} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/precompiled/tests.h")
    list(APPEND _dirs "${PROJECT_SOURCE_DIR}/tests")
  endif()
  if(ORVANE_BUILD_FUZZ)
    list(APPEND _dirs "${PROJECT_SOURCE_DIR}/fuzz")
  endif()
  foreach(_dir IN LISTS _dirs)
    _orvane_targets_below("${_dir}" _targets)
    foreach(_target IN LISTS _targets)
      get_target_property(_type ${_target} TYPE)
      if(_target STREQUAL _program OR _target STREQUAL _tests
         OR NOT _type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(_links ${_target} LINK_LIBRARIES)
      if(_tests AND "orvane_test_code" IN_LIST _links)
        set_target_properties(${_target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${_tests})
      else()
        set_target_properties(${_target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${_program})
      endif()
    endforeach()
  endforeach()
  if(TARGET bench_view)
    _orvane_targets_below("${PROJECT_SOURCE_DIR}/bench" _targets)
    foreach(_target IN LISTS _targets)
      get_target_property(_type ${_target} TYPE)
      if(_type STREQUAL "EXECUTABLE")
        set_target_properties(${_target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${_program})
      endif()
    endforeach()
  endif()
endfunction()
