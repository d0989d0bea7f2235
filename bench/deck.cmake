# Deck builder: from the workspace entries to the saved file.
#   build-rel/bench/bench_deck
# The 100 songs come from ../shared/tools/make-song-library, generated into
# a temporary folder when the program starts.
korivel_add_bench(bench_deck ${CMAKE_CURRENT_SOURCE_DIR}/deck/bench_deck.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/memory_peak.h)
target_link_libraries(bench_deck PRIVATE korivel_core)
