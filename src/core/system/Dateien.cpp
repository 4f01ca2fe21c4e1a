#include "system/Dateien.h"

#include "text/Text.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vespera {

namespace fs = std::filesystem;

namespace {

std::string Name(const fs::path& pfad)
{
    return "\x84" + PfadZuCp1252(pfad) + "\x93";
}

// Closes a file descriptor when it goes out of scope.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() { Schliessen(); }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int Fd() const { return fd_; }
    // Closes now; false when close reported an error (a write that failed late).
    bool Schliessen()
    {
        if (fd_ < 0) {
            return true;
        }
        const int ergebnis = ::close(fd_);
        fd_ = -1;
        return ergebnis == 0;
    }

private:
    int fd_;
};

Dateiinhalt Fehlschlag(Lesestatus status, std::string text)
{
    Dateiinhalt inhalt;
    inhalt.Status = status;
    inhalt.Fehler = std::move(text);
    return inhalt;
}

std::string ZuGrossText(const fs::path& pfad, std::uint64_t hoechstgroesse)
{
    return "Die Datei " + Name(pfad) + " ist zu gro\xDF (mehr als " +
           std::to_string(hoechstgroesse) + " Bytes).";
}

fs::path Ordner(const fs::path& ziel)
{
    const fs::path ordner = ziel.parent_path();
    return ordner.empty() ? fs::path(".") : ordner;
}

bool OrdnerSichern(const fs::path& ordner)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    Deskriptor d(fd);
    return ::fsync(fd) == 0 && d.Schliessen();
}

// The process's umask without changing it (umask(2) would, for every thread).
mode_t Umask()
{
    static const mode_t maske = [] {
        std::ifstream status("/proc/self/status");
        std::string zeile;
        while (std::getline(status, zeile)) {
            if (zeile.rfind("Umask:", 0) == 0) {
                return static_cast<mode_t>(std::strtoul(zeile.c_str() + 6, nullptr, 8));
            }
        }
        return static_cast<mode_t>(022);
    }();
    return maske;
}

mode_t NeueRechte(const fs::path& ziel)
{
    struct stat info {};
    if (::stat(ziel.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        return info.st_mode & 0777;
    }
    return static_cast<mode_t>(0666) & ~Umask();
}

} // namespace

std::string SystemfehlerText(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return "Der Datentr\xE4ger ist voll.";
    case EACCES:
    case EPERM:
        return "Die Berechtigung fehlt.";
    case ENOENT:
        return "Der Ordner gibt es nicht.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
        return "An dieser Stelle liegt ein Ordner.";
    case EROFS:
        return "Der Datentr\xE4ger ist schreibgesch\xFCtzt.";
    case EIO:
        return "Ein-/Ausgabefehler des Datentr\xE4gers.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    default:
        return "Systemfehler " + std::to_string(fehlernummer) + ".";
    }
}

Dateiinhalt DateiLesen(const fs::path& pfad, std::uint64_t hoechstgroesse)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int nummer = errno;
        if (nummer == ENOENT) {
            return Fehlschlag(Lesestatus::Fehlt, "Die Datei " + Name(pfad) + " gibt es nicht.");
        }
        return Fehlschlag(Lesestatus::Lesefehler, "Die Datei " + Name(pfad) +
                                                      " kann nicht gelesen werden: " +
                                                      SystemfehlerText(nummer));
    }
    Deskriptor d(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Fehlschlag(Lesestatus::Lesefehler, "Die Datei " + Name(pfad) +
                                                      " kann nicht gelesen werden: " +
                                                      SystemfehlerText(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Fehlschlag(Lesestatus::KeineDatei, Name(pfad) + " ist keine gew\xF6hnliche Datei.");
    }
    const auto groesse = static_cast<std::uint64_t>(info.st_size);
    if (groesse > hoechstgroesse) {
        return Fehlschlag(Lesestatus::ZuGross, ZuGrossText(pfad, hoechstgroesse));
    }
    // Back to blocking reads for a regular file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    Dateiinhalt inhalt;
    // The size may have changed since fstat: read up to one byte beyond the limit to
    // tell "grown too large" from "exactly at the limit".
    const std::uint64_t obergrenze = hoechstgroesse + 1;
    std::string& bytes = inhalt.Bytes;
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(groesse + 1, obergrenze)));
    std::size_t gelesen = 0;
    for (;;) {
        if (gelesen == bytes.size()) {
            if (bytes.size() >= obergrenze) {
                break;
            }
            const std::uint64_t neu = std::min<std::uint64_t>(
                obergrenze, std::max<std::uint64_t>(bytes.size() * 2, 65536));
            bytes.resize(static_cast<std::size_t>(neu));
        }
        const ssize_t n = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fehlschlag(Lesestatus::Lesefehler, "Die Datei " + Name(pfad) +
                                                          " kann nicht gelesen werden: " +
                                                          SystemfehlerText(errno));
        }
        if (n == 0) {
            break;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    if (gelesen > hoechstgroesse) {
        return Fehlschlag(Lesestatus::ZuGross, ZuGrossText(pfad, hoechstgroesse));
    }
    bytes.resize(gelesen);
    inhalt.Status = Lesestatus::Gelesen;
    return inhalt;
}

