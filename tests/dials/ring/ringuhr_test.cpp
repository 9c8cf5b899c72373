// The ring dial's drawing, plot file and point list: messages where the description asks for them,
// and nothing that is not a finite number for any site or parameter at the ends of its range.
#include "config/konfig.h"
#include "dials/ring/ringuhr.h"
#include "plot/aufzeichnung.h"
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

using test::RueckfragenAttrappe;

// Every test starts from this configuration: the start settings with the dial letter set to 'r'
// and a latitude of 48. Each test then changes only what it examines.
Konfig Ring() {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'r';
    k.Breite = 48;
    return k;
}

// A named change to a configuration. The name becomes the test's suffix and what a failure prints,
// and setzen is applied to a prepared Konfig.
struct Extrem {
    const char* name;
    std::function<void(Konfig&)> setzen;
};

// gtest calls this to print a parameter in failure output. Only the name is printed, since the
// std::function has nothing readable to show.
void PrintTo(const Extrem& e, std::ostream* os) {
    *os << e.name;
}

class RingExtreme : public ::testing::TestWithParam<Extrem> {};

// Each extreme is run under four combinations: one or two bands, each with the noon line level or
// not. Babylonian and Italian hours are always on. Every output must be free of non-finite
// numbers: the screen image, the printer page, the HP-GL text, the point list and the correction
// chart.
TEST_P(RingExtreme, ZeichnetUndSchreibtNurEndlicheZahlen) {
    for (const bool zweiBaender : {false, true}) {
        for (const bool gleitend : {false, true}) {
            Konfig k = Ring();
            // GanzjahrQuadrant set to true means one band, as in DasBlattPasstGanzInsFenster, so
            // it is the negation of zweiBaender.
            k.GanzjahrQuadrant = !zweiBaender;
            k.MittagHorizontal = gleitend;
            k.BabylonAn = true;
            k.ItalienAn = true;
            // The extreme is applied after the loop's settings, so it can override any of them.
            GetParam().setzen(k);
            RueckfragenAttrappe rf;
            // Eight yes answers are queued. One rf serves the drawing, page, plot and list calls,
            // so they all draw from this one queue, and a question in any of them is answered yes
            // while answers remain.
            rf.antworten.assign(8, Antwort::Ja);
            Aufzeichnung bild(1100, 700);
            RinguhrZeichnen(k, bild, rf);
            // gtest evaluates the streamed message only when the expectation fails. By then the
            // optional holds a value, so dereferencing it there is only done when it is set.
            EXPECT_FALSE(bild.ErstesNichtEndliches()) << bild.Beschreibung(*bild.ErstesNichtEndliches());
            // The third argument marks a printer page, as the drucker flag does in the chart test
            // below. The same rf is reused, so any answers left over from the screen drawing carry
            // over.
            Aufzeichnung seite(2870, 2000, true);
            RinguhrZeichnen(k, seite, rf);
            EXPECT_FALSE(seite.ErstesNichtEndliches());
            std::ostringstream aus;
            HpglStrom strom(aus, 1);
            RingUhrHPGL(k, strom, rf);
            // Non-finite doubles are formatted as "nan" or "inf", so searching the text for these
            // substrings finds any that reached the output.
            EXPECT_EQ(aus.str().find("nan"), std::string::npos);
            EXPECT_EQ(aus.str().find("inf"), std::string::npos);
            Punktliste liste;
            RingPunkte(k, liste, rf);
            EXPECT_EQ(liste.Text().find("nan"), std::string::npos);
            Aufzeichnung diagramm(1100, 700);
            // The correction chart takes no question object, so it can neither ask nor report.
            Korrekturdiagramm(k, diagramm);
            EXPECT_FALSE(diagramm.ErstesNichtEndliches());
        }
    }
}

