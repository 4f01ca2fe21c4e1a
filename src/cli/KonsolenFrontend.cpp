/*
 * Carries the year run on a terminal. Meldung prints each message and answers Yes/No/Cancel
 * questions from --ja, from lines read on the input stream, or with Cancel when no terminal can be
 * asked. Sperren, Fortschritt and Entsperren draw and erase a 40-cell progress bar. The last day
 * passed to Fortschritt also names the day in the warning about a missing text. FuerTerminal turns
 * the core's Windows-1252 messages into terminal text, with the program-folder placeholder
 * replaced by the System folder in use.
 */
#include "KonsolenFrontend.h"

#include "Ausgabe.h"

#include "text/Datumstexte.h"
#include "text/Text.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace vespera::cli {

namespace {


// Day n (1-based) of `jahr` as the day page titles it, "05.03.2026".
std::string DatumZuTag(const std::string& jahr, int n)
{
    using namespace std::chrono;
    int j = 0;
    try {
        // A year that is not a number gives the plain day number instead of a date.
        j = std::stoi(jahr);
    } catch (...) {
        return "Tag " + std::to_string(n);
    }
    // Counts n - 1 days on from 1 January: year "2026" with n = 64 gives 5 March 2026.
    return DatumstitelKurz(year_month_day{sys_days{year{j} / January / 1} + days{n - 1}});
}

} // namespace

KonsolenFrontend::KonsolenFrontend(bool immerJa, bool fragenMoeglich, bool fortschrittsbalken,
                                   std::istream& eingabe, std::ostream& ausgabe, std::string jahr,
                                   std::filesystem::path systemPfad)
    : immerJa_(immerJa), fragenMoeglich_(fragenMoeglich), balken_(fortschrittsbalken),
      eingabe_(eingabe), ausgabe_(ausgabe), jahr_(std::move(jahr)),
      systemPfad_(std::move(systemPfad))
{
}

// The core's message as the terminal shows it (MeldungAlsUtf8). The window's messages
// write the program folder as "[Programmpfad]"; on the command line the real System
// folder in use is named.
std::string KonsolenFrontend::FuerTerminal(const std::string& cp1252) const
{
    std::string utf8 = MeldungAlsUtf8(cp1252);
    const std::string platzhalter = "[Programmpfad]/System/";
    const std::string pfad = systemPfad_.string() + "/";
    // The search goes on after the inserted path, so text inside the new path is never matched
    // again.
    for (auto pos = utf8.find(platzhalter); pos != std::string::npos;
         pos = utf8.find(platzhalter, pos + pfad.size())) {
        utf8.replace(pos, platzhalter.size(), pfad);
    }
    return utf8;
}

void KonsolenFrontend::BalkenLoeschen()
{
    // gezeichnet_ of -1 means no bar is on screen; the carriage return and the
    // erase-to-end-of-line sequence clear the line so the next text starts in column 0.
    if (balken_ && gezeichnet_ >= 0) {
        ausgabe_ << "\r\x1b[K" << std::flush;
        gezeichnet_ = -1;
    }
}

