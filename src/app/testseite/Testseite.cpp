#include "Testseite.h"

#include "Bibeltext.h"
#include "Browserprofil.h"
#include "Textumwandlung.h"

#include "system/Ordner.h"

#include <QDesktopServices>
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
    "Markieren Sie in der Liste das Jahr, zu dem Sie die Losungen anzeigen m\u00F6chten. "
    "Bet\u00E4tigen Sie danach eine der beiden Schaltfl\u00E4chen (auch zur Aktualisierung der "
    "Anzeige).\r\n\r\n"
    "Das Nachladen des Frameset, die Bibeltextanzeige und der Hyperlink zur Startseite k\u00F6nnen "
    "hier nicht getestet werden. \r\n\r\n"
    "\u00DCber die Schaltfl\u00E4che 'Datenordner zeigen' wird der Datei-Explorer gestartet und der "
    "Ordner mit den erzeugten Datenjahrg\u00E4ngen angezeigt. ");

} // namespace

Testseite::Testseite(Bibeltext& fenster)
    : QObject(&fenster),
      OrdnerOeffnen([](const QUrl& ordner) { QDesktopServices::openUrl(ordner); }),
      fenster_(fenster)
{
    setObjectName(QStringLiteral("Testseite"));
    Aufbauen(fenster.Karte(2));
    fenster.TestRegisterVorbereiten = [this] { TestRegisterVorbereiten(); };
    fenster.TestJahreAktualisieren = [this] { TestJahreAktualisieren(); };
    connect(fenster.WB1(), &QWebEngineView::loadFinished, this, &Testseite::VorschauGeladen);
}

Testseite::~Testseite()
{
    // The page must go before the profile it was made with; the window may have taken
    // the browser with its page frame already.
    delete wb2_.data();
}

QWebEngineView* Testseite::WB2() const
{
    return wb2_;
}

void Testseite::Aufbauen(QWidget* seite)
{
    label13_ = new QLabel(QStringLiteral("Zuletzt erstellte Internet-Losungen:"), seite);
    label13_->setObjectName(QStringLiteral("Label13"));
    fenster_.Platzieren(label13_, 0, 105, 8895, 240);

    // A year generated again shows its new pages at once: the profile caches nothing.
    profil_ = FluechtigesProfil(this);
    wb2_ = new QWebEngineView(seite);
    wb2_->setObjectName(QStringLiteral("WB2"));
    wb2_->setPage(new QWebEnginePage(profil_, wb2_));
    fenster_.Platzieren(wb2_, 0, 360, 8895, 7215);
    connect(wb2_, &QWebEngineView::loadFinished, this, &Testseite::LadenBeendet);

    // Right column: the two page buttons with the year list beside them, the folder
    // button and the explanation below.
    command2_ = new QPushButton(QStringLiteral("Zum 17.04. von:"), seite);
    command2_->setObjectName(QStringLiteral("Command2"));
    fenster_.Platzieren(command2_, 9000, 360, 1815, 375);
    connect(command2_, &QPushButton::clicked, this, &Testseite::TagesseiteZeigen);

    command3_ = new QPushButton(QStringLiteral("Zum Kalender von:"), seite);
    command3_->setObjectName(QStringLiteral("Command3"));
    fenster_.Platzieren(command3_, 9000, 840, 1815, 375);
    connect(command3_, &QPushButton::clicked, this, &Testseite::KalenderZeigen);

    list3_ = new QListWidget(seite);
    list3_->setObjectName(QStringLiteral("List3"));
    list3_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fenster_.Platzieren(list3_, 10920, 360, 735, 1005);
    // A mouse click makes the row current before it selects it; the page follows the
    // selection.
    connect(list3_, &QListWidget::itemSelectionChanged, this, [this] {
        if (AusgewaehltesJahr()) {
            ListeGeklickt();
        }
    });

    befOrdner_ = new QPushButton(QStringLiteral("Datenordner zeigen"), seite);
    befOrdner_->setObjectName(QStringLiteral("BefOrdner"));
    fenster_.Platzieren(befOrdner_, 9000, 1620, 2655, 375);
    connect(befOrdner_, &QPushButton::clicked, this, &Testseite::DatenordnerZeigen);

    label15_ = new QLabel(seite);
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->setWordWrap(true);
    label15_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fenster_.Platzieren(label15_, 9000, 2160, 2655, 5415);

    KnoepfeAusrichten();
}

