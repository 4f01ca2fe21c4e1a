// The buttons of the saved looks that the editor answers: save under a name, delete the
// selected look, and "Alle Std" on the scroll-bar page. "Std." is the window's own.

#include "editor/Einstellungseditor.h"

#include "editor/EinstellungSpeichernDialog.h"
#include "gemeinsam/Registerleiste.h"
#include "farbliste/Farbliste.h"
#include "gemeinsam/Textumwandlung.h"

#include "settings/Einstellungsliste.h"

#include <QTabBar>

namespace vespera {

void Einstellungseditor::EinstellungSpeichernUnter()
{
    Einstellungsliste& liste = *umgebung_.einstellungen;
    QString name;
    {
        EinstellungSpeichernDialog dialog(liste, umgebung_.meldung, umgebung_.fenster);
        name = dialog.NameErfragen(ZuQString(liste.SpeichernVorschlag()), DialogZeigen);
    }
    if (name.isEmpty()) {
        return;
    }
    // Overwrites the first look of that name or adds one, then selects its entry, which
    // makes it the current look and rebuilds the previews.
    liste.SpeichernUnter(ZuCp1252(name));
    emit GespeicherteGeaendert();
}

void Einstellungseditor::EinstellungLoeschen()
{
    Einstellungsliste& liste = *umgebung_.einstellungen;
    if (liste.Auswahl() < 0) {
        return;
    }
    MeldungsAnfrage anfrage;
    anfrage.text = QStringLiteral("Soll die markierte Einstellung wirklich gelöscht werden?");
    anfrage.titel = QStringLiteral("Einstellung löschen");
    anfrage.symbol = QMessageBox::Question;
    anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (umgebung_.Melden(anfrage) != QMessageBox::Yes) {
        return;
    }
    // The current look, the editor and the previews stay as they are.
    liste.EinstellungLoeschen();
    emit GespeicherteGeaendert();
}

void Einstellungseditor::ScrollbarfarbenZuruecksetzen()
{
    // Only the eight scroll-bar lists go back to "[Std]"; their pick events store the 0s.
    // Every other control stays as it is: a file name keeps the blanks the user typed,
    // a colour list stays where the user scrolled it. The previews are rebuilt once.
    {
        const Aktualisierungssperre sperre(aktualisierungGesperrt_);
        for (SbFarben* liste : scrollbarfarbe_) {
            liste->SetColorindex(0);
        }
        umgebung_.einstellungen->AuswahlAufheben();
    }
    emit EinstellungGeaendert(true);
    register_->Leiste()->setFocus();
}

} // namespace vespera
