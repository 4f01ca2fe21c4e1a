/*
 * Maps Bible references to the file names of a per-chapter HTML Bible and holds the fixed lists of
 * books and translations. BibelHtmlDateiErmitteln turns parentheses into blanks and swaps a
 * leading book name for its short code. It then reads the chapter through KapitelLesen and appends
 * a verse anchor taken after the first comma. BibelUebersetzungenFuerListe filters the translation
 * table by the look's setting, and BibelQuellordner normalises the folder the files come from.
 * Both tables are static, so the references and pointers handed out stay valid for the whole
 * program.
 */
#include "data/BibelLinks.h"

#include "text/Text.h"

namespace vespera {

namespace {

// Book names are matched in table order and the first name the reference begins with wins, so a
// shorter name placed before a longer one that starts with it would hide the longer one.
constexpr std::array<Bibelbuch, 66> kBuecher = {{
    {"1.Mose", "1mos"},
    {"2.Mose", "2mos"},
    {"3.Mose", "3mos"},
    {"4.Mose", "4mos"},
    {"5.Mose", "5mos"},
    {"Josua", "josu"},
    {"Richter", "rich"},
    {"Rut", "rut"},
    {"1.Samuel", "1sam"},
    {"2.Samuel", "2sam"},
    {"1.K\xF6nige", "1koe"},
    {"2.K\xF6nige", "2koe"},
    {"1.Chronik", "1chr"},
    {"2.Chronik", "2chr"},
    {"Esra", "esra"},
    {"Nehemia", "nehe"},
    {"Ester", "este"},
    {"Hiob", "hiob"},
    {"Psalm", "psal"},
    {"Spr\xFC"
     "che",
     "spru"},
    {"Prediger", "pred"},
    {"Hohelied", "hohe"},
    {"Jesaja", "jesa"},
    {"Jeremia", "jere"},
    {"Klagelieder", "klag"},
    {"Hesekiel", "hese"},
    {"Daniel", "dani"},
    {"Hosea", "hose"},
    {"Joel", "joel"},
    {"Amos", "amos"},
    {"Obadja", "obad"},
    {"Jona", "jona"},
    {"Micha", "mich"},
    {"Nahum", "nahu"},
    {"Habakuk", "haba"},
    {"Zefanja", "zefa"},
    {"Haggai", "hagg"},
    {"Sacharja", "sach"},
    {"Maleachi", "male"},
    {"Matth\xE4us", "matt"},
    {"Markus", "mark"},
    {"Lukas", "luka"},
    {"Johannes", "joha"},
    {"Apostelgeschichte", "apos"},
    {"R\xF6mer", "roem"},
    {"1.Korinther", "1kor"},
    {"2.Korinther", "2kor"},
    {"Galater", "gala"},
    {"Epheser", "ephe"},
    {"Philipper", "phil"},
    {"Kolosser", "kolo"},
    {"1.Thessalonicher", "1the"},
    {"2.Thessalonicher", "2the"},
    {"1.Timotheus", "1tim"},
    {"2.Timotheus", "2tim"},
    {"Titus", "titu"},
    {"Philemon", "phlm"},
    {"Hebr\xE4"
     "er",
     "hebr"},
    {"Jakobus", "jako"},
    {"1.Petrus", "1pet"},
    {"2.Petrus", "2pet"},
    {"1.Johannes", "1joh"},
    {"2.Johannes", "2joh"},
    {"3.Johannes", "3joh"},
    {"Judas", "juda"},
    {"Offenbarung", "offe"},
}};

// Each row holds the label, then a tag made of a code, a slash and a display name, which Code and
// Anzeigename split apart. The label need not equal the code: S5 has the code sb.
constexpr std::array<Bibeluebersetzung, 10> kUebersetzungen = {{
    {"E\xDC",
     "eu/Einheits\xFC"
     "bersetzung",
     ""},
    {"HA", "ha/Hoffnung f\xFCr alle", ""},
    {"UE", "ue/Unrev. Elberfelder", "Unrevidierte Elberfelder"},
    {"L1", "l1/Luther 1912", ""},
    {"L8", "l8/Luther 1984", ""},
    {"L9", "l9/Luther 1999", ""},
    {"MB", "mb/Menge", ""},
    {"RE", "re/Rev. Elberfelder", ""},
    {"S5", "sb/Schlachter", ""},
    {"LB", "lb/Hoffnung f\xFCr alle", "Das lebendige Buch (Hoffnung f\xFCr alle - nur NT!)"},
}};

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// Digits without leading zeros; "" when the number is 0.
std::string_view OhneFuehrendeNullen(std::string_view ziffern)
{
    const auto erste = ziffern.find_first_not_of('0');
    return erste == std::string_view::npos ? std::string_view{} : ziffern.substr(erste);
}

// The chapter: the number at the start of `s` as the rule for references reads it.
// Leading blanks and blanks between digits are skipped; a decimal point with digits
// after it gives a fraction, rounded half to even. Worked on the digit string, so a
// reference with any number of digits gives its number instead of overflowing.
std::string KapitelLesen(std::string_view s)
{
    std::size_t i = 0;
    std::string ganz;
    std::string bruch;
    // Scanning stops at the first character that is neither a blank nor a digit, such as the comma
    // before a verse. For example, " 1 2.5x" gives the whole part "12" and the fraction "5".
    while (i < s.size() && (s[i] == ' ' || IstZiffer(s[i]))) {
        if (s[i] != ' ') {
            ganz += s[i];
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && (s[i] == ' ' || IstZiffer(s[i]))) {
            if (s[i] != ' ') {
                bruch += s[i];
            }
            ++i;
        }
    }
    const std::string_view ohneNullen = OhneFuehrendeNullen(ganz);
    // No digits, or only zeros, give "0", so a reference without a chapter still yields a number.
    std::string zahl = ohneNullen.empty() ? std::string(1, '0') : std::string(ohneNullen);
    // Rounding: up above one half; at exactly one half only to reach an even number.
    bool aufrunden = false;
    // Only the fraction's first digit and whether the rest is all zeros matter: "2.5" stays 2,
    // "3.5" becomes 4, and "2.51" becomes 3.
    if (!bruch.empty() && bruch[0] >= '5') {
        const bool genauHalb =
            bruch[0] == '5' && bruch.find_first_not_of('0', 1) == std::string::npos;
        const bool ungerade = ((zahl.back() - '0') % 2) == 1;
        aufrunden = !genauHalb || ungerade;
    }
    // The carry runs from the last digit leftward. For example, "19" becomes "20", while "99"
    // turns every digit to 0 and the check below makes it "100".
    if (aufrunden) {
        std::size_t stelle = zahl.size();
        while (stelle > 0) {
            --stelle;
            if (zahl[stelle] == '9') {
                zahl[stelle] = '0';
            } else {
                ++zahl[stelle];
                break;
            }
        }
        if (zahl[0] == '0') {
            zahl = "1" + zahl; // every digit carried: one more place
        }
    }
    return zahl;
}

} // namespace

const std::array<Bibelbuch, 66>& Bibelbuecher()
{
    return kBuecher;
}

const std::array<Bibeluebersetzung, 10>& Bibeluebersetzungen()
{
    return kUebersetzungen;
}

std::string_view Bibeluebersetzung::Code() const
{
    // Without a slash, find gives npos and the whole tag is the code.
    return Tag.substr(0, Tag.find('/'));
}

std::string_view Bibeluebersetzung::Anzeigename() const
{
    const auto strich = Tag.find('/');
    return strich == std::string_view::npos ? std::string_view{} : Tag.substr(strich + 1);
}

std::vector<const Bibeluebersetzung*> BibelUebersetzungenFuerListe(const Einstellung& e,
                                                                   BibelListe liste)
{
    std::vector<const Bibeluebersetzung*> ergebnis;
    for (const auto& u : kUebersetzungen) {
        if (!u.Angeboten()) {
            continue;
        }
        const std::string gesucht = std::string(u.Beschriftung) + "/";
        // A translation counts as chosen when its label followed by a slash, such as "L8/",
        // appears anywhere in the setting string.
        if (e.BibelUebersetzungen.find(gesucht) == std::string::npos) {
            continue;
        }
        if (liste == BibelListe::Losung && u.Beschriftung == "LB") {
            continue;
        }
        ergebnis.push_back(&u);
    }
    return ergebnis;
}

std::string BibelQuellordner(std::string_view bibelQuelle)
{
    std::string q;
    for (char c : bibelQuelle) {
        if (c != ' ') {
            q += c;
        }
    }
    // Blanks anywhere are removed first. An empty source then stays empty rather than becoming a
    // lone slash, and a source that already ends in a slash gets none added.
    if (!q.empty() && q.back() != '/') {
        q += '/';
    }
    return q;
}

std::string BibelHtmlDateiErmitteln(std::string_view BibStelle)
{
    std::string s(BibStelle);
    for (char& c : s) {
        // Parentheses become blanks, which KapitelLesen skips like any other blank.
        if (c == '(' || c == ')') {
            c = ' ';
        }
    }

    std::string_view praefix;
    for (const auto& buch : kBuecher) {
        // With no matching book the prefix stays empty and the whole text is read for the chapter,
        // so "Xyz 3" gives "0.html".
        if (s.size() >= buch.Name.size() && s.compare(0, buch.Name.size(), buch.Name) == 0) {
            praefix = buch.Kuerzel;
            s = BlankTrimmen(std::string_view(s).substr(buch.Name.size()));
            break;
        }
    }

    std::string ergebnis(praefix);
    // For example, "Psalm 23,1" gives "psal", then the chapter "23" read up to the comma, then
    // ".html"; the verse step below adds "#1", giving "psal23.html#1".
    ergebnis += KapitelLesen(s);
    ergebnis += ".html";

    // Only the digits right after the first comma count as the verse. Leading zeros are dropped,
    // and a verse with no digits or only zeros adds no anchor.
    const auto komma = s.find(',');
    if (komma != std::string::npos) {
        const std::string rest = BlankTrimmen(std::string_view(s).substr(komma + 1));
        std::size_t laenge = 0;
        while (laenge < rest.size() && IstZiffer(rest[laenge])) {
            ++laenge;
        }
        const std::string_view vers = OhneFuehrendeNullen(std::string_view(rest).substr(0, laenge));
        if (!vers.empty()) {
            ergebnis += '#';
            ergebnis += vers;
        }
    }
    return ergebnis;
}

} // namespace vespera
