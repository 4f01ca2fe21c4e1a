#pragma once

// Synthetic downloads in the publisher's structure, built in code: one invented year of
// texts, written as XML or as tab-separated text in the forms the publisher has used.
// The first days carry the cases worth seeing (marked and unmarked introductions,
// emphasis, old and new reference styles, a Sunday); the rest are plain.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vespera::testimport {

struct Rohtag {
    std::string datum; // ISO "2024-01-01"; the writers add the time part or reorder it
    std::string wtag;
    std::optional<std::string> sonntag; // nothing: no element / empty column
    std::string losungstext, losungsvers, lehrtext, lehrtextvers; // UTF-8
};

inline std::string IsoDatum(std::chrono::year_month_day tag)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u", static_cast<int>(tag.year()),
                  static_cast<unsigned>(tag.month()), static_cast<unsigned>(tag.day()));
    return puffer;
}

// A complete year. Day 3 has an empty "Sonntag" when `sonntagLeer`, else none; day 7 is
// a Sunday with a name.
inline std::vector<Rohtag> Jahrgang(int jahr, bool sonntagLeer = true)
{
    namespace chr = std::chrono;
    static const char* const kWochentage[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                              "Donnerstag", "Freitag", "Samstag"};
    std::vector<Rohtag> tage;
    const chr::sys_days neujahr{chr::year{jahr} / chr::January / 1};
    const chr::sys_days silvester{chr::year{jahr} / chr::December / 31};
    for (chr::sys_days d = neujahr; d <= silvester; d += chr::days{1}) {
        const int n = static_cast<int>((d - neujahr).count()) + 1;
        Rohtag tag;
        tag.datum = IsoDatum(chr::year_month_day{d});
        tag.wtag = kWochentage[chr::weekday{d}.c_encoding()];
        tag.losungstext = "Erfundener Satz der Losung f\xC3\xBCr Tag " + std::to_string(n) + ".";
        tag.losungsvers = "Psalm " + std::to_string(n % 150 + 1) + ",1";
        tag.lehrtext = "Erfundener Lehrtext Nummer " + std::to_string(n) + ".";
        tag.lehrtextvers = "Johannes " + std::to_string(n % 21 + 1) + ",2";
        if (sonntagLeer) {
            tag.sonntag = "";
        }
        switch (n) {
        case 1: // marked introduction, emphasis, old reference style with a range
            tag.losungstext = "/Der Bote sagt:/ Geht hin in #allen# Gassen.";
            tag.losungsvers = "5.Mose 7,7-8";
            tag.lehrtext = "Wer das h\xC3\xB6rt, der #freue# sich.";
            tag.lehrtextvers = "1.Johannes 2,5";
            break;
        case 2: // unmarked introduction, new reference style, verse list
            tag.losungstext = "Die Weisen sagen: Stille Wasser gr\xC3\xBCnden tief.";
            tag.losungsvers = "2. Mose 23,6";
            tag.lehrtext = "/Ein Lehrer schreibt:/ Lernt gern und haltet Ma\xC3\x9F.";
            tag.lehrtextvers = "2. Korinther 4,18.19.21";
            break;
        case 3: // names that other editions write differently
            tag.losungsvers = "Hoheslied 2,4";
            tag.lehrtextvers = "R\xC3\xB6mer 12,1-2";
            break;
        case 7:
            tag.sonntag = "Erfundener Sonntag";
            break;
        default:
            break;
        }
        tage.push_back(std::move(tag));
    }
    return tage;
}

enum class Datumsform { Alt, Neu }; // "…T00:00:00" or "…T00:00:00.000"

struct Download {
    std::string bytes;
    std::vector<long long> zeilen; // line of each day's entry, 1-based
};

inline std::string XmlText(const std::string& text)
{
    std::string ziel;
    for (const char c : text) {
        switch (c) {
        case '&':
            ziel += "&amp;";
            break;
        case '<':
            ziel += "&lt;";
            break;
        case '>':
            ziel += "&gt;";
            break;
        default:
            ziel += c;
        }
    }
    return ziel;
}

