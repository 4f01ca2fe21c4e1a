#pragma once

// What a page of the window gets from the main window instead of the window itself: the
// window as parent of its dialogs and message boxes, the placement in twips, the folders
// in use, the message function and the looks model. Each page also gets its own page
// frames, on which it builds its controls.

#include "gemeinsam/Meldung.h"
#include "gemeinsam/Platzierung.h"

#include "system/Ordner.h"

#include <QCursor>
#include <QGuiApplication>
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
    // While a run holds the busy pointer, the box gets the normal one: it waits for the user.
    QMessageBox::StandardButton Melden(const MeldungsAnfrage& anfrage) const
    {
        const QCursor* zeiger = QGuiApplication::overrideCursor();
        const bool beschaeftigt = zeiger && zeiger->shape() != Qt::ArrowCursor;
        if (beschaeftigt) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        }
        const QMessageBox::StandardButton antwort =
            meldung(fenster && fenster->isVisible() ? fenster : nullptr, anfrage);
        if (beschaeftigt) {
            QGuiApplication::restoreOverrideCursor();
        }
        return antwort;
    }
};

} // namespace vespera
