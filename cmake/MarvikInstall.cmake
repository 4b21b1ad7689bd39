# What `cmake --install` and the Debian package put where a Linux system keeps
# it: the programs in bin/, their own files in share/marvik/ (found by
# ResolveProgramDir), the desktop entry, file type and icons where the desktop
# looks for them.
set(marvik_app_id org.marvik.Marvik)
set(marvik_desktop ${PROJECT_SOURCE_DIR}/desktop)

install(TARGETS marvik marvik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Languages/ DESTINATION ${MARVIK_INSTALL_DATADIR}/Languages
        FILES_MATCHING PATTERN "*.ini")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Help/ DESTINATION ${MARVIK_INSTALL_DATADIR}/Help
        FILES_MATCHING PATTERN "*.html" PATTERN "*.css")
install(FILES ${PROJECT_SOURCE_DIR}/sheets/labels.dls DESTINATION ${MARVIK_INSTALL_DATADIR})
file(GLOB marvik_example_labels ${PROJECT_SOURCE_DIR}/examples/labels/*.eti)
install(FILES ${marvik_example_labels} ${PROJECT_SOURCE_DIR}/examples/database/products.sql
        DESTINATION ${MARVIK_INSTALL_DATADIR}/examples)

install(FILES ${marvik_desktop}/${marvik_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${marvik_desktop}/${marvik_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${marvik_desktop}/marvik-label.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME marvik.xml)
# Label files wear the program's icon.
install(FILES ${marvik_desktop}/marvik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${marvik_app_id}.svg)
install(FILES ${marvik_desktop}/marvik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-marvik-label.svg)

# Debian keeps manual pages compressed, without a time stamp in them.
set(marvik_man_page ${PROJECT_BINARY_DIR}/marvik-cli.1.gz)
add_custom_command(OUTPUT ${marvik_man_page}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/docs/marvik-cli.1 > ${marvik_man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/marvik-cli.1)
add_custom_target(marvik_man_page ALL DEPENDS ${marvik_man_page})
install(FILES ${marvik_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/sheets/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME labels.dls.LICENSE)

include(cmake/MarvikPackage.cmake)
