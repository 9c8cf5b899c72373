// Screen construction of the mean-time dial with a conical gnomon, every line family on: hour lines
// every 15 minutes from 4 to 20 h over all 186 day pairs and three date lines a month, on a
// horizontal face and on a declining wall, into a recording surface of 1600 x 1100 pixels.
#include "config/konfig.h"
#include "dials/hollander/hollanderuhr.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

Konfig Vollausstattung(int ebene) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'm';
    k.Breite = 47.25;
    k.Kegelneigung = ebene == 0 ? 47.25 : 42.75;
    k.Kegeloeffnung = 12;
    k.Gnomonhoehe = 60;
    k.Zoom = 1;
    k.HollanderArt = 6 + ebene;
    k.Wandabweichung = 25;
    k.Zonenzeit = true;
    k.ZglVon = 4;
    k.ZglBis = 20;
    k.ZglTakt = '3';
    k.FussX = 800;
    k.FussY = 700;
    k.TextX = 600;
    k.TextY = 40;
    return k;
}

void BM_Kegeluhr(benchmark::State& state, int ebene) {
    const Konfig k = Vollausstattung(ebene);
    Aufzeichnung flaeche(1600, 1100);
    StilleRueckfragen still;
    for (auto _ : state) {
        flaeche.Leeren();
        KegeluhrZeichnen(k, flaeche, still);
    }
}

BENCHMARK_CAPTURE(BM_Kegeluhr, horizontal, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kegeluhr, wall, 1)->Unit(benchmark::kMillisecond);

} // namespace
