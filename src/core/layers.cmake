# The layers of korivel_core, checked at configure time: which folder may
# include which. A file includes headers of its own folder and of the folders
# its row names, nothing else; sub-folders (deck/pptx, import/bible) belong to
# their top folder. From the bottom up:
set(KORIVEL_CORE_LAYERS
  # folder    may include
  "common:"
  "app:       common"
  "library:   common app"
  "session:   common app library"
  "import:    common app library"
  "deck:      common app library session"
  "song_editor: common app library session import")
# Beyond the table: no core file names Qt Widgets or a folder of src/gui, a
# quoted include names its folder below src/core, and every folder of
# src/core has a row (a new folder takes its place in the table first).
#
# korivel_check_core_layers(<core folder> <gui folder>) stops configuring at
# the first include that breaks a rule, naming the file, the include and the
# rule. Run as a script it checks CORE_DIR against GUI_DIR:
#   cmake -DCORE_DIR=src/core -DGUI_DIR=src/gui -P src/core/layers.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(korivel_check_core_layers core_dir gui_dir)
  set(_folders "")
  foreach(_row IN LISTS KORIVEL_CORE_LAYERS)
    string(REGEX MATCH "^([a-z_]+):(.*)$" _ "${_row}")
    set(_folder "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[a-z_]+" _below "${CMAKE_MATCH_2}")
    list(APPEND _folders ${_folder})
    set(_below_${_folder} ${_below})
  endforeach()

  file(GLOB _entries LIST_DIRECTORIES true RELATIVE ${core_dir} ${core_dir}/*)
  foreach(_entry IN LISTS _entries)
    if(IS_DIRECTORY ${core_dir}/${_entry} AND NOT _entry IN_LIST _folders)
      message(FATAL_ERROR "${core_dir}/${_entry}/ has no row in the table of "
        "core layers (${CMAKE_CURRENT_FUNCTION_LIST_FILE}): name the folders it may include there")
    endif()
  endforeach()
  file(GLOB _entries LIST_DIRECTORIES true RELATIVE ${gui_dir} ${gui_dir}/*)
  set(_gui_folders "")
  foreach(_entry IN LISTS _entries)
    if(IS_DIRECTORY ${gui_dir}/${_entry})
      list(APPEND _gui_folders ${_entry})
    endif()
  endforeach()

  if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE _files ${core_dir}/*.h ${core_dir}/*.cpp)
  else()
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${core_dir}/*.h ${core_dir}/*.cpp)
  endif()
  foreach(_file IN LISTS _files)
    file(RELATIVE_PATH _path ${core_dir} ${_file})
    string(REGEX MATCH "^[^/]+/" _from "${_path}")
    string(REGEX REPLACE "/$" "" _from "${_from}")
    file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include")
    foreach(_line IN LISTS _includes)
      set(_rule "")
      if(_line MATCHES "<(QtWidgets/|QWidget|QApplication|QMainWindow|QDialog|QPushButton|QLabel|QMessageBox)")
        set(_rule "a Qt Widgets header: the core library holds no widgets")
      elseif(_line MATCHES "\"([^\"]*)\"")
        set(_header "${CMAKE_MATCH_1}")
        if(NOT _header MATCHES "^([a-z_]+)/")
          set(_rule "a header without its folder: includes name the folder below src/core")
        else()
          set(_to "${CMAKE_MATCH_1}")
          if(_to IN_LIST _gui_folders)
            set(_rule "the widget folder ${_to}/: the core library holds no widgets")
          elseif(NOT _to IN_LIST _folders)
            set(_rule "${_to}/, which is no folder of the core library")
          elseif(_from AND NOT _to STREQUAL _from AND NOT _to IN_LIST _below_${_from})
            if(_below_${_from})
              string(REPLACE ";" "/, " _allowed "${_below_${_from}}/")
              set(_rule "${_to}/, but ${_from}/ includes only ${_allowed} and itself")
            else()
              set(_rule "${_to}/, but ${_from}/ is the bottom and includes only itself")
            endif()
          endif()
        endif()
      endif()
      if(_rule)
        string(STRIP "${_line}" _line)
        message(FATAL_ERROR "${_file}: ${_line} includes ${_rule} "
          "(the table of core layers: ${CMAKE_CURRENT_FUNCTION_LIST_FILE})")
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  get_filename_component(_core_dir "${CORE_DIR}" ABSOLUTE)
  get_filename_component(_gui_dir "${GUI_DIR}" ABSOLUTE)
  korivel_check_core_layers(${_core_dir} ${_gui_dir})
endif()
