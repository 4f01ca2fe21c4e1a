/*
 * Reads the publisher's download of one year (a ZIP archive, an XML document in UTF-8, UTF-16 or a
 * declared encoding, or a tab-separated text file in UTF-8 or ISO-8859-15) into day records, with
 * errors and hints in Windows-1252. LosungenLesen looks at the first bytes and hands over to the
 * ZIP, XML or text reader. The XML and text readers turn their input into Rohtag entries that keep
 * their line numbers, refusing early on size, encoding, format, nesting depth or number of
 * entries. TageAuswerten then checks dates and texts, the year, duplicates, order and gaps, and
 * fills Tage only when no error is left. MeldungenOrdnen sorts every message list by line and caps
 * it.
 */
#include "LosungenImport.h"

#include "Archiv.h"
#include "Importtext.h"

#include "system/Dateien.h"
#include "text/Text.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <system_error>

namespace vespera {

namespace {

namespace chr = std::chrono;

// The four texts of a day, in the publisher's element and column names.
enum Feld { Losungstext, Losungsvers, Lehrtext, Lehrtextvers, FeldAnzahl };
// The order must match the Feld enumerators, which index this array. The same names serve as the
// XML element names, as the header columns of the text format and in messages.
constexpr std::array<const char*, FeldAnzahl> kFeldnamenListe = {"Losungstext", "Losungsvers",
                                                                 "Lehrtext", "Lehrtextvers"};

// Callers pass Feld values below FeldAnzahl; the index is not checked.
const char* Feldname(int feld)
{
    return kFeldnamenListe[static_cast<std::size_t>(feld)];
}

// Removed by OhneBom before any content test.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One day as read from the file, before any check.
struct Rohtag {
    // Line of the entry: in XML the line of its Losungen element, in text the line itself. Both
    // count from 1, so 0 can mean "not seen" in TageAuswerten.
    long long zeile = 0;
    // nullopt means the element or column was absent, which is reported differently from an empty
    // text; the text reader always sets every value.
    std::optional<QString> datum;
    std::array<std::optional<QString>, FeldAnzahl> texte;
};

struct Meldung {
    // 0 sorts a whole-file message first.
    long long zeile; // sort key; days that are missing come last
    std::string text;
};

// Messages in the order of the file's lines, at most LosungenImportHoechstMeldungen of
// them, and a last one that counts the rest.
std::vector<std::string> MeldungenOrdnen(std::vector<Meldung> meldungen, const char* art)
{
    // A stable sort keeps the messages of one line in the order they were made, e.g. the four
    // fields of one day in Feld order.
    std::stable_sort(meldungen.begin(), meldungen.end(),
                     [](const Meldung& a, const Meldung& b) { return a.zeile < b.zeile; });
    std::vector<std::string> ziel;
    // With the cap at L and L+5 messages, the first L by line are kept and one more line says "...
    // und 5 weitere Fehler.".
    for (std::size_t i = 0; i < meldungen.size() && i < LosungenImportHoechstMeldungen; ++i) {
        ziel.push_back(std::move(meldungen[i].text));
    }
    if (meldungen.size() > LosungenImportHoechstMeldungen) {
        ziel.push_back("... und " +
                       std::to_string(meldungen.size() - LosungenImportHoechstMeldungen) +
                       " weitere " + art + ".");
    }
    return ziel;
}

// "<", ">" and "&" as the entities a page shows as those characters.
std::string MarkupMaskieren(const std::string& text)
{
    // Text without markup characters is returned unchanged, without building a new string.
    if (text.find_first_of("<>&") == std::string::npos) {
        return text;
    }
    std::string ergebnis;
    // Room for a few entities before the string has to grow.
    ergebnis.reserve(text.size() + 16);
    for (const char c : text) {
        switch (c) {
        case '<':
            ergebnis += "&lt;";
            break;
        case '>':
            ergebnis += "&gt;";
            break;
        case '&':
            ergebnis += "&amp;";
            break;
        default:
            ergebnis += c;
            break;
        }
    }
    return ergebnis;
}

std::string ZeilenPraefix(long long zeile)
{
    return "Zeile " + std::to_string(zeile) + ": ";
}

std::string Zitat(const std::string& cp1252)
{
    // The argument must already be Windows-1252, because its bytes are put between the quotation
    // marks as they are.
    return "\x84" + cp1252 + "\x93";
}

std::string DatumText(chr::year_month_day tag)
{
    // "dd.mm.yyyy" is 10 characters; DatumLesen only lets four-digit years through, so 16 bytes
    // hold the longest result and its terminator.
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02u.%02u.%04d", static_cast<unsigned>(tag.day()),
                  static_cast<unsigned>(tag.month()), static_cast<int>(tag.year()));
    return puffer;
}

bool ZiffernLesen(QStringView text, int& wert)
{
    // At most four digits keeps wert at or below 9999, so it cannot overflow; an empty field is
    // refused rather than read as 0.
    if (text.isEmpty() || text.size() > 4) {
        return false;
    }
    wert = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return true;
}

// "2025-01-01T00:00:00.000" (only the first ten characters count), "2024-01-01" or
// "01.01.2024".
std::optional<chr::year_month_day> DatumLesen(QStringView roh)
{
    // Examples: "2025-01-01T00:00:00.000" has dashes at positions 4 and 7 and gives 2025, 1, 1,
    // and everything after position 9 is ignored; "1.1.2024 00:00" is cut at its first blank, and
    // the points at 1 and 3 split it into day "1", month "1" and year "2024".
    const QStringView text = roh.trimmed();
    int j = 0, m = 0, t = 0;
    bool gelesen = false;
    if (text.size() >= 10 && text[4] == u'-' && text[7] == u'-') {
        gelesen = text.mid(0, 4).size() == 4 && ZiffernLesen(text.mid(0, 4), j) &&
                  text.mid(5, 2).size() == 2 && ZiffernLesen(text.mid(5, 2), m) &&
                  ZiffernLesen(text.mid(8, 2), t);
    } else {
        const QStringView datum =
            text.left(text.indexOf(u' ') < 0 ? text.size() : text.indexOf(u' '));
        const auto p1 = datum.indexOf(u'.');
        const auto p2 = p1 < 0 ? -1 : datum.indexOf(u'.', p1 + 1);
        if (p1 > 0 && p2 > p1) {
            const QStringView tag = datum.mid(0, p1);
            const QStringView monat = datum.mid(p1 + 1, p2 - p1 - 1);
            const QStringView jahr = datum.mid(p2 + 1);
            gelesen = tag.size() <= 2 && monat.size() <= 2 && jahr.size() == 4 &&
                      ZiffernLesen(tag, t) && ZiffernLesen(monat, m) && ZiffernLesen(jahr, j);
        }
    }
    // Refuses a year under 1000, such as "0999-05-01", so DatumText always writes four digits.
    if (!gelesen || j < 1000) {
        return std::nullopt;
    }
    const chr::year_month_day datum{chr::year{j}, chr::month{static_cast<unsigned>(m)},
                                    chr::day{static_cast<unsigned>(t)}};
    // ok() rejects dates that do not exist, such as month 13, 31.04. or 29.02. of a year that is
    // not a leap year.
    if (!datum.ok()) {
        return std::nullopt;
    }
    return datum;
}

int TageImJahr(int jahr)
{
    return chr::year{jahr}.is_leap() ? 366 : 365;
}

// 1 for 1 January.
int TagDesJahres(chr::year_month_day datum)
{
    // Example: 1 March 2024 is 60 days after 1 January, so it is day 61 (31 + 29 + 1).
    const chr::sys_days neujahr{datum.year() / chr::January / 1};
    return static_cast<int>((chr::sys_days{datum} - neujahr).count()) + 1;
}

chr::year_month_day DatumZumTag(int jahr, int tagDesJahres)
{
    // The inverse of TagDesJahres: (2024, 61) gives 1 March 2024. Callers only pass days from 1 to
    // TageImJahr(jahr).
    return chr::year_month_day{chr::sys_days{chr::year{jahr} / chr::January / 1} +
                               chr::days{tagDesJahres - 1}};
}

// The checks common to both formats: every day's date and texts, one year, each day
// once, in calendar order, none missing.
LosungenImport TageAuswerten(const std::vector<Rohtag>& rohtage)
{
    LosungenImport ergebnis;
    std::vector<Meldung> fehler;
    std::vector<Meldung> hinweise;

    struct Gelesen {
        long long zeile;
        chr::year_month_day datum;
        Tagesdatensatz satz;
    };
    std::vector<Gelesen> gelesen;
    gelesen.reserve(rohtage.size());

    for (const Rohtag& roh : rohtage) {
        const std::string praefix = ZeilenPraefix(roh.zeile);
        // Without a date the entry cannot be given a day or a year, so nothing else of it is
        // checked.
        if (!roh.datum) {
            fehler.push_back(
                {roh.zeile, praefix + "Dem Eintrag fehlt das Datum (" + Zitat("Datum") + ")."});
            continue;
        }
        const auto datum = DatumLesen(*roh.datum);
        if (!datum) {
            // Only the first 40 characters are quoted, converted, so that a long wrong value
            // cannot swamp the message.
            fehler.push_back({roh.zeile, praefix + "Das Datum " +
                                             Zitat(ImporttextNachCp1252(roh.datum->left(40))) +
                                             " ist ung\xFCltig."});
            continue;
        }
        const std::string vom = " vom " + DatumText(*datum);
        std::array<std::string, FeldAnzahl> texte;
        // Marks fields already reported as missing or too long, so that the empty-text check below
        // does not report them a second time.
        std::array<bool, FeldAnzahl> fehlt{};
        for (int f = 0; f < FeldAnzahl; ++f) {
            const auto& text = roh.texte[static_cast<std::size_t>(f)];
            if (!text) {
                fehler.push_back({roh.zeile, praefix + "Dem Eintrag" + vom + " fehlt " +
                                                 Zitat(Feldname(f)) + "."});
                fehlt[static_cast<std::size_t>(f)] = true;
                continue;
            }
            // The length counts UTF-16 code units of the text as read, before any conversion.
            if (text->size() > LosungenImportHoechstTextlaenge) {
                fehler.push_back({roh.zeile, praefix + "Der " + Feldname(f) + vom +
                                                 " ist zu lang (" + std::to_string(text->size()) +
                                                 " Zeichen; h\xF6"
                                                 "chstens " +
                                                 std::to_string(LosungenImportHoechstTextlaenge) +
                                                 " sind erlaubt)."});
                fehlt[static_cast<std::size_t>(f)] = true;
                continue;
            }
            int ersetzt = 0;
            // "#" emphasis markers stay in the record text; the reader drops them.
            texte[static_cast<std::size_t>(f)] = ImporttextNachCp1252(*text, &ersetzt);
            if (ersetzt > 0) {
                hinweise.push_back(
                    {roh.zeile,
                     praefix + "Im " + Feldname(f) + vom + " " +
                         (ersetzt == 1 ? std::string("wurde 1 Zeichen")
                                       : "wurden " + std::to_string(ersetzt) + " Zeichen") +
                         ", das es in Windows-1252 nicht gibt, durch " + Zitat("?") + " ersetzt."});
            }
        }
        Tagesdatensatz satz;
        // The texts are split into introduction and verse first; Stelle is set afterwards because
        // VersZerlegen leaves it empty.
        satz.Losung = VersZerlegen(texte[Losungstext]);
        satz.Losung.Stelle = StelleNormalisieren(texte[Losungsvers]);
        satz.Lehrtext = VersZerlegen(texte[Lehrtext]);
        satz.Lehrtext.Stelle = StelleNormalisieren(texte[Lehrtextvers]);
        // The pages take the record texts as HTML: markup characters of the download
        // are stored as entities, so that a page shows them as characters.
        for (TagesVers* vers : {&satz.Losung, &satz.Lehrtext}) {
            for (std::string* teil : {&vers->Einleitung, &vers->Vers, &vers->Stelle}) {
                *teil = MarkupMaskieren(*teil);
            }
        }
        // Each field is paired with the record part that holds its text after splitting. For the
        // two texts this is Vers, so a text made only of "/.../" counts as empty.
        const std::array<std::pair<Feld, const std::string*>, FeldAnzahl> pruefung{{
            {Losungstext, &satz.Losung.Vers},
            {Losungsvers, &satz.Losung.Stelle},
            {Lehrtext, &satz.Lehrtext.Vers},
            {Lehrtextvers, &satz.Lehrtext.Stelle},
        }};
        for (const TagesVers* vers : {&satz.Losung, &satz.Lehrtext}) {
            // Only a hint, since the record is still usable. An empty reference is skipped here
            // because the loop below reports it as an error.
            if (!vers->Stelle.empty() && !StelleHatBekanntesBuch(vers->Stelle)) {
                hinweise.push_back({roh.zeile, praefix + "Die Stelle " + Zitat(vers->Stelle) + vom +
                                                   " nennt kein Buch, das die Bibel-Links "
                                                   "kennen; ihr Link f\xFChrt ins Leere."});
            }
        }
        for (const auto& [feld, wert] : pruefung) {
            // Dropping the "#" markers makes a text of nothing but markers count as empty. Fields
            // already reported as missing or too long are not reported again.
            if (!HervorhebungEntfernen(*wert).empty() || fehlt[static_cast<std::size_t>(feld)]) {
                continue;
            }
            // Example: a Losungstext "/Jesus spricht:/" with nothing after it gets "hat nach der
            // Einleitung keinen Text" instead of "ist leer".
            const bool nurEinleitung = (feld == Losungstext && !satz.Losung.Einleitung.empty()) ||
                                       (feld == Lehrtext && !satz.Lehrtext.Einleitung.empty());
            fehler.push_back(
                {roh.zeile,
                 praefix + "Der " + Feldname(feld) + vom +
                     (nurEinleitung ? " hat nach der Einleitung keinen Text." : " ist leer.")});
        }
        // A day with a missing text still holds its date: it is not reported missing too.
        gelesen.push_back({roh.zeile, *datum, std::move(satz)});
    }

    // The year: the one most days belong to; the days of any other year are errors.
    std::map<int, int> tageJeJahr;
    // Counts the dated entries of each year; the year with the most is taken as the file's year.
    for (const auto& tag : gelesen) {
        ++tageJeJahr[static_cast<int>(tag.datum.year())];
    }
    // max_element keeps the first of equal counts, and the map is ordered by year, so 200 days of
    // 2024 and 200 of 2025 make it 2024. With no dated entry, Jahr keeps the value LosungenImport
    // starts with.
    if (!tageJeJahr.empty()) {
        ergebnis.Jahr =
            std::max_element(tageJeJahr.begin(), tageJeJahr.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
    }
    // Only when nothing else was reported; its sort key 0 puts it first.
    if (gelesen.empty() && fehler.empty()) {
        fehler.push_back({0, "Die Datei enth\xE4lt keine Losungen."});
    }

    const int jahr = ergebnis.Jahr;
    // Without a year there are no day slots to fill, so no day is placed and none is reported
    // missing.
    const int tage = jahr ? TageImJahr(jahr) : 0;
    // Indexed by day of the year from 1 to tage; slot 0 is unused. A 0 entry means the day has not
    // been seen, which relies on line numbers starting at 1.
    std::vector<long long> ersteZeile(static_cast<std::size_t>(tage) + 1, 0);
    // Points into gelesen, which is not changed after this point, so the pointers stay valid until
    // Tage is copied.
    std::vector<const Tagesdatensatz*> saetze(static_cast<std::size_t>(tage) + 1, nullptr);
    // One error per foreign year, at its first entry, rather than one for each of its days.
    std::map<int, bool> fremdGemeldet;
    int vorheriger = 0;
    for (const auto& tag : gelesen) {
        const std::string praefix = ZeilenPraefix(tag.zeile);
        const int tagJahr = static_cast<int>(tag.datum.year());
        // Days of another year take no slot and are neither checked for duplicates nor for order.
        if (tagJahr != jahr) {
            if (!fremdGemeldet[tagJahr]) {
                fremdGemeldet[tagJahr] = true;
                fehler.push_back({tag.zeile, praefix + "Der " + DatumText(tag.datum) +
                                                 " geh\xF6rt nicht zum Jahr " +
                                                 std::to_string(jahr) +
                                                 ": die Datei mischt die Jahre " +
                                                 std::to_string(std::min(jahr, tagJahr)) + " und " +
                                                 std::to_string(std::max(jahr, tagJahr)) + "."});
            }
            continue;
        }
        const int n = TagDesJahres(tag.datum);
        const auto i = static_cast<std::size_t>(n);
        // A doubled day keeps its first entry; the later one is only reported.
        if (ersteZeile[i] != 0) {
            fehler.push_back({tag.zeile, praefix + "Der " + DatumText(tag.datum) +
                                             " kommt doppelt vor (zuerst in Zeile " +
                                             std::to_string(ersteZeile[i]) + ")."});
            continue;
        }
        ersteZeile[i] = tag.zeile;
        saetze[i] = &tag.satz;
        // The day is compared with the last day placed. For the days 1, 2, 5, 3, 4 only the 3 is
        // reported, after the 5. vorheriger then falls back to 3, so the 4 passes.
        if (n < vorheriger) {
            fehler.push_back({tag.zeile, praefix + "Der " + DatumText(tag.datum) +
                                             " steht nach dem " +
                                             DatumText(DatumZumTag(jahr, vorheriger)) +
                                             "; die Tage sind nicht nach dem Datum geordnet."});
        }
        vorheriger = n;
    }

    // Missing days, as runs: a download cut short misses hundreds of them.
    for (int n = 1; n <= tage;) {
        if (ersteZeile[static_cast<std::size_t>(n)] != 0) {
            ++n;
            continue;
        }
        int bis = n;
        while (bis + 1 <= tage && ersteZeile[static_cast<std::size_t>(bis) + 1] == 0) {
            ++bis;
        }
        const std::string von = DatumText(DatumZumTag(jahr, n));
        fehler.push_back({std::numeric_limits<long long>::max(),
                          bis == n ? "Der " + von + " fehlt."
                                   : "Die Tage vom " + von + " bis " +
                                         DatumText(DatumZumTag(jahr, bis)) + " fehlen."});
        n = bis + 1;
    }

    // Errors and hints are capped separately, each with its own closing count.
    ergebnis.Fehler = MeldungenOrdnen(std::move(fehler), "Fehler");
    ergebnis.Hinweise = MeldungenOrdnen(std::move(hinweise), "Hinweise");
    // Without errors every slot from 1 to tage is filled, since an empty slot would have produced
    // a missing-day error, so each pointer dereferenced here is set.
    if (ergebnis.Fehler.empty()) {
        ergebnis.Tage.reserve(static_cast<std::size_t>(tage));
        for (int n = 1; n <= tage; ++n) {
            ergebnis.Tage.push_back(*saetze[static_cast<std::size_t>(n)]);
        }
    }
    return ergebnis;
}

// A result with one error and no year or days.
LosungenImport NurFehler(std::string meldung)
{
    LosungenImport ergebnis;
    ergebnis.Fehler.push_back(std::move(meldung));
    return ergebnis;
}

// A year has at most 366 days; room for doubled days and stray lines, but a file of
// millions of entries is refused before it fills the memory.
constexpr std::size_t kHoechstEintraege = 1000;

std::string ZuVieleEintraege(long long zeile)
{
    return ZeilenPraefix(zeile) + "Die Datei hat mehr als " + std::to_string(kHoechstEintraege) +
           " Eintr\xE4ge; ein Jahr hat h\xF6"
           "chstens 366 Tage.";
}

std::string GroessenMeldung(std::uintmax_t groesse)
{
    // Integer division gives whole megabytes, rounded down.
    return "Die Datei ist zu gro\xDF (" + std::to_string(groesse / (1024 * 1024)) +
           " MB); eine Losungsdatei eines Jahres ist weit kleiner als " +
           std::to_string(LosungenImportHoechstgroesse / (1024 * 1024)) + " MB.";
}

std::string_view OhneBom(std::string_view bytes)
{
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    return bytes;
}

bool NurLeerraum(std::string_view bytes)
{
    // True for empty input too.
    return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The encoding an XML declaration names, lower case; "" when there is none.
std::string DeklarierteKodierung(std::string_view bytes)
{
    // A declaration only counts at the very start; callers remove the byte-order mark first.
    if (!bytes.starts_with("<?xml")) {
        return {};
    }
    // Without "?>" the search runs on to the end of the data.
    const auto ende = bytes.find("?>");
    const std::string_view deklaration = bytes.substr(0, ende);
    const auto stelle = deklaration.find("encoding");
    if (stelle == std::string_view::npos) {
        return {};
    }
    const auto anfang = deklaration.find_first_of("\"'", stelle);
    if (anfang == std::string_view::npos) {
        return {};
    }
    // The closing quote must match the opening one; if it is missing, the name runs to the end of
    // the declaration.
    const auto schluss = deklaration.find(deklaration[anfang], anfang + 1);
    std::string name(deklaration.substr(anfang + 1, schluss == std::string_view::npos
                                                        ? std::string_view::npos
                                                        : schluss - anfang - 1));
    // Lower case, so "UTF-8" and "utf-8" compare equal.
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return name;
}

// A document in UTF-8 (declared so, or without a declaration) whose bytes are not
// UTF-8: the message names the line of the first wrong byte. The XML reader itself
// would name the line where its decoding stopped, often line 1.
std::optional<std::string> Utf8Pruefen(std::string_view bytes)
{
    using namespace std::string_view_literals;
    // UTF-16 with a byte-order mark, or starting with "<" in either byte order, is left to the XML
    // reader's own decoding.
    for (const std::string_view utf16 : {"\xFF\xFE"sv, "\xFE\xFF"sv, "<\0"sv, "\0<"sv}) {
        if (bytes.starts_with(utf16)) {
            return std::nullopt; // UTF-16: the XML reader decodes it
        }
    }
    const std::string_view inhalt = OhneBom(bytes);
    const std::string kodierung = DeklarierteKodierung(inhalt);
    // A document that declares another encoding, such as ISO-8859-1, is decoded by the XML reader
    // and not checked here.
    if (!kodierung.empty() && kodierung != "utf-8" && kodierung != "utf8") {
        return std::nullopt;
    }
    std::size_t i = 0;
    long long zeile = 1;
    while (i < inhalt.size()) {
        const auto b = static_cast<unsigned char>(inhalt[i]);
        // The line is counted before the byte is handled, so a wrong byte is reported on its own
        // line.
        if (b == '\n') {
            ++zeile;
        }
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t folge = 0;
        char32_t mindestens = 0;
        // Lead bytes C0, C1, F5 to FF and bare continuation bytes (80 to BF) leave folge at 0 and
        // are refused.
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            mindestens = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            mindestens = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            mindestens = 0x10000;
        }
        bool gut = folge > 0;
        // The payload bits of the lead byte; each continuation byte below adds six more.
        char32_t wert = folge == 1 ? (b & 0x1Fu) : folge == 2 ? (b & 0x0Fu) : (b & 0x07u);
        for (std::size_t k = 1; gut && k <= folge; ++k) {
            // A sequence cut off by the end of the data is refused.
            if (i + k >= inhalt.size()) {
                gut = false;
                break;
            }
            const auto f = static_cast<unsigned char>(inhalt[i + k]);
            if ((f & 0xC0) != 0x80) {
                gut = false;
            }
            wert = (wert << 6) | (f & 0x3Fu);
        }
        // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and values above
        // 0x10FFFF. An ISO-8859-1 umlaut followed by a plain letter fails earlier, at the
        // continuation-byte test.
        gut = gut && wert >= mindestens && wert <= 0x10FFFF && (wert < 0xD800 || wert > 0xDFFF);
        if (!gut) {
            return ZeilenPraefix(zeile) +
                   "Die Datei ist nicht in UTF-8 kodiert, wie sie angibt (etwa ein "
                   "Umlaut in ISO-8859-1); bitte die Datei in UTF-8 speichern.";
        }
        i += folge + 1;
    }
    return std::nullopt;
}

std::string XmlFehlermeldung(const QXmlStreamReader& xml)
{
    const std::string ort = "Zeile " + std::to_string(xml.lineNumber()) + ", Spalte " +
                            std::to_string(xml.columnNumber()) + ": ";
    // Only an early end and an element inside a text get their own wording; all other errors share
    // the general message.
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return ort + "Die XML-Datei endet vorzeitig; sie ist unvollst\xE4ndig.";
    case QXmlStreamReader::UnexpectedElementError:
        return ort + "In einem Text steht ein XML-Element; erwartet wird nur Text.";
    case QXmlStreamReader::NotWellFormedError:
    case QXmlStreamReader::CustomError:
    case QXmlStreamReader::NoError:
        break;
    }
    return ort + "Die Datei ist keine g\xFCltige XML-Datei.";
}

// ISO-8859-15: Latin-1 but for eight characters (euro sign, S, Z, OE and Y with marks).
QString Latin9Lesen(std::string_view bytes)
{
    // Every byte becomes the code point of the same number, except the eight handled in the
    // switch.
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        char16_t z = b;
        switch (b) {
        case 0xA4:
            z = 0x20AC;
            break;
        case 0xA6:
            z = 0x0160;
            break;
        case 0xA8:
            z = 0x0161;
            break;
        case 0xB4:
            z = 0x017D;
            break;
        case 0xB8:
            z = 0x017E;
            break;
        case 0xBC:
            z = 0x0152;
            break;
        case 0xBD:
            z = 0x0153;
            break;
        case 0xBE:
            z = 0x0178;
            break;
        default:
            break;
        }
        text += QChar(z);
    }
    return text;
}

