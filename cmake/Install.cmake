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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arbor7)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_CONTACT "Quorvane <support@quorvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Assembles Ohio estate-planning documents")
set(CPACK_PACKAGE_DESCRIPTION
    "An Ohio attorney fills worksheets about a client and one page per document; Arbor7 writes wills, trusts, powers of attorney, health-care directives, deeds and affidavits and opens them in LibreOffice Writer.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY arbor7)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the documents need beyond the libraries: the word processor with its window, and the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libreoffice-writer, fonts-opensymbol, fonts-liberation, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qpdf, poppler-utils")
include(CPack)
