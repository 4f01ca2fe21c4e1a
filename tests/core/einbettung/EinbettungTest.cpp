/*
 * Checks the embedding output, from string escaping to the files on disk. JsZeichenkette must turn
 * any byte string into a quoted, pure-ASCII JavaScript literal, and TagesdatenBauen wraps a day's
 * four parts into one line that calls losungHeuteDaten, splitting an introduction off the Losung.
 * The parameterized Klartext cases feed one Windows-1252 line with character references to both
 * the data script and KalenderBauen and compare both outputs. Further tests constrain the fixed
 * script and style sheet and the recognised file names. They also have EinbettungSchreiben write
 * into a test folder, counting failed writes in a Schreibbilanz.
 */
#include "Jahrestexte.h"
#include "Testordner.h"

#include "einbettung/Einbettung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

namespace vespera {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// True when every byte is below 0x80. The cast to unsigned char matters where char is signed:
// there a byte from 0x80 up would be negative and pass the comparison.
bool NurAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(JsZeichenkette, maskiertAllesWasEinSkriptOderDenRahmenBrechenKoennte)
{
    // Each pair holds raw input and the exact literal expected, quotes included. Invalid UTF-8
    // gives one U+FFFD per offending byte, so "\xC0\xAF" yields two and the three bytes of an
    // encoded surrogate yield three. A code point above U+FFFF becomes a surrogate pair.
    const std::pair<std::string, std::string> faelle[] = {
        {"", R"("")"},
        {"Der HERR spricht", R"("Der HERR spricht")"},
        {R"(Er sprach: "Fürchte dich nicht!")", R"("Er sprach: \"F\u00FCrchte dich nicht!\"")"},
        {R"(C:\Pfad)", R"("C:\\Pfad")"},
        {"</script><script>alert(1)</script>",
         R"("\u003C/script\u003E\u003Cscript\u003Ealert(1)\u003C/script\u003E")"},
        {"<!-- x -->", R"("\u003C!-- x --\u003E")"},
        {"eins\ntwo\rdrei\tvier", R"("eins\u000Atwo\u000Ddrei\u0009vier")"},
        {"Zeile\xE2\x80\xA8"
         "Absatz\xE2\x80\xA9",
         R"("Zeile\u2028Absatz\u2029")"},
        {"\xE2\x80\x9E"
         "Gnade\xE2\x80\x9C \xE2\x80\x93 \xE2\x82\xAC",
         R"("\u201EGnade\u201C \u2013 \u20AC")"},
        {"\xC2\x81", R"("\u0081")"},               // a C1 control from Windows-1252
        {"\xF0\x9D\x84\x9E", R"("\uD834\uDD1E")"}, // above U+FFFF: a surrogate pair
        {"a\xFF"
         "b\xC3",
         R"("a\uFFFDb\uFFFD")"},                     // malformed and cut UTF-8
        {"\xC0\xAF", R"("\uFFFD\uFFFD")"},           // an overlong "/"
        {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"}, // an encoded surrogate
        {"'single' & `back`", R"("'single' & `back`")"},
    };
    for (const auto& [roh, erwartet] : faelle) {
        const std::string js = JsZeichenkette(roh);
        EXPECT_EQ(js, erwartet) << roh;
        // Besides matching exactly, every result must be pure ASCII, so a literal reads the same
        // whatever encoding the page declares.
        EXPECT_TRUE(NurAscii(js)) << roh;
    }
}

TEST(TagesdatenBauen, DatumTitelUndBeideVerseAlsAsciiDaten)
{
    const year_month_day tag{year{2028}, February, day{29}};
    // The typeof guard in front of the call makes the line do nothing when the page defines no
    // losungHeuteDaten function.
    EXPECT_EQ(TagesdatenBauen({tag, test::Tagestexte(tag)}),
              "typeof losungHeuteDaten===\"function\"&&losungHeuteDaten({"
              R"("datum":"2028-02-29","titel":"Dienstag, 29. Februar 2028",)"
              R"("losung":{"einleitung":"Der HERR spricht:",)"
              R"("text":"\u201EIch will euch tr\u00F6sten am 29.2.\u201C","stelle":"Jesaja 2,29"},)"
              R"("lehrtext":{"einleitung":"",)"
              R"("text":"Seid fr\u00F6hlich in Hoffnung \u2013 geduldig in Tr\u00FCbsal am 29.2.",)"
              R"("stelle":"R\u00F6mer 12,29"}});)"
              "\n");
}

TEST(TagesdatenBauen, TexteAusDerJahresdateiWerdenNieZuSkript)
{
    const year_month_day tag{year{2025}, March, day{1}};
    TagestextTeile t;
    // The Losung carries closing script tags, a quote, a tab and the control byte 0x01. The checks
    // below allow no '<', '>' or raw tab anywhere in the output. The split after "Er rief:" is
    // still found, which shows the introduction is cut before escaping.
    t.Losung = "Er rief: \"</script><script>alert('x')</script>\"\t\x01";
    t.LosungStelle = "Psalm 1,\\2";
    t.Lehrtext = "<!-- \xE4 -->";
    t.LehrtextStelle = "Joh 3,16";
    const std::string js = TagesdatenBauen({tag, t});
    EXPECT_TRUE(NurAscii(js));
    EXPECT_EQ(js.find('<'), std::string::npos);
    EXPECT_EQ(js.find('>'), std::string::npos);
    EXPECT_EQ(js.find('\t'), std::string::npos);
    EXPECT_NE(
        js.find(
            R"("einleitung":"Er rief:","text":"\"\u003C/script\u003E\u003Cscript\u003Ealert('x')\u003C/script\u003E\"")"),
        std::string::npos)
        << js;
    EXPECT_NE(js.find(R"("stelle":"Psalm 1,\\2")"), std::string::npos) << js;
    EXPECT_NE(js.find(R"("text":"\u003C!-- \u00E4 --\u003E")"), std::string::npos) << js;
    // The whole output is a single line ending in its newline, so no line break inside a text can
    // end the call early.
    EXPECT_EQ(std::count(js.begin(), js.end(), '\n'), 1) << "one line";
}

TEST(TagesdatenBauen, EinleitungNurVorEinemDoppelpunktEinerNichtGanzFettenZeile)
{
    struct Fall {
        const char* Zeile;
        bool Fett;
        const char* Einleitung;
        const char* Text;
    };
    // An introduction is split off only when the colon has text on both sides and the line is not
    // wholly bold. A trailing colon ("Nur Einleitung:") or a leading one leaves the line whole,
    // and surrounding blanks are trimmed from both parts.
    const Fall faelle[] = {
        {"Der HERR spricht: Ich bin da.", false, "Der HERR spricht:", "Ich bin da."},
        {"Der HERR spricht: Ich bin da.", true, "", "Der HERR spricht: Ich bin da."},
        {"Ohne Einleitung.", false, "", "Ohne Einleitung."},
        {"Nur Einleitung:", false, "", "Nur Einleitung:"},
        {": Doppelpunkt vorn", false, "", ": Doppelpunkt vorn"},
        {"  Mose sprach:   Geh hin.  ", false, "Mose sprach:", "Geh hin."},
    };
    const year_month_day tag{year{2025}, March, day{1}};
    for (const auto& f : faelle) {
        TagestextTeile t = test::Tagestexte(tag);
        t.Losung = f.Zeile;
        t.LosungFett = f.Fett;
        const std::string js = TagesdatenBauen({tag, t});
        // The fragment starts at the losung object, so einleitung must come directly before text.
        // These lines are plain ASCII with nothing to escape, so the raw strings match the output
        // as they stand.
        const std::string erwartet = std::string(R"("losung":{"einleitung":")") + f.Einleitung +
                                     R"(","text":")" + f.Text + "\"";
        EXPECT_NE(js.find(erwartet), std::string::npos) << f.Zeile << "\n" << js;
    }
}

// ---- The texts decoded once, for both outputs ---------------------------------------

// One Losung line of the year file (Windows-1252 with the importer's character
// references) as the data script and the calendar show it.
struct KlartextFall {
    // Becomes the gtest parameter name through the instantiation's name generator, so it may hold
    // only letters, digits and underscores.
    const char* Name;
    std::string_view Zeile; // Windows-1252, as the importer stores it
    bool Fett;              // the whole line bold: no introduction set apart
    std::string_view Stelle;
    std::string_view Js;  // the Losung in the data script, between its braces
    std::string_view Ics; // the Losung and its reference in DESCRIPTION, escaped (UTF-8)
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const KlartextFall& fall, std::ostream* aus)
{
    *aus << fall.Name;
}

class Klartext : public ::testing::TestWithParam<KlartextFall> {};

// The value of the property `name` of the first event of `ics`, its lines unfolded.
std::string IcsWert(const std::string& ics, std::string_view name)
{
    std::string entfaltet;
    for (std::size_t i = 0; i < ics.size(); ++i) {
        // A CRLF followed by a space is a folded continuation. Adding 2 and then the loop's
        // increment skips all three bytes, which joins the two pieces.
        if (ics.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        entfaltet += ics[i];
    }
    // The key starts with CRLF, so a match must begin a line and a "DESCRIPTION:" inside another
    // value does not count. find returns the first match, which belongs to the first event.
    const std::string schluessel = "\r\n" + std::string(name) + ":";
    const auto anfang = entfaltet.find(schluessel);
    if (anfang == std::string::npos) {
        // Returns a marker instead of failing here, so the caller's EXPECT_EQ shows which property
        // was missing.
        return "(no " + std::string(name) + ")";
    }
    const auto wert = anfang + schluessel.size();
    return entfaltet.substr(wert, entfaltet.find("\r\n", wert) - wert);
}

TEST_P(Klartext, imDatenskriptUndImKalender)
{
    const KlartextFall& f = GetParam();
    const year_month_day tag{year{2026}, April, day{2}};
    TagestextTeile t = test::Tagestexte(tag);
    t.Losung = f.Zeile;
    t.LosungFett = f.Fett;
    t.LosungStelle = f.Stelle;

    const std::string js = TagesdatenBauen({tag, t});
    EXPECT_TRUE(NurAscii(js));
    EXPECT_NE(js.find(R"("losung":{)" + std::string(f.Js) + "},"), std::string::npos) << js;

    // Builds a 2026 calendar holding only this day. Only the DESCRIPTION up to its first escaped
    // blank line is compared: the Losung and its reference, which Ics holds.
    const std::string beschreibung = IcsWert(KalenderBauen(2026, {{tag, t}}), "DESCRIPTION");
    EXPECT_EQ(beschreibung.substr(0, beschreibung.find("\\n\\n")), f.Ics);
}

// The cases require that references are decoded exactly once ("&amp;lt;" stays "&lt;"). After
// that, the introduction is found and trimmed, and only then is escaping applied. In the calendar
// that is a backslash before ',', ';' and '\', so a comma decoded from &#44; is escaped too.
// Control characters that references produce become blanks, and the Windows-1252 bytes 0x84 and
// 0x93 become the typographic quotes.
const KlartextFall kKlartextFaelle[] = {
    {"wieDerImporterSpeichert", "Brot &amp; Wein &lt;3&gt; &bdquo;x&ldquo;", false, "Lukas 22,19",
     R"("einleitung":"","text":"Brot & Wein \u003C3\u003E \u201Ex\u201C","stelle":"Lukas 22,19")",
     "Brot & Wein <3> \xE2\x80\x9Ex\xE2\x80\x9C\\nLukas 22\\,19"},
    {"rohesSkriptBleibtText", "<script>alert(1)</script>", false, "Psalm 1,1",
     R"("einleitung":"","text":"\u003Cscript\u003Ealert(1)\u003C/script\u003E","stelle":"Psalm 1,1")",
     "<script>alert(1)</script>\\nPsalm 1\\,1"},
    {"kodiertesSkriptEbenso", "&lt;script&gt;alert(1)&lt;/script&gt;", false, "Psalm 1,1",
     R"("einleitung":"","text":"\u003Cscript\u003Ealert(1)\u003C/script\u003E","stelle":"Psalm 1,1")",
     "<script>alert(1)</script>\\nPsalm 1\\,1"},
    {"einleitungMitReferenzBleibtGanz", "Mose &amp; Aaron sprachen: Brot &amp; Wein", false,
     "2. Mose 5,1",
     R"("einleitung":"Mose & Aaron sprachen:","text":"Brot & Wein","stelle":"2. Mose 5,1")",
     "Mose & Aaron sprachen: Brot & Wein\\n2. Mose 5\\,1"},
    {"einleitungNachDemAufloesenGetrimmt", "Er spricht:&#32;&#32;Komm &amp; sieh&#32;", false,
     "Joh 1,46", R"("einleitung":"Er spricht:","text":"Komm & sieh","stelle":"Joh 1,46")",
     "Er spricht: Komm & sieh\\nJoh 1\\,46"},
    {"ganzFettOhneEinleitung", "Der HERR: &quot;Ja&quot;", true, "Jes 1,1",
     R"("einleitung":"","text":"Der HERR: \"Ja\"","stelle":"Jes 1,1")",
     "Der HERR: \"Ja\"\\nJes 1\\,1"},
    {"nurEinmalAufgeloest", "&amp;lt;b&amp;gt;", false, "Joh 1,1",
     R"("einleitung":"","text":"&lt;b&gt;","stelle":"Joh 1,1")", "&lt\\;b&gt\\;\\nJoh 1\\,1"},
    {"windows1252BytesUndReferenzenInDerStelle", "\x84Gnade\x93 &auml;&szlig; &#8211; &#x2026;",
     false, "R&ouml;mer 8&#44;28",
     R"("einleitung":"","text":"\u201EGnade\u201C \u00E4\u00DF \u2013 \u2026","stelle":"R\u00F6mer 8,28")",
     "\xE2\x80\x9EGnade\xE2\x80\x9C \xC3\xA4\xC3\x9F \xE2\x80\x93 \xE2\x80\xA6\\n"
     "R\xC3\xB6mer 8\\,28"},
    {"erstAufloesenDannMaskieren", "a&#59; b&#44; c&#92; d&#34;", false, "Ps 2,3",
     R"("einleitung":"","text":"a; b, c\\ d\"","stelle":"Ps 2,3")",
     "a\\; b\\, c\\\\ d\"\\nPs 2\\,3"},
    {"steuerzeichenAusReferenzenWerdenBlanks", "eins&#10;zwei&#9;drei&#13;", false, "Ps 3,4",
     R"("einleitung":"","text":"eins zwei drei","stelle":"Ps 3,4")", "eins zwei drei\\nPs 3\\,4"},
};

INSTANTIATE_TEST_SUITE_P(Einbettung, Klartext, ::testing::ValuesIn(kKlartextFaelle),
                         [](const auto& parameter) { return std::string(parameter.param.Name); });

// ---- losung-heute.js and losung-heute.css -------------------------------------------

TEST(HeuteSkript, asciiTexteNurAlsTextKeinDivUndEineTrustedTypesRichtlinie)
{
    // The script is checked as text. None of the listed sinks may appear in it, and texts must
    // reach the page through createTextNode.
    const std::string js = HeuteSkriptBauen();
    EXPECT_TRUE(NurAscii(js));
    // Texts reach the page only as text nodes; nothing parses a string as markup or code.
    for (const char* senke : {"innerHTML", "outerHTML", "insertAdjacentHTML", "document.write",
                              "eval(", "Function(", "setAttribute", "srcdoc", ".text ="}) {
        EXPECT_EQ(js.find(senke), std::string::npos) << senke;
    }
    EXPECT_NE(js.find("document.createTextNode(inhalt)"), std::string::npos);
    // No div of ours that a host's rules for div could lay out as a row.
    EXPECT_EQ(js.find("\"div\""), std::string::npos);
    // The day is built from figure, blockquote, figcaption and cite, with "Losung" and "Lehrtext"
    // as fixed labels.
    for (const char* teil :
         {R"(element("figure")", R"(element("blockquote")", R"(element("figcaption")",
          R"(element("cite")", R"("Losung")", R"("Lehrtext")"}) {
        EXPECT_NE(js.find(teil), std::string::npos) << teil;
    }
    // The data script's address through a named policy, its failure caught.
    EXPECT_NE(js.find(R"(createPolicy("vespera-losung")"), std::string::npos);
    EXPECT_NE(js.find("laden.src = skriptAdresse();"), std::string::npos);
}

TEST(HeuteStil, asciiUndJedeRegelOhneSpezifitaet)
{
    const std::string css = HeuteStilBauen();
    EXPECT_TRUE(NurAscii(css));
    std::string ohneKommentare;
    for (std::size_t i = 0; i < css.size();) {
        if (css.compare(i, 2, "/*") == 0) {
            const auto ende = css.find("*/", i + 2);
            ASSERT_NE(ende, std::string::npos) << "an open comment";
            i = ende + 2;
        } else {
            ohneKommentare += css[i++];
        }
    }
    // Every rule: one selector, wholly inside :where(...), then its declarations.
    const std::regex regel(R"(\s*(:where\((?:[^(){},]|\([^(){},]*\))*\))\s*\{[^{}]*\})");
    const std::regex klasse(R"(\.(losung-[a-z-]+))");
    const std::string skript = HeuteSkriptBauen();
    std::size_t regeln = 0;
    auto rest = ohneKommentare.cbegin();
    std::smatch treffer;
    // match_continuous anchors each match at rest, so rules must follow one another with only
    // whitespace between them. The loop stops at the first text that is not such a rule.
    while (std::regex_search(rest, ohneKommentare.cend(), treffer, regel,
                             std::regex_constants::match_continuous)) {
        ++regeln;
        const std::string selektor = treffer[1].str();
        // Each losung-... class in a selector must appear in the script directly after a double
        // quote, that is, at the start of a string literal the script sets.
        for (std::sregex_iterator k(selektor.begin(), selektor.end(), klasse), ende; k != ende;
             ++k) {
            EXPECT_NE(skript.find("\"" + (*k)[1].str()), std::string::npos)
                << (*k)[1] << " is no class the script sets";
        }
        rest = treffer[0].second;
    }
    EXPECT_GE(regeln, 5u);
    // Once the loop stops, only spaces and newlines may remain. Any other leftover is a rule that
    // broke the pattern.
    EXPECT_EQ(std::string(rest, ohneKommentare.cend()).find_first_not_of(" \n"), std::string::npos)
        << "not a :where rule: " << std::string(rest, ohneKommentare.cend());
}

TEST(Einbettungsdateien, NamenStossenNieMitDenKlassischenSeitenZusammen)
{
    // A day's file is "losung-" followed by month and day, each two digits with leading zeros.
    EXPECT_EQ(TagesdatenDateiName(year_month_day{year{2028}, February, day{29}}), "losung-0229.js");
    EXPECT_EQ(TagesdatenDateiName(year_month_day{year{2025}, December, day{1}}), "losung-1201.js");
    EXPECT_EQ(KalenderdateiName(2028), "losungen-2028.ics");

    // Only the exact patterns count: four digits for the day, a four-digit year for the calendar,
    // nothing after the extension. A name with the ".vespera-neu." prefix, which the write test
    // expects to be gone afterwards, is not recognised.
    const std::pair<const char*, bool> faelle[] = {
        {"losung-0101.js", true},
        {"losung-1231.js", true},
        {"losungen-2028.ics", true},
        // The classic form's files of a year folder, and what is near to our names.
        {"0101.html", false},
        {"d0101.html", false},
        {"kalender.html", false},
        {"framesetnachladen.js", false},
        {"framesetnachladenx.js", false},
        {"xgdown001.gif", false},
        {"xdruckformat.gif", false},
        {"losung-heute.js", false}, // lives in the output root, serves every year
        {"losung-101.js", false},
        {"losung-0101.js.bak", false},
        {"losung-01a1.js", false},
        {"losungen-.ics", false},
        {".vespera-neu.losung-0101.js.a1B2c3", false},
    };
    for (const auto& [name, unser] : faelle) {
        EXPECT_EQ(IstEinbettungsdatei(name), unser) << name;
    }
}

TEST(TagVollstaendig, alleVierTeileMuessenDaSein)
{
    const year_month_day tag{year{2025}, March, day{1}};
    EXPECT_TRUE(TagVollstaendig(test::Tagestexte(tag)));
    // The pointer-to-member loop blanks each of the four fields in turn. Blanks alone, and
    // references that decode only to blanks, also count as empty, so decoding comes before the
    // check.
    for (auto feld : {&TagestextTeile::Losung, &TagestextTeile::LosungStelle,
                      &TagestextTeile::Lehrtext, &TagestextTeile::LehrtextStelle}) {
        for (const char* leer : {"", "   ", "\t\r\n", "&#32; &#9;"}) {
            TagestextTeile t = test::Tagestexte(tag);
            t.*feld = leer;
            EXPECT_FALSE(TagVollstaendig(t));
        }
    }
}

TEST(EinbettungSchreiben, schreibtSkriptTagesdatenUndKalender)
{
    test::Testordner ordner;
    const fs::path jahresordner = ordner.Pfad() / "2028";
    fs::create_directories(jahresordner);
    // The classic pages stay; stale data of a day that is not written now goes.
    test::DateiSchreiben(jahresordner / "0101.html", "Seite");
    test::DateiSchreiben(jahresordner / "kalender.html", "Kalender");
    // 30 February never exists, and 2 January is made incomplete below. Both data files must be
    // removed, while the classic pages stay untouched.
    test::DateiSchreiben(jahresordner / "losung-0230.js", "alt");
    test::DateiSchreiben(jahresordner / "losung-0102.js", "alt");
    auto tage = test::Jahr(2028);
    tage[1].Teile.Lehrtext.clear(); // 2 January is incomplete

    Schreibbilanz bilanz;
    EinbettungSchreiben(ordner.Pfad(), jahresordner, 2028, tage, bilanz);
    EXPECT_EQ(bilanz.Fehlgeschlagen, 0) << bilanz.ErsterFehler;

    EXPECT_EQ(test::DateiLesen(ordner.Pfad() / "losung-heute.js"), HeuteSkriptBauen());
    EXPECT_EQ(test::DateiLesen(ordner.Pfad() / "losung-heute.css"), HeuteStilBauen());
    EXPECT_EQ(test::DateiLesen(jahresordner / "losungen-2028.ics"), KalenderBauen(2028, tage));
    // Index 59 is 29 February: 31 days of January plus 28 days of February come before it.
    EXPECT_EQ(test::DateiLesen(jahresordner / "losung-0229.js"), TagesdatenBauen(tage[59]));
    EXPECT_FALSE(fs::exists(jahresordner / "losung-0102.js"));
    EXPECT_FALSE(fs::exists(jahresordner / "losung-0230.js"));
    EXPECT_EQ(test::DateiLesen(jahresordner / "0101.html"), "Seite");
    EXPECT_EQ(test::DateiLesen(jahresordner / "kalender.html"), "Kalender");

    int daten = 0;
    for (const auto& eintrag : fs::directory_iterator(jahresordner)) {
        const std::string name = eintrag.path().filename().string();
        EXPECT_FALSE(name.starts_with(".vespera-neu.")) << name;
        daten += name.ends_with(".js") ? 1 : 0;
    }
    // 366 days minus the incomplete 2 January leave 365 data files. losung-heute.js lives in the
    // root, not in this folder.
    EXPECT_EQ(daten, 365);
}

TEST(EinbettungSchreiben, zaehltJedenFehlgeschlagenenSchreibvorgang)
{
    test::Testordner ordner;
    Schreibbilanz bilanz;
    // The year folder is missing: every day and the calendar fail, the root files not.
    EinbettungSchreiben(ordner.Pfad(), ordner.Pfad() / "2027", 2027, test::Jahr(2027), bilanz);
    // 2027 has 365 days, so 365 day files plus the calendar give 366 failures. The first failure
    // recorded names 1 January's file.
    EXPECT_EQ(bilanz.Fehlgeschlagen, 366);
    EXPECT_NE(bilanz.ErsterFehler.find("losung-0101.js"), std::string::npos) << bilanz.ErsterFehler;
    EXPECT_TRUE(fs::exists(ordner.Pfad() / "losung-heute.js"));
    EXPECT_TRUE(fs::exists(ordner.Pfad() / "losung-heute.css"));

    // A folder where the style sheet belongs: that one write fails and is counted.
    Schreibbilanz zweite;
    // The existing file is removed first, because create_directories will not replace a file with
    // a folder.
    fs::remove(ordner.Pfad() / "losung-heute.css");
    fs::create_directories(ordner.Pfad() / "losung-heute.css");
    fs::create_directories(ordner.Pfad() / "2027");
    // The year folder now exists, so the days and the calendar succeed and exactly one write
    // fails.
    EinbettungSchreiben(ordner.Pfad(), ordner.Pfad() / "2027", 2027, test::Jahr(2027), zweite);
    EXPECT_EQ(zweite.Fehlgeschlagen, 1);
    EXPECT_NE(zweite.ErsterFehler.find("losung-heute.css"), std::string::npos)
        << zweite.ErsterFehler;
}

} // namespace
} // namespace vespera
