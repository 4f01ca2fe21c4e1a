// The fingerprints as users paste them, read into the stored form.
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
const std::string kB = "SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU";

// ---- Fingerprint forms ----------------------------------------------------------------

struct Form {
    const char* name;
    std::string text;
    std::string erwartet; // empty: refused
    const char* imFehler = "";
};

class FingerabdruckForm : public testing::TestWithParam<Form> {};

TEST_P(FingerabdruckForm, WirdZurGespeichertenForm)
{
    const Form& form = GetParam();
    std::string fehler;
    const auto gelesen = FingerabdruckLesen(form.text, fehler);
    if (form.erwartet.empty()) {
        EXPECT_FALSE(gelesen) << *gelesen;
        EXPECT_NE(fehler.find(form.imFehler), std::string::npos) << fehler;
        EXPECT_NE(fehler.find("SHA256:"), std::string::npos) << fehler;
        return;
    }
    ASSERT_TRUE(gelesen) << fehler;
    EXPECT_EQ(*gelesen, form.erwartet);
}

const std::string kBase64A = kA.substr(7);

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
    const fs::path ordner = fs::path(testing::TempDir()) / ("rezept-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const Ausweis ausweis = TlsZertifikat(ordner, "server");
    ASSERT_FALSE(ausweis.fingerabdruck.empty()) << "openssl fehlt";
    std::ifstream pem(ausweis.zertifikat);
    const std::string zertifikat{std::istreambuf_iterator<char>(pem), {}};
    const std::string rezept =
        Ausgabe("echo \"SHA256:$(openssl x509 -pubkey -noout -in '" + ausweis.zertifikat.string() +
                "' | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | "
                "base64 | tr -d =)\"");
    EXPECT_EQ(rezept, ZertifikatFingerabdruck(zertifikat));
    std::string fehler;
    EXPECT_EQ(FingerabdruckLesen(rezept, fehler), rezept);
    fs::remove_all(ordner);
}

} // namespace
} // namespace vespera::webspace::test
