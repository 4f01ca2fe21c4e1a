// The transfer on libcurl: one connection per upload, reused for every file; each file
// goes to a temporary name beside its place and is renamed over the old one.
#include "webspace/Hochladestand.h"
#include "webspace/Pruefsumme.h"
#include "webspace/Webspace.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

namespace vespera::webspace {

namespace fs = std::filesystem;

namespace {

std::atomic<int> zeitgrenze{60};

// The name a file travels under before it is renamed over its place. Fixed per file, so
// a broken upload's leftover is overwritten by the next one.
constexpr const char* kUnterwegs = ".vespera-hoch.";

int StandardPort(Protokoll protokoll)
{
    switch (protokoll) {
    case Protokoll::Sftp:
        return 22;
    case Protokoll::Ftps:
    case Protokoll::Ftp:
        return 21;
    case Protokoll::Davs:
        return 443;
    case Protokoll::Dav:
        return 80;
    }
    return 0;
}

bool Tls(Protokoll p)
{
    return p == Protokoll::Ftps || p == Protokoll::Davs;
}
bool Dav(Protokoll p)
{
    return p == Protokoll::Davs || p == Protokoll::Dav;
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

// A path in an SFTP quote command, in double quotes with '"' and '\' escaped.
std::string Zitiert(std::string_view pfad)
{
    std::string aus = "\"";
    for (char c : pfad) {
        if (c == '"' || c == '\\') {
            aus += '\\';
        }
        aus += c;
    }
    return aus + "\"";
}

std::string Verbinden(const std::string& ordner, const std::string& name)
{
    return ordner == "/" ? "/" + name : ordner + "/" + name;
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

struct Dateifreigabe {
    void operator()(std::FILE* datei) const { std::fclose(datei); }
};

class Sitzung {
public:
    Sitzung(const Ziel& ziel, const Einrichtung& einrichtung, const Zugang& zugang)
        : ziel_(ziel), einrichtung_(einrichtung), curl_(curl_easy_init())
    {
        const int port = ziel.port ? ziel.port : StandardPort(ziel.protokoll);
        switch (ziel.protokoll) {
        case Protokoll::Sftp:
            basis_ = "sftp://";
            break;
        case Protokoll::Ftps:
        case Protokoll::Ftp:
            basis_ = "ftp://";
            break;
        case Protokoll::Davs:
            basis_ = "https://";
            break;
        case Protokoll::Dav:
            basis_ = "http://";
            break;
        }
        basis_ += ziel.host + ":" + std::to_string(port);
        if (!curl_) {
            return;
        }
        CURL* c = curl_;
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext_);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, basis_.substr(0, basis_.find(':')).c_str());
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        const long sekunden = zeitgrenze.load();
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, sekunden);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, sekunden);
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, sekunden);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Verwerfen);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Sitzung::Fortschreiten);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
        if (!ziel.benutzer.empty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, ziel.benutzer.c_str());
        }
        if (Tls(ziel.protokoll)) {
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
        if (ziel.protokoll == Protokoll::Ftps || ziel.protokoll == Protokoll::Ftp ||
            ziel.protokoll == Protokoll::Sftp) {
            curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS,
                             static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
        }
        if (Dav(ziel.protokoll)) {
            curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
            // HTTP/1.1: a PUT that the server answers early (404 for a missing folder)
            // broke the HTTP/2 stream under this libcurl; WebDAV needs nothing newer.
            curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        }
        if (ziel.protokoll == Protokoll::Sftp) {
            curl_easy_setopt(c, CURLOPT_SSH_HOSTKEYFUNCTION, &Sitzung::Hostschluessel);
            curl_easy_setopt(c, CURLOPT_SSH_HOSTKEYDATA, this);
            fs::path schluessel = einrichtung.schluesseldatei;
            if (schluessel.empty() && zugang.passwort.empty()) {
                // No password: the user's usual keys, as ssh tries them.
                if (const char* heim = std::getenv("HOME")) {
                    for (const char* name : {"id_ed25519", "id_rsa"}) {
                        std::error_code fehler;
                        if (fs::is_regular_file(fs::path(heim) / ".ssh" / name, fehler)) {
                            schluessel = fs::path(heim) / ".ssh" / name;
                            break;
                        }
                    }
                }
            }
            if (!schluessel.empty()) {
                schluessel_ = schluessel.string();
                curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES,
                                 static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
                curl_easy_setopt(c, CURLOPT_SSH_PRIVATE_KEYFILE, schluessel_.c_str());
                if (!zugang.passwort.empty()) {
                    curl_easy_setopt(c, CURLOPT_KEYPASSWD, zugang.passwort.c_str());
                }
            } else {
                curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES,
                                 static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
                curl_easy_setopt(c, CURLOPT_PASSWORD, zugang.passwort.c_str());
            }
        } else {
            curl_easy_setopt(c, CURLOPT_PASSWORD, zugang.passwort.c_str());
        }
    }
    ~Sitzung()
    {
        if (curl_) {
            curl_easy_cleanup(curl_);
        }
    }
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    bool Bereit() const { return curl_ != nullptr; }

    // Logs in and lists the target folder.
    Ergebnis Testen()
    {
        if (Dav(ziel_.protokoll)) {
            Liste kopf = ListeAus({"Depth: 0"});
            const auto [code, status] = Anfrage("PROPFIND", Url(ziel_.pfad) + "/", kopf.get());
            if (code == CURLE_OK && status == 404) {
                return {Ausgang::Ok, {}, OrdnerFehlt(), 0, 0};
            }
            return Einordnen(code, status);
        }
        Zuruecksetzen();
        curl_easy_setopt(curl_, CURLOPT_URL,
                         (Url(ziel_.pfad == "/" ? "" : ziel_.pfad) + "/").c_str());
        curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 1L);
        const CURLcode code = curl_easy_perform(curl_);
        curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 0L);
        // Logged in, but the folder is not there (yet): the upload makes it.
        if (code == CURLE_REMOTE_FILE_NOT_FOUND || code == CURLE_REMOTE_ACCESS_DENIED) {
            return {Ausgang::Ok, gezeigt_, OrdnerFehlt(), 0, 0};
        }
        return Einordnen(code, Antwortcode());
    }

    // Sends one file to `relativ` below the target folder.
    Ergebnis Senden(const std::string& relativ, const fs::path& datei, std::uint64_t groesse)
    {
        // Opened without following a link, and only as a regular file: a link put in
        // place of a listed page after the listing never sends what it points to.
        std::unique_ptr<std::FILE, Dateifreigabe> ein;
        const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info {};
        if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd);
            return {Ausgang::Fehler,
                    {},
                    "„" + datei.string() + "“ ist keine gewöhnliche Datei und wird nicht gesendet.",
                    0,
                    0};
        }
        if (fd >= 0) {
            ein.reset(::fdopen(fd, "rb"));
            if (!ein) {
                ::close(fd);
            }
        }
        if (!ein) {
            return {
                Ausgang::Fehler, {}, "Die Datei „" + datei.string() + "“ ist nicht lesbar.", 0, 0};
        }
        const std::string ziel = Verbinden(ziel_.pfad, relativ);
        const auto schnitt = ziel.rfind('/');
        const std::string ordner = schnitt == 0 ? "/" : ziel.substr(0, schnitt);
        const std::string name = ziel.substr(schnitt + 1);
        const std::string unterwegs = Verbinden(ordner, kUnterwegs + name);
        Zuruecksetzen();
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl_, CURLOPT_READFUNCTION, &Lesen);
        curl_easy_setopt(curl_, CURLOPT_READDATA, ein.get());
        curl_easy_setopt(curl_, CURLOPT_SEEKFUNCTION, &Spulen);
        curl_easy_setopt(curl_, CURLOPT_SEEKDATA, ein.get());
        curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(groesse));
        curl_easy_setopt(curl_, CURLOPT_URL, Url(unterwegs).c_str());
        if (Dav(ziel_.protokoll)) {
            return DavSenden(ein.get(), ordner, unterwegs, ziel);
        }
        // SFTP names absolute paths; FTP works in the file's folder after its upload.
        Liste danach = ziel_.protokoll == Protokoll::Sftp
                           ? ListeAus({"rename " + Zitiert(unterwegs) + " " + Zitiert(ziel)})
                           : ListeAus({"RNFR " + std::string(kUnterwegs) + name, "RNTO " + name});
        curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, danach.get());
        CURLcode code = curl_easy_perform(curl_);
        curl_easy_setopt(curl_, CURLOPT_POSTQUOTE, nullptr);
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
        if (code == CURLE_QUOTE_ERROR && ziel_.protokoll == Protokoll::Sftp) {
            // An SFTP server that will not rename over an existing file (version 3 of the
            // protocol leaves that open): remove the old file, then rename.
            Liste ersatz = ListeAus(
                {"rm " + Zitiert(ziel), "rename " + Zitiert(unterwegs) + " " + Zitiert(ziel)});
            curl_easy_setopt(curl_, CURLOPT_URL, (Url(ordner == "/" ? "" : ordner) + "/").c_str());
            curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(curl_, CURLOPT_QUOTE, ersatz.get());
            code = curl_easy_perform(curl_);
            curl_easy_setopt(curl_, CURLOPT_QUOTE, nullptr);
            curl_easy_setopt(curl_, CURLOPT_NOBODY, 0L);
        }
        return Einordnen(code, Antwortcode());
    }

    // Progress of the file being sent: the bytes before it and its own.
    void Melden(const Rueckmeldung* rueckmeldung, Fortschritt fortschritt)
    {
        rueckmeldung_ = rueckmeldung;
        fortschritt_ = std::move(fortschritt);
        bytesVorher_ = fortschritt_.bytes;
    }
    bool Abgebrochen() const { return abgebrochen_; }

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
        const CURLcode code = curl_easy_perform(curl_);
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
        return {code, Antwortcode()};
    }

    // WebDAV: PUT to the temporary name (its folders made with MKCOL when the server
    // says they are missing), then MOVE over the file with Overwrite.
    Ergebnis DavSenden(std::FILE* ein, const std::string& ordner, const std::string& unterwegs,
                       const std::string& ziel)
    {
        curl_easy_setopt(curl_, CURLOPT_HTTPGET, 0L);
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
        CURLcode code = curl_easy_perform(curl_);
        long status = Antwortcode();
        if (code == CURLE_OK && (status == 409 || status == 404) && !angelegt_.contains(ordner)) {
            if (const auto fehler = OrdnerAnlegen(ordner)) {
                return *fehler;
            }
            // Back to the file's start and again.
            std::rewind(ein);
            curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, nullptr);
            curl_easy_setopt(curl_, CURLOPT_HTTPGET, 0L);
            curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(curl_, CURLOPT_URL, Url(unterwegs).c_str());
            code = curl_easy_perform(curl_);
            status = Antwortcode();
        }
        curl_easy_setopt(curl_, CURLOPT_UPLOAD, 0L);
        if (code != CURLE_OK || status >= 300) {
            return Einordnen(code, status);
        }
        Liste kopf = ListeAus({"Destination: " + Url(ziel), "Overwrite: T"});
        const auto [verschoben, moveStatus] = Anfrage("MOVE", Url(unterwegs), kopf.get());
        return Einordnen(verschoben, moveStatus);
    }

    std::optional<Ergebnis> OrdnerAnlegen(const std::string& ordner)
    {
        std::string pfad;
        std::size_t anfang = 1;
        while (anfang <= ordner.size()) {
            auto ende = ordner.find('/', anfang);
            if (ende == std::string::npos) {
                ende = ordner.size();
            }
            pfad += "/" + ordner.substr(anfang, ende - anfang);
            anfang = ende + 1;
            if (angelegt_.contains(pfad)) {
                continue;
            }
            const auto [code, status] = Anfrage("MKCOL", Url(pfad) + "/", nullptr);
            // 405: the folder is there already.
            if (code != CURLE_OK || (status >= 300 && status != 405)) {
                Ergebnis ergebnis = Einordnen(code, status);
                if (ergebnis.ausgang == Ausgang::Ok) {
                    ergebnis = {Ausgang::Fehler,
                                {},
                                "Der Ordner „" + pfad + "“ ließ sich nicht anlegen (HTTP " +
                                    std::to_string(status) + ").",
                                0,
                                0};
                }
                return ergebnis;
            }
            angelegt_.insert(pfad);
        }
        return std::nullopt;
    }

    // The outcome of a transfer as one of the causes the user is told.
    Ergebnis Einordnen(CURLcode code, long status)
    {
        Ergebnis ergebnis;
        ergebnis.fingerabdruck = gezeigt_;
        if (code == CURLE_OK && (!Dav(ziel_.protokoll) || status < 300)) {
            return ergebnis;
        }
        if (Tls(ziel_.protokoll) && ergebnis.fingerabdruck.empty()) {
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
            return mit(Ausgang::Zeitueberschreitung);
        case CURLE_REMOTE_DISK_FULL:
            return mit(Ausgang::ServerVoll);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            if (ziel_.protokoll == Protokoll::Sftp) {
                return mit(einrichtung_.fingerabdruck.empty() ? Ausgang::HostschluesselUnbekannt
                                                              : Ausgang::HostschluesselGeaendert);
            }
            return mit(Ausgang::ZertifikatNichtVertraut);
        default:
            break;
        }
        const long antwort = Antwortcode();
        // FTP: 452 and 552 say the server has no room for the file.
        if (!Dav(ziel_.protokoll) && (antwort == 452 || antwort == 552)) {
            return mit(Ausgang::ServerVoll);
        }
        if (ziel_.protokoll != Protokoll::Sftp && antwort == 530) {
            return mit(Ausgang::AnmeldungFalsch);
        }
        std::string detail = fehlertext_[0] ? std::string(fehlertext_) : curl_easy_strerror(code);
        if (!detail.empty() && detail.back() == '\n') {
            detail.pop_back();
        }
        return mit(Ausgang::Fehler, "(" + detail + ")");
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
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(zeitgrenze.load()));
        curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(zeitgrenze.load()));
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

    static int Hostschluessel(void* zeiger, int, const char* schluessel, size_t laenge)
    {
        auto* sitzung = static_cast<Sitzung*>(zeiger);
        sitzung->gezeigt_ = FingerabdruckVon(std::string_view(schluessel, laenge));
        return !sitzung->einrichtung_.fingerabdruck.empty() &&
                       sitzung->gezeigt_ == sitzung->einrichtung_.fingerabdruck
                   ? CURLKHMATCH_OK
                   : CURLKHMATCH_MISMATCH;
    }

    static int Fortschreiten(void* zeiger, curl_off_t, curl_off_t, curl_off_t, curl_off_t gesendet)
    {
        auto* sitzung = static_cast<Sitzung*>(zeiger);
        if (!sitzung->rueckmeldung_ || !*sitzung->rueckmeldung_ || gesendet <= 0) {
            return 0;
        }
        const auto bytes = sitzung->bytesVorher_ + static_cast<std::uint64_t>(gesendet);
        if (bytes == sitzung->fortschritt_.bytes) {
            return 0;
        }
        sitzung->fortschritt_.bytes = bytes;
        if (!(*sitzung->rueckmeldung_)(sitzung->fortschritt_)) {
            sitzung->abgebrochen_ = true;
            return 1;
        }
        return 0;
    }

    const Ziel& ziel_;
    const Einrichtung& einrichtung_;
    CURL* curl_;
    std::string basis_, pin_, schluessel_, gezeigt_;
    std::set<std::string> angelegt_;
    char fehlertext_[CURL_ERROR_SIZE] = {};
    const Rueckmeldung* rueckmeldung_ = nullptr;
    Fortschritt fortschritt_;
    std::uint64_t bytesVorher_ = 0;
    bool abgebrochen_ = false;
};

