/*
 * Checks the command-line program two ways. test::Starte runs the built program with arguments and
 * standard input, then returns its status, standard output and standard error. AstroZeile and
 * AstroBefehl run the astro command in-process. The astro command reads one function call per line
 * and writes exactly one line per input line, either the results or an "error: ..." line. The exit
 * status is 0 when every line was good, 1 after a bad line, and 2 for a usage error, which leaves
 * standard output empty. kSignaturen lists every function with its argument kinds and result
 * count; both the help test and the sweep over extreme arguments use it. The console message sink
 * and the --set options, including the year tables they recompute, are checked too.
 */
#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "cli/astro_befehl.h"
#include "cli/cli_lauf.h"
#include "cli/konsolen_rueckfragen.h"
#include "cli/optionen.h"
#include "config/konfig.h"
#include "lang/meldungen.h"
#include "support/rueckfragen_attrappe.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {
namespace {

// ---- Running the built program ----

using test::Lauf;
using test::Starte;

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream s(text);
    // getline drops the empty piece after a final newline, so "a\nb\n" gives two lines, not three.
    for (std::string zeile; std::getline(s, zeile);) {
        z.push_back(zeile);
    }
    return z;
}

TEST(UmbrixCliAstro, OneOutputLinePerInputLineAndStatus1AfterBadLines) {
    const struct {
        const char* eingabe;
        const char* ausgabe; // exact, or the start of an error line
    } zeilen[] = {
        {"JulianischerTag 1 1 2000", "2451545"},
        {"frobnicate 1 2", "error: unknown function: \"frobnicate\""},
        {"TagImJahr 2020 3", "error: TagImJahr expects 3 arguments, got 2"},
        {"Winkel2 1 2 3", "error: Winkel2 expects 2 arguments, got 3"},
        {"TanGrad forty", "error: argument 1 of TanGrad is not a number: \"forty\""},
        {"TagImJahr 2020 3.5 1", "error: argument 2 of TagImJahr is not an integer"},
        {"TagImJahr 99999999999 3 1", "error: argument 1 of TagImJahr is not an integer"},
        {"LageZonenzeit 2020 172 12 -15 -9.59 47.25 2", "error: argument 7 of LageZonenzeit is not 0 or 1"},
        {"TanGrad 1e999", "error: argument 1 of TanGrad is not a number"},
        {"", "error: empty line"},
        {" \t  ", "error: empty line"},
        {"  TagImJahr\t2020   12 31  ", "366"},
        {"DatumText 135", "\"14. Mai\""},
    };
    std::string eingabe;
    for (const auto& z : zeilen) {
        eingabe += z.eingabe;
        eingabe += '\n';
    }
    // Non-finite and huge arguments are numbers: the routines must answer, not fail.
    eingabe += "TanGrad nan\nHoeheUndAzimut inf -inf 1e308\nLageZonenzeit 2020 172 nan 1e308 -1e308 inf 1\n";

    const Lauf lauf = Starte({"astro"}, eingabe);
    EXPECT_EQ(lauf.status, 1);
    const auto aus = Zeilen(lauf.aus);
    // Output lines pair with input lines by position, so the count must be exact before indexing.
    ASSERT_EQ(aus.size(), std::size(zeilen) + 3) << lauf.aus;
    for (std::size_t i = 0; i < std::size(zeilen); ++i) {
        EXPECT_TRUE(aus[i].starts_with(zeilen[i].ausgabe))
            << "input \"" << zeilen[i].eingabe << "\"\n  expected: " << zeilen[i].ausgabe
            << "\n  actual:   " << aus[i];
    }
    for (std::size_t i = std::size(zeilen); i < aus.size(); ++i) {
        EXPECT_FALSE(aus[i].starts_with("error")) << aus[i];
    }
}

