// Projection and line tracing of the polar-style cylinder dial (screen, plot file and point list).
#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/zylinder/hutuhr.h"
#include "dials/zylinder/polstabuhr.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace umbrix {

Polstabgeometrie PolstabgeometrieAus(const Konfig& k) {
    Polstabgeometrie g;
    g.radius = std::isfinite(k.Zylinderradius) ? std::clamp(k.Zylinderradius, 1.0, 1e5) : 250;
    // The tip's distance counts to a hundredth of a millimetre.
    g.zeiger =
        std::isfinite(k.Zylinderzeiger) ? std::round(std::clamp(k.Zylinderzeiger, 0.0, 1e5) * 100) / 100 : 51;
    g.abweichung = std::isfinite(k.Wandabweichung) ? Reduziere180(k.Wandabweichung) : 0;
    g.sinD = std::sin(g.abweichung * kGrad);
    g.cosD = std::cos(g.abweichung * kGrad);
    g.reichweite = std::acos(g.radius / (g.zeiger + g.radius));
    // The style meets the post on the side of the pole that lies beyond the tip: the south celestial
    // pole for a tip facing south of east-west, else the north one.
    g.polDeklination = std::fabs(g.abweichung) < 90 ? -89.95 : 89.95;
    const HoeheAzimut pol = HoeheUndAzimut(15, g.polDeklination, std::clamp(k.Breite, -90.0, 90.0));
    g.pol = ZylinderSchatten(g, pol.hoehe, pol.azimut).value_or(Blattpunkt{0, 0});
    return g;
}

std::optional<Blattpunkt> ZylinderSchatten(const Polstabgeometrie& g, const Sonnenrichtung& s) {
    // Within a degree of the zenith or nadir the shadow falls far off the sheet.
    constexpr double kSin89 = 0.99984769515639124;
    const double waagrecht = std::sqrt(s.west * s.west + s.sued * s.sued);
    if (!(std::fabs(s.oben) < kSin89)) {
        return std::nullopt;
    }
    // In the horizontal plane: the tip T at r + g along d = (sin D, cos D); the sun's direction k at the
    // angle Δ from d. The shadow ray T - μk meets the post's circle first at
    // μ = (r + g) cos Δ - sqrt(r² - (r + g)² sin² Δ); it misses the post where the root is not real.
    const double cosDelta = (s.west * g.sinD + s.sued * g.cosD) / waagrecht;
    const double sinDelta = (s.west * g.cosD - s.sued * g.sinD) / waagrecht;
    const double spitze = g.radius + g.zeiger;
    const double rest = g.radius * g.radius - spitze * spitze * sinDelta * sinDelta;
    if (!(cosDelta > 0) || rest < 0) {
        return std::nullopt;
    }
    const double mu = spitze * cosDelta - std::sqrt(rest);
    // The central angle from the foot to the shadow point; positive to the right of a viewer outside
    // who faces the tip, the side where a sun west of D throws it.
    const double winkel = std::atan2(mu * sinDelta, spitze - mu * cosDelta);
    return Blattpunkt{winkel * g.radius, mu * s.oben / waagrecht};
}

std::optional<Blattpunkt> ZylinderSchatten(const Polstabgeometrie& g, double hoehe, double azimut) {
    const double c = std::cos(hoehe * kGrad);
    return ZylinderSchatten(
        g, {c * std::sin(azimut * kGrad), c * std::cos(azimut * kGrad), std::sin(hoehe * kGrad)});
}

namespace {

// One line being traced: visible points below the pole point are joined; any other point breaks it.
class Lauf {
public:
    Lauf(const Polstabgeometrie& g, Zylinderausgabe* aus, Linienfamilie familie, std::string beschriftung)
        : g_(g), aus_(aus), familie_(Familienname(familie)), beschriftung_(std::move(beschriftung)) {}

    void Ausgabe(Zylinderausgabe* aus) { aus_ = aus; }

