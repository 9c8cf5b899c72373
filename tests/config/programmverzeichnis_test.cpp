/*
 * Checks where the settings live. Programmverzeichnis takes the program folder, the per-user
 * folder, an optional error string and a writability probe. The tests show it choosing the program
 * folder when an umx.ini is there or the probe says the folder is writable. With a share/umbrix
 * folder beside the parent of bin it keeps the per-user folder unless umx.ini exists, and with an
 * empty program path it also takes the per-user folder. The per-user folder is created only when
 * chosen, and a failure to create it is reported in the error string. OrdnerBeschreibbar is the
 * real probe: it writes a file and removes it again.
 */
#include "config/programmverzeichnis.h"
#include "support/temp_ordner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace umbrix {
namespace {

using test::TempOrdner;

// The choice itself, with the writability check injected so that it means the same for root.
TEST(Programmverzeichnis, ProgramFolderWhenUmxIniIsThereOrItIsWritable) {
    // Only a read-only folder without umx.ini sends the settings to the per-user folder. An
    // existing umx.ini wins even in a read-only folder.
    const struct {
        const char* fall;
        bool umxIni;
        bool beschreibbar;
        bool programmordner; // expected: the program folder (else the per-user folder)
    } faelle[] = {
        {"writable, no umx.ini", false, true, true},
        {"writable, with umx.ini", true, true, true},
        {"read-only, with umx.ini", true, false, true},
        {"read-only, no umx.ini", false, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempOrdner ordner;
        const auto programm = ordner / "bin";
        const auto benutzer = ordner / "home" / ".config" / "umbrix";
        std::filesystem::create_directories(programm);
        if (f.umxIni) {
            std::ofstream(programm / "umx.ini") << "2020\r\n";
        }
        std::filesystem::path geprueft;
        std::string fehler;
        // The probe records the path it was asked about. Without umx.ini it must have been asked
        // about the program folder itself.
        const auto gewaehlt = Programmverzeichnis(programm, benutzer, &fehler, [&](const auto& p) {
            geprueft = p;
            return f.beschreibbar;
        });
        EXPECT_EQ(gewaehlt, f.programmordner ? programm : benutzer);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(std::filesystem::is_directory(benutzer), !f.programmordner)
            << "the per-user folder is created when it is chosen, and only then";
        if (!f.umxIni) {
            EXPECT_EQ(geprueft, programm);
        }
    }
}

// A program installed from the package (bin/ beside share/umbrix) never writes its settings into the
// system's bin folder, even as root.
TEST(Programmverzeichnis, InstalledProgramKeepsSettingsPerUser) {
    TempOrdner ordner;
    const auto programm = ordner / "usr" / "bin";
    const auto benutzer = ordner / "home" / ".config" / "umbrix";
    std::filesystem::create_directories(programm);
    std::filesystem::create_directories(ordner / "usr" / "share" / "umbrix");
    std::string fehler;
    // The probe answers writable, yet the per-user folder is chosen, because usr/share/umbrix
    // beside usr/bin marks an installed program.
    EXPECT_EQ(Programmverzeichnis(programm, benutzer, &fehler, [](const auto&) { return true; }), benutzer);
    std::ofstream(programm / "umx.ini") << "2020\r\n";
    EXPECT_EQ(Programmverzeichnis(programm, benutzer, &fehler, [](const auto&) { return true; }), programm)
        << "a settings file put there on purpose is still used";
}

// "datei" is a regular file, so datei/umbrix cannot be created. The path is still returned, and
// the error string must name it.
TEST(Programmverzeichnis, PerUserFolderThatCannotBeCreatedIsReported) {
    TempOrdner ordner;
    std::ofstream(ordner / "datei") << "x";
    std::string fehler;
    const auto gewaehlt = Programmverzeichnis(ordner / "bin", ordner / "datei" / "umbrix", &fehler,
                                              [](const auto&) { return false; });
    EXPECT_EQ(gewaehlt, ordner / "datei" / "umbrix");
    EXPECT_NE(fehler.find("datei"), std::string::npos) << fehler;
}

TEST(Programmverzeichnis, UnknownProgramFolderIsNotTheWorkingDirectory) {
    TempOrdner ordner;
    // An empty program path with a probe that answers writable still yields the per-user folder,
    // and that folder is created.
    const auto gewaehlt =
        Programmverzeichnis({}, ordner / "umbrix", nullptr, [](const auto&) { return true; });
    EXPECT_EQ(gewaehlt, ordner / "umbrix");
    EXPECT_TRUE(std::filesystem::is_directory(ordner / "umbrix"));
}

// The real check: it must try, not guess from permission bits.
TEST(OrdnerBeschreibbar, TriesToCreateAFile) {
    TempOrdner ordner;
    EXPECT_TRUE(OrdnerBeschreibbar(ordner.pfad()));
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad())) << "the probe file is removed";
    EXPECT_FALSE(OrdnerBeschreibbar(ordner / "fehlt"));
    std::ofstream(ordner / "datei") << "x";
    EXPECT_FALSE(OrdnerBeschreibbar(ordner / "datei")) << "a file is no folder";

    // Root can write into a folder without write permission, so the read-only rows would not fail
    // and are skipped.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may create files in a read-only folder, so that row cannot fail here";
    }
    const auto nurLesen = ordner / "nur-lesen";
    std::filesystem::create_directories(nurLesen);
    std::filesystem::permissions(nurLesen,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(OrdnerBeschreibbar(nurLesen));
    // In the read-only folder with no umx.ini, the two-argument form falls back to the per-user
    // folder.
    EXPECT_EQ(Programmverzeichnis(nurLesen, ordner / "benutzer"), ordner / "benutzer");
    std::filesystem::permissions(nurLesen, std::filesystem::perms::owner_all);
}

} // namespace
} // namespace umbrix
