/*
 * Tests the rise-and-set search for sun, moon and twilight, the single-date calculation in its
 * several modes, and the yearly and monthly tables with their text and CSV export. Longitudes and
 * zone meridians are west-positive throughout, so Berlin is -13.405 and zone -15 is one hour ahead
 * of UT; times are given in standard zone time. Table cells are located by Zelle, which assumes a
 * four-character day label followed by fixed-width month columns. Most dates probe edges: the 1582
 * reform, leap days, polar day and night, and rounding just before a full minute.
 */
#include "support/rueckfragen_attrappe.h"
#include "tables/aufuntergang.h"
#include "tables/sonnenrechnung.h"
#include "tables/sonnentabellen.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

// The test site, about 9.59° east, written west-positive.
constexpr double kBreite = 47.251315;
constexpr double kLaenge = -9.590825;

TEST(AufUntergangSuche, AgreesWithIndependentValues) {
    // Expected: an independent implementation of the published low-precision method, and for the
    // sun the almanac times (Berlin 21 June 2020: 4:43 and 21:33 summer time; Sydney 1 January 2021:
    // 5:48 and 20:10 summer time), all in zone time.
    struct {
        const char* name;
        int tag, monat, jahr;
        double breite, laenge, zone;
        Himmelskoerper koerper;
        // Times are right-aligned to six characters, as Ereigniszeit formats them.
        const char* auf;
        const char* unter;
    } const faelle[] = {
        {"Berlin sun", 21, 6, 2020, 52.52, -13.405, -15, Himmelskoerper::Sonne, "  3:43", " 20:33"},
        {"Berlin moon", 21, 6, 2020, 52.52, -13.405, -15, Himmelskoerper::Mond, "  3:44", " 20:58"},
        {"Sydney sun", 1, 1, 2021, -33.87, -151.21, -150, Himmelskoerper::Sonne, "  4:48", " 19:10"},
        {"Sydney twilight", 1, 1, 2021, -33.87, -151.21, -150, Himmelskoerper::Daemmerung, "  3:04",
         " 20:53"},
        {"Sydney moon sets before it rises", 1, 1, 2021, -33.87, -151.21, -150, Himmelskoerper::Mond,
         " 21:02", "  6:19"},
        {"Quito, zone west", 15, 3, 2021, -0.18, 78.47, 75, Himmelskoerper::Sonne, "  6:19", " 18:26"},
        {"Feldkirch 1999 twilight", 10, 11, 1999, kBreite, kLaenge, -15, Himmelskoerper::Daemmerung, "  5:32",
         " 18:38"},
        {"Feldkirch 1999 moon", 10, 11, 1999, kBreite, kLaenge, -15, Himmelskoerper::Mond, "  9:11",
         " 18:37"},
    };
    // Each case gets its day set up by SuchortVon and is searched at the body's astronomical
    // threshold altitude. With zone -15, Berlin's summer times 4:43 and 21:33 appear one hour
    // earlier.
    for (const auto& f : faelle) {
        const Suchort ort = SuchortVon(f.tag, f.monat, f.jahr, f.breite, f.laenge, f.zone);
        const Tagesereignisse e = AufUntergangSuchen(f.koerper, SinH0(f.koerper, kAstronomisch), ort);
        EXPECT_EQ(Ereigniszeit(e.aufgang), f.auf) << f.name;
        EXPECT_EQ(Ereigniszeit(e.untergang), f.unter) << f.name;
    }
    // MJD takes day, month, year and hour; 1 January 2000 at 0h is MJD 51544.
    EXPECT_EQ(MJD(1, 1, 2000, 0), 51544);
    EXPECT_EQ(MJD(4, 10, 1582, 12), MJD(15, 10, 1582, 12) - 1) << "the reform drops ten days";
}

// Builds a request for the test site in zone -15. The date is passed as year, month, day, unlike
// the table helpers.
Rechenauftrag Auftrag(int modus, int jahr, int monat, int tag, double breite = kBreite) {
    Rechenauftrag a;
    a.modus = modus;
    a.jahr = jahr, a.monat = monat, a.tag = tag;
    a.breite = breite, a.laenge = kLaenge, a.zonenmeridian = -15;
    return a;
}

// True when any line contains teil.
bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& teil) {
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(teil) != std::string::npos; });
}

