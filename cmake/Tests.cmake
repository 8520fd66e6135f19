# The fuzz targets (GLOSSARY_FUZZ, clang) or, in an ordinary build, the replay of their corpora as
# tests; the test suites; the benchmarks.
if(BUILD_TESTING OR GLOSSARY_FUZZ)
  enable_testing()
  add_subdirectory(fuzz)
endif()
if(BUILD_TESTING AND NOT GLOSSARY_FUZZ)
  add_subdirectory(tests)
endif()
if(GLOSSARY_BENCHMARKS)
  add_subdirectory(bench)
endif()
