// Time to build the pages of the web edition in memory (no disk): a day page, its print
// page and a calendar page, with the standard look and with a look that switches on
// everything (Bible links in two translations, all scroll-bar colours, all links).

#include "data/Tagestext.h"
#include "generator/Kalenderseite.h"
#include "generator/Seitenbausteine.h"
#include "generator/Tagesseite.h"
#include "settings/Standardwerte.h"

#include <benchmark/benchmark.h>

using namespace vespera;

namespace {

// Starts from the standard look and switches on everything that adds to a page: Bible links in the
// two translations of the "UE/LB/" list, all eight scroll-bar colour fields set to non-zero
// values, print pages, the start-page and privacy links, and FramesetNachladen.
Einstellung Voll()
{
    Einstellung e = Standardeinstellung();
    e.BibelUebersetzungen = "UE/LB/";
    e.SbGrundfarbe = 97;
    e.SbLinie1 = 1;
    e.SbPfeilfarbe = 9;
    e.SbLinie4 = 2;
    e.SbFace = 3;
    e.SbLinie2 = 6;
    e.SbLinie3 = 4;
    e.SbHintergrund = 91;
    e.Druckformatseiten = 1;
    e.StartseiteLink = 1;
    e.DatenschutzLink = 1;
    e.FramesetNachladen = 1;
    return e;
}

// Maps the benchmark argument to a look: 0 gives the standard look, any other value the full one,
// so Arg(0) and Arg(1) each give one run per benchmark.
Einstellung Look(int art)
{
    return art == 0 ? Standardeinstellung() : Voll();
}

// One fixed day's text with the umlauts as single bytes and the Lehrtext in bold, so every run
// builds the same content.
TagestextTeile Text()
{
    TagestextTeile t;
    t.Losung = "Der HERR spricht: Ich will euch tr\xF6sten, wie einen seine Mutter tr\xF6stet.";
    t.LosungStelle = "Jesaja 66,13";
    t.Lehrtext = "Wer sein Wort h\xE4lt, in dem ist wahrlich die Liebe Gottes vollkommen.";
    t.LehrtextStelle = "1.Johannes 2,5";
    t.LehrtextFett = true;
    return t;
}

// Arguments for 1 March of the leap year 2024: DatensatzID 61 is 31 days of January plus 29 of
// February plus 1, and the neighbour links point to 29 February and 2 March.
TagesseitenArgumente Argumente()
{
    TagesseitenArgumente a;
    a.Jahr = "2024";
    a.Tage = 366;
    a.DatensatzID = 61;
    a.DatumstitelLang = "Freitag, 1. M\xE4rz 2024";
    a.DatumstitelKurz = "01.03.2024";
    a.HtmlDateiName = "0301.html";
    a.HtmlTagZurueck = "0229.html";
    a.HtmlTagVor = "0302.html";
    return a;
}

void BM_Tagesseite(benchmark::State& state)
{
    const Einstellung e = Look(static_cast<int>(state.range(0)));
    const auto a = Argumente();
    const auto t = Text();
    // Summed over all iterations, so SetBytesProcessed reports how many page bytes per second were
    // built.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string seite = TagesseiteBauen(a, t, e);
        bytes += seite.size();
        benchmark::DoNotOptimize(seite);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetLabel(state.range(0) == 0 ? "standard look" : "everything on");
}
BENCHMARK(BM_Tagesseite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Print pages only exist with the full look, so this benchmark has no standard-look variant.
void BM_Druckformatseite(benchmark::State& state)
{
    const Einstellung e = Voll();
    const auto a = Argumente();
    const auto t = Text();
    for (auto _ : state) {
        std::string seite = DruckformatseiteBauen(a, t, e);
        benchmark::DoNotOptimize(seite);
    }
}
BENCHMARK(BM_Druckformatseite)->Unit(benchmark::kMicrosecond);

void BM_Kalenderseite(benchmark::State& state)
{
    const Einstellung e = Look(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The whole calendar of a leap year, 366 days, on one page.
        std::string seite = KalenderseiteBauen("2024", 366, e);
        bytes += seite.size();
        benchmark::DoNotOptimize(seite);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetLabel(state.range(0) == 0 ? "standard look" : "everything on");
}
BENCHMARK(BM_Kalenderseite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// All day pages of a leap year with print pages: the page building of one year run.
void BM_JahrDerTagesseiten(benchmark::State& state)
{
    const Einstellung e = Voll();
    // Not const, because only DatensatzID changes per day; dates and file names stay those of 1
    // March, so the texts differ from a real year run only in those fields.
    auto a = Argumente();
    const auto t = Text();
    for (auto _ : state) {
        for (int n = 1; n <= 366; ++n) {
            a.DatensatzID = n;
            std::string seite = TagesseiteBauen(a, t, e);
            std::string druck = DruckformatseiteBauen(a, t, e);
            benchmark::DoNotOptimize(seite);
            benchmark::DoNotOptimize(druck);
        }
    }
}
BENCHMARK(BM_JahrDerTagesseiten)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