// The lambda turns each Extrem's name into the test-name suffix. gtest allows only letters, digits
// and underscores there, hence names such as suedlicher_wendekreis.
INSTANTIATE_TEST_SUITE_P(Grenzen, RingExtreme,
                         ::testing::Values(Extrem{"aequator", [](Konfig& k) { k.Breite = 0; }},
                                           Extrem{"wendekreis", [](Konfig& k) { k.Breite = 23.4; }},
                                           Extrem{"suedlicher_wendekreis",
                                                  [](Konfig& k) { k.Breite = -23.4; }},
                                           Extrem{"polarkreis", [](Konfig& k) { k.Breite = 66.5; }},
                                           Extrem{"pol_sued", [](Konfig& k) { k.Breite = -89; }},
                                           Extrem{"pol_temporal",
                                                  [](Konfig& k) {
                                                      // Latitude 89 together with temporal hours, which
                                                      // depend on sunrise and sunset.
                                                      k.Breite = 89;
                                                      k.TemporalAn = true;
                                                  }},
                                           Extrem{"klein",
                                                  [](Konfig& k) {
                                                      // A small ring: 4.5 mm width on a 10 mm diameter,
                                                      // with the hole at position 10.
                                                      k.Ringdurchmesser = 10;
                                                      k.Ringbreite = 4.5;
                                                      k.Lochposition = 10;
                                                  }},
                                           Extrem{"gross",
                                                  [](Konfig& k) {
                                                      // The width equals the diameter, and the three hole
                                                      // offsets are set to plus and minus 23.44.
                                                      k.Ringdurchmesser = 300;
                                                      k.Ringbreite = 300;
                                                      k.Lochposition = 90;
                                                      k.LochOffset = 23.44;
                                                      k.LochOffsetPlus = 23.44;
                                                      k.LochOffsetMinus = -23.44;
                                                  }},
                                           Extrem{"jenseits",
                                                  [](Konfig& k) {
                                                      // Values beyond any sensible range: a negative
                                                      // width, hours from -3 to 40 and Ablenkungsmodus 7.
                                                      // The test only asks for finite output here, not for
                                                      // a message.
                                                      k.Ringdurchmesser = 1e9;
                                                      k.Ringbreite = -5;
                                                      k.Lochposition = 400;
                                                      k.LochOffset = -99;
                                                      k.Ablenkungsmodus = 7;
                                                      k.StundenVon = -3;
                                                      k.StundenBis = 40;
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// With ordinary hours off, the list holds temporal rows. A range of 5 to 13 must produce a message
// naming temporal hours. The list must still be written, with rows for hours 6 and 12 but none for
// 5.
TEST(Ringuhr, TemporalstundenAusserhalbDesTagesWerdenGemeldetUndSechsBisZwoelf) {
    Konfig k = Ring();
    k.StundenAn = false;
    k.TemporalAn = true;
    k.TemporalVon = 5;
    k.TemporalBis = 13;
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(RingPunkte(k, liste, rf));
    ASSERT_FALSE(rf.meldungen.empty());
    EXPECT_NE(rf.meldungen.front().text.find("Temporalstunden"), std::string::npos);
    const std::string text = liste.Text();
    // The leading newline and the trailing comma tie the match to a whole row start and field.
    // Without them, "temporal,5," could also match inside a row for hour 15 or 5.5.
    EXPECT_EQ(text.find("\ntemporal,5,"), std::string::npos);
    EXPECT_NE(text.find("\ntemporal,6,"), std::string::npos);
    EXPECT_NE(text.find("\ntemporal,12,"), std::string::npos);
}

// A 300 mm ring does not fit a 600x400 image. The attrappe has no answers queued, and the
// expectations require that its single question is not taken as yes and that nothing is drawn.
TEST(Ringuhr, ZuGrosserRingFragtUndZeichnetBeiNeinNichts) {
    Konfig k = Ring();
    k.Ringdurchmesser = 300;
    RueckfragenAttrappe rf;
    Aufzeichnung bild(600, 400);
    RinguhrZeichnen(k, bild, rf);
    ASSERT_EQ(rf.meldungen.size(), 1u);
    EXPECT_EQ(bild.Anzahl(), 0u);
    // Yes: the ring shrinks to fit, and the title shows the reduced diameter.
    RueckfragenAttrappe ja;
    // One yes answer for the same single question.
    ja.antworten.assign(1, Antwort::Ja);
    // The same image is reused. It held no elements after the refused run, so everything it holds
    // now comes from this call.
    RinguhrZeichnen(k, bild, ja);
    bool verkleinert = false;
    for (const Grundelement& e : bild.Elemente()) {
        // The title is recognised by its "Durchmesser =" text. It counts as reduced when it does
        // not show "300.0".
        verkleinert |= e.text.find("Durchmesser =") != std::string_view::npos &&
                       e.text.find("300.0") == std::string_view::npos;
    }
    EXPECT_TRUE(verkleinert);
}

// At latitude 70 with temporal hours, only texts may appear: the notice that the dial is not
// constructed, and the legend line for Italian hours. The ASSERT in the loop rejects any line or
// curve.
TEST(Ringuhr, HoheBreiteMitTemporalstundenZeigtNurDenHinweis) {
    Konfig k = Ring();
    k.Breite = 70;
    k.TemporalAn = true;
    k.ItalienAn = true;
    RueckfragenAttrappe rf;
    Aufzeichnung bild(1100, 700);
    RinguhrZeichnen(k, bild, rf);
    std::string texte;
    for (const Grundelement& e : bild.Elemente()) {
        ASSERT_EQ(e.form, Grundform::Text);
        texte += std::string(e.text) + "|";
    }
    EXPECT_NE(texte.find("nicht konstruiert"), std::string::npos);
    EXPECT_NE(texte.find("= Italische Stunden"), std::string::npos);
}

TEST(Ringuhr, SuedlicheBreiteZeigtDieGegenueberliegendenZeichen) {
    Konfig nord = Ring();
    nord.MittagHorizontal = false;
    Konfig sued = nord;
    sued.Breite = -48;
    const auto zeichen = [](const Konfig& k) {
        RueckfragenAttrappe rf;
        Aufzeichnung bild(1100, 700);
        RinguhrZeichnen(k, bild, rf);
        std::string s;
        for (const Grundelement& e : bild.Elemente()) {
            // Keeps the rotated three-byte texts whose first two bytes equal those of the zodiac
            // symbols compared below, in drawing order.
            if (e.form == Grundform::TextGedreht && e.text.size() == 3 && e.text.substr(0, 2) == "\xE2\x99") {
                s += std::string(e.text);
            }
        }
        return s;
    };
    // Row 0 carries Cancer in the north and Capricorn in the south.
    EXPECT_EQ(zeichen(nord).substr(0, 3), "\u264b");
    EXPECT_EQ(zeichen(sued).substr(0, 3), "\u2651");
    // The hour lines are those of the same |latitude|, each point with the sun's own declination:
    // mirrored in the south.
    Punktliste a;
    Punktliste b;
    RueckfragenAttrappe rf;
    RingPunkte(nord, a, rf);
    RingPunkte(sued, b, rf);
    // Each hour point becomes one string: label, declination times vorzeichen, x and y. Adding 0.0
    // turns -0.0 into +0.0, so an equinox point negated for the south still prints as "0.000000"
    // and compares equal.
    const auto stunden = [](const Punktliste& l, double vorzeichen) {
        std::vector<std::string> z;
        for (const orakel::Listenzeile& p : orakel::ListeLesen(l.Text())) {
            if (p.familie == "hour") {
                z.push_back(p.beschriftung + " " + std::to_string(vorzeichen * *p.deklination + 0.0) + " " +
                            std::to_string(p.x) + " " + std::to_string(p.y));
            }
        }
        return z;
    };
    EXPECT_FALSE(stunden(a, 1).empty());
    // The southern list, with each declination's sign flipped, must match the northern list string
    // for string, coordinates included.
    EXPECT_EQ(stunden(a, 1), stunden(b, -1));
}

TEST(Ringuhr, KorrekturdiagrammZeigtEineKurveJeHoehenstufe) {
    Konfig k = Ring();
    Aufzeichnung bild(1100, 700);
    Korrekturdiagramm(k, bild);
    int kurven = 0;
    for (const Grundelement& e : bild.Elemente()) {
        // Only polylines with more than 50 points count as curves, so short polylines of the
        // drawing are left out of the 37.
        kurven += e.form == Grundform::Polylinie && e.punkte.size() > 50;
    }
    EXPECT_EQ(kurven, 37);
}

// The chart's curves stay inside its frame, and its title stands clear of the upright axis's caption,
// on the screen and on the printer page.
TEST(Ringuhr, DasBlattPasstGanzInsFenster) {
    // The default ring (two bands) and the one-band ring, in wide and in tall windows: everything,
    // the lower month scale and its captions included, stays within the image.
    for (const bool einBand : {false, true}) {
        // Three window shapes: wide, medium and square.
        for (const auto& [breite, hoehe] :
             {std::pair{1600.0, 1100.0}, std::pair{1100.0, 700.0}, std::pair{1000.0, 1000.0}}) {
            SCOPED_TRACE(testing::Message() << einBand << " " << breite << "x" << hoehe);
            Konfig k = Ring();
            k.Ringdurchmesser = 150;
            k.Ringbreite = 80;
            k.GanzjahrQuadrant = einBand;
            k.MittagHorizontal = true;
            RueckfragenAttrappe rf;
            Aufzeichnung bild(breite, hoehe);
            RinguhrZeichnen(k, bild, rf);
            // unten ends as the largest y reached by any element's points. Text adds the font
            // height below its anchor point.
            double unten = 0;
            for (const Grundelement& g : bild.Elemente()) {
                for (const Punkt& p : g.punkte) {
                    unten = std::max(unten, p.y);
                }
                if (g.form == Grundform::Text) {
                    // The letters' height, without the line's leading.
                    unten = std::max(unten, g.punkte[0].y + g.zustand->schrift.hoehe);
                }
            }
            // This lower bound fails if the sheet is drawn tiny or not at all. Reaching more than
            // half the height shows the drawing fills the window.
            EXPECT_GT(unten, 0.5 * hoehe) << "the sheet is drawn";
            EXPECT_LE(unten, hoehe);
        }
    }
}

TEST(Ringuhr, KorrekturdiagrammBleibtImRahmenUndDerTitelUeberDerAchse) {
    for (const bool drucker : {false, true}) {
        SCOPED_TRACE(drucker);
        Konfig k = Ring();
        // Screen 1600x1100, and a 2770x1900 printer page with the third argument set.
        Aufzeichnung bild(drucker ? 2770 : 1600, drucker ? 1900 : 1100, drucker);
        Korrekturdiagramm(k, bild);
        const std::vector<Grundelement> e = bild.Elemente();
        // The frame: the outermost lines of the grid, upright and level ones.
        double links = INFINITY, rechts = -INFINITY, oben = INFINITY, unten = -INFINITY;
        for (const Grundelement& g : e) {
            if (g.form != Grundform::Linie) {
                continue;
            }
            // Each Linie is read as two points, start and end.
            const Punkt a = g.punkte[0], b = g.punkte[1];
            if (a.x == b.x) {
                rechts = std::max(rechts, a.x);
            } else if (a.y == b.y) {
                links = std::min({links, a.x, b.x});
                oben = std::min(oben, a.y);
                unten = std::max(unten, a.y);
            }
        }
        int kurven = 0;
        for (const Grundelement& g : e) {
            if (g.form != Grundform::Polylinie) {
                continue;
            }
            ++kurven;
            for (const Punkt& q : g.punkte) {
                // The 1e-6 slack covers rounding of curve points that lie exactly on the frame.
                EXPECT_GE(q.x, links - 1e-6);
                EXPECT_LE(q.x, rechts + 1e-6)
                    << "a curve leaves the frame at (" << q.x << ", " << q.y << ") past " << rechts;
                EXPECT_GE(q.y, oben - 1e-6);
                EXPECT_LE(q.y, unten + 1e-6);
            }
        }
        // Every polyline is counted here, not only those over 50 points, so at least the 37
        // altitude curves must be present.
        EXPECT_GE(kurven, 37);
        // The title is the first text, the upright axis's caption the first one after it.
        std::vector<const Grundelement*> texte;
        for (const Grundelement& g : e) {
            if (g.form == Grundform::Text) {
                texte.push_back(&g);
            }
        }
        ASSERT_GE(texte.size(), 2u);
        const Grundelement& titel = *texte[0];
        const Grundelement& achse = *texte[1];
        // The title's lower edge is estimated as its anchor plus 1.2 font heights, letters and
        // leading together. It must not reach the axis caption's anchor, and the title itself must
        // not start above the image.
        const double titelUnten = titel.punkte[0].y + 1.2 * titel.zustand->schrift.hoehe;
        EXPECT_LE(titelUnten, achse.punkte[0].y) << titel.text << " / " << achse.text;
        EXPECT_GE(titel.punkte[0].y, 0);
    }
}

} // namespace
} // namespace umbrix
