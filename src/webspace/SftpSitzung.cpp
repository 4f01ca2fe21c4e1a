// SFTP: libssh for the SSH connection (the host key checked against the accepted
// fingerprint before anything is sent, the login by key or password), and the SFTP
// protocol (version 3) spoken here on its channel: libssh 0.10's sftp_rename sends the
// plain rename, which OpenSSH refuses over an existing file, and waits for every answer
// before the next request. Each file is written under a temporary name and renamed over
// its page. Where the server offers posix-rename@openssh.com (OpenSSH, ProFTPD's
// mod_sftp) that rename replaces the page in one step, so the page is never absent;
// elsewhere the old page is moved aside first and put back on any failure. Several files
// are on their way at once (requests sent without waiting for the answers before), so
// a year costs a fraction of a round trip per file.
#include "webspace/SftpSitzung.h"

#include "webspace/Protokolle.h"
#include "webspace/Pruefsumme.h"
#include "webspace/Sitzung.h"

#include <libssh/libssh.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace vespera::webspace {

namespace fs = std::filesystem;

namespace sftp_pruefung {
namespace {
std::atomic<bool> ohnePosixRename{false};
std::atomic<bool> einsetzenScheitert{false};
} // namespace

void OhnePosixRename(bool an)
{
    ohnePosixRename = an;
}
void EinsetzenScheitertEinmal(bool an)
{
    einsetzenScheitert = an;
}
} // namespace sftp_pruefung

namespace {

// The host key algorithms in the order OpenSSH prefers them: ED25519 first, ssh-rsa (SHA-1)
// last for old servers that know nothing else.
constexpr const char* kHostschluesselArten =
    "ssh-ed25519,ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521,rsa-sha2-512,"
    "rsa-sha2-256,ssh-rsa";

// Bytes per SFTP write: OpenSSH takes up to 256 KiB per packet, every server 32 KiB.
constexpr std::size_t kBlock = 32 * 1024;
// Files on their way at once over the one connection.
constexpr std::size_t kTiefe = 8;
// The largest answer taken from a server (OpenSSH's own limit).
constexpr std::uint32_t kHoechstesPaket = 256 * 1024 + 1024;

// SFTP version 3 (draft-ietf-secsh-filexfer-02): the packets and status codes used here.
enum : std::uint8_t {
    FXP_INIT = 1,
    FXP_VERSION = 2,
    FXP_OPEN = 3,
    FXP_CLOSE = 4,
    FXP_WRITE = 6,
    FXP_LSTAT = 7,
    FXP_REMOVE = 13,
    FXP_MKDIR = 14,
    FXP_REALPATH = 16,
    FXP_STAT = 17,
    FXP_RENAME = 18,
    FXP_STATUS = 101,
    FXP_HANDLE = 102,
    FXP_NAME = 104,
    FXP_ATTRS = 105,
    FXP_EXTENDED = 200,
};
enum : std::uint32_t {
    FX_OK = 0,
    FX_EOF = 1,
    FX_NO_SUCH_FILE = 2,
    FX_PERMISSION_DENIED = 3,
    FX_FAILURE = 4,
    FX_BAD_MESSAGE = 5,
    FX_NO_CONNECTION = 6,
    FX_CONNECTION_LOST = 7,
    FX_OP_UNSUPPORTED = 8,
};
constexpr std::uint32_t kOeffnenSchreiben = 0x02 | 0x08 | 0x10; // WRITE, CREAT, TRUNC
constexpr std::uint32_t kAttrRechte = 0x04;

// A request or answer being built: big-endian numbers and length-prefixed strings.
struct Paket {
    std::string bytes;
    Paket& U8(std::uint8_t wert)
    {
        bytes += static_cast<char>(wert);
        return *this;
    }
    Paket& U32(std::uint32_t wert)
    {
        for (int i = 3; i >= 0; --i) {
            bytes += static_cast<char>((wert >> (8 * i)) & 0xFF);
        }
        return *this;
    }
    Paket& U64(std::uint64_t wert)
    {
        U32(static_cast<std::uint32_t>(wert >> 32));
        return U32(static_cast<std::uint32_t>(wert));
    }
    Paket& Text(std::string_view text)
    {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes += text;
        return *this;
    }
};

// An answer being read; `gut` turns false on anything short.
struct Leser {
    std::string_view rest;
    bool gut = true;
    std::uint32_t U32()
    {
        if (rest.size() < 4) {
            gut = false;
            rest = {};
            return 0;
        }
        std::uint32_t wert = 0;
        for (int i = 0; i < 4; ++i) {
            wert = (wert << 8) | static_cast<unsigned char>(rest[static_cast<std::size_t>(i)]);
        }
        rest.remove_prefix(4);
        return wert;
    }
    std::uint64_t U64()
    {
        const std::uint64_t oben = U32();
        return (oben << 32) | U32();
    }
    std::string_view Text()
    {
        const std::uint32_t laenge = U32();
        if (!gut || rest.size() < laenge) {
            gut = false;
            rest = {};
            return {};
        }
        const std::string_view text = rest.substr(0, laenge);
        rest.remove_prefix(laenge);
        return text;
    }
};

// One answer: its type, the id it answers and the rest.
struct Antwort {
    std::uint8_t typ = 0;
    std::uint32_t id = 0;
    std::string daten;
    // STATUS: the code (other answers: FX_OK) and the server's words.
    std::uint32_t Code() const
    {
        if (typ != FXP_STATUS) {
            return FX_OK;
        }
        Leser leser{daten};
        return leser.U32();
    }
};

// File attributes: present, and a folder or not.
struct Art {
    bool da = false;
    bool ordner = false;
};

// The type as ssh-keygen -l shows it.
std::string Schluesselart(ssh_key schluessel)
{
    switch (ssh_key_type(schluessel)) {
    case SSH_KEYTYPE_ED25519:
        return "ED25519";
    case SSH_KEYTYPE_ECDSA:
    case SSH_KEYTYPE_ECDSA_P256:
    case SSH_KEYTYPE_ECDSA_P384:
    case SSH_KEYTYPE_ECDSA_P521:
        return "ECDSA";
    case SSH_KEYTYPE_RSA:
        return "RSA";
    case SSH_KEYTYPE_DSS:
        return "DSA";
    default:
        break;
    }
    const char* name = ssh_key_type_to_char(ssh_key_type(schluessel));
    return name ? name : "";
}

bool Enthaelt(std::string_view text, std::string_view teil)
{
    return text.find(teil) != std::string_view::npos;
}

Art ArtLesen(const Antwort& antwort)
{
    if (antwort.typ != FXP_ATTRS) {
        return {};
    }
    Leser leser{antwort.daten};
    const std::uint32_t flags = leser.U32();
    if (flags & 0x1) {
        leser.U64();
    }
    if (flags & 0x2) {
        leser.U32();
        leser.U32();
    }
    std::uint32_t rechte = 0;
    if (flags & kAttrRechte) {
        rechte = leser.U32();
    }
    return {leser.gut, leser.gut && (rechte & S_IFMT) == S_IFDIR};
}

struct Schluesselfreigabe {
    void operator()(ssh_key schluessel) const { ssh_key_free(schluessel); }
};
using Schluessel = std::unique_ptr<std::remove_pointer_t<ssh_key>, Schluesselfreigabe>;

class Sftp final : public Sitzung {
public:
    Sftp(const Ziel& ziel, const Einrichtung& einrichtung, const Zugang& zugang)
        : ziel_(ziel), einrichtung_(einrichtung), zugang_(zugang), ssh_(ssh_new())
    {
        // The folder of the address; "/~/…" names it below the login folder.
        if (ziel.pfad == "/~") {
            basis_ = ".";
        } else if (ziel.pfad.starts_with("/~/")) {
            basis_ = ziel.pfad.substr(3);
        } else {
            basis_ = ziel.pfad;
        }
    }
    ~Sftp() override
    {
        if (kanal_) {
            ssh_channel_close(kanal_);
            ssh_channel_free(kanal_);
        }
        if (ssh_) {
            if (ssh_is_connected(ssh_)) {
                ssh_disconnect(ssh_);
            }
            ssh_free(ssh_);
        }
    }
    Sftp(const Sftp&) = delete;
    Sftp& operator=(const Sftp&) = delete;

