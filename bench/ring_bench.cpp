// Screen construction of the ring dial with every line family on (local apparent time every 10
// minutes, Babylonian and Italian hours every 15 minutes, the sideways deviation shown both ways), in
// one and in two bands, and of its correction chart, into a recording surface of 1600 x 1100 pixels:
// what a redraw of the drawing window costs without the painting.
#include "config/konfig.h"
#include "dials/ring/ringuhr.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

Konfig Vollausstattung(bool einBand) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'r';
    k.Breite = 47.25;
    k.Ringdurchmesser = 110;
    k.Ringbreite = 30;
    k.Lochposition = 30;
    k.GanzjahrQuadrant = einBand;
    k.MittagHorizontal = false;
    k.Ablenkungsmodus = 2;
    k.StundenAn = true;
    k.TemporalAn = false;
    k.StundenVon = 4;
    k.StundenBis = 20;
    k.StundenTakt = '4';
    k.BabylonAn = true;
    k.BabylonTakt = 3;
    k.ItalienAn = true;
    k.ItalienTakt = 3;
    return k;
}

void BM_Ringuhr(benchmark::State& state, bool einBand) {
    const Konfig k = Vollausstattung(einBand);
    StilleRueckfragen still;
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        RinguhrZeichnen(k, flaeche, still);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK_CAPTURE(BM_Ringuhr, ein_band, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ringuhr, zwei_baender, false)->Unit(benchmark::kMillisecond);

void BM_Korrekturdiagramm(benchmark::State& state) {
    const Konfig k = Vollausstattung(true);
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        Korrekturdiagramm(k, flaeche);
    }
}
BENCHMARK(BM_Korrekturdiagramm)->Unit(benchmark::kMillisecond);

} // namespace
