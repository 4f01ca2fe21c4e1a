#pragma once

// Whether a year has reached the user's web space, read from the files the upload keeps
// in <benutzerOrdner>/Webspace: the target's settings (ziel.txt, its line "adresse=") and,
// per target, the list of what arrived (hochgeladen-*.txt, whose first line names the
// target's address and whose lines are "SHA-256 Pfad"). A small reader of those files,
// so that a front end can ask without linking the upload itself.

#include <filesystem>
#include <optional>
#include <string>

namespace vespera {

// True when the list of the target set up holds the year's calendar page (the upload
// sends it after every day of the year); false when it does not; nothing when no target
// is set up (or its settings cannot be read).
std::optional<bool> JahrHochgeladen(const std::filesystem::path& benutzerOrdner,
                                    const std::string& jahr);

// The edition's public address of the target set up (its line "internetadresse="), ""
// when there is none or no target is set up.
std::string Internetadresse(const std::filesystem::path& benutzerOrdner);

} // namespace vespera
