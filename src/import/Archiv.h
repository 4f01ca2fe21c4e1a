#pragma once

// ZIP archives: the publisher's download comes as one (an XML file and a text file of the
// same year), and a finished year is uploaded as one. Archive paths are only ever shown
// in messages; nothing is unpacked to disk.

#include "LosungenImport.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

// Whether the bytes begin like a ZIP archive.
bool IstZipArchiv(std::string_view bytes);

// Limits for reading an archive: what a hostile archive can make the reader hold.
inline constexpr std::size_t ArchivHoechstEintraege = 1000;
// An entry unpacked beyond this is not read further (the importer's own file limit).
inline constexpr std::uint64_t ArchivHoechstEintragsgroesse = LosungenImportHoechstgroesse;
// All XML and text entries together.
inline constexpr std::uint64_t ArchivHoechstGesamtgroesse = 64u * 1024u * 1024u;

// Imports the download inside a ZIP archive: its XML file, or failing that its text file.
// An archive with neither, with files of several years, a damaged one, one with too
// many entries or an entry that unpacks beyond the limits is refused with a message
// naming what was found.
LosungenImport LosungenAusZipLesen(std::string_view bytes);

// Packs a generated year for uploading: the files of VersandlisteLesen (the year's
// regular files as "JAHR/name", also in sub-folders, then the output root's
// losung-heute.js, losung-heute.css, losungen.ics where present, and heute.html), the
// same files in the same order as the upload sends, streamed into the ZIP `ziel` through
// the atomic replace. Symbolic links and other non-regular entries are never followed
// nor packed; their paths below the output root ("JAHR/name", "losungen.ics") are given
// in `uebersprungen`. Returns false and a German message (Windows-1252) in `fehler` when
// the year folder or heute.html is missing or not a regular file, when `ziel` lies in the
// year folder or in place of a file of the output root it packs, or when anything cannot
// be read or written; `ziel` is then left as it was.
bool JahrAlsZipSchreiben(const std::filesystem::path& losungPfad, const std::string& jahr,
                         const std::filesystem::path& ziel, std::string* fehler = nullptr,
                         std::vector<std::string>* uebersprungen = nullptr);

} // namespace vespera
