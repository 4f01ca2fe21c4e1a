// The terms-of-use and help pages on the offscreen platform: the shipped documents and
// their formatting, the topic tree and its clicks and keys, the links of the terms,
// copying and printing, missing files, names for screen readers and the context menu.

#include "hauptfenster/Hauptfenster.h"
#include "Fensterhilfen.h"
#include "hilfeseiten/Hilfeseiten.h"
#include "hilfeseiten/RtfFeld.h"
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "testseite/Testjahre.h"

#include "data/BibelLinks.h"
#include "data/RtfDokument.h"
#include "hilfe/HilfeDateien.h"
#include "hilfe/HilfeThemen.h"
#include "hilfe/Nutzungsbedingungen.h"
#include "hilfe/Textpositionen.h"
#include "settings/Einstellungsdatei.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <memory>
#include <optional>
#include <set>

using namespace vespera;
using vespera::test::DateiLesen;
using vespera::test::Finden;
using vespera::test::Testumgebung;
namespace fs = std::filesystem;

namespace {

QString ZuQString(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ZuUtf8(cp1252));
}

// The started window with its help pages; page `seite` shown.
struct Gestartet {
    std::unique_ptr<Hauptfenster> fenster;
    Hilfeseiten* hilfe = nullptr;

    // A control of the window by its object name.
    template <class T>
    T* Control(const char* name) const
    {
        return Finden<T>(*fenster, name);
    }
};

Gestartet Starten(const Testumgebung& umgebung, int seite)
{
    Gestartet g;
    g.fenster =
        test::Gestartet(umgebung, [](QWidget*, const MeldungsAnfrage&) { return QMessageBox::Ok; });
    g.hilfe = g.fenster ? g.fenster->findChild<Hilfeseiten*>() : nullptr;
    if (!g.hilfe) {
        return {};
    }
    g.fenster->RegisterEinrichten(seite);
    if (!QTest::qWaitForWindowExposed(g.fenster.get())) {
        return {};
    }
    return g;
}

// The terms page of a started window; the addresses its links open are collected.
struct Nutzungsseite {
    Testumgebung umgebung;
    Gestartet g = Starten(umgebung, 3);
    QList<QUrl> geoeffnet;

    Nutzungsseite()
    {
        if (g.hilfe) {
            g.hilfe->AdresseOeffnen = [this](const QUrl& adresse) { geoeffnet << adresse; };
        }
    }
};

// The tree's nodes in tree order (depth first).
std::vector<QTreeWidgetItem*> Knoten(QTreeWidget* baum)
{
    std::vector<QTreeWidgetItem*> alle;
    const std::function<void(QTreeWidgetItem*)> besuchen = [&](QTreeWidgetItem* k) {
        alle.push_back(k);
        for (int i = 0; i < k->childCount(); ++i) {
            besuchen(k->child(i));
        }
    };
    for (int i = 0; i < baum->topLevelItemCount(); ++i) {
        besuchen(baum->topLevelItem(i));
    }
    return alle;
}

// The headings the help must have, in order: one per topic, topics 21 and 22 under one
// heading "A und B".
std::vector<std::string> ErwarteteUeberschriften()
{
    std::vector<std::string> kopf;
    const auto& themen = HilfeThemen();
    for (std::size_t i = 0; i < themen.size(); ++i) {
        if (i == 21) {
            kopf.back() += " und " + std::string(themen[i].text);
        } else {
            kopf.emplace_back(themen[i].text);
        }
    }
    return kopf;
}

// The topic headings of a help document: its bold paragraphs set larger than its 10 pt
// text (sub-headings are bold in the text's size), in text order.
std::vector<Ueberschrift> Themenueberschriften(const RtfDokument& hilfe)
{
    std::vector<Ueberschrift> kopf;
    for (Ueberschrift& u : UeberschriftenFinden(hilfe)) {
        if (hilfe.ZeichenformatAn(u.offset).halbpunkte > 20) {
            kopf.push_back(std::move(u));
        }
    }
    return kopf;
}

// Where topic n's heading stands in that order: topic 22 shares the heading of 21.
std::size_t UeberschriftPlatz(int n)
{
    return static_cast<std::size_t>(n <= 21 ? n - 1 : n - 2);
}

// The offset of topic n's heading, npos when the help has fewer headings.
std::size_t UeberschriftVonThema(const RtfDokument& hilfe, int n)
{
    const auto kopf = Themenueberschriften(hilfe);
    const std::size_t platz = UeberschriftPlatz(n);
    return platz < kopf.size() ? kopf[platz].offset : std::string::npos;
}

// The part of the help that belongs to topic n: from its heading to the next topic
// heading, or to the end of the text.
std::string AbschnittVonThema(const RtfDokument& hilfe, int n)
{
    const auto kopf = Themenueberschriften(hilfe);
    const std::size_t platz = UeberschriftPlatz(n);
    if (platz >= kopf.size()) {
        return {};
    }
    const std::size_t anfang = kopf[platz].offset;
    const std::size_t ende = platz + 1 < kopf.size() ? kopf[platz + 1].offset : hilfe.Text().size();
    return hilfe.Text().substr(anfang, ende - anfang);
}

// A shipped document as the program reads it.
RtfDokument MitgeliefertesDokument(const Testumgebung& umgebung, std::string_view datei)
{
    RtfDokument dokument;
    dokument.RtfSetzen(
        DateiLesen(fs::path(umgebung.ProgrammOrdner().toStdString()) / HilfeOrdner / datei));
    return dokument;
}

