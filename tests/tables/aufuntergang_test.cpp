// Times of the rise and set search at full precision, recorded from the plain evaluation of the
// series (positions computed anew for every hour and threshold, every sine and arc tangent from the C
// library): any faster evaluation must keep them to 1e-9.
#include "astro/zeitbasis.h"
#include "tables/aufuntergang.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace umbrix {
namespace {

// The default site: latitude north positive; longitudes and zone meridians in this file are in
// degrees, west positive, so Berlin's longitude is negative and Madrid's positive.
constexpr double kBreite = 47.251315;
constexpr double kLaenge = -9.590825;
// NaN cannot be compared with ==, so ErwarteZeit detects it with std::isnan and then requires the
// search to report no time at all.
constexpr double kKein = NAN; // no such event on that day
// The times are hours of the clock day, so 1e-9 h allows about 3.6 microseconds of drift against
// the recorded values.
constexpr double kToleranz = 1e-9;

// An ASSERT inside a helper returns from the helper only, not from the test: a missing rise still
// lets the set and obenAmMorgen checks of the same case run. value_or(0) prints the unexpected
// time when none was wanted.
void ErwarteZeit(const std::optional<double>& ist, double soll, const char* name, const char* was) {
    if (std::isnan(soll)) {
        EXPECT_FALSE(ist.has_value()) << name << ", " << was << ": " << ist.value_or(0);
    } else {
        ASSERT_TRUE(ist.has_value()) << name << ", " << was;
        EXPECT_NEAR(*ist, soll, kToleranz) << name << ", " << was;
    }
}

// The cases cross each site with dates from 1550 to 2400, including the leap day 2000-02-29, and
// vary the body and the threshold kind. Tromsø's moon on 2024-03-21 sets at 8.14 h before it rises
// at 10.68 h, so it is up at the start of the day. The McMurdo rows have neither event.
TEST(AufUntergangSuche, KeepsRecordedTimes) {
    using K = Himmelskoerper;
    struct {
        const char* name;
        int tag, monat, jahr;
        double breite, laenge, zone;
        Himmelskoerper koerper;
        // Selects the threshold through SinH0 together with the body; the twilight rows use 0, 1
        // and 2, and the sun and moon rows pass 0.
        int daemmerungsart;
        double aufgang, untergang;
        // Whether the body is above its threshold at the start of the day. With no rise and no set
        // it is the only thing that separates a body up all day (McMurdo twilight, Tromsø sun in
        // June) from one down all day (McMurdo sun in June).
        bool obenAmMorgen;
    } const faelle[] = {
        {"default site 2024-01-05", 5, 1, 2024, kBreite, kLaenge, -15, K::Mond, 0, 1.5972738723715025,
         12.290955118878216, false},
        {"default site 2024-06-21", 21, 6, 2024, kBreite, kLaenge, -15, K::Daemmerung, 0, 3.7577034640054432,
         21.031736440748958, false},
        {"default site 2400-12-21", 21, 12, 2400, kBreite, kLaenge, -15, K::Daemmerung, 2, 6.2060901960065848,
         18.416780751997695, false},
        {"default site 2000-02-29", 29, 2, 2000, kBreite, kLaenge, -15, K::Sonne, 0, 7.0574523424999782,
         18.09251251387046, false},
        {"Berlin 2024-03-21", 21, 3, 2024, 52.52, -13.405, 0, K::Daemmerung, 2, 3.1519993470539216,
         19.328188893635563, false},
        {"Berlin 1550-09-23", 23, 9, 1550, 52.52, -13.405, 0, K::Sonne, 0, 5.16223477645255,
         16.677013532173305, false},
        {"Berlin 1999-11-10", 10, 11, 1999, 52.52, -13.405, 0, K::Daemmerung, 1, 4.9974845416720797,
         16.663765415584336, false},
        {"Berlin 1820-08-15", 15, 8, 1820, 52.52, -13.405, 0, K::Mond, 0, 11.039781582613434,
         20.146398512673258, false},
        {"Madrid 2024-01-05", 5, 1, 2024, 40.4168, 3.7038, 0, K::Sonne, 0, 7.6405942236946558,
         17.034885958335018, false},
        {"Madrid 2024-06-21", 21, 6, 2024, 40.4168, 3.7038, 0, K::Daemmerung, 1, 3.4938400087896846,
         21.069622866887507, false},
        {"Madrid 2400-12-21", 21, 12, 2400, 40.4168, 3.7038, 0, K::Mond, 0, 10.836111294339627,
         22.444223436222252, false},
        {"Madrid 2000-02-29", 29, 2, 2000, 40.4168, 3.7038, 0, K::Daemmerung, 0, 6.3694666224119203,
         18.543679025386719, false},
        {"Tromsø 2024-03-21", 21, 3, 2024, 69.6492, -18.9553, -15, K::Mond, 0, 10.684123951754401,
         8.1430108103686383, true},
        {"Tromsø 1550-09-23", 23, 9, 1550, 69.6492, -18.9553, -15, K::Daemmerung, 0, 5.0715201378389061,
         18.008444421548383, false},
        {"Tromsø 1999-11-10", 10, 11, 1999, 69.6492, -18.9553, -15, K::Daemmerung, 2, 5.0677453601014086,
         17.845592207178203, false},
        {"Tromsø 1820-08-15", 15, 8, 1820, 69.6492, -18.9553, -15, K::Sonne, 0, 2.7206896112215029,
         20.823525236124375, false},
        {"Cape Town 2024-01-05", 5, 1, 2024, -33.9249, -18.4241, -30, K::Daemmerung, 0, 5.2126850186629321,
         20.497409628040113, false},
        {"Cape Town 2024-06-21", 21, 6, 2024, -33.9249, -18.4241, -30, K::Daemmerung, 2, 6.3612997355001681,
         19.245404164212104, false},
        {"Cape Town 2400-12-21", 21, 12, 2400, -33.9249, -18.4241, -30, K::Sonne, 0, 5.5211206371621211,
         19.936845106324377, false},
        {"Cape Town 2000-02-29", 29, 2, 2000, -33.9249, -18.4241, -30, K::Daemmerung, 1, 5.6362877503310722,
         20.312707594756606, false},
        {"Quito 2024-03-21", 21, 3, 2024, -0.18, 78.47, 75, K::Sonne, 0, 6.2895080746197358,
         18.397492709702028, false},
        {"Quito 1550-09-23", 23, 9, 1550, -0.18, 78.47, 75, K::Daemmerung, 1, 5.2537425117506356,
         18.852058740136499, false},
        {"Quito 1999-11-10", 10, 11, 1999, -0.18, 78.47, 75, K::Mond, 0, 7.8104051044111351,
         20.185143466368846, false},
        {"Quito 1820-08-15", 15, 8, 1820, -0.18, 78.47, 75, K::Daemmerung, 0, 5.8946583811005766,
         18.706323409538715, false},
        {"McMurdo 2024-01-05", 5, 1, 2024, -77.85, -166.67, -180, K::Daemmerung, 1, kKein, kKein, true},
        {"McMurdo 2024-06-21", 21, 6, 2024, -77.85, -166.67, -180, K::Mond, 0, kKein, kKein, true},
        {"McMurdo 2400-12-21", 21, 12, 2400, -77.85, -166.67, -180, K::Daemmerung, 0, kKein, kKein, true},
        {"McMurdo 2000-02-29", 29, 2, 2000, -77.85, -166.67, -180, K::Daemmerung, 2, kKein, kKein, true},
        {"Honolulu 2024-03-21", 21, 3, 2024, 21.3, 157.86, 150, K::Daemmerung, 0, 6.1918145110342238,
         19.090050313682021, false},
        {"Honolulu 1550-09-23", 23, 9, 1550, 21.3, 157.86, 150, K::Daemmerung, 2, 5.1587021444047991,
         19.529160428767021, false},
        {"Honolulu 1999-11-10", 10, 11, 1999, 21.3, 157.86, 150, K::Sonne, 0, 6.6508792312051028,
         17.858057597027333, false},
        {"Honolulu 1820-08-15", 15, 8, 1820, 21.3, 157.86, 150, K::Daemmerung, 1, 5.3251536372545161,
         19.86061741076221, false},
        {"Tromsø 2024-06-21", 21, 6, 2024, 69.6492, -18.9553, -15, K::Sonne, 0, kKein, kKein, true},
        {"Cape Town 1820-08-15", 15, 8, 1820, -33.9249, -18.4241, -30, K::Mond, 0, 10.433446725317594, kKein,
         false},
        {"McMurdo 2024-06-21", 21, 6, 2024, -77.85, -166.67, -180, K::Sonne, 0, kKein, kKein, false},
    };
    // For each case, SuchortVon fixes site and day, and SinH0 turns body and threshold kind into
    // the sine of the threshold altitude that AufUntergangSuchen looks for. Rise and set are
    // optional and checked independently; Cape Town's moon in 1820 has a rise but no set.
    for (const auto& f : faelle) {
        const Suchort ort = SuchortVon(f.tag, f.monat, f.jahr, f.breite, f.laenge, f.zone);
        const Tagesereignisse e = AufUntergangSuchen(f.koerper, SinH0(f.koerper, f.daemmerungsart), ort);
        ErwarteZeit(e.aufgang, f.aufgang, f.name, "rise");
        ErwarteZeit(e.untergang, f.untergang, f.name, "set");
        EXPECT_EQ(e.obenAmMorgen, f.obenAmMorgen) << f.name;
    }
}

// Hoehenverlauf must reproduce, for each whole hour, the sine of the altitude obtained from a
// fresh MondNiedrig or SonneNiedrig position, LMST and the spherical altitude formula.
TEST(Hoehenverlauf, FollowsThePlainSeries) {
    // The hourly altitudes against the series evaluated hour by hour: sine and cosine of every angle
    // anew. The dates cover the centuries of the program, among them days on which the sun or the
    // moon passes a right ascension of 12 h, where the half-angle form is most sensitive.
    struct {
        const char* name;
        double breite, laenge, zone;
    } const orte[] = {
        {"default site", kBreite, kLaenge, -15},
        {"equator, zone west", 0.5, 78.47, 75},
        {"Antarctic, zone 180 east", -77.85, -166.67, -180},
    };
    // Only the sun's worst deviation is kept, for the tighter bound checked after the loops; the
    // moon is held to kToleranz alone.
    double groessteSonne = 0;
    for (const auto& o : orte) {
        for (int jahr : {1500, 1550, 2024, 2400, 2500}) {
            // Days past 31 of January are passed to SuchortVon as they stand; a step of 5 gives
            // the 74 days 1, 6, …, 366.
            for (int tag = 1; tag <= 366; tag += 5) {
                const Suchort ort = SuchortVon(tag, 1, jahr, o.breite, o.laenge, o.zone);
                for (Himmelskoerper k : {Himmelskoerper::Sonne, Himmelskoerper::Mond}) {
                    const Hoehenverlauf verlauf(k, ort);
                    // Hours 0 to 24 inclusive, so both ends of the day are compared, 25 values per
                    // body.
                    for (int stunde = 0; stunde <= 24; ++stunde) {
                        const double mjd = ort.mjd0 + stunde / 24.0;
                        // Julian centuries since MJD 51544.5, the epoch J2000.0; for example mjd
                        // 88069.5 gives t = 1.
                        const double t = (mjd - 51544.5) / 36525;
                        const Aequatorial a = k == Himmelskoerper::Mond ? MondNiedrig(t) : SonneNiedrig(t);
                        // Right ascension and LMST are in hours; 15 degrees per hour makes their
                        // difference the hour angle, e.g. 1.5 h becomes 22.5°.
                        const double tau = 15 * (LMST(mjd, ort.laenge) - a.rektaszension) * kGrad;
                        const double d = a.deklination * kGrad;
                        // sin h = sin φ sin δ + cos φ cos δ cos τ, the same relation as Hoehe in
                        // sphaere.h, with φ's sine and cosine taken from the site.
                        const double soll =
                            ort.sinPhi * std::sin(d) + ort.cosPhi * std::cos(d) * std::cos(tau);
                        const double abweichung = std::fabs(verlauf.SinHoehe(stunde) - soll);
                        if (k == Himmelskoerper::Sonne) {
                            groessteSonne = std::fmax(groessteSonne, abweichung);
                        }
                        // In the test body ASSERT ends the whole test at the first deviation, so
                        // the message names site, year, day, hour and body.
                        ASSERT_LE(abweichung, kToleranz)
                            << o.name << " " << jahr << " day " << tag << " hour " << stunde
                            << (k == Himmelskoerper::Mond ? " moon" : " sun");
                    }
                }
            }
        }
    }
    // The sun's series is well conditioned: its altitudes agree to the rounding.
    EXPECT_LE(groessteSonne, 1e-11);
}

} // namespace
} // namespace umbrix
