#include "dials/planar/planar_geometrie.h"

#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

// A divisor that must keep its sign but not come closer to zero than `grenze`.
double Geschuetzt(double x, double grenze) {
    return std::fabs(x) < grenze ? (Vorzeichen(x) + 0.2) * grenze : x;
}

} // namespace

Ersatz ErsatzuhrFuer(const Konfig& k) {
    const char typ = k.Uhrtyp;
    if (typ == 'i' && !k.Schirmuhr) {
        return Ersatzuhr(k.Inklination, k.Wandabweichung, k.Breite);
    }
    if (typ == 'v' && !k.Schirmuhr) {
        return Ersatzuhr(0, k.Wandabweichung, k.Breite);
    }
    Ersatz e{};
    e.Ersatzbreite = k.Breite;
    e.Drehwinkel = (typ == 'v' || typ == 'i') ? k.Wandabweichung : 0;
    return e;
}

double GnomonMillimeter(double gnomonhoehe, double zoom) {
    const double mm = std::round(gnomonhoehe * zoom * 100) / 100;
    // Shorter gnomons cannot be built; screen, paper and plot file all draw the minimum instead.
    return mm >= kMindestGnomonMm ? std::min(mm, 1e9) : kMindestGnomonMm;
}

Planargeometrie PlanargeometrieBilden(const Konfig& k, double gnomonlaenge, Punkt fuss, Blatt blatt,
                                      bool yNachOben) {
    Planargeometrie g;
    g.uhrtyp = (k.Uhrtyp == 'v' || k.Uhrtyp == 'i') ? k.Uhrtyp : 'h';
    g.schirm = k.Schirmuhr;
    switch (g.uhrtyp) {
    case 'v':
        g.art = g.schirm ? Projektionsart::SchirmVertikal : Projektionsart::Vertikal;
        g.Ebenenhoehe = 0;
        g.Ebenenazimut = k.Wandabweichung;
        g.inklination = 90;
        break;
    case 'i':
        g.art = g.schirm ? Projektionsart::SchirmPult : Projektionsart::Horizontal;
        g.Ebenenhoehe = 90 - k.Inklination;
        g.Ebenenazimut = k.Wandabweichung;
        g.inklination = k.Inklination;
        break;
    default:
        g.art = g.schirm ? Projektionsart::SchirmHorizontal : Projektionsart::Horizontal;
        g.Ebenenhoehe = 90;
        g.Ebenenazimut = 0;
        g.inklination = 0;
        break;
    }
    const Ersatz e = ErsatzuhrFuer(k);
    g.Ersatzbreite = e.Ersatzbreite;
    g.Zeitverschiebung = e.Zeitverschiebung;
    g.Drehwinkel = e.Drehwinkel;
    g.Gnomonlaenge = gnomonlaenge;
    g.fuss = fuss;
    g.blatt = blatt;
    g.yNachOben = yNachOben;
    g.scheibe = k.Scheibenradius / 100;
    g.pultneigung = k.Inklination;
    g.jahr = k.Jahr;
    g.breite = k.Breite;
    g.laenge = k.Laenge;
    g.zonenmeridian = k.Zonenmeridian;
    g.wandabweichung = k.Wandabweichung;
    g.ekliptikschiefe = k.Ekliptikschiefe;
    if (g.uhrtyp == 'i' && !g.schirm) {
        // A direction (u south, v west, w up) of the equivalent place has the declination
        // sin(pe) w - cos(pe) u and the hour angle He with cos(dec) cos(He) = cos(pe) w + sin(pe) u,
        // cos(dec) sin(He) = v; the site sees the hour angle He - s. Its altitude is linear in
        // (u, v, w), with the coefficients below.
        const double sp = std::sin(g.breite * kGrad);
        const double cp = std::cos(g.breite * kGrad);
        const double se = std::sin(g.Ersatzbreite * kGrad);
        const double ce = std::cos(g.Ersatzbreite * kGrad);
        const double s = 15 * g.Zeitverschiebung * kGrad;
        g.ortshorizontPruefen = true;
        g.ortszenit = {-sp * ce + cp * se * std::cos(s), cp * std::sin(s), sp * se + cp * ce * std::cos(s)};
    }
    return g;
}

