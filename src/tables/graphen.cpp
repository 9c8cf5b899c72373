/*
 * Sends a Graphauftrag by its art to the equation-of-time, polar or rectangular routine.
 * GraphZeichnen draws over the whole surface from its origin, and GraphPlotten writes HP-GL. Only
 * the equation-of-time plot takes the mirror and y-stretch settings, and both paths pass it the
 * record's Zonenzeit.
 */
#include "tables/graphen.h"

#include "tables/zeitgleichungsgraph.h"

namespace umbrix {

void GraphZeichnen(Zeichenflaeche& f, const Konfig& k, const Graphauftrag& a) {
    const double w = f.Breite();
    const double h = f.Hoehe();
    switch (a.art) {
    case Graphart::Zeitgleichung:
        ZeitgleichungsGraph(f, k, 0, 0, w, h, k.Zonenzeit);
        break;
    case Graphart::Polar:
        PolarDiagramm(f, k, a.wahl, 0, 0, w, h);
        break;
    case Graphart::Rechteck:
        RechteckDiagramm(f, k, a.wahl, 0, 0, w, h);
        break;
    }
}

void GraphPlotten(HpglStrom& strom, const Konfig& k, const Graphauftrag& a) {
    switch (a.art) {
    case Graphart::Zeitgleichung:
        ZeitgleichungsPlot(strom, k, k.Zonenzeit, a.spiegeln, a.yFaktor);
        break;
    case Graphart::Polar:
        PolarPlot(strom, k, a.wahl);
        break;
    case Graphart::Rechteck:
        RechteckPlot(strom, k, a.wahl);
        break;
    }
}

const char* GraphDateiname(Graphart art, bool hpgl) {
    if (art == Graphart::Zeitgleichung) {
        return hpgl ? "EoT.plt" : "Eot.dxf";
    }
    // The polar and the rectangular diagram share the same proposed names.
    return hpgl ? "Azi.plt" : "Sonnenpositionen.dxf";
}

} // namespace umbrix