    /// Adds a sample's shadow point (nothing where there is none); false when it is not drawn.
    bool Probe(const std::optional<Blattpunkt>& p, std::optional<int> tag, double deklination, double zeit) {
        if (!p || !(p->v > g_.pol.v) || !std::isfinite(p->v) || !std::isfinite(p->u)) {
            vorher_.reset();
            return false;
        }
        aus_->Gelistet({familie_, beschriftung_, tag, deklination, zeit, p->u, p->v});
        if (vorher_) {
            aus_->Strecke(*vorher_, *p);
        }
        vorher_ = p;
        return true;
    }
    const std::optional<Blattpunkt>& Letzter() const { return vorher_; }

private:
    const Polstabgeometrie& g_;
    Zylinderausgabe* aus_;
    std::string_view familie_;
    std::string beschriftung_;
    std::optional<Blattpunkt> vorher_;
};

// The part of [lo, hi] (degrees of declination) where a cos(δ) + b sin(δ) > 0, if any: the condition
// holds on a half turn around atan2(b, a), and [lo, hi] is shorter than a half turn.
std::optional<std::pair<double, double>> PositiverBereich(double a, double b, double lo, double hi) {
    if (a == 0 && b == 0) {
        return std::nullopt;
    }
    const double c = std::atan2(b, a) / kGrad;
    for (const double k : {-360.0, 0.0, 360.0}) {
        const double von = std::max(lo, c + k - 90);
        const double bis = std::min(hi, c + k + 90);
        if (von < bis) {
            return std::pair{von, bis};
        }
    }
    return std::nullopt;
}

// Whether the point `p` of the hour line of hour angle (sinH, cosH) is ever in sunlight with the
// style's shadow on it: for some declination of the year, on the far side of the line's own
// declination `delta` from the style's pole (the style then lies between the point and the sun), the
// sun must be up and shine on the post's surface there. Elsewhere the post shades itself.
bool ImJahrBeschienen(const Polstabgeometrie& g, Blattpunkt p, double delta, double eps, double sinH,
                      double cosH, double sinPhi, double cosPhi) {
    // The surface's outward normal: the tip's direction turned by the point's central angle.
    const double w = p.u / g.radius;
    const double nWest = g.sinD * std::cos(w) - g.cosD * std::sin(w);
    const double nSued = g.cosD * std::cos(w) + g.sinD * std::sin(w);
    // The sun's direction is cos(δ) s0 + sin(δ) s90.
    const Sonnenrichtung s0 = RichtungAus(sinH, cosH, 0, 1, sinPhi, cosPhi);
    const Sonnenrichtung s90 = RichtungAus(sinH, cosH, 1, 0, sinPhi, cosPhi);
    const double a1 = nWest * s0.west + nSued * s0.sued, b1 = nWest * s90.west + nSued * s90.sued;
    // A style towards the north pole shades the point for suns north of its declination, and so on.
    const bool zumNordpol = g.polDeklination < 0;
    const double lo = zumNordpol ? std::max(-eps, delta) : -eps;
    const double hi = zumNordpol ? eps : std::min(eps, delta);
    if (!(lo < hi)) {
        // Only the line's own sun, at the end of the year's range, can reach the point.
        if (!(std::abs(delta) <= eps + 1e-9)) {
            return false;
        }
        const double c = std::cos(delta * kGrad), sn = std::sin(delta * kGrad);
        return a1 * c + b1 * sn > 0 && s0.oben * c + s90.oben * sn > 0;
    }
    // A sliver of days with the sun on the horizon does not count.
    constexpr double kMindestens = 0.05;
    const auto hell = PositiverBereich(a1, b1, lo, hi);
    const auto oben = hell ? PositiverBereich(s0.oben, s90.oben, hell->first, hell->second) : std::nullopt;
    return oben && oben->second - oben->first > kMindestens;
}

// An hour line of apparent or temporal time over the declination from `von` to `bis` in steps of
// 0.15 degrees; its hour number at the last point drawn (the solstice end, away from the pole).
// The half day arcs (degrees) of the declinations a line from `von` to `bis` steps through.
std::vector<double> Halbboegen(double breite, double von, double bis) {
    const double richtung = bis >= von ? 1 : -1;
    const int schritte = static_cast<int>(std::ceil(std::fabs(bis - von) / 0.15));
    std::vector<double> h;
    for (int i = 0; i <= schritte; ++i) {
        h.push_back(Halbbogen(i == schritte ? bis : von + richtung * 0.15 * i, breite));
    }
    return h;
}

// Temporal lines take the hour angle from the day arc of each declination, `halbboegen` (of the same
// steps); the others keep `stundenwinkel`.
void Deklinationslinie(const Polstabgeometrie& g, double breite, Linienfamilie familie, double t,
                       double stundenwinkel, double von, double bis, int nummer,
                       const std::vector<double>* halbboegen, Zylinderausgabe& aus, double eps = -1) {
    Lauf lauf(g, &aus, familie, Zeitbeschriftung(t));
    const double richtung = bis >= von ? 1 : -1;
    const int schritte = static_cast<int>(std::ceil(std::fabs(bis - von) / 0.15));
    const double sinPhi = std::sin(breite * kGrad);
    const double cosPhi = std::cos(breite * kGrad);
    double sinH = std::sin(stundenwinkel * kGrad);
    double cosH = std::cos(stundenwinkel * kGrad);
    std::optional<Blattpunkt> zuletzt;
    // The declination steps evenly: its sine and cosine follow by turning through one step.
    const double sinSchritt = std::sin(richtung * 0.15 * kGrad);
    const double cosSchritt = std::cos(richtung * 0.15 * kGrad);
    double sinDekl = std::sin(von * kGrad);
    double cosDekl = std::cos(von * kGrad);
    for (int i = 0; i <= schritte; ++i) {
        const double delta = i == schritte ? bis : von + richtung * 0.15 * i;
        if (i == schritte) {
            sinDekl = std::sin(bis * kGrad);
            cosDekl = std::cos(bis * kGrad);
        }
        if (halbboegen != nullptr && static_cast<std::size_t>(i) < halbboegen->size()) {
            const double h = (t - 6) * (*halbboegen)[static_cast<std::size_t>(i)] / 6 * kGrad;
            sinH = std::sin(h);
            cosH = std::cos(h);
        }
        const Sonnenrichtung s = RichtungAus(sinH, cosH, sinDekl, cosDekl, sinPhi, cosPhi);
        const double naechsterSin = sinDekl * cosSchritt + cosDekl * sinSchritt;
        cosDekl = cosDekl * cosSchritt - sinDekl * sinSchritt;
        sinDekl = naechsterSin;
        std::optional<Blattpunkt> schatten = ZylinderSchatten(g, s);
        if (schatten && eps >= 0 && !ImJahrBeschienen(g, *schatten, delta, eps, sinH, cosH, sinPhi, cosPhi)) {
            schatten.reset();
        }
        if (lauf.Probe(schatten, std::nullopt, delta, t)) {
            zuletzt = lauf.Letzter();
        }
    }
    if (nummer >= 0 && zuletzt) {
        aus.Stundenzahl(*zuletzt, nummer, familie);
    }
}

// The shadow of a sun of the tracer's samples, where the sun is up.
std::optional<Blattpunkt> Schatten(const Polstabgeometrie& g, const Sonnenprobe& p) {
    return p.sichtbar ? ZylinderSchatten(g, p.richtung) : std::nullopt;
}

} // namespace

