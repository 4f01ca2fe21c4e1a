/*
 * Builds and runs the creation page on a given page widget. It holds a web-view preview with its
 * own non-caching profile and a five-tab settings register with one hidden card per tab. It also
 * has the saved-look list with its buttons, import, output form and congregation fields, the year
 * list and the run's progress bar. The constructor builds these in a fixed order, then hands the
 * cards and register to an Einstellungseditor and wires its changes to BeispieleVeraltet. Outside
 * code then fills the lists, shows the yearly reminder, locks the page during a run, and registers
 * stretching and tab order. FormUndGemeindeLaden must run before changes to the output form are
 * stored.
 */
#include "erstellseite/Erstellseite.h"

#include "editor/Einstellungseditor.h"
#include "editor/Kontrastwarnung.h"
#include "vorschau/Vorschauaktualisierung.h"

#include "gemeinsam/Auswahlliste.h"
#include "gemeinsam/Benennung.h"
#include "gemeinsam/Browsermenue.h"
#include "gemeinsam/Browserprofil.h"
#include "gemeinsam/Dehnung.h"
#include "gemeinsam/Registerleiste.h"
#include "gemeinsam/Textumwandlung.h"

#include "plattform/Arbeitsordner.h"

#include "modern/Seiten.h"
#include "preview/Beispielseiten.h"
#include "settings/Einstellungsliste.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <initializer_list>