Antwort KonsolenFrontend::Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                                  const std::string& titel)
{
    // A bar left on the line would otherwise run into the message's text.
    BalkenLoeschen();
    if (knoepfe == Knoepfe::JaNeinAbbrechen) {
        ausgabe_ << FuerTerminal(titel) << ":\n" << FuerTerminal(text) << "\n";
        if (immerJa_) {
            ausgabe_ << "[j/n/a] j (--ja)\n";
            return Antwort::Ja;
        }
        // The answer is Cancel, not No, and the refusal is recorded for OhneTerminalAbgelehnt.
        if (!fragenMoeglich_) {
            ohneTerminalAbgelehnt_ = true;
            ausgabe_
                << "Ohne Terminal kann nicht nachgefragt werden; zum Bestätigen --ja angeben.\n";
            return Antwort::Abbrechen;
        }
        // Any other line, an empty one included, asks again.
        while (true) {
            ausgabe_ << "Ja, Nein oder Abbrechen? [j/n/a] " << std::flush;
            std::string zeile;
            // End of input or a read error counts as Cancel, so a closed stream cannot keep the
            // loop asking.
            if (!std::getline(eingabe_, zeile)) {
                ausgabe_ << "\n";
                return Antwort::Abbrechen;
            }
            if (zeile == "j" || zeile == "J" || zeile == "ja" || zeile == "Ja") {
                return Antwort::Ja;
            }
            if (zeile == "n" || zeile == "N" || zeile == "nein" || zeile == "Nein") {
                return Antwort::Nein;
            }
            if (zeile == "a" || zeile == "A" || zeile == "abbrechen" || zeile == "Abbrechen") {
                return Antwort::Abbrechen;
            }
        }
    }
    // The day named is wert_, the last value Fortschritt received in this run.
    if (text == "kein Losungstext vorhanden!") {
        // A day without text: a warning that names the day; the run goes on.
        ausgabe_ << "Warnung: " << DatumZuTag(jahr_, wert_) << ": " << FuerTerminal(text) << "\n";
        return Antwort::Ok;
    }
    const char* art = symbol == Symbol::Fehler ? "Fehler" : "";
    if (*art) {
        ausgabe_ << art << " – ";
    }
    ausgabe_ << FuerTerminal(titel) << ":\n" << FuerTerminal(text) << "\n";
    return Antwort::Ok;
}

void KonsolenFrontend::ErgebnisMelden(const Laufergebnis& ergebnis)
{
    // Each message goes through Meldung with an Ok button only, so none of them asks a question.
    for (const Laufmeldung& meldung : LaufergebnisMeldungen(ergebnis, SystemOrdnerImFenster())) {
        Meldung(meldung.text, meldung.symbol, Knoepfe::Ok, meldung.titel);
    }
    if (ergebnis.grund != Laufergebnis::Grund::Dateiname) {
        return;
    }
    const HyperlinkFeld feld = ergebnis.feld;
    const char* name = feld == HyperlinkFeld::Frameset ? "Dateiname der Seite mit dem Frameset"
                       : feld == HyperlinkFeld::Startseite
                           ? "Dateiname der Startseite"
                           : "Dateiname der Seite (Datenschutzerklärung)";
    ausgabe_ << "Bitte im Programm auf der Einstellungsseite „Hyperlinks“ das Feld „" << name
             << "“ ausfüllen.\n";
}

void KonsolenFrontend::Sperren(int maximum)
{
    // A new run counts its days from 0 against the new maximum.
    maximum_ = maximum;
    wert_ = 0;
}

void KonsolenFrontend::Fortschritt(int wert)
{
    wert_ = wert;
    // wert_ is stored even without a bar because the missing-text warning needs it; a maximum of 0
    // or less would divide by zero below.
    if (!balken_ || maximum_ <= 0) {
        return;
    }
    constexpr int breite = 40;
    // Example: day 73 of maximum 365 fills 73 * 40 / 365 = 8 of the 40 cells.
    const int gefuellt = wert * breite / maximum_;
    if (gefuellt == gezeichnet_) {
        return; // redraw only when the bar changes
    }
    gezeichnet_ = gefuellt;
    ausgabe_ << "\r[" << std::string(static_cast<std::size_t>(gefuellt), '#')
             << std::string(static_cast<std::size_t>(breite - gefuellt), ' ') << "] " << wert
             << (wert == 1 ? " Tag" : " Tage") << std::flush;
}

void KonsolenFrontend::Entsperren()
{
    BalkenLoeschen();
}

Zeitpunkt KonsolenFrontend::Jetzt()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
    return Zeitpunkt{lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday,
                     lokal.tm_hour,        lokal.tm_min,     lokal.tm_sec};
}

} // namespace vespera::cli
