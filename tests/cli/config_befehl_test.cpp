#include "cli/cli_lauf.h"
#include "cli/config_befehl.h"
#include "cli/optionen.h"
#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "lang/sprache.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Lauf;
using test::Starte;
using test::TempOrdner;

const std::string kGolden = std::string(UMBRIX_TEST_DATA) + "/umx_standard.ini";

std::vector<std::string> GoldenZeilen() {
    return ZeilenLesen(kGolden).value_or(std::vector<std::string>{});
}

// ---- --config ----

TEST(UmbrixCliConfig, FaultyFileAsksOnStderrAndTheAnswerDecides) {
    const struct {
        const char* fall;
        std::vector<std::string> antwort;
        const char* erwartet; // standard error
        bool korrigiert;
        bool sicherungBlockiert = false; // a folder "umx_ini.bak" that cannot be replaced
    } faelle[] = {
        {"no option answers No",
         {},
         "UMBRIX.EXE - Problem!: bad.umx : line 12\n"
         "Die Datei ist fehlerhaft und muss korrigiert \n"
         "werden. Korrektur jetzt durchführen ? -> No\n",
         false},
        {"--no",
         {"--no"},
         "UMBRIX.EXE - Problem!: bad.umx : line 12\n"
         "Die Datei ist fehlerhaft und muss korrigiert \n"
         "werden. Korrektur jetzt durchführen ? -> No\n",
         false},
        {"--yes moves the file aside and writes the defaults",
         {"--yes"},
         "UMBRIX.EXE - Problem!: bad.umx : line 12\n"
         "Die Datei ist fehlerhaft und muss korrigiert \n"
         "werden. Korrektur jetzt durchführen ? -> Yes\n"
         "UMBRIX.EXE - Information!: Das alte UMX.INI ist unter dem Namen UMX_INI.BAK gespeichert.\n",
         true},
        {"--yes without a possible backup leaves the file alone",
         {"--yes"},
         "UMBRIX.EXE - Problem!: bad.umx : line 12\n"
         "Die Datei ist fehlerhaft und muss korrigiert \n"
         "werden. Korrektur jetzt durchführen ? -> Yes\n"
         "UMBRIX.EXE - Information!: Von UMX.INI konnte keine Sicherungsdatei angelegt werden!\n",
         false,
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempOrdner ordner;
        const auto pfad = ordner / "bad.umx";
        auto zeilen = GoldenZeilen();
        ASSERT_GT(zeilen.size(), 12u);
        zeilen[11] = "25"; // first hour beyond 24
        ASSERT_TRUE(ZeilenSchreiben(pfad, zeilen));
        const std::string alt = DateiInhalt(pfad);
        if (f.sicherungBlockiert) {
            std::filesystem::create_directories(ordner / "umx_ini.bak" / "x");
        }

        auto argumente = f.antwort;
        argumente.insert(argumente.end(), {"--config", pfad.string(), "today", "--date", "2024-06-21"});
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.status, 0);
        EXPECT_NE(lauf.aus.find("2024-06-21"), std::string::npos) << "the command runs all the same";
        // The success message of the rewrite names the full path; compare up to it.
        EXPECT_EQ(lauf.fehler.substr(0, std::string(f.erwartet).size()), f.erwartet);
        if (f.korrigiert) {
            EXPECT_EQ(DateiInhalt(pfad), DateiInhalt(kGolden));
            EXPECT_EQ(DateiInhalt(ordner / "umx_ini.bak"), alt);
            EXPECT_NE(lauf.fehler.find(pfad.string() + "   gespeichert!"), std::string::npos) << lauf.fehler;
        } else {
            EXPECT_EQ(DateiInhalt(pfad), alt) << "the file stays as it was";
            EXPECT_EQ(std::filesystem::exists(ordner / "umx_ini.bak"), f.sicherungBlockiert);
        }
        if (!f.korrigiert && !f.sicherungBlockiert) {
            EXPECT_EQ(lauf.fehler, f.erwartet);
        }
    }
}

TEST(UmbrixCliConfig, DefaultsWrittenAreTheGoldenFile) {
    TempOrdner ordner;
    const auto aus = ordner / "standard.umx";
    const Lauf lauf = Starte({"config", "--out", aus.string()});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, "UMBRIX.EXE - Information!: " + aus.string() + "   gespeichert!\n");
    EXPECT_EQ(DateiInhalt(aus), DateiInhalt(kGolden));
}

