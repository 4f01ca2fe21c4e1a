#include "Testserver.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vespera::webspace::test {

namespace fs = std::filesystem;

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
    while (!text.empty() && (text.back() == '\n' || text.back() == '=')) {
        text.pop_back();
    }
    return text;
}

Ausweis SshHostschluessel(const fs::path& ordner, const std::string& name)
{
    Ausweis ausweis{ordner / name, ordner / (name + ".pub"), {}};
    Ausgabe("ssh-keygen -q -t ed25519 -N '' -C test -f '" + ausweis.schluessel.string() +
            "' </dev/null");
    // "256 SHA256:... test (ED25519)"
    const std::string zeile = Ausgabe("ssh-keygen -l -f '" + ausweis.zertifikat.string() + "'");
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

Testserver::Testserver(Protokoll protokoll, fs::path wurzel, Ausweis ausweis,
                       fs::path protokollDatei, fs::path schluessel)
    : protokoll_(protokoll), wurzel_(std::move(wurzel)), protokollDatei_(std::move(protokollDatei)),
      schluessel_(std::move(schluessel)), ausweis_(std::move(ausweis)), port_(FreierPort())
{
}

Testserver::~Testserver()
{
    Beenden();
}

bool Testserver::Starten()
{
    const std::string adresse = "127.0.0.1:" + std::to_string(port_);
    std::vector<std::string> argumente;
    const auto rclone = [&](const char* art) {
        argumente = {
            "rclone",         "serve",    art,
            wurzel_.string(), "--addr",   adresse,
            "--user",         kBenutzer,  "--pass",
            kPasswort,        "--config", (protokollDatei_.parent_path() / "rclone.conf").string()};
    };
    switch (protokoll_) {
    case Protokoll::Sftp:
        rclone("sftp");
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
        argumente = {"/usr/bin/python3", VESPERA_FTP_SERVER, "--port",     std::to_string(port_),
                     "--ordner",         wurzel_.string(),   "--benutzer", kBenutzer,
                     "--passwort",       kPasswort};
        if (protokoll_ == Protokoll::Ftps) {
            argumente.insert(argumente.end(), {"--zertifikat", ausweis_.zertifikat.string(),
                                               "--schluessel", ausweis_.schluessel.string()});
        }
        if (vollNach_ >= 0) {
            argumente.insert(argumente.end(), {"--voll-nach", std::to_string(vollNach_)});
        }
        break;
    }
    std::vector<char*> zeiger;
    for (auto& argument : argumente) {
        zeiger.push_back(argument.data());
    }
    zeiger.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, protokollDatei_.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", O_RDONLY, 0);
    const int fehler = posix_spawnp(&pid_, zeiger[0], &aktionen, nullptr, zeiger.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        pid_ = -1;
        return false;
    }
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
    return false;
}

void Testserver::Beenden()
{
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

} // namespace vespera::webspace::test