// A point in the middle of the character at plain-text `offset`, in viewport coordinates,
// with that character scrolled into view.
QPoint PunktAufZeichen(RtfFeld* feld, std::size_t offset)
{
    feld->CaretSetzen(offset);
    const int position = static_cast<int>(DokumentPosition(feld->Klartext(), offset));
    QTextCursor cursor(feld->document());
    cursor.setPosition(position);
    const QRect links = feld->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect rechts = feld->cursorRect(cursor);
    const int x =
        rechts.top() == links.top() ? (links.left() + rechts.left()) / 2 : links.left() + 2;
    return {x, links.center().y()};
}

void Maus(RtfFeld* feld, QEvent::Type art, const QPoint& punkt,
          Qt::MouseButton knopf = Qt::NoButton)
{
    QWidget* flaeche = feld->viewport();
    QMouseEvent ereignis(art, punkt, flaeche->mapToGlobal(punkt), knopf,
                         art == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(knopf),
                         Qt::NoModifier);
    QApplication::sendEvent(flaeche, &ereignis);
}

void Klicken(QTreeWidget* baum, QTreeWidgetItem* knoten)
{
    baum->scrollToItem(knoten);
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(knoten).center());
}

} // namespace

class HilfeseitenTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a program folder of its own; afterwards no busy cursor and no
    // dialog may be left over.
    void init();
    void cleanup();

    void seiten_steuerelementeMitTexten();
    void baum_alleThemenFettUndOffen();
    void themaKlicken_zeigtUeberschriftOben_data();
    void themaKlicken_zeigtUeberschriftOben();
    void mitgelieferteHilfe_alleUeberschriftenInFolge();
    void baum_jedesThemaFuehrtZuSeinemText();
    void mitgelieferteHilfe_sprichtVomLinuxProgramm();
    void mitgelieferteNutzung_markenNurUmDieSechsPhrasen();
    void mitgelieferteDokumente_absaetzeEndenMitSatzzeichen();
    void mitgelieferteHilfe_angabenWieImProgramm_data();
    void mitgelieferteHilfe_angabenWieImProgramm();
    void nutzungMaus_phraseZeigtTooltipHandUndOeffnetAdresse();
    void nutzungMaus_nebenDenPhrasenNichts();
    void nutzungMaus_zeilenumbruchVorPhrase_data();
    void nutzungMaus_zeilenumbruchVorPhrase();
    void allesKopieren_rtfUndKlartext();
    void drucken_ganzeHilfeAuchMitAuswahl();
    void fehlendeDateien_leereSeitenOhneFehler();
    void rtfFormate_erreichenDasGezeigteDokument();
    void mitgelieferteHilfe_ueberschriftenGroesserMitAbstand();
    void baum_tastenBewegenDenText();
    void zugang_namenUndDeutschesKontextmenue();

private:
    std::optional<Testumgebung> umgebung_;
};

void HilfeseitenTest::init()
{
    umgebung_.emplace();
    QVERIFY(umgebung_->Gueltig());
}

void HilfeseitenTest::cleanup()
{
    umgebung_.reset();
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());
}

void HilfeseitenTest::seiten_steuerelementeMitTexten()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    QCOMPARE(g.Control<QLabel>("Label14")->text(), QStringLiteral("Bitte lesen!"));
    QCOMPARE(g.Control<QLabel>("Label16")->text(), QStringLiteral("Hilfe zum Programm:"));
    QCOMPARE(g.Control<QPushButton>("Command4")->text(), QStringLiteral("Alles kopieren"));
    QCOMPARE(g.Control<QPushButton>("Command5")->text(), QStringLiteral("Drucken"));
    QCOMPARE(g.Control<QLabel>("Label17")->text(), QStringLiteral("Inhalt:"));
    QCOMPARE(g.Control<QLabel>("Label17")->toolTip(),
             QStringLiteral("Klicken Sie mit der Maus in der Liste auf das gewünschte Thema"));
    QCOMPARE(g.Control<RtfFeld>("RtfNutzung")->parentWidget(),
             Finden<QWidget>(*g.fenster, "Karte3"));
    QCOMPARE(g.Control<RtfFeld>("RtfHilfe")->parentWidget(), Finden<QWidget>(*g.fenster, "Karte4"));
    QCOMPARE(g.Control<QTreeWidget>("TreeView1")->parentWidget(),
             Finden<QWidget>(*g.fenster, "Karte4"));
    QVERIFY(g.Control<RtfFeld>("RtfHilfe")->isReadOnly());
    QVERIFY(g.Control<RtfFeld>("RtfNutzung")->isReadOnly());
    QVERIFY(g.Control<RtfFeld>("RtfHilfe")->isVisible());
    QVERIFY(!g.Control<RtfFeld>("RtfNutzung")->isVisible());
}

void HilfeseitenTest::baum_alleThemenFettUndOffen()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    QTreeWidget* baum = g.Control<QTreeWidget>("TreeView1");
    const auto knoten = Knoten(baum);
    QCOMPARE(knoten.size(), std::size_t{HilfeThemenAnzahl});
    QCOMPARE(baum->topLevelItemCount(), 7);
    const auto& themen = HilfeThemen();
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        QCOMPARE(knoten[i]->text(0), ZuQString(themen[i].text));
        const QTreeWidgetItem* eltern = knoten[i]->parent();
        const auto elternIndex =
            eltern ? std::find(knoten.begin(), knoten.end(), eltern) - knoten.begin() + 1 : 0;
        QCOMPARE(elternIndex, themen[i].eltern);
        QCOMPARE(knoten[i]->font(0).bold(), themen[i].fett);
        if (knoten[i]->childCount() > 0) {
            QVERIFY(knoten[i]->isExpanded());
        }
    }
    QCOMPARE(baum->currentItem(), knoten[0]);

    // Collapsing opens the node again at once, by the user's click on the arrow too.
    baum->collapseItem(knoten[4]);
    QVERIFY(knoten[4]->isExpanded());
    knoten[6]->setExpanded(false);
    QVERIFY(knoten[6]->isExpanded());
    QTest::keyClick(baum->viewport(), Qt::Key_Left); // on node 1: collapses it
    QVERIFY(knoten[0]->isExpanded());
}

