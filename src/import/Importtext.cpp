#include "Importtext.h"

#include "data/BibelLinks.h"
#include "text/Text.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <string_view>
#include <utility>

namespace vespera {

namespace {

// Characters without a Windows-1252 form whose nearest form is not their compatibility
// decomposition (or that have none).
struct Ersatz {
    char32_t zeichen;
    std::string_view text; // Windows-1252
};

constexpr std::array<Ersatz, 22> kErsatz{{
    {0x017F, "s"},                      // long s
    {0x1E9E, "SS"},                     // capital sharp s
    {0x2010, "-"},                      // hyphen
    {0x2011, "-"},                      // non-breaking hyphen
    {0x2012, "\x96"},                   // figure dash -> en dash
    {0x2015, "\x97"},                   // horizontal bar -> em dash
    {0x2212, "-"},                      // minus sign
    {0x2043, "-"},                      // hyphen bullet
    {0x201B, "\x91"},                   // reversed single quotation mark
    {0x201F, "\x93"},                   // reversed double quotation mark
    {0x2032, "'"},                      // prime
    {0x2033, "\""},                     // double prime
    {0x02BC, "'"},                      // modifier letter apostrophe
    {0x02BB, "\x91"},                   // modifier letter turned comma
    {0x2027, "\xB7"},                   // hyphenation point
    {0x2044, "/"},                      // fraction slash
    {0x2215, "/"},                      // division slash
    {0x2236, ":"},                      // ratio
    {0x2E17, "-"},                      // double oblique hyphen
    {0x27E8, "<"},                      // mathematical angle brackets
    {0x27E9, ">"},    {0x2981, "\xB7"}, // z notation spot
}};

bool IstLeerraum(char32_t cp)
{
    // QChar::isSpace covers the separators (U+00A0, U+2000..U+200A, U+202F, U+3000...)
    // and TAB, LF, VT, FF, CR, NEL.
    return QChar::isSpace(cp) || cp == 0x180E;
}

bool IstUnsichtbar(char32_t cp)
{
    const auto kategorie = QChar::category(cp);
    // The soft hyphen is a format character too, but Windows-1252 holds it.
    return (kategorie == QChar::Other_Format && cp != 0x00AD) || kategorie == QChar::Other_Control;
}

bool IstZusatzzeichen(char32_t cp)
{
    const auto kategorie = QChar::category(cp);
    return kategorie == QChar::Mark_NonSpacing || kategorie == QChar::Mark_SpacingCombining ||
           kategorie == QChar::Mark_Enclosing;
}

// Windows-1252 form of one character, without decomposition.
bool DirektAbbilden(char32_t cp, std::string& ziel)
{
    char c = 0;
    if (CodepointZuCp1252(cp, c) && !(cp >= 0x80 && cp < 0xA0)) {
        ziel += c;
        return true;
    }
    for (const auto& e : kErsatz) {
        if (e.zeichen == cp) {
            ziel += e.text;
            return true;
        }
    }
    return false;
}

// Nearest plain form through the compatibility decomposition, marks dropped:
// "ā" -> "a", "ﬁ" -> "fi", "①" -> "1", full-width letters -> ASCII.
bool ZerlegtAbbilden(char32_t cp, std::string& ziel)
{
    const QString zerlegt = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
    std::string teil;
    for (const char32_t z : zerlegt.toUcs4()) {
        if (IstZusatzzeichen(z)) {
            continue;
        }
        if (IstLeerraum(z)) {
            teil += ' ';
        } else if (!DirektAbbilden(z, teil)) {
            return false;
        }
    }
    if (teil.empty()) {
        return false;
    }
    ziel += teil;
    return true;
}

std::string BlanksZusammenfassen(std::string_view text)
{
    std::string ziel;
    ziel.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' && (ziel.empty() || ziel.back() == ' ')) {
            continue;
        }
        ziel += c;
    }
    while (!ziel.empty() && ziel.back() == ' ') {
        ziel.pop_back();
    }
    return ziel;
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Book names that editions of the texts write differently from the Bible-link table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBuchAliase{{
    {"Hoheslied", "Hohelied"},
    {"Ruth", "Rut"},
    {"Esther", "Ester"},
    {"Psalmen", "Psalm"},
    {"Prediger Salomo", "Prediger"},
    {"Klagelieder Jeremias", "Klagelieder"},
}};

} // namespace

std::string ImporttextNachCp1252(QStringView text, int* ersetzt)
{
    const QString nfc = text.toString().normalized(QString::NormalizationForm_C);
    std::string roh;
    roh.reserve(static_cast<std::size_t>(nfc.size()));
    int fragezeichen = 0;
    for (const char32_t cp : nfc.toUcs4()) {
        if (IstLeerraum(cp)) {
            roh += ' ';
        } else if (IstUnsichtbar(cp)) {
            continue;
        } else if (DirektAbbilden(cp, roh)) {
            continue;
        } else if (IstZusatzzeichen(cp)) {
            continue; // a mark left over by NFC has no base that takes it
        } else if (!ZerlegtAbbilden(cp, roh)) {
            roh += '?';
            ++fragezeichen;
        }
    }
    if (ersetzt) {
        *ersetzt = fragezeichen;
    }
    return BlanksZusammenfassen(roh);
}

TagesVers VersZerlegen(const std::string& text)
{
    TagesVers vers;
    const std::string t = BlankTrimmen(text);
    if (t.empty() || t.front() != '/') {
        vers.Vers = t;
        return vers;
    }
    const auto ende = t.find('/', 1);
    if (ende == std::string::npos) {
        // An opening mark without its end: drop the stray slash, keep the words.
        vers.Vers = BlankTrimmen(std::string_view(t).substr(1));
        return vers;
    }
    vers.Einleitung = BlankTrimmen(std::string_view(t).substr(1, ende - 1));
    vers.Vers = BlankTrimmen(std::string_view(t).substr(ende + 1));
    return vers;
}

std::string StelleNormalisieren(const std::string& stelle)
{
    std::string s = BlankTrimmen(stelle);
    // "2. Mose" -> "2.Mose": the table writes a book number's point without a blank.
    std::size_t i = 0;
    while (i < s.size() && IstZiffer(s[i])) {
        ++i;
    }
    std::size_t name = 0;
    if (i > 0 && i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && s[j] == ' ') {
            ++j;
        }
        if (j < s.size() && !IstZiffer(s[j])) {
            s.erase(i + 1, j - i - 1);
            name = i + 1;
        }
    }
    for (const auto& [anders, richtig] : kBuchAliase) {
        if (s.compare(name, anders.size(), anders) != 0) {
            continue;
        }
        const std::size_t nach = name + anders.size();
        // Whole names only: "Ruth 1,16", not the beginning of a longer word.
        if (nach == s.size() || s[nach] == ' ' || IstZiffer(s[nach])) {
            s.replace(name, anders.size(), richtig);
            break;
        }
    }
    return s;
}

bool StelleHatBekanntesBuch(const std::string& stelle)
{
    for (const auto& buch : Bibelbuecher()) {
        if (stelle.compare(0, buch.Name.size(), buch.Name) != 0) {
            continue;
        }
        const std::size_t nach = buch.Name.size();
        // "Ruth 1,16" begins with "Rut" but its chapter would not be found.
        return nach == stelle.size() || stelle[nach] == ' ' || IstZiffer(stelle[nach]);
    }
    return false;
}

std::string HervorhebungEntfernen(std::string text)
{
    std::erase(text, '#');
    return BlanksZusammenfassen(text);
}

} // namespace vespera
