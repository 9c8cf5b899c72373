#include "dials/hollander/hollander_geometrie.h"

#include "astro/sinuscosinus.h"
#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace umbrix {

namespace {

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// Radians of hour angle per minute of time.
constexpr double kBogenJeMinute = 0.25 * kGrad;

// The slowest sweep of a shadow edge over an hour point, mm per minute: a hairline's width within a
// few minutes.
constexpr double kMindestKantentempo = 0.02;

double Kreuz(Ebenenpunkt a, Ebenenpunkt b) {
    return a.x * b.y - a.y * b.x;
}

Ebenenpunkt Minus(Ebenenpunkt a, Ebenenpunkt b) {
    return {a.x - b.x, a.y - b.y};
}

} // namespace

bool KegelwinkelZulaessig(double psi, double alpha) {
    return std::isfinite(psi) && std::isfinite(alpha) && alpha > 0.1 && psi > 0.1 && alpha < psi;
}

std::optional<Kegelschnitt> KegelEllipse(double l, double psi, double alpha) {
    if (!KegelwinkelZulaessig(psi, alpha) || !(std::isfinite(l) && l > 0) || alpha >= 180 - psi) {
        return std::nullopt;
    }
    const double a = alpha * kGrad;
    const double p = psi * kGrad;
    const double s1 = std::sin(p - a);
    const double s2 = std::sin(p + a);
    const double cotA = 1 / std::tan(a);
    const double cotP = std::cos(p) / std::sin(p);
    const double n = cotA * cotA - cotP * cotP;
    if (!(s1 > 0 && s2 > 0 && n > 0)) {
        return std::nullopt;
    }
    Kegelschnitt k;
    k.be = l / std::sqrt(n);
    k.ae = l * std::sin(a) * (1 / s1 + 1 / s2) / 2;
    k.ce = l * std::sin(a) * (1 / s1 - 1 / s2) / 2;
    return k;
}

double Kegel::Hoehe() const {
    return l * std::sin(psi * kGrad);
}

double Kegel::SpitzeY() const {
    return l * std::cos(psi * kGrad) + ellipse.ce;
}

double Kegel::AchseY() const {
    return ellipse.ce;
}

std::array<Tagespaar, kTagespaare> Tagespaare(int jahr, double zonenmeridian) {
    const int n = TagImJahr(jahr, 12, 31);
    const int start = TagImJahr(jahr, 6, 21);
    std::array<double, 367> dekl{};
    std::array<double, 367> zgl{};
    for (int t = 1; t <= n; ++t) {
        const DeklZgl d = DeklinationUndZeitgleichung(jahr, Tageswert(t, 12, zonenmeridian));
        dekl[static_cast<std::size_t>(t)] = d.deklination;
        zgl[static_cast<std::size_t>(t)] = d.zeitgleichung;
    }
    std::array<Tagespaar, kTagespaare> paare{};
    for (int i = 0; i < kTagespaare; ++i) {
        Tagespaar& p = paare[static_cast<std::size_t>(i)];
        p.tag1 = start + i;
        p.dekl1 = dekl[static_cast<std::size_t>(p.tag1)];
        p.zgl1 = zgl[static_cast<std::size_t>(p.tag1)];
        double best = std::numeric_limits<double>::infinity();
        for (int t = 1; t <= n; ++t) {
            if (t >= start && t < start + kTagespaare) {
                continue; // the same half of the year
            }
            const double abstand = std::abs(dekl[static_cast<std::size_t>(t)] - p.dekl1);
            if (abstand < best) {
                best = abstand;
                p.tag2 = t;
            }
        }
        p.dekl2 = dekl[static_cast<std::size_t>(p.tag2)];
        p.zgl2 = zgl[static_cast<std::size_t>(p.tag2)];
    }
    return paare;
}

