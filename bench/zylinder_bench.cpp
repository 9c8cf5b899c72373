// Screen construction of the cylinder dials and the horizontal altitude dial with every line family
// on, into a recording surface of 1600 x 1100 pixels: what a redraw of the drawing window costs
// without the painting.
#include "config/konfig.h"
#include "dials/zylinder/hirtenuhr.h"
#include "dials/zylinder/hoehenuhr.h"
#include "dials/zylinder/hutuhr.h"
#include "dials/zylinder/polstabuhr.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

Konfig Vollausstattung(char typ, bool temporal) {
    Konfig k = KonfigStart();
    k.Uhrtyp = typ;
    k.Zylinderart = 0;
    k.Breite = 47.25;
    k.Jahresskala = true;
    k.StundenAn = k.TemporalAn = k.BabylonAn = k.ItalienAn = k.HoeheAn = true;
    k.Expertenmodus = true;
    k.ZylStundeVon = 4;
    k.ZylStundeBis = 20;
    k.ZylStundenTakt = '3';
    k.HoehenTemporalVon = 0;
    k.HoehenTemporalBis = 12;
    k.HoehenTemporalTakt = 3;
    k.BabylonTakt = k.ItalienTakt = 3;
    k.Ortszeitanzeige = false; // zone time: no side of noon is left out
    k.HoehenTemporallinien = temporal;
    return k;
}

void BM_Hirtenuhr(benchmark::State& state) {
    const Konfig k = Vollausstattung('z', false);
    StilleRueckfragen still;
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        HirtenuhrZeichnen(k, flaeche, still);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK(BM_Hirtenuhr)->Unit(benchmark::kMillisecond);

void BM_Hoehenuhr(benchmark::State& state, bool temporal) {
    const Konfig k = Vollausstattung('k', temporal);
    StilleRueckfragen still;
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        HoehenuhrZeichnen(k, flaeche, still);
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK_CAPTURE(BM_Hoehenuhr, hours, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Hoehenuhr, temporal_hours, true)->Unit(benchmark::kMillisecond);

// The hat dial and the polar-style dial draw every family, the mean-time figure-eights included.
void BM_Zylinder2(benchmark::State& state, int art) {
    Konfig k = Vollausstattung('z', false);
    k.Zylinderart = art;
    k.MitZeitgleichung = true;
    k.ZglVon = 6;
    k.ZglBis = 18;
    k.ZglTakt = '1';
    k.Zoom = 1;
    k.FussX = 800;
    k.FussY = 360;
    StilleRueckfragen still;
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        flaeche.Leeren();
        if (art == 1) {
            HutuhrZeichnen(k, flaeche, still);
        } else {
            PolstabuhrZeichnen(k, flaeche, still);
        }
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
BENCHMARK_CAPTURE(BM_Zylinder2, hat_dial, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Zylinder2, polar_style, 2)->Unit(benchmark::kMillisecond);

} // namespace
