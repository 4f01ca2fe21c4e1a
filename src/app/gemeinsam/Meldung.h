#pragma once

// Message boxes go through one function, so that tests can answer them.

#include <QMessageBox>
#include <QString>

#include <functional>

namespace vespera {

struct MeldungsAnfrage {
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    QString titel;
    bool systemmodal = false; // blocks the whole program, also without a window
};

using Meldungsfunktion =
    std::function<QMessageBox::StandardButton(QWidget* eltern, const MeldungsAnfrage& anfrage)>;

// The German text of a standard button of the message boxes ("&Ja", "&Nein", "OK",
// "Abbrechen"); empty for a button the program does not use.
QString KnopfText(QMessageBox::StandardButton knopf);

// Shows a real QMessageBox with German buttons and waits for the answer.
QMessageBox::StandardButton MeldungZeigen(QWidget* eltern, const MeldungsAnfrage& anfrage);

} // namespace vespera
