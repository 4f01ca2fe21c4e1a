// vespera-cli importieren, run as a program on a program folder of its own: exit
// statuses, the refusal to overwrite without --ersetzen, and that a broken download
// writes nothing.

#include "Jahrgang.h"
#include "Zipbau.h"

#include "data/Jahresdatei.h"
#include "data/Tagestext.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace vespera {
namespace {

namespace fs = std::filesystem;
using namespace testimport;

// Wraps an argument in single quotes for the shell that popen starts. Each embedded quote becomes
// '\'' (close, escaped quote, reopen), so it's turns into 'it'\''s'.
std::string Quote(const std::string& text)
{
    std::string ziel = "'";
    for (const char c : text) {
        ziel += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return ziel + "'";
}

// Result of one command run. The status stays -1 when popen fails or the child did not exit
// normally.
struct Lauf {
    int status = -1;
    std::string ausgabe; // standard output and standard error, UTF-8
};

// Each test gets a fresh temporary tree with a source folder and an empty program folder. The
// output folder passed to the command is not created here.
class CliImportieren : public testing::Test {
protected:
    void SetUp() override
    {
        std::random_device zufall;
        // A random number in the folder name keeps repeated or parallel runs from sharing files.
        wurzel_ = fs::temp_directory_path() / ("vespera_cli_import_" + std::to_string(zufall()));
        // An empty program folder: the command creates the System folder it writes into.
        fs::create_directories(wurzel_ / "quellen");
        fs::create_directories(wurzel_ / "programm");
    }
    void TearDown() override
    {
        std::error_code fehler;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(wurzel_, fehler);
    }

    fs::path SystemPfad() const { return wurzel_ / "programm" / "System"; }
    fs::path Datendatei(const std::string& jahr) const
    {
        // JahresdateiName yields a Windows-1252 name. PfadAusCp1252 turns it into a path whose
        // on-disk bytes are UTF-8.
        return SystemPfad() / PfadAusCp1252(JahresdateiName(jahr));
    }

    // Written in binary mode, so the generated bytes reach the command unchanged.
    fs::path Quelle(const std::string& name, const std::string& bytes) const
    {
        const fs::path pfad = wurzel_ / "quellen" / name;
        std::ofstream aus(pfad, std::ios::binary);
        aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return pfad;
    }

    // Standard output and standard error together, or (`nurAusgabe`) standard output
    // alone: jahre adds a dated reminder on standard error from November to January.
    Lauf Ausfuehren(const std::vector<std::string>& argumente, bool nurAusgabe = false) const
    {
        // Every run uses the same program and output folders, so later commands in a test see what
        // earlier ones wrote. VESPERA_CLI is the path of the program under test.
        std::string befehl = Quote(VESPERA_CLI) + " --programm-ordner " +
                             Quote((wurzel_ / "programm").string()) + " --ausgabe-ordner " +
                             Quote((wurzel_ / "ausgabe").string());
        for (const auto& a : argumente) {
            befehl += " " + Quote(a);
        }
        // 2>&1 merges standard error into the pipe, so messages are compared in order together
        // with the output.
        befehl += nurAusgabe ? " 2>/dev/null" : " 2>&1";
        Lauf lauf;
        FILE* rohr = popen(befehl.c_str(), "r");
        if (!rohr) {
            return lauf;
        }
        char puffer[4096];
        // Reads until fread returns 0, at the end of the pipe or on an error.
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) {
            lauf.ausgabe.append(puffer, n);
        }
        // pclose waits for the child and returns its wait status. A child killed by a signal
        // leaves status at -1.
        const int rc = pclose(rohr);
        lauf.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        return lauf;
    }

    // Reads a whole file as bytes, used to show that a refused import left the data file byte for
    // byte the same.
    static std::string Inhalt(const fs::path& pfad)
    {
        std::ifstream ein(pfad, std::ios::binary);
        std::ostringstream s;
        s << ein.rdbuf();
        return s.str();
    }

private:
    fs::path wurzel_;
};

TEST_F(CliImportieren, schreibtDasJahrUndErsetztEsNurAufWunsch)
{
    const fs::path xml =
        Quelle("losungen_2024.xml", AlsXml(Jahrgang(2024), Datumsform::Alt, true, true).bytes);
    Lauf lauf = Ausfuehren({"importieren", xml.string()});
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_EQ(lauf.ausgabe,
              "Jahr 2024: 366 Tage importiert nach " + Datendatei("2024").string() + "\n");
    EXPECT_EQ(JahresdateiPruefen(SystemPfad(), "2024"), 366);
    // Passing true compares standard output alone, so a seasonal reminder on standard error cannot
    // break the exact match.
    EXPECT_EQ(Ausfuehren({"jahre"}, true).ausgabe, "2024\n");
    const std::string vorher = Inhalt(Datendatei("2024"));

    // A second download of the same year, with another first day.
    auto tage = Jahrgang(2024);
    // A changed first day, together with the other text format, makes it visible later whether the
    // stored year was really replaced.
    tage[0].losungstext = "Ein neuer erster Tag.";
    Textform form;
    form.latin9 = true;
    const fs::path text = Quelle("losungen_2024.txt", AlsText(tage, form).bytes);

    lauf = Ausfuehren({"importieren", text.string()});
    // Status 1 and an unchanged file show that an existing year is never overwritten without
    // --ersetzen.
    EXPECT_EQ(lauf.status, 1) << lauf.ausgabe;
    EXPECT_EQ(lauf.ausgabe,
              "Die Datendatei f\xC3\xBCr 2024 ist schon vorhanden: " + Datendatei("2024").string() +
                  "\nMit --ersetzen wird sie durch die importierte ersetzt.\n");
    EXPECT_EQ(Inhalt(Datendatei("2024")), vorher);

    lauf = Ausfuehren({"importieren", "--ersetzen", text.string()});
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    RtfDokument dokument;
    // Reads day 1 of 2024 back from the System folder and splits it, to confirm the replacement
    // text was stored.
    ASSERT_TRUE(xLosungErmitteln(SystemPfad(), 1, "2024", dokument));
    EXPECT_EQ(TagestextTeilen(dokument)->Losung, "Ein neuer erster Tag.");
    // The temporary file of the writer is gone.
    std::size_t dateien = 0;
    // Exactly one entry afterwards means only the data file remains, with no temporary file left
    // beside it.
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(SystemPfad())) {
        ++dateien;
    }
    EXPECT_EQ(dateien, 1u);
}

