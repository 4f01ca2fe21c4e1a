#include "generator/Jahreslauf.h"

#include "data/Jahresdatei.h"
#include "data/RtfDokument.h"
#include "generator/Datumstexte.h"
#include "generator/HeuteSeite.h"
#include "generator/Kalenderseite.h"
#include "generator/Seitenbausteine.h"
#include "generator/Tagesseite.h"
#include "settings/Einstellungsliste.h"
#include "text/Text.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace vespera {

namespace fs = std::filesystem;

namespace {

const std::string kTitel = "Internet-Losungen erstellen";

constexpr std::array<const char*, 4> kPfeilbilder = {"xgdown", "xgnext", "xgoup", "xgprev"};

void Hinweis(Frontend& frontend, const std::string& text)
{
    frontend.Meldung(text, Symbol::Information, Knoepfe::Ok, kTitel);
}

// The data file message; the program folder shows as "[Programmpfad]".
std::string DatendateiMeldung(const std::string& jahr)
{
    const char trenner = static_cast<char>(fs::path::preferred_separator);
    std::string text = "[Programmpfad]";
    text += trenner;
    text += "System";
    text += trenner;
    text += JahresdateiName(jahr);
    text += Zeilenende;
    text += "Die Datendatei f\xFCr die Losungen ist nicht vorhanden oder besch\xE4" "digt!";
    text += Absatzende;
    text += "Die Internet-Losungen konnten nicht erstellt werden.";
    return text;
}

// The three file-name checks of the "Hyperlinks" page, in their order. True when all pass.
bool DateinamenPruefen(const Einstellung& e, Frontend& frontend)
{
    struct Pruefung {
        bool aktiv;
        const std::string& datei;
        const char* meldung;
        HyperlinkFeld feld;
    };
    const Pruefung pruefungen[] = {
        {e.FramesetNachladen == 1, e.FramesetDatei,
         "Sie haben die Funktion 'Mein Frameset ggf. nachladen' aktiviert, aber keinen "
         "Dateinamen eingegeben!",
         HyperlinkFeld::Frameset},
        {e.StartseiteLink == 1, e.StartseiteDatei,
         "Sie haben die Funktion 'Hyperlink zu meiner Startseite einrichten' aktiviert, aber "
         "keinen Dateinamen eingegeben!",
         HyperlinkFeld::Startseite},
        {e.DatenschutzLink == 1, e.DatenschutzDatei,
         "Sie haben die Funktion 'Hyperlink zur Datenschutzerkl\xE4rung' aktiviert, aber "
         "keinen Dateinamen eingegeben!",
         HyperlinkFeld::Datenschutz},
    };
    for (const auto& p : pruefungen) {
        if (p.aktiv && BlankTrimmen(p.datei).empty()) {
            Hinweis(frontend, p.meldung);
            frontend.HyperlinkSeiteZeigen(p.feld);
            return false;
        }
    }
    return true;
}

// Removes all nine images from the year folder, then copies the chosen arrow set and
// the printer symbol from SystemPfad. Failures are skipped.
void BilderKopieren(const fs::path& systemPfad, const fs::path& jahresordner, int pfeile)
{
    for (const char* kennung : {"001", "009"}) {
        for (const char* bild : kPfeilbilder) {
            DateiLoeschen(jahresordner / (std::string(bild) + kennung + ".gif"));
        }
    }
    DateiLoeschen(jahresordner / "xdruckformat.gif");

    const std::string kennung = pfeile == 1 ? "001" : "009";
    std::vector<std::string> namen;
    for (const char* bild : kPfeilbilder) {
        namen.push_back(std::string(bild) + kennung + ".gif");
    }
    namen.push_back("xdruckformat.gif");
    for (const auto& name : namen) {
        std::error_code fehler;
        fs::copy_file(systemPfad / name, jahresordner / name,
                      fs::copy_options::overwrite_existing, fehler);
    }
}

} // namespace

