#pragma once

// One connection of an upload, whatever the protocol: SFTP on libssh (SftpSitzung.cpp),
// FTP, FTPS and WebDAV on libcurl (Uebertragung.cpp). Inside src/webspace only.

#include "webspace/Webspace.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vespera::webspace {

// The name a file travels under before it is renamed over its place. Fixed per file, so
// a broken upload's leftover is overwritten by the next one.
inline constexpr std::string_view kUnterwegs = ".vespera-hoch.";
// Where an SFTP server without posix-rename keeps the old page for the moment the new
// one is renamed into its place.
inline constexpr std::string_view kBeiseite = ".vespera-alt.";
// Seconds to connect and to get the server's greeting, whatever the time-out of the
// transfer: a wrong port (FTPS to an implicit-TLS or SSH port) is known by then.
inline constexpr int kBegruessungSekunden = 15;

// Seconds a server may stay silent during the transfer (ZeitgrenzeSetzen).
int Zeitgrenze();
// Seconds for the connection and the greeting: kBegruessungSekunden, or less.
int Verbindungsgrenze();

// "ordner/name", with "/" as the root.
std::string Verbinden(const std::string& ordner, const std::string& name);

// One file of an upload.
struct Auftrag {
    std::string relativ;         // '/'-separated, below the target folder
    std::filesystem::path datei; // the local file
    std::uint64_t groesse = 0;
    // Files of a later stage start only once every file of the earlier ones is in place:
    // the day pages before the calendar, the calendar before the output root's files,
    // heute.html last.
    int stufe = 0;
};

// What a series of files reports to the upload.
struct Reihenruf {
    std::function<bool(std::size_t)> beginnt;              // before file i; false: cancel
    std::function<bool(std::size_t, std::uint64_t)> bytes; // more bytes of file i are out
    std::function<void(std::size_t)> angekommen;           // file i is in its place
};

// A file of the output opened without following a link, and only as a regular file: a
// link put in place of a listed page after the listing never sends what it points to.
// Nothing, and the reason in `fehler`, when it cannot be opened so.
struct Dateifreigabe {
    void operator()(std::FILE* datei) const { std::fclose(datei); }
};
using Eingabe = std::unique_ptr<std::FILE, Dateifreigabe>;
Eingabe Oeffnen(const std::filesystem::path& datei, Ergebnis& fehler);

class Sitzung {
public:
    virtual ~Sitzung() = default;
    virtual bool Bereit() const = 0;
    // Logs in and looks at the target folder.
    virtual Ergebnis Testen() = 0;
    // Sends the open file to `relativ` below the target folder: written under kUnterwegs
    // beside its place, then renamed over it; missing folders are made.
    virtual Ergebnis Senden(const std::string& relativ, std::FILE* ein, std::uint64_t groesse) = 0;
    // Removes the file `relativ` below the target folder; one that is not there counts
    // as removed.
    virtual Ergebnis Loeschen(const std::string& relativ) = 0;
    // Sends the files in their order, each as Senden does; the first failure stops it
    // (files already on their way may still arrive, and are reported). One after the
    // other unless a protocol does better (SFTP keeps several files on their way).
    virtual Ergebnis Reihe(const std::vector<Auftrag>& auftraege, const Reihenruf& ruf);

protected:
    // `gesendet` bytes of the file Senden is sending are out; false when the user
    // cancels.
    bool Fortschreiten(std::uint64_t gesendet);

private:
    const Reihenruf* ruf_ = nullptr;
    std::size_t aktuell_ = 0;
    std::uint64_t gemeldet_ = 0;
};

// SFTP over libssh (SftpSitzung.cpp).
std::unique_ptr<Sitzung> SftpSitzung(const Ziel& ziel, const Einrichtung& einrichtung,
                                     const Zugang& zugang);

} // namespace vespera::webspace