TEST(UmbrixCliAstro, AnEndlessLineIsRefusedWithoutTakingTheMemory) {
    // A megabyte of zeros without a line end, then a good line: the long one is an error line, the
    // good one still answers.
    const std::string eingabe = std::string(std::size_t{1} << 20, '\0') + "\nJulianischerTag 1 1 2000\n";
    const Lauf lauf = Starte({"astro"}, eingabe);
    EXPECT_EQ(lauf.status, 1);
    const auto aus = Zeilen(lauf.aus);
    ASSERT_EQ(aus.size(), 2u) << lauf.aus.substr(0, 200);
    EXPECT_EQ(aus[0], "error: line longer than 4096 characters");
    EXPECT_EQ(aus[1], "2451545");
}

TEST(UmbrixCliAstro, GoodInputExitsWithZero) {
    // The last line has no line end and is still answered. Text results are written in double
    // quotes.
    const Lauf lauf = Starte({"astro"}, "JulianischerTag 1 1 2000\nZeitText 3.5\nLichtAufEbene 12 20 47 0 0");
    EXPECT_EQ(lauf.status, 0) << lauf.aus;
    EXPECT_EQ(lauf.aus, "2451545\n\" 14:00\"\n1\n");
    EXPECT_EQ(lauf.fehler, "");
}

TEST(UmbrixCliAstro, SetChangesLanguageAndYear) {
    const struct {
        const char* fall;
        std::vector<std::string> optionen;
        const char* ausgabe;
    } faelle[] = {
        {"defaults: German, leap year 2020", {}, "\"14. Mai\"\n\"29. Feb\"\n"},
        {"English", {"--set", "Sprache=2"}, "\"14. May\"\n\"29. Feb\"\n"},
        {"common year", {"--set=Jahr=2021"}, "\"15. Mai\"\n\"1. Mar\"\n"},
    };
    for (const auto& f : faelle) {
        auto argumente = f.optionen;
        argumente.push_back("astro");
        const Lauf lauf = Starte(argumente, "DatumText 135\nDatumText 60\n");
        EXPECT_EQ(lauf.status, 0) << f.fall << ": " << lauf.fehler;
        EXPECT_EQ(lauf.aus, f.ausgabe) << f.fall;
    }
}

TEST(UmbrixCli, UsageErrorsExitWith2) {
    const struct {
        const char* fall;
        std::vector<std::string> argumente;
        const char* imFehler;
    } faelle[] = {
        {"unknown field", {"--set", "Breitengrad=1", "astro"}, "Breitengrad"},
        {"bad number", {"--set", "Breite=47,2", "astro"}, "47,2"},
        {"bad bool", {"--set", "StundenAn=vielleicht", "astro"}, "StundenAn"},
        {"no equals sign", {"--set", "Breite", "astro"}, "FIELD=VALUE"},
        {"--set without value", {"--set"}, "FIELD=VALUE"},
        {"unknown option", {"--verbose", "astro"}, "--verbose"},
        {"no command", {}, "no command"},
        {"unknown command", {"astronomy"}, "astronomy"},
        {"astro takes no arguments", {"astro", "file.txt"}, "file.txt"},
        {"impossible date", {"today", "--date", "2021-02-29"}, "2021-02-29"},
        {"malformed date", {"today", "--date", "21.6.2020"}, "21.6.2020"},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = Starte(f.argumente, "JulianischerTag 1 1 2000\n");
        EXPECT_EQ(lauf.status, 2) << f.fall;
        EXPECT_EQ(lauf.aus, "") << f.fall;
        // Each error message must name the offending word, so the user can see what was refused.
        EXPECT_NE(lauf.fehler.find(f.imFehler), std::string::npos) << f.fall << ": " << lauf.fehler;
    }
}

// The signatures of every function of the astro command: d number, i integer, b 0/1, with the number
// of results each writes.
struct Signatur {
    const char* name;
    // One character per argument: d for a number, i for an int, b for 0 or 1.
    const char* argumente;
    // The count of blank-separated results in the answer line, as counted by Ergebniszahl.
    int ergebnisse;
};

