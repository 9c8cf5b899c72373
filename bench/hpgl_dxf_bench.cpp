// The DXF export of a long pen-down run: 50,000 points in one PD, as a world-map overlay writes
// them into the intermediate stream (unit factor 25, divisor 1000), converted file to file. For
// comparison, hp2xx writes DXF from the same file (only when it is installed).
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/hpgl_dxf.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace umbrix;

// Answers Ok to every question and returns the proposed value v at every input prompt, so the
// conversion never waits for a user.
class Stumm : public Rueckfragen {
public:
    Antwort Frage(Titel, const std::string&, Symbol, Knoepfe) override { return Antwort::Ok; }
    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& v) override {
        return v;
    }
};

constexpr int kPunkte = 50000;

// A coast-like random walk over the page, in plotter units times 25.
const std::filesystem::path& Kartendatei() {
    // The file is built once per process on the first call; later calls reuse the path.
    static const std::filesystem::path pfad = [] {
        const auto p = std::filesystem::temp_directory_path() / "umbrix-bench-karte.plt";
        std::ostringstream s;
        HpglStrom strom(s, 25);
        strom.Kopf();
        // The fixed seed makes every run write the same walk.
        std::mt19937 zufall(6);
        std::normal_distribution<double> schritt(0, 900);
        double x = 200000;
        double y = 140000;
        // The start point goes with PU, and the loop appends 49,999 more, so the run holds kPunkte
        // points in all.
        std::string pd = "SP 11;PU " + HpglZahl(x) + " " + HpglZahl(y) + ";PD";
        for (int i = 1; i < kPunkte; ++i) {
            // Each coordinate is clamped to the page margins. For example, x = 419,500 with a step
            // of +900 stays at 420,000.
            x = std::fmin(std::fmax(x + schritt(zufall), -20000), 420000);
            y = std::fmin(std::fmax(y + schritt(zufall), -20000), 290000);
            pd += " " + HpglZahl(x) + " " + HpglZahl(y);
        }
        // The whole point list reaches the stream in a single Schreiben call, as one long PD run.
        strom.Schreiben(pd + ";SP 0;IN;");
        std::ofstream(p, std::ios::binary) << s.str();
        return p;
    }();
    return pfad;
}

void BM_HpglNachDxf_Weltkarte(benchmark::State& state) {
    const auto ziel = std::filesystem::temp_directory_path() / "umbrix-bench-karte.dxf";
    Stumm rf;
    std::vector<std::string> info;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HpglNachDxf(Kartendatei(), ziel, 1, 1000, 1, rf, info));
    }
    state.SetItemsProcessed(state.iterations() * kPunkte);
    // The size is taken from the last conversion, before the file is deleted.
    state.counters["dxf_MB"] = static_cast<double>(std::filesystem::file_size(ziel)) / 1e6;
    std::filesystem::remove(ziel);
}
BENCHMARK(BM_HpglNachDxf_Weltkarte)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Hp2xxDxf_Weltkarte(benchmark::State& state) {
    // The shell's command -v exits non-zero when the program is not on the PATH.
    if (std::system("command -v hp2xx >/dev/null 2>&1") != 0) {
        state.SkipWithError("hp2xx is not installed");
        return;
    }
    const auto ziel = std::filesystem::temp_directory_path() / "umbrix-bench-hp2xx.dxf";
    const std::string befehl =
        "hp2xx -q -m dxf -f '" + ziel.string() + "' '" + Kartendatei().string() + "' >/dev/null 2>&1";
    for (auto _ : state) {
        // The first failing run ends the benchmark, so no later timings are reported as valid.
        if (std::system(befehl.c_str()) != 0) {
            state.SkipWithError("hp2xx failed");
            break;
        }
    }
    // The error_code overload means a missing output file does not throw.
    std::error_code ec;
    std::filesystem::remove(ziel, ec);
}
// Wall time is needed here: the work happens in a child process, whose CPU time the benchmark
// thread does not see.
BENCHMARK(BM_Hp2xxDxf_Weltkarte)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
