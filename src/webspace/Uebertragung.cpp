// The upload: which files go, in which order, over one connection per upload reused for
// every file (SFTP on libssh in SftpSitzung.cpp; FTP, FTPS and WebDAV on libcurl here),
// each to a temporary name beside its place and renamed over the old one; then what this
// program uploaded earlier and the output no longer has is removed.
#include "webspace/Hochladestand.h"
#include "webspace/Protokolle.h"
#include "webspace/Pruefsumme.h"
#include "webspace/Sitzung.h"
#include "webspace/Webspace.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace vespera::webspace {

namespace fs = std::filesystem;

namespace {

std::atomic<int> zeitgrenze{60};

bool Tls(Protokoll p)
{
    return ArtVon(p).tls;
}
bool Dav(Protokoll p)
{
    return ArtVon(p).dav;
}

// Every byte but the unreserved ones and "/" percent-encoded, for the URL.
std::string UrlPfad(std::string_view pfad)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string aus;
    for (char c : pfad) {
        const auto b = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            aus += c;
        } else {
            aus += '%';
            aus += kHex[b >> 4];
            aus += kHex[b & 15];
        }
    }
    return aus;
}

struct Listenfreigabe {
    void operator()(curl_slist* liste) const { curl_slist_free_all(liste); }
};
using Liste = std::unique_ptr<curl_slist, Listenfreigabe>;

Liste ListeAus(std::initializer_list<std::string> zeilen)
{
    curl_slist* liste = nullptr;
    for (const auto& zeile : zeilen) {
        liste = curl_slist_append(liste, zeile.c_str());
    }
    return Liste(liste);
}

size_t Verwerfen(char*, size_t groesse, size_t anzahl, void*)
{
    return groesse * anzahl;
}

size_t Lesen(char* puffer, size_t groesse, size_t anzahl, void* datei)
{
    return std::fread(puffer, groesse, anzahl, static_cast<std::FILE*>(datei));
}

int Spulen(void* datei, curl_off_t stelle, int herkunft)
{
    return fseeko(static_cast<std::FILE*>(datei), static_cast<off_t>(stelle), herkunft) == 0
               ? CURL_SEEKFUNC_OK
               : CURL_SEEKFUNC_FAIL;
}

// The WebDAV folders made or found in this upload, shared by its connections: one of
// them makes a folder while the others wait (two MKCOLs of one folder at once made
// rclone answer 423 to one of them).
struct Ordnerbestand {
    std::mutex sperre;
    std::set<std::string> angelegt;
};

