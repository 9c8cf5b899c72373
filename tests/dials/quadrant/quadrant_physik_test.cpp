// The quadrant dial against the shadow oracle. The quadrant is held in the vertical plane of the sun
// with its sighting edge (the x axis from the apex O) pointed at the sun; the plumb line hanging from O
// then makes the sun's altitude with the other edge (the y axis), and the time is read where it
// crosses the circle of the date. So every listed hour point must lie at the angle of the sun's
// altitude for its day and time (in the dial's time system) from the y edge, on the date circle of its
// day: on the calendar scale the day's place on the scale, on the zodiac scale the circle of the sun's
// declination, on Gunter's quadrant its stereographic circle. A point where a curve reaches the
// horizon (the y edge) is where the sun stands on the horizon at that time. Azimuth lines: the sun at
// the listed altitude and azimuth has the listed declination.
#include "config/konfig.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

namespace o = orakel;

struct Fall {
    const char* name;
    double breite;
    int skala; // 0 calendar, 1 zodiac, 2 Gunter
    bool zonenzeit;
    bool zeitgleichung;
    bool temporal;
    bool juniAussen;
    bool ganzjahr;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

constexpr double kGroesse = 150;

Konfig Uhr(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Quadrantart = 0;
    k.Breite = f.breite;
    k.Laenge = -8.5;
    k.Zonenmeridian = -15;
    k.QuadrantGroesse = static_cast<int>(kGroesse);
    k.Datumsskala = f.skala;
    k.Zonenzeit = f.zonenzeit;
    k.Ortszeitanzeige = !f.zonenzeit;
    k.QuadrantZeitgleichung = f.zeitgleichung;
    k.HoehenTemporallinien = f.temporal;
    k.HoehenTemporalVon = 0;
    k.HoehenTemporalBis = 12;
    k.HoehenTemporalTakt = 1;
    k.JuniAussen = f.juniAussen;
    k.GanzjahrQuadrant = f.ganzjahr;
    k.MitAzimut = f.skala == 2;
    k.ZylStundeVon = 4;
    k.ZylStundeBis = 20;
    k.ZylStundenTakt = '1';
    return k;
}

class QuadrantOrakel : public testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        const Fall& f = GetParam();
        k_ = Uhr(f);
        ort_ = {k_.Breite, k_.Laenge, k_.Zonenmeridian};
        // Gunter's quadrant is read in local apparent time whatever the clock of the other scales.
        const bool zone = f.zonenzeit && f.skala != 2;
        const bool mittel = f.zeitgleichung && f.skala != 2;
        uhr_ = zone ? (mittel ? o::Uhrzeit::Zonenzeit : o::Uhrzeit::WahreZonenzeit)
                    : (mittel ? o::Uhrzeit::MittlereOrtszeit : o::Uhrzeit::WahreOrtszeit);
        eps_ = k_.Ekliptikschiefe;
        // The year's own obliquity: the sun's declination at the June solstice.
        for (double t = 165; t < 180; t += 0.05) {
            jahresSchiefe_ = std::max(jahresSchiefe_, o::Sonne(k_.Jahr, t, 0).deklination);
        }
        sommer_ = k_.Jahr % 4 == 0 ? 173 : 172;
        ende_ = k_.Jahr % 4 == 0 ? 366 : 365;
    }

    double Mittagsdeklination(double tag) const {
        return o::Sonne(k_.Jahr, tag, 12 + k_.Laenge / 15).deklination;
    }

    // The radius of the date circle of day `tag` (a fraction of a day on the calendar scale) whose
    // sun has the declination `delta`: the scale the instrument is engraved with.
    double Radius(double tag, double delta) const {
        const Fall& f = GetParam();
        if (f.skala == 2) {
            const double l = (kGroesse - 13) * std::tan((90 - eps_) / 2 * o::kGrad);
            return l * std::tan((90 + delta) / 2 * o::kGrad);
        }
        if (f.skala == 1) {
            return ((delta + eps_) / (2 * eps_) + 1) * kGroesse / 2;
        }
        if (f.ganzjahr) {
            return ((tag - 1) / (ende_ - 1) + 1) * kGroesse / 2;
        }
        const double anteil = (tag - sommer_) / 183;
        return f.juniAussen ? kGroesse / 2 * (2 - anteil) : (anteil + 1) * kGroesse / 2;
    }

    // The sun's altitude at clock time `zeit` (hours of the row's own system) of a day with the sun at
    // declination `delta`.
    double Hoehe(const std::string& familie, double tag, double delta, double zeit) const {
        if (familie == "temporal") {
            return o::Hoehe(delta,
                            o::StundenwinkelDerTagesstunde(o::Tagesstunden::Temporal, zeit, delta, k_.Breite),
                            k_.Breite);
        }
        const double e = o::Sonne(k_.Jahr, tag, o::Weltzeit(ort_, uhr_, zeit)).zeitgleichung_min;
        return o::Hoehe(delta, o::Stundenwinkel(ort_, uhr_, zeit, e), k_.Breite);
    }

    // A declination of the zodiac and Gunter scales: the sun's at a whole ten degrees of longitude.
    bool Tierkreisstufe(double delta) const {
        const double lambda =
            std::asin(std::clamp(o::SinG(delta) / o::SinG(jahresSchiefe_), -1.0, 1.0)) / o::kGrad;
        return std::abs(lambda / 10 - std::round(lambda / 10)) * 10 < 0.05;
    }

    // What is wrong with an hour row.
    std::string Stundenfehler(const o::Listenzeile& z) const {
        std::ostringstream fehler;
        if (!z.tag || !z.deklination || !z.zeit) {
            return "without day, declination or time; ";
        }
        const int tag = *z.tag;
        const double delta = *z.deklination, zeit = *z.zeit;
        // Ordinary hours carry the declination of their moment, temporal ones that of the day.
        const double d = z.familie == "temporal"
                             ? Mittagsdeklination(tag)
                             : o::Sonne(k_.Jahr, tag, o::Weltzeit(ort_, uhr_, zeit)).deklination;
        const double tagesgang = std::abs(Mittagsdeklination(tag + 1) - Mittagsdeklination(tag));
        if (std::abs(d - delta) > 0.01 + tagesgang / 2) {
            fehler << "the sun has " << d << " degrees then; ";
        }
        const double r = std::hypot(z.x, z.y);
        const double winkel = std::atan2(z.x, z.y) / o::kGrad;
        if (z.x == 0) {
            // Where the curve meets the y edge the sun is on the horizon: find the date of the circle
            // through the point and ask the sun there.
            double t = tag, dd = delta;
            if (GetParam().skala == 0) {
                const double ein = Radius(tag, delta), zwei = Radius(tag + 1, delta);
                t = tag + (z.y - ein) / (zwei - ein);
                dd = z.familie == "temporal"
                         ? Mittagsdeklination(t)
                         : o::Sonne(k_.Jahr, t, o::Weltzeit(ort_, uhr_, zeit)).deklination;
            } else {
                const auto abstand = [&](double x) { return Radius(0, x) - z.y; };
                dd = o::NullstelleNahe(abstand, delta, 0.1, 5).value_or(99);
                // The day of the step with that declination, for the equation of time.
                const auto tagDerDeklination = [&](double x) {
                    return o::Sonne(k_.Jahr, x, o::Weltzeit(ort_, uhr_, zeit)).deklination - dd;
                };
                t = o::NullstelleNahe(tagDerDeklination, tag, 0.5, 4).value_or(tag);
            }
            const double a = Hoehe(z.familie, t, dd, zeit);
            if (std::abs(a) > 0.02) {
                fehler << "on the horizon edge, but the sun stands " << a << " degrees high there; ";
            }
            return fehler.str();
        }
        const double a = Hoehe(z.familie, tag, delta, zeit);
        if (a <= 0) {
            fehler << "listed with the sun below the horizon; ";
        }
        // The almanacs of the program and the oracle may differ by a few seconds of time.
        const double spiel = std::abs(Hoehe(z.familie, tag, delta, zeit + 4.0 / 3600) - a);
        if (std::abs(winkel - a) > 0.02 + spiel) {
            fehler << "the plumb line shows " << winkel << " degrees, the sun stands " << a << "; ";
        }
        if (std::abs(r - Radius(tag, delta)) > 0.01) {
            fehler << "off the date circle of its day by " << r - Radius(tag, delta) << " mm; ";
        }
        return fehler.str();
    }

    Konfig k_;
    o::Ort ort_;
    o::Uhrzeit uhr_ = o::Uhrzeit::WahreOrtszeit;
    double eps_ = 23.44; ///< the obliquity the scales are drawn for
    double jahresSchiefe_ = 0;
    int sommer_ = 172;
    int ende_ = 365;
};