TEST(Sonnenrechnung, CalendarReformAndPolarDays) {
    RueckfragenAttrappe rf;
    // 10 October 1582 was dropped by the reform, so the date moves to the 15th and a problem
    // message is raised.
    EXPECT_EQ(Berechnen(Auftrag(kModusAufUntergang, 1582, 10, 10), rf).tag, 15);
    EXPECT_TRUE(rf.Enthaelt(Titel::Problem, "1582/10/15")) << rf.Protokoll();
    // The days on either side of the gap are valid and raise no message.
    for (int tag : {4, 15}) {
        RueckfragenAttrappe still;
        EXPECT_EQ(Berechnen(Auftrag(kModusAufUntergang, 1582, 10, tag), still).tag, tag);
        EXPECT_TRUE(still.meldungen.empty());
    }

    // At 70° north the sun does not set at the June solstice, and at the December solstice it does
    // not rise.
    const Rechenergebnis mitternachtssonne = Berechnen(Auftrag(kModusAufUntergang, 2020, 6, 21, 70), rf);
    EXPECT_EQ(mitternachtssonne.sonneAuf, "immer sichtbar");
    EXPECT_EQ(mitternachtssonne.sonneUnter, "immer sichtbar");
    EXPECT_FALSE(Enthaelt(mitternachtssonne.druckliste, "hh:min")) << "unit left out on such a day";

    const Rechenergebnis polarnacht = Berechnen(Auftrag(kModusAufUntergang, 2020, 12, 21, 70), rf);
    EXPECT_EQ(polarnacht.sonneAuf, " nie sichtbar ");

    // Times in the print list carry the unit hh:min.
    const Rechenergebnis normal = Berechnen(Auftrag(kModusAufUntergang, 2020, 6, 21), rf);
    EXPECT_EQ(normal.sonneAuf, "  4:25 hh:min");
    EXPECT_TRUE(Enthaelt(normal.druckliste,
                         "    Sonne Aufgang:      4:25 hh:min     Sonne Untergang:  20:21 hh:min"));

    // 26 June 2020: the moon rises in the morning and sets only after midnight.
    const Rechenergebnis mond = Berechnen(Auftrag(kModusAufUntergang, 2020, 6, 26), rf);
    EXPECT_EQ(mond.mondAuf, "  9:57");
    // A day with no moonset shows dashes.
    EXPECT_EQ(mond.mondUnter, " -----");
}

TEST(Sonnenrechnung, LongitudeWarningAndModes) {
    // A site 15° from its zone meridian needs the warning; one 13.9° away does not.
    EXPECT_TRUE(LaengenWarnungNoetig(-30, -15));
    EXPECT_FALSE(LaengenWarnungNoetig(-28.9, -15));
    EXPECT_NE(LaengenWarnungText(1).find("mehr als 15 Grad"), std::string::npos);

    RueckfragenAttrappe rf;
    Rechenauftrag position = Auftrag(kModusSonnenstand, 2020, 6, 21);
    // 12h apparent solar time is the sun's meridian passage, which is azimuth 0 when counted from
    // south.
    position.zeit = 12;
    position.zeitart = Zeitart::WahreOrtszeit;
    const Rechenergebnis mittag = Berechnen(position, rf);
    EXPECT_EQ(mittag.azimut, "   0.00") << "apparent noon is south";
    // sprache 2 prints the list in English.
    position.sprache = 2;
    EXPECT_TRUE(Enthaelt(Berechnen(position, rf).druckliste, "[negative towards the east]"));

    Rechenauftrag azimut = Auftrag(kModusAzimutzeit, 2020, 6, 21);
    const Rechenergebnis a = Berechnen(azimut, rf);
    EXPECT_TRUE(Enthaelt(a.druckliste, "Sonnenstand erreicht um: 12:23:33 hh:mm:ss"));

    const Rechenergebnis zgl = Berechnen(Auftrag(kModusZeitgleichung, 2020, 11, 3), rf);
    // The equation of time near its November maximum, given as min:sec.
    EXPECT_EQ(zgl.zeitgleichung, " 16:26  min:sec");
}

