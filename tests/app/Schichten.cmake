# Checks that every include between the window's folders points down its layers:
#   gemeinsam <- farbliste <- editor; gemeinsam <- testseite, hilfeseiten, vorschau, hochladen;
#   editor, vorschau <- erstellseite (page 1 hosts the look editor and the previews);
#   all of them <- hauptfenster. Pages never include each other.
# Run: cmake -DAPP=<src/app> -P Schichten.cmake
cmake_minimum_required(VERSION 3.22)
set(erlaubt_gemeinsam gemeinsam)
set(erlaubt_farbliste gemeinsam farbliste)
set(erlaubt_editor gemeinsam farbliste editor)
set(erlaubt_testseite gemeinsam testseite)
set(erlaubt_hilfeseiten gemeinsam hilfeseiten)
set(erlaubt_vorschau gemeinsam vorschau)
set(erlaubt_hochladen gemeinsam hochladen)
set(erlaubt_erstellseite gemeinsam farbliste editor vorschau erstellseite)
set(erlaubt_hauptfenster gemeinsam farbliste editor testseite hilfeseiten vorschau hochladen
  erstellseite hauptfenster)
set(ordner gemeinsam farbliste editor testseite hilfeseiten vorschau hochladen erstellseite
  hauptfenster)

set(fehler "")
file(GLOB_RECURSE dateien RELATIVE ${APP} ${APP}/*.h ${APP}/*.cpp)
foreach(datei IN LISTS dateien)
  string(REGEX MATCH "^[^/]+" von "${datei}")
  if(NOT von IN_LIST ordner)
    string(APPEND fehler "${datei}: folder ${von} has no place in the layers\n")
    continue()
  endif()
  file(STRINGS ${APP}/${datei} zeilen REGEX "^#include \"")
  foreach(zeile IN LISTS zeilen)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" ziel "${zeile}")
    if(NOT ziel MATCHES "/")
      string(APPEND fehler "${datei}: ${ziel} is included without its folder\n")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" nach "${ziel}")
    if(nach IN_LIST ordner AND NOT nach IN_LIST erlaubt_${von})
      string(APPEND fehler "${datei}: includes ${ziel}, which is not below ${von}\n")
    endif()
  endforeach()
endforeach()
if(fehler)
  message(FATAL_ERROR "${fehler}")
endif()
