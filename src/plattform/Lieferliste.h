#pragma once

// What the program last delivered into the user's System folder: per shipped file the
// hash of the version copied there and of the newer version the user was last told of.
// It lets a new program version replace a copy the user never changed, and keep one
// the user did change, whatever the files' times say.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <filesystem>

namespace vespera::plattform {

struct Lieferung {
    QByteArray geliefert; // hash of the version copied into the user folder
    QByteArray gemeldet;  // hash of the newer version the user was told lies beside it
};

class Lieferliste {
public:
    // The list file in `benutzerSystem`; a missing or unreadable list is empty.
    static Lieferliste Laden(const std::filesystem::path& benutzerSystem);
    // Writes the list through a temporary file. False when it cannot be written.
    bool Speichern() const;

    QMap<QString, Lieferung>& Eintraege() { return eintraege_; }

    // The list file's name; starts with a dot so that the folder's listing hides it.
    static constexpr const char* Dateiname = ".vespera-lieferung";

private:
    std::filesystem::path datei_;
    QMap<QString, Lieferung> eintraege_;
};

// SHA-256 of a file's bytes, hex; empty when it cannot be read.
QByteArray DateiHash(const std::filesystem::path& pfad);

} // namespace vespera::plattform
