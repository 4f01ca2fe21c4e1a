#pragma once

// What the year run needs from every front end while it runs: messages, questions,
// progress, locking, and the current time. All texts are Windows-1252. How a run ended
// is its return value (Laufergebnis), which each front end words and acts on.

#include <string>

namespace vespera {

enum class Symbol { Keins, Information, Frage, Fehler };
enum class Knoepfe { Ok, JaNeinAbbrechen };
enum class Antwort { Ok, Ja, Nein, Abbrechen };

// The three file-name fields of the "Hyperlinks" settings page.
enum class HyperlinkFeld { Frameset, Startseite, Datenschutz };

struct Zeitpunkt {
    int Jahr = 0, Monat = 0, Tag = 0, Stunde = 0, Minute = 0, Sekunde = 0;
};

inline constexpr const char* ProgrammTitel = "Vespera";

class Frontend {
public:
    virtual ~Frontend() = default;

    // A message box: text, icon, buttons and title.
    virtual Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                            const std::string& titel) = 0;

    // Locks the window while a run writes; shows the progress bar 0..maximum.
    virtual void Sperren(int maximum) = 0;
    virtual void Fortschritt(int wert) = 0;
    virtual void Entsperren() = 0;

    // Local wall-clock time.
    virtual Zeitpunkt Jetzt() = 0;
};

} // namespace vespera
