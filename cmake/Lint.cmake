# `lint` (clang-tidy over the program's own sources) and `format-check` (clang-format over every C++
# file): both fail when their tool is missing, fails, or finds anything.
add_custom_target(lint
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/lint.sh ${CMAKE_BINARY_DIR}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  USES_TERMINAL VERBATIM)
add_custom_target(format-check
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/format-check.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  USES_TERMINAL VERBATIM)