void HilfeseitenTest::themaKlicken_zeigtUeberschriftOben_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("zielthema"); // the topic whose heading is shown
    QTest::newRow("erste Textausrichtung") << 12 << 12;
    QTest::newRow("zweite Textausrichtung") << 26 << 26;
    QTest::newRow("dritte Textausrichtung") << 33 << 33;
    QTest::newRow("Mit 2. Zeile unter Mit 1. Zeile") << 22 << 21;
    QTest::newRow("zweites Allgemein") << 6 << 6;
    QTest::newRow("zweite Schriftfarbe") << 17 << 17;
    QTest::newRow("Hauptthema") << 37 << 37;
}

void HilfeseitenTest::themaKlicken_zeigtUeberschriftOben()
{
    QFETCH(int, index);
    QFETCH(int, zielthema);
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    RtfFeld* rtf = g.Control<RtfFeld>("RtfHilfe");
    const std::string& text = g.hilfe->TextHilfe();
    const std::size_t erwartet = UeberschriftVonThema(rtf->Dokument(), zielthema);
    QVERIFY(erwartet != std::string::npos);

    // From the start of the text the view has to move down, from its end up.
    for (const std::size_t vorher : {std::size_t{0}, text.size()}) {
        rtf->CaretSetzen(vorher);
        Klicken(g.Control<QTreeWidget>("TreeView1"),
                Knoten(g.Control<QTreeWidget>("TreeView1"))[static_cast<std::size_t>(index - 1)]);
        QCOMPARE(rtf->CaretOffset(), erwartet);
        // The heading's line stands at the top of the view, unless the text ends before.
        const QRect caret = rtf->cursorRect();
        if (rtf->verticalScrollBar()->value() < rtf->verticalScrollBar()->maximum()) {
            QVERIFY2(caret.top() >= 0 && caret.top() < caret.height(),
                     qPrintable(QString::number(caret.top())));
        } else {
            QVERIFY(caret.top() >= 0 && caret.bottom() < rtf->viewport()->height());
        }
    }
}

void HilfeseitenTest::mitgelieferteHilfe_alleUeberschriftenInFolge()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    RtfFeld* rtf = g.Control<RtfFeld>("RtfHilfe");
    const std::string& text = g.hilfe->TextHilfe();
    QVERIFY(!text.empty());
    // One heading per topic in the order of the tree, written as the topic: no mark
    // after it, nor anywhere else in the text.
    QCOMPARE(text.find('\xB7'), std::string::npos);
    const auto kopf = Themenueberschriften(rtf->Dokument());
    const auto erwartet = ErwarteteUeberschriften();
    QCOMPARE(kopf.size(), erwartet.size());
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        QCOMPARE(ZuQString(kopf[i].text), ZuQString(erwartet[i]));
        // Headings stand apart: bold on screen, a paragraph of their own.
        const std::size_t position = kopf[i].offset;
        QVERIFY(position == 0 || text.compare(position - 2, 2, "\r\n") == 0);
        QCOMPARE(text.compare(position, erwartet[i].size() + 2, erwartet[i] + "\r\n"), 0);
        QTextCursor cursor(rtf->document());
        cursor.setPosition(static_cast<int>(DokumentPosition(text, position)) + 1);
        QVERIFY2(cursor.charFormat().fontWeight() == QFont::Bold,
                 qPrintable(ZuQString(erwartet[i])));
    }
    // The shown document holds the same text.
    QString gezeigt = ZuQString(text);
    gezeigt.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
    QCOMPARE(rtf->document()->toRawText(), gezeigt);
}

void HilfeseitenTest::baum_jedesThemaFuehrtZuSeinemText()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    RtfFeld* rtf = g.Control<RtfFeld>("RtfHilfe");
    QTreeWidget* baum = g.Control<QTreeWidget>("TreeView1");
    const std::string& text = g.hilfe->TextHilfe();
    const auto& themen = HilfeThemen();
    const auto knoten = Knoten(baum);
    QCOMPARE(knoten.size(), std::size_t{HilfeThemenAnzahl});
    for (int n = 1; n <= HilfeThemenAnzahl; ++n) {
        const QString thema = knoten[static_cast<std::size_t>(n - 1)]->text(0);
        QVERIFY2(!thema.contains(QChar(0xB7)), qPrintable(thema));
        QVERIFY2(!thema.trimmed().isEmpty() && thema == thema.trimmed(), qPrintable(thema));
        rtf->CaretSetzen(n % 2 == 0 ? 0 : text.size());
        Klicken(baum, knoten[static_cast<std::size_t>(n - 1)]);
        const std::size_t position = rtf->CaretOffset();
        QCOMPARE(position, UeberschriftVonThema(rtf->Dokument(), n));
        // The heading names the topic ("Mit 2. Zeile" shares its heading with the first).
        const std::size_t ende = text.find("\r\n", position);
        QVERIFY(ende != std::string::npos);
        const QString ueberschrift = ZuQString(text.substr(position, ende - position));
        QVERIFY2(ueberschrift == thema || ueberschrift.contains(QStringLiteral(" und ") + thema) ||
                     ueberschrift.startsWith(thema + QStringLiteral(" und ")),
                 qPrintable(ueberschrift + QStringLiteral(" / ") + thema));
        // Its text follows before the next topic's heading, unless the topic's own first
        // subtopic follows at once.
        const bool kindFolgt =
            n < HilfeThemenAnzahl && themen[static_cast<std::size_t>(n)].eltern == n;
        if (!kindFolgt) {
            std::size_t absatz = ende + 2;
            while (absatz < text.size() && rtf->Dokument().IstFett(absatz)) {
                absatz = text.find("\r\n", absatz) + 2;
            }
            const std::size_t naechstes =
                n < HilfeThemenAnzahl ? UeberschriftVonThema(rtf->Dokument(), n == 21 ? 23 : n + 1)
                                      : text.size();
            QVERIFY2(absatz < naechstes, qPrintable(thema));
        }
    }
}

