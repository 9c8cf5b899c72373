// The Habermel altitude dials against the shadow oracle. Each listed hour point must be right three
// ways: its day is a day on which the sun has its declination; it lies on the date line of that
// declination; and it is where the instrument puts the tip's shadow for the sun's altitude at the
// point's clock time on that day (with that day's equation of time for mean time).
//
// Dial I: a gnomon of length L stands out of a vertical face that is turned to the sun's azimuth
// turned by any angle; the tip's shadow for a sun of altitude a falls on the points (x, y) with
// y = -tan(a)·sqrt(x² + L²) (foot at the origin, y up), and the date line of declination δ is the
// circle through the common point (0, L·tan(90 - φ - ε)) and that day's noon shadow
// (0, -L·tan(90 - φ + δ)). Dial II: the face is turned to the sun with the date line of the day
// pointing down, so the tip's shadow falls L·tan(a) from the centre on the line at the angle θ of
// the sun's longitude.
#include "config/konfig.h"
#include "config/uhrtypwahl.h"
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

struct Fall {
    const char* name;
    int art; // Quadrantart: 1 or 2
    double breite;
    bool zonenzeit;
    bool mittlereZeit;
    char datumslinien;
    char takt;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig Uhr(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Expertenmodus = true;
    k.Quadrantart = f.art;
    k.Breite = f.breite;
    k.Laenge = -8.5;
    k.Zonenmeridian = -15;
    k.Scheibendurchmesser = 120;
    k.HabermelZeiger = HabermelZeigerAusDurchmesser(120, f.art, f.breite, k.Ekliptikschiefe);
    k.Zonenzeit = f.zonenzeit;
    k.MitZeitgleichung = f.mittlereZeit;
    k.Datumslinienwahl = f.datumslinien;
    k.ZylStundenTakt = f.takt;
    return k;
}

class HabermelOrakel : public testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        k_ = Uhr(GetParam());
        ort_ = {k_.Breite, k_.Laenge, k_.Zonenmeridian};
        uhr_ = k_.Zonenzeit          ? o::Uhrzeit::WahreZonenzeit
               : k_.MitZeitgleichung ? o::Uhrzeit::MittlereOrtszeit
                                     : o::Uhrzeit::WahreOrtszeit;
    }

    // The sun's declination at 12:00 zone time of day `tag`.
    double Deklination(int tag) const {
        return o::Sonne(k_.Jahr, tag, 12 + k_.Zonenmeridian / 15).deklination;
    }

    // The sun's altitude for declination `delta` at clock time `zeit` of day `tag`.
    double Hoehe(double delta, int tag, double zeit) const {
        const double e = o::Sonne(k_.Jahr, tag, o::Weltzeit(ort_, uhr_, zeit)).zeitgleichung_min;
        return o::Hoehe(delta, o::Stundenwinkel(ort_, uhr_, zeit, e), k_.Breite);
    }

    // What is wrong with the day of a row: the sun must have declination `delta` on day `tag` (within
    // the change of half a day) and move the way the date scale says (`steigend`: towards the
    // summer; not asked near a solstice).
    std::string TagFehler(int tag, double delta, std::optional<bool> steigend) const {
        const double d = Deklination(tag);
        const double aenderung = Deklination(tag + 1) - Deklination(tag - 1);
        std::ostringstream t;
        if (std::abs(d - delta) > std::abs(aenderung) / 4 + 0.01) {
            t << "on day " << tag << " the sun has " << d << " degrees; ";
        }
        if (steigend && std::abs(aenderung) > 0.2 && (aenderung > 0) != *steigend) {
            t << "day " << tag << " lies in the other half year; ";
        }
        return t.str();
    }

    Konfig k_;
    o::Ort ort_;
    o::Uhrzeit uhr_ = o::Uhrzeit::WahreOrtszeit;
};

