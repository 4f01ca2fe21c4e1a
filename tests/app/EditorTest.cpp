// The look editor on the offscreen platform: handlers of the settings pages, the fill
// from a record, the buttons of the saved looks and the save dialog.

#include "hauptfenster/Hauptfenster.h"
#include "editor/EinstellungSpeichernDialog.h"
#include "editor/Einstellungseditor.h"
#include "Fensterhilfen.h"
#include "farbliste/Farbliste.h"
#include "gemeinsam/Registerleiste.h"
#include "gemeinsam/Platzierung.h"
#include "editor/Kontrastwarnung.h"

#include "preview/Beispielseiten.h"
#include "settings/Standardwerte.h"
#include "text/Text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>

namespace vespera {

// Failure messages of QCOMPARE on records: every field, in file order.
char* toString(const Einstellung& e)
{
    // The output is one line with labelled groups. The eight scrollbar colours form one comma
    // list. The three blank-line switches are printed with no separator, so 0, 1, 0 shows as
    // "010". Text fields are quoted, so a trailing blank stays visible in the failure message.
    std::ostringstream aus;
    aus << "Name=\"" << e.Name << "\" BibelLinks=" << e.BibelLinks
        << " BibelAusrichtung=" << e.BibelAusrichtung << " BibelQuelle=\"" << e.BibelQuelle
        << "\" BibelFenster=" << e.BibelFenster << " BibelUebersetzungen=\""
        << e.BibelUebersetzungen << "\" Reserve=" << e.Reserve << " Sb=" << e.SbGrundfarbe << ","
        << e.SbLinie1 << "," << e.SbPfeilfarbe << "," << e.SbLinie4 << "," << e.SbFace << ","
        << e.SbLinie2 << "," << e.SbLinie3 << "," << e.SbHintergrund
        << " Schriftfamilie=" << e.Schriftfamilie << " Schriftfarbe=" << e.Schriftfarbe
        << " SchriftGross=" << e.SchriftGross << " Hintergrundfarbe=" << e.Hintergrundfarbe
        << " TextAusrichtung=" << e.TextAusrichtung << " Leerzeilen=" << e.LeerzeileVorLosung
        << e.LeerzeileVorLehrtext << e.LeerzeileNachLehrtext
        << " TitelSchriftfarbe=" << e.TitelSchriftfarbe << " Titel=" << e.Titel1Hintergrund << ","
        << e.Titel2Hintergrund << " ZeileZumKalender=" << e.ZeileZumKalender
        << " ZeileTagZurueck=" << e.ZeileTagZurueck << " Druckformatseiten=" << e.Druckformatseiten
        << " Pfeile=" << e.Pfeile << " Kalenderzeilen=" << e.KalenderZeile1 << e.KalenderZeile2
        << " Hyperlinkfarbe=" << e.Hyperlinkfarbe << " LinkAusrichtung=" << e.LinkAusrichtung
        << " Startseite=" << e.StartseiteLink << ",\"" << e.StartseiteDatei << "\","
        << e.StartseiteFenster << " Frameset=" << e.FramesetNachladen << ",\"" << e.FramesetDatei
        << "\" Datenschutz=" << e.DatenschutzLink << ",\"" << e.DatenschutzDatei << "\","
        << e.DatenschutzFenster;
    // QTest frees the returned pointer with delete[], so the text must be copied with qstrdup. The
    // std::string built above is a temporary and is gone when this statement ends.
    return qstrdup(aus.str().c_str());
}

} // namespace vespera

using namespace vespera;
using namespace vespera::test;

namespace {

// A started, shown window that counts the rebuilds of its previews.
struct Fenster {
    // It is declared before f, so it is built first and destroyed last. The window started on its
    // folders is therefore destroyed while those folders still exist.
    Testumgebung umgebung;
    // It answers the window's message boxes. A test puts replies into antworten and reads the
    // questions that were asked from gesehen.
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    // It stays null until Starten succeeds. Every other member uses it without checking.
    std::unique_ptr<Hauptfenster> f;
    // It counts BeispieleErneuert signals. Start-up and Anlegen also rebuild the previews, so each
    // test sets it to 0 just before the action whose rebuilds it counts.
    int neubauten = 0;

    // Call this before any other member. It returns false when the window could not be started,
    // and the test then stops at its QVERIFY.
    bool Starten()
    {
        f = Gestartet(umgebung, meldungen.Funktion());
        if (!f) {
            return false;
        }
        // The connection has no context object, so it lasts as long as f. This struct owns f, so
        // the captured pointer lives at least as long as the connection.
        QObject::connect(f.get(), &Hauptfenster::BeispieleErneuert, [this] { ++neubauten; });
        return true;
    }

    // This is the window's live list of saved looks, not a copy. Selection, slots and entries read
    // through it show the window's current state.
    Einstellungsliste& Liste() { return f->Einstellungen(); }
    // This is a reference to the record the editor edits. Reading it right after an action shows
    // what the handlers stored.
    Einstellung& Akt() { return f->Einstellungen().AktEinstellung(); }

    // The template lets one lookup serve any control type. A name whose control has a different
    // type gives null.
    template <class T>
    T* Control(const QString& name) const
    {
        // findChild searches all descendants of the window, on every page. Callers use the result
        // directly and so rely on the control existing.
        return f->findChild<T*>(name);
    }
    // This is a shorthand for the switches, which AusControls and FreigabeFehler read by name.
    QCheckBox* Kasten(const QString& name) const { return Control<QCheckBox>(name); }

    // Chooses the entry of that visible name, as a click in the list does.
    bool Waehlen(const std::string& sichtbar)
    {
        // A negative position means the name is not in the list. The list widget is then left
        // untouched and the caller's QVERIFY fails.
        const int position = Liste().EintragZuText(Voll(sichtbar));
        if (position < 0) {
            return false;
        }
        // Changing the current row goes through the same selection handling as a click. That
        // handling fills the editor, and Auswahl must then name this row.
        Finden<QListWidget>(*f, "List1")->setCurrentRow(position);
        // False here means the row changed but the list of saved looks did not follow.
        return Liste().Auswahl() == position;
    }

    // Adds `look` as a saved look of that name and chooses it.
    void Anlegen(Einstellung look, const std::string& sichtbar)
    {
        // The name is replaced, so the same record can be added under several names, as the test
        // does with AllesAn.
        look.Name = Voll(sichtbar);
        // SlotAnhaengen returns what Auswaehlen takes. Choosing it fills the editor and rebuilds
        // the previews once, which waehlen_fuelltJedesControl counts.
        Liste().Auswaehlen(Liste().SlotAnhaengen(look));
    }

