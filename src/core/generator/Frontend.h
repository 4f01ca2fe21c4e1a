#pragma once

// What the core needs from the window or the command line: messages, questions,
// progress, locking, and the current time. All texts are Windows-1252.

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

    // Shows the "Hyperlinks" settings page with the given file-name field focused.
    virtual void HyperlinkSeiteZeigen(HyperlinkFeld feld) = 0;
    // Puts the focus on the year list.
    virtual void JahreslisteFokussieren() = 0;

    // Locks the window while a run writes; shows the progress bar 0..maximum.
    virtual void Sperren(int maximum) = 0;
    virtual void Fortschritt(int wert) = 0;
    virtual void Entsperren() = 0;

    // Local wall-clock time.
    virtual Zeitpunkt Jetzt() = 0;

    // A note the user may want to check after a run that still succeeded (text starts
    // with "Hinweis:"). The window shows it as a message; a command line prints it.
    virtual void Hinweis(const std::string& text)
    {
        Meldung(text, Symbol::Information, Knoepfe::Ok, "Internet-Losungen erstellen");
    }
};

} // namespace vespera