void HilfeseitenTest::mitgelieferteHilfe_sprichtVomLinuxProgramm()
{
    Testumgebung& umgebung = *umgebung_;
    const QString text = ZuQString(MitgeliefertesDokument(umgebung, HilfeDatei).Text());
    QVERIFY(!text.isEmpty());
    // No words of another system: its file manager, its folders, drive letters or
    // backslash paths.
    for (const QString& wort :
         {QStringLiteral("Explorer"), QStringLiteral("Windows"), QStringLiteral("Programme-Ordner"),
          QStringLiteral("Arbeitsplatz"), QStringLiteral("\\")}) {
        QVERIFY2(!text.contains(wort, Qt::CaseInsensitive), qPrintable(wort));
    }
    QVERIFY(!QRegularExpression(QStringLiteral("\\b[A-Z]:[/\\\\]")).match(text).hasMatch());
    for (const QString& wort : {QStringLiteral("Dateimanager"),
                                QStringLiteral("Losungen importieren"), QStringLiteral("Linux")}) {
        QVERIFY2(text.contains(wort), qPrintable(wort));
    }
}

void HilfeseitenTest::mitgelieferteNutzung_markenNurUmDieSechsPhrasen()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 3);
    QVERIFY(g.hilfe);
    const std::string& text = g.hilfe->TextNutzung();
    const auto marken = MarkenOffsets(text);
    QCOMPARE(marken.size(), std::size_t{2 * NutzungsLinkAnzahl});
    std::set<std::size_t> gefunden;
    for (std::size_t i = 0; i < marken.size(); i += 2) {
        const auto link = NutzungsLinkUnterZeichen(text, marken[i] + 1);
        QVERIFY2(link.has_value(), text.substr(marken[i], marken[i + 1] - marken[i] + 1).c_str());
        QCOMPARE(PhraseUnterZeichen(text, marken[i + 1]), PhraseUnterZeichen(text, marken[i] + 1));
        gefunden.insert(*link);
    }
    QCOMPARE(gefunden.size(), NutzungsLinkAnzahl);
    // On screen every marker is a blank, and the caret stands at the start.
    QCOMPARE(g.Control<RtfFeld>("RtfNutzung")->Klartext(), MarkenVerbergen(text));
    QVERIFY(
        !g.Control<RtfFeld>("RtfNutzung")->document()->toPlainText().contains(QLatin1Char('&')));
    QCOMPARE(g.Control<RtfFeld>("RtfNutzung")->CaretOffset(), std::size_t{0});
}

void HilfeseitenTest::mitgelieferteDokumente_absaetzeEndenMitSatzzeichen()
{
    // Every paragraph of running text ends a sentence, also where it ends with a link
    // phrase: the full stop then stands inside the markers. Headings are bold.
    Testumgebung& umgebung = *umgebung_;
    for (const std::string_view datei : {HilfeDatei, NutzungDatei}) {
        const RtfDokument dokument = MitgeliefertesDokument(umgebung, datei);
        const std::string text = MarkenVerbergen(dokument.Text());
        QVERIFY(!text.empty());
        std::size_t anfang = 0;
        while (anfang < text.size()) {
            std::size_t ende = text.find("\r\n", anfang);
            if (ende == std::string::npos) {
                ende = text.size();
            }
            const std::string absatz =
                BlankTrimmen(std::string_view(text).substr(anfang, ende - anfang));
            // Lines of HTML to copy (the embedding lines) are code, not sentences.
            const bool code = absatz.starts_with('<') && absatz.ends_with('>');
            if (!absatz.empty() && !dokument.IstFett(anfang) && !code) {
                QVERIFY2(std::string_view(".:!?").find(absatz.back()) != std::string_view::npos,
                         qPrintable(ZuQString(absatz)));
            }
            anfang = ende + 2;
        }
    }
}

