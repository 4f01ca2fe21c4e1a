/*
 * Builds the main window from positions in twips converted to pixels, runs start-up, switches the
 * main and settings pages, and acts as the year run's front end. Aufbauen creates the controls and
 * page frames, hands the settings pages to Einstellungseditor and pages 2 to 4 to Testseite and
 * Hilfeseiten, and registers the model's observers. Starten must then run once: it sets up the
 * folders, checks the shipped files, loads the looks while aktualisierungGesperrt_ is set,
 * rebuilds the samples and shows page 1. Sperren, Fortschritt and Entsperren bracket a run.
 * closeEvent saves the looks only after a successful start and never during a run.
 */
#include "Bibeltext.h"

#include "Browserprofil.h"
#include "Registerleiste.h"
#include "Registerwahl.h"
#include "Textumwandlung.h"

#include "Einstellungseditor.h"
#include "Hilfeseiten.h"
#include "Testseite.h"

#include "generator/Jahreslauf.h"
#include "preview/Beispielseiten.h"
#include "settings/Einstellungsdatei.h"
#include "text/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace vespera {

namespace fs = std::filesystem;

namespace {

// QString::toStdString yields UTF-8 bytes, and the path is built from those.
fs::path ZuPfad(const QString& ordner)
{
    return fs::path(ordner.toStdString());
}

// A file URL for BeispielRahmenDatei in the system folder.
QUrl Beispielseite(const Ordner& ordner)
{
    return QUrl::fromLocalFile(
        QString::fromStdString((ordner.SystemPfad / BeispielRahmenDatei).string()));
}

// Pictures of the two picture buttons beside the saved looks, drawn rather than shipped.
QIcon LoeschenBild()
{
    // A transparent 16×16 pixmap crossed by two dark-red strokes with round caps.
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(176, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    // With antialiasing, the half-pixel coordinates put each stroke's ends on pixel centres.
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

} // namespace

Startumgebung StandardStartumgebung()
{
    // The executable's folder and Qt's generic per-user data location.
    return {QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
}

Bibeltext::Bibeltext(Startumgebung umgebung, Meldungsfunktion meldung, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      umgebung_(std::move(umgebung)), meldung_(std::move(meldung))
{
    setWindowTitle(QStringLiteral("Vespera    Version  3.8.0"));
    // The layout in twips is made for a small sans-serif face of 8 points.
    QFont schrift(QStringLiteral("Arial"));
    // The style hint lets Qt choose a sans-serif substitute when the named face is missing.
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(8);
    setFont(schrift);
    // The font is set before the controls are built, so they inherit it.
    Aufbauen();
}

Bibeltext::~Bibeltext()
{
    // The editor's handlers write into the look; they go before the look does.
    delete editor_;
    editor_ = nullptr;
    // The page must go before the profile it was made with.
    delete wb1_;
    wb1_ = nullptr;
}

void Bibeltext::Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const
{
    // Horizontal values use the X ratio and vertical values the Y ratio, each converted on its
    // own.
    control->setGeometry(TwipsZuPixel(links, twipsProPixelX_), TwipsZuPixel(oben, twipsProPixelY_),
                         TwipsZuPixel(breite, twipsProPixelX_),
                         TwipsZuPixel(hoehe, twipsProPixelY_));
}

void Bibeltext::Aufbauen()
{
    // This must come before the first Platzieren call; until then the fields hold their defaults
    // of 15.
    twipsProPixelX_ = TwipsProPixel(logicalDpiX());
    twipsProPixelY_ = TwipsProPixel(logicalDpiY());

    tabStrip1_ = new Registerleiste({QStringLiteral("Internet-Losungen erstellen"),
                                     QStringLiteral("Internet-Losungen testen"),
                                     QStringLiteral("Nutzungsbedingungen"), QStringLiteral("Hilfe")},
                                    TwipsZuPixel(360, twipsProPixelY_), this);
    tabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
    // The strip's bottom-right corner later sets the window's inner size.
    Platzieren(tabStrip1_, 0, 120, 11895, 8055);

    // The four page frames share one rectangle on the strip's panel; exactly one shows.
    for (std::size_t i = 0; i < karte_.size(); ++i) {
        // The frames are children of the window, not of the strip. They are created after the
        // strip, so they stack above its panel.
        auto* karte = new QWidget(this);
        karte->setObjectName(QStringLiteral("Karte%1").arg(i + 1));
        karte->setAutoFillBackground(true);
        QPalette farben = karte->palette();
        // The Window role takes the Button colour; with autoFillBackground set, each frame paints
        // itself in that colour over the strip.
        farben.setColor(QPalette::Window, farben.color(QPalette::Button));
        karte->setPalette(farben);
        Platzieren(karte, 120, 480, 11655, 7575);
        karte->hide();
        karte_[i] = karte;
    }
    // A press and a change can both arrive for one switch. The early return in RegisterEinrichten
    // for the current page makes the second call do nothing.
    connect(tabStrip1_, &Registerleiste::Gedrueckt, this, &Bibeltext::RegisterEinrichten);
    connect(tabStrip1_, &Registerleiste::Gewechselt, this, &Bibeltext::RegisterEinrichten);

    // Page 1 creates TabStrip3 and the five settings frames before the editor is made.
    Seite1Aufbauen();
    EinstellungsseitenAufbauen();
    new Testseite(*this);   // page 2, owned by the window
    new Hilfeseiten(*this); // pages 3 and 4, owned by the window

    // The inner area ends at the right and bottom edges of TabStrip1.
    setFixedSize(tabStrip1_->geometry().right() + 1, tabStrip1_->geometry().bottom() + 1);

    // The observers are registered last, once list1_ and the editor exist, so a callback from the
    // model never meets an unset control.
    einstellungen_.BeobachterSetzen({[this] { AktEinstellungUebernehmen(); },
                                     [this] { Liste1Fuellen(); }});
}

void Bibeltext::Seite1Aufbauen()
{
    QWidget* seite = karte_[0];

    label2_ = new QLabel(QStringLiteral("Vorschau der Losungs-Seite:"), seite);
    Platzieren(label2_, 0, 105, 5400, 240);
    label12_ = new QLabel(QStringLiteral("Vorschau der Kalender-Seite:  (Daten nicht vollst\u00E4ndig)"),
                          seite);
    label12_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Platzieren(label12_, 5655, 105, 6000, 240);

    // A rebuilt sample shows at once: the preview's profile caches nothing.
    profil_ = FluechtigesProfil(this);
    wb1_ = new QWebEngineView(seite);
    wb1_->setObjectName(QStringLiteral("WB1"));
    wb1_->setPage(new QWebEnginePage(profil_, wb1_));
    Platzieren(wb1_, 0, 360, 11655, 4095);

    // The settings strip fills the lower left of page 1, under the preview.
    tabStrip3_ = new Registerleiste({QStringLiteral("Losung und Lehrtext"), QStringLiteral("Titelzeilen"),
                                     QStringLiteral("Hyperlinks"), QStringLiteral("Scrollbar"),
                                     QStringLiteral("Bibeltextanzeige")},
                                    TwipsZuPixel(360, twipsProPixelY_), seite);
    tabStrip3_->setObjectName(QStringLiteral("TabStrip3"));
    Platzieren(tabStrip3_, 0, 4560, 8175, 3015);
    for (std::size_t i = 0; i < karteE_.size(); ++i) {
        // The five settings frames are children of page 1, so they hide and disable with it.
        auto* karte = new QWidget(seite);
        karte->setObjectName(QStringLiteral("KarteE%1").arg(i + 1));
        Platzieren(karte, 120, 4920, 7935, 2535);
        karte->hide();
        karteE_[i] = karte;
    }
    connect(tabStrip3_, &Registerleiste::Gedrueckt, this, &Bibeltext::RegisterEinrichtenEinst);
    connect(tabStrip3_, &Registerleiste::Gewechselt, this, &Bibeltext::RegisterEinrichtenEinst);

    label6_ = new QLabel(QStringLiteral("Gespeicherte Einstellungen:"), seite);
    label6_->setToolTip(QStringLiteral("Gespeicherte Einstellungen"));
    Platzieren(label6_, 8280, 4560, 2535, 240);

    bez3D_ = new QFrame(seite);
    bez3D_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bez3D_->setLineWidth(1);
    Platzieren(bez3D_, 8280, 4800, 2535, 1815);
    // The list shows only the visible names; the full name with its sort prefix is
    // each item's data.
    list1_ = new QListWidget(bez3D_);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFrameShape(QFrame::NoFrame);
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is inset two pixels inside the sunken frame and has no frame of its own, so the
    // frame's border stays visible.
    list1_->setGeometry(2, 2, bez3D_->width() - 4, bez3D_->height() - 4);
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // A row of -1 arrives when the list is cleared or loses its current item; only real rows
        // reach the model. Liste1Fuellen blocks these signals, so only the user's choices get
        // here.
        if (zeile >= 0) {
            einstellungen_.Auswaehlen(zeile);
        }
    });

    command6_ = new QPushButton(QStringLiteral("Std."), seite);
    command6_->setToolTip(QStringLiteral("Alle Einstellungen auf Standardwerte zur\u00FCcksetzen"));
    Platzieren(command6_, 10920, 4560, 735, 375);
    connect(command6_, &QPushButton::clicked, this, &Bibeltext::StandardwerteWaehlen);

    command7_ = new QPushButton(QStringLiteral("Akt."), seite);
    command7_->setToolTip(QStringLiteral("Anzeige der Beispielseiten aktualisieren"));
    Platzieren(command7_, 10920, 5040, 735, 375);
    connect(command7_, &QPushButton::clicked, this, &Bibeltext::BeispieleAnzeigen);

    befLoeschen_ = new QPushButton(seite);
    befLoeschen_->setObjectName(QStringLiteral("BefLoeschen"));
    befLoeschen_->setIcon(LoeschenBild());
    befLoeschen_->setToolTip(QStringLiteral("Markierte Einstellung aus der Liste l\u00F6schen"));
    Platzieren(befLoeschen_, 10920, 5760, 735, 435);

    befSpeichern_ = new QPushButton(seite);
    befSpeichern_->setObjectName(QStringLiteral("BefSpeichern"));
    befSpeichern_->setIcon(SpeichernBild());
    befSpeichern_->setToolTip(QStringLiteral("Aktuelle Einstellung speichern unter ..."));
    Platzieren(befSpeichern_, 10920, 6240, 735, 435);

    list2_ = new QListWidget(seite);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setToolTip(QStringLiteral("Liste aller Jahre, f\u00FCr die Losungsdaten vorhanden sind"));
    list2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Platzieren(list2_, 10920, 6840, 735, 705);

    progress1_ = new QProgressBar(seite);
    progress1_->setObjectName(QStringLiteral("Progress1"));
    progress1_->setTextVisible(false);
    progress1_->setValue(0);
    Platzieren(progress1_, 8280, 6960, 2535, 210);
    // The bar stays hidden until Sperren shows it for a run.
    progress1_->hide();

    befErstellen_ = new QPushButton(QStringLiteral("Internet-Losungen erstellen f\u00FCr:"), seite);
    befErstellen_->setObjectName(QStringLiteral("BefErstellen"));
    befErstellen_->setToolTip(QStringLiteral("Internet-Losungen f\u00FCr das ausgew\u00E4hlte Jahr erstellen"));
    Platzieren(befErstellen_, 8280, 7200, 2535, 375);
    connect(befErstellen_, &QPushButton::clicked, this, &Bibeltext::InternetLosungenErstellen);
}

void Bibeltext::EinstellungsseitenAufbauen()
{
    // The editor places its controls on the five settings pages and fills the editor
    // at start-up and whenever the model replaces the current look.
    editor_ = new Einstellungseditor(*this);
}

QLineEdit* Bibeltext::HyperlinkFeld(vespera::HyperlinkFeld feld) const
{
    // Null before the editor exists and after the destructor has deleted it.
    return editor_ ? editor_->HyperlinkFeld(feld) : nullptr;
}

void Bibeltext::DatenPfadSpeichern() const
{
    // For other programs: the program folder, always with a trailing separator.
    QString pfad = QDir::toNativeSeparators(umgebung_.programmOrdner);
    // toNativeSeparators runs first, so this check compares native separators. On Windows, C:/Prog
    // becomes C:\Prog\, while a path that already ends in a separator is kept as it is.
    if (!pfad.endsWith(QDir::separator())) {
        pfad += QDir::separator();
    }
    // The value goes to the "Data" group under the key "DataPath".
    QSettings speicher(QStringLiteral("Vespera"), QStringLiteral("Vespera"));
    speicher.beginGroup(QStringLiteral("Data"));
    speicher.setValue(QStringLiteral("DataPath"), pfad);
    speicher.endGroup();
}

bool Bibeltext::Starten()
{
    // The single-instance check runs in main(), before the application object exists.
    aktualisierungGesperrt_ = true;

    ordner_ = OrdnerEinrichten(ZuPfad(umgebung_.programmOrdner),
                               LosungPfadZuDatenordner(ZuPfad(umgebung_.datenOrdner)));
    // This runs before the check, so the path is written even when start-up then fails.
    DatenPfadSpeichern();

    // The message has no parent and is system-modal, because the window is not shown yet. The
    // early return leaves gestartet_ false, so closing the window writes no looks.
    if (const auto fehlt = Startpruefung(ordner_.SystemPfad)) {
        MeldungsAnfrage anfrage;
        // The native separator is passed as a Latin-1 character for the paths in the message.
        anfrage.text = ZuQString(StartpruefungsMeldung(*fehlt, QDir::separator().toLatin1()));
        anfrage.symbol = QMessageBox::Critical;
        anfrage.knoepfe = QMessageBox::Ok;
        anfrage.titel = QString::fromLatin1(ProgrammTitel);
        anfrage.systemmodal = true;
        meldung_(nullptr, anfrage);
        return false;
    }

    einstellungen_.Leeren();
    if (HilfeUndNutzungLaden) {
        HilfeUndNutzungLaden();
    }

    // The previous samples show until they are rebuilt below.
    BeispielseiteLaden();

    // Loads the saved looks and the current one from the system folder into the model.
    EinstellungLaden(ordner_.SystemPfad, einstellungen_);

    // The controls are filled while the lock is still set, so no rebuild runs here; the lock is
    // released right after.
    if (ControlsAktualisierenZuEinst) {
        ControlsAktualisierenZuEinst();
    }
    aktualisierungGesperrt_ = false;
    // Queued events run before and after the rebuild.
    QCoreApplication::processEvents();
    // With the lock now clear, this call really writes both sample files.
    BeispieleAktualisieren();
    QCoreApplication::processEvents();

    // Both page indices start at 0, so these calls pass the early return and show the first pages.
    RegisterEinrichten(1);
    RegisterEinrichtenEinst(1);

    list2_->clear();
    for (const std::string& jahr : JahreslisteAufbauen(ordner_.SystemPfad)) {
        list2_->addItem(ZuQString(jahr));
    }
    // With no years, no row is current, and InternetLosungenErstellen then passes an empty year.
    if (list2_->count() > 0) {
        list2_->setCurrentRow(0);
    }
    if (TestRegisterVorbereiten) {
        TestRegisterVorbereiten();
    }
    if (HilfeEinrichten) {
        HilfeEinrichten();
    }

    // Set only on the successful path; closeEvent saves the looks only when it is set.
    gestartet_ = true;
    return true;
}

void Bibeltext::RegisterEinrichten(int neuindex)
{
    // An index outside 1..4, or the one already shown, changes nothing. Switching from 1 to 2
    // hides pages 1, 3 and 4, refreshes the test years and then shows page 2.
    if (neuindex == aktRegister_ || neuindex < 1 || neuindex > 4) {
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        if (i != neuindex) {
            Karte(i)->hide();
        }
    }
    if (neuindex == 2 && TestJahreAktualisieren) {
        TestJahreAktualisieren();
    }
    Karte(neuindex)->show();
    Karte(neuindex)->raise();
    aktRegister_ = neuindex;
}

void Bibeltext::RegisterEinrichtenEinst(int neuindex)
{
    // Only the current index returns early. An index outside 1..5 hides every settings page and is
    // still stored as current.
    if (neuindex == aktRegisterEinst_) {
        return;
    }
    for (QWidget* karte : karteE_) {
        karte->hide();
    }
    if (neuindex >= 1 && neuindex <= 5) {
        KarteE(neuindex)->show();
        KarteE(neuindex)->raise();
    }
    aktRegisterEinst_ = neuindex;
    // The strip is told its new page with its signals blocked, so Gewechselt does not call back
    // into this method; the blocker ends with the scope.
    const QSignalBlocker sperre(tabStrip3_);
    tabStrip3_->Waehlen(neuindex);
}

void Bibeltext::BeispielseiteLaden()
{
    // A fresh navigation to the frame page. The profile keeps no cache, so the page and
    // both samples are read from disk again: the rebuilt files show at once.
    wb1_->load(Beispielseite(ordner_));
}

void Bibeltext::BeispieleAktualisieren()
{
    // While the lock is set, as during the early part of start-up, nothing is written or reloaded.
    if (aktualisierungGesperrt_) {
        return;
    }
    vespera::BeispieleAktualisieren({ordner_.SystemPfad, aktualisierungGesperrt_},
                                    einstellungen_.AktEinstellung());
    // The frame page is reloaded after the files are written, and only then is the observer told.
    BeispielseiteLaden();
    if (BeispieleBeobachter) {
        BeispieleBeobachter();
    }
}

void Bibeltext::BeispieleAnzeigen()
{
    BeispielseiteLaden();
}

void Bibeltext::AktEinstellungUebernehmen()
{
    // A saved look was chosen or a reset ran: refill the editor, rebuild the previews.
    // While start-up loads the settings the flag stays set, and start-up rebuilds them.
    const bool gesperrt = aktualisierungGesperrt_;
    aktualisierungGesperrt_ = true;
    if (ControlsAktualisierenZuEinst) {
        ControlsAktualisierenZuEinst();
    }
    aktualisierungGesperrt_ = gesperrt;
    BeispieleAktualisieren();
}

void Bibeltext::Liste1Fuellen()
{
    // Blocks currentRowChanged, so refilling and selecting do not call Auswaehlen back into the
    // model.
    const QSignalBlocker sperre(list1_);
    const auto& namen = einstellungen_.List1();
    // The comparison uses the full names stored as item data. Visible names drop the sort prefix,
    // so only the full names tell entries apart.
    bool gleich = list1_->count() == static_cast<int>(namen.size());
    for (int i = 0; gleich && i < list1_->count(); ++i) {
        gleich = list1_->item(i)->data(Qt::UserRole).toByteArray().toStdString() ==
                 namen[static_cast<std::size_t>(i)];
    }
    // Only a new selection: the entries and their scroll position stay.
    if (!gleich) {
        list1_->clear();
        for (const std::string& name : namen) {
            auto* eintrag = new QListWidgetItem(ZuQString(SichtbarerName(name)));
            eintrag->setData(Qt::UserRole, QByteArray::fromStdString(name));
            list1_->addItem(eintrag);
        }
    }
    const int auswahl = einstellungen_.Auswahl();
    // The model reports -1 when no saved look is selected, for example after "Std."; the list then
    // shows no current item and no highlight.
    list1_->setCurrentRow(auswahl);
    if (auswahl < 0) {
        list1_->clearSelection();
    } else {
        // The selected row is scrolled into view, whether the entries were rebuilt or kept.
        list1_->scrollToItem(list1_->item(auswahl));
    }
}

void Bibeltext::StandardwerteWaehlen()
{
    einstellungen_.StandardwerteZuruecksetzen();
}

void Bibeltext::InternetLosungenErstellen()
{
    const QListWidgetItem* jahr = list2_->currentItem();
    // A year counts only when the current item is also selected; otherwise an empty string goes to
    // the run. The text is converted to CP1252 bytes for the core.
    const std::string text = jahr && jahr->isSelected() ? ZuCp1252(jahr->text()) : std::string();
    vespera::InternetLosungenErstellen(ordner_, text, einstellungen_, *this);
}

Antwort Bibeltext::Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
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
    // Ok-only boxes get the Ok button; all others get Yes, No and Cancel.
    anfrage.knoepfe = knoepfe == Knoepfe::Ok
                          ? QMessageBox::StandardButtons(QMessageBox::Ok)
                          : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (Melden(anfrage)) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    case QMessageBox::Ok:
        return Antwort::Ok;
    default:
        // Cancel and any other result count as Ok for an Ok-only box and as Abbrechen otherwise.
        return knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Abbrechen;
    }
}

