// The edition as readers see it after an upload: the public address, the pages a reader
// opens first, fetched over HTTP(S) as a browser would (no credentials ever), and one
// German line about what came back.
#include "webspace/Webspace.h"

#include "einbettung/Einbettung.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>

namespace vespera::webspace {

namespace {

// Used by Einbettungszeilen when no internet address is configured, so the snippet still shows the
// form its lines take.
constexpr std::string_view kBeispieladresse = "https://www.example.org/losung/";
// Cap on followed redirects; Fehlerwort quotes the same constant in its message, so the limit and
// the wording stay in step.
constexpr long kUmleitungenHoechstens = 5;

bool BeginntMit(std::string_view text, std::string_view anfang)
{
    if (text.size() < anfang.size()) {
        return false;
    }
    for (std::size_t i = 0; i < anfang.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != anfang[i]) {
            return false;
        }
    }
    return true;
}

std::size_t SchemaLaenge(std::string_view adresse)
{
    return BeginntMit(adresse, "https://") ? 8 : BeginntMit(adresse, "http://") ? 7 : 0;
}

// Bytes a browser would percent-encode in a path: non-ASCII, blanks and the characters
// that cannot stand in a URL or would end an HTML attribute.
std::string PfadKodiert(std::string_view pfad)
{
    // Each byte is encoded on its own: a UTF-8 "ä" (0xC3 0xA4) becomes "%C3%A4" and a blank
    // becomes "%20". '%', '/', '?' and '#' pass unchanged, so existing escapes and path separators
    // keep their meaning.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string aus;
    for (char c : pfad) {
        const auto b = static_cast<unsigned char>(c);
        // The cast to unsigned makes the 0x80 test catch every non-ASCII byte, which as plain char
        // could be negative; up to 0x20 covers the blank and control characters.
        if (b >= 0x80 || b <= 0x20 ||
            std::string_view("\"<>\\^`{|}").find(c) != std::string_view::npos) {
            aus += '%';
            aus += kHex[b >> 4];
            aus += kHex[b & 15];
        } else {
            aus += c;
        }
    }
    return aus;
}

// ASCII-only lowercasing; other bytes, UTF-8 included, are left alone, so the length and every
// offset stay the same.
std::string Kleingeschrieben(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The charset parameter of a Content-Type header, without quotes; empty when none.
std::string Zeichensatz(std::string_view inhaltstyp)
{
    // The search runs on a lowercased copy so "Charset=" matches too, but the value is cut from
    // the original at the same offset, keeping its spelling. Example: text/html;
    // Charset="ISO-8859-1" yields ISO-8859-1.
    const std::string klein = Kleingeschrieben(std::string(inhaltstyp));
    const auto stelle = klein.find("charset=");
    if (stelle == std::string::npos) {
        return {};
    }
    std::string wert(inhaltstyp.substr(stelle + 8));
    // The value ends at the next ';', blank or tab, or at the end of the header when none follows.
    wert = wert.substr(0, wert.find_first_of("; \t"));
    wert.erase(std::remove(wert.begin(), wert.end(), '"'), wert.end());
    return wert;
}

// Only utf-8 and utf8, in any letter case, count as UTF-8.
bool IstUtf8(const std::string& zeichensatz)
{
    const std::string klein = Kleingeschrieben(zeichensatz);
    return klein == "utf-8" || klein == "utf8";
}

// Shared with KoerperLesen through CURLOPT_WRITEDATA. The body itself is not kept; only whether
// any byte was 0x80 or above.
struct Koerper {
    bool nichtAscii = false;
};

size_t KoerperLesen(char* daten, size_t groesse, size_t anzahl, void* ziel)
{
    auto* koerper = static_cast<Koerper*>(ziel);
    const size_t n = groesse * anzahl;
    // Once a non-ASCII byte has been seen, later chunks are not scanned again.
    if (!koerper->nichtAscii) {
        koerper->nichtAscii = std::any_of(
            daten, daten + n, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }
    // Returning the full count accepts the chunk; libcurl aborts the transfer when a write
    // callback returns less.
    return n;
}

// Deleter, so the easy handle is cleaned up on every return path of SeiteAbrufen.
struct Curlfreigabe {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// A short German reason for one failed fetch. With no transport error the reason is the HTTP
// status, e.g. "HTTP-Status 404". Sonst adds libcurl's text when there is one.
std::string Fehlerwort(const Abruf& abruf)
{
    switch (abruf.fehler) {
    case Abruf::Fehler::HostUnbekannt:
        return "Server nicht gefunden";
    case Abruf::Fehler::Verweigert:
        return "Verbindung abgelehnt";
    case Abruf::Fehler::Zeitueberschreitung:
        return "keine Antwort, Zeitüberschreitung";
    case Abruf::Fehler::Umleitungen:
        return "mehr als " + std::to_string(kUmleitungenHoechstens) + " Weiterleitungen";
    case Abruf::Fehler::Sonst:
        return abruf.detail.empty() ? "nicht abrufbar" : "nicht abrufbar: " + abruf.detail;
    case Abruf::Fehler::Keiner:
        break;
    }
    return "HTTP-Status " + std::to_string(abruf.status);
}

// Only a completed transfer whose final status, after any redirects, lies in 200–299 counts as
// arrived; a 404 or 500 does not.
bool Angekommen(const Abruf& abruf)
{
    return abruf.fehler == Abruf::Fehler::Keiner && abruf.status >= 200 && abruf.status < 300;
}

} // namespace

// The checks run in this order: scheme, no blank or control byte, no ? or #, no user info before
// the first '/', a host name, then an optional numeric port. The first check that fails sets
// fehler and returns false.
bool InternetadresseGueltig(const std::string& adresse, std::string& fehler)
{
    const std::size_t schema = SchemaLaenge(adresse);
    if (schema == 0) {
        fehler = "Die Adresse im Internet muss mit http:// oder https:// beginnen, z.\u00A0B. "
                 "https://www.gemeinde.de/losung/.";
        return false;
    }
    // The whole address is scanned, not just the path, so a blank in the host is caught as well.
    for (char c : adresse) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F) {
            fehler = "Die Adresse im Internet darf keine Leerzeichen oder Steuerzeichen enthalten.";
            return false;
        }
    }
    if (adresse.find_first_of("?#") != std::string::npos) {
        fehler = "Die Adresse im Internet nennt einen Ordner; ? und # gehören nicht hinein.";
        return false;
    }
    const std::string_view rest = std::string_view(adresse).substr(schema);
    // The part between scheme and path runs up to the first '/', or to the end of the address when
    // there is none.
    const std::string_view anmeldung = rest.substr(0, rest.find('/'));
    if (anmeldung.find('@') != std::string_view::npos) {
        fehler = "Die Adresse im Internet enthält keinen Benutzernamen und kein Passwort: Sie "
                 "wird ohne Anmeldung abgerufen, wie jeder Leser sie aufruft.";
        return false;
    }
    std::string_view host = anmeldung, port;
    // A bracketed IPv6 host keeps its brackets, and its port starts after ']'. Without a ']' the
    // host is empty and is rejected below. Example: "[::1]:8080" gives host "[::1]" and port
    // ":8080".
    if (anmeldung.starts_with('[')) {
        const auto ende = anmeldung.find(']');
        host = anmeldung.substr(0, ende == std::string_view::npos ? 0 : ende + 1);
        port = anmeldung.substr(host.size());
    } else if (const auto doppelpunkt = anmeldung.find(':');
               doppelpunkt != std::string_view::npos) {
        host = anmeldung.substr(0, doppelpunkt);
        port = anmeldung.substr(doppelpunkt);
    }
    if (host.empty() || host == "[]") {
        fehler = "In der Adresse im Internet fehlt der Name des Servers, z.\u00A0B. "
                 "https://www.gemeinde.de/losung/.";
        return false;
    }
    if (!port.empty()) {
        const std::string_view ziffern = port.substr(1);
        // At most five digits keeps stoi within int; the value must then lie between 1 and 65535.
        // So ":", ":0" and ":70000" fail, as does a port part that does not begin with ':'.
        const bool nurZiffern = port[0] == ':' && !ziffern.empty() && ziffern.size() <= 5 &&
                                ziffern.find_first_not_of("0123456789") == std::string_view::npos;
        if (!nurZiffern || std::stoi(std::string(ziffern)) < 1 ||
            std::stoi(std::string(ziffern)) > 65535) {
            fehler = "Der Port in der Adresse im Internet ist ungültig.";
            return false;
        }
    }
    return true;
}

std::string AdresseImInternet(const std::string& internetadresse, const std::string& relativ)
{
    const std::size_t schema = SchemaLaenge(internetadresse);
    const std::size_t pfadBeginn = internetadresse.find('/', schema);
    std::string adresse = internetadresse.substr(0, pfadBeginn);
    if (pfadBeginn != std::string::npos) {
        adresse += PfadKodiert(std::string_view(internetadresse).substr(pfadBeginn));
    }
    if (adresse.empty() || adresse.back() != '/') {
        adresse += '/';
    }
    return adresse + PfadKodiert(relativ);
}

// Returns the two pages readers open first: heute.html and a day page of the year. For the current
// year that is today's page, for any other year the first of January. Example: month 3, day 7
// gives jahr + "/0307.html".
std::vector<std::string> Leserseiten(const std::string& jahr, std::chrono::year_month_day heute)
{
    unsigned monat = 1, tag = 1;
    if (std::to_string(static_cast<int>(heute.year())) == jahr) {
        monat = static_cast<unsigned>(heute.month());
        tag = static_cast<unsigned>(heute.day());
    }
    char name[16];
    // %02u pads month and day to two digits; 16 bytes hold "MMDD.html" with room to spare.
    std::snprintf(name, sizeof name, "%02u%02u.html", monat, tag);
    return {"heute.html", jahr + "/" + name};
}

// Gives today's date in this machine's local time, not UTC, so the day page matches the local day
// around midnight.
std::chrono::year_month_day HeuteOrtszeit()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    // localtime_r fills our own tm, so nothing is shared with other threads.
    localtime_r(&jetzt, &ortszeit);
    // tm counts years from 1900 and months from 0, hence the +1900 and +1.
    return std::chrono::year{ortszeit.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(ortszeit.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(ortszeit.tm_mday)};
}

// Fetches one page with a GET. It reports the transport error, the final status, the announced
// charset and whether the body held non-ASCII bytes; the body itself is discarded.
Abruf SeiteAbrufen(const std::string& adresse, int zeitgrenzeSekunden)
{
    static std::once_flag einmal;
    // libcurl's global initialisation runs once per process, even when several threads fetch at
    // the same time.
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Abruf abruf;
    abruf.adresse = adresse;
    // A handle of its own: nothing of the upload's connection (user, password, keys)
    // comes near the public address.
    const std::unique_ptr<CURL, Curlfreigabe> curl(curl_easy_init());
    if (!curl) {
        abruf.fehler = Abruf::Fehler::Sonst;
        return abruf;
    }
    Koerper koerper;
    char fehlertext[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
    // No signals are used for timeouts, so the fetch can run away from the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Only http and https are allowed, both for the first request and for any redirect target.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kUmleitungenHoechstens);
    // Credentials from a .netrc file are never used; the page is fetched the way an anonymous
    // reader gets it.
    curl_easy_setopt(c, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    // The same limit applies to connecting and to the whole transfer, redirects included.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(zeitgrenzeSekunden));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(zeitgrenzeSekunden));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Vespera");
    // An empty string offers every encoding libcurl supports and decodes the body before
    // KoerperLesen sees it, so the non-ASCII test runs on decoded bytes.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &KoerperLesen);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &koerper);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext);
    const CURLcode code = curl_easy_perform(c);
    // Read even after a failure; libcurl reports 0 when no response arrived.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &abruf.status);
    char* inhaltstyp = nullptr;
    // Without a Content-Type header the pointer is null and zeichensatz is left unset.
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &inhaltstyp) == CURLE_OK && inhaltstyp) {
        abruf.zeichensatz = Zeichensatz(inhaltstyp);
    }
    abruf.nichtAscii = koerper.nichtAscii;
    switch (code) {
    case CURLE_OK:
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        abruf.fehler = Abruf::Fehler::HostUnbekannt;
        break;
    case CURLE_COULDNT_CONNECT:
        abruf.fehler = Abruf::Fehler::Verweigert;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        abruf.fehler = Abruf::Fehler::Zeitueberschreitung;
        break;
    case CURLE_TOO_MANY_REDIRECTS:
        abruf.fehler = Abruf::Fehler::Umleitungen;
        break;
    default:
        abruf.fehler = Abruf::Fehler::Sonst;
        // libcurl's error buffer holds the more specific text; when it is empty, the generic text
        // for the code is used. A trailing newline is removed so the message stays one line.
        abruf.detail = fehlertext[0] ? fehlertext : curl_easy_strerror(code);
        if (!abruf.detail.empty() && abruf.detail.back() == '\n') {
            abruf.detail.pop_back();
        }
        break;
    }
    return abruf;
}

// Turns the fetches into one verdict, taking the first problem that applies. Any unreachable page
// comes first, then a non-ASCII page under a non-UTF-8 charset. Otherwise the verdict is success,
// listing the addresses and charsets.
Ansicht AnsichtBewerten(const std::vector<Abruf>& abrufe)
{
    Ansicht ansicht;
    std::string fehlt;
    for (const Abruf& abruf : abrufe) {
        if (!Angekommen(abruf)) {
            fehlt += (fehlt.empty() ? "" : ", ") + abruf.adresse + " (" + Fehlerwort(abruf) + ")";
        }
    }
    if (!fehlt.empty()) {
        ansicht.meldung = "Im Internet nicht erreichbar: " + fehlt + ".";
        return ansicht;
    }
    // A page in UTF-8 under another announced charset shows its umlauts wrongly: the
    // server's header wins over the page's own declaration.
    for (const Abruf& abruf : abrufe) {
        // A page of pure ASCII reads the same in any charset, and a missing charset leaves the
        // choice to the page, so both cases pass.
        if (abruf.nichtAscii && !abruf.zeichensatz.empty() && !IstUtf8(abruf.zeichensatz)) {
            ansicht.meldung = "Im Internet erreichbar, aber der Server meldet für " +
                              abruf.adresse + " den Zeichensatz " + abruf.zeichensatz +
                              ": Umlaute erscheinen falsch, bis er UTF-8 meldet (beim Anbieter "
                              "einstellen, oft mit „AddDefaultCharset UTF-8“ in .htaccess).";
            return ansicht;
        }
    }
    ansicht.erreichbar = true;
    std::string adressen, zeichensaetze;
    bool gleich = true;
    // gleich stays true only when every fetch announced the same charset, the empty one included.
    for (const Abruf& abruf : abrufe) {
        adressen += (adressen.empty() ? "" : " und ") + abruf.adresse;
        gleich = gleich && abruf.zeichensatz == abrufe.front().zeichensatz;
    }
    // With no fetches at all, erreichbar is still true and meldung stays empty.
    if (abrufe.empty()) {
        return ansicht;
    }
    if (gleich) {
        zeichensaetze = abrufe.front().zeichensatz.empty()
                            ? "der Server nennt keinen Zeichensatz"
                            : "Zeichensatz laut Server: " + abrufe.front().zeichensatz;
    } else {
        // Differing charsets are named per page by the last path segment, e.g. "Zeichensatz laut
        // Server: UTF-8 bei heute.html, keiner bei 0307.html".
        for (const Abruf& abruf : abrufe) {
            zeichensaetze += (zeichensaetze.empty() ? "Zeichensatz laut Server: " : ", ") +
                             (abruf.zeichensatz.empty() ? "keiner" : abruf.zeichensatz) + " bei " +
                             abruf.adresse.substr(abruf.adresse.rfind('/') + 1);
        }
    }
    ansicht.meldung = "Im Internet erreichbar: " + adressen + " (" + zeichensaetze + ").";
    return ansicht;
}

// Fetches the pages from Leserseiten one after the other, each under the full time limit, so with
// two pages the check can take about twice zeitgrenzeSekunden.
Ansicht AnsichtPruefen(const std::string& internetadresse, const std::string& jahr,
                       std::chrono::year_month_day heute, int zeitgrenzeSekunden)
{
    std::vector<Abruf> abrufe;
    for (const std::string& seite : Leserseiten(jahr, heute)) {
        abrufe.push_back(
            SeiteAbrufen(AdresseImInternet(internetadresse, seite), zeitgrenzeSekunden));
    }
    return AnsichtBewerten(abrufe);
}

// Returns HTML to paste into a page: an empty data-losung div and a deferred script under the
// internet address. With no address configured, kBeispieladresse is used instead.
std::string Einbettungszeilen(const std::string& internetadresse)
{
    const std::string basis =
        internetadresse.empty() ? std::string(kBeispieladresse) : internetadresse;
    return "<div data-losung></div>\n<script src=\"" +
           AdresseImInternet(basis, std::string(HeuteSkriptDatei)) + "\" defer></script>\n";
}

} // namespace vespera::webspace
