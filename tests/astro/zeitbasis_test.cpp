/*
 * Checks the time base and the angle helpers. It covers Julian day and day of year across the 1582
 * calendar reform, and the sign, tangent and two-argument arc tangent helpers in degrees. It
 * covers reduction to [0, 360] and [-180, 180], and the yearly course of declination and equation
 * of time against almanac moments. It also covers the inverse from solar longitude to day value,
 * the obliquity tables of a year, and date and minute texts. The radian arc tangent and the degree
 * sine/cosine are checked against the standard library. Several cases feed NaN, infinite or huge
 * values and require only that the call returns with a bounded or NaN result.
 */
#include "astro/sinuscosinus.h"
#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace umbrix {
namespace {

struct DatumFall {
    const char* name;
    int tag, monat, jahr;
    double jd;
};

// Arguments are day, month, year, in the reverse order of TagImJahr. Days 5 to 14 October 1582 do
// not exist; they get the number of 15 October, one past 4 October.
TEST(JulianischerTag, KnownDatesAndTheCalendarReform) {
    const DatumFall faelle[] = {
        {"J2000 epoch", 1, 1, 2000, 2451545},
        {"last Julian day", 4, 10, 1582, 2299160},
        {"first Gregorian day", 15, 10, 1582, 2299161},
        {"dropped day counts as 15 October", 10, 10, 1582, 2299161},
        {"first dropped day", 5, 10, 1582, 2299161},
        {"Julian leap day 1500", 29, 2, 1500, 2268992},
        {"Sputnik launch (almanac)", 4, 10, 1957, 2436116},
        {"end of range", 31, 12, 2500, 2634531},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(JulianischerTag(f.tag, f.monat, f.jahr), f.jd) << f.name;
    }
}

TEST(TagImJahr, GregorianChecks) {
    // 2000 is a Gregorian leap year, so 1 March is day 61. 1900 is not, so it stays 60, like the
    // common year 2023.
    EXPECT_EQ(TagImJahr(2000, 3, 1), 61);
    EXPECT_EQ(TagImJahr(1900, 3, 1), 60);
    EXPECT_EQ(TagImJahr(2023, 12, 31), 365);
    EXPECT_EQ(TagImJahr(2024, 12, 31), 366);
    EXPECT_EQ(TagImJahr(2023, 3, 1), 60);
}

// The day of the year must agree with the day numbers in every year, also before and in the year of
// the calendar reform, or the sun would be computed for the wrong date.
TEST(TagImJahr, AgreesWithJulianDayInEveryCalendar) {
    for (int jahr : {1300, 1500, 1581, 1582, 1583, 1600, 1700, 1900, 2000, 2020, 2100, 2500}) {
        const double neujahr = JulianischerTag(1, 1, jahr);
        for (int monat = 1; monat <= 12; ++monat) {
            // Days 1 to 28 exist in every month, so no invalid date enters the loop.
            for (int tag = 1; tag <= 28; ++tag) {
                // Day n of the year must be n - 1 days after 1 January. This holds only if both
                // functions skip the same ten days in 1582.
                ASSERT_EQ(neujahr + TagImJahr(jahr, monat, tag) - 1, JulianischerTag(tag, monat, jahr))
                    << jahr << "-" << monat << "-" << tag;
            }
        }
    }
    EXPECT_EQ(TagImJahr(1500, 3, 1), 61) << "1500 is a Julian leap year";
    EXPECT_EQ(TagImJahr(1582, 10, 4), 277);
    EXPECT_EQ(TagImJahr(1582, 10, 15), 278);
    EXPECT_EQ(TagImJahr(1582, 10, 10), 278) << "dropped days count as 15 October";
    // 1582 has 365 - 10 = 355 days, because the dropped days are not counted.
    EXPECT_EQ(TagImJahr(1582, 12, 31), 355);
}

TEST(Helfer, SignsTangentAndArcTangent) {
    // Vorzeichen gives 0 for zero, while VorzeichenNichtNull counts zero as positive. Even the
    // smallest magnitudes keep their sign.
    EXPECT_EQ(Vorzeichen(-3), -1);
    EXPECT_EQ(Vorzeichen(0.0), 0);
    EXPECT_EQ(Vorzeichen(1e-300), 1);
    EXPECT_EQ(VorzeichenNichtNull(0.0), 1);
    EXPECT_EQ(VorzeichenNichtNull(-1e-300), -1);

    EXPECT_NEAR(TanGrad(45), 1.0, 1e-15);
    EXPECT_NEAR(TanGrad(90), 1e12, 1e3) << "guarded cosine keeps the sign of cos(90 deg) > 0";
    EXPECT_NEAR(TanGrad(-90), -1e12, 1e3);

    // Winkel2(y, x) is the two-argument arc tangent in degrees, with (0, 0) giving 0 and (0, -2)
    // giving +180.
    struct {
        double y, x, w;
    } const winkel[] = {
        {1, 0, 90},   {-1, 0, -90}, {0, 0, 0},    {0, 2, 0},
        {0, -2, 180}, {1, 1, 45},   {1, -1, 135}, {-1, -1, -135},
    };
    for (const auto& f : winkel) {
        EXPECT_NEAR(Winkel2(f.y, f.x), f.w, 1e-12) << "Winkel2(" << f.y << ", " << f.x << ")";
    }
}

TEST(Reduktion, SameAsRepeatedStepsAndBoundedForHugeValues) {
    struct {
        double ein, aus;
    } const faelle360[] = {{720, 360},    {360, 360},      {725.5, 5.5}, {-360, 0},
                           {-0.5, 359.5}, {-720.5, 359.5}, {0, 0}};
    for (const auto& f : faelle360) {
        EXPECT_EQ(Reduziere360(f.ein), f.aus) << f.ein;
    }
    struct {
        double ein, aus;
    } const faelle180[] = {{540, 180}, {-540, -180}, {200, -160}, {-200, 160},
                           {360, 0},   {180, 180},   {-180, -180}};
    for (const auto& f : faelle180) {
        EXPECT_EQ(Reduziere180(f.ein), f.aus) << f.ein;
    }
    // A huge finite value still lands in (0, 360] instead of looping step by step.
    const double r = Reduziere360(1e300);
    EXPECT_TRUE(r > 0 && r <= 360);
    EXPECT_TRUE(std::isnan(Reduziere180(std::numeric_limits<double>::infinity())));
}

TEST(DeklinationUndZeitgleichung, YearCourse2020) {
    double minimum = 1e9, maximum = -1e9;
    int tagMin = 0, tagMax = 0;
    int wechsel[4] = {};
    int anzahl = 0;
    double vorher = 0;
    for (int tag = 1; tag <= 366; ++tag) {
        // The equation of time comes in degrees; one degree is 4 minutes of time.
        const double minuten = DeklinationUndZeitgleichung(2020, tag).zeitgleichung * 4;
        if (minuten < minimum) {
            minimum = minuten, tagMin = tag;
        }
        if (minuten > maximum) {
            maximum = minuten, tagMax = tag;
        }
        // Records the first day of each of the first four sign changes; the anzahl bound keeps the
        // writes inside wechsel.
        if (tag > 1 && (vorher < 0) != (minuten < 0) && anzahl < 4) {
            wechsel[anzahl++] = tag;
        }
        vorher = minuten;
    }
    // Extremes of about -14.2 minutes near day 42 and +16.4 near day 307, with zero crossings near
    // days 106, 165, 245 and 360.
    EXPECT_NEAR(minimum, -14.2, 0.1);
    EXPECT_NEAR(tagMin, 42, 3) << "mid February";
    EXPECT_NEAR(maximum, 16.4, 0.1);
    EXPECT_NEAR(tagMax, 307, 3) << "early November";
    const int erwartet[4] = {106, 165, 245, 360};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(wechsel[i], erwartet[i], 1) << "sign change " << i;
    }
}