void PolstablinienVerfolgen(const Konfig& k, const Polstabgeometrie& g, bool plot, Zylinderausgabe& aus,
                            Zylinderausgabe& sommer) {
    const double breite = std::clamp(k.Breite, -90.0, 90.0);
    const double eps = std::clamp(k.Ekliptikschiefe, 0.0, 45.0);
    const double pol = g.polDeklination > 0 ? 1 : -1;
    Sonnenwahl sonne = SonnenwahlAus(k);
    sonne.vormittag = false;
    const int juni21 = TagImJahr(k.Jahr, 6, 21);
    const int dez21 = TagImJahr(k.Jahr, 12, 21);
    const int dez31 = TagImJahr(k.Jahr, 12, 31);

    if (k.MitZeitgleichung) {
        Sonnenwahl mittel = sonne;
        mittel.ortszeit = k.MittlereOrtszeit;
        mittel.mitZeitgleichung = true;
        JedeZeit({Linienfamilie::Mittel, k.ZglVon, k.ZglBis, TeileAusZeichen(k.ZglTakt)},
                 [&](int n, double t, bool voll) {
                     aus.StiftWaehlen(plot ? (voll ? 2 : 5) : 8);
                     sommer.StiftWaehlen(plot ? 6 : (voll ? 3 : 2));
                     Lauf lauf(g, &aus, Linienfamilie::Mittel, Zeitbeschriftung(t));
                     bool nummeriert = false;
                     for (int tag = 1;; tag = std::min(tag + 2, dez31)) {
                         const bool imSommer = tag >= juni21 && tag <= dez21;
                         lauf.Ausgabe(imSommer ? &sommer : &aus);
                         const Sonnenprobe p = SonneFuer(mittel, Linienfamilie::Mittel, t, tag);
                         const bool gezeichnet = lauf.Probe(Schatten(g, p), tag, p.deklination, t);
                         if (voll && !nummeriert && gezeichnet && std::abs(tag - juni21) <= 1 &&
                             lauf.Letzter()->v > 0) {
                             sommer.Stundenzahl(*lauf.Letzter(), n, Linienfamilie::Mittel);
                             nummeriert = true;
                         }
                         if (tag >= dez31) {
                             break;
                         }
                     }
                 });
    }
    if (k.TemporalAn) {
        const std::vector<double> halbboegen = Halbboegen(breite, pol * eps, -pol * eps);
        JedeZeit(Temporalstunden(k), [&](int, double t, bool voll) {
            aus.StiftWaehlen(voll ? 10 : (plot ? 9 : 5));
            Deklinationslinie(g, breite, Linienfamilie::Temporal, t, 0, pol * eps, -pol * eps, -1,
                              &halbboegen, aus);
        });
    }
    if (k.StundenAn) {
        const double versatz = k.Ortszeitanzeige ? 0 : k.Laenge - k.Zonenmeridian;
        JedeZeit(OrdentlicheStunden(k, false), [&](int n, double t, bool voll) {
            aus.StiftWaehlen(voll ? 2 : (plot ? 5 : 8));
            // Full hours run from the pole point, where the style meets the post, so that they meet
            // there; the others span the year only.
            const double von = voll ? pol * 89.7 : pol * eps;
            Deklinationslinie(g, breite, Linienfamilie::Stunde, t, (t - 12) * 15 - versatz, von, -pol * eps,
                              voll ? n : -1, nullptr, aus, eps);
        });
    }
    for (const Linienfamilie f : {Linienfamilie::Babylonisch, Linienfamilie::Italienisch}) {
        const bool babylon = f == Linienfamilie::Babylonisch;
        if (!(babylon ? k.BabylonAn : k.ItalienAn)) {
            continue;
        }
        const Stundenbereich b{f, babylon ? k.BabylonVon : k.ItalienVon,
                               babylon ? k.BabylonBis : k.ItalienBis,
                               TeileAus(babylon ? k.BabylonTakt : k.ItalienTakt)};
        JedeZeit(b, [&](int n, double t, bool voll) {
            aus.StiftWaehlen(voll ? (babylon ? 7 : 6) : 5);
            Lauf lauf(g, &aus, f, Zeitbeschriftung(t));
            bool erster = true;
            for (int tag = juni21; tag <= dez21 + 1; tag += 2) {
                const Sonnenprobe p = SonneFuer(sonne, f, t, tag);
                if (lauf.Probe(Schatten(g, p), tag, p.deklination, t) && erster) {
                    if (voll && tag - juni21 <= 1) {
                        aus.Stundenzahl(*lauf.Letzter(), n, f);
                    }
                    erster = false;
                }
            }
        });
    }
    // Date lines: the tip's shadow over one day while the sun is up.
    aus.StiftWaehlen(4);
    const double sinPhi = std::sin(breite * kGrad);
    const double cosPhi = std::cos(breite * kGrad);
    for (const double delta : ZylinderDatumslinien(k, k.ZylDatumslinien)) {
        Lauf lauf(g, &aus, Linienfamilie::Datum, Str(delta, 0, 2));
        const double sinDekl = std::sin(delta * kGrad);
        const double cosDekl = std::cos(delta * kGrad);
        // The hour angle steps evenly by 0.45 degrees from 0:03.
        const double sinSchritt = std::sin(0.45 * kGrad);
        const double cosSchritt = std::cos(0.45 * kGrad);
        double sinH = std::sin((0.05 - 12) * 15 * kGrad);
        double cosH = std::cos((0.05 - 12) * 15 * kGrad);
        for (int i = 0; i <= 796; ++i) {
            const double t = 0.05 + 0.03 * i;
            const Sonnenrichtung s = RichtungAus(sinH, cosH, sinDekl, cosDekl, sinPhi, cosPhi);
            lauf.Probe(s.oben > 0 ? ZylinderSchatten(g, s) : std::nullopt, std::nullopt, delta, t);
            const double naechsterSin = sinH * cosSchritt + cosH * sinSchritt;
            cosH = cosH * cosSchritt - sinH * sinSchritt;
            sinH = naechsterSin;
        }
    }
}

} // namespace umbrix
