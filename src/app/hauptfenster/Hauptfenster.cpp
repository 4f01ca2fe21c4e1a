#include "hauptfenster/Hauptfenster.h"

#include "editor/Einstellungseditor.h"
#include "editor/Kontrastwarnung.h"
#include "hauptfenster/Hintergrundlauf.h"
#include "hauptfenster/Losungsimport.h"
#include "hilfeseiten/Hilfeseiten.h"
#include "hochladen/Webspacedialog.h"
#include "testseite/Testseite.h"
#include "vorschau/Vorschauaktualisierung.h"

#include "gemeinsam/Aktualisierungssperre.h"
#include "gemeinsam/Auswahlliste.h"
#include "gemeinsam/Benennung.h"
#include "gemeinsam/Browsermenue.h"
#include "gemeinsam/Browserprofil.h"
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
#include "modern/Seiten.h"
#include "preview/Beispielseiten.h"
#include "settings/Einstellungsdatei.h"
#include "text/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <optional>

namespace vespera {

namespace fs = std::filesystem;

namespace {

QUrl Beispielseite(const Ordner& ordner)
{
    return QUrl::fromLocalFile(
        QString::fromStdString((ordner.SystemPfad / BeispielRahmenDatei).string()));
}

// Pictures of the two picture buttons beside the saved looks, drawn rather than shipped.
QIcon LoeschenBild()
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(176, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    maler.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return QIcon(bild);
}

QIcon SpeichernBild()
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(QColor(0, 0, 96));
    maler.setBrush(QColor(40, 60, 150));
    maler.drawRect(1, 1, 13, 13);
    maler.setBrush(Qt::white);
    maler.drawRect(4, 2, 7, 5);
    maler.setBrush(QColor(200, 200, 200));
    maler.drawRect(4, 9, 7, 5);
    return QIcon(bild);
}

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
      LaufStarten([](const Ordner& ordner, const std::string& jahr,
                     Einstellungsliste& einstellungen, Frontend& frontend,
                     Ausgabeform form) -> Laufergebnis {
          // The web-space target's public address links each calendar event to its page;
          // the congregation's name is kept as it is typed, so the store holds it.
          return vespera::InternetLosungenErstellen(
              ordner, jahr, einstellungen, frontend, form,
              Internetadresse(plattform::BenutzerOrdner(plattform::DatenOrdnerStandard())),
              plattform::GemeindeLesen());
      }),
      BeispieleSchreiben(
          [](const Vorschau& vorschau, const Einstellung& einstellung, Ausgabeform form) {
              return vespera::BeispieleAktualisieren(vorschau, einstellung, form);
          }),
      ordner_(std::move(umgebung.ordner)), meldung_(std::move(meldung))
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
    // The pages use the window's looks and folders; they go before these do. The
    // editor's handlers write into the look.
    delete editor_;
    editor_ = nullptr;
    delete testseite_;
    testseite_ = nullptr;
    delete hilfeseiten_;
    hilfeseiten_ = nullptr;
    // The page must go before the profile it was made with.
    delete vorschau_;
    vorschau_ = nullptr;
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

    Seite1Aufbauen();
    // The pages above the window, owned by it: the look editor on the five settings
    // pages, the test page on page 2, terms and help on pages 3 and 4.
    editor_ = new Einstellungseditor(Umgebung(), einstellungsseiten_, einstellungsregister_, this);
    editor_->KontrastwarnungVerbinden(kontrastwarnung_);
    connect(editor_, &Einstellungseditor::EinstellungGeaendert, this, [this](bool vorschau) {
        if (vorschau) {
            BeispieleAktualisieren();
        }
    });
    connect(speichern_, &QPushButton::clicked, editor_,
            &Einstellungseditor::EinstellungSpeichernUnter);
    connect(loeschen_, &QPushButton::clicked, editor_, &Einstellungseditor::EinstellungLoeschen);
    connect(editor_, &Einstellungseditor::GespeicherteGeaendert, this,
            &Hauptfenster::EinstellungenSichern);
    testseite_ = new Testseite(Umgebung(), hauptseiten_[1], this);
    connect(vorschau_, &QWebEngineView::loadFinished, testseite_, [this](bool erfolgreich) {
        // A load that a newer one replaced does not count.
        if (erfolgreich || !vorschau_->page()->isLoading()) {
            testseite_->VorschauGeladen();
        }
    });
    connect(testseite_, &Testseite::AusgabeOrdnerGewaehlt, this,
            &Hauptfenster::AusgabeOrdnerSetzen);
    connect(testseite_, &Testseite::WebspaceGewuenscht, this,
            [this](const QString& jahr) { WebspaceOeffnen(jahr, false); });
    hilfeseiten_ = new Hilfeseiten(Umgebung(), hauptseiten_[2], hauptseiten_[3], this);

