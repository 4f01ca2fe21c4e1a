/*
 * Parses the vespera-cli command line with QCommandLineParser against two static tables: one of
 * options and one of commands. BefehlszeileAuswerten registers every option, parses argv, and
 * takes the first positional argument as the command. It then handles --version and help, rejects
 * options the command doesn't accept, checks the argument count and only then fills an Aufruf.
 * Errors go through Benutzungsfehler and leave BenutzungStatus; help and version print to standard
 * output with ErfolgStatus. AllgemeineHilfe and BefehlsHilfe build the help texts, and
 * AehnlichsterName supplies the "Meinten Sie" suggestions for mistyped names.
 */
#include "Befehlszeile.h"

#include "Ausgabe.h"

#include "modern/Seiten.h"
#include "plattform/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace vespera::cli {

namespace {

// Options accepted with every command, in the order the general help lists them. Each entry must
// match a long name in AlleOptionen, because AllgemeineHilfe passes the OptionNamens result to
// OptionenAuflisten without a null check.
constexpr const char* kGlobal[] = {"programm-ordner", "ausgabe-ordner", "help", "version"};

// Decodes as UTF-8 because the option tables contain umlauts and guillemets.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}
// QString::toStdString yields UTF-8, so text round-trips with Q.
std::string S(const QString& text)
{
    return text.toStdString();
}

// Matches the long name, or the short name only when it has at least one character, so an option
// without a short form is found by its long name alone. Returns nullptr when nothing matches.
const Option* OptionNamens(std::string_view name)
{
    for (const auto& option : AlleOptionen()) {
        if (name == option.name || (*option.kurz && name == option.kurz)) {
            return &option;
        }
    }
    return nullptr;
}

// Only the full command name matches, with no abbreviation. An unknown name gives nullptr, which
// the callers turn into an error with a suggestion.
const Befehlsbeschreibung* BefehlNamens(std::string_view name)
{
    for (const auto& befehl : AlleBefehle()) {
        if (name == befehl.name) {
            return &befehl;
        }
    }
    return nullptr;
}

bool Global(std::string_view name)
{
    return std::find(std::begin(kGlobal), std::end(kGlobal), name) != std::end(kGlobal);
}

// A global option is accepted by every command; any other option only by commands whose optionen
// list names it.
bool ErlaubtFuer(const Befehlsbeschreibung& befehl, std::string_view name)
{
    return Global(name) ||
           std::find(befehl.optionen.begin(), befehl.optionen.end(), name) != befehl.optionen.end();
}

// "--name WERT" or "-k, --name", as the help lists an option.
std::string OptionAufruf(const Option& option)
{
    // Options without a short form get four spaces, the width of "-h, ", so all long names line
    // up. Example: help gives "-h, --help" and programm-ordner gives "    --programm-ordner
    // ORDNER".
    std::string text = *option.kurz ? std::string("-") + option.kurz + ", " : std::string("    ");
    text += std::string("--") + option.name;
    if (option.wert) {
        text += std::string(" ") + option.wert;
    }
    return text;
}

// The first pass finds the widest option call. Each line is then "  ", the call, and padding to
// breite+2, so the help text starts at column breite+4. Every pointer in optionen must be
// non-null.
void OptionenAuflisten(std::ostringstream& aus, const std::vector<const Option*>& optionen)
{
    std::size_t breite = 0;
    for (const auto* option : optionen) {
        breite = std::max(breite, OptionAufruf(*option).size());
    }
    // The help text beside the option, wrapped at word boundaries within 80 columns.
    const std::size_t einzug = breite + 4;
    for (const auto* option : optionen) {
        const std::string aufruf = OptionAufruf(*option);
        aus << "  " << aufruf << std::string(breite - aufruf.size() + 2, ' ');
        std::size_t spalte = einzug;
        std::istringstream woerter(option->hilfe);
        std::string wort;
        bool erstes = true;
        while (woerter >> wort) {
            // Width is counted in UTF-16 units rather than UTF-8 bytes, so "für" counts as three
            // columns, not four.
            const auto laenge = static_cast<std::size_t>(QString::fromStdString(wort).size());
            // Wraps only after the first word of a line, so a word wider than the remaining space
            // stays where it is rather than leaving an empty line. Example: at column 75 a
            // five-letter word needs 75+1+5 = 81 > 80 and moves to the next line.
            if (!erstes && spalte + 1 + laenge > 80) {
                aus << "\n" << std::string(einzug, ' ');
                spalte = einzug;
                // Marks the word as first so no space is written after the indentation.
                erstes = true;
            }
            aus << (erstes ? "" : " ") << wort;
            spalte += laenge + (erstes ? 0 : 1);
            erstes = false;
        }
        aus << "\n";
    }
}

// Returns an empty string when AehnlichsterName finds nothing close enough, so callers can always
// append the result to their message.
std::string Vorschlag(std::string_view eingabe, const std::vector<std::string>& namen)
{
    const auto name = AehnlichsterName(eingabe, namen);
    return name ? " Meinten Sie »" + *name + "«?" : std::string();
}

std::vector<std::string> Befehlsnamen()
{
    std::vector<std::string> namen;
    for (const auto& befehl : AlleBefehle()) {
        namen.emplace_back(befehl.name);
    }
    return namen;
}

// The long options (with "--") that `befehl` accepts; all options when it is unknown.
std::vector<std::string> Optionsnamen(const Befehlsbeschreibung* befehl)
{
    std::vector<std::string> namen;
    for (const auto& option : AlleOptionen()) {
        // A null befehl (no command or an unknown one) makes every option a candidate for the
        // suggestion.
        if (!befehl || ErlaubtFuer(*befehl, option.name)) {
            namen.push_back(std::string("--") + option.name);
        }
    }
    return namen;
}

// Qt reports unknown options without their dashes, so one character means a short option ("-x")
// and anything longer a long one ("--xyz"). Sichtbar is applied before the name reaches a message.
std::string MitStrichen(const QString& name)
{
    return (name.size() == 1 ? "-" : "--") + Sichtbar(S(name));
}

} // namespace

