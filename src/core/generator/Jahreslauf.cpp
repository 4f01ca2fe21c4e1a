#include "generator/Jahreslauf.h"

#include "data/Beispieldaten.h"
#include "data/Jahresdatei.h"
#include "data/JahresdateiQuelle.h"
#include "data/RtfDokument.h"
#include "einbettung/Einbettung.h"
#include "text/Datumstexte.h"
#include "generator/Formwechsel.h"
#include "generator/HeuteSeite.h"
#include "generator/Kalenderseite.h"
#include "generator/Seitenbausteine.h"
#include "generator/Tagesseite.h"
#include "modern/Jahreswechsel.h"
#include "modern/Seiten.h"
#include "modern/Stilvorlage.h"
#include "modern/Symbol.h"
#include "settings/Einstellungsliste.h"
#include "system/Dateien.h"
#include "text/Text.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>
#include <system_error>

namespace vespera {

namespace fs = std::filesystem;

namespace {

const std::string kTitel = "Internet-Losungen erstellen";

constexpr std::array<const char*, 4> kPfeilbilder = {"xgdown", "xgnext", "xgoup", "xgprev"};
// The shipped images are a few hundred bytes each.
constexpr std::uint64_t kBildHoechstgroesse = 4u * 1024u * 1024u;

void Hinweis(Frontend& frontend, const std::string& text)
{
    frontend.Meldung(text, Symbol::Information, Knoepfe::Ok, kTitel);
}

// The data file message, the data file named in `systemOrdner`.
std::string DatendateiMeldung(const std::string& jahr, const std::string& systemOrdner)
{
    const char trenner = static_cast<char>(fs::path::preferred_separator);
    std::string text = systemOrdner;
    text += trenner;
    text += JahresdateiName(jahr);
    text += Zeilenende;
    text += "Die Datendatei f\xFCr die Losungen ist nicht vorhanden oder besch\xE4"
            "digt!";
    text += Absatzende;
    text += "Die Internet-Losungen konnten nicht erstellt werden.";
    return text;
}

// The three file-name checks of the "Hyperlinks" page, in their order: the first empty
// field, or nothing when all pass.
std::optional<HyperlinkFeld> LeeresDateinamenfeld(const Einstellung& e)
{
    struct Pruefung {
        bool aktiv;
        const std::string& datei;
        HyperlinkFeld feld;
    };
    const Pruefung pruefungen[] = {
        {e.FramesetNachladen == 1, e.FramesetDatei, HyperlinkFeld::Frameset},
        {e.StartseiteLink == 1, e.StartseiteDatei, HyperlinkFeld::Startseite},
        {e.DatenschutzLink == 1, e.DatenschutzDatei, HyperlinkFeld::Datenschutz},
    };
    for (const auto& p : pruefungen) {
        if (p.aktiv && BlankTrimmen(p.datei).empty()) {
            return p.feld;
        }
    }
    return std::nullopt;
}

// The message for an empty file-name field.
const char* DateinamenMeldung(HyperlinkFeld feld)
{
    switch (feld) {
    case HyperlinkFeld::Frameset:
        return "Sie haben die Funktion 'Mein Frameset ggf. nachladen' aktiviert, aber keinen "
               "Dateinamen eingegeben!";
    case HyperlinkFeld::Startseite:
        return "Sie haben die Funktion 'Hyperlink zu meiner Startseite einrichten' aktiviert, aber "
               "keinen Dateinamen eingegeben!";
    case HyperlinkFeld::Datenschutz:
        break;
    }
    return "Sie haben die Funktion 'Hyperlink zur Datenschutzerkl\xE4rung' aktiviert, aber "
           "keinen Dateinamen eingegeben!";
}

// Removes all nine images from the year folder, then copies the chosen arrow set and
// the printer symbol from SystemPfad. A missing image is skipped; one that cannot be
// written is counted.
void BilderKopieren(const fs::path& systemPfad, const fs::path& jahresordner, int pfeile,
                    Schreibbilanz& bilanz)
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
        const Dateiinhalt bild = DateiLesen(systemPfad / name, kBildHoechstgroesse);
        if (bild.Gelesen()) {
            bilanz.Erfassen(DateiErsetzen(jahresordner / name, bild.Bytes, Sicherung::Ohne));
        }
    }
}

// The end of a run in which writes failed: how many, and the first failure.
std::string SchreibfehlerMeldung(int fehlgeschlagen, const std::string& ersterFehler)
{
    std::string text = "Die Internet-Losungen konnten nicht vollst\xE4ndig erstellt werden: ";
    text += fehlgeschlagen == 1
                ? std::string("1 Datei konnte nicht geschrieben werden.")
                : std::to_string(fehlgeschlagen) + " Dateien konnten nicht geschrieben werden.";
    text += Absatzende;
    text += "Der erste Fehler: ";
    text += ersterFehler;
    return text;
}