void HilfeseitenTest::mitgelieferteHilfe_angabenWieImProgramm_data()
{
    // Names and texts the help quotes, as the program uses them, and the topic whose
    // section quotes them. Quotation marks as the help writes them.
    const auto zitat = [](std::string_view text) {
        return QByteArray("\x84") + QByteArray(text.data(), static_cast<qsizetype>(text.size())) +
               QByteArray("\x93");
    };
    QTest::addColumn<int>("thema");
    QTest::addColumn<QByteArray>("zitat");
    // The source field holds the folder above the translations' folders; their names are
    // the codes of the link addresses, lower case.
    for (const Bibeluebersetzung& uebersetzung : Bibeluebersetzungen()) {
        if (uebersetzung.Angeboten()) {
            QTest::newRow(std::string(uebersetzung.Beschriftung).c_str())
                << 34 << zitat(std::string(uebersetzung.Code()) + "/");
        }
    }
    // "Datenordner zeigen" opens the folder above the output root.
    const std::string internet =
        Datenordner(LosungPfadZuDatenordner("/home/a/.local/share")).filename().string();
    QTest::newRow("Ordner von Datenordner zeigen") << 37 << zitat(internet);
    // Saving under a name that is taken asks first (the question of the save dialog).
    QTest::newRow("Frage vor dem Ueberschreiben") << 6
                                                  << zitat("Soll die Einstellung \xFC"
                                                           "berschrieben werden?");
    QTest::newRow("Einstellungsdatei") << 6 << zitat(Einstellungsdatei);
    QTest::newRow("Meldung nach dem Lauf") << 6 << zitat("Die Internet-Losungen wurden erstellt!");
    // The window's import, the folders of an installed program, the buttons of the
    // message after a run and of the test page.
    const std::string home = "~/.local/share";
    QTest::newRow("Import") << 4 << zitat("Losungen importieren\x85");
    QTest::newRow("Systemordner des Benutzers")
        << 4 << zitat((plattform::BenutzerOrdner(home) / "System").generic_string());
    QTest::newRow("Ausgabeordner") << 4 << zitat(LosungPfadZuDatenordner(home).generic_string());
    QTest::newRow("Ausgabeordner beim Erstellen")
        << 6 << zitat(LosungPfadZuDatenordner(home).generic_string());
    QTest::newRow("Ordner oeffnen") << 6
                                    << zitat("Ordner \xF6"
                                             "ffnen");
    QTest::newRow("Testen") << 6 << zitat("Testen");
    QTest::newRow("Als ZIP speichern") << 37 << zitat("Als ZIP speichern\x85");
    QTest::newRow("Ausgabeordner waehlen") << 37 << zitat("Ausgabeordner w\xE4hlen\x85");
    QTest::newRow("ZIP zum Hochladen") << 38 << zitat("Als ZIP speichern\x85");
    QTest::newRow("Hochladen nach dem Lauf") << 6 << zitat("Hochladen");
    QTest::newRow("Webspace") << 37 << zitat("Webspace\x85");
    QTest::newRow("Webspace einrichten") << 39 << zitat("Verbindung testen");
    // The upload's own topic, the embedding lines with the calendar subscription, and
    // what readers see on 1 January.
    QTest::newRow("Adresse im Internet") << 39 << zitat("Adresse im Internet");
    QTest::newRow("Einbettung kopieren") << 40 << zitat("Einbettung kopieren");
    QTest::newRow("Kalender fuer alle Jahre") << 40 << zitat("losungen.ics");
    QTest::newRow("Heute-Seite zum Jahreswechsel")
        << 41 << zitat("Die Losungen f\xFCr 2027 sind noch nicht online.");
    QTest::newRow("Import im neuen Jahr") << 41 << zitat("Losungen importieren\x85");
}

void HilfeseitenTest::mitgelieferteHilfe_angabenWieImProgramm()
{
    QFETCH(int, thema);
    QFETCH(QByteArray, zitat);
    Testumgebung& umgebung = *umgebung_;
    const std::string abschnitt =
        AbschnittVonThema(MitgeliefertesDokument(umgebung, HilfeDatei), thema);
    QVERIFY(!abschnitt.empty());
    // On failure: the quotation and the section's heading.
    QVERIFY2(abschnitt.find(zitat.toStdString()) != std::string::npos,
             qPrintable(ZuQString(zitat.toStdString() + " / " +
                                  abschnitt.substr(0, abschnitt.find("\r\n")))));
}

void HilfeseitenTest::nutzungMaus_phraseZeigtTooltipHandUndOeffnetAdresse()
{
    Nutzungsseite s;
    QVERIFY(s.g.hilfe);
    RtfFeld* rtf = s.g.Control<RtfFeld>("RtfNutzung");
    const std::string& text = s.g.hilfe->TextNutzung();
    const auto marken = MarkenOffsets(text);
    QVERIFY(!marken.empty());
    for (std::size_t i = 0; i < marken.size(); i += 2) {
        const std::size_t link = *NutzungsLinkUnterZeichen(text, marken[i] + 1);
        const NutzungsLink& erwartet = NutzungsLinks()[link];
        // The first character of the phrase and the blank of the closing marker.
        for (const std::size_t zeichen : {marken[i] + 1, marken[i + 1]}) {
            s.geoeffnet.clear();
            const QPoint punkt = PunktAufZeichen(rtf, zeichen);
            Maus(rtf, QEvent::MouseMove, punkt);
            QCOMPARE(s.g.hilfe->NutzungLink(), std::optional<std::size_t>(link));
            QCOMPARE(rtf->toolTip(), ZuQString(erwartet.tooltip));
            QCOMPARE(rtf->viewport()->cursor().shape(), Qt::PointingHandCursor);
            // Resting over the text shows that tooltip.
            QHelpEvent frage(QEvent::ToolTip, punkt, rtf->viewport()->mapToGlobal(punkt));
            QApplication::sendEvent(rtf->viewport(), &frage);
            QTRY_COMPARE(QToolTip::text(), ZuQString(erwartet.tooltip));
            Maus(rtf, QEvent::MouseButtonRelease, punkt, Qt::RightButton);
            QVERIFY(s.geoeffnet.isEmpty());
            Maus(rtf, QEvent::MouseButtonRelease, punkt, Qt::LeftButton);
            QCOMPARE(s.geoeffnet, QList<QUrl>{QUrl(ZuQString(erwartet.adresse))});
        }
    }
    QVERIFY(s.geoeffnet.front().toString().startsWith(
        QStringLiteral("mailto:info@vespera.example.org?Subject=Vespera")));
}

void HilfeseitenTest::nutzungMaus_nebenDenPhrasenNichts()
{
    Nutzungsseite s;
    QVERIFY(s.g.hilfe);
    RtfFeld* rtf = s.g.Control<RtfFeld>("RtfNutzung");
    const Qt::CursorShape normal = rtf->viewport()->cursor().shape();
    QVERIFY(normal != Qt::PointingHandCursor);
    const std::string& text = s.g.hilfe->TextNutzung();
    const auto marken = MarkenOffsets(text);
    QVERIFY(marken.size() >= 4);
    // The blank of an opening marker, the text between two phrases, the first character.
    for (const std::size_t zeichen : {marken[0], marken[2], marken[1] + 2, std::size_t{0}}) {
        // A phrase first, so that the pointer and tooltip have something to undo.
        Maus(rtf, QEvent::MouseMove, PunktAufZeichen(rtf, marken[0] + 1));
        QVERIFY(s.g.hilfe->NutzungLink().has_value());
        const QPoint punkt = PunktAufZeichen(rtf, zeichen);
        Maus(rtf, QEvent::MouseMove, punkt);
        QVERIFY2(!s.g.hilfe->NutzungLink().has_value(), qPrintable(QString::number(zeichen)));
        QCOMPARE(rtf->toolTip(), QString());
        QCOMPARE(rtf->viewport()->cursor().shape(), normal);
        Maus(rtf, QEvent::MouseButtonRelease, punkt, Qt::LeftButton);
        QVERIFY(s.geoeffnet.isEmpty());
    }
}

