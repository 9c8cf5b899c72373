// The same planar constructions painted into a 1600 x 1100 image through Qt: a full redraw of the
// drawing window including rasterisation.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/planar/planar_zeichnen.h"
#include "render/qt_flaeche.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QImage>

namespace {

using namespace umbrix;

// Answers Ok to every question and keeps every proposed value, so painting never stops for input.
class Still : public Rueckfragen {
public:
    Antwort Frage(Titel, const std::string&, Symbol, Knoepfe) override { return Antwort::Ok; }
    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& v) override {
        return v;
    }
};

// Creates at most one QGuiApplication per process, and only if none exists. The static pointer
// keeps it alive for every later benchmark. argc and argv are static because Qt requires them to
// stay valid while the application object lives.
void Anwendung() {
    static std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        // The platform is chosen before construction, so no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "umbrix_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        AvxZustandBereinigen();
    }
}

void BM_PlanaruhrMalen(benchmark::State& state, char typ, bool schirm) {
    Anwendung();
    Konfig k = KonfigStart();
    k.Uhrtyp = typ;
    k.Schirmuhr = schirm;
    k.Inklination = typ == 'v' ? 90 : k.Inklination;
    k.FussX = 800, k.FussY = 500, k.TextX = 600, k.TextY = 40;
    k.StundenAn = k.ZglAn = k.Achterschleife = k.TemporalAn = k.BabylonAn = k.ItalienAn = k.HoeheAn = true;
    k.GanzzahligeDauer = k.BisPolstabfuss = k.Poldreieck = k.Gitter = true;
    k.Scheibenradius = schirm ? 20 : k.Scheibenradius;
    Still still;
    DatumslinienBilden(k, still);
    // The image is allocated once. Each pass first fills it white, so every redraw starts from the
    // same blank page.
    QImage bild(1600, 1100, QImage::Format_RGB32);
    for (auto _ : state) {
        bild.fill(Qt::white);
        // The painter lives only within the iteration, and its destructor ends painting. All
        // rasterisation therefore falls inside the timed pass.
        QPainter maler(&bild);
        QtFlaeche flaeche(maler, 1600, 1100, false);
        benchmark::DoNotOptimize(PlanaruhrZeichnen(k, flaeche, still));
    }
}
// Four cases: horizontal, vertical and inclining dials, plus the inclining dial as an umbrella.
BENCHMARK_CAPTURE(BM_PlanaruhrMalen, horizontal, 'h', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrMalen, vertical, 'v', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrMalen, inclining, 'i', false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanaruhrMalen, desk_umbrella, 'i', true)->Unit(benchmark::kMillisecond);

} // namespace