    bool Bereit() const override { return ssh_ != nullptr; }

    Ergebnis Testen() override
    {
        if (auto stopp = Anmelden()) {
            return *stopp;
        }
        const auto art = Abfragen(FXP_STAT, basis_);
        if (!art) {
            return Abgerissen("Der Ordner „" + ziel_.pfad + "“ ließ sich nicht ansehen.");
        }
        if (art->da) {
            return Gut();
        }
        if (status_ != FX_NO_SUCH_FILE) {
            return StatusFehler("Der Ordner „" + ziel_.pfad + "“ ist auf dem Server nicht lesbar.");
        }
        if (auto oben = OberstesFehlt(basis_)) {
            return *oben;
        }
        Ergebnis ergebnis = Gut();
        ergebnis.detail = "Den Ordner „" + ziel_.pfad +
                          "“ gibt es auf dem Server noch nicht; beim Hochladen wird er angelegt.";
        return ergebnis;
    }

    Ergebnis Senden(const std::string& relativ, std::FILE* ein, std::uint64_t groesse) override
    {
        // One file alone: a series of one, without reading it twice.
        (void)relativ;
        (void)ein;
        (void)groesse;
        return Mit(Ausgang::Fehler, "Interner Fehler: SFTP sendet nur Reihen.");
    }

    Ergebnis Loeschen(const std::string& relativ) override
    {
        if (auto stopp = Anmelden()) {
            return *stopp;
        }
        const std::string pfad = Verbinden(basis_, relativ);
        const auto code = Befehl(Paket().Text(pfad), FXP_REMOVE);
        if (!code) {
            return Abgerissen("Die alte Datei „" + pfad + "“ ließ sich nicht löschen.");
        }
        if (*code == FX_OK || *code == FX_NO_SUCH_FILE) {
            return Gut();
        }
        return StatusFehler("Die alte Datei „" + pfad +
                            "“ ließ sich auf dem Server nicht löschen.");
    }