TEST_P(HabermelOrakel, EveryHourPointIsTheTipsShadowOnItsDayAndDateLine) {
    test::RueckfragenAttrappe rueckfragen;
    const test::Punktzeilen liste = test::PunktlisteVon(k_, rueckfragen);
    ASSERT_TRUE(liste.gebaut);
    EXPECT_TRUE(rueckfragen.meldungen.empty());
    const std::vector<o::Listenzeile>& zeilen = liste.zeilen;
    const bool eins = GetParam().art == 1;
    const double l = k_.HabermelZeiger;
    const double phi = k_.Breite;
    const double eps = k_.Ekliptikschiefe;
    const double d0 = l * std::tan((90 - phi - eps) * o::kGrad);
    const auto mittag = [&](double delta) { return l * std::tan((90 - phi + delta) * o::kGrad); };
    // Distance of a point from the date circle of dial I.
    const auto vomKreis = [&](const o::Listenzeile& z, double delta) {
        const double r = (d0 + mittag(delta)) / 2;
        return std::abs(std::hypot(z.x, z.y - (d0 - r)) - r);
    };
    // A date line's declination is the sun's at a whole multiple of 5 degrees of longitude.
    const auto laengenschritt = [&](double delta) {
        const double lambda = std::asin(o::SinG(delta) / o::SinG(eps)) / o::kGrad;
        return std::abs(lambda / 5 - std::round(lambda / 5)) * 5;
    };
    // Dial II: the date line's angle must be the longitude whose declination the row lists.
    const auto winkelFehler = [&](const o::Listenzeile& z, double delta) {
        const double theta = std::atan2(z.y, z.x) / o::kGrad;
        const double r = std::hypot(z.x, z.y);
        return std::abs(std::asin(o::SinG(eps) * o::SinG(theta)) / o::kGrad - delta) > 1e-4 + eps * 1e-3 / r;
    };
    const auto halbjahr = [](const o::Listenzeile& z) {
        const double c = std::cos(std::atan2(z.y, z.x));
        return std::abs(c) > 0.1 ? std::optional<bool>(c > 0) : std::nullopt;
    };

    int stunden = 0, falsch = 0;
    double schlimmst = 0;
    std::string beispiele;
    for (const o::Listenzeile& z : zeilen) {
        ASSERT_TRUE(z.deklination);
        const double delta = *z.deklination;
        std::ostringstream fehler;
        if (z.familie == "date") {
            if (eins) {
                if (laengenschritt(delta) > 0.01) {
                    fehler << "not a date line of the sun; ";
                }
                // Its noon point and its two ends on the foot level, on the circle through the common
                // point.
                if (vomKreis(z, delta) > 0.002 ||
                    (std::abs(z.y) > 0.001 && std::abs(z.y + mittag(delta)) > 0.001)) {
                    fehler << "off its noon shadow or circle; ";
                }
            } else {
                EXPECT_TRUE(z.tag);
                fehler << (winkelFehler(z, delta) ? "angle is not the declination's longitude; " : "")
                       << TagFehler(z.tag.value_or(0), delta, halbjahr(z));
            }
        } else {
            ASSERT_EQ(z.familie, "hour");
            ASSERT_TRUE(z.tag && z.zeit);
            const int tag = *z.tag;
            const double zeit = *z.zeit;
            // On the foot level the curve ends at the day whose sun rises or sets at its time.
            if (eins && std::abs(z.y) > 0.001 && laengenschritt(delta) > 0.01) {
                fehler << "not a date line of the sun; ";
            }
            // The altitude at the listed time and four seconds later: the almanacs of the program
            // and of the oracle differ by up to three seconds in the equation of time.
            const double a = Hoehe(delta, tag, zeit);
            const double a3 = Hoehe(delta, tag, zeit + 4.0 / 3600);
            double ab = 0, spiel = 0;
            if (eins) {
                fehler << TagFehler(tag, delta, std::nullopt);
                if (vomKreis(z, delta) > 0.002) {
                    fehler << "off its date circle; ";
                }
                const double s = std::hypot(z.x, l);
                ab = std::abs(z.y + std::tan(a * o::kGrad) * s);
                spiel = std::abs(std::tan(a3 * o::kGrad) - std::tan(a * o::kGrad)) * s;
                const double e = o::Sonne(k_.Jahr, tag, o::Weltzeit(ort_, uhr_, zeit)).zeitgleichung_min;
                const double h = std::remainder(o::Stundenwinkel(ort_, uhr_, zeit, e), 360);
                if (std::abs(z.x) > 0.01 && std::abs(h) > 1 && (z.x < 0) != (h < 0)) {
                    fehler << "a morning shadow falls to the left; ";
                }
            } else {
                fehler << (winkelFehler(z, delta) ? "angle is not the declination's longitude; " : "")
                       << TagFehler(tag, delta, halbjahr(z));
                ab = std::abs(std::hypot(z.x, z.y) - l * std::tan(a * o::kGrad));
                spiel = l * std::abs(std::tan(a3 * o::kGrad) - std::tan(a * o::kGrad));
            }
            if (ab > 0.0015 + spiel) {
                fehler << "not where the tip's shadow falls (" << ab << " mm); ";
            }
            schlimmst = std::max(schlimmst, ab);
            ++stunden;
        }
        if (!fehler.str().empty() && ++falsch <= 5) {
            beispiele += "\n  " + z.familie + " " + z.beschriftung + " day " +
                         (z.tag ? std::to_string(*z.tag) : std::string("-")) + " decl " +
                         std::to_string(delta) + " (" + std::to_string(z.x) + ", " + std::to_string(z.y) +
                         "): " + fehler.str();
        }
    }
    EXPECT_GT(stunden, 200);
    EXPECT_EQ(falsch, 0) << GetParam().name << ": " << falsch << " of " << zeilen.size()
                         << " rows wrong, hour points up to " << schlimmst << " mm off" << beispiele;
}

INSTANTIATE_TEST_SUITE_P(Faelle, HabermelOrakel,
                         testing::Values(Fall{"I_North47_apparent_local_time", 1, 47, false, false, '0', '0'},
                                         Fall{"I_North47_zone_apparent_time", 1, 47, true, false, '1', '1'},
                                         Fall{"I_North47_mean_time", 1, 47, false, true, '2', '3'},
                                         Fall{"I_North65_mean_time", 1, 65, false, true, '0', '1'},
                                         Fall{"II_North47_apparent_local_time", 2, 47, false, false, '0',
                                              '1'},
                                         Fall{"II_North47_mean_time", 2, 47, false, true, '1', '0'},
                                         Fall{"II_North65_zone_apparent_time", 2, 65, true, false, '2', '0'},
                                         Fall{"II_North65_mean_time", 2, 65, false, true, '0', '3'}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// The dials are built for northern sites outside the tropics: elsewhere a message and no point.
TEST(HabermelOrakelOrte, SitesTheDialsAreNotBuiltForAreRefusedWithoutPoints) {
    for (const int art : {1, 2}) {
        for (const double breite : {10.0, -33.9, -65.0}) {
            Konfig k = Uhr({"", art, 47, false, false, '0', '0'});
            k.Breite = breite;
            test::RueckfragenAttrappe rueckfragen;
            const test::Punktzeilen liste = test::PunktlisteVon(k, rueckfragen);
            EXPECT_FALSE(liste.gebaut) << art << " at " << breite;
            EXPECT_TRUE(liste.zeilen.empty());
            EXPECT_EQ(rueckfragen.meldungen.size(), 1u);
        }
    }
}

} // namespace
} // namespace umbrix
