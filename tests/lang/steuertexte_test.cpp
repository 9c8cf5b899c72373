/*
 * Checks the functions that look up the texts of dialog controls by a control tag and a language.
 * They cover radio group items and captions, combo and list box entries with an optional
 * preselection, group box and memo texts, register page titles and window captions. Table-driven
 * cases compare each result with the expected strings, and a tag a function does not know must
 * give an empty optional. Memo texts and some window captions also take a year, which is written
 * into the text.
 */
#include "lang/sprache.h"
#include "lang/steuertexte.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using Texte = std::vector<std::string>;

TEST(Steuertexte, RadioGroups) {
    // One row per case: the tag, language and expert flag that are passed in, then the expected
    // items and caption. For the caption, std::nullopt means the function leaves it unset, while
    // "" means it sets an empty one.
    struct {
        const char* fall;
        int tag;
        int sprache;
        bool experte;
        Texte eintraege;
        std::optional<std::string> titel;
    } const faelle[] = {
        {"Sawyer modes, caption empty",
         600,
         kDeutsch,
         false,
         {"WOZ", "Wahre Zonenzeit", "MOZ, halbe 8er-Schleifen", "MOZ, gerade Stundenlinien"},
         ""},
        {"Sawyer modes in English",
         600,
         kEnglisch,
         false,
         {"Local Apparent Time", "Apparent Zone Time", "Mean Time, half analemmas",
          "Mean Time, straight hour lines"},
         ""},
        {"twilight, caption from a resource",
         50,
         kDeutsch,
         false,
         {"bürgerl. (0.83°-6°)", "nautisch (6°-12°)", "astronom.(12°-18°)"},
         "Dämmerung"},
        {"twilight, caption left alone",
         812,
         kDeutsch,
         false,
         {"bürgerl. (0.83°-6°)", "nautisch (6°-12°)", "astronom.(12°-18°)"},
         std::nullopt},
        {"solstice outside, plain",
         554,
         kDeutsch,
         false,
         {"21. Juni außen", "21. Dezember außen"},
         std::nullopt},
        {"solstice outside, expert",
         554,
         kDeutsch,
         true,
         {"Sommersonnenwende außen", "Wintersonnenwende außen"},
         std::nullopt},
        {"dial variants, expert",
         562,
         kEnglisch,
         true,
         {" bifilar dial after Michnik (free threads)", " umbrella dials after Soler (all positions)"},
         std::nullopt},
        {"yearly tables: three rows and one more, caption from a row",
         54,
         kDeutsch,
         false,
         {" Zeitgleichung", " Ztgl. + Laengenkorrektur", " Sonnendeklination", "Durchgangszeiten"},
         "Jahrestabelle für "},
        {"date lines and an item of two blanks",
         502,
         kDeutsch,
         false,
         {"1 Datumslinie pro Monat (Tierkreiszeichen)", "Datumslinien am 7. und 22. des Monats",
          "eigene Datumslinien verwenden ", "keine Datumslinien", "  "},
         std::nullopt},
        {"caption from the title table",
         603,
         kDeutsch,
         false,
         {"horizontale SchirmSU", "SchirmSU geneigt", "vertikale SchirmSU"},
         "Bifilare Sonnenuhr"},
    };
    // The case name is streamed into every check because a failure inside the loop otherwise shows
    // only the line of the check, not the row.
    for (const auto& f : faelle) {
        const std::optional<Gruppentexte> t = RadiogruppenTexte(f.tag, f.sprache, f.experte);
        // ASSERT rather than EXPECT, so a tag without texts ends the test before t is dereferenced
        // below.
        ASSERT_TRUE(t.has_value()) << f.fall;
        EXPECT_EQ(t->eintraege, f.eintraege) << f.fall;
        EXPECT_EQ(t->titel, f.titel) << f.fall;
    }
    // A tag that has no radio group gives no value at all, not empty lists.
    EXPECT_FALSE(RadiogruppenTexte(841, kDeutsch, false).has_value());
}