// Built once on first use and never changed, so the pointers that OptionNamens returns stay valid.
// Fields are short name, long name, value name and help text. A null value name marks a switch,
// which BefehlszeileAuswerten registers without a value. Table order is the order of the help and
// of the suggestion candidates.
const std::vector<Option>& AlleOptionen()
{
    static const std::vector<Option> optionen = {
        {"", "programm-ordner", "ORDNER",
         "Programmordner; sein Ordner System enthält die Datendateien und die "
         "Einstellungen (Standard: der Ordner des Programms)"},
        {"", "ausgabe-ordner", "ORDNER",
         "Zielordner der Internet-Losungen (Standard: der im Programmfenster gewählte, "
         "sonst ~/.local/share/Lumbra/Vespera/Internet/losung)"},
        {"h", "help", nullptr, "zeigt die Hilfe"},
        {"V", "version", nullptr, "zeigt die Versionsnummer"},
        {"", "einstellung", "NAME", "verwendet die gespeicherte Einstellung NAME"},
        {"", "ausgabeform", "FORM",
         "klassisch oder modern (Standard: die im Programmfenster gewählte, sonst "
         "klassisch)"},
        {"", "gemeinde", "NAME",
         "Name der Gemeinde über den modernen Seiten (wird für Ihr Benutzerkonto gemerkt, "
         "wie im Programmfenster; '' entfernt ihn)"},
        {"", "ja", nullptr, "beantwortet die Rückfrage mit Ja (nötig ohne Terminal)"},
        {"", "ersetzen", nullptr, "ersetzt eine vorhandene Datendatei des Jahres"},
        {"", "nur-namen", nullptr, "nur die Namen, ohne Markierung der Auswahl"},
        {"", "fingerabdruck", "SHA256:...",
         "vertraut dem Schlüssel (SFTP) oder Zertifikat (FTPS, davs) mit diesem "
         "Fingerabdruck, ohne Rückfrage (auch ohne »SHA256:« oder mit »=« am Ende)"},
        {"", "schluessel", "DATEI",
         "privater SSH-Schlüssel für SFTP statt des Passworts (Standard ohne Passwort: "
         "~/.ssh/id_ed25519, ~/.ssh/id_rsa; '' entfernt ihn)"},
        {"", "unverschluesselt", nullptr,
         "erlaubt ftp:// und dav://, bei denen das Passwort lesbar übertragen wird"},
        {"", "adresse", "URL",
         "Adresse im Internet, unter der Leser den hochgeladenen Ordner finden (http:// oder "
         "https://; leer: keine)"},
        {"", "beispieldaten", nullptr,
         "lädt auch ein Jahr mit den mitgelieferten Beispieldaten (erfundene Texte) hoch"},
        {"", "ohne-loeschen", nullptr,
         "lässt früher hochgeladene Dateien, die nicht mehr erstellt werden, auf dem Server"},
        {"", "alles", nullptr,
         "lädt jede Datei neu hoch, auch die seit dem letzten Hochladen unveränderten"},
    };
    return optionen;
}

