/*
 * Tests the iCalendar text written for embedding: line folding at 75 octets, escaping of property
 * text, one year's calendar, and the calendar that merges the year files. Each produced text is
 * split into physical lines at CR LF, checked line by line for length and for whole UTF-8
 * characters, then unfolded into logical lines. Values are then picked out by property prefix and
 * compared by count, order and bytes. Unfolding goes through the physical split, so a bad line
 * ending fails any test that reads lines.
 */
#include "Jahrestexte.h"

#include "einbettung/Einbettung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vespera {
namespace {

using namespace std::chrono;

// The physical lines of `ics`, each without its CR LF; fails when a line ends otherwise.
std::vector<std::string> Zeilen(const std::string& ics)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    // A text ending in CR LF leaves no empty last line, and an empty text gives no lines at all.
    while (anfang < ics.size()) {
        const auto ende = ics.find("\r\n", anfang);
        // Bytes after the last CR LF are reported and then dropped, so callers still get the
        // complete lines.
        if (ende == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF";
            break;
        }
        zeilen.push_back(ics.substr(anfang, ende - anfang));
        // Skips both octets of the CR LF pair.
        anfang = ende + 2;
    }
    // find only looks for the pair, so a lone CR or LF inside a line would otherwise pass
    // unnoticed.
    for (const auto& z : zeilen) {
        EXPECT_EQ(z.find_first_of("\r\n"), std::string::npos) << "lone CR or LF in: " << z;
    }
    return zeilen;
}

// True when `text` is well-formed UTF-8 on its own (no sequence cut at either end).
bool GanzesUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length, e.g. 0xE2 & 0xF0 == 0xE0 gives 3. A
        // continuation byte 10xxxxxx, or 0xF8 and above, gives 0.
        const std::size_t n = b < 0x80             ? 1
                              : (b & 0xE0) == 0xC0 ? 2
                              : (b & 0xF0) == 0xE0 ? 3
                              : (b & 0xF8) == 0xF0 ? 4
                                                   : 0;
        // n == 0 catches a line that starts inside a character, left by a cut at the line before.
        // i + n > size catches a character cut at this line's end.
        if (n == 0 || i + n > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

// The logical lines (continuations joined) of an iCalendar text.
std::vector<std::string> Entfaltet(const std::string& ics)
{
    std::vector<std::string> logisch;
    for (const auto& z : Zeilen(ics)) {
        // A line beginning with a space continues the one before, and exactly that one space is
        // dropped. A leading-space line with nothing before it stays a line of its own.
        if (!z.empty() && z[0] == ' ' && !logisch.empty()) {
            logisch.back() += z.substr(1);
        } else {
            logisch.push_back(z);
        }
    }
    return logisch;
}

// Returns the rest of every line that starts with `praefix`, in order and with duplicates kept, so
// tests can count them. For example, "UID:abc" with "UID:" gives "abc".
std::vector<std::string> MitPraefix(const std::vector<std::string>& zeilen,
                                    std::string_view praefix)
{
    std::vector<std::string> treffer;
    for (const auto& z : zeilen) {
        if (z.starts_with(praefix)) {
            treffer.push_back(z.substr(praefix.size()));
        }
    }
    return treffer;
}

TEST(IcsZeile, faltetBei75OktettenNieInnerhalbEinesZeichens)
{
    const std::string ae = "\xC3\xA4";           // ä, 2 octets
    const std::string euro = "\xE2\x82\xAC";     // €, 3 octets
    const std::string note = "\xF0\x9D\x84\x9E"; // U+1D11E, 4 octets
    struct Fall {
        std::string Zeile;
        std::size_t Zeilen; // physical lines
    };
    // A line count of 0 means the count is not checked. Only the length limit, whole characters
    // and lossless rejoining are checked then.
    const Fall faelle[] = {
        {std::string(75, 'a'), 1},
        {std::string(76, 'a'), 2},
        {std::string(74, 'a') + ae, 2},         // ä would end at octet 76
        {std::string(73, 'a') + ae, 1},         // ä ends exactly at octet 75
        {std::string(73, 'a') + euro + "b", 2}, // € would span octets 74..76
        {std::string(72, 'a') + note + "b", 2}, // 4 octets across the border
        {std::string(75 + 74, 'a'), 2},         // the continuation holds 74 after its space
        {std::string(75 + 75, 'a'), 3},
        {std::string(74, 'a') + ae + std::string(72, 'b') + euro + std::string(10, 'c'), 3},
        {[&] {
             // Cycles 4-, 3- and 2-octet characters, so the fold points land at varying offsets
             // inside characters.
             std::string s;
             for (int i = 0; i < 80; ++i) {
                 s += (i % 3 == 0) ? note : (i % 3 == 1) ? euro : ae;
             }
             return s;
         }(),
         0},
    };
    for (const auto& f : faelle) {
        std::string ics;
        IcsZeileAnhaengen(ics, f.Zeile);
        const auto zeilen = Zeilen(ics);
        if (f.Zeilen != 0) {
            EXPECT_EQ(zeilen.size(), f.Zeilen) << f.Zeile;
        }
        // Rejoining the pieces without their leading space must give back the input, so the fold
        // neither drops nor adds an octet.
        std::string zusammen;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_LE(zeilen[i].size(), 75u) << "line " << i << " of " << f.Zeile;
            EXPECT_TRUE(GanzesUtf8(zeilen[i])) << "line " << i << " cut a character: " << f.Zeile;
            if (i > 0) {
                ASSERT_FALSE(zeilen[i].empty());
                EXPECT_EQ(zeilen[i][0], ' ');
                // A second space would become part of the value once unfolded.
                EXPECT_NE(zeilen[i].substr(1, 1), " ") << "exactly one space starts a continuation";
                zusammen += zeilen[i].substr(1);
            } else {
                zusammen += zeilen[i];
            }
        }
        EXPECT_EQ(zusammen, f.Zeile);
    }
    // The multibyte character moves whole to the next line.
    std::string ics;
    IcsZeileAnhaengen(ics, std::string(74, 'a') + ae + "z");
    // The first line keeps only 74 octets, because the 2-octet ä would reach octet 76. The
    // continuation is the space, then ä and z.
    EXPECT_EQ(ics, std::string(74, 'a') + "\r\n " + ae + "z\r\n");
}

