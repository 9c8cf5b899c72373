// Screen construction of the planar dials with every line family on, into a recording surface of
// 1600 x 1100 pixels: what a redraw of the drawing window costs without the painting.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/planar/planar_zeichnen.h"
#include "lang/rueckfragen.h"
#include "plot/aufzeichnung.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace {

using namespace umbrix;

// Answers nothing and shows nothing: the constructions below meet no limit.
class Stumm : public Rueckfragen {
public:
    // Answers Ok to every question and keeps every proposed value.
    Antwort Frage(Titel, const std::string&, Symbol, Knoepfe) override { return Antwort::Ok; }
    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& v) override {
        return v;
    }
};

// Turns every line family on. 'v' gets an inclination of 90. Umbrella variants set Scheibenradius
// to 20; the others keep the start value.
Konfig Vollausstattung(char typ, bool schirm) {
    Konfig k = KonfigStart();
    k.Uhrtyp = typ;
    k.Schirmuhr = schirm;
    if (typ == 'v') {
        k.Inklination = 90;
    }
    k.FussX = 800;
    k.FussY = 500;
    // The chained assignment sets all seven flags to true.
    k.StundenAn = k.ZglAn = k.Achterschleife = k.TemporalAn = k.BabylonAn = k.ItalienAn = k.HoeheAn = true;
    k.GanzzahligeDauer = k.BisPolstabfuss = k.Poldreieck = k.Gitter = true;
    k.Scheibenradius = schirm ? 20 : k.Scheibenradius;
    return k;
}

void BM_PlanaruhrZeichnen(benchmark::State& state, char typ, bool schirm) {
    Konfig k = Vollausstattung(typ, schirm);
    Stumm stumm;
    // Date lines are built once before timing, so their cost stays out of the drawing measurement.
    DatumslinienBilden(k, stumm);
    Aufzeichnung flaeche(1600, 1100);
    for (auto _ : state) {
        // Clearing before each draw keeps only one construction on the surface. The counter after
        // the loop therefore reports the primitives of the last pass.
        flaeche.Leeren();
        benchmark::DoNotOptimize(PlanaruhrZeichnen(k, flaeche, stumm));
    }
    state.counters["primitives"] = static_cast<double>(flaeche.Anzahl());
}
// The six cases cover horizontal, vertical and inclining dials, each without and with the umbrella
// variant.
BENCHMARK_CAPTURE(BM_PlanaruhrZeichnen, horizontal, 'h', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrZeichnen, horizontal_umbrella, 'h', true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrZeichnen, vertical, 'v', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrZeichnen, vertical_umbrella, 'v', true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrZeichnen, inclining, 'i', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrZeichnen, desk_umbrella, 'i', true)->Unit(benchmark::kMillisecond);

} // namespace
