// The planar dials against the sun: for every listed point of an hour line or a figure-eight the
// shadow oracle gives the sun of that day and clock time, and the instrument's shadow tip must fall
// there. The instrument is a nodus on a gnomon normal to the face, or for an umbrella dial the rim of
// a disk at the gnomon's top, on the side away from the sun: parallel to the face on a horizontal or
// vertical umbrella dial, level on a vertical rod over the desk-shaped (inclined) one. So every point
// implies one foot of the gnomon: on a right dial all of them coincide. The sheet's axes are not
// assumed; of the eight ways to lay the sheet on the face the test takes the one that fits, so only
// the physics is checked. Date lines must then see the sun through the instrument at their
// declination: the zodiac boundaries, or the sun's own declination of that day for the lines of the 7th
// and 22nd and for the user's dates. Altitude lines must see the sun through the instrument at their
// altitude, on a day of the year, and the lines of whole-hour day lengths at a declination whose day
// lasts a whole number of hours.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "plot/hpgl.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

namespace o = orakel;

struct Fall {
    const char* name;
    o::Ort ort;
    char typ;           // 'h' horizontal, 'v' vertical, 'i' inclined
    double abweichung;  // the face's azimuth, from south, west positive
    bool wahreOrtszeit; // straight hour lines in local apparent time, else zone apparent time
    bool mittlereOrtszeit = wahreOrtszeit; // figure-eights in local mean time, else zone time
    double neigung = 0;                    // 'i': the face's inclination (0 level, 90 upright)
    double schirm = 0;                     // umbrella disk radius, percent of the gnomon; 0 for none
    char datumswahl = '0'; // date lines: '0' zodiac boundaries, '1' the 7th and 22nd, '2' own dates
};

// The own dates of the cases with `datumswahl` '2', and the labels the dial must give them.
const std::vector<std::string> kEigeneDaten{"01/05    ( 1. May )", "21/03", "15/08  Assumption", "11/11",
                                            "30/01"};
const std::vector<std::string> kEigeneEtiketten{"01.05.", "21.03.", "15.08.", "11.11.", "30.01."};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// The face's outward normal.
o::V3 Normale(const Fall& f) {
    switch (f.typ) {
    case 'v':
        return o::RichtungAus(0, f.abweichung);
    case 'i':
        return o::RichtungAus(90 - f.neigung, f.abweichung);
    default:
        return {0, 0, 1};
    }
}

// The gnomon (and the disk's axis) from the foot: normal to the face, but upright on the desk-shaped
// umbrella dial.
struct Instrument {
    o::V3 n;      // the face
    o::V3 achse;  // gnomon direction
    double G = 0; // gnomon length, mm
    double R = 0; // disk radius, mm
    /// The point the shadow's tip belongs to, from the foot, for the sun `sonne`.
    o::V3 Spitze(o::V3 sonne) const { return o::RandpunktAbgewandt(G * achse, achse, R, sonne); }
    /// The sun whose tip shadow falls on `p` (a point of the face, from the foot).
    o::V3 SonneFuer(o::V3 p) const {
        if (o::Laenge(o::Kreuz(achse, n)) < 1e-9) {
            // The disk parallel to the face: its shadow is the disk moved, the tip R beyond the
            // centre's shadow, straight away from the foot.
            return o::Einheit(G * achse + R * o::Einheit(p) - p);
        }
        // A level disk on an upright rod: the ray past the rim runs straight above the foot, at the
        // height m = G + R·tan(altitude).
        const double d = std::hypot(p.x, p.y);
        const double m = (G * d - R * p.z) / (d - R);
        return o::Einheit(m * o::V3{0, 0, 1} - p);
    }
    /// The tip's shadow on the face, from the foot.
    o::V3 Schatten(o::V3 sonne) const {
        const std::optional<o::V3> p = o::SchattenAufEbene(Spitze(sonne), sonne, {{0, 0, 0}, n});
        return p ? *p : o::V3{1e9, 1e9, 1e9};
    }
};

Instrument InstrumentVon(const Fall& f, double G) {
    const o::V3 n = Normale(f);
    const bool lotrecht = f.typ == 'i' && f.schirm > 0;
    return {n, lotrecht ? o::V3{0, 0, 1} : n, G, f.schirm / 100 * G};
}