// Finds the row whose label is the day number right-aligned to two digits plus ". ", then cuts out
// the month's column: a four-character label, then columns of width breite plus one separator
// each. Example: day 29, month 2, width 6 reads six characters from offset 4 + 7 = 11. Returns "?"
// when no row matches.
std::string Zelle(const std::vector<std::string>& tabelle, int tag, int monat, int breite) {
    for (const std::string& z : tabelle) {
        if (z.size() > 3 && z.rfind((tag < 10 ? " " : "") + std::to_string(tag) + ". ", 0) == 0) {
            return z.substr(4 + static_cast<std::size_t>((monat - 1) * (breite + 1)),
                            static_cast<std::size_t>(breite));
        }
    }
    return "?";
}

TEST(Jahrestabellen, LeapDaysReformAndMeridianPassage) {
    // Leap years: 1600 and 2000 in the Gregorian calendar, and 1500 in the Julian calendar, where
    // every fourth year is a leap year.
    for (int jahr : {2000, 1600, 1500}) {
        const Tabellenort o{jahr, kBreite, kLaenge, -15, 2, 1};
        EXPECT_NE(Zelle(Jahrestabelle(o, kTabelleZeitgleichung), 29, 2, 6), "      ") << jahr;
    }
    // 1900 and 2100 are not Gregorian leap years, so 29 February stays blank.
    for (int jahr : {1900, 2100, 2023}) {
        const Tabellenort o{jahr, kBreite, kLaenge, -15, 2, 1};
        EXPECT_EQ(Zelle(Jahrestabelle(o, kTabelleZeitgleichung), 29, 2, 6), "      ") << jahr;
    }
    const Tabellenort reform{1582, kBreite, kLaenge, -15, 2, 1};
    const auto t1582 = Jahrestabelle(reform, kTabelleDeklination);
    // Days dropped by the reform show dashes in the yearly table and an "entfallen" line in the
    // monthly table.
    EXPECT_EQ(Zelle(t1582, 10, 10, 6), "  ----");
    EXPECT_NE(Zelle(t1582, 15, 10, 6).find('.'), std::string::npos);
    const auto monat1582 = Monatstabelle(reform, 10);
    EXPECT_TRUE(Enthaelt(monat1582, "  7.    ---  entfallen (im Gregorianischen Kalender)  --- "));

    const Tabellenort feldkirch{2020, kBreite, kLaenge, -15, 2, 1};
    const auto durchgang = Jahrestabelle(feldkirch, kTabelleDurchgang);
    // The site is 5.409175° west of the zone meridian; at 4 minutes per degree that is 21 min 38
    // s.
    EXPECT_TRUE(Enthaelt(durchgang, "=  21:38 min:sec"));
    for (int monat = 1; monat <= 12; ++monat) {
        EXPECT_EQ(Zelle(durchgang, 1, monat, 8).substr(0, 3), "12:") << monat;
    }
    // 20° west of the zone meridian moves the passage 80 minutes later, into the 13th hour; 5°
    // east moves it 20 minutes earlier, into the 11th.
    const Tabellenort weitWestlich{2020, kBreite, -15 + 20, -15, 2, 1};
    EXPECT_EQ(Zelle(Jahrestabelle(weitWestlich, kTabelleDurchgang), 1, 6, 8).substr(0, 3), "13:");
    const Tabellenort oestlich{2020, kBreite, -15 - 5, -15, 2, 1};
    EXPECT_EQ(Zelle(Jahrestabelle(oestlich, kTabelleDurchgang), 1, 6, 8).substr(0, 3), "11:");
    EXPECT_EQ(Zelle(Jahrestabelle(feldkirch, kTabelleDurchgang), 3, 11, 8), "12:05:12");
}

