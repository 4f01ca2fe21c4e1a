// The upload against real servers on this machine (SFTP and WebDAV by rclone, FTP and
// FTPS by pyftpdlib), one table of cases per shape, and the address reader and the
// upload order on their own.
#include "Testserver.h"

#include "webspace/Protokolle.h"
#include "webspace/SftpSitzung.h"
#include "webspace/Webspace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vespera::webspace::test {
namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void Schreiben(const fs::path& datei, const std::string& inhalt)
{
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// Every regular file below `ordner`: relative path and content.
std::map<std::string, std::string> Baum(const fs::path& ordner)
{
    std::map<std::string, std::string> baum;
    if (!fs::exists(ordner)) {
        return baum;
    }
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        if (eintrag.is_regular_file()) {
            baum[eintrag.path().lexically_relative(ordner).generic_string()] =
                Lesen(eintrag.path());
        }
    }
    return baum;
}

// ---- The address ----------------------------------------------------------------------

struct AdressFall {
    const char* adresse;
    bool gueltig;
    Protokoll protokoll;
    const char* benutzer;
    const char* host;
    int port;
    const char* pfad;
};

class AdresseLesen : public testing::TestWithParam<AdressFall> {};

TEST_P(AdresseLesen, LiestUndSchreibtZurueck)
{
    const AdressFall& fall = GetParam();
    std::string fehler;
    const auto ziel = ZielLesen(fall.adresse, fehler);
    ASSERT_EQ(ziel.has_value(), fall.gueltig) << fehler;
    if (!fall.gueltig) {
        EXPECT_FALSE(fehler.empty());
        return;
    }
    EXPECT_EQ(ziel->protokoll, fall.protokoll);
    EXPECT_EQ(ziel->benutzer, fall.benutzer);
    EXPECT_EQ(ziel->host, fall.host);
    EXPECT_EQ(ziel->port, fall.port);
    EXPECT_EQ(ziel->pfad, fall.pfad);
    // Written back, it reads as the same target.
    const auto wieder = ZielLesen(Adresse(*ziel), fehler);
    ASSERT_TRUE(wieder) << Adresse(*ziel);
    EXPECT_EQ(Adresse(*wieder), Adresse(*ziel));
    EXPECT_EQ(wieder->benutzer, ziel->benutzer);
    EXPECT_EQ(wieder->pfad, ziel->pfad);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, AdresseLesen,
    testing::Values(
        AdressFall{"sftp://gemeinde@web.example.org/htdocs/losung", true, Protokoll::Sftp,
                   "gemeinde", "web.example.org", 0, "/htdocs/losung"},
        AdressFall{"ftps://u@h:2121/a/b/", true, Protokoll::Ftps, "u", "h", 2121, "/a/b"},
        AdressFall{"ftp://u@h", true, Protokoll::Ftp, "u", "h", 0, "/"},
        AdressFall{"davs://info%40gemeinde.de@cloud.example/remote.php/dav/files/x", true,
                   Protokoll::Davs, "info@gemeinde.de", "cloud.example", 0,
                   "/remote.php/dav/files/x"},
        AdressFall{"dav://k@[::1]:8080//x/./y", true, Protokoll::Dav, "k", "[::1]", 8080, "/x/y"},
        AdressFall{"sftp://u@h/Gemeinde%20Brief", true, Protokoll::Sftp, "u", "h", 0,
                   "/Gemeinde Brief"},
        AdressFall{"http://h/x", false, {}, "", "", 0, ""},
        AdressFall{"sftp://u:geheim@h/x", false, {}, "", "", 0, ""},
        AdressFall{"sftp://u@h:99999/x", false, {}, "", "", 0, ""},
        AdressFall{"sftp://u@h:/x", false, {}, "", "", 0, ""},
        AdressFall{"sftp://u@/x", false, {}, "", "", 0, ""},
        AdressFall{"sftp://u@h/../etc", false, {}, "", "", 0, ""},
        AdressFall{"ftp://h/a b", false, {}, "", "", 0, ""},
        AdressFall{"ftp://h/a\nb", false, {}, "", "", 0, ""}));

// Every row of the protocol table: its scheme reads back as its protocol, and the traits
// the address reader and the transfer take from it.
TEST(Protokolltabelle, JedeZeileIstEinSchema)
{
    std::set<std::string_view> schemata;
    for (const Protokollart& art : Protokollarten()) {
        std::string fehler;
        const auto ziel = ZielLesen(std::string(art.schema) + "://u@h/x", fehler);
        ASSERT_TRUE(ziel) << art.schema << ": " << fehler;
        EXPECT_EQ(ziel->protokoll, art.protokoll);
        EXPECT_EQ(&ArtVon(art.protokoll), &art);
        EXPECT_EQ(Unverschluesselt(*ziel), art.unverschluesselt);
        EXPECT_TRUE(schemata.insert(art.schema).second);
    }
    EXPECT_EQ(schemata.size(), 5u);
    EXPECT_EQ(ArtVon(Protokoll::Sftp).standardport, 22);
    EXPECT_EQ(ArtVon(Protokoll::Ftps).standardport, 21);
    EXPECT_TRUE(ArtVon(Protokoll::Ftps).tls);
    EXPECT_TRUE(ArtVon(Protokoll::Davs).tls && ArtVon(Protokoll::Davs).dav);
    EXPECT_EQ(ArtVon(Protokoll::Dav).standardport, 80);
    EXPECT_EQ(ArtZumSchema("http"), nullptr);
}

// ---- The upload order -----------------------------------------------------------------

TEST(Hochladeliste, TageUndBilderDannKalenderHeuteZuletzt)
{
    const fs::path wurzel = fs::path(testing::TempDir()) / ("liste-" + std::to_string(getpid()));
    fs::remove_all(wurzel);
    for (const char* name :
         {"2026/kalender.html", "2026/0102.html", "2026/0101.html", "2026/pfeil.gif",
          "2026/losung-0101.js", "heute.html", "losung-heute.js", "losung-heute.css",
          "losungen.ics", "2027/0101.html", "2027/0102.html", "2027/kalender.html",
          "2025/1231.html", "anderes.html", "2026/.vespera-neu.0103.html.abc123"}) {
        Schreiben(wurzel / name, name);
    }
    fs::create_symlink("/etc/passwd", wurzel / "2026" / "verweis.html");
    std::vector<std::string> namen;
    for (const auto& [relativ, datei] : Hochladeliste(wurzel, "2026")) {
        namen.push_back(relativ);
        EXPECT_EQ(Lesen(datei), relativ);
    }
    EXPECT_EQ(namen,
              (std::vector<std::string>{"2026/0101.html", "2026/0102.html", "2026/losung-0101.js",
                                        "2026/pfeil.gif", "2026/kalender.html", "losung-heute.js",
                                        "losung-heute.css", "losungen.ics", "heute.html"}));
    EXPECT_TRUE(Hochladeliste(wurzel, "2030").empty());
    // The neighbour years' pages that link across the change of year, where they exist.
    namen.clear();
    for (const auto& [relativ, datei] : Nachbarseiten(wurzel, "2026")) {
        namen.push_back(relativ);
        EXPECT_EQ(Lesen(datei), relativ);
    }
    EXPECT_EQ(namen,
              (std::vector<std::string>{"2025/1231.html", "2027/0101.html", "2027/kalender.html"}));
    EXPECT_TRUE(Nachbarseiten(wurzel, "2030").empty());
    fs::remove_all(wurzel);
}