    Ergebnis Reihe(const std::vector<Auftrag>& auftraege, const Reihenruf& ruf) override
    {
        if (auto stopp = Anmelden()) {
            return *stopp;
        }
        ruf_ = &ruf;
        std::deque<Datei> dateien; // stable addresses
        std::size_t naechste = 0, laufend = 0;
        int stufe = auftraege.empty() ? 0 : auftraege.front().stufe;
        std::optional<Ergebnis> erster;
        const auto scheitern = [&](Ergebnis fehler) {
            if (!erster) {
                erster = std::move(fehler);
            }
        };
        for (;;) {
            while (!erster && naechste < auftraege.size() && laufend < kTiefe &&
                   (auftraege[naechste].stufe == stufe || laufend == 0)) {
                stufe = auftraege[naechste].stufe;
                if (!ruf.beginnt(naechste)) {
                    scheitern(Mit(Ausgang::Abgebrochen, {}));
                    break;
                }
                Datei& datei = dateien.emplace_back();
                datei.index = naechste;
                datei.auftrag = &auftraege[naechste++];
                Ergebnis fehler;
                datei.ein = webspace::Oeffnen(datei.auftrag->datei, fehler);
                if (!datei.ein) {
                    scheitern(fehler);
                    break;
                }
                Vorbereiten(datei);
                if (!FernOeffnen(datei)) {
                    scheitern(Abgerissen("„" + datei.ziel + "“ ließ sich nicht senden."));
                    break;
                }
                ++laufend;
            }
            if (laufend == 0) {
                break;
            }
            auto antwort = NaechsteAntwort();
            if (!antwort) {
                // The connection is gone: nothing on its way arrives.
                scheitern(Abgerissen("Die Übertragung brach ab."));
                break;
            }
            const auto wer = wartend_.find(antwort->id);
            if (wer == wartend_.end()) {
                continue;
            }
            Datei& datei = *wer->second;
            wartend_.erase(wer);
            if (!Weiter(datei, *antwort)) {
                scheitern(Abgerissen("„" + datei.ziel + "“ ließ sich nicht senden."));
                break;
            }
            if (datei.zustand == Zustand::Fertig || datei.zustand == Zustand::Gescheitert) {
                --laufend;
                datei.ein.reset();
                if (datei.zustand == Zustand::Fertig) {
                    ruf.angekommen(datei.index);
                } else {
                    scheitern(datei.fehler);
                }
            }
            if (abgebrochen_) {
                scheitern(Mit(Ausgang::Abgebrochen, {}));
            }
        }
        ruf_ = nullptr;
        return erster ? *erster : Gut();
    }

private:
    enum class Zustand { Oeffnen, Schreiben, Umbenennen, Fertig, Gescheitert };

    struct Datei {
        std::size_t index = 0;
        const Auftrag* auftrag = nullptr;
        Eingabe ein;
        std::string ziel, ordner, name, unterwegs, handle;
        Zustand zustand = Zustand::Oeffnen;
        int offen = 0; // requests without an answer yet
        std::uint32_t schreibcode = FX_OK;
        std::string schreibtext;
        bool ordnerVersucht = false;
        Ergebnis fehler;
    };

    Ergebnis Gut() const
    {
        Ergebnis ergebnis;
        ergebnis.fingerabdruck = gezeigt_;
        ergebnis.schluesselart = art_;
        return ergebnis;
    }
    Ergebnis Mit(Ausgang ausgang, std::string detail) const
    {
        Ergebnis ergebnis = Gut();
        ergebnis.ausgang = ausgang;
        ergebnis.detail = std::move(detail);
        return ergebnis;
    }

    std::string SshText() const
    {
        const char* text = ssh_get_error(ssh_);
        return text && *text ? std::string(" (") + text + ")" : std::string();
    }

    // A failure of the SSH connection itself (no SFTP answer): the link or the server
    // gone, or silent beyond the time-out.
    Ergebnis Verbindungsfehler(const std::string& satz) const
    {
        const std::string text = ssh_get_error(ssh_) ? ssh_get_error(ssh_) : "";
        if (zeitUm_ || Enthaelt(text, "imeout") || Enthaelt(text, "timed out")) {
            return Mit(Ausgang::Zeitueberschreitung, {});
        }
        return Mit(Ausgang::Fehler,
                   satz + " Die Verbindung zum Server ist abgebrochen." + SshText());
    }
    Ergebnis Abgerissen(const std::string& satz) const { return Verbindungsfehler(satz); }

    // An SFTP request the server refused.
    Ergebnis StatusFehler(const std::string& satz) const
    {
        const std::string worte = statusText_.empty() ? std::string() : " (" + statusText_ + ")";
        switch (status_) {
        case FX_PERMISSION_DENIED:
            return Mit(Ausgang::Fehler,
                       satz + " Der Server erlaubt es nicht (keine Berechtigung)." + worte);
        case FX_NO_SUCH_FILE:
            return Mit(Ausgang::Fehler, satz + " Der Ordner dafür fehlt." + worte);
        case FX_OP_UNSUPPORTED:
            return Mit(Ausgang::Fehler, satz + " Der Server kann das nicht." + worte);
        default:
            return Mit(Ausgang::Fehler, satz + " Der Server meldet einen Fehler (SFTP-Status " +
                                            std::to_string(status_) + ")." + worte);
        }
    }

