// The altitude dials of the cylinder family against the shadow oracle. The shepherd's dial is a drum
// with a horizontal pointer at its top rim, turned until the pointer faces the sun: the listed depth
// of a point is where the ray from the sun past the pointer's tip meets the drum. The horizontal
// altitude dial is a level board with a straight edge at height e across the sun's azimuth: the edge's
// shadow falls on the board, or beyond its far end on the upright face (unfolded beyond the board).
// Every row must be such a shadow for the sun of its day and time, in the time system the dial is
// set to; its declination must be the sun's on that day, and its place on the date axis that day's.
#include "config/konfig.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

namespace o = orakel;

constexpr double kTrommel = 30; // radius of the drum, mm: the depth does not depend on it

struct Fall {
    const char* name;
    char uhrtyp;
    double breite;
    double laenge;
    bool ortszeit;
    bool zeitgleichung;
    bool temporal;
    bool babylonItalien;
    bool jahr;
    bool wand;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig Uhr(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = f.uhrtyp;
    k.Zylinderart = 0;
    k.Breite = f.breite;
    k.Laenge = f.laenge;
    k.Zonenmeridian = -15;
    k.Ortszeitanzeige = f.ortszeit;
    k.Zonenzeit = !f.ortszeit;
    k.MitZeitgleichung = f.zeitgleichung;
    k.StundenAn = true;
    k.TemporalAn = f.temporal;
    k.HoehenTemporallinien = f.temporal;
    k.HoehenTemporalVon = 0;
    k.HoehenTemporalBis = 12;
    k.Expertenmodus = f.babylonItalien;
    k.BabylonAn = k.ItalienAn = f.babylonItalien;
    k.HoeheAn = true;
    k.Jahresskala = f.jahr;
    k.VertikalErgaenzen = f.wand;
    k.ZylStundeVon = 4;
    k.ZylStundeBis = 20;
    k.ZylStundenTakt = '1';
    return k;
}

class ZylinderOrakel : public testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        const Fall& f = GetParam();
        k_ = Uhr(f);
        ort_ = {k_.Breite, k_.Laenge, k_.Zonenmeridian};
        uhr_ = f.ortszeit ? (f.zeitgleichung ? o::Uhrzeit::MittlereOrtszeit : o::Uhrzeit::WahreOrtszeit)
                          : (f.zeitgleichung ? o::Uhrzeit::Zonenzeit : o::Uhrzeit::WahreZonenzeit);
        hirte_ = f.uhrtyp == 'z';
        zeiger_ = hirte_ ? k_.ZylZeigerlaenge : k_.HoehenZeigerhoehe;
    }

    // The sun's declination at local noon of day `tag`.
    double Mittagsdeklination(int tag) const {
        return o::Sonne(k_.Jahr, tag, 12 + k_.Laenge / 15).deklination;
    }

    // The sun for a row: declination as listed, hour angle from the row's own time system (the clock
    // with the oracle's equation of time, or the day's arc for hours counted from sunrise or sunset).
    o::V3 Sonne(const std::string& familie, int tag, double delta, double zeit) const {
        double h = 0;
        if (familie == "temporal") {
            h = o::StundenwinkelDerTagesstunde(o::Tagesstunden::Temporal, zeit, delta, k_.Breite);
        } else if (familie == "babylonian") {
            h = o::StundenwinkelDerTagesstunde(o::Tagesstunden::Babylonisch, zeit, delta, k_.Breite);
        } else if (familie == "italian") {
            h = o::StundenwinkelDerTagesstunde(o::Tagesstunden::Italienisch, zeit, delta, k_.Breite);
        } else {
            const double e = o::Sonne(k_.Jahr, tag, o::Weltzeit(ort_, uhr_, zeit)).zeitgleichung_min;
            h = o::Stundenwinkel(ort_, uhr_, zeit, e);
        }
        return o::Sonnenrichtung(delta, h, k_.Breite);
    }

    // The listed depth of the shadow for the sun `s`, none where the dial has no lit place for it.
    std::optional<double> Tiefe(o::V3 s) const {
        const o::V3 waagrecht = o::Einheit({s.x, s.y, 0});
        if (hirte_) {
            // The pointer's tip stands g out from the rim towards the sun, at the height of the top.
            const o::V3 spitze = (kTrommel + zeiger_) * waagrecht;
            const auto t = o::StrahlZylinder(spitze, -1 * s, {0, 0, 0}, {0, 0, 1}, kTrommel);
            if (t.empty()) {
                return std::nullopt;
            }
            const o::V3 p = spitze - t.front() * s;
            if (!o::Beleuchtet(o::Einheit({p.x, p.y, 0}), s)) {
                return std::nullopt;
            }
            return -p.z;
        }
        // The edge's foot line through the origin, the board reaching L away from the sun; the face
        // at its far end stands e high and looks towards the sun.
        const o::V3 kante{0, 0, zeiger_};
        const double L = k_.HoehenSkala;
        const auto aufBrett = o::SchattenAufEbene(kante, s, {{0, 0, 0}, {0, 0, 1}});
        if (aufBrett && -o::Skalar(*aufBrett, waagrecht) <= L) {
            return -o::Skalar(*aufBrett, waagrecht);
        }
        // The sun on the horizon itself puts the shadow at the face's top.
        const o::Ebene flaeche{-L * waagrecht, waagrecht};
        const auto aufWand = o::SchattenAufEbene(kante, s, flaeche);
        if (!k_.VertikalErgaenzen || !aufWand || aufWand->z < 0 || aufWand->z > zeiger_ + 1e-9) {
            return std::nullopt;
        }
        return L + aufWand->z;
    }

    Konfig k_;
    o::Ort ort_;
    o::Uhrzeit uhr_ = o::Uhrzeit::WahreOrtszeit;
    bool hirte_ = true;
    double zeiger_ = 70;
};