TEST(IcsText, maskiertBackslashKommaSemikolonUndZeilenumbruch)
{
    // A newline becomes the two characters backslash and n, and a tab becomes a space. The other
    // control bytes shown are removed.
    const std::pair<std::string, std::string> faelle[] = {
        {"Jesaja 66,13", "Jesaja 66\\,13"},
        {"a;b", "a\\;b"},
        {"C:\\Pfad", "C:\\\\Pfad"},
        {"eins\nzwei", "eins\\nzwei"},
        {"Tab\there", "Tab here"},
        {std::string("ohne\x01\x1F\x7F"
                     "Steuerzeichen"),
         "ohneSteuerzeichen"},
        {"\"R\xC3\xB6mer\": 12", "\"R\xC3\xB6mer\": 12"}, // quotes and colons stay as they are
    };
    for (const auto& [roh, erwartet] : faelle) {
        EXPECT_EQ(IcsText(roh), erwartet) << roh;
    }
}

TEST(KalenderBauen, einGanztagesereignisProTagImGemeinUndImSchaltjahr)
{
    // 2027 is a common year and 2028 a leap year, so both February lengths are covered.
    for (const int jahr : {2027, 2028}) {
        const int tage = year{jahr}.is_leap() ? 366 : 365;
        const std::string ics = KalenderBauen(jahr, test::Jahr(jahr));
        const auto physisch = Zeilen(ics);
        for (const auto& z : physisch) {
            EXPECT_LE(z.size(), 75u) << z;
            EXPECT_TRUE(GanzesUtf8(z)) << z;
        }
        const auto zeilen = Entfaltet(ics);
        // The head and end of the calendar alone take five logical lines, so at least six means
        // something besides them was written.
        ASSERT_GE(zeilen.size(), 6u);
        EXPECT_EQ(zeilen.front(), "BEGIN:VCALENDAR");
        EXPECT_EQ(zeilen.back(), "END:VCALENDAR");
        EXPECT_EQ(MitPraefix(zeilen, "VERSION:"), std::vector<std::string>{"2.0"});
        EXPECT_EQ(MitPraefix(zeilen, "CALSCALE:"), std::vector<std::string>{"GREGORIAN"});
        EXPECT_EQ(MitPraefix(zeilen, "PRODID:").size(), 1u);

        EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "BEGIN:VEVENT"), tage);
        EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "END:VEVENT"), tage);
        const auto beginn = MitPraefix(zeilen, "DTSTART;VALUE=DATE:");
        const auto ende = MitPraefix(zeilen, "DTEND;VALUE=DATE:");
        const auto uids = MitPraefix(zeilen, "UID:");
        ASSERT_EQ(beginn.size(), static_cast<std::size_t>(tage));
        ASSERT_EQ(ende.size(), static_cast<std::size_t>(tage));
        // A set drops duplicates, so a size equal to the day count means every UID differs, and
        // with the next check every start date too.
        EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(),
                  static_cast<std::size_t>(tage));
        EXPECT_EQ(std::set<std::string>(beginn.begin(), beginn.end()).size(),
                  static_cast<std::size_t>(tage));
        const std::string j = std::to_string(jahr);
        EXPECT_EQ(beginn.front(), j + "0101");
        EXPECT_EQ(beginn.back(), j + "1231");
        // DTEND is the day after the event, so 31 December ends on 1 January of the next year.
        EXPECT_EQ(ende.back(), std::to_string(jahr + 1) + "0101");
        EXPECT_EQ(std::count(beginn.begin(), beginn.end(), j + "0229"), jahr == 2028 ? 1 : 0);
        // 0301 is the end only of February's last day: the 28th in 2027, the 29th in 2028.
        EXPECT_EQ(std::count(ende.begin(), ende.end(), j + "0301"), 1);
    }
}

