#include "testseite/Testseite.h"

#include "gemeinsam/Benennung.h"
#include "gemeinsam/Browsermenue.h"
#include "gemeinsam/Browserprofil.h"
#include "gemeinsam/Dateimanager.h"
#include "gemeinsam/Textumwandlung.h"

#include "plattform/Arbeitsordner.h"

#include "import/Archiv.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// The shipped frame page, its lower frame, and the name the browser reports for it.
constexpr const char* Rahmenseite = "frameindex.html";
constexpr const char* UntererRahmen = "Frame_Unten";

QUrl Dateiadresse(const fs::path& pfad)
{
    return QUrl::fromLocalFile(QString::fromStdString(pfad.string()));
}

const QString Erklaerung = QStringLiteral(
    "Markieren Sie in der Liste das Jahr, zu dem Sie die Losungen anzeigen möchten. "
    "Betätigen Sie danach eine der beiden Schaltflächen (auch zur Aktualisierung der "
    "Anzeige).\r\n\r\n"
    "Das Nachladen des Frameset, die Bibeltextanzeige und der Hyperlink zur Startseite können "
    "hier nicht getestet werden. \r\n\r\n"
    "Über die Schaltfläche 'Datenordner zeigen' wird der Dateimanager gestartet und der "
    "Ordner mit den erzeugten Datenjahrgängen angezeigt. ");

} // namespace

Testseite::Testseite(Seitenumgebung umgebung, QWidget* seite, QObject* eltern)
    : QObject(eltern), OrdnerOeffnen([this](const QUrl& ordner) {
          // xdg-open's status arrives later: a failure shows the path then.
          OrdnerOeffnenMitXdgOpen(ordner.toLocalFile(), this, [this, ordner](const QString& grund) {
              OrdnerpfadMelden([this](const MeldungsAnfrage& a) { return umgebung_.Melden(a); },
                               QStringLiteral("Der Datenordner konnte nicht geöffnet werden. Er "
                                              "liegt hier:"),
                               QDir::toNativeSeparators(ordner.toLocalFile()), grund);
          });
      }),
      umgebung_(std::move(umgebung))
{
    ZipZielWaehlen = [this](const QString& vorschlag) {
        return QFileDialog::getSaveFileName(umgebung_.fenster, QStringLiteral("Als ZIP speichern"),
                                            vorschlag, QStringLiteral("ZIP-Archiv (*.zip)"));
    };
    AusgabeOrdnerFragen = [this](const QString& bisher) {
        return QFileDialog::getExistingDirectory(
            umgebung_.fenster, QStringLiteral("Ordner für die Internet-Losungen wählen"), bisher);
    };
    setObjectName(QStringLiteral("Testseite"));
    Aufbauen(seite);
}

Testseite::~Testseite()
{
    // The page must go before the profile it was made with; the window may have taken
    // the browser with its page frame already.
    delete browser_.data();
}