namespace vespera {

namespace {

// The samples' frame file, joined onto the folder's system path, as the file URL the preview
// loads.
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
    // Two crossing red strokes with round ends form an X inside the 16×16 picture.
    maler.setPen(QPen(QColor(176, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    maler.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return QIcon(bild);
}

QIcon SpeichernBild()
{
    // A dark-blue square with a white field at the top and a grey field at the bottom.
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

Erstellseite::Erstellseite(Seitenumgebung umgebung, QWidget* seite, QObject* eltern)
    : QObject(eltern), umgebung_(std::move(umgebung)), seite_(seite)
{
    setObjectName(QStringLiteral("Erstellseite"));
    // The order matters: the preview must exist before its contrast warning, the cards before the
    // editor takes them, and the save and delete buttons before they are connected below.
    VorschauAufbauen(seite);
    EinstellungsregisterAufbauen(seite);
    GespeicherteAufbauen(seite);
    LaufAufbauen(seite);
    FormUndGemeindeAufbauen(seite);

    // The look editor on the five settings pages; its changes rebuild the previews.
    editor_ = new Einstellungseditor(umgebung_, einstellungsseiten_, einstellungsregister_, this);
    // From here on the editor keeps the warning current as the look changes.
    editor_->KontrastwarnungVerbinden(kontrastwarnung_);
    // Only a change that affects the previews (true) marks the samples stale; false is ignored
    // here.
    connect(editor_, &Einstellungseditor::EinstellungGeaendert, this, [this](bool vorschau) {
        if (vorschau) {
            emit BeispieleVeraltet();
        }
    });
    // With editor_ as receiver, these connections end when the destructor deletes the editor.
    connect(speichern_, &QPushButton::clicked, editor_,
            &Einstellungseditor::EinstellungSpeichernUnter);
    connect(loeschen_, &QPushButton::clicked, editor_, &Einstellungseditor::EinstellungLoeschen);
}

Erstellseite::~Erstellseite()
{
    // The editor's handlers write into the look; it goes first. The preview's page must
    // go before the profile it was made with.
    delete editor_;
    editor_ = nullptr;
    delete vorschau_;
    vorschau_ = nullptr;
}

void Erstellseite::VorschauAufbauen(QWidget* seite)
{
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
    // As the view's child, the page is deleted with vorschau_ in the destructor, before profil_.
    vorschau_->setPage(new QWebEnginePage(profil_, vorschau_));
    vorschau_->setAccessibleName(
        QStringLiteral("Vorschau der Losungs-Seite und der Kalender-Seite"));
    BrowserEinrichten(vorschau_);
    // Drives the view with the sample frame; its Gezeigt signal is passed on as VorschauGezeigt.
    vorschauAktualisierung_ =
        new Vorschauaktualisierung(vorschau_, Beispielseite(*umgebung_.ordner), this);
    connect(vorschauAktualisierung_, &Vorschauaktualisierung::Gezeigt, this,
            &Erstellseite::VorschauGezeigt);
    // Example: load A is cut short by load B, so A ends false while B is still loading and nothing
    // is sent; B then ends true and VorschauGeladen goes out once. A failure with nothing else
    // loading is still reported.
    connect(vorschau_, &QWebEngineView::loadFinished, this, [this](bool erfolgreich) {
        // A load that a newer one replaced does not count.
        if (erfolgreich || !vorschau_->page()->isLoading()) {
            emit VorschauGeladen();
        }
    });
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
    // Tab focus lets keyboard users reach the link, as the text interaction flags allow.
    erinnerungLabel_->setFocusPolicy(Qt::TabFocus);
    erinnerungLabel_->setAutoFillBackground(true);
    erinnerungLabel_->setMargin(2);
    {
        // Uses the tooltip colours so the reminder stands out from the page.
        QPalette farben = erinnerungLabel_->palette();
        farben.setColor(QPalette::Window, farben.color(QPalette::ToolTipBase));
        farben.setColor(QPalette::WindowText, farben.color(QPalette::ToolTipText));
        erinnerungLabel_->setPalette(farben);
    }
    // Hidden until ErinnerungZeigen gets a reminder; ErinnerungPlatzieren shrinks the preview only
    // while it shows.
    erinnerungLabel_->hide();
    connect(erinnerungLabel_, &QLabel::linkActivated, this, &Erstellseite::ErinnerungGewaehlt);
}

void Erstellseite::EinstellungsregisterAufbauen(QWidget* seite)
{
    // Five tab titles; tab n (counting from 1) belongs to card n−1 in RegisterEinrichtenEinst.
    einstellungsregister_ =
        new Registerleiste({QStringLiteral("Losung und Lehrtext"), QStringLiteral("Titelzeilen"),
                            QStringLiteral("Hyperlinks"), QStringLiteral("Scrollbar"),
                            QStringLiteral("Bibeltextanzeige")},
                           umgebung_.platzierung.HoeheInPixeln(360), seite);
    einstellungsregister_->setObjectName(QStringLiteral("TabStrip3"));
    einstellungsregister_->Leiste()->setAccessibleName(QStringLiteral("Einstellungsseiten"));
    Platzieren(einstellungsregister_, 0, 4560, 8175, 3015);
    // All cards share one spot and start hidden; only RegisterEinrichtenEinst shows one at a time.
    // Their names run KarteE1, KarteE2, ….
    for (std::size_t i = 0; i < einstellungsseiten_.size(); ++i) {
        auto* karte = new QWidget(seite);
        karte->setObjectName(QStringLiteral("KarteE%1").arg(i + 1));
        Platzieren(karte, 120, 4920, 7935, 2535);
        karte->hide();
        einstellungsseiten_[i] = karte;
    }
    // Both signals lead to the same slot; its early return for the current tab makes a second
    // signal for the same tab harmless.
    connect(einstellungsregister_, &Registerleiste::Gedrueckt, this,
            &Erstellseite::RegisterEinrichtenEinst);
    connect(einstellungsregister_, &Registerleiste::Gewechselt, this,
            &Erstellseite::RegisterEinrichtenEinst);
}

void Erstellseite::GespeicherteAufbauen(QWidget* seite)
{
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
    // Sized from the frame's size at this point, 2 px inside on every side, so the sunken border
    // stays visible around the list.
    gespeichert_->setGeometry(2, 2, gespeichertRahmen_->width() - 4,
                              gespeichertRahmen_->height() - 4);
    Benennen(gespeichertLabel_, gespeichert_);
    // The chosen row goes straight to the look list, which makes that saved look current.
    connect(gespeichert, &Auswahlliste::Gewaehlt, this,
            [this](int zeile) { umgebung_.einstellungen->Auswaehlen(zeile); });

    // "Std.": the standard look becomes current, no saved look is selected.
    standard_ = new QPushButton(QStringLiteral("Std."), seite);
    standard_->setObjectName(QStringLiteral("Command6"));
    standard_->setToolTip(QStringLiteral("Alle Einstellungen auf Standardwerte zurücksetzen"));
    standard_->setAccessibleName(QStringLiteral("Standardwerte"));
    Platzieren(standard_, 10920, 4560, 735, 375);
    connect(standard_, &QPushButton::clicked, this,
            [this] { umgebung_.einstellungen->StandardwerteZuruecksetzen(); });

    anzeigeAktualisieren_ = new QPushButton(QStringLiteral("Akt."), seite);
    anzeigeAktualisieren_->setObjectName(QStringLiteral("Command7"));
    anzeigeAktualisieren_->setToolTip(QStringLiteral("Anzeige der Beispielseiten aktualisieren"));
    anzeigeAktualisieren_->setAccessibleName(QStringLiteral("Anzeige aktualisieren"));
    Platzieren(anzeigeAktualisieren_, 10920, 5040, 735, 375);
    // Reloads the samples through the preview updater without rebuilding them.
    connect(anzeigeAktualisieren_, &QPushButton::clicked, this, &Erstellseite::BeispielseiteLaden);

    // The delete and save buttons show only drawn icons; their accessible names give screen
    // readers the text.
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
}

void Erstellseite::LaufAufbauen(QWidget* seite)
{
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
    connect(erstellen_, &QPushButton::clicked, this, &Erstellseite::ErstellenGewuenscht);
}

void Erstellseite::FormUndGemeindeAufbauen(QWidget* seite)
{
    // In the strip between the saved looks and the progress bar, beside the year list: the
    // import, and below it the form of the pages the run writes.
    importieren_ = new QPushButton(QStringLiteral("Losungen &importieren…"), seite);
    importieren_->setObjectName(QStringLiteral("BefImportieren"));
    importieren_->setAccessibleName(QStringLiteral("Losungen importieren"));
    importieren_->setToolTip(QStringLiteral(
        "Losungen eines neuen Jahres aus dem Download des Verlags (ZIP, XML oder Text) übernehmen"));
    Platzieren(importieren_, 8280, 6045, 2535, 285);
    connect(importieren_, &QPushButton::clicked, this, &Erstellseite::ImportierenGewuenscht);

    ausgabeformLabel_ = new QLabel(QStringLiteral("Ausgabef&orm:"), seite);
    ausgabeformLabel_->setObjectName(QStringLiteral("LabelAusgabeform"));
    Platzieren(ausgabeformLabel_, 8280, 6345, 1080, 285);
    ausgabeform_ = new QComboBox(seite);
    ausgabeform_->setObjectName(QStringLiteral("ComboAusgabeform"));
    // Row 0 is Klassisch and row 1 is Modern. FormUndGemeindeLaden picks by row and
    // GewaehlteAusgabeform reads the data, so the two must stay in step.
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
    // AusgabeformGewaehlt ignores changes until FormUndGemeindeLaden has set geladen_.
    connect(ausgabeform_, &QComboBox::currentIndexChanged, this,
            &Erstellseite::AusgabeformGewaehlt);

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
    // textEdited fires only on the user's edits, not on setText, so loading the stored name
    // neither stores it again nor marks the samples stale.
    connect(gemeinde_, &QLineEdit::textEdited, this, [this] {
        // The cleaned name is stored on every keystroke, while the field keeps what was typed.
        plattform::GemeindeMerken(GewaehlteGemeinde());
        // The modern samples show the name; the classic pages have no place for it.
        if (GewaehlteAusgabeform() == Ausgabeform::Modern) {
            emit BeispieleVeraltet();
        }
    });
}

void Erstellseite::RegisterEinrichtenEinst(int neuindex)
{
    // Repeated signals for the tab already shown change nothing.
    if (neuindex == aktRegisterEinst_) {
        return;
    }
    for (QWidget* karte : einstellungsseiten_) {
        karte->hide();
    }
    // Any index outside 1 to 5 leaves all cards hidden but is still recorded. Example: 3
    // ("Hyperlinks") shows einstellungsseiten_[2].
    if (neuindex >= 1 && neuindex <= 5) {
        QWidget* seite = einstellungsseiten_[static_cast<std::size_t>(neuindex - 1)];
        seite->show();
        seite->raise();
    }
    aktRegisterEinst_ = neuindex;
    // Keeps Waehlen from emitting Gedrueckt or Gewechselt back into this slot.
    const QSignalBlocker sperre(einstellungsregister_);
    einstellungsregister_->Waehlen(neuindex);
}

void Erstellseite::HyperlinkFeldZeigen(HyperlinkFeld feld)
{
    // Tab 3 is the "Hyperlinks" page; the field gets focus only when the editor has one for feld.
    RegisterEinrichtenEinst(3);
    if (QLineEdit* text = editor_->HyperlinkFeld(feld)) {
        text->setFocus();
    }
}

void Erstellseite::BeispielseiteLaden()
{
    vorschauAktualisierung_->Neuladen();
}

void Erstellseite::BeispieleZeigen(const Beispieltexte& texte)
{
    vorschauAktualisierung_->Zeigen(ZuQString(texte.Losung), ZuQString(texte.Kalender));
}

void Erstellseite::FormUndGemeindeLaden()
{
    {
        // Blocks currentIndexChanged so loading the stored form does not count as the user's
        // choice.
        const QSignalBlocker sperre(ausgabeform_);
        ausgabeform_->setCurrentIndex(plattform::AusgabeformLesen() == Ausgabeform::Modern ? 1 : 0);
        gemeinde_->setText(QString::fromStdString(plattform::GemeindeLesen()));
        // Cursor at position 0 keeps the start of a long name in view.
        gemeinde_->setCursorPosition(0); // the name's beginning in sight
    }
    // Only after this are form choices stored and the samples marked stale.
    geladen_ = true;
}

std::string Erstellseite::GewaehlteGemeinde() const
{
    return modern::GemeindeBereinigen(gemeinde_->text().toStdString());
}

Ausgabeform Erstellseite::GewaehlteAusgabeform() const
{
    // Any data other than Modern's value falls back to Klassisch.
    return ausgabeform_->currentData().toInt() == static_cast<int>(Ausgabeform::Modern)
               ? Ausgabeform::Modern
               : Ausgabeform::Klassisch;
}

void Erstellseite::AusgabeformGewaehlt()
{
    if (!geladen_) {
        return;
    }
    plattform::AusgabeformMerken(GewaehlteAusgabeform());
    emit BeispieleVeraltet();
}

void Erstellseite::Liste1Fuellen()
{
    // Blocks the list's signals while rows and selection change, so filling it never calls
    // Auswaehlen again.
    const QSignalBlocker sperre(gespeichert_);
    const auto& namen = umgebung_.einstellungen->List1();
    // Compares the full names (with sort prefix) in item data against List1. Example: three items
    // matching three names leave the rows alone, and only the selection below moves.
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
    // An Auswahl of −1 leaves no current row, and clearSelection also removes the mark.
    const int auswahl = umgebung_.einstellungen->Auswahl();
    gespeichert_->setCurrentRow(auswahl);
    if (auswahl < 0) {
        gespeichert_->clearSelection();
    } else {
        gespeichert_->scrollToItem(gespeichert_->item(auswahl));
    }
}

void Erstellseite::JahreslisteFuellen(const std::vector<Jahresstand>& jahre, const QString& auswahl)
{
    // Rebuilt every time; the entry whose year equals auswahl becomes current and is scrolled into
    // view.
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

void Erstellseite::JahreAnzeigen(const std::vector<Jahresstand>& jahre, const QString& auswahl)
{
    JahreslisteFuellen(jahre, auswahl);
    // When no entry matched auswahl, the first row becomes current; an empty list leaves none.
    if (!jahre.empty() && !jahre_->currentItem()) {
        jahre_->setCurrentRow(0);
    }
}

QString Erstellseite::JahrDesEintrags(const QListWidgetItem* eintrag)
{
    return eintrag ? eintrag->data(Qt::UserRole).toString() : QString();
}

QString Erstellseite::GewaehltesJahr() const
{
    const QListWidgetItem* jahr = jahre_->currentItem();
    // An entry that is current but not selected counts as no choice and gives an empty string.
    return jahr && jahr->isSelected() ? JahrDesEintrags(jahr) : QString();
}

void Erstellseite::JahreslisteFokussieren()
{
    jahre_->setFocus();
}

void Erstellseite::JahrZumErstellen(const QString& jahr)
{
    // The loop does not stop at a match; if years repeat, the last matching row ends up current.
    for (int zeile = 0; zeile < jahre_->count(); ++zeile) {
        if (JahrDesEintrags(jahre_->item(zeile)) == jahr) {
            jahre_->setCurrentRow(zeile);
            jahre_->scrollToItem(jahre_->item(zeile));
        }
    }
    // Focus on the create button, so the next key press acts on it.
    erstellen_->setFocus();
}

void Erstellseite::ErinnerungZeigen(const std::optional<Jahreshinweis>& erinnerung)
{
    // The link target is always "aktion"; only its text varies with the kind of reminder. Texts
    // are HTML-escaped because the label shows rich text.
    if (erinnerung) {
        QString aktion;
        switch (erinnerung->art) {
        case Hinweisart::DatenFehlen:
        case Hinweisart::NurBeispieldaten:
            aktion = QStringLiteral("Losungen importieren…");
            break;
        case Hinweisart::NichtErstellt:
            aktion = QStringLiteral("%1 zum Erstellen wählen").arg(ZuQString(erinnerung->jahr));
            break;
        case Hinweisart::NichtHochgeladen:
            aktion = QStringLiteral("Hochladen…");
            break;
        }
        const QString text = ZuQString(erinnerung->text);
        erinnerungLabel_->setText(QStringLiteral("%1: <a href=\"aktion\">%2</a>")
                                      .arg(text.toHtmlEscaped(), aktion.toHtmlEscaped()));
        erinnerungLabel_->setToolTip(text);
        erinnerungLabel_->setAccessibleName(QStringLiteral("Hinweis"));
        // Screen readers get the reminder and its action as one description.
        erinnerungLabel_->setAccessibleDescription(text + QStringLiteral(": ") + aktion);
    }
    // Without a reminder the label hides and keeps its last text.
    erinnerungLabel_->setVisible(erinnerung.has_value());
}

void Erstellseite::ErinnerungAusfuehren(const Jahreshinweis& erinnerung)
{
    const QString jahr = ZuQString(erinnerung.jahr);
    switch (erinnerung.art) {
    case Hinweisart::DatenFehlen:
    case Hinweisart::NurBeispieldaten:
        emit ImportierenGewuenscht();
        break;
    case Hinweisart::NichtErstellt:
        JahrZumErstellen(jahr);
        break;
    case Hinweisart::NichtHochgeladen:
        emit WebspaceGewuenscht(jahr);
        break;
    }
}

bool Erstellseite::ErinnerungSichtbar() const
{
    // isHidden rather than isVisible, so this is true even while the page itself is not shown.
    return !erinnerungLabel_->isHidden();
}

// Places the label from the preview's current geometry, so the preview is expected at its full
// height. The label's bottom meets the preview's bottom; while the label shows, the preview gives
// up its height plus HoeheInPixeln(45) as a gap.
void Erstellseite::ErinnerungPlatzieren()
{
    // Under the previews, as wide as they are; they keep the rest of their height.
    const QRect vorschau = vorschau_->geometry();
    const int hoehe = umgebung_.platzierung.HoeheInPixeln(285);
    erinnerungLabel_->setGeometry(vorschau.left(), vorschau.bottom() + 1 - hoehe, vorschau.width(),
                                  hoehe);
    if (!erinnerungLabel_->isHidden()) {
        vorschau_->setGeometry(
            vorschau.adjusted(0, 0, 0, -hoehe - umgebung_.platzierung.HoeheInPixeln(45)));
    }
}

void Erstellseite::LaufSperren(int maximum)
{
    // Disabling the page disables every control on it until LaufEntsperren.
    seite_->setEnabled(false);
    fortschritt_->setRange(0, maximum);
    fortschritt_->setValue(0);
    fortschritt_->show();
}

void Erstellseite::LaufFortschritt(int wert)
{
    fortschritt_->setValue(wert);
}

void Erstellseite::LaufEntsperren()
{
    fortschritt_->hide();
    fortschritt_->setValue(0);
    // The create button is re-enabled on its own as well, because a widget disabled directly stays
    // disabled when its page is enabled again.
    erstellen_->setEnabled(true);
    seite_->setEnabled(true);
}

void Erstellseite::DehnungMerken(Dehnung& dehnung) const
{
    // Only the preview grows both ways; the calendar label moves right, and the register with its
    // cards moves down.
    dehnung.Merken(vorschau_, Breiter | Hoeher);
    dehnung.Merken(kalenderVorschauLabel_, NachRechts);
    dehnung.Merken(einstellungsregister_, NachUnten);
    for (QWidget* karte : einstellungsseiten_) {
        dehnung.Merken(karte, NachUnten);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             gespeichertLabel_, gespeichertRahmen_, standard_, anzeigeAktualisieren_, loeschen_,
             speichern_, importieren_, ausgabeformLabel_, ausgabeform_, gemeindeLabel_, gemeinde_,
             fortschritt_, jahre_, erstellen_}) {
        // The right-hand column keeps its size and moves right and down with the window.
        dehnung.Merken(w, NachRechts | NachUnten);
    }
}

void Erstellseite::Tabfolge(QWidget* davor)
{
    // The controls of each settings page follow in the order the editor built them.
    std::vector<QWidget*> folge{davor, erinnerungLabel_, einstellungsregister_->Leiste()};
    for (QWidget* karte : einstellungsseiten_) {
        // The focus chain is a ring, so the walk ends when it comes back round to the card;
        // widgets that are not inside the card are skipped.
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
    // Linking each pair in turn fixes the whole order as one chain.
    for (std::size_t i = 1; i < folge.size(); ++i) {
        QWidget::setTabOrder(folge[i - 1], folge[i]);
    }
}

} // namespace vespera