struct Probe {
    double x, y; // sheet mm
    o::V3 sonne;
};

struct Rahmen {
    o::V3 ex, ey;
};

// The eight ways to lay the sheet's x and y axes on the face with normal n.
std::array<Rahmen, 8> Rahmen8(o::V3 n) {
    const o::V3 z{0, 0, 1};
    const o::V3 b1 = std::abs(n.z) > 0.99 ? o::V3{1, 0, 0} : o::Einheit(o::Kreuz(z, n));
    const o::V3 b2 = o::Kreuz(n, b1);
    std::array<Rahmen, 8> r;
    const std::array<o::V3, 4> achsen{b1, b2, -1 * b1, -1 * b2};
    for (std::size_t i = 0; i < 4; ++i) {
        r[2 * i] = {achsen[i], o::Kreuz(n, achsen[i])};
        r[2 * i + 1] = {achsen[i], -1 * o::Kreuz(n, achsen[i])};
    }
    return r;
}

// The foot each point implies: the point less the way of the tip's shadow from the foot.
std::vector<std::array<double, 2>> Fuesse(const std::vector<Probe>& proben, const Rahmen& r,
                                          const Instrument& g) {
    std::vector<std::array<double, 2>> f;
    for (const Probe& p : proben) {
        const o::V3 w = g.Schatten(p.sonne);
        f.push_back({p.x - o::Skalar(w, r.ex), p.y - o::Skalar(w, r.ey)});
    }
    return f;
}

std::array<double, 2> Median(std::vector<std::array<double, 2>> f) {
    std::array<double, 2> m{};
    for (std::size_t k = 0; k < 2; ++k) {
        std::nth_element(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(f.size() / 2), f.end(),
                         [k](const auto& a, const auto& b) { return a[k] < b[k]; });
        m[k] = f[f.size() / 2][k];
    }
    return m;
}

double Streuung(const std::vector<std::array<double, 2>>& f, std::array<double, 2> m) {
    double s = 0;
    for (const auto& p : f) {
        s = std::max(s, std::hypot(p[0] - m[0], p[1] - m[1]));
    }
    return s;
}

class PlanarOrakel : public testing::TestWithParam<Fall> {};