    // The saved look of that full name (slot 0, the empty record, when there is none).
    const Einstellung& Slot(const std::string& vollerName) const
    {
        // The stored vector has the empty record at index 0. A slot number therefore indexes it
        // directly.
        const auto& looks = f->Einstellungen().GespeicherteEinstellungen();
        // An unknown name gives slot 0. A look that is missing then compares as the empty record
        // instead of failing here.
        return looks[static_cast<std::size_t>(f->Einstellungen().SlotZuText(vollerName))];
    }
};

// One key press with its text, as a keyboard sends it (also letters beyond ASCII).
void Tippen(QWidget* ziel, const QString& zeichen)
{
    // Press and release go straight to the widget through sendEvent, so no focus and no active
    // window are needed. The line edit's handlers run before this returns, so the stored value can
    // be checked right after each key.
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
    QApplication::sendEvent(ziel, &loslassen);
}

// The radio groups are named name_0 to name_2. This returns the index of the first checked one, so
// Option1_1 checked gives 1. With none of the three checked it returns -1, which then fails the
// comparison with the record.
int Gewaehlt(const Fenster& w, const QString& name)
{
    for (int i = 0; i < 3; ++i) {
        const auto* knopf = w.Control<QAbstractButton>(name + QStringLiteral("_%1").arg(i));
        if (knopf && knopf->isChecked()) {
            return i;
        }
    }
    return -1;
}

std::string Text(const Fenster& w, const QString& name)
{
    // The field's text is converted with Utf8ZuCp1252 so it compares with the record's byte
    // strings. That includes the non-ASCII file name in AllesAn.
    return Utf8ZuCp1252(w.Control<QLineEdit>(name)->text().toStdString());
}

// What the controls show, read back into a record (Name and Reserve from `akt`).
Einstellung AusControls(const Fenster& w, const Einstellung& akt)
{
    // Each reader looks its control up by name on every call, and each one assumes the control
    // exists. A switch reads as 1 when checked and 0 otherwise.
    const auto kasten = [&](const char* name) -> std::int16_t {
        return w.Kasten(QString::fromLatin1(name))->isChecked() ? 1 : 0;
    };
    const auto farbe = [&](const char* name) -> std::int16_t {
        return static_cast<std::int16_t>(
            w.Control<NetFarben>(QString::fromLatin1(name))->Colorindex());
    };
    const auto sb = [&](int i) -> std::int16_t {
        return static_cast<std::int16_t>(
            w.Control<SbFarben>(QStringLiteral("SbFarben1_%1").arg(i))->Colorindex());
    };
    const auto combo = [&](const char* name) -> std::int16_t {
        return static_cast<std::int16_t>(
            w.Control<QComboBox>(QString::fromLatin1(name))->currentIndex());
    };
    // Name and Reserve have no control, so they are copied from akt. A QCOMPARE against a stored
    // look then tests only what the controls show.
    Einstellung e;
    e.Name = akt.Name;
    e.Reserve = akt.Reserve;
    e.BibelLinks = kasten("baCheck1");
    e.BibelAusrichtung = static_cast<std::int16_t>(Gewaehlt(w, QStringLiteral("baOption1")));
    e.BibelQuelle = Text(w, QStringLiteral("baTextQuelle"));
    e.BibelFenster = combo("baCombo1");
    // The translation text is rebuilt in box order: each checked box's caption followed by a
    // slash. Both checked gives "UE/LB/", and neither checked gives an empty string.
    for (const char* box : {"baCheckBibel_2", "baCheckBibel_9"}) {
        if (w.Kasten(QString::fromLatin1(box))->isChecked()) {
            e.BibelUebersetzungen += w.Kasten(QString::fromLatin1(box))->text().toStdString() + "/";
        }
    }
    // The eight scrollbar lists are numbered by their place, not by the record's field order. For
    // example, SbFarben1_6 holds SbLinie1 and SbFarben1_4 holds SbLinie3.
    e.SbGrundfarbe = sb(0);
    e.SbPfeilfarbe = sb(1);
    e.SbFace = sb(2);
    e.SbHintergrund = sb(3);
    e.SbLinie3 = sb(4);
    e.SbLinie4 = sb(5);
    e.SbLinie1 = sb(6);
    e.SbLinie2 = sb(7);
    // The current row carries the family code in UserRole, which is not its row number. With no
    // current row the field reads -1.
    const QListWidgetItem* schrift =
        w.Control<QListWidget>(QStringLiteral("ListSchriftLosung"))->currentItem();
    e.Schriftfamilie =
        static_cast<std::int16_t>(schrift ? schrift->data(Qt::UserRole).toInt() : -1);
    e.Schriftfarbe = farbe("NetFarben6");
    e.SchriftGross = kasten("Check6");
    e.Hintergrundfarbe = farbe("NetFarben5");
    e.TextAusrichtung = static_cast<std::int16_t>(Gewaehlt(w, QStringLiteral("Option1")));
    e.LeerzeileVorLosung = kasten("Check4");
    e.LeerzeileVorLehrtext = kasten("Check5");
    e.LeerzeileNachLehrtext = kasten("Check9");
    e.TitelSchriftfarbe = farbe("NetFarben7");
    e.Titel1Hintergrund = farbe("NetFarben3");
    e.Titel2Hintergrund = farbe("NetFarben4");
    e.ZeileZumKalender = kasten("Check7");
    e.ZeileTagZurueck = kasten("Check8");
    e.Druckformatseiten = kasten("Check1");
    // The arrow group stores 1 or 9, not a button index. With neither button checked it reads 0.
    // AllesAn uses 9 and AllesAus uses 1, so each button is checked once in the back-and-forth.
    e.Pfeile = w.Control<QRadioButton>(QStringLiteral("Option3_0"))->isChecked()   ? 1
               : w.Control<QRadioButton>(QStringLiteral("Option3_1"))->isChecked() ? 9
                                                                                   : 0;
    e.KalenderZeile1 = kasten("Check10");
    e.KalenderZeile2 = kasten("Check11");
    e.Hyperlinkfarbe = farbe("NetFarben1");
    e.LinkAusrichtung = static_cast<std::int16_t>(Gewaehlt(w, QStringLiteral("Option2")));
    e.StartseiteLink = kasten("Check3");
    e.StartseiteDatei = Text(w, QStringLiteral("TextStartseite"));
    e.StartseiteFenster = combo("Combo1");
    e.FramesetNachladen = kasten("Check2");
    e.FramesetDatei = Text(w, QStringLiteral("TextFrameset"));
    e.DatenschutzLink = kasten("Check12");
    e.DatenschutzDatei = Text(w, QStringLiteral("TextDatenschutz"));
    e.DatenschutzFenster = combo("Combo2");
    return e;
}

// Every field away from the standard look, all switches on.
Einstellung AllesAn()
{
    // It starts from the standard look. Every field set here also gets a different value in
    // AllesAus, so a fill that skips any of these controls shows up when switching between the
    // two.
    Einstellung e = Standardeinstellung();
    e.BibelLinks = 1;
    e.BibelAusrichtung = 2;
    e.BibelQuelle = "../bibel2/";
    e.BibelFenster = 4;
    e.BibelUebersetzungen = "UE/LB/";
    // Reserve has no control. std_fuelltEditorMitStandard expects the standard button to keep this
    // value.
    e.Reserve = 7;
    e.SbGrundfarbe = 11;
    e.SbLinie1 = 12;
    e.SbPfeilfarbe = 13;
    e.SbLinie4 = 14;
    e.SbFace = 15;
    e.SbLinie2 = 16;
    e.SbLinie3 = 17;
    e.SbHintergrund = 18;
    e.Schriftfamilie = 2;
    e.Schriftfarbe = 21;
    e.SchriftGross = 1;
    e.Hintergrundfarbe = 22;
    e.TextAusrichtung = 1;
    e.LeerzeileVorLosung = 0;
    e.LeerzeileVorLehrtext = 1;
    e.LeerzeileNachLehrtext = 0;
    e.TitelSchriftfarbe = 23;
    e.Titel1Hintergrund = 24;
    e.Titel2Hintergrund = 25;
    e.ZeileZumKalender = 1;
    e.ZeileTagZurueck = 0;
    e.Druckformatseiten = 1;
    e.Pfeile = 9;
    e.KalenderZeile1 = 0;
    e.KalenderZeile2 = 1;
    // This is the top of the range the colour lists allow (141 and 1000 both end up as 140 in
    // farbwahl's data). alleStd_laesstAndereControlsStehen relies on this far-down row to have a
    // list to scroll.
    e.Hyperlinkfarbe = 140;
    e.LinkAusrichtung = 2;
    e.StartseiteLink = 1;
    e.StartseiteDatei = "../start.html";
    e.StartseiteFenster = 3;
    e.FramesetNachladen = 1;
    // A byte beyond ASCII in a file name checks that the text field and Text convert it both ways.
    e.FramesetDatei = "../rahmen \xE4.html";
    e.DatenschutzLink = 1;
    e.DatenschutzDatei = "../dsgvo.html";
    e.DatenschutzFenster = 0;
    return e;
}

// The other way round: every switch off, every other field changed again.
Einstellung AllesAus()
{
    // Reserve and six scrollbar colours keep their standard values. Only SbGrundfarbe and SbLinie2
    // of the scrollbar group are changed here.
    Einstellung e = Standardeinstellung();
    e.BibelLinks = 0;
    e.BibelAusrichtung = 1;
    e.BibelQuelle = "q/";
    e.BibelFenster = 0;
    e.BibelUebersetzungen = "LB/";
    e.SbGrundfarbe = 140;
    e.SbLinie2 = 1;
    e.Schriftfamilie = 3;
    e.Schriftfarbe = 1;
    e.SchriftGross = 0;
    e.Hintergrundfarbe = 1;
    e.TextAusrichtung = 0;
    e.LeerzeileVorLosung = 1;
    e.LeerzeileVorLehrtext = 0;
    e.LeerzeileNachLehrtext = 1;
    e.TitelSchriftfarbe = 2;
    e.Titel1Hintergrund = 3;
    e.Titel2Hintergrund = 4;
    e.ZeileZumKalender = 0;
    e.ZeileTagZurueck = 1;
    e.Druckformatseiten = 0;
    e.Pfeile = 1;
    e.KalenderZeile1 = 1;
    e.KalenderZeile2 = 0;
    e.Hyperlinkfarbe = 5;
    e.LinkAusrichtung = 1;
    e.StartseiteLink = 0;
    e.StartseiteDatei = "a.html";
    e.StartseiteFenster = 1;
    e.FramesetNachladen = 0;
    e.FramesetDatei = "b.html";
    e.DatenschutzLink = 0;
    e.DatenschutzDatei = "c.html";
    e.DatenschutzFenster = 3;
    return e;
}

// The fields of the colour lists.
constexpr std::array<std::int16_t Einstellung::*, 14> kFarbfelder = {
    &Einstellung::Hintergrundfarbe,
    &Einstellung::Schriftfarbe,
    &Einstellung::Titel1Hintergrund,
    &Einstellung::Titel2Hintergrund,
    &Einstellung::TitelSchriftfarbe,
    &Einstellung::Hyperlinkfarbe,
    &Einstellung::SbGrundfarbe,
    &Einstellung::SbPfeilfarbe,
    &Einstellung::SbFace,
    &Einstellung::SbHintergrund,
    &Einstellung::SbLinie3,
    &Einstellung::SbLinie4,
    &Einstellung::SbLinie1,
    &Einstellung::SbLinie2};

// The controls that follow a switch: page 3's three link groups, "Mit Druckformatseiten"
// and everything of page 5 below "Mit Hyperlinks zur Bibeltextanzeige".
const std::vector<std::pair<QString, QStringList>>& AbhaengigeControls()
{
    // The list is built once, on the first call. baCheck1's group includes baCheckBibel_0, which
    // anfangszustand expects to be hidden, so hidden controls must follow their switch as well.
    static const std::vector<std::pair<QString, QStringList>> liste = {
        {QStringLiteral("Check7"), {QStringLiteral("Check1")}},
        {QStringLiteral("Check12"),
         {QStringLiteral("Label24"), QStringLiteral("TextDatenschutz"), QStringLiteral("Label19_9"),
          QStringLiteral("Combo2")}},
        {QStringLiteral("Check3"),
         {QStringLiteral("Label23"), QStringLiteral("TextStartseite"), QStringLiteral("Label11"),
          QStringLiteral("Combo1")}},
        {QStringLiteral("Check2"), {QStringLiteral("Label22"), QStringLiteral("TextFrameset")}},
        {QStringLiteral("baCheck1"),
         {QStringLiteral("baLabel1"), QStringLiteral("baLabel2"), QStringLiteral("baLabel3"),
          QStringLiteral("baLabel4"), QStringLiteral("baTextQuelle"), QStringLiteral("baCombo1"),
          QStringLiteral("baOption1_0"), QStringLiteral("baOption1_1"),
          QStringLiteral("baOption1_2"), QStringLiteral("baCheckBibel_0"),
          QStringLiteral("baCheckBibel_2"), QStringLiteral("baCheckBibel_9")}},
    };
    // Callers keep a reference, which stays valid because the list is static.
    return liste;
}

// Every dependent control is enabled exactly when its switch is ticked.
QString FreigabeFehler(const Fenster& w)
{
    // It returns the first mismatch as text. A QCOMPARE with an empty QString then prints which
    // control broke instead of only failing.
    for (const auto& [schalter, abhaengige] : AbhaengigeControls()) {
        const bool an = w.Kasten(schalter)->isChecked();
        for (const QString& name : abhaengige) {
            const QWidget* control = w.Control<QWidget>(name);
            if (!control) {
                // A renamed or missing dependent control is reported by name rather than being
                // dereferenced.
                return name + QStringLiteral(" fehlt");
            }
            // Enabled must equal the switch's state in both directions: on and enabled, or off and
            // disabled.
            if (control->isEnabled() != an) {
                return name + QStringLiteral(" folgt nicht ") + schalter;
            }
        }
    }
    // An empty string means every dependent control matched its switch.
    return {};
}

} // namespace

// Each slot builds its own window, or only the save dialog. Slots ending in _data feed rows to the
// slot of the same name, and init and cleanup wrap every row.
class EditorTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a program folder of its own; afterwards no busy cursor and no
    // dialog may be left over.
    void init();
    void cleanup();

    void anfangszustand_listenUndGesperrteControls();
    void beschriftungUndTooltip_data();
    void beschriftungUndTooltip();
    void fachwoerter_tooltipErklaert_data();
    void fachwoerter_tooltipErklaert();
    void scrollbarseite_reihenfolge();
    void beschriftungen_ganzSichtbar();

    void waehlen_fuelltJedesControl();
    void bibelLinksAus_sperrtGruppeBeimLaden();

    void check7_loeschtDruckformatseitenMitEinemNeubau();
    void ohneVorschau_speichertUndHebtAuswahlAuf_data();
    void ohneVorschau_speichertUndHebtAuswahlAuf();
    void farbwahl_speichertBegrenztUndHebtAuswahlAuf_data();
    void farbwahl_speichertBegrenztUndHebtAuswahlAuf();
    void kontrastwarnung_nenntPaareUndFolgtDenFarben();
    void uebersetzungen_inBoxreihenfolge();
    void uebersetzungen_gespeichertUmgekehrt();

    void std_fuelltEditorMitStandard();
    void alleStd_nurScrollbarfarben();
    void alleStd_laesstAndereControlsStehen();

    void speichern_neuerName();
    void speichern_ueberschreiben_data();
    void speichern_ueberschreiben();
    void speichern_leererName_speichertNichts();
    void speichern_grossKlein_zweiEinstellungen();
    void speichern_laufeintrag_schlaegtSichtbarenNamenVor();

    void loeschen_fragtZuerst_data();
    void loeschen_fragtZuerst();
    void loeschen_ohneAuswahl_fragtNicht();

    void dialog_aufbau();
    void dialog_ok_data();
    void dialog_ok();
    void dialog_abbrechen();

private:
    // It is optional so init can build a new one for each test and data row, and cleanup can
    // destroy it before its checks. Tests that use Fenster bring their own environment and use
    // this one only through init.
    std::optional<Testumgebung> umgebung_;
};

void EditorTest::init()
{
    // emplace first destroys any environment left from the previous row, then builds a new one. An
    // invalid environment fails the test before its body runs.
    umgebung_.emplace();
    QVERIFY(umgebung_->Gueltig());
}

void EditorTest::cleanup()
{
    // The environment goes first. The checks then catch a busy cursor or an open modal dialog that
    // the test body left behind.
    umgebung_.reset();
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());
}

