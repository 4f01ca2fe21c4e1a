#pragma once

// What a page of the window gets from the main window instead of the window itself: the
// window as parent of its dialogs and message boxes, the placement in twips, the folders
// in use, the message function and the looks model. Each page also gets its own page
// frames, on which it builds its controls.

#include "gemeinsam/Meldung.h"
#include "gemeinsam/Platzierung.h"

#include "system/Ordner.h"

#include <QWidget>

namespace vespera {

class Einstellungsliste;

struct Seitenumgebung {
    QWidget* fenster = nullptr;
    Platzierung platzierung;
    // The folders and the looks belong to the main window and outlive every page.
    const Ordner* ordner = nullptr;
    Einstellungsliste* einstellungen = nullptr;
    Meldungsfunktion meldung;

    // Shows a message box through the message function, over the window once it shows.
    QMessageBox::StandardButton Melden(const MeldungsAnfrage& anfrage) const
    {
        return meldung(fenster && fenster->isVisible() ? fenster : nullptr, anfrage);
    }
};

} // namespace vespera
