// Writes, with the real year run of the modern form, the leap year 2028 once for every
// example look the program ships, each under its own output root, for looks_test.mjs:
//   <ordner>/look01/ ... <ordner>/look23/   example look 1..23 (slot order)
//   <ordner>/gemeinde/                      the standard look with a hostile congregation
//                                           name, once the run takes one
//   <ordner>/looks.json                     folder -> look name, and the texts the checked
//                                           days must show
//   looks_schreiben <ordner>
//
// The year file holds what the importer stores: "&amp;", "&lt;", "&gt;", the publisher's
// Windows-1252 quotation marks, umlauts, and a Losung with an introduction before its
// colon. The examples ship without Bible links; the odd-numbered looks get them here
// (from look 13 on with both translations), so the link lines meet every kind of look.

#include "data/BibelLinks.h"
#include "data/JahresdateiSchreiber.h"
#include "generator/Jahreslauf.h"
#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vespera;
namespace fs = std::filesystem;

constexpr int kJahr = 2028;
constexpr int kTage = 366;
const std::string kInternetadresse = "https://www.gemeinde.example/losung/";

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

// One day of the year file and, UTF-8, what a reader must see of it.
struct Tagestext {
    Tagesdatensatz daten;
    std::string losung, losungStelle, lehrtext, lehrtextStelle;
};

// Day n (1 = 1 January). 14 March (day 74) has a reference with a numbered book.
Tagestext TagestextZu(int n)
{
    const std::string nr = std::to_string(n);
    Tagestext t;
    const std::string losungStelle =
        n == 74 ? "2.Mose 8,14" : "Psalm " + std::to_string(n % 150 + 1) + ",1";
    const std::string lehrtextStelle =
        n == 74 ? "R\xF6mer 12,12" : "Matth\xE4us 5," + std::to_string(n % 48 + 1);
    t.daten.Losung = {"Der HERR spricht:",
                      "\x84"
                      "Ich bin bei euch &amp; tr\xF6ste euch (Tag " +
                          nr + ").\x93",
                      losungStelle};
    t.daten.Lehrtext = {"",
                        "Brot &amp; Wein &lt;3&gt; f\xFCr alle, die gl\xE4uben (Tag " + nr + ").",
                        lehrtextStelle};
    t.losung =
        "Der HERR spricht: \u201EIch bin bei euch & tr\u00F6ste euch (Tag " + nr + ").\u201C";
    t.losungStelle = Cp1252ZuUtf8(losungStelle);
    t.lehrtext = "Brot & Wein <3> f\u00FCr alle, die gl\u00E4uben (Tag " + nr + ").";
    t.lehrtextStelle = Cp1252ZuUtf8(lehrtextStelle);
    return t;
}

// The days whose pages the checks open: the year's edges, 29 February, 14 March.
const std::vector<std::pair<const char*, int>> kGepruefteTage = {
    {"0101", 1}, {"0229", 60}, {"0314", 74}, {"1231", 366}};

// The congregation's name with everything that breaks careless markup, padded with
// words to 300 characters.
std::string GemeindeName()
{
    std::string name = "<Gemeinde & \"S\u00F6hne\"> \U0001F54A";
    const std::string fuellung = " Evangelische Kirchengemeinde am Markt";
    std::size_t zeichen = 0;
    for (const char c : name) {
        zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    for (std::size_t i = 0; zeichen < 300; ++i, ++zeichen) {
        name += fuellung[i % fuellung.size()];
    }
    return name;
}

std::string Json(const std::string& utf8)
{
    std::string j = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            j += '\\';
            j += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(c));
            j += puffer;
        } else {
            j += c;
        }
    }
    return j + "\"";
}

// The run with the congregation's name as its last parameter. The call is dependent on
// `Liste`, so it is only compiled when the run takes the parameter; until then the
// hostile folder is left out and the checks on it say they are pending.
template <typename Liste>
std::optional<Laufergebnis> LaufMitGemeinde(const Ordner& ordner, Liste& liste, Frontend& frontend,
                                            const std::string& gemeinde)
{
    if constexpr (requires {
                      InternetLosungenErstellen(ordner, std::to_string(kJahr), liste, frontend,
                                                Ausgabeform::Modern, kInternetadresse, gemeinde);
                  }) {
        return InternetLosungenErstellen(ordner, std::to_string(kJahr), liste, frontend,
                                         Ausgabeform::Modern, kInternetadresse, gemeinde);
    } else {
        return std::nullopt;
    }
}