void EditorTest::anfangszustand_listenUndGesperrteControls()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    // The window is constructed directly, not through Gestartet as in Fenster. That gives the
    // state before any record fills the editor.
    Hauptfenster fenster(StartumgebungIn(umgebung), meldungen.Funktion());

    // Before any record is filled in, every switch is clear and what follows it disabled.
    for (const auto& [schalter, abhaengige] : AbhaengigeControls()) {
        QVERIFY(!fenster.findChild<QCheckBox*>(schalter)->isChecked());
        for (const QString& name : abhaengige) {
            const auto* control = fenster.findChild<QWidget*>(name);
            // qPrintable puts the offending control's name into the failure message.
            QVERIFY2(control && !control->isEnabled(), qPrintable(name));
        }
    }

    // The three target combos share these four entries. baCombo1 has one more after them, and all
    // three start on index 2, the third entry.
    const QStringList ziele = {QStringLiteral("_top"), QStringLiteral("_parent"),
                               QStringLiteral("_self"), QStringLiteral("_blank")};
    for (const QString& name :
         {QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("baCombo1")}) {
        const auto* combo = fenster.findChild<QComboBox*>(name);
        QStringList eintraege;
        for (int i = 0; i < combo->count(); ++i) {
            eintraege << combo->itemText(i);
        }
        QCOMPARE(eintraege, name == QStringLiteral("baCombo1")
                                ? ziele + QStringList{QStringLiteral("FrameBibel")}
                                : ziele);
        QCOMPARE(combo->currentIndex(), 2);
    }

    // The font list is sorted; each entry carries its family code.
    const auto* schriften = fenster.findChild<QListWidget*>(QStringLiteral("ListSchriftLosung"));
    // Rows are sorted by caption, but the codes in UserRole run 0, 2, 1, 3. AusControls reads the
    // code, so reading the row number would give the wrong family for the middle two.
    const std::vector<std::pair<QString, int>> erwartet = {{QStringLiteral("Arial"), 0},
                                                           {QStringLiteral("Courier New"), 2},
                                                           {QStringLiteral("Times New Roman"), 1},
                                                           {QStringLiteral("Verdana"), 3}};
    QCOMPARE(schriften->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(schriften->item(i)->text(), erwartet[static_cast<std::size_t>(i)].first);
        QCOMPARE(schriften->item(i)->data(Qt::UserRole).toInt(),
                 erwartet[static_cast<std::size_t>(i)].second);
    }
    // The first row is current from the start, so AusControls never reads -1 on a fresh window.
    QCOMPARE(schriften->currentRow(), 0);

    // Only "UE" and "LB" are offered; the face colour's list never shows.
    for (int i = 0; i < 10; ++i) {
        // The ten boxes are numbered 0 to 9. Boxes 2 and 9 are shown with tooltips and the rest
        // are hidden with empty tooltips, so AusControls reads only those two.
        const auto* box = fenster.findChild<QCheckBox*>(QStringLiteral("baCheckBibel_%1").arg(i));
        QVERIFY(box);
        QCOMPARE(box->isHidden(), i != 2 && i != 9);
        QCOMPARE(box->toolTip().isEmpty(), i != 2 && i != 9);
    }
    QCOMPARE(fenster.findChild<QCheckBox*>(QStringLiteral("baCheckBibel_2"))->text(),
             QStringLiteral("UE"));
    QCOMPARE(fenster.findChild<QCheckBox*>(QStringLiteral("baCheckBibel_9"))->toolTip(),
             QStringLiteral("Das lebendige Buch (Hoffnung für alle - nur NT!)"));
    // The face colour's list and its label stay hidden. farbwahl still sets that list through
    // SetColorindex.
    QVERIFY(fenster.findChild<QWidget*>(QStringLiteral("SbFarben1_2"))->isHidden());
    QVERIFY(fenster.findChild<QWidget*>(QStringLiteral("Label19_2"))->isHidden());

    // Every control lies inside its page frame.
    for (int seite = 1; seite <= 5; ++seite) {
        // rect() is in the page's own coordinates, the same frame as its children's geometry().
        // Only direct children are checked, so controls nested deeper are not.
        const QRect rahmen =
            Finden<QWidget>(fenster, QStringLiteral("KarteE%1").arg(seite))->rect();
        for (const QWidget* control :
             Finden<QWidget>(fenster, QStringLiteral("KarteE%1").arg(seite))
                 ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(rahmen.contains(control->geometry()), qPrintable(control->objectName()));
        }
    }
}

void EditorTest::beschriftungUndTooltip_data()
{
    // The page number n picks the widget KarteEn, and the control must be a direct child of it.
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("text");    // a null text: the control has no caption
    QTest::addColumn<QString>("tooltip"); // for baLabel4 the beginning of the tooltip
    // The caption is jargon: the tooltip explains it in plain words, on lines of their
    // own beside `tooltip`.
    QTest::addColumn<bool>("erklaert");

    // erklaert defaults to false, which means the tooltip must equal the given text exactly.
    const auto zeile = [](const char* name, int seite, const QString& text, const QString& tooltip,
                          bool erklaert = false) {
        QTest::newRow(name) << seite << text << tooltip << erklaert;
    };
    // It builds the tooltip shared by the three file-name labels; only the example path differs.
    const auto dateiname = [](const QString& beispiel) {
        return QStringLiteral("Dateiname und relative Position - z.B.:   \"") + beispiel +
               QStringLiteral("\"     (ohne ') - lesen Sie dazu die Hilfe");
    };
    // This shared first line is used by the target combos, their labels and baLabel2.
    const QString hilfe = QStringLiteral("Lesen Sie bitte in der Hilfe");
    // A default QString is null, unlike an empty literal. The test can therefore tell "no caption"
    // from an empty caption.
    const QString keinText;

    zeile("Label20", 1, QStringLiteral("Hintergrundfarbe:"),
          QStringLiteral("Hintergrundfarbe für alle Seiten (außer für Titelzeilen)"));
    zeile("Label18", 1, QStringLiteral("Schriftfarbe:"),
          QStringLiteral("Schriftfarbe für alle Texte in allen Seiten (außer in Titelzeilen)"));
    zeile("Label5", 1, QStringLiteral("Schriftfamilie:"),
          QStringLiteral("Schriftart für alle Texte in allen Seiten"));
    zeile("ListSchriftLosung", 1, keinText, QStringLiteral("Einsetzbare Schriftartfamilien"));
    zeile("Check6", 1, QStringLiteral("Schrift groß"),
          QStringLiteral("Schrift vergrößern für alle Texte in allen Seiten"));
    zeile("Label7", 1, QStringLiteral("Textausrichtung:"),
          QStringLiteral("Textausrichtung für den Losungs- und Lehrtext"));
    zeile("Option1_0", 1, keinText, QStringLiteral("Losungs- und Lehrtext linksbündig"));
    zeile("Option1_1", 1, keinText, QStringLiteral("Losungs- und Lehrtext zentriert"));
    zeile("Option1_2", 1, keinText, QStringLiteral("Losungs- und Lehrtext rechtsbündig"));
    zeile("Check4", 1, QStringLiteral("Mit Leerzeile vor Losung"),
          QStringLiteral("Leerzeile vor dem Losungstext ein-/ausblenden"));
    zeile("Check5", 1, QStringLiteral("Mit Leerzeile vor Lehrtext"),
          QStringLiteral("Leerzeile vor dem Lehrtext ein-/ausblenden"));
    zeile("Check9", 1, QStringLiteral("Mit Leerzeile nach Lehrtext"),
          QStringLiteral("Leerzeile nach dem Lehrtext ein-/ausblenden"));

    zeile(
        "Label3", 2, QStringLiteral("Hintergrundfarbe 1. Zeile:"),
        QStringLiteral("Hintergrundfarbe für die 1. Titelzeile (für Losungs- und Kalenderseite)"));
    zeile(
        "Label4", 2, QStringLiteral("Hintergrundfarbe 2. Zeile:"),
        QStringLiteral("Hintergrundfarbe für die 2. Titelzeile (für Losungs- und Kalenderseite)"));
    zeile("Label8", 2, QStringLiteral("Schriftfarbe:"),
          QStringLiteral("Schriftfarbe für alle Titelzeilen (für Losungs- und Kalenderseite)"));
    zeile("Label9", 2, QStringLiteral("Titelzeilen in Losungsseite:"),
          QStringLiteral("Betrifft nur die Losungsseiten"));
    zeile("Check7", 2, QStringLiteral("Mit Zeile \"Zum Kalender\""),
          QStringLiteral("1.Titelzeile in der Losungsseite ein-/ausblenden"));
    zeile("Check1", 2, QStringLiteral("Mit Druckformatseiten"),
          QStringLiteral("In die 1.Titelzeile Druckersymbol einfügen und Zusatzseiten für "
                         "Druckformatanzeige erstellen"));
    zeile("Check8", 2, QStringLiteral("Mit Zeile \"Tag zurück\""),
          QStringLiteral("2.Titelzeile in der Losungsseite ein-/ausblenden"));
    zeile("Label10", 2, QStringLiteral("Titelzeilen im Kalender:"),
          QStringLiteral("Betrifft nur die Kalenderseite"));
    zeile("Check10", 2, QStringLiteral("Mit 1. Zeile"),
          QStringLiteral("1. Titelzeile in der Kalenderseite ein-/ausblenden"));
    zeile("Check11", 2, QStringLiteral("Mit 2. Zeile"),
          QStringLiteral("2. Titelzeile in der Kalenderseite ein-/ausblenden"));
    zeile("Option3_0", 2, QStringLiteral("Pfeile schwarz"),
          QStringLiteral("Navigationspfeile in schwarzer Farbe (für Losungs- und Kalenderseite)"));
    zeile("Option3_1", 2, QStringLiteral("weiß"),
          QStringLiteral("Navigationspfeile in weißer Farbe (für Losungs- und Kalenderseite)"));

    zeile("Label1", 3, QStringLiteral("Hyperlinkfarbe:"),
          QStringLiteral("Schriftfarbe für die Hyperlinks auf allen Seiten"));
    zeile("Label21", 3, QStringLiteral("Textausrichtung:"),
          QStringLiteral(
              "Textausrichtung für die Zeile mit den Hyperlinks am unteren Rand der Losungsseite"));
    zeile("Option2_0", 3, keinText, QStringLiteral("Zeile linksbündig"));
    zeile("Option2_1", 3, keinText, QStringLiteral("Zeile zentriert"));
    zeile("Option2_2", 3, keinText, QStringLiteral("Zeile rechtsbündig"));
    zeile("Check12", 3, QStringLiteral("Hyperlink zur Datenschutzerklärung:"),
          QStringLiteral("Hyperlink zur Seite mit der Datenschutzerklärung hinzufügen"));
    zeile("Label24", 3, QStringLiteral("Dateiname der Seite:"),
          dateiname(QStringLiteral("../../datenschutz.html")));
    // No tooltip is expected: QString() compares equal to an empty tooltip, so the field must
    // carry none.
    zeile("TextDatenschutz", 3, keinText, QString());
    // Labels and combos of the window targets are marked as explained. fachwoerter_tooltipErklaert
    // checks the words of their explanations.
    zeile("Label19_9", 3, QStringLiteral("Fensterart:"), hilfe, true);
    zeile("Combo2", 3, keinText, hilfe, true);
    zeile("Check3", 3, QStringLiteral("Hyperlink zu meiner Startseite einrichten:"),
          QStringLiteral("Hyperlink auf die eigene Startseite hinzufügen"));
    zeile("Label23", 3, QStringLiteral("Dateiname der Startseite:"),
          dateiname(QStringLiteral("../../index.html")));
    zeile("TextStartseite", 3, keinText, QString());
    zeile("Label11", 3, QStringLiteral("Fensterart:"), hilfe, true);
    zeile("Combo1", 3, keinText, hilfe, true);
    // Only the "(lesen Sie dazu die Hilfe)" line is given. The explanation of the frameset lines
    // is checked by fachwoerter_tooltipErklaert.
    zeile("Check2", 3, QStringLiteral("Mein Frameset ggf. nachladen:"),
          QStringLiteral("(lesen Sie dazu die Hilfe)"), true);
    zeile("Label22", 3, QStringLiteral("Dateiname der Seite mit dem Frameset:"),
          dateiname(QStringLiteral("../../index.html")));
    zeile("TextFrameset", 3, keinText, QString());

    zeile("Label19_0", 4, QStringLiteral("Grundfarbe:"),
          QStringLiteral("Grundfarbe für die Scrollbar"));
    zeile("Label19_1", 4, QStringLiteral("Pfeilfarbe:"),
          QStringLiteral("Pfeilfarbe für die Scrollbar"));
    zeile("BefAlleStd", 4, QStringLiteral("Alle Std"),
          QStringLiteral("Alle Scrollbar-Farblisten auf Standardwerte setzen"));
    zeile("Label19_3", 4, QStringLiteral("Hintergrund:"),
          QStringLiteral("Farbe unter dem Scrollbalken (nur wenn nicht gerastert werden soll)"));
    // The four 3D lines are numbered by caption. Their controls sit in the order 6, 7, 4, 5, as
    // scrollbarseite_reihenfolge checks.
    zeile("Label19_6", 4, QStringLiteral("3D-Linie 1:"),
          QStringLiteral("Farbe der linken 3D-Linie"), true);
    zeile("Label19_7", 4, QStringLiteral("3D-Linie 2:"),
          QStringLiteral("Farbe der zweiten 3D-Linie von Links"), true);
    zeile("Label19_4", 4, QStringLiteral("3D-Linie 3:"),
          QStringLiteral("Farbe der zweiten 3D-Linie von Rechts"), true);
    zeile("Label19_5", 4, QStringLiteral("3D-Linie 4:"),
          QStringLiteral("Farbe der rechten 3D-Linie"), true);

    zeile("baCheck1", 5, QStringLiteral("Mit Hyperlinks zur Bibeltextanzeige"),
          QStringLiteral("Hyperlinks zur Bibeltextanzeige hinzufügen"));
    zeile("baLabel1", 5, QStringLiteral("Textausrichtung:"),
          QStringLiteral("Textausrichtung für die Zeile mit den Hyperlinks zur Bibeltextanzeige"));
    zeile("baOption1_0", 5, keinText, QStringLiteral("Zeile linksbündig"));
    zeile("baOption1_1", 5, keinText, QStringLiteral("Zeile zentriert"));
    zeile("baOption1_2", 5, keinText, QStringLiteral("Zeile rechtsbündig"));
    zeile("baLabel2", 5, QStringLiteral("Quelle: (ohne Datenordner)"), hilfe);
    zeile("baLabel3", 5, QStringLiteral("Fensterart:"), hilfe, true);
    zeile("baCombo1", 5, keinText, hilfe, true);
    // Only the start is given, because the rest of the tooltip is an address.
    zeile("baLabel4", 5, QStringLiteral("Angabe der Bibelübersetzung:"),
          QStringLiteral("Info zu verfügbaren Bibeltexten bei "));
    zeile("baCheckBibel_2", 5, QStringLiteral("UE"), QStringLiteral("Unrevidierte Elberfelder"));
    zeile("baCheckBibel_9", 5, QStringLiteral("LB"),
          QStringLiteral("Das lebendige Buch (Hoffnung für alle - nur NT!)"));
}

