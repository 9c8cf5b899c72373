/*
 * Traces the lines of a quadrant dial in millimetres from its apex: date circles, hour curves and,
 * on the stereographic scale, azimuth lines. Stunden turns the configured hour range into a sorted
 * list of times. Verfolgen computes the declination of every third day of the scale once, then for
 * each time finds the sun's altitude on those days and places the point at that altitude on the
 * day's date circle. The circle radius is linear in day or declination on scales 0 and 1 and
 * stereographic on scale 2. Anfuegen cuts curves at the vertical edge and starts a new stroke
 * where a curve leaves the quarter.
 */
#include "dials/quadrant/quadrant_linien.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace umbrix::quadrant {

namespace {

constexpr double kRad = std::numbers::pi / 180;

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

double Schiefe(const Konfig& k) {
    // A finite obliquity of 1 degree or less is replaced by 23.44.
    return Endlich(k.Ekliptikschiefe, 23.44) > 1 ? k.Ekliptikschiefe : 23.44;
}

// Scale parameters that Radius needs: the scale kind, whether the calendar covers the whole year,
// which solstice lies at the rim, the radius, the obliquity and the day numbers of both solstices
// and of the year's end.
struct Skala {
    int skala = 0;
    bool ganzjahr = false;
    bool juniAussen = false;
    double R = 150;
    double eps = 23.44;
    int sommer = 172;
    int winter = 355;
    int ende = 365;
};

// Radius of the date circle of `tag` (declination `delta`) on the scales 0 and 1.
double Radius(const Skala& s, int tag, double delta) {
    if (s.skala == 1) {
        // Declination scale: the radius grows linearly from R/2 at -eps to R at +eps; for example
        // delta = 0 gives 3R/4, which is 112.5 mm for R = 150.
        return ((delta + s.eps) / (2 * s.eps) + 1) * s.R / 2;
    }
    if (s.ganzjahr) {
        // Whole-year calendar: day 1 lies at R/2 and the last day at R, with a linear scale
        // between them.
        return (static_cast<double>(tag - 1) / (s.ende - 1) + 1) * s.R / 2;
    }
    // Half-year calendar: o runs from 0 at the summer solstice to about 1 at 183 days later; the
    // summer solstice lies at R/2, or at R when juniAussen is set.
    const double o = static_cast<double>(tag - s.sommer) / 183;
    return s.juniAussen ? s.R / 2 * (2 - o) : (o + 1) * s.R / 2;
}

// The signs whose start has the declination of ecliptic longitude `laenge` (a multiple of 30): the
// sign that begins there and the one of the same declination on the other half of the year.
std::array<int, 2> Zeichenpaar(int laenge) {
    // The partner sign mirrors the longitude about 90 degrees (540 - laenge keeps the value
    // positive); for example 120 gives Leo (5) and Gemini (3), while 90 gives Cancer with no
    // partner because both results are the same.
    const int a = ((laenge / 30) % 12) + 1;
    const int gegen = (((540 - laenge) % 360) / 30) % 12 + 1;
    return {a, gegen == a ? 0 : gegen};
}

void Abschliessen(Kurve& kurve, std::vector<Kurvenpunkt>& zug) {
    // A stroke of a single point is dropped, and the buffer is cleared in every case so the next
    // stroke starts empty.
    if (zug.size() > 1) {
        kurve.zuege.push_back(std::move(zug));
    }
    zug.clear();
}

bool Drin(const Kurvenpunkt& p) {
    // Points lying on an edge count as inside the quarter.
    return p.p.x >= 0 && p.p.y >= 0;
}

// Adds `p` to the curve; a step that crosses the vertical edge (x = 0) is cut there, unless it runs
// nearly along the edge.
void Anfuegen(Kurve& kurve, std::vector<Kurvenpunkt>& zug, const Kurvenpunkt& p, const Kurvenpunkt* vor) {
    const bool drin = Drin(p);
    // Demanding an x step above 0.05 mm keeps the divisor of the interpolation factor below away
    // from zero.
    if (vor != nullptr && drin != Drin(*vor) && std::abs(p.p.x - vor->p.x) > 0.05) {
        // f is the fraction of the step from vor to p at which x reaches 0; for example vor.x = 2
        // and p.x = -1 give f = 2/3.
        const double f = vor->p.x / (vor->p.x - p.p.x);
        // The cut point takes its date and declination from whichever of the two points lies
        // inside.
        Kurvenpunkt kante = drin ? p : *vor;
        kante.p = {0, vor->p.y + f * (p.p.y - vor->p.y)};
        // The cut point is kept only when it is not above the horizontal edge.
        if (kante.p.y >= 0) {
            zug.push_back(kante);
        }
    }
    if (drin) {
        zug.push_back(p);
    } else {
        // A point outside closes the current stroke, so a curve that leaves the quarter and comes
        // back is drawn as separate strokes.
        Abschliessen(kurve, zug);
    }
}

} // namespace

