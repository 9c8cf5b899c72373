/*
 * Traces the Sawyer dial once into plain coordinates. SawyerPunkt intersects an hour line through
 * the centre d above O with the circle of radius g·cot(altitude) that the shadow tip runs on, and
 * Verfolgen builds every date curve and hour segment from it. Verfolgen first clamps the settings
 * into Linien and returns with no lines when ZuFlach holds. Otherwise it fills a per-day table of
 * declination and equation of time for the configured year. Date lines come from the zodiac
 * declinations or from fixed days of each month; hour segments run between the solstice
 * declinations as straight samples or, in mode 2, as half figure-eights.
 */
#include "dials/quadrant/sawyer_linien.h"

#include "astro/zeitbasis.h"
#include "dials/quadrant/sawyer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace umbrix {

namespace {

constexpr double kRad = std::numbers::pi / 180;
// Beyond this distance from O (mm) a point belongs to no sheet.
constexpr double kGrenze = 3000;

// Lets a NaN or infinite setting take the given default instead of reaching the clamps and
// trigonometry below.
double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

} // namespace

Schattenspitze SawyerPunkt(double g, double d, double alpha, double phi, double tau, double delta) {
    Schattenspitze s;
    const double sinA = std::sin(phi * kRad) * std::sin(delta * kRad) +
                        std::cos(phi * kRad) * std::cos(delta * kRad) * std::cos(15 * tau * kRad);
    // The negated comparison also sends a NaN altitude to the default Nacht result.
    if (!(sinA > 1e-9)) {
        return s;
    }
    const double r = g * std::sqrt(std::max(0.0, 1 - sinA * sinA)) / sinA; // g·cot(altitude)
    const double t = std::tan(alpha * tau * kRad);
    // x = (d - y)·t on the hour line and x² + y² = r² on the shadow's circle; the point farther from
    // the centre is the one the shadow reaches.
    const double diskriminante = r * r * (t * t + 1) - d * d * t * t;
    s.art = Schattenspitze::Art::Unerreichbar;
    if (diskriminante < 0) {
        return s;
    }
    // At noon t = 0, so the discriminant is r², y = -r and the point becomes (0, -r): the tip
    // straight below O.
    const double y = (d * t * t - std::sqrt(diskriminante)) / (t * t + 1);
    // Both the point and the circle must lie within kGrenze; the negated test also rejects NaN,
    // and the result then stays Unerreichbar.
    if (!(std::abs(y) <= kGrenze) || r > kGrenze) {
        return s;
    }
    s.art = Schattenspitze::Art::Punkt;
    s.p = {(d - y) * t, y};
    return s;
}

