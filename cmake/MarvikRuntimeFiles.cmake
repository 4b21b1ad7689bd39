# The programs read their language files, help pages, the default sheet
# definitions and the shipped templates from beside the executable in a build
# folder, so the build tree gets copies of them laid out as in the installed
# share/marvik/.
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
# The shipped templates, from the folder the examples generator writes them to.
file(GLOB_RECURSE marvik_templates CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/examples/templates
     ${PROJECT_SOURCE_DIR}/examples/templates/*.eti)
foreach(template ${marvik_templates})
  list(APPEND marvik_runtime_files ${PROJECT_BINARY_DIR}/bin/Templates/${template})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/Templates/${template}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/examples/templates/${template}
            ${PROJECT_BINARY_DIR}/bin/Templates/${template}
    DEPENDS ${PROJECT_SOURCE_DIR}/examples/templates/${template})
endforeach()
add_custom_target(marvik_runtime_files ALL DEPENDS ${marvik_runtime_files})
# Building only a program still leaves it with the files it reads at start.
add_dependencies(marvik marvik_runtime_files)
add_dependencies(marvik-cli marvik_runtime_files)
