// Screen construction of the bifilar dial with every line family on (13 date lines, hour lines every
// 10 minutes from 4 to 20 h continued to their common point, the grid), and of the ham construction
// aid, into a recording surface of 1600 x 1100 pixels: what a redraw of the drawing window costs
// without the painting.
#include "config/konfig.h"
#include "dials/bifilar/bifilaruhr.h"
#include "dials/bifilar/schinken.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

Konfig Vollausstattung(char datumslinien) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'f';
    k.Breite = 47.25;
    k.Laenge = -11.4;
    k.Zonenmeridian = -15;
    k.StundenAn = true;
    k.StundenVon = 4;
    k.StundenBis = 20;
    k.StundenTakt = '4';
    k.BisPolstabfuss = true;
    k.Gitter = true;
    k.Zoom = 1;
    k.Datumslinienwahl = datumslinien;
    k.EigeneDatumslinien = {"21/01", "21/02", "21/03", "21/04", "21/05", "21/06",
                            "21/07", "21/08", "21/09", "21/10", "21/11", "21/12"};
    StilleRueckfragen still;
    DatumslinienBilden(k, still);
    BildpunkteSetzen(k, {1600, 1100, std::nullopt, std::nullopt});
    return k;
}

void BM_Bifilaruhr(benchmark::State& state, char datumslinien) {
    const Konfig k = Vollausstattung(datumslinien);
    StilleRueckfragen still;
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        BifilaruhrZeichnen(k, flaeche, still);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK_CAPTURE(BM_Bifilaruhr, every_15_degrees, '1')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bifilaruhr, own_dates, '2')->Unit(benchmark::kMillisecond);

void BM_Schinken(benchmark::State& state) {
    Konfig k = Vollausstattung('1');
    k.Schinkenmodus = true;
    k.HabermelZeiger = 40;
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        SchinkenZeichnen(k, flaeche);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK(BM_Schinken)->Unit(benchmark::kMillisecond);

} // namespace
