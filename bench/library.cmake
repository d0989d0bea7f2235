# Loading and searching the content library.
korivel_add_bench(bench_library ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_library.cpp)
target_link_libraries(bench_library PRIVATE korivel_core)

# A key release in the real main window's search fields, offscreen.
korivel_add_bench(bench_search_panel ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_search_panel.cpp)
target_link_libraries(bench_search_panel PRIVATE korivel_widgets Qt6::Test)

# Reading and finding a typed Bible reference in the KJV.
korivel_add_bench(bench_passage ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_passage.cpp)
target_link_libraries(bench_passage PRIVATE korivel_core)

# The undo history of a 1,000-entry workspace.
korivel_add_bench(bench_history ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_history.cpp)
target_link_libraries(bench_history PRIVATE korivel_core)

# The song editor's save into 20,000 songs and the next search finding it,
# through the real main window, offscreen.
korivel_add_bench(bench_song_editor ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_song_editor.cpp)
target_link_libraries(bench_song_editor PRIVATE korivel_widgets Qt6::Test)

# A pasted service list and the hymn number search in 20,000 songs.
korivel_add_bench(bench_bulletin ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_bulletin.cpp)
target_link_libraries(bench_bulletin PRIVATE korivel_core)

# Start-up and search with a second translation beside the first.
korivel_add_bench(bench_two_translations ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_two_translations.cpp)
target_link_libraries(bench_two_translations PRIVATE korivel_core)
