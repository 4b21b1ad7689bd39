# The committed example labels are what the generator writes today:
#   cmake -DGENERATOR=... -DEXPECTED=examples/labels -DOUTPUT=<scratch> -P check_examples.cmake
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_examples failed: ${result}")
endif()
file(GLOB expected RELATIVE ${EXPECTED} ${EXPECTED}/*.eti)
file(GLOB written RELATIVE ${OUTPUT} ${OUTPUT}/*.eti)
if(NOT expected STREQUAL written)
  message(FATAL_ERROR "examples/labels holds ${expected}, the generator writes ${written}")
endif()
foreach(label ${expected})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED}/${label} ${OUTPUT}/${label}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "examples/labels/${label} is out of date: regenerate it with make_examples examples/labels")
  endif()
endforeach()
