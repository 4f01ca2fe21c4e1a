// The upload program's first steps with a password (Geheimnis.h), seen from inside a
// process started for it with the password in its environment, as a user starts
// vespera-cli hochladen with VESPERA_PASSWORT.
#include "Testserver.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace vespera::webspace::test {
namespace {

std::map<std::string, std::string> Bericht(const std::string& umgebung)
{
    std::map<std::string, std::string> werte;
    std::istringstream zeilen(
        Ausgabe("env -i " + umgebung + " '" VESPERA_GEHEIMNIS_HELFER "'; echo"));
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        const auto gleich = zeile.find('=');
        if (gleich != std::string::npos) {
            werte[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
        }
    }
    return werte;
}

// Not dumpable and no core file; the password read once, then gone from getenv and from
// the environment block the kernel shows; the other variables untouched.
TEST(Geheimnis, PasswortAusDerUmgebungUndProzessAbgeschirmt)
{
    const auto werte =
        Bericht("VESPERA_ANDERES=bleibt 'VESPERA_PASSWORT=Kirchturm 7! geheim' LANG=C");
    ASSERT_FALSE(werte.empty());
    EXPECT_EQ(werte.at("abgeschirmt"), "1");
    EXPECT_EQ(werte.at("dumpable"), "0");
    EXPECT_EQ(werte.at("kern"), "0/0");
    EXPECT_EQ(werte.at("passwort"), "Kirchturm 7! geheim");
    EXPECT_EQ(werte.at("nochmal"), "(keins)");
    EXPECT_EQ(werte.at("getenv"), "nein");
    EXPECT_EQ(werte.at("environ_gelesen"), "1");
    EXPECT_EQ(werte.at("environ_name"), "0");
    EXPECT_EQ(werte.at("environ_wert"), "0");
    EXPECT_EQ(werte.at("anderes"), "bleibt");
}

// An empty password is a password given (a key without passphrase); none is none.
TEST(Geheimnis, LeerOderNichtGesetzt)
{
    auto werte = Bericht("VESPERA_PASSWORT= VESPERA_ANDERES=bleibt");
    EXPECT_EQ(werte.at("passwort"), "");
    EXPECT_EQ(werte.at("getenv"), "nein");
    EXPECT_EQ(werte.at("environ_name"), "0");
    werte = Bericht("VESPERA_ANDERES=bleibt");
    EXPECT_EQ(werte.at("passwort"), "(keins)");
    EXPECT_EQ(werte.at("anderes"), "bleibt");
}

} // namespace
} // namespace vespera::webspace::test
