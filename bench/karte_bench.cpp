// The world map over a horizontal dial: what the coast and border overlay adds to a screen
// construction of 1600 x 1100 pixels, and splitting the built-in map text into lines.
#include "config/konfig.h"
#include "dials/karte/kartenueberlagerung.h"
#include "dials/karte/weltkarte.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace {

using namespace umbrix;

class Stumm : public Rueckfragen {
public:
    Antwort Frage(Titel, const std::string&, Symbol, Knoepfe) override { return Antwort::Ok; }
    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& v) override {
        return v;
    }
};

void BM_KarteUeberHorizontaluhr(benchmark::State& state) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'h';
    k.KartenOverlay = k.Kuestenlinien = k.Grenzen = true;
    const Planargeometrie g = PlanargeometrieBilden(k, 200, {800, 500}, {0, 0, 1600, 1100});
    Stumm stumm;
    for (auto _ : state) {
        Aufzeichnung f(1600, 1100, false);
        KarteZeichnen(f, k, g);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_KarteUeberHorizontaluhr)->Unit(benchmark::kMillisecond);

void BM_KartenZeilen(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(KartenZeilen(WeltkarteText()).size());
    }
}
BENCHMARK(BM_KartenZeilen)->Unit(benchmark::kMillisecond);

} // namespace
