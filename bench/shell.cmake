# The slide preview opened from the real main window, offscreen.
#   build/bench/bench_preview
korivel_add_bench(bench_preview ${CMAKE_CURRENT_SOURCE_DIR}/shell/bench_preview.cpp)
target_link_libraries(bench_preview PRIVATE korivel_widgets Qt6::Test)
# The running order in the real main window, offscreen.
korivel_add_bench(bench_running_order ${CMAKE_CURRENT_SOURCE_DIR}/shell/bench_running_order.cpp)
target_link_libraries(bench_running_order PRIVATE korivel_widgets Qt6::Test)
