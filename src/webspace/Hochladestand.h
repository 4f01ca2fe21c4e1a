#pragma once

// What arrived at a target: per target a list of relative path and SHA-256 of the
// content that was sent, in the user's folder. Every file that arrives is appended at
// once, so a broken upload keeps what it sent; the next upload compacts the list. The
// list is also all that an upload may ever delete on the server (Hochladewahl::loeschen).
// Reading and appending: Einrichtung.cpp; the rest: Hochladestand.cpp.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vespera::webspace {

// <benutzerOrdner>/Webspace: the target's settings and the lists of what arrived.
std::filesystem::path WebspaceOrdner(const std::filesystem::path& benutzerOrdner);

class Hochladestand {
public:
    Hochladestand(const std::filesystem::path& benutzerOrdner, const std::string& adresse);

    // The SHA-256 (hex) of what arrived at `pfad`, empty when nothing did.
    std::string Pruefsumme(const std::string& pfad) const;
    // Records that `pfad` arrived with that content. False when the list cannot be written.
    bool Angekommen(const std::string& pfad, const std::string& pruefsumme);
    // Writes the list anew, one line per file.
    void Verdichten();
    // Every path something arrived at, in order.
    std::vector<std::string> Pfade() const;
    // `pfad` was removed on the server: it leaves the list when it is next written
    // (Verdichten). Until then a kill only means it is removed once more (nothing there).
    void Entfernt(const std::string& pfad);

private:
    std::filesystem::path datei_;
    std::string adresse_;
    std::map<std::string, std::string> summen_;
    std::ofstream anhang_;
};

} // namespace vespera::webspace
