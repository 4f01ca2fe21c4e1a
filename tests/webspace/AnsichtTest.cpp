// What readers get after an upload: the public address, the pages fetched, and the one
// line that says what came back, against a web server on 127.0.0.1 (http_server.py) and
// a port that accepts but never answers.
#include "Testserver.h"

#include "webspace/Webspace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to posix_spawn so the server process inherits this process's environment, including the
// proxy variables already removed in SetUp.
extern char** environ;

namespace vespera::webspace::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Reads every byte through istreambuf_iterator; a missing file gives an empty string.
std::string Lesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void Schreiben(const fs::path& datei, const std::string& inhalt)
{
    // Parent folders are created first so that nested paths such as www/2026 can be written
    // directly.
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// ---- The public address ---------------------------------------------------------------

struct InternetadresseFall {
    // The address to check, as a user would enter it.
    const char* adresse;
    // Whether InternetadresseGueltig must accept the address.
    bool gueltig;
    const char* fehlerteil; // a part of the message when not
};

// Each row of the Tabelle instantiation below runs as its own test case.
class Internetadresse : public testing::TestWithParam<InternetadresseFall> {};

TEST_P(Internetadresse, NurHttpOderHttpsOhneAnmeldung)
{
    const InternetadresseFall& fall = GetParam();
    std::string fehler;
    // The result must match the row, and on rejection the message must contain the row's fragment.
    EXPECT_EQ(InternetadresseGueltig(fall.adresse, fehler), fall.gueltig) << fall.adresse;
    if (fall.gueltig) {
        EXPECT_TRUE(fehler.empty()) << fehler;
    } else {
        EXPECT_NE(fehler.find(fall.fehlerteil), std::string::npos) << fehler;
    }
}

// Accepted are http and https in any letter case, bracketed IPv6 hosts, ports and non-ASCII hosts
// and paths; rejected are missing or other schemes, any user name or password, an empty host, port
// 0, 99999 or an empty port, spaces, control characters, and a query or fragment, whose message
// points to a folder.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Internetadresse,
    testing::Values(InternetadresseFall{"https://www.gemeinde.de/losung/", true, ""},
                    InternetadresseFall{"http://127.0.0.1:8080/x", true, ""},
                    InternetadresseFall{"HTTPS://Gemeinde.de", true, ""},
                    InternetadresseFall{"https://[::1]:443/losung", true, ""},
                    InternetadresseFall{"https://gemeinde-müllheim.de/lösung/", true, ""},
                    InternetadresseFall{"", false, "http:// oder https://"},
                    InternetadresseFall{"www.gemeinde.de/losung/", false, "http:// oder https://"},
                    InternetadresseFall{"ftp://h/losung", false, "http:// oder https://"},
                    InternetadresseFall{"sftp://u@h/losung", false, "http:// oder https://"},
                    InternetadresseFall{"https://u:geheim@h/losung", false, "kein Passwort"},
                    InternetadresseFall{"https://u@h/losung", false, "kein Passwort"},
                    InternetadresseFall{"https:///losung", false, "Name des Servers"},
                    InternetadresseFall{"https://h:0/", false, "Port"},
                    InternetadresseFall{"https://h:99999/", false, "Port"},
                    InternetadresseFall{"https://h:/", false, "Port"},
                    InternetadresseFall{"https://h/los ung", false, "Leerzeichen"},
                    InternetadresseFall{"https://h/a\nb", false, "Steuerzeichen"},
                    InternetadresseFall{"https://h/?seite=1", false, "Ordner"},
                    InternetadresseFall{"https://h/#oben", false, "Ordner"}));

TEST(Internetadresse, AdressenDerDateien)
{
    // The base is joined to the file with exactly one slash, whether or not the base ends in one.
    EXPECT_EQ(AdresseImInternet("https://h/losung/", "heute.html"), "https://h/losung/heute.html");
    EXPECT_EQ(AdresseImInternet("https://h/losung", "2026/0101.html"),
              "https://h/losung/2026/0101.html");
    EXPECT_EQ(AdresseImInternet("https://h", "heute.html"), "https://h/heute.html");
    // The path percent-encoded as a browser sends it; the host (an international domain
    // name) left to libcurl.
    EXPECT_EQ(AdresseImInternet("https://müller.de/lösung/", "heute.html"),
              "https://müller.de/l%C3%B6sung/heute.html");
    EXPECT_EQ(Einbettungszeilen("https://www.gemeinde.de/losung/"),
              "<div data-losung></div>\n"
              "<script src=\"https://www.gemeinde.de/losung/losung-heute.js\" defer></script>\n");
    // An empty address still yields the embedding lines, with an example address in its place.
    EXPECT_EQ(Einbettungszeilen(""),
              "<div data-losung></div>\n"
              "<script src=\"https://www.example.org/losung/losung-heute.js\" defer></script>\n");
}