TEST(Steuertexte, ComboAndListBoxes) {
    // The third argument changes the preselection here: true selects index 1, and false, checked
    // below, index 0.
    const std::optional<Listentexte> zeit = KombiboxTexte(65, kDeutsch, true);
    ASSERT_TRUE(zeit.has_value());
    EXPECT_EQ(zeit->eintraege, (Texte{"WOZ am Lokalmeridian", "WOZ am Zonenmeridian"}));
    EXPECT_EQ(zeit->auswahl, 1);
    EXPECT_EQ(KombiboxTexte(65, kDeutsch, false)->auswahl, 0);

    const std::optional<Listentexte> werte = KombiboxTexte(59, kEnglisch, false);
    ASSERT_TRUE(werte.has_value());
    // Only the count and the first entry are pinned, including that entry's leading and trailing
    // blanks.
    EXPECT_EQ(werte->eintraege.size(), 7u);
    EXPECT_EQ(werte->eintraege.front(), "  72 values/year ");
    EXPECT_EQ(werte->auswahl, 0);

    const std::optional<Listentexte> tageszeit = KombiboxTexte(56, kDeutsch, false);
    ASSERT_TRUE(tageszeit.has_value());
    EXPECT_EQ(tageszeit->eintraege, (Texte{"nur vormittags", "nur nachmittags", "ganztägig"}));
    // This box has entries but no preselection, which is not the same as a preselection of 0.
    EXPECT_FALSE(tageszeit->auswahl.has_value());

    // The list box for the same tag has the combo box's entries. 798 has no list box, and 600, a
    // radio group tag above, has no combo box.
    EXPECT_EQ(ListboxTexte(56, kDeutsch)->eintraege, tageszeit->eintraege);
    EXPECT_FALSE(ListboxTexte(798, kDeutsch).has_value());
    EXPECT_FALSE(KombiboxTexte(600, kDeutsch, false).has_value());
}

TEST(Steuertexte, GroupBoxesMemosAndPages) {
    // Group box texts keep their surrounding blanks and the ampersand.
    EXPECT_EQ(GruppenrahmenText(203, kEnglisch), " Longitude (East is neg.) ");
    EXPECT_EQ(GruppenrahmenText(501, kDeutsch), " &Zeitanzeige ");

    // The year argument is written into the second line. 608 and 609 are checked only by line
    // count, and 20 has no memo.
    EXPECT_EQ(MemoTexte(610, kDeutsch, 2024), (Texte{"Die Berechnungen erfolgen ", "für das Jahr 2024."}));
    EXPECT_EQ(MemoTexte(610, kEnglisch, 1600), (Texte{"The calculations are done ", "for the year 1600."}));
    EXPECT_EQ(MemoTexte(608, kDeutsch, 2024)->size(), 2u);
    EXPECT_EQ(MemoTexte(609, kDeutsch, 2024)->size(), 7u);
    EXPECT_FALSE(MemoTexte(20, kDeutsch, 2024).has_value());

    // The second argument selects the page; only tag 620 is checked here.
    EXPECT_EQ(RegisterseitenTitel(620, 0, kDeutsch), "horizontale/vertikale/inklinierende Uhr");
    EXPECT_EQ(RegisterseitenTitel(620, 9, kEnglisch), "Sawyer Dials");
    EXPECT_FALSE(RegisterseitenTitel(621, 0, kDeutsch).has_value());
}

TEST(Steuertexte, WindowCaptions) {
    // modus and tabellenart choose among the captions of one window tag. The fixed year passed
    // below shows up only in the graph and diagram captions.
    struct {
        const char* fall;
        int tag, sprache, modus, tabellenart;
        const char* titel;
    } const faelle[] = {
        {"calculation window, sun position", 800, kDeutsch, 2, 0, "Sonnenstand berechnen"},
        {"calculation window, colon and ampersand removed", 800, kEnglisch, 8, 0,
         "Sun  Equation of Time (EoT) and Declination"},
        {"table window, rise and set", 900, kEnglisch, 1, 0, "Table of Rise and Set Times"},
        {"table window, meridian transits", 900, kDeutsch, 8, 3, "Tabelle der Meridiandurchgänge"},
        {"table window, declination", 900, kDeutsch, 8, 2, "Tabelle der Sonnendeklination"},
        {"table window, equation of time with longitude", 900, kDeutsch, 8, 1, "Tabelle der Zeitgleichung"},
        {"table window, graph of the year", 900, kDeutsch, 16, 0, "Graph der Zeitgleichung  2024"},
        {"table window, polar diagram", 900, kEnglisch, 32, 1, "polar sun path diagram  2024"},
        {"table window, rectangular diagram", 900, kDeutsch, 32, 0,
         "rechtwinkliges Sonnenstandsdiagramm  2024"},
        {"table window, rectangular diagram", 900, kEnglisch, 32, 0, "rectangular sun path diagram  2024"},
        {"other window", 301, kDeutsch, 0, 0, "Geogr. Breite"},
    };
    for (const auto& f : faelle) {
        // The second row's expected text keeps a double blank where the colon and ampersand were
        // removed.
        EXPECT_EQ(FensterTitel(f.tag, f.sprache, f.modus, f.tabellenart, 2024), f.titel) << f.fall;
    }
}

} // namespace
} // namespace umbrix
