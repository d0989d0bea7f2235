# Installing Korivel as a program of the system (`cmake --install`, and the
# Debian package `scripts/korivel package` makes from it): the two programs,
# the sample data an installed Korivel copies into the user's own data
# folder on its first start (app/app_folders.h), the menu entry, the icons,
# the AppStream metainfo, the manual pages and the licences.
include(GNUInstallDirs)

set(KORIVEL_APP_ID org.korivel.Korivel)
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS korivel korivel-import RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korivel/data)
install(FILES ${_packaging}/${KORIVEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_packaging}/${KORIVEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The PNG sizes are drawn from the SVG (rsvg-convert -w N -h N) and kept
# beside it, so building needs no drawing program.
foreach(_size 16 22 24 32 48 64 128 256 512)
  install(FILES ${_packaging}/icons/${KORIVEL_APP_ID}-${_size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
          RENAME ${KORIVEL_APP_ID}.png)
endforeach()
install(FILES ${_packaging}/icons/${KORIVEL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the changelog compressed as Debian wants them: gzip -9
# without a name or time stamp, so the package is the same on every build.
find_program(KORIVEL_GZIP gzip)
set(_compressed "")
foreach(_page korivel.1 korivel-import.1)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${_page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${KORIVEL_GZIP} -9 -n -c ${_packaging}/man/${_page} > ${CMAKE_BINARY_DIR}/packaging/${_page}.gz
    DEPENDS ${_packaging}/man/${_page} VERBATIM)
  list(APPEND _compressed ${CMAKE_BINARY_DIR}/packaging/${_page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${KORIVEL_GZIP} -9 -n -c ${_packaging}/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${_packaging}/changelog VERBATIM)
list(APPEND _compressed ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(korivel_packaging_files ALL DEPENDS ${_compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${_packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korivel)

# The Debian package. Its library dependencies are found by dpkg-shlibdeps;
# what no linker sees is named: Qt's platform plugins (the window cannot
# open without them, and the cursor library their X11 plugin loads), Qt's
# Turkish texts and the fonts of the window's marks, and the SWORD tools that
# `korivel-import bible sword:MODULE` runs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korivel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korivel")
set(CPACK_PACKAGE_CONTACT "Korivel developers <${SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "church service slides from worship songs and Bible verses")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Korivel prepares the slides of a church service: the operator searches\n"
  "worship songs and Bible verses, clicks what the service needs into the\n"
  "workspace and gets a widescreen PowerPoint deck of large-type slides with\n"
  "a cross emblem, a footer and a closing slide. The interface is in Turkish\n"
  "and English. korivel-import brings Bibles (Zefania, OSIS, USFM, SWORD) and\n"
  "songs (OpenLyrics, OpenSong, ChordPro, plain text) into its data folder.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korivel.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libxcursor1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libsword-utils")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
