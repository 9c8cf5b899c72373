// Screen construction of the Sawyer dial (four lines an hour, date lines on the 1st, 11th and 21st)
// and of the quadrant dial on each date scale (four lines an hour from 4 to 20 h; temporal hours; the
// stereographic scale with its azimuth lines) into a recording surface of 1600 x 1100 pixels: what a
// redraw of the drawing window costs without the painting. The Habermel dials I and II with four lines
// an hour, the most date lines and mean time (the equation of time of every row).
#include "config/konfig.h"
#include "config/uhrtypwahl.h"
#include "dials/quadrant/habermel.h"
#include "dials/quadrant/quadrant.h"
#include "dials/quadrant/sawyer.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

void BM_Sawyer(benchmark::State& state) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'w';
    k.Breite = 47.25;
    k.ZylStundenTakt = '3';
    k.SawyerDatumslinien = static_cast<int>(state.range(0));
    k.SawyerArt = static_cast<int>(state.range(1));
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        SawyerZeichnen(k, flaeche);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK(BM_Sawyer)->Args({1, 0})->Args({3, 0})->Args({3, 2})->Args({3, 3})->Unit(benchmark::kMillisecond);

void BM_Quadrant(benchmark::State& state) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Breite = 47.25;
    k.Datumsskala = static_cast<int>(state.range(0));
    k.HoehenTemporallinien = state.range(1) != 0;
    k.MitAzimut = true;
    k.ZylStundeVon = 4;
    k.ZylStundeBis = 20;
    k.ZylStundenTakt = '3';
    k.HoehenTemporalVon = 0;
    k.HoehenTemporalBis = 12;
    k.HoehenTemporalTakt = 3;
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        QuadrantZeichnen(k, flaeche);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK(BM_Quadrant)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({2, 0})->Unit(benchmark::kMillisecond);

void BM_Habermel(benchmark::State& state) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Quadrantart = static_cast<int>(state.range(0));
    k.Breite = 47.25;
    k.Scheibendurchmesser = 200;
    k.HabermelZeiger = HabermelZeigerAusDurchmesser(200, k.Quadrantart, k.Breite, k.Ekliptikschiefe);
    k.ZylStundenTakt = '3';
    k.Datumslinienwahl = '2';
    k.MitZeitgleichung = true;
    Aufzeichnung flaeche(1600, 1100);
    StilleRueckfragen still;
    for (auto _ : state) {
        flaeche.Leeren();
        HabermelZeichnen(k, flaeche, still);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK(BM_Habermel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
