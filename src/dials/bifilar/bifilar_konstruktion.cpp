#include "dials/bifilar/bifilar_konstruktion.h"

#include "dials/bifilar/bifilaruhr.h"
#include "plot/hpgl.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

void Zeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
              const Stundenwinkeltabelle* /*stundenwinkel*/) {
    BifilaruhrZeichnen(k, flaeche, rueckfragen);
}

// The image point `p` placed by the user, else the record's one (its default place).
Punkt Bildpunkt(const std::optional<Punkt>& p, int x, int y) {
    return p ? *p : Punkt{static_cast<double>(x), static_cast<double>(y)};
}

Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                     Rueckfragen& rueckfragen) {
    const Punkt f = Bildpunkt(lage.fuss, k.FussX, k.FussY);
    const Punkt t = Bildpunkt(lage.text, k.TextX, k.TextY);
    const Punkt fuss = BifilarPlotpunkt(f.x, f.y, lage.bildBreite, lage.bildHoehe);
    const Punkt text = BifilarPlotpunkt(t.x, t.y, lage.bildBreite, lage.bildHoehe);
    return PlotSchreiben(
        k, datei, hpgl, [&](HpglStrom& strom) { return BifilarPlot(k, strom, fuss, text, rueckfragen); },
        rueckfragen);
}

bool Punkte(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    // The list is in millimetres around the foot, which the plot file puts where the window shows it.
    const Punkt f = Bildpunkt(lage.fuss, k.FussX, k.FussY);
    const Punkt fuss = BifilarPlotpunkt(f.x, f.y, lage.bildBreite, lage.bildHoehe);
    const double mm = kPlotterEinheitenProMm;
    liste.Blatt(-fuss.x / mm, -fuss.y / mm, (kPlotseiteBreite - fuss.x) / mm,
                (kPlotseiteHoehe - fuss.y) / mm);
    return BifilarPunkte(k, liste, rueckfragen);
}

// The user places the foot point (the dial's origin) and the legend with the mouse.
constexpr Konstruktion kBifilar{
    .zeichnen = Zeichnen, .plotten = Plotten, .punkte = Punkte, .fusspunkt = true, .textblock = true};

} // namespace

const Konstruktion* BifilarKonstruktion() {
    return &kBifilar;
}

} // namespace umbrix
