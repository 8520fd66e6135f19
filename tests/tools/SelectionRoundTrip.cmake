# Runs the selection tool with the product's list as its only kept pool and compares what it writes with
# the list itself.
execute_process(COMMAND ${PYTHON} ${SELECT} --compiler ${COMPILER} --keep ${LIST}
  OUTPUT_FILE ${OUT} ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "select-terms.py failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${LIST} RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff ${LIST} ${OUT} OUTPUT_VARIABLE d)
  string(SUBSTRING "${d}" 0 2000 d)
  message(FATAL_ERROR "the selection does not write the product's list back:\n${d}")
endif()
