// Pathological inputs, each with the time and the growth of memory it may take at most
// (generous, so that a slow machine and the sanitizer build pass; a fault makes them take
// minutes or gigabytes): every one ends with a clear message and writes nothing.

#include "Seitenhilfen.h"

#include "data/JahresdateiSchreiber.h"
#include "data/RtfDokument.h"
#include "generator/Jahreslauf.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>


namespace vespera {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Records the messages; answers the confirmation with yes.
class Protokollfrontend : public Frontend {
public:
    std::vector<std::string> meldungen;
    Antwort Meldung(const std::string& text, Symbol, Knoepfe knoepfe, const std::string&) override
    {
        meldungen.push_back(text);
        return knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
    }
    void Sperren(int) override {}
    void Fortschritt(int) override {}
    void Entsperren() override {}
    Zeitpunkt Jetzt() override { return {2026, 12, 13, 12, 0, 0}; }
};

// The peak resident size only rises within a process, so a case after a larger one would
// hide its own excess. Each case starts its own peak: Linux resets the peak to the
// current size on "5" written to clear_refs; the case's growth is then the peak after
// it minus the size before it.
bool SpitzeZuruecksetzen()
{
    std::ofstream datei("/proc/self/clear_refs");
    datei << "5";
    datei.close();
    return !datei.fail();
}

// A field of /proc/self/status in kilobytes ("VmHWM", "VmRSS"); -1 when missing.
long StatusKilobytes(const std::string& feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.starts_with(feld + ":")) {
            return std::stol(zeile.substr(feld.size() + 1));
        }
    }
    return -1;
}

void Int32Setzen(std::string& bytes, std::size_t offset, std::uint32_t wert)
{
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((wert >> (8 * i)) & 0xFF);
    }
}

std::vector<Tagesdatensatz> Jahr(int tage)
{
    std::vector<Tagesdatensatz> jahr(static_cast<std::size_t>(tage));
    for (auto& t : jahr) {
        t.Losung = {"", "Ein Vers der Losung.", "Psalm 1,1"};
        t.Lehrtext = {"", "Ein Vers des Lehrtextes.", "Johannes 1,1"};
    }
    return jahr;
}

const std::string kDatendatei = "Die Datendatei f\xFCr die Losungen ist nicht vorhanden oder "
                                "besch\xE4"
                                "digt!";

struct Grenzfall {
    const char* name;
    std::chrono::seconds zeit; // at most
    long speicherKilobytes;    // growth of the peak, at most
    std::function<void(const Ordner&)> vorbereiten;
    std::function<std::string(const Ordner&)> ausfuehren; // the message it ended with
    std::string meldung;                                  // part of that message
    std::set<std::string> erlaubt = {}; // files the run may still write (not day pages)
};

