# Install layout (GNUInstallDirs) and the Debian package.
include(GNUInstallDirs)

set(ARBOR7_APP_ID com.quorvane.Arbor7)
set(ARBOR7_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/arbor7)

install(TARGETS arbor7 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its data in ../share/arbor7 from its own folder.
install(DIRECTORY data/psf data/templates data/samples DESTINATION ${ARBOR7_DATA_INSTALL_DIR}
        PATTERN "README.md" EXCLUDE)
install(DIRECTORY data/help DESTINATION ${ARBOR7_DATA_INSTALL_DIR} PATTERN "src" EXCLUDE)
if(ARBOR7_MANUAL)
  install(FILES ${ARBOR7_MANUAL_PDF} DESTINATION ${ARBOR7_DATA_INSTALL_DIR})
endif()
install(FILES data/desktop/${ARBOR7_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/${ARBOR7_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/desktop/${ARBOR7_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES data/desktop/icons/${ARBOR7_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES data/desktop/icons/arbor7-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${ARBOR7_APP_ID}.png)
endforeach()

# Compresses a file of data/ into the build as Debian wants its changelogs and manual pages: gzip -9
# without a name or time, so that every build makes the same file.
function(arbor7_gzip source out_var)
  set(out ${CMAKE_BINARY_DIR}/gz/${source}.gz)
  get_filename_component(dir ${out} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/${source})
  execute_process(COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/data/${source} OUTPUT_FILE ${out}
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()

# Debian's copyright and changelog (a native package's changelog is changelog.gz), and the manual page.
arbor7_gzip(debian/changelog ARBOR7_CHANGELOG_GZ)
install(FILES data/debian/copyright ${ARBOR7_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/arbor7)
arbor7_gzip(man/arbor7.1 ARBOR7_MAN_GZ)
install(FILES ${ARBOR7_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arbor7)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_CONTACT "Quorvane <support@quorvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Assembles Ohio estate-planning documents")
# Lines of the long description stay under 80 columns, as dpkg and apt show them unwrapped.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "An Ohio attorney fills worksheets about a client and one page per document;\n"
    "Arbor7 writes wills, trusts, powers of attorney, health-care directives,\n"
    "deeds and affidavits and opens them in LibreOffice Writer.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY arbor7)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the documents need beyond the libraries: the word processor with its window, and the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libreoffice-writer, fonts-opensymbol, fonts-liberation, fonts-dejavu-core, xdg-utils")
# The signing packet and the manual are PDF files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qpdf, poppler-utils, pdf-viewer")
set(CPACK_PACKAGE_HOMEPAGE_URL https://quorvane.com/arbor7)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The program is stripped in the package and its debug symbols go to arbor7-dbgsym. CPACK_STRIP_FILES
# stays off: it strips before the symbols are split off, and then no dbgsym package is made.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/RepackDbgsym.cmake)
include(CPack)
