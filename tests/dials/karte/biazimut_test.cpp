/*
 * Checks the geometry of the biazimuthal dial and the files it writes. Biazimutal fills a
 * configuration for two places, and Einrichten turns it into a Biazimutgeometrie on a sheet 1000
 * units wide. That geometry is first asked for images of places: the hour line and date line of a
 * moment must cross at the image of the sub-solar point, azimuths seen from both foci must be
 * kept, and great circles must stay straight. The drawing, the HPGL stream and the point list are
 * then checked for refusals with their messages, for coordinates that are never non-finite, for
 * the header and pens of the plot, and for the order of the list.
 */
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/karte/biazimut_geometrie.h"
#include "dials/karte/biazimut_linien.h"
#include "dials/karte/biazimutuhr.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <sstream>

namespace umbrix {
namespace {

// Places, west longitudes positive.
constexpr Erdpunkt kBerlin{52.52, -13.40};
constexpr Erdpunkt kMadrid{40.42, 3.70};
constexpr Erdpunkt kKapstadt{-33.92, -18.42};
constexpr Erdpunkt kPerth{-31.95, -115.86};

// Expert-mode dial of type 'c' with A and B as given and longitudes west positive, so a zone
// meridian of -15 lies 15 degrees east. Scale 150 and hours 6 to 18; every other field keeps its
// KonfigStart value.
Konfig Biazimutal(Erdpunkt a, Erdpunkt b, double zonenmeridian) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'c';
    k.Expertenmodus = true;
    k.Breite = a.breite;
    k.Laenge = a.laenge;
    k.Zonenmeridian = zonenmeridian;
    k.BreiteB = b.breite;
    k.LaengeB = b.laenge;
    k.Skalierung = 150;
    k.Zoom = 1;
    k.ZylStundeVon = 6;
    k.ZylStundeBis = 18;
    return k;
}

// The sheet of the tests: 1000 units wide, so that 1 mm of the printed sheet is 1000/280 units.
constexpr double kMm = 1000.0 / 280;

// The sheet has the width 1000 that kMm assumes. A refusal or any message fails the calling test,
// while a default geometry is still returned so that the test can run to its end.
Biazimutgeometrie Einrichten(const Konfig& k) {
    test::RueckfragenAttrappe antworten;
    const std::optional<Biazimutgeometrie> g = BiazimutEinrichten(k, {1000, {500, 600}}, antworten);
    EXPECT_TRUE(g.has_value());
    EXPECT_TRUE(antworten.meldungen.empty());
    return g.value_or(Biazimutgeometrie{});
}

// Maps an angle into [-pi, pi], so two bearings a whole turn apart compare as equal.
double Winkelrest(double a) {
    return std::remainder(a, 2 * kPi);
}

// Azimuth of q seen from a, from north towards east, radians (spherical trigonometry).
double Azimut(Erdpunkt a, Erdpunkt q) {
    const double pa = a.breite * kGrad;
    const double pq = q.breite * kGrad;
    // Longitudes are west positive, so a.laenge - q.laenge is q's longitude east of a. For Berlin
    // (-13.40) and Madrid (3.70) this is -17.1 degrees, and Madrid then has a negative azimuth,
    // west of north.
    const double ost = (a.laenge - q.laenge) * kGrad; // east of a
    return std::atan2(std::sin(ost) * std::cos(pq),
                      std::cos(pa) * std::sin(pq) - std::sin(pa) * std::cos(pq) * std::cos(ost));
}

// Where two polylines cross; nothing when they do not.
std::optional<Punkt> Schnitt(const std::vector<Biazimutpunkt>& a, const std::vector<Biazimutpunkt>& b) {
    // Returns the first crossing found, going through a's segments in order and through b's within
    // each. The point lies on segment a at parameter t and on segment b at parameter u, and both
    // must fall in [0, 1].
    for (std::size_t i = 1; i < a.size(); ++i) {
        for (std::size_t j = 1; j < b.size(); ++j) {
            const Punkt p = a[i - 1].p, r{a[i].p.x - p.x, a[i].p.y - p.y};
            const Punkt q = b[j - 1].p, s{b[j].p.x - q.x, b[j].p.y - q.y};
            const double n = r.x * s.y - r.y * s.x;
            // Parallel or zero-length segments have no single crossing and are skipped.
            if (std::fabs(n) < 1e-15) {
                continue;
            }
            const double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / n;
            const double u = ((q.x - p.x) * r.y - (q.y - p.y) * r.x) / n;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
                return Punkt{p.x + t * r.x, p.y + t * r.y};
            }
        }
    }
    return std::nullopt;
}

