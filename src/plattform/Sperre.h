#pragma once

// The lock beside the settings file it guards. Whoever writes a System folder's settings
// file (the window for as long as it runs, `vespera-cli erstellen` for its run) holds
// it, so two writers never meet on one folder, whatever user or session they run in;
// users with their own System folder never block each other. The system releases the
// lock when its holder ends, however it ends, so a killed process leaves none behind.

#include <QString>

#include <filesystem>

namespace vespera::plattform {

class Sperre {
public:
    explicit Sperre(const std::filesystem::path& systemOrdner);
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

    // Takes the lock without waiting; false while another process holds it.
    bool Nehmen();
    void Freigeben();
    // Who holds the lock another process took: "vespera-cli, Prozess 4711" (the program's
    // name where the system tells it); empty when that cannot be read.
    QString Halter() const;

    // The lock's file name in the System folder.
    static constexpr const char* Dateiname = "vespera.lock";
    static std::filesystem::path Pfad(const std::filesystem::path& systemOrdner);

private:
    std::filesystem::path pfad_; // the bytes of the path, whatever their encoding
    int datei_ = -1;             // open and locked while held
};

} // namespace vespera::plattform
