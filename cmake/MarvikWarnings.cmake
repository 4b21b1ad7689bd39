# Every target of the project builds with these warnings, as errors.
function(marvik_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# marvik_library(NAME folder-name SOURCES ... PUBLIC_LIBS ...)
function(marvik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  marvik_target_defaults(${name})
endfunction()
