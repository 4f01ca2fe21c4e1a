#pragma once

// The reading of a year data file over any source of bytes: the file itself, or a
// buffer in memory (tests, fuzzing). The reader never asks for more bytes than the
// source holds, so a damaged length or position never leads to a large allocation.

#include "data/RtfDokument.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace vespera {

class Bytequelle {
public:
    virtual ~Bytequelle() = default;
    // The total number of bytes.
    virtual std::uint64_t Groesse() const = 0;
    // Copies `laenge` bytes from `offset` into `ziel`; false when they cannot all be read.
    virtual bool Lesen(std::uint64_t offset, std::size_t laenge, char* ziel) = 0;
};

class PufferQuelle : public Bytequelle {
public:
    explicit PufferQuelle(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Groesse() const override { return bytes_.size(); }
    bool Lesen(std::uint64_t offset, std::size_t laenge, char* ziel) override;

private:
    std::string_view bytes_;
};

class DateiQuelle : public Bytequelle {
public:
    // Opens the file for reading bytes; Offen() tells whether that worked.
    explicit DateiQuelle(const std::filesystem::path& datei);
    bool Offen() const { return offen_; }
    std::uint64_t Groesse() const override { return groesse_; }
    bool Lesen(std::uint64_t offset, std::size_t laenge, char* ziel) override;

private:
    std::ifstream datei_;
    bool offen_ = false;
    std::uint64_t groesse_ = 0;
};

// The header fields that the checks look at.
struct Jahresdateikopf {
    std::int32_t Laenge = 0;
    std::int32_t Format = 0;
    std::int32_t Jahr = 0;
    std::int32_t Tage = 0;
    std::int16_t Flag = 0;
};

inline constexpr std::int32_t JahresdateiFormat = 6666;
inline constexpr std::uint64_t JahresdateiMindestlaenge = 200'000;
// A record longer than this is unreadable: real ones are under 2 KB, and the bound keeps
// a damaged index from making every day page out of megabytes.
inline constexpr std::int32_t DatensatzHoechstlaenge = 64 * 1024;

// Reads the first 18 bytes; nothing when the source is shorter or fails.
std::optional<Jahresdateikopf> KopfLesen(Bytequelle& quelle);

// Reads record `DatensatzID` of the year `Jahr` from `quelle` into `dokument` and
// cleans it up (the steps after opening the file). False for a bad header or index
// entry, and for a record longer than DatensatzHoechstlaenge.
bool DatensatzLesen(Bytequelle& quelle, std::int32_t DatensatzID, const std::string& Jahr,
                    RtfDokument& dokument);

// Turns the bytes of one record into the day's text: removes every "#", sets the
// document from the result as RTF, then removes non-breaking spaces, the single blank
// at the start of a line, and everything from the first run of three blanks.
void TagestextAufbereiten(std::string_view datensatz, RtfDokument& dokument);

} // namespace vespera