TEST(Grenzfaelle, endenMitMeldungInBegrenzterZeitOhneZuSchreiben)
{
    const auto jahresdatei = [](const Ordner& o) {
        return o.SystemPfad / PfadAusCp1252(JahresdateiName("2025"));
    };
    const auto lauf = [](const Ordner& o) {
        Einstellungsliste liste;
        Protokollfrontend frontend;
        EXPECT_FALSE(test::LaufGemeldet(o, "2025", liste, frontend));
        return frontend.meldungen.empty() ? std::string() : frontend.meldungen.back();
    };
    const Grenzfall faelle[] = {
        {"Kopf verspricht Millionen Tage", 20s, 128 * 1024,
         [&](const Ordner& o) {
             std::string bytes = JahresdateiBauen(2025, Jahr(365));
             Int32Setzen(bytes, 12, 5'000'000);
             test::DateiSchreiben(jahresdatei(o), bytes);
         },
         lauf, kDatendatei},
        {"jeder Tag zeigt auf einen Datensatz von 30 MB", 20s, 128 * 1024,
         [&](const Ordner& o) {
             std::string bytes = JahresdateiBauen(2025, Jahr(365));
             const auto position = static_cast<std::uint32_t>(bytes.size() + 1);
             bytes.append(30u * 1024u * 1024u, '{');
             for (std::size_t n = 1; n <= 365; ++n) {
                 Int32Setzen(bytes, 91 + 8 * n, position);
                 Int32Setzen(bytes, 95 + 8 * n, 30u * 1024u * 1024u);
             }
             Int32Setzen(bytes, 0, static_cast<std::uint32_t>(bytes.size()));
             test::DateiSchreiben(jahresdatei(o), bytes);
         },
         lauf, kDatendatei},
        {"Jahresdatei von 2 GB (d\xC3\xBCnn besetzt)", 20s, 128 * 1024,
         [&](const Ordner& o) {
             std::string bytes = JahresdateiBauen(2025, Jahr(365));
             Int32Setzen(bytes, 0, 0x7FFFFFFF);
             test::DateiSchreiben(jahresdatei(o), bytes);
             fs::resize_file(jahresdatei(o), 0x7FFFFFFF);
         },
         lauf, kDatendatei},
        {"Tagestext tief verschachtelt",
         60s,
         512 * 1024,
         [&](const Ordner& o) {
             // Every record 60 KB of opening braces: no text, so no page.
             const std::string tief = "{\\rtf1 " + std::string(60'000, '{');
             std::string bytes = JahresdateiBauen(2025, Jahr(365));
             const auto position = static_cast<std::uint32_t>(bytes.size() + 1);
             bytes += tief;
             for (std::size_t n = 1; n <= 365; ++n) {
                 Int32Setzen(bytes, 91 + 8 * n, position);
                 Int32Setzen(bytes, 95 + 8 * n, static_cast<std::uint32_t>(tief.size()));
             }
             Int32Setzen(bytes, 0, static_cast<std::uint32_t>(bytes.size()));
             test::DateiSchreiben(jahresdatei(o), bytes);
         },
         [&](const Ordner& o) {
             Einstellungsliste liste;
             Protokollfrontend frontend;
             test::LaufGemeldet(o, "2025", liste, frontend);
             // Day 1's message; every day says the same, none writes a page.
             return frontend.meldungen.size() > 1 ? frontend.meldungen[1] : std::string();
         },
         "kein Losungstext vorhanden!",
         {"heute.html", "kalender.html"}},
        {"Einstellungsdatei von 10 MB", 20s, 128 * 1024,
         [](const Ordner& o) {
             std::string bytes(10u * 1024u * 1024u, '\0');
             std::mt19937 zufall(10);
             for (auto& b : bytes) {
                 b = static_cast<char>(zufall());
             }
             Int32Setzen(bytes, 0, static_cast<std::uint32_t>(bytes.size()));
             test::DateiSchreiben(o.SystemPfad / Einstellungsdatei, bytes);
         },
         [](const Ordner& o) {
             Einstellungsliste liste;
             std::optional<fs::path> kopie;
             EXPECT_FALSE(EinstellungLaden(o.SystemPfad, liste, &kopie));
             EXPECT_EQ(liste.List1().size(), 23u);
             return kopie ? DefekteEinstellungsdateiMeldung(*kopie) : std::string();
         },
         "ilOptions4.dat.defekt"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::Testordner wurzel;
        fs::create_directories(wurzel.Pfad() / "prog");
        const Ordner ordner = OrdnerEinrichten(wurzel.Pfad() / "prog", wurzel.Pfad() / "aus");
        fall.vorbereiten(ordner);
        ASSERT_TRUE(SpitzeZuruecksetzen());
        const long vorher = StatusKilobytes("VmRSS");
        ASSERT_GT(vorher, 0);
        const auto anfang = std::chrono::steady_clock::now();
        const std::string meldung = fall.ausfuehren(ordner);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, fall.zeit);
        EXPECT_LT(StatusKilobytes("VmHWM") - vorher, fall.speicherKilobytes);
        EXPECT_NE(meldung.find(fall.meldung), std::string::npos) << meldung;
        // Nothing written below the output root (no day page in any case).
        for (const auto& e : fs::recursive_directory_iterator(ordner.LosungPfad)) {
            if (e.is_regular_file()) {
                EXPECT_TRUE(fall.erlaubt.contains(e.path().filename().string())) << e.path();
            }
        }
    }
}

// The RTF reader on 10 MB of nesting: no text, no crash, within its time.
TEST(Grenzfaelle, rtfMitZehnMillionenGruppen)
{
    const std::string tief = "{\\rtf1 " + std::string(10'000'000, '{') + "Text";
    const auto anfang = std::chrono::steady_clock::now();
    RtfDokument dokument;
    dokument.RtfSetzen(tief);
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, 20s);
    EXPECT_LE(dokument.Text().size(), 4u);
}

} // namespace
} // namespace vespera
