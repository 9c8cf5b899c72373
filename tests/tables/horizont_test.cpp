/*
 * Checks the horizon computation over elevation grids, the horizon profile file and its reader,
 * the half-degree lookup table and the ASCII grid reader. Most tests build a flat synthetic grid
 * around one site, raise single cells or a ridge, run HorizontBerechnen, and compare bins with the
 * closed-form elevation from Erwartet, which uses the same ellipsoid radii as the helpers here.
 * Profiles have 720 half-degree bins, with azimuth counted from south and positive towards west,
 * so bin 0 is north, 180 east, 360 south and 540 west. The request stores longitude negated, so
 * -laenge gives the grid's east-positive coordinate.
 */
#include "tables/hoehengitter.h"
#include "tables/horizont.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

namespace umbrix {
namespace {

// Radians per degree.
constexpr double kGrad = std::numbers::pi / 180;
constexpr double kBreite = 47.0;
constexpr double kOst = 9.5; // the site's longitude, east positive

// Metres per degree at the site (WGS 84), as a surveyor would take them.
double MeterProGradBreite() {
    // Metres per degree of latitude are the meridian radius a(1-e2)/w^1.5 times radians per
    // degree, where e2 = f(2-f) is the squared eccentricity from the WGS 84 flattening. At 47°
    // this is about 111 km per degree, or about 93 m per three-arc-second cell.
    const double a = 6378137, e2 = (2 - 1 / 298.257223563) / 298.257223563;
    const double w = 1 - e2 * std::pow(std::sin(kBreite * kGrad), 2);
    return a * (1 - e2) / std::pow(w, 1.5) * kGrad;
}

// Metres per degree of longitude are the prime-vertical radius a/sqrt(w) shrunk by cos(latitude)
// to the parallel's radius, about 76 km per degree or 63 m per cell at 47°.
double MeterProGradLaenge() {
    const double a = 6378137, e2 = (2 - 1 / 298.257223563) / 298.257223563;
    const double w = 1 - e2 * std::pow(std::sin(kBreite * kGrad), 2);
    return a / std::sqrt(w) * std::cos(kBreite * kGrad) * kGrad;
}

// Gaussian mean radius, the geometric mean of the meridian and prime-vertical radii (about 6380 km
// here). Erwartet and the cell-by-cell check use it for the curvature drop d²/(2R).
double Kruemmungsradius() {
    const double a = 6378137, e2 = (2 - 1 / 298.257223563) / 298.257223563;
    const double w = 1 - e2 * std::pow(std::sin(kBreite * kGrad), 2);
    return std::sqrt(a * (1 - e2) / std::pow(w, 1.5) * a / std::sqrt(w));
}

// A grid of 0.2 x 0.2 degrees around the site, cells of three arc seconds, all at `hoehe`.
Hoehengitter Ebene(float hoehe) {
    // Heights are stored row-major with row 0 at the north edge, as Zelle reads them. The 240
    // cells of 1/1200 degree span 0.2 degrees, so kBreite and kOst fall exactly on a cell corner
    // at the grid's centre.
    Hoehengitter g;
    g.zelle = 3.0 / 3600;
    g.spalten = g.zeilen = 240;
    g.west = kOst - 0.1;
    g.sued = kBreite - 0.1;
    g.hoehen.assign(240 * 240, hoehe);
    return g;
}

// Returns the cell that holds a point: the column counts from the west edge and the row counts
// down from the north edge, both truncated. The point must lie inside the grid, because nothing
// here checks the indices.
float& Zelle(Hoehengitter& g, double breite, double laenge) {
    const int s = static_cast<int>((laenge - g.west) / g.zelle);
    const int z = static_cast<int>((g.Nord() - breite) / g.zelle);
    return g.hoehen[static_cast<std::size_t>(z * g.spalten + s)];
}

Horizontauftrag Auftrag() {
    Horizontauftrag a;
    a.breite = kBreite + 0.5 * 3.0 / 3600; // a cell centre, so that distances are whole cells
    // Stored negated, so -laenge is the centre of the cell half a cell east of kOst.
    a.laenge = -(kOst + 0.5 * 3.0 / 3600);
    // Search radius: with this value the tests expect every distance to stay below 8000 m.
    a.maximalabstand = 8;
    return a;
}

// Expected elevation in degrees. The height difference is lowered by the curvature drop d²/(2R),
// of which refraction takes back the fraction kRefraktion, then divided by the distance. For d =
// 5000 m the unreduced drop is about 1.96 m, so a 150 m tower sits at most about 0.02° below
// atan(150/5000) = 1.72°.
double Erwartet(double hoehenunterschied, double d) {
    return std::atan((hoehenunterschied - d * d * (1 - kRefraktion) / (2 * Kruemmungsradius())) / d) / kGrad;
}

TEST(Horizont, FlatPlainSinksOnlyByTheCurvature) {
    // With no raised cell, the highest point of each bin is the cell with the smallest curvature
    // drop.
    const auto e = HorizontBerechnen(Auftrag(), {Ebene(500)});
    ASSERT_TRUE(e.profil);
    EXPECT_EQ(e.standorthoehe, 500);
    // One bin per half degree.
    ASSERT_EQ(e.profil->punkte.size(), 720U);
    for (const Profilpunkt& p : e.profil->punkte) {
        // The nearest cell of each direction beyond 180 m dips least; with cells of about 60 x 90 m
        // a half-degree bin meets its first cell within a few kilometres.
        EXPECT_GE(p.abstand, 180);
        EXPECT_LT(p.abstand, 8000);
        // On a plain, the curvature drop alone puts every bin below the mathematical horizon.
        EXPECT_LT(p.hoehe, 0);
        EXPECT_NEAR(p.hoehe, Erwartet(0, p.abstand), 1e-7) << p.azimut;
    }
    // Bins run from -180 (north) upward in half-degree steps.
    EXPECT_EQ(e.profil->punkte[0].azimut, -180);
    EXPECT_EQ(e.profil->punkte[719].azimut, 179.5);
}

TEST(Horizont, TowersAndRidgeStandInTheirBins) {
    Hoehengitter g = Ebene(400);
    const Horizontauftrag a = Auftrag();
    const double proGrad = MeterProGradBreite();
    // A tower 5 km north of the site, 150 m high; a ridge 3 km west, 300 m high, running north-south.
    const double nord = -a.laenge;
    // 5000 m is converted to degrees with the site's meridian scale. The tower is a single cell of
    // about 93 m north-south, so its distance is only good to about half a cell.
    Zelle(g, a.breite + 5000 / proGrad, nord) = 550;
    const double westGrad = 3000 / MeterProGradLaenge();
    // The ridge runs one cell wide from 46.91 to 47.09, long enough that the south-west bin also
    // meets it, at about 3000·√2 m.
    for (double b = kBreite - 0.09; b < kBreite + 0.09; b += g.zelle) {
        Zelle(g, b, nord - westGrad) = 700;
    }
    const auto e = HorizontBerechnen(a, {g});
    ASSERT_TRUE(e.profil);
    const Horizontprofil& p = *e.profil;
    const Profilpunkt& norden = p.punkte[0]; // azimuth -180
    EXPECT_NEAR(norden.abstand, 5000, 60);
    EXPECT_NEAR(norden.hoehe, Erwartet(150, norden.abstand), 1e-6);
    // At 5 km the curvature term moves the angle by only about 0.02°, so the plain arctangent also
    // passes within 0.03°.
    EXPECT_NEAR(norden.hoehe, std::atan(150.0 / 5000) / kGrad, 0.03);
    const Profilpunkt& westen = p.punkte[540]; // azimuth +90
    EXPECT_EQ(westen.azimut, 90);
    EXPECT_NEAR(westen.abstand, 3000, 60);
    // gelaende reports the raw terrain height of the chosen cell, not its difference to the site.
    EXPECT_EQ(westen.gelaende, 700);
    EXPECT_NEAR(westen.hoehe, Erwartet(300, westen.abstand), 1e-6);
    // Towards south-west the ridge is farther away and lower.
    const Profilpunkt& suedwest = p.punkte[450]; // azimuth +45
    // The wider tolerance allows for the diagonal crossing cells with unequal sides of about 63 x
    // 93 m.
    EXPECT_NEAR(suedwest.abstand, 3000 * std::sqrt(2.0), 80);
    EXPECT_LT(suedwest.hoehe, westen.hoehe);
    // East sees the plain.
    EXPECT_NEAR(p.punkte[180].hoehe, Erwartet(0, p.punkte[180].abstand), 1e-7);
    // 89.8 rounds to the half degree 90, which is bin 540, so the lookup table returns the west
    // point unchanged.
    EXPECT_EQ(Horizontraster(p).HoeheBei(89.8), westen.hoehe);
}

TEST(Horizont, EveryCellLandsInTheBinOfItsDirection) {
    // Rough terrain, the site just above a cell edge (so that the nearest rows pass almost due east and
    // west), against a plain computation cell by cell.
    Hoehengitter g = Ebene(0);
    for (std::size_t i = 0; i < g.hoehen.size(); ++i) {
        // Heights from 0 to 999 are scattered over the cells by a multiplicative pattern, so
        // neighbouring bins see unrelated maxima.
        g.hoehen[i] = static_cast<float>((i * 7919) % 1000);
    }
    Horizontauftrag a = Auftrag();
    // kBreite lies exactly 120 cells above the grid's south edge, which makes it a cell edge.
    a.breite = kBreite + 0.02 * g.zelle;
    const auto e = HorizontBerechnen(a, {g});
    ASSERT_TRUE(e.profil);
    // The observer height is the terrain under the site, with no podest added.
    const double beobachter = *g.Hoehe(a.breite, -a.laenge);
    // -1e9 marks a bin that no cell reached.
    std::vector<double> best(720, -1e9);
    const double r = Kruemmungsradius();
    for (int z = 0; z < g.zeilen; ++z) {
        // Cell-centre latitude; rows count down from the north edge.
        const double phi = g.Nord() - (z + 0.5) * g.zelle;
        const double dy = (phi - a.breite) * MeterProGradBreite();
        // Longitude scale at the mean latitude of cell and site: the site's scale is divided by
        // cos(site latitude) and multiplied by cos(mean latitude).
        const double proGradLaenge =
            MeterProGradLaenge() / std::cos(kBreite * kGrad) * std::cos((phi + a.breite) / 2 * kGrad);
        for (int s = 0; s < g.spalten; ++s) {
            // a.laenge is negative, so adding it subtracts the site's east longitude.
            const double dx = (g.west + (s + 0.5) * g.zelle + a.laenge) * proGradLaenge;
            const double d = std::hypot(dx, dy);
            // The same distance window as the computation: the 180 m minimum and the 8 km radius.
            if (d < 180 || d > 8000) {
                continue;
            }
            // Azimuth from south, positive towards west: atan2(-dx, -dy) gives 0 for a cell due
            // south, +90 due west and ±180 due north.
            const double az = std::atan2(-dx, -dy) / kGrad;
            // Rounds to the nearest half degree, and the modulo folds +180 into bin 0. Example: az
            // = 179.8 gives floor(359.8·2 + 0.5) = 720, which is bin 0; az = -90 gives bin 180.
            const int fach = static_cast<int>(std::floor((az + 180) * 2 + 0.5)) % 720;
            const double h = g.hoehen[static_cast<std::size_t>(z * g.spalten + s)];
            // Keeps the steepest apparent elevation per bin, using the same curvature and
            // refraction term as Erwartet.
            best[static_cast<std::size_t>(fach)] =
                std::max(best[static_cast<std::size_t>(fach)],
                         std::atan((h - beobachter - d * d * (1 - kRefraktion) / (2 * r)) / d) / kGrad);
        }
    }
    for (std::size_t i = 0; i < 720; ++i) {
        // A bin that no cell centre falls into keeps the mathematical horizon.
        EXPECT_NEAR(e.profil->punkte[i].hoehe, best[i] < -1e8 ? 0 : best[i], 1e-6)
            << e.profil->punkte[i].azimut;
    }
}

TEST(Horizont, ObserverHeightMinimumDistanceAndMissingData) {
    Hoehengitter g = Ebene(400);
    Horizontauftrag a = Auftrag();
    const double proGrad = MeterProGradBreite();
    Zelle(g, a.breite - 90 / proGrad, -a.laenge) = 900; // one cell south: nearer than any minimum
    Zelle(g, a.breite - 1000 / proGrad, -a.laenge) = 500;
    a.mindestabstand = 120; // taken as 180
    // Raises the observer 20 m above the 400 m terrain, so the 500 m cell at 1 km shows a height
    // difference of 80 m.
    a.podest = 20;
    auto e = HorizontBerechnen(a, {g});
    ASSERT_TRUE(e.profil);
    const Profilpunkt& sueden = e.profil->punkte[360];
    EXPECT_NEAR(sueden.abstand, 1000, 60);
    EXPECT_NEAR(sueden.hoehe, Erwartet(80, sueden.abstand), 1e-6);

    // Replaces that cell with the grid's no-data value, so the south bin falls back to the plain.
    Zelle(g, a.breite - 1000 / proGrad, -a.laenge) = static_cast<float>(g.keineDaten);
    e = HorizontBerechnen(a, {g});
    EXPECT_LT(e.profil->punkte[360].hoehe, 0) << "a cell without data is skipped";

    // A latitude far outside the grid, so there is no terrain under the site.
    a.breite = 10;
    e = HorizontBerechnen(a, {g});
    EXPECT_TRUE(e.zentrumFehlt);
    EXPECT_FALSE(e.profil);

    // A callback that returns false aborts the run, and no profile comes back.
    e = HorizontBerechnen(Auftrag(), {g}, [](double) { return false; });
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_FALSE(e.profil);
}

TEST(Horizont, NeighbouringGridsAreJoinedAndMissingDirectionsNamed) {
    Hoehengitter west = Ebene(400);
    // Keeps 120 of the 240 columns. resize keeps the first values, which are all 400 m, so the row
    // length and the vector size still agree.
    west.spalten = 120; // only the western half
    west.hoehen.resize(240 * 120);
    Hoehengitter ost = Ebene(400);
    // The eastern half starts at kOst, where the western half ends, so the site (half a cell east
    // of kOst) lies in the eastern half.
    ost.west = kOst;
    ost.spalten = 120;
    ost.hoehen.resize(240 * 120);
    Horizontauftrag a = Auftrag();
    a.maximalabstand = 6;
    Zelle(ost, a.breite, -a.laenge + 4000 / MeterProGradLaenge()) = 800;
    // The site lies just east of the western grid's edge, so north and south lack data along with
    // every eastern direction.
    EXPECT_EQ(FehlendeRichtungen(a, {west}, 1),
              std::vector<std::string>({"Norden", "Nordosten", "Osten", "Südosten", "Süden"}));
    EXPECT_TRUE(FehlendeRichtungen(a, {west, ost}, 1).empty());
    const auto e = HorizontBerechnen(a, {west, ost});
    ASSERT_TRUE(e.profil);
    EXPECT_NEAR(e.profil->punkte[180].abstand, 4000, 80); // azimuth -90, east
    // At 60 km every direction runs off the 0.2-degree grids.
    a.maximalabstand = 60;
    EXPECT_EQ(FehlendeRichtungen(a, {west, ost}, 2).size(), 8U);
}

TEST(Horizont, ProfileFileRoundTripAndReadingRules) {
    Hoehengitter g = Ebene(400);
    const auto e = HorizontBerechnen(Auftrag(), {g});
    const std::string text = ProfilText(*e.profil, e.standorthoehe, Auftrag());
    EXPECT_EQ(text.substr(0, 16), " 47,0004166667\t ");
    EXPECT_NE(text.find("\t  Latitude (where South is negative)\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n  9,5004166667\t Longitude (where  West is negative)\r\n720\t NPoints"),
              std::string::npos);
    // The first bin's elevation is slightly negative and prints as -0,0.
    EXPECT_NE(text.find("\r\n-180,00 \t   -0,0"), std::string::npos);
    const auto p = ProfilLesen(text);
    ASSERT_TRUE(p);
    // Reading turns the longitude sign back, so the request's negated value returns.
    EXPECT_NEAR(p->breite, Auftrag().breite, 1e-10);
    EXPECT_NEAR(p->laenge, Auftrag().laenge, 1e-10);
    ASSERT_EQ(p->punkte.size(), 720U);
    for (std::size_t i = 0; i < 720; ++i) {
        // The tolerances match the digits written to the file.
        EXPECT_NEAR(p->punkte[i].hoehe, e.profil->punkte[i].hoehe, 5e-5);
        EXPECT_NEAR(p->punkte[i].abstand, e.profil->punkte[i].abstand, 5e-3);
    }
    // The description carries the site height and the podest, which is 0 here.
    EXPECT_NE(p->beschreibung.find("Beobachter-Standort  Höhe=400,0 + 0"), std::string::npos)
        << p->beschreibung;

    // Points before the first -180 line are ignored, and the header count of 3 does not limit how
    // many points are read. The longitude -9,5 reads back as laenge 9.5.
    const std::string spaet =
        "47,5\tx\r\n-9,5\tx\r\n3\tx\r\n-179,5 \t 2,0 \t 10 \r\n-180,00 \t 1,5 \t 20 \r\n"
        "-179,50 \t 1,7 \t 30 \r\n";
    const auto q = ProfilLesen(spaet);
    ASSERT_TRUE(q);
    ASSERT_EQ(q->punkte.size(), 2U);
    EXPECT_EQ(q->punkte[0].hoehe, 1.5);
    EXPECT_EQ(q->punkte[1].abstand, 30);
    EXPECT_EQ(q->laenge, 9.5);
    // A text without the header numbers is refused.
    EXPECT_FALSE(ProfilLesen("kein Profil\r\n"));
    EXPECT_FALSE(ProfilLesen("47,5\tx\r\n-9,5\tx\r\n3\tx\r\n-179,5 \t 2,0 \t 10 \r\n"));
}

TEST(Horizont, ProfileFileRefusesPointsOffTheSky) {
    const std::string kopf = "47,5\tx\r\n-9,5\tx\r\n3\tx\r\n";
    struct {
        const char* fall;
        std::string punkte;
        const char* grund;
    } const faelle[] = {
        {"an azimuth beyond 180", "-180,00 \t 1,5 \t 20 \r\n1e300 \t 1,5 \t 20 \r\n",
         "line 5: the azimuth lies outside -180 .. 180 degrees"},
        {"an elevation beyond 90", "-180,00 \t 90,5 \t 20 \r\n",
         "line 4: the elevation lies outside -90 .. 90 degrees"},
        {"an elevation far below", "-180,00 \t 1 \t 20 \r\n-179,5 \t -1e300 \t 20 \r\n",
         "line 5: the elevation"},
        {"no point at -180", "-179,5 \t 2,0 \t 10 \r\n", "no point at azimuth -180"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::string grund;
        // Argument 2 gives the English reasons these cases look for; argument 1 gives the German
        // one checked below.
        EXPECT_FALSE(ProfilLesen(kopf + f.punkte, &grund, 2));
        EXPECT_NE(grund.find(f.grund), std::string::npos) << grund;
    }
    std::string grund;
    EXPECT_FALSE(ProfilLesen(kopf + "-180 \t 95 \r\n", &grund, 1));
    EXPECT_EQ(grund, "Zeile 4: die Höhe liegt außerhalb -90 .. 90 Grad");

    // A line at -180 without a readable elevation starts nothing; the next one at -180 does.
    const auto p =
        ProfilLesen(kopf + "-180,00 \t x \r\n-179,50 \t 1,7 \r\n-180,0 \t 2,5 \r\n-179,5 \t 3 \r\n");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->punkte.size(), 2U);
    EXPECT_EQ(p->punkte[0].azimut, -180);
    // The second -180 line starts the profile afresh, so the earlier -179,50 line is not kept.
    EXPECT_EQ(p->punkte[0].hoehe, 2.5);
}

TEST(Horizontraster, TakesThePointNearestToEachHalfDegree) {
    Horizontprofil p;
    EXPECT_EQ(Horizontraster(p).HoeheBei(10), 0) << "no points, the mathematical horizon";
    p.punkte = {{100, 3, 0, 0}, {-170, 1, 0, 0}, {-60, 2, 0, 0}};
    // Each half-degree slot takes the height of the nearest given point, with distances measured
    // around the circle.
    const Horizontraster r(p);
    struct {
        double azimut;
        double hoehe;
    } const faelle[] = {
        {179.8, 1},  // the half degree 180 lies 10 degrees from -170, across the end of the table
        {-100, 2},   // 40 degrees from -60, 70 from -170
        {30, 3},     // 70 degrees from 100, 90 from -60
        {-170.2, 1}, // its own half degree
        {540.3, 1},  // a whole turn more
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(r.HoeheBei(f.azimut), f.hoehe) << f.azimut;
    }
}

TEST(Hoehengitter, ReadsTheAsciiGridFormat) {
    std::ostringstream t;
    // The header values close to 9, 46 and one arc second must come out as exactly those values;
    // 101 rows are announced.
    t << "ncols 3\nnrows 101\nxllcorner 8.99999\nyllcorner 46.0004\ncellsize 0.000277777\nNODATA_value "
         "-9999\n";
    t << "9 9 9\n"; // repeats the neighbour's edge: dropped
    // Each row holds z, z + 0.5 and the no-data value.
    for (int z = 0; z < 100; ++z) {
        t << z << " " << z + 0.5 << " -9999\n";
    }
    const auto r = GitterLesen(t.str());
    ASSERT_TRUE(r.gitter) << r.fehler;
    const Hoehengitter& g = *r.gitter;
    EXPECT_FALSE(r.zeilenfehler);
    // Dropping the first row leaves 100.
    EXPECT_EQ(g.zeilen, 100);
    EXPECT_EQ(g.west, 9.0);
    EXPECT_EQ(g.sued, 46.0);
    EXPECT_EQ(g.zelle, 1.0 / 3600);
    EXPECT_EQ(g.hoehen[0], 0.0f);
    EXPECT_EQ(g.hoehen[1], 0.5f);
    // Row 0 is the north edge, so the north-west corner reads the first kept row and the south
    // edge reads the last one (99).
    EXPECT_EQ(*g.Hoehe(g.Nord() - 1e-6, 9.0 + 1e-6), 0.0);
    EXPECT_EQ(*g.Hoehe(46.0 + 1e-6, 9.0 + 1e-6), 99.0);
    // The third column holds -9999, which reads as no value.
    EXPECT_FALSE(g.Hoehe(46.0 + 1e-6, 9.0 + 2.5 / 3600)) << "no data";
    EXPECT_FALSE(g.Hoehe(45, 9));

    const auto kurz =
        GitterLesen("ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -1\n1 2 3\n4 5\n");
    ASSERT_TRUE(kurz.gitter);
    ASSERT_TRUE(kurz.zeilenfehler);
    // The row is counted from 1 among the data rows.
    EXPECT_EQ(kurz.zeilenfehler->zeile, 2);
    EXPECT_EQ(GitterzeilenMeldung(*kurz.zeilenfehler, 1),
              "In der Datenzeile 2 waren      2 Höhendaten statt genau    3");
    // The missing value is filled with the NODATA value -1.
    EXPECT_EQ(kurz.gitter->hoehen[5], -1.0f);

    // A non-numeric header and a grid with zero columns are both refused.
    EXPECT_FALSE(GitterLesen("ncols drei\n").gitter);
    EXPECT_FALSE(
        GitterLesen("ncols 0\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -1\n").gitter);
}

} // namespace
} // namespace umbrix