    import_ = new Losungsimport(Umgebung(), this);
    connect(importieren_, &QPushButton::clicked, import_, &Losungsimport::Importieren);
    connect(import_, &Losungsimport::Importiert, this, [this](const QString& jahr) {
        JahreAnzeigen(JahreslisteAufbauen(ordner_.SystemPfad), jahr);
    });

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
    Tabfolge();

    EinstellungenBeobachten();
}

void Hauptfenster::EinstellungenBeobachten()
{
    einstellungen_.BeobachterSetzen(
        {[this] { AktEinstellungUebernehmen(); }, [this] { Liste1Fuellen(); }});
}

void Hauptfenster::Seite1Aufbauen()
{
    QWidget* seite = hauptseiten_[0];

    losungVorschauLabel_ = new QLabel(QStringLiteral("Vorschau der Losungs-Seite:"), seite);
    losungVorschauLabel_->setObjectName(QStringLiteral("Label2"));
    Platzieren(losungVorschauLabel_, 0, 105, 5400, 240);
    kalenderVorschauLabel_ = new QLabel(
        QStringLiteral("Vorschau der Kalender-Seite:  (Daten nicht vollständig)"), seite);
    kalenderVorschauLabel_->setObjectName(QStringLiteral("Label12"));
    kalenderVorschauLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Platzieren(kalenderVorschauLabel_, 5655, 105, 6000, 240);

    // A rebuilt sample shows at once: the preview's profile caches nothing.
    profil_ = FluechtigesProfil(this);
    vorschau_ = new QWebEngineView(seite);
    vorschau_->setObjectName(QStringLiteral("WB1"));
    vorschau_->setPage(new QWebEnginePage(profil_, vorschau_));
    vorschau_->setAccessibleName(
        QStringLiteral("Vorschau der Losungs-Seite und der Kalender-Seite"));
    BrowserEinrichten(vorschau_);
    vorschauAktualisierung_ = new Vorschauaktualisierung(vorschau_, Beispielseite(ordner_), this);
    connect(vorschauAktualisierung_, &Vorschauaktualisierung::Gezeigt, this,
            &Hauptfenster::VorschauGezeigt);
    Platzieren(vorschau_, 0, 360, 11655, 4095);
    // Over the preview's bottom edge, above the colour lists: the pairs of too little
    // contrast, while there are any (kept current by the editor).
    kontrastwarnung_ = new Kontrastwarnung(vorschau_);
    // Below the previews, which give up its height while it shows (November to January
    // only): what the coming year still lacks, with the action as a link.
    erinnerungLabel_ = new QLabel(seite);
    erinnerungLabel_->setObjectName(QStringLiteral("LabelErinnerung"));
    erinnerungLabel_->setTextFormat(Qt::RichText);
    erinnerungLabel_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                              Qt::LinksAccessibleByKeyboard);
    erinnerungLabel_->setFocusPolicy(Qt::TabFocus);
    erinnerungLabel_->setAutoFillBackground(true);
    erinnerungLabel_->setMargin(2);
    {
        QPalette farben = erinnerungLabel_->palette();
        farben.setColor(QPalette::Window, farben.color(QPalette::ToolTipBase));
        farben.setColor(QPalette::WindowText, farben.color(QPalette::ToolTipText));
        erinnerungLabel_->setPalette(farben);
    }
    erinnerungLabel_->hide();
    connect(erinnerungLabel_, &QLabel::linkActivated, this, &Hauptfenster::ErinnerungAusfuehren);

    einstellungsregister_ =
        new Registerleiste({QStringLiteral("Losung und Lehrtext"), QStringLiteral("Titelzeilen"),
                            QStringLiteral("Hyperlinks"), QStringLiteral("Scrollbar"),
                            QStringLiteral("Bibeltextanzeige")},
                           platzierung_.HoeheInPixeln(360), seite);
    einstellungsregister_->setObjectName(QStringLiteral("TabStrip3"));
    einstellungsregister_->Leiste()->setAccessibleName(QStringLiteral("Einstellungsseiten"));
    Platzieren(einstellungsregister_, 0, 4560, 8175, 3015);
    for (std::size_t i = 0; i < einstellungsseiten_.size(); ++i) {
        auto* karte = new QWidget(seite);
        karte->setObjectName(QStringLiteral("KarteE%1").arg(i + 1));
        Platzieren(karte, 120, 4920, 7935, 2535);
        karte->hide();
        einstellungsseiten_[i] = karte;
    }
    connect(einstellungsregister_, &Registerleiste::Gedrueckt, this,
            &Hauptfenster::RegisterEinrichtenEinst);
    connect(einstellungsregister_, &Registerleiste::Gewechselt, this,
            &Hauptfenster::RegisterEinrichtenEinst);

    gespeichertLabel_ = new QLabel(QStringLiteral("&Gespeicherte Einstellungen:"), seite);
    gespeichertLabel_->setObjectName(QStringLiteral("Label6"));
    gespeichertLabel_->setToolTip(QStringLiteral("Gespeicherte Einstellungen"));
    Platzieren(gespeichertLabel_, 8280, 4560, 2535, 240);

    gespeichertRahmen_ = new QFrame(seite);
    gespeichertRahmen_->setObjectName(QStringLiteral("Bez3D"));
    gespeichertRahmen_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    gespeichertRahmen_->setLineWidth(1);
    Platzieren(gespeichertRahmen_, 8280, 4800, 2535, 1200);
    // The list shows only the visible names; the full name with its sort prefix is
    // each item's data. A long name scrolls sideways and shows whole as tooltip. Only a
    // deliberate choice loads a look, never the focus passing through; the user cannot
    // take the mark away from the selected look.
    auto* gespeichert = new Auswahlliste(gespeichertRahmen_);
    gespeichert_ = gespeichert;
    gespeichert_->setObjectName(QStringLiteral("List1"));
    gespeichert_->setFrameShape(QFrame::NoFrame);
    gespeichert_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    gespeichert_->setGeometry(2, 2, gespeichertRahmen_->width() - 4,
                              gespeichertRahmen_->height() - 4);
    Benennen(gespeichertLabel_, gespeichert_);
    connect(gespeichert, &Auswahlliste::Gewaehlt, this,
            [this](int zeile) { einstellungen_.Auswaehlen(zeile); });

    standard_ = new QPushButton(QStringLiteral("Std."), seite);
    standard_->setObjectName(QStringLiteral("Command6"));
    standard_->setToolTip(QStringLiteral("Alle Einstellungen auf Standardwerte zurücksetzen"));
    standard_->setAccessibleName(QStringLiteral("Standardwerte"));
    Platzieren(standard_, 10920, 4560, 735, 375);
    connect(standard_, &QPushButton::clicked, this, &Hauptfenster::StandardwerteWaehlen);

    anzeigeAktualisieren_ = new QPushButton(QStringLiteral("Akt."), seite);
    anzeigeAktualisieren_->setObjectName(QStringLiteral("Command7"));
    anzeigeAktualisieren_->setToolTip(QStringLiteral("Anzeige der Beispielseiten aktualisieren"));
    anzeigeAktualisieren_->setAccessibleName(QStringLiteral("Anzeige aktualisieren"));
    Platzieren(anzeigeAktualisieren_, 10920, 5040, 735, 375);
    connect(anzeigeAktualisieren_, &QPushButton::clicked, this, &Hauptfenster::BeispieleAnzeigen);

    loeschen_ = new QPushButton(seite);
    loeschen_->setObjectName(QStringLiteral("BefLoeschen"));
    loeschen_->setIcon(LoeschenBild());
    loeschen_->setToolTip(QStringLiteral("Markierte Einstellung aus der Liste löschen"));
    loeschen_->setAccessibleName(QStringLiteral("Markierte Einstellung löschen"));
    Platzieren(loeschen_, 10920, 5760, 735, 435);

    speichern_ = new QPushButton(seite);
    speichern_->setObjectName(QStringLiteral("BefSpeichern"));
    speichern_->setIcon(SpeichernBild());
    speichern_->setToolTip(QStringLiteral("Aktuelle Einstellung speichern unter ..."));
    speichern_->setAccessibleName(QStringLiteral("Aktuelle Einstellung speichern unter"));
    Platzieren(speichern_, 10920, 6240, 735, 435);

    jahre_ = new QListWidget(seite);
    jahre_->setObjectName(QStringLiteral("List2"));
    jahre_->setToolTip(QStringLiteral("Liste aller Jahre, für die Losungsdaten vorhanden sind"));
    jahre_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jahre_->setAccessibleName(QStringLiteral("Jahr"));
    Platzieren(jahre_, 10920, 6840, 735, 705);

    fortschritt_ = new QProgressBar(seite);
    fortschritt_->setObjectName(QStringLiteral("Progress1"));
    fortschritt_->setTextVisible(false);
    fortschritt_->setAccessibleName(QStringLiteral("Fortschritt"));
    fortschritt_->setValue(0);
    Platzieren(fortschritt_, 8280, 6960, 2535, 210);
    fortschritt_->hide();

    erstellen_ = new QPushButton(QStringLiteral("Internet-Losungen erstellen für:"), seite);
    erstellen_->setObjectName(QStringLiteral("BefErstellen"));
    erstellen_->setToolTip(QStringLiteral("Internet-Losungen für das ausgewählte Jahr erstellen"));
    Platzieren(erstellen_, 8280, 7200, 2535, 375);
    connect(erstellen_, &QPushButton::clicked, this, &Hauptfenster::InternetLosungenErstellen);

    // In the strip between the saved looks and the progress bar, beside the year list: the
    // import, and below it the form of the pages the run writes.
    importieren_ = new QPushButton(QStringLiteral("Losungen &importieren…"), seite);
    importieren_->setObjectName(QStringLiteral("BefImportieren"));
    importieren_->setAccessibleName(QStringLiteral("Losungen importieren"));
    importieren_->setToolTip(QStringLiteral(
        "Losungen eines neuen Jahres aus dem Download des Verlags (ZIP, XML oder Text) übernehmen"));
    Platzieren(importieren_, 8280, 6045, 2535, 285);

    ausgabeformLabel_ = new QLabel(QStringLiteral("Ausgabef&orm:"), seite);
    ausgabeformLabel_->setObjectName(QStringLiteral("LabelAusgabeform"));
    Platzieren(ausgabeformLabel_, 8280, 6345, 1080, 285);
    ausgabeform_ = new QComboBox(seite);
    ausgabeform_->setObjectName(QStringLiteral("ComboAusgabeform"));
    ausgabeform_->addItem(QStringLiteral("Klassisch"), static_cast<int>(Ausgabeform::Klassisch));
    ausgabeform_->addItem(QStringLiteral("Modern"), static_cast<int>(Ausgabeform::Modern));
    const QString formHinweis = QStringLiteral(
        "Welche Seiten ein Lauf schreibt:\n"
        "Klassisch: die bisherigen Seiten mit Rahmen und Tabellen\n"
        "Modern: Seiten für Smartphone und Bildschirmleser, auch in dunkler Darstellung\n"
        "Die Wahl gilt für Ihr Benutzerkonto; die Vorschau zeigt die gewählte Form.");
    ausgabeformLabel_->setToolTip(formHinweis);
    ausgabeform_->setToolTip(formHinweis);
    Benennen(ausgabeformLabel_, ausgabeform_);
    Platzieren(ausgabeform_, 9375, 6345, 1440, 285);
    connect(ausgabeform_, &QComboBox::currentIndexChanged, this,
            &Hauptfenster::AusgabeformGewaehlt);

    // Below the form: the congregation's name over the modern pages, kept for the user
    // as it is typed.
    gemeindeLabel_ = new QLabel(QStringLiteral("G&emeinde:"), seite);
    gemeindeLabel_->setObjectName(QStringLiteral("LabelGemeinde"));
    Platzieren(gemeindeLabel_, 8280, 6645, 1080, 285);
    gemeinde_ = new QLineEdit(seite);
    gemeinde_->setObjectName(QStringLiteral("TextGemeinde"));
    gemeinde_->setPlaceholderText(QStringLiteral("ohne"));
    gemeinde_->setClearButtonEnabled(true);
    const QString gemeindeHinweis = QStringLiteral(
        "Name der Gemeinde über jeder Seite der modernen Form, mit einem Link auf die\n"
        "Startseite der Einstellung (Seite \u201EHyperlinks\u201C), wenn sie eine hat.\n"
        "Leer: kein Name. Der Name gilt für Ihr Benutzerkonto.");
    gemeindeLabel_->setToolTip(gemeindeHinweis);
    gemeinde_->setToolTip(gemeindeHinweis);
    Benennen(gemeindeLabel_, gemeinde_);
    Platzieren(gemeinde_, 9375, 6645, 1440, 285);
    connect(gemeinde_, &QLineEdit::textEdited, this, [this] {
        plattform::GemeindeMerken(GewaehlteGemeinde());
        // The modern samples show the name; the classic pages have no place for it.
        if (GewaehlteAusgabeform() == Ausgabeform::Modern) {
            BeispieleAktualisieren();
        }
    });
}

