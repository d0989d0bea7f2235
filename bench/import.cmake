# Importing a whole Bible with korivel-import's core: the KJV turned into
# Zefania and OSIS files, read, converted and written as the verse file.
korivel_add_bench(bench_import ${CMAKE_CURRENT_SOURCE_DIR}/import/bench_import.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/import/bible_files.cpp)
target_link_libraries(bench_import PRIVATE korivel_core)
