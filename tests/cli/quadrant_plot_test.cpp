// umbrix-cli plot for the quadrant and Sawyer dials, end to end: every output format, the point
// list, and no site or parameter at the ends of its range (or beyond) that makes a run hang, crash
// or write a number that is not finite.
#include "cli/cli_lauf.h"
#include "support/temp_ordner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Starte;

// Returns false as soon as any spelling of NaN or infinity appears anywhere in the text.
bool Endlich(const std::string& inhalt) {
    for (const char* wort : {"nan", "NaN", "inf", "Inf"}) {
        if (inhalt.find(wort) != std::string::npos) {
            return false;
        }
    }
    return true;
}

// name gives file names and picks the case list by kind. setzen holds the arguments that select
// the kind, and plotanfang is the exact start expected of its HPGL file, including the IW window
// where one is given.
struct Art {
    const char* name;
    std::vector<std::string> setzen;
    const char* plotanfang;
};

// A function-local static, built on first call, so every test shares one table by reference.
const std::vector<Art>& Arten() {
    static const std::vector<Art> arten{
        {"sawyer", {"--set", "Uhrtyp=w"}, "IN;VS 1;PA;IW 0 0 16400 10480;"},
        {"kalender", {"--set", "Uhrtyp=q"}, "IN;VS 1;PA;"},
        {"zodiak", {"--set", "Uhrtyp=q", "--set", "Datumsskala=1"}, "IN;VS 1;PA;"},
        {"gunter",
         {"--set", "Uhrtyp=q", "--set", "Datumsskala=2", "--set", "MitAzimut=j"},
         "IN;VS 1;PA;IW 0 0 16400 11480;"},
        {"habermel1",
         {"--set", "Uhrtyp=q", "--set", "Quadrantart=1", "--set", "HabermelZeiger=39.6", "--set",
          "Scheibendurchmesser=120"},
         "IN;VS 1;PA;IW 0 0 16157 11038;"},
        {"habermel2",
         {"--set", "Uhrtyp=q", "--set", "Quadrantart=2", "--set", "HabermelZeiger=23", "--set",
          "Scheibendurchmesser=120"},
         "IN;VS 1;PA;IW 0 0 16157 11038;"},
    };
    return arten;
}