// Each entry holds kind, name, argument synopsis, minimum and maximum argument count (-1 means no
// upper limit), the messages for too few and too many arguments, a one-line summary, the full
// description and the names of the command-specific options. Each of these option names must exist
// in AlleOptionen, because BefehlsHilfe dereferences the lookup without a check.
const std::vector<Befehlsbeschreibung>& AlleBefehle()
{
    static const std::vector<Befehlsbeschreibung> befehle = {
        {BefehlArt::Jahre,
         "jahre",
         "",
         0,
         0,
         "",
         "jahre erwartet keine Argumente.",
         "listet die Jahre, für die eine Datendatei vorhanden ist",
         "Listet die Jahre, für die eine Datendatei im Ordner System vorhanden ist,\n"
         "eines je Zeile.",
         {}},
        {BefehlArt::Einstellungen,
         "einstellungen",
         "",
         0,
         0,
         "",
         "einstellungen erwartet keine Argumente.",
         "listet die gespeicherten Einstellungen (* = ausgewählt)",
         "Listet die gespeicherten Einstellungen in der Reihenfolge der Liste des Programms;\n"
         "* markiert die ausgewählte. Steuerzeichen in Namen werden sichtbar geschrieben\n"
         "(\\e, \\r, \\n, \\x00, \\u0090 ...).",
         {"nur-namen"}},
        {BefehlArt::Erstellen,
         "erstellen",
         "JAHR...",
         1,
         -1,
         "erstellen braucht ein Jahr, z. B.: erstellen 2026",
         "",
         "erstellt die Internet-Losungen eines oder mehrerer Jahre",
         "Erstellt die Internet-Losungen für jedes JAHR (vierstellig) nacheinander, mit der\n"
         "aktuellen oder der gespeicherten Einstellung NAME, und vermerkt die verwendete\n"
         "Einstellung je Jahr als »für JAHR: ...« in der Einstellungsdatei.\n"
         "Vor der Rückfrage wird geprüft, ob die Datendatei jedes Jahres vorhanden und\n"
         "lesbar ist. Ein Jahr, das scheitert, beendet den Lauf mit Status 1; die Jahre davor\n"
         "sind vollständig geschrieben. Solange das Programmfenster läuft, wird nichts\n"
         "erstellt.\n"
         "--ausgabeform wählt die klassischen Seiten (Rahmen, Tabellen, Druckseiten) oder die\n"
         "modernen (HTML5 mit einem Stylesheet je Jahr, für Telefone und Bildschirmleser);\n"
         "die Dateien der anderen Form im Ordner des Jahres werden entfernt.\n"
         "--gemeinde NAME setzt den Namen der Gemeinde, der über jeder modernen Seite steht\n"
         "(mit einem Link auf die Startseite der Einstellung, wenn sie eine hat), und merkt\n"
         "ihn wie das Programmfenster; --gemeinde '' entfernt ihn.",
         {"einstellung", "ja", "ausgabeform", "gemeinde"}},
        {BefehlArt::Vorschau,
         "vorschau",
         "",
         0,
         0,
         "",
         "vorschau erwartet keine Argumente.",
         "schreibt die Vorschauseiten temp.html und tempk.html",
         "Schreibt die Vorschauseiten temp.html und tempk.html in den Ordner System, für die\n"
         "aktuelle oder die gespeicherte Einstellung NAME. Die Einstellungsdatei bleibt, wie sie\n"
         "ist. --ausgabeform wählt die klassischen oder die modernen Vorschauseiten.",
         {"einstellung", "ausgabeform"}},
        {BefehlArt::Importieren,
         "importieren",
         "DATEI",
         1,
         1,
         "importieren braucht die Datei des Jahrgangs (XML, Text oder ZIP).",
         "importieren erwartet genau eine Datei.",
         "liest die Losungen eines Jahres aus der Datei des Herausgebers",
         "Liest die Losungen eines Jahres aus der Datei des Herausgebers (XML, Text mit\n"
         "Tabulatoren oder das ZIP-Archiv, das sie enthält) und schreibt daraus die\n"
         "Datendatei des Jahres in den Ordner System.\n"
         "Eine vorhandene Datendatei wird nur mit --ersetzen ersetzt.",
         {"ersetzen"}},
        {BefehlArt::Packen,
         "packen",
         "JAHR DATEI.zip",
         2,
         2,
         "packen braucht das Jahr und die ZIP-Datei, z. B.: packen 2026 losungen.zip",
         "packen erwartet ein Jahr und eine ZIP-Datei.",
         "packt die Internet-Losungen eines Jahres als ZIP zum Hochladen",
         "Packt die erstellten Internet-Losungen für JAHR (den Ordner JAHR und heute.html\n"
         "aus dem Zielordner) in die ZIP-Datei DATEI.zip, so angeordnet, wie sie auf die\n"
         "Internetseite hochgeladen werden. Eine vorhandene Datei wird ersetzt; misslingt\n"
         "das Schreiben, bleibt sie, wie sie war.",
         {}},
        {BefehlArt::Webspace,
         "webspace",
         "[ADRESSE]",
         0,
         1,
         "",
         "webspace erwartet höchstens eine Adresse.",
         "richtet das Ziel zum Hochladen ein oder zeigt es",
         "Richtet das Ziel zum Hochladen ein: ADRESSE ist sftp://BENUTZER@SERVER[:PORT]/ORDNER\n"
         "oder dasselbe mit ftps:// (FTP mit TLS), ftp://, davs:// (WebDAV über HTTPS) oder\n"
         "dav://; der Benutzername ist immer nötig. Ein bestätigter Fingerabdruck gehört zum\n"
         "Server: ein anderer Benutzer oder Ordner dort behält ihn, ein anderer Server oder\n"
         "Port nicht. Ohne ADRESSE zeigt der Befehl das eingerichtete Ziel. Das Passwort wird\n"
         "nirgends gespeichert; hochladen fragt danach oder nimmt VESPERA_PASSWORT.\n"
         "Bei ftp:// und dav:// geht das Passwort lesbar über das Netz: das muss auf dem\n"
         "Terminal bestätigt oder mit --unverschluesselt erlaubt werden.\n"
         "--adresse URL nennt die Adresse im Internet, unter der Leser den Ordner finden\n"
         "(z. B. https://www.gemeinde.de/losung/), auch ohne ADRESSE für das eingerichtete\n"
         "Ziel; --adresse '' entfernt sie. Nach dem Hochladen ruft hochladen dort heute.html\n"
         "und eine Tagesseite ab, ohne Passwort, wie ein Leser.",
         {"fingerabdruck", "schluessel", "unverschluesselt", "adresse"}},
        {BefehlArt::Hochladen,
         "hochladen",
         "JAHR",
         1,
         1,
         "hochladen braucht das Jahr, z. B.: hochladen 2026",
         "hochladen erwartet genau ein Jahr.",
         "lädt die Internet-Losungen eines Jahres in den Webspace",
         "Lädt die erstellten Internet-Losungen für JAHR (den Ordner JAHR, heute.html und,\n"
         "in der modernen Form, losung-heute.js und losung-heute.css) in den mit webspace\n"
         "eingerichteten Ordner.\n"
         "Nur Dateien, deren Inhalt sich seit dem letzten Hochladen zu diesem Ziel geändert\n"
         "hat, werden gesendet; jede unter einem vorläufigen Namen und dann umbenannt.\n"
         "Ein abgebrochenes Hochladen macht beim nächsten Mal dort weiter.\n"
         "Das Passwort kommt aus VESPERA_PASSWORT oder wird auf dem Terminal erfragt.\n"
         "Einen noch unbekannten Schlüssel oder ein nicht bestätigtes Zertifikat zeigt\n"
         "der Befehl auf dem Terminal mit seinem Fingerabdruck und fragt; ohne Terminal\n"
         "bricht er ab (siehe webspace --fingerabdruck). Ein geänderter Schlüssel oder ein\n"
         "geändertes Zertifikat bricht immer ab, auch auf einem Terminal.\n"
         "Ist eine Adresse im Internet eingerichtet (webspace --adresse), ruft der Befehl\n"
         "danach heute.html und die heutige (oder die erste) Tagesseite des Jahres ab und\n"
         "sagt in einer Zeile, was Leser bekommen; eine Warnung ändert den Status nicht.\n"
         "Ein Jahr mit den mitgelieferten Beispieldaten (erfundene Texte) lädt er nur mit\n"
         "--beispieldaten hoch.\n"
         "Danach löscht er auf dem Server, was er früher in den Ordner JAHR oder neben\n"
         "heute.html hochgeladen hat und nicht mehr erstellt wird (etwa nach dem Wechsel der\n"
         "Ausgabeform), nie eine Datei, die er nicht hochgeladen hat; --ohne-loeschen lässt\n"
         "sie stehen. --alles lädt jede Datei neu hoch.",
         {"beispieldaten", "ohne-loeschen", "alles"}},
        {BefehlArt::Hilfe,
         "help",
         "[BEFEHL]",
         0,
         1,
         "",
         "help erwartet höchstens einen Befehl.",
         "zeigt die Hilfe zu einem Befehl",
         "Zeigt die Hilfe zu BEFEHL, ohne BEFEHL die allgemeine Hilfe.",
         {}},
    };
    return befehle;
}

