# The programs read their language files, help pages and the default sheet
# definitions from beside the executable in a build folder, so the build tree
# gets copies of them laid out as in the installed share/marvik/.
file(GLOB marvik_runtime_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/Languages/*.ini ${PROJECT_SOURCE_DIR}/Help/*.html ${PROJECT_SOURCE_DIR}/Help/*/*.html
     ${PROJECT_SOURCE_DIR}/Help/*.css)
set(marvik_runtime_files)
foreach(source ${marvik_runtime_sources} labels.dls)
  set(from ${PROJECT_SOURCE_DIR}/${source})
  if(source STREQUAL "labels.dls")
    set(from ${PROJECT_SOURCE_DIR}/sheets/labels.dls)
  endif()
  list(APPEND marvik_runtime_files ${PROJECT_BINARY_DIR}/bin/${source})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${PROJECT_BINARY_DIR}/bin/${source}
    DEPENDS ${from})
endforeach()
add_custom_target(marvik_runtime_files ALL DEPENDS ${marvik_runtime_files})