TEST(Internetadresse, LeserseitenHeuteOderDerErsteTag)
{
    using L = std::vector<std::string>;
    // Today's date lies within the year, so the second page is that day's file named by month and
    // day.
    EXPECT_EQ(Leserseiten("2026", 2026y / December / 14d), (L{"heute.html", "2026/1214.html"}));
    // A year uploaded before it begins (or after it ended): its first day.
    EXPECT_EQ(Leserseiten("2027", 2026y / December / 14d), (L{"heute.html", "2027/0101.html"}));
    EXPECT_EQ(Leserseiten("2025", 2026y / January / 2d), (L{"heute.html", "2025/0101.html"}));
    // A leap day maps to 0229 like any other date within the year.
    EXPECT_EQ(Leserseiten("2028", 2028y / February / 29d), (L{"heute.html", "2028/0229.html"}));
}

TEST(Internetadresse, WirdMitDemZielGespeichert)
{
    // The process id in the folder name keeps parallel test runs apart.
    const fs::path ordner =
        fs::path(testing::TempDir()) / ("internetadresse-" + std::to_string(getpid()));
    fs::remove_all(ordner);
    Einrichtung einrichtung;
    einrichtung.adresse = "sftp://gemeinde@web.example.org/losung";
    ASSERT_TRUE(EinrichtungSchreiben(ordner, einrichtung));
    ASSERT_TRUE(EinrichtungLesen(ordner));
    // An Einrichtung written without a public address reads back with an empty one.
    EXPECT_EQ(EinrichtungLesen(ordner)->internetadresse, "");

    einrichtung.internetadresse = "https://www.gemeinde.de/losung/";
    ASSERT_TRUE(EinrichtungSchreiben(ordner, einrichtung));
    EXPECT_EQ(EinrichtungLesen(ordner)->internetadresse, "https://www.gemeinde.de/losung/");
    EXPECT_EQ(EinrichtungLesen(ordner)->adresse, einrichtung.adresse);

    // A line break would smuggle a key into the file: nothing is written.
    einrichtung.internetadresse = "https://h/\nfingerabdruck=SHA256:x";
    // The address with a line break is refused as a whole.
    EXPECT_FALSE(EinrichtungSchreiben(ordner, einrichtung));
    EXPECT_EQ(EinrichtungLesen(ordner)->internetadresse, "https://www.gemeinde.de/losung/");
    // The fingerprint stays empty and the earlier address remains, so the rejected call changed
    // nothing in the file.
    EXPECT_EQ(EinrichtungLesen(ordner)->fingerabdruck, "");
    fs::remove_all(ordner);
}

TEST(Internetadresse, VerschiedeneZeichensaetzeJeSeite)
{
    // Fields in order: address, HTTP status, charset named by the server, whether the page has
    // non-ASCII bytes, error, and the last field empty.
    Abruf heute{"http://h/heute.html", 200, "UTF-8", true, Abruf::Fehler::Keiner, {}};
    Abruf tag{"http://h/2026/0101.html", 200, "", false, Abruf::Fehler::Keiner, {}};
    const Ansicht ansicht = AnsichtBewerten({heute, tag});
    EXPECT_TRUE(ansicht.erreichbar);
    // When the pages report different charsets, each page's charset is named, with keiner for the
    // one sending none.
    EXPECT_EQ(ansicht.meldung, "Im Internet erreichbar: http://h/heute.html und "
                               "http://h/2026/0101.html (Zeichensatz laut Server: UTF-8 bei "
                               "heute.html, keiner bei 0101.html).");
    // Plain ASCII pages read the same under any charset: no warning for them.
    heute.nichtAscii = false;
    heute.zeichensatz = tag.zeichensatz = "ISO-8859-1";
    // ISO-8859-1 for pages without non-ASCII bytes still counts as reachable.
    EXPECT_TRUE(AnsichtBewerten({heute, tag}).erreichbar);
}

