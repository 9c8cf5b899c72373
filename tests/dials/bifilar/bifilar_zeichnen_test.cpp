// Drawing, plotting and listing the bifilar dial: what the sheet shows, the thread checks and their
// messages, the plot stream, and that the three sinks show the same points.
#include "config/konfig.h"
#include "dials/bifilar/bifilar_linien.h"
#include "dials/bifilar/bifilaruhr.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "dials/zylinder/zylinder_testhilfe.h"
#include "lang/sprache.h"
#include "plot/aufzeichnung.h"
#include "plot/hpgl.h"
#include "plot/stiftfarben.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace umbrix {
namespace {

using test::Enthaelt;
using test::RueckfragenAttrappe;
using test::Texte;

// Pixel size of the screen used by every test here; BildpunkteSetzen gets it, and the W/280 scale
// below is derived from it.
constexpr double kBreite = 1600;
constexpr double kHoehe = 1100;

// Builds the bifilar record ('f') that the tests start from: latitude 47.25, longitude -11.4, zone
// meridian -15, hours 6 to 18 shown, date choice '0' and zoom 1. The date lines are built from
// that choice, and the pixel frame is fixed before the record is returned, so the tests can map
// millimetres to screen pixels.
Konfig Bifilar() {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'f';
    k.Breite = 47.25;
    k.Laenge = -11.4;
    k.Zonenmeridian = -15;
    k.StundenAn = true;
    k.StundenVon = 6;
    k.StundenBis = 18;
    k.Datumslinienwahl = '0';
    k.Zoom = 1;
    // Messages raised while building the date lines go to this local attrappe and are not checked.
    RueckfragenAttrappe rf;
    DatumslinienBilden(k, rf);
    BildpunkteSetzen(k, {static_cast<int>(kBreite), static_cast<int>(kHoehe), std::nullopt, std::nullopt});
    return k;
}

// Collects every polyline drawn in the given pen colour, each as its own point list, and ignores
// other shapes. Counting the result therefore counts polylines, not drawn points.
std::vector<std::vector<Punkt>> Linien(const Aufzeichnung& a, Farbe farbe) {
    std::vector<std::vector<Punkt>> linien;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == Grundform::Polylinie && e.zustand->stift.farbe == farbe) {
            linien.emplace_back(e.punkte.begin(), e.punkte.end());
        }
    }
    return linien;
}

// Plots into an in-memory HPGL stream scaled by faktor and returns its text even when BifilarPlot
// refuses. The first of the two points shows up in the stream as the pen-up position before a
// circle. gezeichnet receives BifilarPlot's own result.
std::string Strom(const Konfig& k, int faktor, RueckfragenAttrappe& rf, bool& gezeichnet) {
    std::ostringstream aus;
    HpglStrom strom(aus, faktor);
    gezeichnet = BifilarPlot(k, strom, {8000, 3000}, {5000, 9000}, rf);
    return aus.str();
}