inline Download AlsXml(const std::vector<Rohtag>& tage, Datumsform form, bool bom, bool deklaration)
{
    Download d;
    long long zeile = 1;
    if (bom) {
        d.bytes += "\xEF\xBB\xBF";
    }
    if (deklaration) {
        d.bytes += "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n";
        ++zeile;
    }
    d.bytes += "<FreeXml>\r\n";
    ++zeile;
    for (const auto& tag : tage) {
        d.zeilen.push_back(zeile);
        std::string e = "  <Losungen>\r\n";
        e += "    <Datum>" + tag.datum + (form == Datumsform::Alt ? "T00:00:00" : "T00:00:00.000") +
             "</Datum>\r\n";
        e += "    <Wtag>" + tag.wtag + "</Wtag>\r\n";
        if (tag.sonntag) {
            e += tag.sonntag->empty() ? "    <Sonntag />\r\n"
                                      : "    <Sonntag>" + XmlText(*tag.sonntag) + "</Sonntag>\r\n";
        }
        e += "    <Losungstext>" + XmlText(tag.losungstext) + "</Losungstext>\r\n";
        e += "    <Losungsvers>" + XmlText(tag.losungsvers) + "</Losungsvers>\r\n";
        e += "    <Lehrtext>" + XmlText(tag.lehrtext) + "</Lehrtext>\r\n";
        e += "    <Lehrtextvers>" + XmlText(tag.lehrtextvers) + "</Lehrtextvers>\r\n";
        e += "  </Losungen>\r\n";
        for (const char c : e) {
            zeile += c == '\n';
        }
        d.bytes += e;
    }
    d.bytes += "</FreeXml>";
    return d;
}

// UTF-8 -> ISO-8859-15 for the few characters the fixtures use (umlauts, sharp s, euro);
// anything else beyond ASCII would be a fault of the fixture.
inline std::string Latin9(const std::string& utf8)
{
    std::string ziel;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (utf8.compare(i, 3, "\xE2\x82\xAC") == 0) {
            ziel += '\xA4'; // euro sign
            i += 2;
        } else if (b == 0xC3 && i + 1 < utf8.size()) {
            ziel += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        } else {
            ziel += utf8[i];
        }
    }
    return ziel;
}

struct Textform {
    bool deutschesDatum = true; // "01.01.2024" or ISO
    bool stelleVorText = false; // columns: reference before its text
    bool latin9 = false;
    bool bom = false;
    const char* zeilenende = "\r\n";
};

inline Download AlsText(const std::vector<Rohtag>& tage, const Textform& form)
{
    Download d;
    if (form.bom) {
        d.bytes += "\xEF\xBB\xBF";
    }
    d.bytes += form.stelleVorText
                   ? "Datum\tWtag\tSonntag\tLosungsvers\tLosungstext\tLehrtextvers\tLehrtext"
                   : "Datum\tWtag\tSonntag\tLosungstext\tLosungsvers\tLehrtext\tLehrtextvers";
    d.bytes += form.zeilenende;
    long long zeile = 2;
    for (const auto& tag : tage) {
        std::string datum = tag.datum;
        if (form.deutschesDatum && datum.size() == 10) {
            datum = datum.substr(8, 2) + "." + datum.substr(5, 2) + "." + datum.substr(0, 4);
        }
        const std::string sonntag = tag.sonntag.value_or("");
        std::string z = datum + "\t" + tag.wtag + "\t" + sonntag + "\t";
        z += form.stelleVorText ? tag.losungsvers + "\t" + tag.losungstext + "\t" +
                                      tag.lehrtextvers + "\t" + tag.lehrtext
                                : tag.losungstext + "\t" + tag.losungsvers + "\t" + tag.lehrtext +
                                      "\t" + tag.lehrtextvers;
        d.bytes += (form.latin9 ? Latin9(z) : z) + form.zeilenende;
        d.zeilen.push_back(zeile++);
    }
    return d;
}

} // namespace vespera::testimport
