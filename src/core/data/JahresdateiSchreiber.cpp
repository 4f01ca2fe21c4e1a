#include "data/JahresdateiSchreiber.h"

#include "data/JahresdateiQuelle.h"
#include "system/Dateien.h"


namespace vespera {

namespace fs = std::filesystem;

namespace {

void Int32Schreiben(std::string& ziel, std::size_t offset, std::int32_t wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i) {
        ziel[offset + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
}

// Windows-1252 text as RTF: the three RTF characters escaped, every byte above 127
// as \'hh, a TAB as \tab, a non-breaking space as \~; other control characters are
// left out. "#" (the publisher's emphasis marker) stays literal: the reader drops it.
void TextSchreiben(std::string& rtf, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += c;
        } else if (c == '\t') {
            rtf += "\\tab ";
        } else if (b == 160) {
            rtf += "\\~";
        } else if (b >= 128) {
            rtf += "\\'";
            rtf += kHex[b >> 4];
            rtf += kHex[b & 15];
        } else if (b >= 32) {
            rtf += c;
        }
    }
}

void VersSchreiben(std::string& rtf, const TagesVers& vers)
{
    if (!vers.Einleitung.empty()) {
        TextSchreiben(rtf, vers.Einleitung);
        rtf += ' '; // the blank after the colon; the bold verse follows it
    }
    rtf += "\\b ";
    TextSchreiben(rtf, vers.Vers);
    rtf += "\\b0\\par\r\n";
    TextSchreiben(rtf, vers.Stelle);
    rtf += "\\par\r\n";
}

} // namespace

std::string DatensatzRtf(const Tagesdatensatz& tag)
{
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
        "{\\*\\generator Vespera;}\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20\\par\r\n";
    VersSchreiben(rtf, tag.Losung);
    rtf += "\\par\r\n";
    VersSchreiben(rtf, tag.Lehrtext);
    rtf += "}\r\n";
    return rtf;
}

std::string JahresdateiBauen(int jahr, const std::vector<Tagesdatensatz>& tage,
                             std::size_t mindestLaenge)
{
    const std::size_t anzahl = tage.size();
    // Header (offsets 0..98) and the index right after it: day n at 91 + 8 n.
    std::string datei(99 + 8 * anzahl, '\0');
    Int32Schreiben(datei, 4, JahresdateiFormat);
    Int32Schreiben(datei, 8, jahr);
    Int32Schreiben(datei, 12, static_cast<std::int32_t>(anzahl));
    for (std::size_t n = 1; n <= anzahl; ++n) {
        const std::string rtf = DatensatzRtf(tage[n - 1]);
        Int32Schreiben(datei, 91 + 8 * n, static_cast<std::int32_t>(datei.size() + 1));
        Int32Schreiben(datei, 95 + 8 * n, static_cast<std::int32_t>(rtf.size()));
        datei += rtf;
    }
    if (datei.size() < mindestLaenge) {
        datei.resize(mindestLaenge, '\0');
    }
    Int32Schreiben(datei, 0, static_cast<std::int32_t>(datei.size()));
    return datei;
}

std::string JahresdateiBauen(int jahr, const std::vector<Tagesdatensatz>& tage)
{
    return JahresdateiBauen(jahr, tage, JahresdateiMindestlaenge);
}

bool JahresdateiSchreiben(const fs::path& datei, int jahr, const std::vector<Tagesdatensatz>& tage)
{
    return JahresdateiSchreiben(datei, jahr, tage, nullptr);
}

bool JahresdateiSchreiben(const fs::path& datei, int jahr, const std::vector<Tagesdatensatz>& tage,
                          std::string* fehler)
{
    // A year file cannot be made again without its download: flushed to disk.
    const Schreibergebnis ergebnis =
        DateiErsetzen(datei, JahresdateiBauen(jahr, tage), Sicherung::AufPlatte);
    if (!ergebnis && fehler) {
        *fehler = ergebnis.Fehler;
    }
    return ergebnis.Ok;
}

} // namespace vespera