TEST_P(PlanarOrakel, EveryPointIsTheShadowTipOfItsMoment) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = f.typ;
    k.Inklination = f.typ == 'v' ? 90 : f.neigung;
    k.Schirmuhr = f.schirm > 0;
    k.Scheibenradius = f.schirm;
    k.Breite = f.ort.breite;
    k.Laenge = f.ort.laenge;
    k.Zonenmeridian = f.ort.zonenmeridian;
    SetzeWandabweichung(k, f.abweichung);
    k.WahreOrtszeit = f.wahreOrtszeit;
    k.MittlereOrtszeit = f.mittlereOrtszeit;
    k.StundenAn = true;
    k.ZglAn = true;
    k.BabylonAn = true;
    k.ItalienAn = true;
    k.TemporalAn = true;
    k.TemporalVerlaengern = true;
    k.HoeheAn = true;
    k.HoeheVon = 10;
    k.HoeheBis = 80;
    k.HoeheTakt = 1;
    k.GanzzahligeDauer = true;
    k.Datumslinienwahl = f.datumswahl;
    k.EigeneDatumslinien = kEigeneDaten;
    k.Gnomonhoehe = 40;
    k.Zoom = 1;
    test::RueckfragenAttrappe rf;
    DatumslinienBilden(k, rf);
    const test::Punktzeilen liste = test::PunktlisteVon(k, rf, true); // off the sheet too: whole lines
    ASSERT_TRUE(liste.gebaut);
    EXPECT_TRUE(rf.meldungen.empty());
    const Instrument g = InstrumentVon(f, 40);
    const o::V3 n = g.n;
    // An umbrella dial's figure-eights keep the clock of its straight lines.
    const bool mittelOrtszeit = f.schirm > 0 ? f.wahreOrtszeit : f.mittlereOrtszeit;
    // A line cut at the sheet's edge ends on the chord between two samples.
    const auto amRand = [](const o::Listenzeile& z) {
        const double breite = static_cast<double>(kPlotfensterBreite) / kPlotterEinheitenProMm;
        const double hoehe = static_cast<double>(kPlotfensterHoehe) / kPlotterEinheitenProMm;
        return std::abs(z.x) < 0.01 || std::abs(z.y) < 0.01 || std::abs(z.x - breite) < 0.01 ||
               std::abs(z.y - hoehe) < 0.01;
    };
    std::vector<Probe> proben;
    std::vector<o::Listenzeile> daten, gezaehlt;
    for (const o::Listenzeile& z : liste.zeilen) {
        if (z.familie == "date" || z.familie == "altitude" || z.familie == "daylength") {
            daten.push_back(z);
        }
        if ((z.familie == "babylonian" || z.familie == "italian" || z.familie == "temporal") && !amRand(z)) {
            gezaehlt.push_back(z);
        }
        if ((z.familie != "hour" && z.familie != "mean") || !z.tag || !z.zeit || amRand(z)) {
            continue;
        }
        const bool mittel = z.familie == "mean";
        const bool ortszeit = mittel ? mittelOrtszeit : f.wahreOrtszeit;
        const o::Uhrzeit uhr = ortszeit ? (mittel ? o::Uhrzeit::MittlereOrtszeit : o::Uhrzeit::WahreOrtszeit)
                                        : (mittel ? o::Uhrzeit::Zonenzeit : o::Uhrzeit::WahreZonenzeit);
        const o::Sonnenstand s = o::Sonne(k.Jahr, *z.tag, o::Weltzeit(f.ort, uhr, *z.zeit));
        const o::V3 sonne = o::Sonnenrichtung(
            s.deklination, o::Stundenwinkel(f.ort, uhr, *z.zeit, s.zeitgleichung_min), f.ort.breite);
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " day " + std::to_string(*z.tag));
        EXPECT_GT(sonne.z, 0);
        EXPECT_GT(o::Skalar(sonne, n), 0) << "the face is in its own shadow";
        EXPECT_NEAR(*z.deklination, s.deklination, 0.02);
        proben.push_back({z.x, z.y, sonne});
    }
    ASSERT_GT(proben.size(), 200u);
    double beste = 1e9;
    Rahmen rahmen{};
    std::array<double, 2> fuss{};
    for (const Rahmen& r : Rahmen8(n)) {
        const auto fuesse = Fuesse(proben, r, g);
        const auto m = Median(fuesse);
        const double s = Streuung(fuesse, m);
        if (s < beste) {
            beste = s;
            rahmen = r;
            fuss = m;
        }
    }
    // A listed point on the face, from the foot.
    const auto aufFlaeche = [&](double x, double y) {
        return (x - fuss[0]) * rahmen.ex + (y - fuss[1]) * rahmen.ey;
    };
    // Far from the foot a shadow runs long: the check is the angle between the sun and the way from
    // the point to the tip.
    double winkel = 0;
    for (const Probe& p : proben) {
        const o::V3 zurSpitze = o::Einheit(g.Spitze(p.sonne) - aufFlaeche(p.x, p.y));
        winkel = std::max(winkel, std::acos(std::clamp(o::Skalar(zurSpitze, p.sonne), -1.0, 1.0)) / o::kGrad);
    }
    // Local time takes the declination at the reading's moment as if it were zone time: up to
    // 0.015 degrees off where the site lies far from its zone meridian.
    EXPECT_LT(winkel, 0.02) << "degrees between the sun and the tip seen from a point";
    EXPECT_LT(beste, 1.0) << "mm between the feet the points imply";
    // Hours counted from sunrise or sunset (the day's noon declination, the geometric horizon):
    // Babylonian hours after the rise, Italian ones before the set, at the sun's declination of that
    // moment; temporal hours split the day arc of the noon declination into twelve, beyond the
    // solstices also for declinations the sun never has.
    ASSERT_FALSE(gezaehlt.empty());
    const double phi = f.ort.breite;
    const auto bogen = [phi](double delta) {
        return std::acos(std::clamp(-std::tan(phi * o::kGrad) * std::tan(delta * o::kGrad), -1.0, 1.0)) /
               o::kGrad;
    };
    for (const o::Listenzeile& z : gezaehlt) {
        ASSERT_TRUE(z.zeit && z.deklination);
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " at " + std::to_string(*z.deklination) + " deg");
        const double mittag =
            z.tag ? o::Sonne(k.Jahr, *z.tag, 12 + f.ort.zonenmeridian / 15).deklination : *z.deklination;
        double H = 0;
        double delta = mittag;
        if (z.familie == "temporal") {
            ASSERT_TRUE(z.tag || std::abs(*z.deklination) >= k.Ekliptikschiefe - 1e-3);
            EXPECT_NEAR(*z.deklination, mittag, 0.02);
            H = (*z.zeit - 6) * bogen(mittag) / 6;
        } else {
            ASSERT_TRUE(z.tag);
            H = z.familie == "babylonian" ? 15 * *z.zeit - bogen(mittag)
                                          : bogen(mittag) - 15 * (24 - *z.zeit);
            delta = o::Sonne(k.Jahr, *z.tag, 12 + (H + f.ort.laenge) / 15).deklination;
            EXPECT_NEAR(*z.deklination, delta, 0.02);
        }
        const o::V3 sonne = o::Sonnenrichtung(delta, H, phi);
        EXPECT_GT(sonne.z, 0);
        EXPECT_GT(o::Skalar(sonne, n), 0) << "the face is in its own shadow";
        const o::V3 zurSpitze = o::Einheit(g.Spitze(sonne) - aufFlaeche(z.x, z.y));
        EXPECT_LT(std::acos(std::clamp(o::Skalar(zurSpitze, sonne), -1.0, 1.0)) / o::kGrad, 0.02);
    }
    // Date, altitude and day-length lines: the sun seen from each point past the tip.
    const o::V3 pol{0, o::CosG(f.ort.breite), o::SinG(f.ort.breite)};
    const int fruehling = 31 + (k.Jahr % 4 == 0 ? 29 : 28) + 21;
    const int herbst = fruehling + 186; // 23 September
    std::array<int, 3> familien{};
    std::vector<std::string> hoehen;
    for (const o::Listenzeile& z : daten) {
        SCOPED_TRACE(z.familie + " " + z.beschriftung);
        const o::V3 sonne = g.SonneFuer(aufFlaeche(z.x, z.y));
        const double deklination = std::asin(o::Skalar(sonne, pol)) / o::kGrad;
        EXPECT_GT(std::asin(sonne.z) / o::kGrad, -0.01) << "the sun is down";
        EXPECT_GT(o::Skalar(sonne, n), 0) << "the face is in its own shadow";
        if (z.familie == "altitude") {
            ++familien[1];
            hoehen.push_back(z.beschriftung);
            EXPECT_NEAR(std::asin(sonne.z) / o::kGrad, std::stod(z.beschriftung), 0.01);
            EXPECT_LE(std::abs(deklination), k.Ekliptikschiefe + 0.05) << "a sun no day of the year has";
            continue;
        }
        ASSERT_TRUE(z.deklination);
        EXPECT_NEAR(deklination, *z.deklination, 0.01);
        if (z.familie == "daylength") {
            ++familien[2];
            const double stunden = 2 * o::Halbbogen(*z.deklination, f.ort.breite) / 15;
            EXPECT_NEAR(stunden, std::round(stunden), 0.005) << "hours of daylight";
            continue;
        }
        ++familien[0];
        if (f.datumswahl == '0') {
            continue;
        }
        ASSERT_TRUE(z.tag);
        if (f.datumswahl == '1') {
            const int monat = std::stoi(z.beschriftung.substr(3, 2));
            EXPECT_TRUE(z.beschriftung.substr(0, 3) == " 7." || z.beschriftung.substr(0, 3) == "22.");
            EXPECT_TRUE(monat >= 6 && monat <= 12);
        } else {
            EXPECT_NE(std::find(kEigeneEtiketten.begin(), kEigeneEtiketten.end(), z.beschriftung),
                      kEigeneEtiketten.end());
        }
        if (*z.tag == fruehling || *z.tag == herbst) {
            EXPECT_NEAR(*z.deklination, 0, 1e-6) << "the equinox line";
            continue;
        }
        // The sun's declination at some moment of that day at the site.
        const double morgens = o::Sonne(k.Jahr, *z.tag, f.ort.zonenmeridian / 15).deklination;
        const double abends = o::Sonne(k.Jahr, *z.tag, 24 + f.ort.zonenmeridian / 15).deklination;
        EXPECT_GE(*z.deklination, std::min(morgens, abends) - 0.01) << "day " << *z.tag;
        EXPECT_LE(*z.deklination, std::max(morgens, abends) + 0.01) << "day " << *z.tag;
    }
    // On a level face every altitude the sun reaches on some day of the year has its line; between
    // the tropics that includes altitudes above the noon sun of the longest day.
    if (f.typ == 'h') {
        const double hoechste = 90 - std::max(0.0, std::abs(f.ort.breite) - k.Ekliptikschiefe);
        for (double h = 10; h <= std::min(80.0, hoechste); h += 5) {
            const std::string etikett = std::to_string(static_cast<int>(h)) + ".0";
            EXPECT_TRUE(std::find(hoehen.begin(), hoehen.end(), etikett) != hoehen.end()) << "altitude " << h;
        }
    }
    EXPECT_GT(familien[0], 0) << "date lines";
    EXPECT_GT(familien[1], 0) << "altitude lines";
    EXPECT_GT(familien[2], 0) << "day-length lines";
}