TEST(DeklinationUndZeitgleichung, AgainstPublishedEvents) {
    // March equinox 2020: 20 March 03:50 UT; June solstice 2020: 20 June 21:44 UT (almanac values).
    const double aequinoktium = 80 + (3 + 50 / 60.0 - 12) / 24;
    EXPECT_NEAR(DeklinationUndZeitgleichung(2020, aequinoktium).deklination, 0.0, 0.01);
    const double sonnenwende = 172 + (21 + 44 / 60.0 - 12) / 24;
    // At the solstice the declination equals the obliquity of 2020, 23.4367, which Schiefentabelle
    // also gives unrounded.
    EXPECT_NEAR(DeklinationUndZeitgleichung(2020, sonnenwende).deklination, 23.4367, 0.002);
    // Equation of time on 3 November 2020 at noon UT: +16 min 26 s, within the theory's accuracy.
    EXPECT_NEAR(DeklinationUndZeitgleichung(2020, 308).zeitgleichung * 4, 16.43, 0.05);
}

TEST(DeklinationUndZeitgleichung, DayValueBeyondTheYearContinuesIntoJanuary) {
    struct {
        const char* name;
        int jahr;
        double tageswert;
        int folgejahr;
        double folgewert;
    } const faelle[] = {
        {"common year", 2021, 366.5, 2022, 1.5},
        {"leap year", 2020, 367.25, 2021, 1.25},
        {"Julian leap year", 1500, 366.75, 1501, 0.75},
    };
    for (const auto& f : faelle) {
        const DeklZgl a = DeklinationUndZeitgleichung(f.jahr, f.tageswert);
        const DeklZgl b = DeklinationUndZeitgleichung(f.folgejahr, f.folgewert);
        EXPECT_NEAR(a.deklination, b.deklination, 1e-9) << f.name;
        EXPECT_NEAR(a.zeitgleichung, b.zeitgleichung, 1e-9) << f.name;
    }
}

