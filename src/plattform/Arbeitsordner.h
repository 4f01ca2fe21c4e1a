#pragma once

// Where the program works. The program folder holds what comes with the program (System
// with the shipped pages, images and sample years; Hilfe) and is never written when it
// is installed. The user folder (<data>/Lumbra/Vespera) holds what the program writes.
// When the program folder's System folder is writable (the build folder, a portable
// copy) the program works there as it always has; when it is read-only or the program
// folder is an installation, it works from the user folder's System, into which the
// shipped files are copied at start.

#include "generator/Ausgabeform.h"
#include "system/Ordner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <optional>

namespace vespera::plattform {

// The program folder for an executable in `exeOrdner`: that folder itself when it holds
// System or Hilfe (build folder, portable copy), else <exeOrdner>/../share/vespera when
// that exists (an installation under any prefix), else `exeOrdner`.
std::filesystem::path ProgrammOrdnerFinden(const std::filesystem::path& exeOrdner);

// The program folder of the running executable.
std::filesystem::path ProgrammOrdnerStandard();

// The per-user data folder (GenericDataLocation: $XDG_DATA_HOME or ~/.local/share).
std::filesystem::path DatenOrdnerStandard();

// <datenOrdner>/Lumbra/Vespera.
std::filesystem::path BenutzerOrdner(const std::filesystem::path& datenOrdner);

// The output root the user chose in the window (kept per user in the program's
// per-user settings, not in the looks' settings file), or the per-user default
// <datenOrdner>/Lumbra/Vespera/Internet/losung when none was chosen.
std::filesystem::path AusgabeOrdnerStandard(const std::filesystem::path& datenOrdner);
// Keeps `ordner` as the chosen output root; an empty path returns to the default.
void AusgabeOrdnerMerken(const std::filesystem::path& ordner);

// The window's size, place and state as the user left them (QWidget::saveGeometry), in
// the same per-user store; empty when none is kept. An empty value removes it.
QByteArray FenstergeometrieLesen();
void FenstergeometrieMerken(const QByteArray& geometrie);

// The form of the web edition the user chose in the window, in the same store: the
// command line's default too. Klassisch when none was chosen or the value is unknown.
Ausgabeform AusgabeformLesen();
void AusgabeformMerken(Ausgabeform form);

// The congregation's name that heads the modern pages (UTF-8), in the same store: set in
// the window or with the command line's --gemeinde. "" when none; an empty name removes it.
std::string GemeindeLesen();
void GemeindeMerken(const std::string& name);

struct Arbeitsordner {
    // ProgPfad: the program folder (Hilfe is read from there); SystemPfad: the System
    // folder in use; LosungPfad: the output root.
    Ordner ordner;
    // True when the program folder's System is read-only and the user folder's is used.
    bool imBenutzerordner = false;
};

struct Ordnerwahl {
    std::optional<Arbeitsordner> ergebnis;
    QString fehler; // German message when the folders cannot be set up
    // German notes: a shipped file the user changed was kept and the program's new
    // version placed beside it. Given until LieferhinweiseGesagt records them as said.
    QStringList hinweise;
};

// Whether `programmOrdner` is an installation (<prefix>/share/vespera): its files are
// never written then, not even by a user who could (root).
bool Installiert(const std::filesystem::path& programmOrdner);

// Chooses and prepares the folders; `losungPfad` is the output root (empty: the
// per-user default below `datenOrdner`). Working from the user folder, copies every
// shipped file of the program's System that is missing there, and replaces a copy that
// is still as it was delivered by the program's current version. A copy the user
// changed is kept, and the new version is put beside it ("name.neu.ext") with a note.
// The settings file and year data files are only copied when missing, so neither the
// user's looks nor an imported year is ever overwritten. Each copy goes through a
// temporary file, so an interrupted copy leaves no half file behind.
Ordnerwahl ArbeitsordnerEinrichten(const std::filesystem::path& programmOrdner,
                                   const std::filesystem::path& datenOrdner,
                                   const std::filesystem::path& losungPfad = {});

// Prepares <benutzerOrdner>/System from the program's System folder as described above;
// an empty text on success, else the German message naming the user folder. The notes
// not yet said are added to `hinweise`.
QString BenutzerSystemEinrichten(const std::filesystem::path& programmSystem,
                                 const std::filesystem::path& benutzerOrdner,
                                 QStringList* hinweise = nullptr);

// Records the notes of BenutzerSystemEinrichten as said: they are not given again until
// the program ships yet another version of the file.
void LieferhinweiseGesagt(const std::filesystem::path& programmSystem,
                          const std::filesystem::path& benutzerSystem);

// Path as QString / QString as path, without going through the local 8-bit encoding.
QString ZuQPfad(const std::filesystem::path& pfad);
std::filesystem::path ZuPfad(const QString& pfad);

} // namespace vespera::plattform