// Runs the year into `wurzel` with `look` as the current look; nothing when the run
// cannot take a congregation's name that is asked for.
std::optional<bool> Erstellen(const fs::path& prog, const fs::path& wurzel, const Einstellung& look,
                              const std::string* gemeinde = nullptr)
{
    const Ordner ordner = OrdnerEinrichten(prog, wurzel);
    Einstellungsliste liste;
    liste.AktEinstellung() = look;
    liste.AktEinstellung().Name.clear();
    StillesFrontend frontend;
    std::optional<Laufergebnis> ergebnis;
    if (gemeinde) {
        ergebnis = LaufMitGemeinde(ordner, liste, frontend, *gemeinde);
        if (!ergebnis) {
            return std::nullopt;
        }
    } else {
        ergebnis = InternetLosungenErstellen(ordner, std::to_string(kJahr), liste, frontend,
                                             Ausgabeform::Modern, kInternetadresse);
    }
    if (!ergebnis->Erstellt()) {
        std::cerr << "Lauf nach " << wurzel << " misslungen: " << ergebnis->ersterFehler << "\n";
        return false;
    }
    return true;
}

std::string Ordnername(std::size_t nummer)
{
    return std::string(nummer < 10 ? "look0" : "look") + std::to_string(nummer);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: looks_schreiben <ordner>\n";
        return 2;
    }
    const fs::path ordner = argv[1];
    const fs::path prog = ordner / "prog";
    fs::create_directories(prog / "System");
    std::vector<Tagesdatensatz> tage;
    for (int n = 1; n <= kTage; ++n) {
        tage.push_back(TagestextZu(n).daten);
    }
    if (!JahresdateiSchreiben(
            prog / "System" / PfadAusCp1252(JahresdateiName(std::to_string(kJahr))), kJahr, tage)) {
        return 1;
    }

    std::string json = "{\n\"jahr\": " + std::to_string(kJahr) + ",\n\"looks\": [\n";
    const std::vector<Einstellung> beispiele = Beispieleinstellungen();
    for (std::size_t i = 0; i < beispiele.size(); ++i) {
        Einstellung look = beispiele[i];
        const std::size_t nummer = i + 1;
        if (nummer % 2 == 1) {
            look.BibelLinks = 1;
            look.BibelUebersetzungen = nummer >= 13 ? "UE/LB/" : "UE/";
        }
        const std::string name = Ordnername(nummer);
        if (Erstellen(prog, ordner / name, look) != true) {
            return 1;
        }
        json += std::string(i ? ",\n" : "") + "{\"ordner\": " + Json(name) +
                ", \"name\": " + Json(Cp1252ZuUtf8(SichtbarerName(look.Name))) +
                ", \"bibellinks\": " + (look.BibelLinks == 1 ? "true" : "false") + "}";
    }
    json += "\n],\n\"gemeinde\": ";
    const std::string gemeinde = GemeindeName();
    const auto mitGemeinde = Erstellen(prog, ordner / "gemeinde", Standardeinstellung(), &gemeinde);
    if (mitGemeinde == false) {
        return 1;
    }
    json += mitGemeinde ? "{\"ordner\": \"gemeinde\", \"name\": " + Json(gemeinde) + "}" : "null";
    json += ",\n\"tage\": {\n";
    for (std::size_t i = 0; i < kGepruefteTage.size(); ++i) {
        const auto& [datei, n] = kGepruefteTage[i];
        const Tagestext t = TagestextZu(n);
        json +=
            std::string(i ? ",\n" : "") + Json(datei) + ": {\"losung\": " + Json(t.losung) +
            ", \"losungStelle\": " + Json(t.losungStelle) + ", \"lehrtext\": " + Json(t.lehrtext) +
            ", \"lehrtextStelle\": " + Json(t.lehrtextStelle) +
            ", \"losungBibel\": " + Json(BibelHtmlDateiErmitteln(t.daten.Losung.Stelle)) +
            ", \"lehrtextBibel\": " + Json(BibelHtmlDateiErmitteln(t.daten.Lehrtext.Stelle)) + "}";
    }
    // The translations' folders and names, to tell which one a Bible link leads to.
    json += "\n},\n\"uebersetzungen\": {";
    bool erste = true;
    for (const Bibeluebersetzung& u : Bibeluebersetzungen()) {
        if (u.Angeboten()) {
            json += std::string(erste ? "" : ", ") + Json(std::string(u.Code())) + ": " +
                    Json(Cp1252ZuUtf8(u.Anzeigename()));
            erste = false;
        }
    }
    json += "}\n}\n";
    std::ofstream aus(ordner / "looks.json", std::ios::binary);
    aus << json;
    return aus.good() ? 0 : 1;
}