bool Dateisenke::Schreiben(int datei, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(datei, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

Schreibergebnis DateiErsetzen(const fs::path& ziel, std::string_view bytes, Sicherung sicherung)
{
    Dateisenke senke;
    return DateiErsetzen(ziel, bytes, sicherung, senke);
}

Schreibergebnis DateiErsetzen(const fs::path& ziel, std::string_view bytes, Sicherung sicherung,
                              Schreibsenke& senke)
{
    return DateiErsetzenDurch(
        ziel, [&](int datei, std::string&) { return senke.Schreiben(datei, bytes); }, sicherung);
}

Schreibergebnis DateiErsetzenDurch(const fs::path& ziel,
                                   const std::function<bool(int datei, std::string& fehler)>& schreiber,
                                   Sicherung sicherung)
{
    Schreibergebnis ergebnis;
    const auto scheitern = [&](int nummer) {
        ergebnis.Ok = false;
        ergebnis.Fehler = "Die Datei " + Name(ziel) + " kann nicht geschrieben werden: " +
                          SystemfehlerText(nummer);
        return ergebnis;
    };
    const fs::path ordner = Ordner(ziel);
    // mkstemp creates the file with O_CREAT|O_EXCL under a fresh name: a planted file or
    // link of that name makes it try another name, never write through it.
    std::string muster = (ordner / (std::string(TemporaerPraefix) + ziel.filename().string() +
                                    ".XXXXXX"))
                             .string();
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        return scheitern(errno);
    }
    const fs::path temp = muster;
    Deskriptor d(fd);
    const auto aufgeben = [&](int nummer) {
        d.Schliessen();
        ::unlink(temp.c_str());
        return scheitern(nummer);
    };
    // mkstemp makes the file readable for its owner only; the new file gets the rights
    // of the old one, or those of any new file of the user.
    if (::fchmod(fd, NeueRechte(ziel)) != 0) {
        return aufgeben(errno);
    }
    errno = 0;
    std::string meldung;
    if (!schreiber(fd, meldung)) {
        if (!meldung.empty()) {
            d.Schliessen();
            ::unlink(temp.c_str());
            ergebnis.Fehler = std::move(meldung);
            return ergebnis;
        }
        return aufgeben(errno != 0 ? errno : EIO);
    }
    if (sicherung == Sicherung::AufPlatte && ::fsync(fd) != 0) {
        return aufgeben(errno);
    }
    if (!d.Schliessen()) {
        const int nummer = errno;
        ::unlink(temp.c_str());
        return scheitern(nummer);
    }
    if (::rename(temp.c_str(), ziel.c_str()) != 0) {
        const int nummer = errno;
        ::unlink(temp.c_str());
        return scheitern(nummer);
    }
    // The new name is only durable once the folder is; the file itself is in place
    // already, so a failure here does not undo the replace.
    if (sicherung == Sicherung::AufPlatte) {
        OrdnerSichern(ordner);
    }
    ergebnis.Ok = true;
    return ergebnis;
}

bool IstTemporaerdateiName(std::string_view name)
{
    constexpr std::size_t zufall = 6;
    if (name.substr(0, TemporaerPraefix.size()) != TemporaerPraefix ||
        name.size() < TemporaerPraefix.size() + 1 + 1 + zufall) {
        return false;
    }
    const std::string_view ende = name.substr(name.size() - zufall - 1);
    if (ende.front() != '.') {
        return false;
    }
    for (const char c : ende.substr(1)) {
        const bool buchstabe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!buchstabe) {
            return false;
        }
    }
    return true;
}

std::size_t VerwaisteTemporaerdateienEntfernen(const fs::path& ordner, std::chrono::seconds mindestalter)
{
    const auto grenze = fs::file_time_type::clock::now() - mindestalter;
    std::size_t entfernt = 0;
    std::error_code fehler;
    fs::directory_iterator it(ordner, fehler);
    if (fehler) {
        return 0;
    }
    for (; it != fs::directory_iterator(); it.increment(fehler)) {
        if (fehler) {
            break;
        }
        const std::string name = it->path().filename().string();
        if (!IstTemporaerdateiName(name)) {
            continue;
        }
        std::error_code e;
        if (it->symlink_status(e).type() != fs::file_type::regular) {
            continue;
        }
        const auto zeit = fs::last_write_time(it->path(), e);
        if (!e && zeit <= grenze && fs::remove(it->path(), e)) {
            ++entfernt;
        }
    }
    return entfernt;
}

} // namespace vespera
