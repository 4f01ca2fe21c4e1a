#pragma once

// The years with a data file as the user sees them (sample years marked), the year the
// year list selects at start, and the one reminder line from November to January about
// the year the congregation needs next: data missing, pages not made, or not uploaded.
// "Today" is always a parameter; the front ends pass the local date.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vespera {

// A year with a data file, and whether that file holds the shipped sample texts.
struct Jahresstand {
    std::string jahr;
    bool beispiel = false;

    bool operator==(const Jahresstand&) const = default;
};

// The years of JahreslisteAufbauen, each with its sample mark (reads each file's header).
std::vector<Jahresstand> JahresstaendeLesen(const std::filesystem::path& systemPfad);

// The year as the year list shows it: "2027", or "2027 (Beispieldaten)" for a sample year.
std::string JahrAnzeigename(const Jahresstand& stand);

// The year the reminder is about: from November the next year, in January the current
// one; empty on every other day.
std::string Erinnerungsjahr(std::chrono::year_month_day heute);

// True when the year's pages have been made below `losungPfad` (its calendar page exists).
bool JahrErstellt(const std::filesystem::path& losungPfad, const std::string& jahr);

// The year the year list selects at start. Sample years only when no real year is there;
// from November to January the reminder's year when its real data are there; otherwise
// StartjahrWaehlen over the candidates. Empty for an empty list.
std::string VorauswahlJahr(const std::vector<Jahresstand>& jahre,
                           const std::filesystem::path& losungPfad,
                           std::chrono::year_month_day heute);

enum class Hinweisart {
    DatenFehlen,      // no data file for the year
    NurBeispieldaten, // only the shipped sample file: the real texts are missing
    NichtErstellt,    // data there, pages not made
    NichtHochgeladen, // pages made, not uploaded to the web space that is set up
};

// The reminder: what is missing for which year, and its sentence (Windows-1252, no final
// punctuation); each front end adds the action it offers.
struct Jahreshinweis {
    Hinweisart art = Hinweisart::DatenFehlen;
    std::string jahr;
    std::string text;

    bool operator==(const Jahreshinweis&) const = default;
};

// What the front end knows about the output and the web space.
struct Ausgabestand {
    // Whether a year's pages have been made.
    std::function<bool(const std::string& jahr)> erstellt;
    // Whether a year has been uploaded to the web space; nothing when no web space is set
    // up (then the reminder never asks for an upload). May be left empty.
    std::function<std::optional<bool>(const std::string& jahr)> hochgeladen;
};

// The reminder for `heute`, or nothing: outside 1 November to 31 January, and when the
// year's real data are there, made and uploaded (or no web space is set up).
std::optional<Jahreshinweis> JahreshinweisBestimmen(std::chrono::year_month_day heute,
                                                    const std::vector<Jahresstand>& jahre,
                                                    const Ausgabestand& ausgabe);

} // namespace vespera
