// The upload against real servers on this machine (SFTP and WebDAV by rclone, FTP and
// FTPS by pyftpdlib), one table of cases per shape, and the address reader and the
// upload order on their own.
#include "Testserver.h"

#include "webspace/Webspace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
        AdressFall{"ftp://h", true, Protokoll::Ftp, "", "h", 0, "/"},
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

class Server : public testing::TestWithParam<Protokoll> {
protected:
    static void SetUpTestSuite()
    {
        for (const char* programm : {"rclone", "ssh-keygen", "openssl"}) {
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

    const Ausweis& Ausweis_() const { return GetParam() == Protokoll::Sftp ? ssh_ : tls_; }
    const Ausweis& AndererAusweis() const
    {
        return GetParam() == Protokoll::Sftp ? sshAnders_ : tlsAnders_;
    }

    void ServerStarten(const Ausweis& ausweis)
    {
        server_ =
            std::make_unique<Testserver>(GetParam(), ordner_ / "server", ausweis,
                                         ordner_ / "server.log", benutzerSchluessel_.zertifikat);
        ASSERT_TRUE(server_->Starten())
            << Name(GetParam()) << "-Server startet nicht: " << Lesen(ordner_ / "server.log");
    }
    void ServerStarten() { ServerStarten(Ausweis_()); }

    Einrichtung Ziel_() const
    {
        Einrichtung einrichtung;
        einrichtung.adresse = std::string(Name(GetParam())) + "://" + kBenutzer +
                              "@127.0.0.1:" + std::to_string(server_->Port()) + "/www/losung";
        einrichtung.fingerabdruck = MitAusweis(GetParam()) ? Ausweis_().fingerabdruck : "";
        einrichtung.unverschluesseltErlaubt = true;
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
                  const std::string& passwort = kPasswort)
    {
        return Hochladen(Benutzer(), einrichtung, Zugang{passwort}, Ausgabe_(), "2026",
                         rueckmeldung);
    }

    static inline fs::path ausweise_;
    static inline Ausweis ssh_, sshAnders_, tls_, tlsAnders_, benutzerSchluessel_;
    fs::path ordner_;
    std::unique_ptr<Testserver> server_;
};

std::string FallName(const testing::TestParamInfo<Protokoll>& info)
{
    return Name(info.param);
}

INSTANTIATE_TEST_SUITE_P(Protokolle, Server,
                         testing::Values(Protokoll::Sftp, Protokoll::Ftps, Protokoll::Ftp,
                                         Protokoll::Davs, Protokoll::Dav),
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
    const Ergebnis ergebnis = Hoch(Ziel_(), {}, "falsch");
    EXPECT_EQ(ergebnis.ausgang, Ausgang::AnmeldungFalsch) << Meldung(ergebnis);
    EXPECT_EQ(ergebnis.gesendet, 0);
    EXPECT_EQ(VerbindungTesten(Ziel_(), Zugang{"falsch"}).ausgang, Ausgang::AnmeldungFalsch);
    EXPECT_TRUE(Baum(Angekommen()).empty());
    EXPECT_EQ(Meldung(ergebnis).find("falsch"), std::string::npos);
}

TEST_P(Server, AbgebrochenOderAbgestuerztGehtBeimNaechstenWeiter)
{
    ServerStarten();
    const Einrichtung einrichtung = Ziel_();
    const auto anzahl = static_cast<int>(Hochladeliste(Ausgabe_(), "2026").size());
    // Cancelled by the user after 40 files.
    const Ergebnis abgebrochen =
        Hoch(einrichtung, [](const Fortschritt& f) { return f.dateien < 40; });
    EXPECT_EQ(abgebrochen.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(abgebrochen.gesendet, 40);
    EXPECT_EQ(Baum(Angekommen()).size(), 40u);
    // The server dies after 100 more files.
    const Ergebnis abgestuerzt = Hoch(einrichtung, [&](const Fortschritt& f) {
        if (f.dateien == 100)
            server_->Beenden();
        return true;
    });
    EXPECT_NE(abgestuerzt.ausgang, Ausgang::Ok);
    EXPECT_EQ(abgestuerzt.gesendet, 100);
    EXPECT_NE(Meldung(abgestuerzt).find("100 Dateien sind angekommen"), std::string::npos)
        << Meldung(abgestuerzt);
    // Back again: the rest goes, none of what had arrived goes twice.
    ASSERT_TRUE(server_->Starten());
    const Ergebnis rest = Hoch(einrichtung);
    EXPECT_EQ(rest.ausgang, Ausgang::Ok) << Meldung(rest);
    EXPECT_EQ(rest.gesendet, anzahl - 140);
    EXPECT_EQ(rest.unveraendert, 140);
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

INSTANTIATE_TEST_SUITE_P(Sftp, Verknuepfung, testing::Values(Protokoll::Sftp), FallName);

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
        const Ausgang erwartet = GetParam() == Protokoll::Sftp ? fall.sftp : fall.tls;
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
                         testing::Values(Protokoll::Sftp, Protokoll::Ftps, Protokoll::Davs),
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
// arrived, and once there is room again only the rest goes.
TEST_P(VollerServer, MeldetVollUndSendetDanachNurDenRest)
{
    const int platz = 25;
    server_ = std::make_unique<Testserver>(GetParam(), ordner_ / "server", Ausweis_(),
                                           ordner_ / "server.log");
    server_->VollNach(platz);
    ASSERT_TRUE(server_->Starten()) << Lesen(ordner_ / "server.log");
    const auto anzahl = static_cast<int>(Hochladeliste(Ausgabe_(), "2026").size());
    const Ergebnis voll = Hoch(Ziel_());
    EXPECT_EQ(voll.ausgang, Ausgang::ServerVoll) << Meldung(voll);
    EXPECT_EQ(voll.gesendet, platz);
    EXPECT_NE(Meldung(voll).find("kein Platz"), std::string::npos) << Meldung(voll);

    server_->Beenden();
    server_->VollNach(-1);
    ASSERT_TRUE(server_->Starten());
    const Ergebnis rest = Hoch(Ziel_());
    EXPECT_EQ(rest.ausgang, Ausgang::Ok) << Meldung(rest);
    EXPECT_EQ(rest.gesendet, anzahl - platz);
    EXPECT_EQ(rest.unveraendert, platz);
    ErwarteAlles();
}

INSTANTIATE_TEST_SUITE_P(Ftp, VollerServer, testing::Values(Protokoll::Ftp, Protokoll::Ftps),
                         FallName);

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
