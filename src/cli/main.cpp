#include "Befehl.h"

#include "text/Text.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <algorithm>
#include <iostream>

namespace vespera::cli {

namespace {

std::vector<Befehl>& Register()
{
    static std::vector<Befehl> befehle;
    return befehle;
}

void HilfeAusgeben(const std::string& programm)
{
    std::cout << "Aufruf: " << programm
              << " [--programm-ordner ORDNER] [--ausgabe-ordner ORDNER] BEFEHL [ARGUMENTE]\n\n"
              << "Erstellt die Internet-Losungen eines Jahres ohne Fenster, mit denselben\n"
              << "Dateien wie das Programm.\n\n"
              << "Optionen:\n"
              << "  --programm-ordner ORDNER  Programmordner; sein Ordner System enthält die\n"
              << "                            Datendateien und die Einstellungen\n"
              << "                            (Standard: der Ordner dieses Programms)\n"
              << "  --ausgabe-ordner ORDNER   Zielordner der Internet-Losungen\n"
              << "                            (Standard: ~/.local/share/Lumbra/Vespera/Internet/losung)\n"
              << "  --help                    diese Hilfe\n"
              << "  --version                 Versionsnummer\n\n"
              << "Befehle:\n";
    for (const auto& befehl : AlleBefehle()) {
        std::cout << "  " << befehl.aufruf << "\n      " << befehl.beschreibung << "\n";
    }
}

} // namespace

BefehlRegistrierung::BefehlRegistrierung(Befehl befehl)
{
    auto& befehle = Register();
    befehle.push_back(std::move(befehl));
    std::sort(befehle.begin(), befehle.end(),
              [](const Befehl& a, const Befehl& b) { return a.name < b.name; });
}

const std::vector<Befehl>& AlleBefehle() { return Register(); }

void Ausgeben(std::ostream& strom, const std::string& cp1252) { strom << Cp1252ZuUtf8(cp1252); }

int Benutzungsfehler(const std::string& meldungUtf8)
{
    std::cerr << "vespera-cli: " << meldungUtf8 << "\n"
              << "Hilfe: vespera-cli --help\n";
    return BenutzungStatus;
}

} // namespace vespera::cli

int main(int argc, char** argv)
{
    using namespace vespera;
    using namespace vespera::cli;
    namespace fs = std::filesystem;

    QCoreApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName("Vespera");
    QCoreApplication::setApplicationName("Vespera");

    fs::path programmOrdner =
        fs::path(QCoreApplication::applicationDirPath().toStdString());
    std::optional<fs::path> ausgabeOrdner;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!rest.empty()) {
            rest.push_back(arg); // everything after the command belongs to it
        } else if (arg == "--help" || arg == "-h") {
            HilfeAusgeben("vespera-cli");
            return ErfolgStatus;
        } else if (arg == "--version") {
            std::cout << "vespera-cli " << VESPERA_VERSION << "\n";
            return ErfolgStatus;
        } else if (arg == "--programm-ordner" || arg == "--ausgabe-ordner") {
            if (i + 1 >= argc) {
                return Benutzungsfehler("Die Option " + arg + " braucht einen Ordner.");
            }
            const fs::path wert = fs::absolute(fs::path(argv[++i]));
            (arg == "--programm-ordner" ? programmOrdner : ausgabeOrdner.emplace()) = wert;
        } else if (arg.rfind("--", 0) == 0) {
            return Benutzungsfehler("Unbekannte Option: " + arg);
        } else {
            rest.push_back(arg);
        }
    }
    if (rest.empty()) {
        return Benutzungsfehler("Kein Befehl angegeben.");
    }
    const auto& befehle = AlleBefehle();
    const auto befehl = std::find_if(befehle.begin(), befehle.end(),
                                     [&](const Befehl& b) { return b.name == rest.front(); });
    if (befehl == befehle.end()) {
        return Benutzungsfehler("Unbekannter Befehl: " + rest.front());
    }
    if (!ausgabeOrdner) {
        const QString daten =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        ausgabeOrdner = LosungPfadZuDatenordner(fs::path(daten.toStdString()));
    }
    Kontext kontext;
    kontext.ordner = OrdnerEinrichten(programmOrdner, *ausgabeOrdner);
    kontext.programmName = "vespera-cli";
    return befehl->ausfuehren(kontext, std::vector<std::string>(rest.begin() + 1, rest.end()));
}