// Skips the element just started, like QXmlStreamReader::skipCurrentElement, but gives
// up on nesting deeper than any download has: the reader keeps every open element, so
// millions of them would fill the memory. False when it gave up.
constexpr int kHoechstTiefe = 64;

bool ElementUeberspringen(QXmlStreamReader& xml)
{
    // Depth 1 stands for the element just started; the loop ends with its end tag or at the end of
    // the input. On a reader error it returns true too, and the caller's hasError check reports
    // it.
    int tiefe = 1;
    while (tiefe > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // The limit counts levels below the element being skipped.
            if (++tiefe > kHoechstTiefe) {
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --tiefe;
            break;
        default:
            break;
        }
    }
    return true;
}

std::string ZuTiefMeldung(long long zeile)
{
    return ZeilenPraefix(zeile) + "Die Datei hat nicht das erwartete Format: ihre Elemente "
                                  "sind zu tief verschachtelt.";
}

// The first `hoechst` tab-separated fields of a line; the rest of the line is not looked
// at, so that a line of millions of tabs stays cheap.
QList<QStringView> Felder(QStringView zeile, qsizetype hoechst)
{
    // Example: "a\tb\t" with hoechst 5 gives "a", "b" and "" (a trailing empty field counts); with
    // hoechst 2 it gives "a" and "b". An empty line gives one empty field.
    QList<QStringView> felder;
    qsizetype anfang = 0;
    while (felder.size() < hoechst) {
        const qsizetype tab = zeile.indexOf(u'\t', anfang);
        felder.push_back(zeile.mid(anfang, tab < 0 ? zeile.size() - anfang : tab - anfang));
        if (tab < 0) {
            break;
        }
        anfang = tab + 1;
    }
    return felder;
}

