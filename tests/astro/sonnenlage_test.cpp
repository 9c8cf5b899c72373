#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace umbrix {
namespace {

constexpr double kBreite = 47.251315;
constexpr double kLaenge = -9.590825;
constexpr double kZone = -15;

TEST(HoeheUndAzimut, HandComputedPositions) {
    struct {
        const char* name;
        double h, delta, phi;
        double hoehe, azimut, tol;
    } const faelle[] = {
        {"noon, sun south of zenith", 0, 20, 47, 63, 0, 1e-9},
        {"noon, sun north of zenith", 0, 20, 10, 80, 180, 1e-9},
        {"equinox at 6 pm: setting due west", 90, 0, 47, 0, 90, 1e-7},
        {"equinox at 6 am: rising due east", -90, 0, 47, 0, -90, 1e-7},
        {"midnight, circumpolar sun", 180, 23.44, 70, -(90 - 70 - 23.44), 180, 1e-7},
        {"hour angle reduced from 450", 450, 0, 47, 0, 90, 1e-7},
        {"equator, equinox, 3 pm", 45, 0, 0, 45, 90, 1e-8},
        {"celestial pole: c exactly 1", 0, 90, 90, 90, 0, 0},
    };
    for (const auto& f : faelle) {
        const HoeheAzimut r = HoeheUndAzimut(f.h, f.delta, f.phi);
        EXPECT_NEAR(r.hoehe, f.hoehe, f.tol) << f.name;
        EXPECT_NEAR(r.azimut, f.azimut, f.tol) << f.name;
    }
}

TEST(HoeheUndAzimut, NeverHangsOrFailsOnOddInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double h : {nan, inf, -inf, 1e300, -1e308}) {
        const HoeheAzimut r = HoeheUndAzimut(h, 10, 47);
        EXPECT_FALSE(std::isfinite(r.hoehe) && std::fabs(r.hoehe) > 90) << h;
    }
}

TEST(HoeheUndAzimut, AzimuthStaysAccurateNearTheMeridian) {
    // Close to south and north the cosine of the azimuth is flat; the result must still follow the
    // hour angle. The reference is worked out in long double from the textbook formulas.
    const long double g = 3.14159265358979323846264338327950288L / 180;
    for (double phi : {-60.0, -23.0, 10.0, 47.25, 80.0}) {
        for (double delta : {-23.4, 0.0, 23.4}) {
            for (double h : {1e-7, -3e-6, 0.001, 179.999999, -179.99995, 180.0, -180.0}) {
                const long double hl = h * g, dl = delta * g, pl = phi * g;
                const long double az =
                    std::atan2(std::cos(dl) * std::sin(hl),
                               std::cos(dl) * std::sin(pl) * std::cos(hl) - std::sin(dl) * std::cos(pl)) /
                    g;
                const HoeheAzimut r = HoeheUndAzimut(h, delta, phi);
                double fehler = std::fabs(r.azimut - static_cast<double>(az));
                fehler = std::min(fehler, std::fabs(fehler - 360));
                EXPECT_LT(fehler, 1e-11) << phi << " " << delta << " " << h;
            }
        }
    }
    EXPECT_EQ(HoeheUndAzimut(180, -23.4, 47.25).azimut, 180); // due north at midnight
    EXPECT_EQ(HoeheUndAzimut(-180, -23.4, 47.25).azimut, -180);
}

TEST(LageZonenzeit, TimeScalesAndEquationOfTime) {
    // At zone time 12 + (L - Lz)/15 - E/15 the sun culminates: azimuth 0 and maximal altitude.
    const Sonnenlage mittag = LageZonenzeit(2020, 172, 12, kZone, kLaenge, kBreite, true);
    const double kulmination = 12 + (kLaenge - kZone) / 15 - mittag.zeitgleichung / 15;
    const Sonnenlage s = LageZonenzeit(2020, 172, kulmination, kZone, kLaenge, kBreite, true);
    EXPECT_NEAR(s.azimut, 0, 0.01);
    EXPECT_NEAR(s.hoehe, 90 - kBreite + s.deklination, 1e-3);

    // With the reference meridian equal to the zone meridian and without the equation of time, 12:00
    // is exactly the meridian.
    EXPECT_EQ(LageZonenzeit(2020, 100, 12, kZone, kZone, kBreite, false).azimut, 0);

    // Declination and equation of time belong to the moment: day value N + (Z + Lz/15 - 12)/24.
    const DeklZgl dz = DeklinationUndZeitgleichung(2020, 172 + (15.5 - 1 - 12) / 24.0);
    const Sonnenlage l = LageZonenzeit(2020, 172, 15.5, kZone, kLaenge, kBreite, true);
    EXPECT_EQ(l.deklination, dz.deklination);
    EXPECT_EQ(l.zeitgleichung, dz.zeitgleichung);
}