// ---- Against a web server -------------------------------------------------------------

class Webserver : public testing::Test {
protected:
    void SetUp() override
    {
        // The test server is local: no proxy of the machine's may stand between.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            unsetenv(name);
        }
        // A folder per process, cleared first so files from an earlier aborted run cannot change
        // what the server serves.
        ordner_ = fs::path(testing::TempDir()) / ("ansicht-" + std::to_string(getpid()));
        fs::remove_all(ordner_);
        // heute.html in UTF-8 with an umlaut (the modern form), the day pages plain ASCII.
        Schreiben(ordner_ / "www/heute.html",
                  "<!DOCTYPE html><title>Losung f\xC3\xBCr heute</title>");
        Schreiben(ordner_ / "www/2026/0101.html", "<html>1. Januar</html>");
        Schreiben(ordner_ / "www/2026/1214.html", "<html>14. Dezember</html>");
        port_ = FreierPort();
        // The server serves the www folder on the chosen port and logs every request to the
        // Protokoll file.
        std::vector<std::string> argumente = {
            "/usr/bin/python3", VESPERA_HTTP_SERVER,        "--port",      std::to_string(port_),
            "--ordner",         (ordner_ / "www").string(), "--protokoll", Protokoll().string()};
        // The pointers point into the strings of argumente, which must outlive the spawn; argv
        // must end with nullptr.
        std::vector<char*> zeiger;
        for (auto& argument : argumente) {
            zeiger.push_back(argument.data());
        }
        zeiger.push_back(nullptr);
        // posix_spawn returns 0 on success and fills pid_, which TearDown later kills.
        ASSERT_EQ(posix_spawn(&pid_, zeiger[0], nullptr, nullptr, zeiger.data(), environ), 0);
        // Waits at most 200 times 50 ms, about 10 seconds, for the server to listen.
        for (int i = 0; i < 200 && !Lauscht(port_); ++i) {
            std::this_thread::sleep_for(milliseconds(50));
        }
        ASSERT_TRUE(Lauscht(port_)) << "http_server.py startet nicht";
    }

    void TearDown() override
    {
        // pid_ stays -1 when spawning failed, so no unrelated process is signalled.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            // Reaps the killed child so no zombie process remains after each test.
            waitpid(pid_, &status, 0);
        }
        fs::remove_all(ordner_);
    }

    fs::path Protokoll() const { return ordner_ / "anfragen.txt"; }
    std::string Basis(const std::string& art) const
    {
        // The kind name becomes the first path segment of every address built from this base.
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + art + "/";
    }

    fs::path ordner_;
    int port_ = 0;
    pid_t pid_ = -1;
};

