# Deck writer: a deck of content slides built and saved.
#   build-rel/bench/bench_pptx
korivel_add_bench(bench_pptx ${CMAKE_CURRENT_SOURCE_DIR}/pptx/bench_pptx.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/memory_peak.h)
target_link_libraries(bench_pptx PRIVATE korivel_core)