QMessageBox::StandardButton Bibeltext::Melden(const MeldungsAnfrage& anfrage)
{
    // The box gets the window as parent only once the window is visible; during start-up it has
    // none.
    return meldung_(isVisible() ? this : nullptr, anfrage);
}

void Bibeltext::HyperlinkSeiteZeigen(vespera::HyperlinkFeld feld)
{
    // Settings page 3 holds the hyperlink fields. A null field, when no editor exists, gets no
    // focus.
    RegisterEinrichtenEinst(3);
    if (QLineEdit* text = HyperlinkFeld(feld)) {
        text->setFocus();
    }
}

void Bibeltext::JahreslisteFokussieren()
{
    list2_->setFocus();
}

void Bibeltext::Sperren(int maximum)
{
    // gesperrt_ records that a wait cursor was pushed, so Entsperren restores it exactly once.
    gesperrt_ = true;
    tabStrip1_->setEnabled(false);
    karte_[0]->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // QProgressBar ignores values outside 0..maximum, so each value Fortschritt passes should lie
    // in this range.
    progress1_->setRange(0, maximum);
    progress1_->setValue(0);
    progress1_->show();
    // repaint paints at once instead of queueing an update.
    progress1_->repaint();
}

void Bibeltext::Fortschritt(int wert)
{
    progress1_->setValue(wert);
    progress1_->repaint();
    if (FortschrittBeobachter) {
        FortschrittBeobachter(wert);
    }
}