Projektionspunkt Projektion(const Planargeometrie& g, double hoehe, double azimut) {
    Projektionspunkt r;
    r.hoehe = hoehe;
    r.azimut = azimut;
    const double a = (azimut - g.Drehwinkel) * kGrad;
    double h = hoehe * kGrad;
    const double G = g.Gnomonlaenge;
    double dx = 0;
    double dy = 0; // downwards
    switch (g.art) {
    case Projektionsart::Vertikal:
    case Projektionsart::SchirmVertikal: {
        const double c = Geschuetzt(std::cos(a), 1e-15);
        const double e = Geschuetzt(std::cos(h), 1e-15);
        dx = G * std::sin(a) / c;
        dy = (G / c) * std::sin(h) / e;
        if (g.art == Projektionsart::SchirmVertikal) {
            const double abstand = std::hypot(dx, dy);
            if (abstand > 1e-12) {
                const double f = 1 + g.scheibe * G / abstand;
                dx *= f;
                dy *= f;
            }
        }
        r.ueberEbene = (std::fabs(a) < 1.57 || std::fabs(a) > 4.71) && hoehe > 0;
        r.vorEbene = Richtungskosinus(hoehe, azimut, g.Ebenenhoehe, g.Ebenenazimut) > 0;
        break;
    }
    case Projektionsart::Horizontal:
    case Projektionsart::SchirmHorizontal: {
        h = Geschuetzt(h, 1e-8);
        double w = G * std::cos(h) / std::sin(h);
        if (g.art == Projektionsart::SchirmHorizontal) {
            w += g.scheibe * G;
        }
        dx = w * std::sin(a);
        dy = -w * std::cos(a);
        r.ueberEbene = hoehe > 0;
        r.vorEbene = hoehe > 0; // the face is the horizon of this frame
        if (g.ortshorizontPruefen) {
            const double ch = std::cos(hoehe * kGrad);
            const double az = azimut * kGrad;
            r.ueberHorizont = g.ortszenit[0] * ch * std::cos(az) + g.ortszenit[1] * ch * std::sin(az) +
                                  g.ortszenit[2] * std::sin(hoehe * kGrad) >
                              0;
        }
        break;
    }
    case Projektionsart::SchirmPult: {
        const double v = g.pultneigung * kGrad;
        const double ch = Geschuetzt(std::cos(h), 1e-8);
        const double q = Geschuetzt(std::sin(v) * std::cos(a) + std::cos(v) * std::sin(h) / ch, 1e-15);
        const double m = G * (std::sin(h) / ch * g.scheibe + 1);
        dx = m * std::cos(v) * std::sin(a) / q;
        dy = -m * std::cos(a) / q;
        r.ueberEbene = hoehe > 0 && (std::fabs(a) <= 1.57 ||
                                     std::sin(h) * std::cos(v) + std::sin(v) * std::cos(a) * std::cos(h) > 0);
        r.vorEbene = Richtungskosinus(hoehe, azimut, g.Ebenenhoehe, g.Ebenenazimut) > 0;
        break;
    }
    }
    const bool endlich = std::isfinite(dx) && std::isfinite(dy);
    if (!endlich) {
        dx = 0;
        dy = 0;
    }
    // Samples next to the horizon would run off to infinity; keep them finite, in their direction.
    while (std::fabs(dx) >= 1e8 || std::fabs(dy) >= 1e8) {
        dx /= 10;
        dy /= 10;
    }
    r.p = {g.fuss.x + dx, g.yNachOben ? g.fuss.y - dy : g.fuss.y + dy};
    r.beleuchtet = endlich && r.ueberEbene && r.ueberHorizont && (g.schirm || r.vorEbene);
    r.innen = endlich && g.blatt.links <= r.p.x && r.p.x < g.blatt.rechts && g.blatt.oben < r.p.y &&
              r.p.y < g.blatt.unten;
    r.zeichenbar = r.beleuchtet && r.innen;
    return r;
}

Versatz Polstabpunkt(double g, double i, double phi, double d) {
    if (std::fabs(std::fabs(d) - 90) < 0.07) {
        d = VorzeichenNichtNull(d) * (90 - 0.07);
    }
    if (std::fabs(std::fabs(phi) - 90) < 0.001) {
        phi = VorzeichenNichtNull(phi) * 89.999;
    }
    const double si = std::sin(i * kGrad);
    const double ci = std::cos(i * kGrad);
    const double sd = std::sin(d * kGrad);
    const double cd = std::cos(d * kGrad);
    const double tp = std::tan(phi * kGrad);
    double j = cd * si - tp * ci;
    if (std::fabs(j) < 1e-5) {
        j = (Vorzeichen(j) + 0.5) * 1e-5;
    }
    return {-g * sd / j, g * (ci * cd + tp * si) / j};
}

Versatz PolstabpunktHorizontal(double g, double phi) {
    if (std::fabs(phi) < 1e-5) {
        phi = VorzeichenNichtNull(phi) * 1e-5;
    }
    return {0, -g / TanGrad(phi)};
}

Versatz PolstabpunktFuer(const Planargeometrie& g) {
    if (g.uhrtyp == 'h' || g.schirm) {
        return PolstabpunktHorizontal(g.Gnomonlaenge, g.breite);
    }
    return Polstabpunkt(g.Gnomonlaenge, g.uhrtyp == 'v' ? 90 : g.inklination, g.breite, g.wandabweichung);
}

Punkt PolstabpunktAufFlaeche(const Planargeometrie& g) {
    const Versatz s = PolstabpunktFuer(g);
    return {g.fuss.x + s.x, g.yNachOben ? g.fuss.y + s.y : g.fuss.y - s.y};
}

