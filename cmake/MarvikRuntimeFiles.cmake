# The programs read their language files, the default sheet definitions and
# the shipped templates from beside the executable, so the build tree gets
# copies of them.
file(GLOB marvik_language_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Languages/*.ini)
set(marvik_runtime_files)
foreach(source ${marvik_language_files})
  get_filename_component(name ${source} NAME)
  list(APPEND marvik_runtime_files ${PROJECT_BINARY_DIR}/bin/Languages/${name})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/Languages/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/bin/Languages/${name}
    DEPENDS ${source})
endforeach()
file(GLOB_RECURSE marvik_templates CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/examples/templates
     ${PROJECT_SOURCE_DIR}/examples/templates/*.eti)
foreach(template ${marvik_templates})
  list(APPEND marvik_runtime_files ${PROJECT_BINARY_DIR}/bin/Templates/${template})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/Templates/${template}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/examples/templates/${template}
            ${PROJECT_BINARY_DIR}/bin/Templates/${template}
    DEPENDS ${PROJECT_SOURCE_DIR}/examples/templates/${template})
endforeach()
list(APPEND marvik_runtime_files ${PROJECT_BINARY_DIR}/bin/labels.dls)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/labels.dls
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/sheets/labels.dls ${PROJECT_BINARY_DIR}/bin/labels.dls
  DEPENDS ${PROJECT_SOURCE_DIR}/sheets/labels.dls)
add_custom_target(marvik_runtime_files ALL DEPENDS ${marvik_runtime_files})
