/*
 * Checks how day pages are built and written. TextzeileHtml and TagesseiteBauen turn a day's text
 * parts and the settings into page text, and the tests look for exact fragments with Enthaelt, so
 * single options can be checked without a full expected page. The fixture HtmlDateiZumTag runs
 * HtmlDateiZumTagErstellen on an RTF record in a scratch folder. It compares the written files
 * with what TagesseiteBauen and DruckformatseiteBauen return for the parts TagestextTeilen splits
 * off the same document; messages go to a recording front end. The last test checks the date
 * titles and file names used as day arguments.
 */
#include "Seitenhilfen.h"

#include "data/RtfDokument.h"
#include "text/Datumstexte.h"
#include "generator/Tagesseite.h"

namespace vespera {
namespace {

using test::BeispielTagestext;
using test::Tag2024;

// A plain substring test; the fragments searched for include tabs and CR LF, so indentation and
// line ends count.
bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

// Without Fett, the text up to and including the first colon stays plain and the rest, with its
// leading blank, becomes bold; later colons stay inside the bold part. With no colon, or with Fett
// set, the whole line is bold, and a colon at the end or an empty line still yields an empty
// "<b></b>". Umlauts become entities, while "&", "<" and ">" pass unchanged.
TEST(TextzeileHtml, setztDenVersFettNachEinerSchlichtenEinleitung)
{
    struct Fall {
        const char* Zeile;
        bool Fett;
        const char* Html;
    };
    const Fall faelle[] = {
        {"Der HERR spricht: Ich bin bei dir.", false, "Der HERR spricht:<b> Ich bin bei dir.</b>"},
        {"Der HERR spricht: Ich bin bei dir.", true, "<b>Der HERR spricht: Ich bin bei dir.</b>"},
        {"Ohne Doppelpunkt.", false, "<b>Ohne Doppelpunkt.</b>"},
        {"Erster: zweiter: dritter", false, "Erster:<b> zweiter: dritter</b>"},
        {"Am Ende:", false, "Am Ende:<b></b>"},
        {"", false, "<b></b>"},
        {"J\xFC"
         "nger: \xC4rger & <M\xFChe>",
         false, "J&uuml;nger:<b> &Auml;rger & <M&uuml;he></b>"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TextzeileHtml(f.Zeile, f.Fett), f.Html) << f.Zeile;
    }
}

// With print pages on, the head holds a script whose function opens "d" plus the day's file name
// in the same window. The first title row ends with a right-aligned button that calls it, and the
// last check proves that the empty cell otherwise filling that place is absent.
TEST(Tagesseite, druckknopfStehtInDerErstenTitelzeileUndOeffnetDieDruckseiteImSelbenFenster)
{
    Einstellung e = Standardeinstellung();
    e.Druckformatseiten = 1;
    const std::string seite = TagesseiteBauen(Tag2024(61), BeispielTagestext(), e);
    EXPECT_TRUE(Enthaelt(seite, "\t<title>Losung vom 01.03.2024</title>\r\n\r\n"
                                "\t<script language=\"JavaScript\">\r\n\t<!--\r\n"
                                "\t\tfunction druckformat()\r\n\t\t{\r\n"
                                "\t\twindow.open(\"d0301.html\", \"_self\");\r\n"
                                "\t\t}\r\n\t//-->\r\n\t</script>\r\n</head>\r\n"));
    EXPECT_TRUE(Enthaelt(seite,
                         "&nbsp;Zum Kalender</font></td>\r\n"
                         "\t\t<td>\r\n\t\t<div align=\"right\">\r\n"
                         "\t\t<a  href=\"javascript:druckformat()\" title=\"Texte im "
                         "Druckformat anzeigen\"><img src=\"xdruckformat.gif\" width=\"18\" "
                         "height=\"12\" border=\"0\"></a></div>\r\n\t\t</td>\r\n\t\t</tr>\r\n"));
    EXPECT_FALSE(Enthaelt(seite, "\t<td>&nbsp;</td>\r\n\t\t</tr>"));
}

// Covers the four combinations of the two title-row switches. A row switched off (0) moves its
// links into the closing line after "Weitere Informationen": the calendar first, then the day back
// and forward links, each on its own CR LF line joined by a middle dot. A row switched on (1)
// shows its own title link instead.
TEST(Tagesseite, linksEinerAbgeschaltetenTitelzeileWandernInDieSchlusszeile)
{
    const std::string weitere = "\tWeitere <a href=\"kalender.html#info\" target=\"_self\" "
                                "title=\"Zu den Informationen\">Informationen</a>";
    const std::string kalender = "\r\n\t &nbsp;&middot;&nbsp; zum <a href=\"kalender.html\" "
                                 "target=\"_self\" title=\"Zum Kalender\">Kalender</a>";
    const std::string zurueck = "\r\n\t &nbsp;&middot;&nbsp; Tag <a href=\"0229.html\" "
                                "target=\"_self\" title=\"Zur Losung vom Vortag\">zur&uuml;ck</a>";
    const std::string vor = "\r\n\t &nbsp;&middot;&nbsp; Tag <a href=\"0302.html\" "
                            "target=\"_self\" title=\"Zur Losung vom n&auml;chsten Tag\">vor</a>";
    const std::string ende = "\r\n\t</font></td>\r\n";
    struct Fall {
        int Kalenderzeile, Tageszeile;
        std::string Linkzeile;
    };
    const Fall faelle[] = {
        {1, 1, weitere + ende},
        {0, 1, weitere + kalender + ende},
        {1, 0, weitere + zurueck + vor + ende},
        {0, 0, weitere + kalender + zurueck + vor + ende},
    };
    for (const auto& f : faelle) {
        Einstellung e = Standardeinstellung();
        e.ZeileZumKalender = static_cast<std::int16_t>(f.Kalenderzeile);
        e.ZeileTagZurueck = static_cast<std::int16_t>(f.Tageszeile);
        const std::string seite = TagesseiteBauen(Tag2024(61), BeispielTagestext(), e);
        EXPECT_TRUE(Enthaelt(seite, "Die Losungen<br>\r\n" + f.Linkzeile))
            << f.Kalenderzeile << f.Tageszeile;
        EXPECT_EQ(Enthaelt(seite, "title=\"Zum Kalender 2024\""), f.Kalenderzeile == 1);
        EXPECT_EQ(Enthaelt(seite, "&nbsp;Tag zur&uuml;ck</font>"), f.Tageszeile == 1);
    }
}

// The privacy link keeps its file name exactly as stored, blanks included, while the start page
// name is trimmed. Window 1 gives "_parent" and window 3 gives "_blank", and an empty line
// separates the privacy link from the start page link.
TEST(Tagesseite, datenschutzlinkBehaeltSeinenDateinamenUndEineLeerzeileFolgt)
{
    Einstellung e = Standardeinstellung();
    e.DatenschutzLink = 1;
    e.DatenschutzDatei = " ../ds.html ";
    e.DatenschutzFenster = 1;
    e.StartseiteLink = 1;
    e.StartseiteDatei = "   ../../start.html  ";
    e.StartseiteFenster = 3;
    const std::string seite = TagesseiteBauen(Tag2024(61), BeispielTagestext(), e);
    EXPECT_TRUE(Enthaelt(seite, "Informationen</a> &nbsp;&middot;&nbsp; <a href=\" ../ds.html \" "
                                "target=\"_parent\" title=\"Zu den Informationen\">Datenschutz</a>"
                                "\r\n\r\n\t &nbsp;&middot;&nbsp; zur <a href=\"../../start.html\" "
                                "target=\"_blank\" title=\"Zur Startseite\">Startseite</a>\r\n"
                                "\t</font></td>\r\n"));

    // Without the start page link, the empty line still follows the privacy link, directly before
    // the closing font tag.
    e.StartseiteLink = 0; // the privacy link alone: the empty line stays
    EXPECT_TRUE(
        Enthaelt(TagesseiteBauen(Tag2024(61), BeispielTagestext(), e),
                 "title=\"Zu den Informationen\">Datenschutz</a>\r\n\r\n\t</font></td>\r\n"));
}

// With Bible links off, the label "Bibeltextanzeige" does not appear at all. With only "LB/"
// chosen, the Losung row keeps its label with no links, while the Lehrtext row links to the "lb"
// page built from its reference.
TEST(Tagesseite, bibellinkzeilenFolgenDemSchalterUndBehaltenLeerIhreBeschriftung)
{
    Einstellung e = Standardeinstellung();
    e.BibelLinks = 0;
    EXPECT_FALSE(
        Enthaelt(TagesseiteBauen(Tag2024(61), BeispielTagestext(), e), "Bibeltextanzeige"));

    e.BibelLinks = 1;
    e.BibelUebersetzungen = "LB/";
    const std::string seite = TagesseiteBauen(Tag2024(61), BeispielTagestext(), e);
    const std::string leer = "Bibeltextanzeige:&nbsp;&nbsp;\r\n</font></td>\r\n";
    const auto losungszeile = seite.find(leer);
    ASSERT_NE(losungszeile, std::string::npos);
    // Searching again from one past the first hit proves the empty row occurs only once, so only
    // the Losung's row is empty.
    EXPECT_EQ(seite.find(leer, losungszeile + 1), std::string::npos); // the Lehrtext's has LB
    EXPECT_TRUE(Enthaelt(
        seite, "Bibeltextanzeige:&nbsp;&nbsp;\r\n<a href=\"../../bibel/lb/roem8.html#28\""));
}

// Family 7 is outside 0 to 3, so the face attribute is written with nothing after "="; the size
// and colour attributes still follow, in a different order in the two font tags.
TEST(Tagesseite, unbekannteSchriftfamilieLaesstFaceLeer)
{
    Einstellung e = Standardeinstellung();
    e.Schriftfamilie = 7;
    const std::string seite = TagesseiteBauen(Tag2024(61), BeispielTagestext(), e);
    EXPECT_TRUE(Enthaelt(seite, "<font face= size=\"-1\" color=\"#000000\">&nbsp;Zum Kalender"));
    EXPECT_TRUE(Enthaelt(seite, "<font face= color=\"#000000\" size=\"-1\">Losung und Lehrtext"));
}

// ---- Writing ------------------------------------------------------------------------

class HtmlDateiZumTag : public ::testing::Test {
protected:
    test::Testordner ordner;
    test::MeldungsFrontend frontend;
    RtfDokument dokument;