std::string Hauptfenster::GewaehlteGemeinde() const
{
    return modern::GemeindeBereinigen(gemeinde_->text().toStdString());
}

Ausgabeform Hauptfenster::GewaehlteAusgabeform() const
{
    return ausgabeform_->currentData().toInt() == static_cast<int>(Ausgabeform::Modern)
               ? Ausgabeform::Modern
               : Ausgabeform::Klassisch;
}

void Hauptfenster::AusgabeformGewaehlt()
{
    if (!gestartet_) {
        return;
    }
    plattform::AusgabeformMerken(GewaehlteAusgabeform());
    BeispieleAktualisieren();
}

bool Hauptfenster::AktualisierungGesperrt() const
{
    return editor_->AktualisierungGesperrt();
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
        BeispielseiteLaden();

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
    {
        // The form the user chose last time; the first previews show it.
        const QSignalBlocker sperre(ausgabeform_);
        ausgabeform_->setCurrentIndex(plattform::AusgabeformLesen() == Ausgabeform::Modern ? 1 : 0);
        gemeinde_->setText(QString::fromStdString(plattform::GemeindeLesen()));
        gemeinde_->setCursorPosition(0); // the name's beginning in sight
    }
    BeispieleAktualisieren();

    RegisterEinrichten(1);
    RegisterEinrichtenEinst(1);

    // The year to make next: from November the coming year, else one imported and not
    // made yet, else the one made last; never a sample year beside a real one.
    const std::vector<Jahresstand> jahre = JahresstaendeLesen(ordner_.SystemPfad);
    JahreslisteFuellen(jahre, ZuQString(VorauswahlJahr(jahre, ordner_.LosungPfad, Heute())));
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

void Hauptfenster::RegisterEinrichtenEinst(int neuindex)
{
    if (neuindex == aktRegisterEinst_) {
        return;
    }
    for (QWidget* karte : einstellungsseiten_) {
        karte->hide();
    }
    if (neuindex >= 1 && neuindex <= 5) {
        QWidget* seite = einstellungsseiten_[static_cast<std::size_t>(neuindex - 1)];
        seite->show();
        seite->raise();
    }
    aktRegisterEinst_ = neuindex;
    const QSignalBlocker sperre(einstellungsregister_);
    einstellungsregister_->Waehlen(neuindex);
}

void Hauptfenster::BeispielseiteLaden()
{
    // A fresh navigation to the frame page. The profile keeps no cache, so the page and
    // both samples are read from disk again.
    vorschauAktualisierung_->Neuladen();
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
    vorschauAktualisierung_->Zeigen(ZuQString(texte.Losung), ZuQString(texte.Kalender));
    emit BeispieleErneuert();
}

void Hauptfenster::BeispieleAnzeigen()
{
    BeispielseiteLaden();
}

void Hauptfenster::AktEinstellungUebernehmen()
{
    // A saved look was chosen or a reset ran: refill the editor, rebuild the previews.
    // While start-up loads the settings the updates stay held back, and start-up
    // rebuilds them.
    editor_->ControlsAktualisierenZuEinst();
    BeispieleAktualisieren();
}

void Hauptfenster::Liste1Fuellen()
{
    const QSignalBlocker sperre(gespeichert_);
    const auto& namen = einstellungen_.List1();
    bool gleich = gespeichert_->count() == static_cast<int>(namen.size());
    for (int i = 0; gleich && i < gespeichert_->count(); ++i) {
        gleich = gespeichert_->item(i)->data(Qt::UserRole).toByteArray().toStdString() ==
                 namen[static_cast<std::size_t>(i)];
    }
    // Only a new selection: the entries and their scroll position stay.
    if (!gleich) {
        gespeichert_->clear();
        for (const std::string& name : namen) {
            auto* eintrag = new QListWidgetItem(ZuQString(SichtbarerName(name)));
            eintrag->setToolTip(eintrag->text());
            eintrag->setData(Qt::UserRole, QByteArray::fromStdString(name));
            gespeichert_->addItem(eintrag);
        }
    }
    const int auswahl = einstellungen_.Auswahl();
    gespeichert_->setCurrentRow(auswahl);
    if (auswahl < 0) {
        gespeichert_->clearSelection();
    } else {
        gespeichert_->scrollToItem(gespeichert_->item(auswahl));
    }
}

void Hauptfenster::StandardwerteWaehlen()
{
    einstellungen_.StandardwerteZuruecksetzen();
}

void Hauptfenster::InternetLosungenErstellen()
{
    if (laufAktiv_) {
        return; // one run at a time
    }
    const std::string text = ZuCp1252(GewaehltesJahr());
    const std::string vorher = EinstellungsdateiBytes(InhaltAusListe(einstellungen_));
    const Ordner ordner = ordner_;
    const Ausgabeform form = GewaehlteAusgabeform();

    // The run goes on a worker thread with the looks; until it ends the window leaves them
    // alone: input to the window is dropped (also before the run locks it, while it checks
    // and reads the data file), and the editor and the list of saved looks hear of the
    // run's entry only afterwards. Paints, moves and the window manager's requests go on.
    laufAktiv_ = true;
    qApp->installEventFilter(this);
    einstellungen_.BeobachterSetzen({});
    Laufziel ziel;
    ziel.meldung = [this](const std::string& t, Symbol symbol, Knoepfe knoepfe,
                          const std::string& titel) { return Meldung(t, symbol, knoepfe, titel); };
    ziel.sperren = [this](int maximum) { Sperren(maximum); };
    ziel.fortschritt = [this](int wert) { Fortschritt(wert); };
    ziel.entsperren = [this] { Entsperren(); };
    const Laufergebnis ergebnis =
        ImHintergrundLaufen(this, std::move(ziel), [&](Frontend& frontend) {
            return LaufStarten(ordner, text, einstellungen_, frontend, form);
        });
    Entsperren();
    EinstellungenBeobachten();
    qApp->removeEventFilter(this);
    laufAktiv_ = false;

    const bool eintragNeu = EinstellungsdateiBytes(InhaltAusListe(einstellungen_)) != vorher;
    if (eintragNeu) {
        Liste1Fuellen();
    }
    LaufAuswerten(ergebnis, eintragNeu);
}

void Hauptfenster::LaufAuswerten(const Laufergebnis& ergebnis, bool eintragNeu)
{
    QMessageBox::StandardButton antwort = QMessageBox::NoButton;
    for (const Laufmeldung& meldung : LaufergebnisMeldungen(ergebnis, SystemOrdnerImFenster())) {
        if (ergebnis.Erstellt() && meldung.art == Laufmeldung::Art::Ende) {
            antwort = ErfolgMelden(meldung, ergebnis.jahr);
        } else {
            Meldung(meldung.text, meldung.symbol, Knoepfe::Ok, meldung.titel);
        }
    }
    // A run that got as far as its entry "für JAHR" has changed the list: on disk at once.
    if (eintragNeu) {
        EinstellungenSichern();
    }
    switch (ergebnis.grund) {
    case Laufergebnis::Grund::Dateiname:
        HyperlinkSeiteZeigen(ergebnis.feld);
        break;
    case Laufergebnis::Grund::KeinJahr:
        JahreslisteFokussieren();
        break;
    case Laufergebnis::Grund::Datendatei:
    case Laufergebnis::Grund::Keiner:
        break;
    }
    ErinnerungAktualisieren();
    if (ergebnis.Erstellt()) {
        NachDemLauf(ergebnis.jahr, antwort);
    }
}

QMessageBox::StandardButton Hauptfenster::ErfolgMelden(const Laufmeldung& meldung,
                                                       const std::string& jahr)
{
    // The success message says where the pages are and leads on to them.
    MeldungsAnfrage anfrage;
    anfrage.text = ZuQString(meldung.text);
    anfrage.titel = ZuQString(meldung.titel);
    anfrage.symbol = QMessageBox::Information;
    anfrage.zusatz = QStringLiteral("Ordner: %1")
                         .arg(QDir::toNativeSeparators(
                             plattform::ZuQPfad(ordner_.LosungPfad / PfadAusCp1252(jahr))));
    anfrage.knoepfe = QMessageBox::Ok | QMessageBox::Open | QMessageBox::Apply;
    anfrage.knopftexte = {{QMessageBox::Open, QStringLiteral("Ordner öffnen")},
                          {QMessageBox::Apply, QStringLiteral("Testen")}};
    HochladenAnbieten(anfrage);
    return Umgebung().Melden(anfrage);
}

void Hauptfenster::NachDemLauf(const std::string& jahr, QMessageBox::StandardButton antwort)
{
    const fs::path ordner = ordner_.LosungPfad / PfadAusCp1252(jahr);
    if (antwort == QMessageBox::Open) {
        if (!OrdnerOeffnen || !OrdnerOeffnen(QUrl::fromLocalFile(plattform::ZuQPfad(ordner)))) {
            // Nothing on this system opens folders: the path to copy instead.
            OrdnerpfadMelden([this](const MeldungsAnfrage& a) { return Umgebung().Melden(a); },
                             QStringLiteral("Der Ordner konnte nicht geöffnet werden. Die "
                                            "Internet-Losungen liegen hier:"),
                             QDir::toNativeSeparators(plattform::ZuQPfad(ordner)),
                             QStringLiteral("Kein Dateimanager erreichbar."));
        }
    } else if (antwort == QMessageBox::Save) {
        WebspaceOeffnen(ZuQString(jahr), true);
    } else if (antwort == QMessageBox::Apply) {
        RegisterEinrichten(2);
        // The tab strip marks the page, as a click on its tab would.
        const QSignalBlocker sperre(hauptregister_);
        hauptregister_->Waehlen(2);
        testseite_->JahrZeigen(ZuQString(jahr));
    }
}

void Hauptfenster::HochladenAnbieten(MeldungsAnfrage& anfrage)
{
    anfrage.knoepfe |= QMessageBox::Save;
    anfrage.knopftexte.emplace_back(QMessageBox::Save, QStringLiteral("Hochladen"));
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
    const QString gewaehlt = !auswahl.isEmpty() ? auswahl : GewaehltesJahr();
    std::vector<Jahresstand> staende;
    for (const std::string& jahr : jahre) {
        staende.push_back({jahr, IstBeispieljahr(ordner_.SystemPfad, jahr)});
    }
    JahreslisteFuellen(staende, gewaehlt);
    if (!jahre.empty() && !jahre_->currentItem()) {
        jahre_->setCurrentRow(0);
    }
    testseite_->JahreslisteSetzen(jahre);
    ErinnerungAktualisieren();
}

void Hauptfenster::JahreslisteFuellen(const std::vector<Jahresstand>& jahre, const QString& auswahl)
{
    jahre_->clear();
    for (const Jahresstand& stand : jahre) {
        auto* eintrag = new QListWidgetItem(ZuQString(JahrAnzeigename(stand)), jahre_);
        eintrag->setData(Qt::UserRole, ZuQString(stand.jahr));
        if (stand.beispiel) {
            eintrag->setToolTip(
                QStringLiteral("Nur Beispieldaten mit erfundenen Texten, nicht die Losungen "
                               "des Verlags: zum Ausprobieren, nicht zum Veröffentlichen"));
        }
        if (ZuQString(stand.jahr) == auswahl) {
            jahre_->setCurrentItem(eintrag);
            jahre_->scrollToItem(eintrag);
        }
    }
}

QString Hauptfenster::JahrDesEintrags(const QListWidgetItem* eintrag)
{
    return eintrag ? eintrag->data(Qt::UserRole).toString() : QString();
}

QString Hauptfenster::GewaehltesJahr() const
{
    const QListWidgetItem* jahr = jahre_->currentItem();
    return jahr && jahr->isSelected() ? JahrDesEintrags(jahr) : QString();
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
    if (neu == erinnerung_ && erinnerungLabel_->isHidden() != neu.has_value()) {
        return;
    }
    erinnerung_ = neu;
    if (erinnerung_) {
        QString aktion;
        switch (erinnerung_->art) {
        case Hinweisart::DatenFehlen:
        case Hinweisart::NurBeispieldaten:
            aktion = QStringLiteral("Losungen importieren…");
            break;
        case Hinweisart::NichtErstellt:
            aktion = QStringLiteral("%1 zum Erstellen wählen").arg(ZuQString(erinnerung_->jahr));
            break;
        case Hinweisart::NichtHochgeladen:
            aktion = QStringLiteral("Hochladen…");
            break;
        }
        const QString text = ZuQString(erinnerung_->text);
        erinnerungLabel_->setText(QStringLiteral("%1: <a href=\"aktion\">%2</a>")
                                      .arg(text.toHtmlEscaped(), aktion.toHtmlEscaped()));
        erinnerungLabel_->setToolTip(text);
        erinnerungLabel_->setAccessibleName(QStringLiteral("Hinweis"));
        erinnerungLabel_->setAccessibleDescription(text + QStringLiteral(": ") + aktion);
    }
    erinnerungLabel_->setVisible(erinnerung_.has_value());
    InhaltAnpassen();
}

void Hauptfenster::ErinnerungAusfuehren()
{
    if (!erinnerung_ || laufAktiv_) {
        return;
    }
    const QString jahr = ZuQString(erinnerung_->jahr);
    switch (erinnerung_->art) {
    case Hinweisart::DatenFehlen:
    case Hinweisart::NurBeispieldaten:
        import_->Importieren();
        break;
    case Hinweisart::NichtErstellt:
        for (int zeile = 0; zeile < jahre_->count(); ++zeile) {
            if (JahrDesEintrags(jahre_->item(zeile)) == jahr) {
                jahre_->setCurrentRow(zeile);
                jahre_->scrollToItem(jahre_->item(zeile));
            }
        }
        erstellen_->setFocus();
        break;
    case Hinweisart::NichtHochgeladen:
        WebspaceOeffnen(jahr, false);
        break;
    }
}

void Hauptfenster::ErinnerungPlatzieren()
{
    if (!erinnerungLabel_) {
        return;
    }
    // Under the previews, as wide as they are; they keep the rest of their height.
    const QRect vorschau = vorschau_->geometry();
    const int hoehe = platzierung_.HoeheInPixeln(285);
    erinnerungLabel_->setGeometry(vorschau.left(), vorschau.bottom() + 1 - hoehe, vorschau.width(),
                                  hoehe);
    if (!erinnerungLabel_->isHidden()) {
        vorschau_->setGeometry(vorschau.adjusted(0, 0, 0, -hoehe - platzierung_.HoeheInPixeln(45)));
    }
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

Antwort Hauptfenster::Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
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
    anfrage.knoepfe = knoepfe == Knoepfe::Ok
                          ? QMessageBox::StandardButtons(QMessageBox::Ok)
                          : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const QMessageBox::StandardButton antwort = Umgebung().Melden(anfrage);
    switch (antwort) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    case QMessageBox::Ok:
        return Antwort::Ok;
    default:
        return knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Abbrechen;
    }
}