void EditorTest::beschriftungUndTooltip()
{
    QFETCH(int, seite);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QFETCH(bool, erklaert);
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    Hauptfenster fenster(StartumgebungIn(umgebung), meldungen.Funktion());
    // The data tag doubles as the object name, so each row's tag must match the control's name
    // exactly.
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    // FindDirectChildrenOnly means that a control sitting on another page, or nested deeper, fails
    // this lookup.
    const auto* control = Finden<QWidget>(fenster, QStringLiteral("KarteE%1").arg(seite))
                              ->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, "not on its page");
    if (name == QStringLiteral("baLabel4")) {
        // The maker's web address follows.
        QVERIFY(control->toolTip().startsWith(tooltip));
        QVERIFY(control->toolTip().size() > tooltip.size());
    } else if (erklaert) {
        // Explained tooltips span several lines. One of the lines must equal the given text as a
        // whole, and at least one more line must follow or precede it.
        const QStringList zeilen = control->toolTip().split(QLatin1Char('\n'));
        QVERIFY2(zeilen.contains(tooltip), qPrintable(control->toolTip()));
        QVERIFY2(zeilen.size() > 1, qPrintable(control->toolTip()));
    } else {
        QCOMPARE(control->toolTip(), tooltip);
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // The caption as shown: a mnemonic's mark shows as the letter's underline.
        QCOMPARE(label->text().remove(QLatin1Char('&')), text);
    } else if (const auto* knopf = qobject_cast<const QAbstractButton*>(control)) {
        // A null data text means the button must show no caption at all.
        QCOMPARE(knopf->text(), text.isNull() ? QString() : text);
    } else {
        // Other controls, such as lists, fields and combos, have no caption of their own, so their
        // row must give none.
        QVERIFY(text.isNull());
    }
}

void EditorTest::fachwoerter_tooltipErklaert_data()
{
    // The controls whose captions are jargon, and words their tooltips explain them with.
    QTest::addColumn<QStringList>("woerter");
    // Each target word ends in ": ", the form in which a line of the tooltip starts its
    // explanation. That is the form the combo check below looks for.
    const QStringList ziele = {QStringLiteral("_top: "),         QStringLiteral("_parent: "),
                               QStringLiteral("_self: "),        QStringLiteral("_blank: "),
                               QStringLiteral("Browserfenster"), QStringLiteral("neuen Fenster")};
    // The same words are required of the combos and of the labels beside them.
    for (const char* name : {"Label19_9", "Combo2", "Label11", "Combo1"}) {
        QTest::newRow(name) << ziele;
    }
    for (const char* name : {"baLabel3", "baCombo1"}) {
        QTest::newRow(name) << (ziele + QStringList{QStringLiteral("FrameBibel: ")});
    }
    // For this switch the tooltip must use the three words somewhere. No line layout is required.
    QTest::newRow("Check2") << QStringList{QStringLiteral("Frameset"),
                                           QStringLiteral("Suchmaschine"),
                                           QStringLiteral("gegebenenfalls")};
    // Each 3D line's tooltip shares this sentence and adds where its own edge lies.
    const QString kante = QStringLiteral("Kanten um Schieber und Pfeilknöpfe");
    QTest::newRow("Label19_6") << QStringList{kante,
                                              QStringLiteral("äußere helle Kante oben und links")};
    QTest::newRow("Label19_7") << QStringList{kante,
                                              QStringLiteral("innere helle Kante oben und links")};
    QTest::newRow("Label19_4") << QStringList{
        kante, QStringLiteral("innere dunkle Kante unten und rechts")};
    QTest::newRow("Label19_5") << QStringList{
        kante, QStringLiteral("äußere dunkle Kante unten und rechts")};
    QTest::newRow("baCheckBibel_2") << QStringList{QStringLiteral("Elberfelder")};
    QTest::newRow("baCheckBibel_9") << QStringList{QStringLiteral("Hoffnung für alle")};
    QTest::newRow("Command6") << QStringList{QStringLiteral("Standardwerte zurücksetzen")};
    QTest::newRow("Command7") << QStringList{QStringLiteral("Beispielseiten aktualisieren")};
}

void EditorTest::fachwoerter_tooltipErklaert()
{
    QFETCH(QStringList, woerter);
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    Hauptfenster fenster(StartumgebungIn(umgebung), meldungen.Funktion());
    // The tag is looked up across the whole window, so Command6 and Command7, which are outside
    // the settings pages, are found too.
    const auto* control = Finden<QWidget>(fenster, QTest::currentDataTag());
    QVERIFY(control);
    const QString tooltip = control->toolTip();
    // trimmed() means a tooltip made only of blanks counts as missing.
    QVERIFY(!tooltip.trimmed().isEmpty());
    for (const QString& wort : woerter) {
        QVERIFY2(tooltip.contains(wort), qPrintable(wort + QStringLiteral(" / ") + tooltip));
    }
    // A target list explains each of its entries on a line of its own.
    if (const auto* liste = qobject_cast<const QComboBox*>(control)) {
        // The words alone would pass with all the explanations on one line. Here, for the entry
        // "_blank", some line must begin with "_blank: ".
        const QStringList zeilen = tooltip.split(QLatin1Char('\n'));
        for (int i = 0; i < liste->count(); ++i) {
            const QString eintrag = liste->itemText(i) + QStringLiteral(": ");
            QVERIFY2(std::any_of(zeilen.begin(), zeilen.end(),
                                 [&](const QString& zeile) { return zeile.startsWith(eintrag); }),
                     qPrintable(eintrag));
        }
    }
    // A screen reader hears the explanation too.
    QAccessibleInterface* zugang =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
    // The accessible description must match the whole tooltip, not only contain it.
    QVERIFY(zugang);
    QCOMPARE(zugang->text(QAccessible::Description), tooltip);
}

void EditorTest::scrollbarseite_reihenfolge()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    Hauptfenster fenster(StartumgebungIn(umgebung), meldungen.Funktion());
    // From left to right: base colour, arrow colour, the button, track, 3D lines 1 to 4;
    // each label stands over its list.
    const QStringList reihe = {QStringLiteral("SbFarben1_0"), QStringLiteral("SbFarben1_1"),
                               QStringLiteral("BefAlleStd"),  QStringLiteral("SbFarben1_3"),
                               QStringLiteral("SbFarben1_6"), QStringLiteral("SbFarben1_7"),
                               QStringLiteral("SbFarben1_4"), QStringLiteral("SbFarben1_5")};
    // It starts at -1 so the first control may sit at x 0. Each later control must start right of
    // the previous one's right edge, so neighbours cannot overlap.
    int rechterRand = -1;
    for (const QString& name : reihe) {
        const auto* control = Finden<QWidget>(fenster, "KarteE4")->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(control->x() > rechterRand, qPrintable(name));
        rechterRand = control->geometry().right();
        if (name.startsWith(QStringLiteral("SbFarben1_"))) {
            // mid(10) takes what follows "SbFarben1_", so "SbFarben1_6" gives "Label19_6".
            const QString labelName = QStringLiteral("Label19_") + name.mid(10);
            const auto* label = Finden<QWidget>(fenster, "KarteE4")->findChild<QWidget*>(labelName);
            QVERIFY2(label, qPrintable(labelName));
            // Label and list share their left edge, and the label's bottom must lie above the
            // list's top.
            QCOMPARE(label->x(), control->x());
            QVERIFY(label->geometry().bottom() < control->y());
        }
    }
}

void EditorTest::beschriftungen_ganzSichtbar()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    Hauptfenster fenster(StartumgebungIn(umgebung), meldungen.Funktion());
    // Every caption fits its control: one line in its width, a wrapped label in its height.
    QStringList abgeschnitten;
    // This counts the captions actually checked; the check below uses the count.
    int geprueft = 0;
    for (int seite = 1; seite <= 5; ++seite) {
        for (const QWidget* control :
             Finden<QWidget>(fenster, QStringLiteral("KarteE%1").arg(seite))
                 ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* label = qobject_cast<const QLabel*>(control);
            const auto* knopf = qobject_cast<const QAbstractButton*>(control);
            // Hidden controls, such as the unused translation boxes and the face colour's label,
            // are skipped.
            if ((!label && !knopf) || control->isHidden()) {
                continue;
            }
            ++geprueft;
            // A push button's size hint has a minimum width of the style's; its text and
            // the frame around it must fit.
            const auto* druckknopf = qobject_cast<const QPushButton*>(control);
            // There are three cases. A wrapping label must get the height its text needs at its
            // width. A push button's text advance plus 8 must fit its width. Any other label or
            // button must fit its size hint's width.
            const bool passt =
                label && label->wordWrap()
                    ? label->heightForWidth(label->width()) <= label->height()
                : druckknopf
                    ? druckknopf->fontMetrics().horizontalAdvance(druckknopf->text()) + 8 <=
                          control->width()
                    : control->sizeHint().width() <= control->width();
            if (!passt) {
                // Failures are collected rather than asserted one by one, so one run lists every
                // caption that is cut off.
                abgeschnitten << QStringLiteral("%1 (%2 < %3)")
                                     .arg(control->objectName())
                                     .arg(control->width())
                                     .arg(control->sizeHint().width());
            }
        }
    }
    // At least 50 must be checked, so a lookup that finds no controls cannot pass with an empty
    // list.
    QVERIFY(geprueft >= 50);
    QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QStringLiteral(", "))));
}

void EditorTest::waehlen_fuelltJedesControl()
{
    // Each test row starts a new window with its own folder, so looks added here do not reach
    // other tests.
    Fenster w;
    QVERIFY(w.Starten());
    // Start-up filled the editor with "z.B.: Lemon".
    QCOMPARE(AusControls(w, w.Akt()), w.Slot(Voll("z.B.: Lemon")));
    QCOMPARE(FreigabeFehler(w), QString());
    // Back and forth, so that every control really changes and every switch turns.
    for (const auto& [look, name] :
         {std::pair{AllesAn(), "Alles an"}, std::pair{AllesAus(), "Alles aus"},
          std::pair{AllesAn(), "Wieder an"}}) {
        // The count is reset before Anlegen, which must rebuild the previews exactly once per
        // look.
        w.neubauten = 0;
        w.Anlegen(look, name);
        // The slot is read after Anlegen, so its Name is the full name Anlegen gave it.
        const Einstellung& slot = w.Slot(Voll(name));
        // The fill stores what it shows, and the record stays as it was chosen.
        QCOMPARE(w.Akt(), slot);
        // The controls read back must equal the stored look, field by field. A control that was
        // not filled keeps the previous look's value, and that differs in every field.
        QCOMPARE(AusControls(w, w.Akt()), slot);
        QCOMPARE(FreigabeFehler(w), QString());
        // The chosen entry stays selected after the fill. Editing handlers clear the selection, so
        // the fill must not go through them.
        QCOMPARE(w.Liste().AusgewaehlterText(), Voll(name));
        // A fill that went through each control's handler would rebuild many times. Exactly one
        // rebuild is expected.
        QCOMPARE(w.neubauten, 1);
        // The example page in the system folder must match what BeispielLosungBauen makes from the
        // stored look, byte for byte.
        QCOMPARE(DateiLesen(w.umgebung.SystemPfad() / BeispielLosungDatei),
                 BeispielLosungBauen(slot));
    }
}

