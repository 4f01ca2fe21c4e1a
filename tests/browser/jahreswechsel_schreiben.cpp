// Writes, with the real year run of the modern form, the output roots that the change-of-
// year check looks at:
//   <ordner>/beide/   2027 and 2028 (2028 made first, so 2027's run refreshes 2028's edge)
//   <ordner>/nur2027/ only 2027, as a site looks on New Year's morning before the upload
//   jahreswechsel_schreiben <ordner>

#include "data/JahresdateiSchreiber.h"
#include "generator/Jahreslauf.h"
#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <filesystem>
#include <iostream>

namespace {

using namespace vespera;
namespace fs = std::filesystem;

// Says yes to the question and nothing else.
class StillesFrontend : public Frontend {
public:
    Antwort Meldung(const std::string&, Symbol, Knoepfe, const std::string&) override
    {
        return Antwort::Ja;
    }
    void Sperren(int) override {}
    void Fortschritt(int) override {}
    void Entsperren() override {}
    Zeitpunkt Jetzt() override { return {2027, 12, 14, 10, 0, 0}; }
};

std::vector<Tagesdatensatz> Tage(int jahr)
{
    const int anzahl = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0 ? 366 : 365;
    std::vector<Tagesdatensatz> tage(static_cast<std::size_t>(anzahl));
    for (int n = 0; n < anzahl; ++n) {
        auto& t = tage[static_cast<std::size_t>(n)];
        t.Losung = {"", "Losung " + std::to_string(n + 1) + " des Jahres " + std::to_string(jahr),
                    "Psalm 23,1"};
        t.Lehrtext = {"", "Lehrtext " + std::to_string(n + 1), "Johannes 3,16"};
    }
    return tage;
}

bool Erstellen(const fs::path& prog, const fs::path& wurzel, const std::vector<int>& jahre)
{
    const Ordner ordner = OrdnerEinrichten(prog, wurzel);
    Einstellungsliste liste;
    Einstellung look = Standardeinstellung();
    look.Name = std::string(NamensPraefix) + "Gemeinde";
    liste.SlotAnhaengen(look);
    for (const int jahr : jahre) {
        StillesFrontend frontend;
        if (!InternetLosungenErstellen(ordner, std::to_string(jahr), liste, frontend,
                                       Ausgabeform::Modern)
                 .Erstellt()) {
            std::cerr << "Lauf " << jahr << " nach " << wurzel << " misslungen\n";
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: jahreswechsel_schreiben <ordner>\n";
        return 2;
    }
    const fs::path ordner = argv[1];
    const fs::path prog = ordner / "prog";
    fs::create_directories(prog / "System");
    for (const int jahr : {2027, 2028}) {
        if (!JahresdateiSchreiben(prog / "System" /
                                      PfadAusCp1252(JahresdateiName(std::to_string(jahr))),
                                  jahr, Tage(jahr))) {
            return 1;
        }
    }
    return Erstellen(prog, ordner / "beide", {2028, 2027}) &&
                   Erstellen(prog, ordner / "nur2027", {2027})
               ? 0
               : 1;
}