void Testseite::Aufbauen(QWidget* seite)
{
    ueberschrift_ = new QLabel(QStringLiteral("Zuletzt erstellte Internet-Losungen:"), seite);
    ueberschrift_->setObjectName(QStringLiteral("Label13"));
    umgebung_.platzierung.Platzieren(ueberschrift_, 0, 105, 8895, 240);

    // A year generated again shows its new pages at once: the profile caches nothing.
    profil_ = FluechtigesProfil(this);
    browser_ = new QWebEngineView(seite);
    browser_->setObjectName(QStringLiteral("WB2"));
    browser_->setPage(new QWebEnginePage(profil_, browser_));
    browser_->setAccessibleName(QStringLiteral("Erstellte Internet-Losungen"));
    BrowserEinrichten(browser_);
    umgebung_.platzierung.Platzieren(browser_, 0, 360, 8895, 7215);
    connect(browser_, &QWebEngineView::loadFinished, this, &Testseite::LadenBeendet);

    // Right column: the two page buttons with the year list beside them, the folder
    // button and the explanation below.
    tagesseiteKnopf_ = new QPushButton(QStringLiteral("Zum 17.04. von:"), seite);
    tagesseiteKnopf_->setObjectName(QStringLiteral("Command2"));
    umgebung_.platzierung.Platzieren(tagesseiteKnopf_, 9000, 360, 1815, 375);
    connect(tagesseiteKnopf_, &QPushButton::clicked, this, &Testseite::TagesseiteZeigen);

    kalenderKnopf_ = new QPushButton(QStringLiteral("Zum Kalender von:"), seite);
    kalenderKnopf_->setObjectName(QStringLiteral("Command3"));
    umgebung_.platzierung.Platzieren(kalenderKnopf_, 9000, 840, 1815, 375);
    connect(kalenderKnopf_, &QPushButton::clicked, this, &Testseite::KalenderZeigen);

    jahre_ = new QListWidget(seite);
    jahre_->setObjectName(QStringLiteral("List3"));
    jahre_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    umgebung_.platzierung.Platzieren(jahre_, 10920, 360, 735, 1005);
    Benennen(ueberschrift_, jahre_);
    // A mouse click makes the row current before it selects it; the page follows the
    // selection.
    connect(jahre_, &QListWidget::itemSelectionChanged, this, [this] {
        if (AusgewaehltesJahr()) {
            ListeGeklickt();
        }
    });

    ordnerKnopf_ = new QPushButton(QStringLiteral("Datenordner zeigen"), seite);
    ordnerKnopf_->setObjectName(QStringLiteral("BefOrdner"));
    umgebung_.platzierung.Platzieren(ordnerKnopf_, 9000, 1620, 2655, 375);
    connect(ordnerKnopf_, &QPushButton::clicked, this, &Testseite::DatenordnerZeigen);

    erklaerung_ = new QLabel(seite);
    erklaerung_->setObjectName(QStringLiteral("Label15"));
    erklaerung_->setWordWrap(true);
    erklaerung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    umgebung_.platzierung.Platzieren(erklaerung_, 9000, 2160, 2655, 3975);

    // At the foot of the right column, below the explanation.
    webspaceKnopf_ = new QPushButton(QStringLiteral("Webspace…"), seite);
    webspaceKnopf_->setObjectName(QStringLiteral("BefWebspace"));
    webspaceKnopf_->setAccessibleName(QStringLiteral("Webspace"));
    webspaceKnopf_->setToolTip(QStringLiteral(
        "Den Webspace einrichten und das markierte Jahr mit heute.html dorthin hochladen"));
    umgebung_.platzierung.Platzieren(webspaceKnopf_, 9000, 6240, 2655, 375);
    connect(webspaceKnopf_, &QPushButton::clicked, this, [this] {
        const QListWidgetItem* jahr = AusgewaehltesJahr();
        emit WebspaceGewuenscht(jahr ? jahr->text() : QString());
    });

    zipKnopf_ = new QPushButton(QStringLiteral("Als ZIP speichern…"), seite);
    zipKnopf_->setObjectName(QStringLiteral("BefZip"));
    zipKnopf_->setAccessibleName(QStringLiteral("Als ZIP speichern"));
    zipKnopf_->setToolTip(QStringLiteral(
        "Das markierte Jahr mit heute.html als ZIP-Archiv zum Hochladen auf die Internetseite speichern"));
    umgebung_.platzierung.Platzieren(zipKnopf_, 9000, 6720, 2655, 375);
    connect(zipKnopf_, &QPushButton::clicked, this, &Testseite::AlsZipSpeichern);

    ausgabeKnopf_ = new QPushButton(QStringLiteral("Ausgabeordner wählen…"), seite);
    ausgabeKnopf_->setObjectName(QStringLiteral("BefAusgabeordner"));
    ausgabeKnopf_->setAccessibleName(QStringLiteral("Ausgabeordner wählen"));
    umgebung_.platzierung.Platzieren(ausgabeKnopf_, 9000, 7200, 2655, 375);
    connect(ausgabeKnopf_, &QPushButton::clicked, this, &Testseite::AusgabeOrdnerWaehlen);

    KnoepfeAusrichten();
}

void Testseite::KnoepfeAusrichten()
{
    // "Zum Kalender von:" ends level with the year list, and the folder button follows
    // at the distance that separates the two page buttons. The window keeps its size,
    // so this holds once placed.
    const QRect liste = jahre_->geometry();
    kalenderKnopf_->move(kalenderKnopf_->x(), liste.bottom() + 1 - kalenderKnopf_->height());
    const int abstand = kalenderKnopf_->y() - (tagesseiteKnopf_->geometry().bottom() + 1);
    ordnerKnopf_->move(ordnerKnopf_->x(), kalenderKnopf_->geometry().bottom() + 1 + abstand);
}

