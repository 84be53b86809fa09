# Unity builds: the sources of a library or executable are compiled in units of several, one
# source after another in one file, so that the standard, Qt and GoogleTest headers, which take
# most of a source's compile time, are read once per unit. Names at file scope (anonymous
# namespaces included) must then differ between the sources of one target; a source whose names
# meet another's is listed here and compiled on its own.
#
# ORVANE_UNITY_BUILD (on by default) switches it for the whole tree; each test executable is one
# unit (tests/CMakeLists.txt), the libraries are compiled eight sources a unit.
function(orvane_unity_exclusions)
  set(_alone
    src/print/DA300PrintOut.cpp
    src/wizards/WizardPID.cpp
    src/wizards/WizardSLV.cpp
    src/simulator/InputTerminals.cpp
    src/simulator/OutputFrequency.cpp
    src/simulator/frmInverter.cpp
    src/shell/SetupFileCommands.cpp
    # Its types of the anonymous namespace would be taken as a header's (-Wsubobject-linkage).
    src/app/Composition.cpp
  )
  foreach(_source IN LISTS _alone)
    get_filename_component(_dir "${PROJECT_SOURCE_DIR}/${_source}" DIRECTORY)
    set_source_files_properties("${PROJECT_SOURCE_DIR}/${_source}" DIRECTORY "${_dir}"
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