Hollanderebene HollanderebeneFuer(const Konfig& k) {
    Hollanderebene e;
    e.phi = std::clamp(Endlich(k.Breite, 0), -89.999, 89.999);
    e.zoneV = (Endlich(k.Laenge, 0) - Endlich(k.Zonenmeridian, 0)) / 15;
    e.jahr = k.Jahr;
    e.zonenmeridian = Endlich(k.Zonenmeridian, 0);
    const int art = std::clamp(k.HollanderArt, 0, 8) % 3;
    if (art == 0) {
        e.phiE = e.phi;
        return e;
    }
    const double inklination = art == 1 ? 90.0 : std::clamp(Endlich(k.Inklination, 0), 0.0, 175.0);
    const Ersatz ersatz = Ersatzuhr(inklination, Endlich(k.Wandabweichung, 0), e.phi);
    e.phiE = std::clamp(ersatz.Ersatzbreite, -89.999, 89.999);
    e.zeitV = ersatz.Zeitverschiebung;
    e.dreh = ersatz.Drehwinkel;
    e.horizontal = inklination == 0;
    return e;
}

std::optional<Spitzenschatten> SchattenDerSpitze(const Kegel& kegel, const Hollanderebene& e, double h,
                                                 double hOrt, double delta) {
    const SinCos f = SinCosGrad(e.phiE);
    const SinCos hr = SinCosGrad(h);
    const double tanD = std::tan(delta * kGrad);
    const double d = f.cos * hr.cos + f.sin * tanD;
    if (!(d > 1e-6)) {
        return std::nullopt; // the sun is not above the plane
    }
    if (!e.horizontal) {
        // On the plane's side, but the sun must also stand above the site's horizon.
        const SinCos p = SinCosGrad(e.phi);
        const SinCos dk = SinCosGrad(delta);
        if (!(p.sin * dk.sin + p.cos * dk.cos * std::cos(hOrt * kGrad) > 0)) {
            return std::nullopt;
        }
    }
    const double g = kegel.Hoehe();
    Spitzenschatten s;
    s.p = {g * hr.sin / d, kegel.SpitzeY() + g * (f.sin * hr.cos - f.cos * tanD) / d};
    const double q = g / (d * d);
    s.dp = {q * (f.cos + f.sin * tanD * hr.cos), -q * hr.sin * tanD};
    if (!(std::isfinite(s.p.x) && std::isfinite(s.p.y))) {
        return std::nullopt;
    }
    return s;
}

std::optional<std::array<Ebenenpunkt, 2>> Tangentenpunkte(const Kegelschnitt& s, Ebenenpunkt p) {
    const double a = p.x / s.be;
    const double b = p.y / s.ae;
    const double r2 = a * a + b * b;
    if (!(r2 > 1)) {
        return std::nullopt;
    }
    // The polar of p meets the ellipse (be cos t, ae sin t) where a cos t + b sin t = 1, that is at
    // t = beta +- gamma with cos beta = a/r, sin beta = b/r, cos gamma = 1/r.
    const double w = std::sqrt(r2 - 1);
    std::array<Ebenenpunkt, 2> t{};
    for (int i = 0; i < 2; ++i) {
        const double v = i == 0 ? w : -w;
        t[static_cast<std::size_t>(i)] = {s.be * (a - b * v) / r2, s.ae * (b + a * v) / r2};
    }
    return t;
}

std::optional<Ebenenpunkt> Schattenkante(const Kegelschnitt& k, const Spitzenschatten& s, bool vorn) {
    const auto t = Tangentenpunkte(k, s.p);
    if (!t) {
        return std::nullopt;
    }
    std::optional<Ebenenpunkt> treffer;
    int anzahl = 0;
    for (const Ebenenpunkt& q : *t) {
        // The edge turns about its tangent point; it leads when the apex shadow moves out of the
        // shadow across it.
        const Ebenenpunkt kante = Minus(s.p, q);
        Ebenenpunkt n{-kante.y, kante.x};
        if (n.x * -q.x + n.y * -q.y > 0) {
            n = {-n.x, -n.y};
        }
        const double v = n.x * s.dp.x + n.y * s.dp.y;
        if ((v > 0) == vorn && v != 0) {
            treffer = q;
            ++anzahl;
        }
    }
    if (anzahl != 1) {
        return std::nullopt; // the apex shadow moves straight along the shadow: no edge leads
    }
    return treffer;
}