void Testseite::TestRegisterVorbereiten()
{
    erklaerung_->setText(Erklaerung);
    // The years with a data file are fixed at start-up, as on page 1.
    jahresliste_ = JahreslisteAufbauen(umgebung_.ordner->SystemPfad);
    std::error_code fehler;
    if (!fs::exists(umgebung_.ordner->SystemPfad / Rahmenseite, fehler)) {
        return;
    }
    // Until the preview on page 1 has loaded, the frame page waits for it, so the two
    // browsers do not compete while the window starts.
    if (vorschauGeladen_) {
        RahmenseiteLaden();
    } else {
        rahmenWartet_ = true;
    }
}

void Testseite::VorschauGeladen()
{
    if (vorschauGeladen_) {
        return;
    }
    vorschauGeladen_ = true;
    // A year shown in the meantime has loaded the frame page already.
    if (rahmenWartet_ && browser_->url().isEmpty() && !rahmenLaedt_) {
        RahmenseiteLaden();
    }
    rahmenWartet_ = false;
}

void Testseite::TestJahreAktualisieren()
{
    const QListWidgetItem* vorher = AusgewaehltesJahr();
    const int gemerkt = vorher ? jahre_->row(vorher) : -1;
    {
        const QSignalBlocker sperre(jahre_);
        jahre_->clear();
    }
    for (const std::string& jahr : TestJahre(jahresliste_, umgebung_.ordner->LosungPfad)) {
        jahre_->addItem(ZuQString(jahr));
    }
    // Selecting raises the list's click: the selected year's page shows at once.
    const int auswahl = TestAuswahl(gemerkt, jahre_->count());
    if (auswahl >= 0) {
        jahre_->setCurrentRow(auswahl);
    }
    const bool jahreDa = jahre_->count() > 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{tagesseiteKnopf_, kalenderKnopf_, ordnerKnopf_, jahre_}) {
        control->setEnabled(jahreDa);
    }
    zipKnopf_->setEnabled(jahreDa);
    ausgabeKnopf_->setToolTip(
        QStringLiteral("Die Internet-Losungen werden erstellt in: %1")
            .arg(QDir::toNativeSeparators(plattform::ZuQPfad(umgebung_.ordner->LosungPfad))));
}

void Testseite::JahreslisteSetzen(const std::vector<std::string>& jahre)
{
    jahresliste_ = jahre;
    if (jahre_->isVisible()) {
        TestJahreAktualisieren();
    }
}

void Testseite::JahrZeigen(const QString& jahr)
{
    const QList<QListWidgetItem*> treffer = jahre_->findItems(jahr, Qt::MatchExactly);
    if (!treffer.isEmpty()) {
        jahre_->setCurrentItem(treffer.front());
        treffer.front()->setSelected(true);
    }
}

void Testseite::AlsZipSpeichern()
{
    const QListWidgetItem* jahr = AusgewaehltesJahr();
    if (!jahr || !ZipZielWaehlen) {
        return;
    }
    const QString vorschlag =
        QDir(QDir::homePath())
            .filePath(QStringLiteral("Internet-Losungen %1.zip").arg(jahr->text()));
    const QString ziel = ZipZielWaehlen(vorschlag);
    if (ziel.isEmpty()) {
        return;
    }
    std::string fehler;
    MeldungsAnfrage anfrage;
    anfrage.titel = QStringLiteral("Als ZIP speichern");
    std::vector<std::string> uebersprungen;
    if (JahrAlsZipSchreiben(umgebung_.ordner->LosungPfad, ZuCp1252(jahr->text()),
                            plattform::ZuPfad(ziel), &fehler, &uebersprungen)) {
        anfrage.symbol = QMessageBox::Information;
        anfrage.text =
            QStringLiteral("Die Internet-Losungen für %1 wurden als ZIP-Archiv gespeichert.")
                .arg(jahr->text());
        anfrage.zusatz = QStringLiteral("Datei: %1").arg(QDir::toNativeSeparators(ziel));
        for (const std::string& name : uebersprungen) {
            anfrage.zusatz += QStringLiteral("\nNicht gepackt (keine gewöhnliche Datei): %1")
                                  .arg(QFile::decodeName(QByteArray::fromStdString(name)));
        }
    } else {
        anfrage.symbol = QMessageBox::Critical;
        anfrage.text =
            QStringLiteral("Das ZIP-Archiv für %1 wurde nicht gespeichert.").arg(jahr->text());
        anfrage.zusatz = ZuQString(fehler);
    }
    umgebung_.Melden(anfrage);
}

