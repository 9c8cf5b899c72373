/*
 * Checks the manual-page generation, end to end. HilfeGliedern splits a --help text into typed
 * blocks, and TroffText escapes text for troff. GenannteOptionen picks out the option words a help
 * text names. HandbuchSeite renders the pages built by CliHandbuch and UmbrixHandbuch. The page
 * tests tie these together: every option that GenannteOptionen finds in a help text must appear,
 * in escaped form, on the rendered page.
 */
#include "app/programmhilfe.h"
#include "cli/cli_handbuch.h"
#include "cli/handbuch.h"
#include "cli/optionen.h"
#include "cli/plot_befehl.h"
#include "cli/programm.h"
#include "config/konfig_felder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using Art = Hilfeblock::Art;

TEST(Handbuch, HelpTextsSplitIntoUsageEntriesAndText) {
    // The input covers each kind of block. A "Usage:" line and its continuation form one Aufruf
    // block that keeps its newline. Running text is joined with spaces, and "--not" in mid-line
    // stays text. An indented label, a wide gap and then text, as in "--opt FILE   what it does",
    // makes an Eintrag. So does a label whose text starts on the next line, or one at the left
    // margin. The blank line yields an Absatz, and indented lines without a gap merge into one
    // Eingerueckt block.
    const std::vector<Hilfeblock> b = HilfeGliedern("Usage: prog [--a] CMD\n"
                                                    "            [--b]\n"
                                                    "Running text that goes\n"
                                                    "on here; --not an entry\n"
                                                    "  --opt FILE   what it does,\n"
                                                    "               continued\n"
                                                    "  cmd [--x]\n"
                                                    "      -> result\n"
                                                    "--out FILE  at the margin\n"
                                                    "            continued\n"
                                                    "\n"
                                                    "Fields:\n"
                                                    "  Breite Laenge\n"
                                                    "  Jahr\n");
    const std::vector<Hilfeblock> erwartet = {
        {Art::Aufruf, "", "Usage: prog [--a] CMD\n            [--b]"},
        {Art::Text, "", "Running text that goes on here; --not an entry"},
        {Art::Eintrag, "--opt FILE", "what it does, continued"},
        {Art::Eintrag, "cmd [--x]", "-> result"},
        {Art::Eintrag, "--out FILE", "at the margin continued"},
        {Art::Absatz, "", ""},
        {Art::Text, "", "Fields:"},
        {Art::Eingerueckt, "", "Breite Laenge Jahr"},
    };
    // ASSERT rather than EXPECT, so the loop below never indexes past the shorter vector.
    ASSERT_EQ(b.size(), erwartet.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Tags each failure with the block index, so a mismatch names the block it came from.
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i].art, erwartet[i].art);
        EXPECT_EQ(b[i].marke, erwartet[i].marke);
        EXPECT_EQ(b[i].text, erwartet[i].text);
    }
}

TEST(Handbuch, TroffTextEscapesWhatTroffWouldRead) {
    const struct {
        const char* text;
        const char* troff;
    } faelle[] = {
        {"--out FILE", "\\-\\-out FILE"},
        {".plt files", "\\&.plt files"},
        {"'quoted' start", "\\&'quoted' start"},
        {"a\\b", "a\\eb"},
        {"in the middle . and '", "in the middle . and '"},
    };
    // Hyphens always become "\-". A leading '.' or '\'' gets "\&" so troff does not read the line
    // as a request. A backslash becomes "\e". A '.' or '\'' in mid-text is left alone.
    for (const auto& f : faelle) {
        EXPECT_EQ(TroffText(f.text), f.troff) << f.text;
    }
}

// Every option that a --help text names is on the manual page, and every command has its section.
TEST(Handbuch, PagesListEveryOptionOfTheHelp) {
    // Fixed version and date strings make the .TH header checkable: name upper-cased with "-"
    // escaped, section 1, the date, then "Umbrix" and the version.
    const std::string cli = HandbuchSeite(CliHandbuch("1.2.3", "2030-01-02"));
    EXPECT_TRUE(cli.starts_with(".TH UMBRIX\\-CLI 1 \"2030-01-02\" \"Umbrix 1.2.3\""));
    EXPECT_NE(cli.find(".SH NAME\numbrix\\-cli \\- "), std::string::npos);
    std::vector<std::string> hilfen = {Hilfe()};
    // Each command must have its own .SS subsection, and its help joins the list whose options are
    // checked below.
    for (const Befehlshilfe& b : Befehle()) {
        EXPECT_NE(cli.find(".SS " + std::string(b.name) + '\n'), std::string::npos) << b.name;
        hilfen.push_back(b.hilfe());
    }
    std::size_t optionen = 0;
    for (const std::string& h : hilfen) {
        for (const std::string& o : GenannteOptionen(h)) {
            // The page holds troff text, so the option is searched for in its escaped form.
            EXPECT_NE(cli.find(TroffText(o)), std::string::npos) << o;
            ++optionen;
        }
    }
    for (const KonfigFeld& f : KonfigFelder()) {
        // A leading space ties the match to the start of a word, so one field name cannot match
        // inside a longer one.
        EXPECT_NE(cli.find(' ' + TroffText(f.name)), std::string::npos) << f.name;
    }
    // Guards against GenannteOptionen returning nothing, which would let the loop above pass
    // without checking anything.
    EXPECT_GT(optionen, 50U);

    const std::string app = HandbuchSeite(UmbrixHandbuch("1.2.3", "2030-01-02"));
    EXPECT_NE(app.find("\\fBumbrix\\fR [FILE.umx]"), std::string::npos) << app;
    for (const std::string& o : GenannteOptionen(UmbrixHilfe())) {
        EXPECT_NE(app.find(TroffText(o)), std::string::npos) << o;
    }
}

TEST(Handbuch, OptionsAreTheWordsThatStartWithTwoHyphens) {
    // "--out" appears twice but is listed once, in order of first appearance. Trailing "," and ";"
    // are not part of the option. "a--b" does not start with the hyphens, and "--" alone is no
    // option.
    EXPECT_EQ(GenannteOptionen("use --out F, --points-all; --out again, not a--b or -- alone"),
              (std::vector<std::string>{"--out", "--points-all"}));
    // The plot help must name each of these options, so a text edit that drops one fails here.
    const std::vector<std::string> plot = GenannteOptionen(PlotHilfe());
    for (const char* o : {"--out", "--points", "--points-all", "--size", "--foot", "--text", "--zoom",
                          "--grid", "--a3", "--table", "--pen-width"}) {
        EXPECT_NE(std::find(plot.begin(), plot.end(), o), plot.end()) << o;
    }
}

} // namespace
} // namespace umbrix
