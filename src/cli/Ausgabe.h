#pragma once

// Output of vespera-cli: Windows-1252 text to a UTF-8 terminal, text from files shown with
// its control characters escaped, and the message helpers shared by the commands.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vespera {
class Einstellungsliste;
}

namespace vespera::cli {

// Exit statuses.
inline constexpr int ErfolgStatus = 0;
inline constexpr int AbbruchStatus = 1;   // run refused or stopped
inline constexpr int BenutzungStatus = 2; // usage error

// A message of the core (Windows-1252, CR LF between lines) as the terminal shows it:
// UTF-8 with LF.
std::string MeldungAlsUtf8(std::string_view cp1252);

// Windows-1252 text as UTF-8.
void Ausgeben(std::ostream& strom, std::string_view cp1252);

// UTF-8 text with every control character (C0, DEL, C1) written visibly, so that a name
// read from a file cannot move the cursor, clear the screen or fake further lines:
// "\n", "\r", "\t", "\e" and "\xHH" (C0, DEL), "\u0080".."\u009F" (C1).
std::string Sichtbar(std::string_view utf8);

// Windows-1252 text from a file (a look's name, a text of the publisher's file) as UTF-8,
// escaped as Sichtbar does.
std::string SichtbarAusCp1252(std::string_view cp1252);

// "vespera-cli: " + message on standard error.
void Fehlermeldung(std::string_view utf8);

// Loads the looks of `systemPfad` as the window does; when the settings file could not
// be read and was moved aside, says so once on standard error, naming the copy.
bool EinstellungenLaden(const std::filesystem::path& systemPfad, Einstellungsliste& liste);

// A usage error: the message and the pointer to the help on standard error; returns
// BenutzungStatus.
int Benutzungsfehler(std::string_view utf8, std::string_view hilfeBefehl = {});

} // namespace vespera::cli
