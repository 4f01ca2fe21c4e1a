#pragma once

// A folder opened in the desktop's file manager with xdg-open, and what the user gets
// when that fails: the folder's path to copy instead of nothing.

#include "gemeinsam/Meldung.h"

#include <QObject>
#include <QString>

#include <functional>

namespace vespera {

// Starts `xdg-open ordner` without waiting for it (it may stay as long as the file manager
// it started). When it cannot be started (not installed) or ends with a status other than
// 0 (no file manager, none set up), `gescheitert` gets the reason in German, on the thread
// of `kontext` and only while `kontext` lives.
void OrdnerOeffnenMitXdgOpen(const QString& ordner, QObject* kontext,
                             std::function<void(const QString& grund)> gescheitert);

// Says that a folder could not be opened: `text` and the path (selectable), the reason
// below, and "Pfad kopieren", which puts the path into the clipboard.
void OrdnerpfadMelden(
    const std::function<QMessageBox::StandardButton(const MeldungsAnfrage&)>& melden,
    const QString& text, const QString& pfad, const QString& grund);

} // namespace vespera