constexpr Signatur kSignaturen[] = {
    {"JulianischerTag", "iii", 1},
    {"TagImJahr", "iii", 1},
    {"DeklinationUndZeitgleichung", "id", 2},
    {"Schiefentabelle", "i", 46},
    {"DatumText", "i", 1},
    {"ZeitText", "d", 1},
    {"Vorzeichen", "d", 1},
    {"VorzeichenNichtNull", "d", 1},
    {"TanGrad", "d", 1},
    {"Winkel2", "dd", 1},
    {"HoeheUndAzimut", "ddd", 2},
    {"LageZonenzeit", "iiddddb", 4},
    {"LageMittag", "iiddddb", 4},
    {"LageStundenwinkel", "ddddd", 2},
    {"Halbbogen", "dd", 1},
    {"AufUntergang", "iidd", 7},
    {"AufUntergangZonenzeit", "iiddd", 2},
    {"TemporalLage", "iiddd", 4},
    {"TemporalStundenwinkel", "ddd", 2},
    {"BabylonItalienLage", "iidbdd", 4},
    {"Richtungskosinus", "dddd", 1},
    {"Ersatzuhr", "ddd", 4},
    {"LichtAufEbene", "ddddd", 1},
    {"LichtZeit", "dddd", 1},
    {"Kugeldrehung", "ddd", 3},
    {"ZeitZuAzimut", "dii", 1},
};

