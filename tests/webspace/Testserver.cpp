/*
 * Starts real servers for the upload tests as child processes and ends them again. A Testserver
 * picks a free loopback port once, at construction. Starten writes the program's configuration
 * beside the log file, builds the command line for rclone, the Python FTP server, sshd or nginx,
 * and spawns it with its output appended to the log. It then polls the port until the server
 * listens. The setters take effect only at the next Starten. Beenden, also run by the destructor,
 * kills the spawned process and every descendant found in /proc. The free helpers make keys and
 * certificates through Ausgabe and read back their fingerprints.
 */
#include "Testserver.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// The calling process's environment, which is handed unchanged to every spawned server.
extern char** environ;

namespace vespera::webspace::test {

namespace fs = std::filesystem;

// Reads the command's whole output in 4096-byte chunks. If the exit status is not zero, it returns
// an empty string whatever was printed, and a command that cannot be started also gives an empty
// string.
std::string Ausgabe(const std::string& befehl)
{
    std::string text;
    if (std::FILE* rohr = popen(befehl.c_str(), "r")) {
        std::array<char, 4096> puffer{};
        std::size_t n = 0;
        while ((n = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
            text.append(puffer.data(), n);
        }
        if (pclose(rohr) != 0) {
            return {};
        }
    }
    // Trailing newlines and '=' are both dropped, so a Base64 digest loses its padding: "abc=\n"
    // becomes "abc". Output made only of these characters becomes empty.
    while (!text.empty() && (text.back() == '\n' || text.back() == '=')) {
        text.pop_back();
    }
    return text;
}

Ausweis SshHostschluessel(const fs::path& ordner, const std::string& name, const std::string& typ)
{
    // The private key goes to `name` and its public half to `name`.pub; the fingerprint is read
    // from the public half.
    Ausweis ausweis{ordner / name, ordner / (name + ".pub"), {}};
    // -N '' makes a key without a passphrase, and stdin from /dev/null keeps ssh-keygen from
    // waiting for an answer, for example about overwriting an existing file.
    Ausgabe("ssh-keygen -q -t " + typ + " -N '' -C test -f '" + ausweis.schluessel.string() +
            "' </dev/null");
    // "256 SHA256:... test (ED25519)"
    const std::string zeile = Ausgabe("ssh-keygen -l -f '" + ausweis.zertifikat.string() + "'");
    // The fingerprint is the second blank-separated field. In "256 SHA256:xyz test (ED25519)",
    // anfang is 4 and the next blank ends the field, giving "SHA256:xyz".
    const auto anfang = zeile.find(' ') + 1;
    ausweis.fingerabdruck = zeile.substr(anfang, zeile.find(' ', anfang) - anfang);
    return ausweis;
}

Ausweis TlsZertifikat(const fs::path& ordner, const std::string& name)
{
    Ausweis ausweis{ordner / (name + ".key"), ordner / (name + ".pem"), {}};
    Ausgabe("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
            ausweis.schluessel.string() + "' -out '" + ausweis.zertifikat.string() +
            "' 2>/dev/null && echo ok");
    // The SHA-256 of the certificate's public key, as the upload shows it.
    const std::string summe = Ausgabe("openssl x509 -in '" + ausweis.zertifikat.string() +
                                      "' -pubkey -noout | openssl pkey -pubin -outform der | "
                                      "openssl dgst -sha256 -binary | base64");
    // A SHA-256 digest is 32 bytes, which is 44 Base64 characters with one '='. Ausgabe strips the
    // '=', leaving 43 characters, the stored form. An empty digest, when openssl is missing or
    // fails, leaves the fingerprint empty instead of a bare "SHA256:".
    ausweis.fingerabdruck = summe.empty() ? std::string() : "SHA256:" + summe;
    return ausweis;
}

int FreierPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    bind(s, reinterpret_cast<sockaddr*>(&adresse), laenge);
    getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    close(s);
    return ntohs(adresse.sin_port);
}

// A completed TCP connect means something accepted the connection; the connection is closed at
// once.
bool Lauscht(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    close(s);
    return ok;
}

std::string Anmeldename()
{
    // Gives an empty name when the user id has no passwd entry.
    const passwd* eintrag = getpwuid(getuid());
    return eintrag ? eintrag->pw_name : "";
}

// The port is chosen once here, so every later Starten listens on the same port.
Testserver::Testserver(Protokoll protokoll, fs::path wurzel, Ausweis ausweis,
                       fs::path protokollDatei, fs::path schluessel, Serverart art)
    : protokoll_(protokoll), art_(art), wurzel_(std::move(wurzel)),
      protokollDatei_(std::move(protokollDatei)), schluessel_(std::move(schluessel)),
      ausweis_(std::move(ausweis)), port_(FreierPort())
{
}

Testserver::~Testserver()
{
    // Ends a server that is still running when the object goes away.
    Beenden();
}

// The server's own configuration beside its log: never the system's.
bool Testserver::KonfigurationSchreiben()
{
    // Every generated file lives in the log file's folder.
    const fs::path ordner = protokollDatei_.parent_path();
    // Absolute paths keep the configuration independent of the directory a server resolves
    // relative names from.
    const std::string wurzel = fs::absolute(wurzel_).string();
    if (art_ == Serverart::Sshd) {
        std::ofstream k(ordner / "sshd_config");
        k << "Port " << port_ << "\n"
          << "ListenAddress 127.0.0.1\n"
          << "HostKey " << fs::absolute(ausweis_.schluessel).string() << "\n";
        if (!zusatzschluessel_.empty()) {
            k << "HostKey " << fs::absolute(zusatzschluessel_).string() << "\n";
        }
        // When an AuthorizedKeysCommand is set, AuthorizedKeysFile is "none", so only that command
        // is consulted for the login's keys.
        k << "PidFile " << (ordner / "sshd.pid").string() << "\n"
          << "AuthorizedKeysFile "
          << (abbruchSkript_.empty() ? fs::absolute(schluessel_).string() : "none") << "\n"
          << "Subsystem sftp internal-sftp -l INFO\n"
          << "UsePAM no\n"
          << "StrictModes no\n"
          << "PasswordAuthentication no\n"
          << "KbdInteractiveAuthentication no\n"
          << "PermitRootLogin prohibit-password\n"
          << "AllowTcpForwarding no\n"
          << "X11Forwarding no\n"
          << "PrintMotd no\n"
          << "LogLevel VERBOSE\n";
        if (!abbruchSkript_.empty()) {
            k << "AuthorizedKeysCommand " << fs::absolute(abbruchSkript_).string() << "\n"
              << "AuthorizedKeysCommandUser " << Anmeldename() << "\n";
        }
        // A chrooted login gets the built-in SFTP server, which needs no programs inside the
        // jailed folder.
        if (chroot_) {
            k << "ChrootDirectory " << wurzel << "\n"
              << "ForceCommand internal-sftp -l INFO\n";
        }
        // As root sshd wants its privilege separation folder, which the system's service
        // makes at boot; an empty folder, made here when it is missing.
        if (getuid() == 0) {
            std::error_code fehler;
            // An error here is ignored and does not fail the configuration.
            fs::create_directories("/run/sshd", fehler);
        }
        // Returns false when the file could not be opened or written.
        return static_cast<bool>(k);
    }
    if (art_ == Serverart::Nginx) {
        // This form throws on failure, unlike the error_code form used for /run/sshd.
        fs::create_directories(ordner / "nginx-temp");
        // The password is hashed in the APR1 MD5 form that auth_basic reads. An empty result, from
        // openssl missing or failing, returns false before htpasswd or nginx.conf is written.
        const std::string htpasswd = Ausgabe("openssl passwd -apr1 '" + kPasswort + "'");
        if (htpasswd.empty()) {
            return false;
        }
        // Writes one line for the single test user: the name, a colon and the hash.
        std::ofstream(ordner / "htpasswd") << kBenutzer << ":" << htpasswd << "\n";
        const std::string temp = (ordner / "nginx-temp").string();
        std::ofstream k(ordner / "nginx.conf");
        // The pid file, logs and every temp path point into the test folder. When running as root,
        // the workers run as root too, so they keep access to the test files.
        k << "worker_processes 1;\n"
          << "pid " << (ordner / "nginx.pid").string() << ";\n"
          << "error_log " << protokollDatei_.string() << " info;\n"
          << (getuid() == 0 ? "user root root;\n" : "") << "events { worker_connections 64; }\n"
          << "http {\n"
          << "  access_log " << protokollDatei_.string() << ";\n"
          << "  client_body_temp_path " << temp << "/body;\n"
          << "  proxy_temp_path " << temp << "/proxy;\n"
          << "  fastcgi_temp_path " << temp << "/fastcgi;\n"
          << "  uwsgi_temp_path " << temp << "/uwsgi;\n"
          << "  scgi_temp_path " << temp << "/scgi;\n"
          << "  server {\n"
          << "    listen 127.0.0.1:" << port_ << (protokoll_ == Protokoll::Davs ? " ssl" : "")
          << ";\n";
        if (protokoll_ == Protokoll::Davs) {
            k << "    ssl_certificate " << fs::absolute(ausweis_.zertifikat).string() << ";\n"
              << "    ssl_certificate_key " << fs::absolute(ausweis_.schluessel).string() << ";\n";
        }
        // WebDAV as nginx ships it: no create_full_put_path, so a PUT into a missing
        // folder fails (500).
        k << "    root " << wurzel << ";\n"
          << "    client_max_body_size 0;\n"
          << "    location / {\n"
          << "      dav_methods PUT DELETE MKCOL COPY MOVE;\n"
          << "      auth_basic \"Vespera\";\n"
          << "      auth_basic_user_file " << (ordner / "htpasswd").string() << ";\n"
          << "    }\n"
          << "  }\n"
          << "}\n";
        return static_cast<bool>(k);
    }
    // Ueblich servers take all their settings on the command line, so there is nothing to write.
    return true;
}

bool Testserver::Starten()
{
    const std::string adresse = "127.0.0.1:" + std::to_string(port_);
    std::vector<std::string> argumente;
    if (!KonfigurationSchreiben()) {
        return false;
    }
    const fs::path ordner = protokollDatei_.parent_path();
    // Base arguments for rclone serve; --config points into the test folder, so the user's own
    // rclone configuration is not read.
    const auto rclone = [&](const char* art) {
        argumente = {
            "rclone",         "serve",    art,
            wurzel_.string(), "--addr",   adresse,
            "--user",         kBenutzer,  "--pass",
            kPasswort,        "--config", (protokollDatei_.parent_path() / "rclone.conf").string()};
    };
    // Only Ueblich chooses by protocol. sshd and nginx pass through the Ftp case, and its
    // arguments are replaced below.
    switch (art_ == Serverart::Ueblich ? protokoll_ : Protokoll::Ftp) {
    case Protokoll::Sftp:
        rclone("sftp");
        // Without a key file the path /nonexistent is given, so rclone does not fall back to the
        // user's own authorized_keys.
        argumente.insert(argumente.end(),
                         {"--key", ausweis_.schluessel.string(), "--authorized-keys",
                          schluessel_.empty() ? "/nonexistent" : schluessel_.string()});
        break;
    case Protokoll::Davs:
        rclone("webdav");
        argumente.insert(argumente.end(), {"--cert", ausweis_.zertifikat.string(), "--key",
                                           ausweis_.schluessel.string()});
        break;
    case Protokoll::Dav:
        rclone("webdav");
        break;
    case Protokoll::Ftps:
    case Protokoll::Ftp:
        // FTP and FTPS run the Python server. Limits are added only when set: verbindungen_ above
        // 0, and vollNach_ at 0 or more (its default of -1 means off).
        argumente = {"/usr/bin/python3", VESPERA_FTP_SERVER, "--port",     std::to_string(port_),
                     "--ordner",         wurzel_.string(),   "--benutzer", kBenutzer,
                     "--passwort",       kPasswort};
        if (protokoll_ == Protokoll::Ftps) {
            argumente.insert(argumente.end(), {"--zertifikat", ausweis_.zertifikat.string(),
                                               "--schluessel", ausweis_.schluessel.string()});
        }
        if (verbindungen_ > 0) {
            argumente.insert(argumente.end(), {"--verbindungen", std::to_string(verbindungen_)});
        }
        if (vollNach_ >= 0) {
            argumente.insert(argumente.end(), {"--voll-nach", std::to_string(vollNach_),
                                               "--voll-antwort", vollAntwort_});
        }
        break;
    }
    // exec makes sshd take over the shell's process, so pid_ is sshd itself. For example, 100 KiB
    // gives ulimit -f 200.
    if (art_ == Serverart::Sshd && hoechstensKib_ > 0) {
        // ulimit -f counts 512-byte blocks; SIGXFSZ ignored, so that the write fails
        // (EFBIG) instead of the process ending.
        argumente = {"/bin/sh", "-c",
                     "ulimit -f " + std::to_string(2 * hoechstensKib_) +
                         " && trap '' XFSZ && exec /usr/sbin/sshd -D -e -f '" +
                         (ordner / "sshd_config").string() + "'"};
    } else if (art_ == Serverart::Sshd) {
        // -D keeps sshd in the foreground as the spawned process, and -e sends its log to stderr,
        // which goes to the log file.
        argumente = {"/usr/sbin/sshd", "-D", "-e", "-f", (ordner / "sshd_config").string()};
    } else if (art_ == Serverart::Nginx) {
        // -p makes the test folder nginx's prefix, and "daemon off;" keeps the master as the
        // spawned process, so pid_ stays the one to kill.
        argumente = {"/usr/sbin/nginx",
                     "-p",
                     ordner.string(),
                     "-c",
                     (ordner / "nginx.conf").string(),
                     "-e",
                     protokollDatei_.string(),
                     "-g",
                     "daemon off;"};
    }
    // posix_spawnp takes a null-terminated array of char*. These point into argumente, which must
    // stay alive until the spawn.
    std::vector<char*> zeiger;
    for (auto& argument : argumente) {
        zeiger.push_back(argument.data());
    }
    zeiger.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // Standard output is appended to the log, so a restart adds to it. stderr is then made a copy
    // of it, which needs this open to come first.
    posix_spawn_file_actions_addopen(&aktionen, 1, protokollDatei_.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    // With no input, a server that reads stdin gets end of file at once.
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    // The p form searches PATH, which the bare "rclone" relies on; the child gets this process's
    // environment.
    const int fehler = posix_spawnp(&pid_, zeiger[0], &aktionen, nullptr, zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    // No process was started; pid_ is reset so Beenden does nothing.
    if (fehler != 0) {
        pid_ = -1;
        return false;
    }
    // Checks up to 200 times, 100 ms apart, about 20 s in all. A child that has already exited is
    // reaped here and ends the wait early with false.
    for (int i = 0; i < 200; ++i) {
        if (Lauscht(port_)) {
            return true;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // On timeout pid_ stays set, so Beenden or the destructor still kills the process.
    return false;
}

namespace {

// The processes below `pid` (sshd's sessions, nginx's worker), from /proc: each of them
// leaves its parent's process group, so only their ids reach them.
std::vector<pid_t> Nachkommen(pid_t pid)
{
    // First takes a snapshot of each process's parent from /proc/<pid>/stat, then walks down from
    // pid over that snapshot.
    std::vector<pid_t> alle;
    std::vector<std::pair<pid_t, pid_t>> eltern;
    std::error_code fehler;
    // The error_code form gives an empty list, not an exception, when /proc cannot be read.
    for (const auto& eintrag : fs::directory_iterator("/proc", fehler)) {
        const std::string name = eintrag.path().filename().string();
        // Only numeric entries are processes; others, such as "self", are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(eintrag.path() / "stat");
        std::string zeile;
        std::getline(stat, zeile);
        // "pid (comm) state ppid ...": the name may hold blanks and brackets.
        const auto zu = zeile.rfind(')');
        // A process that exits before its stat file is read leaves an empty line and is skipped.
        if (zu == std::string::npos) {
            continue;
        }
        char zustand = 0;
        int elter = 0;
        // After the last ')' come the state letter and the parent id: for " S 1 ..." zustand is
        // 'S' and elter is 1.
        if (std::sscanf(zeile.c_str() + zu + 1, " %c %d", &zustand, &elter) == 2) {
            eltern.emplace_back(std::stoi(name), elter);
        }
    }
    // Depth-first walk over the snapshot: for pid 100 with child 101 and grandchild 102, alle ends
    // as 101, 102. Each process in the snapshot has one parent, so each is listed once.
    std::vector<pid_t> offen{pid};
    while (!offen.empty()) {
        const pid_t p = offen.back();
        offen.pop_back();
        for (const auto& [kind, elter] : eltern) {
            if (elter == p) {
                alle.push_back(kind);
                offen.push_back(kind);
            }
        }
    }
    return alle;
}

} // namespace

void Testserver::Beenden()
{
    // Covers a server never started, one that failed to start, and one already ended.
    if (pid_ <= 0) {
        return;
    }
    // The descendants are gathered before the kill, because once the parent dies they get a new
    // parent and can no longer be found below pid_.
    const auto kinder = Nachkommen(pid_);
    // SIGKILL cannot be caught, so no server runs shutdown code.
    kill(pid_, SIGKILL);
    for (const pid_t kind : kinder) {
        kill(kind, SIGKILL);
    }
    int status = 0;
    // Only the spawned process is this process's child to reap; the descendants are reaped by
    // whatever process adopts them.
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

} // namespace vespera::webspace::test