bool InternetLosungenErstellen(const Ordner& ordner, const std::string& jahr,
                               Einstellungsliste& einstellungen, Frontend& frontend)
{
    // 1. Confirmation.
    const std::string frage = std::string("Eventuell schon vorhandene Daten f\xFCr das markierte "
                                          "Jahr werden \xFC" "berschrieben!") +
                              "\r\n\r\n" +
                              "Sollen die Internet-Losungen f\xFCr das Jahr jetzt neu erstellt "
                              "werden?";
    if (frontend.Meldung(frage, Symbol::Frage, Knoepfe::JaNeinAbbrechen, kTitel) != Antwort::Ja) {
        return false;
    }

    // 2. The file names of the "Hyperlinks" page.
    if (!DateinamenPruefen(einstellungen.AktEinstellung(), frontend)) {
        return false;
    }

    // 3. The year.
    if (jahr.empty()) {
        Hinweis(frontend, "Sie m\xFCssen in der Liste erst das Jahr ausw\xE4hlen, f\xFCr das die "
                          "Internet-Losungen erstellt werden sollen!");
        frontend.JahreslisteFokussieren();
        return false;
    }

    // 4. The data file.
    const auto tage = JahresdateiPruefen(ordner.SystemPfad, jahr);
    int jahreszahl = 0;
    try {
        jahreszahl = std::stoi(jahr);
    } catch (...) {
        jahreszahl = 0;
    }
    // A day count outside 1..366 can only come from a damaged file: it would write pages
    // for dates of later years into this year's folder.
    if (!tage || *tage < 1 || *tage > 366 || jahreszahl <= 0) {
        Hinweis(frontend, DatendateiMeldung(jahr));
        return false;
    }

    // 5. Record the look as the run's entry.
    einstellungen.Laufeintrag(frontend.Jetzt(), jahr);
    const Einstellung akt = einstellungen.AktEinstellung();

    // 6. Lock.
    frontend.Sperren(366);

    // 7. The year folder.
    const fs::path jahresordner = ordner.LosungPfad / PfadAusCp1252(jahr);
    {
        std::error_code fehler;
        fs::create_directories(jahresordner, fehler);
    }

    // 8. The days.
    using namespace std::chrono;
    const sys_days erster = sys_days{year{jahreszahl} / January / 1};
    RtfDokument dokument;
    for (std::int32_t n = 1; n <= *tage; ++n) {
        frontend.Fortschritt(n);
        if (!xLosungErmitteln(ordner.SystemPfad, n, jahr, dokument)) {
            Hinweis(frontend, DatendateiMeldung(jahr));
            frontend.Entsperren();
            return false;
        }
        const sys_days tag = erster + days{n - 1};
        const year_month_day datum{tag};
        TagesseitenArgumente a;
        a.Jahr = jahr;
        a.Tage = *tage;
        a.DatensatzID = n;
        a.DatumstitelLang = DatumstitelLang(datum);
        a.DatumstitelKurz = DatumstitelKurz(datum);
        a.Pfad = jahresordner;
        a.HtmlDateiName = HtmlDateiName(datum);
        a.HtmlTagZurueck = HtmlDateiName(year_month_day{tag - days{1}});
        a.HtmlTagVor = HtmlDateiName(year_month_day{tag + days{1}});
        HtmlDateiZumTagErstellen(a, dokument, akt, frontend);
    }

    // 9. Images, today page, calendar, script.
    BilderKopieren(ordner.SystemPfad, jahresordner, akt.Pfeile);
    hHeuteSeiteErstellen(ordner.LosungPfad);
    hKalenderZumJahrErstellen(jahr, *tage, jahresordner / "kalender.html", akt);
    hScriptFramesetNachladen(jahresordner, akt);

    // 10. and 11.
    frontend.Entsperren();
    frontend.Meldung("Die Internet-Losungen wurden erstellt!", Symbol::Information, Knoepfe::Ok,
                     "Internet-Losungen");
    return true;
}

} // namespace vespera
