/*
 * Tests for drawing the lines of planar dials: date lines, whole-day-length lines, straight hour
 * lines with their extensions to S, figure-eight marks, temporal, Babylonian and Italian hours,
 * altitude lines, and the clipping done by Verfolgung. Each test builds a Konfig with PlanarKonfig
 * and a Planargeometrie, then hands a Verfolgung that records into a Laufprotokoll to one drawing
 * function. It then inspects the recorded runs, points, marks, numbers or the messages collected
 * by RueckfragenAttrappe. Most checks are geometric: runs must be straight by Geradheit, or the
 * direction from each drawn point to the nodus must have the line's declination or altitude.
 */
#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/datumslinien.h"
#include "dials/planar/planar_geometrie.h"
#include "dials/planar/planar_linien.h"
#include "dials/planar/planar_testhilfe.h"
#include "lang/sprache.h"
#include "support/rueckfragen_attrappe.h"

#include <cmath>
#include <gtest/gtest.h>

namespace umbrix {
namespace {

using test::Laufprotokoll;
using test::PlanarKonfig;

// Default sheet; the declination test treats points lying exactly on one of its four edges as
// clipped.
constexpr Blatt kBlatt{0, 0, 1600, 1100};

// Builds the geometry with the gnomon foot at the configured FussX/FussY, converted to double, on
// the given sheet; the gnomon is 100 unless a test passes another length.
Planargeometrie Geometrie(const Konfig& k, double gnomon = 100, Blatt blatt = kBlatt) {
    return PlanargeometrieBilden(k, gnomon, {static_cast<double>(k.FussX), static_cast<double>(k.FussY)},
                                 blatt);
}

// Largest distance of the points from the line through a and b.
double Geradheit(const std::vector<Punkt>& punkte, Punkt a, Punkt b) {
    // Perpendicular distance is the cross product of (b − a) and (p − a) divided by |b − a|. For
    // example, a=(0,0), b=(2,0), p=(1,3) gives 6/2 = 3. The points a and b must differ so that l
    // is not zero; an empty point list yields 0.
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    double m = 0;
    for (const Punkt& p : punkte) {
        m = std::fmax(m, std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / l);
    }
    return m;
}

// Flat dials must draw the equinox line straight; on the umbrella dial the disk rim moves the
// shadow tip, so that line must bend by more than 1.
TEST(Datumslinien, EquinoxLineIsStraightOnEveryDial) {
    struct {
        const char* fall;
        char typ;
        bool schirm;
    } const faelle[] = {{"horizontal", 'h', false},
                        {"vertical declining", 'v', false},
                        {"inclining declining", 'i', false},
                        {"vertical umbrella", 'v', true}};
    // Points of the date line number `n` (from 0) of the table of choice `wahl`.
    const auto linie = [](Konfig k, char wahl, std::vector<std::string> eigene, int n) {
        // Sets the table choice and its own dates, then rebuilds the date table before the lines
        // are drawn.
        k.Datumslinienwahl = wahl;
        k.EigeneDatumslinien = std::move(eigene);
        test::RueckfragenAttrappe r;
        DatumslinienBilden(k, r);
        const Planargeometrie g = Geometrie(k);
        std::vector<Punkt> bis[2];
        // Draws the first n lines, then the first n+1. The extra points of the second run are line
        // n, provided the lines are drawn in table order and the shared prefix comes out identical
        // both times.
        for (int i = 0; i < 2; ++i) {
            k.DatumslinienAnzahl = n + i;
            Laufprotokoll p;
            Verfolgung v(g, p);
            DatumslinienZeichnen(v, k);
            bis[i] = p.AllePunkte(1);
        }
        return std::vector<Punkt>(bis[1].begin() + static_cast<std::ptrdiff_t>(bis[0].size()), bis[1].end());
    };
    for (const auto& f : faelle) {
        Konfig k = PlanarKonfig(f.typ, f.schirm);
        k.Scheibenradius = 30;
        // The fourth zodiac line (22 September) and an own date line of 23 September.
        for (const std::vector<Punkt>& punkte :
             {linie(k, '0', {}, 3), linie(k, '2', {"01/08", "23/09"}, 1)}) {
            // At least ten samples so the straightness measure means something.
            ASSERT_GE(punkte.size(), 10u) << f.fall;
            const double abweichung = Geradheit(punkte, punkte.front(), punkte.back());
            if (f.schirm) {
                EXPECT_GT(abweichung, 1) << f.fall << ": the disk pushes the shadow out, the line bends";
            } else {
                EXPECT_LT(abweichung, 1e-6) << f.fall;
            }
        }
    }
}

TEST(Datumslinien, EveryPointSeesTheNodusAtTheLinesDeclination) {
    // On a horizontal dial the direction from a shadow point up to the nodus has the declination of
    // the date.
    Konfig k = PlanarKonfig('h');
    k.Datumslinienwahl = '1';
    test::RueckfragenAttrappe r;
    DatumslinienBilden(k, r);
    const double G = 100;
    const Planargeometrie g = Geometrie(k, G);
    for (int n = 0; n < k.DatumslinienAnzahl; ++n) {
        Konfig eine = k;
        // Copies entry n into slot 0 and sets the count to 1 so that only that single line is
        // drawn.
        eine.Datumslinien[0] = k.Datumslinien[static_cast<std::size_t>(n)];
        eine.DatumslinienAnzahl = 1;
        Laufprotokoll p;
        Verfolgung v(g, p);
        DatumslinienZeichnen(v, eine);
        const int tag = eine.Datumslinien[0].tag;
        const double delta =
            DeklinationUndZeitgleichung(k.Jahr, tag + (k.Zonenmeridian / 15) / 24).deklination;
        const double phi = k.Breite * kGrad;
        const std::vector<Punkt> punkte = p.AllePunkte();
        ASSERT_FALSE(punkte.empty()) << eine.Datumslinien[0].text;
        for (const Punkt& q : punkte) {
            if (q.x == kBlatt.links || q.x == kBlatt.rechts || q.y == kBlatt.oben || q.y == kBlatt.unten) {
                continue; // cut at the border: on the chord between two samples
            }
            // East, north, up from the shadow point to the nodus; the pole lies north at altitude phi.
            const double ost = -(q.x - k.FussX);
            const double nord = q.y - k.FussY;
            const double laenge = std::sqrt(ost * ost + nord * nord + G * G);
            // The dot product with the pole direction (0, cos φ, sin φ) divided by the length
            // gives sin δ. At the foot itself ost = nord = 0, so sin δ = sin φ and δ equals the
            // latitude.
            const double sinDelta = (nord * std::cos(phi) + G * std::sin(phi)) / laenge;
            // The azimuth comes from an arc cosine: a few 1e-7 rad near the horizon.
            EXPECT_NEAR(std::asin(sinDelta) / kGrad, delta, 1e-4) << eine.Datumslinien[0].text;
        }
    }
}

// Every run drawn for the whole-hour day lengths must use pen 11; the gnomon is 60 here.
TEST(GanzeDauerLinien, DrawnInPen11ForEachReachedDeclination) {
    Konfig k = PlanarKonfig('h');
    const Planargeometrie g = Geometrie(k, 60);
    Laufprotokoll p;
    Verfolgung v(g, p);
    GanzeDauerLinienZeichnen(v);
    ASSERT_FALSE(p.laeufe.empty());
    for (const auto& l : p.laeufe) {
        EXPECT_EQ(l.stift, 11);
    }
}

TEST(Stundenlinien, StraightLinesMeetAtThePolarStyle) {
    Konfig k = PlanarKonfig('v');
    k.StundenVon = 7;
    k.StundenBis = 17;
    k.StundenTakt = '0';
    // Asks for the hour lines to be extended to the polar-style point S. The extension data below
    // gives S, no angle table and the length 20.
    k.BisPolstabfuss = true;
    const Planargeometrie g = Geometrie(k);
    const Punkt s = PolstabpunktAufFlaeche(g);
    Laufprotokoll p;
    Verfolgung v(g, p);
    const Polstabverlaengerung bis{s, nullptr, 20};
    StundenlinienZeichnen(v, GeradeStunden(k), &bis);
    int zuS = 0;
    for (const auto& l : p.laeufe) {
        EXPECT_EQ(l.stift, 3) << "full hours";
        ASSERT_GE(l.punkte.size(), 2u);
        // A two-point run ending exactly at S is counted as an extension.
        if (l.punkte.size() == 2 && l.punkte.back() == s) {
            ++zuS;
        }
        // Every run lies on a straight line through S.
        EXPECT_LT(Geradheit(l.punkte, s, l.punkte.front()), 1e-6);
    }
    EXPECT_GE(zuS, 8) << "the extensions end at S";
}

TEST(Stundenlinien, ShortLineFromTheTableWhenNoPointIsOnTheSheet) {
    Konfig k = PlanarKonfig('h');
    k.StundenVon = 15;
    k.StundenBis = 15;
    k.StundenTakt = '0';
    // A sheet around S only: the hour line itself never reaches it.
    Planargeometrie g = Geometrie(k);
    const Punkt s = PolstabpunktAufFlaeche(g);
    // A 60 × 60 sheet centred on S, so that the 15 o'clock line itself never crosses it.
    g.blatt = {s.x - 30, s.y - 30, s.x + 30, s.y + 30};
    Stundenwinkeltabelle winkel;
    // Every table entry is marked empty; only hour 15, slot 0 gets an angle below.
    for (auto& z : winkel) {
        z.fill(kLeererWinkel);
    }
    winkel[15][0] = 90; // counter-clockwise from straight down: to the right
    Laufprotokoll p;
    Verfolgung v(g, p);
    const Polstabverlaengerung bis{s, &winkel, 20};
    StundenlinienZeichnen(v, GeradeStunden(k), &bis);
    ASSERT_EQ(p.laeufe.size(), 1u);
    ASSERT_EQ(p.laeufe[0].punkte.size(), 2u);
    EXPECT_EQ(p.laeufe[0].punkte[0], s);
    // With length 20 and an angle of 90 the stub ends 20 to the right of S at the same y.
    EXPECT_NEAR(p.laeufe[0].punkte[1].x, s.x + 20, 1e-9);
    EXPECT_NEAR(p.laeufe[0].punkte[1].y, s.y, 1e-9);

    // Clearing the only entry must leave no run at all: with no table angle there is no fallback.
    winkel[15][0] = kLeererWinkel;
    Laufprotokoll leer;
    Verfolgung v2(g, leer);
    StundenlinienZeichnen(v2, GeradeStunden(k), &bis);
    EXPECT_TRUE(leer.laeufe.empty()) << "nothing without a table entry";
}

TEST(Achterschleife, MarksOnTheChosenDaysFirstOfMonthFlagged) {
    Konfig k = PlanarKonfig('h');
    // Moves the foot down the sheet, with a gnomon of 60.
    k.FussY = 900;
    const Planargeometrie g = Geometrie(k, 60);
    for (int marken = 0; marken <= 4; ++marken) {
        Laufprotokoll p;
        Verfolgung v(g, p);
        AchterMarkenZeichnen(v, MarkierteAchterschleife(k), marken);
        const std::size_t proMonat = AchterMarkentage(marken).size();
        // Each of the 0–4 choices must give twelve months times the marks per month of
        // AchterMarkentage.
        ASSERT_EQ(p.marken.size(), 12 * proMonat) << marken;
        std::size_t erste = 0;
        for (const auto& m : p.marken) {
            // The pair's second member flags the first day of a month, so exactly one mark per
            // month must be flagged.
            erste += m.second ? 1 : 0;
        }
        EXPECT_EQ(erste, 12u) << marken;
    }
    EXPECT_EQ(AchterMarkentage(2)[1], 22);
    EXPECT_EQ(AchterMarkentage(4).size(), 4u);
}

TEST(Temporalstunden, ExtendedInTheNorthOnly) {
    struct {
        const char* fall;
        double breite;
        bool verlaengert;
    } const faelle[] = {{"47 N", 47.25, true}, {"30 S", -30, false}};
    for (const auto& f : faelle) {
        Konfig k = PlanarKonfig('h');
        k.Breite = f.breite;
        // The foot is placed differently for the northern and the southern case.
        k.FussY = f.breite > 0 ? 700 : 300;
        const Planargeometrie g = Geometrie(k, 60);
        std::size_t punkte[2] = {0, 0};
        for (const bool verlaengern : {false, true}) {
            k.TemporalVerlaengern = verlaengern;
            Laufprotokoll p;
            Verfolgung v(g, p);
            test::RueckfragenAttrappe r;
            EXPECT_TRUE(TemporalstundenZeichnen(v, k, r)) << f.fall;
            EXPECT_TRUE(r.meldungen.empty()) << f.fall;
            // Records the number of points of runs selected by 10, once without and once with the
            // extension.
            punkte[verlaengern ? 1 : 0] = p.AllePunkte(10).size();
        }
        EXPECT_GT(punkte[0], 50u) << f.fall;
        // The extension must add points at 47.25 N and must add none at 30 S.
        EXPECT_EQ(punkte[1] > punkte[0], f.verlaengert) << f.fall;
    }
}

TEST(Temporalstunden, NoonLineIsTheMeridian) {
    // Temporal hour 6 is apparent noon on every day.
    Konfig k = PlanarKonfig('h');
    k.TemporalVon = 6;
    k.TemporalBis = 6;
    k.TemporalVerlaengern = false;
    const Planargeometrie g = Geometrie(k, 60);
    Laufprotokoll p;
    Verfolgung v(g, p);
    test::RueckfragenAttrappe r;
    TemporalstundenZeichnen(v, k, r);
    const std::vector<Punkt> punkte = p.AllePunkte();
    ASSERT_FALSE(punkte.empty());
    for (const Punkt& q : punkte) {
        // Temporal hour 6 is apparent noon, so every point must lie on the meridian x = FussX.
        EXPECT_NEAR(q.x, k.FussX, 1e-6);
    }
}

TEST(Breitengrenzen, TemporalBabylonianAndItalianHours) {
    struct {
        const char* fall;
        double breite;
        int sprache;
        const char* text; // empty: drawn without message
    } const faelle[] = {
        {"temporal at 66", 66, kDeutsch, ""},
        {"temporal at 66.5", 66.5, kDeutsch,
         " Temporalstunden\n\rsind nicht möglich (zu hohe geogr. Breite)!"},
        {"temporal at -70, English", -70, kEnglisch, " Temporal hours\n\rnot possible. Latitude to high!"},
    };
    for (const auto& f : faelle) {
        Konfig k = PlanarKonfig('h');
        k.Breite = f.breite;
        k.Sprache = f.sprache;
        const Planargeometrie g = Geometrie(k);
        Laufprotokoll p;
        Verfolgung v(g, p);
        test::RueckfragenAttrappe r;
        const bool gezeichnet = TemporalstundenZeichnen(v, k, r);
        // The function returns true exactly when no message is expected. A refusal gives one
        // Problem/Fehler message in the chosen language and draws nothing.
        EXPECT_EQ(gezeichnet, std::string(f.text).empty()) << f.fall;
        if (std::string(f.text).empty()) {
            EXPECT_TRUE(r.meldungen.empty()) << f.fall;
            continue;
        }
        ASSERT_EQ(r.meldungen.size(), 1u) << f.fall;
        EXPECT_EQ(r.meldungen[0].text, f.text) << f.fall;
        EXPECT_EQ(r.meldungen[0].titel, Titel::Problem) << f.fall;
        EXPECT_EQ(r.meldungen[0].symbol, Symbol::Fehler) << f.fall;
        EXPECT_TRUE(p.laeufe.empty()) << f.fall;
    }
    for (const Stundenzaehlung art : {Stundenzaehlung::Babylonisch, Stundenzaehlung::Italisch}) {
        Konfig k = PlanarKonfig('h');
        // Babylonian and Italian hours are refused at 65.5 and drawn at 65.
        k.Breite = 65.5;
        const Planargeometrie g = Geometrie(k);
        Laufprotokoll p;
        Verfolgung v(g, p);
        test::RueckfragenAttrappe r;
        EXPECT_FALSE(BabylonItalienZeichnen(v, k, art, r));
        ASSERT_EQ(r.meldungen.size(), 1u);
        EXPECT_EQ(r.meldungen[0].text,
                  "Italische und Babylonische Stunden\n\rsind nicht möglich (zu hohe geogr. Breite)!");
        EXPECT_EQ(r.meldungen[0].titel, Titel::Problem);
        EXPECT_TRUE(p.laeufe.empty());
        k.Breite = 65;
        test::RueckfragenAttrappe r2;
        EXPECT_TRUE(BabylonItalienZeichnen(v, k, art, r2));
        EXPECT_TRUE(r2.meldungen.empty());
    }
}

TEST(BabylonItalien, NumbersOfEvenHoursAtTheEquinox) {
    // Near the equinox the sun rises about 6 and sets about 18 apparent time: Babylonian hour 6 and
    // Italian hour 18 fall on the noon line, Babylonian hour 10 on the 16 o'clock line.
    Konfig k = PlanarKonfig('h');
    k.FussY = 800;
    // Setting the longitude to the zone meridian makes zone time equal to local time, so clock
    // hours line up with apparent time.
    k.Laenge = k.Zonenmeridian; // zone time is local time
    k.BabylonVon = 0;
    k.BabylonBis = 12;
    k.ItalienVon = 12;
    k.ItalienBis = 24;
    k.BabylonTakt = 1;
    k.ItalienTakt = 0;
    const double G = 60;
    const Planargeometrie g = Geometrie(k, G);
    Laufprotokoll p;
    Verfolgung v(g, p);
    test::RueckfragenAttrappe r;
    BabylonItalienZeichnen(v, k, Stundenzaehlung::Babylonisch, r);
    BabylonItalienZeichnen(v, k, Stundenzaehlung::Italisch, r);
    // 21 September, near the equinox.
    const int tag = TagImJahr(k.Jahr, 9, 21);
    const auto gerade = [&](double zeit) {
        const Sonnenlage l = LageMittag(k.Jahr, tag, zeit, k.Zonenmeridian, k.Zonenmeridian, k.Breite);
        return Projektion(g, l.hoehe, l.azimut).p;
    };
    int gefunden = 0;
    for (const auto& z : p.zahlen) {
        EXPECT_EQ(z.stunde % 2, 0) << "even hours only";
        const bool babylonisch = z.art == Stundenzaehlung::Babylonisch;
        if ((babylonisch && (z.stunde == 6 || z.stunde == 10)) || (!babylonisch && z.stunde == 18)) {
            // Babylonian hours count from sunrise (≈6), so 6 → 12 and 10 → 16. Italian hours count
            // from sunset (≈18), so hour 18 → 12 o'clock.
            const double zeit = babylonisch ? 6 + z.stunde : z.stunde - 6;
            const Punkt e = gerade(zeit);
            // Sunrise and sunset differ from 6 and 18 by a few minutes at 47 degrees in September.
            EXPECT_NEAR(z.p.x, e.x, 0.05 * G) << z.stunde;
            EXPECT_NEAR(z.p.y, e.y, 0.05 * G) << z.stunde;
            ++gefunden;
        }
    }
    // Exactly three numbers must match: Babylonian 6 and 10, and Italian 18.
    EXPECT_EQ(gefunden, 3);
    for (const auto& l : p.laeufe) {
        EXPECT_TRUE(l.stift == 7 || l.stift == 6 || l.stift == 8) << l.stift;
    }
}

TEST(Hoehenlinien, PointsSeeTheNodusAtTheLinesAltitude) {
    struct {
        const char* fall;
        char typ;
        bool schirm;
        double breite, abweichung, inklination;
    } const faelle[] = {
        {"horizontal", 'h', false, 47.25, 0, 0},
        {"vertical declining", 'v', false, 47.25, -11.7, 90},
        {"inclining declining", 'i', false, 47.25, -11.7, 25.4589},
        {"inclining steep", 'i', false, 40, 35, 65},
        {"southern horizontal", 'h', false, -33, 0, 0},
    };
    const double G = 60;
    for (const auto& f : faelle) {
        Konfig k = PlanarKonfig(f.typ, f.schirm);
        k.Breite = f.breite;
        k.Wandabweichung = f.abweichung;
        k.Inklination = f.inklination;
        k.HoeheVon = 20;
        k.HoeheBis = 50;
        k.HoeheTakt = 0;
        // A huge sheet so that no point is clipped to an edge.
        const Planargeometrie g = Geometrie(k, G, {-1e6, -1e6, 1e6, 1e6});
        // The inclination is 0 for horizontal, 90 for vertical and the case value for inclined
        // faces. The face deviation is ignored for horizontal faces.
        const double i = f.typ == 'h' ? 0 : f.typ == 'v' ? 90 : f.inklination;
        const test::Flaeche3D flaeche = test::FlaecheAus(i, f.typ == 'h' ? 0 : f.abweichung);
        // The nodus lies G along the face normal from the foot.
        const test::V3 nodus = test::Mal(flaeche.n, G);
        for (int hoehe = 20; hoehe <= 50; hoehe += 10) {
            k.HoeheVon = hoehe;
            k.HoeheBis = hoehe;
            Laufprotokoll p;
            Verfolgung v(g, p);
            HoehenlinienZeichnen(v, k);
            const std::vector<Punkt> punkte = p.AllePunkte(5);
            ASSERT_GE(punkte.size(), 4u) << f.fall << " " << hoehe;
            for (const Punkt& q : punkte) {
                // The point in space, then the direction from it to the nodus.
                const test::V3 ort = test::Plus(test::Mal(flaeche.rechts, q.x - k.FussX),
                                                test::Mal(flaeche.oben, -(q.y - k.FussY)));
                // The unit direction from the point to the nodus; its z component is up, so asin
                // gives the altitude.
                const test::V3 d = test::Einheit(test::Plus(nodus, test::Mal(ort, -1)));
                EXPECT_NEAR(std::asin(d.z) / kGrad, hoehe, 1e-6) << f.fall;
            }
        }
    }
}

TEST(Verfolgung, CutsAtTheBorderAndNeverJoinsUnlitSamples) {
    Konfig k = PlanarKonfig('h');
    // The foot is at (50,50) on a 100 × 100 sheet with a gnomon of 100. The first argument to
    // Anfang/Weiter acts as the sun's altitude.
    const Planargeometrie g = PlanargeometrieBilden(k, 100, {50, 50}, {0, 0, 100, 100});
    Laufprotokoll p;
    Verfolgung v(g, p);
    // From a point on the sheet to one beyond its right edge: the line ends at the border.
    v.Anfang(70, 90);
    v.Weiter(30, 90);
    ASSERT_EQ(p.laeufe.size(), 1u);
    EXPECT_NEAR(p.laeufe[0].punkte.back().x, 100, 1e-9);
    // Back onto the sheet: the new run starts at the border.
    v.Weiter(70, 80);
    ASSERT_EQ(p.laeufe.size(), 2u);
    EXPECT_NEAR(p.laeufe[1].punkte.front().x, 100, 1e-9);
    // Below the horizon the shadow flips to the other side: no line.
    v.Weiter(-60, 80);
    v.Weiter(70, 80);
    // Neither the unlit sample nor the lit one right after it may add a run.
    EXPECT_EQ(p.laeufe.size(), 2u);
    for (const auto& l : p.laeufe) {
        for (const Punkt& q : l.punkte) {
            EXPECT_TRUE(q.x >= 0 && q.x <= 100 && q.y >= 0 && q.y <= 100);
        }
    }
}

} // namespace
} // namespace umbrix
