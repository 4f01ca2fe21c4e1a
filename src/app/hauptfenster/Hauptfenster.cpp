#include "hauptfenster/Hauptfenster.h"

#include "editor/Einstellungseditor.h"
#include "hauptfenster/Losungsimport.h"
#include "hilfeseiten/Hilfeseiten.h"
#include "hochladen/Webspacedialog.h"
#include "testseite/Testseite.h"

#include "gemeinsam/Aktualisierungssperre.h"
#include "gemeinsam/Dateimanager.h"
#include "gemeinsam/Jahresbeobachter.h"
#include "gemeinsam/Registerleiste.h"
#include "gemeinsam/Textumwandlung.h"

#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"

#include "data/Beispieldaten.h"
#include "data/Hochladevermerk.h"
#include "data/Jahreshinweis.h"
#include "generator/Jahreslauf.h"
#include "preview/Beispielseiten.h"
#include "settings/Einstellungsdatei.h"
#include "text/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <initializer_list>
#include <optional>
#include <vector>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// The width and height a frame adds to a window.
QSize Rahmenmass(const QMargins& rahmen)
{
    return {rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom()};
}

} // namespace

Hauptfenster::Hauptfenster(Startumgebung umgebung, Meldungsfunktion meldung, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      OrdnerOeffnen([this](const QUrl& ordner) {
          // xdg-open's status arrives later: a failure shows the path then.
          OrdnerOeffnenMitXdgOpen(ordner.toLocalFile(), this, [this, ordner](const QString& grund) {
              OrdnerpfadMelden([this](const MeldungsAnfrage& a) { return Umgebung().Melden(a); },
                               QStringLiteral("Der Ordner konnte nicht geöffnet werden. Die "
                                              "Internet-Losungen liegen hier:"),
                               QDir::toNativeSeparators(ordner.toLocalFile()), grund);
          });
          return true;
      }),
      LaufStarten(&Laufsteuerung::JahreslaufStarten),
      BeispieleSchreiben(&vespera::BeispieleAktualisieren), ordner_(std::move(umgebung.ordner)),
      meldung_(std::move(meldung))
{
    heute_ = std::move(umgebung.heute);
    Hochgeladen = [](const std::string& jahr) {
        return JahrHochgeladen(plattform::BenutzerOrdner(plattform::DatenOrdnerStandard()), jahr);
    };
    setWindowTitle(plattform::Fenstertitel());
    // The layout in twips is made for a small sans-serif face of 8 points.
    QFont schrift(QStringLiteral("Arial"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(8);
    setFont(schrift);
    setAcceptDrops(true);
    Aufbauen();
}

Hauptfenster::~Hauptfenster()
{
    // An upload still running is cancelled and waited for.
    delete webspace_.data();
    // The pages use the window's looks and folders; they go before these do. Page 1 last:
    // the test page listens to its preview.
    delete testseite_;
    testseite_ = nullptr;
    delete hilfeseiten_;
    hilfeseiten_ = nullptr;
    delete erstellseite_;
    erstellseite_ = nullptr;
    editor_ = nullptr;
}

Seitenumgebung Hauptfenster::Umgebung()
{
    return {this, platzierung_, &ordner_, &einstellungen_, meldung_};
}

void Hauptfenster::Aufbauen()
{
    platzierung_ = Platzierung::Fuer(*this);

    // Everything stands on one content area inside a scroll area: where the window does
    // not fit the screen, the content scrolls. At full size it shows without scroll bars
    // at the place it would have without the scroll area.
    rollbereich_ = new QScrollArea(this);
    rollbereich_->setObjectName(QStringLiteral("Rollbereich"));
    rollbereich_->setFrameShape(QFrame::NoFrame);
    rollbereich_->setFocusPolicy(Qt::NoFocus);
    rollbereich_->setWidgetResizable(false);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(rollbereich_);
    inhalt_ = new QWidget;
    inhalt_->setObjectName(QStringLiteral("Inhalt"));
    rollbereich_->setWidget(inhalt_);

    hauptregister_ = new Registerleiste(
        {QStringLiteral("Internet-Losungen erstellen"), QStringLiteral("Internet-Losungen testen"),
         QStringLiteral("Nutzungsbedingungen"), QStringLiteral("Hilfe")},
        platzierung_.HoeheInPixeln(360), inhalt_);
    hauptregister_->setObjectName(QStringLiteral("TabStrip1"));
    hauptregister_->Leiste()->setAccessibleName(QStringLiteral("Programmseiten"));
    Platzieren(hauptregister_, 0, 120, 11895, 8055);

    // The four page frames share one rectangle on the strip's panel; exactly one shows.
    for (std::size_t i = 0; i < hauptseiten_.size(); ++i) {
        auto* karte = new QWidget(inhalt_);
        karte->setObjectName(QStringLiteral("Karte%1").arg(i + 1));
        karte->setAutoFillBackground(true);
        QPalette farben = karte->palette();
        farben.setColor(QPalette::Window, farben.color(QPalette::Button));
        karte->setPalette(farben);
        Platzieren(karte, 120, 480, 11655, 7575);
        karte->hide();
        hauptseiten_[i] = karte;
    }
    connect(hauptregister_, &Registerleiste::Gedrueckt, this, &Hauptfenster::RegisterEinrichten);
    connect(hauptregister_, &Registerleiste::Gewechselt, this, &Hauptfenster::RegisterEinrichten);

    // The pages above the window, owned by it: page 1 with the look editor on its five
    // settings pages, the test page on page 2, terms and help on pages 3 and 4.
    erstellseite_ = new Erstellseite(Umgebung(), hauptseiten_[0], this);
    editor_ = &erstellseite_->Editor();
    connect(erstellseite_, &Erstellseite::BeispieleVeraltet, this,
            &Hauptfenster::BeispieleAktualisieren);
    connect(erstellseite_, &Erstellseite::VorschauGezeigt, this, &Hauptfenster::VorschauGezeigt);
    connect(erstellseite_, &Erstellseite::ErinnerungGewaehlt, this, [this] {
        if (erinnerung_ && !LaufAktiv()) {
            erstellseite_->ErinnerungAusfuehren(*erinnerung_);
        }
    });
    connect(erstellseite_, &Erstellseite::WebspaceGewuenscht, this,
            [this](const QString& jahr) { WebspaceOeffnen(jahr, false); });
    connect(editor_, &Einstellungseditor::GespeicherteGeaendert, this,
            &Hauptfenster::EinstellungenSichern);
    testseite_ = new Testseite(Umgebung(), hauptseiten_[1], this);
    connect(erstellseite_, &Erstellseite::VorschauGeladen, testseite_, &Testseite::VorschauGeladen);
    connect(testseite_, &Testseite::AusgabeOrdnerGewaehlt, this,
            &Hauptfenster::AusgabeOrdnerSetzen);
    connect(testseite_, &Testseite::WebspaceGewuenscht, this,
            [this](const QString& jahr) { WebspaceOeffnen(jahr, false); });
    hilfeseiten_ = new Hilfeseiten(Umgebung(), hauptseiten_[2], hauptseiten_[3], this);

    import_ = new Losungsimport(Umgebung(), this);
    connect(erstellseite_, &Erstellseite::ImportierenGewuenscht, import_,
            &Losungsimport::Importieren);
    connect(import_, &Losungsimport::Importiert, this, [this](const QString& jahr) {
        JahreAnzeigen(JahreslisteAufbauen(ordner_.SystemPfad), jahr);
    });

    lauf_ = new Laufsteuerung(*this, Umgebung(), *erstellseite_, hauptregister_);
    connect(erstellseite_, &Erstellseite::ErstellenGewuenscht, lauf_,
            &Laufsteuerung::InternetLosungenErstellen);
    connect(lauf_, &Laufsteuerung::FortschrittGezeigt, this, &Hauptfenster::FortschrittGezeigt);

    // The inner area ends at the right and bottom edges of TabStrip1: the start size. A
    // larger window gives its extra room to the previews, the test page's browser and the
    // texts of terms and help; a smaller one scrolls.
    grundgroesse_ =
        QSize(hauptregister_->geometry().right() + 1, hauptregister_->geometry().bottom() + 1);
    inhalt_->resize(grundgroesse_);
    resize(grundgroesse_);
    setMinimumSize(grundgroesse_.boundedTo(QSize(400, 300)));
    DehnungEinrichten();
    rollbereich_->viewport()->installEventFilter(this);
    // Page 1 from top to bottom, left to right, after the main tab strip.
    erstellseite_->Tabfolge(hauptregister_->Leiste());

    EinstellungenBeobachten();
}

void Hauptfenster::EinstellungenBeobachten()
{
    einstellungen_.BeobachterSetzen(
        {[this] { AktEinstellungUebernehmen(); }, [this] { erstellseite_->Liste1Fuellen(); }});
}

void Hauptfenster::DatenPfadSpeichern() const
{
    // For other programs: the program folder, always with a trailing separator.
    QString pfad = QDir::toNativeSeparators(plattform::ZuQPfad(ordner_.ProgPfad));
    if (!pfad.endsWith(QDir::separator())) {
        pfad += QDir::separator();
    }
    QSettings speicher(QString::fromLatin1(plattform::Organisation),
                       QString::fromLatin1(plattform::Anwendungsname));
    speicher.beginGroup(QStringLiteral("Data"));
    speicher.setValue(QStringLiteral("DataPath"), pfad);
    speicher.endGroup();
}

bool Hauptfenster::Starten()
{
    // The single instance and the folders are settled in main(), before the window exists.
    DatenPfadSpeichern();

    if (const auto fehlt = Startpruefung(ordner_.SystemPfad)) {
        MeldungsAnfrage anfrage;
        anfrage.text = ZuQString(StartpruefungsMeldung(*fehlt, QDir::separator().toLatin1()));
        anfrage.symbol = QMessageBox::Critical;
        anfrage.knoepfe = QMessageBox::Ok;
        anfrage.titel = QString::fromLatin1(ProgrammTitel);
        anfrage.systemmodal = true;
        meldung_(nullptr, anfrage);
        return false;
    }

    std::optional<fs::path> defekteKopie;
    {
        // The looks are loaded and the editor filled with the updates held back; the
        // previews are rebuilt once below.
        const Aktualisierungssperre sperre = editor_->AktualisierungSperren();
        einstellungen_.Leeren();
        hilfeseiten_->HilfeUndNutzungLaden();

        // The previous samples show until they are rebuilt below.
        erstellseite_->BeispielseiteLaden();

        EinstellungLaden(ordner_.SystemPfad, einstellungen_, &defekteKopie);
        editor_->ControlsAktualisierenZuEinst();
    }
    if (defekteKopie) {
        // The settings file could not be read and was kept aside: say where, once.
        MeldungsAnfrage anfrage;
        anfrage.text = ZuQString(DefekteEinstellungsdateiMeldung(*defekteKopie));
        anfrage.symbol = QMessageBox::Warning;
        anfrage.knoepfe = QMessageBox::Ok;
        anfrage.titel = QString::fromLatin1(ProgrammTitel);
        meldung_(this, anfrage);
    }
    // The form the user chose last time; the first previews show it.
    erstellseite_->FormUndGemeindeLaden();
    BeispieleAktualisieren();

    RegisterEinrichten(1);
    RegisterEinrichtenEinst(1);

    // The year to make next: from November the coming year, else one imported and not
    // made yet, else the one made last; never a sample year beside a real one.
    const std::vector<Jahresstand> jahre = JahresstaendeLesen(ordner_.SystemPfad);
    erstellseite_->JahreslisteFuellen(
        jahre, ZuQString(VorauswahlJahr(jahre, ordner_.LosungPfad, Heute())));
    ErinnerungAktualisieren();
    testseite_->TestRegisterVorbereiten();
    hilfeseiten_->HilfeEinrichten();

    // Years imported or removed by another process show without a restart.
    jahresbeobachter_ = new Jahresbeobachter(ordner_.SystemPfad, this);
    connect(jahresbeobachter_, &Jahresbeobachter::JahreGeaendert, this,
            [this](const std::vector<std::string>& neu) { JahreAnzeigen(neu); });

    gestartet_ = true;
    return true;
}

void Hauptfenster::RegisterEinrichten(int neuindex)
{
    if (neuindex == aktRegister_ || neuindex < 1 || neuindex > 4) {
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        if (i != neuindex) {
            hauptseiten_[static_cast<std::size_t>(i - 1)]->hide();
        }
    }
    if (neuindex == 2) {
        testseite_->TestJahreAktualisieren();
    }
    QWidget* seite = hauptseiten_[static_cast<std::size_t>(neuindex - 1)];
    seite->show();
    seite->raise();
    aktRegister_ = neuindex;
}

void Hauptfenster::TestseiteZeigen(const QString& jahr)
{
    RegisterEinrichten(2);
    // The tab strip marks the page, as a click on its tab would.
    const QSignalBlocker sperre(hauptregister_);
    hauptregister_->Waehlen(2);
    testseite_->JahrZeigen(jahr);
}

void Hauptfenster::BeispieleAktualisieren()
{
    if (AktualisierungGesperrt()) {
        return;
    }
    Vorschau vorschau;
    vorschau.SystemPfad = ordner_.SystemPfad;
    vorschau.Gemeinde = GewaehlteGemeinde();
    const Beispieltexte texte =
        BeispieleSchreiben(vorschau, einstellungen_.AktEinstellung(), GewaehlteAusgabeform());
    // The preview shows the samples as the core built them, handed to the loaded frames in
    // place; the files it wrote serve a fresh load of the frame page.
    erstellseite_->BeispieleZeigen(texte);
    emit BeispieleErneuert();
}

void Hauptfenster::AktEinstellungUebernehmen()
{
    // A saved look was chosen or a reset ran: refill the editor, rebuild the previews.
    // While start-up loads the settings the updates stay held back, and start-up
    // rebuilds them.
    editor_->ControlsAktualisierenZuEinst();
    BeispieleAktualisieren();
}

Webspacedialog* Hauptfenster::OffenerWebspacedialog() const
{
    return webspace_.data();
}

void Hauptfenster::WebspaceOeffnen(const QString& jahr, bool sofort)
{
    if (webspace_) {
        webspace_->raise();
        webspace_->activateWindow();
        return;
    }
    Webspacedialog::Umgebung umgebung;
    umgebung.meldung = meldung_;
    umgebung.benutzerOrdner = plattform::BenutzerOrdner(plattform::DatenOrdnerStandard());
    umgebung.losungPfad = ordner_.LosungPfad;
    umgebung.jahr = jahr;
    umgebung.systemPfad = ordner_.SystemPfad;
    umgebung.dienste = WebspaceDienste;
    umgebung.gedaechtnis = &webspacePasswoerter_;
    webspace_ = new Webspacedialog(std::move(umgebung), this);
    webspace_->setAttribute(Qt::WA_DeleteOnClose);
    // What an upload sent counts for the reminder once the dialog is closed.
    connect(webspace_, &QDialog::finished, this, &Hauptfenster::ErinnerungAktualisieren);
    // Window-modal: the window takes no run, import or close while the dialog is open.
    webspace_->open();
    if (sofort && webspace_->Eingerichtet()) {
        webspace_->Hochladen();
    }
}

void Hauptfenster::JahreAnzeigen(const std::vector<std::string>& jahre, const QString& auswahl)
{
    const QString gewaehlt = !auswahl.isEmpty() ? auswahl : erstellseite_->GewaehltesJahr();
    std::vector<Jahresstand> staende;
    for (const std::string& jahr : jahre) {
        staende.push_back({jahr, IstBeispieljahr(ordner_.SystemPfad, jahr)});
    }
    erstellseite_->JahreAnzeigen(staende, gewaehlt);
    testseite_->JahreslisteSetzen(jahre);
    ErinnerungAktualisieren();
}

std::chrono::year_month_day Hauptfenster::Heute() const
{
    if (heute_) {
        return heute_();
    }
    const QDate tag = QDate::currentDate();
    return std::chrono::year{tag.year()} / std::chrono::month{static_cast<unsigned>(tag.month())} /
           std::chrono::day{static_cast<unsigned>(tag.day())};
}

void Hauptfenster::ErinnerungAktualisieren()
{
    Ausgabestand ausgabe;
    ausgabe.erstellt = [this](const std::string& jahr) {
        return JahrErstellt(ordner_.LosungPfad, jahr);
    };
    ausgabe.hochgeladen = Hochgeladen;
    const std::optional<Jahreshinweis> neu =
        JahreshinweisBestimmen(Heute(), JahresstaendeLesen(ordner_.SystemPfad), ausgabe);
    if (neu == erinnerung_ && erstellseite_->ErinnerungSichtbar() == neu.has_value()) {
        return;
    }
    erinnerung_ = neu;
    erstellseite_->ErinnerungZeigen(erinnerung_);
    InhaltAnpassen();
}

void Hauptfenster::AusgabeOrdnerSetzen(const fs::path& ordner)
{
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    const QString pfad = plattform::ZuQPfad(ordner);
    const QFileInfo info(pfad);
    if (!info.isDir() || !info.isWritable()) {
        MeldungsAnfrage anfrage;
        anfrage.symbol = QMessageBox::Critical;
        anfrage.titel = QStringLiteral("Ausgabeordner");
        anfrage.text = QStringLiteral("In den Ordner „%1“ kann nicht geschrieben werden. "
                                      "Der bisherige Ausgabeordner bleibt.")
                           .arg(QDir::toNativeSeparators(pfad));
        Umgebung().Melden(anfrage);
        return;
    }
    ordner_.LosungPfad = ordner;
    plattform::AusgabeOrdnerMerken(ordner);
    testseite_->TestJahreAktualisieren();
    ErinnerungAktualisieren();
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    if (lauf_->Gesperrt() || lauf_->LaufAktiv()) {
        // A run is writing (a message of the run may be open): the window stays until the
        // run has ended, so the run's pages and entry are complete when the looks are saved.
        ereignis->ignore();
        return;
    }
    if (gestartet_) {
        // A size the user gave the window is kept for the next start; the start size is not.
        plattform::FenstergeometrieMerken(VomBenutzerBemessen() ? saveGeometry() : QByteArray());
    }
    while (gestartet_) {
        const Schreibergebnis ergebnis =
            EinstellungSpeichernErgebnis(ordner_.SystemPfad, einstellungen_);
        if (ergebnis.Ok) {
            break;
        }
        // The looks of the session would be lost: the user decides.
        const QMessageBox::StandardButton antwort = SicherungFehlgeschlagen(ergebnis.Fehler, true);
        if (antwort == QMessageBox::Discard) {
            break;
        }
        if (antwort != QMessageBox::Retry) {
            ereignis->ignore();
            return;
        }
    }
    ereignis->accept();
}

bool Hauptfenster::EinstellungenSichern()
{
    if (!gestartet_) {
        return false;
    }
    const Schreibergebnis ergebnis =
        EinstellungSpeichernErgebnis(ordner_.SystemPfad, einstellungen_);
    if (!ergebnis.Ok) {
        SicherungFehlgeschlagen(ergebnis.Fehler, false);
    }
    return ergebnis.Ok;
}

QMessageBox::StandardButton Hauptfenster::SicherungFehlgeschlagen(const std::string& fehler,
                                                                  bool schliessen)
{
    MeldungsAnfrage anfrage;
    anfrage.symbol = QMessageBox::Warning;
    anfrage.titel = QString::fromLatin1(ProgrammTitel);
    anfrage.text = QStringLiteral("Die gespeicherten Einstellungen konnten nicht "
                                  "gesichert werden.\n\n%1")
                       .arg(ZuQString(fehler));
    if (schliessen) {
        anfrage.text +=
            QStringLiteral("\n\nOhne Sicherung gehen die in dieser Sitzung gespeicherten "
                           "Einstellungen beim Schließen verloren.");
        anfrage.knoepfe = QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel;
        anfrage.knopftexte = {{QMessageBox::Retry, QStringLiteral("Erneut versuchen")},
                              {QMessageBox::Discard, QStringLiteral("Trotzdem schließen")}};
    } else {
        anfrage.knoepfe = QMessageBox::Ok;
    }
    return Umgebung().Melden(anfrage);
}

void Hauptfenster::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (lauf_->Gesperrt() || LaufAktiv() || !gestartet_ || !ereignis->mimeData()->hasUrls()) {
        return;
    }
    for (const QUrl& adresse : ereignis->mimeData()->urls()) {
        if (adresse.isLocalFile()) {
            ereignis->acceptProposedAction();
            return;
        }
    }
}

void Hauptfenster::dropEvent(QDropEvent* ereignis)
{
    if (lauf_->Gesperrt() || LaufAktiv() || !gestartet_) {
        return;
    }
    ereignis->acceptProposedAction();
    for (const QUrl& adresse : ereignis->mimeData()->urls()) {
        if (adresse.isLocalFile()) {
            import_->DateiImportieren(adresse.toLocalFile());
        }
    }
}

void Hauptfenster::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (windowHandle() && !erstesBildGezeigt_) {
        windowHandle()->removeEventFilter(this);
        windowHandle()->installEventFilter(this);
    }
    if (!platziert_) {
        platziert_ = true;
        // The size and place the user gave the window last time; else the start size,
        // centred.
        if (restoreGeometry(plattform::FenstergeometrieLesen())) {
            eingepasst_ = EingepassteGroesse();
        } else {
            Einpassen();
        }
    } else if (!VomBenutzerBemessen()) {
        Einpassen();
    }
}

void Hauptfenster::changeEvent(QEvent* ereignis)
{
    QWidget::changeEvent(ereignis);
    // A window left open across the first of November, or a year made or uploaded by
    // another program, shows in the reminder when the user comes back to the window.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() && gestartet_ &&
        !LaufAktiv()) {
        ErinnerungAktualisieren();
    }
    if (ereignis->type() == QEvent::WindowStateChange) {
        const auto* wechsel = static_cast<QWindowStateChangeEvent*>(ereignis);
        // Restored from minimised at its start size: fitted and centred again; a window the
        // user sized keeps its size and place.
        if ((wechsel->oldState() & Qt::WindowMinimized) && !isMinimized() &&
            !VomBenutzerBemessen()) {
            Einpassen();
        }
    }
}