void EditorTest::bibelLinksAus_sperrtGruppeBeimLaden()
{
    Fenster w;
    QVERIFY(w.Starten());
    QCOMPARE(w.Akt().BibelLinks, 0); // "z.B.: Lemon"
    QVERIFY(!w.Control<QWidget>(QStringLiteral("baTextQuelle"))->isEnabled());

    // Command6 loads the standard look into the editor, as std_fuelltEditorMitStandard checks.
    QTest::mouseClick(Finden<QPushButton>(*w.f, "Command6"),
                      Qt::LeftButton); // the standard look has the links on
    QVERIFY(w.Kasten(QStringLiteral("baCheck1"))->isChecked());
    QCOMPARE(FreigabeFehler(w), QString());
    QVERIFY(w.Control<QWidget>(QStringLiteral("baCheckBibel_9"))->isEnabled());

    // Choosing a saved look with the links off must disable the group during the fill, not only
    // when the switch is clicked.
    QVERIFY(w.Waehlen("z.B.: Blau"));
    QVERIFY(!w.Kasten(QStringLiteral("baCheck1"))->isChecked());
    QCOMPARE(FreigabeFehler(w), QString());
    QVERIFY(!w.Control<QWidget>(QStringLiteral("baCombo1"))->isEnabled());
}

void EditorTest::check7_loeschtDruckformatseitenMitEinemNeubau()
{
    Fenster w;
    QVERIFY(w.Starten());
    // Check1 starts ticked and enabled, so the click below has a state to change.
    QVERIFY(w.Waehlen("z.B.: Zeitung")); // with print pages
    QCheckBox* check7 = w.Kasten(QStringLiteral("Check7"));
    QCheckBox* check1 = w.Kasten(QStringLiteral("Check1"));
    QVERIFY(check1->isChecked() && check1->isEnabled());
    w.neubauten = 0;

    // One click must clear and disable Check1, store 0 in both fields, clear the list selection
    // and rebuild once, not once per field.
    check7->click();

    QVERIFY(!check1->isChecked());
    QVERIFY(!check1->isEnabled());
    QCOMPARE(w.Akt().ZeileZumKalender, 0);
    QCOMPARE(w.Akt().Druckformatseiten, 0);
    QCOMPARE(w.neubauten, 1);
    // The edited record is no longer any saved look, so no entry stays selected.
    QCOMPARE(w.Liste().Auswahl(), -1);
    QVERIFY(Finden<QListWidget>(*w.f, "List1")->selectedItems().isEmpty());
    // The rebuilt example page matches the edited record, in which both lines are off.
    QCOMPARE(DateiLesen(w.umgebung.SystemPfad() / BeispielLosungDatei),
             BeispielLosungBauen(w.Akt()));
    // No update lock may remain once the click's handling has returned.
    QVERIFY(!w.f->AktualisierungGesperrt());

    // Ticked again: the print pages may be chosen, but stay off.
    check7->click();
    QVERIFY(check1->isEnabled());
    QVERIFY(!check1->isChecked());
    QCOMPARE(w.Akt().ZeileZumKalender, 1);
    QCOMPARE(w.Akt().Druckformatseiten, 0);
    QCOMPARE(w.neubauten, 2);
}

void EditorTest::ohneVorschau_speichertUndHebtAuswahlAuf_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tasten");             // typed one by one into a text field
    QTest::addColumn<QStringList>("nachJederTaste"); // the stored field after each key
    // For " a b ", key by key: a blank gives empty, "a" gives "a", a blank keeps "a", "b" gives "a
    // b", and the last blank keeps "a b". The stored value is the trimmed field.
    QTest::newRow("TextDatenschutz")
        << QStringLiteral("TextDatenschutz") << QStringLiteral(" a b ")
        << QStringList{QString(), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a b"),
                       QStringLiteral("a b")};
    // The expected values are written as UTF-8 literals and converted before the comparison, just
    // as the record stores them.
    QTest::newRow("TextStartseite") << QStringLiteral("TextStartseite") << QStringLiteral("ä ")
                                    << QStringList{QStringLiteral("ä"), QStringLiteral("ä")};
    QTest::newRow("TextFrameset") << QStringLiteral("TextFrameset") << QStringLiteral("x.")
                                  << QStringList{QStringLiteral("x"), QStringLiteral("x.")};
    QTest::newRow("baTextQuelle") << QStringLiteral("baTextQuelle") << QStringLiteral(" q")
                                  << QStringList{QString(), QStringLiteral("q")};
    // Rows with no keys and no list are for controls that the test changes another way.
    QTest::newRow("Combo1") << QStringLiteral("Combo1") << QString() << QStringList{};
    QTest::newRow("Combo2") << QStringLiteral("Combo2") << QString() << QStringList{};
    QTest::newRow("baCombo1") << QStringLiteral("baCombo1") << QString() << QStringList{};
    QTest::newRow("Check2") << QStringLiteral("Check2") << QString() << QStringList{};
}

void EditorTest::ohneVorschau_speichertUndHebtAuswahlAuf()
{
    QFETCH(QString, control);
    QFETCH(QString, tasten);
    QFETCH(QStringList, nachJederTaste);
    Fenster w;
    QVERIFY(w.Starten());
    // Every dependent field is enabled, so typing into each of them reaches its handler.
    w.Anlegen(AllesAn(), "Alles an"); // every field enabled
    // This copy is the baseline: the example page must still match it at the end.
    const Einstellung vorher = w.Akt();
    w.neubauten = 0;

    // It picks the record field that the row's text field writes. Any other name falls through to
    // BibelQuelle, which is right only for baTextQuelle.
    const auto gespeichert = [&]() -> std::string {
        const Einstellung& e = w.Akt();
        if (control == QStringLiteral("TextDatenschutz"))
            return e.DatenschutzDatei;
        if (control == QStringLiteral("TextStartseite"))
            return e.StartseiteDatei;
        if (control == QStringLiteral("TextFrameset"))
            return e.FramesetDatei;
        return e.BibelQuelle;
    };
    Einstellung erwartet = vorher;
    if (auto* feld = w.Control<QLineEdit>(control)) {
        // The field is emptied first, so each key's expected value starts from nothing.
        feld->clear();
        for (int i = 0; i < tasten.size(); ++i) {
            // One character at a time; after each one the stored value and the cleared selection
            // are checked.
            Tippen(feld, tasten.mid(i, 1));
            QCOMPARE(gespeichert(), Utf8ZuCp1252(nachJederTaste[i].toStdString()));
            QCOMPARE(w.Liste().Auswahl(), -1);
        }
        QCOMPARE(feld->text(), tasten); // the field keeps the blanks
        // The typed result becomes the expectation. The remaining checks then test only the
        // selection, the rebuild count and the example page.
        erwartet = w.Akt();
    } else if (auto* combo = w.Control<QComboBox>(control)) {
        // Index 1 is the second entry. The matching field of the expected record is picked by the
        // conditional below and set to 1.
        combo->setCurrentIndex(1);
        (control == QStringLiteral("Combo1")   ? erwartet.StartseiteFenster
         : control == QStringLiteral("Combo2") ? erwartet.DatenschutzFenster
                                               : erwartet.BibelFenster) = 1;
        QCOMPARE(w.Akt(), erwartet);
    } else {
        // The only row that is neither a field nor a combo is Check2. AllesAn has it ticked, so
        // the click turns it off.
        w.Kasten(control)->click();
        erwartet.FramesetNachladen = 0;
        QCOMPARE(w.Akt(), erwartet);
        QVERIFY(!w.Control<QWidget>(QStringLiteral("TextFrameset"))->isEnabled());
    }
    // None of these controls touches the preview: there is no rebuild, and the example page is
    // still the one built from the look before the edit.
    QCOMPARE(w.Liste().Auswahl(), -1);
    QCOMPARE(w.neubauten, 0);
    QCOMPARE(DateiLesen(w.umgebung.SystemPfad() / BeispielLosungDatei),
             BeispielLosungBauen(vorher));
}

void EditorTest::farbwahl_speichertBegrenztUndHebtAuswahlAuf_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("feld"); // row of kFarbfelder
    QTest::addColumn<int>("erwartet");
    // It finds the member pointer's row in kFarbfelder. A pointer missing from the array would
    // give 14, one past its end.
    const auto feld = [](std::int16_t Einstellung::*f) {
        return static_cast<int>(std::find(kFarbfelder.begin(), kFarbfelder.end(), f) -
                                kFarbfelder.begin());
    };
    QTest::newRow("NetFarben5") << "NetFarben5" << 33.0 << feld(&Einstellung::Hintergrundfarbe)
                                << 33;
    // NetFarben lists turn 0 into 1, while SbFarben1_5 turns -3 into 0. The two kinds have
    // different lower bounds, and both cap at 140 as the 141 and 1000 rows show.
    QTest::newRow("NetFarben6") << "NetFarben6" << 0.0 << feld(&Einstellung::Schriftfarbe) << 1;
    QTest::newRow("NetFarben3") << "NetFarben3" << 141.0 << feld(&Einstellung::Titel1Hintergrund)
                                << 140;
    // 2.5 is truncated to 2, not rounded.
    QTest::newRow("NetFarben4") << "NetFarben4" << 2.5 << feld(&Einstellung::Titel2Hintergrund)
                                << 2;
    QTest::newRow("NetFarben7") << "NetFarben7" << 77.0 << feld(&Einstellung::TitelSchriftfarbe)
                                << 77;
    QTest::newRow("NetFarben1") << "NetFarben1" << 95.0 << feld(&Einstellung::Hyperlinkfarbe) << 95;
    QTest::newRow("SbFarben1_0") << "SbFarben1_0" << 5.0 << feld(&Einstellung::SbGrundfarbe) << 5;
    QTest::newRow("SbFarben1_1") << "SbFarben1_1" << 6.0 << feld(&Einstellung::SbPfeilfarbe) << 6;
    QTest::newRow("SbFarben1_2") << "SbFarben1_2" << 7.0 << feld(&Einstellung::SbFace) << 7;
    QTest::newRow("SbFarben1_3") << "SbFarben1_3" << 8.0 << feld(&Einstellung::SbHintergrund) << 8;
    QTest::newRow("SbFarben1_4") << "SbFarben1_4" << 9.0 << feld(&Einstellung::SbLinie3) << 9;
    QTest::newRow("SbFarben1_5") << "SbFarben1_5" << -3.0 << feld(&Einstellung::SbLinie4) << 0;
    QTest::newRow("SbFarben1_6") << "SbFarben1_6" << 1000.0 << feld(&Einstellung::SbLinie1) << 140;
    QTest::newRow("SbFarben1_7") << "SbFarben1_7" << 12.0 << feld(&Einstellung::SbLinie2) << 12;
}

void EditorTest::farbwahl_speichertBegrenztUndHebtAuswahlAuf()
{
    QFETCH(QString, liste);
    QFETCH(double, wert);
    QFETCH(int, feld);
    QFETCH(int, erwartet);
    Fenster w;
    QVERIFY(w.Starten());
    // Starting from a chosen look makes the cleared selection visible after the change.
    QVERIFY(w.Waehlen("z.B.: Scrollbar Blau 3D tief"));
    Einstellung soll = w.Akt();
    // The expectation changes only that one field, written through the member pointer.
    soll.*kFarbfelder[static_cast<std::size_t>(feld)] = static_cast<std::int16_t>(erwartet);
    w.neubauten = 0;

    // NetFarben is tried first, because an SbFarben list's name gives null there.
    if (auto* net = w.Control<NetFarben>(liste)) {
        net->SetColorindex(wert);
    } else {
        w.Control<SbFarben>(liste)->SetColorindex(wert);
    }

    // The value is stored limited to the range, the selection is gone, and the previews are
    // rebuilt once.
    QCOMPARE(w.Akt(), soll);
    QCOMPARE(w.Liste().Auswahl(), -1);
    QVERIFY(Finden<QListWidget>(*w.f, "List1")->selectedItems().isEmpty());
    QCOMPARE(w.neubauten, 1);
}

