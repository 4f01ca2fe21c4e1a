/*
 * Runs one year run on a worker thread and shows how it ended. InternetLosungenErstellen reads the
 * selected year, form and folders. It takes a byte snapshot of the settings and drops all input to
 * the window through an application-wide event filter. It hands the run to ImHintergrundLaufen
 * with a Laufziel whose calls come back to Meldung, Sperren, Fortschritt and Entsperren here.
 * Afterwards LaufAuswerten shows the run's messages and saves changed settings. On success,
 * NachDemLauf acts on the success message's button. laufAktiv_ spans the whole run, and gesperrt_
 * tracks whether the wait cursor is pushed.
 */
#include "hauptfenster/Laufsteuerung.h"

#include "erstellseite/Erstellseite.h"
#include "hauptfenster/Hauptfenster.h"
#include "hauptfenster/Hintergrundlauf.h"

#include "gemeinsam/Dateimanager.h"
#include "gemeinsam/Textumwandlung.h"

#include "plattform/Arbeitsordner.h"

#include "data/Hochladevermerk.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "text/Text.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QUrl>

namespace vespera {

namespace fs = std::filesystem;

Laufsteuerung::Laufsteuerung(Hauptfenster& fenster, Seitenumgebung umgebung, Erstellseite& seite,
                             QWidget* hauptregister)
    : QObject(&fenster), fenster_(fenster), umgebung_(std::move(umgebung)), seite_(seite),
      hauptregister_(hauptregister)
{
}

// Forwards to the core's run, adding a web address built from the user folder under the standard
// data folder and the congregation name as the platform layer reads it.
Laufergebnis Laufsteuerung::JahreslaufStarten(const Ordner& ordner, const std::string& jahr,
                                              Einstellungsliste& einstellungen, Frontend& frontend,
                                              Ausgabeform form)
{
    // The congregation's name is kept as it is typed, so the store holds it.
    return vespera::InternetLosungenErstellen(
        ordner, jahr, einstellungen, frontend, form,
        Internetadresse(plattform::BenutzerOrdner(plattform::DatenOrdnerStandard())),
        plattform::GemeindeLesen());
}

void Laufsteuerung::InternetLosungenErstellen()
{
    // ImHintergrundLaufen spins a local event loop, so this method can be entered again while a
    // run goes on; the flag makes the second call return at once.
    if (laufAktiv_) {
        return; // one run at a time
    }
    Einstellungsliste& einstellungen = *umgebung_.einstellungen;
    // The core takes the year in CP1252, like the rest of the run's strings.
    const std::string text = ZuCp1252(seite_.GewaehltesJahr());
    // The settings as they would be written before the run; compared with the same bytes after it
    // to tell whether the run added or changed an entry.
    const std::string vorher = EinstellungsdateiBytes(InhaltAusListe(einstellungen));
    // A copy, so the worker does not read the folders through the page environment while the GUI
    // thread goes on.
    const Ordner ordner = *umgebung_.ordner;
    const Ausgabeform form = seite_.GewaehlteAusgabeform();

    // The run goes on a worker thread with the looks; until it ends the window leaves them
    // alone: input to the window is dropped (also before the run locks it, while it checks
    // and reads the data file), and the editor and the list of saved looks hear of the
    // run's entry only afterwards. Paints, moves and the window manager's requests go on.
    laufAktiv_ = true;
    // Installed on the application, so events to every widget pass eventFilter, which drops only
    // input meant for this window.
    qApp->installEventFilter(this);
    // An empty observer, so nothing on the GUI thread reacts to the worker's changes to the list
    // while it writes.
    einstellungen.BeobachterSetzen({});
    Laufziel ziel;
    ziel.meldung = [this](const std::string& t, Symbol symbol, Knoepfe knoepfe,
                          const std::string& titel) { return Meldung(t, symbol, knoepfe, titel); };
    ziel.sperren = [this](int maximum) { Sperren(maximum); };
    ziel.fortschritt = [this](int wert) { Fortschritt(wert); };
    ziel.entsperren = [this] { Entsperren(); };
    // The lambda holds references to locals of this method; they stay valid because
    // ImHintergrundLaufen returns only after the worker thread has ended.
    const Laufergebnis ergebnis =
        ImHintergrundLaufen(this, std::move(ziel), [&](Frontend& frontend) {
            return fenster_.LaufStarten(ordner, text, einstellungen, frontend, form);
        });
    // Called again in case the run ended without unlocking; Entsperren restores the cursor only
    // while gesperrt_ is set, so a second call does no harm.
    Entsperren();
    // The observer is set back before input comes back, so the editor and the list catch up with
    // the run's entry first.
    fenster_.EinstellungenBeobachten();
    qApp->removeEventFilter(this);
    laufAktiv_ = false;

    const bool eintragNeu = EinstellungsdateiBytes(InhaltAusListe(einstellungen)) != vorher;
    if (eintragNeu) {
        // The saved-looks list on the page is refilled only when the run changed the settings.
        seite_.Liste1Fuellen();
    }
    LaufAuswerten(ergebnis, eintragNeu);
}

void Laufsteuerung::LaufAuswerten(const Laufergebnis& ergebnis, bool eintragNeu)
{
    QMessageBox::StandardButton antwort = QMessageBox::NoButton;
    for (const Laufmeldung& meldung : LaufergebnisMeldungen(ergebnis, SystemOrdnerImFenster())) {
        if (ergebnis.Erstellt() && meldung.art == Laufmeldung::Art::Ende) {
            // Only the end message of a run that wrote pages gets the extra buttons; its answer
            // decides what NachDemLauf does.
            antwort = ErfolgMelden(meldung, ergebnis.jahr);
        } else {
            Meldung(meldung.text, meldung.symbol, Knoepfe::Ok, meldung.titel);
        }
    }
    // A run that got as far as its entry "für JAHR" has changed the list: on disk at once.
    if (eintragNeu) {
        fenster_.EinstellungenSichern();
    }
    // After a bad file name the offending hyperlink field is shown, and with no year the year list
    // gets the focus.
    switch (ergebnis.grund) {
    case Laufergebnis::Grund::Dateiname:
        seite_.HyperlinkFeldZeigen(ergebnis.feld);
        break;
    case Laufergebnis::Grund::KeinJahr:
        seite_.JahreslisteFokussieren();
        break;
    case Laufergebnis::Grund::Datendatei:
    case Laufergebnis::Grund::Keiner:
        break;
    }
    fenster_.ErinnerungAktualisieren();
    // Comes after the reminder refresh, so the reminder reflects the new output before any folder,
    // test page or upload opens.
    if (ergebnis.Erstellt()) {
        NachDemLauf(ergebnis.jahr, antwort);
    }
}

QMessageBox::StandardButton Laufsteuerung::ErfolgMelden(const Laufmeldung& meldung,
                                                        const std::string& jahr)
{
    // The success message says where the pages are and leads on to them.
    MeldungsAnfrage anfrage;
    anfrage.text = ZuQString(meldung.text);
    anfrage.titel = ZuQString(meldung.titel);
    anfrage.symbol = QMessageBox::Information;
    // The extra line names the year's output folder, LosungPfad/JAHR, with the platform's
    // separators.
    anfrage.zusatz = QStringLiteral("Ordner: %1")
                         .arg(QDir::toNativeSeparators(plattform::ZuQPfad(
                             umgebung_.ordner->LosungPfad / PfadAusCp1252(jahr))));
    // Open and Apply carry their own labels; HochladenAnbieten adds Save as "Hochladen";
    // NachDemLauf maps each of the three.
    anfrage.knoepfe = QMessageBox::Ok | QMessageBox::Open | QMessageBox::Apply;
    anfrage.knopftexte = {{QMessageBox::Open, QStringLiteral("Ordner öffnen")},
                          {QMessageBox::Apply, QStringLiteral("Testen")}};
    HochladenAnbieten(anfrage);
    return umgebung_.Melden(anfrage);
}

void Laufsteuerung::NachDemLauf(const std::string& jahr, QMessageBox::StandardButton antwort)
{
    const fs::path ordner = umgebung_.ordner->LosungPfad / PfadAusCp1252(jahr);
    if (antwort == QMessageBox::Open) {
        // An empty OrdnerOeffnen counts like a failed one: both lead to the message with the path.
        if (!fenster_.OrdnerOeffnen ||
            !fenster_.OrdnerOeffnen(QUrl::fromLocalFile(plattform::ZuQPfad(ordner)))) {
            // Nothing on this system opens folders: the path to copy instead.
            OrdnerpfadMelden([this](const MeldungsAnfrage& a) { return umgebung_.Melden(a); },
                             QStringLiteral("Der Ordner konnte nicht geöffnet werden. Die "
                                            "Internet-Losungen liegen hier:"),
                             QDir::toNativeSeparators(plattform::ZuQPfad(ordner)),
                             QStringLiteral("Kein Dateimanager erreichbar."));
        }
    } else if (antwort == QMessageBox::Save) {
        // true: the dialog starts the upload at once when a target is set up.
        fenster_.WebspaceOeffnen(ZuQString(jahr), true);
    } else if (antwort == QMessageBox::Apply) {
        fenster_.TestseiteZeigen(ZuQString(jahr));
    }
}

void Laufsteuerung::HochladenAnbieten(MeldungsAnfrage& anfrage)
{
    anfrage.knoepfe |= QMessageBox::Save;
    anfrage.knopftexte.emplace_back(QMessageBox::Save, QStringLiteral("Hochladen"));
}

Antwort Laufsteuerung::Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                               const std::string& titel)
{
    MeldungsAnfrage anfrage;
    anfrage.text = ZuQString(text);
    anfrage.titel = ZuQString(titel);
    switch (symbol) {
    case Symbol::Keins:
        anfrage.symbol = QMessageBox::NoIcon;
        break;
    case Symbol::Information:
        anfrage.symbol = QMessageBox::Information;
        break;
    case Symbol::Frage:
        anfrage.symbol = QMessageBox::Question;
        break;
    case Symbol::Fehler:
        anfrage.symbol = QMessageBox::Critical;
        break;
    }
    // Knoepfe::Ok gives a single OK button; any other choice offers Yes, No and Cancel.
    anfrage.knoepfe = knoepfe == Knoepfe::Ok
                          ? QMessageBox::StandardButtons(QMessageBox::Ok)
                          : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const QMessageBox::StandardButton antwort = umgebung_.Melden(anfrage);
    switch (antwort) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    case QMessageBox::Ok:
        return Antwort::Ok;
    // Cancel or a closed box: Ok for a one-button box, otherwise Abbrechen, the same defaults
    // Hintergrundlauf gives when the GUI no longer answers.
    default:
        return knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Abbrechen;
    }
}

void Laufsteuerung::Sperren(int maximum)
{
    // Records that the override cursor was pushed, so that Entsperren pops it exactly once;
    // override cursors stack in Qt.
    gesperrt_ = true;
    // The tab strip is disabled so no other main page can be chosen while the run holds the lock.
    hauptregister_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    seite_.LaufSperren(maximum);
}

void Laufsteuerung::Fortschritt(int wert)
{
    seite_.LaufFortschritt(wert);
    emit FortschrittGezeigt(wert);
}

void Laufsteuerung::Entsperren()
{
    hauptregister_->setEnabled(true);
    seite_.LaufEntsperren();
    if (gesperrt_) {
        QApplication::restoreOverrideCursor();
        gesperrt_ = false;
    }
}

bool Laufsteuerung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only widgets whose top-level window is this window; message boxes are windows of their own,
    // so the run's questions still take clicks and keys.
    if (laufAktiv_ && objekt->isWidgetType() &&
        static_cast<QWidget*>(objekt)->window() == &fenster_) {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Returning true swallows the event, so no widget of the window sees input during the
            // run.
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace vespera