// The note for a data file that holds more days than its year has.
std::string UeberzaehligeTageHinweis(const std::string& jahr, std::int32_t tage, int jahreslaenge)
{
    return "Hinweis: Die Datendatei f\xFCr " + jahr + " enth\xE4lt " + std::to_string(tage) +
           " Tage, das Jahr hat aber nur " + std::to_string(jahreslaenge) +
           ". Die Seiten der Tage nach dem 31. Dezember wurden nicht geschrieben.";
}

// The modern page of day `n` of `seiten` from the text the reader has just left in
// `dokument`; a day without text writes nothing, as in the classic form.
// Writes the modern day page; returns the day's texts as the page shows them (nothing
// for a day without its texts), for the embed data.
std::optional<TagestextTeile>
ModerneTagesseiteSchreiben(std::int32_t n, std::int32_t seiten,
                           const std::chrono::year_month_day& datum, const fs::path& jahresordner,
                           const Ordnerbestand& bestand, const modern::Jahresrand& rand,
                           const RtfDokument& dokument, const Einstellung& e,
                           const std::string& gemeinde, Frontend& frontend, Schreibbilanz& bilanz)
{
    auto teile = TagestextFuerSeite(dokument, frontend);
    if (!teile) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const sys_days tag{datum};
    modern::Tagesangaben a;
    a.DatumLang = DatumstitelLang(datum);
    a.DatumKurz = DatumstitelKurz(datum);
    // The year's first and last day link to the neighbour years' pages that are there.
    a.Vortag = n > 1 ? HtmlDateiName(year_month_day{tag - days{1}}) : rand.Vortag;
    a.Folgetag = n < seiten ? HtmlDateiName(year_month_day{tag + days{1}}) : rand.Folgetag;
    SeiteSchreiben(jahresordner / PfadAusCp1252(HtmlDateiName(datum)),
                   modern::TagesseiteBauen(a, *teile, e, modern::Seitenart::Jahr, gemeinde),
                   &bilanz, &bestand);
    return teile;
}

// The confirmation: names the year and the form, and warns when the year's data are the
// shipped samples. Without a year (the run refuses it next) the question stays general.
std::string Lauffrage(const std::string& jahr, Ausgabeform form, bool beispieldaten)
{
    if (jahr.empty()) {
        return "Eventuell schon vorhandene Daten f\xFCr das markierte Jahr werden \xFC"
               "berschrieben!\r\n\r\nSollen die Internet-Losungen f\xFCr das Jahr jetzt neu "
               "erstellt werden?";
    }
    std::string frage = "Eventuell schon vorhandene Daten f\xFCr " + jahr +
                        " werden \xFC"
                        "berschrieben!";
    if (beispieldaten) {
        frage += "\r\n\r\nAchtung: F\xFCr " + jahr +
                 " sind nur die mitgelieferten Beispieldaten vorhanden. Die Seiten zeigen dann "
                 "erfundene Texte, nicht die Losungen. Importieren Sie zuerst die Losungen f\xFC"
                 "r " +
                 jahr + ".";
    }
    frage += "\r\n\r\nSollen die Internet-Losungen f\xFCr " + jahr + " jetzt in der " +
             (form == Ausgabeform::Modern ? "modernen" : "klassischen") +
             " Form neu erstellt werden?";
    return frage;
}

Laufergebnis Abgelehnt(const std::string& jahr, Laufergebnis::Grund grund)
{
    Laufergebnis ergebnis;
    ergebnis.ausgang = Laufergebnis::Ausgang::Abgelehnt;
    ergebnis.grund = grund;
    ergebnis.jahr = jahr;
    return ergebnis;
}

} // namespace

std::string SystemOrdnerImFenster()
{
    return std::string("[Programmpfad]") + static_cast<char>(fs::path::preferred_separator) +
           "System";
}

