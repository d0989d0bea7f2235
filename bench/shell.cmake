# The slide preview opened from the real main window, offscreen.
#   build/bench/bench_preview
korivel_add_bench(bench_preview ${CMAKE_CURRENT_SOURCE_DIR}/shell/bench_preview.cpp)
target_link_libraries(bench_preview PRIVATE korivel_widgets Qt6::Test)
