// The point list: its rows, and the planar dials' points checked against the sun.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "dials/punktliste.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

// Of the five rows, the one with an infinite x_mm is dropped whole. A NaN declination only empties
// its field. The comma inside "a,b" becomes a space, so every row keeps seven columns. Degrees and
// hours get four decimals, millimetres three.
TEST(Punktliste, RowsKeepEmptyFieldsAndNeverHoldNumbersThatAreNotFinite) {
    Punktliste liste;
    liste.Hinzufuegen({"hour", "10:20", 172, 23.44, 10 + 1.0 / 3, 1.5, -2.25});
    liste.Hinzufuegen({"altitude", "25", std::nullopt, std::nullopt, std::nullopt, 0, 32.6});
    liste.Hinzufuegen({"hour", "11", 1, std::numeric_limits<double>::quiet_NaN(), 11, 1, 2});
    liste.Hinzufuegen({"hour", "12", 1, 0, 12, std::numeric_limits<double>::infinity(), 2});
    liste.Hinzufuegen({"date", "a,b", 5, -22.5, std::nullopt, 3, 4});
    EXPECT_EQ(liste.Text(), "family,label,day,declination_deg,time_h,x_mm,y_mm\n"
                            "hour,10:20,172,23.4400,10.3333,1.500,-2.250\n"
                            "altitude,25,,,,0.000,32.600\n"
                            "hour,11,1,,11.0000,1.000,2.000\n"
                            "date,a b,5,-22.5000,,3.000,4.000\n");
}

// A kind that draws parts of its list at different places sets the sheet before each part.
TEST(Punktliste, EachRowIsJudgedOnTheSheetSetBeforeIt) {
    // Before any sheet is set, a row is listed wherever it lies: hour 9 at x = 50 is kept.
    Punktliste liste;
    liste.Hinzufuegen({"hour", "9", {}, {}, 9, 50, 5});
    // On the sheet from (0, 0) to (10, 10), hour 10 at x = 5 is listed and hour 11 at x = 15 is
    // not.
    liste.Blatt(0, 0, 10, 10);
    liste.Hinzufuegen({"hour", "10", {}, {}, 10, 5, 5});
    liste.Hinzufuegen({"hour", "11", {}, {}, 11, 15, 5});
    // The new sheet takes over for the later rows: hour 13 at x = 15 is now on it and hour 14 at x
    // = 5 is off.
    liste.Blatt(10, 0, 20, 10);
    liste.Hinzufuegen({"hour", "13", {}, {}, 13, 15, 5});
    liste.Hinzufuegen({"hour", "14", {}, {}, 14, 5, 5});
    EXPECT_EQ(liste.Text(), "family,label,day,declination_deg,time_h,x_mm,y_mm\n"
                            "hour,9,,,9.0000,50.000,5.000\n"
                            "hour,10,,,10.0000,5.000,5.000\n"
                            "hour,13,,,13.0000,15.000,5.000\n");
    // Showing all rows adds an on_sheet column, so the rows hidden above come back marked 0.
    liste.AlleZeigen(true);
    EXPECT_EQ(liste.Text(), "family,label,day,declination_deg,time_h,x_mm,y_mm,on_sheet\n"
                            "hour,9,,,9.0000,50.000,5.000,1\n"
                            "hour,10,,,10.0000,5.000,5.000,1\n"
                            "hour,11,,,11.0000,15.000,5.000,0\n"
                            "hour,13,,,13.0000,15.000,5.000,1\n"
                            "hour,14,,,14.0000,5.000,5.000,0\n");
}

// Fractions become minutes: 0.25 h gives 15 and 1/3 h gives 20.
TEST(Punktliste, TimesAsLabels) {
    EXPECT_EQ(Zeitbeschriftung(10), "10");
    EXPECT_EQ(Zeitbeschriftung(10.25), "10:15");
    EXPECT_EQ(Zeitbeschriftung(7 + 1.0 / 3), "7:20");
    // 9.999999 h is 59.99994 min past nine; rounding carries it into the hour and gives "10".
    EXPECT_EQ(Zeitbeschriftung(9.999999), "10");
}

// Only the fields the noon check uses. Day and declination are plain values, because rows without
// them are left out.
struct Zeile {
    std::string familie, beschriftung;
    int tag = 0;
    double deklination = 0, x = 0, y = 0;
};

std::vector<Zeile> Zeilen(const Punktliste& liste) {
    std::vector<Zeile> z;
    for (const orakel::Listenzeile& r : orakel::ListeLesen(liste.Text())) {
        // Rows with an empty day or declination, such as the altitude rows, are skipped.
        if (r.tag && r.deklination) {
            z.push_back({r.familie, r.beschriftung, *r.tag, *r.deklination, r.x, r.y});
        }
    }
    return z;
}

// On a horizontal dial in local apparent time the noon shadow of the nodus lies on the meridian line
// through the foot, g*cot(a) from it with a = 90 - |latitude - declination|.
TEST(Punktliste, NoonPointsOfAHorizontalDialLieOnTheMeridian) {
    // One northern and one southern latitude, so the sign of the shadow's direction is checked
    // both ways.
    for (const double breite : {47.25, -33.9}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'h';
        k.Breite = breite;
        k.StundenAn = true;
        // Local apparent time puts the 12 o'clock point on the meridian itself, with no longitude
        // or equation-of-time shift.
        k.WahreOrtszeit = true;
        test::RueckfragenAttrappe r;
        DatumslinienBilden(k, r);
        Punktliste liste;
        ASSERT_TRUE(KonstruktionFuer(k)->punkte(k, {}, liste, r));
        // Keyed by day: one noon point per day, and a later row for the same day replaces an
        // earlier one.
        std::map<int, Zeile> mittag;
        for (const Zeile& z : Zeilen(liste)) {
            if (z.familie == "hour" && z.beschriftung == "12") {
                mittag[z.tag] = z;
            }
        }
        ASSERT_GT(mittag.size(), 50u);
        // The nodus height in the list's millimetres.
        const double g = k.Gnomonhoehe * k.Zoom;
        const Zeile& erste = mittag.begin()->second;
        const auto abstand = [&](const Zeile& z) {
            // At 47.25 N and declination 23.44, a = 90 - 23.81 = 66.19 degrees, and the distance
            // is g / tan(a) ≈ 0.441 g.
            const double a = (90 - std::fabs(breite - z.deklination)) * 3.14159265358979323846 / 180;
            return g / std::tan(a);
        };
        for (const auto& [tag, z] : mittag) {
            SCOPED_TRACE(tag);
            // Every noon point shares one x: the meridian is a straight line up the sheet.
            EXPECT_NEAR(z.x, erste.x, 0.002);
            // North of the tropics the noon shadow points north: up the sheet, away from the foot.
            const double richtung = breite > 0 ? 1 : -1;
            // Differences to the first day are compared, so the foot's place on the sheet is never
            // needed.
            EXPECT_NEAR(z.y - erste.y, richtung * (abstand(z) - abstand(erste)), 0.003);
        }
    }
}

} // namespace
} // namespace umbrix
