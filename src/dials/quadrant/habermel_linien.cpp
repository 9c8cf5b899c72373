#include "dials/quadrant/habermel_linien.h"

#include "astro/zeitbasis.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace umbrix::habermel {

namespace {

constexpr double kRad = std::numbers::pi / 180;
// Distance from the limits of the latitude band that keeps the noon shadows finite and apart.
constexpr double kBandrand = 0.5;
// Points this close to the foot (mm) belong to no curve.
constexpr double kNahe = 0.01;

double SinG(double x) {
    return std::sin(x * kRad);
}
double CosG(double x) {
    return std::cos(x * kRad);
}

double Endlich(double x) {
    return std::isfinite(x) ? x : 0;
}

// The sun's altitude at hour angle `t` and declination `delta`.
double Hoehe(double phi, double delta, double t) {
    const double s = CosG(t) * CosG(phi) * CosG(delta) + SinG(phi) * SinG(delta);
    return std::asin(std::clamp(s, -1.0, 1.0)) / kRad;
}

// Where an hour curve meets the foot level: the point (q, 0) on the date circle of the declination
// whose sun rises or sets at hour angle `tw`, with its day in the rising (`steigend`) or falling
// half of the year. Nothing when the sun never rises or sets at that time.
struct Horizont {
    double q = 0;
    double deklination = 0;
    int tag = 0;
    double stundenwinkel = 0;
};

std::optional<Horizont> Horizontpunkt(const Konfig& k, const Tabellen& t, double ortszeit, bool steigend,
                                      double tw) {
    const double phi = k.Breite;
    const double eps = std::fabs(k.Ekliptikschiefe);
    const auto deklination = [&](double stundenwinkel) {
        return std::atan(-CosG(stundenwinkel) / TanGrad(phi)) / kRad;
    };
    Horizont h;
    h.stundenwinkel = tw;
    h.tag = 0;
    // For mean time the hour angle holds the equation of time of that day: round until the day stays.
    // Where it keeps changing, the sun rises at this time between two days and no day has the point.
    for (int i = 0; i < 4; ++i) {
        h.deklination = deklination(h.stundenwinkel);
        if (!(std::fabs(h.deklination) <= eps) || eps <= 0) {
            return std::nullopt;
        }
        const double s = std::asin(std::clamp(SinG(h.deklination) / SinG(eps), -1.0, 1.0)) / kRad;
        const int tag = TagDerLaenge(k, steigend ? s : 180 - s);
        if (tag == h.tag) {
            const double arg = t.l * t.d[0] * TanGrad(90 - phi + h.deklination);
            h.q = arg > 0 ? std::sqrt(arg) : 0;
            return h;
        }
        h.tag = tag;
        h.stundenwinkel = Stundenwinkel(k, ortszeit, tag);
    }
    return std::nullopt;
}

} // namespace

Hindernis Pruefen(const Konfig& k) {
    const double phi = k.Breite;
    const double e = std::fabs(k.Ekliptikschiefe);
    if (!std::isfinite(phi) || phi < 0) {
        return Hindernis::Sueden;
    }
    if (phi < e + kBandrand || (k.Quadrantart != 2 && phi > 90 - e - kBandrand)) {
        return Hindernis::Breitenband;
    }
    return Hindernis::Keins;
}

std::string Meldung(Hindernis h, const Konfig& k) {
    const bool en = k.Sprache == 2;
    if (h == Hindernis::Sueden) {
        return en ? "The calculation is done for northern latitudes only"
                  : "Die Berechnung erfolgt nur für nördliche Geogr. Breiten";
    }
    const double e = std::fabs(Endlich(k.Ekliptikschiefe));
    const std::string von = Str(e + kBandrand, 1, 1);
    if (k.Quadrantart == 2) {
        return en ? "This dial is constructed for latitudes above " + von + " deg only"
                  : "Diese Sonnenuhr wird nur für geogr. Breiten über " + von + " Grad konstruiert";
    }
    const std::string bis = Str(90 - e - kBandrand, 1, 1);
    return en ? "This dial is constructed for latitudes between " + von + " and " + bis + " deg only"
              : "Diese Sonnenuhr wird nur für geogr. Breiten zwischen " + von + " und " + bis +
                    " Grad konstruiert";
}

Tabellen TabellenBilden(const Konfig& k, double l) {
    Tabellen t;
    t.l = l;
    for (int i = 0; i <= 72; ++i) {
        const auto n = static_cast<std::size_t>(i);
        t.s[n] = DeklinationDerLaenge(5.0 * i - 90, k.Ekliptikschiefe);
        t.tag[n] = TagDerLaenge(k, 5.0 * i - 90);
        t.d[n] = l * TanGrad(90 - k.Breite + t.s[n]);
    }
    for (std::size_t i = 0; i <= 36; ++i) {
        t.b[i] = (t.d[0] + t.d[i]) / 2;
    }
    return t;
}

std::vector<int> Datumszeilen(const Konfig& k) {
    std::vector<int> zeilen;
    for (int i = 0; i <= 6; ++i) {
        zeilen.push_back(6 * i);
        if (i < 6 && k.Datumslinienwahl == '1') {
            zeilen.push_back(6 * i + 3);
        }
        if (i < 6 && k.Datumslinienwahl == '2') {
            zeilen.push_back(6 * i + 2);
            zeilen.push_back(6 * i + 4);
        }
    }
    return zeilen;
}

