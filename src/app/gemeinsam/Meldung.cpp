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

QMessageBox::StandardButton MeldungZeigen(QWidget* eltern, const MeldungsAnfrage& anfrage)
{
    QMessageBox box(anfrage.symbol, anfrage.titel, anfrage.text, anfrage.knoepfe, eltern);
    if (anfrage.systemmodal) {
        box.setWindowModality(Qt::ApplicationModal);
    }
    // German buttons also where the toolkit's translations are missing.
    for (QAbstractButton* knopf : box.buttons()) {
        const QString text = KnopfText(box.standardButton(knopf));
        if (!text.isEmpty()) {
            knopf->setText(text);
        }
    }
    const int antwort = box.exec();
    return static_cast<QMessageBox::StandardButton>(antwort);
}

} // namespace vespera