void Testseite::KnoepfeAusrichten()
{
    // "Zum Kalender von:" ends level with the year list, and the folder button follows
    // at the distance that separates the two page buttons. The window keeps its size,
    // so this holds once placed.
    const QRect liste = list3_->geometry();
    command3_->move(command3_->x(), liste.bottom() + 1 - command3_->height());
    const int abstand = command3_->y() - (command2_->geometry().bottom() + 1);
    befOrdner_->move(befOrdner_->x(), command3_->geometry().bottom() + 1 + abstand);
}

void Testseite::TestRegisterVorbereiten()
{
    label15_->setText(Erklaerung);
    // The years with a data file are fixed at start-up, as on page 1.
    jahresliste_ = JahreslisteAufbauen(fenster_.Ordnerpfade().SystemPfad);
    std::error_code fehler;
    if (!fs::exists(fenster_.Ordnerpfade().SystemPfad / Rahmenseite, fehler)) {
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

void Testseite::VorschauGeladen(bool erfolgreich)
{
    // A load that a newer one replaced does not count.
    if (vorschauGeladen_ || (!erfolgreich && fenster_.WB1()->page()->isLoading())) {
        return;
    }
    vorschauGeladen_ = true;
    // A year shown in the meantime has loaded the frame page already.
    if (rahmenWartet_ && wb2_->url().isEmpty() && !rahmenLaedt_) {
        RahmenseiteLaden();
    }
    rahmenWartet_ = false;
}

void Testseite::TestJahreAktualisieren()
{
    const QListWidgetItem* vorher = AusgewaehltesJahr();
    const int gemerkt = vorher ? list3_->row(vorher) : -1;
    {
        const QSignalBlocker sperre(list3_);
        list3_->clear();
    }
    for (const std::string& jahr : TestJahre(jahresliste_, fenster_.Ordnerpfade().LosungPfad)) {
        list3_->addItem(ZuQString(jahr));
    }
    // Selecting raises the list's click: the selected year's page shows at once.
    const int auswahl = TestAuswahl(gemerkt, list3_->count());
    if (auswahl >= 0) {
        list3_->setCurrentRow(auswahl);
    }
    const bool jahreDa = list3_->count() > 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{command2_, command3_, befOrdner_, list3_}) {
        control->setEnabled(jahreDa);
    }
}

QListWidgetItem* Testseite::AusgewaehltesJahr() const
{
    const QList<QListWidgetItem*> auswahl = list3_->selectedItems();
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
        TestseitenPfad(fenster_.Ordnerpfade().LosungPfad, ZuCp1252(jahr->text()), art);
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
    const QString titel = wb2_->title();
    return titel.isEmpty() ? QFileInfo(wb2_->url().path()).fileName() : titel;
}

void Testseite::RahmenseiteLaden()
{
    rahmenLaedt_ = true;
    wb2_->load(Dateiadresse(fenster_.Ordnerpfade().SystemPfad / Rahmenseite));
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
    const QString adresse = QString::fromUtf8(
        QJsonDocument(QJsonArray{seite.toString(QUrl::FullyEncoded)}).toJson(QJsonDocument::Compact));
    wb2_->page()->runJavaScript(QStringLiteral("(function (a) {"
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
        OrdnerOeffnen(Dateiadresse(Datenordner(fenster_.Ordnerpfade().LosungPfad)));
    }
}

} // namespace vespera