// FTP, FTPS and WebDAV on one libcurl handle.
class Curl final : public Sitzung {
public:
    Curl(const Ziel& ziel, const Einrichtung& einrichtung, const Zugang& zugang,
         std::shared_ptr<Ordnerbestand> ordner)
        : ziel_(ziel), curl_(curl_easy_init()), ordner_(std::move(ordner))
    {
        const Protokollart& art = ArtVon(ziel.protokoll);
        const int port = ziel.port ? ziel.port : art.standardport;
        basis_ = std::string(art.urlSchema) + "://" + ziel.host + ":" + std::to_string(port);
        if (!curl_) {
            return;
        }
        CURL* c = curl_;
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext_);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, std::string(art.urlSchema).c_str());
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        const long sekunden = Zeitgrenze();
        // Connecting and the server's greeting: 15 s at most, so a wrong port (FTPS to an
        // implicit-TLS or SSH port, which never greet as FTP does) is told soon; after
        // the first answer the transfer's time-out.
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(Verbindungsgrenze()));
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         static_cast<long>(Verbindungsgrenze()));
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, sekunden);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Verwerfen);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Curl::Fortschrittsruf);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
        if (!ziel.benutzer.empty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, ziel.benutzer.c_str());
        }
        if (art.tls) {
            curl_easy_setopt(c, CURLOPT_CERTINFO, 1L);
            const auto summe =
                einrichtung.fingerabdruck.starts_with("SHA256:")
                    ? Base64Lesen(std::string_view(einrichtung.fingerabdruck).substr(7))
                    : std::nullopt;
            if (summe && summe->size() == 32) {
                // A certificate the user trusted by its fingerprint: the public key is
                // pinned, which TLS checks before any password is sent; the authorities
                // are not asked, as a self-signed certificate has none.
                pin_ = "sha256//" + Base64(*summe, true);
                curl_easy_setopt(c, CURLOPT_PINNEDPUBLICKEY, pin_.c_str());
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
            } else {
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
                curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
            }
        }
        if (ziel.protokoll == Protokoll::Ftps) {
            curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
            // Under TLS 1.3 the server may send session tickets on a data connection that
            // this libcurl never reads; closing it then resets the connection, and the
            // server drops the file's last bytes it had not read yet. TLS 1.2 sends none.
            curl_easy_setopt(
                c, CURLOPT_SSLVERSION,
                static_cast<long>(CURL_SSLVERSION_TLSv1_2) |
                    (static_cast<long>(CURL_SSLVERSION_TLSv1_2) << 16) /* ..._MAX_TLSv1_2 */);
        }
        if (!art.dav) {
            curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS,
                             static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
        } else {
            curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
            // HTTP/1.1: a PUT that the server answers early (404 for a missing folder)
            // broke the HTTP/2 stream under this libcurl; WebDAV needs nothing newer.
            curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        }
        curl_easy_setopt(c, CURLOPT_PASSWORD, zugang.passwort.c_str());
    }
    ~Curl() override
    {
        if (curl_) {
            curl_easy_cleanup(curl_);
        }
    }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    bool Bereit() const override { return curl_ != nullptr; }

    // Logs in and lists the target folder.
    Ergebnis Testen() override
    {
        if (Dav(ziel_.protokoll)) {
            Liste kopf = ListeAus({"Depth: 0"});
            const auto [code, status] = Anfrage("PROPFIND", Url(ziel_.pfad) + "/", kopf.get());
            if (code == CURLE_OK && status == 404) {
                return {Ausgang::Ok, {}, OrdnerFehlt(), 0, 0};
            }
            // nginx's WebDAV knows no PROPFIND: the login passed, which is what counts.
            if (code == CURLE_OK && (status == 405 || status == 501)) {
                return {};
            }
            return Einordnen(code, status);
        }
        Zuruecksetzen();
        curl_easy_setopt(curl_, CURLOPT_URL,
                         (Url(ziel_.pfad == "/" ? "" : ziel_.pfad) + "/").c_str());
        curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 1L);
        const CURLcode code = Ausfuehren();
        curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 0L);
        // Logged in, but the folder is not there (yet): the upload makes it.
        if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_REMOTE_ACCESS_DENIED) {
            return {Ausgang::Ok, {}, OrdnerFehlt(), 0, 0};
        }
        return Einordnen(code, Antwortcode());
    }

    Ergebnis Senden(const std::string& relativ, std::FILE* ein, std::uint64_t groesse) override
    {
        const std::string ziel = Verbinden(ziel_.pfad, relativ);
        const auto schnitt = ziel.rfind('/');
        const std::string ordner = schnitt == 0 ? "/" : ziel.substr(0, schnitt);
        const std::string name = ziel.substr(schnitt + 1);
        const std::string unterwegs = Verbinden(ordner, std::string(kUnterwegs) + name);
        if (Dav(ziel_.protokoll)) {
            // Folders before the first PUT into them: nginx answers a PUT into a missing
            // folder with 500, not with 409 as RFC 4918 asks.
            std::lock_guard<std::mutex> halt(ordner_->sperre);
            if (const auto fehler = OrdnerAnlegen(ordner)) {
                return *fehler;
            }
        }
        Zuruecksetzen();
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_, CURLOPT_READFUNCTION, &Lesen);
        curl_easy_setopt(curl_, CURLOPT_READDATA, ein);
        curl_easy_setopt(curl_, CURLOPT_SEEKFUNCTION, &Spulen);
        curl_easy_setopt(curl_, CURLOPT_SEEKDATA, ein);
        curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(groesse));
        curl_easy_setopt(curl_, CURLOPT_URL, Url(unterwegs).c_str());
        if (Dav(ziel_.protokoll)) {
            // The body at once, without waiting a round trip for "100 Continue": the
            // folders are made and the login is known, so the server takes it.
            Liste ohneWarten = ListeAus({"Expect:"});
            curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, ohneWarten.get());
            curl_easy_setopt(curl_, CURLOPT_HTTPGET, 0L);
            curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
            const CURLcode code = Ausfuehren();
            const long status = Antwortcode();
            curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
            curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
            if (code != CURLE_OK || status >= 300) {
                return Einordnen(code, status);
            }
            Liste kopf = ListeAus({"Destination: " + Url(ziel), "Overwrite: T"});
            const auto [verschoben, moveStatus] = Anfrage("MOVE", Url(unterwegs), kopf.get());
            return Einordnen(verschoben, moveStatus);
        }
        // FTP works in the file's folder after its upload.
        Liste danach = ListeAus({"RNFR " + std::string(kUnterwegs) + name, "RNTO " + name});
        curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, danach.get());
        const CURLcode code = Ausfuehren();
        curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, nullptr);
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
        return Einordnen(code, Antwortcode());
    }

    Ergebnis Loeschen(const std::string& relativ) override
    {
        const std::string ziel = Verbinden(ziel_.pfad, relativ);
        if (Dav(ziel_.protokoll)) {
            const auto [code, status] = Anfrage("DELETE", Url(ziel), nullptr);
            if (code == CURLE_OK && status == 404) {
                return {};
            }
            return Einordnen(code, status);
        }
        const auto schnitt = ziel.rfind('/');
        const std::string ordner = schnitt == 0 ? "/" : ziel.substr(0, schnitt);
        // In the file's folder; "*": a file that is not there (any more) is no failure.
        Liste befehl = ListeAus({"*DELE " + ziel.substr(schnitt + 1)});
        Zuruecksetzen();
        curl_easy_setopt(curl_, CURLOPT_URL, (Url(ordner == "/" ? "" : ordner) + "/").c_str());
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, befehl.get());
        const CURLcode code = Ausfuehren();
        curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, nullptr);
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
        return Einordnen(code, Antwortcode());
    }

