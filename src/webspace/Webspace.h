#pragma once

// Upload of a year's web edition to the congregation's web space: SFTP (on libssh), FTPS
// (explicit TLS), FTP, WebDAV over HTTPS (davs://) or HTTP (dav://) (on libcurl). No Qt: the window
// and the command line share it. All texts are UTF-8. No password is ever written to a
// file or put into a message.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vespera::webspace {

enum class Protokoll { Sftp, Ftps, Ftp, Davs, Dav };

// A parsed target address.
struct Ziel {
    Protokoll protokoll = Protokoll::Sftp;
    std::string benutzer; // may be empty
    std::string host;
    int port = 0;     // 0: the protocol's default port
    std::string pfad; // remote folder; starts with '/', "/" when the address names none
};

// Parses "sftp://benutzer@host[:port]/pfad" and the same with ftps://, ftp://, davs://,
// dav://. On a bad address: nothing, and `fehler` holds a German sentence.
std::optional<Ziel> ZielLesen(const std::string& adresse, std::string& fehler);
// The address of `ziel` written back in the form ZielLesen reads.
std::string Adresse(const Ziel& ziel);
// ftp:// and dav://: the password travels readable.
bool Unverschluesselt(const Ziel& ziel);

// The user's one target, kept in the user's folder (never the password).
struct Einrichtung {
    std::string adresse;
    std::filesystem::path schluesseldatei; // SFTP private key; empty: password, or the default keys
    std::string
        fingerabdruck; // accepted "SHA256:…" of the host key (SFTP) or the certificate (TLS)
    bool unverschluesseltErlaubt = false; // the warning for ftp:// / dav:// was accepted
    // Where readers find the uploaded folder on the web ("https://www.gemeinde.de/losung/");
    // empty: not known. Only ever fetched without credentials.
    std::string internetadresse{};
};
std::optional<Einrichtung> EinrichtungLesen(const std::filesystem::path& benutzerOrdner);
bool EinrichtungSchreiben(const std::filesystem::path& benutzerOrdner,
                          const Einrichtung& einrichtung);

struct Zugang {
    std::string passwort; // empty with a key file
};

enum class Ausgang {
    Ok,
    AdresseFalsch,
    HostUnbekannt,
    Verweigert,              // connection refused
    AnmeldungFalsch,         // wrong user, password or key
    HostschluesselUnbekannt, // SFTP: no key accepted yet; `fingerabdruck` shows the server's
    HostschluesselGeaendert, // SFTP: the server's key differs from the accepted one
    ZertifikatNichtVertraut, // TLS: not trusted by the system's authorities nor by an accepted fingerprint
    UnverschluesseltNichtErlaubt,
    ServerVoll,
    Zeitueberschreitung,
    Abgebrochen,
    Fehler,
};

struct Ergebnis {
    Ausgang ausgang = Ausgang::Ok;
    std::string
        fingerabdruck; // what the server showed ("SHA256:…"), with the key and certificate outcomes
    std::string detail;   // further text for Fehler (never the password)
    int gesendet = 0;     // files that arrived
    int unveraendert = 0; // files left out as unchanged since the last upload
    // Files removed on the server after the upload: uploaded there earlier by this program,
    // no longer in the output.
    int geloescht = 0;
    // SFTP: the type of the host key `fingerabdruck` belongs to, as ssh-keygen -l names it
    // ("ED25519", "ECDSA", "RSA"); empty for certificates.
    std::string schluesselart{};
};

// The server's key or certificate as the messages show it: "ED25519 SHA256:…", or the
// fingerprint alone when the type is not known.
std::string Schluesselanzeige(const Ergebnis& ergebnis);

// The German sentence for the user.
std::string Meldung(const Ergebnis& ergebnis);

// Logs in and lists the target folder, changes nothing.
Ergebnis VerbindungTesten(const Einrichtung& einrichtung, const Zugang& zugang);

struct Fortschritt {
    int dateien = 0, dateienGesamt = 0;
    std::uint64_t bytes = 0, bytesGesamt = 0;
    std::string datei; // the relative path being sent
};
// Called during an upload, from its threads (FTP and WebDAV send over several
// connections at once), one call at a time; false cancels: no further file starts, those
// on their way arrive.
using Rueckmeldung = std::function<bool(const Fortschritt&)>;

