// A maker cuts what the point list says: every kind lists only the points on its plot file's sheet,
// and `--points-all` marks the others; the plot file writes no label beyond its sheet. Each case maps
// the list's rows onto the sheet by the kind's frame (millimetres, y up) and holds them against the
// sheet's edges.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "support/dxf_lesen.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"
#include "support/temp_ordner.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::DxfInhalt;
using test::DxfPunkt;

/// Where a row of the list lies on the sheet; `d` is the kind's DXF file, where an origin that the
/// kind places itself is found.
using Abbildung = std::function<std::optional<DxfPunkt>(const orakel::Listenzeile& z, const DxfInhalt& d)>;

// The list's origin at (x0, y0) mm on the sheet; `hinunter` when the list's y runs down the sheet.
Abbildung Fest(double x0, double y0, bool hinunter = false) {
    return [=](const orakel::Listenzeile& z, const DxfInhalt&) -> std::optional<DxfPunkt> {
        return DxfPunkt{x0 + z.x, hinunter ? y0 - z.y : y0 + z.y};
    };
}

// The middle of a cross of two strokes `laenge` millimetres long on layer `ebene`.
std::optional<DxfPunkt> Kreuzmitte(const DxfInhalt& d, double laenge, const std::string& ebene) {
    const auto mitte = [&](const test::DxfPolylinie& l, bool waagrecht) -> std::optional<DxfPunkt> {
        if (l.ebene != ebene || l.punkte.size() != 2) {
            return std::nullopt;
        }
        const DxfPunkt a = l.punkte[0], b = l.punkte[1];
        const double quer = waagrecht ? std::abs(a.y - b.y) : std::abs(a.x - b.x);
        const double lang = waagrecht ? std::abs(a.x - b.x) : std::abs(a.y - b.y);
        if (quer > 1e-3 || std::abs(lang - laenge) > 0.05) {
            return std::nullopt;
        }
        return DxfPunkt{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    std::optional<DxfPunkt> gefunden;
    for (const auto& w : d.linien) {
        if (const auto m = mitte(w, true)) {
            for (const auto& s : d.linien) {
                const auto n = mitte(s, false);
                if (n && std::hypot(n->x - m->x, n->y - m->y) < 0.03) {
                    gefunden = m; // the last one: the foot mark follows the grid's and the pole's
                }
            }
        }
    }
    return gefunden;
}

// The cylinder dials that mark the foot O with a cross 3 mm wide; the list's y runs down.
std::optional<DxfPunkt> AmFusskreuz(const orakel::Listenzeile& z, const DxfInhalt& d) {
    const auto o = Kreuzmitte(d, 3, "L_1");
    if (!o) {
        return std::nullopt;
    }
    return DxfPunkt{o->x + z.x, o->y - z.y};
}

struct Fall {
    const char* name;
    std::function<void(Konfig&)> setzen;
    Abbildung abbildung;
    DxfPunkt blatt;      ///< the sheet, from (0, 0) to here
    bool aussen = false; ///< the dial is traced beyond its sheet, so some rows are marked 0
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Plotter units as millimetres.
constexpr double Mm(double einheiten) {
    return einheiten / 40;
}

const DxfPunkt kSeite{Mm(16400), Mm(11480)};
const DxfPunkt kFenster{Mm(16157), Mm(11038)};

const Fall kFaelle[] = {
    {"shepherd",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 0;
         k.HoeheAn = true;
         k.ZylSkalenlaenge = 400;
         k.Jahresskala = true;
     },
     Fest(Mm(400), Mm(10250), true), kSeite},
    // A long board with the face beyond it runs past the page's lower edge.
    {"altitude_board",
     [](Konfig& k) {
         k.Uhrtyp = 'k';
         k.HoehenSkala = 260;
         k.HoehenZeigerhoehe = 200;
         k.VertikalErgaenzen = true;
     },
     Fest(Mm(400), Mm(10500), true), kSeite, true},
    // A hat 400 mm round: its azimuth axis and altitude scale are wider than the frame.
    {"hat",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 1;
         k.HoeheAn = true;
         k.ZylSkalenlaenge = 400;
     },
     AmFusskreuz, kFenster},
    {"polar_style",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 2;
     },
     AmFusskreuz, kFenster},
    {"polar_style_wall_34s",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 2;
         k.Breite = -34;
         k.Wandabweichung = 20;
     },
     AmFusskreuz, kFenster},
    // Half the ring is longer than the page.
    {"ring_300",
     [](Konfig& k) {
         k.Uhrtyp = 'r';
         k.Ringdurchmesser = 300;
     },
     [](const orakel::Listenzeile& z, const DxfInhalt&) -> std::optional<DxfPunkt> {
         const double x0 = 400 + std::round(40 * 300 / 2.0 * 30 * 3.14159265358979323846 / 180);
         return DxfPunkt{Mm(x0) + z.x, Mm(11040 - 1500) - z.y};
     },
     {Mm(16157), Mm(11040)},
     true},
    {"azimuth_200",
     [](Konfig& k) {
         k.Uhrtyp = 'a';
         k.Grundplatte = 200;
     },
     [](const orakel::Listenzeile& z, const DxfInhalt& d) -> std::optional<DxfPunkt> {
         // The plate's rim: the largest circle.
         const test::DxfKreis* rand = nullptr;
         for (const auto& c : d.kreise) {
             if (!c.bogen && (rand == nullptr || c.radius > rand->radius)) {
                 rand = &c;
             }
         }
         if (rand == nullptr) {
             return std::nullopt;
         }
         return DxfPunkt{rand->mitte.x + z.x, rand->mitte.y + z.y};
     },
     kSeite},
    // Two quarters of 200 mm side by side do not fit the page; the afternoon quarter's rim runs off it.
    {"quadrant_200",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Quadrantart = 0;
         k.QuadrantGroesse = 200;
     },
     [](const orakel::Listenzeile& z, const DxfInhalt&) -> std::optional<DxfPunkt> {
         const bool nachmittag = z.zeit && *z.zeit > 12 && (z.familie == "hour" || z.familie == "temporal");
         return DxfPunkt{Mm(nachmittag ? 9600 : 1300) + z.x, Mm(11480 - 1300) - z.y};
     },
     kSeite},
    {"gunter",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Quadrantart = 0;
         k.Datumsskala = 2;
         k.MitAzimut = true;
     },
     Fest(Mm(3000), Mm(11480 - 1300), true), kSeite},
    {"habermel_1",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Quadrantart = 1;
         k.Breite = 47;
         k.HabermelZeiger = 39.6;
         k.Scheibendurchmesser = 120;
     },
     [](const orakel::Listenzeile& z, const DxfInhalt& d) -> std::optional<DxfPunkt> {
         // The foot F is marked by a circle of 1 mm.
         for (const auto& c : d.kreise) {
             if (!c.bogen && std::abs(c.radius - 1) < 0.01) {
                 return DxfPunkt{c.mitte.x + z.x, c.mitte.y + z.y};
             }
         }
         return std::nullopt;
     },
     kFenster},
    {"habermel_2",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Quadrantart = 2;
         k.HabermelZeiger = 22.9;
         k.MitZeitgleichung = true;
     },
     Fest(0.6 * Mm(16400), Mm(11480) / 2), kFenster},
    {"sawyer_65n",
     [](Konfig& k) {
         k.Uhrtyp = 'w';
         k.Breite = 65;
     },
     [](const orakel::Listenzeile& z, const DxfInhalt& d) -> std::optional<DxfPunkt> {
         // O is marked by the smallest circle.
         const test::DxfKreis* klein = nullptr;
         for (const auto& c : d.kreise) {
             if (!c.bogen && (klein == nullptr || c.radius < klein->radius)) {
                 klein = &c;
             }
         }
         if (klein == nullptr) {
             return std::nullopt;
         }
         return DxfPunkt{klein->mitte.x + z.x, klein->mitte.y + z.y};
     },
     {Mm(16400), Mm(10480)},
     true},
};

