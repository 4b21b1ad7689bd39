# The programs read their language files, help pages and the default sheet
# definitions from beside the executable, so the build tree gets copies of them.
file(GLOB marvik_language_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Languages/*.ini)
file(GLOB marvik_help_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Help/*.html)
set(marvik_runtime_files)
foreach(source ${marvik_language_files} ${marvik_help_files})
  get_filename_component(name ${source} NAME)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  list(APPEND marvik_runtime_files ${PROJECT_BINARY_DIR}/bin/${folder}/${name})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/${folder}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/bin/${folder}/${name}
    DEPENDS ${source})
endforeach()
list(APPEND marvik_runtime_files ${PROJECT_BINARY_DIR}/bin/labels.dls)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/labels.dls
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/sheets/labels.dls ${PROJECT_BINARY_DIR}/bin/labels.dls
  DEPENDS ${PROJECT_SOURCE_DIR}/sheets/labels.dls)
add_custom_target(marvik_runtime_files ALL DEPENDS ${marvik_runtime_files})
