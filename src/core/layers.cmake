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

# The pieces both tables' checks share (src/gui/layers.cmake includes this
# file for them).
#
# korivel_layer_rows(<table> <table's name> <dir> <table file>): sets, in the
# caller, _folders to the table's folders and _below_<folder> to what each
# row names, and stops at a folder of dir that has no row.
macro(korivel_layer_rows table what dir table_file)
  set(_folders "")
  foreach(_row IN LISTS ${table})
    string(REGEX MATCH "^([a-z_]+):(.*)$" _ "${_row}")
    set(_folder "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[a-z_]+" _below "${CMAKE_MATCH_2}")
    list(APPEND _folders ${_folder})
    set(_below_${_folder} ${_below})
  endforeach()
  file(GLOB _entries LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  foreach(_entry IN LISTS _entries)
    if(IS_DIRECTORY ${dir}/${_entry} AND NOT _entry IN_LIST _folders)
      message(FATAL_ERROR "${dir}/${_entry}/ has no row in the table of "
        "${what} (${table_file}): name the folders it may include there")
    endif()
  endforeach()
endmacro()

# korivel_layer_folders(<dir> <out>): the folders of dir.
function(korivel_layer_folders dir out)
  file(GLOB _entries LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  set(_found "")
  foreach(_entry IN LISTS _entries)
    if(IS_DIRECTORY ${dir}/${_entry})
      list(APPEND _found ${_entry})
    endif()
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# korivel_layer_files(<dir> <out>): the headers and sources below dir, which
# a configured build globs again when one is added.
function(korivel_layer_files dir out)
  if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE _found ${dir}/*.h ${dir}/*.cpp)
  else()
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  endif()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# korivel_layer_includes(<dir> <file>): sets _from to the folder of file
# below dir (empty for a file at dir itself) and _includes to its include
# lines.
macro(korivel_layer_includes dir file)
  file(RELATIVE_PATH _path ${dir} ${file})
  string(REGEX MATCH "^[^/]+/" _from "${_path}")
  string(REGEX REPLACE "/$" "" _from "${_from}")
  file(STRINGS ${file} _includes REGEX "^[ \t]*#[ \t]*include")
endmacro()

function(korivel_check_core_layers core_dir gui_dir)
  korivel_layer_rows(KORIVEL_CORE_LAYERS "core layers" ${core_dir} ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  korivel_layer_folders(${gui_dir} _gui_folders)
  korivel_layer_files(${core_dir} _files)
  foreach(_file IN LISTS _files)
    korivel_layer_includes(${core_dir} ${_file})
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
