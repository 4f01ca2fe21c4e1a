// Whom the upload trusts: the decision both front ends follow after a connection, the
// fingerprints as users paste them, and which addresses share a server's trust.
#include "Testserver.h"

#include "webspace/Pruefsumme.h"
#include "webspace/Vertrauen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <unistd.h>

namespace vespera::webspace::test {
namespace {

namespace fs = std::filesystem;

// Two fingerprints in the stored form (43 Base64 characters of 32 bytes).
const std::string kA = "SHA256:g/a3MS+RwjspaetND2HFccngSy1OPFMVeWNo+pGHAdE";
// A second valid fingerprint, different from kA. It is the server's new one in the changed cases
// and the second of two in one text.
const std::string kB = "SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU";

// ---- Fingerprint forms ----------------------------------------------------------------

struct Form {
    // The test's name, which gtest allows to hold only letters, digits and underscores.
    const char* name;
    std::string text;
    std::string erwartet; // empty: refused
    // A part the refusal's error text must contain. The empty default is found in any text, so for
    // most cases only the "SHA256:" check applies.
    const char* imFehler = "";
};

class FingerabdruckForm : public testing::TestWithParam<Form> {};

TEST_P(FingerabdruckForm, WirdZurGespeichertenForm)
{
    const Form& form = GetParam();
    std::string fehler;
    const auto gelesen = FingerabdruckLesen(form.text, fehler);
    if (form.erwartet.empty()) {
        // *gelesen is streamed only when the check fails, that is, when a value is present.
        EXPECT_FALSE(gelesen) << *gelesen;
        EXPECT_NE(fehler.find(form.imFehler), std::string::npos) << fehler;
        // Every refusal names the expected form.
        EXPECT_NE(fehler.find("SHA256:"), std::string::npos) << fehler;
        return;
    }
    ASSERT_TRUE(gelesen) << fehler;
    EXPECT_EQ(*gelesen, form.erwartet);
}

// kA without its 7-character "SHA256:" prefix, leaving the 43 Base64 characters alone.
const std::string kBase64A = kA.substr(7);

// Accepted forms differ from the stored one only in padding, prefix, case, surrounding blanks or
// the words of an ssh-keygen line. Refused forms are 42 characters, two '=', a '-' outside
// standard Base64, two fingerprints, Base64 after another word, empty text and colon-separated
// hex. Each case's gtest name comes from Form::name.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FingerabdruckForm,
    testing::Values(Form{"gespeichert", kA, kA}, Form{"mit_Auffuellung", kA + "=", kA},
                    Form{"nur_Base64_wie_openssl_base64", kBase64A + "=", kA},
                    Form{"nur_Base64_ohne_Auffuellung", kBase64A, kA},
                    Form{"Schluesselart_davor", "ED25519 " + kA, kA},
                    Form{"Zeile_von_ssh_keygen", "256 " + kA + " root@server (ED25519)\n", kA},
                    Form{"klein_und_mit_Leerraum", "  sha256:" + kBase64A + "\t\n", kA},
                    Form{"ein_Zeichen_zu_wenig", kA.substr(0, kA.size() - 1), ""},
                    Form{"zwei_Auffuellungen", kA + "==", ""},
                    Form{"fremdes_Zeichen", "SHA256:" + kBase64A.substr(0, 42) + "-", ""},
                    Form{"zwei_Fingerabdruecke", kA + " " + kB, ""},
                    Form{"Base64_neben_anderem", "ED25519 " + kBase64A, ""}, Form{"leer", "", ""},
                    Form{"MD5", "16:27:ac:a5:76:28:2d:36:63:1b:56:4d:eb:df:a6:48", "",
                         "Hexadezimal"}),
    [](const testing::TestParamInfo<Form>& fall) { return std::string(fall.param.name); });

// The README's recipe for a certificate's fingerprint gives what the program shows and
// stores for it.
TEST(FingerabdruckForm, RezeptDerAnleitungGibtDenGezeigten)
{
    // One folder per process id, so parallel test processes do not share it.
    const fs::path ordner = fs::path(testing::TempDir()) / ("rezept-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const Ausweis ausweis = TlsZertifikat(ordner, "server");
    // An empty fingerprint means TlsZertifikat's openssl pipeline failed.
    ASSERT_FALSE(ausweis.fingerabdruck.empty()) << "openssl fehlt";
    std::ifstream pem(ausweis.zertifikat);
    const std::string zertifikat{std::istreambuf_iterator<char>(pem), {}};
    // The recipe removes the padding with tr, unlike TlsZertifikat, which relies on Ausgabe
    // stripping it.
    const std::string rezept =
        Ausgabe("echo \"SHA256:$(openssl x509 -pubkey -noout -in '" + ausweis.zertifikat.string() +
                "' | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | "
                "base64 | tr -d =)\"");
    // ZertifikatFingerabdruck is given the PEM text itself, not its path.
    EXPECT_EQ(rezept, ZertifikatFingerabdruck(zertifikat));
    std::string fehler;
    // The recipe's output is already in the stored form, so reading it gives it back unchanged.
    EXPECT_EQ(FingerabdruckLesen(rezept, fehler), rezept);
    fs::remove_all(ordner);
}

// ---- The decision ---------------------------------------------------------------------

struct Fall {
    const char* name;
    // The connection outcome that VertrauenPruefen sees.
    Ausgang ausgang;
    // The fingerprint the server showed. gepinnt is the one stored before, or empty when none is
    // stored.
    std::string gezeigt;
    std::string gepinnt;
    int antwort; // -1: nobody to ask; 0 no, 1 yes
    // The expected kind of decision, whether exactly one question is asked, and the expected
    // `geaendert`.
    Vertrauensentscheid::Art art;
    bool gefragt;
    bool geaendert;
};

class Entscheidung : public testing::TestWithParam<Fall> {};

TEST_P(Entscheidung, FragtHeftetAnOderLehntAb)
{
    using Art = Vertrauensentscheid::Art;
    const Fall& fall = GetParam();
    std::vector<std::string> fragen;
    Vertrauensfrage frage;
    // With antwort -1, frage stays unset, meaning there is no terminal to ask.
    if (fall.antwort >= 0) {
        frage = [&](const std::string& text) {
            fragen.push_back(text);
            return fall.antwort == 1;
        };
    }
    // Marks the guidance text, so the checks below can see where it was placed and with which
    // argument.
    const Vertrauensanleitung anleitung = [](const std::string& f) { return "ANLEITUNG " + f; };
    Ergebnis versuch;
    versuch.ausgang = fall.ausgang;
    versuch.fingerabdruck = fall.gezeigt;
    const Vertrauensentscheid entscheid = VertrauenPruefen(versuch, fall.gepinnt, frage, anleitung);

    EXPECT_EQ(entscheid.art, fall.art);
    EXPECT_EQ(entscheid.geaendert, fall.geaendert);
    // ASSERT, so fragen[0] is not read when no question was asked.
    ASSERT_EQ(fragen.size(), fall.gefragt ? 1u : 0u);
    if (fall.gefragt) {
        // The question shows the server's fingerprint to compare with the hoster's.
        EXPECT_NE(fragen[0].find(fall.gezeigt), std::string::npos) << fragen[0];
        EXPECT_NE(fragen[0].find("Anbieter"), std::string::npos) << fragen[0];
    }
    switch (fall.art) {
    case Art::Anheften:
        // The stored form is expected even when the server showed the fingerprint with padding.
        EXPECT_EQ(entscheid.fingerabdruck, kA); // the stored form
        break;
    case Art::Ablehnen:
        EXPECT_FALSE(entscheid.meldung.empty());
        EXPECT_TRUE(entscheid.fingerabdruck.empty());
        if (fall.geaendert) {
            // The same warning from both front ends: what changed, what it can mean, how
            // to go on on purpose (with the fingerprint the hoster names, not the shown one).
            for (const std::string& teil :
                 {std::string("WARNUNG"), std::string("seit"), "bisher " + fall.gepinnt,
                  "jetzt " + fall.gezeigt, std::string("Angriff"), std::string("neu eingerichtet"),
                  std::string("ANLEITUNG NEU")}) {
                EXPECT_NE(entscheid.meldung.find(teil), std::string::npos)
                    << teil << " fehlt in: " << entscheid.meldung;
            }
        } else if (fall.antwort < 0) {
            // Nobody to ask: the way to trust it by hand, with the fingerprint shown.
            EXPECT_NE(entscheid.meldung.find("ANLEITUNG " + kA), std::string::npos)
                << entscheid.meldung;
        }
        break;
    case Art::Weiter:
        // Weiter carries no message of its own.
        EXPECT_TRUE(entscheid.meldung.empty());
        break;
    }
}

using Art = Vertrauensentscheid::Art;
// A fingerprint that differs from the pinned one is refused without a question, even when someone
// could answer. An outcome about neither host keys nor certificates goes on with nothing pinned. A
// fingerprint shown with padding is still pinned in the stored form.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Entscheidung,
    testing::Values(Fall{"verbunden", Ausgang::Ok, "", kA, 1, Art::Weiter, false, false},
                    Fall{"anderer_Fehler", Ausgang::AnmeldungFalsch, kA, "", 1, Art::Weiter, false,
                         false},
                    Fall{"Schluessel_unbekannt_ja", Ausgang::HostschluesselUnbekannt, kA, "", 1,
                         Art::Anheften, true, false},
                    Fall{"Schluessel_unbekannt_nein", Ausgang::HostschluesselUnbekannt, kA, "", 0,
                         Art::Ablehnen, true, false},
                    Fall{"Schluessel_unbekannt_ohne_Terminal", Ausgang::HostschluesselUnbekannt, kA,
                         "", -1, Art::Ablehnen, false, false},
                    Fall{"Schluessel_geaendert", Ausgang::HostschluesselGeaendert, kB, kA, 1,
                         Art::Ablehnen, false, true},
                    Fall{"Zertifikat_unbekannt_ja", Ausgang::ZertifikatNichtVertraut, kA, "", 1,
                         Art::Anheften, true, false},
                    Fall{"Zertifikat_unbekannt_in_anderer_Form", Ausgang::ZertifikatNichtVertraut,
                         kA + "=", "", 1, Art::Anheften, true, false},
                    Fall{"Zertifikat_geaendert", Ausgang::ZertifikatNichtVertraut, kB, kA, 1,
                         Art::Ablehnen, false, true},
                    Fall{"Zertifikat_geaendert_ohne_Terminal", Ausgang::ZertifikatNichtVertraut, kB,
                         kA, -1, Art::Ablehnen, false, true},
                    // The accepted one, written with padding: no question of trust, the outcome's
                    // own message stands (no loop of questions after a retry).
                    Fall{"der_angenommene", Ausgang::ZertifikatNichtVertraut, kA, kA + "=", 1,
                         Art::Weiter, false, false},
                    Fall{"nichts_gezeigt", Ausgang::ZertifikatNichtVertraut, "", "", 1, Art::Weiter,
                         false, false}),
    [](const testing::TestParamInfo<Fall>& zeile) { return std::string(zeile.param.name); });

// The question shows the key with its type as the server named it; what is kept is the
// fingerprint alone, in the stored form.
TEST(Entscheidung, SchluesselartInDerFrageNichtImGespeicherten)
{
    // The server's key type travels in schluesselart, beside the fingerprint.
    Ergebnis versuch;
    versuch.ausgang = Ausgang::HostschluesselUnbekannt;
    versuch.fingerabdruck = kA;
    versuch.schluesselart = "ED25519";
    std::string gefragt;
    // Nothing pinned and no guidance given, so the answer to the question alone decides.
    const Vertrauensentscheid entscheid = VertrauenPruefen(versuch, "",
                                                           [&](const std::string& text) {
                                                               gefragt = text;
                                                               return true;
                                                           },
                                                           {});
    EXPECT_NE(gefragt.find("ED25519 " + kA), std::string::npos) << gefragt;
    EXPECT_EQ(entscheid.art, Vertrauensentscheid::Art::Anheften);
    EXPECT_EQ(entscheid.fingerabdruck, kA);
}

// ---- The server of an address ---------------------------------------------------------

struct Serverfall {
    // Two addresses, and whether they should count as the same server.
    const char* a;
    const char* b;
    bool gleich;
};

TEST(GleicherServer, BenutzerUndOrdnerZaehlenNichtHostUndPortSchon)
{
    // A different user or path still shares trust, as do a different host case and the default
    // port written out (22 for sftp, 443 for davs). Another port, host or scheme, or a missing
    // user, does not share trust, and two empty strings never match.
    const Serverfall faelle[] = {
        {"sftp://anna@example.org/losung", "sftp://anna@example.org/losung", true},
        {"sftp://anna@example.org/losung", "sftp://bernd@example.org/losung", true},
        {"sftp://anna@example.org/losung", "sftp://anna@example.org/www/andere", true},
        {"sftp://anna@Example.ORG/losung", "sftp://anna@example.org/losung", true},
        {"sftp://anna@example.org:22/losung", "sftp://anna@example.org/losung", true},
        {"davs://anna@example.org:443/x", "davs://anna@example.org/y", true},
        {"sftp://anna@example.org:2222/losung", "sftp://anna@example.org/losung", false},
        {"sftp://anna@example.org/losung", "sftp://anna@www.example.org/losung", false},
        {"ftps://anna@example.org/losung", "ftp://anna@example.org/losung", false},
        {"sftp://anna@example.org/losung", "sftp://example.org/losung", false},
        {"", "", false},
    };
    // Each pair is checked both ways, so GleicherServer must give the same answer in either order
    // for these cases.
    for (const auto& fall : faelle) {
        EXPECT_EQ(GleicherServer(fall.a, fall.b), fall.gleich) << fall.a << " / " << fall.b;
        EXPECT_EQ(GleicherServer(fall.b, fall.a), fall.gleich) << fall.b << " / " << fall.a;
    }
}

} // namespace
} // namespace vespera::webspace::test
