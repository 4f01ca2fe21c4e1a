#pragma once

// The program's one way to read a whole file and to write one: a reader that never reads
// past a size limit, and a replace that leaves either the old file or the new one, whole.
// Messages are Windows-1252.

#include <cstdint>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

// ---- Reading --------------------------------------------------------------------------

enum class Lesestatus {
    Gelesen,
    Fehlt,      // no such file
    KeineDatei, // a folder, a device, a pipe ...
    ZuGross,    // larger than the limit; not read
    Lesefehler, // could not be opened or read
};

struct Dateiinhalt {
    Lesestatus Status = Lesestatus::Lesefehler;
    std::string Bytes;  // the whole file when Status is Gelesen, else empty
    std::string Fehler; // German message naming the file, empty when read

    bool Gelesen() const { return Status == Lesestatus::Gelesen; }
};

// Reads the whole regular file `pfad` when it holds at most `hoechstgroesse` bytes.
// A larger file is refused by its size before any byte is read, and a file that grows
// while it is read is refused once the limit is passed: never more than
// `hoechstgroesse` + 1 bytes are held.
Dateiinhalt DateiLesen(const std::filesystem::path& pfad, std::uint64_t hoechstgroesse);

// ---- Writing --------------------------------------------------------------------------

// Where the bytes of a new file go: the open temporary file. The real one writes them;
// a test double can fail after some bytes, as a full disk would.
class Schreibsenke {
public:
    virtual ~Schreibsenke() = default;
    // Writes all of `bytes` to the open file `datei` (a file descriptor). False on failure.
    virtual bool Schreiben(int datei, std::string_view bytes) = 0;
};

class Dateisenke : public Schreibsenke {
public:
    bool Schreiben(int datei, std::string_view bytes) override;
};

enum class Sicherung {
    Ohne,      // pages and previews: a later run makes them again
    AufPlatte, // files that cannot be made again: flushed to disk before and after the rename
};

struct Schreibergebnis {
    bool Ok = false;
    std::string Fehler; // German message naming the file, empty on success

    explicit operator bool() const { return Ok; }
};

// The writes of a run that failed: how many, and the message of the first.
struct Schreibbilanz {
    int Fehlgeschlagen = 0;
    std::string ErsterFehler; // Windows-1252

    void Erfassen(const Schreibergebnis& ergebnis)
    {
        if (!ergebnis.Ok && Fehlgeschlagen++ == 0) {
            ErsterFehler = ergebnis.Fehler;
        }
    }
};

// Every temporary file of this program starts with this name, so that the leftovers of
// a killed process can be found.
inline constexpr std::string_view TemporaerPraefix = ".vespera-neu.";

// What a writer knows of its target before the replace.
enum class Zielstand {
    Unbekannt, // the file system is asked: an existing file's rights go to the new one
    Fehlt,     // known not to exist (from a listing of its folder): the new file gets the
               // rights of any new file of the user without a call to find the old ones
};

// Replaces `ziel` by `bytes`: creates a temporary file with a fresh name in the same
// folder (exclusively, never through a link), writes it, with Sicherung::AufPlatte
// flushes it to disk, renames it over `ziel` and then flushes the folder. On any failure
// the temporary file is removed and `ziel` stays as it was. The new file keeps the
// rights of the old one; with Zielstand::Fehlt it gets those of any new file, which a
// file that appeared since the listing gets too (it is replaced all the same).
Schreibergebnis DateiErsetzen(const std::filesystem::path& ziel, std::string_view bytes,
                              Sicherung sicherung = Sicherung::Ohne,
                              Zielstand stand = Zielstand::Unbekannt);
Schreibergebnis DateiErsetzen(const std::filesystem::path& ziel, std::string_view bytes,
                              Sicherung sicherung, Schreibsenke& senke);

// The same replace for a file that is written in pieces (an archive streamed from many
// files): `schreiber` gets the open temporary file and writes it whole, returning true,
// or returns false with a German message in `fehler` (empty: the system error in errno).
Schreibergebnis
DateiErsetzenDurch(const std::filesystem::path& ziel,
                   const std::function<bool(int datei, std::string& fehler)>& schreiber,
                   Sicherung sicherung = Sicherung::Ohne);

// How old a temporary file must be before it counts as left behind: no write of this
// program takes that long, so a file a living writer is still filling is never taken.
inline constexpr std::chrono::minutes TemporaerMindestalter{15};

// True for a name of exactly the form DateiErsetzen makes: TemporaerPraefix, the target's
// name, "." and the six letters or digits of mkstemp (".vespera-neu.0101.html.a1B2c3").
bool IstTemporaerdateiName(std::string_view name);

// Removes the temporary files that a killed process of this program left in `ordner`:
// regular files (links are left alone) with a name of DateiErsetzen's form, last written
// at least `mindestalter` ago. Returns how many were removed. Front ends call it at start
// for the folders they write.
std::size_t
VerwaisteTemporaerdateienEntfernen(const std::filesystem::path& ordner,
                                   std::chrono::seconds mindestalter = TemporaerMindestalter);

// The names in one folder, learnt from one listing of it (names only: no call per file),
// so that a writer of many files into the folder need not ask per file whether its
// target exists. A snapshot: the writer's own files and any a later run made are not in
// it, which costs them only the rights of the old file (see Zielstand::Fehlt).
class Ordnerbestand {
public:
    // Knows nothing: every target is Zielstand::Unbekannt.
    Ordnerbestand() = default;
    // Lists `ordner`; a folder that cannot be listed whole gives a bestand that knows
    // nothing.
    explicit Ordnerbestand(const std::filesystem::path& ordner);

    // Zielstand::Fehlt when `ziel` names an entry of the listed folder (the folder's path
    // as it was given, then the name) that was not in it; Zielstand::Unbekannt for any
    // other path and for names that were there.
    Zielstand Stand(const std::filesystem::path& ziel) const;

private:
    friend std::size_t VerwaisteTemporaerdateienEntfernen(const std::filesystem::path&,
                                                          Ordnerbestand&, std::chrono::seconds);
    std::filesystem::path ordner_;
    bool gelistet_ = false;
    std::vector<std::string> namen_; // sorted
};

// The same removal, and the folder's listing (without the removed files) in `bestand`:
// one listing of the folder serves both.
std::size_t
VerwaisteTemporaerdateienEntfernen(const std::filesystem::path& ordner, Ordnerbestand& bestand,
                                   std::chrono::seconds mindestalter = TemporaerMindestalter);

// German text for a system error number, for messages ("Der Datenträger ist voll.").
std::string SystemfehlerText(int fehlernummer);

} // namespace vespera
