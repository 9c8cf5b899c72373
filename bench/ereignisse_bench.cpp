// A year of daily events at five sites on the zone meridian 0: sunrise and sunset with the civil
// dawn and dusk, and the same with moonrise and moonset.
#include "tables/aufuntergang.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

struct Ort {
    double breite;
    double laenge; ///< west positive
};

constexpr Ort kOrte[] = {
    {47.251315, -9.590825}, // Feldkirch
    {52.5200, -13.4050},    // Berlin
    {40.4168, 3.7038},      // Madrid
    {69.6492, -18.9553},    // Tromsø
    {-33.9249, -18.4241},   // Cape Town
};

int Jahr(bool mitMond) {
    int gefunden = 0;
    for (const Ort& o : kOrte) {
        for (int tag = 1; tag <= 366; ++tag) {
            // Day numbers past the month roll over in the date arithmetic, so January carries the year.
            const Suchort ort = SuchortVon(tag, 1, 2024, o.breite, o.laenge, 0);
            // The twilight limit shares the sun's positions.
            Hoehenverlauf sonne(Himmelskoerper::Sonne, ort);
            for (Himmelskoerper k : {Himmelskoerper::Sonne, Himmelskoerper::Daemmerung}) {
                const Tagesereignisse e = AufUntergangSuchen(sonne, SinH0(k, kBuergerlich));
                gefunden += e.aufgang.has_value() + e.untergang.has_value();
            }
            if (mitMond) {
                Hoehenverlauf mond(Himmelskoerper::Mond, ort);
                const Tagesereignisse e = AufUntergangSuchen(mond, SinH0(Himmelskoerper::Mond, kBuergerlich));
                gefunden += e.aufgang.has_value() + e.untergang.has_value();
            }
        }
    }
    return gefunden;
}

void BM_JahrFuenfOrte(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Jahr(false));
    }
}
BENCHMARK(BM_JahrFuenfOrte)->Unit(benchmark::kMillisecond);

void BM_JahrFuenfOrteMitMond(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Jahr(true));
    }
}
BENCHMARK(BM_JahrFuenfOrteMitMond)->Unit(benchmark::kMillisecond);

} // namespace
