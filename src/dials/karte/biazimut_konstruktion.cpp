/*
 * Adapts the biazimuthal routines to the construction table's slots for drawing, plotting and the
 * point list, and marks the construction as having a foot point and a text block. Plotting checks
 * first that A and B are close enough, and the point list writes the sheet entries before the
 * points.
 */
#include "dials/karte/biazimut_konstruktion.h"

#include "dials/karte/biazimutuhr.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

void Zeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
              const Stundenwinkeltabelle* /*stundenwinkel*/) {
    // The hour-angle table is not used; the face traces its own lines.
    BiazimutBildZeichnen(k, flaeche, rueckfragen);
}

Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                     Rueckfragen& rueckfragen) {
    // Points too far apart write no file at all.
    if (!BiazimutMoeglich(k, rueckfragen)) {
        // An empty result means no file was written.
        return {};
    }
    return PlotSchreiben(
        k, datei, hpgl,
        [&](HpglStrom& strom) {
            return BiazimutHPGL(k, strom, lage.bildBreite, lage.bildHoehe, lage.kartenordner, rueckfragen);
        },
        rueckfragen);
}

bool Punkte(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    BiazimutBlatt(k, lage.bildBreite, lage.bildHoehe, liste);
    return BiazimutPunkte(k, liste, rueckfragen);
}

constexpr Konstruktion kBiazimut{
    .zeichnen = Zeichnen, .plotten = Plotten, .punkte = Punkte, .fusspunkt = true, .textblock = true};

} // namespace

const Konstruktion* BiazimutKonstruktion() {
    return &kBiazimut;
}

} // namespace umbrix
