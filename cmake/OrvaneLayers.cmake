# The layers of Orvane's sources and the one direction of their dependencies:
#   forms <- platform <- document <- features <- select <- shell <- app
# The features stand in three ranks, each using only the ranks below it and none of its own rank:
#   link <- {listing, marking, print, simulator} <- {compare, monitor, wizards}
# The Qt view (ui) knows only the form runtime and the platform; the composition root (app) knows
# everything. A lower layer reaches a higher one only through an interface it declares itself.
#
# Each source folder lists the folders its files may include and its library may link
# (orvane_<folder>). A folder missing here is refused until it is given its place.

set(_orvane_base forms platform document)
set(_orvane_rank1 link)
set(_orvane_rank2 listing marking print simulator)
set(_orvane_rank3 compare monitor wizards)
set(_orvane_features ${_orvane_rank1} ${_orvane_rank2} ${_orvane_rank3})
set(ORVANE_LAYER_forms forms)
set(ORVANE_LAYER_platform forms platform)
set(ORVANE_LAYER_document ${_orvane_base})
foreach(_feature IN LISTS _orvane_rank1)
  set(ORVANE_LAYER_${_feature} ${_orvane_base} ${_feature})
endforeach()
foreach(_feature IN LISTS _orvane_rank2)
  set(ORVANE_LAYER_${_feature} ${_orvane_base} ${_orvane_rank1} ${_feature})
endforeach()
foreach(_feature IN LISTS _orvane_rank3)
  set(ORVANE_LAYER_${_feature} ${_orvane_base} ${_orvane_rank1} ${_orvane_rank2} ${_feature})
endforeach()
set(ORVANE_LAYER_select ${_orvane_base} ${_orvane_features} select)
set(ORVANE_LAYER_shell ${_orvane_base} ${_orvane_features} select shell)
set(ORVANE_LAYER_ui forms platform ui)
set(ORVANE_LAYER_app ${_orvane_base} ${_orvane_features} select shell ui app)

# Fails the configuration when a library of a source folder links a library defined in a folder
# above it.
function(orvane_check_link_layers)
  get_property(_folders DIRECTORY "${PROJECT_SOURCE_DIR}/src" PROPERTY SUBDIRECTORIES)
  foreach(_dir IN LISTS _folders)
    get_filename_component(_folder "${_dir}" NAME)
    if(NOT DEFINED ORVANE_LAYER_${_folder})
      message(FATAL_ERROR "src/${_folder} has no place in the layers (cmake/OrvaneLayers.cmake)")
    endif()
    get_property(_targets DIRECTORY "${_dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_target IN LISTS _targets)
      get_target_property(_links ${_target} LINK_LIBRARIES)
      if(NOT _links)
        continue()
      endif()
      foreach(_link IN LISTS _links)
        if(NOT TARGET ${_link})
          continue()
        endif()
        get_target_property(_imported ${_link} IMPORTED)
        if(_imported)
          continue()
        endif()
        # The layer of a linked library is the source folder that defines it.
        get_target_property(_linkdir ${_link} SOURCE_DIR)
        file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}/src" "${_linkdir}")
        if(_rel MATCHES "^\\.\\." OR IS_ABSOLUTE "${_rel}")
          continue()
        endif()
        string(REGEX REPLACE "/.*$" "" _used "${_rel}")
        if(_used STREQUAL "")
          continue()
        endif()
        if(NOT _used IN_LIST ORVANE_LAYER_${_folder})
          message(FATAL_ERROR "${_target} (src/${_folder}) links ${_link}, against the direction of the layers")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