void EditorTest::kontrastwarnung_nenntPaareUndFolgtDenFarben()
{
    Fenster w;
    QVERIFY(w.Starten());
    auto* warnung = w.Control<Kontrastwarnung>(QStringLiteral("LabelKontrast"));
    auto* vorschau = w.Control<QWidget>(QStringLiteral("WB1"));
    QVERIFY(warnung && vorschau);
    const QString dunkleSchrift = QStringLiteral(
        "Schriftfarbe auf Hintergrundfarbe: Kontrast 3,9:1 – empfohlen sind mindestens 4,5:1");
    const QString weisseLinks = QStringLiteral(
        "Hyperlinkfarbe auf Hintergrundfarbe: Kontrast 1,0:1 – empfohlen sind mindestens 4,5:1");
    const QString titelZeile1 = QStringLiteral(
        "Schriftfarbe der Titelzeilen auf Hintergrundfarbe 1. Zeile: Kontrast 1,0:1 – empfohlen sind mindestens 4,5:1");
    const QString titelZeile2 = QStringLiteral(
        "Schriftfarbe der Titelzeilen auf Hintergrundfarbe 2. Zeile: Kontrast 1,1:1 – empfohlen sind mindestens 4,5:1");
    // After the pairs, what the modern pages do about them.
    const QString hinweis = QStringLiteral(
        "Die modernen Seiten verwenden dafür den nächsten Farbton, der den Kontrast erreicht; "
        "die Einstellung und die klassischen Seiten bleiben, wie sie sind.");
    // The lines are joined by newlines, and the notice always ends the text.
    const auto mitHinweis = [&](QStringList zeilen) {
        zeilen << hinweis;
        return zeilen.join(QLatin1Char('\n'));
    };

    // "z.B.: Lemon" has enough contrast everywhere: no warning.
    QVERIFY(warnung->isHidden());

    // Each colour change shows at once: Gray text on White, then White links, then the
    // title text in the colour of title line 1 (PaleGoldenrod on it, on Beige 1,1).
    const struct {
        const char* liste;
        int farbe;
        QStringList zeilen;
    } schritte[] = {
        {"NetFarben6", 3, {dunkleSchrift}},
        {"NetFarben1", 9, {dunkleSchrift, weisseLinks}},
        {"NetFarben7", 40, {dunkleSchrift, weisseLinks, titelZeile1, titelZeile2}},
        {"NetFarben6", 1, {weisseLinks, titelZeile1, titelZeile2}},
    };
    for (const auto& schritt : schritte) {
        // The warning is checked right after the call, so it must be updated without going back to
        // the event loop.
        w.Control<NetFarben>(QString::fromLatin1(schritt.liste))->SetColorindex(schritt.farbe);
        const QString text = mitHinweis(schritt.zeilen);
        // The list's name labels the failure, so the failing step is known.
        QVERIFY2(warnung->isVisible(), schritt.liste);
        QCOMPARE(warnung->text(), text);
        // A screen reader gets it as an alert with the lines as its description.
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(warnung);
        QVERIFY(zugang);
        QCOMPARE(zugang->role(), QAccessible::AlertMessage);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Kontrast zu gering"));
        QCOMPARE(zugang->text(QAccessible::Description), text);
        // Over the preview's bottom edge, its whole width, every line readable.
        QCOMPARE(warnung->geometry().bottom(), vorschau->geometry().bottom());
        QCOMPARE(warnung->width(), vorschau->width());
        QVERIFY(warnung->height() >= warnung->heightForWidth(warnung->width()));
        QVERIFY(warnung->height() < vorschau->height() / 2);
    }

    // Beside every page of colour lists, and in both forms of the pages.
    for (int seite = 1; seite <= 3; ++seite) {
        // RegisterEinrichtenEinst(n) shows settings page n. The warning stays visible on pages 1
        // to 3.
        w.f->RegisterEinrichtenEinst(seite);
        QVERIFY(warnung->isVisible());
    }
    // Index 1 picks the other form of the pages. The warning and its text do not change.
    w.Control<QComboBox>(QStringLiteral("ComboAusgabeform"))->setCurrentIndex(1);
    QVERIFY(warnung->isVisible());
    QCOMPARE(warnung->text(), mitHinweis({weisseLinks, titelZeile1, titelZeile2}));

    // A larger window: the warning stays on the preview's bottom edge.
    w.f->resize(w.f->size() + QSize(200, 120));
    // QTRY_COMPARE waits for the layout after the resize. The preview must grow by the whole 120
    // added to the window's height.
    QTRY_COMPARE(vorschau->height(), 273 + 120);
    QCOMPARE(warnung->geometry().bottom(), vorschau->geometry().bottom());
    QCOMPARE(warnung->width(), vorschau->width());

    // A chosen look shows its own pairs, or none.
    QVERIFY(w.Waehlen("z.B.: Schwarz Neon"));
    QCOMPARE(warnung->text(), mitHinweis({QStringLiteral("Hyperlinkfarbe auf Hintergrundfarbe: "
                                                         "Kontrast 2,4:1 – empfohlen sind "
                                                         "mindestens 4,5:1")}));
    QVERIFY(warnung->isVisible());
    QVERIFY(w.Waehlen("z.B.: Lemon"));
    QVERIFY(warnung->isHidden());
    // The standard look has enough contrast, so the warning stays hidden.
    QTest::mouseClick(Finden<QPushButton>(*w.f, "Command6"), Qt::LeftButton); // standard look
    QVERIFY(warnung->isHidden());
}

void EditorTest::uebersetzungen_inBoxreihenfolge()
{
    Fenster w;
    QVERIFY(w.Starten());
    QTest::mouseClick(Finden<QPushButton>(*w.f, "Command6"), Qt::LeftButton); // links on, "UE/"
    QCheckBox* ue = w.Kasten(QStringLiteral("baCheckBibel_2"));
    QCheckBox* lb = w.Kasten(QStringLiteral("baCheckBibel_9"));
    QVERIFY(ue->isChecked() && !lb->isChecked());
    // "z.B.: Blau" has the links off. Clicking baCheck1 turns them on, so the boxes are enabled
    // for the clicks.
    QVERIFY(w.Waehlen("z.B.: Blau"));
    w.Kasten(QStringLiteral("baCheck1"))->click();
    w.neubauten = 0;

    // Starting from UE only: LB on gives "UE/LB/", UE off gives "LB/", LB off gives "", LB on
    // gives "LB/", and UE on gives "UE/LB/". The text follows box order, not click order.
    const std::pair<QCheckBox*, const char*> schritte[] = {
        {lb, "UE/LB/"}, {ue, "LB/"}, {lb, ""}, {lb, "LB/"}, {ue, "UE/LB/"}};
    int n = 0;
    for (const auto& [box, text] : schritte) {
        box->click();
        QCOMPARE(w.Akt().BibelUebersetzungen, std::string(text));
        // Each click rebuilds once, so the count runs from 1 to 5.
        QCOMPARE(w.neubauten, ++n);
        QCOMPARE(w.Liste().Auswahl(), -1);
    }
}

void EditorTest::uebersetzungen_gespeichertUmgekehrt()
{
    Fenster w;
    QVERIFY(w.Starten());
    Einstellung look = Standardeinstellung();
    look.BibelUebersetzungen = "LB/UE/";
    w.Anlegen(look, "Umgekehrt");
    QCheckBox* ue = w.Kasten(QStringLiteral("baCheckBibel_2"));
    QCheckBox* lb = w.Kasten(QStringLiteral("baCheckBibel_9"));
    QVERIFY(ue->isChecked() && lb->isChecked());
    QCOMPARE(w.Akt().BibelUebersetzungen, std::string("LB/UE/")); // the fill rebuilds nothing

    // The first click rewrites the text in box order. LB off leaves "UE/", and LB on again gives
    // "UE/LB/", not the stored "LB/UE/".
    lb->click();
    QCOMPARE(w.Akt().BibelUebersetzungen, std::string("UE/"));
    lb->click();
    QCOMPARE(w.Akt().BibelUebersetzungen, std::string("UE/LB/"));
}

void EditorTest::std_fuelltEditorMitStandard()
{
    Fenster w;
    QVERIFY(w.Starten());
    w.Anlegen(AllesAn(), "Alles an");
    w.neubauten = 0;

    QTest::mouseClick(Finden<QPushButton>(*w.f, "Command6"), Qt::LeftButton);

    Einstellung standard = Standardeinstellung();
    standard.Reserve = AllesAn().Reserve; // kept by the reset
    QCOMPARE(w.Akt(), standard);
    QCOMPARE(AusControls(w, w.Akt()), standard);
    QCOMPARE(FreigabeFehler(w), QString());
    QCOMPARE(w.Liste().Auswahl(), -1);
    QVERIFY(Finden<QListWidget>(*w.f, "List1")->selectedItems().isEmpty());
    QCOMPARE(w.neubauten, 1);
}

void EditorTest::alleStd_nurScrollbarfarben()
{
    Fenster w;
    QVERIFY(w.Starten());
    w.Anlegen(AllesAn(), "Alles an");
    // Page 4, where the button lies, is shown before the click.
    w.f->RegisterEinrichtenEinst(4);
    w.neubauten = 0;

    QTest::mouseClick(w.Control<QPushButton>(QStringLiteral("BefAlleStd")), Qt::LeftButton);

    // The expected record is the saved look with only the eight scrollbar colours at 0.
    Einstellung soll = w.Slot(Voll("Alles an"));
    soll.SbGrundfarbe = soll.SbLinie1 = soll.SbPfeilfarbe = soll.SbLinie4 = 0;
    soll.SbFace = soll.SbLinie2 = soll.SbLinie3 = soll.SbHintergrund = 0;
    QCOMPARE(w.Akt(), soll);
    QCOMPARE(AusControls(w, w.Akt()), soll);
    QCOMPARE(w.Liste().Auswahl(), -1);
    QCOMPARE(w.neubauten, 1);
    // Afterwards the focus is on the QTabBar of the settings tab strip.
    QCOMPARE(w.f->focusWidget(),
             static_cast<QWidget*>(Finden<Registerleiste>(*w.f, "TabStrip3")->Leiste()));
}

void EditorTest::alleStd_laesstAndereControlsStehen()
{
    Fenster w;
    QVERIFY(w.Starten());
    w.Anlegen(AllesAn(), "Alles an"); // start page link on, hyperlink colour 140
    w.f->RegisterEinrichten(1);
    w.f->RegisterEinrichtenEinst(3);
    // The user types a file name with blanks and scrolls the hyperlink colours to the top.
    auto* feld = w.Control<QLineEdit>(QStringLiteral("TextStartseite"));
    // The field is emptied, then filled key by key, so each key goes through the editing handler.
    feld->clear();
    for (const QChar zeichen : QStringLiteral(" x.html ")) {
        Tippen(feld, QString(zeichen));
    }
    auto* hyperlinkfarbe = w.Control<NetFarben>(QStringLiteral("NetFarben1"));
    // With row 140 chosen the list starts scrolled away from 0. Setting the scroll bar to its
    // minimum brings the value to 0.
    const int unten = hyperlinkfarbe->Bildlaufwert();
    QVERIFY(unten < 0); // row 140 is in view
    hyperlinkfarbe->BLf()->setValue(hyperlinkfarbe->BLf()->minimum());
    QCOMPARE(hyperlinkfarbe->Bildlaufwert(), 0);
    // ListClick must not fire: resetting the scrollbar colours may not count as a pick in this
    // list.
    QSignalSpy farbwahl(hyperlinkfarbe, &NetFarben::ListClick);
    w.neubauten = 0;

    w.f->RegisterEinrichtenEinst(4);
    QTest::mouseClick(w.Control<QPushButton>(QStringLiteral("BefAlleStd")), Qt::LeftButton);

    // One rebuild for the reset. The typed text stays in the field with its blanks and is stored
    // trimmed as "x.html".
    QCOMPARE(w.neubauten, 1);
    QCOMPARE(w.Akt().SbGrundfarbe, 0);
    QCOMPARE(w.Akt().StartseiteDatei, std::string("x.html"));
    QCOMPARE(feld->text(), QStringLiteral(" x.html "));
    // The reset leaves the hyperlink list scrolled where the user left it.
    QCOMPARE(hyperlinkfarbe->Bildlaufwert(), 0);
    QCOMPARE(farbwahl.size(), 0);
    QVERIFY(!w.f->AktualisierungGesperrt());
}