void Hauptfenster::HyperlinkSeiteZeigen(vespera::HyperlinkFeld feld)
{
    RegisterEinrichtenEinst(3);
    if (QLineEdit* text = editor_->HyperlinkFeld(feld)) {
        text->setFocus();
    }
}

void Hauptfenster::JahreslisteFokussieren()
{
    jahre_->setFocus();
}

void Hauptfenster::Sperren(int maximum)
{
    gesperrt_ = true;
    hauptregister_->setEnabled(false);
    hauptseiten_[0]->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fortschritt_->setRange(0, maximum);
    fortschritt_->setValue(0);
    fortschritt_->show();
}

void Hauptfenster::Fortschritt(int wert)
{
    fortschritt_->setValue(wert);
    emit FortschrittGezeigt(wert);
}

void Hauptfenster::Entsperren()
{
    fortschritt_->hide();
    fortschritt_->setValue(0);
    hauptregister_->setEnabled(true);
    erstellen_->setEnabled(true);
    hauptseiten_[0]->setEnabled(true);
    if (gesperrt_) {
        QApplication::restoreOverrideCursor();
        gesperrt_ = false;
    }
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    if (gesperrt_ || laufAktiv_) {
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
    anfrage.text =
        QStringLiteral("Die gespeicherten Einstellungen konnten nicht gesichert werden.\n\n%1")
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
    if (gesperrt_ || laufAktiv_ || !gestartet_ || !ereignis->mimeData()->hasUrls()) {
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
    if (gesperrt_ || laufAktiv_ || !gestartet_) {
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
        !laufAktiv_) {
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
    const std::initializer_list<std::pair<const char*, unsigned>> regeln{
        {"TabStrip1", Breiter | Hoeher},
        {"Karte1", Breiter | Hoeher},
        {"Karte2", Breiter | Hoeher},
        {"Karte3", Breiter | Hoeher},
        {"Karte4", Breiter | Hoeher},
        // Page 1: the previews grow; the settings below them, the saved looks and the
        // year run to their right follow the bottom and right edges.
        {"WB1", Breiter | Hoeher},
        {"Label12", NachRechts},
        {"TabStrip3", NachUnten},
        {"KarteE1", NachUnten},
        {"KarteE2", NachUnten},
        {"KarteE3", NachUnten},
        {"KarteE4", NachUnten},
        {"KarteE5", NachUnten},
        {"Label6", NachRechts | NachUnten},
        {"Bez3D", NachRechts | NachUnten},
        {"Command6", NachRechts | NachUnten},
        {"Command7", NachRechts | NachUnten},
        {"BefLoeschen", NachRechts | NachUnten},
        {"BefSpeichern", NachRechts | NachUnten},
        {"BefImportieren", NachRechts | NachUnten},
        {"LabelAusgabeform", NachRechts | NachUnten},
        {"ComboAusgabeform", NachRechts | NachUnten},
        {"LabelGemeinde", NachRechts | NachUnten},
        {"TextGemeinde", NachRechts | NachUnten},
        {"Progress1", NachRechts | NachUnten},
        {"List2", NachRechts | NachUnten},
        {"BefErstellen", NachRechts | NachUnten},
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
    };
    for (const auto& [name, art] : regeln) {
        dehnung_.Merken(inhalt_->findChild<QWidget*>(QString::fromLatin1(name)), art);
    }
}

void Hauptfenster::InhaltAnpassen()
{
    // The content fills the room the scroll area shows, never less than its start size.
    const QSize platz = rollbereich_->viewport()->size();
    const QSize extra = (platz - grundgroesse_).expandedTo(QSize(0, 0));
    inhalt_->resize(grundgroesse_ + extra);
    dehnung_.Anwenden(extra);
    ErinnerungPlatzieren();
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
    // During a run (filtering the whole application): the user's input to this window.
    if (laufAktiv_ && objekt->isWidgetType() && static_cast<QWidget*>(objekt)->window() == this) {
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
            return true;
        default:
            break;
        }
    }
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

void Hauptfenster::Tabfolge()
{
    // Page 1 from top to bottom, left to right: the reminder below the previews, the
    // settings tab strip and its page, then the column of the saved looks, the buttons
    // beside it, the import, the form of the pages, the years and the run button.
    // The controls of each settings page follow in the order the editor built them.
    std::vector<QWidget*> folge{hauptregister_->Leiste(), erinnerungLabel_,
                                einstellungsregister_->Leiste()};
    for (QWidget* karte : einstellungsseiten_) {
        for (QWidget* w = karte->nextInFocusChain(); w != karte; w = w->nextInFocusChain()) {
            if (!karte->isAncestorOf(w)) {
                continue;
            }
            folge.push_back(w);
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             gespeichert_, standard_, anzeigeAktualisieren_, loeschen_, speichern_, importieren_,
             ausgabeform_, gemeinde_, jahre_, erstellen_}) {
        folge.push_back(w);
    }
    for (std::size_t i = 1; i < folge.size(); ++i) {
        setTabOrder(folge[i - 1], folge[i]);
    }
}

} // namespace vespera
