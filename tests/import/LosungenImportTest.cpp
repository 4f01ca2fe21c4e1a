// Reading the publisher's downloads: both formats in their variants, a round trip through
// the year data file, every check, and bad input that must end in a message.

#include "Jahrgang.h"
#include "LosungenImport.h"

#include "data/BibelLinks.h"
#include "data/Jahresdatei.h"
#include "data/JahresdateiSchreiber.h"
#include "data/Tagestext.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <sys/resource.h>

namespace vespera {
namespace {

namespace fs = std::filesystem;
using namespace testimport;

// A fresh folder below the temporary folder, removed at the end of the test.
class TempOrdner {
public:
    TempOrdner()
    {
        std::random_device zufall;
        // The folder name carries a number from std::random_device, so tests running side by side
        // get separate folders; create_directories also makes any missing parents of the temporary
        // folder.
        pfad_ = fs::temp_directory_path() / ("vespera_import_" + std::to_string(zufall()));
        fs::create_directories(pfad_);
    }
    // The error_code overload of remove_all keeps the destructor from throwing; a folder that
    // cannot be removed is left behind without a message.
    ~TempOrdner()
    {
        std::error_code fehler;
        fs::remove_all(pfad_, fehler);
    }
    const fs::path& pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

// Binary mode writes the bytes unchanged, so "\r\n" line ends and a leading byte order mark reach
// the file as built. Write errors are not checked here.
void DateiSchreiben(const fs::path& pfad, const std::string& bytes)
{
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Joins messages one per line for gtest output and for comparing whole lists at once. The reader's
// messages are in Windows-1252 (quotes as \x84 … \x93), so each is passed through Cp1252ZuUtf8 to
// print readably.
std::string Meldungen(const std::vector<std::string>& meldungen)
{
    std::string text;
    for (const auto& m : meldungen) {
        text += Cp1252ZuUtf8(m) + "\n";
    }
    return text;
}

// Field order is introduction, verse, reference, matching how the expected values below are
// written.
TagesVers Vers(std::string einleitung, std::string vers, std::string stelle)
{
    return {std::move(einleitung), std::move(vers), std::move(stelle)};
}

// Compares the three parts separately, so a failure names the part that differs instead of the
// whole verse.
void VersVergleichen(const TagesVers& ist, const TagesVers& soll)
{
    EXPECT_EQ(ist.Einleitung, soll.Einleitung);
    EXPECT_EQ(ist.Vers, soll.Vers);
    EXPECT_EQ(ist.Stelle, soll.Stelle);
}

// --- Formats -------------------------------------------------------------------------

struct Formfall {
    // Used as the test's name suffix, so it must stay a valid gtest name (letters, digits,
    // underscores).
    const char* name;
    int jahr;
    // Builds the download only when the test runs; the `zeilen` of the result are not used by this
    // suite.
    std::function<Download()> bauen;
};

class Formen : public testing::TestWithParam<Formfall> {};

// Every variant must yield the same parsed year: valid, no hints, one record per day, and the
// special days of Jahrgang read back identically.
TEST_P(Formen, jedeVarianteErgibtDasselbeJahr)
{
    const auto& fall = GetParam();
    const LosungenImport import = LosungenLesen(fall.bauen().bytes);
    // On failure the reader's messages are printed, which usually name the line that broke.
    ASSERT_TRUE(import.Gueltig()) << Meldungen(import.Fehler);
    EXPECT_EQ(import.Jahr, fall.jahr);
    EXPECT_TRUE(import.Hinweise.empty()) << Meldungen(import.Hinweise);
    // 2024 is a leap year, so 366 records; both years used here are either 2024 or 2025.
    ASSERT_EQ(import.Tage.size(), fall.jahr == 2024 ? 366u : 365u);

    // Day 1: marked introduction, emphasis marks kept for the reader, old reference style.
    VersVergleichen(import.Tage[0].Losung,
                    Vers("Der Bote sagt:", "Geht hin in #allen# Gassen.", "5.Mose 7,7-8"));
    // No introduction, so Einleitung is empty; the UTF-8 umlaut arrives as the single Windows-1252
    // byte \xF6, which shows that records are stored in Windows-1252.
    VersVergleichen(import.Tage[0].Lehrtext,
                    Vers("", "Wer das h\xF6rt, der #freue# sich.", "1.Johannes 2,5"));
    // Day 2: an unmarked introduction stays in the verse; "2. Mose" loses its blank.
    VersVergleichen(import.Tage[1].Losung,
                    Vers("", "Die Weisen sagen: Stille Wasser gr\xFCnden tief.", "2.Mose 23,6"));
    // Here the marked introduction "/…/" is split off without its slashes, ß becomes \xDF, and "2.
    // Korinther" loses its blank like "2. Mose" above while the verse list 18.19.21 is kept as
    // written.
    VersVergleichen(
        import.Tage[1].Lehrtext,
        Vers("Ein Lehrer schreibt:", "Lernt gern und haltet Ma\xDF.", "2.Korinther 4,18.19.21"));
    // Day 3 checks name handling: "Hoheslied" is rewritten to "Hohelied", while "Römer" keeps its
    // name and only changes encoding.
    EXPECT_EQ(import.Tage[2].Losung.Stelle, "Hohelied 2,4");
    EXPECT_EQ(import.Tage[2].Lehrtext.Stelle, "R\xF6mer 12,1-2");
    // Day 100 in its place: 9 April in a leap year, 10 April otherwise.
    VersVergleichen(import.Tage[99].Losung,
                    Vers("", "Erfundener Satz der Losung f\xFCr Tag 100.", "Psalm 101,1"));
    // The last record is checked against its own count. For 2024: n = 366, 366 % 21 + 1 = 10, so
    // "Johannes 10,2"; for 2025: 365 % 21 + 1 = 9.
    VersVergleichen(import.Tage.back().Lehrtext,
                    Vers("",
                         "Erfundener Lehrtext Nummer " + std::to_string(import.Tage.size()) + ".",
                         "Johannes " + std::to_string(import.Tage.size() % 21 + 1) + ",2"));
}

// Seven variants covering the XML and text forms the publisher has used: date style, BOM,
// declaration, a missing Sonntag element, declared ISO-8859-15, UTF-16, and text columns in both
// orders.
INSTANTIATE_TEST_SUITE_P(
    Varianten, Formen,
    testing::Values(
        Formfall{"xmlAltesDatumMitBom", 2024,
                 [] { return AlsXml(Jahrgang(2024), Datumsform::Alt, true, true); }},
        Formfall{"xmlNeuesDatumOhneBomOhneDeklaration", 2025,
                 [] { return AlsXml(Jahrgang(2025), Datumsform::Neu, false, false); }},
        Formfall{"xmlOhneSonntagselement", 2024,
                 [] { return AlsXml(Jahrgang(2024, false), Datumsform::Neu, false, true); }},
        Formfall{"xmlIso885915Deklariert", 2025,
                 [] {
                     // Built without BOM and declaration so that the ISO-8859-15 declaration below
                     // can be the first line; only the body is converted by Latin9.
                     const auto utf8 = AlsXml(Jahrgang(2025), Datumsform::Neu, false, false);
                     return Download{"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n" +
                                         Latin9(utf8.bytes),
                                     {}};
                 }},
        Formfall{"xmlUtf16MitBom", 2024,
                 [] {
                     // Starts from the UTF-8 form with BOM and declaration, then re-encodes the
                     // whole text as UTF-16.
                     const auto utf8 = AlsXml(Jahrgang(2024), Datumsform::Alt, true, true);
                     QString text = QString::fromUtf8(utf8.bytes.data(),
                                                      static_cast<qsizetype>(utf8.bytes.size()));
                     // The declared encoding must match the new bytes, otherwise the XML reader
                     // would be told UTF-8 while reading UTF-16.
                     text.replace(QStringLiteral("encoding=\"utf-8\""),
                                  QStringLiteral("encoding=\"UTF-16\""));
                     // utf16() gives 16-bit code units in the machine's byte order; size() counts
                     // those units, so the byte length is twice it.
                     return Download{std::string(reinterpret_cast<const char*>(text.utf16()),
                                                 static_cast<std::size_t>(text.size()) * 2),
                                     {}};
                 }},
        Formfall{"textDeutschesDatumUtf8MitBom", 2024,
                 [] {
                     // Default form: German dates, text before reference, UTF-8, "\r\n" line ends;
                     // only the BOM is added.
                     Textform form;
                     form.bom = true;
                     return AlsText(Jahrgang(2024), form);
                 }},
        Formfall{"textIsoDatumLatin9StelleVorText", 2025,
                 [] {
                     // Every default flipped at once: ISO dates, references before texts, Latin-9
                     // bytes, bare "\n" line ends, and (with Jahrgang(…, false)) an empty Sonntag
                     // column except on day 7.
                     Textform form;
                     form.deutschesDatum = false;
                     form.stelleVorText = true;
                     form.latin9 = true;
                     form.zeilenende = "\n";
                     return AlsText(Jahrgang(2025, false), form);
                 }}),
    [](const testing::TestParamInfo<Formfall>& parameter) {
        // The parameter's name becomes the test's name, e.g.
        // Varianten/Formen.jedeVarianteErgibtDasselbeJahr/xmlUtf16MitBom.
        return std::string(parameter.param.name);
    });

TEST(LosungenLesen, latin9TextBehaeltDasEurozeichen)
{
    // 0xA4 is the euro sign in ISO-8859-15 (and the currency sign in Latin-1).
    auto tage = Jahrgang(2025);
    // Day 5 gets a euro sign as UTF-8; Latin9 turns it into the single byte 0xA4.
    tage[4].lehrtext = "Ein Groschen, kein \xE2\x82\xAC.";
    Textform form;
    form.latin9 = true;
    const std::string bytes = AlsText(tage, form).bytes;
    // Checks the fixture itself first, so a failure below is the reader's and not the writer's.
    ASSERT_NE(bytes.find("kein \xA4."), std::string::npos);
    const LosungenImport import = LosungenLesen(bytes);
    ASSERT_TRUE(import.Gueltig()) << Meldungen(import.Fehler);
    // The euro sign is 0x80 in Windows-1252. Getting 0x80 rather than 0xA4 shows the text was
    // decoded as ISO-8859-15, not Latin-1.
    EXPECT_EQ(import.Tage[4].Lehrtext.Vers, "Ein Groschen, kein \x80.");
}

TEST(LosungenLesen, hinweiseNennenUnbekannteBuecherUndErsetzteZeichen)
{
    auto tage = Jahrgang(2025);
    // A book name the Bible links do not know, on day 10; this gives a hint, not an error.
    tage[9].losungsvers = "Sirach 3,4";
    // A character that Windows-1252 cannot hold, on day 11; it is replaced and counted in a hint.
    tage[10].lehrtext = "Halleluja \xD7\x90!";
    const Download d = AlsXml(tage, Datumsform::Neu, false, true);
    const LosungenImport import = LosungenLesen(d.bytes);
    ASSERT_TRUE(import.Gueltig()) << Meldungen(import.Fehler);
    // The unrepresentable character became one '?', the rest of the text is kept.
    EXPECT_EQ(import.Tage[10].Lehrtext.Vers, "Halleluja ?!");
    const std::vector<std::string> erwartet = {
        "Zeile " + std::to_string(d.zeilen[9]) +
            ": Die Stelle \x84Sirach 3,4\x93 vom 10.01.2025 nennt kein Buch, das die "
            "Bibel-Links kennen; ihr Link f\xFChrt ins Leere.",
        "Zeile " + std::to_string(d.zeilen[10]) +
            ": Im Lehrtext vom 11.01.2025 wurde 1 Zeichen, das es in Windows-1252 nicht gibt, "
            "durch \x84?\x93 ersetzt.",
    };
    // Hints come in file order and name each entry's first line from `zeilen` and the date in
    // German form (index 9 is 10.01.2025).
    EXPECT_EQ(import.Hinweise, erwartet);
}

// --- Round trip through the year data file --------------------------------------------

TEST(LosungenImport, wegDurchDieJahresdateiErgibtDieVierZeilen)
{
    // Parses a valid 2024 XML file with BOM and declaration as the source for the year data file.
    const LosungenImport import =
        LosungenLesen(AlsXml(Jahrgang(2024), Datumsform::Neu, true, true).bytes);
    ASSERT_TRUE(import.Gueltig()) << Meldungen(import.Fehler);
    TempOrdner ordner;
    // The file name comes from JahresdateiName and is turned into a path by PfadAusCp1252, the
    // same naming the lookups below use with the folder and the year.
    const fs::path datei = ordner.pfad() / PfadAusCp1252(JahresdateiName("2024"));
    // JahresdateiSchreiben takes the parsed year and its records; the result feeds both the year
    // check and the per-day lookups.
    ASSERT_TRUE(JahresdateiSchreiben(datei, import.Jahr, import.Tage));
    // The year run's own check must pass the file.
    EXPECT_EQ(JahresdateiPruefen(ordner.pfad(), "2024"), 366);

    // One expected day as TagestextTeilen returns it: texts with emphasis marks removed and
    // introductions joined back in front, plus the two bold flags.
    struct Zeilen {
        int tag;
        std::string losung, losungStelle, lehrtext, lehrtextStelle;
        bool losungFett, lehrtextFett;
    };
    // In these rows a text is bold exactly when it had no marked introduction: day 1's Losung and
    // day 2's Lehrtext had one and are not bold. Day 60 is 29 February; its numbers follow
    // Jahrgang: Psalm 60 % 150 + 1 = 61, Johannes 60 % 21 + 1 = 19; day 366 gives Psalm 67 and
    // Johannes 10.
    const Zeilen erwartet[] = {
        {1, "Der Bote sagt: Geht hin in allen Gassen.", "5.Mose 7,7-8",
         "Wer das h\xF6rt, der freue sich.", "1.Johannes 2,5", false, true},
        {2, "Die Weisen sagen: Stille Wasser gr\xFCnden tief.", "2.Mose 23,6",
         "Ein Lehrer schreibt: Lernt gern und haltet Ma\xDF.", "2.Korinther 4,18.19.21", true,
         false},
        {60, "Erfundener Satz der Losung f\xFCr Tag 60.", "Psalm 61,1",
         "Erfundener Lehrtext Nummer 60.", "Johannes 19,2", true, true},
        {366, "Erfundener Satz der Losung f\xFCr Tag 366.", "Psalm 67,1",
         "Erfundener Lehrtext Nummer 366.", "Johannes 10,2", true, true},
    };
    for (const auto& soll : erwartet) {
        // Failures carry the day number, since the four rows share the same checks.
        SCOPED_TRACE(soll.tag);
        RtfDokument dokument;
        // Days are addressed by their number in the year (1 to 366), not by date.
        ASSERT_TRUE(xLosungErmitteln(ordner.pfad(), soll.tag, "2024", dokument));
        const auto teile = TagestextTeilen(dokument);
        // Stops here if the document could not be split, so the field checks below never touch an
        // empty result.
        ASSERT_TRUE(teile);
        EXPECT_EQ(teile->Losung, soll.losung);
        EXPECT_EQ(teile->LosungStelle, soll.losungStelle);
        EXPECT_EQ(teile->Lehrtext, soll.lehrtext);
        EXPECT_EQ(teile->LehrtextStelle, soll.lehrtextStelle);
        EXPECT_EQ(teile->LosungFett, soll.losungFett);
        EXPECT_EQ(teile->LehrtextFett, soll.lehrtextFett);
    }
    RtfDokument dokument;
    // Day 2's reference "2.Mose 23,6" maps to a page per chapter with the verse as its anchor:
    // book and chapter give "2mos23.html", the verse gives "#6".
    ASSERT_TRUE(xLosungErmitteln(ordner.pfad(), 2, "2024", dokument));
    EXPECT_EQ(BibelHtmlDateiErmitteln(TagestextTeilen(dokument)->LosungStelle), "2mos23.html#6");
}

TEST(LosungenImport, wegBehaeltTypografieUndUeberstehtRtfZeichen)
{
    auto tage = Jahrgang(2025);
    // Typographic characters given as UTF-8 bytes, mixed with {, } and \, which are special in RTF
    // and must survive being written into and read back from the RTF record.
    tage[0].losungstext =
        "Sie sagten: \xE2\x80\x9E{Wir} \\ gehen\xE2\x80\x9C \xE2\x80\x93 a\xC2\xA0"
        "b.";
    // XML with declaration, no BOM; only day 1 differs from the plain year.
    const LosungenImport import = LosungenLesen(AlsXml(tage, Datumsform::Neu, false, true).bytes);
    ASSERT_TRUE(import.Gueltig()) << Meldungen(import.Fehler);
    TempOrdner ordner;
    ASSERT_TRUE(JahresdateiSchreiben(ordner.pfad() / PfadAusCp1252(JahresdateiName("2025")),
                                     import.Jahr, import.Tage));
    RtfDokument dokument;
    // Reads day 1 back through the same RTF path the program uses.
    ASSERT_TRUE(xLosungErmitteln(ordner.pfad(), 1, "2025", dokument));
    const auto teile = TagestextTeilen(dokument);
    ASSERT_TRUE(teile);
    // The typographic characters return as Windows-1252 bytes (\x84, \x93, \x96), and the braces
    // and backslash come back as plain text rather than as RTF control characters.
    EXPECT_EQ(teile->Losung, "Sie sagten: \x84{Wir} \\ gehen\x93 \x96 a b.");
}

// --- Checks ---------------------------------------------------------------------------

enum class Format { Xml, Text };

// One invalid year: how to spoil it, before writing (days) or after (bytes), and the exact
// messages expected.
struct Pruefungsfall {
    const char* name;
    Format format;
    // May be null; changes the days before they are written, so line numbers in `zeilen` follow
    // the changed list.
    std::function<void(std::vector<Rohtag>&)> tageAendern;
    // May be null; edits the finished bytes, so `zeilen` still describe the unedited file.
    std::function<void(std::string&)> bytesAendern;
    // Expected messages; "{Zn}" stands for the line of day index n (0 = 1 January).
    std::vector<std::string> fehler;
};

// Replaces each "{Zn}" by the line of day index n. In the XML form each entry takes nine lines
// after the declaration and root, so index n starts at 3 + 9n (index 9 at 84); in the text form
// index n is at line n + 2. at() throws on an index past the end.
std::string ZeilenEinsetzen(std::string text, const std::vector<long long>& zeilen)
{
    for (std::size_t pos; (pos = text.find("{Z")) != std::string::npos;) {
        const std::size_t ende = text.find('}', pos);
        const auto index = std::stoul(text.substr(pos + 2, ende - pos - 2));
        text.replace(pos, ende - pos + 1, std::to_string(zeilen.at(index)));
    }
    return text;
}

// Replaces the `n`-th (0-based) occurrence of `alt` in `text`.
void Ersetzen(std::string& text, const std::string& alt, const std::string& neu, int n = 0)
{
    // Searching again from pos + 1 counts overlapping occurrences too.
    std::size_t pos = text.find(alt);
    for (int i = 0; i < n && pos != std::string::npos; ++i) {
        pos = text.find(alt, pos + 1);
    }
    // A pattern that is not found is a fatal failure; it ends this helper before replace() could
    // be given npos.
    ASSERT_NE(pos, std::string::npos) << alt;
    text.replace(pos, alt.size(), neu);
}

class Pruefungen : public testing::TestWithParam<Pruefungsfall> {};

// Every case must give exactly its messages, be invalid, and deliver no records at all, not the
// days that were fine.
TEST_P(Pruefungen, fehlerhaftesJahrGibtMeldungenUndKeineTage)
{
    const auto& fall = GetParam();
    auto tage = Jahrgang(2024);
    if (fall.tageAendern) {
        fall.tageAendern(tage);
    }
    // The XML form uses the new date style with declaration and no BOM, so the ".000" suffix
    // appears in date messages.
    Download d = fall.format == Format::Xml ? AlsXml(tage, Datumsform::Neu, false, true)
                                            : AlsText(tage, Textform{});
    if (fall.bytesAendern) {
        fall.bytesAendern(d.bytes);
    }
    const LosungenImport import = LosungenLesen(d.bytes);
    std::vector<std::string> erwartet;
    for (const auto& f : fall.fehler) {
        // Placeholders are resolved against this download's own lines, e.g. in doppelterTag the
        // inserted copy sits at index 3 and the first at index 2.
        erwartet.push_back(ZeilenEinsetzen(f, d.zeilen));
    }
    // Compared as joined text so a mismatch shows both lists in full.
    EXPECT_EQ(Meldungen(import.Fehler), Meldungen(erwartet));
    EXPECT_FALSE(import.Gueltig());
    EXPECT_TRUE(import.Tage.empty());
}

// Appended to the incomplete-header message, which lists what is missing before this sentence.
const std::string kKopfErwartet =
    "Erwartet wird eine Kopfzeile mit den Spalten Datum, Wtag, Sonntag, Losungstext, "
    "Losungsvers, Lehrtext und Lehrtextvers, durch Tabulatoren getrennt.";

// Index 59 is 29 February 2024 (31 + 28 days before it). resize(300) keeps days 1 to 300, so day
// 301, 27 October in a leap year, is the first missing. Swapping indices 4 and 5 puts 05.01 on the
// line of index 5, after 06.01. A missing or invalid date also leaves its day missing, hence the
// second message in those cases. " \xC2\xA0 " is blanks and a no-break space, and "# #" only
// emphasis marks; both count as empty.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Pruefungen,
    testing::Values(
        Pruefungsfall{"fehlenderTag",
                      Format::Xml,
                      [](auto& tage) { tage.erase(tage.begin() + 59); },
                      nullptr,
                      {"Der 29.02.2024 fehlt."}},
        Pruefungsfall{"abgeschnittenesJahr",
                      Format::Text,
                      [](auto& tage) { tage.resize(300); },
                      nullptr,
                      {"Die Tage vom 27.10.2024 bis 31.12.2024 fehlen."}},
        Pruefungsfall{"doppelterTag",
                      Format::Xml,
                      [](auto& tage) { tage.insert(tage.begin() + 3, tage[2]); },
                      nullptr,
                      {"Zeile {Z3}: Der 03.01.2024 kommt doppelt vor (zuerst in Zeile {Z2})."}},
        Pruefungsfall{"doppelterTagText",
                      Format::Text,
                      [](auto& tage) { tage.push_back(tage[2]); },
                      nullptr,
                      {"Zeile {Z366}: Der 03.01.2024 kommt doppelt vor (zuerst in Zeile {Z2})."}},
        Pruefungsfall{"falscheReihenfolge",
                      Format::Xml,
                      [](auto& tage) { std::swap(tage[4], tage[5]); },
                      nullptr,
                      {"Zeile {Z5}: Der 05.01.2024 steht nach dem 06.01.2024; die Tage sind "
                       "nicht nach dem Datum geordnet."}},
        Pruefungsfall{"zweiJahre",
                      Format::Xml,
                      [](auto& tage) { tage.back().datum = "2025-01-01"; },
                      nullptr,
                      {"Zeile {Z365}: Der 01.01.2025 geh\xF6rt nicht zum Jahr 2024: die Datei "
                       "mischt die Jahre 2024 und 2025.",
                       "Der 31.12.2024 fehlt."}},
        Pruefungsfall{"leererLosungstext",
                      Format::Xml,
                      [](auto& tage) { tage[9].losungstext = " \xC2\xA0 "; },
                      nullptr,
                      {"Zeile {Z9}: Der Losungstext vom 10.01.2024 ist leer."}},
        Pruefungsfall{"nurHervorhebung",
                      Format::Text,
                      [](auto& tage) { tage[9].lehrtext = "# #"; },
                      nullptr,
                      {"Zeile {Z9}: Der Lehrtext vom 10.01.2024 ist leer."}},
        Pruefungsfall{"leereStellen",
                      Format::Text,
                      [](auto& tage) {
                          // Both references of day 10 are emptied; each gives its own message,
                          // Losungsvers first.
                          tage[9].losungsvers = "";
                          tage[9].lehrtextvers = "";
                      },
                      nullptr,
                      {"Zeile {Z9}: Der Losungsvers vom 10.01.2024 ist leer.",
                       "Zeile {Z9}: Der Lehrtextvers vom 10.01.2024 ist leer."}},
        Pruefungsfall{"nurEinleitung",
                      Format::Xml,
                      [](auto& tage) { tage[9].lehrtext = "/Er spricht:/ "; },
                      nullptr,
                      {"Zeile {Z9}: Der Lehrtext vom 10.01.2024 hat nach der Einleitung "
                       "keinen Text."}},
        Pruefungsfall{"ungueltigesDatum",
                      Format::Text,
                      [](auto& tage) { tage[59].datum = "2024-02-30"; },
                      nullptr,
                      {"Zeile {Z59}: Das Datum \x84"
                       "30.02.2024\x93 ist ung\xFCltig.",
                       "Der 29.02.2024 fehlt."}},
        Pruefungsfall{"datumOhneForm",
                      Format::Xml,
                      [](auto& tage) { tage[0].datum = "gestern"; },
                      nullptr,
                      {"Zeile {Z0}: Das Datum \x84gesternT00:00:00.000\x93 ist ung\xFCltig.",
                       "Der 01.01.2024 fehlt."}},
        Pruefungsfall{
            "fehlendesElement",
            Format::Xml,
            nullptr,
            [](std::string& b) { Ersetzen(b, "<Losungsvers>Psalm 11,1</Losungsvers>", ""); },
            {"Zeile {Z9}: Dem Eintrag vom 10.01.2024 fehlt \x84Losungsvers\x93."}},
        Pruefungsfall{
            "fehlendesDatum",
            Format::Xml,
            nullptr,
            [](std::string& b) { Ersetzen(b, "<Datum>2024-01-10T00:00:00.000</Datum>", ""); },
            {"Zeile {Z9}: Dem Eintrag fehlt das Datum (\x84"
             "Datum\x93).",
             "Der 10.01.2024 fehlt."}},
        Pruefungsfall{"doppeltesElement",
                      Format::Xml,
                      nullptr,
                      [](std::string& b) {
                          Ersetzen(b, "</Lehrtext>", "</Lehrtext><Lehrtext>Noch einer.</Lehrtext>",
                                   9);
                      },
                      {"Zeile 90: Der Eintrag hat \x84Lehrtext\x93 zweimal."}},
        Pruefungsfall{"falschesWurzelelement",
                      Format::Xml,
                      nullptr,
                      [](std::string& b) {
                          Ersetzen(b, "<FreeXml>", "<Daten>");
                          Ersetzen(b, "</FreeXml>", "</Daten>");
                      },
                      {"Zeile 2: Die Datei hat nicht das erwartete Format: ihr \xE4u\xDF"
                       "erstes Element hei\xDFt \x84"
                       "Daten\x93 statt \x84"
                       "FreeXml\x93."}},
        Pruefungsfall{"keineLosungenXml",
                      Format::Xml,
                      nullptr,
                      [](std::string& b) { b = "<?xml version=\"1.0\"?>\r\n<FreeXml />\r\n"; },
                      {"Die Datei enth\xE4lt keine Losungen."}},
        Pruefungsfall{"nurKopfzeile",
                      Format::Text,
                      [](auto& tage) { tage.clear(); },
                      nullptr,
                      {"Die Datei enth\xE4lt keine Losungen."}},
        Pruefungsfall{"leereDatei",
                      Format::Text,
                      nullptr,
                      [](std::string& b) { b = "\xEF\xBB\xBF \r\n"; },
                      {"Die Datei ist leer."}},
        Pruefungsfall{"kopfzeileUnvollstaendig",
                      Format::Text,
                      nullptr,
                      [](std::string& b) {
                          // In the default column order only the header contains this sequence;
                          // dropping it leaves Losungstext and Lehrtext, so the two references are
                          // named as missing.
                          Ersetzen(b, "\tLosungsvers\tLehrtext\tLehrtextvers", "\tLehrtext");
                      },
                      {"Zeile 1: Die Datei hat nicht das erwartete Format: in der Kopfzeile "
                       "fehlt \x84Losungsvers\x93, \x84Lehrtextvers\x93. " +
                       kKopfErwartet}},
        Pruefungsfall{"zuWenigeSpalten",
                      Format::Text,
                      nullptr,
                      [](std::string& b) {
                          // Day 10's Sonntag column is empty, so removing "\t\t" with its text
                          // joins Wtag to Losungsvers: 7 columns minus 2 gives the 5 the message
                          // names.
                          Ersetzen(b, "\t\tErfundener Satz der Losung f\xC3\xBCr Tag 10.", "");
                      },
                      {"Zeile {Z9}: Die Zeile hat 5 Spalten, die Kopfzeile verlangt 7."}}),
    [](const testing::TestParamInfo<Pruefungsfall>& parameter) {
        // Case names become test names, as for the formats above.
        return std::string(parameter.param.name);
    });

TEST(LosungenLesen, vieleFehlerWerdenGezaehltNichtAufgezaehlt)
{
    auto tage = Jahrgang(2024);
    for (std::size_t i = 0; i < 30; ++i) {
        tage[i].losungstext = "";
    }
    const LosungenImport import = LosungenLesen(AlsText(tage, Textform{}).bytes);
    // The list is capped at LosungenImportHoechstMeldungen messages plus one summary line; with 30
    // errors, "10 weitere" holds only for a cap of 20.
    ASSERT_EQ(import.Fehler.size(), LosungenImportHoechstMeldungen + 1);
    EXPECT_EQ(import.Fehler.front(), "Zeile 2: Der Losungstext vom 01.01.2024 ist leer.");
    // The summary counts the errors left out, not the ones shown.
    EXPECT_EQ(import.Fehler.back(), "... und 10 weitere Fehler.");
}

// --- Bad input ------------------------------------------------------------------------

// Every such input must end in a message: never a crash, never a year.
void Abgelehnt(const LosungenImport& import)
{
    // Shared checks for input that must be rejected: invalid, at least one message, no records,
    // and no empty message.
    EXPECT_FALSE(import.Gueltig());
    EXPECT_FALSE(import.Fehler.empty());
    EXPECT_TRUE(import.Tage.empty());
    for (const auto& meldung : import.Fehler) {
        EXPECT_FALSE(meldung.empty());
    }
}

TEST(SchlechteEingaben, anJederStelleAbgeschnittenesXmlWirdAbgelehnt)
{
    // BOM and declaration included, so cuts near the start also fall inside them.
    const std::string ganz = AlsXml(Jahrgang(2024), Datumsform::Neu, true, true).bytes;
    // A step of 997 bytes puts the cuts at changing positions within entries: in tags, in texts
    // and between lines.
    for (std::size_t laenge = 1; laenge < ganz.size(); laenge += 997) {
        SCOPED_TRACE(laenge);
        // Every prefix shorter than the file must be refused, even where the parts read so far
        // form well-formed entries.
        Abgelehnt(LosungenLesen(std::string_view(ganz).substr(0, laenge)));
    }
    // Cut right after a complete day: the reader must say the file ends too early.
    const std::size_t schnitt = ganz.find("</Losungen>", ganz.size() / 2) + 11;
    // The cut is just after a day's "</Losungen>" (11 characters) in the second half: every entry
    // read is complete, only the root is not closed.
    const LosungenImport import = LosungenLesen(std::string_view(ganz).substr(0, schnitt));
    // Exactly one message, so the missing later days are not also listed.
    ASSERT_EQ(import.Fehler.size(), 1u);
    EXPECT_NE(import.Fehler[0].find("endet vorzeitig"), std::string::npos) << import.Fehler[0];
}

TEST(SchlechteEingaben, keinOderKaputtesXmlWirdAbgelehnt)
{
    // Not XML, a wrong root, an unclosed entry, markup inside a text, two roots, an undeclared
    // entity, a NUL byte (the length keeps it, a plain literal would stop there), a bare BOM, a
    // header with semicolons, and only tabs.
    const std::string faelle[] = {
        "<<<>>>",
        "<html><body>Losungen</body></html>",
        "<FreeXml><Losungen><Datum>2024-01-01</Datum></FreeXml>",
        "<FreeXml><Losungen><Losungstext>a <b>fett</b></Losungstext></Losungen></FreeXml>",
        "<FreeXml></FreeXml><FreeXml></FreeXml>",
        "<FreeXml>&unbekannt;</FreeXml>",
        std::string("<FreeXml>\0</FreeXml>", 21),
        "\xEF\xBB\xBF",
        "Datum;Wtag;Sonntag;Losungstext;Losungsvers;Lehrtext;Lehrtextvers\r\n",
        std::string(1000, '\t'),
    };
    for (const auto& bytes : faelle) {
        // The bytes themselves are printed with any failure to show which case broke.
        SCOPED_TRACE(bytes);
        Abgelehnt(LosungenLesen(bytes));
    }
}

TEST(SchlechteEingaben, zufallsbytesWerdenAbgelehnt)
{
    // A fixed seed makes the twenty inputs the same in every run, so a failure can be repeated.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 20; ++runde) {
        // Lengths from 0 to 69,999 bytes; a zero length gives an empty input, which must be
        // refused too.
        std::string bytes(static_cast<std::size_t>(zufall() % 70000), '\0');
        for (auto& b : bytes) {
            b = static_cast<char>(zufall());
        }
        if (runde % 2 == 0 && !bytes.empty()) {
            bytes[0] = '<'; // through the XML reader as well
        }
        SCOPED_TRACE(runde);
        // Every round must end in a message, whichever reader the first byte selects.
        Abgelehnt(LosungenLesen(bytes));
    }
}

TEST(SchlechteEingaben, tiefeVerschachtelungUndEntitaetenbombenEndenMitMeldung)
{
    // The reader keeps every open element: deep nesting is refused early, not read to
    // the end (which took seconds and a gigabyte for a 20 MB file).
    for (const std::string anfang : {"<FreeXml><Losungen>", "<FreeXml>"}) {
        std::string tief = anfang;
        // 200,000 open elements, with and without an open entry, so depth is limited at both
        // levels.
        for (int i = 0; i < 200000; ++i) {
            tief += "<a>";
        }
        EXPECT_EQ(LosungenLesen(tief).Fehler,
                  std::vector<std::string>{"Zeile 1: Die Datei hat nicht das erwartete Format: "
                                           "ihre Elemente sind zu tief verschachtelt."});
    }

    // Ten levels of entities, each referring to the one before ten times: a9 would expand to 10^9
    // copies of the 10-character a0, 10^10 characters from under 1 KB.
    std::string bombe =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE FreeXml [\n<!ENTITY a0 \"hahahahaha\">\n";
    for (int i = 1; i < 10; ++i) {
        bombe += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) {
            bombe += "&a" + std::to_string(i - 1) + ";";
        }
        bombe += "\">\n";
    }
    bombe += "]>\n<FreeXml><Losungen><Datum>2024-01-01</Datum><Losungstext>&a9;</Losungstext>"
             "</Losungen></FreeXml>";
    // Only rejection is required here; the exact entity message is checked with the hostile
    // downloads below.
    Abgelehnt(LosungenLesen(bombe));
}

TEST(SchlechteEingaben, zuGrosseEingabeWirdVorDemLesenAbgelehnt)
{
    // One byte over the limit and starting with '<', so it would go to the XML reader if the size
    // were not checked first.
    std::string gross(LosungenImportHoechstgroesse + 1, ' ');
    gross[0] = '<';
    const LosungenImport import = LosungenLesen(gross);
    ASSERT_EQ(import.Fehler.size(), 1u);
    // The size is given in MB of 1,048,576 bytes; the limit named is 20 MB.
    EXPECT_EQ(import.Fehler[0], "Die Datei ist zu gro\xDF (20 MB); eine Losungsdatei eines "
                                "Jahres ist weit kleiner als 20 MB.");

    // A sparse file: refused by its size, its bytes are never read.
    TempOrdner ordner;
    const fs::path datei = ordner.pfad() / "riesig.xml";
    DateiSchreiben(datei, "<FreeXml>");
    // resize_file grows the file to 2,000,000,000 bytes without writing them; 2,000,000,000 /
    // 1,048,576 ≈ 1907.3, the 1907 MB of the message.
    fs::resize_file(datei, 2'000'000'000);
    // Reading from a path checks the size before reading, so this returns at once rather than
    // reading 2 GB.
    const LosungenImport ausDatei = LosungenAusDateiLesen(datei);
    ASSERT_EQ(ausDatei.Fehler.size(), 1u);
    EXPECT_EQ(ausDatei.Fehler[0], "Die Datei ist zu gro\xDF (1907 MB); eine Losungsdatei eines "
                                  "Jahres ist weit kleiner als 20 MB.");
}

TEST(SchlechteEingaben, endloseEintraegeWerdenBeimTausendstenAbgelehnt)
{
    // Three years in one file: refused by count before every day is checked.
    std::vector<Rohtag> tage;
    for (int jahr : {2024, 2025, 2026}) {
        // 366 + 365 + 365 = 1096 entries, more than the 1000 allowed.
        const auto jahrgang = Jahrgang(jahr);
        tage.insert(tage.end(), jahrgang.begin(), jahrgang.end());
    }
    const Download xml = AlsXml(tage, Datumsform::Neu, false, true);
    // The message names the line of the 1001st entry, index 1000, and is the only message.
    EXPECT_EQ(LosungenLesen(xml.bytes).Fehler,
              std::vector<std::string>{"Zeile " + std::to_string(xml.zeilen[1000]) +
                                       ": Die Datei hat mehr als 1000 Eintr\xE4ge; ein Jahr "
                                       "hat h\xF6"
                                       "chstens 366 Tage."});
    // Lines of the wrong shape count as entries too.
    std::string text = "Datum\tLosungstext\tLosungsvers\tLehrtext\tLehrtextvers\n";
    for (int i = 0; i < 5000; ++i) {
        text += "x\n";
    }
    EXPECT_EQ(LosungenLesen(text).Fehler,
              std::vector<std::string>{"Zeile 1002: Die Datei hat mehr als 1000 Eintr\xE4ge; "
                                       "ein Jahr hat h\xF6"
                                       "chstens 366 Tage."});
}

// Hostile downloads that each end in one clear message: entity declarations (their
// expansion is not bounded by the file's size), a text longer than any real one, bytes
// that are not the UTF-8 the file declares (on the line where they are), a text file
// in UTF-16.
TEST(SchlechteEingaben, feindlicheDownloadsEndenMitEinerKlarenMeldung)
{
    // 142 KB that once expanded to 100 MB: one 4,000-character entity, 25,000 times.
    std::string ausdehnung = "<?xml version=\"1.0\"?>\n<!DOCTYPE FreeXml [\n<!ENTITY x \"" +
                             std::string(4000, 'x') +
                             "\">\n]>\n<FreeXml><Losungen>"
                             "<Datum>2024-01-01</Datum><Losungstext>";
    // 25,000 references to the 4000-character entity make the 100,000,000 characters named above.
    for (int i = 0; i < 25000; ++i) {
        ausdehnung += "&x;";
    }
    ausdehnung += "</Losungstext></Losungen></FreeXml>";

    std::vector<Rohtag> langerText = Jahrgang(2024);
    // One character over LosungenImportHoechstTextlaenge; the message below shows the limit is
    // 4096.
    langerText[9].lehrtext = std::string(LosungenImportHoechstTextlaenge + 1, 'a');
    const Download lang = AlsXml(langerText, Datumsform::Neu, false, true);

    std::string latin1 = AlsXml(Jahrgang(2024), Datumsform::Neu, false, true).bytes;
    const std::size_t umlaut = latin1.find("h\xC3\xB6rt");
    ASSERT_NE(umlaut, std::string::npos);
    // The two UTF-8 bytes of ö become the one ISO-8859-1 byte 0xF6 while the declaration still
    // says UTF-8.
    latin1.replace(umlaut + 1, 2, "\xF6"); // in the Lehrtext of day 1, line 9

    const std::string text = AlsText(Jahrgang(2024), Textform{}).bytes;
    // FF FE marks little-endian UTF-16; each byte of the UTF-8 text becomes one code unit followed
    // by a zero byte.
    std::string utf16 = "\xFF\xFE";
    for (const char c : text) {
        utf16 += c;
        utf16 += '\0';
    }

    struct Fall {
        const char* name;
        std::string bytes;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"eine Entit\xC3\xA4t",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE FreeXml [\n<!ENTITY a \"b\">\n]>\n<FreeXml/>",
         "Zeile 4: Die Datei deklariert Entit\xE4ten (<!ENTITY ...>); eine Losungsdatei hat "
         "keine, und diese wird nicht gelesen."},
        {"Ausdehnung auf 100 MB", ausdehnung,
         "Zeile 4: Die Datei deklariert Entit\xE4ten (<!ENTITY ...>); eine Losungsdatei hat "
         "keine, und diese wird nicht gelesen."},
        {"zu langer Text", lang.bytes,
         "Zeile " + std::to_string(lang.zeilen[9]) +
             ": Der Lehrtext vom 10.01.2024 ist zu lang (4097 Zeichen; h\xF6"
             "chstens 4096 sind "
             "erlaubt)."},
        {"ISO-8859-1 in UTF-8", latin1,
         "Zeile 9: Die Datei ist nicht in UTF-8 kodiert, wie sie angibt (etwa ein Umlaut in "
         "ISO-8859-1); bitte die Datei in UTF-8 speichern."},
        {"Textdatei in UTF-16", utf16,
         "Die Datei ist eine Textdatei in UTF-16. Erwartet wird die XML-Datei oder eine "
         "Textdatei in UTF-8 oder ISO-8859-15; bitte die Datei in UTF-8 speichern oder die "
         "XML-Datei nehmen."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case must end within 10 seconds, so hostile input cannot hold the reader for long.
        const auto anfang = std::chrono::steady_clock::now();
        const LosungenImport import = LosungenLesen(fall.bytes);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(10));
        EXPECT_TRUE(import.Tage.empty());
        // Exactly one message per file, with nothing else listed after it.
        EXPECT_EQ(import.Fehler, std::vector<std::string>{fall.meldung})
            << Meldungen(import.Fehler);
    }
}

// "<", ">" and "&" in the publisher's texts reach the record as entities, so that the
// pages, which take record texts as HTML, show them as characters and never as markup.
TEST(LosungenLesen, markupZeichenWerdenAlsEntitaetenGespeichert)
{
    std::vector<Rohtag> tage = Jahrgang(2024);
    // Day 5 gets a marked introduction followed by markup and a bare "&".
    tage[4].losungstext = "/Er sprach:/ <script>alert(1)</script> & mehr";
    // An entity already in the text is not decoded but escaped again: "&amp;" is stored as
    // "&amp;amp;". The XML writer turns it into "&amp;amp;", the XML reader back into "&amp;", and
    // storing escapes it again; the text form reads "&amp;" directly and escapes it the same way.
    tage[4].lehrtext = "a < b > c &amp; d";
    // References are escaped like texts.
    tage[4].lehrtextvers = "Johannes 3,16 <i>";
    for (const bool xml : {true, false}) {
        SCOPED_TRACE(xml);
        const std::string bytes = xml ? AlsXml(tage, Datumsform::Neu, false, true).bytes
                                      : AlsText(tage, Textform{}).bytes;
        const LosungenImport import = LosungenLesen(bytes);
        ASSERT_TRUE(import.Gueltig()) << Meldungen(import.Fehler);
        const Tagesdatensatz& tag = import.Tage[4];
        // The introduction is split off before escaping and holds no markup characters here.
        EXPECT_EQ(tag.Losung.Einleitung, "Er sprach:");
        EXPECT_EQ(tag.Losung.Vers, "&lt;script&gt;alert(1)&lt;/script&gt; &amp; mehr");
        EXPECT_EQ(tag.Lehrtext.Vers, "a &lt; b &gt; c &amp;amp; d");
        EXPECT_EQ(tag.Lehrtext.Stelle, "Johannes 3,16 &lt;i&gt;");
    }
}

// Large hostile downloads within stated time limits: an XML file of 100 MB is refused by
// its size, unread; one of 19 MB, just under the limit, whose one text is 19 MB ends
// with the text's message and without holding more than a few copies of the file.
TEST(SchlechteEingaben, grosseDateienEndenInBegrenzterZeitUndSpeicher)
{
    TempOrdner ordner;
    // Peak resident size of the process, in kilobytes on Linux; the peak never falls, so the
    // difference measures how much a call raised it.
    const auto spitze = [] {
        struct rusage r {};
        getrusage(RUSAGE_SELF, &r);
        return r.ru_maxrss; // kilobytes
    };
    struct Fall {
        const char* name;
        std::size_t fuellung;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"100 MB", 100u * 1024u * 1024u,
         "Die Datei ist zu gro\xDF (100 MB); eine Losungsdatei eines Jahres ist weit kleiner "
         "als 20 MB."},
        {"19 MB", 19u * 1024u * 1024u, "Zeile 1: Der Losungstext vom 01.01.2024 ist zu lang"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const fs::path datei = ordner.pfad() / "gross.xml";
        {
            std::ofstream aus(datei, std::ios::binary);
            aus << "<FreeXml><Losungen><Datum>2024-01-01</Datum><Losungstext>";
            const std::string block(1024 * 1024, 'x');
            // 100 or 19 blocks of 1 MiB inside one Losungstext, plus a few bytes of tags.
            for (std::size_t i = 0; i < fall.fuellung / block.size(); ++i) {
                aus << block;
            }
            aus << "</Losungstext></Losungen></FreeXml>";
        }
        const long vorher = spitze();
        const auto anfang = std::chrono::steady_clock::now();
        const LosungenImport import = LosungenAusDateiLesen(datei);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(30));
        // The peak may rise by less than 400 MB (400 × 1024 KB), a bound of a few copies of the 19
        // MB file.
        EXPECT_LT(spitze() - vorher, 400 * 1024);
        ASSERT_FALSE(import.Fehler.empty());
        // rfind(…, 0) == 0 is a prefix test: the 19 MB case checks only the beginning of the
        // too-long message, whose counts depend on the file.
        EXPECT_EQ(import.Fehler[0].rfind(fall.meldung, 0), 0u) << import.Fehler[0];
        EXPECT_TRUE(import.Tage.empty());
    }
}

TEST(LosungenAusDateiLesen, liestDateienUndNenntDieUnlesbaren)
{
    TempOrdner ordner;
    const fs::path xml = ordner.pfad() / "losungen_2025.xml";
    DateiSchreiben(xml, AlsXml(Jahrgang(2025), Datumsform::Neu, true, true).bytes);
    // A file with BOM and declaration is read from disk like the bytes above.
    const LosungenImport import = LosungenAusDateiLesen(xml);
    EXPECT_TRUE(import.Gueltig()) << Meldungen(import.Fehler);
    EXPECT_EQ(import.Jahr, 2025);

    const fs::path fehlt = ordner.pfad() / "fehlt.xml";
    // Path messages are in Windows-1252, the path converted by PfadZuCp1252 and quoted with \x84
    // and \x93.
    EXPECT_EQ(
        LosungenAusDateiLesen(fehlt).Fehler,
        std::vector<std::string>{"Die Datei \x84" + PfadZuCp1252(fehlt) + "\x93 gibt es nicht."});
    // A folder exists but is not a regular file; it gets its own message rather than a read error.
    EXPECT_EQ(LosungenAusDateiLesen(ordner.pfad()).Fehler,
              std::vector<std::string>{"\x84" + PfadZuCp1252(ordner.pfad()) +
                                       "\x93 ist keine gew\xF6hnliche Datei."});
    // A device never ends; it is not read at all.
    Abgelehnt(LosungenAusDateiLesen("/dev/zero"));
}

} // namespace
} // namespace vespera