// ---- Against real servers -------------------------------------------------------------

const char* Name(Protokoll p)
{
    switch (p) {
    case Protokoll::Sftp:
        return "sftp";
    case Protokoll::Ftps:
        return "ftps";
    case Protokoll::Ftp:
        return "ftp";
    case Protokoll::Davs:
        return "davs";
    case Protokoll::Dav:
        return "dav";
    }
    return "";
}

bool MitAusweis(Protokoll p)
{
    return p == Protokoll::Sftp || p == Protokoll::Ftps || p == Protokoll::Davs;
}

// A kind of server: the protocol and the program that serves it.
struct Serverfall {
    Serverfall(Protokoll p, Serverart a = Serverart::Ueblich, const char* v = "")
        : protokoll(p), art(a), variante(v)
    {
    }
    Protokoll protokoll;
    Serverart art;
    const char* variante; // a further trait of the case, named at the end of its name
};

class Server : public testing::TestWithParam<Serverfall> {
protected:
    Protokoll P() const { return GetParam().protokoll; }
    Serverart Art() const { return GetParam().art; }
    bool Sshd() const { return Art() == Serverart::Sshd; }

    static void SetUpTestSuite()
    {
        for (const char* programm :
             {"rclone", "ssh-keygen", "openssl", "/usr/sbin/sshd", "/usr/sbin/nginx"}) {
            ASSERT_FALSE(Ausgabe(std::string("command -v ") + programm).empty())
                << programm << " fehlt (scripts/pakete.txt)";
        }
        ASSERT_EQ(Ausgabe("/usr/bin/python3 -c 'import pyftpdlib, OpenSSL; print(1)'"), "1")
            << "python3-pyftpdlib oder python3-openssl fehlt (scripts/pakete.txt)";
        ausweise_ = fs::path(testing::TempDir()) / ("ausweise-" + std::to_string(getpid()));
        fs::create_directories(ausweise_);
        ssh_ = SshHostschluessel(ausweise_, "host");
        sshAnders_ = SshHostschluessel(ausweise_, "host2");
        tls_ = TlsZertifikat(ausweise_, "server");
        tlsAnders_ = TlsZertifikat(ausweise_, "server2");
        benutzerSchluessel_ = SshHostschluessel(ausweise_, "benutzer");
        sshRsa_ = SshHostschluessel(ausweise_, "host-rsa", "rsa");
        ASSERT_FALSE(sshRsa_.fingerabdruck.empty());
        ASSERT_FALSE(ssh_.fingerabdruck.empty());
        ASSERT_FALSE(tls_.fingerabdruck.empty());
        ASSERT_NE(tls_.fingerabdruck, tlsAnders_.fingerabdruck);
    }
    static void TearDownTestSuite() { fs::remove_all(ausweise_); }

