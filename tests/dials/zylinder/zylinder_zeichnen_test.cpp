// Drawing, plotting and listing the shepherd's dial and the horizontal altitude dial: what the sheet
// shows, the messages, and that no input makes them (or the hat dial and the polar-style cylinder
// dial) fail or write a number that is not finite.
#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "dials/zylinder/zylinder_plot.h"
#include "dials/zylinder/zylinder_plot2.h"
#include "dials/zylinder/zylinder_testhilfe.h"
#include "lang/sprache.h"
#include "plot/aufzeichnung.h"
#include "plot/hpgl.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

// Base configuration for the shepherd's dial tests. It starts from KonfigStart and sets Uhrtyp 'z'
// with Zylinderart 0, a fixed site at latitude 47.25 and longitude -9.6, and hour lines on.
Konfig Hirte() {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'z';
    k.Zylinderart = 0;
    k.Breite = 47.25;
    k.Laenge = -9.6;
    k.StundenAn = true;
    return k;
}

// Brett keeps every setting of Hirte and changes only Uhrtyp to 'k'. Plotten then passes
// HoehenZeigerhoehe instead of ZylZeigerlaenge and false as the last argument.
Konfig Brett() {
    Konfig k = Hirte();
    k.Uhrtyp = 'k';
    return k;
}

using test::Enthaelt;
using test::Texte;

// Plots into a string through an HpglStrom scaled by faktor and returns everything written, so an
// empty string means nothing reached the stream.
std::string Plotten(const Konfig& k, int faktor, test::RueckfragenAttrappe& r) {
    std::ostringstream aus;
    HpglStrom strom(aus, faktor);
    // Only Uhrtyp 'z' with Zylinderart 1 or 2 goes to ZylinderPlot2, which is told whether
    // Zylinderart is 1; Zylinderart 0 of either type goes to ZylinderPlot.
    if (k.Uhrtyp == 'z' && k.Zylinderart != 0) {
        ZylinderPlot2(k, strom, k.Zylinderart == 1, std::nullopt, r);
    } else {
        ZylinderPlot(k, strom, k.Uhrtyp == 'k' ? k.HoehenZeigerhoehe : k.ZylZeigerlaenge, k.Uhrtyp != 'k', r);
    }
    return aus.str();
}

TEST(Hirtenuhr, DrawsItsSheetWithTitleMonthsAndHourNumbers) {
    Konfig k = Hirte();
    k.Sprache = kEnglisch;
    Aufzeichnung a(1200, 800);
    test::RueckfragenAttrappe r;
    KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
    const std::vector<std::string> t = Texte(a);
    EXPECT_TRUE(Enthaelt(t, " Cylinder Sundial"));
    EXPECT_TRUE(Enthaelt(t, "(Shepherds"));
    EXPECT_TRUE(Enthaelt(t, "Gnomon height =   70 mm"));
    EXPECT_TRUE(Enthaelt(t, "Dec"));
    EXPECT_FALSE(Enthaelt(t, "Mar")); // the half-year axis names only the second half's months
    // Local time without the equation of time, 10 to 18: only the longer afternoon side remains.
    EXPECT_TRUE(Enthaelt(t, "15"));
    // Enthaelt matches substrings, so this fails if any text on the sheet contains "10", not only
    // an hour number.
    EXPECT_FALSE(Enthaelt(t, "10"));
    EXPECT_TRUE(r.meldungen.empty());
    // The drawing must record no coordinate that is not finite.
    EXPECT_FALSE(a.ErstesNichtEndliches());
}

// A long month axis (300) must end in a rotated red note; a short one (60) must show months by
// their initials only.
TEST(Hirtenuhr, LongAxisIsCappedWithARedNoteAndShortAxisShowsInitials) {
    Konfig k = Hirte();
    k.ZylSkalenlaenge = 300;
    Aufzeichnung a(1200, 800);
    test::RueckfragenAttrappe r;
    KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
    // gedreht is overwritten for every rotated text, so only the last TextGedreht element decides
    // the result, and that one must be the note.
    bool gedreht = false;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == Grundform::TextGedreht) {
            gedreht = e.text.find("Monatsachse") != std::string_view::npos && e.winkel1 == -90 &&
                      e.zustand->schrift.farbe == kRot;
        }
    }
    EXPECT_TRUE(gedreht);

    // The same r is reused, and the second drawing's messages are not checked.
    k.ZylSkalenlaenge = 60;
    Aufzeichnung b(1200, 800);
    KonstruktionFuer(k)->zeichnen(k, b, r, nullptr);
    const std::vector<std::string> t = Texte(b);
    EXPECT_TRUE(Enthaelt(t, "J"));
    EXPECT_FALSE(Enthaelt(t, "Jul"));
    EXPECT_FALSE(Enthaelt(t, "11"));
}

