# Runs the examples beside the stand-in system libraries, on the simulated reader.
add_subdirectory(${PROJECT_SOURCE_DIR}/examples examples)

foreach(example read_card show_holder)
  sdtapi_own_code(${example})
  set_target_properties(${example} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SDTAPI_STAGE})
  add_dependencies(${example} stage)
  add_test(NAME ${example} COMMAND ${example} WORKING_DIRECTORY ${SDTAPI_STAGE})
  list(APPEND run_examples COMMAND ${CMAKE_COMMAND} -E echo "== ${example}" COMMAND ${example})
endforeach()

# The header has to serve the oldest C there is.
set_target_properties(read_card PROPERTIES C_STANDARD 90 C_EXTENSIONS OFF)

set_tests_properties(read_card PROPERTIES PASS_REGULAR_EXPRESSION "王示例.*00000019900307000X")
set_tests_properties(show_holder PROPERTIES PASS_REGULAR_EXPRESSION "王示例.*女.*汉.*20400101")

add_custom_target(demo ${run_examples} WORKING_DIRECTORY ${SDTAPI_STAGE} USES_TERMINAL VERBATIM)
