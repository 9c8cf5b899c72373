// A maker cuts what the point list says and checks it against the plotted drawing: every listed
// point must lie on a line of the kind's DXF file once the list's origin is placed on the sheet
// (x right, y up, millimetres), and where the drawing labels its hour lines, the listed hour must
// be the one written at the line the point lies on (a mirrored list lies on the lines of a
// symmetric dial too, but on the wrong hours).
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "support/dxf_lesen.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::DxfInhalt;
using test::DxfPunkt;

// Where the list's origin lies on the sheet, found in the drawing itself.
using Ursprung = std::function<std::optional<DxfPunkt>(const DxfInhalt&)>;

std::optional<DxfPunkt> Blattecke(const DxfInhalt&) {
    return DxfPunkt{0, 0};
}

// The centre of the smallest circle: the origin mark.
std::optional<DxfPunkt> KleinsterKreis(const DxfInhalt& d) {
    const test::DxfKreis* klein = nullptr;
    for (const auto& c : d.kreise) {
        if (!c.bogen && (klein == nullptr || c.radius < klein->radius)) {
            klein = &c;
        }
    }
    return klein != nullptr ? std::optional<DxfPunkt>(klein->mitte) : std::nullopt;
}

// The centre of the circle of radius `r` millimetres: a kind's foot mark.
Ursprung KreisMitRadius(double r) {
    return [r](const DxfInhalt& d) -> std::optional<DxfPunkt> {
        for (const auto& c : d.kreise) {
            if (!c.bogen && std::abs(c.radius - r) < 0.01) {
                return c.mitte;
            }
        }
        return std::nullopt;
    };
}

