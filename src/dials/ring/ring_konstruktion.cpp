#include "dials/ring/ring_konstruktion.h"

#include "dials/ring/ringuhr.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

// The drawing window shows the dial or, while its toggle is on, the correction chart.
void Zeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
              const Stundenwinkeltabelle* /*stundenwinkel*/) {
    if (k.Korrekturanzeige) {
        Korrekturdiagramm(k, flaeche);
    } else {
        RinguhrZeichnen(k, flaeche, rueckfragen);
    }
}

// No plot file is written while the chart is shown.
Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& /*lage*/,
                     Rueckfragen& rueckfragen) {
    if (k.Korrekturanzeige) {
        return {};
    }
    return PlotSchreiben(
        k, datei, hpgl, [&](HpglStrom& strom) { return RingUhrHPGL(k, strom, rueckfragen); }, rueckfragen);
}

bool Punkte(const Konfig& k, const Bildlage& /*lage*/, Punktliste& liste, Rueckfragen& rueckfragen) {
    return RingPunkte(k, liste, rueckfragen);
}

// The correction chart fits itself to the page.
double Seitenfaktor(const Konfig& k, double breite, double hoehe) {
    return k.Korrekturanzeige ? 1 : RingSeitenfaktor(k, breite, hoehe);
}

constexpr Konstruktion kRing{
    .zeichnen = Zeichnen, .plotten = Plotten, .punkte = Punkte, .seitenfaktor = Seitenfaktor, .zoom = false};

} // namespace

const Konstruktion* RingKonstruktion() {
    return &kRing;
}

} // namespace umbrix
