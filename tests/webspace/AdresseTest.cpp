// What the address reader says to an address a volunteer may type: without a user name,
// or a web address where the WebDAV one belongs. And the German sentence of every outcome
// of a connection.
#include "webspace/Webspace.h"

#include <gtest/gtest.h>

namespace vespera::webspace {
namespace {

struct Hinweisfall {
    const char* adresse;
    const char* imFehler; // the form to write instead, as the message shows it
};

// Without a user name FTP would send the password as an anonymous login's "mail address"
// and SFTP try an empty user: refused, with the address as it should read.
TEST(AdresseOhneBenutzer, WirdMitDerRichtigenFormAbgelehnt)
{
    const Hinweisfall faelle[] = {
        {"sftp://web.example.org/htdocs/losung", "sftp://NAME@web.example.org/htdocs/losung"},
        {"ftps://web.example.org:2121/losung", "ftps://NAME@web.example.org:2121/losung"},
        {"ftp://web.example.org", "ftp://NAME@web.example.org/"},
        {"davs://cloud.example/remote.php/dav", "davs://NAME@cloud.example/remote.php/dav"},
        {"dav://[::1]:8080/x", "dav://NAME@[::1]:8080/x"},
        {"sftp://@web.example.org/losung", "sftp://NAME@web.example.org/losung"},
    };
    for (const auto& fall : faelle) {
        std::string fehler;
        EXPECT_FALSE(ZielLesen(fall.adresse, fehler)) << fall.adresse;
        EXPECT_NE(fehler.find("braucht einen Benutzernamen"), std::string::npos) << fehler;
        EXPECT_NE(fehler.find(std::string("z. B. ") + fall.imFehler), std::string::npos) << fehler;
        // As the window and the upload show it.
        EXPECT_NE(Meldung({Ausgang::AdresseFalsch, {}, fehler, 0, 0}).find(fehler),
                  std::string::npos);
    }
}

// A web address is what hosters print for WebDAV too: the message names the scheme that
// reaches the same server.
TEST(AdresseOhneBenutzer, WebadresseNenntDavsOderDav)
{
    const Hinweisfall faelle[] = {
        {"https://cloud.example/remote.php/dav/files/anna",
         "davs://NAME@cloud.example/remote.php/dav/files/anna"},
        {"https://anna@cloud.example:8443/dav", "davs://anna@cloud.example:8443/dav"},
        {"http://nas.local/webdav", "dav://NAME@nas.local/webdav"},
        {"https://", "davs://NAME@server/ordner"},
    };
    for (const auto& fall : faelle) {
        std::string fehler;
        EXPECT_FALSE(ZielLesen(fall.adresse, fehler)) << fall.adresse;
        EXPECT_NE(fehler.find(fall.imFehler), std::string::npos) << fehler;
    }
    std::string fehler;
    EXPECT_FALSE(ZielLesen("gopher://h/x", fehler));
    EXPECT_NE(fehler.find("sftp://, ftps://, ftp://, davs:// oder dav://"), std::string::npos)
        << fehler;
}

// Every outcome reads as a German sentence first; a library's own words (the detail)
// only follow one.
TEST(Meldung, JederAusgangBeginntMitEinemDeutschenSatz)
{
    for (int i = 0; i <= static_cast<int>(Ausgang::Fehler); ++i) {
        const auto ausgang = static_cast<Ausgang>(i);
        if (ausgang == Ausgang::Ok) {
            continue;
        }
        const std::string text =
            Meldung({ausgang, "SHA256:x", "(Failure when receiving data from the peer)", 0, 0});
        SCOPED_TRACE(text);
        EXPECT_NE(text.front(), '(');
        EXPECT_LT(text.find(". "), text.find("(Failure"));
    }
    // The login refused: what to compare, and with what.
    const std::string anmeldung = Meldung({Ausgang::AnmeldungFalsch, {}, {}, 0, 0});
    for (const char* teil : {"Benutzername", "Passwort", "Anbieter"}) {
        EXPECT_NE(anmeldung.find(teil), std::string::npos) << anmeldung;
    }
}

} // namespace
} // namespace vespera::webspace
