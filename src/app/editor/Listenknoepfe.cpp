// The buttons of the saved looks that the editor answers: save under a name, delete the
// selected look, and "Alle Std" on the scroll-bar page. "Std." is the window's own.

#include "Einstellungseditor.h"

#include "Bibeltext.h"
#include "DlgFarbmuster.h"
#include "Registerleiste.h"
#include "SbFarben.h"
#include "Textumwandlung.h"

#include <QTabBar>

namespace vespera {

void Einstellungseditor::EinstellungSpeichernUnter()
{
    Einstellungsliste& liste = fenster_.Einstellungen();
    QString name;
    {
        DlgFarbmuster dialog(liste, fenster_.Meldungsweg(), &fenster_);
        name = dialog.NameErfragen(ZuQString(liste.SpeichernVorschlag()), DialogZeigen);
    }
    if (name.isEmpty()) {
        return;
    }
    // Overwrites the first look of that name or adds one, then selects its entry, which
    // makes it the current look and rebuilds the previews.
    liste.SpeichernUnter(ZuCp1252(name));
}

void Einstellungseditor::EinstellungLoeschen()
{
    Einstellungsliste& liste = fenster_.Einstellungen();
    if (liste.Auswahl() < 0) {
        return;
    }
    MeldungsAnfrage anfrage;
    anfrage.text = QStringLiteral("Soll die markierte Einstellung wirklich gel\u00F6scht werden?");
    anfrage.titel = QStringLiteral("Einstellung l\u00F6schen");
    anfrage.symbol = QMessageBox::Question;
    anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (fenster_.Melden(anfrage) != QMessageBox::Yes) {
        return;
    }
    // The current look, the editor and the previews stay as they are.
    liste.EinstellungLoeschen();
}

void Einstellungseditor::ScrollbarfarbenZuruecksetzen()
{
    // Only the eight scroll-bar lists go back to "[Std]"; their pick events store the 0s.
    // Every other control stays as it is: a file name keeps the blanks the user typed,
    // a colour list stays where the user scrolled it. The previews are rebuilt once.
    const bool gesperrt = fenster_.AktualisierungGesperrt();
    fenster_.AktualisierungGesperrtSetzen(true);
    for (SbFarben* liste : sbFarben1_) {
        liste->SetColorindex(0);
    }
    fenster_.Einstellungen().AuswahlAufheben();
    fenster_.AktualisierungGesperrtSetzen(gesperrt);
    fenster_.BeispieleAktualisieren();
    fenster_.TabStrip3()->Leiste()->setFocus();
}

} // namespace vespera
