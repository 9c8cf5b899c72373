// The sun tables: a year of daily rise and set searches, and the yearly tables.
#include "tables/aufuntergang.h"
#include "tables/sonnentabellen.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

void BM_JahrAufUntergang(benchmark::State& state) {
    for (auto _ : state) {
        int gefunden = 0;
        for (int tag = 1; tag <= 365; ++tag) {
            // Day numbers past the month roll over in the date arithmetic, so January carries the year.
            const Suchort ort = SuchortVon(tag, 1, 2020, 47.251315, -9.590825, -15);
            for (Himmelskoerper k :
                 {Himmelskoerper::Sonne, Himmelskoerper::Daemmerung, Himmelskoerper::Mond}) {
                const Tagesereignisse e = AufUntergangSuchen(k, SinH0(k, kAstronomisch), ort);
                gefunden += e.aufgang.has_value() + e.untergang.has_value();
            }
        }
        benchmark::DoNotOptimize(gefunden);
    }
}
BENCHMARK(BM_JahrAufUntergang)->Unit(benchmark::kMillisecond);

void BM_Jahrestabelle(benchmark::State& state) {
    const Tabellenort ort{2020, 47.251315, -9.590825, -15, 2, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Jahrestabelle(ort, static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_Jahrestabelle)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Monatstabelle(benchmark::State& state) {
    const Tabellenort ort{2020, 47.251315, -9.590825, -15, 2, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Monatstabelle(ort, 6));
    }
}
BENCHMARK(BM_Monatstabelle)->Unit(benchmark::kMillisecond);

} // namespace