private:
    std::string Url(const std::string& pfad) const { return basis_ + UrlPfad(pfad); }

    std::string OrdnerFehlt() const
    {
        return "Den Ordner „" + ziel_.pfad +
               "“ gibt es auf dem Server noch nicht; beim Hochladen wird er angelegt.";
    }

    void Zuruecksetzen()
    {
        curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(curl_, CURLOPT_HTTPGET, 1L);
        fehlertext_[0] = '\0';
    }

    // One request; once the server has answered, its greeting is past, and its answers
    // get the transfer's time-out.
    CURLcode Ausfuehren()
    {
        const CURLcode code = curl_easy_perform(curl_);
        if (!begruesst_ && Antwortcode() > 0) {
            begruesst_ = true;
            curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                             static_cast<long>(Zeitgrenze()));
        }
        return code;
    }

    long Antwortcode() const
    {
        long code = 0;
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    std::pair<CURLcode, long> Anfrage(const char* methode, const std::string& url, curl_slist* kopf)
    {
        Zuruecksetzen();
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, methode);
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, kopf);
        const CURLcode code = Ausfuehren();
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
        return {code, Antwortcode()};
    }

    // WebDAV: makes `ordner` unless it was made or found before in this upload. MKCOL
    // first on the folder itself (an existing one answers 405); only when its parent is
    // missing (409) the parents, top down, then the folder again. So an upload into an
    // existing folder costs one request per folder, and folders above the target, which
    // the user may not touch, are asked only when they are missing.
    std::optional<Ergebnis> OrdnerAnlegen(const std::string& ordner)
    {
        if (ordner == "/" || ordner.empty() || ordner_->angelegt.contains(ordner)) {
            return std::nullopt;
        }
        auto [code, status] = Anfrage("MKCOL", Url(ordner) + "/", nullptr);
        if (code == CURLE_OK && status == 409) {
            const auto schnitt = ordner.rfind('/');
            if (auto fehler = OrdnerAnlegen(schnitt == 0 ? "/" : ordner.substr(0, schnitt))) {
                return fehler;
            }
            std::tie(code, status) = Anfrage("MKCOL", Url(ordner) + "/", nullptr);
        }
        // 405: the folder is there already.
        if (code != CURLE_OK || (status >= 300 && status != 405)) {
            Ergebnis ergebnis = Einordnen(code, status);
            if (ergebnis.ausgang == Ausgang::Ok || ergebnis.ausgang == Ausgang::Fehler) {
                ergebnis = {Ausgang::Fehler,
                            {},
                            "Der Ordner „" + ordner +
                                "“ ließ sich auf dem Server nicht anlegen (HTTP " +
                                std::to_string(status) + ").",
                            0,
                            0};
            }
            return ergebnis;
        }
        ordner_->angelegt.insert(ordner);
        return std::nullopt;
    }

    // The outcome of a transfer as one of the causes the user is told.
    Ergebnis Einordnen(CURLcode code, long status)
    {
        Ergebnis ergebnis;
        if (code == CURLE_OK && (!Dav(ziel_.protokoll) || status < 300)) {
            return ergebnis;
        }
        if (Tls(ziel_.protokoll)) {
            ergebnis.fingerabdruck = ZertifikatGezeigt(curl_);
            if (ergebnis.fingerabdruck.empty() && code == CURLE_PEER_FAILED_VERIFICATION) {
                ergebnis.fingerabdruck = ZertifikatAbholen();
            }
        }
        const auto mit = [&](Ausgang ausgang, std::string detail = {}) {
            ergebnis.ausgang = ausgang;
            ergebnis.detail = std::move(detail);
            return ergebnis;
        };
        if (code == CURLE_OK) {
            switch (status) {
            case 401:
                return mit(Ausgang::AnmeldungFalsch);
            case 507:
                return mit(Ausgang::ServerVoll);
            case 408:
            case 504:
                return mit(Ausgang::Zeitueberschreitung);
            default:
                return mit(Ausgang::Fehler,
                           "Der Server antwortete mit HTTP " + std::to_string(status) + ".");
            }
        }
        switch (code) {
        case CURLE_ABORTED_BY_CALLBACK:
            return mit(Ausgang::Abgebrochen);
        case CURLE_COULDNT_RESOLVE_HOST:
            return mit(Ausgang::HostUnbekannt);
        case CURLE_COULDNT_CONNECT:
            return mit(Ausgang::Verweigert);
        case CURLE_LOGIN_DENIED:
            return mit(Ausgang::AnmeldungFalsch);
        case CURLE_OPERATION_TIMEDOUT:
            if (!begruesst_ && !Dav(ziel_.protokoll)) {
                return mit(Ausgang::Zeitueberschreitung,
                           "Der Server hat sich nicht innerhalb von " +
                               std::to_string(Verbindungsgrenze()) +
                               " s als FTP-Server gemeldet. Stimmt der Port? ftps:// ist FTP "
                               "mit explizitem TLS (meist Port 21); ein Port mit implizitem "
                               "TLS (990) oder der SSH-Port (22, dafür sftp://) passt nicht.");
            }
            return mit(Ausgang::Zeitueberschreitung);
        case CURLE_REMOTE_DISK_FULL:
            return mit(Ausgang::ServerVoll);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            return mit(Ausgang::ZertifikatNichtVertraut);
        default:
            break;
        }
        const long antwort = Antwortcode();
        // FTP: 452 and 552 say the server has no room for the file; vsftpd answers a full
        // disk during the data transfer with 451 ("Failure writing to local file").
        if (!Dav(ziel_.protokoll) &&
            (antwort == 452 || antwort == 552 ||
             (antwort == 451 && (code == CURLE_UPLOAD_FAILED || code == CURLE_WRITE_ERROR ||
                                 code == CURLE_RECV_ERROR || code == CURLE_PARTIAL_FILE ||
                                 code == CURLE_FTP_COULDNT_RETR_FILE)))) {
            return mit(Ausgang::ServerVoll);
        }
        if (antwort == 530) {
            return mit(Ausgang::AnmeldungFalsch);
        }
        std::string detail = fehlertext_[0] ? std::string(fehlertext_) : curl_easy_strerror(code);
        if (!detail.empty() && detail.back() == '\n') {
            detail.pop_back();
        }
        const std::string satz =
            code == CURLE_QUOTE_ERROR ? "Der Server lehnte das Umbenennen oder Löschen ab."
            : code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING
                ? "Die Verbindung zum Server ist abgebrochen."
                : "Der Server meldet einen Fehler.";
        return mit(Ausgang::Fehler, satz + " (" + detail + ")");
    }

    // The fingerprint of the certificate the server showed, if TLS got that far.
    static std::string ZertifikatGezeigt(CURL* curl)
    {
        curl_certinfo* kette = nullptr;
        if (curl_easy_getinfo(curl, CURLINFO_CERTINFO, &kette) != CURLE_OK || !kette ||
            kette->num_of_certs < 1) {
            return {};
        }
        for (curl_slist* feld = kette->certinfo[0]; feld; feld = feld->next) {
            const std::string_view text(feld->data);
            if (text.starts_with("Cert:")) {
                return ZertifikatFingerabdruck(text.substr(5));
            }
        }
        return {};
    }

    // The certificate of a server that the authorities do not vouch for, to show its
    // fingerprint: a connection of its own without user or password, which a pinned key
    // that matches no certificate ends right after the server showed its certificate.
    std::string ZertifikatAbholen() const
    {
        CURL* c = curl_easy_init();
        if (!c) {
            return {};
        }
        curl_easy_setopt(c, CURLOPT_URL, (basis_ + "/").c_str());
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, basis_.substr(0, basis_.find(':')).c_str());
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(Verbindungsgrenze()));
        curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(Zeitgrenze()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Verwerfen);
        curl_easy_setopt(c, CURLOPT_CERTINFO, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(c, CURLOPT_PINNEDPUBLICKEY,
                         "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
        if (ziel_.protokoll == Protokoll::Ftps) {
            curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        }
        curl_easy_perform(c);
        std::string fingerabdruck = ZertifikatGezeigt(c);
        curl_easy_cleanup(c);
        return fingerabdruck;
    }

    static int Fortschrittsruf(void* zeiger, curl_off_t, curl_off_t, curl_off_t,
                               curl_off_t gesendet)
    {
        auto* sitzung = static_cast<Curl*>(zeiger);
        return gesendet > 0 && !sitzung->Fortschreiten(static_cast<std::uint64_t>(gesendet)) ? 1
                                                                                             : 0;
    }

    const Ziel& ziel_;
    CURL* curl_;
    std::string basis_, pin_;
    std::shared_ptr<Ordnerbestand> ordner_;
    char fehlertext_[CURL_ERROR_SIZE] = {};
    bool begruesst_ = false;
};