TEST(LageMittag, DeclinationOfNoonZoneTime) {
    const DeklZgl dz = DeklinationUndZeitgleichung(2020, 80 - 1.0 / 24);
    for (double z : {6.0, 12.0, 18.0}) {
        EXPECT_EQ(LageMittag(2020, 80, z, kZone, kLaenge, kBreite).deklination, dz.deklination) << z;
    }
    const HoeheAzimut ohne = LageStundenwinkel(dz.deklination, 15, kZone, kLaenge, kBreite);
    const Sonnenlage mit = LageMittag(2020, 80, 15, kZone, kLaenge, kBreite);
    EXPECT_EQ(ohne.hoehe, mit.hoehe);
    EXPECT_EQ(ohne.azimut, mit.azimut);
}

TEST(Halbbogen, PolarDayNightAndBothThresholds) {
    EXPECT_EQ(Halbbogen(23.44, 70), 180) << "midnight sun";
    EXPECT_EQ(Halbbogen(-23.44, 70), 0) << "polar night";
    EXPECT_EQ(Halbbogen(10, 0), 90) << "equator";
    EXPECT_NEAR(Halbbogen(23.44, 47.25), 117.97, 0.01);
    // cos H0 of about -1e-13: zero for the ordinary threshold, not for the table variant.
    const double delta = 1e-13 / kGrad;
    EXPECT_EQ(Halbbogen(delta, 45), 90);
    EXPECT_GT(Halbbogen(delta, 45, 1e-15), 90);
}

TEST(AufUntergang, FlagsAndTimes) {
    struct {
        double delta, phi;
        bool kannUntergehen, kannAufgehen;
    } const flags[] = {
        {23.44, 70, false, true},  {-23.44, 70, true, false}, {-23.44, -70, false, true},
        {23.44, -70, true, false}, {0, 47, true, true},       {23.44, 0, true, true},
    };
    for (const auto& f : flags) {
        const AufUntergangMoeglich m = AufUntergangFlags(f.delta, f.phi);
        EXPECT_EQ(m.kannUntergehen, f.kannUntergehen) << f.delta << " " << f.phi;
        EXPECT_EQ(m.kannAufgehen, f.kannAufgehen) << f.delta << " " << f.phi;
    }

    const AufUntergangWahr w = AufUntergang(2020, 172, kLaenge, kBreite);
    EXPECT_NEAR(w.aufgang, 12 - 117.97 / 15, 0.002);
    EXPECT_NEAR(w.aufgang + w.untergang, 24, 1e-12);
    EXPECT_NEAR(w.azimutAufgang, -w.azimutUntergang, 1e-9);
    EXPECT_LT(w.azimutAufgang, -90) << "rises north of east in June";

    const AufUntergangZone z = AufUntergangZonenzeit(2020, 172, kZone, kLaenge, kBreite);
    EXPECT_NEAR(z.untergang - z.aufgang, w.untergang - w.aufgang, 1e-3);
    EXPECT_NEAR((z.aufgang + z.untergang) / 2, 12 + (kZone - kLaenge) / 15, 1e-12)
        << "shift kept as used by callers";

    const AufUntergangZone mitternachtssonne = AufUntergangZonenzeit(2020, 172, kZone, kLaenge, 70);
    EXPECT_EQ(mitternachtssonne.aufgang, 0);
    EXPECT_EQ(mitternachtssonne.untergang, 24);
    const AufUntergangZone polarnacht = AufUntergangZonenzeit(2020, 355, kZone, kLaenge, 70);
    EXPECT_EQ(polarnacht.aufgang, -1);
    EXPECT_EQ(polarnacht.untergang, 0);
}

