// Reading a year as the year run does it: the data file read whole once and checked,
// then for each of 366 days the index entry and the record taken from memory, the RTF
// converted, cleaned up and divided. For comparison the same with the file opened once
// per day. The goal is well under 50 ms for the whole year.

#include "data/Jahresdatei.h"
#include "data/JahresdateiQuelle.h"
#include "data/JahresdateiSchreiber.h"
#include "data/Tagestext.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace {

using namespace vespera;
namespace fs = std::filesystem;

// A leap year with texts of the usual length (about 120 to 200 characters per verse).
std::vector<Tagesdatensatz> Jahr()
{
    std::vector<Tagesdatensatz> tage;
    for (int n = 1; n <= 366; ++n) {
        const std::string nr = std::to_string(n);
        Tagesdatensatz tag;
        tag.Losung.Einleitung = (n % 6 == 0) ? "So spricht der HERR:" : "";
        tag.Losung.Vers = "Beispieltext der Losung Nummer " + nr +
                          ", lang genug f\xFCr einen gew\xF6hnlichen Vers mit Umlauten \xE4\xF6\xFC"
                          " und \x84"
                          "Anf\xFChrungszeichen\x93 im Text.";
        tag.Losung.Stelle = "Psalm " + std::to_string(n % 150 + 1) + ",1";
        tag.Lehrtext.Einleitung = (n % 7 == 3) ? "Jesus spricht:" : "";
        tag.Lehrtext.Vers = "Beispieltext des Lehrtextes Nummer " + nr +
                            ", ebenso lang und ebenso erfunden, damit die Messung stimmt.";
        tag.Lehrtext.Stelle = "R\xF6mer " + std::to_string(n % 16 + 1) + ",28";
        tage.push_back(tag);
    }
    return tage;
}

class Jahresordner {
public:
    Jahresordner()
    {
        std::random_device zufall;
        pfad_ = fs::temp_directory_path() / ("vespera_bench_" + std::to_string(zufall()));
        fs::create_directories(pfad_);
        JahresdateiSchreiben(pfad_ / PfadAusCp1252(JahresdateiName("2024")), 2024, Jahr());
    }
    ~Jahresordner()
    {
        std::error_code fehler;
        fs::remove_all(pfad_, fehler);
    }
    const fs::path& Pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

void BM_JahrLesen(benchmark::State& state)
{
    Jahresordner ordner;
    RtfDokument dokument;
    for (auto _ : state) {
        const auto datei = JahresdateiLaden(ordner.Pfad(), "2024");
        if (!datei) {
            state.SkipWithError("Jahresdatei nicht lesbar");
            break;
        }
        PufferQuelle quelle(datei->Bytes);
        for (std::int32_t n = 1; n <= datei->Tage; ++n) {
            if (!DatensatzLesen(quelle, n, "2024", dokument)) {
                state.SkipWithError("Datensatz nicht lesbar");
                break;
            }
            benchmark::DoNotOptimize(TagestextTeilen(dokument));
        }
    }
}
BENCHMARK(BM_JahrLesen)->Unit(benchmark::kMillisecond);

void BM_JahrLesenDateiJeTag(benchmark::State& state)
{
    Jahresordner ordner;
    RtfDokument dokument;
    for (auto _ : state) {
        const auto tage = JahresdateiPruefen(ordner.Pfad(), "2024");
        if (!tage) {
            state.SkipWithError("Jahresdatei nicht lesbar");
            break;
        }
        for (std::int32_t n = 1; n <= *tage; ++n) {
            if (!xLosungErmitteln(ordner.Pfad(), n, "2024", dokument)) {
                state.SkipWithError("Datensatz nicht lesbar");
                break;
            }
            benchmark::DoNotOptimize(TagestextTeilen(dokument));
        }
    }
}
BENCHMARK(BM_JahrLesenDateiJeTag)->Unit(benchmark::kMillisecond);

void BM_DatensatzUmwandeln(benchmark::State& state)
{
    const std::string rtf = DatensatzRtf(Jahr()[5]);
    RtfDokument dokument;
    for (auto _ : state) {
        dokument.RtfSetzen(rtf);
        benchmark::DoNotOptimize(dokument.Text().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
}
BENCHMARK(BM_DatensatzUmwandeln);

} // namespace

BENCHMARK_MAIN();