void EditorTest::speichern_neuerName()
{
    Fenster w;
    QVERIFY(w.Starten());
    // The change clears the list selection, so the dialog gets no name to propose.
    w.Control<NetFarben>(QStringLiteral("NetFarben5"))->SetColorindex(33); // nothing selected now
    const Einstellung vorher = w.Akt();
    const std::string beispiel = DateiLesen(w.umgebung.SystemPfad() / BeispielLosungDatei);
    // A marker: if DialogZeigen were never called, it would stay and fail the check below.
    QString vorschlag = QStringLiteral("unberuehrt");
    // The hook runs with the built dialog in place of showing it, and must close the dialog itself
    // through a button. Here it records the proposal, types a name with blanks and presses OK.
    Finden<Einstellungseditor>(*w.f, "Einstellungseditor")->DialogZeigen =
        [&](EinstellungSpeichernDialog& dialog) {
            vorschlag = Finden<QLineEdit>(dialog, "Text1")->text();
            Finden<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("  Mein Grün "));
            QTest::mouseClick(Finden<QPushButton>(dialog, "BefOK"), Qt::LeftButton);
        };

    QTest::mouseClick(Finden<QPushButton>(*w.f, "BefSpeichern"), Qt::LeftButton);

    QCOMPARE(vorschlag, QString()); // nothing selected: no proposal
    QVERIFY(w.meldungen.gesehen.empty());
    // There were 23 entries before and one more now; HoechsterSlot grows with it.
    QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 24);
    QCOMPARE(w.Liste().HoechsterSlot(), 24);
    // The stored name is in the record's byte encoding, so the expected text is written in bytes.
    const std::string name = Voll("Mein Gr\xFCn");
    QCOMPARE(w.Liste().AusgewaehlterText(), name);
    QCOMPARE(Finden<QListWidget>(*w.f, "List1")->currentItem()->text(),
             QStringLiteral("Mein Grün"));
    // Sorted among the examples ("M" after "z.B.: ..." would be wrong).
    QCOMPARE(w.Liste().Auswahl(), 0);
    // The new look holds the edited record under its name, and no field is lost in the save.
    Einstellung erwartet = vorher;
    erwartet.Name = name;
    QCOMPARE(w.Akt(), erwartet);
    // It is appended as the last stored slot, although it shows at position 0 in the sorted list.
    QCOMPARE(w.Liste().GespeicherteEinstellungen().back(), erwartet);
    QCOMPARE(AusControls(w, w.Akt()), erwartet);
    // Saving rebuilds nothing: the example page is unchanged.
    QCOMPARE(DateiLesen(w.umgebung.SystemPfad() / BeispielLosungDatei), beispiel);
}

void EditorTest::speichern_ueberschreiben_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("ueberschrieben");
    QTest::newRow("Ja") << int(QMessageBox::Yes) << true;
    QTest::newRow("Nein") << int(QMessageBox::No) << false;
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << false;
}

void EditorTest::speichern_ueberschreiben()
{
    QFETCH(int, antwort);
    QFETCH(bool, ueberschrieben);
    Fenster w;
    QVERIFY(w.Starten());
    QVERIFY(w.Waehlen("z.B.: Blau"));
    const Einstellung alt = w.Akt();
    w.Kasten(QStringLiteral("Check6"))->click(); // changed, and no longer selected
    const Einstellung neu = w.Akt();
    // There is one reply, for the overwrite question.
    w.meldungen.antworten = {static_cast<QMessageBox::StandardButton>(antwort)};
    bool offenNachFrage = false;
    QString feldNachFrage;
    // The hook types the existing name and presses OK, and the question comes in between. After
    // "Ja" the dialog closes. After "Nein" or "Abbrechen" it stays open with the focus back in the
    // field, and the hook cancels it so the save ends.
    Finden<Einstellungseditor>(*w.f, "Einstellungseditor")->DialogZeigen =
        [&](EinstellungSpeichernDialog& dialog) {
            dialog.show();
            Finden<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("z.B.: Blau"));
            // The spy is created before the click, so an acceptance during the click is counted.
            QSignalSpy angenommen(&dialog, &QDialog::accepted);
            QTest::mouseClick(Finden<QPushButton>(dialog, "BefOK"), Qt::LeftButton);
            offenNachFrage = angenommen.isEmpty();
            feldNachFrage = Finden<QLineEdit>(dialog, "Text1")->text();
            if (offenNachFrage) {
                QCOMPARE(dialog.focusWidget(),
                         static_cast<QWidget*>(Finden<QLineEdit>(dialog, "Text1")));
                QTest::mouseClick(Finden<QPushButton>(dialog, "BefAbbrechen"), Qt::LeftButton);
            }
        };

    QTest::mouseClick(Finden<QPushButton>(*w.f, "BefSpeichern"), Qt::LeftButton);

    QCOMPARE(w.meldungen.gesehen.size(), std::size_t(1));
    const MeldungsAnfrage& frage = w.meldungen.gesehen.front();
    QCOMPARE(
        frage.text,
        QStringLiteral("Es ist bereits eine Einstellung unter diesem Namen gespeichert!\r\n\r\n"
                       "Soll die Einstellung überschrieben werden?"));
    QCOMPARE(frage.titel, QStringLiteral("Einstellung speichern"));
    QCOMPARE(frage.symbol, QMessageBox::Question);
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(offenNachFrage, !ueberschrieben);
    QCOMPARE(feldNachFrage, QStringLiteral("z.B.: Blau"));

    // No new entry in any case: overwriting keeps 23.
    QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 23);
    QCOMPARE(w.Liste().HoechsterSlot(), 23);
    // Only the answer "Ja" replaces the stored look; the name is the full one either way.
    Einstellung blau = ueberschrieben ? neu : alt;
    blau.Name = Voll("z.B.: Blau");
    QCOMPARE(w.Slot(Voll("z.B.: Blau")), blau);
    // With "Ja" the slot holds the edited record and gets selected. Otherwise the slot keeps the
    // old record, and the editor keeps the unsaved edit with nothing selected.
    if (ueberschrieben) {
        QCOMPARE(w.Liste().AusgewaehlterText(), Voll("z.B.: Blau"));
        QCOMPARE(w.Akt(), blau);
    } else {
        QCOMPARE(w.Liste().Auswahl(), -1);
        QCOMPARE(w.Akt(), neu);
    }
}

void EditorTest::speichern_leererName_speichertNichts()
{
    Fenster w;
    QVERIFY(w.Starten());
    const Einstellung vorher = w.Akt();
    QString vorschlag;
    bool ganzMarkiert = false;
    Finden<Einstellungseditor>(*w.f, "Einstellungseditor")->DialogZeigen =
        [&](EinstellungSpeichernDialog& dialog) {
            vorschlag = Finden<QLineEdit>(dialog, "Text1")->text();
            // The whole proposal is selected, so typing replaces it.
            ganzMarkiert = Finden<QLineEdit>(dialog, "Text1")->selectedText() == vorschlag;
            // Only blanks: after trimming, the name is empty and nothing is saved.
            Finden<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("   "));
            QTest::mouseClick(Finden<QPushButton>(dialog, "BefOK"), Qt::LeftButton);
        };
    w.neubauten = 0;

    QTest::mouseClick(Finden<QPushButton>(*w.f, "BefSpeichern"), Qt::LeftButton);

    // With a look selected, its visible name is proposed.
    QCOMPARE(vorschlag, QStringLiteral("z.B.: Lemon"));
    QVERIFY(ganzMarkiert);
    QVERIFY(w.meldungen.gesehen.empty());
    // Nothing is added, no question is asked, the selection is kept, and there is no rebuild.
    QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 23);
    QCOMPARE(w.Liste().HoechsterSlot(), 23);
    QCOMPARE(w.Liste().AusgewaehlterText(), Voll("z.B.: Lemon"));
    QCOMPARE(w.Akt(), vorher);
    QCOMPARE(w.neubauten, 0);
}

void EditorTest::speichern_grossKlein_zweiEinstellungen()
{
    Fenster w;
    QVERIFY(w.Starten());
    QVERIFY(w.Waehlen("z.B.: Blau"));
    Finden<Einstellungseditor>(*w.f, "Einstellungseditor")->DialogZeigen =
        [&](EinstellungSpeichernDialog& dialog) {
            // Names that differ only in case are different looks: no question is asked, a 24th
            // entry appears, and the old look stays.
            Finden<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("z.b.: blau"));
            QTest::mouseClick(Finden<QPushButton>(dialog, "BefOK"), Qt::LeftButton);
        };

    QTest::mouseClick(Finden<QPushButton>(*w.f, "BefSpeichern"), Qt::LeftButton);

    QVERIFY(w.meldungen.gesehen.empty());
    QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 24);
    QCOMPARE(w.Liste().AusgewaehlterText(), Voll("z.b.: blau"));
    QVERIFY(w.Liste().SlotZuText(Voll("z.B.: Blau")) > 0);
    // The copy has the chosen look's colours, compared through one field.
    QCOMPARE(w.Slot(Voll("z.b.: blau")).Titel1Hintergrund,
             w.Slot(Voll("z.B.: Blau")).Titel1Hintergrund);
}

void EditorTest::speichern_laufeintrag_schlaegtSichtbarenNamenVor()
{
    Fenster w;
    QVERIFY(w.Starten());
    // It adds the run entry for the given time and year label and returns that entry's full name.
    // The entry is then number 0 and selected.
    const std::string lauf = w.Liste().Laufeintrag({2026, 12, 13, 9, 5, 7}, "2025");
    const Einstellung laufLook = w.Slot(lauf);
    QCOMPARE(w.Liste().Auswahl(), 0);
    // The proposal is the run entry's visible text, not its full name.
    const QString sichtbar = QStringLiteral("für 2025: 13.12.2026 09:05:07");
    QString vorschlag;
    Finden<Einstellungseditor>(*w.f, "Einstellungseditor")->DialogZeigen =
        [&](EinstellungSpeichernDialog& dialog) {
            vorschlag = Finden<QLineEdit>(dialog, "Text1")->text();
            QTest::mouseClick(Finden<QPushButton>(dialog, "BefOK"), Qt::LeftButton);
        };

    QTest::mouseClick(Finden<QPushButton>(*w.f, "BefSpeichern"), Qt::LeftButton);

    QCOMPARE(vorschlag, sichtbar);
    QVERIFY(w.meldungen.gesehen.empty());
    // 23 examples, the run entry and the new look make 25.
    QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 25);
    // The run entry stays first and as it was; the named look sorts before the examples.
    QCOMPARE(w.Liste().List1().front(), lauf);
    QCOMPARE(w.Slot(lauf), laufLook);
    // The new look takes position 1, right after the run entry.
    QCOMPARE(w.Liste().Auswahl(), 1);
    QCOMPARE(w.Liste().AusgewaehlterText(), Voll(Utf8ZuCp1252(sichtbar.toStdString())));
}

void EditorTest::loeschen_fragtZuerst_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Ja") << int(QMessageBox::Yes);
    QTest::newRow("Nein") << int(QMessageBox::No);
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel);
}