TEST(BifilarZeichnen, ScreenShowsTheListedPointsAroundTheFoot) {
    const Konfig k = Bifilar();
    RueckfragenAttrappe rf;
    Aufzeichnung a(kBreite, kHoehe);
    // All three checks in this test use the same construction object, so the screen and the list
    // come from the same code path.
    KonstruktionFuer(k)->zeichnen(k, a, rf, nullptr);
    EXPECT_TRUE(rf.meldungen.empty());
    // No drawn coordinate may be NaN or infinite.
    EXPECT_FALSE(a.ErstesNichtEndliches().has_value());

    // The full hour lines in pen 2 run through the listed hour points, mapped by W/280 pixels per mm
    // around the foot with north up.
    Punktliste liste;
    // The point list is the reference the screen is compared against.
    ASSERT_TRUE(KonstruktionFuer(k)->punkte(k, {}, liste, rf));
    const auto punkte = orakel::ListeLesen(liste.Text());
    // About 5.714 pixels per mm. A listed point at x = 10, y = 20 mm lands at (FussX + 57.14,
    // FussY - 114.29); y is subtracted because screen y grows downward while north is up.
    const double s = kBreite / 280;
    const auto stunden = Linien(a, Stiftfarbe(k.Stiftfarben, 2));
    ASSERT_GE(stunden.size(), 10u);
    std::size_t gefunden = 0;
    for (const orakel::Listenzeile& p : punkte) {
        // Only the points of the 15 h line are compared.
        if (p.familie != "hour" || p.beschriftung != "15") {
            continue;
        }
        const Punkt erwartet{k.FussX + s * p.x, k.FussY - s * p.y};
        const bool da = std::ranges::any_of(stunden, [&](const std::vector<Punkt>& l) {
            return std::ranges::any_of(
                l, [&](Punkt q) { return std::hypot(q.x - erwartet.x, q.y - erwartet.y) < 0.01 * s; });
        });
        gefunden += da ? 1 : 0;
    }
    // More than 100 listed 15 h points must each coincide with a drawn vertex.
    EXPECT_GT(gefunden, 100u) << "points of the 15 h line on the screen";
    // The equinox line is the middle one of seven date lines, in pen 10.
    EXPECT_EQ(Linien(a, Stiftfarbe(k.Stiftfarben, 10)).size(), 1u);
    // The other six date lines share pen 1, one polyline each.
    EXPECT_EQ(Linien(a, Stiftfarbe(k.Stiftfarben, 1)).size(), 6u);
}

TEST(BifilarZeichnen, TextsInBothLanguagesAndNumbersAtEvenHours) {
    Konfig k = Bifilar();
    for (const int sprache : {kDeutsch, kEnglisch}) {
        k.Sprache = sprache;
        RueckfragenAttrappe rf;
        Aufzeichnung a(kBreite, kHoehe);
        BifilaruhrZeichnen(k, a, rf);
        const auto t = Texte(a);
        const bool de = sprache == kDeutsch;
        // The leading spaces are part of the expected title text.
        EXPECT_TRUE(Enthaelt(t, de ? "    Michnik's Bifilare Sonnenuhr" : "    Michnik's Bifilar Sundial"));
        EXPECT_TRUE(Enthaelt(t, de ? "Geogr. Breite =  47.250 Grad" : "Latitude =  47.250 deg"));
        // Thread end points print with one decimal in fixed-width fields, in both languages alike.
        EXPECT_TRUE(Enthaelt(t, "P1 (   0.0,  50.0,  25.0)"));
        EXPECT_TRUE(Enthaelt(t, "P4 ( -50.0,   0.0,  15.0)"));
        EXPECT_TRUE(Enthaelt(t, de ? "Faden 1, Höhe =25.00" : "Thread 1, height =25.00"));
        // Hour numbers appear only at even hours: each of 6, 8, .. 18 exactly once, and no odd
        // hour at all. The texts must match exactly.
        for (int h = 6; h <= 18; ++h) {
            EXPECT_EQ(std::ranges::count(t, std::to_string(h)), h % 2 == 0 ? 1 : 0) << h << " h";
        }
    }
}

TEST(BifilarZeichnen, ThreadOneIsBroughtIntoItsPlaneOnceAndTold) {
    Konfig k = Bifilar();
    // P1 is off the plane x = 0 and P2 has a different height. The drawing shows them corrected,
    // with x set to 0 and P2 at P1's height of 25.
    k.BifiP1 = {10, 50, 25};
    k.BifiP2 = {0, -50, 30};
    RueckfragenAttrappe rf;
    Aufzeichnung a(kBreite, kHoehe);
    BifilaruhrZeichnen(k, a, rf);
    // The drawing raises exactly one information message for the correction.
    ASSERT_EQ(rf.meldungen.size(), 1u);
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Information);
    EXPECT_NE(rf.meldungen[0].text.find("Ebene parallel zur y-Achse"), std::string::npos);
    // P2 is printed at P1's height of 25, not at the 30 that was set.
    EXPECT_TRUE(Enthaelt(Texte(a), "P2 (   0.0, -50.0,  25.0)")) << "drawn as corrected";

    // The drawing window corrects the record, so the next drawing says nothing.
    KonstruktionVorbereiten(k, rf);
    EXPECT_EQ(rf.meldungen.size(), 2u);
    EXPECT_EQ(k.BifiP1[0], 0);
    EXPECT_EQ(k.BifiP2[0], 0);
    EXPECT_EQ(k.BifiP2[2], 25);
    KonstruktionVorbereiten(k, rf);
    BifilaruhrZeichnen(k, a, rf);
    EXPECT_EQ(rf.meldungen.size(), 2u);
}