std::vector<Laufmeldung> LaufergebnisMeldungen(const Laufergebnis& ergebnis,
                                               const std::string& systemOrdner)
{
    using Ausgang = Laufergebnis::Ausgang;
    using Grund = Laufergebnis::Grund;
    const auto ende = [](std::string text, Symbol symbol, std::string titel) {
        return Laufmeldung{Laufmeldung::Art::Ende, std::move(text), symbol, std::move(titel)};
    };
    switch (ergebnis.ausgang) {
    case Ausgang::Abgebrochen:
    case Ausgang::Angehalten:
        return {};
    case Ausgang::Schreibfehler:
        return {ende(SchreibfehlerMeldung(ergebnis.fehlgeschlagen, ergebnis.ersterFehler),
                     Symbol::Fehler, kTitel)};
    case Ausgang::Abgelehnt:
        switch (ergebnis.grund) {
        case Grund::Dateiname:
            return {ende(DateinamenMeldung(ergebnis.feld), Symbol::Information, kTitel)};
        case Grund::KeinJahr:
            return {ende("Sie m\xFCssen in der Liste erst das Jahr ausw\xE4hlen, f\xFCr das die "
                         "Internet-Losungen erstellt werden sollen!",
                         Symbol::Information, kTitel)};
        case Grund::Datendatei:
        case Grund::Keiner:
            break;
        }
        return {ende(DatendateiMeldung(ergebnis.jahr, systemOrdner), Symbol::Information, kTitel)};
    case Ausgang::Erstellt:
        break;
    }
    std::vector<Laufmeldung> meldungen;
    if (ergebnis.datendateiTage > ergebnis.jahreslaenge) {
        meldungen.push_back({Laufmeldung::Art::Hinweis,
                             UeberzaehligeTageHinweis(ergebnis.jahr, ergebnis.datendateiTage,
                                                      ergebnis.jahreslaenge),
                             Symbol::Information, kTitel});
    }
    meldungen.push_back(
        ende("Die Internet-Losungen wurden erstellt!", Symbol::Information, "Internet-Losungen"));
    return meldungen;
}