// The files of one year's upload in upload order: relative remote path ('/'-separated)
// and local file. Day pages and images first, then the calendar, the files of the output
// root (losung-heute.js, losung-heute.css, losungen.ics), `heute.html` last.
std::vector<std::pair<std::string, std::filesystem::path>>
Hochladeliste(const std::filesystem::path& losungPfad, const std::string& jahr);

// The pages of the neighbour years that a run of `jahr` refreshes (the previous year's
// last day, the next year's first day, their calendars), where they exist.
std::vector<std::pair<std::string, std::filesystem::path>>
Nachbarseiten(const std::filesystem::path& losungPfad, const std::string& jahr);

// How an upload goes beyond sending what changed.
struct Hochladewahl {
    // Every file again, whatever the list of what arrived says ("Alles neu hochladen").
    bool alles = false;
    // After every new file is in place, remove on the server what this program uploaded
    // there earlier into the year's folder or the output root and the output no longer
    // has (e.g. the other form's files after a change of form). Never a file it did not
    // upload, never outside the target folder.
    bool loeschen = true;
};

// Uploads what changed since the last upload to this target and records what arrived in
// the user's folder. A neighbour year's page (Nachbarseiten) goes along when it changed
// and was uploaded to this target before, so the links across the change of year work
// online too; a neighbour year never uploaded stays at home.
Ergebnis Hochladen(const std::filesystem::path& benutzerOrdner, const Einrichtung& einrichtung,
                   const Zugang& zugang, const std::filesystem::path& losungPfad,
                   const std::string& jahr, const Rueckmeldung& rueckmeldung,
                   const Hochladewahl& wahl = {});

// Seconds a server may stay silent (connecting, or no byte moving) before the upload
// counts as timed out; 60 unless set. For tests and slow lines.
void ZeitgrenzeSetzen(int sekunden);

// ---- The edition as readers see it ----------------------------------------------------

// True when `adresse` can be the public address: http:// or https://, a host, no user or
// password, no query or fragment, no blanks. Else `fehler` holds a German sentence.
bool InternetadresseGueltig(const std::string& adresse, std::string& fehler);

// The address of a file of the output root on the web: `internetadresse` and the
// '/'-separated `relativ`, its non-ASCII bytes and blanks percent-encoded.
std::string AdresseImInternet(const std::string& internetadresse, const std::string& relativ);

// What a reader opens after an upload of `jahr`: heute.html, and today's day page when
// `heute` lies in `jahr`, else the year's first ("JJJJ/MMDD.html").
std::vector<std::string> Leserseiten(const std::string& jahr, std::chrono::year_month_day heute);

// Today by the local clock.
std::chrono::year_month_day HeuteOrtszeit();

// One page fetched as a reader's browser would: no credentials, at most 5 redirects.
struct Abruf {
    std::string adresse;     // as asked for
    long status = 0;         // HTTP status of the last answer; 0: none
    std::string zeichensatz; // the charset of the Content-Type header; empty: none announced
    bool nichtAscii = false; // the body holds bytes above 127
    enum class Fehler {
        Keiner,
        HostUnbekannt,
        Verweigert,
        Zeitueberschreitung,
        Umleitungen,
        Sonst
    };
    Fehler fehler = Fehler::Keiner;
    std::string detail; // libcurl's words for Sonst
};
Abruf SeiteAbrufen(const std::string& adresse, int zeitgrenzeSekunden = 15);

struct Ansicht {
    bool erreichbar = false; // every page answered 200
    std::string meldung;     // one German line
};
// The one line for the user from the pages fetched (in Leserseiten' order).
Ansicht AnsichtBewerten(const std::vector<Abruf>& abrufe);

// Fetches Leserseiten(jahr, heute) below `internetadresse` and words what readers get.
Ansicht AnsichtPruefen(const std::string& internetadresse, const std::string& jahr,
                       std::chrono::year_month_day heute, int zeitgrenzeSekunden = 15);

// The two lines that show today's watchword in another site, with the script's address
// below `internetadresse` (a placeholder address when it is empty).
std::string Einbettungszeilen(const std::string& internetadresse);

} // namespace vespera::webspace