TEST(UmbrixCli, HelpDocumentsEveryFunction) {
    const Lauf hilfe = Starte({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    for (const char* wort : {"--set", "astro", "today", "Wandabweichung"}) {
        EXPECT_NE(hilfe.aus.find(wort), std::string::npos) << wort;
    }
    const Lauf astro = Starte({"astro", "--help"});
    EXPECT_EQ(astro.status, 0);
    for (const Signatur& s : kSignaturen) {
        // In the help, each function name must start an entry: newline, two blanks, then the name
        // and a blank.
        EXPECT_NE(astro.aus.find("\n  " + std::string(s.name) + ' '), std::string::npos) << s.name;
    }
}

TEST(UmbrixCli, TodayForAGivenDate) {
    const Lauf lauf = Starte({"--set", "Sprache=2", "today", "--date", "2020-06-21"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* teil :
         {"latitude 47.251315", "2020-06-21, day 173 (21. Jun)", "Declination:       23.44"}) {
        EXPECT_NE(lauf.aus.find(teil), std::string::npos) << teil << "\n" << lauf.aus;
    }
}

// Messages of a routine go to stderr under the caption of the configured language.
TEST(UmbrixCliAstro, MessagesGoToStderrInTheLanguage) {
    // South of the tropic in June the sun never stands at azimuth 10 in the afternoon.
    const Lauf deutsch = Starte({"--set", "Breite=10", "astro"}, "ZeitZuAzimut 10 21 6\n");
    // The empty result is still one output line, written as an empty quoted text.
    EXPECT_EQ(deutsch.aus, "\"\"\n");
    EXPECT_TRUE(deutsch.fehler.starts_with("UMBRIX.EXE - Fehler!: Fehler: Az1=")) << deutsch.fehler;
    const Lauf englisch =
        Starte({"--set", "Breite=10", "--set", "Sprache=2", "astro"}, "ZeitZuAzimut 10 21 6\n");
    EXPECT_TRUE(englisch.fehler.starts_with("UMBRIX.EXE - Error!: ")) << englisch.fehler;
}

// ---- The command in-process ----

// Number of blank-separated results, a quoted text counting as one.
int Ergebniszahl(std::string_view zeile) {
    int n = 0;
    bool inText = false;
    bool imWort = false;
    for (char c : zeile) {
        if (c == '"') {
            // Spaces inside quotes do not end a word. Example: "\" 14:00\" 1" opens a text at the
            // quote and counts 1, skips the inner space, then counts 2 at the final 1. Only ' '
            // separates words, not tabs.
            inText = !inText;
        }
        if (c == ' ' && !inText) {
            imWort = false;
        } else if (!imWort) {
            imWort = true;
            ++n;
        }
    }
    return n;
}

// Every function must answer every readable argument, including non-finite and extreme ones, with
// exactly one line of the documented number of results (and must not crash or hang).
TEST(AstroZeile, EveryFunctionAnswersExtremeArguments) {
    // A pool of numbers: signed zeros, overflow edges, infinities, NaN, the smallest subnormal,
    // and a few angles.
    const char* zahlen[] = {"0",      "-0", "1e308", "-1e308", "inf",  "-inf",  "nan",
                            "5e-324", "90", "-90",   "180",    "-180", "47.25", "1e-300"};
    // A pool of ints: both int limits, 0, out-of-range months and days, and the reform year.
    const char* ganze[] = {"-2147483648", "-1", "0", "1", "13", "366", "2147483647", "2020", "1582"};
    const Konfig k = KonfigStart();
    test::RueckfragenAttrappe rueckfragen;
    for (const Signatur& s : kSignaturen) {
        const std::string_view arten = s.argumente;
        // j runs over 14 * 9 = 126 lines per function, and each argument position reads the pools
        // at a different offset, so the values vary across positions.
        for (std::size_t j = 0; j < std::size(zahlen) * std::size(ganze); ++j) {
            std::string zeile = s.name;
            for (std::size_t i = 0; i < arten.size(); ++i) {
                zeile += ' ';
                // For b the value alternates between 0 and 1 with the position and j.
                zeile += arten[i] == 'd'   ? zahlen[(i + j) % std::size(zahlen)]
                         : arten[i] == 'i' ? ganze[(3 * i + j) % std::size(ganze)]
                                           : ((i + j) % 2 ? "1" : "0");
            }
            std::string aus;
            // AstroZeile returns true for a line it accepts and appends the answer to aus. Every
            // readable extreme must be accepted.
            ASSERT_TRUE(AstroZeile(zeile, k, rueckfragen, aus)) << zeile << " -> " << aus;
            ASSERT_TRUE(aus.ends_with('\n')) << zeile;
            aus.pop_back();
            ASSERT_EQ(aus.find('\n'), std::string::npos) << zeile << " -> " << aus;
            EXPECT_EQ(Ergebniszahl(aus), s.ergebnisse) << zeile << " -> " << aus;
        }
    }
}

std::vector<double> Zahlen(const std::string& zeile) {
    std::vector<double> z;
    std::istringstream s(zeile);
    for (std::string wort; s >> wort;) {
        // std::stod throws on a word that is not a number, so only lines with purely numeric
        // results may be passed here.
        z.push_back(std::stod(wort));
    }
    return z;
}

// Arguments reach the routine in the documented order and every result is written in its place; 17
// digits give the double back exactly.
TEST(AstroZeile, ArgumentOrderAndResultOrder) {
    const Konfig k = KonfigStart();
    test::RueckfragenAttrappe rueckfragen;
    const auto lage = [](const Sonnenlage& l) {
        return std::vector<double>{l.hoehe, l.azimut, l.deklination, l.zeitgleichung};
    };
    // Direct calls give the expected values; EXPECT_EQ on the vectors then demands exact equality,
    // which only a round-trip print can give.
    const AufUntergangWahr auf = AufUntergang(2020, 100, -9.59, 47.25);
    const Ersatz ersatz = Ersatzuhr(80, -20, 47.25);
    const Drehung drehung = Kugeldrehung(10, 20, 30);
    const struct {
        const char* zeile;
        std::vector<double> erwartet;
    } faelle[] = {
        {"LageZonenzeit 2020 100 15.5 -15 -9.59 47.25 0",
         lage(LageZonenzeit(2020, 100, 15.5, -15, -9.59, 47.25, false))},
        {"LageZonenzeit 2020 100 15.5 -15 -9.59 47.25 1",
         lage(LageZonenzeit(2020, 100, 15.5, -15, -9.59, 47.25, true))},
        {"LageMittag 2020 100 15.5 -15 -9.59 47.25",
         lage(LageMittag(2020, 100, 15.5, -15, -9.59, 47.25, false))},
        {"LageMittag 2020 100 15.5 -15 -9.59 47.25 1",
         lage(LageMittag(2020, 100, 15.5, -15, -9.59, 47.25, true))},
        {"BabylonItalienLage 2020 100 5 1 -9.59 47.25",
         lage(BabylonItalienLage(2020, 100, 5, true, -9.59, 47.25))},
        {"BabylonItalienLage 2020 100 5 0 -9.59 47.25",
         lage(BabylonItalienLage(2020, 100, 5, false, -9.59, 47.25))},
        {"AufUntergang 2020 100 -9.59 47.25",
         {auf.aufgang, auf.untergang, auf.azimutAufgang, auf.azimutUntergang, auf.deklination,
          double(auf.flags.kannAufgehen), double(auf.flags.kannUntergehen)}},
        {"Ersatzuhr 80 -20 47.25",
         {ersatz.Ersatzbreite, ersatz.Normalenwinkel, ersatz.Drehwinkel, ersatz.Zeitverschiebung}},
        {"Kugeldrehung 10 20 30", {drehung.breite, drehung.winkel, drehung.laenge}},
        {"JulianischerTag 15 10 1582", {JulianischerTag(15, 10, 1582)}},
        {"TagImJahr 2021 3 2", {double(TagImJahr(2021, 3, 2))}},
    };
    for (const auto& f : faelle) {
        std::string aus;
        ASSERT_TRUE(AstroZeile(f.zeile, k, rueckfragen, aus)) << f.zeile << " -> " << aus;
        EXPECT_EQ(Zahlen(aus), f.erwartet) << f.zeile << " -> " << aus;
    }
}

TEST(AstroZeile, OptionalLastArgumentOfLageMittag) {
    const Konfig k = KonfigStart();
    test::RueckfragenAttrappe rueckfragen;
    std::string ohne, mitNull, mitEins;
    AstroZeile("LageMittag 2020 100 15 -15 -9.59 47.25", k, rueckfragen, ohne);
    AstroZeile("LageMittag 2020 100 15 -15 -9.59 47.25 0", k, rueckfragen, mitNull);
    AstroZeile("LageMittag 2020 100 15 -15 -9.59 47.25 1", k, rueckfragen, mitEins);
    // A missing last argument behaves as 0, and 1 changes the result.
    EXPECT_EQ(ohne, mitNull);
    EXPECT_NE(ohne, mitEins);
}

TEST(AstroZeile, NumbersRoundTripExactly) {
    const Konfig k = KonfigStart();
    test::RueckfragenAttrappe rueckfragen;
    std::string aus;
    // Each call appends one line to the same aus.
    AstroZeile("Winkel2 1 1", k, rueckfragen, aus);
    AstroZeile("Vorzeichen -3", k, rueckfragen, aus);
    AstroZeile("Halbbogen 0 0", k, rueckfragen, aus);
    // Whole values print without a fraction or trailing zeros.
    EXPECT_EQ(aus, "45\n-1\n90\n") << "no needless digits";
    aus.clear();
    AstroZeile("Winkel2 1 3", k, rueckfragen, aus);
    // A value with many digits must still read back to the very same double.
    EXPECT_EQ(std::stod(aus), Winkel2(1, 3)) << aus;
}

TEST(AstroBefehl, LastLineWithoutLineFeedAndCarriageReturns) {
    const Konfig k = KonfigStart();
    test::RueckfragenAttrappe rueckfragen;
    std::istringstream ein("TagImJahr 2021 12 31\r\nJulianischerTag 1 1 2000");
    std::ostringstream aus;
    EXPECT_EQ(AstroBefehl(ein, aus, k, rueckfragen), 0);
    // The carriage return is removed, and the last line is read without a line end.
    EXPECT_EQ(aus.str(), "365\n2451545\n");
}

TEST(AstroBefehl, RoutineMessagesReachTheRueckfragen) {
    Konfig k = KonfigStart();
    k.Breite = 10;
    test::RueckfragenAttrappe rueckfragen;
    std::istringstream ein("ZeitZuAzimut 10 21 6\n");
    std::ostringstream aus;
    // A routine's message goes to the Rueckfragen and does not count as a bad line, so the status
    // stays 0.
    EXPECT_EQ(AstroBefehl(ein, aus, k, rueckfragen), 0) << "a routine's message is no bad line";
    EXPECT_EQ(aus.str(), "\"\"\n");
    EXPECT_TRUE(rueckfragen.Enthaelt(Titel::Fehler, "Az1=")) << rueckfragen.Protokoll();
}

// ---- Console messages and options ----

TEST(KonsolenRueckfragen, CaptionInLanguageLineBreaksAndCautiousAnswers) {
    std::ostringstream aus;
    KonsolenRueckfragen englisch(aus, kEnglisch);
    // The "\n\r" pair becomes a single line break in the output.
    englisch.Hinweis(Titel::Warnung, "first\n\rsecond", Symbol::Warnung);
    // Without a preset answer, every question gets the cautious choice: No when only Yes/No is
    // offered, otherwise Cancel. Eingabe returns its default value.
    EXPECT_EQ(englisch.Frage(Titel::Frage, "Save?", Symbol::Frage, Knoepfe::JaNein), Antwort::Nein);
    EXPECT_EQ(englisch.Frage(Titel::Frage, "Go on?", Symbol::Frage, Knoepfe::OkAbbrechen),
              Antwort::Abbrechen);
    EXPECT_EQ(englisch.Frage(Titel::Frage, "Save?", Symbol::Frage, Knoepfe::JaNeinAbbrechen),
              Antwort::Abbrechen);
    EXPECT_EQ(englisch.Eingabe("Title", "Name", "umbrix"), std::optional<std::string>("umbrix"));
    EXPECT_EQ(aus.str(), "UMBRIX.EXE - Warning!: first\nsecond\n"
                         "UMBRIX.EXE - Question: Save? -> No\n"
                         "UMBRIX.EXE - Question: Go on? -> Cancel\n"
                         "UMBRIX.EXE - Question: Save? -> Cancel\n"
                         "Title: Name -> \"umbrix\"\n");

    std::ostringstream deutschAus;
    // Antwortwahl::Ja presets the answer. The caption follows the language, but the answer word
    // stays English.
    KonsolenRueckfragen deutsch(deutschAus, kDeutsch, Antwortwahl::Ja);
    EXPECT_EQ(deutsch.Frage(Titel::Fehler, "Kaputt", Symbol::Fehler, Knoepfe::JaNeinAbbrechen), Antwort::Ja);
    EXPECT_EQ(deutschAus.str(), "UMBRIX.EXE - Fehler!: Kaputt -> Yes\n");
}

Konfig MitOptionen(std::vector<std::string_view> woerter) {
    Optionen o;
    Konfig k = KonfigStart();
    // Both steps are expected to return false for these valid words.
    EXPECT_FALSE(OptionenLesen(woerter, o));
    EXPECT_FALSE(OptionenAnwenden(o, k));
    return k;
}

TEST(OptionenAnwenden, YearRecomputesTheYearTablesButExplicitValuesWin) {
    const Jahrestabellen t1600 = Schiefentabelle(1600);
    // 1600 must give a different obliquity from the start values, or the checks below could pass
    // by chance.
    ASSERT_NE(t1600.Ekliptikschiefe, KonfigStart().Ekliptikschiefe);

    const Konfig nurJahr = MitOptionen({"--set", "Jahr=1600", "astro"});
    EXPECT_EQ(nurJahr.Ekliptikschiefe, t1600.Ekliptikschiefe);
    // Setting Jahr alone recomputes the obliquity and the declination table for that year.
    EXPECT_EQ(nurJahr.Deklinationstabelle, t1600.Deklinationstabelle);

    const Konfig vorher = MitOptionen({"--set", "Ekliptikschiefe=23.5", "--set", "Jahr=1600", "astro"});
    EXPECT_EQ(vorher.Ekliptikschiefe, 23.5);
    const Konfig nachher = MitOptionen({"--set", "Jahr=1600", "--set", "Ekliptikschiefe=23.5", "astro"});
    // An explicit Ekliptikschiefe wins over the recomputed value, whether it comes before or after
    // Jahr.
    EXPECT_EQ(nachher.Ekliptikschiefe, 23.5);

    const Konfig ohneJahr = MitOptionen({"--set", "Breite=10", "astro"});
    // Without Jahr, the year tables keep their start values.
    EXPECT_EQ(ohneJahr.Ekliptikschiefe, KonfigStart().Ekliptikschiefe);
}

} // namespace
} // namespace umbrix