void CurlEinrichten()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A connection to the target; those of one upload share `ordner`.
std::unique_ptr<Sitzung> SitzungFuer(const Ziel& ziel, const Einrichtung& einrichtung,
                                     const Zugang& zugang,
                                     std::shared_ptr<Ordnerbestand> ordner = {})
{
    if (ziel.protokoll == Protokoll::Sftp) {
        return SftpSitzung(ziel, einrichtung, zugang);
    }
    return std::make_unique<Curl>(ziel, einrichtung, zugang,
                                  ordner ? std::move(ordner) : std::make_shared<Ordnerbestand>());
}

// Connections of an FTP, FTPS or WebDAV upload at once (each file costs these protocols
// several round trips: PASV, STOR, RNFR, RNTO; PUT, MOVE).
constexpr int kVerbindungen = 4;

// A refusal of a further connection (too many from this address: FTP's 421, HTTP's 503,
// or none at all), as opposed to a failure of the file it was to carry.
bool VerbindungAbgelehnt(const Ergebnis& ergebnis)
{
    switch (ergebnis.ausgang) {
    case Ausgang::Verweigert:
    case Ausgang::Zeitueberschreitung:
    case Ausgang::AnmeldungFalsch:
        return true;
    case Ausgang::Fehler:
        return ergebnis.detail.find("421") != std::string::npos ||
               ergebnis.detail.find("HTTP 503") != std::string::npos ||
               ergebnis.detail.find("HTTP 429") != std::string::npos;
    default:
        return false;
    }
}

