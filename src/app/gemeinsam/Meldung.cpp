#include "gemeinsam/Meldung.h"

namespace vespera {

QMessageBox::StandardButton MeldungZeigen(QWidget* eltern, const MeldungsAnfrage& anfrage)
{
    QMessageBox box(anfrage.symbol, anfrage.titel, anfrage.text, anfrage.knoepfe, eltern);
    if (anfrage.systemmodal) {
        box.setWindowModality(Qt::ApplicationModal);
    }
    const int antwort = box.exec();
    return static_cast<QMessageBox::StandardButton>(antwort);
}

} // namespace vespera
