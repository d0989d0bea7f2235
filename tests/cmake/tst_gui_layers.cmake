# The table of widget layers (src/gui/layers.cmake) run on small made-up
# trees: each row writes one include into a file of a widget folder and
# expects the check to pass, or to stop naming the file, the include and the
# rule. The last case configures a small project that calls the check, as
# src/gui/CMakeLists.txt does, and expects a feature including another
# feature to stop the configure step.
#   cmake -DLAYERS=<src/gui/layers.cmake> -DWORK=<scratch folder> -P tst_gui_layers.cmake
cmake_minimum_required(VERSION 3.25)

# row: name | file below gui/ | include line | "pass" or what the message says
set(_rows
  "window on a feature|window/sunum_uygulamasi.cpp|#include \"search/search_column.h\"|pass"
  "window on the widgets|window/focus_chain.cpp|#include \"widgets/scroll_list.h\"|pass"
  "feature on the widgets|workspace/workspace_list.h|#include \"widgets/scroll_list.h\"|pass"
  "feature on the seams|service/crash_recovery.cpp|#include \"seams/message_boxes.h\"|pass"
  "feature on the guide|search/result_button.cpp|#include \"guidance/tool_tip.h\"|pass"
  "feature on the core|preview/slide_grid.cpp|#include \"session/workspace_entry.h\"|pass"
  "seams on the guide|seams/shell_context.h|#include \"guidance/tool_tip.h\"|pass"
  "standard headers|widgets/toggle_switch.cpp|#include <QPainter>|pass"
  "feature on a feature|search/search_column.cpp|#include \"workspace/workspace_list.h\"|includes workspace/, but search/ includes only core, widgets, seams, guidance and itself"
  "feature on the window|settings/settings_actions.cpp|  #  include \"window/sunum_uygulamasi.h\"|includes window/, but settings/"
  "widgets on the seams|widgets/fading_note.cpp|#include \"seams/message_boxes.h\"|includes seams/, but widgets/ includes nothing of ours but itself"
  "widgets on the core|widgets/scroll_list.h|#include \"session/workspace_entry.h\"|includes the core's session/, but widgets/ includes nothing of ours"
  "seams on a feature|seams/file_dialogs.cpp|#include \"preview/slide_grid.h\"|includes preview/, but seams/ includes only core, guidance and itself"
  "guide on the seams|guidance/tool_tip.cpp|#include \"seams/message_boxes.h\"|includes seams/, but guidance/"
  "no folder|search/search_panel.cpp|#include \"search_field.h\"|includes a header without its folder"
  "unknown folder|window/main_window_style.cpp|#include \"shell/dark_theme.h\"|includes shell/, which is no folder of src/gui or src/core"
  "folder without a row|shell/dark_theme.h|#pragma once|has no row in the table of widget layers")

function(write_tree tree)
  file(REMOVE_RECURSE ${tree})
  foreach(_header search/search_column.h workspace/workspace_list.h widgets/scroll_list.h
                  seams/message_boxes.h guidance/tool_tip.h preview/slide_grid.h
                  window/sunum_uygulamasi.h)
    file(WRITE ${tree}/gui/${_header} "#pragma once\n")
  endforeach()
  file(WRITE ${tree}/core/session/workspace_entry.h "#pragma once\n")
endfunction()

set(_failures 0)
set(_index 0)
foreach(_row IN LISTS _rows)
  string(REPLACE "|" ";" _cells "${_row}")
  list(GET _cells 0 _name)
  list(GET _cells 1 _path)
  list(GET _cells 2 _line)
  list(GET _cells 3 _expected)
  math(EXPR _index "${_index} + 1")
  set(_tree ${WORK}/case${_index})
  write_tree(${_tree})
  file(WRITE ${_tree}/gui/${_path} "#pragma once\n${_line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DGUI_DIR=${_tree}/gui -DCORE_DIR=${_tree}/core
                          -P ${LAYERS}
                  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  string(REGEX REPLACE "[ \t\r\n]+" " " _out "${_out}")
  if(_expected STREQUAL "pass")
    if(NOT _status EQUAL 0)
      message(SEND_ERROR "${_name}: refused, but the table allows it: ${_out}")
      math(EXPR _failures "${_failures} + 1")
    endif()
  else()
    string(STRIP "${_line}" _shown)
    string(REGEX REPLACE "[ \t]+" " " _shown "${_shown}")
    if(_status EQUAL 0)
      message(SEND_ERROR "${_name}: passed, expected a refusal")
      math(EXPR _failures "${_failures} + 1")
    elseif(NOT _path MATCHES "^shell/" AND
           (NOT _out MATCHES "gui/${_path}: " OR
            NOT _out MATCHES "${_shown} includes " OR
            NOT _out MATCHES "src/gui/layers.cmake"))
      message(SEND_ERROR "${_name}: the message does not name the file, the include and the table: ${_out}")
      math(EXPR _failures "${_failures} + 1")
    else()
      string(FIND "${_out}" "${_expected}" _at)
      if(_at EQUAL -1)
        message(SEND_ERROR "${_name}: expected \"${_expected}\" in: ${_out}")
        math(EXPR _failures "${_failures} + 1")
      endif()
    endif()
  endif()
endforeach()

# The configure step itself: a project calling the check on a tree whose
# search folder includes the workspace's list does not configure; the same
# tree without that include does.
foreach(_case refused allowed)
  set(_tree ${WORK}/configure_${_case})
  write_tree(${_tree})
  if(_case STREQUAL "refused")
    file(WRITE ${_tree}/gui/search/search_column.cpp "#include \"workspace/workspace_list.h\"\n")
  else()
    file(WRITE ${_tree}/gui/search/search_column.cpp "#include \"widgets/scroll_list.h\"\n")
  endif()
  file(WRITE ${_tree}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(layers NONE)\n"
    "include(${LAYERS})\n"
    "korivel_check_gui_layers(\${CMAKE_CURRENT_SOURCE_DIR}/gui \${CMAKE_CURRENT_SOURCE_DIR}/core)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${_tree} -B ${_tree}/build
                  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  string(REGEX REPLACE "[ \t\r\n]+" " " _out "${_out}")
  if(_case STREQUAL "refused")
    string(FIND "${_out}" "includes workspace/, but search/" _at)
    if(_status EQUAL 0 OR _at EQUAL -1)
      message(SEND_ERROR "configure step: a feature including another configured: ${_out}")
      math(EXPR _failures "${_failures} + 1")
    endif()
  elseif(NOT _status EQUAL 0)
    message(SEND_ERROR "configure step: the allowed tree did not configure: ${_out}")
    math(EXPR _failures "${_failures} + 1")
  endif()
endforeach()
list(LENGTH _rows _count)
message(STATUS "${_count} rows and the configure step, ${_failures} failed")