TEST_P(ZylinderOrakel, EveryRowIsTheShadowOfItsDayAndTime) {
    const Fall& f = GetParam();
    test::RueckfragenAttrappe rueckfragen;
    const test::Punktzeilen liste = test::PunktlisteVon(k_, rueckfragen);
    ASSERT_TRUE(liste.gebaut);
    const int d0 = f.jahr ? 1 : (k_.Jahr % 4 == 0 ? 173 : 172);
    const int d1 = f.jahr ? (k_.Jahr % 4 == 0 ? 366 : 365) : d0 + 183;
    const double achse = hirte_ ? k_.ZylSkalenlaenge : k_.HoehenMonatsskala;
    const auto lage = [&](int tag) { return (tag - d0) * achse / (d1 - d0); };

    int linienpunkte = 0, falsch = 0;
    std::string beispiele;
    std::vector<std::string> familien;
    for (const o::Listenzeile& z : liste.zeilen) {
        std::ostringstream fehler;
        if (z.familie == "altitude") {
            // The altitude scale: the depth of the shadow for the sun at that altitude.
            const auto soll = Tiefe(o::RichtungAus(std::stod(z.beschriftung), 30));
            if (!soll || std::abs(z.y - *soll) > 0.002) {
                fehler << "not the depth of its altitude; ";
            }
        } else if (z.familie == "date") {
            if (!z.tag || !z.deklination || std::abs(z.x - lage(*z.tag)) > 0.002) {
                fehler << "not at its day on the date axis; ";
            } else if (std::abs(*z.deklination - Mittagsdeklination(*z.tag)) >
                       0.01 + std::abs(Mittagsdeklination(*z.tag + 1) - Mittagsdeklination(*z.tag))) {
                fehler << "not the sun's declination of day " << *z.tag << "; ";
            }
        } else {
            if (!z.tag || !z.deklination || !z.zeit) {
                ADD_FAILURE() << "row without day, declination or time: " << z.familie << " "
                              << z.beschriftung;
                continue;
            }
            const int tag = *z.tag;
            const double delta = *z.deklination, zeit = *z.zeit;
            // The clock's hours carry the declination of their moment, the others that of the day.
            const double d = z.familie == "hour"
                                 ? o::Sonne(k_.Jahr, tag, o::Weltzeit(ort_, uhr_, zeit)).deklination
                                 : Mittagsdeklination(tag);
            const double tagesgang = std::abs(Mittagsdeklination(tag + 1) - Mittagsdeklination(tag));
            if (std::abs(d - delta) > 0.01 + tagesgang / 2) {
                fehler << "the sun has " << d << " degrees then; ";
            }
            if (std::abs(z.x - lage(tag)) > 0.002) {
                fehler << "not at its day on the date axis; ";
            }
            const o::V3 s = Sonne(z.familie, tag, delta, zeit);
            // Temporal hour 0 lies on the horizon itself.
            if (s.z < -1e-9) {
                fehler << "listed with the sun below the horizon; ";
            }
            // The almanacs of the program and the oracle may differ by a few seconds of time.
            const auto soll = Tiefe(s);
            const auto spaeter = Tiefe(Sonne(z.familie, tag, delta, zeit + 4.0 / 3600));
            if (!soll) {
                fehler << "the shadow falls on no lit part of the dial; ";
            } else {
                const double spiel = spaeter ? std::abs(*spaeter - *soll) : 0;
                if (std::abs(z.y - *soll) > 0.02 + spiel) {
                    fehler << "the shadow falls at " << *soll << "; ";
                }
            }
            ++linienpunkte;
            if (std::find(familien.begin(), familien.end(), z.familie) == familien.end()) {
                familien.push_back(z.familie);
            }
        }
        if (!fehler.str().empty() && ++falsch <= 5) {
            beispiele += z.familie + " " + z.beschriftung + " day " + std::to_string(z.tag.value_or(0)) +
                         " (" + std::to_string(z.x) + ", " + std::to_string(z.y) + "): " + fehler.str() +
                         "\n";
        }
    }
    EXPECT_EQ(falsch, 0) << beispiele;
    EXPECT_GT(linienpunkte, 100);
    // The board shows either temporal or ordinary hours.
    std::vector<std::string> erwartet;
    if (hirte_ || !f.temporal) {
        erwartet.push_back("hour");
    }
    if (f.temporal) {
        erwartet.push_back("temporal");
    }
    if (f.babylonItalien) {
        erwartet.insert(erwartet.end(), {"babylonian", "italian"});
    }
    for (const std::string& fam : erwartet) {
        EXPECT_NE(std::find(familien.begin(), familien.end(), fam), familien.end()) << fam;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orte, ZylinderOrakel,
    testing::Values(
        // name, kind, latitude, longitude, local time, mean time, temporal, Babylonian/Italian,
        // whole year, upright face
        Fall{"HirteNordOrtszeit", 'z', 47.25, -9.6, true, false, false, false, false, false},
        Fall{"HirteNordMittlereOrtszeit", 'z', 47, -9.6, true, true, false, false, true, false},
        Fall{"HirteNordZonenzeitGanzesJahr", 'z', 52.5, -13.4, false, false, false, false, true, false},
        Fall{"HirteNordBabylonItalien", 'z', 47, -9.6, true, false, true, true, true, false},
        Fall{"HirteSuedTemporal", 'z', -33.9, -18.4, true, false, true, false, false, false},
        Fall{"HirteSuedMittlereZonenzeit", 'z', -34, -18.4, false, true, false, false, false, false},
        Fall{"HirteTropen", 'z', 10, -20, true, false, false, false, true, false},
        Fall{"HirteTropenMittlereZonenzeit", 'z', 10, -20, false, true, true, false, false, false},
        Fall{"HirteHoherNorden", 'z', 65, -25, false, false, true, false, true, false},
        Fall{"HirteHoherSueden", 'z', -65, 70, true, true, true, false, false, false},
        Fall{"BrettNordMitWand", 'k', 47.25, -9.6, true, false, false, false, true, true},
        Fall{"BrettNordOhneWand", 'k', 60, -25, false, false, false, false, false, false},
        Fall{"BrettNordHalbjahr", 'k', 47, -9.6, true, false, false, false, false, true},
        Fall{"BrettSuedTemporal", 'k', -33.9, -18.4, true, false, true, false, true, true},
        Fall{"BrettSuedMittlereZonenzeit", 'k', -34, -18.4, false, true, false, false, false, true},
        Fall{"BrettTropenMittlereOrtszeit", 'k', 10, -20, true, true, false, false, true, true},
        Fall{"BrettHoherNorden", 'k', 65, -25, false, true, true, false, true, true},
        Fall{"BrettHoherSueden", 'k', -65, 70, true, false, false, false, true, false}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Beyond 65 degrees of latitude temporal hours do not exist on every day: the dial is not built and
// nothing is listed.
TEST(ZylinderOrakelGrenze, TemporalHoursBeyondSixtyFiveDegreesListNothing) {
    for (const char typ : {'z', 'k'}) {
        for (const double breite : {65.5, -66.5}) {
            Konfig k = Uhr({"", typ, breite, 0, true, false, true, false, true, true});
            test::RueckfragenAttrappe rueckfragen;
            const test::Punktzeilen liste = test::PunktlisteVon(k, rueckfragen);
            EXPECT_FALSE(liste.gebaut) << typ << " " << breite;
            EXPECT_TRUE(liste.zeilen.empty()) << typ << " " << breite;
            EXPECT_EQ(rueckfragen.meldungen.size(), 1u) << typ << " " << breite;
        }
    }
}

} // namespace
} // namespace umbrix
