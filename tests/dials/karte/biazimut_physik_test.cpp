// The biazimuthal dial against the shadow oracle. Its face is a map of the Earth on which the
// directions from the two places A and B are true: seen from the image of A (or B) the image of any
// place lies in the direction the place lies from A (or B) on the globe, as on a horizontal dial seen
// from above. A dial face on a wall or a slope at A is the horizon of the place whose zenith its normal
// points to (A'); a vertical face at B likewise. So every listed vertex must lie, seen from the marks
// A and B, where the sub-solar point of its row lies from A' and B': for an hour line the point under
// the sun at that declination and clock time (of A or B, apparent or zone time), for an analemma the
// point under the sun at that day and mean time, for a date line some point of that parallel. The
// world map on the face obeys the same rule: each of its vertices is the place the nodus shadow
// marks when the sun stands in that place's zenith.
#include "config/konfig.h"
#include "dials/karte/biazimutuhr.h"
#include "dials/karte/weltkarte.h"
#include "plot/aufzeichnung.h"
#include "support/punktliste_von.h"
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

namespace o = orakel;

// A place on the globe as a unit vector of the Earth's frame: x towards latitude 0 on the prime
// meridian, y towards 90 degrees east, z the north pole. Longitudes west positive, as configured.
o::V3 Erde(double breite, double laengeWest) {
    return {o::CosG(breite) * o::CosG(-laengeWest), o::CosG(breite) * o::SinG(-laengeWest), o::SinG(breite)};
}

// The local frame (east, north, up) of a place in the Earth's frame.
struct Horizont {
    o::V3 ost, nord, oben;
};
Horizont HorizontVon(const o::V3& oben) {
    const o::V3 ost =
        std::hypot(oben.x, oben.y) < 1e-12 ? o::V3{0, 1, 0} : o::Einheit(o::Kreuz({0, 0, 1}, oben));
    return {ost, o::Kreuz(oben, ost), oben};
}

// Azimuth from north towards east (degrees) of the great circle from `von` to `nach`.
double Richtung(const o::V3& von, const o::V3& nach) {
    const Horizont h = HorizontVon(von);
    return std::atan2(o::Skalar(nach, h.ost), o::Skalar(nach, h.nord)) / o::kGrad;
}

// The place whose zenith a face at (breite, laengeWest) looks to: its outward normal of altitude
// 90 - inclination and azimuth `abweichung` (from south, west positive).
o::V3 Ersatzort(double breite, double laengeWest, double inklination, double abweichung) {
    const o::V3 lokal = o::RichtungAus(90 - inklination, abweichung);
    const Horizont h = HorizontVon(Erde(breite, laengeWest));
    return lokal.x * h.ost + lokal.y * h.nord + lokal.z * h.oben;
}

// The sheet's direction (degrees clockwise from up) of the step from a to b.
double Blattrichtung(double ax, double ay, double bx, double by) {
    return std::atan2(bx - ax, by - ay) / o::kGrad;
}

