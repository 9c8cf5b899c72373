// Labels of the plot file that read: hour numbers that would print on top of each other (the morning
// and the afternoon hour on one line, or lines that end close together) are written once side by side
// ("11 13"), and a legend left at its default place stands clear of the lines. The tests read every
// label of the HP-GL file with its character cell.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "dials/nummernplatz.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

// One pen-down stroke from (x0, y0) to (x1, y1) in plotter units.
struct Strecke {
    double x0, y0, x1, y1;
};

// One label's text, with the pen position when LB was issued and the character size in force then.
struct Etikett {
    std::string text;
    double x = 0;
    double y = 0;
    double breite = 0; ///< character width, plotter units
    // Character height, plotter units.
    double hoehe = 0;
};

// Commas become spaces and numbers are read until the first token that is not one. "100,50,200,60"
// gives four values, and an empty string gives none.
std::vector<double> Zahlen(const std::string& p) {
    std::vector<double> z;
    std::string s = p;
    for (char& c : s) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream ein(s);
    for (double x = 0; ein >> x;) {
        z.push_back(x);
    }
    return z;
}

// Every label written left to right, where the pen stood and in the character size then set; with
// `strecken` every pen-down stroke too.
std::vector<Etikett> Etiketten(const std::string& hpgl, std::vector<Strecke>* strecken = nullptr) {
    std::vector<Etikett> e;
    // The starting size and every SI argument are in centimetres and are scaled by 400 plotter
    // units per cm: 0.19 cm gives 76 and 0.27 cm gives 108.
    double x = 0, y = 0, w = 0.19 * 400, h = 0.27 * 400;
    // Labels are collected only while text runs left to right.
    bool waagrecht = true;
    std::size_t i = 0;
    while (i < hpgl.size()) {
        while (i < hpgl.size() && !std::isalpha(static_cast<unsigned char>(hpgl[i]))) {
            ++i;
        }
        // Fewer than two letters left means no further command.
        if (i + 2 > hpgl.size()) {
            break;
        }
        const std::string befehl = hpgl.substr(i, 2);
        i += 2;
        // Label text ends at ETX and every other command at ';'. Without a terminator the rest of
        // the file is taken and the loop ends.
        const std::size_t ende = hpgl.find(befehl == "LB" ? '\x03' : ';', i);
        const std::string p = hpgl.substr(i, ende == std::string::npos ? std::string::npos : ende - i);
        i = ende == std::string::npos ? hpgl.size() : ende + 1;
        const std::vector<double> z = befehl == "LB" ? std::vector<double>{} : Zahlen(p);
        if (befehl == "SI" && z.size() == 2) {
            w = z[0] * 400;
            h = z[1] * 400;
        } else if ((befehl == "PU" || befehl == "PD" || befehl == "PA") && z.size() >= 2) {
            // Each coordinate pair of a PD becomes a stroke from the current pen position. The
            // position advances pair by pair, so "PD10,0,10,10" yields two strokes.
            for (std::size_t j = 0; befehl == "PD" && strecken != nullptr && j + 1 < z.size(); j += 2) {
                strecken->push_back({x, y, z[j], z[j + 1]});
                x = z[j];
                y = z[j + 1];
            }
            // Whatever the command, the pen ends at its last coordinate pair.
            x = z[z.size() - 2];
            y = z.back();
        } else if (befehl == "DI") {
            // DI with run and rise counts as horizontal only for rise 0 and a positive run, so
            // "DI0,1" hides the following labels. DI without two numbers restores the default
            // direction.
            waagrecht = z.size() != 2 || (z[1] == 0 && z[0] > 0);
        } else if (befehl == "IN") {
            waagrecht = true;
        } else if (befehl == "LB" && waagrecht) {
            e.push_back({p, x, y, w, h});
        }
    }
    return e;
}

// Accepts only digits and spaces with at least one non-space, so "11 13" counts while "", "  " and
// "VI" do not.
bool Stundenzahl(const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789 ") == std::string::npos &&
           t.find_first_not_of(' ') != std::string::npos;
}

bool Ueberlappen(const Etikett& a, const Etikett& b) {
    // A character cell is 1.5 widths wide; the last one's spacing is no ink.
    const auto rechts = [](const Etikett& e) { return e.x + (1.5 * e.text.size() - 0.5) * e.breite; };
    // Strict comparisons, so cells that only touch do not overlap.
    return a.x < rechts(b) && b.x < rechts(a) && a.y < b.y + b.hoehe && b.y < a.y + a.hoehe;
}

