# One line of what this configuration found and what it left out, printed even when the configure
# output is otherwise quiet (the Makefile configures with --log-level=NOTICE); CMake's whole feature
# summary goes to features.log in the build folder. With GLOSSARY_REQUIRE_TEST_TOOLS (make test), a
# missing tool or library of the suite ends the configuration with an error.
set(glossary_summary_file ${CMAKE_BINARY_DIR}/features.log)
feature_summary(WHAT ALL FILENAME ${glossary_summary_file})

get_property(enabled GLOBAL PROPERTY ENABLED_FEATURES)
get_property(disabled GLOBAL PROPERTY DISABLED_FEATURES)
# Of the packages not found, those this build asked for (Qt looks for optional ones of its own).
get_property(not_found GLOBAL PROPERTY PACKAGES_NOT_FOUND)
get_property(ours GLOBAL PROPERTY GLOSSARY_PACKAGES)
set(missing_packages ${not_found})
list(JOIN ours "|" ours_pattern)
list(FILTER missing_packages INCLUDE REGEX "^(${ours_pattern})$")
get_property(tools_found GLOBAL PROPERTY GLOSSARY_TOOLS_FOUND)
get_property(tools_missing GLOBAL PROPERTY GLOSSARY_TOOLS_MISSING)
list(LENGTH tools_found found_count)
list(LENGTH tools_missing missing_count)
math(EXPR tool_count "${found_count} + ${missing_count}")

set(line "${PROJECT_NAME} ${GLOSSARY_FULL_VERSION}, ${CMAKE_BUILD_TYPE}: the program")
foreach(feature IN LISTS enabled)
  string(APPEND line ", ${feature}")
endforeach()
if(tool_count GREATER 0)
  string(APPEND line "; ${found_count} of ${tool_count} test tools")
endif()
set(left_out ${disabled} ${missing_packages} ${tools_missing})
if(left_out)
  list(JOIN left_out ", " left_out_text)
  string(APPEND line "; left out: ${left_out_text}")
else()
  string(APPEND line "; nothing left out")
endif()
message(NOTICE "-- ${line} (${glossary_summary_file})")

if(GLOSSARY_REQUIRE_TEST_TOOLS)
  feature_summary(WHAT REQUIRED_PACKAGES_NOT_FOUND QUIET_ON_EMPTY FATAL_ON_MISSING_REQUIRED_PACKAGES)
  if(tools_missing)
    list(JOIN tools_missing ", " text)
    message(FATAL_ERROR "The test suite needs ${text}: scripts/install-deps.sh test installs them.")
  endif()
endif()