void CurlEinrichten()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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

} // namespace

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
    Sitzung sitzung(*ziel, einrichtung, zugang);
    if (!sitzung.Bereit()) {
        return {Ausgang::Fehler, {}, "(libcurl)", 0, 0};
    }
    return sitzung.Testen();
}

Ergebnis Hochladen(const fs::path& benutzerOrdner, const Einrichtung& einrichtung,
                   const Zugang& zugang, const fs::path& losungPfad, const std::string& jahr,
                   const Rueckmeldung& rueckmeldung)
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
    struct Offen {
        const std::string* relativ;
        const fs::path* datei;
        std::string summe;
        std::uint64_t groesse;
    };
    std::vector<Offen> offen;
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
        if (stand.Pruefsumme(relativ) == *summe) {
            ++ergebnis.unveraendert;
            continue;
        }
        offen.push_back({&relativ, &datei, std::move(*summe), groesse});
        fortschritt.bytesGesamt += groesse;
    }
    fortschritt.dateienGesamt = static_cast<int>(offen.size());
    if (offen.empty()) {
        return ergebnis;
    }
    Sitzung sitzung(*ziel, einrichtung, zugang);
    if (!sitzung.Bereit()) {
        return {Ausgang::Fehler, {}, "(libcurl)", 0, 0};
    }
    for (const Offen& datei : offen) {
        fortschritt.datei = *datei.relativ;
        if (rueckmeldung && !rueckmeldung(fortschritt)) {
            ergebnis.ausgang = Ausgang::Abgebrochen;
            break;
        }
        sitzung.Melden(&rueckmeldung, fortschritt);
        const Ergebnis gesendet = sitzung.Senden(*datei.relativ, *datei.datei, datei.groesse);
        if (gesendet.ausgang != Ausgang::Ok) {
            ergebnis.ausgang = gesendet.ausgang;
            ergebnis.detail = gesendet.detail;
            ergebnis.fingerabdruck = gesendet.fingerabdruck;
            break;
        }
        stand.Angekommen(*datei.relativ, datei.summe);
        ++ergebnis.gesendet;
        ++fortschritt.dateien;
        fortschritt.bytes += datei.groesse;
    }
    stand.Verdichten();
    if (ergebnis.ausgang == Ausgang::Ok && rueckmeldung) {
        fortschritt.datei.clear();
        rueckmeldung(fortschritt);
    }
    return ergebnis;
}

} // namespace vespera::webspace