TEST_F(CliImportieren, kaputterDownloadSchreibtNichts)
{
    auto tage = Jahrgang(2025);
    // Erasing index 59 drops the 60th day. 2025 is not a leap year, so 31 + 28 = 59 days come
    // before it, and it is 01.03.2025, the date the message names.
    tage.erase(tage.begin() + 59);
    const fs::path xml = Quelle("kaputt.xml", AlsXml(tage, Datumsform::Neu, false, true).bytes);
    const Lauf lauf = Ausfuehren({"importieren", xml.string()});
    EXPECT_EQ(lauf.status, 1) << lauf.ausgabe;
    EXPECT_EQ(lauf.ausgabe, "Die Datei wurde nicht importiert:\n  Der 01.03.2025 fehlt.\n");
    EXPECT_FALSE(fs::exists(Datendatei("2025")));
}

// The publisher's ZIP as it is downloaded imports; a ZIP bomb ends in a message and
// writes nothing.
TEST_F(CliImportieren, zipArchivDesVerlags)
{
    // 64 MB of blanks in a single entry is far over the per-entry unpack limit, so the import must
    // stop before writing anything.
    const fs::path bombe =
        Quelle("bombe.zip", Zip({{"Losungen 2024.xml", std::string(64u * 1024u * 1024u, ' ')}}));
    Lauf lauf = Ausfuehren({"importieren", bombe.string()});
    EXPECT_EQ(lauf.status, 1) << lauf.ausgabe;
    // The command prints UTF-8, so ß is matched here as C3 9F rather than as the Windows-1252
    // byte.
    EXPECT_NE(lauf.ausgabe.find("entpackt zu gro\xC3\x9F"), std::string::npos) << lauf.ausgabe;
    EXPECT_FALSE(fs::exists(Datendatei("2024")));

    const fs::path zip = Quelle(
        "Losungen_Free_2024.zip",
        Zip({{"Losungen Free 2024.xml", AlsXml(Jahrgang(2024), Datumsform::Neu, true, true).bytes},
             {"Losungen Free 2024.txt", AlsText(Jahrgang(2024), Textform{}).bytes}}));
    lauf = Ausfuehren({"importieren", zip.string()});
    EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
    EXPECT_EQ(lauf.ausgabe,
              "Jahr 2024: 366 Tage importiert nach " + Datendatei("2024").string() + "\n");
    EXPECT_EQ(JahresdateiPruefen(SystemPfad(), "2024"), 366);
}

TEST_F(CliImportieren, benutzungsfehlerUndUnlesbareDateien)
{
    const fs::path xml =
        Quelle("gut.xml", AlsXml(Jahrgang(2025), Datumsform::Neu, false, true).bytes);
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        std::string ausgabeBeginn;
    };
    // Usage errors (missing, surplus or unknown arguments) exit with 2; a file that cannot be
    // imported exits with 1.
    const Fall faelle[] = {
        {{"importieren"}, 2, "vespera-cli: importieren braucht die Datei"},
        {{"importieren", xml.string(), xml.string()},
         2,
         "vespera-cli: importieren erwartet genau eine Datei."},
        {{"importieren", "--erzwingen", xml.string()},
         2,
         "vespera-cli: Unbekannte Option f\xC3\xBCr importieren: --erzwingen"},
        {{"importieren", "/nicht/vorhanden.xml"},
         1,
         "Die Datei wurde nicht importiert:\n  Die Datei \xE2\x80\x9E/nicht/vorhanden.xml"
         "\xE2\x80\x9C gibt es nicht.\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.argumente.size() > 1 ? fall.argumente[1] : "");
        const Lauf lauf = Ausfuehren(fall.argumente);
        EXPECT_EQ(lauf.status, fall.status) << lauf.ausgabe;
        // Only the start of the output is compared, so text after the first message may change
        // without breaking the test.
        EXPECT_EQ(lauf.ausgabe.substr(0, fall.ausgabeBeginn.size()), fall.ausgabeBeginn);
    }
    // No case writes the year's data file, not even the valid file passed twice.
    EXPECT_FALSE(fs::exists(Datendatei("2025")));
}

} // namespace
} // namespace vespera