double Unterschied(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

struct Fall {
    const char* name;
    double breite, laenge;   // A
    double breiteB, laengeB; // B
    int art;                 // HollanderArt: plane at A modulo 3, date lines divided by 3
    double abweichung;       // of A's wall
    double inklination;      // of A's slope
    bool bVertikal;
    double abweichungB;
    bool zeitVonB;
    bool zonenzeit;
    bool zeitgleichung;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig Uhr(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'c';
    k.Expertenmodus = true;
    k.Breite = f.breite;
    k.Laenge = f.laenge;
    k.Zonenmeridian = 15 * std::round(f.laenge / 15);
    k.BreiteB = f.breiteB;
    k.LaengeB = f.laengeB;
    k.HollanderArt = f.art;
    k.Wandabweichung = f.abweichung;
    k.Inklination = f.inklination;
    k.BVertikal = f.bVertikal;
    k.WandabweichungB = f.abweichungB;
    k.ZeitVonB = f.zeitVonB;
    k.Zonenzeit = f.zonenzeit;
    k.MitZeitgleichung = f.zeitgleichung;
    k.ZglVon = 8;
    k.ZglBis = 16;
    k.ZylStundeVon = 6;
    k.ZylStundeBis = 18;
    k.ZylStundenTakt = '1';
    return k;
}

class BiazimutOrakel : public testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        const Fall& f = GetParam();
        k_ = Uhr(f);
        const int artA = f.art % 3;
        a_ = Ersatzort(f.breite, f.laenge, artA == 0 ? 0 : (artA == 1 ? 90 : f.inklination), f.abweichung);
        b_ = Ersatzort(f.breiteB, f.laengeB, f.bVertikal ? 90 : 0, f.abweichungB);
        // The clock: of A, or of B; the record has one zone meridian, which B's zone keeps at the
        // distance A's has from A.
        uhrort_ = f.zeitVonB ? o::Ort{f.breiteB, f.laengeB, f.laengeB + k_.Zonenmeridian - f.laenge}
                             : o::Ort{f.breite, f.laenge, k_.Zonenmeridian};
    }

    // The point under the sun of declination `delta` at time `zeit` of the clock `u`, with the
    // equation of time of day `tag` for mean time.
    o::V3 Unterpunkt(o::Uhrzeit u, double delta, double zeit, int tag) const {
        const double e = o::Sonne(k_.Jahr, tag, o::Weltzeit(uhrort_, u, zeit)).zeitgleichung_min;
        return Erde(delta, uhrort_.laenge + o::Stundenwinkel(uhrort_, u, zeit, e));
    }

    // How far (degrees) the sheet's directions from the marks to (x, y) miss the globe's directions
    // from A' and B' to `q`, each taken against the direction to the other mark, beyond what is
    // allowed: 0.02 degrees or 0.02 mm across the line of sight, and the rounding of the listed
    // coordinates to micrometres. Nothing is asked of a point within a millimetre of a mark.
    double Fehlweisung(double x, double y, const o::V3& q) const {
        double schlimmst = -1;
        for (const bool vonA : {true, false}) {
            const double px = vonA ? ax_ : bx_, py = vonA ? ay_ : by_;
            const double gx = vonA ? bx_ : ax_, gy = vonA ? by_ : ay_;
            const double weit = std::hypot(x - px, y - py);
            if (weit < 1) {
                continue;
            }
            const o::V3& von = vonA ? a_ : b_;
            const o::V3& gegen = vonA ? b_ : a_;
            const double blatt = Blattrichtung(px, py, x, y) - Blattrichtung(px, py, gx, gy);
            const double erde = Richtung(von, q) - Richtung(von, gegen);
            const double rundung = (0.0007 / std::hypot(gx - px, gy - py) + 0.0007 / weit) / o::kGrad;
            const double erlaubt = std::max(0.02, 0.02 / weit / o::kGrad) + rundung;
            schlimmst = std::max(schlimmst, Unterschied(blatt, erde) - erlaubt);
        }
        return schlimmst;
    }

    // The place on the globe the sheet point (x, y) stands for: seen from A' and B' in the directions
    // the sheet shows from the marks. None where those great circles cross at less than ten degrees
    // or the point lies within a millimetre of a mark.
    std::optional<o::V3> Ortung(double x, double y) const {
        if (std::hypot(x - ax_, y - ay_) < 1 || std::hypot(x - bx_, y - by_) < 1) {
            return std::nullopt;
        }
        const auto kreis = [&](const o::V3& von, const o::V3& gegen, double px, double py, double gx,
                               double gy) {
            const double w =
                Richtung(von, gegen) + Blattrichtung(px, py, x, y) - Blattrichtung(px, py, gx, gy);
            const Horizont h = HorizontVon(von);
            return o::Einheit(o::Kreuz(von, o::CosG(w) * h.nord + o::SinG(w) * h.ost));
        };
        const o::V3 na = kreis(a_, b_, ax_, ay_, bx_, by_);
        const o::V3 nb = kreis(b_, a_, bx_, by_, ax_, ay_);
        const o::V3 q = o::Kreuz(na, nb);
        if (o::Laenge(q) < o::SinG(10)) {
            return std::nullopt;
        }
        return o::Skalar(q, a_ + b_) > 0 ? o::Einheit(q) : o::Einheit(-1 * q);
    }

    Konfig k_;
    o::V3 a_, b_;
    o::Ort uhrort_;
    double ax_ = 0, ay_ = 0, bx_ = 0, by_ = 0;
};

