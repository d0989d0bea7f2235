# Tests of the song import (src/import): the readers over the shared
# samples and our own fixtures, and the whole import into a song folder.
korivel_add_test(NAME tst_song_readers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_song_readers.cpp
  LIBS korivel_core)
korivel_add_test(NAME tst_song_import SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_song_import.cpp
  LIBS korivel_core)
