#pragma once

// The application's identity: the names under which Qt files its per-user settings and
// data, the desktop entry's id and the version.

#include "plattform/Version.h"

#include <QString>

namespace vespera::plattform {

// Organisation and application name; QSettings("Vespera", "Vespera") is the per-user store.
inline constexpr char Organisation[] = "Vespera";
inline constexpr char Anwendungsname[] = "Vespera";
// Id of the desktop entry and the window class the desktop matches it to.
inline constexpr char DesktopId[] = "org.example.Vespera";

// Sets organisation, application name and version on the running application object.
void IdentitaetSetzen();

// Loads Qt's German translations (qtbase_de, qtwebengine_de) into the running
// application, whatever the user's locale: the toolkit's own dialogs, buttons and menus
// speak German like the rest of the program. Returns how many were found.
int DeutschLaden();

// The window caption: "Vespera    Version  3.8.0".
QString Fenstertitel();

} // namespace vespera::plattform
