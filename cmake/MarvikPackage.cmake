# `cpack` in a build folder makes marvik_<version>_<arch>.deb, which
# `apt install ./marvik_*.deb` installs on Debian 12 with what it needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MARVIK")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "label designer and label printer")
set(CPACK_PACKAGE_DESCRIPTION
    "MARVIK lays out one label from texts, paragraphs, symbols, lines, rectangles, pictures, data tables and \
barcodes (21 linear symbologies, QR Code, Data Matrix and PDF417), describes the sheet it is printed on, binds \
elements to print counters or to the fields of tables kept in one SQLite database, and prints sheets of labels or \
previews them. marvik-cli prints and renders labels without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "MARVIK maintainers <maintainers@marvik.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://marvik.org/)
# The libraries the programs link come from dpkg-shlibdeps (Qt's SVG library
# brings the icon plugins with it); what the label drawing loads at run time
# is named here: the fonts that stand in for Arial and its kin in label
# files. The X11 and offscreen window plugins come with Qt's GUI library;
# Wayland's does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
set(CPACK_STRIP_FILES ON)
include(CPack)