    // ---- The SFTP channel ------------------------------------------------------------

    bool Schreiben(const Paket& paket)
    {
        Paket ganz;
        ganz.U32(static_cast<std::uint32_t>(paket.bytes.size()));
        ganz.bytes += paket.bytes;
        std::size_t fertig = 0;
        while (fertig < ganz.bytes.size()) {
            const int n = ssh_channel_write(kanal_, ganz.bytes.data() + fertig,
                                            static_cast<std::uint32_t>(ganz.bytes.size() - fertig));
            if (n <= 0) {
                return false;
            }
            fertig += static_cast<std::size_t>(n);
        }
        return true;
    }

    // The next whole packet from the server; nothing when the connection broke or stayed
    // silent beyond the time-out.
    std::optional<Antwort> Lesen()
    {
        for (;;) {
            if (eingang_.size() >= 4) {
                Leser leser{eingang_};
                const std::uint32_t laenge = leser.U32();
                if (laenge < 1 || laenge > kHoechstesPaket) {
                    return std::nullopt;
                }
                if (eingang_.size() >= 4 + static_cast<std::size_t>(laenge)) {
                    Antwort antwort;
                    antwort.typ = static_cast<std::uint8_t>(eingang_[4]);
                    Leser rest{std::string_view(eingang_).substr(5, laenge - 1)};
                    if (antwort.typ != FXP_VERSION) {
                        antwort.id = rest.U32();
                    }
                    antwort.daten = std::string(rest.rest);
                    eingang_.erase(0, 4 + static_cast<std::size_t>(laenge));
                    return antwort;
                }
            }
            std::array<char, 64 * 1024> puffer{};
            const int n = ssh_channel_read_timeout(kanal_, puffer.data(),
                                                   static_cast<std::uint32_t>(puffer.size()), 0,
                                                   Zeitgrenze() * 1000);
            if (n > 0) {
                eingang_.append(puffer.data(), static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0 && !ssh_channel_is_eof(kanal_) && ssh_is_connected(ssh_)) {
                zeitUm_ = true;
            }
            return std::nullopt;
        }
    }

    std::optional<Antwort> NaechsteAntwort()
    {
        if (!liegen_.empty()) {
            Antwort antwort = std::move(liegen_.begin()->second);
            liegen_.erase(liegen_.begin());
            return antwort;
        }
        return Lesen();
    }

    // Sends a request; its id, or nothing when the connection broke.
    std::optional<std::uint32_t> Anfrage(std::uint8_t typ, const Paket& rest)
    {
        const std::uint32_t id = naechsteId_++;
        Paket paket;
        paket.U8(typ).U32(id);
        paket.bytes += rest.bytes;
        if (!Schreiben(paket)) {
            return std::nullopt;
        }
        return id;
    }

    // The answer to `id`; the answers to other requests read meanwhile wait in `liegen_`.
    std::optional<Antwort> Warten(std::uint32_t id)
    {
        for (;;) {
            if (const auto da = liegen_.find(id); da != liegen_.end()) {
                Antwort antwort = std::move(da->second);
                liegen_.erase(da);
                return antwort;
            }
            auto antwort = Lesen();
            if (!antwort) {
                return std::nullopt;
            }
            if (antwort->id == id) {
                return antwort;
            }
            liegen_.emplace(antwort->id, std::move(*antwort));
        }
    }

    void StatusMerken(const Antwort& antwort)
    {
        status_ = antwort.Code();
        statusText_.clear();
        if (antwort.typ == FXP_STATUS) {
            Leser leser{antwort.daten};
            leser.U32();
            statusText_ = std::string(leser.Text());
        }
    }

    // A request answered by a status: its code, or nothing when the connection broke.
    std::optional<std::uint32_t> Befehl(const Paket& rest, std::uint8_t typ)
    {
        const auto id = Anfrage(typ, rest);
        const auto antwort = id ? Warten(*id) : std::nullopt;
        if (!antwort) {
            return std::nullopt;
        }
        StatusMerken(*antwort);
        if (antwort->typ != FXP_STATUS) {
            status_ = FX_BAD_MESSAGE;
        }
        return status_;
    }

    // STAT or LSTAT of `pfad`; nothing when the connection broke.
    std::optional<Art> Abfragen(std::uint8_t typ, const std::string& pfad)
    {
        const auto id = Anfrage(typ, Paket().Text(pfad));
        const auto antwort = id ? Warten(*id) : std::nullopt;
        if (!antwort) {
            return std::nullopt;
        }
        StatusMerken(*antwort);
        return ArtLesen(*antwort);
    }

    std::optional<std::uint32_t> Umbenennen(const std::string& alt, const std::string& neu)
    {
        return Befehl(Paket().Text(alt).Text(neu), FXP_RENAME);
    }

    // Starts SFTP on a channel of the connection: version 3 and the server's extensions.
    bool SftpStarten()
    {
        kanal_ = ssh_channel_new(ssh_);
        if (!kanal_ || ssh_channel_open_session(kanal_) != SSH_OK ||
            ssh_channel_request_subsystem(kanal_, "sftp") != SSH_OK) {
            return false;
        }
        Paket init;
        init.U8(FXP_INIT).U32(3);
        if (!Schreiben(init)) {
            return false;
        }
        const auto version = Lesen();
        if (!version || version->typ != FXP_VERSION) {
            return false;
        }
        Leser leser{version->daten};
        leser.U32(); // the server's version
        while (leser.gut && !leser.rest.empty()) {
            const std::string_view name = leser.Text();
            const std::string_view daten = leser.Text();
            if (leser.gut && name == "posix-rename@openssh.com" && daten == "1") {
                posixRename_ = !sftp_pruefung::ohnePosixRename;
            }
        }
        // The login folder, for the messages about folders at the top.
        const auto id = Anfrage(FXP_REALPATH, Paket().Text("."));
        const auto name = id ? Warten(*id) : std::nullopt;
        if (!name) {
            return false;
        }
        if (name->typ == FXP_NAME) {
            Leser namen{name->daten};
            if (namen.U32() >= 1) {
                anmeldeordner_ = std::string(namen.Text());
            }
        }
        return true;
    }

    // Connects, checks the host key, logs in and starts SFTP, once; the outcome that
    // stops, if any.
    std::optional<Ergebnis> Anmelden()
    {
        if (bereit_) {
            return std::nullopt;
        }
        if (gescheitert_) {
            return gescheitert_;
        }
        gescheitert_ = Verbindungsaufbau();
        return gescheitert_;
    }

    std::optional<Ergebnis> Verbindungsaufbau()
    {
        std::string host = ziel_.host;
        if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
            host = host.substr(1, host.size() - 2);
        }
        const unsigned int port = static_cast<unsigned int>(
            ziel_.port ? ziel_.port : ArtVon(Protokoll::Sftp).standardport);
        long sekunden = Verbindungsgrenze();
        const int aus = 0;
        ssh_options_set(ssh_, SSH_OPTIONS_HOST, host.c_str());
        ssh_options_set(ssh_, SSH_OPTIONS_PORT, &port);
        if (!ziel_.benutzer.empty()) {
            ssh_options_set(ssh_, SSH_OPTIONS_USER, ziel_.benutzer.c_str());
        }
        // Neither ~/.ssh/config nor known_hosts: the accepted fingerprint decides.
        ssh_options_set(ssh_, SSH_OPTIONS_PROCESS_CONFIG, &aus);
        ssh_options_set(ssh_, SSH_OPTIONS_KNOWNHOSTS, "/dev/null");
        ssh_options_set(ssh_, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null");
        ssh_options_set(ssh_, SSH_OPTIONS_HOSTKEYS, kHostschluesselArten);
        ssh_options_set(ssh_, SSH_OPTIONS_TIMEOUT, &sekunden);
        const int nodelay = 1;
        ssh_options_set(ssh_, SSH_OPTIONS_NODELAY, &nodelay);
        if (ssh_connect(ssh_) != SSH_OK) {
            const std::string text = ssh_get_error(ssh_) ? ssh_get_error(ssh_) : "";
            if (Enthaelt(text, "resolve") || Enthaelt(text, "not known")) {
                return Mit(Ausgang::HostUnbekannt, {});
            }
            if (Enthaelt(text, "refused")) {
                return Mit(Ausgang::Verweigert, {});
            }
            return Verbindungsfehler("Die SSH-Verbindung kam nicht zustande.");
        }
        // The host key, before anything else goes to the server.
        ssh_key roh = nullptr;
        if (ssh_get_server_publickey(ssh_, &roh) != SSH_OK) {
            return Verbindungsfehler("Der Server zeigte keinen Schlüssel.");
        }
        const Schluessel schluessel(roh);
        unsigned char* summe = nullptr;
        std::size_t laenge = 0;
        if (ssh_get_publickey_hash(schluessel.get(), SSH_PUBLICKEY_HASH_SHA256, &summe, &laenge) !=
            SSH_OK) {
            return Mit(Ausgang::Fehler, "Der Schlüssel des Servers ist nicht lesbar.");
        }
        // As ssh-keygen -l shows it: "SHA256:" and Base64 without padding.
        gezeigt_ = "SHA256:" +
                   Base64(std::string_view(reinterpret_cast<const char*>(summe), laenge), false);
        ssh_clean_pubkey_hash(&summe);
        art_ = Schluesselart(schluessel.get());
        if (einrichtung_.fingerabdruck.empty()) {
            return Mit(Ausgang::HostschluesselUnbekannt, {});
        }
        if (gezeigt_ != einrichtung_.fingerabdruck) {
            return Mit(Ausgang::HostschluesselGeaendert, {});
        }
        if (auto stopp = Anmeldung()) {
            return stopp;
        }
        // From here on the transfer's time-out.
        sekunden = Zeitgrenze();
        ssh_options_set(ssh_, SSH_OPTIONS_TIMEOUT, &sekunden);
        if (!SftpStarten()) {
            return Verbindungsfehler(
                "Der Server bietet kein SFTP an (nur eine Anmeldung per SSH?).");
        }
        bereit_ = true;
        return std::nullopt;
    }

    // The login: the key file, else the password (then keyboard-interactive with it),
    // else the user's usual keys as ssh tries them.
    std::optional<Ergebnis> Anmeldung()
    {
        fs::path schluesseldatei = einrichtung_.schluesseldatei;
        std::vector<fs::path> kandidaten;
        if (!schluesseldatei.empty()) {
            kandidaten.push_back(schluesseldatei);
        } else if (zugang_.passwort.empty()) {
            if (const char* heim = std::getenv("HOME")) {
                for (const char* name : {"id_ed25519", "id_rsa"}) {
                    std::error_code fehler;
                    if (fs::is_regular_file(fs::path(heim) / ".ssh" / name, fehler)) {
                        kandidaten.push_back(fs::path(heim) / ".ssh" / name);
                    }
                }
            }
        }
        int antwort = SSH_AUTH_DENIED;
        if (!kandidaten.empty()) {
            for (const auto& datei : kandidaten) {
                ssh_key roh = nullptr;
                if (ssh_pki_import_privkey_file(datei.c_str(),
                                                zugang_.passwort.empty() ? nullptr
                                                                         : zugang_.passwort.c_str(),
                                                nullptr, nullptr, &roh) != SSH_OK) {
                    if (!schluesseldatei.empty()) {
                        return Mit(
                            Ausgang::AnmeldungFalsch,
                            "Die Schlüsseldatei „" + datei.string() +
                                "“ ließ sich nicht lesen (oder die Passphrase stimmt nicht).");
                    }
                    continue;
                }
                const Schluessel schluessel(roh);
                antwort = ssh_userauth_publickey(ssh_, nullptr, schluessel.get());
                if (antwort != SSH_AUTH_DENIED && antwort != SSH_AUTH_PARTIAL) {
                    break;
                }
            }
        } else {
            antwort = ssh_userauth_password(ssh_, nullptr, zugang_.passwort.c_str());
            if (antwort == SSH_AUTH_DENIED) {
                antwort = ssh_userauth_kbdint(ssh_, nullptr, nullptr);
                for (int runde = 0; antwort == SSH_AUTH_INFO && runde < 5; ++runde) {
                    const int fragen = ssh_userauth_kbdint_getnprompts(ssh_);
                    for (int i = 0; i < fragen; ++i) {
                        ssh_userauth_kbdint_setanswer(ssh_, static_cast<unsigned int>(i),
                                                      zugang_.passwort.c_str());
                    }
                    antwort = ssh_userauth_kbdint(ssh_, nullptr, nullptr);
                }
            }
        }
        switch (antwort) {
        case SSH_AUTH_SUCCESS:
            return std::nullopt;
        case SSH_AUTH_DENIED:
        case SSH_AUTH_PARTIAL:
        case SSH_AUTH_INFO:
            return Mit(Ausgang::AnmeldungFalsch, {});
        default:
            // No answer to the login at all: the server or the link went away during it,
            // which says nothing about the password.
            return Verbindungsfehler("Der Server hat die Verbindung während der Anmeldung "
                                     "beendet; das sagt nichts über Passwort oder Schlüssel.");
        }
    }

    // The address's folder lies at the top of a login that is not shut in (the login
    // folder is not "/") and its first part is missing there: the user most likely means
    // a folder in the login folder. Nothing is made at the top of such a server.
    std::optional<Ergebnis> OberstesFehlt(const std::string& ordner)
    {
        if (!ordner.starts_with('/') || anmeldeordner_.empty() || anmeldeordner_ == "/") {
            return std::nullopt;
        }
        const auto ende = ordner.find('/', 1);
        const std::string oben = ordner.substr(0, ende);
        const auto art = Abfragen(FXP_STAT, oben);
        if (!art || art->da) {
            return std::nullopt;
        }
        Ziel imAnmeldeordner = ziel_;
        imAnmeldeordner.pfad = "/~" + ziel_.pfad;
        return Mit(Ausgang::Fehler,
                   "Den Ordner „" + oben +
                       "“ gibt es auf dem Server nicht. Der Ordner der Adresse zählt ab der "
                       "obersten Ebene des Servers, die Anmeldung landet aber in „" +
                       anmeldeordner_ +
                       "“. Liegt der Ordner dort, die Adresse mit /~/ schreiben: " +
                       Adresse(imAnmeldeordner));
    }

    // Makes `ordner` and its missing parents, parents first.
    std::optional<Ergebnis> OrdnerAnlegen(const std::string& ordner)
    {
        if (angelegt_.contains(ordner)) {
            return std::nullopt;
        }
        if (auto oben = OberstesFehlt(ordner)) {
            return oben;
        }
        std::string pfad = ordner.starts_with('/') ? "" : ".";
        std::size_t anfang = ordner.starts_with('/') ? 1 : 0;
        while (anfang <= ordner.size()) {
            auto ende = ordner.find('/', anfang);
            if (ende == std::string::npos) {
                ende = ordner.size();
            }
            const std::string teil = ordner.substr(anfang, ende - anfang);
            anfang = ende + 1;
            if (teil.empty() || teil == ".") {
                continue;
            }
            pfad = pfad.empty() ? "/" + teil : pfad + "/" + teil;
            if (angelegt_.contains(pfad)) {
                continue;
            }
            const auto code = Befehl(Paket().Text(pfad).U32(kAttrRechte).U32(0755), FXP_MKDIR);
            if (!code) {
                return Abgerissen("Der Ordner „" + pfad + "“ ließ sich nicht anlegen.");
            }
            if (*code != FX_OK) {
                const std::uint32_t mkdirCode = status_;
                const std::string mkdirText = statusText_;
                const auto art = Abfragen(FXP_STAT, pfad);
                if (!art) {
                    return Abgerissen("Der Ordner „" + pfad + "“ ließ sich nicht anlegen.");
                }
                if (!art->ordner) {
                    status_ = mkdirCode;
                    statusText_ = mkdirText;
                    const std::string wo = ziel_.pfad.starts_with("/~") && !anmeldeordner_.empty()
                                               ? " (im Anmeldeordner „" + anmeldeordner_ + "“)"
                                               : "";
                    return StatusFehler("Der Ordner „" + pfad + "“" + wo +
                                        " ließ sich auf dem Server nicht anlegen.");
                }
            }
            angelegt_.insert(pfad);
        }
        angelegt_.insert(ordner);
        return std::nullopt;
    }

    // ---- One file of a series, step by step --------------------------------------------

    void Vorbereiten(Datei& datei)
    {
        datei.ziel = Verbinden(basis_, datei.auftrag->relativ);
        const auto schnitt = datei.ziel.rfind('/');
        datei.ordner = schnitt == std::string::npos ? "."
                       : schnitt == 0               ? "/"
                                                    : datei.ziel.substr(0, schnitt);
        datei.name = datei.ziel.substr(schnitt == std::string::npos ? 0 : schnitt + 1);
        datei.unterwegs = Verbinden(datei.ordner, std::string(kUnterwegs) + datei.name);
    }

    bool Warte(Datei& datei, std::optional<std::uint32_t> id)
    {
        if (!id) {
            return false;
        }
        wartend_[*id] = &datei;
        ++datei.offen;
        return true;
    }

    // OPEN of the temporary name (created or emptied).
    bool FernOeffnen(Datei& datei)
    {
        datei.zustand = Zustand::Oeffnen;
        return Warte(
            datei,
            Anfrage(
                FXP_OPEN,
                Paket().Text(datei.unterwegs).U32(kOeffnenSchreiben).U32(kAttrRechte).U32(0644)));
    }

    void Scheitern(Datei& datei, Ergebnis fehler)
    {
        datei.zustand = Zustand::Gescheitert;
        datei.fehler = std::move(fehler);
    }

    // The next step of `datei` after `antwort`; false when the connection broke.
    bool Weiter(Datei& datei, const Antwort& antwort)
    {
        --datei.offen;
        switch (datei.zustand) {
        case Zustand::Oeffnen:
            if (antwort.typ == FXP_HANDLE) {
                Leser leser{antwort.daten};
                datei.handle = std::string(leser.Text());
                return AllesSchreiben(datei);
            }
            StatusMerken(antwort);
            // The folder missing: made once (other files on their way into it asked
            // before it was there), then the file again.
            if (status_ == FX_NO_SUCH_FILE && !datei.ordnerVersucht) {
                datei.ordnerVersucht = true;
                if (auto fehler = OrdnerAnlegen(datei.ordner)) {
                    Scheitern(datei, *fehler);
                    return true;
                }
                return FernOeffnen(datei);
            }
            Scheitern(datei, StatusFehler("Die Datei „" + datei.unterwegs +
                                          "“ ließ sich auf dem Server nicht anlegen."));
            return true;
        case Zustand::Schreiben: {
            const std::uint32_t code = antwort.Code();
            if (code != FX_OK && datei.schreibcode == FX_OK) {
                StatusMerken(antwort);
                datei.schreibcode = code;
                datei.schreibtext = statusText_;
            }
            if (datei.offen > 0) {
                return true;
            }
            if (datei.schreibcode != FX_OK) {
                status_ = datei.schreibcode;
                statusText_ = datei.schreibtext;
                // OpenSSH's sftp-server answers a full disk or quota with the plain
                // failure status, which nothing else on a write causes.
                if (datei.schreibcode == FX_FAILURE) {
                    Scheitern(datei, Mit(Ausgang::ServerVoll,
                                         "Der Server nahm „" + datei.unterwegs +
                                             "“ nicht an (SFTP-Fehler beim Schreiben)."));
                } else {
                    Scheitern(datei, StatusFehler("Die Datei „" + datei.unterwegs +
                                                  "“ ließ sich auf dem Server nicht schreiben."));
                }
                return true;
            }
            angelegt_.insert(datei.ordner);
            if (posixRename_) {
                // One step: the new file replaces the old page, which is never absent.
                datei.zustand = Zustand::Umbenennen;
                return Warte(datei, Anfrage(FXP_EXTENDED, Paket()
                                                              .Text("posix-rename@openssh.com")
                                                              .Text(datei.unterwegs)
                                                              .Text(datei.ziel)));
            }
            const auto ergebnis = Einsetzen(datei);
            if (!ergebnis) {
                return false;
            }
            if (ergebnis->ausgang == Ausgang::Ok) {
                datei.zustand = Zustand::Fertig;
            } else {
                Scheitern(datei, *ergebnis);
            }
            return true;
        }
        case Zustand::Umbenennen:
            StatusMerken(antwort);
            if (status_ == FX_OK) {
                datei.zustand = Zustand::Fertig;
            } else {
                Scheitern(datei, StatusFehler("„" + datei.unterwegs + "“ ließ sich nicht in „" +
                                              datei.ziel + "“ umbenennen."));
            }
            return true;
        case Zustand::Fertig:
        case Zustand::Gescheitert:
            return true;
        }
        return true;
    }

    // Every WRITE of the file and its CLOSE at once, without waiting for the answers:
    // the server handles them in order, and the rename waits for all of them.
    bool AllesSchreiben(Datei& datei)
    {
        datei.zustand = Zustand::Schreiben;
        std::array<char, kBlock> puffer{};
        std::uint64_t stelle = 0;
        for (;;) {
            const std::size_t gelesen =
                std::fread(puffer.data(), 1, puffer.size(), datei.ein.get());
            if (gelesen == 0) {
                break;
            }
            if (!Warte(datei,
                       Anfrage(FXP_WRITE, Paket()
                                              .Text(datei.handle)
                                              .U64(stelle)
                                              .Text(std::string_view(puffer.data(), gelesen))))) {
                return false;
            }
            stelle += gelesen;
            if (ruf_ && !ruf_->bytes(datei.index, gelesen)) {
                abgebrochen_ = true;
            }
        }
        if (std::ferror(datei.ein.get())) {
            datei.schreibcode = FX_BAD_MESSAGE;
            datei.schreibtext = "die Datei ließ sich hier nicht zu Ende lesen";
        }
        return Warte(datei, Anfrage(FXP_CLOSE, Paket().Text(datei.handle)));
    }

    // A server without posix-rename: the plain rename, which OpenSSH refuses over an
    // existing file; then the old page aside, the new one in, the aside copy deleted,
    // and the old page back on any failure. Nothing when the connection broke.
    std::optional<Ergebnis> Einsetzen(const Datei& datei)
    {
        const auto nichtUmbenannt = [&] {
            return "„" + datei.unterwegs + "“ ließ sich nicht in „" + datei.ziel + "“ umbenennen.";
        };
        auto code = Umbenennen(datei.unterwegs, datei.ziel);
        if (!code) {
            return std::nullopt;
        }
        if (*code == FX_OK) {
            return Gut();
        }
        const std::uint32_t erstCode = status_;
        const std::string erstText = statusText_;
        const auto art = Abfragen(FXP_LSTAT, datei.ziel);
        if (!art) {
            return std::nullopt;
        }
        if (!art->da) {
            status_ = erstCode;
            statusText_ = erstText;
            return StatusFehler(nichtUmbenannt());
        }
        const std::string beiseite = Verbinden(datei.ordner, std::string(kBeiseite) + datei.name);
        if (!Befehl(Paket().Text(beiseite), FXP_REMOVE)) { // a broken upload's leftover
            return std::nullopt;
        }
        code = Umbenennen(datei.ziel, beiseite);
        if (!code) {
            return std::nullopt;
        }
        if (*code != FX_OK) {
            return StatusFehler("Die alte Datei „" + datei.ziel + "“ ließ sich nicht ersetzen.");
        }
        const bool scheitert = sftp_pruefung::einsetzenScheitert.exchange(false);
        code = scheitert ? std::optional<std::uint32_t>(FX_FAILURE)
                         : Umbenennen(datei.unterwegs, datei.ziel);
        if (!code || *code != FX_OK) {
            Ergebnis fehler =
                code ? StatusFehler(nichtUmbenannt()) : Verbindungsfehler(nichtUmbenannt());
            // The old page back in its place.
            const auto zurueck = code ? Umbenennen(beiseite, datei.ziel) : std::nullopt;
            if (!zurueck || *zurueck != FX_OK) {
                fehler.detail +=
                    " Die alte Seite liegt noch als „" + beiseite + "“ auf dem Server.";
            }
            return fehler;
        }
        if (!Befehl(Paket().Text(beiseite), FXP_REMOVE)) {
            return std::nullopt;
        }
        return Gut();
    }

    const Ziel& ziel_;
    const Einrichtung& einrichtung_;
    const Zugang& zugang_;
    ssh_session ssh_;
    ssh_channel kanal_ = nullptr;
    bool bereit_ = false;
    std::optional<Ergebnis> gescheitert_;
    std::string basis_, gezeigt_, art_, anmeldeordner_;
    bool posixRename_ = false;
    bool zeitUm_ = false;
    bool abgebrochen_ = false;
    std::set<std::string> angelegt_;
    std::string eingang_;
    std::uint32_t naechsteId_ = 1;
    std::map<std::uint32_t, Antwort> liegen_;
    std::map<std::uint32_t, Datei*> wartend_;
    std::uint32_t status_ = FX_OK;
    std::string statusText_;
    const Reihenruf* ruf_ = nullptr;
};

} // namespace

std::unique_ptr<Sitzung> SftpSitzung(const Ziel& ziel, const Einrichtung& einrichtung,
                                     const Zugang& zugang)
{
    return std::make_unique<Sftp>(ziel, einrichtung, zugang);
}

} // namespace vespera::webspace