// Groups of five days: a blank line before days 1, 6, ..., 26, and none before day 31.
TEST(Jahrestabellen, ABlankLineBeforeEveryFifthDayUpToThe26th) {
    const Tabellenort o{2020, kBreite, kLaenge, -15, 2, 1};
    for (int art :
         {kTabelleZeitgleichung, kTabelleZeitgleichungLaenge, kTabelleDeklination, kTabelleDurchgang}) {
        const auto zeilen = Jahrestabelle(o, art);
        for (int tag = 1; tag <= 31; ++tag) {
            const std::string anfang = (tag < 10 ? " " : "") + std::to_string(tag) + ". ";
            // Searching from the second line means prev always has a line to point at.
            const auto zeile = std::find_if(zeilen.begin() + 1, zeilen.end(),
                                            [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
            ASSERT_NE(zeile, zeilen.end()) << art << " day " << tag;
            EXPECT_EQ(std::prev(zeile)->empty(), tag % 5 == 1 && tag < 31) << art << " day " << tag;
        }
    }
}

// Each value is rounded once, to what it shows: a passage a fraction of a second before 13:00 is 13:00:00,
// and the monthly and yearly tables agree on the declination.
TEST(Tabellen, ValuesAreRoundedOnce) {
    const Tabellenort knapp{2020, kBreite, -0.8257506305710683, -15, 2, 1};
    const auto durchgang = Jahrestabelle(knapp, kTabelleDurchgang);
    EXPECT_EQ(Zelle(durchgang, 1, 1, 8), "13:00:00");
    // No seconds field may read 60 after rounding.
    for (const std::string& z : durchgang) {
        EXPECT_EQ(z.find(":60"), std::string::npos) << z;
    }

    const struct {
        int jahr, monat, tag;
        const char* deklination;
    } faelle[] = {
        {1582, 10, 4, " -8.10"}, // -8.098
        {2020, 6, 21, " 23.44"},
    };
    for (const auto& f : faelle) {
        const Tabellenort o{f.jahr, kBreite, kLaenge, -15, 2, 1};
        std::string monatszeile;
        for (const std::string& z : Monatstabelle(o, f.monat)) {
            // Monthly rows right-align the day in three characters, while yearly rows use two.
            if (z.rfind((f.tag < 10 ? "  " : " ") + std::to_string(f.tag) + ". ", 0) == 0) {
                monatszeile = z;
            }
        }
        ASSERT_GE(monatszeile.size(), 6u) << f.jahr << "-" << f.monat << "-" << f.tag;
        // The declination is the last six characters of the monthly row.
        EXPECT_EQ(monatszeile.substr(monatszeile.size() - 6), f.deklination) << monatszeile;
        EXPECT_EQ(Zelle(Jahrestabelle(o, kTabelleDeklination), f.tag, f.monat, 6), f.deklination);
    }
}

TEST(Monatstabelle, PolarTwilightZoneLineAndExport) {
    const Tabellenort norden{2020, 80, kLaenge, -15, 2, 1};
    const auto juni = Monatstabelle(norden, 6);
    int tage = 0;
    for (const std::string& z : juni) {
        // Day rows have their period at index 3, as in "  1." and " 21.".
        if (z.size() > 4 && z[3] == '.') {
            ++tage;
            EXPECT_NE(z.find("  immer hell  "), std::string::npos) << z;
        }
    }
    EXPECT_EQ(tage, 30);

    // Zone meridian 75 is five hours behind UT.
    const Tabellenort westen{2020, 20, 77, 75, 2, 2};
    EXPECT_TRUE(
        Enthaelt(Monatstabelle(westen, 1), "  All times are standard time (= UT -   5 h) and not DST !"));
    // The display version drops the standard-time note.
    EXPECT_FALSE(Enthaelt(MonatstabelleAnzeige(Monatstabelle(westen, 1)), "(= UT"));

    const Tabellenort o{2020, kBreite, kLaenge, -15, 2, 1};
    const std::string text = TabelleAlsText(Jahrestabelle(o, kTabelleZeitgleichung));
    EXPECT_EQ(text.substr(0, 2), "\r\n") << "a blank first line";
    const std::string csv =
        TabelleAlsCsv(Jahrestabelle(o, kTabelleZeitgleichung), Tabellenform::Jahr, ';', o);
    // Yearly CSV: an empty first field, the day label, then the January value.
    EXPECT_NE(csv.find("\r\n;1.;-3:"), std::string::npos) << csv.substr(0, 600);
    const std::string csvMonat = TabelleAlsCsv(Monatstabelle(o, 6), Tabellenform::Monat, ',', o);
    // Monthly CSV keeps the row's day label and splits the columns; on 21 June they include
    // sunrise 4:25, sunset 20:21 and declination 23.44.
    EXPECT_NE(csvMonat.find(" 21. ,4:25,20:21,23:23,1:24,4:25,20:46,-1:54,23.44,"), std::string::npos)
        << csvMonat;
}

} // namespace
} // namespace umbrix