TEST(DeklinationUndZeitgleichung, NonFiniteAndHugeInputsStillReturn) {
    const double werte[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            1e300, -1e300};
    for (double x : werte) {
        const DeklZgl r = DeklinationUndZeitgleichung(2020, x); // must not hang
        // Only a finite declination beyond 90 degrees fails; NaN or infinity is acceptable here.
        EXPECT_FALSE(std::isfinite(r.deklination) && std::fabs(r.deklination) > 90) << x;
    }
}

// The day of a solar longitude is found from the same theory that gives the declination: the seasons
// of 2020 (almanac moments in UT) to a few minutes, and back to the longitude exactly.
TEST(Sonnenlaenge, DayOfALongitudeMeetsTheSeasonsAndInvertsTheLongitude) {
    struct {
        const char* name;
        double laenge;
        double tageswert;
    } const faelle[] = {
        {"March equinox, 20 Mar 03:50", 0, 80 + (3 + 50 / 60.0 - 12) / 24},
        {"June solstice, 20 Jun 21:44", 90, 172 + (21 + 44 / 60.0 - 12) / 24},
        {"September equinox, 22 Sep 13:31", 180, 266 + (13 + 31 / 60.0 - 12) / 24},
        {"December solstice, 21 Dec 10:02", 270, 356 + (10 + 2 / 60.0 - 12) / 24},
        {"the same from the other side of the turn", -90, 356 + (10 + 2 / 60.0 - 12) / 24},
    };
    for (const auto& f : faelle) {
        // TageswertDerLaenge(year, longitude, start) returns the first day value from start on at
        // which the sun has that longitude. -90 is treated as 270.
        const double x = TageswertDerLaenge(2020, f.laenge, 0.5);
        EXPECT_NEAR(x, f.tageswert, 4.0 / 1440) << f.name;
        // std::remainder folds the difference into ±180, so -90 and 270 compare equal.
        EXPECT_NEAR(std::remainder(Sonnenlaenge(2020, x) - f.laenge, 360), 0, 1e-7) << f.name;
        EXPECT_NEAR(DeklinationUndZeitgleichung(2020, x).deklination, DeklinationDerLaenge(f.laenge, 23.4367),
                    0.003)
            << f.name;
    }
    // The first time from the given day value on: after this year's equinox comes next year's.
    const double naechstes = TageswertDerLaenge(2020, 0, 81);
    // The equinox of 2020 falls at 79.66, before 81, so the search must go on to the next one, one
    // tropical year of about 365.2422 days later.
    EXPECT_NEAR(naechstes, faelle[0].tageswert + 365.2422, 0.02);
    // An uneven sun: from the March to the September equinox takes almost 186 days, not half a year.
    EXPECT_NEAR(TageswertDerLaenge(2020, 180, 0.5) - TageswertDerLaenge(2020, 0, 0.5), 186.4, 0.1);
}