// Columns of the header line that are looked at for the column names.
constexpr qsizetype kHoechstSpalten = 100;

} // namespace

LosungenImport LosungenLesen(std::string_view bytes)
{
    // Order of the checks: ZIP, then UTF-16 without a mark, then UTF-16 with a mark, then "<"
    // after an optional UTF-8 mark and white space means XML; anything else is read as text.
    if (IstZipArchiv(bytes)) {
        return LosungenAusZipLesen(bytes);
    }
    // UTF-16, with or without a byte-order mark, is only ever XML here.
    using namespace std::string_view_literals;
    // "<" followed by a zero byte is UTF-16 little-endian, a zero byte followed by "<" is
    // big-endian.
    for (const std::string_view anfang : {"<\0"sv, "\0<"sv}) {
        if (bytes.substr(0, anfang.size()) == anfang) {
            return LosungenAusXmlLesen(bytes);
        }
    }
    // With a byte-order mark: XML when "<" follows (after white space), else a text file
    // in UTF-16, which the text format does not take.
    for (const std::string_view bom : {"\xFF\xFE"sv, "\xFE\xFF"sv}) {
        if (bytes.substr(0, bom.size()) == bom) {
            // FF FE marks little-endian, where the ASCII byte of each code unit comes first.
            const bool kleinEndian = bom[0] == '\xFF';
            // The first code unit that is not white space decides: FF FE 20 00 3C 00 is XML. A
            // file of only the mark and white space gets the UTF-16 text message.
            for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
                const char zeichen = kleinEndian ? bytes[i] : bytes[i + 1];
                const char anderes = kleinEndian ? bytes[i + 1] : bytes[i];
                if (anderes == 0 &&
                    (zeichen == ' ' || zeichen == '\t' || zeichen == '\r' || zeichen == '\n')) {
                    continue;
                }
                if (anderes == 0 && zeichen == '<') {
                    return LosungenAusXmlLesen(bytes);
                }
                break;
            }
            return NurFehler("Die Datei ist eine Textdatei in UTF-16. Erwartet wird die "
                             "XML-Datei oder eine Textdatei in UTF-8 oder ISO-8859-15; "
                             "bitte die Datei in UTF-8 speichern oder die XML-Datei nehmen.");
        }
    }
    const std::string_view inhalt = OhneBom(bytes);
    const auto erstes = inhalt.find_first_not_of(" \t\r\n");
    if (erstes != std::string_view::npos && inhalt[erstes] == '<') {
        return LosungenAusXmlLesen(bytes);
    }
    return LosungenAusTextLesen(bytes);
}