std::optional<std::string> AehnlichsterName(std::string_view eingabe,
                                            const std::vector<std::string>& namen)
{
    // An empty input would be a prefix of every name, so it gets no suggestion.
    if (eingabe.empty()) {
        return std::nullopt;
    }
    // A unique prefix ("erst") is meant as the one name it begins.
    std::optional<std::string> praefix;
    int treffer = 0;
    for (const auto& name : namen) {
        // Only names strictly longer than the input count as prefix hits, so an exact name is
        // never a prefix of itself. Example: "erst" hits only "erstellen" and returns it, while
        // "h" hits both "help" and "hochladen" and falls through to the distance search.
        if (name.size() > eingabe.size() && name.compare(0, eingabe.size(), eingabe) == 0) {
            praefix = name;
            ++treffer;
        }
    }
    if (treffer == 1) {
        return praefix;
    }
    // Otherwise the name at the smallest edit distance, if at most a third of it differs.
    std::optional<std::string> bester;
    std::size_t besterAbstand = 0;
    // Levenshtein distance kept in one row: zeile[j] is the distance between the first i input
    // bytes and the first j bytes of the name, and diagonale carries the previous row's
    // zeile[j-1]. The comparison works on bytes, so an umlaut counts as two characters.
    for (const auto& name : namen) {
        std::vector<std::size_t> zeile(name.size() + 1);
        for (std::size_t j = 0; j <= name.size(); ++j) {
            zeile[j] = j;
        }
        for (std::size_t i = 1; i <= eingabe.size(); ++i) {
            std::size_t diagonale = zeile[0];
            zeile[0] = i;
            for (std::size_t j = 1; j <= name.size(); ++j) {
                const std::size_t oben = zeile[j];
                zeile[j] = std::min({zeile[j] + 1, zeile[j - 1] + 1,
                                     diagonale + (eingabe[i - 1] == name[j - 1] ? 0u : 1u)});
                diagonale = oben;
            }
        }
        const std::size_t abstand = zeile[name.size()];
        // Strict less-than keeps the earliest name in table order when two names are equally
        // close.
        if (!bester || abstand < besterAbstand) {
            bester = name;
            besterAbstand = abstand;
        }
    }
    // The distance must be at most max(2, a third of the name) and smaller than the whole name.
    // Example: "jahr" to "jahre" is 1 and is suggested. "xy" to "ja" is 2, which is within the
    // limit of 2 but not below the length of 2, so it is rejected.
    if (bester && besterAbstand <= std::max<std::size_t>(2, bester->size() / 3) &&
        besterAbstand < bester->size()) {
        return bester;
    }
    return std::nullopt;
}

