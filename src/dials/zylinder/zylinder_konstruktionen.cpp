/*
 * Builds the construction-table rows for the shepherd's, hat and polar-tip cylinder dials and for
 * the horizontal altitude dial, and picks one row from the configuration. Each row bundles a
 * screen-drawing function, a plot-file writer and a point-list filler. The plot and point paths
 * first run the latitude check for temporal hours, and when it fails they stop with an empty
 * result or false. `Plotten`/`Punkte` serve the shepherd's and altitude dials and differ only in
 * which temporal switch and pointer length they read. `Plotten2`/`Punkte2` serve the hat and
 * polar-tip dials and also pass on the foot point the user placed.
 */
#include "dials/zylinder/zylinder_konstruktionen.h"

#include "config/uhrart.h"
#include "dials/zylinder/hirtenuhr.h"
#include "dials/zylinder/hoehenuhr.h"
#include "dials/zylinder/hutuhr.h"
#include "dials/zylinder/polstabuhr.h"
#include "dials/zylinder/zylinder_plot.h"
#include "dials/zylinder/zylinder_plot2.h"
#include "lang/meldungen.h"

#include <cmath>

namespace umbrix {

namespace {

// Where temporal hours fail the dial is not constructed; the user is told once.
bool Konstruierbar(const Konfig& k, bool temporal, Rueckfragen& rueckfragen) {
    // fabs makes the test symmetric: -70 is refused just as 70, while exactly 65 still passes;
    // with temporal lines switched off, any latitude passes.
    if (std::fabs(k.Breite) > 65 && temporal) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(64, k.Sprache)), Symbol::Fehler);
        return false;
    }
    return true;
}

template <bool Hirte>
Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& /*lage*/,
                     Rueckfragen& rueckfragen) {
    // The shepherd's dial checks `TemporalAn`, the altitude dial `HoehenTemporallinien`; on
    // refusal a default Plotergebnis is returned and PlotSchreiben is never called.
    if (!Konstruierbar(k, Hirte ? k.TemporalAn : k.HoehenTemporallinien, rueckfragen)) {
        return {};
    }
    // The shepherd's dial uses `ZylZeigerlaenge`, the altitude dial `HoehenZeigerhoehe`; the same
    // `Hirte` flag also reaches ZylinderPlot.
    const double zeiger = Hirte ? k.ZylZeigerlaenge : k.HoehenZeigerhoehe;
    return PlotSchreiben(
        k, datei, hpgl, [&](HpglStrom& strom) { return ZylinderPlot(k, strom, zeiger, Hirte, rueckfragen); },
        rueckfragen);
}

template <bool Hirte>
bool Punkte(const Konfig& k, const Bildlage& /*lage*/, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (!Konstruierbar(k, Hirte ? k.TemporalAn : k.HoehenTemporallinien, rueckfragen)) {
        return false;
    }
    return ZylinderPunkte(k, Hirte ? k.ZylZeigerlaenge : k.HoehenZeigerhoehe, Hirte, liste);
}

void HirteZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                   const Stundenwinkeltabelle* /*stundenwinkel*/) {
    HirtenuhrZeichnen(k, flaeche, rueckfragen);
}

void HoeheZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                   const Stundenwinkeltabelle* /*stundenwinkel*/) {
    HoehenuhrZeichnen(k, flaeche, rueckfragen);
}

// The foot the user placed in the drawing window, in plotter units.
std::optional<Plotpunkt> Plotfuss(const Bildlage& lage) {
    // A foot is only converted when one was placed and the window has a positive width and height;
    // otherwise nullopt is passed on, and the plot and point routines get no foot.
    if (lage.fuss && lage.bildBreite > 0 && lage.bildHoehe > 0) {
        return BildNachPlotter(lage.fuss->x, lage.fuss->y, lage.bildBreite, lage.bildHoehe);
    }
    return std::nullopt;
}

// The hat dial (`Hut`) and the polar-style cylinder dial share one plot routine.
template <bool Hut>
Plotergebnis Plotten2(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                      Rueckfragen& rueckfragen) {
    // Both kinds served here, hat and polar-tip, check `TemporalAn` only.
    if (!Konstruierbar(k, k.TemporalAn, rueckfragen)) {
        return {};
    }
    const std::optional<Plotpunkt> fuss = Plotfuss(lage);
    return PlotSchreiben(
        k, datei, hpgl, [&](HpglStrom& strom) { return ZylinderPlot2(k, strom, Hut, fuss, rueckfragen); },
        rueckfragen);
}

template <bool Hut>
bool Punkte2(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (!Konstruierbar(k, k.TemporalAn, rueckfragen)) {
        return false;
    }
    return ZylinderPunkte2(k, Hut, Plotfuss(lage), liste);
}

void HutZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                 const Stundenwinkeltabelle* /*stundenwinkel*/) {
    HutuhrZeichnen(k, flaeche, rueckfragen);
}

void PolstabZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                     const Stundenwinkeltabelle* /*stundenwinkel*/) {
    PolstabuhrZeichnen(k, flaeche, rueckfragen);
}

// The first three rows set zoom false; the polar-tip row leaves zoom at its default and sets
// `fusspunkt` instead.
constexpr Konstruktion kHirtenuhr{
    .zeichnen = HirteZeichnen, .plotten = Plotten<true>, .punkte = Punkte<true>, .zoom = false};
constexpr Konstruktion kHoehenuhr{
    .zeichnen = HoeheZeichnen, .plotten = Plotten<false>, .punkte = Punkte<false>, .zoom = false};
constexpr Konstruktion kHutuhr{
    .zeichnen = HutZeichnen, .plotten = Plotten2<true>, .punkte = Punkte2<true>, .zoom = false};
// The user places the tip's foot point with the mouse.
constexpr Konstruktion kPolstabuhr{
    .zeichnen = PolstabZeichnen, .plotten = Plotten2<false>, .punkte = Punkte2<false>, .fusspunkt = true};

} // namespace

const Konstruktion* ZylinderKonstruktion(const Konfig& k) {
    // A nullopt kind compares unequal to both values and so ends at nullptr.
    const std::optional<Uhrart> art = UhrartVon(k);
    if (art == Uhrart::Hoehenuhr) {
        return &kHoehenuhr;
    }
    if (art != Uhrart::Zylinder) {
        return nullptr;
    }
    // Zylinderart 0, 1 and 2 select the shepherd's, hat and polar-tip dials; any other value
    // yields nullptr, as for a kind outside this family.
    switch (k.Zylinderart) {
    case 0:
        return &kHirtenuhr;
    case 1:
        return &kHutuhr;
    case 2:
        return &kPolstabuhr;
    default:
        return nullptr;
    }
}

} // namespace umbrix