TEST(AufUntergang, Tables) {
    const AufUntergangTabelle3x7 b = AufUntergangTabelleBabylon(2020, kZone, kLaenge, kBreite);
    const AufUntergangZone juni21 =
        AufUntergangZonenzeit(2020, TagImJahr(2020, 6, 21), kZone, kLaenge, kBreite);
    EXPECT_EQ(b.aufgang[2][0], juni21.aufgang);
    EXPECT_EQ(b.untergang[2][0], juni21.untergang);
    const AufUntergangZone dez1 =
        AufUntergangZonenzeit(2020, TagImJahr(2020, 12, 1), kZone, kLaenge, kBreite);
    EXPECT_EQ(b.aufgang[0][6], dez1.aufgang);

    const AufUntergangTabelleMonate m = AufUntergangMonatstabelle(2020, kZone, kLaenge, kBreite);
    const AufUntergangZone maerz15 =
        AufUntergangZonenzeit(2020, TagImJahr(2020, 3, 15), kZone, kLaenge, kBreite);
    EXPECT_EQ(m.aufgang[2][2], maerz15.aufgang);
    EXPECT_EQ(m.untergang[2][2], maerz15.untergang);
    EXPECT_LT(m.lageAufgang[5][3].azimut, -90) << "22 June: sunrise north of east";
    EXPECT_NEAR(m.lageAufgang[5][3].hoehe, 0, 1e-6) << "on the horizon";
    EXPECT_NEAR(m.lageUntergang[11][3].hoehe, 0, 1e-6);
    EXPECT_GT(m.lageUntergang[5][3].azimut, 90);
}

TEST(TemporaleStunden, SunriseNoonSunset) {
    for (int tag : {30, 172, 300}) {
        const Sonnenlage auf = TemporalLage(2020, tag, 0, kLaenge, kBreite);
        const Sonnenlage mittag = TemporalLage(2020, tag, 6, kLaenge, kBreite);
        const Sonnenlage unter = TemporalLage(2020, tag, 12, kLaenge, kBreite);
        EXPECT_NEAR(auf.hoehe, 0, 1e-6) << tag;
        EXPECT_NEAR(unter.hoehe, 0, 1e-6) << tag;
        EXPECT_EQ(mittag.azimut, 0) << tag;
    }
    EXPECT_NEAR(TemporalStundenwinkel(0, 20, 47).hoehe, 0, 1e-6);
    EXPECT_NEAR(TemporalStundenwinkel(3, 0, 47).azimut, -TemporalStundenwinkel(9, 0, 47).azimut, 1e-9);
}

TEST(BabylonItalien, HourZeroIsSunriseOrSunset) {
    struct {
        const char* name;
        double c;
        bool babylonisch;
        double azimutVorzeichen;
    } const faelle[] = {
        {"Babylonian 24 = sunrise", 24, true, -1},
        {"Babylonian 0 = sunrise of the day before", 0, true, -1},
        {"Italian 24 = sunset", 24, false, 1},
    };
    for (const auto& f : faelle) {
        const Sonnenlage s = BabylonItalienLage(2020, 172, f.c, f.babylonisch, kLaenge, kBreite);
        EXPECT_NEAR(s.hoehe, 0, 1e-6) << f.name;
        EXPECT_GT(s.azimut * f.azimutVorzeichen, 90) << f.name;
    }
    // Babylonian hour 12 is 12 hours after sunrise: hour angle 180 - H0 past noon.
    const Sonnenlage b12 = BabylonItalienLage(2020, 172, 12, true, kLaenge, kBreite);
    const HoeheAzimut erwartet = HoeheUndAzimut(180 - 117.97, b12.deklination, kBreite);
    EXPECT_NEAR(b12.hoehe, erwartet.hoehe, 0.05);
}

TEST(Richtungskosinus, HandValues) {
    EXPECT_NEAR(Richtungskosinus(30, 40, 30, 40), 1, 1e-15);
    EXPECT_NEAR(Richtungskosinus(0, 0, 0, 180), -1, 1e-15);
    EXPECT_NEAR(Richtungskosinus(0, 0, 0, 90), 0, 1e-15);
    EXPECT_NEAR(Richtungskosinus(0, 0, 90, 77), 0, 1e-15);
    EXPECT_NEAR(Richtungskosinus(45, 0, 0, 0), std::sqrt(0.5), 1e-15);
}

