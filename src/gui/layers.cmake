# The floors of korivel_widgets, checked at configure time as the core's
# (src/core/layers.cmake): which folder of src/gui may include which. A file
# includes headers of its own folder and of the folders its row names,
# nothing else; "core" stands for every folder of the core library. The
# generic widgets include nothing of ours; a feature includes the widgets,
# the seams and the guide, never another feature; the window includes all.
set(KORIVEL_GUI_LAYERS
  # folder    may include
  "widgets:"
  "guidance:  core"
  "seams:     core guidance"
  "search:    core widgets seams guidance"
  "workspace: core widgets seams guidance"
  "service:   core widgets seams guidance"
  "preview:   core widgets seams guidance"
  "settings:  core widgets seams guidance"
  "window:    core widgets seams guidance search workspace service preview settings")
# Beyond the table: a quoted include names its folder below src/gui or
# src/core, and every folder of src/gui has a row (a new folder takes its
# place in the table first).
#
# korivel_check_gui_layers(<gui folder> <core folder>) stops configuring at
# the first include that breaks a rule, naming the file, the include and the
# rule. Run as a script it checks GUI_DIR against CORE_DIR:
#   cmake -DGUI_DIR=src/gui -DCORE_DIR=src/core -P src/gui/layers.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../core/layers.cmake)

function(korivel_check_gui_layers gui_dir core_dir)
  korivel_layer_rows(KORIVEL_GUI_LAYERS "widget layers" ${gui_dir} ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  korivel_layer_folders(${core_dir} _core_folders)
  korivel_layer_files(${gui_dir} _files)
  foreach(_file IN LISTS _files)
    korivel_layer_includes(${gui_dir} ${_file})
    foreach(_line IN LISTS _includes)
      set(_rule "")
      if(_line MATCHES "\"([^\"]*)\"")
        set(_header "${CMAKE_MATCH_1}")
        if(NOT _header MATCHES "^([a-z_]+)/")
          set(_rule "a header without its folder: includes name the folder below src/gui or src/core")
        else()
          set(_to "${CMAKE_MATCH_1}")
          set(_kind "")
          if(_to IN_LIST _folders)
            set(_kind "${_to}")
          elseif(_to IN_LIST _core_folders)
            set(_kind "core")
          else()
            set(_rule "${_to}/, which is no folder of src/gui or src/core")
          endif()
          if(_kind AND _from AND NOT _to STREQUAL _from AND NOT _kind IN_LIST _below_${_from})
            if(_kind STREQUAL "core")
              set(_what "the core's ${_to}/")
            else()
              set(_what "${_to}/")
            endif()
            if(_below_${_from})
              string(REPLACE ";" ", " _allowed "${_below_${_from}}")
              set(_rule "${_what}, but ${_from}/ includes only ${_allowed} and itself")
            else()
              set(_rule "${_what}, but ${_from}/ includes nothing of ours but itself")
            endif()
          endif()
        endif()
      endif()
      if(_rule)
        string(STRIP "${_line}" _line)
        message(FATAL_ERROR "${_file}: ${_line} includes ${_rule} "
          "(the table of widget layers: ${CMAKE_CURRENT_FUNCTION_LIST_FILE})")
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  get_filename_component(_gui_dir "${GUI_DIR}" ABSOLUTE)
  get_filename_component(_core_dir "${CORE_DIR}" ABSOLUTE)
  korivel_check_gui_layers(${_gui_dir} ${_core_dir})
endif()