double Stereoradius(const Linien& lin, double delta) {
    // The radius grows with delta and equals l at the equator.
    return lin.l * std::tan((90 + delta) / 2 * kRad);
}

std::vector<double> Stunden(const Konfig& k) {
    std::vector<double> stunden;
    if (k.HoehenTemporallinien) {
        // Temporal hours are clamped to 0..12, with 1 to 4 steps per hour.
        const int von = std::clamp(k.HoehenTemporalVon, 0, 12);
        const int bis = std::clamp(k.HoehenTemporalBis, 0, 12);
        const int teile = std::clamp(k.HoehenTemporalTakt, 0, 3) + 1;
        for (int h = von; h <= bis; ++h) {
            // The last hour gets only its whole value, so the range 6..8 with Takt 1 gives 6, 6.5,
            // 7, 7.5 and 8.
            for (int w = 0; w < teile && (h < bis || w == 0); ++w) {
                stunden.push_back(h + static_cast<double>(w) / teile);
            }
        }
        return stunden;
    }
    int von = std::clamp(k.ZylStundeVon, 0, 24);
    int bis = std::clamp(k.ZylStundeBis, 0, 24);
    // A range across noon keeps only its longer side, and a tie goes to the afternoon; for example
    // 8..17 becomes 12..17.
    if ((k.Zonenzeit || k.QuadrantZeitgleichung) && von < 12 && bis > 12 && k.Datumsskala != 2) {
        // Forenoon and afternoon curves differ: one quadrant shows one side of noon.
        if (bis - 12 >= 12 - von) {
            von = 12;
        } else {
            bis = 12;
        }
    }
    // ZylStundenTakt is read as a digit character: '0' to '3' give 1 to 4 steps per hour, and any
    // other value is clamped into that range.
    const int teile = std::clamp(k.ZylStundenTakt - '0', 0, 3) + 1;
    for (int h = von; h <= bis; ++h) {
        for (int w = 0; w < teile && (h < bis || w == 0); ++w) {
            stunden.push_back(h + static_cast<double>(w) / teile);
        }
    }
    return stunden;
}