// Hirte does not set Sprache, so the notice and title come out in German here.
TEST(Hirtenuhr, TemporalHoursFarNorthGiveANoticeInsteadOfADial) {
    Konfig k = Hirte();
    k.Breite = 66.5;
    k.TemporalAn = true;
    Aufzeichnung a(1200, 800);
    test::RueckfragenAttrappe r;
    KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
    const std::vector<std::string> t = Texte(a);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "Temporalstunden sind in dieser geogr. Breite nicht möglich!");
    EXPECT_EQ(t[2], "ZYLINDER - SONNENUHR ");

    // The plot file is not written and the user is told.
    EXPECT_EQ(Plotten(k, 1, r), "");
    // r has seen both the drawing and the plot, so exactly one message in all means the drawing
    // itself told nothing.
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.meldungen[0].titel, Titel::Fehler);
    Punktliste liste;
    // punkte also refuses and returns false, so no point list is made either.
    EXPECT_FALSE(KonstruktionFuer(k)->punkte(k, {}, liste, r));
}

// Without Expertenmodus the point list leaves out the babylonian family; with it both families
// appear.
TEST(Hirtenuhr, BabylonianAndItalianHoursNeedExpertModeAndAModerateLatitude) {
    Konfig k = Hirte();
    k.BabylonAn = true;
    k.ItalienAn = true;
    k.Jahresskala = true;
    test::RueckfragenAttrappe r;
    Punktliste ohne;
    KonstruktionFuer(k)->punkte(k, {}, ohne, r);
    EXPECT_EQ(ohne.Text().find("babylonian"), std::string::npos);
    k.Expertenmodus = true;
    Punktliste mit;
    KonstruktionFuer(k)->punkte(k, {}, mit, r);
    EXPECT_NE(mit.Text().find("babylonian"), std::string::npos);
    EXPECT_NE(mit.Text().find("italian"), std::string::npos);

    k.Breite = -66.5;
    Aufzeichnung a(1200, 800);
    KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
    // r is shared with both punkte calls, so the single Problem message must come from the drawing
    // at the polar-circle latitude.
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.meldungen[0].titel, Titel::Problem);
}

TEST(ZylinderPlot, StreamsStartAndEndAsPlottersExpectAndScaleByTheUnitFactor) {
    test::RueckfragenAttrappe r;
    Konfig k = Hirte();
    k.MitZeitgleichung = true;
    k.ZylSkalenlaenge = 150;
    const std::string eins = Plotten(k, 1, r);
    // rfind starting at position 0 can only match at the start, so this is a starts-with check.
    EXPECT_EQ(eins.rfind("IN;VS 1;PA;", 0), 0u);
    EXPECT_EQ(eins.substr(eins.size() - 4), ";IN;");
    EXPECT_NE(eins.find("LBZylindersonnenuhr  (Hirtensonnenuhr)"), std::string::npos);
    // A short axis with the equation of time: forenoon and afternoon strips side by side.
    EXPECT_NE(eins.find(";PU 100 10250;PD"), std::string::npos);
    EXPECT_NE(eins.find(";PU 8350 10250;PD"), std::string::npos);
    const std::string fuenfundzwanzig = Plotten(k, 25, r);
    // Factor 25 scales the same pen-up point: 8350 × 25 = 208750 and 10250 × 25 = 256250.
    EXPECT_NE(fuenfundzwanzig.find(";PU 208750 256250;PD"), std::string::npos);

    Konfig b = Brett();
    b.Jahresskala = true;
    const std::string brett = Plotten(b, 1, r);
    EXPECT_NE(brett.find("LBHoehensonnenuhr (horiz.)"), std::string::npos);
    // The fold line between board and face, 180 mm below the edge's foot line.
    EXPECT_NE(brett.find(";PU 400 3300;PD 5200 3300;"), std::string::npos);
}