void HilfeseitenTest::nutzungMaus_zeilenumbruchVorPhrase_data()
{
    // Where the pointer stands: on the first line, which the phrase's opening marker
    // ends, or in the margin left of the phrase's first character on the second line.
    QTest::addColumn<QString>("wo");
    QTest::addColumn<bool>("aufPhrase");
    QTest::newRow("rechts vom Zeilenende") << QStringLiteral("rechts") << false;
    QTest::newRow("auf der Marke") << QStringLiteral("Marke") << false;
    QTest::newRow("Rand vor der Phrase") << QStringLiteral("Rand") << true;
}

void HilfeseitenTest::nutzungMaus_zeilenumbruchVorPhrase()
{
    // The line breaks at the blank of the opening marker, so the phrase begins the next
    // line. The end of the first line is still before the phrase.
    QFETCH(QString, wo);
    QFETCH(bool, aufPhrase);
    Nutzungsseite s;
    QVERIFY(s.g.hilfe);
    const fs::path datei =
        fs::path(s.umgebung.ProgrammOrdner().toStdString()) / HilfeOrdner / NutzungDatei;
    fs::remove(datei);
    std::ofstream(datei, std::ios::binary) << "{\\rtf1\\ansi Siehe&www.losungen.de.&danach\\par}";
    s.g.hilfe->HilfeUndNutzungLaden();
    RtfFeld* rtf = s.g.Control<RtfFeld>("RtfNutzung");
    rtf->setLineWrapMode(QTextEdit::FixedPixelWidth);
    rtf->setLineWrapColumnOrWidth(
        rtf->fontMetrics().horizontalAdvance(QStringLiteral("Siehe www")));
    const std::string& text = s.g.hilfe->TextNutzung();
    const std::size_t marke = text.find('&');
    const QPoint aufMarke = PunktAufZeichen(rtf, marke);
    const QPoint phrase = PunktAufZeichen(rtf, marke + 1);
    QVERIFY2(phrase.y() > aufMarke.y(), "the phrase begins the second line");

    Maus(rtf, QEvent::MouseMove, phrase);
    QCOMPARE(s.g.hilfe->NutzungLink(), std::optional<std::size_t>(2));
    const QPoint punkt = wo == QLatin1String("rechts")
                             ? QPoint(rtf->viewport()->width() - 3, aufMarke.y())
                         : wo == QLatin1String("Marke") ? QPoint(aufMarke.x() + 1, aufMarke.y())
                                                        : QPoint(1, phrase.y());
    Maus(rtf, QEvent::MouseMove, punkt);
    QCOMPARE(s.g.hilfe->NutzungLink().has_value(), aufPhrase);
    QCOMPARE(rtf->viewport()->cursor().shape(),
             aufPhrase ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void HilfeseitenTest::allesKopieren_rtfUndKlartext()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::mouseClick(g.Control<QPushButton>("Command4"), Qt::LeftButton);
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    QVERIFY(daten);
    const std::string datei =
        DateiLesen(fs::path(umgebung.ProgrammOrdner().toStdString()) / HilfeOrdner / HilfeDatei);
    QVERIFY(!datei.empty());
    QCOMPARE(daten->data(QStringLiteral("text/rtf")).toStdString(), datei);
    QString klartext = ZuQString(g.hilfe->TextHilfe());
    klartext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(daten->text(), klartext);
    QVERIFY(daten->text().startsWith(QStringLiteral("Vespera\n")));
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void HilfeseitenTest::drucken_ganzeHilfeAuchMitAuswahl()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    QTemporaryDir ablage;
    const QString pdf = ablage.filePath(QStringLiteral("hilfe.pdf"));
    bool drucken = false;
    int gefragt = 0;
    g.hilfe->DruckerWaehlen = [&](QPrinter& drucker, QWidget*) {
        ++gefragt;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return drucken;
    };
    // A few words selected.
    QTextCursor auswahl(g.Control<RtfFeld>("RtfHilfe")->document());
    auswahl.setPosition(0);
    auswahl.setPosition(12, QTextCursor::KeepAnchor);
    g.Control<RtfFeld>("RtfHilfe")->setTextCursor(auswahl);

    // Cancelled: nothing printed.
    QTest::mouseClick(g.Control<QPushButton>("Command5"), Qt::LeftButton);
    QCOMPARE(gefragt, 1);
    QVERIFY(!QFile::exists(pdf));

    drucken = true;
    QTest::mouseClick(g.Control<QPushButton>("Command5"), Qt::LeftButton);
    QCOMPARE(gefragt, 2);
    QFile datei(pdf);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromLatin1(datei.readAll());
    // The whole help fills several pages; the selection alone would fit on one.
    const auto seiten = inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    QVERIFY2(seiten >= 3, qPrintable(QString::number(seiten)));
    QVERIFY(!g.Control<RtfFeld>("RtfHilfe")->textCursor().hasSelection());
}

void HilfeseitenTest::fehlendeDateien_leereSeitenOhneFehler()
{
    Testumgebung& umgebung = *umgebung_;
    const fs::path ordner = fs::path(umgebung.ProgrammOrdner().toStdString()) / HilfeOrdner;
    fs::remove(ordner / HilfeDatei);
    fs::remove(ordner / NutzungDatei);
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    QVERIFY(g.hilfe->TextHilfe().empty());
    QVERIFY(g.hilfe->TextNutzung().empty());
    QVERIFY(g.Control<RtfFeld>("RtfHilfe")->document()->isEmpty());
    QVERIFY(g.Control<RtfFeld>("RtfNutzung")->document()->isEmpty());
    // The tree is built all the same; a click moves nothing.
    const auto knoten = Knoten(g.Control<QTreeWidget>("TreeView1"));
    QCOMPARE(knoten.size(), std::size_t{HilfeThemenAnzahl});
    Klicken(g.Control<QTreeWidget>("TreeView1"), knoten[11]);
    QCOMPARE(g.Control<RtfFeld>("RtfHilfe")->CaretOffset(), std::size_t{0});
    // The terms show no links.
    g.fenster->RegisterEinrichten(3);
    RtfFeld* rtf = g.Control<RtfFeld>("RtfNutzung");
    Maus(rtf, QEvent::MouseMove, QPoint(10, 10));
    QVERIFY(!g.hilfe->NutzungLink().has_value());
    QVERIFY(rtf->viewport()->cursor().shape() != Qt::PointingHandCursor);
    // Copying an empty help does no harm.
    QTest::mouseClick(g.Control<QPushButton>("Command4"), Qt::LeftButton);
    QVERIFY(QApplication::clipboard()->mimeData()->text().isEmpty());
}

void HilfeseitenTest::rtfFormate_erreichenDasGezeigteDokument()
{
    // Heading 14 pt bold with 240 twips above and 120 below; a paragraph at 10 pt with
    // an italic, an underlined and a plain word, hanging indent 284 twips.
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\sb240\\sa120\\b\\fs28 Kopf\\b0\\fs20\\par\n"
        "\\pard\\li284\\fi-284\\sa60 a {\\i kursiv} {\\ul unter\\ulnone} x\\par}";
    QTemporaryDir ordner;
    const fs::path pfad = fs::path(ordner.path().toStdString()) / "probe.rtf";
    std::ofstream(pfad, std::ios::binary) << rtf;
    RtfFeld feld;
    QVERIFY(feld.DateiLaden(pfad));
    QCOMPARE(feld.Klartext(), std::string("Kopf\r\na kursiv unter x\r\n"));

    struct Erwartet {
        std::size_t offset; // in the plain text
        qreal punkte;
        bool fett;
        bool kursiv;
        bool unterstrichen;
        qreal oben, unten, links, einzug; // the paragraph, in pixels of 96 per inch
    };
    const Erwartet faelle[] = {
        {0, 14, true, false, false, 16, 8, 0, 0},                     // "K"
        {6, 10, false, false, false, 0, 4, 284 / 15.0, -284 / 15.0},  // "a"
        {8, 10, false, true, false, 0, 4, 284 / 15.0, -284 / 15.0},   // "kursiv"
        {15, 10, false, false, true, 0, 4, 284 / 15.0, -284 / 15.0},  // "unter"
        {21, 10, false, false, false, 0, 4, 284 / 15.0, -284 / 15.0}, // "x"
    };
    for (const Erwartet& e : faelle) {
        QTextCursor cursor(feld.document());
        // The format of a character is the cursor's just behind it.
        cursor.setPosition(static_cast<int>(DokumentPosition(feld.Klartext(), e.offset)) + 1);
        const QTextCharFormat zeichen = cursor.charFormat();
        const QTextBlockFormat absatz = cursor.blockFormat();
        const QString wo = QStringLiteral("offset %1").arg(e.offset);
        QVERIFY2(qFuzzyCompare(zeichen.fontPointSize(), e.punkte), qPrintable(wo));
        QVERIFY2((zeichen.fontWeight() == QFont::Bold) == e.fett, qPrintable(wo));
        QVERIFY2(zeichen.fontItalic() == e.kursiv, qPrintable(wo));
        QVERIFY2(zeichen.fontUnderline() == e.unterstrichen, qPrintable(wo));
        QVERIFY2(qFuzzyCompare(absatz.topMargin() + 1, e.oben + 1), qPrintable(wo));
        QVERIFY2(qFuzzyCompare(absatz.bottomMargin() + 1, e.unten + 1), qPrintable(wo));
        QVERIFY2(qFuzzyCompare(absatz.leftMargin() + 1, e.links + 1), qPrintable(wo));
        QVERIFY2(qFuzzyCompare(absatz.textIndent() + 1, e.einzug + 1), qPrintable(wo));
    }
    // Plain text and positions stay as they were: one position per paragraph break.
    QCOMPARE(feld.document()->characterCount() - 1, static_cast<int>(feld.Klartext().size()) - 2);
    feld.CaretSetzen(15);
    QCOMPARE(feld.CaretOffset(), std::size_t{15});
    // The larger heading takes more room than a line of the paragraph.
    feld.resize(400, 300);
    feld.show();
    QVERIFY(QTest::qWaitForWindowExposed(&feld));
    const QTextBlock kopf = feld.document()->firstBlock();
    QVERIFY(kopf.layout() && kopf.layout()->lineCount() > 0);
    QVERIFY(kopf.next().layout() && kopf.next().layout()->lineCount() > 0);
    QVERIFY(kopf.layout()->lineAt(0).height() > kopf.next().layout()->lineAt(0).height());
}

void HilfeseitenTest::mitgelieferteHilfe_ueberschriftenGroesserMitAbstand()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    RtfFeld* rtf = g.Control<RtfFeld>("RtfHilfe");
    const std::string& text = g.hilfe->TextHilfe();
    // Every topic heading stands larger than the text below it and apart from it, on
    // screen and so in print, which prints this document.
    std::set<std::size_t> ueberschriften;
    for (const Ueberschrift& u : Themenueberschriften(rtf->Dokument())) {
        ueberschriften.insert(u.offset);
    }
    for (int n = 1; n <= HilfeThemenAnzahl; ++n) {
        const std::size_t position = UeberschriftVonThema(rtf->Dokument(), n);
        QVERIFY(position != std::string::npos);
        QTextCursor kopf(rtf->document());
        kopf.setPosition(static_cast<int>(DokumentPosition(text, position)) + 1);
        // The first paragraph below that is no topic heading itself.
        std::size_t danach = text.find("\r\n", position) + 2;
        while (ueberschriften.count(danach) > 0) {
            danach = text.find("\r\n", danach) + 2;
        }
        QTextCursor absatz(rtf->document());
        absatz.setPosition(static_cast<int>(DokumentPosition(text, danach)) + 1);
        const QString thema = QString::number(n);
        QVERIFY2(kopf.charFormat().fontPointSize() > absatz.charFormat().fontPointSize(),
                 qPrintable(thema));
        QVERIFY2(kopf.blockFormat().topMargin() > 0, qPrintable(thema));
        QVERIFY2(kopf.blockFormat().bottomMargin() > 0, qPrintable(thema));
    }
}