TEST(KalenderBauen, TexteMitStellenInUtf8)
{
    const year_month_day tag{year{2028}, February, day{29}};
    // Tagestexte gives Windows-1252 bytes, and the output must hold their UTF-8 forms, e.g. ö
    // (0xF6) as C3 B6. Month 2 and day 29 give "Jesaja 2,29".
    const auto zeilen = Entfaltet(KalenderBauen(2028, {{tag, test::Tagestexte(tag)}}));
    EXPECT_EQ(MitPraefix(zeilen, "UID:"),
              std::vector<std::string>{"losung-20280229@losungen.vespera.invalid"});
    EXPECT_EQ(MitPraefix(zeilen, "SUMMARY:"),
              std::vector<std::string>{"Jesaja 2\\,29 / R\xC3\xB6mer 12\\,29"});
    // The description is Losung, its reference, an empty line, Lehrtext and its reference, with
    // each reference's comma escaped.
    EXPECT_EQ(
        MitPraefix(zeilen, "DESCRIPTION:"),
        std::vector<std::string>{
            "Der HERR spricht: \xE2\x80\x9EIch will euch tr\xC3\xB6sten am 29.2.\xE2\x80\x9C\\n"
            "Jesaja 2\\,29\\n\\n"
            "Seid fr\xC3\xB6hlich in Hoffnung \xE2\x80\x93 geduldig in Tr\xC3\xBC"
            "bsal am 29.2.\\n"
            "R\xC3\xB6mer 12\\,29"});
}

TEST(KalenderBauen, gleicheTageGebenGleicheBytesUndGleicheUids)
{
    auto tage = test::Jahr(2025);
    const std::string ics = KalenderBauen(2025, tage);
    EXPECT_EQ(KalenderBauen(2025, tage), ics);
    // The order of the input does not matter.
    std::reverse(tage.begin(), tage.end());
    EXPECT_EQ(KalenderBauen(2025, tage), ics);
    // Every event's time stamp is the year's, never the day the calendar was made on.
    const auto stempel = MitPraefix(Entfaltet(ics), "DTSTAMP:");
    // 365 stamps for 2025, all midnight UTC on 1 January.
    EXPECT_EQ(stempel, std::vector<std::string>(365, "20250101T000000Z"));
    // A corrected text keeps the day's UID and time stamp; only its texts change.
    tage.back().Teile.Losung = "Anders";
    const auto vorher = Entfaltet(ics);
    const auto nachher = Entfaltet(KalenderBauen(2025, tage));
    EXPECT_EQ(MitPraefix(nachher, "UID:"), MitPraefix(vorher, "UID:"));
    EXPECT_EQ(MitPraefix(nachher, "DTSTAMP:"), MitPraefix(vorher, "DTSTAMP:"));
    EXPECT_NE(MitPraefix(nachher, "DESCRIPTION:"), MitPraefix(vorher, "DESCRIPTION:"));
}

TEST(KalenderBauen, nurVollstaendigeTageDesJahresJederTagEinmal)
{
    auto tage = test::Jahr(2026);
    // Whitespace only counts as a missing text, so the day is left out.
    tage[0].Teile.Lehrtext = "  ";      // 1 January: no Lehrtext
    tage[1].Teile.LosungStelle.clear(); // 2 January: no reference
    // tage[100] is 11 April. Its copy, appended with a changed Losung, must be ignored.
    tage.push_back(tage[100]);          // a day twice
    tage.back().Teile.Losung = "Zweimal";
    const year_month_day fremd{year{2027}, January, day{1}};
    tage.push_back({fremd, test::Tagestexte(fremd)}); // another year's day
    const auto zeilen = Entfaltet(KalenderBauen(2026, tage));
    const auto beginn = MitPraefix(zeilen, "DTSTART;VALUE=DATE:");
    // 365 days minus the two incomplete ones. The duplicate and the 2027 day add no event.
    EXPECT_EQ(beginn.size(), 363u);
    EXPECT_EQ(beginn.front(), "20260103");
    EXPECT_EQ(beginn.back(), "20261231");
    for (const auto& d : MitPraefix(zeilen, "DESCRIPTION:")) {
        EXPECT_EQ(d.find("Zweimal"), std::string::npos) << "the first of a date twice counts";
    }
}

