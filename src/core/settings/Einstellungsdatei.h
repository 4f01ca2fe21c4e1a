#pragma once

// The settings file "ilOptions4.dat" and its predecessor "ilOptions3.dat": binary,
// little-endian, no padding. Layout: length word (32 bits, the file's length), the
// current record, the selected list position (32 bits, -1 for none), the highest slot U
// (32 bits), then the records of slots 0..U. A record is the fields of Einstellung in
// order: 16-bit values, and strings as a 16-bit byte count followed by Windows-1252
// text. Old records end after FramesetDatei.

#include "settings/Einstellung.h"
#include "system/Dateien.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

class Einstellungsliste;

inline constexpr const char* Einstellungsdatei = "ilOptions4.dat";
inline constexpr const char* AlteEinstellungsdatei = "ilOptions3.dat";

// Larger settings files are refused unread; real ones hold a few kilobytes.
inline constexpr std::uint64_t EinstellungsdateiHoechstgroesse = 16u * 1024u * 1024u;

enum class Dateiformat {
    Aktuell, // "ilOptions4.dat": 42 fields per record
    Alt,     // "ilOptions3.dat": the first 39 fields per record
};

// What a settings file holds, as read (nothing repaired).
struct Einstellungsinhalt {
    Einstellung Akt;
    std::int32_t Position = -1;                                   // selected list position
    std::vector<Einstellung> Slots = std::vector<Einstellung>(1); // slots 0..U
};

// The bytes of a settings file. A string longer than 65535 bytes is cut to that length
// (its count has 16 bits).
std::string EinstellungsdateiBytes(const Einstellungsinhalt& inhalt,
                                   Dateiformat format = Dateiformat::Aktuell);

// Reads the bytes of a settings file. Nothing when the file is invalid: 3 bytes or
// shorter, a length word that differs from the length, or records that do not fit in
// the bytes (a string running past the end, U negative or more records than the bytes
// can hold). Bytes after the last slot are ignored. Fields of an old file that it does
// not hold get the values the conversion gives them (DatenschutzLink 0,
// DatenschutzDatei "../../datenschutz.html", DatenschutzFenster 2), except in slot 0,
// which stays empty.
std::optional<Einstellungsinhalt> EinstellungsdateiLesen(std::string_view bytes,
                                                         Dateiformat format = Dateiformat::Aktuell);

// The contents of the model as the settings file keeps them.
Einstellungsinhalt InhaltAusListe(const Einstellungsliste& liste);

// Puts what a file held into `liste`: repairs the current record and the saved looks,
// drops looks without a name and selects the position when it is in range. Without
// contents (an invalid file): the standard look and the 23 example looks, list
// position 8 selected. Returns true when there were contents.
bool InhaltUebernehmen(std::optional<Einstellungsinhalt> inhalt, Einstellungsliste& liste);

// Start-up: reads SystemPfad/"ilOptions4.dat" into `liste` (converting "ilOptions3.dat"
// first when only that one exists). A valid file gives the repaired current look and
// saved looks and selects its list position when it is in range; an invalid or missing
// file gives the standard look and the 23 example looks with list position 8 selected.
// An invalid file (or one above EinstellungsdateiHoechstgroesse) is first moved aside as
// "ilOptions4.dat.defekt" (".defekt.2", ... when that exists), so that the looks it may
// hold survive the next save; its new path goes to `defekteKopie` so that the front end
// can say so once. Temporary files that a killed writer left in SystemPfad are removed
// first. Returns true when a valid file was read.
bool EinstellungLaden(const std::filesystem::path& systemPfad, Einstellungsliste& liste);
bool EinstellungLaden(const std::filesystem::path& systemPfad, Einstellungsliste& liste,
                      std::optional<std::filesystem::path>* defekteKopie);

// Windows-1252 message for a settings file moved aside to `kopie`.
std::string DefekteEinstellungsdateiMeldung(const std::filesystem::path& kopie);

// Writes (at closing, after a look was saved or deleted, after a run's entry) the current look, the selected position and all slots to
// SystemPfad/"ilOptions4.dat" through the atomic replace, flushed to disk. Failures are
// not reported to the user; the previous file stays intact. Returns true on success.
bool EinstellungSpeichern(const std::filesystem::path& systemPfad, const Einstellungsliste& liste);
bool EinstellungSpeichern(const std::filesystem::path& systemPfad, const Einstellungsliste& liste,
                          Schreibsenke& senke);
// The same, with what went wrong: a Windows-1252 message naming the file and the reason.
Schreibergebnis EinstellungSpeichernErgebnis(const std::filesystem::path& systemPfad,
                                             const Einstellungsliste& liste);
Schreibergebnis EinstellungSpeichernErgebnis(const std::filesystem::path& systemPfad,
                                             const Einstellungsliste& liste, Schreibsenke& senke);

// Converts a valid SystemPfad/"ilOptions3.dat" into "ilOptions4.dat" (the three privacy
// fields get 0, "../../datenschutz.html" and 2; nothing else is repaired). The old file
// stays unchanged. Returns true when the new file was written.
bool AlteEinstelldateiUmschreiben(const std::filesystem::path& systemPfad);
bool AlteEinstelldateiUmschreiben(const std::filesystem::path& systemPfad, Schreibsenke& senke);

} // namespace vespera