LosungenImport LosungenAusXmlLesen(std::string_view bytes)
{
    // Size and emptiness are checked before the reader is built.
    if (bytes.size() > LosungenImportHoechstgroesse) {
        return NurFehler(GroessenMeldung(bytes.size()));
    }
    if (NurLeerraum(OhneBom(bytes))) {
        return NurFehler("Die Datei ist leer.");
    }
    // The reader handles the byte-order mark and the encoding declaration itself.
    QXmlStreamReader xml(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    std::vector<Rohtag> rohtage;
    std::vector<std::string> formfehler;

    // Checked before parsing, so that a wrong byte is reported on its own line and not where the
    // reader's decoding stopped.
    if (const auto kodierfehler = Utf8Pruefen(bytes)) {
        return NurFehler(*kodierfehler);
    }
    // Up to the root element: a document type that declares entities is refused, since
    // their expansion is not bounded by the file's size; the publisher's files have none.
    bool wurzel = false;
    while (!xml.atEnd() && !wurzel) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Any entity declaration refuses the whole file, whether or not it is used.
            if (!xml.entityDeclarations().isEmpty()) {
                return NurFehler(ZeilenPraefix(xml.lineNumber()) +
                                 "Die Datei deklariert Entit\xE4ten (<!ENTITY ...>); eine "
                                 "Losungsdatei hat keine, und diese wird nicht gelesen.");
            }
            break;
        case QXmlStreamReader::StartElement:
            wurzel = true;
            break;
        default:
            break;
        }
    }
    // Without a root element only the reader's error state decides; with no error the empty entry
    // list leads to "keine Losungen" in TageAuswerten.
    if (wurzel) {
        if (xml.name() != u"FreeXml") {
            return NurFehler(ZeilenPraefix(xml.lineNumber()) +
                             "Die Datei hat nicht das erwartete Format: ihr \xE4u\xDF"
                             "erstes Element hei\xDFt " +
                             Zitat(ImporttextNachCp1252(xml.name().left(40))) + " statt " +
                             Zitat("FreeXml") + ".");
        }
        // Children of the root other than Losungen are skipped under the same depth limit.
        while (xml.readNextStartElement()) {
            if (xml.name() != u"Losungen") {
                if (!ElementUeberspringen(xml)) {
                    return NurFehler(ZuTiefMeldung(xml.lineNumber()));
                }
                continue;
            }
            Rohtag tag;
            tag.zeile = xml.lineNumber();
            while (xml.readNextStartElement()) {
                const auto name = xml.name();
                std::optional<QString>* ziel = nullptr;
                if (name == u"Datum") {
                    ziel = &tag.datum;
                }
                // Stops at the first matching field name; "Datum" is matched before the loop.
                for (int f = 0; f < FeldAnzahl && !ziel; ++f) {
                    if (name == QLatin1StringView(Feldname(f))) {
                        ziel = &tag.texte[static_cast<std::size_t>(f)];
                    }
                }
                if (!ziel) {
                    // Wtag, Sonntag: the data file has no place for them.
                    if (!ElementUeberspringen(xml)) {
                        return NurFehler(ZuTiefMeldung(xml.lineNumber()));
                    }
                    continue;
                }
                // A doubled field is reported (up to the message cap) and its later value replaces
                // the earlier one. Such errors are only returned once the whole document has been
                // read.
                if (ziel->has_value() && formfehler.size() < LosungenImportHoechstMeldungen) {
                    formfehler.push_back(ZeilenPraefix(xml.lineNumber()) + "Der Eintrag hat " +
                                         Zitat(ImporttextNachCp1252(name)) + " zweimal.");
                }
                *ziel = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            }
            // On an error the loop over the children has ended early; the entry is not kept and
            // the error is reported below.
            if (xml.hasError()) {
                break;
            }
            // Checked before the entry is added, so no more than kHoechstEintraege entries are
            // ever held.
            if (rohtage.size() >= kHoechstEintraege) {
                return NurFehler(ZuVieleEintraege(tag.zeile));
            }
            rohtage.push_back(std::move(tag));
        }
        // Whatever follows the root must still be well-formed (comments, white space).
        while (!xml.hasError() && !xml.atEnd()) {
            xml.readNext();
        }
    }
    if (xml.hasError()) {
        return NurFehler(XmlFehlermeldung(xml));
    }
    // Doubled fields are reported on their own, without the day checks; they are already in file
    // order.
    if (!formfehler.empty()) {
        LosungenImport ergebnis;
        ergebnis.Fehler = std::move(formfehler);
        return ergebnis;
    }
    return TageAuswerten(rohtage);
}