// The calendar of all years holds every event of the year files byte for byte (UIDs and
// folding kept) under one calendar head; what is no complete event is left out.
TEST(GesamtkalenderBauen, ereignisseAllerJahreUnveraendertUndNurGanze)
{
    const std::string a = KalenderBauen(2027, test::Jahr(2027));
    const std::string b = KalenderBauen(2028, test::Jahr(2028));
    const auto ereignisse = [](const std::string& ics) {
        // Takes everything from the first event's BEGIN line through the last event's END line,
        // including its CR LF.
        const auto anfang = ics.find("BEGIN:VEVENT\r\n");
        const auto ende = ics.rfind("END:VEVENT\r\n") + std::string_view("END:VEVENT\r\n").size();
        return ics.substr(anfang, ende - anfang);
    };
    const std::string alle = GesamtkalenderBauen({a, b});
    // Both years' events follow each other directly before the end of the calendar, unchanged,
    // folding included.
    EXPECT_NE(alle.find(ereignisse(a) + ereignisse(b) + "END:VCALENDAR\r\n"), std::string::npos);
    const auto zeilen = Entfaltet(alle);
    EXPECT_EQ(zeilen.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(MitPraefix(zeilen, "X-WR-CALNAME:"), std::vector<std::string>{"Losungen"});
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "BEGIN:VEVENT"), 365 + 366);
    const auto uids = MitPraefix(zeilen, "UID:");
    // UIDs carry the date, so the two years' 731 events stay distinct after merging.
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), 365u + 366u);
    for (const auto& z : Zeilen(alle)) {
        EXPECT_LE(z.size(), 75u) << z;
    }

    // Broken or foreign files: an event without its end, one inside a folded line, junk.
    const std::string kaputt = "BEGIN:VEVENT\r\nUID:halb\r\n";
    // This BEGIN:VEVENT is a continuation of X-A, not a line of its own, so it starts no event.
    const std::string gefaltet = "X-A:x\r\n BEGIN:VEVENT\r\nEND:VEVENT\r\n";
    const std::string fremd = "irgendwas\r\nBEGIN:VEVENT\r\nUID:ganz\r\nEND:VEVENT\r\nrest";
    const std::string leer = GesamtkalenderBauen({});
    EXPECT_EQ(Entfaltet(leer).back(), "END:VCALENDAR");
    // Neither file holds a whole event, so the result equals the calendar built from no files.
    EXPECT_EQ(GesamtkalenderBauen({kaputt, gefaltet}), leer);
    // The unended event "halb" runs into the later BEGIN:VEVENT. Only "ganz" comes out, and
    // "rest", which has no CR LF, does not show in the output.
    const std::string mitFremd = GesamtkalenderBauen({kaputt + fremd});
    EXPECT_EQ(MitPraefix(Entfaltet(mitFremd), "UID:"), std::vector<std::string>{"ganz"});
}

// With the public address every event links its day page; the address's last slash is
// optional; an address that cannot be a URI value adds nothing.
TEST(KalenderBauen, urlZurTagesseiteNurMitInternetadresse)
{
    const auto tage = test::Jahr(2028);
    // Without an address no URL property is written at all.
    EXPECT_TRUE(MitPraefix(Entfaltet(KalenderBauen(2028, tage)), "URL:").empty());
    for (const std::string adresse :
         {"https://www.gemeinde.de/losung/", "https://www.gemeinde.de/losung"}) {
        const auto urls = MitPraefix(Entfaltet(KalenderBauen(2028, tage, adresse)), "URL:");
        ASSERT_EQ(urls.size(), 366u) << adresse;
        EXPECT_EQ(urls.front(), "https://www.gemeinde.de/losung/2028/0101.html");
        // Index 59 is the 60th day: 31 days of January plus 29 of February.
        EXPECT_EQ(urls[59], "https://www.gemeinde.de/losung/2028/0229.html");
        EXPECT_EQ(urls.back(), "https://www.gemeinde.de/losung/2028/1231.html");
    }
    // A space, an embedded CR LF and a non-ASCII character each make the address unusable, so the
    // output must equal the one without an address.
    for (const std::string adresse :
         {"https://x.de/a b/", "https://x.de/\r\nX-BOESE:1", "https://x.de/\xC3\xA4/"}) {
        EXPECT_EQ(KalenderBauen(2028, tage, adresse), KalenderBauen(2028, tage)) << adresse;
    }
}

} // namespace
} // namespace vespera
