// The biazimuthal dial's screen construction on a 1600 x 1100 image with every line family on (three
// date lines a month, quarter-hour lines from 0 to 24 h, the marked analemma, the marks of A, B and
// P), without and with the world map.
#include "config/konfig.h"
#include "dials/karte/biazimutuhr.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace umbrix;

Konfig Berlin(bool karte, bool zeitgleichung) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'c';
    k.Expertenmodus = true;
    k.Breite = 52.52;
    k.Laenge = -13.4;
    k.BreiteB = 40.42;
    k.LaengeB = 3.7;
    k.HollanderArt = 6; // three date lines a month
    k.ZylStundeVon = 0;
    k.ZylStundeBis = 24;
    k.ZylStundenTakt = '3';
    k.Achterschleife = true;
    k.MitZeitgleichung = zeitgleichung;
    k.ZglVon = 6;
    k.ZglBis = 18;
    k.PunkteVerbinden = true;
    k.KartenOverlay = k.Kuestenlinien = k.Grenzen = karte;
    k.FussX = 800;
    k.FussY = 733;
    k.TextX = 600;
    k.TextY = 44;
    return k;
}

void Bildschirm(benchmark::State& state, const Konfig& k) {
    StilleRueckfragen still;
    Aufzeichnung f(1600, 1100, false);
    for (auto _ : state) {
        f.Leeren();
        benchmark::DoNotOptimize(BiazimutBildZeichnen(k, f, still));
    }
}

void BM_BiazimutBildschirm(benchmark::State& state) {
    Bildschirm(state, Berlin(false, false));
}
BENCHMARK(BM_BiazimutBildschirm)->Unit(benchmark::kMillisecond);

void BM_BiazimutAnalemmen(benchmark::State& state) {
    Bildschirm(state, Berlin(false, true));
}
BENCHMARK(BM_BiazimutAnalemmen)->Unit(benchmark::kMillisecond);

void BM_BiazimutMitKarte(benchmark::State& state) {
    Bildschirm(state, Berlin(true, false));
}
BENCHMARK(BM_BiazimutMitKarte)->Unit(benchmark::kMillisecond);

} // namespace