// With VertikalErgaenzen the deepest hour point lies beyond HoehenSkala; without it the hours stay
// within. The board's edge height is drawn either way.
TEST(Hoehenuhr, FaceOnlyWithTheVerticalPartAndAlwaysTheBoard) {
    Konfig k = Brett();
    k.Breite = 60;
    k.Jahresskala = true;
    test::RueckfragenAttrappe r;
    const auto tiefe = [&](bool wand) {
        k.VertikalErgaenzen = wand;
        Punktliste liste;
        KonstruktionFuer(k)->punkte(k, {}, liste, r);
        // Starting at 0 means a list whose hour points all have negative y still gives 0.
        double groesste = 0;
        for (const orakel::Listenzeile& z : orakel::ListeLesen(liste.Text())) {
            if (z.familie == "hour") {
                groesste = std::max(groesste, z.y);
            }
        }
        return groesste;
    };
    // The two calls run in separate statements, so their order is fixed. VertikalErgaenzen is left
    // false for the drawing at 215.
    EXPECT_GT(tiefe(true), k.HoehenSkala);
    EXPECT_LE(tiefe(false), k.HoehenSkala);
    Aufzeichnung a(1200, 800);
    KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
    EXPECT_TRUE(Enthaelt(Texte(a), "Höhe der Schattenkante = 25.00 mm"));
}

// Any value that --set can give: the dial draws, plots and lists without a number that is not finite.
struct Grenzfall {
    // Becomes the suffix of the test's name through the naming lambda of INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Runs after the base settings of the loop, so it can override any of them, including the
    // switches turned on there.
    std::function<void(Konfig&)> setzen;
};

class ZylinderGrenzen : public testing::TestWithParam<Grenzfall> {};

// Each parameter gives 4 kinds × 8 latitudes × 2 scale choices = 64 configurations. Each is drawn
// on two sheets, plotted at factors 1 and 25 and listed.
TEST_P(ZylinderGrenzen, NeverANumberThatIsNotFinite) {
    // Shepherd's dial, horizontal altitude dial, hat dial, polar-style cylinder dial.
    for (const int typ : {0, 3, 1, 2}) {
        for (const double breite : {0.0, 23.4, -23.4, 66.5, -66.5, 89.0, -89.0, 90.0}) {
            for (const bool jahr : {false, true}) {
                Konfig k = typ == 3 ? Brett() : Hirte();
                k.Zylinderart = typ == 3 ? 0 : typ;
                k.Breite = breite;
                k.Jahresskala = jahr;
                // Every optional family is switched on so that each one is computed at every
                // latitude, unless the parameter turns it off.
                k.TemporalAn = true;
                k.HoeheAn = true;
                k.Expertenmodus = true;
                k.BabylonAn = k.ItalienAn = true;
                GetParam().setzen(k);
                // Failures are labelled with kind and latitude; the parameter's name is already in
                // the test's name.
                SCOPED_TRACE("kind " + std::to_string(typ) + " latitude " + std::to_string(breite));
                test::RueckfragenAttrappe r;
                Aufzeichnung bild(1200, 800);
                KonstruktionFuer(k)->zeichnen(k, bild, r, nullptr);
                EXPECT_FALSE(bild.ErstesNichtEndliches());
                Aufzeichnung seite(2870, 2000, true);
                KonstruktionFuer(k)->zeichnen(k, seite, r, nullptr);
                EXPECT_FALSE(seite.ErstesNichtEndliches());
                for (const int faktor : {1, 25}) {
                    const std::string plot = Plotten(k, faktor, r);
                    // The text check flags any plot that contains these letter sequences, whatever
                    // wrote them.
                    EXPECT_EQ(plot.find("nan"), std::string::npos);
                    EXPECT_EQ(plot.find("inf"), std::string::npos);
                }
                Punktliste liste;
                KonstruktionFuer(k)->punkte(k, {}, liste, r);
                EXPECT_EQ(liste.Text().find("nan"), std::string::npos);
                EXPECT_EQ(liste.Text().find("inf"), std::string::npos);
            }
        }
    }
}

