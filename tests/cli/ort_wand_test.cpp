/*
 * Runs umbrix-cli through Starte and checks its exit status, standard output (aus) and error
 * output (fehler). --place looks a place name up and sets the site and zone from it. Ambiguous or
 * unknown names exit with status 2 and print nothing. The wall command reads observation lines
 * with BeobachtungLesen and prints a wall declination with its spread and residuals. With
 * --template, it writes a protractor as SVG or PDF instead.
 */
#include "cli/cli_lauf.h"
#include "cli/wand_befehl.h"
#include "config/konfig.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::Lauf;
using test::Starte;

TEST(UmbrixCliPlace, APlaceByNameSetsTheSiteAndItsZone) {
    // Feldkirch lies at 9.600° E and keeps UTC+1 in standard time. The settings count west as
    // positive, so it prints as longitude -9.6 and zone meridian -15, that is 15 degrees per hour
    // of offset.
    const Lauf lauf = Starte({"--place", "Feldkirch, AT", "today", "--date", "2026-06-01"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find("latitude 47.233, longitude -9.6, zone meridian -15 (west positive)"),
              std::string::npos)
        << lauf.aus;
    // The place report and the zone's summer-time rule go to the error stream, with the changeover
    // dates for the year of --date.
    EXPECT_EQ(lauf.fehler,
              "umbrix-cli: place Feldkirch, AT (33420 inh., 47.233° N, 9.600° E); Europe/Vienna: "
              "standard time UTC+1, summer time UTC+2: 29 Mar 02:00 to 25 Oct 02:00 (times in standard "
              "time)\n");
    // --set comes after --place and may correct it.
    const Lauf korrigiert = Starte({"--place=Kolkata", "--set", "Zonenmeridian=-90", "today"});
    EXPECT_EQ(korrigiert.status, 0) << korrigiert.fehler;
    EXPECT_NE(korrigiert.aus.find("longitude -88.363, zone meridian -90 "), std::string::npos)
        << korrigiert.aus;
}

// Failing names must leave the run with status 2 and an empty standard output, so nothing is
// computed from a half-set site.
TEST(UmbrixCliPlace, AmbiguousAndUnknownNamesChangeNothingAndExit2) {
    const Lauf mehrdeutig = Starte({"--place", "Springfield", "today"});
    EXPECT_EQ(mehrdeutig.status, 2);
    EXPECT_EQ(mehrdeutig.aus, "");
    EXPECT_NE(mehrdeutig.fehler.find("\"Springfield\" is ambiguous"), std::string::npos) << mehrdeutig.fehler;
    // An ambiguous name lists each candidate on its own indented line, tagged with its country
    // code.
    EXPECT_NE(mehrdeutig.fehler.find("\n  Springfield, US ("), std::string::npos) << mehrdeutig.fehler;
    EXPECT_NE(mehrdeutig.fehler.find("\n  Springfield, AU ("), std::string::npos) << mehrdeutig.fehler;

    const Lauf unbekannt = Starte({"--place", "Qxyzzy", "today"});
    EXPECT_EQ(unbekannt.status, 2);
    EXPECT_EQ(unbekannt.aus, "");
    EXPECT_NE(unbekannt.fehler.find("--place \"Qxyzzy\": no place of that name"), std::string::npos)
        << unbekannt.fehler;
    // A country code that no place of the name has fails like an unknown name, and "--place" with
    // no value fails as well.
    EXPECT_EQ(Starte({"--place", "Paris, ZZ", "today"}).status, 2);
    EXPECT_EQ(Starte({"--place"}).status, 2);
}

// Seconds are optional. Tabs and surrounding spaces are allowed, and a decimal comma is read as a
// point. 2026 is no leap year, so 29 February is refused. Hour 24, minute 60, a missing angle, a
// degree sign, "nan" and a day-first date are refused too.
TEST(UmbrixCliWall, ObservationsAreReadOrRefused) {
    const struct {
        const char* text;
        bool gut;
        double stunden, winkel;
    } faelle[] = {
        {"2026-06-01 10:31:00 34.5", true, 10 + 31 / 60.0, 34.5},
        {"  2026-06-01\t10:31  -12,25 ", true, 10 + 31 / 60.0, -12.25},
        {"2026-02-29 10:00 1", false, 0, 0}, // no such day
        {"2026-06-01 24:00 1", false, 0, 0},
        {"2026-06-01 10:60 1", false, 0, 0},
        {"2026-06-01 10:31:00", false, 0, 0},
        {"2026-06-01 10:31:00 34.5°", false, 0, 0},
        {"2026-06-01 10:31:00 nan", false, 0, 0},
        {"01.06.2026 10:31 34.5", false, 0, 0},
    };
    for (const auto& f : faelle) {
        const auto b = BeobachtungLesen(f.text);
        ASSERT_EQ(b.has_value(), f.gut) << f.text;
        if (b) {
            // Packs the date into yyyymmdd so one comparison checks all three fields.
            EXPECT_EQ(b->jahr * 10000 + b->monat * 100 + b->tag, 20260601) << f.text;
            // Hours come back as a decimal number: 10:31 gives 10 + 31/60 ≈ 10.5167.
            EXPECT_NEAR(b->stunden, f.stunden, 1e-12) << f.text;
            EXPECT_EQ(b->winkel, f.winkel) << f.text;
        }
    }
}

TEST(UmbrixCliWall, PrintsTheDeclinationFirstThenSpreadAndResiduals) {
    // Readings of the default wall (-11.7) at the default site, from the program's own sun.
    const Konfig k = KonfigStart();
    // The readings are made from the program's own sun at the default site, so a perfect fit is
    // expected. The " 0" angle below serves only to get a parsed time.
    std::vector<std::string> woerter{"wall"};
    for (const char* zeit : {"2026-06-01 09:00", "2026-06-01 11:30", "2026-06-01 14:15"}) {
        auto b = BeobachtungLesen(std::string(zeit) + " 0");
        ASSERT_TRUE(b);
        // The angle a wall of the default declination would show, so the wall command should
        // recover -11.7.
        const double winkel =
            SonneBeiBeobachtung(*b, k.Breite, k.Laenge, k.Zonenmeridian).azimut - k.Wandabweichung;
        woerter.insert(woerter.end(), {"--observe", std::string(zeit) + " " + std::to_string(winkel)});
    }
    const Lauf lauf = Starte(woerter);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // std::stod reads only the leading number, which checks that the declination is printed first.
    EXPECT_NEAR(std::stod(lauf.aus), -11.7, 1e-3) << lauf.aus;
    // The readings are exact, so the spread is zero. std::to_string rounds them to six decimals,
    // which is why the declination check allows 1e-3.
    EXPECT_NE(lauf.aus.find("\n0.000  spread (standard deviation) of the 3 of 3 observations used\n"),
              std::string::npos)
        << lauf.aus;
    EXPECT_NE(lauf.aus.find("2026-06-01 14:15 "), std::string::npos) << lauf.aus;

    // One observation out of range rejects the whole run, even after a valid one: status 2 and no
    // output.
    const Lauf hinten =
        Starte({"wall", "--observe", "2026-06-01 10:31 34.5", "--observe", "2026-06-01 11:00 95"});
    EXPECT_EQ(hinten.status, 2);
    EXPECT_EQ(hinten.aus, "");
    EXPECT_NE(hinten.fehler.find("\"2026-06-01 11:00 95\": the angle must lie between -90 and 90 degrees"),
              std::string::npos)
        << hinten.fehler;
    // At 23:00 the sun is below the horizon, so the observation cannot be used.
    const Lauf nacht = Starte({"wall", "--observe", "2026-06-01 23:00 10"});
    EXPECT_EQ(nacht.status, 2);
    EXPECT_NE(nacht.fehler.find("the sun is below the horizon"), std::string::npos) << nacht.fehler;
    // The wall command with no observation fails, and so does an impossible month.
    EXPECT_EQ(Starte({"wall"}).status, 2);
    EXPECT_EQ(Starte({"wall", "--observe", "2026-13-01 10:00 5"}).status, 2);
}

TEST(UmbrixCliWall, TheTemplateIsAHalfProtractorAtTrueSizeWestOnTheRight) {
    // TempDatei makes a unique name from the pattern, and the extension chooses the output format.
    const std::string svg = test::TempDatei("schablone_XXXXXX") + ".svg";
    const std::string pdf = test::TempDatei("schablone_XXXXXX") + ".pdf";
    ASSERT_EQ(Starte({"--lang", "en", "wall", "--template", svg}).status, 0);
    const std::string text = test::DateiInhalt(svg);
    // The page is A4 in millimetres: 210 by 297 with a matching viewBox.
    EXPECT_NE(text.find("width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210.000 297.000\""),
              std::string::npos);
    // 361 marks of 0.5 degree; the pin 90 mm from the scale; +30 (west) right of the pin, -30 left.
    std::size_t marken = 0;
    // Counts every "<line" element. The check is a lower bound, since other lines may be drawn
    // besides the 361 marks.
    for (std::size_t p = 0; (p = text.find("<line", p)) != std::string::npos; ++p) {
        ++marken;
    }
    EXPECT_GE(marken, 361U);
    // The pin sits at x 105, the middle of the page. The arc of radius 90 ends at 105 + 90 = 195,
    // level with the pin at y 123.
    EXPECT_NE(text.find("<circle cx=\"105.000\" cy=\"123.000\""), std::string::npos);
    EXPECT_NE(text.find(" A 90.000 90.000 0 0 1 195.000 123.000\""), std::string::npos);
    const auto x = [&](const std::string& zahl) {
        // Finds the label text, then searches back to the start of its <text element. The number
        // begins 9 characters later, right after the opening "<text x=\"".
        const std::size_t p = text.rfind("<text x=\"", text.find(">" + zahl + "</text>"));
        return std::stod(text.substr(p + 9));
    };
    // The +30 label sits 75 × 0.5 = 37.5 mm right of the pin, at x 142.5, and the -30 label
    // mirrors it on the left.
    EXPECT_NEAR(x("+30"), 105 + 75 * 0.5, 1e-3);
    // The negative label uses U+2212, the minus sign, not an ASCII hyphen.
    EXPECT_NEAR(x("\u221230"), 105 - 75 * 0.5, 1e-3);
    EXPECT_NE(text.find(">west +</text>"), std::string::npos);

    ASSERT_EQ(Starte({"wall", "--template", pdf}).status, 0);
    const std::string seite = test::DateiInhalt(pdf);
    EXPECT_EQ(seite.substr(0, 5), "%PDF-");
    // An A4 MediaBox is 595 points wide.
    EXPECT_NE(seite.find("/MediaBox [0 0 595"), std::string::npos) << "A4";
    std::remove(svg.c_str());
    std::remove(pdf.c_str());
    // Only .svg and .pdf templates are accepted, so x.png exits with status 2.
    EXPECT_EQ(Starte({"wall", "--template", "x.png"}).status, 2);
}

} // namespace
} // namespace umbrix