// The files of an FTP, FTPS or WebDAV upload over up to kVerbindungen connections, each on
// a thread of its own: `erste` (already there) and further ones made as needed. The order
// of the stages holds: a file of a later stage starts only once every file of the earlier
// ones is in place. A further connection the server refuses before it carried a file
// drops out and its file goes over another; fewer connections, same result. What the
// upload is told (ruf) is told one at a time.
Ergebnis Gleichzeitig(Sitzung& erste, const std::function<std::unique_ptr<Sitzung>()>& neue,
                      const std::vector<Auftrag>& auftraege, const Reihenruf& ruf)
{
    std::mutex sperre;
    std::condition_variable weiter;
    std::deque<std::size_t> wieder; // files of a connection that dropped out
    std::size_t naechste = 0;
    int laufend = 0;
    int stufe = auftraege.front().stufe;
    int verbunden = 1; // connections that carried a file or may still
    std::optional<Ergebnis> erster;
    const Reihenruf gesperrt{[&](std::size_t i) {
                                 std::lock_guard<std::mutex> halt(sperre);
                                 return ruf.beginnt(i);
                             },
                             // A cancel stops the start of further files; those on
                             // their way finish, as over SFTP.
                             [&](std::size_t i, std::uint64_t mehr) {
                                 std::lock_guard<std::mutex> halt(sperre);
                                 if (!ruf.bytes(i, mehr) && !erster) {
                                     erster = Ergebnis{Ausgang::Abgebrochen, {}, {}, 0, 0};
                                 }
                                 return true;
                             },
                             [&](std::size_t i) {
                                 std::lock_guard<std::mutex> halt(sperre);
                                 ruf.angekommen(i);
                             }};
    // The next file for a connection, or none when all are out or the upload stops.
    const auto nehmen = [&](std::unique_lock<std::mutex>& halt) -> std::optional<std::size_t> {
        for (;;) {
            if (erster) {
                return std::nullopt;
            }
            const bool nochWas = !wieder.empty() || naechste < auftraege.size();
            if (!nochWas) {
                return std::nullopt;
            }
            const std::size_t i = !wieder.empty() ? wieder.front() : naechste;
            if (auftraege[i].stufe == stufe || laufend == 0) {
                stufe = auftraege[i].stufe;
                if (!wieder.empty()) {
                    wieder.pop_front();
                } else {
                    ++naechste;
                }
                ++laufend;
                return i;
            }
            weiter.wait(halt);
        }
    };
    const auto arbeiten = [&](Sitzung& sitzung, bool zusaetzlich) {
        bool getragen = false;
        std::unique_lock<std::mutex> halt(sperre);
        while (const auto i = nehmen(halt)) {
            halt.unlock();
            const std::size_t index = *i;
            const std::vector<Auftrag> eins{auftraege[index]};
            const Reihenruf einzeln{
                [&](std::size_t) { return gesperrt.beginnt(index); },
                [&](std::size_t, std::uint64_t mehr) { return gesperrt.bytes(index, mehr); },
                [&](std::size_t) { gesperrt.angekommen(index); }};
            const Ergebnis ergebnis = sitzung.Reihe(eins, einzeln);
            halt.lock();
            --laufend;
            if (ergebnis.ausgang == Ausgang::Ok) {
                getragen = true;
            } else if (zusaetzlich && !getragen && VerbindungAbgelehnt(ergebnis) && verbunden > 1) {
                // The server takes no further connection: the file goes over another.
                wieder.push_front(index);
                --verbunden;
                weiter.notify_all();
                return;
            } else if (!erster) {
                erster = ergebnis;
            }
            weiter.notify_all();
        }
        weiter.notify_all();
    };
    std::vector<std::unique_ptr<Sitzung>> weitere;
    std::vector<std::thread> faeden;
    const int anzahl = static_cast<int>(std::min<std::size_t>(kVerbindungen, auftraege.size()));
    for (int n = 1; n < anzahl; ++n) {
        auto sitzung = neue();
        if (!sitzung || !sitzung->Bereit()) {
            break;
        }
        weitere.push_back(std::move(sitzung));
    }
    {
        std::lock_guard<std::mutex> halt(sperre);
        verbunden += static_cast<int>(weitere.size());
    }
    for (auto& sitzung : weitere) {
        faeden.emplace_back([&arbeiten, s = sitzung.get()] { arbeiten(*s, true); });
    }
    arbeiten(erste, false);
    for (auto& faden : faeden) {
        faden.join();
    }
    return erster ? *erster : Ergebnis{};
}