std::string AllgemeineHilfe()
{
    std::ostringstream aus;
    aus << "Aufruf: vespera-cli [OPTIONEN] BEFEHL [ARGUMENTE]\n\n"
        << "Erstellt die Internet-Losungen eines Jahres ohne Fenster, mit denselben Dateien\n"
        << "wie das Programm.\n\n"
        << "Befehle:\n";
    // Column width comes from the longest command name, so every summary starts at the same
    // column.
    std::size_t breite = 0;
    for (const auto& befehl : AlleBefehle()) {
        breite = std::max(breite, std::string_view(befehl.name).size());
    }
    for (const auto& befehl : AlleBefehle()) {
        aus << "  " << befehl.name
            << std::string(breite - std::string_view(befehl.name).size() + 2, ' ') << befehl.kurz
            << "\n";
    }
    aus << "\nOptionen (vor oder nach dem Befehl, auch als --option=wert):\n";
    std::vector<const Option*> globale;
    for (const char* name : kGlobal) {
        globale.push_back(OptionNamens(name));
    }
    OptionenAuflisten(aus, globale);
    aus << "\nHilfe zu einem Befehl: vespera-cli help BEFEHL oder vespera-cli BEFEHL --help\n"
        << "Exit-Status: 0 Erfolg, 1 Lauf abgelehnt oder abgebrochen, 2 Fehler im Aufruf\n";
    return aus.str();
}

