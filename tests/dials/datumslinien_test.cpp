/*
 * Tests DatumslinienErmitteln, which turns a date-line choice, a list of the user's own "DD/MM"
 * entries, a year and a language into a table of labels and days of the year, and
 * DatumslinienBilden, which writes that table into the record. The fixed choices '0', '1' and '3'
 * ignore the own list. Choice '2' reads the list: it falls back to the solstices and the autumn
 * equinox when the list is empty or blank, and it keeps at most kMaxDatumslinien entries. A faulty
 * entry raises one error message through the RueckfragenAttrappe and is left out, while the good
 * entries keep their order.
 */
#include "astro/zeitbasis.h"
#include "dials/datumslinien.h"
#include "lang/sprache.h"
#include "support/rueckfragen_attrappe.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

// Takes the labels of the first anzahl entries only, not the whole array.
std::vector<std::string> Etiketten(const DatumslinienTabelle& t) {
    std::vector<std::string> e;
    for (int i = 0; i < t.anzahl; ++i) {
        e.push_back(t.linien[static_cast<std::size_t>(i)].text);
    }
    return e;
}

TEST(DatumslinienErmitteln, FixedChoices) {
    struct {
        const char* fall;
        char wahl;
        std::vector<std::string> etiketten;
    } const faelle[] = {
        {"'0' zodiac boundaries",
         '0',
         {"21.06.", "22.07.", "23.08.", "22.09.", "23.10.", "22.11.", "22.12."}},
        {"'1' 7th and 22nd",
         '1',
         {"22.06.", " 7.07.", "22.07.", " 7.08.", "22.08.", " 7.09.", "22.09.", " 7.10.", "22.10.", " 7.11.",
          "22.11.", " 7.12.", "22.12."}},
        {"'3' none", '3', {}},
    };
    // The own list {"01/01"} is passed in, but the fixed choices do not use it.
    for (const auto& f : faelle) {
        test::RueckfragenAttrappe r;
        const DatumslinienTabelle t = DatumslinienErmitteln(f.wahl, {"01/01"}, 2021, kDeutsch, r);
        EXPECT_EQ(Etiketten(t), f.etiketten) << f.fall;
        EXPECT_TRUE(r.meldungen.empty()) << f.fall;
    }
    test::RueckfragenAttrappe r;
    const DatumslinienTabelle t = DatumslinienErmitteln('0', {}, 2020, kDeutsch, r);
    // Days are counted from 1 January: in 2020, 21 June is day 31 + 29 + 31 + 30 + 31 + 21 = 173.
    EXPECT_EQ(t.linien[0].tag, TagImJahr(2020, 6, 21)) << "day of the year, leap year";
    EXPECT_EQ(t.linien[6].tag, TagImJahr(2020, 12, 22));
}

TEST(DatumslinienErmitteln, OwnDates) {
    std::vector<std::string> viele;
    // Entries in the list box's form "DD/MM    ( D. Jan )", for days 1 to 35.
    for (int i = 1; i <= 35; ++i) {
        viele.push_back((i < 10 ? "0" : "") + std::to_string(i) + "/01    ( " + std::to_string(i) +
                        ". Jan )");
    }
    struct {
        const char* fall;
        std::vector<std::string> eigene;
        std::vector<std::string> etiketten;
    } const faelle[] = {
        {"empty list: solstices and autumn equinox", {}, {"21.06.", "23.09.", "21.12."}},
        {"only blank entries count as empty", {"", "   "}, {"21.06.", "23.09.", "21.12."}},
        {"the user's dates", {"21/03    ( 21. März )", "", "05/11    (  5. Nov )"}, {"21.03.", "05.11."}},
    };
    for (const auto& f : faelle) {
        test::RueckfragenAttrappe r;
        const DatumslinienTabelle t = DatumslinienErmitteln('2', f.eigene, 2020, kDeutsch, r);
        EXPECT_EQ(Etiketten(t), f.etiketten) << f.fall;
        EXPECT_TRUE(r.meldungen.empty()) << f.fall << "\n" << r.Protokoll();
    }

    test::RueckfragenAttrappe r;
    const DatumslinienTabelle t = DatumslinienErmitteln('2', viele, 2020, kDeutsch, r);
    // More entries than fit must not grow the table past kMaxDatumslinien.
    ASSERT_EQ(t.anzahl, kMaxDatumslinien) << "the table holds 30 dates";
    EXPECT_EQ(t.linien[29].text, "30.01.") << "the first 30 are used";
    // 30 January is day 30.
    EXPECT_EQ(t.linien[29].tag, 30);
}

TEST(DatumslinienErmitteln, FaultyOwnDateIsReportedAndLeftOut) {
    struct {
        const char* fall;
        std::string eintrag;
    } const faelle[] = {
        {"letters", "xx/03    ( ? )"},
        {"month 13", "01/13"},
        {"30 February", "30/02"},
        {"too short", "7"},
    };
    for (const auto& f : faelle) {
        test::RueckfragenAttrappe r;
        // A faulty entry is placed between two good ones. The good ones must survive in order, and
        // the one message quotes the entry as typed.
        const DatumslinienTabelle t =
            DatumslinienErmitteln('2', {"21/06", f.eintrag, "23/09"}, 2020, kDeutsch, r);
        EXPECT_EQ(Etiketten(t), (std::vector<std::string>{"21.06.", "23.09."})) << f.fall;
        ASSERT_EQ(r.meldungen.size(), 1u) << f.fall;
        EXPECT_EQ(r.meldungen[0].text, f.eintrag + ": Datum fehlerhaft!") << f.fall;
        EXPECT_EQ(r.meldungen[0].titel, Titel::Fehler) << f.fall;
        EXPECT_EQ(r.meldungen[0].symbol, Symbol::Fehler) << f.fall;
    }
    test::RueckfragenAttrappe r;
    // April has 30 days, so 31/04 fails, here with the English message.
    DatumslinienErmitteln('2', {"31/04"}, 2020, kEnglisch, r);
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.meldungen[0].text, "31/04: Error in date!");
}

TEST(DatumslinienBilden, FillsTheRecord) {
    Konfig k = KonfigStart();
    k.Datumslinienwahl = '2';
    k.EigeneDatumslinien = {"29/02    ( 29. Feb )"};
    // This stale count must be overwritten, not added to.
    k.DatumslinienAnzahl = 17;
    test::RueckfragenAttrappe r;
    DatumslinienBilden(k, r);
    ASSERT_EQ(k.DatumslinienAnzahl, 1);
    EXPECT_EQ(k.Datumslinien[0].text, "29.02.");
    // 31 + 29 = 60.
    EXPECT_EQ(k.Datumslinien[0].tag, 60) << "2020 is a leap year";
    k.Datumslinienwahl = '3';
    DatumslinienBilden(k, r);
    // Choice '3' empties the table, again without a message.
    EXPECT_EQ(k.DatumslinienAnzahl, 0);
    EXPECT_TRUE(r.meldungen.empty()) << r.Protokoll();
}

} // namespace
} // namespace umbrix