    void SetUp() override
    {
        ordner_ = fs::path(testing::TempDir()) /
                  ("webspace-" + std::to_string(getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        for (char& c : const_cast<std::string&>(ordner_.native())) {
            if (c == '*' || c == ':')
                c = '_';
        }
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "server");
        JahrAnlegen();
    }
    void TearDown() override
    {
        server_.reset();
        if (!HasFailure()) {
            fs::remove_all(ordner_);
        } else {
            std::cerr << "Serverprotokoll: " << Lesen(ordner_ / "server.log") << "\n";
        }
    }

    const Ausweis& Ausweis_() const { return P() == Protokoll::Sftp ? ssh_ : tls_; }
    const Ausweis& AndererAusweis() const
    {
        return P() == Protokoll::Sftp ? sshAnders_ : tlsAnders_;
    }

    void ServerStarten(const Ausweis& ausweis)
    {
        server_ =
            std::make_unique<Testserver>(P(), ordner_ / "server", ausweis, ordner_ / "server.log",
                                         benutzerSchluessel_.zertifikat, Art());
        // sshd shows its RSA key too, when a client asks for that type.
        if (Sshd()) {
            server_->ZusatzHostschluessel(sshRsa_.schluessel);
        }
        ASSERT_TRUE(server_->Starten())
            << Name(P()) << "-Server startet nicht: " << Lesen(ordner_ / "server.log");
    }
    void ServerStarten() { ServerStarten(Ausweis_()); }

    // The target folder as the server names it: below its root folder, or for sshd (a
    // login that is not shut in) the absolute path of that folder.
    std::string Fernordner() const
    {
        return Sshd() ? fs::absolute(ordner_ / "server").string() + "/www/losung" : "/www/losung";
    }

    Einrichtung Ziel_() const
    {
        Einrichtung einrichtung;
        einrichtung.adresse = std::string(Name(P())) + "://" +
                              (Sshd() ? Anmeldename() : kBenutzer) +
                              "@127.0.0.1:" + std::to_string(server_->Port()) + Fernordner();
        einrichtung.fingerabdruck = MitAusweis(P()) ? Ausweis_().fingerabdruck : "";
        einrichtung.unverschluesseltErlaubt = true;
        // sshd logs in the current user by key only.
        if (Sshd()) {
            einrichtung.schluesseldatei = benutzerSchluessel_.schluessel;
        }
        return einrichtung;
    }

    // A year of the output's shape: day pages, images, the calendar, the modern form's
    // scripts, heute.html at the root, and one large file that takes many writes.
    void JahrAnlegen()
    {
        std::mt19937 zufall(2026);
        const auto text = [&](std::size_t laenge) {
            std::string s(laenge, ' ');
            for (char& c : s)
                c = static_cast<char>(zufall() & 0xFF);
            return s;
        };
        const fs::path jahr = Ausgabe_() / "2026";
        for (int monat = 1; monat <= 12; ++monat) {
            for (int tag = 1; tag <= 31; ++tag) {
                char name[16];
                std::snprintf(name, sizeof name, "%02d%02d.html", monat, tag);
                Schreiben(jahr / name, text(1500 + zufall() % 1000));
            }
        }
        for (const char* bild : {"vor.gif", "zurueck.gif", "drucker.gif"})
            Schreiben(jahr / bild, text(300));
        Schreiben(jahr / "losungen-2026.ics", text(700'000));
        Schreiben(jahr / "kalender.html", text(20'000));
        Schreiben(Ausgabe_() / "heute.html", text(800));
        Schreiben(Ausgabe_() / "losung-heute.js", text(3000));
        Schreiben(Ausgabe_() / "2025" / "0101.html", "ein anderes Jahr");
    }
    fs::path Ausgabe_() const { return ordner_ / "ausgabe"; }
    fs::path Benutzer() const { return ordner_ / "benutzer"; }
    fs::path Angekommen() const { return ordner_ / "server" / "www" / "losung"; }

    // What the server holds against what the year's upload sends.
    void ErwarteAlles()
    {
        std::map<std::string, std::string> erwartet;
        for (const auto& [relativ, datei] : Hochladeliste(Ausgabe_(), "2026"))
            erwartet[relativ] = Lesen(datei);
        const auto baum = Baum(Angekommen());
        EXPECT_EQ(baum.size(), erwartet.size());
        for (const auto& [relativ, inhalt] : erwartet) {
            const auto da = baum.find(relativ);
            EXPECT_TRUE(da != baum.end() && da->second == inhalt)
                << relativ << " fehlt oder weicht ab ("
                << (da == baum.end() ? 0 : da->second.size()) << " statt " << inhalt.size()
                << " Bytes)";
        }
    }

    Ergebnis Hoch(const Einrichtung& einrichtung, const Rueckmeldung& rueckmeldung = {},
                  const std::string& passwort = kPasswort, const Hochladewahl& wahl = {})
    {
        // With sshd's key login the password would be the key's passphrase: it has none.
        return Hochladen(Benutzer(), einrichtung,
                         Zugang{Sshd() && passwort == kPasswort ? "" : passwort}, Ausgabe_(),
                         "2026", rueckmeldung, wahl);
    }

    static inline fs::path ausweise_;
    static inline Ausweis ssh_, sshAnders_, sshRsa_, tls_, tlsAnders_, benutzerSchluessel_;
    fs::path ordner_;
    std::unique_ptr<Testserver> server_;
};

std::string FallName(const testing::TestParamInfo<Serverfall>& info)
{
    const std::string art = info.param.art == Serverart::Sshd    ? "_sshd"
                            : info.param.art == Serverart::Nginx ? "_nginx"
                                                                 : "";
    return std::string(Name(info.param.protokoll)) + art +
           (*info.param.variante ? std::string("_") + info.param.variante : std::string());
}

// Every server: rclone and pyftpdlib, and the servers hosters run, OpenSSH's sshd and
// nginx's WebDAV.
INSTANTIATE_TEST_SUITE_P(Protokolle, Server,
                         testing::Values(Protokoll::Sftp, Protokoll::Ftps, Protokoll::Ftp,
                                         Protokoll::Davs, Protokoll::Dav,
                                         Serverfall{Protokoll::Sftp, Serverart::Sshd},
                                         Serverfall{Protokoll::Davs, Serverart::Nginx},
                                         Serverfall{Protokoll::Dav, Serverart::Nginx}),
                         FallName);

TEST_P(Server, JahrKommtGanzAnDannNurGeaendertes)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    const auto anzahl = static_cast<int>(Hochladeliste(Ausgabe_(), "2026").size());
    std::uint64_t letzteBytes = 0, bytesGesamt = 0;
    std::vector<std::string> reihenfolge;
    const Ergebnis erstes = Hoch(einrichtung, [&](const Fortschritt& f) {
        EXPECT_GE(f.bytes, letzteBytes);
        letzteBytes = f.bytes;
        bytesGesamt = f.bytesGesamt;
        if (!f.datei.empty() && (reihenfolge.empty() || reihenfolge.back() != f.datei))
            reihenfolge.push_back(f.datei);
        return true;
    });
    ASSERT_EQ(erstes.ausgang, Ausgang::Ok) << Meldung(erstes);
    EXPECT_EQ(erstes.gesendet, anzahl);
    EXPECT_EQ(letzteBytes, bytesGesamt);
    ASSERT_FALSE(reihenfolge.empty());
    EXPECT_EQ(reihenfolge.back(), "heute.html");
    ErwarteAlles();

    // Nothing changed: nothing goes, and no connection is needed for it.
    server_->Beenden();
    const Ergebnis zweites = Hoch(einrichtung);
    EXPECT_EQ(zweites.ausgang, Ausgang::Ok) << Meldung(zweites);
    EXPECT_EQ(zweites.gesendet, 0);
    EXPECT_EQ(zweites.unveraendert, anzahl);

    // Two files with new content (one of the same size) and one new file: those three
    // go, over the old ones.
    server_->Starten();
    Schreiben(Ausgabe_() / "2026" / "0317.html", "neu am 17. März");
    std::string kalender = Lesen(Ausgabe_() / "2026" / "kalender.html");
    kalender[100] = static_cast<char>(kalender[100] ^ 1);
    Schreiben(Ausgabe_() / "2026" / "kalender.html", kalender);
    Schreiben(Ausgabe_() / "2026" / "neu" / "bild.gif", "GIF89a");
    const Ergebnis drittes = Hoch(einrichtung);
    EXPECT_EQ(drittes.ausgang, Ausgang::Ok) << Meldung(drittes);
    EXPECT_EQ(drittes.gesendet, 3);
    EXPECT_EQ(drittes.unveraendert, anzahl - 2);
    ErwarteAlles();
}

// A year's upload takes along the neighbour years' edge pages that a run refreshed, but
// only those already online: a neighbour year never uploaded stays at home.
TEST_P(Server, NachbarjahrNurWennSchonOben)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    ASSERT_EQ(Hoch(einrichtung).ausgang, Ausgang::Ok);
    for (const char* name : {"2027/0101.html", "2027/0102.html", "2027/kalender.html"})
        Schreiben(Ausgabe_() / name, name);
    Schreiben(Ausgabe_() / "2025" / "1231.html", "nie hochgeladen");
    Schreiben(Ausgabe_() / "2026" / "1231.html", "mit Verweis auf 2027");
    Schreiben(Ausgabe_() / "2026" / "0601.html", "kein Rand des Jahres");
    const Ergebnis ergebnis =
        Hochladen(Benutzer(), einrichtung, Zugang{kPasswort}, Ausgabe_(), "2027", {});
    ASSERT_EQ(ergebnis.ausgang, Ausgang::Ok) << Meldung(ergebnis);
    EXPECT_EQ(Lesen(Angekommen() / "2027" / "0102.html"), "2027/0102.html");
    EXPECT_EQ(Lesen(Angekommen() / "2026" / "1231.html"), "mit Verweis auf 2027");
    EXPECT_NE(Lesen(Angekommen() / "2026" / "0601.html"), "kein Rand des Jahres");
    EXPECT_FALSE(fs::exists(Angekommen() / "2025" / "1231.html"));
}

TEST_P(Server, FalschesPasswortSendetNichts)
{
    ServerStarten();
    Einrichtung einrichtung = Ziel_();
    // sshd takes keys only: a key it does not know.
    if (Sshd()) {
        einrichtung.schluesseldatei = sshAnders_.schluessel;
    }
    const Ergebnis ergebnis = Hoch(einrichtung, {}, "falsch");
    EXPECT_EQ(ergebnis.ausgang, Ausgang::AnmeldungFalsch) << Meldung(ergebnis);
    EXPECT_EQ(ergebnis.gesendet, 0);
    EXPECT_EQ(VerbindungTesten(einrichtung, Zugang{"falsch"}).ausgang, Ausgang::AnmeldungFalsch);
    EXPECT_TRUE(Baum(Angekommen()).empty());
    EXPECT_EQ(Meldung(ergebnis).find("falsch"), std::string::npos);
}

TEST_P(Server, AbgebrochenOderAbgestuerztGehtBeimNaechstenWeiter)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    const auto anzahl = static_cast<int>(Hochladeliste(Ausgabe_(), "2026").size());
    // Cancelled by the user after 40 files.
    // Cancelled by the user after 40 files. SFTP keeps up to 8 files on their way at
    // once, the others send over 4 connections: those on their way still arrive.
    const int unterwegs = P() == Protokoll::Sftp ? 8 : 3;
    const Ergebnis abgebrochen =
        Hoch(einrichtung, [](const Fortschritt& f) { return f.dateien < 40; });
    EXPECT_EQ(abgebrochen.ausgang, Ausgang::Abgebrochen);
    EXPECT_GE(abgebrochen.gesendet, 40);
    EXPECT_LE(abgebrochen.gesendet, 40 + unterwegs);
    EXPECT_EQ(Baum(Angekommen()).size(), static_cast<std::size_t>(abgebrochen.gesendet));
    // The server dies after 100 more files.
    const Ergebnis abgestuerzt = Hoch(einrichtung, [&](const Fortschritt& f) {
        if (f.dateien == 100)
            server_->Beenden();
        return true;
    });
    EXPECT_NE(abgestuerzt.ausgang, Ausgang::Ok);
    EXPECT_GE(abgestuerzt.gesendet, 100);
    EXPECT_LE(abgestuerzt.gesendet, 100 + unterwegs);
    EXPECT_NE(Meldung(abgestuerzt)
                  .find(std::to_string(abgestuerzt.gesendet) + " Dateien sind angekommen"),
              std::string::npos)
        << Meldung(abgestuerzt);
    // Back again: the rest goes, none of what had arrived goes twice.
    ASSERT_TRUE(server_->Starten());
    const int angekommen = abgebrochen.gesendet + abgestuerzt.gesendet;
    const Ergebnis rest = Hoch(einrichtung);
    EXPECT_EQ(rest.ausgang, Ausgang::Ok) << Meldung(rest);
    EXPECT_EQ(rest.gesendet, anzahl - angekommen);
    EXPECT_EQ(rest.unveraendert, angekommen);
    ErwarteAlles();
}

class Verknuepfung : public Server {};

// A page replaced by a link after the listing (a link to a file outside the output): the
// upload stops at it, and nothing of the linked file reaches the server.
TEST_P(Verknuepfung, EineSpaeterGesetzteVerknuepfungWirdNichtGesendet)
{
    ServerStarten();
    Schreiben(ordner_ / "geheim.txt", "GEHEIM-4711");
    const fs::path seite = Ausgabe_() / "2026" / "1231.html";
    bool getauscht = false;
    const Ergebnis ergebnis = Hoch(Ziel_(), [&](const Fortschritt&) {
        if (!getauscht) {
            getauscht = true;
            fs::remove(seite);
            fs::create_symlink(ordner_ / "geheim.txt", seite);
        }
        return true;
    });
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Fehler);
    EXPECT_NE(Meldung(ergebnis).find("1231.html"), std::string::npos) << Meldung(ergebnis);
    for (const auto& [name, inhalt] : Baum(Angekommen())) {
        EXPECT_EQ(inhalt.find("GEHEIM-4711"), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sftp, Verknuepfung,
                         testing::Values(Protokoll::Sftp,
                                         Serverfall{Protokoll::Sftp, Serverart::Sshd}),
                         FallName);

// Host key (SFTP) and certificate (FTPS, davs): none accepted yet, the accepted one, and
// another one accepted before. Only the accepted one lets a byte go.
struct Vertrauensfall {
    const char* name;
    int gespeichert; // 0 none, 1 the server's, 2 another's
    Ausgang sftp, tls;
};

class Vertrauen : public Server {};

TEST_P(Vertrauen, NurDerBestaetigteFingerabdruckLaesstHochladen)
{
    const Vertrauensfall faelle[] = {
        {"keiner", 0, Ausgang::HostschluesselUnbekannt, Ausgang::ZertifikatNichtVertraut},
        {"der des Servers", 1, Ausgang::Ok, Ausgang::Ok},
        {"ein anderer", 2, Ausgang::HostschluesselGeaendert, Ausgang::ZertifikatNichtVertraut},
    };
    ServerStarten();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Einrichtung einrichtung = Ziel_();
        einrichtung.fingerabdruck = fall.gespeichert == 0   ? ""
                                    : fall.gespeichert == 1 ? Ausweis_().fingerabdruck
                                                            : AndererAusweis().fingerabdruck;
        const Ausgang erwartet = P() == Protokoll::Sftp ? fall.sftp : fall.tls;
        const Ergebnis test = VerbindungTesten(einrichtung, Zugang{kPasswort});
        EXPECT_EQ(test.ausgang, erwartet) << Meldung(test);
        const Ergebnis ergebnis = Hoch(einrichtung);
        EXPECT_EQ(ergebnis.ausgang, erwartet) << Meldung(ergebnis);
        if (erwartet == Ausgang::Ok) {
            ErwarteAlles();
            fs::remove_all(ordner_ / "server" / "www");
            fs::remove_all(Benutzer());
        } else {
            // The fingerprint shown is the server's, as ssh-keygen or openssl show it.
            EXPECT_EQ(ergebnis.fingerabdruck, Ausweis_().fingerabdruck);
            EXPECT_NE(Meldung(ergebnis).find(Ausweis_().fingerabdruck), std::string::npos);
            EXPECT_TRUE(Baum(Angekommen()).empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Verschluesselt, Vertrauen,
                         testing::Values(Protokoll::Sftp, Protokoll::Ftps, Protokoll::Davs,
                                         Serverfall{Protokoll::Sftp, Serverart::Sshd},
                                         Serverfall{Protokoll::Davs, Serverart::Nginx}),
                         FallName);

class Klartext : public Server {};

TEST_P(Klartext, NurNachDerWarnung)
{
    ServerStarten();
    Einrichtung einrichtung = Ziel_();
    einrichtung.unverschluesseltErlaubt = false;
    EXPECT_EQ(Hoch(einrichtung).ausgang, Ausgang::UnverschluesseltNichtErlaubt);
    EXPECT_EQ(VerbindungTesten(einrichtung, Zugang{kPasswort}).ausgang,
              Ausgang::UnverschluesseltNichtErlaubt);
    EXPECT_TRUE(Baum(Angekommen()).empty());
}

INSTANTIATE_TEST_SUITE_P(Unverschluesselt, Klartext,
                         testing::Values(Protokoll::Ftp, Protokoll::Dav), FallName);

class Schluessel : public Server {};

// SFTP with the user's key instead of a password.
TEST_P(Schluessel, AnmeldungMitSchluesseldatei)
{
    ServerStarten();
    Einrichtung einrichtung = Ziel_();
    einrichtung.schluesseldatei = benutzerSchluessel_.schluessel;
    const Ergebnis ergebnis = Hoch(einrichtung, {}, "");
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Ok) << Meldung(ergebnis);
    ErwarteAlles();
    einrichtung.schluesseldatei = sshAnders_.schluessel; // not authorized
    fs::remove_all(Benutzer());
    EXPECT_EQ(Hoch(einrichtung, {}, "").ausgang, Ausgang::AnmeldungFalsch);
}

INSTANTIATE_TEST_SUITE_P(Sftp, Schluessel, testing::Values(Protokoll::Sftp), FallName);

class VollerServer : public Server {};

// The server's space runs out part-way: the upload stops with "server full", keeps what
// arrived, and once there is room again only the rest goes. pyftpdlib refuses as told
// (552; vsftpd's 452 and 451); OpenSSH's sftp-server, whose files may not grow beyond
// 100 KiB, fails the write of the year's large file.
TEST_P(VollerServer, MeldetVollUndSendetDanachNurDenRest)
{
    const int platz = 25;
    server_ =
        std::make_unique<Testserver>(P(), ordner_ / "server", Ausweis_(), ordner_ / "server.log",
                                     benutzerSchluessel_.zertifikat, Art());
    const std::string variante = GetParam().variante;
    server_->VollNach(platz, variante == "451"   ? "451 Failure writing to local file."
                             : variante == "452" ? "452 Insufficient storage space."
                                                 : "552 Kein Platz mehr auf dem Server.");
    server_->DateienHoechstens(Sshd() ? 100 : 0);
    ASSERT_TRUE(server_->Starten()) << Lesen(ordner_ / "server.log");
    const auto anzahl = static_cast<int>(Hochladeliste(Ausgabe_(), "2026").size());
    const Ergebnis voll = Hoch(Ziel_());
    EXPECT_EQ(voll.ausgang, Ausgang::ServerVoll) << Meldung(voll);
    if (!Sshd()) {
        EXPECT_EQ(voll.gesendet, platz);
    }
    EXPECT_NE(Meldung(voll).find("kein Platz"), std::string::npos) << Meldung(voll);
    // The large file did not arrive in its place.
    EXPECT_FALSE(fs::exists(Angekommen() / "2026" / "losungen-2026.ics"));

    server_->Beenden();
    server_->VollNach(-1);
    server_->DateienHoechstens(0);
    ASSERT_TRUE(server_->Starten());
    const Ergebnis rest = Hoch(Ziel_());
    EXPECT_EQ(rest.ausgang, Ausgang::Ok) << Meldung(rest);
    EXPECT_EQ(rest.gesendet, anzahl - voll.gesendet);
    EXPECT_EQ(rest.unveraendert, voll.gesendet);
    ErwarteAlles();
}

INSTANTIATE_TEST_SUITE_P(Voll, VollerServer,
                         testing::Values(Protokoll::Ftp, Protokoll::Ftps,
                                         Serverfall{Protokoll::Sftp, Serverart::Sshd},
                                         Serverfall{Protokoll::Ftp, Serverart::Ueblich, "452"},
                                         Serverfall{Protokoll::Ftp, Serverart::Ueblich, "451"}),
                         FallName);

// After a change of form the other form's files are gone from the output: the next upload
// removes on the server exactly those this program uploaded there, once every new file
// is in place; a page placed there by hand, a file of another year and anything outside
// the target folder stay. Without removal (--ohne-loeschen) they stay too; "alles" sends
// every file again.
TEST_P(Server, FormwechselEntferntNurEigeneAlteDateien)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    ASSERT_EQ(Hoch(einrichtung).ausgang, Ausgang::Ok);
    // The classic form's print pages, uploaded once, then gone from the output.
    std::vector<std::string> alte;
    for (int tag = 1; tag <= 31; ++tag) {
        char name[32];
        std::snprintf(name, sizeof name, "2026/d01%02d.html", tag);
        alte.push_back(name);
        Schreiben(Ausgabe_() / name, std::string("klassisch ") + name);
    }
    // And a file of the output root only the modern form writes.
    Schreiben(Ausgabe_() / "losung-heute.css", "an der Wurzel");
    alte.push_back("losung-heute.css");
    ASSERT_EQ(Hoch(einrichtung).gesendet, 32);
    // By hand on the server, beside the year's files; outside the target folder; a file
    // of another year the list knows.
    Schreiben(Angekommen() / "eigene-seite.html", "von Hand");
    Schreiben(Angekommen() / "2026" / "eigene-seite.html", "von Hand im Jahr");
    Schreiben(ordner_ / "server" / "www" / "draussen.html", "neben dem Ziel");
    for (const auto& name : alte) {
        fs::remove(Ausgabe_() / name);
    }
    const auto anzahl = static_cast<int>(Hochladeliste(Ausgabe_(), "2026").size());
    // A list that claims files outside the target folder or of another year: never touched.
    for (const auto& eintrag : fs::directory_iterator(Benutzer() / "Webspace")) {
        if (eintrag.path().filename().string().starts_with("hochgeladen-")) {
            std::ofstream(eintrag.path(), std::ios::app)
                << std::string(64, 'a') << " ../draussen.html\n"
                << std::string(64, 'a') << " /www/draussen.html\n"
                << std::string(64, 'a') << " 2025/0101.html\n";
        }
    }
    Schreiben(Angekommen() / "2025" / "0101.html", "anderes Jahr");
    fs::remove(Ausgabe_() / "2025" / "0101.html");

    const Ergebnis behalten = Hoch(einrichtung, {}, kPasswort, Hochladewahl{false, false});
    ASSERT_EQ(behalten.ausgang, Ausgang::Ok) << Meldung(behalten);
    EXPECT_EQ(behalten.geloescht, 0);
    EXPECT_TRUE(fs::exists(Angekommen() / "2026" / "d0101.html"));

    std::vector<std::string> reihenfolge;
    const Ergebnis weg = Hoch(einrichtung, [&](const Fortschritt& f) {
        reihenfolge.push_back(f.datei);
        return true;
    });
    ASSERT_EQ(weg.ausgang, Ausgang::Ok) << Meldung(weg);
    EXPECT_EQ(weg.geloescht, 32);
    EXPECT_EQ(weg.gesendet, 0);
    EXPECT_NE(Meldung(weg).find("32 nicht mehr erstellte Dateien auf dem Server gelöscht"),
              std::string::npos)
        << Meldung(weg);
    for (const auto& name : alte) {
        EXPECT_FALSE(fs::exists(Angekommen() / name)) << name;
    }
    EXPECT_EQ(Lesen(Angekommen() / "eigene-seite.html"), "von Hand");
    EXPECT_EQ(Lesen(Angekommen() / "2026" / "eigene-seite.html"), "von Hand im Jahr");
    EXPECT_EQ(Lesen(ordner_ / "server" / "www" / "draussen.html"), "neben dem Ziel");
    EXPECT_EQ(Lesen(Angekommen() / "2025" / "0101.html"), "anderes Jahr");
    // Removed once: the list no longer names them.
    const Ergebnis danach = Hoch(einrichtung);
    EXPECT_EQ(danach.geloescht, 0);
    EXPECT_EQ(danach.gesendet, 0);
    // Everything once more, whatever the list says.
    const Ergebnis alles = Hoch(einrichtung, {}, kPasswort, Hochladewahl{true, true});
    ASSERT_EQ(alles.ausgang, Ausgang::Ok) << Meldung(alles);
    EXPECT_EQ(alles.gesendet, anzahl);
    EXPECT_EQ(alles.unveraendert, 0);
    fs::remove(Angekommen() / "eigene-seite.html");
    fs::remove(Angekommen() / "2026" / "eigene-seite.html");
    fs::remove_all(Angekommen() / "2025");
    ErwarteAlles();
}

// ---- OpenSSH: a page is never absent while it is replaced ----------------------------

class OpenSsh : public Server {
protected:
    // Pages of the year with new content, and the server's paths of them.
    std::vector<fs::path> SeitenAendern(int anzahl)
    {
        std::vector<fs::path> pfade;
        int n = 0;
        for (const auto& [relativ, datei] : Hochladeliste(Ausgabe_(), "2026")) {
            if (n++ >= anzahl) {
                break;
            }
            Schreiben(datei, "neu: " + relativ + std::string(2000, '+'));
            pfade.push_back(Angekommen() / relativ);
        }
        return pfade;
    }

    // Watches `pfade` on the server's side during `upload`; the absences it saw.
    std::string Beobachten(const std::vector<fs::path>& pfade, const std::function<void()>& upload)
    {
        const fs::path ergebnis = ordner_ / "waechter.txt";
        std::string befehl = "exec /usr/bin/python3 '" + std::string(VESPERA_WAECHTER) +
                             "' --ergebnis '" + ergebnis.string() + "'";
        for (const auto& pfad : pfade) {
            befehl += " '" + pfad.string() + "'";
        }
        const pid_t waechter = fork();
        if (waechter == 0) {
            execl("/bin/sh", "sh", "-c", befehl.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200 && !fs::exists(ergebnis.string() + ".bereit"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        upload();
        kill(waechter, SIGTERM);
        int status = 0;
        waitpid(waechter, &status, 0);
        return Lesen(ergebnis);
    }
};

// The fault of servers that refuse to rename over a file shows only here: OpenSSH's
// sftp-server. With posix-rename@openssh.com the page is replaced in one step; a watcher
// on the server's side, statting the pages in a tight loop, never finds one absent.
TEST_P(OpenSsh, ErsetzenOhneLuecke)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    ASSERT_EQ(Hoch(einrichtung).ausgang, Ausgang::Ok);
    const auto pfade = SeitenAendern(40);
    Ergebnis ergebnis;
    const std::string gesehen = Beobachten(pfade, [&] { ergebnis = Hoch(einrichtung); });
    ASSERT_EQ(ergebnis.ausgang, Ausgang::Ok) << Meldung(ergebnis);
    EXPECT_EQ(ergebnis.gesendet, 40);
    std::istringstream zeile(gesehen);
    long runden = 0, fehlt = -1;
    zeile >> runden >> fehlt;
    EXPECT_GT(runden, 10) << gesehen;
    EXPECT_EQ(fehlt, 0) << "Seiten fehlten beim Ersetzen: " << gesehen;
    ErwarteAlles();
}

// A server without posix-rename (as the tests make this one look): the old page is
// moved aside, the new one renamed in, the aside copy deleted; nothing of it stays.
TEST_P(OpenSsh, OhnePosixRenameBeiseiteUndZurueck)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    ASSERT_EQ(Hoch(einrichtung).ausgang, Ausgang::Ok);
    sftp_pruefung::OhnePosixRename(true);
    const auto pfade = SeitenAendern(20);
    Ergebnis ergebnis;
    const std::string gesehen = Beobachten(pfade, [&] { ergebnis = Hoch(einrichtung); });
    ASSERT_EQ(ergebnis.ausgang, Ausgang::Ok) << Meldung(ergebnis);
    EXPECT_EQ(ergebnis.gesendet, 20);
    std::cerr << "Wächter ohne posix-rename (Runden, Fehlstellen): " << gesehen << "\n";
    ErwarteAlles();

    // The rename into place fails after the old page went aside: the old page is back,
    // the upload stops, and the next one sends it.
    const fs::path seite = Angekommen() / "2026" / "0105.html";
    const std::string alt = Lesen(seite);
    Schreiben(Ausgabe_() / "2026" / "0105.html", "noch neuer");
    sftp_pruefung::EinsetzenScheitertEinmal(true);
    const Ergebnis gescheitert = Hoch(einrichtung);
    sftp_pruefung::EinsetzenScheitertEinmal(false);
    EXPECT_EQ(gescheitert.ausgang, Ausgang::Fehler) << Meldung(gescheitert);
    EXPECT_EQ(Lesen(seite), alt);
    const Ergebnis rest = Hoch(einrichtung);
    sftp_pruefung::OhnePosixRename(false);
    EXPECT_EQ(rest.ausgang, Ausgang::Ok) << Meldung(rest);
    EXPECT_EQ(rest.gesendet, 1);
    EXPECT_EQ(Lesen(seite), "noch neuer");
    for (const auto& eintrag : fs::recursive_directory_iterator(Angekommen())) {
        EXPECT_FALSE(eintrag.path().filename().string().starts_with(".vespera-alt."))
            << eintrag.path();
    }
}

// The server killed at some moment while pages are replaced: every page that was there
// is there afterwards, old or new, whole; the next upload finishes.
TEST_P(OpenSsh, AbbruchMittendrinLaesstJedeSeite)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    ASSERT_EQ(Hoch(einrichtung).ausgang, Ausgang::Ok);
    std::map<std::string, std::string> vorher;
    for (const auto& [relativ, datei] : Hochladeliste(Ausgabe_(), "2026")) {
        vorher[relativ] = Lesen(datei);
    }
    for (const int millisekunden : {30, 70, 120}) {
        SCOPED_TRACE(millisekunden);
        SeitenAendern(1000);
        std::thread toeter([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(millisekunden));
            server_->Beenden();
        });
        const Ergebnis ergebnis = Hoch(einrichtung);
        toeter.join();
        for (const auto& [relativ, inhalt] : vorher) {
            const fs::path seite = Angekommen() / relativ;
            ASSERT_TRUE(fs::exists(seite)) << relativ << " fehlt nach dem Abbruch";
            const std::string da = Lesen(seite);
            EXPECT_TRUE(da == inhalt || da == Lesen(Ausgabe_() / relativ))
                << relativ << ": weder alt noch neu";
        }
        ASSERT_TRUE(server_->Starten());
        const Ergebnis rest = Hoch(einrichtung);
        EXPECT_EQ(rest.ausgang, Ausgang::Ok) << Meldung(rest);
        ErwarteAlles();
        for (const auto& [relativ, datei] : Hochladeliste(Ausgabe_(), "2026")) {
            vorher[relativ] = Lesen(datei);
        }
        (void)ergebnis;
    }
}

// Host keys: the type with the fingerprint, ED25519 preferred as OpenSSH does; the same
// server's RSA key, accepted before, is not taken silently: the usual question.
TEST_P(OpenSsh, HostschluesselMitArtEd25519Bevorzugt)
{
    ServerStarten();
    Einrichtung einrichtung = Ziel_();
    einrichtung.fingerabdruck.clear();
    const Ergebnis unbekannt = VerbindungTesten(einrichtung, Zugang{});
    EXPECT_EQ(unbekannt.ausgang, Ausgang::HostschluesselUnbekannt);
    EXPECT_EQ(unbekannt.fingerabdruck, ssh_.fingerabdruck);
    EXPECT_EQ(unbekannt.schluesselart, "ED25519");
    EXPECT_EQ(Schluesselanzeige(unbekannt), "ED25519 " + ssh_.fingerabdruck);
    EXPECT_NE(Meldung(unbekannt).find("ED25519 " + ssh_.fingerabdruck), std::string::npos)
        << Meldung(unbekannt);
    einrichtung.fingerabdruck = sshRsa_.fingerabdruck;
    const Ergebnis rsa = Hoch(einrichtung);
    EXPECT_EQ(rsa.ausgang, Ausgang::HostschluesselGeaendert) << Meldung(rsa);
    EXPECT_EQ(rsa.fingerabdruck, ssh_.fingerabdruck);
    EXPECT_NE(Meldung(rsa).find("ED25519 " + ssh_.fingerabdruck), std::string::npos);
    EXPECT_TRUE(Baum(Angekommen()).empty());
    einrichtung.fingerabdruck = ssh_.fingerabdruck;
    EXPECT_EQ(VerbindungTesten(einrichtung, Zugang{}).ausgang, Ausgang::Ok);
}

// A folder at the top of a login that is not shut in, which is missing there: nothing is
// made at the top of the server; the message names the login folder and the /~/ form.
TEST_P(OpenSsh, OrdnerAnDerWurzelFehlt)
{
    ServerStarten();
    Einrichtung einrichtung = Ziel_();
    const std::string fehlt = "/vespera-gibt-es-nicht-" + std::to_string(getpid());
    einrichtung.adresse = "sftp://" + Anmeldename() +
                          "@127.0.0.1:" + std::to_string(server_->Port()) + fehlt + "/losung";
    for (const Ergebnis& ergebnis : {VerbindungTesten(einrichtung, Zugang{}), Hoch(einrichtung)}) {
        EXPECT_EQ(ergebnis.ausgang, Ausgang::Fehler) << Meldung(ergebnis);
        EXPECT_NE(Meldung(ergebnis).find("/~" + fehlt + "/losung"), std::string::npos)
            << Meldung(ergebnis);
        EXPECT_NE(Meldung(ergebnis).find("Anmeldung landet"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(fehlt));
}

INSTANTIATE_TEST_SUITE_P(Sshd, OpenSsh,
                         testing::Values(Serverfall{Protokoll::Sftp, Serverart::Sshd}), FallName);

// A folder for sshd's own checks (ChrootDirectory, AuthorizedKeysCommand): every part of
// its path up to "/" must be root's and closed to others. The build folder when it lies
// so (a checkout below /tmp does not), else one in /run; nothing when neither does.
std::optional<fs::path> RootOrdner(const std::string& name)
{
    const auto geschlossen = [](const fs::path& ordner) {
        for (fs::path teil = ordner;; teil = teil.parent_path()) {
            struct stat info {};
            if (::stat(teil.c_str(), &info) != 0 || info.st_uid != 0 ||
                (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
                return false;
            }
            if (teil == teil.root_path() || teil.parent_path() == teil) {
                return true;
            }
        }
    };
    for (const fs::path& basis : {fs::path(VESPERA_TESTBAU), fs::path("/run")}) {
        if (geschlossen(basis)) {
            return basis / (name + "-" + std::to_string(getpid()));
        }
    }
    return std::nullopt;
}

// A login shut into its folder (ChrootDirectory, internal-sftp), as many hosters give:
// the address's folder counts from that folder; "/~/" names the same place when the
// home folder is not inside. Only as root: sshd shuts nobody else in.
TEST(OpenSshEingesperrt, HochladenInDenEingesperrtenOrdner)
{
    if (getuid() != 0) {
        GTEST_SKIP() << "Der eingesperrte SFTP-Zugang (ChrootDirectory) braucht sshd als root; "
                        "diese Tests laufen als anderer Benutzer.";
    }
    const auto geschlossen = RootOrdner("eingesperrt");
    if (!geschlossen) {
        GTEST_SKIP() << "Kein Ordner, dessen Pfad ganz root gehört (Bauordner oder /run).";
    }
    const fs::path ordner = *geschlossen;
    fs::remove_all(ordner);
    fs::create_directories(ordner / "wurzel" / "www");
    fs::permissions(ordner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const Ausweis host = SshHostschluessel(ordner, "host");
    const Ausweis benutzer = SshHostschluessel(ordner, "benutzer");
    Testserver server(Protokoll::Sftp, ordner / "wurzel", host, ordner / "server.log",
                      benutzer.zertifikat, Serverart::Sshd);
    server.Eingesperrt(true);
    ASSERT_TRUE(server.Starten()) << Lesen(ordner / "server.log");
    Schreiben(ordner / "ausgabe" / "2026" / "0101.html", "Neujahr");
    Schreiben(ordner / "ausgabe" / "heute.html", "heute");
    for (const char* pfad : {"/www/losung", "/~/www/losung2"}) {
        SCOPED_TRACE(pfad);
        Einrichtung einrichtung;
        einrichtung.adresse =
            "sftp://" + Anmeldename() + "@127.0.0.1:" + std::to_string(server.Port()) + pfad;
        einrichtung.fingerabdruck = host.fingerabdruck;
        einrichtung.schluesseldatei = benutzer.schluessel;
        const Ergebnis ergebnis =
            Hochladen(ordner / "benutzer", einrichtung, Zugang{}, ordner / "ausgabe", "2026", {});
        EXPECT_EQ(ergebnis.ausgang, Ausgang::Ok) << Meldung(ergebnis);
        const std::string ziel = std::string(pfad).substr(std::string(pfad).rfind("www/"));
        EXPECT_EQ(Lesen(ordner / "wurzel" / ziel / "2026" / "0101.html"), "Neujahr");
        EXPECT_EQ(Lesen(ordner / "wurzel" / ziel / "heute.html"), "heute");
    }
    server.Beenden();
    if (!HasFailure()) {
        fs::remove_all(ordner);
    }
}

class WenigeVerbindungen : public Server {};

// A server that takes fewer connections at once than the upload opens (421 beyond two):
// the further connections drop out, their files go over the others, the year arrives.
TEST_P(WenigeVerbindungen, JahrKommtUeberWenigerVerbindungenAn)
{
    server_ =
        std::make_unique<Testserver>(P(), ordner_ / "server", Ausweis_(), ordner_ / "server.log");
    server_->HoechstensVerbindungen(2);
    ASSERT_TRUE(server_->Starten()) << Lesen(ordner_ / "server.log");
    const auto anzahl = static_cast<int>(Hochladeliste(Ausgabe_(), "2026").size());
    const Ergebnis ergebnis = Hoch(Ziel_());
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Ok) << Meldung(ergebnis);
    EXPECT_EQ(ergebnis.gesendet, anzahl);
    ErwarteAlles();
}

INSTANTIATE_TEST_SUITE_P(Ftp, WenigeVerbindungen, testing::Values(Protokoll::Ftp, Protokoll::Ftps),
                         FallName);

// FTPS to a port where no FTP server greets (OpenSSH's, nginx's TLS port): the 15 s of
// the greeting, not the 60 s of the transfer, and a sentence that names the port.
TEST(OhneFtpServer, FalscherPortNachFuenfzehnSekunden)
{
    const fs::path ordner =
        fs::path(testing::TempDir()) / ("falscher-port-" + std::to_string(getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner / "wurzel");
    fs::create_directories(ordner / "nginx");
    const Ausweis host = SshHostschluessel(ordner, "host");
    const Ausweis benutzer = SshHostschluessel(ordner, "benutzer");
    const Ausweis tls = TlsZertifikat(ordner, "tls");
    Testserver sshd(Protokoll::Sftp, ordner / "wurzel", host, ordner / "sshd.log",
                    benutzer.zertifikat, Serverart::Sshd);
    ASSERT_TRUE(sshd.Starten()) << Lesen(ordner / "sshd.log");
    Testserver nginx(Protokoll::Davs, ordner / "wurzel", tls, ordner / "nginx" / "nginx.log", {},
                     Serverart::Nginx);
    ASSERT_TRUE(nginx.Starten()) << Lesen(ordner / "nginx" / "nginx.log");
    ZeitgrenzeSetzen(60);
    for (const int port : {sshd.Port(), nginx.Port()}) {
        SCOPED_TRACE(port);
        Einrichtung einrichtung;
        einrichtung.adresse = "ftps://u@127.0.0.1:" + std::to_string(port) + "/x";
        const auto anfang = std::chrono::steady_clock::now();
        const Ergebnis ergebnis = VerbindungTesten(einrichtung, Zugang{"p"});
        const auto dauer = std::chrono::steady_clock::now() - anfang;
        EXPECT_EQ(ergebnis.ausgang, Ausgang::Zeitueberschreitung) << Meldung(ergebnis);
        EXPECT_LT(dauer, std::chrono::seconds(25));
        EXPECT_NE(Meldung(ergebnis).find("Stimmt der Port?"), std::string::npos)
            << Meldung(ergebnis);
    }
    sshd.Beenden();
    nginx.Beenden();
    fs::remove_all(ordner);
}

// The server drops the connection while it checks the login (its key check ends the
// process that asked it): no answer to the login at all, which says nothing about the
// password or key. Only as root: sshd runs a key command only from root's folders.
TEST(OpenSshAnmeldung, AbbruchWaehrendDerAnmeldungIstKeinFalschesPasswort)
{
    if (getuid() != 0) {
        GTEST_SKIP() << "sshd führt den Schlüsselbefehl (AuthorizedKeysCommand) nur als root "
                        "aus; diese Tests laufen als anderer Benutzer.";
    }
    // sshd runs the key command only from a path that is root's all the way up.
    const auto geschlossen = RootOrdner("anmeldung");
    if (!geschlossen) {
        GTEST_SKIP() << "Kein Ordner, dessen Pfad ganz root gehört (Bauordner oder /run).";
    }
    const fs::path ordner = *geschlossen;
    fs::remove_all(ordner);
    fs::create_directories(ordner / "wurzel");
    const Ausweis host = SshHostschluessel(ordner, "host");
    const Ausweis benutzer = SshHostschluessel(ordner, "benutzer");
    const fs::path skript = ordner / "abbrechen.sh";
    std::ofstream(skript) << "#!/bin/sh\nkill -9 $PPID\n";
    fs::permissions(skript, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    Testserver server(Protokoll::Sftp, ordner / "wurzel", host, ordner / "server.log",
                      benutzer.zertifikat, Serverart::Sshd);
    server.AnmeldungAbbrechen(skript);
    ASSERT_TRUE(server.Starten()) << Lesen(ordner / "server.log");
    Einrichtung einrichtung;
    einrichtung.adresse = "sftp://" + Anmeldename() +
                          "@127.0.0.1:" + std::to_string(server.Port()) +
                          (ordner / "wurzel").string();
    einrichtung.fingerabdruck = host.fingerabdruck;
    einrichtung.schluesseldatei = benutzer.schluessel;
    const Ergebnis ergebnis = VerbindungTesten(einrichtung, Zugang{});
    EXPECT_EQ(ergebnis.ausgang, Ausgang::Fehler) << Meldung(ergebnis);
    EXPECT_NE(Meldung(ergebnis).find("während der Anmeldung"), std::string::npos)
        << Meldung(ergebnis);
    EXPECT_EQ(Meldung(ergebnis).find("stimmen nicht"), std::string::npos) << Meldung(ergebnis);
    server.Beenden();
    if (!HasFailure()) {
        fs::remove_all(ordner);
    }
}

// A host name that cannot exist (".invalid" never resolves): "unknown host", for each
// kind of server.
TEST(OhneServer, UnbekannterHost)
{
    for (const char* schema : {"sftp", "ftps", "ftp", "davs", "dav"}) {
        SCOPED_TRACE(schema);
        Einrichtung einrichtung;
        einrichtung.adresse = std::string(schema) + "://u@kein-server.invalid/x";
        einrichtung.unverschluesseltErlaubt = true;
        const Ergebnis ergebnis = VerbindungTesten(einrichtung, Zugang{"p"});
        EXPECT_EQ(ergebnis.ausgang, Ausgang::HostUnbekannt) << Meldung(ergebnis);
    }
}

// Causes without a server: nothing listens, and one that accepts and never answers.
TEST(OhneServer, VerweigertUndZeitueberschreitung)
{
    for (const char* schema : {"sftp", "ftps", "davs"}) {
        SCOPED_TRACE(schema);
        Einrichtung einrichtung;
        einrichtung.adresse =
            std::string(schema) + "://u@127.0.0.1:" + std::to_string(FreierPort()) + "/x";
        EXPECT_EQ(VerbindungTesten(einrichtung, Zugang{"p"}).ausgang, Ausgang::Verweigert);
    }
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&adresse), laenge), 0);
    listen(s, 8);
    getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    ZeitgrenzeSetzen(2);
    for (const char* schema : {"sftp", "ftps", "davs"}) {
        SCOPED_TRACE(schema);
        Einrichtung einrichtung;
        einrichtung.adresse = std::string(schema) +
                              "://u@127.0.0.1:" + std::to_string(ntohs(adresse.sin_port)) + "/x";
        EXPECT_EQ(VerbindungTesten(einrichtung, Zugang{"p"}).ausgang, Ausgang::Zeitueberschreitung);
    }
    ZeitgrenzeSetzen(60);
    close(s);
}

} // namespace
} // namespace vespera::webspace::test