struct Fall {
    const char* name;
    std::function<void(Konfig&)> setzen;
    const char* geteilt = nullptr; ///< a label the case writes for two hours
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Each case switches dial type and options on the default configuration. Only cases with a third
// entry also require a merged label.
const Fall kFaelle[] = {
    {"altitude_board", [](Konfig& k) { k.Uhrtyp = 'k'; }, "12 13"},
    {"altitude_board_zone_time",
     [](Konfig& k) {
         k.Uhrtyp = 'k';
         k.Zonenzeit = true;
     }},
    // Temporal noon (6) and noon (12) share the line: different families, both readable.
    {"shepherd_temporal",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 0;
         k.TemporalAn = true;
     }},
    {"shepherd_mean_time",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 0;
         k.MitZeitgleichung = true;
     }},
    {"hat_temporal",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 1;
         k.TemporalAn = true;
     }},
    {"altitude_board_temporal",
     [](Konfig& k) {
         k.Uhrtyp = 'k';
         k.HoehenTemporallinien = true;
     }},
    {"shepherd_whole_year",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 0;
         k.Jahresskala = true;
     }},
    {"hat",
     [](Konfig& k) {
         k.Uhrtyp = 'z';
         k.Zylinderart = 1;
     }},
    {"quadrant_zodiac",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Datumsskala = 1;
     }},
    {"gunter",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Datumsskala = 2;
     }},
    {"quadrant_34s",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Breite = -34;
     }},
};

class Stundenzahlen : public testing::TestWithParam<Fall> {};

