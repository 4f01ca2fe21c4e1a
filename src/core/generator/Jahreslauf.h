#pragma once

// The year run: from one year's data file to the complete web edition of that year.

#include "generator/Ausgabeform.h"
#include "generator/Frontend.h"
#include "system/Ordner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vespera {

class Einstellungsliste;

// What a year run came to. The front end words it (LaufergebnisMeldungen gives the
// window's texts) and acts on it.
struct Laufergebnis {
    enum class Ausgang {
        Erstellt,      // every file written, the look recorded as the run's entry
        Abgebrochen,   // the confirmation was answered with No or Cancel
        Abgelehnt,     // refused before anything was written, for `Grund`
        Angehalten,    // stopped at an unreadable record of the data file; the run has
                       // said so while it still held the window
        Schreibfehler, // the edition was written, but files of it could not be
    };
    enum class Grund {
        Keiner,
        Dateiname,  // a file name of the "Hyperlinks" page is empty: `Feld`
        KeinJahr,   // no year selected: the year list wants the focus
        Datendatei, // the data file is missing or damaged
    };

    Ausgang ausgang = Ausgang::Abgebrochen;
    Grund grund = Grund::Keiner;
    HyperlinkFeld feld = HyperlinkFeld::Frameset;
    std::string jahr;
    // Schreibfehler: how many files failed, and the first failure.
    int fehlgeschlagen = 0;
    std::string ersterFehler;
    // Erstellt: the days of the data file and of the year; more of the former means
    // days past 31 December were left out.
    std::int32_t datendateiTage = 0;
    int jahreslaenge = 0;

    bool Erstellt() const { return ausgang == Ausgang::Erstellt; }
};

// One message that tells an outcome, Windows-1252.
struct Laufmeldung {
    enum class Art {
        Hinweis, // a note the user may want to check, before the end's message
        Ende,    // the run's last word: success, refusal or failure
    };
    Art art = Art::Ende;
    std::string text;
    Symbol symbol = Symbol::Information;
    std::string titel;
};

// The window's texts for `ergebnis`, in the order shown: none for a cancelled or a
// stopped run. `systemOrdner` is how the data file's folder is named,
// "[Programmpfad]" + separator + "System" in the window.
std::vector<Laufmeldung> LaufergebnisMeldungen(const Laufergebnis& ergebnis,
                                               const std::string& systemOrdner);
// The window's name of the System folder in messages.
std::string SystemOrdnerImFenster();

// Runs the whole year for `jahr` (the year list's selected text, "" when none) with the
// current look of `einstellungen`, talking to the user through `frontend` (the
// confirmation, notes on single days, progress). Records the look as the run's entry in
// `einstellungen` when every file was written. A run stopped at a damaged record says
// so itself, before it unlocks; every other end is left to the caller to word.
// `form` chooses the classic or the modern pages; `internetadresse`, the edition's public
// address when the user gave one ("https://www.gemeinde.de/losung/"), goes into the
// calendar files as each day page's URL; `gemeinde`, the congregation's name (UTF-8, ""
// none), heads the modern day pages and calendar.
Laufergebnis InternetLosungenErstellen(const Ordner& ordner, const std::string& jahr,
                                       Einstellungsliste& einstellungen, Frontend& frontend,
                                       Ausgabeform form = Ausgabeform::Klassisch,
                                       const std::string& internetadresse = {},
                                       const std::string& gemeinde = {});

} // namespace vespera
