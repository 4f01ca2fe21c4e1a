#include "gemeinsam/Meldung.h"

#include <QAbstractButton>

namespace vespera {

void MeldungEinrichten(QMessageBox& box, const MeldungsAnfrage& anfrage)
{
    box.setIcon(anfrage.symbol);
    box.setWindowTitle(anfrage.titel);
    box.setText(anfrage.text);
    box.setStandardButtons(anfrage.knoepfe);
    if (anfrage.systemmodal) {
        box.setWindowModality(Qt::ApplicationModal);
    }
    if (!anfrage.zusatz.isEmpty()) {
        box.setInformativeText(anfrage.zusatz);
    }
    if (!anfrage.details.isEmpty()) {
        box.setDetailedText(anfrage.details);
    }
    // Escape and the close button answer "OK" when other buttons stand beside it.
    if (anfrage.knoepfe.testFlag(QMessageBox::Ok) && !anfrage.knoepfe.testFlag(QMessageBox::Cancel) &&
        !anfrage.knoepfe.testFlag(QMessageBox::No)) {
        box.setEscapeButton(QMessageBox::Ok);
    }
    for (const auto& [knopf, text] : anfrage.knopftexte) {
        if (QAbstractButton* b = box.button(knopf)) {
            b->setText(text);
        }
    }
    if (anfrage.textWaehlbar) {
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

QMessageBox::StandardButton MeldungZeigen(QWidget* eltern, const MeldungsAnfrage& anfrage)
{
    QMessageBox box(eltern);
    MeldungEinrichten(box, anfrage);
    const int antwort = box.exec();
    return static_cast<QMessageBox::StandardButton>(antwort);
}

} // namespace vespera