void HilfeseitenTest::baum_tastenBewegenDenText()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    QTreeWidget* baum = g.Control<QTreeWidget>("TreeView1");
    RtfFeld* rtf = g.Control<RtfFeld>("RtfHilfe");
    const std::string& text = g.hilfe->TextHilfe();
    const auto knoten = Knoten(baum);
    QCOMPARE(baum->currentItem(), knoten[0]);
    struct Schritt {
        Qt::Key taste;
        int thema; // the current node afterwards
        int ziel;  // the topic whose heading the help shows
    };
    const Schritt schritte[] = {
        {Qt::Key_Down, 2, 2}, {Qt::Key_Down, 3, 3}, {Qt::Key_End, 44, 44},
        {Qt::Key_Up, 43, 43}, {Qt::Key_Home, 1, 1}, {Qt::Key_PageDown, 0, 0},
    };
    for (const Schritt& s : schritte) {
        QTest::keyClick(baum->viewport(), s.taste);
        const auto gefunden = std::find(knoten.begin(), knoten.end(), baum->currentItem());
        const int thema = static_cast<int>(gefunden - knoten.begin()) + 1;
        if (s.thema != 0) {
            QCOMPARE(thema, s.thema);
        }
        const int ziel = s.ziel != 0 ? s.ziel : (thema == 22 ? 21 : thema);
        QCOMPARE(rtf->CaretOffset(), UeberschriftVonThema(rtf->Dokument(), ziel));
    }
    // Enter on the current node shows it again after the user scrolled away.
    rtf->CaretSetzen(text.size());
    QTest::keyClick(baum->viewport(), Qt::Key_Return);
    const auto gefunden = std::find(knoten.begin(), knoten.end(), baum->currentItem());
    const int thema = static_cast<int>(gefunden - knoten.begin()) + 1;
    QCOMPARE(rtf->CaretOffset(), UeberschriftVonThema(rtf->Dokument(), thema));
}