StundenwinkelDeklination StundenwinkelAusHoeheAzimut(double phi, double h, double a) {
    a = Reduziere180(a);
    const double sp = std::sin(phi * kGrad);
    const double cp = std::cos(phi * kGrad);
    const double sh = std::sin(h * kGrad);
    const double ch = std::cos(h * kGrad);
    StundenwinkelDeklination r;
    if (std::fabs(a) == 90 && h == 0) {
        r.bestimmbar = false;
        r.stundenwinkel = Vorzeichen(a) * 90.0;
        r.deklination = 0;
        return r;
    }
    double l = std::cos(a * kGrad) * ch * cp - sh * sp; // -sin(declination)
    l = std::fmax(-1.0, std::fmin(1.0, l));
    r.deklination = -std::asin(l) / kGrad;
    double c = std::sqrt(1 - l * l) * cp;
    if (std::fabs(c) < 1e-8) {
        c = Vorzeichen(c) * 1e-7 + 5e-8;
    }
    double u = (sh + l * sp) / c;
    if (std::fabs(u) < 1e-8) {
        u = (Vorzeichen(u) + 0.5) * 1e-7;
    }
    u = std::fmax(-1.0, std::fmin(1.0, u));
    r.stundenwinkel = std::acos(u) / kGrad;
    if (a < 0) {
        r.stundenwinkel = -r.stundenwinkel;
    }
    return r;
}

AufUntergangZone Tagbogen(int jahr, int tag, double zonenmeridian, double laenge, double breite) {
    return AufUntergangZonenzeit(jahr, tag, zonenmeridian, laenge, breite);
}

namespace {

// Morning azimuth at which the sun of day `tag` first rises above `hoehe` at latitude `breite`
// (local apparent time), -180 when it stays below until 14.5 h.
double Durchgangsazimut(int jahr, int tag, double zonenmeridian, double hoehe, double breite) {
    double t = -0.5;
    while (LageMittag(jahr, tag, t, zonenmeridian, zonenmeridian, breite).hoehe <= hoehe) {
        t += 0.2;
        if (t > 14.5) {
            return -180;
        }
    }
    // Back in small steps until the sun is no longer above the altitude; the coarse step bounds the
    // walk, the cap keeps a sun that never sinks below the altitude from looping on.
    for (int schritt = 0; schritt < 60; ++schritt) {
        t -= 0.004;
        if (LageMittag(jahr, tag, t, zonenmeridian, zonenmeridian, breite).hoehe <= hoehe) {
            break;
        }
    }
    return LageMittag(jahr, tag, t + 0.002, zonenmeridian, zonenmeridian, breite).azimut;
}

} // namespace

Hoehendurchgang HoehenDurchgang(int jahr, double zonenmeridian, double hoehe, double breite) {
    const double b = std::fabs(breite);
    // Mirrors a northern morning azimuth onto the southern sky.
    const auto gespiegelt = [&](double w) { return breite < 0 ? 180 * VorzeichenNichtNull(w) - w : w; };
    Hoehendurchgang r;
    // Beyond the noon altitude of the longest day no search is needed.
    if (hoehe <= 113.45 - b) {
        const int juni = TagImJahr(jahr, 6, 21);
        const double s = Durchgangsazimut(jahr, juni, zonenmeridian, hoehe, b);
        r.erreicht = s != -180;
        r.sommer = r.erreicht ? gespiegelt(s) : -180;
        // Between the tropics the longest day's noon sun passes on the polar side of the zenith; an
        // altitude above it is reached on other days at every azimuth: the whole circle, which the
        // morning branch covers from the polar meridian.
        if (!r.erreicht &&
            b < DeklinationUndZeitgleichung(jahr, juni + (zonenmeridian / 15) / 24).deklination) {
            r.erreicht = true;
            r.sommer = gespiegelt(-180);
        }
    }
    double w = -180;
    if (hoehe < 66.55 - b) {
        w = Durchgangsazimut(jahr, TagImJahr(jahr, 12, 21), zonenmeridian, hoehe, b);
    }
    r.winter = w != -180 ? gespiegelt(w) : (breite < 0 ? -180 : 0);
    return r;
}

std::array<double, 13> GanzeDauerDeklinationen(double breite, double ekliptikschiefe) {
    std::array<double, 13> r{};
    r.fill(kNieErreicht);
    r[0] = 0;
    const double b = std::fabs(breite);
    if (b < 0.01) {
        return r;
    }
    for (int n = 1; n <= 12; ++n) {
        const double f =
            std::atan(std::sin(7.5 * n * kGrad) * std::cos(b * kGrad) / std::sin(b * kGrad)) / kGrad;
        r[static_cast<std::size_t>(n)] = std::fabs(f) > ekliptikschiefe ? kNieErreicht
                                         : std::fabs(f) >= 1            ? f
                                                                        : 0;
    }
    return r;
}

} // namespace umbrix