// One moment on the dial. At that moment the clock reads stunde o'clock, on day tag of month
// monat, and the zone meridian is west positive.
struct Zeitfall {
    const char* name;
    Erdpunkt a;
    Erdpunkt b;
    double zonenmeridian;
    int artA; // 0 horizontal, 1 vertical, 2 inclining
    double wand;
    double inklination;
    bool zonenzeit;
    bool uhrVonB;
    int monat;
    int tag;
    int stunde; // the hour line drawn for that moment
};

// The zone meridians -15 and -30 are the 15 and 30 degree east zones of the two pairs. Only the
// Berlin cases set a wall or a slope.
const Zeitfall kZeitfaelle[] = {
    {"Berlin-Madrid, apparent time of A, June", kBerlin, kMadrid, -15, 0, 0, 0, false, false, 6, 10, 10},
    {"Berlin-Madrid, zone time, March", kBerlin, kMadrid, -15, 0, 0, 0, true, false, 3, 2, 15},
    {"Berlin-Madrid, clock of B, November", kBerlin, kMadrid, -15, 0, 0, 0, false, true, 11, 20, 13},
    {"vertical A in Berlin, wall 20 deg west", kBerlin, kMadrid, -15, 1, 20, 0, false, false, 8, 5, 14},
    {"inclining A in Berlin", kBerlin, kMadrid, -15, 2, -10, 50, true, false, 9, 30, 11},
    {"Cape Town-Perth, apparent time of A, January", kKapstadt, kPerth, -30, 0, 0, 0, false, false, 1, 15, 9},
    {"Cape Town-Perth, zone time, July", kKapstadt, kPerth, -30, 0, 0, 0, true, false, 7, 4, 11},
};

// The sub-solar point at the moment the dial's clock shows `stunde`: the sun's declination and
// equation of time of the core, the hour angle from the clock's meridian.
Erdpunkt Unterpunkt(const Zeitfall& f, int jahr) {
    const int tag = TagImJahr(jahr, f.monat, f.tag);
    // The clock's meridian (west positive) and its apparent time.
    const double meridian = f.zonenzeit ? f.zonenmeridian : (f.uhrVonB ? f.b.laenge : f.a.laenge);
    // Zone time of the moment: apparent time of the clock's meridian minus the equation of time,
    // moved from that meridian to the zone's; found by a few rounds.
    double zonenzeit = f.stunde;
    DeklZgl dz{};
    // Declination and equation of time depend on the moment, and the moment depends on them, so
    // four rounds starting from the clock reading are run. The division by 15 shows that
    // zeitgleichung is in degrees of hour angle. For Berlin on apparent time, meridian -13.4
    // against zone -15 adds 1.6/15 h, about 6.4 minutes.
    for (int i = 0; i < 4; ++i) {
        dz = DeklinationUndZeitgleichung(jahr, Tageswert(tag, zonenzeit, f.zonenmeridian));
        const double mittlere = f.stunde - dz.zeitgleichung / 15; // mean time at the meridian
        zonenzeit = mittlere + (meridian - f.zonenmeridian) / 15; // west of the zone: later
    }
    // Greenwich hour angle of the sun = west longitude of the sub-solar point.
    const double ut = zonenzeit + f.zonenmeridian / 15;
    // Greenwich hour angle = 15 (UT - 12) + equation of time, in degrees. remainder keeps it in
    // [-180, 180] as a west longitude.
    return {dz.deklination, std::remainder(15 * (ut - 12) + dz.zeitgleichung, 360)};
}