TEST(Ersatzuhr, EquivalentDials) {
    struct {
        const char* name;
        double i, d, phi;
        double breite, hn, dreh;
    } const faelle[] = {
        {"horizontal", 0, 0, 47, 47, 0, 0},
        {"horizontal, declination turns only", 0, 30, 47, 47, 0, 30},
        {"vertical south wall", 90, 0, 47, -43, 0, 0},
        {"vertical north wall", 90, 180, 47, 43, 180, 0},
        {"vertical west wall", 90, 90, 47, 0, 90, 43},
        {"polar plane facing south", 47, 0, 47, 0, 0, 0},
        {"south-facing plane tilted by 30", 30, 0, 47, 17, 0, 0},
    };
    for (const auto& f : faelle) {
        const Ersatz e = Ersatzuhr(f.i, f.d, f.phi);
        EXPECT_NEAR(e.Ersatzbreite, f.breite, 1e-9) << f.name;
        EXPECT_NEAR(std::fabs(e.Normalenwinkel), std::fabs(f.hn), 1e-9) << f.name;
        EXPECT_NEAR(e.Drehwinkel, f.dreh, 1e-9) << f.name;
        EXPECT_EQ(e.Zeitverschiebung, -e.Normalenwinkel / 15) << f.name;
    }
}

TEST(LichtAufEbene, WallsAtNoon) {
    EXPECT_TRUE(LichtAufEbene(12, 23.44, 47, 0, 0)) << "south wall at noon";
    EXPECT_FALSE(LichtAufEbene(12, 23.44, 47, 0, 180)) << "north wall at noon";
    EXPECT_TRUE(LichtAufEbene(17, 0, 47, 0, 90)) << "west wall in the afternoon";
    EXPECT_FALSE(LichtAufEbene(9, 0, 47, 0, 90)) << "west wall in the morning";
}