// The address read and the plain-text warning honoured, or the outcome that stops.
std::optional<Ergebnis> Vorpruefen(const Einrichtung& einrichtung, std::optional<Ziel>& ziel)
{
    std::string fehler;
    ziel = ZielLesen(einrichtung.adresse, fehler);
    if (!ziel) {
        return Ergebnis{Ausgang::AdresseFalsch, {}, fehler, 0, 0};
    }
    if (Unverschluesselt(*ziel) && !einrichtung.unverschluesseltErlaubt) {
        return Ergebnis{Ausgang::UnverschluesseltNichtErlaubt, {}, {}, 0, 0};
    }
    CurlEinrichten();
    return std::nullopt;
}

// A path of the list of what arrived that the removal may touch: relative, inside the
// target folder (no "..", ".", empty part or backslash), in the year's folder or at the
// output root.
bool Loeschbar(const std::string& pfad, const std::string& jahr)
{
    if (pfad.empty() || pfad.front() == '/' || pfad.find('\\') != std::string::npos ||
        pfad.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        auto ende = pfad.find('/', anfang);
        if (ende == std::string::npos) {
            ende = pfad.size();
        }
        const std::string_view teil = std::string_view(pfad).substr(anfang, ende - anfang);
        if (teil.empty() || teil == "." || teil == "..") {
            return false;
        }
        anfang = ende + 1;
    }
    return pfad.find('/') == std::string::npos || pfad.starts_with(jahr + "/");
}

} // namespace

Eingabe Oeffnen(const fs::path& datei, Ergebnis& fehler)
{
    Eingabe ein;
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fehler = {Ausgang::Fehler,
                  {},
                  "„" + datei.string() + "“ ist keine gewöhnliche Datei und wird nicht gesendet.",
                  0,
                  0};
        return ein;
    }
    if (fd >= 0) {
        ein.reset(::fdopen(fd, "rb"));
        if (!ein) {
            ::close(fd);
        }
    }
    if (!ein) {
        fehler = {
            Ausgang::Fehler, {}, "Die Datei „" + datei.string() + "“ ist nicht lesbar.", 0, 0};
    }
    return ein;
}