// Gtest requires test names to be unique and made only of letters, digits and underscores, which
// each name below keeps.
INSTANTIATE_TEST_SUITE_P(
    Werte, ZylinderGrenzen,
    testing::Values(
        Grenzfall{"Vorgaben", [](Konfig&) {}},
        Grenzfall{"ZeigerNull", [](Konfig& k) { k.ZylZeigerlaenge = k.HoehenZeigerhoehe = 0; }},
        Grenzfall{"ZeigerNegativ", [](Konfig& k) { k.ZylZeigerlaenge = k.HoehenZeigerhoehe = -30; }},
        Grenzfall{"ZeigerRiesig", [](Konfig& k) { k.ZylZeigerlaenge = k.HoehenZeigerhoehe = 2000000000; }},
        Grenzfall{"AchsenNull",
                  [](Konfig& k) { k.ZylSkalenlaenge = k.HoehenMonatsskala = k.HoehenSkala = 0; }},
        Grenzfall{"AchsenNegativ",
                  [](Konfig& k) { k.ZylSkalenlaenge = k.HoehenMonatsskala = k.HoehenSkala = -50; }},
        Grenzfall{"AchsenRiesig",
                  [](Konfig& k) { k.ZylSkalenlaenge = k.HoehenMonatsskala = k.HoehenSkala = 2000000000; }},
        Grenzfall{"StundenVerkehrt",
                  [](Konfig& k) {
                      // The hour ranges run backwards, with starts past their ends and values
                      // outside the day.
                      k.ZylStundeVon = 30;
                      k.ZylStundeBis = -7;
                      k.HoehenTemporalVon = 99;
                      k.HoehenTemporalBis = -3;
                  }},
        Grenzfall{"StundenWeit",
                  [](Konfig& k) {
                      // The ranges are made so wide that a loop over them would be unbounded
                      // unless the code limits it.
                      k.ZylStundeVon = -2000000000;
                      k.ZylStundeBis = 2000000000;
                      k.BabylonVon = k.ItalienVon = -2000000000;
                      k.BabylonBis = k.ItalienBis = 2000000000;
                  }},
        Grenzfall{"TakteExtrem",
                  [](Konfig& k) {
                      // Extreme steps: a huge temporal step and huge negative steps for the
                      // Babylonian and Italian hours.
                      k.ZylStundenTakt = '9';
                      k.HoehenTemporalTakt = 2000000000;
                      k.BabylonTakt = k.ItalienTakt = -2000000000;
                  }},
        Grenzfall{"JahreAmRand", [](Konfig& k) { k.Jahr = 1500; }},
        Grenzfall{"OhneWandZonenzeit",
                  [](Konfig& k) {
                      // Longitude 179 against zone meridian -180 puts the site 359 degrees from
                      // its meridian, with the equation of time on.
                      k.VertikalErgaenzen = false;
                      k.Ortszeitanzeige = false;
                      k.MitZeitgleichung = true;
                      k.Laenge = 179;
                      k.Zonenmeridian = -180;
                  }},
        Grenzfall{"OhneTemporalstunden",
                  [](Konfig& k) {
                      k.TemporalAn = false;
                      k.MitZeitgleichung = true;
                  }},
        Grenzfall{"PfostenKlein",
                  [](Konfig& k) {
                      // A gnomon shorter than the cylinder's radius and a tiny zoom.
                      // Wandabweichung is set here through SetzeWandabweichung, while
                      // PfostenJenseits assigns it directly.
                      k.Zylinderzeiger = 3;
                      k.Zylinderradius = 4;
                      k.Zoom = 0.001;
                      SetzeWandabweichung(k, -180);
                  }},
        Grenzfall{"PfostenGross",
                  [](Konfig& k) {
                      k.Zylinderzeiger = 220;
                      k.Zylinderradius = 500;
                      k.Zoom = 1000;
                      SetzeWandabweichung(k, 90);
                  }},
        Grenzfall{"PfostenJenseits",
                  [](Konfig& k) {
                      // A gnomon of -1e300, zero radius and zoom, and a wall deviation of a
                      // billion degrees.
                      k.Zylinderzeiger = -1e300;
                      k.Zylinderradius = 0;
                      k.Zoom = 0;
                      k.Wandabweichung = 1e9;
                  }},
        Grenzfall{"PfostenNichtEndlich",
                  [](Konfig& k) {
                      // NaN and infinities go straight into the fields, without any setter in
                      // between.
                      k.Zylinderzeiger = std::nan("");
                      k.Zylinderradius = INFINITY;
                      k.Zoom = -INFINITY;
                      k.Wandabweichung = std::nan("");
                  }},
        Grenzfall{"LinienbreiteUndStift",
                  [](Konfig& k) {
                      // A negative line width and an oversized pen width.
                      k.Linienbreite = -5;
                      k.Stiftbreite = 99;
                  }}),
    [](const testing::TestParamInfo<Grenzfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
