// The polar style of the planar dial drawing: polar triangle, substyle and the style point.
#include "astro/zeitbasis.h"
#include "dials/planar/planar_bild.h"
#include "dials/planar/planar_verfolgung.h"
#include "plot/stiftfarben.h"

#include <cmath>

namespace umbrix::planarbild {

namespace {

// The gnomon folded into the face about the substyle: foot point, folded tip, style point.
void Poldreieck(const Bild& b, Punkt fuss, Punkt s, bool beschneiden) {
    const double dx = s.x - fuss.x;
    const double dy = s.y - fuss.y;
    const double d = std::hypot(dx, dy);
    if (!(d > 1e-9)) {
        return;
    }
    const Punkt spitze{fuss.x + b.G * dy / d, fuss.y - b.G * dx / d};
    b.f.SetzeStiftfarbe(kRot);
    const Punkt ecken[] = {fuss, spitze, s, fuss};
    if (!beschneiden) {
        b.f.Polylinie(ecken);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        Punkt a = ecken[i];
        Punkt e = ecken[i + 1];
        if (Beschneiden(b.geo.blatt, a, e)) {
            b.f.Linie(a, e);
        }
    }
}

} // namespace

Punkt PolstabZeichnen(const Bild& b) {
    const Konfig& k = b.k;
    const Punkt fuss = b.geo.fuss;
    const Punkt s = PolstabpunktAufFlaeche(b.geo);
    const double dx = s.x - fuss.x;
    const double dy = s.y - fuss.y;
    const double d = std::hypot(dx, dy);
    if (!std::isfinite(d)) {
        return s;
    }
    if (d <= 20000) {
        if (k.Poldreieck) {
            Poldreieck(b, fuss, s, false);
        }
        return s;
    }
    if (d > 200000) {
        return s; // the style is as good as parallel to the face
    }
    // The substyle towards the far style point, as far as the sheet reaches.
    b.f.SetzeStiftfarbe(Stiftfarbe(b.k.Stiftfarben, 4));
    Punkt a = fuss;
    Punkt e = s;
    if (Beschneiden(b.geo.blatt, a, e)) {
        b.f.Linie(a, e);
    }
    Schrift schrift = Grundschrift(b, kRot);
    schrift.gewicht = kSchriftFett;
    b.f.SetzeSchrift(schrift);
    b.f.Text({fuss.x + 10 * Vorzeichen(dx), fuss.y + 5 * Vorzeichen(dy)}, "P");
    const Blatt& blatt = b.geo.blatt;
    if (s.x >= blatt.links && s.x < blatt.rechts && s.y > blatt.oben && s.y < blatt.unten) {
        b.f.SetzeStiftfarbe(Stiftfarbe(b.k.Stiftfarben, 4));
        b.f.Ellipse({s.x - 4, s.y - 4}, {s.x + 4, s.y + 4});
        WaagrechteLinie(b.f, s.x - 3, s.y, s.x + 3);
        b.f.Linie({s.x, s.y - 3}, {s.x, s.y + 3});
        b.f.SetzeSchrift(Grundschrift(b, Stiftfarbe(b.k.Stiftfarben, 4)));
        b.f.Text({s.x + 6, s.y + 2}, "S");
    }
    if (k.Poldreieck) {
        Poldreieck(b, fuss, s, true);
        b.f.SetzeStift({kSchwarz, 1, Linienart::Voll});
        b.f.SetzePinsel({kWeiss, Fuellart::Leer});
        b.f.Rechteck({b.o, b.o}, {b.W - b.o, b.H - b.o});
    }
    return s;
}

} // namespace umbrix::planarbild
