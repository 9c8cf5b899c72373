// Writing the HP-GL plot file of the planar dials with every line family on, into a string stream:
// what saving a dial as HP-GL costs without the disk.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/planar/planar_plotten.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace umbrix;

// Declines the grid and takes every proposed value.
class Stumm : public Rueckfragen {
public:
    Antwort Frage(Titel, const std::string&, Symbol, Knoepfe) override { return Antwort::Nein; }
    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& v) override {
        return v;
    }
};

Konfig Vollausstattung(char typ, bool tabelle) {
    Konfig k = KonfigStart();
    k.Uhrtyp = typ;
    if (typ == 'v') {
        k.Inklination = 90;
    }
    k.StundenAn = k.ZglAn = k.Achterschleife = k.TemporalAn = k.BabylonAn = k.ItalienAn = k.HoeheAn = true;
    k.GanzzahligeDauer = k.BisPolstabfuss = k.Poldreieck = true;
    k.TabelleAusgeben = tabelle;
    return k;
}

void BM_PlanaruhrPlotten(benchmark::State& state, char typ, bool tabelle) {
    Konfig k = Vollausstattung(typ, tabelle);
    Stumm stumm;
    DatumslinienBilden(k, stumm);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream aus;
        HpglStrom strom(aus, 1);
        benchmark::DoNotOptimize(PlanaruhrPlotten(k, strom, stumm));
        bytes = aus.str().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(BM_PlanaruhrPlotten, horizontal, 'h', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrPlotten, vertikal, 'v', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrPlotten, inklinierend, 'i', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrPlotten, vertikal_mit_tabelle, 'v', true)->Unit(benchmark::kMillisecond);

} // namespace
