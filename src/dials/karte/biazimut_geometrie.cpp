/*
 * Works out the geometry of the biazimuthal face. A and B become equivalent horizontal places, and
 * Mittelpunkt finds the midpoint P of their great-circle arc and half that arc. Zweipunktabbildung
 * holds the basis at P and the bearing of the axis, and maps places by a gnomonic projection
 * compressed along AB. BiazimutEinrichten joins these steps: it picks the scale from the image
 * distance between the pole and A', and it sets the foot, the mirroring sign and the clip limit.
 * Platz then uses all of these to place and filter each point.
 */
#include "dials/karte/biazimut_geometrie.h"

#include "astro/sonnenlage.h"
#include "lang/meldungen.h"
#include "lang/sprache.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace umbrix {

namespace {

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

double Skalar(const Erdvektor& a, const Erdvektor& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Erdpunkt Ersatzort(double breite, double laenge, double inklination, double wandabweichung) {
    const Ersatz e = Ersatzuhr(inklination, wandabweichung, breite);
    // The face is the horizon of the place whose zenith its normal points to: Hn west of the site.
    return {e.Ersatzbreite, laenge + e.Normalenwinkel};
}

} // namespace

Erdvektor Einheitsvektor(Erdpunkt p) {
    const double b = p.breite * kGrad;
    const double l = p.laenge * kGrad;
    return {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
}

Mittelpunktdaten Mittelpunkt(Erdpunkt a, Erdpunkt b) {
    Mittelpunktdaten m;
    const double pa = a.breite * kGrad;
    const double pb = b.breite * kGrad;
    // u is the cosine of the arc AB, by the spherical law of cosines; the clamp keeps acos defined
    // when rounding pushes u out of range. Example: A = (0, 0) and B = (0, 90) give u = 0, so s is
    // 45 degrees.
    const double u = std::clamp(std::cos((a.laenge - b.laenge) * kGrad) * std::cos(pa) * std::cos(pb) +
                                    std::sin(pa) * std::sin(pb),
                                -1.0, 1.0);
    m.s = std::acos(u) / 2;
    m.achse = std::fabs(a.breite - b.breite) < std::fabs(a.laenge - b.laenge);
    // An arc longer than 160 degrees is refused; the latitude 99.99 lets BiazimutEinrichten catch
    // it.
    if (m.s > 80 * kGrad) {
        m.zuWeit = true;
        m.breite = 99.99;
        return m;
    }
    // sqrt(2u + 2) equals 2 cos s, so this is the sine of the midpoint's latitude. In the example,
    // sinP = 0, so P is on the equator.
    const double sinP = std::clamp((std::sin(pa) + std::sin(pb)) / std::sqrt(2 * u + 2), -1.0, 1.0);
    m.breite = std::asin(sinP) / kGrad;
    // At a pole the longitude is undefined, so the mean of the two longitudes is taken.
    if (std::fabs(90 - std::fabs(m.breite)) < 1e-8) {
        m.laenge = (a.laenge + b.laenge) / 2;
        return m;
    }
    const double nenner = std::cos(pb) * std::cos(m.breite * kGrad);
    double f = 1;
    if (std::fabs(nenner) > 1e-15) {
        // The longitude offset of P from B comes from the cosine rule over the arc s. In the
        // example, f = cos 45 and g = 45, and since B lies at 90, which is more than A's 0, P lies
        // at longitude 45.
        f = std::clamp((std::cos(m.s) - sinP * std::sin(pb)) / nenner, -1.0, 1.0);
    }
    const double g = std::acos(f) / kGrad;
    m.laenge = b.laenge < a.laenge ? b.laenge + g : b.laenge - g;
    return m;
}

Bildpunkt GnomonischeProjektion(Erdpunkt zentrum, double d, Erdpunkt q) {
    const double p0 = zentrum.breite * kGrad;
    const double p = q.breite * kGrad;
    const double dl = (q.laenge - zentrum.laenge) * kGrad;
    const double c = std::sin(p0) * std::sin(p) + std::cos(p0) * std::cos(p) * std::cos(dl);
    const double a = c < 1e-6 ? 1e-6 : c;
    return {std::cos(p) * d * std::sin(dl) / a,
            d * (std::cos(p0) * std::sin(p) - std::sin(p0) * std::cos(p) * std::cos(dl)) / a, c >= 1e-6};
}

Zweipunktabbildung::Zweipunktabbildung(const Mittelpunktdaten& p, Erdpunkt a, Erdpunkt b)
    : cosS_(std::cos(p.s)), achse_(p.achse) {
    const double bp = p.breite * kGrad;
    const double lp = p.laenge * kGrad;
    // The unit vector of P and its tangents towards increasing (west) longitude and towards north
    // form the projection frame.
    mitte_ = {std::cos(bp) * std::cos(lp), std::cos(bp) * std::sin(lp), std::sin(bp)};
    west_ = {-std::sin(lp), std::cos(lp), 0};
    nord_ = {-std::sin(bp) * std::cos(lp), -std::sin(bp) * std::sin(lp), std::cos(bp)};
    // The axis runs through the images of A and B; it is compressed by cos s. Its direction comes
    // from the image of the focus that lies farther from P (either when both coincide with P).
    const Erdvektor va = Einheitsvektor(a);
    const Erdvektor vb = Einheitsvektor(b);
    // The focus with the smaller dot product lies farther from P, so its image sets the axis most
    // reliably.
    const Erdvektor& x = Skalar(va, mitte_) < Skalar(vb, mitte_) ? va : vb;
    const double wx = Skalar(x, west_);
    const double ny = Skalar(x, nord_);
    const double r = std::hypot(wx, ny);
    // When both foci coincide with P, the defaults sinG 0 and cosG 1 keep the axis pointing north.
    if (r > 1e-12) {
        sinG_ = wx / r;
        cosG_ = ny / r;
    }
}

Bildpunkt Zweipunktabbildung::Abbilden(const Erdvektor& v, double d) const {
    const double c = Skalar(v, mitte_);
    const double a = c < 1e-6 ? 1e-6 : c;
    const double x = d * Skalar(v, west_) / a;
    const double y = d * Skalar(v, nord_) / a;
    // The component along the axis is shortened by cos s and the cross component is kept; then
    // both are turned back. Example: with the axis north and s = 45, the image (0, 1) becomes (0,
    // 0.707).
    const double laengs = (x * sinG_ + y * cosG_) * cosS_;
    const double quer = x * cosG_ - y * sinG_;
    const double xs = laengs * sinG_ + quer * cosG_;
    const double ys = laengs * cosG_ - quer * sinG_;
    return achse_ ? Bildpunkt{xs, ys, c >= 1e-6} : Bildpunkt{-xs, -ys, c >= 1e-6};
}

Bildpunkt ZweipunktProjektion(Erdpunkt q, const Mittelpunktdaten& p, Erdpunkt a, Erdpunkt b, double d) {
    return Zweipunktabbildung(p, a, b).Abbilden(q, d);
}

int BiazimutArtA(const Konfig& k) {
    // HollanderArt 0 to 8 carries two choices: the remainder by 3 is A's kind, and
    // BiazimutVerfolgen uses the quotient for the number of date lines. Example: 7 gives a
    // vertical A.
    return std::clamp(k.HollanderArt, 0, 8) % 3;
}

Erdpunkt ErsatzortA(const Konfig& k) {
    // Non-finite inputs fall back to 0, and the latitude is kept within -90 to 90.
    const double breite = std::clamp(Endlich(k.Breite, 0), -90.0, 90.0);
    const double laenge = Endlich(k.Laenge, 0);
    const double abweichung = Endlich(k.Wandabweichung, 0);
    switch (BiazimutArtA(k)) {
    case 1:
        return Ersatzort(breite, laenge, 90, abweichung);
    case 2:
        return Ersatzort(breite, laenge, Endlich(k.Inklination, 0), abweichung);
    default:
        return {breite, laenge};
    }
}

Erdpunkt ErsatzortB(const Konfig& k) {
    const double breite = std::clamp(Endlich(k.BreiteB, 0), -90.0, 90.0);
    const double laenge = Endlich(k.LaengeB, 0);
    // B can only be horizontal or vertical; it has no inclination of its own.
    if (k.BVertikal) {
        return Ersatzort(breite, laenge, 90, Endlich(k.WandabweichungB, 0));
    }
    return {breite, laenge};
}

Biazimutgeometrie::Ort Biazimutgeometrie::Platz(const Erdvektor& v) const {
    const Bildpunkt b = abbildung.Abbilden(v, d);
    const Punkt p{fuss.x + richtung * b.x, fuss.y + richtung * b.y};
    const bool nah = std::fabs(b.x) < grenze && std::fabs(b.y) < grenze;
    // A point is drawable only if it is in front of the plane, inside the clip square and finite;
    // the square is tested on the unmirrored image, which has the same magnitude.
    return {p, b.sichtbar && nah && std::isfinite(p.x) && std::isfinite(p.y)};
}

std::optional<Biazimutgeometrie> BiazimutEinrichten(const Konfig& k, const Biazimutblatt& blatt,
                                                    Rueckfragen& rueckfragen) {
    Biazimutgeometrie g;
    g.a = ErsatzortA(k);
    g.b = ErsatzortB(k);
    g.mitte = Mittelpunkt(g.a, g.b);
    // The run goes on after this hint; the 99.99 latitude then fails the next test, so the user
    // gets both messages and no geometry.
    if (g.mitte.zuWeit) {
        rueckfragen.Hinweis(Titel::Problem, Meldungspaar(65, 66, k.Sprache), Symbol::Information);
    }
    if (std::fabs(g.mitte.breite) > 90) {
        rueckfragen.Hinweis(Titel::Fehler,
                            k.Sprache == kEnglisch ? "The centre of the projection is wrong!"
                                                   : "Zentrum der Projektion ist falsch!",
                            Symbol::Fehler);
        return std::nullopt;
    }
    g.abbildung = Zweipunktabbildung(g.mitte, g.a, g.b);
    // The scale: the image of the pole on P's side lies Skalierung units from the image of A'. A pole
    // on the horizon of P (P on the equator) would shrink the face to a dot: its distance counts as
    // at most 100 plane distances.
    const Erdpunkt pol{g.mitte.breite >= 0 ? 90.0 : -90.0, g.mitte.laenge};
    const Bildpunkt bp = g.abbildung.Abbilden(pol, 1);
    const Bildpunkt ba = g.abbildung.Abbilden(g.a, 1);
    // Example: a pole image 2.5 plane distances from A' gives q = 2.5; the cap of 100 keeps d from
    // collapsing.
    const double q = std::min(std::hypot(bp.x - ba.x, bp.y - ba.y), 100.0);
    const double einheit = Endlich(blatt.nennbreite, 0) / (k.FormatA3 ? 420 : 280);
    const double zoom = Endlich(k.Zoom, 1) > 0 ? Endlich(k.Zoom, 1) : 1;
    // Example: a width of 16400 on an A4 sheet makes the unit 58.57, and Skalierung 100 at zoom 1
    // gives 5857 before the division by q; a zoom that is not finite or not positive counts as 1.
    g.d = zoom * std::clamp(k.Skalierung, 5, 99000) * einheit;
    if (q > 1e-4) {
        g.d /= q;
    }
    g.fuss = blatt.fuss;
    g.richtung = g.mitte.breite < 0 ? -1 : 1;
    // The clip limit is eight sheet widths, measured from the foot.
    g.grenze = 8 * Endlich(blatt.nennbreite, 0);
    return g;
}

} // namespace umbrix
