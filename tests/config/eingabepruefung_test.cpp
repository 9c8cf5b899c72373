/*
 * Tests the three input field checks, which return true when a field's text is refused.
 * GanzzahlPruefen and BereichPruefen leave the bound value unchanged on refusal. GanzzahlPruefen
 * also keeps the text, sets fokusZurueck and reports exactly one message through the question
 * double, which records every message in place of a dialog.
 */
#include "config/eingabepruefung.h"
#include "support/rueckfragen_attrappe.h"

#include <gtest/gtest.h>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

// Columns: input text, whether it is refused, the year afterwards, and the field text afterwards.
TEST(Eingabepruefung, WholeNumbers) {
    struct {
        const char* text;
        bool fehler;
        int feld;
        const char* textDanach;
    } const faelle[] = {
        {"", false, 2020, "2020"},    {"2100", false, 2100, "2100"}, {"1299", true, 2020, "1299"},
        {"2501", true, 2020, "2501"}, {"20x", true, 2020, "20x"},    {"25.7", true, 2020, "25.7"},
    };
    for (const auto& f : faelle) {
        RueckfragenAttrappe rf;
        Eingabefeld e{f.text};
        int jahr = 2020;
        // Empty text is not an error: the year keeps 2020 and the field is filled with it. Refused
        // text stays in the field for correcting.
        EXPECT_EQ(GanzzahlPruefen(e, 1300, 2500, "Jahr", jahr, 1, rf), f.fehler) << f.text;
        EXPECT_EQ(jahr, f.feld) << f.text;
        EXPECT_EQ(e.text, f.textDanach) << f.text;
        EXPECT_EQ(e.fokusZurueck, f.fehler) << f.text;
        if (f.fehler) {
            ASSERT_EQ(rf.meldungen.size(), 1u);
            EXPECT_EQ(rf.meldungen[0].text,
                      std::string("Jahr=") + f.text + " Zulässiger Wertebereich ist [1300..2500] !");
            EXPECT_EQ(rf.meldungen[0].titel, Titel::Problem);
            EXPECT_EQ(rf.meldungen[0].knoepfe, Knoepfe::OkAbbrechen);
        }
    }
}

TEST(Eingabepruefung, DecimalNumbersAndRanges) {
    RueckfragenAttrappe rf;
    double breite = 47.25;
    Eingabefeld leer{""};
    // Unlike BereichPruefen, empty text is accepted here and the field shows the current value,
    // padded to "  47.25".
    EXPECT_FALSE(ZahlPruefen(leer, breite, 1, rf));
    EXPECT_EQ(leer.text, "  47.25");
    Eingabefeld wort{"abc"};
    // A word is refused and the field is cleared rather than kept.
    EXPECT_TRUE(ZahlPruefen(wort, breite, 2, rf));
    EXPECT_EQ(wort.text, "");
    EXPECT_TRUE(rf.Enthaelt(Titel::Problem, "This is not a real number !"));

    struct {
        const char* text;
        bool fehler;
        double feld;
    } const faelle[] = {
        {"12,5", false, 12.5}, {"N 33.5°", false, 33.5}, {"+45", false, 45}, {"91", true, 47.25},
        {"-90", false, -90},   {"1.2.3", true, 47.25},   {"", true, 47.25},
    };
    for (const auto& f : faelle) {
        RueckfragenAttrappe r;
        Eingabefeld e{f.text};
        double feld = 47.25;
        // The upper bound is passed before the lower. Text parsing accepts a decimal comma, a
        // leading N, a degree sign and a plus sign. Both ends are inclusive, so -90 passes and 91
        // fails, and empty text is refused.
        EXPECT_EQ(BereichPruefen(e, feld, "Geogr. Breite", 90, -90, 1, r), f.fehler) << f.text;
        EXPECT_EQ(feld, f.feld) << f.text;
    }
    RueckfragenAttrappe r;
    Eingabefeld e{"95"};
    double feld = 10;
    BereichPruefen(e, feld, "Geogr. Breite", 90, -90, 1, r);
    // The range message formats the two bounds with different widths and decimals.
    EXPECT_EQ(r.meldungen.at(0).text,
              "Geogr. Breite=95\r\n Zulässiger Wertebereich ist [  -90.00, ...,   90.0] !");
    // OhneZeichen drops the '&' and the trailing colon from a label.
    EXPECT_EQ(OhneZeichen("Geogr. &Breite:"), "Geogr. Breite");
}

} // namespace
} // namespace umbrix