TEST(BifilarZeichnen, ParallelThreadsStopEveryOutputWithTheProblemBox) {
    Konfig k = Bifilar();
    // These third and fourth end points make the two threads parallel, which the rest of the test
    // treats as a refusal.
    k.BifiP3 = {0, 40, 15};
    k.BifiP4 = {0, -40, 10};
    k.Sprache = kEnglisch;
    RueckfragenAttrappe rf;
    Aufzeichnung a(kBreite, kHoehe);
    BifilaruhrZeichnen(k, a, rf);
    // The screen drawing refuses without drawing any hour lines.
    EXPECT_TRUE(Linien(a, Stiftfarbe(k.Stiftfarben, 2)).empty());
    bool gezeichnet = true;
    const std::string strom = Strom(k, 1, rf, gezeichnet);
    EXPECT_FALSE(gezeichnet);
    // No ";PD" in the stream means the pen never went down.
    EXPECT_EQ(strom.find(";PD"), std::string::npos);
    Punktliste liste;
    EXPECT_FALSE(BifilarPunkte(k, liste, rf));
    // Screen, stream and list each show the problem box once, with the same text.
    ASSERT_EQ(rf.meldungen.size(), 3u);
    for (const auto& m : rf.meldungen) {
        EXPECT_EQ(m.titel, Titel::Problem);
        EXPECT_EQ(m.text, "Both shadowcasting objects\nare parallel!\nPlease, correct it!");
    }
}

TEST(BifilarZeichnen, DateChoiceNoneKeepsTheHourLines) {
    Konfig k = Bifilar();
    k.Datumslinienwahl = '3';
    RueckfragenAttrappe rf;
    // Bifilar() built the date lines from choice '0', so they are rebuilt here after changing the
    // choice.
    DatumslinienBilden(k, rf);
    Punktliste liste;
    ASSERT_TRUE(BifilarPunkte(k, liste, rf));
    const auto punkte = orakel::ListeLesen(liste.Text());
    // With no date lines, the list still holds the hour points.
    EXPECT_FALSE(std::ranges::any_of(punkte, [](const auto& p) { return p.familie == "date"; }));
    EXPECT_TRUE(std::ranges::any_of(punkte, [](const auto& p) { return p.familie == "hour"; }));
}

TEST(BifilarZeichnen, IntermediateLinesFollowTheIntervalList) {
    Konfig k = Bifilar();
    k.StundenTakt = '4'; // the parameter page shows " 10 min"
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(BifilarPunkte(k, liste, rf));
    const auto punkte = orakel::ListeLesen(liste.Text());
    // With a 10-minute interval, the intermediate points between 9 and 10 h carry "H:MM" labels.
    for (const char* zeit : {"9:10", "9:20", "9:30", "9:40", "9:50"}) {
        EXPECT_TRUE(std::ranges::any_of(punkte, [&](const auto& p) { return p.beschriftung == zeit; }))
            << zeit;
    }
}

// Records the pieces of the lines and where the common point and the numbers go.
class Strecken : public Bifilarausgabe {
public:
    // The pen choice is ignored, because only the geometry is checked.
    void StiftWaehlen(int) override {}
    // Each line piece is stored as a pair of its start and its end.
    void Strecke(Punkt a, Punkt b) override { strecken.push_back({a, b}); }
    void Stundenzahl(Punkt p, int) override { nummern.push_back(p); }
    // Only the last common point passed in is kept.
    void Pol(Punkt p) override { pol = p; }
    // The listed points let a piece's start be matched back to its date.
    void Gelistet(const Listenpunkt& p) override { punkte.push_back(p); }
    std::vector<std::pair<Punkt, Punkt>> strecken;
    std::vector<Punkt> nummern;
    std::vector<Listenpunkt> punkte;
    std::optional<Punkt> pol;
};