int TagDerLaenge(const Konfig& k, double laenge) {
    // The sun does not move evenly along the ecliptic (up to two days off in spring and autumn): the
    // moment comes from the almanac, counted from the beginning of 1 January in zone time.
    const double zone = Endlich(k.Zonenmeridian);
    const double x = TageswertDerLaenge(k.Jahr, laenge, Tageswert(1, 0, zone));
    const int tag = static_cast<int>(std::lround(x - zone / 360));
    const int jahreslaenge = TagImJahr(k.Jahr, 12, 31);
    return tag > jahreslaenge ? tag - jahreslaenge : std::max(1, tag);
}

std::vector<Uhrzeit> Uhrzeiten(const Konfig& k) {
    const int takt = std::clamp(k.ZylStundenTakt - '0', 0, 4) + 1;
    const double p = k.Zonenzeit ? Endlich((k.Zonenmeridian - k.Laenge) / 15) : 0;
    std::vector<Uhrzeit> zeiten;
    for (int i = 3; i <= 21; ++i) {
        for (int j = 0; j < takt; ++j) {
            const double x = i + static_cast<double>(j) / takt;
            if (x > 21) {
                break;
            }
            zeiten.push_back({x, x + p, j == 0});
        }
    }
    return zeiten;
}

double Stundenwinkel(const Konfig& k, double ortszeit, int tag) {
    double t = 15 * (ortszeit - 12);
    if (k.MitZeitgleichung && !k.Zonenzeit) {
        // Mean time: the apparent sun runs ahead by the equation of time of this moment (local mean
        // time is the zone time of the site's own meridian).
        t += DeklinationUndZeitgleichung(k.Jahr, Tageswert(tag, ortszeit, Endlich(k.Laenge))).zeitgleichung;
    }
    return t;
}

std::vector<Stundenkurve> KurvenI(const Konfig& k, const Tabellen& t) {
    const double phi = k.Breite;
    const double l = t.l;
    const double d0 = t.d[0];
    std::vector<Stundenkurve> kurven;
    for (const Uhrzeit& u : Uhrzeiten(k)) {
        Stundenkurve kurve{u.zeit, u.voll, {}};
        std::vector<Kurvenpunkt> zug;
        const auto abschliessen = [&] {
            if (zug.size() > 1) {
                kurve.zuege.push_back(std::move(zug));
            }
            zug.clear();
        };
        for (int e = 0; e <= 72; ++e) {
            const auto n = static_cast<std::size_t>(e);
            int tag = t.tag[n];
            double delta = t.s[n];
            double tw = Stundenwinkel(k, u.ortszeit, tag);
            const double a = Hoehe(phi, delta, tw);
            const double bd = t.b[static_cast<std::size_t>(e <= 36 ? e : 72 - e)];
            double w = 0;
            double q = 0;
            if (a >= 0) {
                const double s = SinG(a);
                const double g = s * s * (d0 - bd);
                const double i = std::sqrt(g * g + s * s * (d0 * (2 * bd - d0) + l * l));
                w = g - i;
                const double q2 = s > 1e-12 ? w * w * (1 - s * s) / (s * s) - l * l : -1;
                if (q2 < -1e-6 * std::max(1.0, l * l)) {
                    abschliessen();
                    continue;
                }
                q = std::sqrt(std::max(0.0, q2));
            } else if (a > -3) {
                // Below the horizon the curve runs on along the foot level to where the date circle
                // of the day that begins or ends at this time meets it, if there is such a day.
                const auto h = Horizontpunkt(k, t, u.ortszeit, e <= 36, tw);
                if (!h) {
                    abschliessen();
                    continue;
                }
                q = h->q;
                delta = h->deklination;
                tag = h->tag;
                tw = h->stundenwinkel;
            } else {
                abschliessen();
                continue;
            }
            if (std::fabs(w) + q <= kNahe || !std::isfinite(q) || !std::isfinite(w)) {
                continue;
            }
            const double tr = std::remainder(tw, 360.0);
            const double x = tr < 0 ? -q : q; // morning shadows fall to the left
            zug.push_back({{x, w}, delta, tag, e});
        }
        abschliessen();
        kurven.push_back(std::move(kurve));
    }
    return kurven;
}

double RandII(const Konfig& k) {
    return k.HabermelZeiger * TanGrad(std::min(90 - k.Breite + std::fabs(k.Ekliptikschiefe), 89.0));
}

std::vector<Stundenkurve> KurvenII(const Konfig& k, double rand) {
    const double l = k.HabermelZeiger;
    // The days of the date angles, once for all curves.
    std::array<int, 121> tage{};
    for (std::size_t i = 0; i < tage.size(); ++i) {
        tage[i] = TagDerLaenge(k, 3.0 * static_cast<double>(i));
    }
    std::vector<Stundenkurve> kurven;
    for (const Uhrzeit& u : Uhrzeiten(k)) {
        Stundenkurve kurve{u.zeit, u.voll, {}};
        std::vector<Kurvenpunkt> zug;
        const auto abschliessen = [&] {
            if (zug.size() > 1) {
                kurve.zuege.push_back(std::move(zug));
            }
            zug.clear();
        };
        for (int theta = 0; theta <= 360; theta += 3) {
            const double delta = DeklinationDerLaenge(theta, k.Ekliptikschiefe);
            const int tag = tage[static_cast<std::size_t>(theta / 3)];
            const double a = Hoehe(k.Breite, delta, Stundenwinkel(k, u.ortszeit, tag));
            const double r = l * TanGrad(a);
            if (a <= 1 || !(r <= rand * 1.0001)) {
                abschliessen();
                continue;
            }
            if (r < kNahe) {
                continue;
            }
            zug.push_back({{r * CosG(theta), r * SinG(theta)}, delta, tag, theta});
        }
        abschliessen();
        kurven.push_back(std::move(kurve));
    }
    return kurven;
}

} // namespace umbrix::habermel
