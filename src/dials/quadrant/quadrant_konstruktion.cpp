/*
 * Builds the construction-table rows for the Sawyer dial, the quadrant dial and the Habermel
 * altitude dial. Each row bundles three adapters with one common signature: one draws on a
 * surface, one writes a plot file through PlotSchreiben with a callback that fills the HPGL
 * stream, and one fills a point list. The adapters drop the arguments their dial does not use. The
 * rows are constexpr statics, so the returned pointers stay valid for the whole run, and
 * QuadrantKonstruktion chooses its row from Quadrantart.
 */
#include "dials/quadrant/quadrant_konstruktion.h"

#include "dials/quadrant/habermel.h"
#include "dials/quadrant/quadrant.h"
#include "dials/quadrant/sawyer.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

void SawZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& /*rueckfragen*/,
                 const Stundenwinkeltabelle* /*stundenwinkel*/) {
    SawyerZeichnen(k, flaeche);
}

Plotergebnis SawPlotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                        Rueckfragen& rueckfragen) {
    // The dial is checked before anything is plotted; when SawyerMoeglich refuses, which also
    // reports to the user, an empty Plotergebnis is returned and PlotSchreiben is never called.
    if (!SawyerMoeglich(k, rueckfragen)) {
        return {};
    }
    // The picture size goes to the callback so that a foot point chosen on the screen maps onto
    // the plot page.
    return PlotSchreiben(
        k, datei, hpgl,
        [&](HpglStrom& strom) { return SawyerPlot(k, strom, lage.bildBreite, lage.bildHoehe); }, rueckfragen);
}

bool SawPunkte(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    // The sheet bounds are set from the same picture size as the plot, so the listed points and
    // the page share one foot point.
    SawyerBlatt(k, lage.bildBreite, lage.bildHoehe, liste);
    return SawyerPunkte(k, liste, rueckfragen);
}

// Only this row sets fusspunkt; the two quadrant rows set zoom to false instead.
constexpr Konstruktion kSawyer{
    .zeichnen = SawZeichnen, .plotten = SawPlotten, .punkte = SawPunkte, .fusspunkt = true};

void QuadZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& /*rueckfragen*/,
                  const Stundenwinkeltabelle* /*stundenwinkel*/) {
    QuadrantZeichnen(k, flaeche);
}

Plotergebnis QuadPlotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl,
                         const Bildlage& /*lage*/, Rueckfragen& rueckfragen) {
    // Date scale 2 (stereographic) is plotted by GunterPlot and every other scale by QuadrantPlot;
    // the picture position is not used.
    return PlotSchreiben(
        k, datei, hpgl,
        [&](HpglStrom& strom) { return k.Datumsskala == 2 ? GunterPlot(k, strom) : QuadrantPlot(k, strom); },
        rueckfragen);
}

bool QuadPunkte(const Konfig& k, const Bildlage& /*lage*/, Punktliste& liste, Rueckfragen& rueckfragen) {
    return QuadrantPunkte(k, liste, rueckfragen);
}

constexpr Konstruktion kQuadrant{
    .zeichnen = QuadZeichnen, .plotten = QuadPlotten, .punkte = QuadPunkte, .zoom = false};

void HabZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                 const Stundenwinkeltabelle* /*stundenwinkel*/) {
    HabermelZeichnen(k, flaeche, rueckfragen);
}

Plotergebnis HabPlotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl,
                        const Bildlage& /*lage*/, Rueckfragen& rueckfragen) {
    return PlotSchreiben(
        k, datei, hpgl, [&](HpglStrom& strom) { return HabermelPlot(k, strom, rueckfragen); }, rueckfragen);
}

bool HabPunkte(const Konfig& k, const Bildlage& /*lage*/, Punktliste& liste, Rueckfragen& rueckfragen) {
    return HabermelPunkte(k, liste, rueckfragen);
}

constexpr Konstruktion kHabermel{
    .zeichnen = HabZeichnen, .plotten = HabPlotten, .punkte = HabPunkte, .zoom = false};

} // namespace

const Konstruktion* SawyerKonstruktion() {
    return &kSawyer;
}

const Konstruktion* QuadrantKonstruktion(const Konfig& k) {
    // Quadrantart 0 is the quadrant, and 1 and 2 share the Habermel row; any other value yields
    // nullptr, which callers must check.
    switch (k.Quadrantart) {
    case 0:
        return &kQuadrant;
    case 1:
    case 2:
        return &kHabermel;
    default:
        return nullptr;
    }
}

} // namespace umbrix