// The synopsis lists each option the command accepts in brackets. The option table appears only
// when there are such options; the global ones are mentioned in a single line.
std::string BefehlsHilfe(const Befehlsbeschreibung& befehl)
{
    std::ostringstream aus;
    aus << "Aufruf: vespera-cli " << befehl.name;
    if (*befehl.argumente) {
        aus << " " << befehl.argumente;
    }
    std::vector<const Option*> eigene;
    for (const char* name : befehl.optionen) {
        const Option* option = OptionNamens(name);
        eigene.push_back(option);
        aus << " [--" << option->name << (option->wert ? std::string(" ") + option->wert : "")
            << "]";
    }
    aus << "\n\n" << befehl.beschreibung << "\n";
    if (!eigene.empty()) {
        aus << "\nOptionen:\n";
        OptionenAuflisten(aus, eigene);
    }
    aus << "\nAllgemeine Optionen: --programm-ordner ORDNER, --ausgabe-ordner ORDNER "
           "(vespera-cli --help)\n";
    return aus.str();
}

Auswertung BefehlszeileAuswerten(int argc, char** argv)
{
    QCommandLineParser parser;
    // ParseAsOptions makes options after the command and its arguments count as options, as in
    // "erstellen 2026 --ja", which the general help promises.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Every option is registered for every command. An option belonging to a different command
    // therefore parses, and the check further down can reject it with a message naming the
    // command, rather than calling it unknown.
    for (const auto& option : AlleOptionen()) {
        QStringList namen;
        if (*option.kurz) {
            namen << Q(option.kurz);
        }
        namen << Q(option.name);
        QCommandLineOption eintrag(namen);
        if (option.wert) {
            eintrag.setValueName(Q(option.wert));
        }
        parser.addOption(eintrag);
    }
    QStringList argumente;
    // argv[0] is included because QCommandLineParser::parse treats the first entry as the program
    // name. fromLocal8Bit decodes the arguments in the locale's encoding.
    for (int i = 0; i < argc; ++i) {
        argumente << QString::fromLocal8Bit(argv[i]);
    }
    const bool gelesen = parser.parse(argumente);
    // Positional arguments are read even after a failed parse, so error messages can name the
    // command.
    const QStringList positionen = parser.positionalArguments();
    const Befehlsbeschreibung* befehl =
        positionen.isEmpty() ? nullptr : BefehlNamens(S(positionen.front()));
    // The recognised command's name is passed to Benutzungsfehler with each usage error. It is
    // empty when there is no command, the command is unknown, or the command is help.
    const std::string hilfeBefehl = befehl && befehl->art != BefehlArt::Hilfe ? befehl->name : "";

    Auswertung auswertung;
    // Preset so every early return after a usage error carries BenutzungStatus.
    auswertung.status = BenutzungStatus;
    if (!gelesen) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            // Only the first unknown option is reported.
            const std::string name = MitStrichen(unbekannt.front());
            const std::string bei = hilfeBefehl.empty() ? "" : " für " + hilfeBefehl;
            Benutzungsfehler("Unbekannte Option" + bei + ": " + name + "." +
                                 Vorschlag(name, Optionsnamen(befehl)),
                             hilfeBefehl);
            return auswertung;
        }
        // A value missing after an option, or given to a switch: Qt names the option
        // between apostrophes.
        const QString text = parser.errorText();
        // The name is taken from between the first and the last apostrophe. Without a pair of
        // apostrophes the name stays empty, no option matches it, and the raw error text is shown
        // instead.
        const qsizetype anfang = text.indexOf(QLatin1Char('\''));
        const qsizetype ende = text.lastIndexOf(QLatin1Char('\''));
        const std::string name = anfang >= 0 && ende > anfang
                                     ? Sichtbar(S(text.mid(anfang + 1, ende - anfang - 1)))
                                     : std::string();
        const Option* option = OptionNamens(
            std::string_view(name).substr(std::min(name.size(), name.find_first_not_of('-'))));
        // An option that takes a value but fails here had its value missing; a switch that fails
        // here was given a value, as in --ja=x.
        if (option && option->wert) {
            Benutzungsfehler("Die Option --" + std::string(option->name) + " braucht einen Wert (" +
                                 option->wert + ").",
                             hilfeBefehl);
        } else if (option) {
            Benutzungsfehler("Die Option --" + std::string(option->name) + " nimmt keinen Wert an.",
                             hilfeBefehl);
        } else {
            Benutzungsfehler("Fehler in der Befehlszeile: " + Sichtbar(S(text)), hilfeBefehl);
        }
        return auswertung;
    }

    auswertung.status = ErfolgStatus;
    // --version is checked before the command is even resolved, so it wins over help, a missing
    // command and an unknown command.
    if (parser.isSet(QStringLiteral("version"))) {
        std::cout << "vespera-cli " << plattform::Version << "\n";
        return auswertung;
    }
    if (positionen.isEmpty()) {
        if (parser.isSet(QStringLiteral("help"))) {
            std::cout << AllgemeineHilfe();
            return auswertung;
        }
        auswertung.status = Benutzungsfehler("Kein Befehl angegeben.");
        return auswertung;
    }
    if (!befehl) {
        const std::string name = Sichtbar(S(positionen.front()));
        auswertung.status = Benutzungsfehler("Unbekannter Befehl »" + name + "«." +
                                             Vorschlag(name, Befehlsnamen()));
        return auswertung;
    }
    // The count includes "help" itself: one entry prints the general help, two print that
    // command's help, and more are too many. This branch returns before the per-command option
    // check, so options given with help are not examined.
    if (befehl->art == BefehlArt::Hilfe) {
        if (positionen.size() > 2) {
            auswertung.status = Benutzungsfehler(befehl->zuviel);
        } else if (positionen.size() == 1) {
            std::cout << AllgemeineHilfe();
        } else if (const auto* gefragt = BefehlNamens(S(positionen[1]))) {
            std::cout << BefehlsHilfe(*gefragt);
        } else {
            const std::string name = Sichtbar(S(positionen[1]));
            auswertung.status = Benutzungsfehler("Unbekannter Befehl »" + name + "«." +
                                                 Vorschlag(name, Befehlsnamen()));
        }
        return auswertung;
    }
    // Checked before options and arguments, so "erstellen --help" shows the help even without a
    // year.
    if (parser.isSet(QStringLiteral("help"))) {
        std::cout << BefehlsHilfe(*befehl);
        return auswertung;
    }

    auswertung.status = BenutzungStatus;
    for (const auto& option : AlleOptionen()) {
        // An option is rejected only when it was actually given; being registered is not enough.
        if (!ErlaubtFuer(*befehl, option.name) && parser.isSet(Q(option.name))) {
            Benutzungsfehler("Die Option --" + std::string(option.name) + " gibt es bei " +
                                 befehl->name + " nicht.",
                             befehl->name);
            return auswertung;
        }
    }
    // The command name itself is not counted. Example: "packen 2026" gives 1 argument against a
    // minimum of 2, so the fehlt message is shown. erstellen's maximum of -1 skips the upper
    // bound.
    const auto anzahl = positionen.size() - 1;
    if (anzahl < befehl->mindestens || (befehl->hoechstens >= 0 && anzahl > befehl->hoechstens)) {
        const std::string text = anzahl < befehl->mindestens ? befehl->fehlt : befehl->zuviel;
        Benutzungsfehler(text, befehl->name);
        return auswertung;
    }

    Aufruf aufruf;
    aufruf.befehl = befehl;
    for (qsizetype i = 1; i < positionen.size(); ++i) {
        aufruf.argumente.push_back(S(positionen[i]));
    }
    // These five options reject an empty value. gemeinde, schluessel and adresse are left out
    // because for them an empty value means removing the stored setting.
    for (const char* name :
         {"programm-ordner", "ausgabe-ordner", "einstellung", "ausgabeform", "fingerabdruck"}) {
        if (parser.isSet(Q(name)) && parser.value(Q(name)).isEmpty()) {
            Benutzungsfehler("Die Option --" + std::string(name) + " braucht einen Wert.",
                             befehl->name);
            return auswertung;
        }
    }
    namespace fs = std::filesystem;
    // Relative paths are resolved against the working directory at parse time. An option that
    // wasn't given yields nullopt, so "not given" stays distinct from any path.
    const auto ordner = [&](const char* name) -> std::optional<fs::path> {
        if (!parser.isSet(Q(name))) {
            return std::nullopt;
        }
        return fs::absolute(fs::path(S(parser.value(Q(name)))));
    };
    aufruf.programmOrdner = ordner("programm-ordner");
    aufruf.ausgabeOrdner = ordner("ausgabe-ordner");
    if (parser.isSet(QStringLiteral("einstellung"))) {
        aufruf.einstellung = S(parser.value(QStringLiteral("einstellung")));
    }
    if (parser.isSet(QStringLiteral("ausgabeform"))) {
        const std::string wert = S(parser.value(QStringLiteral("ausgabeform")));
        // An unknown form leaves the optional empty. Example: "modrn" is one edit from "modern",
        // so the error message suggests it.
        aufruf.ausgabeform = AusgabeformAusName(wert);
        if (!aufruf.ausgabeform) {
            Benutzungsfehler("Unbekannte Ausgabeform »" + Sichtbar(wert) +
                                 "«: möglich sind klassisch und modern." +
                                 Vorschlag(wert, {"klassisch", "modern"}),
                             befehl->name);
            return auswertung;
        }
    }
    if (parser.isSet(QStringLiteral("gemeinde"))) {
        // An empty value is still stored here (after GemeindeBereinigen), which the help describes
        // as removing the name.
        aufruf.gemeinde = modern::GemeindeBereinigen(S(parser.value(QStringLiteral("gemeinde"))));
    }
    aufruf.ja = parser.isSet(QStringLiteral("ja"));
    aufruf.ersetzen = parser.isSet(QStringLiteral("ersetzen"));
    aufruf.nurNamen = parser.isSet(QStringLiteral("nur-namen"));
    if (parser.isSet(QStringLiteral("fingerabdruck"))) {
        aufruf.fingerabdruck = S(parser.value(QStringLiteral("fingerabdruck")));
    }
    // --schluessel '' takes the key file off the target.
    aufruf.schluessel = parser.isSet(QStringLiteral("schluessel")) &&
                                parser.value(QStringLiteral("schluessel")).isEmpty()
                            ? std::optional<fs::path>(fs::path())
                            : ordner("schluessel");
    aufruf.unverschluesselt = parser.isSet(QStringLiteral("unverschluesselt"));
    if (parser.isSet(QStringLiteral("adresse"))) {
        // Surrounding whitespace is dropped. A value that is empty or only spaces becomes an empty
        // string, which the help describes as having no address.
        aufruf.internetadresse = S(parser.value(QStringLiteral("adresse")).trimmed());
    }
    aufruf.beispieldaten = parser.isSet(QStringLiteral("beispieldaten"));
    aufruf.ohneLoeschen = parser.isSet(QStringLiteral("ohne-loeschen"));
    aufruf.alles = parser.isSet(QStringLiteral("alles"));
    // Only this path assigns aufruf; every error, help and version return leaves it unassigned.
    auswertung.aufruf = std::move(aufruf);
    auswertung.status = ErfolgStatus;
    return auswertung;
}

} // namespace vespera::cli