// Image points are set and date lines built before plotting, then every label of the written file
// is read back.
TEST_P(Stundenzahlen, NoTwoNumbersOfThePlotFileOverprint) {
    Konfig k = KonfigStart();
    GetParam().setzen(k);
    test::RueckfragenAttrappe rf;
    const Bildlage lage{1000, 700, {}, {}};
    BildpunkteSetzen(k, lage);
    DatumslinienBilden(k, rf);
    test::TempOrdner ordner;
    const auto datei = ordner / "uhr.plt";
    // On failure the mock's protocol shows what the user would have been told.
    ASSERT_TRUE(KonstruktionFuer(k)->plotten(k, datei, true, lage, rf).gespeichert) << rf.Protokoll();
    std::vector<Etikett> zahlen;
    for (const Etikett& e : Etiketten(test::Bytes(datei))) {
        if (Stundenzahl(e.text)) {
            zahlen.push_back(e);
        }
    }
    // Fewer than four hour numbers would make the overprint check nearly empty.
    ASSERT_GE(zahlen.size(), 4u);
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        for (std::size_t j = i + 1; j < zahlen.size(); ++j) {
            EXPECT_FALSE(Ueberlappen(zahlen[i], zahlen[j]))
                << "\"" << zahlen[i].text << "\" at (" << zahlen[i].x << ", " << zahlen[i].y << ") and \""
                << zahlen[j].text << "\" at (" << zahlen[j].x << ", " << zahlen[j].y << ")";
        }
    }
    // Merging must produce exactly this text, e.g. "12 13" on the altitude board.
    if (const char* geteilt = GetParam().geteilt) {
        EXPECT_TRUE(std::any_of(zahlen.begin(), zahlen.end(), [geteilt](const Etikett& e) {
            return e.text == geteilt;
        })) << geteilt;
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, Stundenzahlen, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// The mean-time dial's legend, left where the program puts it, stands on the page and no line of
// the dial crosses it.
TEST(Legende, TheMeanTimeDialsLegendStandsOnThePageOffTheLines) {
    for (const double breite : {47.25, 60.0, -34.0}) {
        SCOPED_TRACE(breite);
        Konfig k = KonfigStart();
        k.Uhrtyp = 'm';
        k.Expertenmodus = true;
        k.Breite = breite;
        test::RueckfragenAttrappe rf;
        const Bildlage lage{1000, 700, {}, {}};
        BildpunkteSetzen(k, lage);
        test::TempOrdner ordner;
        const auto datei = ordner / "uhr.plt";
        ASSERT_TRUE(KonstruktionFuer(k)->plotten(k, datei, true, lage, rf).gespeichert) << rf.Protokoll();
        std::vector<Strecke> strecken;
        const std::vector<Etikett> alle = Etiketten(test::Bytes(datei), &strecken);
        const auto titel = std::find_if(alle.begin(), alle.end(), [](const Etikett& e) {
            // rfind at position 0 is a prefix test: the title line may carry more text.
            return e.text.rfind("Sonnenuhr fuer mittlere Zeit", 0) == 0;
        });
        ASSERT_NE(titel, alle.end());
        // The legend is the last thing the file writes.
        ASSERT_GE(alle.end() - titel, 7);
        // The title and at least six more labels are checked: each must fit on the page and be
        // clear of the strokes.
        for (auto e = titel; e != alle.end(); ++e) {
            // Here every character, the last included, counts a full 1.5 widths: stricter than the
            // overlap test.
            const double rechts = e->x + 1.5 * e->text.size() * e->breite;
            EXPECT_GE(e->x, 0) << e->text;
            EXPECT_GE(e->y, 0) << e->text;
            // The page runs from 0 to 16400 by 0 to 11480 plotter units.
            EXPECT_LE(rechts, 16400) << e->text;
            EXPECT_LE(e->y + e->hoehe, 11480) << e->text;
            for (const Strecke& s : strecken) {
                // The page's frame is no line of the dial.
                if ((s.x0 == s.x1 && (s.x0 == 0 || s.x0 == 16400)) ||
                    (s.y0 == s.y1 && (s.y0 == 0 || s.y0 == 11480))) {
                    continue;
                }
                // Each stroke is sampled at 21 evenly spaced points, ends included.
                const int n = 20;
                for (int i = 0; i <= n; ++i) {
                    const double x = s.x0 + (s.x1 - s.x0) * i / n;
                    const double y = s.y0 + (s.y1 - s.y0) * i / n;
                    // Strict bounds, so a stroke that only touches the label's box passes.
                    const bool drin = x > e->x && x < rechts && y > e->y && y < e->y + e->hoehe;
                    EXPECT_FALSE(drin)
                        << "a line crosses \"" << e->text << "\" at (" << x << ", " << y << ")";
                    if (drin) {
                        // One report per stroke and label is enough.
                        break;
                    }
                }
            }
        }
    }
}

TEST(Nummernplatz, NumbersOfOneFamilyCloseTogetherShareOneLabel) {
    const std::vector<Nummer> n = {{{0, 0}, "11", 1, 2},   {{5, 0}, "10", 1, 2}, {{1, 0.5}, "13", 1, 3},
                                   {{0.5, 0}, "11", 1, 3}, {{0, 0}, "11", 2, 4}, {{1, 1}, "14", 1, 3}};
    // "13" at dx 1 and dy 0.5 lies within the limits 2 and 1 and joins "11". The second "11" at x
    // 0.5 is absorbed without adding text. "10" at x 5 is too far, so six numbers become four.
    const std::vector<Nummer> z = NummernZusammenlegen(n, 2, 1);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].text, "11 13");
    // The merged label keeps pen 2 of the first "11".
    EXPECT_EQ(z[0].stift, 2);
    EXPECT_EQ(z[1].text, "10");
    EXPECT_EQ(z[2].text, "11"); // another family
    EXPECT_EQ(z[3].text, "14"); // 1 up: not closer than dy
}

TEST(Nummernplatz, NumbersOfAnotherFamilyAtOnePlaceFollowOnTheLine) {
    const std::vector<Nummer> n = {{{100, 50}, "12", 1, 2}, {{101, 49}, "6", 2, 10}, {{300, 50}, "7", 2, 10}};
    const std::vector<Nummer> z = NummernNebeneinander(n, 10, 5, 30);
    ASSERT_EQ(z.size(), 3u);
    // "6" of another family stands within one unit of "12", so it moves onto that label's line at
    // y 50, x 100 + 3·30 = 190.
    EXPECT_DOUBLE_EQ(z[1].ort.x, 100 + 3 * 30);
    EXPECT_DOUBLE_EQ(z[1].ort.y, 50);
    // "7" at x 300 has no label near it and keeps its place.
    EXPECT_DOUBLE_EQ(z[2].ort.x, 300);
}

} // namespace
} // namespace umbrix