TEST(UmbrixCliQuadrant, DrawsIntoEveryFormatAndListsItsPoints) {
    test::TempOrdner ordner;
    for (const Art& art : Arten()) {
        // The expected first bytes for each extension. Only the plt entry depends on the kind.
        for (const auto& [endung, anfang] :
             std::vector<std::pair<std::string, std::string>>{{"png", "\x89PNG"},
                                                              {"svg", "<?xml"},
                                                              {"pdf", "%PDF"},
                                                              {"plt", art.plotanfang},
                                                              {"dxf", "0\r\nSECTION"}}) {
            const std::string pfad = (ordner / (std::string(art.name) + "." + endung)).string();
            std::vector<std::string> argumente = art.setzen;
            // Every kind is drawn for the same site at latitude 48, so the expected HPGL windows
            // stay fixed.
            argumente.insert(argumente.end(),
                             {"--set", "Breite=48", "plot", "--out", pfad, "--size", "800x550"});
            const auto lauf = Starte(argumente);
            EXPECT_EQ(lauf.status, 0) << pfad << ": " << lauf.fehler;
            const std::string inhalt = DateiInhalt(pfad);
            // Starts-with check: the file must begin with the signature of its format.
            EXPECT_EQ(inhalt.rfind(anfang, 0), 0u) << pfad;
            EXPECT_GT(inhalt.size(), 1000u) << pfad;
        }
        const std::string csv = (ordner / (std::string(art.name) + ".csv")).string();
        std::vector<std::string> argumente = art.setzen;
        argumente.insert(argumente.end(), {"--set", "Breite=48", "plot", "--points", csv});
        const auto lauf = Starte(argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string inhalt = DateiInhalt(csv);
        EXPECT_EQ(inhalt.rfind("family,label,day,declination_deg,time_h,x_mm,y_mm\n", 0), 0u);
        // Each kind's list must include the 12 o'clock hour line and at least one date line.
        EXPECT_NE(inhalt.find("\nhour,12,"), std::string::npos) << art.name;
        EXPECT_NE(inhalt.find("\ndate,"), std::string::npos) << art.name;
    }
}

// Each out-of-range field must stop the run with status 2. The list goes to /dev/null, so even a
// run that passed wrongly would leave no file behind.
TEST(UmbrixCliQuadrant, ValuesBeyondTheirRangeAreRefused) {
    for (const char* falsch :
         {"QuadrantGroesse=79", "QuadrantGroesse=201", "Datumsskala=3", "SawyerArt=5", "SawyerDatumslinien=0",
          "SawyerDatumslinien=4", "DatumslinienZentrum=901", "StundenlinienWinkel=0.5", "Gnomonhoehe=nan"}) {
        const auto lauf = Starte({"--set", "Uhrtyp=w", "--set", falsch, "plot", "--points", "/dev/null"});
        EXPECT_EQ(lauf.status, 2) << falsch;
    }
    // The Habermel and quadrant fields are checked with Quadrantart=1 selected, so they are read
    // by a kind that uses them.
    for (const char* falsch : {"HabermelZeiger=0.9", "HabermelZeiger=101", "Scheibendurchmesser=-1",
                               "Quadrantart=10", "Datumslinienwahl=4", "Breite=90.1"}) {
        const auto lauf = Starte({"--set", "Uhrtyp=q", "--set", "Quadrantart=1", "--set", falsch, "plot",
                                  "--points", "/dev/null"});
        EXPECT_EQ(lauf.status, 2) << falsch;
    }
}

TEST(UmbrixCliQuadrant, EverySiteAndRangeEndDrawsOrSaysWhy) {
    test::TempOrdner ordner;
    std::vector<std::vector<std::string>> breiten;
    // Latitudes include the equator, about 23.4, 29, about 66.5 and 89, each in both hemispheres.
    for (const char* breite : {"0", "23.4", "-23.4", "29", "-29", "66.5", "-66.5", "89", "-89"}) {
        breiten.push_back({"--set", std::string("Breite=") + breite});
    }
    // Each kind with the fields it reads at the ends of their ranges, at a northern or southern site.
    const auto enden = [](std::initializer_list<const char*> felder, const char* breite) {
        std::vector<std::vector<std::string>> e;
        for (const char* feld : felder) {
            e.push_back({"--set", breite, "--set", feld});
        }
        return e;
    };
    std::vector<std::vector<std::string>> sawyer = breiten;
    for (auto& e : enden({"Gnomonhoehe=5", "Gnomonhoehe=200", "StundenlinienWinkel=1",
                          "StundenlinienWinkel=15", "DatumslinienZentrum=0", "DatumslinienZentrum=900",
                          "SawyerArt=1", "SawyerArt=2", "SawyerArt=4", "SawyerDatumslinien=3", "Zoom=0.001",
                          "Zoom=1000", "ZylStundenTakt=3", "Laenge=-180", "Jahr=1500", "Jahr=2500"},
                         "Breite=52")) {
        sawyer.push_back(e);
    }
    // One extra southern case combining SawyerArt=3 with two date lines.
    sawyer.push_back({"--set", "Breite=-45", "--set", "SawyerArt=3", "--set", "SawyerDatumslinien=2"});
    std::vector<std::vector<std::string>> quadrant = breiten;
    // Each latitude is also run a second time with the altitude temporal lines switched on.
    for (const auto& b : breiten) {
        quadrant.push_back(b);
        quadrant.back().insert(quadrant.back().end(), {"--set", "HoehenTemporallinien=j"});
    }
    for (auto& e : enden({"QuadrantGroesse=80", "QuadrantGroesse=200", "ZylStundeVon=0", "ZylStundeBis=24",
                          "ZylStundeVon=24", "ZylStundenTakt=3", "HoehenTemporalBis=0", "Zonenzeit=j",
                          "QuadrantZeitgleichung=j", "GanzjahrQuadrant=j", "JuniAussen=j",
                          "QuadrantGespiegelt=j", "Laenge=-180", "Jahr=1500", "Jahr=2500"},
                         "Breite=-35")) {
        quadrant.push_back(e);
    }
    std::vector<std::vector<std::string>> habermel = breiten;
    for (auto& e :
         enden({"HabermelZeiger=1", "HabermelZeiger=100", "Scheibendurchmesser=0", "Scheibendurchmesser=30",
                "Scheibendurchmesser=200", "Scheibendurchmesser=100000", "ZylStundenTakt=3", "Zonenzeit=j",
                "MitZeitgleichung=j", "Datumslinienwahl=1", "Datumslinienwahl=2", "Datumslinienwahl=3",
                "Laenge=-180", "Jahr=1500", "Jahr=2500"},
               "Breite=60")) {
        habermel.push_back(e);
    }
    // One extra case at latitude 66 with the largest pointer value and the equation of time.
    habermel.push_back({"--set", "Breite=66", "--set", "MitZeitgleichung=j", "--set", "HabermelZeiger=100"});
    int n = 0;
    for (const Art& art : Arten()) {
        const std::string kind = art.name;
        // Sawyer cases go to "sawyer", both Habermel kinds share the habermel list, and the
        // remaining quadrant kinds use the quadrant list.
        for (const auto& e : kind == "sawyer" ? sawyer : kind.starts_with("habermel") ? habermel : quadrant) {
            std::string name = std::string(art.name) + " ";
            // Uses the values at odd indices, skipping each "--set", to label failures with the
            // settings of that run.
            for (std::size_t i = 1; i < e.size(); i += 2) {
                name += e[i] + " ";
            }
            const std::string plt = (ordner / (std::to_string(n) + ".plt")).string();
            const std::string csv = (ordner / (std::to_string(n++) + ".csv")).string();
            std::vector<std::string> argumente = art.setzen;
            argumente.insert(argumente.end(), e.begin(), e.end());
            argumente.insert(argumente.end(), {"plot", "--out", plt, "--points", csv});
            const auto lauf = Starte(argumente);
            // A status-2 refusal worded like the parameter page is accepted: that case is judged
            // invalid input, not a failure.
            if (lauf.status == 2 && lauf.fehler.find("on the page of this dial kind") != std::string::npos) {
                continue; // refused as the parameter page refuses it
            }
            // Status 1 is accepted only with the "not constructed" message for a latitude where
            // the dial cannot be drawn.
            if (lauf.status == 1) {
                // No dial at this latitude: the message, and no point list.
                EXPECT_NE(lauf.fehler.find("not constructed"), std::string::npos) << name << lauf.fehler;
                continue;
            }
            // ASSERT stops the case here, so the finiteness checks never read files from a failed
            // run.
            ASSERT_EQ(lauf.status, 0) << name << lauf.fehler;
            // Both the plot file and the point list must be free of NaN and infinite values.
            EXPECT_TRUE(Endlich(DateiInhalt(plt))) << name;
            EXPECT_TRUE(Endlich(DateiInhalt(csv))) << name;
        }
    }
}

} // namespace
} // namespace umbrix
