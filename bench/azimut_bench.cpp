// Screen construction of the azimuth dial with every line family on (zone time with the equation of
// time every 10 minutes, temporal, Babylonian and Italian hours every 15 minutes), on date circles and
// on altitude circles with their day tracks, into a recording surface of 1600 x 1100 pixels: what a
// redraw of the drawing window costs without the painting. The Peaucellier dial likewise, with six
// hour lines an hour.
#include "config/konfig.h"
#include "dials/azimut/azimutuhr.h"
#include "dials/azimut/peaucellier.h"
#include "dials/datumslinien.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

Konfig Vollausstattung(int art) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'a';
    k.Breite = 47.25;
    k.AzimutArt = art;
    k.HoehenGesetz = 1;
    k.ZodiakSkala = false;
    k.Zonenzeit = true;
    k.MitZeitgleichung = true;
    k.StundenVon = 4;
    k.StundenBis = 20;
    k.StundenTakt = '4';
    k.TemporalAn = true;
    k.TemporalVon = 0;
    k.TemporalBis = 12;
    k.TemporalTakt = 3;
    k.BabylonAn = true;
    k.BabylonTakt = 3;
    k.ItalienAn = true;
    k.ItalienTakt = 3;
    StilleRueckfragen still;
    DatumslinienBilden(k, still);
    return k;
}

void BM_Azimutuhr(benchmark::State& state, int art) {
    const Konfig k = Vollausstattung(art);
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        AzimutuhrZeichnen(k, flaeche);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK_CAPTURE(BM_Azimutuhr, datumskreise, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Azimutuhr, hoehenkreise, 1)->Unit(benchmark::kMillisecond);

void BM_Peaucellier(benchmark::State& state) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'p';
    k.Breite = 47.25;
    k.ZylStundenTakt = '5'; // six steps an hour
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        PeaucellierZeichnen(k, flaeche);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK(BM_Peaucellier)->Unit(benchmark::kMillisecond);

} // namespace