namespace sawyer {

// A non-finite latitude is read as 0 and so counts as too flat; 28.9 or -28.9 give true, 29 gives
// false.
bool ZuFlach(const Konfig& k) {
    return !(std::abs(Endlich(k.Breite, 0)) >= 29);
}

int Art(const Konfig& k) {
    return std::clamp(k.SawyerArt, 0, 3);
}

namespace {

// Declination and equation of time per day number 1..365 or 1..366; TageBilden replaces both
// solstice defaults with the day numbers of June 21 and December 21 of the year.
struct Tagestabelle {
    std::vector<DeklZgl> tage; // [0] unused
    int sommer = 172;
    int winter = 355;
};

Tagestabelle TageBilden(const Konfig& k) {
    Tagestabelle t;
    const int jahr = k.Jahr;
    // The year's length in days, taken as the day number of December 31.
    const int n = TagImJahr(jahr, 12, 31);
    t.tage.resize(static_cast<std::size_t>(n) + 1);
    for (int d = 1; d <= n; ++d) {
        t.tage[static_cast<std::size_t>(d)] =
            DeklinationUndZeitgleichung(jahr, Tageswert(d, 12, Endlich(k.Zonenmeridian, 0)));
    }
    t.sommer = TagImJahr(jahr, 6, 21);
    t.winter = TagImJahr(jahr, 12, 21);
    return t;
}

// Days of the date lines that are not zodiac boundaries: the 6th and 21st or the 1st, 11th and 21st.
std::vector<int> Datumstage(const Konfig& k) {
    std::vector<int> tage;
    // The 0 in wahl2 is skipped below, so any setting other than 3 gives 24 days a year and 3
    // gives 36.
    const std::array<int, 3> wahl2{6, 21, 0};
    const std::array<int, 3> wahl3{1, 11, 21};
    const auto& wahl = k.SawyerDatumslinien == 3 ? wahl3 : wahl2;
    for (int m = 1; m <= 12; ++m) {
        for (const int d : wahl) {
            if (d > 0) {
                tage.push_back(TagImJahr(k.Jahr, m, d));
            }
        }
    }
    return tage;
}

} // namespace

Linien Verfolgen(const Konfig& k) {
    Linien L;
    // Zoom scales only g and d; a zero or negative zoom counts as 1.
    const double zoom = Endlich(k.Zoom, 1) > 0 ? std::clamp(k.Zoom, 1e-3, 1e3) : 1;
    L.g = std::clamp(Endlich(k.Gnomonhoehe, 35), 1.0, 500.0) * zoom;
    L.d = std::clamp(Endlich(k.DatumslinienZentrum, 90), 0.0, 900.0) * zoom;
    L.alpha = std::clamp(Endlich(k.StundenlinienWinkel, 5), 0.5, 15.0);
    L.phi = std::clamp(Endlich(k.Breite, 45), -89.9, 89.9);
    // An obliquity of 1 degree or less falls back to 23.44.
    L.eps = Endlich(k.Ekliptikschiefe, 23.44) > 1 ? k.Ekliptikschiefe : 23.44;
    // The clamped parameters are already set, so a too-flat dial still reports them, but stunden
    // and daten stay empty.
    if (ZuFlach(k)) {
        return L;
    }
    const int art = Art(k);
    L.mittlereZeit = art >= 2;
    const Tagestabelle tab = TageBilden(k);
    // South of the equator sued is -1, so the local summer has negative declination and the
    // solstice days swap roles below.
    const double sued = L.phi < 0 ? -1 : 1;
    // Summer and winter as the site has them.
    const double sommerDekl = sued * L.eps;
    // Zone time only (mode 1): a zone meridian of 15 and longitude 10 give c = 1/3 h, so the line
    // for clock time t is traced at hour angle t + 1/3.
    const double c = art == 1 ? (Endlich(k.Zonenmeridian, 0) - Endlich(k.Laenge, 0)) / 15 : 0;

    // Date lines.
    if (k.SawyerDatumslinien <= 1) {
        // Entries 1..7 of Tierkreisdeklination, from the winter solstice up.
        for (int i = 1; i <= 7; ++i) {
            Datum d;
            d.deklination = k.Tierkreisdeklination[static_cast<std::size_t>(i)];
            d.zeichen = i;
            L.daten.push_back(d);
        }
    } else {
        for (const int tag : Datumstage(k)) {
            Datum d;
            d.tag = tag;
            d.deklination = tab.tage[static_cast<std::size_t>(tag)].deklination;
            L.daten.push_back(d);
        }
    }
    for (Datum& d : L.daten) {
        // Half the day length in hours, acos(-tan φ tan δ)/15; the clamp gives 12 under a midnight
        // sun and 0 in polar night.
        const double h0 =
            std::acos(std::clamp(-std::tan(L.phi * kRad) * std::tan(d.deklination * kRad), -1.0, 1.0)) /
            kRad / 15;
        std::vector<Punkt> zug;
        // Steps of 0.1 h with the outermost clamped onto ±h0, so each curve ends at sunrise and
        // sunset: h0 = 7.25 gives 73 steps, and i = ±73 lands on ±7.25 instead of ±7.3.
        const int schritte = static_cast<int>(std::ceil(h0 / 0.1));
        for (int i = -schritte; i <= schritte; ++i) {
            const double tau = std::clamp(i * 0.1, -h0, h0);
            // Hour lines within 0.1 degree of horizontal are not tried, because the tangent in
            // SawyerPunkt grows without bound there.
            const Schattenspitze s = std::abs(L.alpha * tau) <= 89.9
                                         ? SawyerPunkt(L.g, L.d, L.alpha, L.phi, tau, d.deklination)
                                         : Schattenspitze{};
            if (s.art == Schattenspitze::Art::Punkt) {
                zug.push_back(s.p);
            } else if (!zug.empty()) {
                d.zuege.push_back(std::move(zug));
                zug.clear();
            }
        }
        if (!zug.empty()) {
            d.zuege.push_back(std::move(zug));
        }
    }

    // Hour segments.
    const double h0s =
        std::acos(std::clamp(-std::tan(std::abs(L.phi) * kRad) * std::tan(L.eps * kRad), -1.0, 1.0)) / kRad;
    // h0s is half the longest day in degrees; φ = 50 and ε = 23.44 give acos(-0.517) ≈ 121.1, so n
    // = 8 and the loop runs from -9 to 9, one hour past each side.
    const int n = static_cast<int>(h0s / 15);
    // A character digit: '0'..'3' give 1..4 parts per hour, other characters are clamped into that
    // range.
    const int teile = std::clamp(k.ZylStundenTakt - '0', 0, 3) + 1;
    const auto zgl = [&](int tag) { return tab.tage[static_cast<std::size_t>(tag)].zeitgleichung / 15; };
    for (int h = -(n + 1); h <= n + 1; ++h) {
        // Subdivisions run forward from h, so the outer hour n + 1 gets its full line only.
        for (int w = 0; w < teile && (h <= n || w == 0); ++w) {
            Stunde st;
            st.t = h + static_cast<double>(w) / teile;
            st.voll = w == 0;
            st.zeit = 12 + st.t;
            // Appends the point for hour angle tau and declination delta to st.punkte and reports
            // whether there was one.
            const auto punkt = [&](double tau, double delta, std::optional<int> tag) {
                if (std::abs(L.alpha * tau) > 89.9) {
                    return false;
                }
                const Schattenspitze s = SawyerPunkt(L.g, L.d, L.alpha, L.phi, tau, delta);
                // Only misses with the sun more than 2 degrees up mark the dial; lower suns are
                // ignored.
                if (s.art == Schattenspitze::Art::Unerreichbar && std::abs(L.alpha * tau) < 89) {
                    // Sun up but the line passes the circle: the hour stays incomplete.
                    const double sinA =
                        std::sin(L.phi * kRad) * std::sin(delta * kRad) +
                        std::cos(L.phi * kRad) * std::cos(delta * kRad) * std::cos(15 * tau * kRad);
                    L.mangelhaft = L.mangelhaft || sinA > std::sin(2 * kRad);
                }
                if (s.art != Schattenspitze::Art::Punkt) {
                    return false;
                }
                st.punkte.push_back({s.p, delta, tag});
                return true;
            };
            if (art == 2) {
                // Half a figure-eight: mean time from the winter to the summer solstice.
                const int jahresende = TagImJahr(k.Jahr, 12, 31);
                // Every third day from the winter solstice, wrapping past December 31, with the
                // step capped to land on the summer solstice: 355, 172 and 365 days cap i at 182,
                // giving 537 - 365 = 172 and the break.
                for (int i = 0;; i += 3) {
                    int tag = tab.winter + std::min(i, jahresende - tab.winter + tab.sommer);
                    if (tag > jahresende) {
                        tag -= jahresende;
                    }
                    const DeklZgl& dz = tab.tage[static_cast<std::size_t>(tag)];
                    // Each day's point is shifted by its equation of time divided by 15; days
                    // without a point are simply left out.
                    punkt(st.t + dz.zeitgleichung / 15, dz.deklination, tag);
                    if (tag == tab.sommer) {
                        break;
                    }
                }
                // The loop ran from December to June, which is summer to winter in the south, so
                // reversing keeps the winter-to-summer order.
                if (sued < 0) {
                    std::reverse(st.punkte.begin(), st.punkte.end());
                }
            } else {
                // A straight segment on its line: the solstice ends, or where the sun is up and the
                // shadow reaches the line (mean time: each end shifted by its solstice's equation).
                const double tw = art == 3 ? st.t + zgl(sued > 0 ? tab.winter : tab.sommer) : st.t + c;
                const double ts = art == 3 ? st.t + zgl(sued > 0 ? tab.sommer : tab.winter) : st.t + c;
                constexpr int kSchritte = 60;
                std::vector<Stundenpunkt> alle;
                for (int i = 0; i <= kSchritte; ++i) {
                    const double q = static_cast<double>(i) / kSchritte;
                    // 61 declinations from the local winter solstice to the summer one, with tau
                    // interpolated between the ends; north with ε = 23.44, q = 0.5 gives the
                    // equinox, 0.
                    const double delta = -sommerDekl + 2 * sommerDekl * q;
                    // The solstice ends carry their days (the mean-time shift belongs to them).
                    std::optional<int> tag;
                    if (art == 3 && (i == 0 || i == kSchritte)) {
                        tag = (i == 0) == (sued > 0) ? tab.winter : tab.sommer;
                    }
                    // punkt adds at most one point, which is copied out before st.punkte is
                    // cleared for the next sample.
                    if (punkt(tw + (ts - tw) * q, delta, tag)) {
                        alle.push_back(st.punkte.back());
                    }
                    st.punkte.clear();
                }
                if (art == 3) {
                    // Straight between the first and the last point the shadow reaches.
                    if (!alle.empty()) {
                        st.punkte = {alle.front(), alle.back()};
                    }
                } else {
                    st.punkte = std::move(alle);
                }
            }
            // An hour with fewer than two reached points is dropped entirely.
            if (st.punkte.size() < 2) {
                continue;
            }
            const Punkt a = st.punkte.front().p;
            // Direction seen from the centre (0, d): a first point at (10, d - 10) gives 45
            // degrees.
            st.richtung = std::atan2(a.x, L.d - a.y) / kRad;
            if (L.mittlereZeit) {
                // Mean time: the hour's own points carry their dates (the solstices on straight lines).
                for (const Stundenpunkt& p : st.punkte) {
                    if (p.tag) {
                        st.treffer.push_back(p);
                    }
                }
            } else {
                // Where the hour meets the date lines.
                for (const Datum& d : L.daten) {
                    // Crossings use the same hour angle as the straight line; zodiac boundaries
                    // carry no day.
                    const double tau = st.t + c;
                    const Schattenspitze s = std::abs(L.alpha * tau) <= 89.9
                                                 ? SawyerPunkt(L.g, L.d, L.alpha, L.phi, tau, d.deklination)
                                                 : Schattenspitze{};
                    if (s.art == Schattenspitze::Art::Punkt) {
                        st.treffer.push_back(
                            {s.p, d.deklination, d.tag > 0 ? std::optional<int>(d.tag) : std::nullopt});
                    }
                }
            }
            L.stunden.push_back(std::move(st));
        }
    }
    return L;
}

} // namespace sawyer
} // namespace umbrix