INSTANTIATE_TEST_SUITE_P(
    Orte, PlanarOrakel,
    testing::Values(Fall{"HorizontalNord47Ortszeit", {47.25, -9.6, -15}, 'h', 0, true},
                    Fall{"HorizontalSued34Zonenzeit", {-33.9, -151.2, -150}, 'h', 0, false, false, 0, 0, '1'},
                    Fall{"HorizontalTropen10", {10, 76, 75}, 'h', 0, false},
                    Fall{"HorizontalNord65", {65, -25, -15}, 'h', 0, true, true, 0, 0, '2'},
                    Fall{"SuedwandNord47", {47.25, -9.6, -15}, 'v', 0, false, false, 0, 0, '2'},
                    Fall{"WandAbweichendNord47", {47.25, -9.6, -15}, 'v', -30, true},
                    Fall{"NordwandSued34", {-33.9, -151.2, -150}, 'v', 180, false},
                    Fall{"WestwandSued65", {-65, 60, 60}, 'v', 90, true, true, 0, 0, '1'},
                    Fall{"GeneigtNord47", {47.25, -9.6, -15}, 'i', 0, true, false, 30},
                    Fall{"GeneigtAbweichendNord47", {47.25, -9.6, -15}, 'i', 35, false, true, 60, 0, '2'},
                    Fall{"UeberhaengendNord47", {47.25, -9.6, -15}, 'i', -20, true, true, 120, 0, '1'},
                    Fall{"GeneigtSued34", {-33.9, -151.2, -150}, 'i', 160, false, false, 50},
                    Fall{"GeneigtTropen10", {10, 76, 75}, 'i', -60, true, false, 20, 0, '1'},
                    Fall{"GeneigtNord65", {65, -25, -15}, 'i', 10, false, true, 75},
                    Fall{"GeneigtSued65", {-65, 60, 60}, 'i', 180, true, true, 40, 0, '2'},
                    Fall{"SchirmHorizontalNord47", {47.25, -9.6, -15}, 'h', 0, true, false, 0, 30},
                    Fall{"SchirmHorizontalSued34", {-33.9, -151.2, -150}, 'h', 0, false, true, 0, 50},
                    Fall{"SchirmHorizontalTropen10", {10, 76, 75}, 'h', 0, false, false, 0, 20, '2'},
                    Fall{"SchirmWandNord47", {47.25, -9.6, -15}, 'v', 20, false, true, 0, 25},
                    Fall{"SchirmWandSued65", {-65, 60, 60}, 'v', 160, true, true, 0, 40, '2'},
                    Fall{"SchirmPultNord47", {47.25, -9.6, -15}, 'i', 0, true, true, 30, 30},
                    Fall{"SchirmPultAbweichendNord65", {65, -25, -15}, 'i', -25, false, false, 45, 20},
                    Fall{"SchirmPultSued34", {-33.9, -151.2, -150}, 'i', 180, true, false, 35, 40, '1'}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