void Testseite::AusgabeOrdnerWaehlen()
{
    if (!AusgabeOrdnerFragen) {
        return;
    }
    const QString ordner = AusgabeOrdnerFragen(plattform::ZuQPfad(umgebung_.ordner->LosungPfad));
    if (!ordner.isEmpty()) {
        emit AusgabeOrdnerGewaehlt(plattform::ZuPfad(ordner));
    }
}

QListWidgetItem* Testseite::AusgewaehltesJahr() const
{
    const QList<QListWidgetItem*> auswahl = jahre_->selectedItems();
    return auswahl.size() == 1 ? auswahl.front() : nullptr;
}

void Testseite::ListeGeklickt()
{
    SeiteZeigen(testAnzeige_ == 1 ? Testseitenart::Kalender : Testseitenart::Tagesseite);
}

void Testseite::SeiteZeigen(Testseitenart art)
{
    const QListWidgetItem* jahr = AusgewaehltesJahr();
    if (!jahr) {
        return;
    }
    const fs::path seite =
        TestseitenPfad(umgebung_.ordner->LosungPfad, ZuCp1252(jahr->text()), art);
    std::error_code fehler;
    if (!fs::exists(seite, fehler)) {
        return;
    }
    InRahmenZeigen(Dateiadresse(seite));
    testAnzeige_ = art == Testseitenart::Kalender ? 1 : 0;
}

QString Testseite::Ortsname() const
{
    // The page's title; the browser itself names a local page without a title by its
    // file name. Before anything has loaded, the address's file name stands in.
    const QString titel = browser_->title();
    return titel.isEmpty() ? QFileInfo(browser_->url().path()).fileName() : titel;
}

void Testseite::RahmenseiteLaden()
{
    rahmenLaedt_ = true;
    browser_->load(Dateiadresse(umgebung_.ordner->SystemPfad / Rahmenseite));
}

void Testseite::InRahmenZeigen(const QUrl& seite)
{
    // Until the frame page has loaded, its frame does not exist: the page waits and is
    // shown when loading has finished. A later request replaces a waiting one.
    if (rahmenLaedt_) {
        ausstehend_ = seite;
        return;
    }
    if (Ortsname() != QLatin1String(Rahmenseite)) {
        ausstehend_ = seite;
        RahmenseiteLaden();
        return;
    }
    RahmenNavigieren(seite);
}

void Testseite::RahmenNavigieren(const QUrl& seite)
{
    // The top page sets the location of its lower frame. A frame page without that
    // frame leaves everything as it is.
    const QString adresse =
        QString::fromUtf8(QJsonDocument(QJsonArray{seite.toString(QUrl::FullyEncoded)})
                              .toJson(QJsonDocument::Compact));
    browser_->page()->runJavaScript(QStringLiteral("(function (a) {"
                                                   " var f = window.frames['%1'];"
                                                   " if (f) { f.location.href = a[0]; }"
                                                   " })(%2);")
                                        .arg(QLatin1String(UntererRahmen), adresse));
}

void Testseite::LadenBeendet(bool erfolgreich)
{
    if (!rahmenLaedt_) {
        return; // a navigation of the user's, or of a frame
    }
    rahmenLaedt_ = false;
    const QUrl seite = ausstehend_;
    ausstehend_.clear();
    // A frame page that failed to load is not tried again: the page stays as it is.
    if (erfolgreich && !seite.isEmpty()) {
        RahmenNavigieren(seite);
    }
}

void Testseite::DatenordnerZeigen()
{
    if (OrdnerOeffnen) {
        OrdnerOeffnen(Dateiadresse(Datenordner(umgebung_.ordner->LosungPfad)));
    }
}

} // namespace vespera
