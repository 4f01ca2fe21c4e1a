#pragma once

// "Losungen importieren…" on page 1 and files dropped onto the window: the publisher's
// download (XML, text or the ZIP holding them) checked as a whole and written as the
// year's data file into the System folder in use. Nothing is written when anything is
// wrong; an existing year is replaced only when the user agrees (for the shipped sample
// texts the question offers replacing them as its default).

#include "gemeinsam/Seitenumgebung.h"

#include <QObject>
#include <QString>

#include <functional>

namespace vespera {

class Losungsimport : public QObject {
    Q_OBJECT
public:
    Losungsimport(Seitenumgebung umgebung, QObject* eltern);

    // The button: asks for the file, then imports it.
    void Importieren();
    // Imports `datei`; true when the year's data file was written.
    bool DateiImportieren(const QString& datei);

    // Asks for the file to import; an empty text when the user cancels. The real one is
    // a file dialog; tests answer it.
    std::function<QString()> DateiWaehlen;

signals:
    // The data file of `jahr` has been written.
    void Importiert(const QString& jahr);

private:
    QMessageBox::StandardButton
    Melden(QMessageBox::Icon symbol, const QString& text, const QString& zusatz = {},
           const QString& details = {}, QMessageBox::StandardButtons knoepfe = QMessageBox::Ok,
           QMessageBox::StandardButton vorgabe = QMessageBox::NoButton) const;

    Seitenumgebung umgebung_;
};

} // namespace vespera