void EditorTest::loeschen_fragtZuerst()
{
    QFETCH(int, antwort);
    // Only "Ja" deletes; "Nein" and "Abbrechen" must leave everything as it was.
    const bool ja = antwort == QMessageBox::Yes;
    Fenster w;
    QVERIFY(w.Starten());
    QVERIFY(w.Waehlen("z.B.: Orange"));
    const Einstellung vorher = w.Akt();
    // This is a copy of the stored vector, taken before the click, to compare against afterwards.
    const auto vorherGespeichert = w.Liste().GespeicherteEinstellungen();
    const std::string beispiel = DateiLesen(w.umgebung.SystemPfad() / BeispielLosungDatei);
    w.meldungen.antworten = {static_cast<QMessageBox::StandardButton>(antwort)};
    w.neubauten = 0;

    QTest::mouseClick(Finden<QPushButton>(*w.f, "BefLoeschen"), Qt::LeftButton);

    QCOMPARE(w.meldungen.gesehen.size(), std::size_t(1));
    const MeldungsAnfrage& frage = w.meldungen.gesehen.front();
    QCOMPARE(frage.text,
             QStringLiteral("Soll die markierte Einstellung wirklich gelöscht werden?"));
    QCOMPARE(frage.titel, QStringLiteral("Einstellung löschen"));
    QCOMPARE(frage.symbol, QMessageBox::Question);
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    // Whatever the answer, the editor's record, its controls and the example page stay as they
    // were. Deleting does not rebuild.
    QCOMPARE(w.Akt(), vorher);
    QCOMPARE(AusControls(w, w.Akt()), vorher);
    QCOMPARE(w.neubauten, 0);
    QCOMPARE(DateiLesen(w.umgebung.SystemPfad() / BeispielLosungDatei), beispiel);
    if (ja) {
        QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 22);
        QCOMPARE(w.Liste().HoechsterSlot(), 22);
        // SlotZuText gives 0 for a name that is gone.
        QCOMPARE(w.Liste().SlotZuText(Voll("z.B.: Orange")), 0);
        QCOMPARE(w.Liste().Auswahl(), -1);
        QVERIFY(Finden<QListWidget>(*w.f, "List1")->selectedItems().isEmpty());
        // The later slots moved down by one.
        auto rest = vorherGespeichert;
        // "z.B.: Orange" is at index 8 of the stored vector. Erasing it there gives the expected
        // list, so the later slots shift down and leave no gap.
        rest.erase(rest.begin() + 8);
        QVERIFY(w.Liste().GespeicherteEinstellungen() == rest);
    } else {
        QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 23);
        QVERIFY(w.Liste().GespeicherteEinstellungen() == vorherGespeichert);
        QCOMPARE(w.Liste().AusgewaehlterText(), Voll("z.B.: Orange"));
    }
}

void EditorTest::loeschen_ohneAuswahl_fragtNicht()
{
    Fenster w;
    QVERIFY(w.Starten());
    // Command6 loads the standard look and clears the selection, so the delete button has no entry
    // to act on.
    QTest::mouseClick(Finden<QPushButton>(*w.f, "Command6"), Qt::LeftButton);
    QTest::mouseClick(Finden<QPushButton>(*w.f, "BefLoeschen"), Qt::LeftButton);
    QVERIFY(w.meldungen.gesehen.empty());
    QCOMPARE(Finden<QListWidget>(*w.f, "List1")->count(), 23);
}

void EditorTest::dialog_aufbau()
{
    // A bare list and dialog, with no main window.
    Einstellungsliste liste;
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    EinstellungSpeichernDialog dialog(liste, meldungen.Funktion());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Einstellung speichern unter"));
    QCOMPARE(
        Finden<QLabel>(dialog, "Label1")->text(),
        QStringLiteral("Geben Sie den Namen ein, unter dem die aktuelle Einstellung in der Liste "
                       "gespeichert werden soll:"));
    QCOMPARE(Finden<QPushButton>(dialog, "BefOK")->text(), QStringLiteral("OK"));
    QCOMPARE(Finden<QPushButton>(dialog, "BefAbbrechen")->text(), QStringLiteral("Abbrechen"));
    QVERIFY(Finden<QPushButton>(dialog, "BefOK")->x() <
            Finden<QPushButton>(dialog, "BefAbbrechen")->x());
    QVERIFY(Finden<QLabel>(dialog, "Label1")->y() < Finden<QLineEdit>(dialog, "Text1")->y() &&
            Finden<QLineEdit>(dialog, "Text1")->y() < Finden<QPushButton>(dialog, "BefOK")->y());
    // The logical dpi of each axis goes through TwipsProPixel. The result goes into TwipsZuPixel
    // with the layout's twips values below.
    const int tx = TwipsProPixel(dialog.logicalDpiX());
    const int ty = TwipsProPixel(dialog.logicalDpiY());
    // 3270 x 2175 twips, wider where the title bar needs it to show the whole title: the
    // title bold in the title font, and room for the frame's icon and buttons.
    QFont titelschrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titelschrift.setBold(true);
    const QFontMetrics titel(titelschrift);
    QVERIFY2(dialog.width() >= titel.horizontalAdvance(dialog.windowTitle()) + 4 * titel.height(),
             qPrintable(QString::number(dialog.width())));
    QVERIFY(dialog.width() >= TwipsZuPixel(3270, tx));
    // The height is exact and the width only a lower bound. The size is fixed, since the minimum
    // equals the maximum.
    QCOMPARE(dialog.height(), TwipsZuPixel(2175, ty));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // The question, the field and the two equal buttons fill the width between equal margins.
    const QRect frage = Finden<QLabel>(dialog, "Label1")->geometry();
    const QRect feld = Finden<QLineEdit>(dialog, "Text1")->geometry();
    const QRect ok = Finden<QPushButton>(dialog, "BefOK")->geometry();
    const QRect abbrechen = Finden<QPushButton>(dialog, "BefAbbrechen")->geometry();
    // The left margin is 120 twips in pixels.
    QCOMPARE(feld.x(), TwipsZuPixel(120, tx));
    // The right margin must equal the left one. right() is x + width - 1, so a dialog 300 wide
    // with the field from 8 to 291 gives 300 - 1 - 291 = 8.
    QCOMPARE(dialog.width() - 1 - feld.right(), feld.x());
    QCOMPARE(frage.left(), feld.left());
    QCOMPARE(frage.right(), feld.right());
    QCOMPARE(ok.left(), feld.left());
    QCOMPARE(abbrechen.right(), feld.right());
    QCOMPARE(ok.width(), abbrechen.width());
    QVERIFY(ok.right() < abbrechen.left());
    const Qt::WindowFlags flags = dialog.windowFlags();
    // None of these three hints may be set: no system menu and no minimize or maximize button.
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint)));
    // No child may stick out of the dialog's rectangle.
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(dialog.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    // Every line of the question shows, and nothing covers it.
    QVERIFY(Finden<QLabel>(dialog, "Label1")->height() >=
            Finden<QLabel>(dialog, "Label1")
                ->heightForWidth(Finden<QLabel>(dialog, "Label1")->width()));
    // The question lies fully above the field, and the field above the buttons. The two buttons
    // share one row.
    QVERIFY(Finden<QLabel>(dialog, "Label1")->geometry().bottom() <
            Finden<QLineEdit>(dialog, "Text1")->y());
    QVERIFY(Finden<QLineEdit>(dialog, "Text1")->geometry().bottom() <
            Finden<QPushButton>(dialog, "BefOK")->y());
    QCOMPARE(Finden<QPushButton>(dialog, "BefOK")->y(),
             Finden<QPushButton>(dialog, "BefAbbrechen")->y());
}

void EditorTest::dialog_ok_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("antwort"); // to the overwrite question, if asked
    QTest::addColumn<int>("fragen");  // questions asked
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<QString>("name"); // EinstellName afterwards
    // Blanks around the name are trimmed.
    QTest::newRow("neu, Blanks entfernt")
        << QStringLiteral("  Neu  ") << 0 << 0 << true << QStringLiteral("Neu");
    // Empty or blank input still closes the dialog as accepted, with an empty name.
    QTest::newRow("leer") << QString() << 0 << 0 << true << QString();
    QTest::newRow("nur Blanks") << QStringLiteral("   ") << 0 << 0 << true << QString();
    // " Blau" trimmed matches the stored look, so the question is asked. "Ja" closes the dialog
    // with the trimmed name.
    QTest::newRow("vorhanden, Ja")
        << QStringLiteral(" Blau") << int(QMessageBox::Yes) << 1 << true << QStringLiteral("Blau");
    // "Nein" and "Abbrechen" keep the dialog open. The name is still recorded in EinstellName.
    QTest::newRow("vorhanden, Nein")
        << QStringLiteral("Blau") << int(QMessageBox::No) << 1 << false << QStringLiteral("Blau");
    QTest::newRow("vorhanden, Abbrechen") << QStringLiteral("Blau") << int(QMessageBox::Cancel) << 1
                                          << false << QStringLiteral("Blau");
    // A different case counts as a new name, so no question is asked.
    QTest::newRow("anders geschrieben")
        << QStringLiteral("blau") << 0 << 0 << true << QStringLiteral("blau");
    // Input with digits and blanks in front is taken as typed, and no question is asked.
    QTest::newRow("Praefix mitgetippt") << QStringLiteral("99990000000000    Blau") << 0 << 0
                                        << true << QStringLiteral("99990000000000    Blau");
}

void EditorTest::dialog_ok()
{
    QFETCH(QString, eingabe);
    QFETCH(int, antwort);
    QFETCH(int, fragen);
    QFETCH(bool, geschlossen);
    QFETCH(QString, name);
    Einstellungsliste liste;
    // A single stored look named Blau, so the rows with "Blau" hit an existing name.
    Einstellung blau = Standardeinstellung();
    blau.Name = Voll("Blau");
    liste.SlotAnhaengen(blau);
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    // 0 is QMessageBox::NoButton. Rows that ask nothing never use their reply.
    meldungen.antworten = {static_cast<QMessageBox::StandardButton>(antwort)};
    EinstellungSpeichernDialog dialog(liste, meldungen.Funktion());
    QSignalSpy angenommen(&dialog, &QDialog::accepted);
    QString nachOk;

    // NameErfragen takes the proposal and a hook that drives the dialog. It returns the accepted
    // name, or an empty string.
    const QString ergebnis =
        dialog.NameErfragen(QStringLiteral("Vorschlag"), [&](EinstellungSpeichernDialog& d) {
            d.show();
            // The proposal arrives fully selected.
            QCOMPARE(Finden<QLineEdit>(d, "Text1")->selectedText(), QStringLiteral("Vorschlag"));
            Finden<QLineEdit>(d, "Text1")->setText(eingabe);
            QTest::mouseClick(Finden<QPushButton>(d, "BefOK"), Qt::LeftButton);
            // EinstellName holds the trimmed name, even when the dialog stays open.
            nachOk = d.EinstellName;
            QCOMPARE(angenommen.size(), geschlossen ? 1 : 0);
            if (!geschlossen) {
                // Back in the field, with the name as typed.
                QVERIFY(d.isVisible());
                QCOMPARE(d.focusWidget(), static_cast<QWidget*>(Finden<QLineEdit>(d, "Text1")));
                QCOMPARE(Finden<QLineEdit>(d, "Text1")->text(), eingabe);
                QTest::mouseClick(Finden<QPushButton>(d, "BefAbbrechen"), Qt::LeftButton);
            }
        });

    QCOMPARE(nachOk, name);
    // A dialog cancelled after "Nein" returns an empty string, even though EinstellName was set.
    QCOMPARE(ergebnis, geschlossen ? name : QString());
    QCOMPARE(static_cast<int>(meldungen.gesehen.size()), fragen);
    // Every path ends with the dialog hidden, so the next test finds no modal widget.
    QVERIFY(!dialog.isVisible());
}

void EditorTest::dialog_abbrechen()
{
    Einstellungsliste liste;
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    EinstellungSpeichernDialog dialog(liste, meldungen.Funktion());
    const QString knopf =
        dialog.NameErfragen(QStringLiteral("Name"), [](EinstellungSpeichernDialog& d) {
            d.show();
            Finden<QLineEdit>(d, "Text1")->setText(QStringLiteral("Anders"));
            QTest::mouseClick(Finden<QPushButton>(d, "BefAbbrechen"), Qt::LeftButton);
        });
    QCOMPARE(knopf, QString());
    // A cancel leaves the dialog's result as Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Escape cancels as well, also after an OK that was answered with "no".
    const QString escape =
        dialog.NameErfragen(QStringLiteral("Name"), [](EinstellungSpeichernDialog& d) {
            d.show();
            // Setting EinstellName directly gives the dialog a name without any OK. The result
            // must still be empty.
            d.EinstellName = QStringLiteral("Name");
            QTest::keyClick(&d, Qt::Key_Escape);
        });
    QCOMPARE(escape, QString());
    // Neither cancel asks a question.
    QVERIFY(meldungen.gesehen.empty());
}

int main(int argc, char** argv)
{
    // It runs every EditorTest slot with the command line's arguments.
    return TestsAusfuehren<EditorTest>(argc, argv);
}

#include "EditorTest.moc"