LosungenImport LosungenAusTextLesen(std::string_view bytes)
{
    if (bytes.size() > LosungenImportHoechstgroesse) {
        return NurFehler(GroessenMeldung(bytes.size()));
    }
    std::string_view inhalt = OhneBom(bytes);
    if (NurLeerraum(inhalt)) {
        return NurFehler("Die Datei ist leer.");
    }
    // UTF-8 when it is valid UTF-8 (a byte-order mark says so too), else ISO-8859-15:
    // text in ISO-8859-15 with umlauts is never valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text =
        utf8.decode(QByteArrayView(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
    if (utf8.hasError()) {
        text = Latin9Lesen(inhalt);
    }

    // Lines one by one (LF or CR LF): a file of millions of empty lines must not become a
    // list of millions first.
    qsizetype pos = 0;
    long long zeilennummer = 0;
    // pos ends up one past the last line break. Text ending in "\n" yields one last empty line, so
    // "a\n" gives "a" and "", and "a\nb" gives "a" and "b".
    const auto naechsteZeile = [&](QStringView& zeile) {
        if (pos > text.size()) {
            return false;
        }
        qsizetype ende = text.indexOf(u'\n', pos);
        if (ende < 0) {
            ende = text.size();
        }
        zeile = QStringView(text).mid(pos, ende - pos);
        if (zeile.endsWith(u'\r')) {
            zeile.chop(1);
        }
        pos = ende + 1;
        ++zeilennummer;
        return true;
    };

    const std::string erwartet =
        "Erwartet wird eine Kopfzeile mit den Spalten Datum, Wtag, Sonntag, Losungstext, "
        "Losungsvers, Lehrtext und Lehrtextvers, durch Tabulatoren getrennt.";
    QStringView kopfzeile;
    // The file is known not to be blank, so there is always a first line to read.
    naechsteZeile(kopfzeile);
    const auto kopf = Felder(kopfzeile, kHoechstSpalten);
    const auto spalteSuchen = [&](QLatin1StringView name) -> qsizetype {
        for (qsizetype i = 0; i < kopf.size(); ++i) {
            // Names are matched without case and with the blanks around them trimmed; the first
            // matching column wins.
            if (kopf[i].trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        return -1;
    };
    const qsizetype datumSpalte = spalteSuchen(QLatin1StringView("Datum"));
    std::array<qsizetype, FeldAnzahl> spalten{};
    std::string fehlend;
    if (datumSpalte < 0) {
        fehlend = Zitat("Datum");
    }
    // The number of fields a data line must have: the highest column used plus one, e.g. 7 when
    // Lehrtextvers is column 6. Wtag and Sonntag are named in the message but not looked up, so
    // they are not required.
    qsizetype noetig = datumSpalte + 1;
    for (int f = 0; f < FeldAnzahl; ++f) {
        spalten[static_cast<std::size_t>(f)] = spalteSuchen(QLatin1StringView(Feldname(f)));
        if (spalten[static_cast<std::size_t>(f)] < 0) {
            // Every missing name is collected, so a single message lists all of them.
            fehlend += (fehlend.empty() ? "" : ", ") + Zitat(Feldname(f));
        }
        noetig = std::max(noetig, spalten[static_cast<std::size_t>(f)] + 1);
    }
    if (!fehlend.empty()) {
        return NurFehler("Zeile 1: Die Datei hat nicht das erwartete Format: in der Kopfzeile "
                         "fehlt " +
                         fehlend + ". " + erwartet);
    }

    std::vector<Rohtag> rohtage;
    std::vector<Meldung> formfehler;
    for (QStringView zeile; naechsteZeile(zeile);) {
        const long long z = zeilennummer;
        // Blank lines are skipped but still counted, so the line numbers of later entries stay
        // right.
        if (zeile.trimmed().isEmpty()) {
            continue;
        }
        // Malformed lines count toward the limit as well as kept entries.
        if (rohtage.size() + formfehler.size() >= kHoechstEintraege) {
            return NurFehler(ZuVieleEintraege(z));
        }
        // Only the needed columns are split off; anything after them is ignored.
        const auto felder = Felder(zeile, noetig);
        if (felder.size() < noetig) {
            formfehler.push_back(
                {z, ZeilenPraefix(z) + "Die Zeile hat " + std::to_string(felder.size()) +
                        " Spalten, die Kopfzeile verlangt " + std::to_string(noetig) + "."});
            continue;
        }
        Rohtag tag;
        tag.zeile = z;
        // Every value is set, so in the text format a field can be empty but never absent.
        tag.datum = felder[datumSpalte].toString();
        for (int f = 0; f < FeldAnzahl; ++f) {
            tag.texte[static_cast<std::size_t>(f)] =
                felder[spalten[static_cast<std::size_t>(f)]].toString();
        }
        rohtage.push_back(std::move(tag));
    }
    // Malformed lines are reported on their own, without the day checks.
    if (!formfehler.empty()) {
        LosungenImport ergebnis;
        ergebnis.Fehler = MeldungenOrdnen(std::move(formfehler), "Fehler");
        return ergebnis;
    }
    return TageAuswerten(rohtage);
}

LosungenImport LosungenAusDateiLesen(const std::filesystem::path& datei)
{
    // DateiLesen is given the size limit, so a larger file comes back as ZuGross.
    const Dateiinhalt inhalt = DateiLesen(datei, LosungenImportHoechstgroesse);
    switch (inhalt.Status) {
    case Lesestatus::Gelesen:
        return LosungenLesen(inhalt.Bytes);
    case Lesestatus::ZuGross: {
        std::error_code fehler;
        const auto groesse = std::filesystem::file_size(datei, fehler);
        // When the size cannot be found, one byte over the limit stands in for it, so the message
        // still names a size above the limit.
        return NurFehler(GroessenMeldung(fehler ? LosungenImportHoechstgroesse + 1 : groesse));
    }
    case Lesestatus::Fehlt:
    case Lesestatus::KeineDatei:
    case Lesestatus::Lesefehler:
        break;
    }
    // For the other states the message comes from DateiLesen.
    return NurFehler(inhalt.Fehler);
}

} // namespace vespera