TEST(BifilarZeichnen, FullHoursRunOnToTheCommonPointFromTheirEndNearIt) {
    // Runs on both hemispheres, so the visible pole switches sides.
    for (const double breite : {47.25, -33.9}) {
        SCOPED_TRACE(breite);
        Konfig k = Bifilar();
        k.Breite = breite;
        // BisPolstabfuss asks for the full hour lines to run on to the common point.
        k.BisPolstabfuss = true;
        k.StundenTakt = '0';
        k.Datumslinienwahl = '3';
        Strecken s;
        // Traces the geometry straight into the recorder, with no screen in between.
        BifilarVerfolgen(k, BifilargeometrieAus(k), {400, 400}, s);
        ASSERT_TRUE(s.pol.has_value());
        const auto zumPol =
            std::ranges::count_if(s.strecken, [&](const auto& st) { return st.second == *s.pol; });
        // Thirteen is 18 - 6 + 1.
        EXPECT_EQ(zumPol, 13) << "one piece for each full hour from 6 to 18";
        // Each runs from the hour line's point at the solstice on the side of the visible pole.
        const double eps = k.Deklinationstabelle[0];
        for (const auto& strecke : s.strecken) {
            if (!(strecke.second == *s.pol)) {
                continue;
            }
            const auto p = std::ranges::find_if(s.punkte, [&](const Listenpunkt& l) {
                return l.x == strecke.first.x && l.y == strecke.first.y;
            });
            ASSERT_NE(p, s.punkte.end());
            EXPECT_NEAR(*p->deklination, breite > 0 ? eps : -eps, 1e-9);
        }
        // Only the seven even hours get a number.
        EXPECT_EQ(s.nummern.size(), 7u) << "numbers at 6, 8, .. 18 h";
    }
}

TEST(BifilarPlot, StreamFramesTheLinesAndScalesWithTheUnitFactor) {
    Konfig k = Bifilar();
    k.BisPolstabfuss = true;
    RueckfragenAttrappe rf;
    bool gezeichnet = false;
    const std::string eins = Strom(k, 1, rf, gezeichnet);
    EXPECT_TRUE(gezeichnet);
    // With factor 1, the stream starts with initialisation, pen 1, a frame of 16400 × 11480 units,
    // and then pen 4.
    EXPECT_EQ(eins.rfind("IN;VS 1;SP 1;PA;IW 0 0 16400 11480;PU 0 0;EA 16400 11480;;SP 4;PU 0 0;", 0), 0u);
    // A label size, then a circle at the first of the two points given to Strom.
    EXPECT_NE(eins.find(";SI  0.18, 0.27;;PU 8000 3000;CI 91,0.2;"), std::string::npos);
    EXPECT_NE(eins.find(";LBBifilare SU\x03"), std::string::npos);
    // Pen 3 moves with the pen up to the common point drawn because of BisPolstabfuss.
    EXPECT_NE(eins.find(";SP 3;PU "), std::string::npos) << "the common point";
    EXPECT_NE(eins.find(";LB12\x03"), std::string::npos);
    // 12 is numbered and 11 is not, because only even hours get numbers.
    EXPECT_EQ(eins.find(";LB11\x03"), std::string::npos);
    // The stream ends by resetting the window and the plotter.
    EXPECT_EQ(eins.substr(eins.size() - 7), ";IW;IN;");
    EXPECT_EQ(eins.find("nan"), std::string::npos);
    const std::string fuenfundzwanzig = Strom(k, 25, rf, gezeichnet);
    // Every coordinate scales by 25: 16400 → 410000, 11480 → 287000, 8000 → 200000, 3000 → 75000.
    EXPECT_EQ(fuenfundzwanzig.rfind("IN;VS 1;SP 1;PA;IW 0 0 410000 287000;PU 0 0;EA 410000 287000;", 0), 0u);
    // The radius is scaled before it is rounded: 2278 / 25 ≈ 91.1, which prints as 91 at factor 1.
    EXPECT_NE(fuenfundzwanzig.find(";PU 200000 75000;CI 2278,0.2;"), std::string::npos);
    EXPECT_TRUE(rf.meldungen.empty());
}

} // namespace
} // namespace umbrix
