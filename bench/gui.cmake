# The slide preview opened from the real main window, offscreen.
#   build/bench/bench_preview
korivel_add_bench(bench_preview ${CMAKE_CURRENT_SOURCE_DIR}/gui/bench_preview.cpp)
target_link_libraries(bench_preview PRIVATE korivel_widgets Qt6::Test)
# The workspace in the real main window, offscreen.
korivel_add_bench(bench_workspace ${CMAKE_CURRENT_SOURCE_DIR}/gui/bench_workspace.cpp)
target_link_libraries(bench_workspace PRIVATE korivel_widgets Qt6::Test)
