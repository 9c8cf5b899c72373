/*
 * Checks whether a desk-shaped umbrella dial can be built and draws a whole planar dial on a
 * surface. PlanaruhrZeichnen fixes the scale in a planarbild::Bild and builds the geometry. It
 * then draws the frame, the optional grid, the horizon and the labels directly on the surface, and
 * passes the traced line families through one Verfolgung into a Flaechenausgabe sink. It ends with
 * the gnomon figure, the polar style and the subtitle. Zoom and gnomon length go into the result
 * before the umbrella check, so they are reported even when nothing is drawn.
 */
#include "dials/planar/planar_zeichnen.h"

#include "astro/zeitbasis.h"
#include "dials/koordinatennetz.h"
#include "dials/planar/flaechenausgabe.h"
#include "dials/planar/planar_bild.h"
#include "dials/planar/planar_linien.h"
#include "lang/meldungen.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix {

using planarbild::Bild;

bool PultPruefen(const Konfig& k, Rueckfragen& rueckfragen) {
    if (k.Uhrtyp != 'i' || !k.Schirmuhr) {
        return true;
    }
    // The message does not end the check; the result depends only on the angle test below.
    if (k.Scheibenradius == 0) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(21, k.Sprache)), Symbol::Fehler);
    }
    if (std::atan(k.Scheibenradius / 100) / kGrad + k.Inklination > 85) {
        rueckfragen.Hinweis(Titel::Warnung, std::string(Meldung(17, k.Sprache)), Symbol::Warnung);
        return false;
    }
    return true;
}

PlanarErgebnis PlanaruhrZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                                 const PlanarOptionen& optionen) {
    PlanarErgebnis ergebnis;
    Bild b{k, flaeche, true, 0, 0, 0, 0, 0, 0, 0, {}};
    b.bildschirm = !flaeche.IstDrucker();
    b.W = flaeche.Breite();
    b.H = flaeche.Hoehe();
    b.o = b.bildschirm ? 0 : 50;

    // The gnomon is drawn at least 5 mm high; the zoom that achieves it goes back to the caller.
    double zoom = k.Zoom;
    b.gnomonMm = GnomonMillimeter(k.Gnomonhoehe, zoom);
    // The product is rounded to two decimals before the comparison. Example: Gnomonhoehe 2 with
    // zoom 2 gives 4.00 mm, which is below the minimum, so the zoom becomes kMindestGnomonMm / 2.
    // A height of zero or less falls back to zoom 1.
    if (!(std::round(k.Gnomonhoehe * zoom * 100) / 100 >= kMindestGnomonMm)) {
        zoom = k.Gnomonhoehe > 0 ? kMindestGnomonMm / k.Gnomonhoehe : 1;
    }
    const double seite = k.FormatA3 ? 420 : 280;
    // On screen the image width minus the margin spans the page's 280 or 420 mm. With W 1400 and o
    // 0 on A4 that is 5 pixels per mm, so a 40 mm gnomon is 200 pixels long. The printer uses 10
    // units per mm.
    b.G = b.gnomonMm * (b.bildschirm ? (b.W - b.o) / seite : 10);
    // Stub length for hour lines extended to the style: an image 1400 pixels wide on A4 gives
    // round(700/14) = 50, and on the printer the value is 85.
    b.P = b.bildschirm ? std::round((b.W - b.o) / 2 / (k.FormatA3 ? 21 : 14)) : b.o + 35;
    b.grundschrift = b.bildschirm ? PunkteInPixel(10) : 30;
    b.geo = PlanargeometrieBilden(k, b.G, {static_cast<double>(k.FussX), static_cast<double>(k.FussY)},
                                  {b.o, b.o, b.W - b.o, b.H - b.o});
    ergebnis.zoom = zoom;
    ergebnis.gnomonlaenge = b.G;

    if (!PultPruefen(k, rueckfragen)) {
        return ergebnis;
    }

    RahmenZeichnen(b);
    if (k.Gitter) {
        const Netzblatt blatt{b.W, b.H, b.o, b.bildschirm, k.FormatA3};
        KoordinatennetzZeichnen(flaeche, blatt, b.geo.fuss, Stiftfarbe(k.Stiftfarben, 9));
    }
    const int linienbreite = std::clamp(k.Linienbreite, 1, 100);
    flaeche.SetzeStiftbreite(linienbreite);
    HorizontZeichnen(b);
    Beschriftung(b);

    Flaechenausgabe ausgabe(flaeche, k.Stiftfarben, linienbreite, b.bildschirm ? 2 : 6);
    Verfolgung verfolgung(b.geo, ausgabe);
    if (k.GanzzahligeDauer) {
        GanzeDauerLinienZeichnen(verfolgung);
    }
    DatumslinienZeichnen(verfolgung, k);
    // The sink is closed after the date lines and again after the hour lines, each time before
    // drawing directly through b resumes.
    ausgabe.Abschliessen();

    GnomonfigurZeichnen(b);
    SuedwarnungZeichnen(b);

    flaeche.SetzeSchrift(planarbild::Grundschrift(b, k.Stiftfarben[4]));
    if (k.StundenAn) {
        Polstabverlaengerung bisPolstab{PolstabpunktAufFlaeche(b.geo), optionen.stundenwinkel, b.P};
        const bool verlaengern = k.BisPolstabfuss && !k.Schirmuhr;
        StundenlinienZeichnen(verfolgung, GeradeStunden(k), verlaengern ? &bisPolstab : nullptr);
    }
    if (k.ZglAn) {
        StundenlinienZeichnen(verfolgung, Achterschleifen(k));
    }
    if (k.Achterschleife) {
        const Stundensystem achter = MarkierteAchterschleife(k);
        StundenlinienZeichnen(verfolgung, achter);
        AchterMarkenZeichnen(verfolgung, achter, k.AchterMarken);
    }
    if (k.TemporalAn) {
        TemporalstundenZeichnen(verfolgung, k, rueckfragen);
    }
    if (k.BabylonAn) {
        BabylonItalienZeichnen(verfolgung, k, Stundenzaehlung::Babylonisch, rueckfragen);
    }
    if (k.ItalienAn) {
        BabylonItalienZeichnen(verfolgung, k, Stundenzaehlung::Italisch, rueckfragen);
    }
    if (k.HoeheAn) {
        HoehenlinienZeichnen(verfolgung, k);
    }
    ausgabe.Abschliessen();

    ergebnis.polstabpunkt = PolstabZeichnen(b);
    UntertitelZeichnen(b);
    ergebnis.gezeichnet = true;
    return ergebnis;
}

} // namespace umbrix