std::optional<Ebenenpunkt> Stundenpunkt(const Kegel& kegel, const Hollanderebene& e, const Tagespaar& paar,
                                        double t) {
    // Declination and equation of time of both days at this very moment: a low sun casts its shadow
    // so far that a thousandth of a degree moves it by half a millimetre. The day whose sun lags comes
    // first.
    const double zonenzeit = std::clamp(t + e.zoneV, -24.0, 48.0);
    const DeklZgl sonne[2] = {
        DeklinationUndZeitgleichung(e.jahr, Tageswert(paar.tag1, zonenzeit, e.zonenmeridian)),
        DeklinationUndZeitgleichung(e.jahr, Tageswert(paar.tag2, zonenzeit, e.zonenmeridian))};
    double zgl[2] = {sonne[0].zeitgleichung, sonne[1].zeitgleichung};
    double dekl[2] = {sonne[0].deklination, sonne[1].deklination};
    if (zgl[0] > zgl[1]) {
        std::swap(zgl[0], zgl[1]);
        std::swap(dekl[0], dekl[1]);
    }
    Ebenenpunkt p[2];
    Ebenenpunkt q[2];
    Ebenenpunkt dp[2];
    for (int i = 0; i < 2; ++i) {
        const double hOrt = 15 * (t - 12) + zgl[i];
        const double h = Reduziere180(hOrt + 15 * e.zeitV);
        const auto s = SchattenDerSpitze(kegel, e, h, Reduziere180(hOrt), dekl[i]);
        if (!s) {
            return std::nullopt;
        }
        const auto kante = Schattenkante(kegel.ellipse, *s, i == 0);
        if (!kante) {
            return std::nullopt;
        }
        p[i] = s->p;
        q[i] = *kante;
        dp[i] = s->dp;
    }
    const Ebenenpunkt d1 = Minus(p[0], q[0]);
    const Ebenenpunkt d2 = Minus(p[1], q[1]);
    const Ebenenpunkt w = Minus(q[1], q[0]);
    const double n = Kreuz(d1, d2);
    if (!(std::abs(n) > 1e-12 * std::hypot(d1.x, d1.y) * std::hypot(d2.x, d2.y))) {
        return std::nullopt;
    }
    const double s = Kreuz(w, d2) / n;
    const double u = Kreuz(w, d1) / n;
    // Beyond a shadow's tip no edge passes: where the declinations of a pair differ and both
    // equations of time are nearly equal, the edges cross there and the pair has no hour point.
    if (!(s >= 0 && s <= 1 && u >= 0 && u <= 1)) {
        return std::nullopt;
    }
    // An edge turns about its tangent point, so it sweeps a point at the point's share of the apex
    // shadow's motion across it. Where that is too slow the edge lies on the point for minutes, or
    // only touches it, and no time can be read there.
    const double anteil[2] = {s, u};
    const Ebenenpunkt richtung[2] = {d1, d2};
    for (int i = 0; i < 2; ++i) {
        const double quer = std::abs(Kreuz(richtung[i], dp[i])) / std::hypot(richtung[i].x, richtung[i].y);
        if (!(anteil[i] * quer * kBogenJeMinute >= kMindestKantentempo)) {
            return std::nullopt;
        }
    }
    const Ebenenpunkt m{q[0].x + s * d1.x, q[0].y + s * d1.y};
    if (!(std::hypot(m.x / kegel.ellipse.be, m.y / kegel.ellipse.ae) >= 1.02)) {
        return std::nullopt; // too close to the base to be read
    }
    return m;
}

double OrtsMittlereZeit(const Konfig& k, double stunde) {
    return k.Zonenzeit ? stunde - (Endlich(k.Laenge, 0) - Endlich(k.Zonenmeridian, 0)) / 15 : stunde;
}

} // namespace umbrix