TEST(Schiefentabelle, Year2020) {
    const Jahrestabellen t = Schiefentabelle(2020);
    // The unrounded obliquity is kept beside a value rounded to two decimals.
    EXPECT_NEAR(t.schiefeUngerundet, 23.43666, 1e-5);
    EXPECT_EQ(t.Ekliptikschiefe, 23.44);
    // The declination table steps the ecliptic longitude by 5 degrees from 90 at index 0 to 270 at
    // index 36. Index 18 (180) gives 0, and index 6 gives longitude 120.
    EXPECT_EQ(t.Deklinationstabelle[18], 0.0);
    EXPECT_NEAR(t.Deklinationstabelle[0], t.schiefeUngerundet, 1e-12);
    EXPECT_NEAR(t.Deklinationstabelle[36], -t.schiefeUngerundet, 1e-12);
    // Ecliptic longitude 120: sin(delta) = sin(eps) * sin(120).
    EXPECT_NEAR(t.Deklinationstabelle[6],
                std::asin(std::sin(t.schiefeUngerundet * kGrad) * std::sin(120 * kGrad)) / kGrad, 1e-12);
    // The Tierkreisdeklination entries 1 to 7 rise strictly, are zero at 4, and are symmetric:
    // entry 1 is minus entry 7.
    EXPECT_EQ(t.Tierkreisdeklination[1], -t.Tierkreisdeklination[7]);
    EXPECT_EQ(t.Tierkreisdeklination[4], 0.0);
    for (int k = 1; k < 7; ++k) {
        EXPECT_LT(t.Tierkreisdeklination[k], t.Tierkreisdeklination[k + 1]) << k;
    }
    // The obliquity of 1500 rounds to 23.5.
    EXPECT_EQ(Schiefentabelle(1500).Ekliptikschiefe, 23.5);
}

TEST(DatumText, MonthsInBothLanguages) {
    struct {
        int tag, jahr, sprache;
        const char* text;
    } const faelle[] = {
        {1, 2020, 1, "1. Jan"},    {60, 2020, 1, "29. Feb"},  {60, 2021, 1, "1. Mar"},
        {135, 2021, 1, "15. Mai"}, {135, 2021, 2, "15. May"}, {365, 2021, 1, "31. Dez"},
        {366, 2020, 2, "31. Dec"}, {288, 2021, 2, "15. Oct"},
    };
    // DatumText(day of year, year, language), with language 1 German and 2 English. Day 60 is 29
    // February in 2020 but 1 March in 2021.
    for (const auto& f : faelle) {
        EXPECT_EQ(DatumText(f.tag, f.jahr, f.sprache), f.text) << f.tag << "/" << f.jahr;
    }
}

TEST(ZeitText, FormatsAndCarries) {
    struct {
        const char* name;
        // x is in degrees of time; x * 4 is minutes, printed as minutes:seconds in a right-aligned
        // field of six.
        double x;
        const char* text;
    } const faelle[] = {
        {"14 minutes", 3.5, " 14:00"},
        {"negative below one", -0.1, " -0:24"},
        {"hours", 14.25 / 4, " 14:15"},
        {"never 60 seconds", 3.99999 / 4, "  4:00"},
        {"carry to one negative minute, single sign", -0.995 / 4, " -1:00"},
        {"minus one", -1.0 / 4, " -1:00"},
        {"rounds to zero: no sign", -0.00832 / 4, "  0:00"},
        {"smallest negative shown", -0.0085 / 4, " -0:01"},
        {"zero", 0.0, "  0:00"},
        {"negative minutes with seconds", -2.5 / 4, " -2:30"},
        {"long value not cut", 25.0, "100:00"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), " --:--"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZeitText(f.x), f.text) << f.name;
    }
}