void Bibeltext::Entsperren()
{
    progress1_->hide();
    progress1_->setValue(0);
    tabStrip1_->setEnabled(true);
    // BefErstellen is enabled here whatever disabled it, although Sperren leaves it alone.
    befErstellen_->setEnabled(true);
    karte_[0]->setEnabled(true);
    // Without a preceding Sperren, the cursor stack is left untouched.
    if (gesperrt_) {
        QApplication::restoreOverrideCursor();
        gesperrt_ = false;
    }
}

Zeitpunkt Bibeltext::Jetzt()
{
    // The current local date and time, split into its six fields.
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDate tag = jetzt.date();
    const QTime zeit = jetzt.time();
    return {tag.year(), tag.month(), tag.day(), zeit.hour(), zeit.minute(), zeit.second()};
}

void Bibeltext::closeEvent(QCloseEvent* ereignis)
{
    // Ignoring the event keeps the window open, and the user can close it again after the run.
    if (gesperrt_) {
        // A run is writing (a message of the run may be open): the window stays until the
        // run has ended, so the run's pages and entry are complete when the looks are saved.
        ereignis->ignore();
        return;
    }
    if (gestartet_) {
        // The looks are saved only after a successful Starten.
        EinstellungSpeichern(ordner_.SystemPfad, einstellungen_);
    }
    ereignis->accept();
}

