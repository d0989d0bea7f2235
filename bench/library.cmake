# Loading and searching the content library.
korivel_add_bench(bench_library ${CMAKE_CURRENT_SOURCE_DIR}/library/bench_library.cpp)
target_link_libraries(bench_library PRIVATE korivel_core)
