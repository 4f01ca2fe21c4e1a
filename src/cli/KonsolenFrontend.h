#pragma once

// The front end of the year run on a terminal: messages on standard error, the
// confirmation asked on the terminal (or given with --ja), a progress bar on standard
// error while one is attached.

#include "generator/Frontend.h"
#include "generator/Jahreslauf.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace vespera::cli {

class KonsolenFrontend : public Frontend {
public:
    // `immerJa`: answer every question with Yes (--ja). `eingabe`/`ausgabe` are the
    // terminal's streams; `fortschrittsbalken` draws the bar on `ausgabe`. Messages that
    // name a file as "[Programmpfad]/System/…" name it in `systemPfad` instead.
    KonsolenFrontend(bool immerJa, bool fragenMoeglich, bool fortschrittsbalken,
                     std::istream& eingabe, std::ostream& ausgabe, std::string jahr,
                     std::filesystem::path systemPfad);

    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel) override;
    void Sperren(int maximum) override;
    void Fortschritt(int wert) override;
    void Entsperren() override;
    Zeitpunkt Jetzt() override;

    // Says how the run ended, as the window words it, and what to fill in where a file
    // name of the "Hyperlinks" page was missing.
    void ErgebnisMelden(const Laufergebnis& ergebnis);

    // Whether a question was refused because there was no terminal to ask.
    bool OhneTerminalAbgelehnt() const { return ohneTerminalAbgelehnt_; }

private:
    void BalkenLoeschen();
    std::string FuerTerminal(const std::string& cp1252) const;

    bool immerJa_;
    bool fragenMoeglich_;
    bool balken_;
    std::istream& eingabe_;
    std::ostream& ausgabe_;
    std::string jahr_;
    std::filesystem::path systemPfad_;
    int maximum_ = 0;
    int wert_ = 0;
    int gezeichnet_ = -1;
    bool ohneTerminalAbgelehnt_ = false;
};

} // namespace vespera::cli