TEST_F(Webserver, WasLeserBekommen)
{
    struct Fall {
        const char* art;
        year_month_day heute;
        bool erreichbar;
        std::string meldung; // "@" stands for the address of the kind
    };
    // In the first two cases the date lies after the year and within it, so the day page is 0101
    // and then 1214.
    const std::vector<Fall> faelle = {
        {"utf8", 2027y / January / 1d, true,
         "Im Internet erreichbar: @heute.html und @2026/0101.html (Zeichensatz laut Server: "
         "UTF-8)."},
        {"utf8", 2026y / December / 14d, true,
         "Im Internet erreichbar: @heute.html und @2026/1214.html (Zeichensatz laut Server: "
         "UTF-8)."},
        {"ohne", 2027y / January / 1d, true,
         "Im Internet erreichbar: @heute.html und @2026/0101.html (der Server nennt keinen "
         "Zeichensatz)."},
        // One redirect is followed, and the page's answer counts.
        {"weiter", 2027y / January / 1d, true,
         "Im Internet erreichbar: @heute.html und @2026/0101.html (Zeichensatz laut Server: "
         "UTF-8)."},
        // A page in UTF-8 announced as Latin-1: its umlauts break.
        {"latin1", 2027y / January / 1d, false,
         "Im Internet erreichbar, aber der Server meldet für @heute.html den Zeichensatz "
         "ISO-8859-1: Umlaute erscheinen falsch, bis er UTF-8 meldet (beim Anbieter "
         "einstellen, oft mit „AddDefaultCharset UTF-8“ in .htaccess)."},
        // Today's page of the year is missing: only it is named.
        {"utf8", 2026y / March / 1d, false,
         "Im Internet nicht erreichbar: @2026/0301.html (HTTP-Status 404)."},
        {"gibtsnicht", 2027y / January / 1d, false,
         "Im Internet nicht erreichbar: @heute.html (HTTP-Status 404), @2026/0101.html "
         "(HTTP-Status 404)."},
        {"kreis", 2027y / January / 1d, false,
         "Im Internet nicht erreichbar: @heute.html (mehr als 5 Weiterleitungen), "
         "@2026/0101.html (mehr als 5 Weiterleitungen)."},
    };
    for (const Fall& fall : faelle) {
        const std::string basis = Basis(fall.art);
        std::string erwartet = fall.meldung;
        for (auto stelle = erwartet.find('@'); stelle != std::string::npos;
             stelle = erwartet.find('@', stelle + basis.size())) {
            erwartet.replace(stelle, 1, basis);
        }
        // Each case checks both the reachable flag and the exact sentence a reader-facing message
        // shows.
        const Ansicht ansicht = AnsichtPruefen(basis, "2026", fall.heute, 5);
        EXPECT_EQ(ansicht.erreichbar, fall.erreichbar) << fall.art;
        EXPECT_EQ(ansicht.meldung, erwartet) << fall.art;
    }
    // A redirect loop is left after 5 redirects: 6 requests per page.
    const std::string protokoll = Lesen(Protokoll());
    std::size_t kreis = 0;
    // Counts request-line occurrences of the kind kreis page in the server's log.
    for (auto stelle = protokoll.find("GET /kreis/heute.html "); stelle != std::string::npos;
         stelle = protokoll.find("GET /kreis/heute.html ", stelle + 1)) {
        ++kreis;
    }
    // The first request plus five redirects followed before giving up make six.
    EXPECT_EQ(kreis, 6u);
    // Readers' requests carry no credentials.
    EXPECT_EQ(protokoll.find("Authorization"), std::string::npos);
    EXPECT_NE(protokoll.find("User-Agent: Vespera"), std::string::npos);
}

TEST(OhneWebserver, AbgelehntOderKeineAntwort)
{
    // A free port with nothing listening on it makes every connection attempt refused.
    const std::string abgelehnt = "http://127.0.0.1:" + std::to_string(FreierPort()) + "/losung/";
    const Ansicht weg = AnsichtPruefen(abgelehnt, "2026", 2027y / January / 1d, 5);
    EXPECT_FALSE(weg.erreichbar);
    EXPECT_EQ(weg.meldung, "Im Internet nicht erreichbar: " + abgelehnt +
                               "heute.html (Verbindung abgelehnt), " + abgelehnt +
                               "2026/0101.html (Verbindung abgelehnt).");

    // A server that takes the connection and never answers: the time-out ends the wait.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    // Value-initialised, so the port is 0 and the system picks a free one at bind.
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&adresse), laenge), 0);
    // The kernel accepts connections into the backlog without accept ever being called, so the
    // client connects but never gets an answer.
    ASSERT_EQ(listen(s, 8), 0);
    // Reads back the port the system chose, needed to build the address.
    getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    const std::string stumm = "http://127.0.0.1:" + std::to_string(ntohs(adresse.sin_port)) + "/";
    const auto anfang = steady_clock::now();
    const Ansicht still = AnsichtPruefen(stumm, "2026", 2026y / June / 1d, 1);
    const auto dauer = steady_clock::now() - anfang;
    close(s);
    EXPECT_FALSE(still.erreichbar);
    EXPECT_EQ(still.meldung, "Im Internet nicht erreichbar: " + stumm +
                                 "heute.html (keine Antwort, Zeitüberschreitung), " + stumm +
                                 "2026/0601.html (keine Antwort, Zeitüberschreitung).");
    // Both pages time out within a bound well below a hang, showing the wait really ends.
    EXPECT_LT(dauer, seconds(6));
}

} // namespace
} // namespace vespera::webspace::test