Laufergebnis InternetLosungenErstellen(const Ordner& ordner, const std::string& jahr,
                                       Einstellungsliste& einstellungen, Frontend& frontend,
                                       Ausgabeform form, const std::string& internetadresse,
                                       const std::string& gemeinde)
{
    using Grund = Laufergebnis::Grund;
    // 1. Confirmation.
    if (frontend.Meldung(Lauffrage(jahr, form, IstBeispieljahr(ordner.SystemPfad, jahr)),
                         Symbol::Frage, Knoepfe::JaNeinAbbrechen, kTitel) != Antwort::Ja) {
        Laufergebnis abgebrochen;
        abgebrochen.jahr = jahr;
        return abgebrochen;
    }

    // 2. The file names of the "Hyperlinks" page.
    if (const auto feld = LeeresDateinamenfeld(einstellungen.AktEinstellung())) {
        Laufergebnis ergebnis = Abgelehnt(jahr, Grund::Dateiname);
        ergebnis.feld = *feld;
        return ergebnis;
    }

    // 3. The year.
    if (jahr.empty()) {
        return Abgelehnt(jahr, Grund::KeinJahr);
    }

    // 4. The data file, read whole now: a file replaced during the run cannot reach it.
    const auto datei = JahresdateiLaden(ordner.SystemPfad, jahr);
    const std::int32_t tage = datei ? datei->Tage : 0;
    int jahreszahl = 0;
    try {
        jahreszahl = std::stoi(jahr);
    } catch (...) {
        jahreszahl = 0;
    }
    // A day count outside 1..366 can only come from a damaged file: it would write pages
    // for dates of later years into this year's folder.
    if (!datei || tage < 1 || tage > 366 || jahreszahl <= 0) {
        return Abgelehnt(jahr, Grund::Datendatei);
    }
    // Pages are written only for the days of the year: a record past 31 December would
    // overwrite 1 January's page. A file that lacks days of its year is damaged.
    using namespace std::chrono;
    const int jahreslaenge = year{jahreszahl}.is_leap() ? 366 : 365;
    if (tage < jahreslaenge) {
        return Abgelehnt(jahr, Grund::Datendatei);
    }
    const std::int32_t seiten = std::min<std::int32_t>(tage, jahreslaenge);

    // 5. The look of the run, and when it began: the run's entry is recorded under that
    // time, but only once the edition has been written in full.
    const Zeitpunkt beginn = frontend.Jetzt();
    const Einstellung akt = einstellungen.AktEinstellung();

    // 6. Lock.
    frontend.Sperren(366);

    // 7. The year folder.
    const fs::path jahresordner = ordner.LosungPfad / PfadAusCp1252(jahr);
    {
        std::error_code fehler;
        fs::create_directories(jahresordner, fehler);
    }
    // What a killed earlier run left behind.
    VerwaisteTemporaerdateienEntfernen(ordner.LosungPfad);
    // The same listing tells the writers which pages are not there yet.
    Ordnerbestand bestand;
    VerwaisteTemporaerdateienEntfernen(jahresordner, bestand);
    Schreibbilanz bilanz;

    // 8. The days; the modern pages link across the change of year where they can.
    const modern::Jahresrand rand = form == Ausgabeform::Modern
                                        ? modern::JahresrandErmitteln(ordner.LosungPfad, jahreszahl)
                                        : modern::Jahresrand{};
    const sys_days erster = sys_days{year{jahreszahl} / January / 1};
    PufferQuelle quelle(datei->Bytes);
    RtfDokument dokument;
    std::vector<Tageslosung> einbettung; // the modern form's days, for the embed data
    for (std::int32_t n = 1; n <= seiten; ++n) {
        frontend.Fortschritt(n);
        if (!DatensatzLesen(quelle, n, jahr, dokument)) {
            Hinweis(frontend, DatendateiMeldung(jahr, SystemOrdnerImFenster()));
            frontend.Entsperren();
            Laufergebnis angehalten;
            angehalten.ausgang = Laufergebnis::Ausgang::Angehalten;
            angehalten.jahr = jahr;
            return angehalten;
        }
        const sys_days tag = erster + days{n - 1};
        const year_month_day datum{tag};
        if (form == Ausgabeform::Modern) {
            if (auto teile =
                    ModerneTagesseiteSchreiben(n, seiten, datum, jahresordner, bestand, rand,
                                               dokument, akt, gemeinde, frontend, bilanz)) {
                einbettung.push_back({datum, std::move(*teile)});
            }
            continue;
        }
        TagesseitenArgumente a;
        a.Jahr = jahr;
        a.Tage = seiten;
        a.DatensatzID = n;
        a.DatumstitelLang = DatumstitelLang(datum);
        a.DatumstitelKurz = DatumstitelKurz(datum);
        a.Pfad = jahresordner;
        a.HtmlDateiName = HtmlDateiName(datum);
        a.HtmlTagZurueck = HtmlDateiName(year_month_day{tag - days{1}});
        a.HtmlTagVor = HtmlDateiName(year_month_day{tag + days{1}});
        a.Bestand = &bestand;
        HtmlDateiZumTagErstellen(a, dokument, akt, frontend, &bilanz);
    }

    // 9. What the other form left in the year folder goes; then the year's own files.
    AndereFormEntfernen(jahresordner, form);
    if (form == Ausgabeform::Modern) {
        // The style sheet, the icon, the calendar and the today page.
        SeiteSchreiben(jahresordner / modern::StilvorlageDatei, modern::StilvorlageBauen(akt),
                       &bilanz);
        SeiteSchreiben(jahresordner / modern::SymbolDatei, modern::SymbolBauen(akt), &bilanz);
        SeiteSchreiben(jahresordner / KalenderseitenDatei,
                       modern::KalenderseiteBauen(jahreszahl, akt, modern::Seitenart::Jahr,
                                                  rand.Kalender, gemeinde),
                       &bilanz);
        // The today page knows every year in the output root, so it never sends a reader
        // to a year that is not there.
        SeiteSchreiben(ordner.LosungPfad / "heute.html",
                       modern::HeuteSeiteBauen(jahreszahl,
                                               modern::JahreMitSeiten(ordner.LosungPfad), gemeinde),
                       &bilanz);
        // Today's watchword for other sites, the year's calendar file and the calendar of
        // all years.
        EinbettungSchreiben(ordner.LosungPfad, jahresordner, jahreszahl, einbettung, bilanz,
                            internetadresse);
    } else {
        // Images, today page, calendar, script.
        BilderKopieren(ordner.SystemPfad, jahresordner, akt.Pfeile, bilanz);
        hHeuteSeiteErstellen(ordner.LosungPfad, &bilanz);
        hKalenderZumJahrErstellen(jahr, seiten, jahresordner / KalenderseitenDatei, akt, &bilanz);
        hScriptFramesetNachladen(jahresordner, akt, &bilanz);
        // The year's calendar file has gone with the modern pages: the calendar of all
        // years, where an earlier run wrote it, no longer holds the year.
        std::error_code fehler;
        if (fs::exists(fs::symlink_status(ordner.LosungPfad / GesamtkalenderDatei, fehler))) {
            GesamtkalenderSchreiben(ordner.LosungPfad, bilanz);
        }
    }
    // The neighbour years' edge pages link to this year's now.
    modern::NachbarjahreAuffrischen(ordner.LosungPfad, jahreszahl, bilanz);

    // 10. The end: a run in which any write failed is no success.
    frontend.Entsperren();
    Laufergebnis ergebnis;
    ergebnis.jahr = jahr;
    if (bilanz.Fehlgeschlagen > 0) {
        ergebnis.ausgang = Laufergebnis::Ausgang::Schreibfehler;
        ergebnis.fehlgeschlagen = bilanz.Fehlgeschlagen;
        ergebnis.ersterFehler = bilanz.ErsterFehler;
        return ergebnis;
    }
    einstellungen.Laufeintrag(beginn, jahr);
    ergebnis.ausgang = Laufergebnis::Ausgang::Erstellt;
    ergebnis.datendateiTage = tage;
    ergebnis.jahreslaenge = jahreslaenge;
    return ergebnis;
}

} // namespace vespera