void Bibeltext::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // Resizes and repositions the window each time it is shown.
    Einpassen();
}

void Bibeltext::changeEvent(QEvent* ereignis)
{
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::WindowStateChange) {
        const auto* wechsel = static_cast<QWindowStateChangeEvent*>(ereignis);
        // Only a return from the minimised state triggers a new fit.
        if ((wechsel->oldState() & Qt::WindowMinimized) && !isMinimized()) {
            Einpassen();
        }
    }
}

void Bibeltext::Einpassen()
{
    // A minimised or maximised window keeps its geometry.
    if (isMinimized() || isMaximized()) {
        return;
    }
    const QSize innen(tabStrip1_->geometry().right() + 1, tabStrip1_->geometry().bottom() + 1);
    // The inner size is fixed to the strip's extent before the position is worked out.
    setFixedSize(innen);
    const QScreen* bildschirm = screen();
    // Without a screen, the size is still fixed but the window is not moved.
    if (!bildschirm) {
        return;
    }
    const QRect arbeit = bildschirm->availableGeometry();
    // The frame's share is the window's outer size minus its inner size.
    const QSize rahmen = frameGeometry().size() - geometry().size();
    const QSize aussen = innen + rahmen;
    // Each axis is offset from the work area's origin by MittigerVersatz, computed from the work
    // area's size and the window's outer size.
    move(arbeit.x() + MittigerVersatz(arbeit.width(), aussen.width()),
         arbeit.y() + MittigerVersatz(arbeit.height(), aussen.height()));
}

} // namespace vespera
