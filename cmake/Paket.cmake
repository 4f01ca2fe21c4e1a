# The Debian package: `cpack -G DEB` in the build folder makes
# vespera_<version>-<revision>_<arch>.deb
# with the files of the installation under /usr. The shared-library dependencies are
# found by dpkg-shlibdeps; the German Qt texts of the dialogs and the fonts of the pages
# are needed besides. xdg-open is recommended: without it "Ordner öffnen" opens nothing
# and the window only shows the folder's path.
if(VESPERA_NUR_KERN)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vespera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VESPERA_PAKET_REVISION})
set(CPACK_PACKAGE_VENDOR "Vespera-Team")
set(CPACK_PACKAGE_CONTACT "Vespera-Team <vespera@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "turns the daily watchwords of a year into a static web edition")
# The long description; CPack puts the summary line above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Vespera turns the yearly data file of the daily watchwords (the Losungen)
into a static web edition of that year: a page for every day, optional
print pages, a calendar page and a page that forwards to today's watchword.
Colours, fonts, title lines and links are chosen in a window with two live
previews (German user interface); vespera-cli does the same on the command
line and imports the publisher's yearly download.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vespera-Team <vespera@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libsecret-1-0: the keyring library loads it at run time to reach the Secret Service.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, libsecret-1-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, gnome-keyring | kwalletmanager")

include(CPack)