bool AufBlatt(DxfPunkt p, DxfPunkt blatt) {
    constexpr double kRand = 0.002; // the list's last digit
    return p.x >= -kRand && p.y >= -kRand && p.x <= blatt.x + kRand && p.y <= blatt.y + kRand;
}

class PunktlisteBlatt : public testing::TestWithParam<Fall> {};

TEST_P(PunktlisteBlatt, ListsTheSheetMarksTheRestAndLabelsStayOnIt) {
    Konfig k = KonfigStart();
    k.Breite = 47.5;
    k.Laenge = -8.5;
    k.Zonenmeridian = -15;
    GetParam().setzen(k);
    test::RueckfragenAttrappe rf;
    const Bildlage lage{1000, 700, {}, {}};
    BildpunkteSetzen(k, lage);
    DatumslinienBilden(k, rf);
    KonstruktionVorbereiten(k, rf);
    const Konstruktion* c = KonstruktionFuer(k);
    ASSERT_NE(c, nullptr);
    test::TempOrdner ordner;
    const auto datei = ordner / "uhr.dxf";
    ASSERT_TRUE(c->plotten(k, datei, false, lage, rf).gespeichert) << rf.Protokoll();
    const DxfInhalt d = test::DxfLesen(test::Bytes(datei));
    const DxfPunkt blatt = GetParam().blatt;

    for (const auto& t : d.texte) {
        EXPECT_TRUE(AufBlatt(t.ort, blatt))
            << "label \"" << t.text << "\" at (" << t.ort.x << ", " << t.ort.y << ") is off the sheet";
    }

    Punktliste auf;
    ASSERT_TRUE(c->punkte(k, lage, auf, rf)) << rf.Protokoll();
    const auto zeilen = orakel::ListeLesen(auf.Text());
    ASSERT_FALSE(zeilen.empty());
    for (const auto& z : zeilen) {
        const auto p = GetParam().abbildung(z, d);
        ASSERT_TRUE(p) << "no origin in the drawing";
        EXPECT_TRUE(AufBlatt(*p, blatt))
            << z.familie << " " << z.beschriftung << " at (" << z.x << ", " << z.y
            << ") is listed but lies at (" << p->x << ", " << p->y << ") on the sheet";
    }

    // With every point: the rows marked 1 are on the sheet, those marked 0 beyond it.
    Punktliste alle;
    alle.AlleZeigen(true);
    ASSERT_TRUE(c->punkte(k, lage, alle, rf));
    std::istringstream ein(alle.Text());
    std::string kopf;
    std::getline(ein, kopf);
    std::string text = "family,label,day,declination_deg,time_h,x_mm,y_mm\n";
    std::vector<char> marken;
    for (std::string z; std::getline(ein, z);) {
        marken.push_back(z.back());
        text += z.substr(0, z.rfind(',')) + "\n";
    }
    const auto alleZeilen = orakel::ListeLesen(text);
    ASSERT_EQ(alleZeilen.size(), marken.size());
    int aussen = 0;
    for (std::size_t i = 0; i < alleZeilen.size(); ++i) {
        const auto& z = alleZeilen[i];
        const auto p = GetParam().abbildung(z, d);
        ASSERT_TRUE(p);
        // A point within a hundredth of a millimetre of the edge may go either way.
        const bool innen = AufBlatt(*p, {blatt.x - 0.01, blatt.y - 0.01}) && p->x >= 0.01 && p->y >= 0.01;
        const bool draussen = !AufBlatt(*p, {blatt.x + 0.01, blatt.y + 0.01}) || p->x < -0.01 || p->y < -0.01;
        if (innen) {
            EXPECT_EQ(marken[i], '1')
                << z.familie << " " << z.beschriftung << " at (" << p->x << ", " << p->y << ")";
        } else if (draussen) {
            EXPECT_EQ(marken[i], '0')
                << z.familie << " " << z.beschriftung << " at (" << p->x << ", " << p->y << ")";
        }
        aussen += marken[i] == '0';
    }
    if (GetParam().aussen) {
        EXPECT_GT(aussen, 0) << "this case traces points beyond the sheet";
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, PunktlisteBlatt, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