// The middle of a cross of two strokes `laenge` millimetres long: the biazimuthal dial's foot.
std::optional<DxfPunkt> Kreuzmitte(const DxfInhalt& d, double laenge) {
    const auto mitte = [&](const test::DxfPolylinie& l, bool waagrecht) -> std::optional<DxfPunkt> {
        if (l.punkte.size() != 2) {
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
    for (const auto& w : d.linien) {
        if (const auto m = mitte(w, true)) {
            for (const auto& s : d.linien) {
                const auto n = mitte(s, false);
                if (n && std::hypot(n->x - m->x, n->y - m->y) < 0.03) {
                    return m;
                }
            }
        }
    }
    return std::nullopt;
}

struct Fall {
    const char* name;
    std::function<void(Konfig&)> setzen;
    Ursprung ursprung;
    /// The layer of the full hour lines, whose labels stand at one of their ends; none when the
    /// kind's labels are not checked.
    const char* stundenebene = nullptr;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

const Fall kFaelle[] = {
    {"horizontal_47n", [](Konfig& k) { k.Uhrtyp = 'h'; }, Blattecke},
    {"vertical_34s",
     [](Konfig& k) {
         k.Uhrtyp = 'v';
         k.Breite = -34;
         k.Wandabweichung = 20;
     },
     Blattecke},
    {"peaucellier_47n", [](Konfig& k) { k.Uhrtyp = 'p'; }, KleinsterKreis, "L_3"},
    {"biazimuthal",
     [](Konfig& k) {
         k.Uhrtyp = 'c';
         k.Expertenmodus = true;
     },
     [](const DxfInhalt& d) { return Kreuzmitte(d, 4); }},
    // The foot mark has a radius of 1/180 of the page width.
    {"bifilar_47n", [](Konfig& k) { k.Uhrtyp = 'f'; }, KreisMitRadius(16400.0 / 180 / 40)},
    {"bifilar_34s_thread_ends",
     [](Konfig& k) {
         k.Uhrtyp = 'f';
         k.Breite = -34;
         k.BifiP3[2] = 20;
         k.BifiP4[1] = 30;
     },
     KreisMitRadius(16400.0 / 180 / 40)},
    {"peaucellier_34s",
     [](Konfig& k) {
         k.Uhrtyp = 'p';
         k.Breite = -34;
         k.PeauKonstante = 0.6;
     },
     KleinsterKreis, "L_3"},
    {"peaucellier_65n",
     [](Konfig& k) {
         k.Uhrtyp = 'p';
         k.Breite = 65;
     },
     KleinsterKreis, "L_3"},
};

double AbstandZurStrecke(DxfPunkt p, DxfPunkt a, DxfPunkt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double ll = dx * dx + dy * dy;
    const double t = ll > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / ll, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The polyline nearest to `p` (on layer `ebene` when given) and its distance.
std::pair<const test::DxfPolylinie*, double> NaechsteLinie(const DxfInhalt& d, DxfPunkt p,
                                                           const char* ebene = nullptr) {
    std::pair<const test::DxfPolylinie*, double> best{nullptr, INFINITY};
    for (const auto& l : d.linien) {
        if (ebene != nullptr && l.ebene != ebene) {
            continue;
        }
        for (std::size_t i = 0; i + 1 < l.punkte.size(); ++i) {
            const double a = AbstandZurStrecke(p, l.punkte[i], l.punkte[i + 1]);
            if (a < best.second) {
                best = {&l, a};
            }
        }
        if (l.punkte.size() == 1 && std::hypot(p.x - l.punkte[0].x, p.y - l.punkte[0].y) < best.second) {
            best = {&l, std::hypot(p.x - l.punkte[0].x, p.y - l.punkte[0].y)};
        }
    }
    return best;
}

class PunktlisteAufDxf : public testing::TestWithParam<Fall> {};

TEST_P(PunktlisteAufDxf, EveryListedPointLiesOnItsDrawnLine) {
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
    test::TempOrdner ordner;
    const auto datei = ordner / "uhr.dxf";
    ASSERT_TRUE(KonstruktionFuer(k)->plotten(k, datei, false, lage, rf).gespeichert) << rf.Protokoll();
    const DxfInhalt d = test::DxfLesen(test::Bytes(datei));
    const auto o = GetParam().ursprung(d);
    ASSERT_TRUE(o);
    Punktliste liste;
    ASSERT_TRUE(KonstruktionFuer(k)->punkte(k, lage, liste, rf)) << rf.Protokoll();
    const auto zeilen = orakel::ListeLesen(liste.Text());
    ASSERT_FALSE(zeilen.empty());

    // Hour labels: the numbers of the drawing and where they stand.
    std::vector<const test::DxfText*> zahlen;
    for (const auto& t : d.texte) {
        if (!t.text.empty() && t.text.find_first_not_of("0123456789 ") == std::string::npos) {
            zahlen.push_back(&t);
        }
    }
    int gepruefteStunden = 0;
    for (const auto& z : zeilen) {
        const DxfPunkt p{o->x + z.x, o->y + z.y};
        const auto [linie, abstand] = NaechsteLinie(d, p);
        ASSERT_NE(linie, nullptr);
        EXPECT_LT(abstand, 0.02) << z.familie << " " << z.beschriftung << " at (" << z.x << ", " << z.y
                                 << ") is off the drawing";
        const char* stundenebene = GetParam().stundenebene;
        if (stundenebene == nullptr || z.familie != "hour" || !z.zeit ||
            std::abs(*z.zeit - std::round(*z.zeit)) > 1e-6) {
            continue;
        }
        const auto [stundenlinie, stundenabstand] = NaechsteLinie(d, p, stundenebene);
        if (stundenlinie == nullptr || stundenabstand > 0.02) {
            ADD_FAILURE() << z.beschriftung << " at (" << z.x << ", " << z.y << ") is on no hour line";
            continue;
        }
        // The label nearest to an end of the line the point lies on names its hour (12-hour dial);
        // where two different labels stand about as near (lines that meet), the line is skipped.
        const test::DxfText* naechste = nullptr;
        double best = INFINITY, zweite = INFINITY;
        for (const test::DxfText* t : zahlen) {
            double a = INFINITY;
            for (const DxfPunkt& e : {stundenlinie->punkte.front(), stundenlinie->punkte.back()}) {
                a = std::min(a, std::hypot(t->ort.x - e.x, t->ort.y - e.y));
            }
            if (a < best) {
                if (naechste == nullptr || naechste->text != t->text) {
                    zweite = best;
                }
                best = a;
                naechste = t;
            } else if (a < zweite && t->text != naechste->text) {
                zweite = a;
            }
        }
        if (naechste == nullptr || zweite < 1.5 * best) {
            continue;
        }
        const int stunde = static_cast<int>(std::lround(*z.zeit)) % 12;
        EXPECT_EQ(std::stoi(naechste->text), stunde == 0 ? 12 : stunde)
            << z.beschriftung << " at (" << z.x << ", " << z.y << ") lies on the line labelled "
            << naechste->text;
        ++gepruefteStunden;
    }
    if (GetParam().stundenebene != nullptr) {
        EXPECT_GT(gepruefteStunden, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, PunktlisteAufDxf, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