Linien Verfolgen(const Konfig& k, double R, const std::vector<double>& stunden) {
    Linien lin;
    lin.R = R;
    lin.skala = std::clamp(k.Datumsskala, 0, 2);
    // Temporal hours are never traced on the stereographic scale.
    lin.temporal = k.HoehenTemporallinien && lin.skala != 2;
    // A latitude that is not finite becomes 45, and clamping to ±89.99 keeps the poles out of the
    // formulas.
    const double phi = std::clamp(Endlich(k.Breite, 45), -89.99, 89.99);
    // Beyond 65 degrees of latitude the result carries only keineUhr, with no circles or curves.
    if (lin.temporal && std::abs(phi) > 65) {
        lin.keineUhr = true;
        return lin;
    }
    Skala s;
    s.skala = lin.skala;
    s.ganzjahr = k.GanzjahrQuadrant && lin.skala == 0;
    s.juniAussen = k.JuniAussen;
    s.R = R;
    s.eps = Schiefe(k);
    s.sommer = TagImJahr(k.Jahr, 6, 21);
    s.winter = TagImJahr(k.Jahr, 12, 21);
    s.ende = TagImJahr(k.Jahr, 12, 31);
    // g lies 13 mm inside the rim, and l is chosen so that Stereoradius gives exactly g at delta =
    // +eps, because tan(45 - eps/2)·tan(45 + eps/2) = 1.
    lin.g = R - 13;
    lin.l = lin.g * std::tan((90 - s.eps) / 2 * kRad);
    const double lz = Endlich(k.Zonenmeridian, 0);
    // The declination of a day is taken at hour 12 of that day, using the zone meridian lz.
    const auto dekl = [&](int tag) {
        return DeklinationUndZeitgleichung(k.Jahr, Tageswert(tag, 12, lz)).deklination;
    };
    const auto radius = [&](int tag, double delta) {
        return lin.skala == 2 ? Stereoradius(lin, delta) : Radius(s, tag, delta);
    };

    // Date circles.
    if (lin.skala == 0 && s.ganzjahr) {
        // Whole-year calendar: each month gets a circle on the 1st (pen 6, labelled) and on the
        // 16th (pen 1), and one more circle closes the year at 31 December; on this scale the
        // radius ignores declination.
        for (int m = 1; m <= 12; ++m) {
            for (const int d : {1, 16}) {
                const int tag = TagImJahr(k.Jahr, m, d);
                Datumskreis c{radius(tag, 0), d == 1 ? 6 : 1, tag, dekl(tag), {}, {}, 0, 0};
                if (d == 1) {
                    c.beschriftung = "1/" + std::to_string(m);
                }
                lin.kreise.push_back(c);
            }
        }
        lin.kreise.push_back({radius(s.ende, 0), 6, s.ende, dekl(s.ende), "31/12", {}, 0, 0});
    } else if (lin.skala == 0) {
        // Half-year calendar: the 1st, 11th and 21st of June to December that fall between the
        // solstices. Each circle stands for two dates of equal declination, so unless
        // QuadrantZeitgleichung is set the 1st also names the mirror month 13 - m; for example 1/8
        // is paired with 1/5.
        for (int m = 6; m <= 12; ++m) {
            for (const int d : {1, 11, 21}) {
                const int tag = TagImJahr(k.Jahr, m, d);
                if (tag < s.sommer || tag > s.winter) {
                    continue;
                }
                Datumskreis c{radius(tag, 0), d == 1 ? 6 : 8, tag, dekl(tag), {}, {}, 0, 0};
                if (d == 1) {
                    c.beschriftung = "1/" + std::to_string(m);
                    if (!k.QuadrantZeitgleichung) {
                        c.beschriftung2 = "1/" + std::to_string(13 - m);
                    }
                }
                // A solstice circle gets pen 6 and its own date as its label, replacing the month
                // label.
                if (tag == s.sommer || tag == s.winter) {
                    c.stift = 6;
                    c.beschriftung = std::to_string(d) + "/" + std::to_string(m);
                }
                lin.kreise.push_back(c);
            }
        }
    } else {
        // Declination scales: 19 circles, one from every second entry of Deklinationstabelle, so
        // the table must hold at least 37 entries. Every third circle marks a sign boundary, at
        // longitudes 90, 120 and so on up to 270.
        const int n = 18;
        for (int i = 0; i <= n; ++i) {
            const double delta = k.Deklinationstabelle[static_cast<std::size_t>(2 * i)];
            const bool grenze = i % 3 == 0;
            Datumskreis c{radius(0, delta), grenze ? 6 : 8, 0, delta, {}, {}, 0, 0};
            if (grenze) {
                const auto paar = Zeichenpaar(90 + 10 * i);
                c.zeichenSenkrecht = paar[0];
                c.zeichenWaagrecht = paar[1];
            }
            lin.kreise.push_back(c);
        }
    }

    // Hour curves: the points of one time on every third day of the scale.
    const int erster = s.ganzjahr ? 1 : s.sommer;
    // Days are sampled every third day, and the last day is appended so each curve reaches the end
    // of the scale; for example 172..355 gives 172, 175, ..., 352, 355.
    const int letzter = s.ganzjahr ? s.ende : s.winter;
    std::vector<int> tage;
    for (int t = erster; t < letzter; t += 3) {
        tage.push_back(t);
    }
    tage.push_back(letzter);
    std::vector<double> deklinationen;
    deklinationen.reserve(tage.size());
    for (const int t : tage) {
        deklinationen.push_back(dekl(t));
    }
    // Zone time and the equation of time apply only off the stereographic scale; with zone time
    // the site longitude replaces the zone meridian as the reference.
    const bool zone = k.Zonenzeit && lin.skala != 2;
    const bool zgl = k.QuadrantZeitgleichung && lin.skala != 2;
    const double bezug = zone ? Endlich(k.Laenge, 0) : lz;
    for (const double zeit : stunden) {
        Kurve kurve;
        kurve.zeit = zeit;
        // A time counts as a whole hour when it lies within 1e-9 of an integer.
        kurve.voll = std::abs(zeit - std::round(zeit)) < 1e-9;
        std::vector<Kurvenpunkt> zug;
        Kurvenpunkt vor;
        for (std::size_t i = 0; i < tage.size(); ++i) {
            double hoehe = 0;
            double delta = deklinationen[i];
            // With temporal hours the altitude follows from the day's declination; otherwise
            // LageZonenzeit supplies both the altitude and the declination at that moment, and
            // that declination sets the radius.
            if (lin.temporal) {
                hoehe = TemporalStundenwinkel(zeit, delta, phi).hoehe;
            } else {
                const Sonnenlage lage = LageZonenzeit(k.Jahr, tage[i], zeit, lz, bezug, phi, zgl);
                hoehe = lage.hoehe;
                delta = lage.deklination;
            }
            const double r = radius(tage[i], delta);
            // Altitude 0 lies on the vertical edge (x = 0) and altitude 90 on the horizontal edge.
            const Kurvenpunkt p{{r * std::sin(hoehe * kRad), r * std::cos(hoehe * kRad)}, tage[i], delta};
            // The first point has no predecessor, so it can never be cut at the edge.
            Anfuegen(kurve, zug, p, i > 0 ? &vor : nullptr);
            // vor is updated for points outside as well, so the next step can still be cut at the
            // edge.
            vor = p;
        }
        Abschliessen(kurve, zug);
        lin.stunden.push_back(std::move(kurve));
    }

    // Azimuth lines of the stereographic scale, every 15 degrees from the south.
    if (lin.skala == 2 && k.MitAzimut) {
        // Each azimuth line samples 61 declinations across ±eps, and lines at multiples of 45
        // degrees count as full lines.
        const double sp = std::sin(phi * kRad);
        for (int azimut = 0; azimut <= 180; azimut += 15) {
            Kurve kurve;
            kurve.zeit = azimut;
            kurve.voll = azimut % 45 == 0;
            const double ca = std::cos(azimut * kRad) * std::cos(phi * kRad);
            // betrag and beta combine the latitude and azimuth terms, so each declination gives
            // its altitude from a single arcsine.
            const double betrag = std::hypot(sp, ca);
            const double beta = std::atan2(ca, sp) / kRad;
            std::vector<Kurvenpunkt> zug;
            for (int i = 0; i <= 60; ++i) {
                const double delta = -s.eps + 2 * s.eps * i / 60;
                const double q = std::sin(delta * kRad) / betrag;
                // A declination that the sun cannot reach on this azimuth ends the current stroke.
                if (std::abs(q) > 1) {
                    Abschliessen(kurve, zug);
                    continue;
                }
                // sin δ = |(sin φ, cos A·cos φ)|·sin(h - β) has two altitudes; at southern sites (and
                // on the pole side of the sky) the sun stands at the second.
                double hoehe = beta + std::asin(q) / kRad;
                if (hoehe < 0 || hoehe > 90) {
                    // remainder folds the second solution into the range -180..180.
                    hoehe = std::remainder(beta + 180 - std::asin(q) / kRad, 360.0);
                }
                // An altitude outside 0..90 lies outside the quarter and ends the stroke.
                if (hoehe < 0 || hoehe > 90) {
                    Abschliessen(kurve, zug);
                    continue;
                }
                const double r = Stereoradius(lin, delta);
                // Points on azimuth lines carry day 0.
                zug.push_back({{r * std::sin(hoehe * kRad), r * std::cos(hoehe * kRad)}, 0, delta});
            }
            Abschliessen(kurve, zug);
            lin.azimute.push_back(std::move(kurve));
        }
    }
    return lin;
}

} // namespace umbrix::quadrant