class BiazimutPhysik : public ::testing::TestWithParam<Zeitfall> {};

// Traces every line of the configured dial into a collector and picks the hour line labelled
// stunde. It then builds the date line at the sun's declination for that moment. Their first
// crossing must lie within 0.1 mm of the image of the sub-solar point.
TEST_P(BiazimutPhysik, HourAndDateLineOfAMomentCrossWhereTheSunIsOverhead) {
    const Zeitfall& f = GetParam();
    Konfig k = Biazimutal(f.a, f.b, f.zonenmeridian);
    k.HollanderArt = f.artA;
    SetzeWandabweichung(k, f.wand);
    k.Inklination = f.inklination;
    k.Zonenzeit = f.zonenzeit;
    k.ZeitVonB = f.uhrVonB;
    const Biazimutgeometrie g = Einrichten(k);
    const Erdpunkt sonne = Unterpunkt(f, k.Jahr);

    struct Sammler : Biazimutausgabe {
        std::vector<Biazimutlinie> linien;
        void Linie(const Biazimutlinie& l) override { linien.push_back(l); }
    } sammler;
    BiazimutVerfolgen(k, g, sammler);
    // If several lines carry the label, the last one traced is kept.
    const Biazimutlinie* stunde = nullptr;
    for (const Biazimutlinie& l : sammler.linien) {
        if (l.familie == "hour" && l.beschriftung == std::to_string(f.stunde)) {
            stunde = &l;
        }
    }
    ASSERT_NE(stunde, nullptr) << "the hour line " << f.stunde << " is drawn";
    ASSERT_FALSE(stunde->laeufe.empty());
    const Biazimutlinie datum = BiazimutDatumslinie(k, g, sonne.breite);
    std::optional<Punkt> schnitt;
    // Only the first run of the hour line is tried. The runs of the date line are tried in turn
    // until one of them crosses it.
    for (const auto& lauf : datum.laeufe) {
        if (!schnitt) {
            schnitt = Schnitt(stunde->laeufe.front(), lauf);
        }
    }
    ASSERT_TRUE(schnitt.has_value());
    const Biazimutgeometrie::Ort bild = g.Platz(sonne);
    ASSERT_TRUE(bild.sichtbar);
    EXPECT_NEAR(schnitt->x, bild.p.x, 0.1 * kMm)
        << "sun overhead at " << sonne.breite << ", " << sonne.laenge;
    EXPECT_NEAR(schnitt->y, bild.p.y, 0.1 * kMm);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// The cast to unsigned char keeps isalnum defined for any byte.
INSTANTIATE_TEST_SUITE_P(Faelle, BiazimutPhysik, ::testing::ValuesIn(kZeitfaelle), [](const auto& info) {
    std::string n;
    for (const char* c = info.param.name; *c; ++c) {
        n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return n;
});

// A focus pair plus four further places, whose images are checked against the true azimuths from
// both foci.
struct Paarfall {
    const char* name;
    Erdpunkt a;
    Erdpunkt b;
    int artA;
    std::array<Erdpunkt, 4> orte;
};

const Paarfall kPaare[] = {
    {"Berlin-Madrid",
     kBerlin,
     kMadrid,
     0,
     {{{41.9, -12.5}, {30.04, -31.24}, {64.15, 21.94}, {59.33, -18.07}}}},
    {"Cape Town-Perth",
     kKapstadt,
     kPerth,
     0,
     {{{-29.86, -31.03}, {-20.16, -57.5}, {-49.35, -70.22}, {-34.93, -138.6}}}},
    {"vertical Berlin-Madrid",
     kBerlin,
     kMadrid,
     1,
     {{{10.0, -20.0}, {-5.0, 10.0}, {20.0, -40.0}, {0.0, 0.0}}}},
};

// The two-point azimuthal projection shows, at the image of each focus, the true azimuths of all
// places seen from it; great circles are straight lines; the foci lie d sin s from the image of P,
// on opposite sides.
TEST(Biazimut, TheFaceIsTheTwoPointAzimuthalProjection) {
    // For each pair a wall declination of 20 is set; it matters only where artA is vertical.
    // Angles between two images are compared with azimuth differences, not with absolute bearings,
    // so the turn of the face on the sheet drops out. The expected angle is atan2(cross, dot),
    // taken counterclockwise from the first image to the second.
    for (const Paarfall& f : kPaare) {
        SCOPED_TRACE(f.name);
        Konfig k = Biazimutal(f.a, f.b, -15);
        k.HollanderArt = f.artA;
        SetzeWandabweichung(k, 20);
        const Biazimutgeometrie g = Einrichten(k);
        const auto bild = [&](Erdpunkt q) {
            const Biazimutgeometrie::Ort o = g.Platz(q);
            EXPECT_TRUE(o.sichtbar) << q.breite << " " << q.laenge;
            return o.p;
        };
        const Punkt pa = bild(g.a);
        const Punkt pb = bild(g.b);
        const double r = g.d * std::sin(g.mitte.s);
        EXPECT_NEAR(std::hypot(pa.x - g.fuss.x, pa.y - g.fuss.y), r, 1e-9 * g.d);
        EXPECT_NEAR(std::hypot(pb.x - g.fuss.x, pb.y - g.fuss.y), r, 1e-9 * g.d);
        // The two foci are mirror images through the foot.
        EXPECT_NEAR(pa.x + pb.x, 2 * g.fuss.x, 1e-9 * g.d);
        EXPECT_NEAR(pa.y + pb.y, 2 * g.fuss.y, 1e-9 * g.d);
        for (const auto& [fokus, bildFokus] : {std::pair{g.a, pa}, std::pair{g.b, pb}}) {
            for (std::size_t i = 0; i < f.orte.size(); ++i) {
                for (std::size_t j = i + 1; j < f.orte.size(); ++j) {
                    const Punkt p1 = bild(f.orte[i]);
                    const Punkt p2 = bild(f.orte[j]);
                    const double v1x = p1.x - bildFokus.x, v1y = p1.y - bildFokus.y;
                    const double v2x = p2.x - bildFokus.x, v2y = p2.y - bildFokus.y;
                    const double imBild = std::atan2(v1x * v2y - v1y * v2x, v1x * v2x + v1y * v2y);
                    const double wahr = Azimut(fokus, f.orte[j]) - Azimut(fokus, f.orte[i]);
                    EXPECT_NEAR(Winkelrest(imBild - wahr), 0, 1e-6) << "places " << i << " and " << j;
                }
            }
        }
        // Points of the great circle through two places stay on the straight line of their images.
        const Erdvektor u = Einheitsvektor(f.orte[0]);
        const Erdvektor v = Einheitsvektor(f.orte[1]);
        const Punkt p0 = bild(f.orte[0]);
        const Punkt p1 = bild(f.orte[1]);
        // Normalising the chord between two unit vectors gives points of their great circle. t =
        // 1.4 lies beyond the second place, so the check also covers the straight line past the
        // pair.
        for (double t : {0.2, 0.5, 0.9, 1.4}) {
            const Erdvektor w{u[0] + t * (v[0] - u[0]), u[1] + t * (v[1] - u[1]), u[2] + t * (v[2] - u[2])};
            const double n = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
            const Biazimutgeometrie::Ort o = g.Platz(Erdvektor{w[0] / n, w[1] / n, w[2] / n});
            // Signed distance of the image from the line p0-p1: the cross product divided by the
            // length of p0-p1.
            const double abstand = ((p1.x - p0.x) * (o.p.y - p0.y) - (p1.y - p0.y) * (o.p.x - p0.x)) /
                                   std::hypot(p1.x - p0.x, p1.y - p0.y);
            EXPECT_NEAR(abstand, 0, 1e-9 * g.d) << "t = " << t;
        }
    }
}

TEST(Biazimut, EdgeCasesOfTheMidpoint) {
    // Same meridian: no axis flag, the image turned half against the flagged one.
    const Erdpunkt a{50, -10}, b{30, -10}, q{45, -20};
    // A and B on one meridian give a midpoint at latitude 40 on that meridian.
    Mittelpunktdaten m = Mittelpunkt(a, b);
    EXPECT_FALSE(m.achse);
    EXPECT_NEAR(m.breite, 40, 1e-9);
    EXPECT_NEAR(m.laenge, -10, 1e-9);
    Mittelpunktdaten mit = m;
    mit.achse = true;
    // Setting achse turns the image half round: both coordinates change sign.
    const Bildpunkt ohneFlag = ZweipunktProjektion(q, m, a, b, 1);
    const Bildpunkt mitFlag = ZweipunktProjektion(q, mit, a, b, 1);
    EXPECT_NEAR(ohneFlag.x, -mitFlag.x, 1e-12);
    EXPECT_NEAR(ohneFlag.y, -mitFlag.y, 1e-12);

    // A = B: the plain gnomonic projection centred on A (half turned: no flag).
    m = Mittelpunkt(a, a);
    // For A = B, s is 0; the tolerance is 1e-7, not exact.
    EXPECT_NEAR(m.s, 0, 1e-7);
    const Bildpunkt gleich = ZweipunktProjektion(q, m, a, a, 2);
    const Bildpunkt gnomonisch = GnomonischeProjektion(a, 2, q);
    EXPECT_NEAR(gleich.x, -gnomonisch.x, 1e-6);
    EXPECT_NEAR(gleich.y, -gnomonisch.y, 1e-6);

    // 50 N and 50 S on one meridian: P on the equator, still a face of finite size.
    m = Mittelpunkt({50, -10}, {-50, -10});
    EXPECT_NEAR(m.breite, 0, 1e-9);
    // With the midpoint on the equator, the scale d must stay finite and above 1, and the
    // direction stays 1.
    Konfig k = Biazimutal({50, -10}, {-50, -10}, -15);
    Biazimutgeometrie g = Einrichten(k);
    EXPECT_TRUE(std::isfinite(g.d));
    EXPECT_GT(g.d, 1);
    EXPECT_EQ(g.richtung, 1);

    // A southern midpoint: everything mirrored through the foot.
    k = Biazimutal(kKapstadt, kPerth, -30);
    g = Einrichten(k);
    // Cape Town and Perth give a southern midpoint, so richtung is -1.
    EXPECT_EQ(g.richtung, -1);
    const Bildpunkt roh = g.abbildung.Abbilden(Erdpunkt{-40, -60}, g.d);
    const Biazimutgeometrie::Ort o = g.Platz(Erdpunkt{-40, -60});
    // For richtung -1 the placed point is fuss minus the raw projected point, in both coordinates.
    EXPECT_NEAR(o.p.x, g.fuss.x - roh.x, 1e-9);
    EXPECT_NEAR(o.p.y, g.fuss.y - roh.y, 1e-9);
}

TEST(Biazimut, PointsTooFarApartAreRefusedWithTheirMessages) {
    // Half the arc 80.01 degrees.
    Konfig k = Biazimutal({0, 0}, {0, 160.02}, 0);
    test::RueckfragenAttrappe antworten;
    Aufzeichnung f(1000, 700);
    // A refusal draws nothing and gives exactly two messages: first the problem box, then the one
    // about the centre.
    EXPECT_FALSE(BiazimutBildZeichnen(k, f, antworten));
    EXPECT_EQ(f.Anzahl(), 0U);
    ASSERT_EQ(antworten.meldungen.size(), 2U);
    EXPECT_EQ(antworten.meldungen[0].titel, Titel::Problem);
    EXPECT_NE(antworten.meldungen[0].text.find("Der Abstand der Punkte ist zu gro"), std::string::npos);
    EXPECT_NE(antworten.meldungen[0].text.find("daher keine Berechnung"), std::string::npos);
    EXPECT_EQ(antworten.meldungen[1].text, "Zentrum der Projektion ist falsch!");
    // Just inside: drawn.
    k.LaengeB = 159.98;
    antworten.meldungen.clear();
    EXPECT_TRUE(BiazimutBildZeichnen(k, f, antworten));
    EXPECT_TRUE(antworten.meldungen.empty());
}

// Latitudes where other constructions meet their limits, and parameters at and beyond their ends:
// the face is drawn or refused with its message, never with a coordinate that is not finite.
TEST(Biazimut, BadInputNeverGivesNonFiniteNumbers) {
    // The nine latitudes are combined with each other and with three kinds of face, giving 243
    // configurations.
    const double breiten[] = {0, 23.4, -23.4, 66.5, -66.5, 89, -89, 90, -90};
    int gezeichnet = 0;
    for (const double ba : breiten) {
        for (const double bb : breiten) {
            for (int art : {0, 1, 2}) {
                Konfig k = Biazimutal({ba, -13.4}, {bb, 3.7}, -15);
                // art 0, 1 and 2 give HollanderArt 0, 4 and 8, each value leaving art as its
                // remainder modulo 3.
                k.HollanderArt = art + 3 * (art % 3);
                // The extreme ends are used: inclination 175, wall declination 180 or -179.99, and
                // scale 5 or 99000.
                k.Inklination = art == 2 ? 175 : 0;
                SetzeWandabweichung(k, art == 1 ? 180 : -179.99);
                k.BVertikal = art != 0;
                k.WandabweichungB = 90;
                k.MitZeitgleichung = art == 2;
                k.ZglVon = 0;
                k.ZglBis = 24;
                k.ZylStundeVon = 0;
                k.ZylStundeBis = 24;
                k.ZylStundenTakt = '3';
                k.Skalierung = art == 0 ? 5 : 99000;
                // The map overlay is asked for only on vertical faces with equal latitudes, so it
                // also meets the cases with A = B.
                k.KartenOverlay = art == 1 && ba == bb;
                k.Kuestenlinien = k.Grenzen = true;
                k.PunkteVerbinden = true;
                test::RueckfragenAttrappe antworten;
                Aufzeichnung f(1000, 700);
                k.FussX = 500;
                k.FussY = 466;
                if (BiazimutBildZeichnen(k, f, antworten)) {
                    ++gezeichnet;
                }
                // The surface is checked even when drawing was refused, because a refusal must
                // leave no non-finite coordinate behind either.
                const auto falsch = f.ErstesNichtEndliches();
                EXPECT_FALSE(falsch.has_value())
                    << ba << " " << bb << " " << art << ": " << f.Beschreibung(*falsch);
                // The point list and the HPGL stream are built whatever the drawing returned. Both
                // are searched for the text forms "nan" and "inf".
                Punktliste liste;
                BiazimutPunkte(k, liste, antworten);
                const std::string text = liste.Text();
                EXPECT_EQ(text.find("nan"), std::string::npos);
                EXPECT_EQ(text.find("inf"), std::string::npos);
                std::ostringstream plot;
                HpglStrom strom(plot, 25);
                BiazimutHPGL(k, strom, 1000, 700, {}, antworten);
                EXPECT_EQ(plot.str().find("nan"), std::string::npos);
                EXPECT_EQ(plot.str().find("inf"), std::string::npos);
            }
        }
    }
    // More than 100 of the 243 faces must be drawn, so the sweep cannot pass by refusing
    // everything.
    EXPECT_GT(gezeichnet, 100);
}

TEST(Biazimut, PlotStreamAsksForTheGridAndNamesAMissingMapFile) {
    Konfig k = Biazimutal(kBerlin, kMadrid, -15);
    k.KartenOverlay = true;
    k.Kuestenlinien = k.Grenzen = true;
    test::TempOrdner ordner;
    // Only the coast file exists; two of its lines do not convert.
    {
        std::ofstream aus(ordner / "coastUmx.dat", std::ios::binary);
        aus << "> -b\r\n13.40\t52.52\r\n3,70\t40,42\r\nx.y\t1.5\r\n-3.70\t40.42\r\n";
    }
    test::RueckfragenAttrappe antworten;
    // One yes and one input of "5" are ready for the questions. Exactly one input call is
    // expected.
    antworten.antworten = {Antwort::Ja};
    antworten.eingaben = {std::string("5")};
    std::ostringstream plot;
    HpglStrom strom(plot, 1);
    ASSERT_TRUE(BiazimutHPGL(k, strom, 1000, 700, {ordner.pfad()}, antworten));
    const std::string s = plot.str();
    // rfind(..., 0) == 0 tests that the stream starts with this header.
    EXPECT_EQ(s.rfind("IN;VS 1;PA;IW 0 0 16157 11038;SI 0.15,0.24;SP 1;PU 0 0;EA 16157 11038", 0), 0U)
        << s.substr(0, 80);
    EXPECT_NE(s.find("SP 9"), std::string::npos) << "the grid";
    for (const char* stift : {";SP 2", ";SP 4", ";SP 5", ";SP 6", ";SP 11"}) {
        EXPECT_NE(s.find(stift), std::string::npos) << stift;
    }
    // The stream must end with these seven characters.
    EXPECT_EQ(s.substr(s.size() - 7), ";IW;IN;");
    ASSERT_EQ(antworten.eingabeaufrufe.size(), 1U);
    EXPECT_EQ(antworten.eingabeaufrufe[0].titel, "Koordinatennetz zeichnen");
    // The question, the missing border file, and one box for both faulty coast lines.
    ASSERT_EQ(antworten.meldungen.size(), 3U);
    EXPECT_EQ(antworten.meldungen[1].text, "Datei GrenzenUmx.dat");
    const std::string& fehler = antworten.meldungen[2].text;
    EXPECT_EQ(fehler.rfind("coastUmx.dat:\n", 0), 0U) << fehler;
    EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 2) << fehler; // the name and both lines
}

TEST(Biazimut, PointListStartsAtTheFootWithTheMarks) {
    Konfig k = Biazimutal(kBerlin, kMadrid, -15);
    test::RueckfragenAttrappe antworten;
    Punktliste liste;
    ASSERT_TRUE(BiazimutPunkte(k, liste, antworten));
    // The list text starts with the fixed header line.
    EXPECT_EQ(liste.Text().rfind(std::string(Punktliste::kKopf) + "\n", 0), 0U);
    const std::vector<orakel::Listenzeile> zeilen = orakel::ListeLesen(liste.Text());
    ASSERT_GE(zeilen.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(zeilen[i].familie, "mark") << i;
        EXPECT_EQ(zeilen[i].beschriftung, std::string(1, "ABP"[i])) << i;
    }
    // P carries no day, declination or time.
    EXPECT_FALSE(zeilen[2].tag || zeilen[2].deklination || zeilen[2].zeit);
    EXPECT_EQ(zeilen[2].x, 0);
    EXPECT_EQ(zeilen[2].y, 0);
    int mittag = 0;
    int daten = 0;
    for (const orakel::Listenzeile& z : zeilen) {
        // The bool adds 0 or 1. Hour 12 rows without a day come one for each declination of the
        // table.
        mittag += z.familie == "hour" && z.beschriftung == "12" && !z.tag;
        daten += z.familie == "date";
    }
    EXPECT_EQ(mittag, 37) << "noon at every declination of the table";
    // More than 700 date rows.
    EXPECT_GT(daten, 7 * 100);
}

} // namespace
} // namespace umbrix