Ergebnis Sitzung::Reihe(const std::vector<Auftrag>& auftraege, const Reihenruf& ruf)
{
    for (std::size_t i = 0; i < auftraege.size(); ++i) {
        const Auftrag& auftrag = auftraege[i];
        if (!ruf.beginnt(i)) {
            return {Ausgang::Abgebrochen, {}, {}, 0, 0};
        }
        Ergebnis ergebnis;
        const auto ein = Oeffnen(auftrag.datei, ergebnis);
        if (!ein) {
            return ergebnis;
        }
        ruf_ = &ruf;
        aktuell_ = i;
        gemeldet_ = 0;
        ergebnis = Senden(auftrag.relativ, ein.get(), auftrag.groesse);
        ruf_ = nullptr;
        if (ergebnis.ausgang != Ausgang::Ok) {
            return ergebnis;
        }
        ruf.angekommen(i);
    }
    return {};
}

bool Sitzung::Fortschreiten(std::uint64_t gesendet)
{
    if (!ruf_ || gesendet <= gemeldet_) {
        return true;
    }
    const std::uint64_t mehr = gesendet - gemeldet_;
    gemeldet_ = gesendet;
    return ruf_->bytes(aktuell_, mehr);
}

int Zeitgrenze()
{
    return zeitgrenze.load();
}

int Verbindungsgrenze()
{
    return std::min(kBegruessungSekunden, Zeitgrenze());
}

std::string Verbinden(const std::string& ordner, const std::string& name)
{
    return ordner == "/" ? "/" + name : ordner + "/" + name;
}

std::string Schluesselanzeige(const Ergebnis& ergebnis)
{
    return ergebnis.schluesselart.empty() || ergebnis.fingerabdruck.empty()
               ? ergebnis.fingerabdruck
               : ergebnis.schluesselart + " " + ergebnis.fingerabdruck;
}

void ZeitgrenzeSetzen(int sekunden)
{
    zeitgrenze = sekunden > 0 ? sekunden : 60;
}

Ergebnis VerbindungTesten(const Einrichtung& einrichtung, const Zugang& zugang)
{
    std::optional<Ziel> ziel;
    if (auto stopp = Vorpruefen(einrichtung, ziel)) {
        return *stopp;
    }
    const auto sitzung = SitzungFuer(*ziel, einrichtung, zugang);
    if (!sitzung->Bereit()) {
        return {Ausgang::Fehler, {}, "Die Verbindung ließ sich nicht vorbereiten.", 0, 0};
    }
    return sitzung->Testen();
}

