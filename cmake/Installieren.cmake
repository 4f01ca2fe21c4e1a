# What an installation holds: the two programs in bin/, the files that come with them in
# share/vespera/ (System/ and Hilfe/, the layout of the build's program folder), and the
# desktop integration: menu entry, icon in the hicolor theme, AppStream metainfo; the
# window's man page, and in share/doc/vespera the copyright file (Debian's machine-readable
# format) and the package changelog, as a Debian package has them.
# Only files the build makes for shipping are installed, never files a run writes into
# the build's System folder (settings file, preview pages, imported years, locks).
if(VESPERA_NUR_KERN)
  return()
endif()

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Komprimieren.cmake)

# The application id: name of the desktop file, the icon and the metainfo; the window
# passes it to QGuiApplication::setDesktopFileName.
set(VESPERA_ANWENDUNGS_ID org.example.Vespera)
set(VESPERA_DATEN_ZIEL ${CMAKE_INSTALL_DATADIR}/vespera)
set(vespera_quellen ${CMAKE_CURRENT_SOURCE_DIR}/resources)

install(TARGETS vespera vespera-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The upload's half of the command line, started by vespera-cli for "webspace" and
# "hochladen" from ../libexec/vespera/.
install(TARGETS vespera-cli-webspace RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vespera)

# Shipped pages and help documents: the files of resources/System and resources/Hilfe,
# taken from the program folder the build copied them to.
file(GLOB_RECURSE vespera_mitgeliefert RELATIVE ${vespera_quellen} CONFIGURE_DEPENDS
  ${vespera_quellen}/System/* ${vespera_quellen}/Hilfe/*)
foreach(datei IN LISTS vespera_mitgeliefert)
  get_filename_component(unterordner ${datei} DIRECTORY)
  install(FILES "${VESPERA_PROGRAMM_ORDNER}/${datei}"
    DESTINATION ${VESPERA_DATEN_ZIEL}/${unterordner})
endforeach()

# What the build generates into System: the arrow images and the two sample years. The
# REGEX keeps out folders (names without a dot), which FILES_MATCHING would still create.
install(DIRECTORY ${VESPERA_SYSTEM_ORDNER}/ DESTINATION ${VESPERA_DATEN_ZIEL}/System
  FILES_MATCHING PATTERN "*.gif" REGEX "/System/[^/.]+$" EXCLUDE)
install(FILES
  "${VESPERA_SYSTEM_ORDNER}/Tägliche Losungen 2026 00.wwo"
  "${VESPERA_SYSTEM_ORDNER}/Tägliche Losungen 2027 00.wwo"
  DESTINATION ${VESPERA_DATEN_ZIEL}/System)

# Menu entry and icon.
install(FILES ${vespera_quellen}/desktop/${VESPERA_ANWENDUNGS_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${vespera_quellen}/symbol/${VESPERA_ANWENDUNGS_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(groesse 16 22 24 32 48 64 128 256)
  install(FILES ${vespera_quellen}/symbol/${groesse}x${groesse}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps
    RENAME ${VESPERA_ANWENDUNGS_ID}.png)
endforeach()

# AppStream metainfo with the project's version; the release date is the day of
# configuring (SOURCE_DATE_EPOCH, when set, makes it reproducible).
string(TIMESTAMP VESPERA_AUSGABE_DATUM "%Y-%m-%d" UTC)
configure_file(${vespera_quellen}/desktop/${VESPERA_ANWENDUNGS_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${VESPERA_ANWENDUNGS_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${VESPERA_ANWENDUNGS_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The window's man page (German) with the project's version; vespera-cli's is installed
# beside the CLI. Compressed, as are the man pages and the changelog of a Debian package.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/src/app/vespera.1.in ${CMAKE_BINARY_DIR}/doku/vespera.1 @ONLY)
vespera_gzip_installieren(${CMAKE_BINARY_DIR}/doku/vespera.1 ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vespera_quellen}/paket/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vespera)
vespera_gzip_installieren(${vespera_quellen}/paket/changelog.Debian ${CMAKE_INSTALL_DATADIR}/doc/vespera)
