# Importing songs into the song folder.
korivel_add_bench(bench_song_import ${CMAKE_CURRENT_SOURCE_DIR}/import/bench_song_import.cpp)
target_link_libraries(bench_song_import PRIVATE korivel_core)