TEST_P(QuadrantOrakel, PlumbLineAndDateCircleMeetWhereTheRowSays) {
    const Fall& f = GetParam();
    test::RueckfragenAttrappe rueckfragen;
    const test::Punktzeilen liste = test::PunktlisteVon(k_, rueckfragen);
    ASSERT_TRUE(liste.gebaut);
    EXPECT_TRUE(rueckfragen.meldungen.empty());
    int stunden = 0, kreise = 0, azimute = 0, falsch = 0;
    std::string beispiele;
    for (const o::Listenzeile& z : liste.zeilen) {
        std::ostringstream fehler;
        const double r = std::hypot(z.x, z.y);
        if (z.familie == "date") {
            // The ends of a date circle lie on the two edges.
            if (!z.deklination || std::min(std::abs(z.x), std::abs(z.y)) > 1e-9) {
                fehler << "not an end of a date circle; ";
            } else if (f.skala == 0) {
                if (!z.tag || std::abs(r - Radius(*z.tag, 0)) > 0.002) {
                    fehler << "not the circle of its day; ";
                } else if (std::abs(*z.deklination - Mittagsdeklination(*z.tag)) >
                           0.01 + std::abs(Mittagsdeklination(*z.tag + 1) - Mittagsdeklination(*z.tag))) {
                    fehler << "not the sun's declination of its day; ";
                }
            } else if (!Tierkreisstufe(*z.deklination) || std::abs(r - Radius(0, *z.deklination)) > 0.002) {
                fehler << "not a circle of the sun's declination; ";
            }
            ++kreise;
        } else if (z.familie == "azimuth") {
            // The sun standing at the point's altitude in the listed azimuth has its declination.
            const o::V3 s = o::RichtungAus(std::atan2(z.x, z.y) / o::kGrad, std::stod(z.beschriftung));
            const o::V3 pol{0, o::CosG(k_.Breite), o::SinG(k_.Breite)};
            const double d = std::asin(o::Skalar(s, pol)) / o::kGrad;
            if (!z.deklination || std::abs(d - *z.deklination) > 0.02 ||
                std::abs(r - Radius(0, *z.deklination)) > 0.002) {
                fehler << "the sun there has declination " << d << "; ";
            }
            ++azimute;
        } else {
            EXPECT_EQ(z.familie, f.temporal && f.skala != 2 ? "temporal" : "hour");
            fehler << Stundenfehler(z);
            ++stunden;
        }
        if (!fehler.str().empty() && ++falsch <= 5) {
            beispiele += z.familie + " " + z.beschriftung + " day " + std::to_string(z.tag.value_or(0)) +
                         " (" + std::to_string(z.x) + ", " + std::to_string(z.y) + "): " + fehler.str() +
                         "\n";
        }
    }
    EXPECT_EQ(falsch, 0) << beispiele;
    EXPECT_GT(stunden, 100);
    EXPECT_GT(kreise, 10);
    EXPECT_EQ(azimute > 0, f.skala == 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, QuadrantOrakel,
    testing::Values(
        // name, latitude, scale, zone time, mean time, temporal, 21 June outside, whole year
        Fall{"Kalender", 48, 0, false, false, false, false, false},
        Fall{"KalenderJuniAussen", 47, 0, false, false, false, true, false},
        Fall{"KalenderGanzesJahr", 47, 0, false, true, false, false, true},
        Fall{"KalenderZonenzeit", 48, 0, true, false, false, false, false},
        Fall{"KalenderMittlereZonenzeit", -34, 0, true, true, false, false, false},
        Fall{"KalenderTemporal", 45, 0, false, false, true, false, false},
        Fall{"KalenderSued", -35, 0, false, false, false, false, false},
        Fall{"KalenderTropen", 10, 0, false, true, false, true, true},
        Fall{"KalenderHoherNorden", 65, 0, true, false, true, false, false},
        Fall{"Deklination", 52, 1, false, false, false, false, false},
        Fall{"DeklinationSuedTemporal", -34, 1, false, false, true, false, false},
        Fall{"DeklinationTropenZonenzeit", 10, 1, true, false, false, false, false},
        Fall{"DeklinationHoherSueden", -65, 1, false, true, false, false, false},
        Fall{"Gunter", 51.5, 2, false, false, false, false, false},
        Fall{"GunterNord", 47, 2, true, true, false, false, false},
        Fall{"GunterSued", -34, 2, false, false, false, false, false},
        Fall{"GunterTropen", 10, 2, false, false, false, false, false},
        Fall{"GunterHoherNorden", 65, 2, false, false, false, false, false},
        Fall{"GunterHoherSueden", -65, 2, false, false, false, false, false}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
