# The table of core layers (src/core/layers.cmake) run on small made-up
# trees: each row writes one include into a file of a core folder and expects
# the check to pass, or to stop naming the file, the include and the rule.
#   cmake -DLAYERS=<src/core/layers.cmake> -DWORK=<scratch folder> -P tst_core_layers.cmake
cmake_minimum_required(VERSION 3.25)

# row: name | file below core/ | include line | "pass" or what the message says
set(_rows
  "deck on session|deck/deck_plan.h|#include \"session/workspace_entry.h\"|pass"
  "pptx on common|deck/pptx/xml_writer.cpp|#include \"common/utf8.h\"|pass"
  "song reader in its own folder|import/song/chordpro_reader.cpp|#include \"import/bible/book_table.h\"|pass"
  "session on library|session/text_entry_check.cpp|#include \"library/search_text.h\"|pass"
  "standard headers|library/verse_store.cpp|#include <QFile>|pass"
  "common on app|common/safe_save.cpp|#include \"app/paths.h\"|includes app/, but common/ is the bottom and includes only itself"
  "library on deck|library/song_library.cpp|#include \"deck/slides.h\"|includes deck/, but library/ includes only common/, app/ and itself"
  "import on session|import/bible/verse_file_writer.cpp|#include \"session/service_file.h\"|includes session/, but import/ includes only common/, app/, library/ and itself"
  "session on deck|session/workspace_model.cpp|#include \"deck/deck_plan.h\"|includes deck/, but session/"
  "app on library|app/settings.cpp|  #  include \"library/verse_store.h\"|includes library/, but app/"
  "widget folder|deck/slides.cpp|#include \"workspace/workspace_panel.h\"|includes the widget folder workspace/"
  "widget header|library/search_text.h|#include <QWidget>|includes a Qt Widgets header"
  "widget module|deck/slide_painter.cpp|#include <QtWidgets/QLabel>|includes a Qt Widgets header"
  "no folder|deck/slides.cpp|#include \"slides.h\"|includes a header without its folder"
  "unknown folder|deck/slides.cpp|#include \"pictures/cross.h\"|includes pictures/, which is no folder of the core library"
  "folder without a row|pictures/cross.h|#pragma once|has no row in the table of core layers")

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
  file(REMOVE_RECURSE ${_tree})
  file(WRITE ${_tree}/gui/workspace/workspace_panel.h "#pragma once\n")
  file(WRITE ${_tree}/gui/guidance/tool_tip.h "#pragma once\n")
  file(WRITE ${_tree}/core/common/utf8.h "#pragma once\n")
  file(WRITE ${_tree}/core/${_path} "#pragma once\n${_line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCORE_DIR=${_tree}/core -DGUI_DIR=${_tree}/gui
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
    elseif(NOT _path MATCHES "^pictures/" AND
           (NOT _out MATCHES "core/${_path}: " OR
            NOT _out MATCHES "${_shown} includes " OR
            NOT _out MATCHES "src/core/layers.cmake"))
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
list(LENGTH _rows _count)
message(STATUS "${_count} rows, ${_failures} failed")
