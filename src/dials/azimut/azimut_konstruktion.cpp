/*
 * Supplies the construction-table rows for the azimuth dial and the Peaucellier dial. Each row
 * bundles a screen drawer, a plot-file writer and a point-list builder, which forward to the
 * dial's own routines and ignore the arguments those routines do not take. The rows are constexpr
 * objects in an anonymous namespace, and the two accessors hand out pointers to them, so every
 * caller shares the same rows.
 */
#include "dials/azimut/azimut_konstruktion.h"

#include "dials/azimut/azimutuhr.h"
#include "dials/azimut/peaucellier.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

void Zeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& /*rueckfragen*/,
              const Stundenwinkeltabelle* /*stundenwinkel*/) {
    AzimutuhrZeichnen(k, flaeche);
}

Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& /*lage*/,
                     Rueckfragen& rueckfragen) {
    return PlotSchreiben(
        k, datei, hpgl, [&](HpglStrom& strom) { return AzimutuhrHPGL(k, strom); }, rueckfragen);
}

bool Punkte(const Konfig& k, const Bildlage& /*lage*/, Punktliste& liste, Rueckfragen& rueckfragen) {
    return AzimutPunkte(k, liste, rueckfragen);
}

// Designated initializers leave every unnamed field of the row at its default; zoom is switched
// off explicitly.
constexpr Konstruktion kAzimut{.zeichnen = Zeichnen, .plotten = Plotten, .punkte = Punkte, .zoom = false};

void PeauZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& /*rueckfragen*/,
                  const Stundenwinkeltabelle* /*stundenwinkel*/) {
    PeaucellierZeichnen(k, flaeche);
}

Plotergebnis PeauPlotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                         Rueckfragen& rueckfragen) {
    // When the Peaucellier construction is refused, an empty Plotergebnis comes back and
    // PlotSchreiben is never called, so no file is written.
    if (!PeaucellierMoeglich(k, rueckfragen)) {
        return {};
    }
    return PlotSchreiben(
        k, datei, hpgl, [&](HpglStrom& strom) { return PeaucellierPlot(k, strom, lage.bildBreite); },
        rueckfragen);
}

bool PeauPunkte(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    // The sheet is set from the image width first, and only then are the dial's points added to
    // the list.
    PeaucellierBlatt(k, lage.bildBreite, liste);
    return PeaucellierPunkte(k, liste, rueckfragen);
}

// This row sets fusspunkt and leaves zoom at its default, unlike the azimuth row.
constexpr Konstruktion kPeau{
    .zeichnen = PeauZeichnen, .plotten = PeauPlotten, .punkte = PeauPunkte, .fusspunkt = true};

} // namespace

const Konstruktion* PeaucellierKonstruktion() {
    return &kPeau;
}

const Konstruktion* AzimutKonstruktion() {
    return &kAzimut;
}

} // namespace umbrix
