// Hot paths of the sun routines and the throughput of the astro command.
#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "cli/astro_befehl.h"
#include "cli/konsolen_rueckfragen.h"
#include "config/konfig.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace umbrix;

void BM_DeklinationUndZeitgleichung(benchmark::State& state) {
    double x = 0.5;
    for (auto _ : state) {
        x += 0.37; // walks through the year so that no call repeats the previous one
        // The comment above names the step; the wrap keeps x between 0 and 366. Worked through:
        // after 988 passes x is about 366.06, so it drops to about 0.06 and the walk starts the
        // year again.
        if (x > 366) {
            x -= 366;
        }
        benchmark::DoNotOptimize(DeklinationUndZeitgleichung(2020, x));
    }
    // The report gives calls per second, because each iteration makes exactly one call.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeklinationUndZeitgleichung);

void BM_LageZonenzeit(benchmark::State& state) {
    int tag = 1;
    double z = 4;
    double phi = 47.25;
    for (auto _ : state) {
        // From 1 the sequence runs 2, 3, …, 366 and then back to 1, so each day number of a leap
        // year is used in turn.
        tag = tag % 366 + 1;
        // z climbs in quarter hours from 4.25 to 20.25. Once it is above 20 it resets to 4, so the
        // time sweeps 4 to about 20 h.
        z = z > 20 ? 4 : z + 0.25;
        // phi rises in half degrees to 60.5 and then jumps to -60, so both hemispheres are
        // covered.
        phi = phi > 60 ? -60 : phi + 0.5;
        // The last argument flips with the parity of tag, so both of its settings are timed.
        benchmark::DoNotOptimize(LageZonenzeit(2020, tag, z, -15, -9.590825, phi, (tag & 1) != 0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LageZonenzeit);

void BM_LageZonenzeitReihe(benchmark::State& state) {
    // A day traced in quarter hours, per point.
    std::vector<double> zeiten(96);
    for (std::size_t i = 0; i < zeiten.size(); ++i) {
        // The times run 0.0, 0.25, …, 23.75, one for each of the 96 quarter hours.
        zeiten[i] = 0.25 * static_cast<double>(i);
    }
    // The result vector is sized like zeiten and allocated once before the timed loop, so no
    // allocation is counted per pass.
    std::vector<Sonnenlage> lagen(zeiten.size());
    int tag = 1;
    for (auto _ : state) {
        tag = tag % 366 + 1;
        LageZonenzeitReihe(2020, tag, zeiten, -15, -9.590825, 47.25, (tag & 1) != 0, lagen);
        // Passing the data pointer keeps the writes into lagen from being optimised away.
        benchmark::DoNotOptimize(lagen.data());
    }
    // Counted per point, 96 items per iteration, so the rate can be compared with the single-call
    // benchmark.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(zeiten.size()));
}
BENCHMARK(BM_LageZonenzeitReihe);

// Builds anzahl newline-ended command lines, choosing one of four commands by i % 4. The arguments
// spread out through f = (i % 997) / 997, which lies in [0, 996/997]. For example, i = 5 gives
// case 1 with 366 * 5/997 ≈ 1.835.
std::string Eingabezeilen(int anzahl) {
    std::string s;
    char zeile[128];
    for (int i = 0; i < anzahl; ++i) {
        const int tag = 1 + i % 366;
        const double f = (i % 997) / 997.0;
        switch (i % 4) {
        case 0:
            std::snprintf(zeile, sizeof zeile, "LageZonenzeit 2020 %d %.4f -15 -9.590825 47.251315 1\n", tag,
                          24 * f);
            break;
        case 1:
            std::snprintf(zeile, sizeof zeile, "DeklinationUndZeitgleichung 2020 %.6f\n", 366 * f);
            break;
        case 2:
            // The last number here spans -80 to just under 80.
            std::snprintf(zeile, sizeof zeile, "AufUntergang 2020 %d -9.59 %.3f\n", tag, 160 * f - 80);
            break;
        default:
            std::snprintf(zeile, sizeof zeile, "HoeheUndAzimut %.3f %.3f 47.25\n", 360 * f - 180,
                          46 * f - 23);
            break;
        }
        s += zeile;
    }
    return s;
}

void BM_AstroBefehl100000Zeilen(benchmark::State& state) {
    constexpr int kZeilen = 100000;
    // The input text and the configuration are built once, so only reading and evaluating the
    // commands is timed.
    const std::string eingabe = Eingabezeilen(kZeilen);
    const Konfig k = KonfigStart();
    std::ostringstream meldungen;
    KonsolenRueckfragen rueckfragen(meldungen, k.Sprache);
    for (auto _ : state) {
        // Fresh streams each pass: every iteration reads all 100000 lines from the start, and
        // output does not pile up.
        std::istringstream ein(eingabe);
        std::ostringstream aus;
        benchmark::DoNotOptimize(AstroBefehl(ein, aus, k, rueckfragen));
        benchmark::DoNotOptimize(aus.str().size());
    }
    state.SetItemsProcessed(state.iterations() * kZeilen);
    // Reports both lines per second and input bytes per second.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(eingabe.size()));
}
BENCHMARK(BM_AstroBefehl100000Zeilen)->Unit(benchmark::kMillisecond);

} // namespace