Ergebnis Hochladen(const fs::path& benutzerOrdner, const Einrichtung& einrichtung,
                   const Zugang& zugang, const fs::path& losungPfad, const std::string& jahr,
                   const Rueckmeldung& rueckmeldung, const Hochladewahl& wahl)
{
    std::optional<Ziel> ziel;
    if (auto stopp = Vorpruefen(einrichtung, ziel)) {
        return *stopp;
    }
    auto liste = Hochladeliste(losungPfad, jahr);
    if (liste.empty()) {
        return {Ausgang::Fehler,
                {},
                "Für " + jahr + " gibt es keine erstellten Internet-Losungen in „" +
                    losungPfad.string() + "“.",
                0,
                0};
    }
    // What changed since the last upload to this target, by content.
    Hochladestand stand(benutzerOrdner, Adresse(*ziel));
    // The neighbour years' edge pages that are online already, before the output root's
    // files.
    const auto wurzel = std::find_if(liste.begin(), liste.end(), [](const auto& eintrag) {
        return eintrag.first.find('/') == std::string::npos;
    });
    std::vector<std::pair<std::string, fs::path>> nachbarn;
    for (auto& seite : Nachbarseiten(losungPfad, jahr)) {
        if (!stand.Pruefsumme(seite.first).empty()) {
            nachbarn.push_back(std::move(seite));
        }
    }
    liste.insert(wurzel, nachbarn.begin(), nachbarn.end());
    // The stages of the order: the year's pages and images, its calendar (and the
    // neighbour years' edge pages), the output root's files, heute.html.
    const auto stufe = [&](const std::string& relativ) {
        if (relativ == "heute.html") {
            return 3;
        }
        if (relativ.find('/') == std::string::npos) {
            return 2;
        }
        return relativ.starts_with(jahr + "/") && relativ != jahr + "/kalender.html" ? 0 : 1;
    };
    std::vector<Auftrag> offen;
    std::vector<std::string> summen;
    Ergebnis ergebnis;
    Fortschritt fortschritt;
    for (const auto& [relativ, datei] : liste) {
        auto summe = DateiSha256(datei);
        std::error_code fehler;
        const auto groesse = fs::file_size(datei, fehler);
        if (!summe || fehler) {
            return {
                Ausgang::Fehler, {}, "Die Datei „" + datei.string() + "“ ist nicht lesbar.", 0, 0};
        }
        if (!wahl.alles && stand.Pruefsumme(relativ) == *summe) {
            ++ergebnis.unveraendert;
            continue;
        }
        offen.push_back({relativ, datei, groesse, stufe(relativ)});
        summen.push_back(std::move(*summe));
        fortschritt.bytesGesamt += groesse;
    }
    // What this program uploaded here before and the output no longer has: removed once
    // everything new is in place.
    std::vector<std::string> veraltet;
    if (wahl.loeschen) {
        for (auto& pfad : stand.Pfade()) {
            std::error_code fehler;
            if (Loeschbar(pfad, jahr) &&
                fs::symlink_status(losungPfad / pfad, fehler).type() == fs::file_type::not_found) {
                veraltet.push_back(std::move(pfad));
            }
        }
    }
    fortschritt.dateienGesamt = static_cast<int>(offen.size());
    if (offen.empty() && veraltet.empty()) {
        return ergebnis;
    }
    const auto ordner = std::make_shared<Ordnerbestand>();
    const auto sitzung = SitzungFuer(*ziel, einrichtung, zugang, ordner);
    if (!sitzung->Bereit()) {
        return {Ausgang::Fehler, {}, "Die Verbindung ließ sich nicht vorbereiten.", 0, 0};
    }
    const auto uebernehmen = [&](const Ergebnis& fehler) {
        ergebnis.ausgang = fehler.ausgang;
        ergebnis.detail = fehler.detail;
        ergebnis.fingerabdruck = fehler.fingerabdruck;
        ergebnis.schluesselart = fehler.schluesselart;
    };
    // Bytes reported per file, so that a file in place counts whole.
    std::vector<std::uint64_t> gemeldet(offen.size(), 0);
    const Reihenruf ruf{[&](std::size_t i) {
                            fortschritt.datei = offen[i].relativ;
                            return !rueckmeldung || rueckmeldung(fortschritt);
                        },
                        [&](std::size_t i, std::uint64_t mehr) {
                            mehr = std::min(mehr, offen[i].groesse - gemeldet[i]);
                            if (mehr == 0) {
                                return true;
                            }
                            gemeldet[i] += mehr;
                            fortschritt.bytes += mehr;
                            fortschritt.datei = offen[i].relativ;
                            return !rueckmeldung || rueckmeldung(fortschritt);
                        },
                        [&](std::size_t i) {
                            stand.Angekommen(offen[i].relativ, summen[i]);
                            fortschritt.bytes += offen[i].groesse - gemeldet[i];
                            gemeldet[i] = offen[i].groesse;
                            ++ergebnis.gesendet;
                            ++fortschritt.dateien;
                        }};
    if (!offen.empty()) {
        // SFTP keeps several files on its way over its one connection; the others use
        // several connections.
        const Ergebnis reihe =
            ziel->protokoll == Protokoll::Sftp
                ? sitzung->Reihe(offen, ruf)
                : Gleichzeitig(
                      *sitzung, [&] { return SitzungFuer(*ziel, einrichtung, zugang, ordner); },
                      offen, ruf);
        if (reihe.ausgang != Ausgang::Ok) {
            uebernehmen(reihe);
        }
    }
    if (ergebnis.ausgang == Ausgang::Ok) {
        for (const auto& pfad : veraltet) {
            const Ergebnis geloescht = sitzung->Loeschen(pfad);
            if (geloescht.ausgang != Ausgang::Ok) {
                uebernehmen(geloescht);
                break;
            }
            stand.Entfernt(pfad);
            ++ergebnis.geloescht;
        }
    }
    stand.Verdichten();
    if (ergebnis.ausgang == Ausgang::Ok && rueckmeldung && !offen.empty()) {
        fortschritt.datei.clear();
        rueckmeldung(fortschritt);
    }
    return ergebnis;
}

} // namespace vespera::webspace
