# korivel-import's core: a whole Bible (the KJV turned into Zefania and
# OSIS files) read, converted and written as the verse file; and songs
# imported into the song folder, from song files and from old decks.
korivel_add_bench(bench_import ${CMAKE_CURRENT_SOURCE_DIR}/import/bench_import.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/import/bible_files.cpp)
target_link_libraries(bench_import PRIVATE korivel_core)
korivel_add_bench(bench_song_import ${CMAKE_CURRENT_SOURCE_DIR}/import/bench_song_import.cpp)
target_link_libraries(bench_song_import PRIVATE korivel_core)
korivel_add_bench(bench_deck_songs ${CMAKE_CURRENT_SOURCE_DIR}/import/bench_deck_songs.cpp)
target_link_libraries(bench_deck_songs PRIVATE korivel_core)
# Sources of hostile shape: many one-book members, 60 MB of broken OSIS.
korivel_add_bench(bench_hostile_bibles ${CMAKE_CURRENT_SOURCE_DIR}/import/bench_hostile_bibles.cpp)
target_link_libraries(bench_hostile_bibles PRIVATE korivel_core PkgConfig::LIBZIP)