    // Day 61 of 2024 with its path moved to the scratch folder, so the pages land there.
    TagesseitenArgumente Argumente() const
    {
        auto a = Tag2024(61);
        a.Pfad = ordner.Pfad();
        return a;
    }
    std::filesystem::path Seite() const { return ordner.Pfad() / "0301.html"; }
    std::filesystem::path Druck() const { return ordner.Pfad() / "d0301.html"; }
    // Both files get the content "alt", so a test can tell whether each one was overwritten,
    // deleted or left alone.
    void AlteSeitenAnlegen() const
    {
        test::DateiSchreiben(Seite(), "alt");
        test::DateiSchreiben(Druck(), "alt");
    }
    // Two paragraphs of verse and reference: the Losung bold after its introduction and the
    // Lehrtext bold from its start, which TagestextTeilen reports as LosungFett false and
    // LehrtextFett true.
    void TextSetzen()
    {
        dokument.RtfSetzen(
            "{\\rtf1\\ansi \\par Der HERR spricht: \\b Ich bin da.\\b0\\par "
            "Psalm 23,1\\par\\par \\b Friede sei mit euch.\\b0\\par Lukas 24,36\\par}");
    }
};

// Without print pages, the day page is written, a print page left from an earlier run is deleted
// and no message is shown.
TEST_F(HtmlDateiZumTag, schreibtDieTagesseiteUndLoeschtEineAlteDruckseiteWennKeineVerlangtIst)
{
    AlteSeitenAnlegen();
    TextSetzen();
    const Einstellung e = Standardeinstellung();
    HtmlDateiZumTagErstellen(Argumente(), dokument, e, frontend);

    const auto teile = TagestextTeilen(dokument);
    ASSERT_TRUE(teile);
    EXPECT_FALSE(teile->LosungFett);
    EXPECT_TRUE(teile->LehrtextFett);
    EXPECT_EQ(test::DateiLesen(Seite()), TagesseiteBauen(Argumente(), *teile, e));
    EXPECT_FALSE(std::filesystem::exists(Druck()));
    EXPECT_TRUE(frontend.Meldungen.empty());
}

// With print pages on, both old files are replaced by exactly what the two build functions return.
TEST_F(HtmlDateiZumTag, schreibtBeideSeitenWennDruckseitenVerlangtSind)
{
    AlteSeitenAnlegen();
    TextSetzen();
    Einstellung e = Standardeinstellung();
    e.Druckformatseiten = 1;
    HtmlDateiZumTagErstellen(Argumente(), dokument, e, frontend);

    const auto teile = TagestextTeilen(dokument);
    ASSERT_TRUE(teile);
    EXPECT_EQ(test::DateiLesen(Seite()), TagesseiteBauen(Argumente(), *teile, e));
    EXPECT_EQ(test::DateiLesen(Druck()), DruckformatseiteBauen(Argumente(), *teile, e));
}

// A text of 19 characters including its line ends counts as missing. It produces one message with
// no symbol, an OK button and the program title, and both old files stay unchanged.
TEST_F(HtmlDateiZumTag, zuKurzerTextZeigtDieMeldungUndAendertNichts)
{
    AlteSeitenAnlegen();
    // Dividable, but only 19 characters with its line ends.
    dokument.RtfSetzen("{\\rtf1 \\par abcd\\par d\\par\\par e\\par f\\par}");
    ASSERT_EQ(dokument.Text().size(), 19u);
    HtmlDateiZumTagErstellen(Argumente(), dokument, Standardeinstellung(), frontend);

    ASSERT_EQ(frontend.Meldungen.size(), 1u);
    EXPECT_EQ(frontend.Meldungen[0].Text, "kein Losungstext vorhanden!");
    EXPECT_EQ(frontend.Meldungen[0].Sym, Symbol::Keins);
    EXPECT_EQ(frontend.Meldungen[0].Kn, Knoepfe::Ok);
    EXPECT_EQ(frontend.Meldungen[0].Titel, ProgrammTitel);
    EXPECT_EQ(test::DateiLesen(Seite()), "alt");
    EXPECT_EQ(test::DateiLesen(Druck()), "alt");

    // An empty record gives the same message, making it the second one recorded.
    dokument.Leeren(); // an empty record is the most common case of a missing text
    HtmlDateiZumTagErstellen(Argumente(), dokument, Standardeinstellung(), frontend);
    EXPECT_EQ(frontend.Meldungen.size(), 2u);

    // One character more is a text: the page is written.
    dokument.RtfSetzen("{\\rtf1 \\par abcde\\par d\\par\\par e\\par f\\par}");
    ASSERT_EQ(dokument.Text().size(), 20u);
    HtmlDateiZumTagErstellen(Argumente(), dokument, Standardeinstellung(), frontend);
    EXPECT_EQ(frontend.Meldungen.size(), 2u);
    EXPECT_NE(test::DateiLesen(Seite()).find("<b>abcde</b><br>d</font>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Druck()));
}

// The text is over 19 characters but has too few paragraph breaks to split into verses and
// references, so it produces no page and no message.
TEST_F(HtmlDateiZumTag, unteilbarerTextSchreibtNichtsUndSagtNichts)
{
    AlteSeitenAnlegen();
    dokument.RtfSetzen("{\\rtf1 \\par Zwanzig Zeichen und mehr\\par nur drei Umbr\\'fcche\\par}");
    ASSERT_GT(dokument.Text().size(), 19u);
    HtmlDateiZumTagErstellen(Argumente(), dokument, Standardeinstellung(), frontend);
    EXPECT_TRUE(frontend.Meldungen.empty());
    EXPECT_EQ(test::DateiLesen(Seite()), "alt");
    EXPECT_EQ(test::DateiLesen(Druck()), "alt");
}

// With a missing target folder, nothing is reported and the folder is not created.
TEST_F(HtmlDateiZumTag, fehlenderOrdnerWirdNichtGemeldet)
{
    TextSetzen();
    auto a = Argumente();
    a.Pfad = ordner.Pfad() / "fehlt";
    Einstellung e = Standardeinstellung();
    e.Druckformatseiten = 1;
    HtmlDateiZumTagErstellen(a, dokument, e, frontend);
    EXPECT_TRUE(frontend.Meldungen.empty());
    EXPECT_FALSE(std::filesystem::exists(a.Pfad));
}


// The date titles and file names of the day pages: every month's name once, the weekday
// of the date, the first and last days of months and years, 29 February of a leap year.
TEST(Datumstexte, jederMonatMitWochentagUndDateiname)
{
    struct Fall {
        int jahr;
        unsigned monat, tag;
        const char* lang;
        const char* kurz;
        const char* datei;
    };
    const Fall faelle[] = {
        {2028, 1, 1, "Samstag, 1. Januar 2028", "01.01.2028", "0101.html"},
        {2028, 2, 29, "Dienstag, 29. Februar 2028", "29.02.2028", "0229.html"},
        {2028, 3, 1, "Mittwoch, 1. M\xE4rz 2028", "01.03.2028", "0301.html"},
        {2028, 4, 30, "Sonntag, 30. April 2028", "30.04.2028", "0430.html"},
        {2028, 5, 1, "Montag, 1. Mai 2028", "01.05.2028", "0501.html"},
        {2028, 6, 30, "Freitag, 30. Juni 2028", "30.06.2028", "0630.html"},
        {2028, 7, 1, "Samstag, 1. Juli 2028", "01.07.2028", "0701.html"},
        {2028, 8, 30, "Mittwoch, 30. August 2028", "30.08.2028", "0830.html"},
        {2028, 9, 1, "Freitag, 1. September 2028", "01.09.2028", "0901.html"},
        {2028, 10, 30, "Montag, 30. Oktober 2028", "30.10.2028", "1030.html"},
        {2028, 11, 1, "Mittwoch, 1. November 2028", "01.11.2028", "1101.html"},
        {2028, 12, 30, "Samstag, 30. Dezember 2028", "30.12.2028", "1230.html"},
        {2027, 12, 31, "Freitag, 31. Dezember 2027", "31.12.2027", "1231.html"},
        {2027, 3, 1, "Montag, 1. M\xE4rz 2027", "01.03.2027", "0301.html"},
    };
    using namespace std::chrono;
    // Each date yields the long title with its weekday and German month name, the short dotted
    // date, and the file name made of the two-digit month and day plus ".html". For example, 29
    // February 2028 gives "0229.html".
    for (const Fall& f : faelle) {
        const year_month_day datum{year{f.jahr}, month{f.monat}, day{f.tag}};
        EXPECT_EQ(DatumstitelLang(datum), f.lang);
        EXPECT_EQ(DatumstitelKurz(datum), f.kurz);
        EXPECT_EQ(HtmlDateiName(datum), f.datei);
    }
}

} // namespace
} // namespace vespera
