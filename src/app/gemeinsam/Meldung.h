#pragma once

// Message boxes go through one function, so that tests can answer them.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vespera {

struct MeldungsAnfrage {
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    QString titel;
    bool systemmodal = false; // blocks the whole program, also without a window
    QString zusatz;           // a second paragraph below the text (a folder, the first problem)
    QString details;          // the full list, behind the box's "Details" button
    // Standard buttons shown under a text of their own ("Ordner öffnen" on Open); the
    // answer is still the standard button, so tests answer them like any other.
    std::vector<std::pair<QMessageBox::StandardButton, QString>> knopftexte;
    bool textWaehlbar = false; // the text can be selected and copied (a path)
    // The button Enter presses; NoButton: the toolkit's choice.
    QMessageBox::StandardButton vorgabe = QMessageBox::NoButton;
};

using Meldungsfunktion =
    std::function<QMessageBox::StandardButton(QWidget* eltern, const MeldungsAnfrage& anfrage)>;

// The German text of a standard button of the message boxes ("&Ja", "&Nein", "OK",
// "Abbrechen"); empty for a button the program does not use.
QString KnopfText(QMessageBox::StandardButton knopf);

// Gives `box` everything of `anfrage` but its parent: icon, title, text, buttons with
// German texts (also where the toolkit's translations are missing) or the request's own
// texts, the second paragraph, the details and modality.
void MeldungEinrichten(QMessageBox& box, const MeldungsAnfrage& anfrage);

// Shows a real QMessageBox and waits for the answer.
QMessageBox::StandardButton MeldungZeigen(QWidget* eltern, const MeldungsAnfrage& anfrage);

} // namespace vespera
