/*
 * MeldungZeigen builds a QMessageBox on the stack, configures it through MeldungEinrichten and
 * returns the button that exec reports, as a standard button. MeldungEinrichten covers icon,
 * texts, buttons, Escape, modality and selectable text.
 */
#include "gemeinsam/Meldung.h"

#include <QAbstractButton>

namespace vespera {

QString KnopfText(QMessageBox::StandardButton knopf)
{
    switch (knopf) {
    case QMessageBox::Ok:
        return QStringLiteral("OK");
    case QMessageBox::Yes:
        return QStringLiteral("&Ja");
    case QMessageBox::No:
        return QStringLiteral("&Nein");
    case QMessageBox::Cancel:
        return QStringLiteral("Abbrechen");
    default:
        return {};
    }
}

void MeldungEinrichten(QMessageBox& box, const MeldungsAnfrage& anfrage)
{
    box.setIcon(anfrage.symbol);
    box.setWindowTitle(anfrage.titel);
    box.setText(anfrage.text);
    box.setStandardButtons(anfrage.knoepfe);
    // With NoButton, the choice of default button is left to the toolkit.
    if (anfrage.vorgabe != QMessageBox::NoButton) {
        box.setDefaultButton(anfrage.vorgabe);
    }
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
    if (anfrage.knoepfe.testFlag(QMessageBox::Ok) &&
        !anfrage.knoepfe.testFlag(QMessageBox::Cancel) &&
        !anfrage.knoepfe.testFlag(QMessageBox::No)) {
        // For example, Ok|Apply makes Escape answer Ok, while Ok|Cancel leaves Escape to the
        // toolkit.
        box.setEscapeButton(QMessageBox::Ok);
    }
    // German buttons also where the toolkit's translations are missing.
    for (QAbstractButton* knopf : box.buttons()) {
        // Buttons without a German text here, such as Apply, keep the toolkit's text unless the
        // request names one below.
        const QString text = KnopfText(box.standardButton(knopf));
        if (!text.isEmpty()) {
            knopf->setText(text);
        }
    }
    // This loop runs after the German texts, so a request's own text overrides them.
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
    // With standard buttons, exec returns the pressed button's StandardButton value, which the
    // cast gives back.
    const int antwort = box.exec();
    return static_cast<QMessageBox::StandardButton>(antwort);
}

} // namespace vespera
