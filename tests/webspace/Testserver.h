#pragma once

// Real servers for the upload tests, on 127.0.0.1 at a free port, started as the
// current user and ended by their process id: rclone for SFTP and WebDAV, pyftpdlib for
// FTP and FTPS; and the servers hosters run: OpenSSH's sshd (SFTP by internal-sftp, key
// login of the current user) and nginx (WebDAV with its defaults). Each gets its own
// configuration file, keys and certificates in the test's own folder, never the
// system's.

#include "webspace/Webspace.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vespera::webspace::test {

inline const std::string kBenutzer = "pfarramt";
inline const std::string kPasswort = "Kirchturm 7!";

// Runs a command line through the shell; its standard output (nothing on failure).
std::string Ausgabe(const std::string& befehl);

// A host key or certificate with its fingerprint as an independent tool shows it
// (ssh-keygen, openssl).
struct Ausweis {
    std::filesystem::path schluessel, zertifikat; // zertifikat: the public key for SSH
    std::string fingerabdruck;
};
Ausweis SshHostschluessel(const std::filesystem::path& ordner, const std::string& name,
                          const std::string& typ = "ed25519");
Ausweis TlsZertifikat(const std::filesystem::path& ordner, const std::string& name);

// Which program serves.
enum class Serverart {
    Ueblich, // rclone (SFTP, WebDAV), pyftpdlib (FTP, FTPS)
    Sshd,    // /usr/sbin/sshd, SFTP only
    Nginx,   // nginx, WebDAV only (davs:// and dav://)
};

// The login name of the current user (sshd logs in only real users).
std::string Anmeldename();

class Testserver {
public:
    // `ausweis`: host key (SFTP) or certificate (FTPS, davs); `schluessel`: a file of
    // authorized public keys (SFTP).
    Testserver(Protokoll protokoll, std::filesystem::path wurzel, Ausweis ausweis,
               std::filesystem::path protokollDatei, std::filesystem::path schluessel = {},
               Serverart art = Serverart::Ueblich);
    ~Testserver();
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    // FTP and FTPS: from the next start on, the server refuses every file after the
    // first `dateien` with `antwort` (no room left: 552, as vsftpd 452 or 451).
    void VollNach(int dateien, std::string antwort = "552 Kein Platz mehr auf dem Server.")
    {
        vollNach_ = dateien;
        vollAntwort_ = std::move(antwort);
    }
    // FTP and FTPS: at most `anzahl` connections at once from this machine; the
    // server answers a further one with 421.
    void HoechstensVerbindungen(int anzahl) { verbindungen_ = anzahl; }
    // sshd: no file grows beyond `kib` KiB (a full disk or quota, as OpenSSH's
    // sftp-server reports it: the failure status on the write).
    void DateienHoechstens(int kib) { hoechstensKib_ = kib; }
    // sshd: the server drops the connection while it checks the login's key (the
    // AuthorizedKeysCommand `skript` kills the process that asks it).
    void AnmeldungAbbrechen(std::filesystem::path skript) { abbruchSkript_ = std::move(skript); }
    // sshd: a further host key (of another type) the server shows when asked for it.
    void ZusatzHostschluessel(std::filesystem::path schluessel)
    {
        zusatzschluessel_ = std::move(schluessel);
    }
    // sshd: the login shut into the server's folder (ChrootDirectory; root only).
    void Eingesperrt(bool an) { chroot_ = an; }
    // Starts it (again, on the same port); false when it does not listen within 20 s.
    bool Starten();
    void Beenden();
    int Port() const { return port_; }
    pid_t Prozess() const { return pid_; }

private:
    bool KonfigurationSchreiben();

    Protokoll protokoll_;
    Serverart art_;
    std::filesystem::path wurzel_, protokollDatei_, schluessel_, zusatzschluessel_;
    bool chroot_ = false;
    Ausweis ausweis_;
    int port_;
    int vollNach_ = -1;
    std::string vollAntwort_;
    int hoechstensKib_ = 0;
    int verbindungen_ = 0;
    std::filesystem::path abbruchSkript_;
    pid_t pid_ = -1;
};

// A port on 127.0.0.1 that nothing listens on now.
int FreierPort();
// Something accepts connections on that port of 127.0.0.1.
bool Lauscht(int port);

} // namespace vespera::webspace::test
