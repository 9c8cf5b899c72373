// The horizon profile of one SRTM tile (3601 x 3601 cells of one arc second): reading the ASCII grid
// from its file and computing the 720 bins out to 60 km.
#include "config/textdatei.h"
#include "tables/hoehengitter.h"
#include "tables/horizont.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace umbrix;

// A tile of rolling hills written once per run.
const std::filesystem::path& Kachel() {
    // The static initialiser writes the file only on the first call in a process. Later calls
    // return the same path.
    static const std::filesystem::path pfad = [] {
        const auto p = std::filesystem::temp_directory_path() / "umbrix_bench_N47E009.asc";
        // Binary mode keeps each row ending in a bare '\n'.
        std::ofstream aus(p, std::ios::binary);
        aus << "ncols        3601\nnrows        3601\nxllcorner    8.999861111111\n"
               "yllcorner    46.999861111111\ncellsize     0.000277777778\nNODATA_value -32768\n";
        std::string zeile;
        for (int z = 0; z < 3601; ++z) {
            zeile.clear();
            for (int s = 0; s < 3601; ++s) {
                // 800 ± 400 ± 60 keeps every height between 340 and 1260, so no cell equals the
                // NODATA value.
                const int h = 800 + static_cast<int>(400 * std::sin(z * 0.004) * std::cos(s * 0.003) +
                                                     60 * std::sin((z + 2 * s) * 0.05));
                zeile += std::to_string(h);
                // Values are separated by spaces, and the 3601st value of a row ends it.
                zeile += s + 1 < 3601 ? ' ' : '\n';
            }
            aus << zeile;
        }
        return p;
    }();
    return pfad;
}

void BM_HorizontEinerKachel(benchmark::State& state) {
    const auto& pfad = Kachel();
    Horizontauftrag a;
    a.breite = 47.5;
    a.laenge = -9.5;
    a.mindestabstand = 180;
    a.maximalabstand = 60;
    for (auto _ : state) {
        // The grid is moved out of the read result into the vector, so each pass reads the file
        // again. The timing therefore includes parsing as well as the horizon computation.
        auto gelesen = GitterDateiLesen(pfad);
        std::vector<Hoehengitter> gitter;
        gitter.push_back(std::move(*gelesen.gitter));
        const auto e = HorizontBerechnen(a, gitter);
        benchmark::DoNotOptimize(e.profil->punkte.data());
    }
}
// The iteration count is fixed at 3 because each pass parses 3601 × 3601 = 12,967,201 cells.
BENCHMARK(BM_HorizontEinerKachel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GitterLesen(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GitterDateiLesen(Kachel()).gitter->hoehen.data());
    }
}
BENCHMARK(BM_GitterLesen)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
