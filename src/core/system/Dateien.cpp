#include "system/Dateien.h"

#include "text/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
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

// The six letters or digits that make a temporary file's name fresh, from a generator
// per thread seeded once from the system's randomness (one call, not one per file).
void Zufallsendung(char* ende)
{
    static constexpr std::string_view kZeichen =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 zufall = [] {
        std::random_device quelle;
        std::seed_seq saat{quelle(), quelle(), quelle(), quelle()};
        return std::mt19937_64(saat);
    }();
    std::uint64_t wert = zufall();
    for (int i = 0; i < 6; ++i) {
        ende[i] = kZeichen[wert % kZeichen.size()];
        wert /= kZeichen.size();
    }
}

// Creates the temporary file for `ziel` in `ordner` as mkstemp would, but with `rechte`
// (less the umask): the name TemporaerPraefix + the target's name + "." + six random
// letters or digits, opened with O_CREAT|O_EXCL, so that an existing file or a link of
// that name is never opened (another name is tried). Sets `pfad`; -1 with errno on failure.
int TemporaerdateiAnlegen(const fs::path& ordner, const fs::path& ziel, mode_t rechte,
                          std::string& pfad)
{
    pfad =
        (ordner / (std::string(TemporaerPraefix) + ziel.filename().string() + ".XXXXXX")).string();
    char* ende = pfad.data() + pfad.size() - 6;
    constexpr int kVersuche = 100;
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        Zufallsendung(ende);
        const int fd =
            ::open(pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Writes the new file through `schreiber` (bool(int fd, std::string& fehler)) and renames
// it over `ziel`; the one replace behind DateiErsetzen and DateiErsetzenDurch.
template <class Schreiber>
Schreibergebnis Ersetzen(const fs::path& ziel, Schreiber&& schreiber, Sicherung sicherung,
                         Zielstand stand)
{
    Schreibergebnis ergebnis;
    const auto scheitern = [&](int nummer) {
        ergebnis.Ok = false;
        ergebnis.Fehler = "Die Datei " + Name(ziel) +
                          " kann nicht geschrieben werden: " + SystemfehlerText(nummer);
        return ergebnis;
    };
    const fs::path ordner = Ordner(ziel);
    // A target known to be missing: the file is created with the rights of any new file
    // (0666 less the umask), which is what it would get below, without asking for the
    // old rights and setting them. Else created readable for its owner only, as mkstemp
    // does, until it has the rights of the old file.
    const bool fehlt = stand == Zielstand::Fehlt;
    std::string temp;
    const int fd = TemporaerdateiAnlegen(ordner, ziel, fehlt ? 0666 : 0600, temp);
    if (fd < 0) {
        return scheitern(errno);
    }
    Deskriptor d(fd);
    const auto aufgeben = [&](int nummer) {
        d.Schliessen();
        ::unlink(temp.c_str());
        return scheitern(nummer);
    };
    if (!fehlt && ::fchmod(fd, NeueRechte(ziel)) != 0) {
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
        return Fehlschlag(Lesestatus::Lesefehler,
                          "Die Datei " + Name(pfad) +
                              " kann nicht gelesen werden: " + SystemfehlerText(nummer));
    }
    Deskriptor d(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Fehlschlag(Lesestatus::Lesefehler,
                          "Die Datei " + Name(pfad) +
                              " kann nicht gelesen werden: " + SystemfehlerText(errno));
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
            return Fehlschlag(Lesestatus::Lesefehler,
                              "Die Datei " + Name(pfad) +
                                  " kann nicht gelesen werden: " + SystemfehlerText(errno));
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

Schreibergebnis DateiErsetzen(const fs::path& ziel, std::string_view bytes, Sicherung sicherung,
                              Zielstand stand)
{
    Dateisenke senke;
    return Ersetzen(
        ziel, [&](int datei, std::string&) { return senke.Schreiben(datei, bytes); }, sicherung,
        stand);
}

Schreibergebnis DateiErsetzen(const fs::path& ziel, std::string_view bytes, Sicherung sicherung,
                              Schreibsenke& senke)
{
    return Ersetzen(
        ziel, [&](int datei, std::string&) { return senke.Schreiben(datei, bytes); }, sicherung,
        Zielstand::Unbekannt);
}

Schreibergebnis
DateiErsetzenDurch(const fs::path& ziel,
                   const std::function<bool(int datei, std::string& fehler)>& schreiber,
                   Sicherung sicherung)
{
    return Ersetzen(ziel, schreiber, sicherung, Zielstand::Unbekannt);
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
        const bool buchstabe =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!buchstabe) {
            return false;
        }
    }
    return true;
}

std::size_t VerwaisteTemporaerdateienEntfernen(const fs::path& ordner,
                                               std::chrono::seconds mindestalter)
{
    Ordnerbestand bestand;
    return VerwaisteTemporaerdateienEntfernen(ordner, bestand, mindestalter);
}

std::size_t VerwaisteTemporaerdateienEntfernen(const fs::path& ordner, Ordnerbestand& bestand,
                                               std::chrono::seconds mindestalter)
{
    bestand = Ordnerbestand();
    const auto grenze = fs::file_time_type::clock::now() - mindestalter;
    std::size_t entfernt = 0;
    std::error_code fehler;
    fs::directory_iterator it(ordner, fehler);
    if (fehler) {
        return 0;
    }
    std::vector<std::string> namen;
    for (; !fehler && it != fs::directory_iterator(); it.increment(fehler)) {
        std::string name = it->path().filename().native();
        if (IstTemporaerdateiName(name)) {
            std::error_code e;
            if (it->symlink_status(e).type() == fs::file_type::regular) {
                const auto zeit = fs::last_write_time(it->path(), e);
                if (!e && zeit <= grenze && fs::remove(it->path(), e)) {
                    ++entfernt;
                    continue;
                }
            }
        }
        namen.push_back(std::move(name));
    }
    if (!fehler) {
        std::sort(namen.begin(), namen.end());
        bestand.ordner_ = ordner;
        bestand.namen_ = std::move(namen);
        bestand.gelistet_ = true;
    }
    return entfernt;
}

Ordnerbestand::Ordnerbestand(const fs::path& ordner)
{
    std::error_code fehler;
    fs::directory_iterator it(ordner, fehler);
    for (; !fehler && it != fs::directory_iterator(); it.increment(fehler)) {
        namen_.push_back(it->path().filename().native());
    }
    if (fehler) {
        namen_.clear();
        return;
    }
    std::sort(namen_.begin(), namen_.end());
    ordner_ = ordner;
    gelistet_ = true;
}

Zielstand Ordnerbestand::Stand(const fs::path& ziel) const
{
    if (!gelistet_ || ziel.parent_path().native() != ordner_.native()) {
        return Zielstand::Unbekannt;
    }
    const fs::path datei = ziel.filename();
    const std::string& name = datei.native();
    // "." and ".." are no names a file can be written to.
    if (name.empty() || name == "." || name == "..") {
        return Zielstand::Unbekannt;
    }
    return std::binary_search(namen_.begin(), namen_.end(), name) ? Zielstand::Unbekannt
                                                                  : Zielstand::Fehlt;
}

} // namespace vespera