TEST(LichtZeit, SunshineOnPlanes) {
    struct {
        const char* name;
        double i, d, phi, versatz;
        const char* text;
    } const faelle[] = {
        {"horizontal: sunrise to sunset of the longest day", 0, 0, 47.25, 0, "           4:08 -  19:52"},
        {"south wall: 6 to 18", 90, 0, 47.25, 0, "           6:00 -  18:00"},
        {"west wall: noon to sunset", 90, 90, 47.25, 0, "          12:00 -  19:52"},
        {"north wall: morning and evening", 90, 180, 47.25, 0, "  4:08 -   7:35;  16:25 -  19:52"},
        {"south wall, offset of one hour", 90, 0, 47.25, 15, "           7:00 -  19:00"},
        {"midnight sun: whole day", 0, 0, 75, 0, "           0:00 -  24:00"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(LichtZeit(f.i, f.d, f.phi, f.versatz, 23.44), f.text) << f.name;
    }
}

TEST(Kugeldrehung, TurnAndTurnBack) {
    const Drehung null = Kugeldrehung(0, 40, 30);
    EXPECT_NEAR(null.breite, 30, 1e-12);
    EXPECT_NEAR(null.laenge, 40, 1e-12);
    EXPECT_NEAR(null.winkel, 0, 1e-12);
    EXPECT_EQ(Kugeldrehung(90, 0, 0).breite, -90);
    EXPECT_NEAR(Kugeldrehung(30, 0, 60).breite, 30, 1e-12) << "along the meridian the tilt subtracts";

    for (double a : {-50.0, 10.0, 66.5}) {
        for (double b : {-170.0, -30.0, 0.0, 45.0, 135.0}) {
            for (double c : {-60.0, 0.0, 20.0, 80.0}) {
                const Drehung hin = Kugeldrehung(a, b, c);
                const Drehung zurueck = Kugeldrehung(-a, hin.laenge, hin.breite);
                EXPECT_NEAR(zurueck.breite, c, 1e-9) << a << " " << b << " " << c;
                EXPECT_NEAR(std::remainder(zurueck.laenge - b, 360), 0, 1e-9) << a << " " << b << " " << c;
            }
        }
    }
}

// Recorded at full precision from the plain evaluation (every angle through its own sine and cosine,
// the declination through its arc tangent); a faster evaluation must keep them to 1e-9.
TEST(LageZonenzeit, KeepsRecordedPositions) {
    struct {
        const char* name;
        int jahr, tag;
        double z, lz, l, phi;
        bool mitZeitgleichung;
        double hoehe, azimut, deklination, zeitgleichung;
    } const faelle[] = {
        {"winter morning", 2024, 1, 9.25, -15, -9.5908250000000006, 47.251314999999998, true,
         7.7550657260908906, -43.194523887055723, -23.03168351835571, -0.8140350947991154},
        {"hour angle exactly 0", 2024, 80, 12, -15, -15, 47.251314999999998, false, 42.87924605405923, 0,
         0.1305610540592175, -1.8318059777027997},
        {"summer afternoon", 2024, 172, 15.5, -15, -9.5908250000000006, 47.251314999999998, true,
         46.016223615200708, 73.91281916029989, 23.438375895752845, -0.43291740924337835},
        {"before sunrise", 2024, 172, 4.2000000000000002, 0, 3.7038000000000002, 40.416800000000002, true,
         -5.9167985220526305, -127.84061058810619, 23.436961834312925, -0.4095290357864631},
        {"arctic evening", 2024, 266, 18.75, -15, -18.955300000000001, 69.649199999999993, true,
         -5.9446097562818494, 106.05317405292192, -0.08317975782171011, 1.8858040456378646},
        {"polar night", 2024, 355, 23.5, -15, -18.955300000000001, 69.649199999999993, false,
         -43.740187373121444, 175.49676304568536, -23.437816559735943, 0.49242849991216253},
        {"Julian calendar", 1550, 100, 11, 0, -13.404999999999999, 52.520000000000003, true,
         48.830736705576577, -1.914409295785295, 11.363802296977561, 0.30970333228612346},
        {"south, far future", 2400, 300, 13.699999999999999, -30, -18.424099999999999, -33.924900000000001,
         true, 63.15709985722475, 138.16207061791621, -12.63972987321754, 4.0551945370424702},
        {"near the zenith", 2024, 80, 12.1, 75, 78.469999999999999, -0.17999999999999999, true,
         86.194795335833376, -96.199076695189731, 0.23099241182519412, -1.8129528116881488},
        {"antarctic midnight", 2024, 200, 0.5, -180, -166.66999999999999, -77.849999999999994, true,
         -33.093220853291825, 8.2364817779700736, 21.054843904750335, -1.5590600734593991},
        {"zone west", 1820, 227, 7.2999999999999998, 150, 157.86000000000001, 21.300000000000001, false,
         15.768053039600588, -99.491919369767686, 14.274834038096786, -1.0813874810974333},
        {"time past midnight", 2000, 60, 30, -15, -9.5899999999999999, 47.25, true, -11.238901008102246,
         -91.127762476452475, -7.4705062569030991, -3.0852902921547138},
        {"north pole", 2024, 172, 10, -15, -15, 90, true, 23.437778747941408, -30.420430489560314,
         23.437778747941419, -0.42043048956031803},
        {"tropic at noon", 2024, 172, 11.9, 0, 0, 23.440000000000001, true, 88.232007408648855,
         -90.32297523929735, 23.438138713454894, -0.42701514722993106},
    };
    for (const auto& f : faelle) {
        const Sonnenlage s = LageZonenzeit(f.jahr, f.tag, f.z, f.lz, f.l, f.phi, f.mitZeitgleichung);
        EXPECT_NEAR(s.hoehe, f.hoehe, 1e-9) << f.name;
        EXPECT_NEAR(s.azimut, f.azimut, 1e-9) << f.name;
        EXPECT_NEAR(s.deklination, f.deklination, 1e-9) << f.name;
        EXPECT_NEAR(s.zeitgleichung, f.zeitgleichung, 1e-9) << f.name;
    }
}

TEST(LageZonenzeitReihe, SameAsSingleCalls) {
    // Every point of the batch is the single call's, to the last bit; only as many points as both
    // spans hold are written.
    const std::vector<double> zeiten = {-1.5, 0, 4.25, 11.999, 12, 15.5, 23.75, 30};
    for (bool mitZeitgleichung : {false, true}) {
        std::vector<Sonnenlage> lagen(zeiten.size() + 1, Sonnenlage{-999, -999, -999, -999});
        LageZonenzeitReihe(2020, 172, zeiten, kZone, kLaenge, kBreite, mitZeitgleichung, lagen);
        for (std::size_t i = 0; i < zeiten.size(); ++i) {
            const Sonnenlage einzeln =
                LageZonenzeit(2020, 172, zeiten[i], kZone, kLaenge, kBreite, mitZeitgleichung);
            EXPECT_EQ(lagen[i].hoehe, einzeln.hoehe) << zeiten[i];
            EXPECT_EQ(lagen[i].azimut, einzeln.azimut) << zeiten[i];
            EXPECT_EQ(lagen[i].deklination, einzeln.deklination) << zeiten[i];
            EXPECT_EQ(lagen[i].zeitgleichung, einzeln.zeitgleichung) << zeiten[i];
        }
        EXPECT_EQ(lagen.back().hoehe, -999) << "no point beyond the times";
    }
}

} // namespace
} // namespace umbrix