TEST_P(BiazimutOrakel, EveryVertexLiesWhereItsSubSolarPointLiesFromAAndB) {
    const Fall& f = GetParam();
    test::RueckfragenAttrappe rueckfragen;
    // Every traced vertex, on the sheet or beyond it.
    test::Punktzeilen liste = test::PunktlisteVon(k_, rueckfragen, true);
    ASSERT_TRUE(liste.gebaut);
    // A face on which A and B lie close together is drawn larger, so that the micrometres of the
    // list fix the directions between them.
    if (liste.zeilen.size() > 1) {
        const double ab =
            std::hypot(liste.zeilen[1].x - liste.zeilen[0].x, liste.zeilen[1].y - liste.zeilen[0].y);
        if (ab < 20) {
            k_.Skalierung =
                static_cast<int>(std::min(99000.0, k_.Skalierung * std::ceil(40 / std::max(ab, 0.01))));
            liste = test::PunktlisteVon(k_, rueckfragen, true);
            ASSERT_TRUE(liste.gebaut);
        }
    }
    EXPECT_TRUE(rueckfragen.meldungen.empty());
    // The marks come first: A, B and the foot P.
    ASSERT_GE(liste.zeilen.size(), 3u);
    const auto& z = liste.zeilen;
    ASSERT_EQ(z[0].familie + z[0].beschriftung + z[1].familie + z[1].beschriftung + z[2].familie +
                  z[2].beschriftung,
              "markAmarkBmarkP");
    ax_ = z[0].x, ay_ = z[0].y, bx_ = z[1].x, by_ = z[1].y;
    EXPECT_EQ(z[2].x, 0);
    EXPECT_EQ(z[2].y, 0);
    // P is the midpoint of the arc A'B'.
    EXPECT_LE(Fehlweisung(0, 0, o::Einheit(a_ + b_)), 0);

    // Hour lines show apparent time, analemmas mean time, of the chosen clock.
    const o::Uhrzeit wahr = f.zonenzeit ? o::Uhrzeit::WahreZonenzeit : o::Uhrzeit::WahreOrtszeit;
    const o::Uhrzeit mittel = f.zonenzeit ? o::Uhrzeit::Zonenzeit : o::Uhrzeit::MittlereOrtszeit;
    int falsch = 0;
    std::string beispiele;
    std::vector<std::string> familien;
    for (std::size_t i = 3; i < z.size(); ++i) {
        const o::Listenzeile& r = z[i];
        std::ostringstream fehler;
        double abw = -1, spiel = 0;
        if (!r.deklination) {
            fehler << "without declination; ";
        } else if (r.familie == "hour" && r.zeit) {
            abw = Fehlweisung(r.x, r.y, Unterpunkt(wahr, *r.deklination, *r.zeit, 1));
        } else if (r.familie == "mean" && r.zeit && r.tag) {
            // The analemma of one hour of mean time: the day's sun at that moment.
            const double d = o::Sonne(k_.Jahr, *r.tag, o::Weltzeit(uhrort_, mittel, *r.zeit)).deklination;
            if (std::abs(d - *r.deklination) > 0.01) {
                fehler << "the sun has " << d << " degrees then; ";
            }
            abw = Fehlweisung(r.x, r.y, Unterpunkt(mittel, *r.deklination, *r.zeit, *r.tag));
            spiel = std::abs(
                Fehlweisung(r.x, r.y, Unterpunkt(mittel, *r.deklination, *r.zeit + 4.0 / 3600, *r.tag)) -
                abw);
        } else if (r.familie == "date") {
            // The place the vertex shows: where the great circles from A' and B' in the directions
            // the sheet gives cross; it must lie on the parallel. Where they cross at a glancing
            // angle the micrometres of the list do not fix the place: there, search the parallel for
            // the point the marks' directions miss least.
            const auto ort = Ortung(r.x, r.y);
            if (ort && std::abs(std::asin(ort->z) / o::kGrad - *r.deklination) > 0.01) {
                fehler << "shows latitude " << std::asin(ort->z) / o::kGrad << "; ";
            }
            if (!ort) {
                const auto fehlt = [&](double laenge) {
                    return Fehlweisung(r.x, r.y, Erde(*r.deklination, laenge));
                };
                std::vector<std::pair<double, double>> raster;
                for (double l = -180; l < 180; l += 0.5) {
                    raster.emplace_back(fehlt(l), l);
                }
                std::partial_sort(raster.begin(), raster.begin() + 3, raster.end());
                abw = raster.front().first;
                for (int i = 0; i < 3; ++i) {
                    double lo = raster[static_cast<std::size_t>(i)].second - 0.5, hi = lo + 1;
                    for (int n = 0; n < 50; ++n) {
                        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
                        if (fehlt(m1) < fehlt(m2)) {
                            hi = m2;
                        } else {
                            lo = m1;
                        }
                    }
                    abw = std::min(abw, fehlt((lo + hi) / 2));
                }
            }
        } else {
            fehler << "an unknown row; ";
        }
        if (abw > spiel) {
            fehler << "seen from the marks " << abw << " degrees more off its sub-solar point than allowed; ";
        }
        if (std::find(familien.begin(), familien.end(), r.familie) == familien.end()) {
            familien.push_back(r.familie);
        }
        if (!fehler.str().empty() && ++falsch <= 5) {
            beispiele += r.familie + " " + r.beschriftung + " decl " +
                         std::to_string(r.deklination.value_or(0)) + " (" + std::to_string(r.x) + ", " +
                         std::to_string(r.y) + "): " + fehler.str() + "\n";
        }
    }
    EXPECT_EQ(falsch, 0) << beispiele;
    for (const char* fam : {f.zeitgleichung ? "mean" : "hour", "date"}) {
        EXPECT_NE(std::find(familien.begin(), familien.end(), fam), familien.end()) << fam;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orte, BiazimutOrakel,
    testing::Values(
        // name, A latitude and longitude (west positive), B, HollanderArt, A's wall declination and
        // inclination, B vertical and its wall declination, clock of B, zone time, mean time
        Fall{"BerlinMadrid", 52.5, -13.4, 40.42, 3.7, 0, 0, 0, false, 0, false, false, false},
        Fall{"ZonenzeitDreiDatumslinien", 47, -9.6, 41.9, -12.5, 6, 0, 0, false, 0, false, true, false},
        Fall{"WandUndZeitVonB", 47, -9.6, 40.42, 3.7, 7, 20, 0, false, 0, true, true, false},
        Fall{"NeigungMittlereZonenzeit", 47, -9.6, 48.9, -2.3, 2, -15, 30, false, 0, false, true, true},
        Fall{"BVertikalMittlereOrtszeit", 52.5, -13.4, 50.1, -8.7, 3, 0, 0, true, -30, false, false, true},
        Fall{"Sued", -34, -18.4, -26.2, -28, 0, 0, 0, false, 0, false, false, false},
        Fall{"SuedWandZonenzeit", -34, -18.4, -26.2, -28, 4, 10, 0, false, 0, false, true, false},
        Fall{"Tropen", 10, -20, 0, 30, 0, 0, 0, false, 0, false, true, false},
        Fall{"HoherNorden", 65, -25, 60, -10, 0, 0, 0, false, 0, true, false, false},
        Fall{"HoherSueden", -65, 70, -54.8, 68.3, 0, 0, 0, false, 0, false, false, true}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

struct Kartenfall {
    const char* name;
    double breite, laenge, breiteB, laengeB;     // longitudes west positive
    std::vector<std::pair<double, double>> orte; // latitude, longitude east positive
};

void PrintTo(const Kartenfall& f, std::ostream* os) {
    *os << f.name;
}

class BiazimutKarte : public testing::TestWithParam<Kartenfall> {};

// A map line through A, B and a few towns, drawn on the face: seen from the images of A and B each
// town lies in its globe's directions.
TEST_P(BiazimutKarte, MapVerticesLieInTheirDirectionsFromAAndB) {
    const Kartenfall& f = GetParam();
    Konfig k =
        Uhr({f.name, f.breite, f.laenge, f.breiteB, f.laengeB, 0, 0, 0, false, 0, false, false, false});
    k.Skalierung = 40;
    std::vector<std::pair<double, double>> orte{{f.breite, -f.laenge}, {f.breiteB, -f.laengeB}};
    orte.insert(orte.end(), f.orte.begin(), f.orte.end());
    std::vector<Kartenzeile> linie{Kartenzeile{}};
    for (const auto& [breite, laenge] : orte) {
        Kartenzeile z;
        z.punkt = true;
        z.breite = breite;
        z.laenge = laenge;
        linie.push_back(z);
    }
    Aufzeichnung flaeche(2000, 1400);
    Biazimutseite seite;
    seite.nennbreite = flaeche.Breite();
    seite.mm = flaeche.Breite() / 280;
    seite.fuss = {1000, 700};
    seite.text = {100, 100};
    seite.kueste = linie;
    test::RueckfragenAttrappe rueckfragen;
    ASSERT_TRUE(BiazimutZeichnen(k, flaeche, rueckfragen, seite));
    std::vector<Punkt> karte;
    for (const Grundelement& e : flaeche.Elemente()) {
        if (e.form == Grundform::Polylinie && e.punkte.size() == orte.size()) {
            karte.assign(e.punkte.begin(), e.punkte.end());
        }
    }
    ASSERT_EQ(karte.size(), orte.size()) << "the whole map line on the face";
    // The surface's y runs down; the sheet's up.
    const auto blatt = [&](std::size_t i) { return std::pair{karte[i].x, -karte[i].y}; };
    const o::V3 a = Erde(f.breite, f.laenge), b = Erde(f.breiteB, f.laengeB);
    for (std::size_t i = 2; i < orte.size(); ++i) {
        const o::V3 q = Erde(orte[i].first, -orte[i].second);
        for (const bool vonA : {true, false}) {
            const auto [px, py] = blatt(vonA ? 0 : 1);
            const auto [gx, gy] = blatt(vonA ? 1 : 0);
            const auto [x, y] = blatt(i);
            const double aufBlatt = Blattrichtung(px, py, x, y) - Blattrichtung(px, py, gx, gy);
            const double aufErde = Richtung(vonA ? a : b, q) - Richtung(vonA ? a : b, vonA ? b : a);
            EXPECT_LT(Unterschied(aufBlatt, aufErde), 1e-6)
                << (vonA ? "from A to " : "from B to ") << orte[i].first << " / " << orte[i].second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orte, BiazimutKarte,
    testing::Values(Kartenfall{"BerlinMadrid",
                               52.5,
                               -13.4,
                               40.42,
                               3.7,
                               {{48.86, 2.35}, {41.9, 12.5}, {51.5, -0.13}, {59.9, 10.75}, {38.7, -9.14}}},
                    Kartenfall{"KapstadtJohannesburg",
                               -33.9,
                               -18.4,
                               -26.2,
                               -28,
                               {{-29.86, 31.02}, {-22.56, 17.08}, {-24.65, 25.9}, {-33.96, 25.6}}}),
    [](const testing::TestParamInfo<Kartenfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