void HilfeseitenTest::zugang_namenUndDeutschesKontextmenue()
{
    Testumgebung& umgebung = *umgebung_;
    const Gestartet g = Starten(umgebung, 4);
    QVERIFY(g.hilfe);
    const std::pair<const char*, QString> namen[] = {
        {"RtfNutzung", QStringLiteral("Nutzungsbedingungen")},
        {"RtfHilfe", QStringLiteral("Hilfe zum Programm")},
        {"TreeView1", QStringLiteral("Inhalt")},
        {"Command4", QStringLiteral("Alles kopieren")},
        {"Command5", QStringLiteral("Drucken")},
        {"Label14", QStringLiteral("Bitte lesen!")},
        {"Label16", QStringLiteral("Hilfe zum Programm:")},
        {"Label17", QStringLiteral("Inhalt:")},
    };
    for (const auto& [objekt, name] : namen) {
        QWidget* w = g.Control<QWidget>(objekt);
        QVERIFY2(w, objekt);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(zugang, objekt);
        QCOMPARE(zugang->text(QAccessible::Name), name);
    }
    // Each caption names its control.
    QCOMPARE(g.Control<QLabel>("Label14")->buddy(), g.Control<QWidget>("RtfNutzung"));
    QCOMPARE(g.Control<QLabel>("Label16")->buddy(), g.Control<QWidget>("RtfHilfe"));
    QCOMPARE(g.Control<QLabel>("Label17")->buddy(), g.Control<QWidget>("TreeView1"));

    // The context menu of the read-only texts: German, and nothing that changes the text.
    if (plattform::DeutschLaden() == 0) {
        QSKIP("Qt's German translations are not installed (qt6-translations-l10n)");
    }
    for (const char* objekt : {"RtfHilfe", "RtfNutzung"}) {
        const std::unique_ptr<QMenu> menue(g.Control<RtfFeld>(objekt)->createStandardContextMenu());
        QStringList texte;
        for (const QAction* aktion : menue->actions()) {
            if (!aktion->isSeparator()) {
                texte << aktion->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            }
        }
        QVERIFY2(texte.contains(QStringLiteral("Kopieren")), qPrintable(texte.join(u'|')));
        QVERIFY2(texte.contains(QStringLiteral("Alles auswählen")), qPrintable(texte.join(u'|')));
        for (const QString& verboten : {QStringLiteral("Ausschneiden"), QStringLiteral("Einfügen"),
                                        QStringLiteral("Copy"), QStringLiteral("Select All")}) {
            QVERIFY2(!texte.contains(verboten), qPrintable(texte.join(u'|')));
        }
    }
}

int main(int argc, char** argv)
{
    return vespera::test::TestsAusfuehren<HilfeseitenTest>(argc, argv);
}

#include "HilfeseitenTest.moc"