TEST(Arkusfunktionen, AgreeWithTheLibraryToAFewUnitsInTheLastPlace) {
    // Arc tangent in every quadrant, over ratios from tiny to huge, and across each split point.
    for (double w = -3.14159; w <= 3.14159; w += 0.000731) {
        for (double r : {1e-12, 0.37, 1.0, 250.0}) {
            const double y = r * std::sin(w);
            const double x = r * std::cos(w);
            const double erwartet = std::atan2(y, x);
            ASSERT_NEAR(Arkustangens2(y, x), erwartet, 4.5e-16 * std::max(1.0, std::fabs(erwartet)))
                << y << " " << x;
        }
    }
    for (int i = 0; i <= 16; ++i) { // exactly at and half way between the split points
        for (double r : {i / 16.0, (i + 0.5) / 16.0}) {
            // Comparing with the one-argument std::atan at each split point and half way between
            // them checks both sides of every switch in Arkustangens2.
            ASSERT_NEAR(Arkustangens2(r, 1), std::atan(r), 2.3e-16) << r;
        }
    }
    // The angle from a sine and a cosine that belong together.
    for (double s = -1; s <= 1; s += 0.000377) {
        const double c = std::sqrt(1 - s * s);
        ASSERT_NEAR(WinkelAusSinusKosinus(s, c), std::atan2(s, c), 4.5e-16) << s;
    }
    for (double s : {1e-300, 0.5, std::sqrt(0.5), 1.0}) {
        ASSERT_NEAR(WinkelAusSinusKosinus(s, std::sqrt(1 - s * s)), std::asin(s), 2.3e-16) << s;
    }
}

TEST(Arkusfunktionen, SignedZerosAndValuesOutsideTheDomainAsTheLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double y, x;
    } faelle[] = {{0.0, 1},   {-0.0, 1},  {0.0, -1},    {-0.0, -1}, {1, 0.0},  {1, -0.0},
                  {-1, -0.0}, {0.0, 0.0}, {-0.0, -0.0}, {inf, 1},   {1, -inf}, {-inf, inf}};
    for (const auto& f : faelle) {
        const double a = Arkustangens2(f.y, f.x);
        // Equality alone cannot tell -0.0 from 0.0, so signbit is compared as well; zeros and
        // infinities must match the library exactly.
        EXPECT_EQ(a, std::atan2(f.y, f.x)) << f.y << " " << f.x;
        EXPECT_EQ(std::signbit(a), std::signbit(std::atan2(f.y, f.x))) << f.y << " " << f.x;
    }
    EXPECT_TRUE(std::isnan(Arkustangens2(std::nan(""), 1)));
    EXPECT_EQ(WinkelAusSinusKosinus(-0.0, 1), 0);
    EXPECT_TRUE(std::signbit(WinkelAusSinusKosinus(-0.0, 1)));
    EXPECT_TRUE(std::isnan(WinkelAusSinusKosinus(std::nan(""), 1)));
    // A sine outside [-1, 1] is not refused: the result equals atan2 of the two values.
    EXPECT_EQ(WinkelAusSinusKosinus(2, 0.5), std::atan2(2, 0.5));
}

} // namespace
} // namespace umbrix

namespace umbrix {
namespace {

TEST(SinCosGrad, RightAnglesExactAndAgreesWithTheLibrary) {
    struct {
        double x, s, c;
    } const exakt[] = {{0, 0, 1},    {90, 1, 0},  {180, 0, -1}, {270, -1, 0},
                       {-90, -1, 0}, {450, 1, 0}, {-720, 0, 1}};
    for (const auto& f : exakt) {
        const SinCos r = SinCosGrad(f.x);
        EXPECT_EQ(r.sin, f.s) << f.x;
        EXPECT_EQ(r.cos, f.c) << f.x;
    }
    for (double x = -1000; x <= 1000; x += 0.37) {
        const SinCos r = SinCosGrad(x);
        // The library reduces x * pi/180, which carries its own rounding for larger angles.
        const double tol = 2.5e-16 + std::fabs(x) * kGrad * 2.3e-16;
        ASSERT_NEAR(r.sin, std::sin(x * kGrad), tol) << x;
        ASSERT_NEAR(r.cos, std::cos(x * kGrad), tol) << x;
    }
    EXPECT_TRUE(std::isnan(SinCosGrad(std::numeric_limits<double>::infinity()).sin));
}

} // namespace
} // namespace umbrix