void Hauptfenster::NachVorneHolen()
{
    // Before the start-up has finished the window shows by itself.
    if (!gestartet_) {
        return;
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void Hauptfenster::DehnungEinrichten()
{
    // Which control takes the extra room of a larger window, and which moves with it.
    using Regeln = std::initializer_list<std::pair<const char*, unsigned>>;
    const auto merken = [this](Regeln regeln) {
        for (const auto& [name, art] : regeln) {
            dehnung_.Merken(inhalt_->findChild<QWidget*>(QString::fromLatin1(name)), art);
        }
    };
    merken({{"TabStrip1", Breiter | Hoeher},
            {"Karte1", Breiter | Hoeher},
            {"Karte2", Breiter | Hoeher},
            {"Karte3", Breiter | Hoeher},
            {"Karte4", Breiter | Hoeher}});
    erstellseite_->DehnungMerken(dehnung_);
    merken({
        // Test page: the browser grows, the column of controls stays at its right.
        {"WB2", Breiter | Hoeher},
        {"Command2", NachRechts},
        {"Command3", NachRechts},
        {"List3", NachRechts},
        {"BefOrdner", NachRechts},
        {"Label15", NachRechts},
        {"BefWebspace", NachRechts | NachUnten},
        {"BefZip", NachRechts | NachUnten},
        {"BefAusgabeordner", NachRechts | NachUnten},
        // Terms and help: the texts grow, the help's buttons and contents stay at the right.
        {"RtfNutzung", Breiter | Hoeher},
        {"RtfHilfe", Breiter | Hoeher},
        {"Command4", NachRechts},
        {"Command5", NachRechts},
        {"Label17", NachRechts},
        {"TreeView1", NachRechts | Hoeher},
    });
}

void Hauptfenster::InhaltAnpassen()
{
    // The content fills the room the scroll area shows, never less than its start size.
    const QSize platz = rollbereich_->viewport()->size();
    const QSize extra = (platz - grundgroesse_).expandedTo(QSize(0, 0));
    inhalt_->resize(grundgroesse_ + extra);
    dehnung_.Anwenden(extra);
    if (erstellseite_) {
        erstellseite_->ErinnerungPlatzieren();
    }
}

QSize Hauptfenster::EingepassteGroesse() const
{
    const QScreen* bildschirm = screen();
    if (!bildschirm) {
        return grundgroesse_;
    }
    return SichtbareGroesse(grundgroesse_,
                            bildschirm->availableGeometry().size() - Rahmenmass(Rahmen()),
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

QMargins Hauptfenster::Rahmen() const
{
    // The frame as the window system reports it; before the window is first mapped it
    // may still be unknown (zero), and the first expose centres again.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

bool Hauptfenster::VomBenutzerBemessen() const
{
    return isMaximized() || isFullScreen() || (eingepasst_.isValid() && size() != eingepasst_);
}

void Hauptfenster::Einpassen()
{
    if (isMinimized() || isMaximized()) {
        return;
    }
    const QScreen* bildschirm = screen();
    if (!bildschirm) {
        resize(grundgroesse_);
        return;
    }
    const QMargins rahmen = Rahmen();
    const QRect arbeit = bildschirm->availableGeometry();
    const QSize innen = EingepassteGroesse();
    resize(innen);
    eingepasst_ = innen;
    const QSize aussen = innen + Rahmenmass(rahmen);
    // move() places the frame's top left corner.
    move(arbeit.x() + MittigerVersatz(arbeit.width(), aussen.width()),
         arbeit.y() + MittigerVersatz(arbeit.height(), aussen.height()));
    zentriertMitRahmen_ = rahmen;
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (rollbereich_ && objekt == rollbereich_->viewport() && ereignis->type() == QEvent::Resize) {
        InhaltAnpassen();
    }
    if (objekt == windowHandle() && ereignis->type() == QEvent::Expose && !erstesBildGezeigt_ &&
        windowHandle()->isExposed()) {
        erstesBildGezeigt_ = true;
        if (windowHandle()->frameMargins() != zentriertMitRahmen_ && !VomBenutzerBemessen()) {
            Einpassen();
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

} // namespace vespera