TEST(UmbrixCliConfig, DialDataFileReadAndWrittenBackIsUnchanged) {
    Konfig k = KonfigStart();
    k.Jahr = 2031;
    k.Breite = -33.868;
    k.Uhrtyp = 'q';
    k.Quadrantart = 2;
    k.Stiftfarben[5] = {1, 2, 3};
    k.EigeneDatumslinien = {"01/05    ( 1. Mai )", "24/12    ( 24. Dezember )"};
    k.Sprache = kEnglisch;
    k.HabermelZeiger = 3.5;
    TempOrdner ordner;
    test::RueckfragenAttrappe rf;
    ASSERT_TRUE(EinstellungenSpeichern(k, ordner / "ein.umx", rf));

    const Lauf lauf = Starte(
        {"--config=" + (ordner / "ein.umx").string(), "config", "--out=" + (ordner / "aus.umx").string()});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "UMBRIX.EXE - Information!: " + (ordner / "aus.umx").string() + "   saved!\n")
        << "the file's language applies after reading it";
    EXPECT_EQ(DateiInhalt(ordner / "aus.umx"), DateiInhalt(ordner / "ein.umx"));
}

// --config first, then every --set, then --lang, whatever their order on the command line.
TEST(UmbrixCliConfig, OrderConfigThenSetThenLang) {
    TempOrdner ordner;
    auto zeilen = GoldenZeilen();
    zeilen[1] = " 33.500000;       47.25";
    zeilen[13] = "Ennnn";
    const std::string englisch = (ordner / "englisch.umx").string();
    ASSERT_TRUE(ZeilenSchreiben(englisch, zeilen));

    const struct {
        const char* fall;
        std::vector<std::string> optionen;
        const char* breite;  // line 1 written
        const char* sprache; // line 13 written
    } faelle[] = {
        {"the file", {"--config", englisch}, " 33.500000;       47.25", "Ennnn"},
        {"--set after --config",
         {"--set", "Breite=10", "--set", "Sprache=1", "--config", englisch},
         " 10.000000;       47.25",
         "Dnnnn"},
        {"--lang after --set", {"--lang", "en", "--set", "Sprache=1"}, " 47.251315;       47.25", "Ennnn"},
        {"--lang after --config", {"--lang=de", "--config", englisch}, " 33.500000;       47.25", "Dnnnn"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto aus = ordner / "aus.umx";
        auto argumente = f.optionen;
        argumente.insert(argumente.end(), {"config", "--out", aus.string()});
        const Lauf lauf = Starte(argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto geschrieben = ZeilenLesen(aus).value_or(std::vector<std::string>(20));
        ASSERT_GT(geschrieben.size(), 13u);
        EXPECT_EQ(geschrieben[1], f.breite);
        EXPECT_EQ(geschrieben[13], f.sprache);
    }
}

TEST(UmbrixCliConfig, LangChangesTheLanguageOfMessages) {
    TempOrdner ordner;
    const std::string ziel = (ordner / "fehlt" / "aus.umx").string();
    const struct {
        const char* sprache;
        const char* titel;
        const char* text;
    } faelle[] = {
        {"de", "UMBRIX.EXE - Fehler!", "INI-Datei konnte nicht gespeichert werden! (Schreibgeschützt?)"},
        {"en", "UMBRIX.EXE - Error!", "Could not save INI-file! (Write-protection?)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        const Lauf lauf = Starte({"--lang", f.sprache, "config", "--out", ziel});
        EXPECT_EQ(lauf.status, 1) << "the file could not be written";
        const std::string erwartet = std::string(f.titel) + ": " + ziel + " :\n" + f.text + "\n";
        EXPECT_EQ(lauf.fehler.substr(0, erwartet.size()), erwartet);
    }
}

TEST(UmbrixCliConfig, UsageErrorsExitWith2) {
    TempOrdner ordner;
    const struct {
        const char* fall;
        std::vector<std::string> argumente;
        std::string imFehler;
    } faelle[] = {
        {"--config without a file", {"--config"}, "--config expects a file"},
        {"--config= without a file", {"--config=", "today"}, "--config expects a file"},
        {"--config of a missing file", {"--config", (ordner / "fehlt.umx").string(), "today"}, "fehlt.umx"},
        {"--config of an endless device", {"--config", "/dev/zero", "today"}, "/dev/zero: larger than 4 MB"},
        {"--lang without a language", {"--lang"}, "de or en"},
        {"--lang of another language", {"--lang", "fr", "today"}, "\"fr\""},
        {"config without words", {"config"}, "--out FILE or --dir"},
        {"config --out without a file", {"config", "--out"}, "\"--out\""},
        {"config with both", {"config", "--out", "x.umx", "--dir"}, "--out FILE or --dir"},
        {"config with another word", {"config", "--print"}, "--print"},
    };
    for (const auto& f : faelle) {
        const Lauf lauf = Starte(f.argumente);
        EXPECT_EQ(lauf.status, 2) << f.fall;
        EXPECT_EQ(lauf.aus, "") << f.fall;
        EXPECT_NE(lauf.fehler.find(f.imFehler), std::string::npos) << f.fall << ": " << lauf.fehler;
    }
}

// config --out replaces only regular files; a pipe is written into while someone reads it.
TEST(UmbrixCliConfig, OutReplacesOnlyRegularFiles) {
    TempOrdner ordner;
    const auto pipe = ordner / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(ordner / "ordner");
    const struct {
        const char* fall;
        std::filesystem::path ziel;
        std::filesystem::file_type danach;
        const char* grund;
    } faelle[] = {
        {"a pipe nobody reads", pipe, std::filesystem::file_type::fifo, "no process reads from this pipe"},
        {"a folder", ordner / "ordner", std::filesystem::file_type::directory, "not a regular file"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Lauf lauf = Starte({"config", "--out", f.ziel.string()});
        EXPECT_EQ(lauf.status, 1);
        EXPECT_NE(lauf.fehler.find(f.grund), std::string::npos) << lauf.fehler;
        EXPECT_EQ(std::filesystem::symlink_status(f.ziel).type(), f.danach);
    }
    const Lauf stdout_ = Starte({"config", "--out", "/dev/stdout"});
    EXPECT_EQ(stdout_.status, 0) << stdout_.fehler;
    EXPECT_EQ(stdout_.aus, DateiInhalt(kGolden)) << "written through to the pipe of standard output";
}

TEST(UmbrixCliConfig, HelpNamesTheOptionsAndTheCommand) {
    const Lauf hilfe = Starte({"--help"});
    for (const char* wort :
         {"--config FILE", "--lang de|en", "--yes, --no", "config --out FILE", "  sun --date",
          "  table --kind", "  plot --out", "  convert IN.plt", "  astro", "  today"}) {
        EXPECT_NE(hilfe.aus.find(wort), std::string::npos) << wort;
    }
    const Lauf config = Starte({"config", "--help"});
    EXPECT_EQ(config.status, 0);
    EXPECT_NE(config.aus.find("--dir"), std::string::npos) << config.aus;
}

// The build folder is writable, so the program directory is the folder of the executable.
TEST(UmbrixCliConfig, DirNamesTheProgramDirectory) {
    const Lauf lauf = Starte({"config", "--dir"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    ASSERT_TRUE(lauf.aus.ends_with('\n'));
    const std::filesystem::path ordner = lauf.aus.substr(0, lauf.aus.size() - 1);
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::equivalent(ordner, std::filesystem::path(UMBRIX_CLI).parent_path(), ec))
        << ordner;
}

TEST(BenutzerKonfigordner, XdgConfigHomeThenHome) {
    const struct {
        const char* fall;
        const char* xdg;
        const char* home;
        const char* erwartet;
    } faelle[] = {
        {"XDG_CONFIG_HOME wins", "/x/conf", "/home/u", "/x/conf/umbrix"},
        {"unset XDG_CONFIG_HOME", nullptr, "/home/u", "/home/u/.config/umbrix"},
        {"empty XDG_CONFIG_HOME", "", "/home/u", "/home/u/.config/umbrix"},
        {"relative XDG_CONFIG_HOME is ignored", "conf", "/home/u", "/home/u/.config/umbrix"},
        {"neither", nullptr, nullptr, ""},
        {"empty HOME", nullptr, "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(BenutzerKonfigordner(f.xdg, f.home), std::filesystem::path(f.erwartet)) << f.fall;
    }
}

} // namespace
} // namespace umbrix
