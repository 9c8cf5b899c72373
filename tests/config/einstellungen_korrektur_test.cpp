// Correcting a faulty settings or dial data file: the backup comes first, and without one nothing
// is rewritten.
#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace umbrix {
namespace {

using test::Bytes;
using test::RueckfragenAttrappe;
using test::Schreiben;
using test::TempOrdner;

// The corrected file must equal this reference settings file byte for byte.
const std::string kStandard = std::string(UMBRIX_TEST_DATA) + "/umx_standard.ini";

// Builds file bytes line by line. Each line is converted from UTF-8 to CP1252 and ends in CRLF.
std::string AlsDatei(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const auto& z : zeilen) {
        s += Utf8NachCp1252(z) + "\r\n";
    }
    return s;
}

// The default file with the year 2031 and a first hour of 25 on line 12.
std::string MitFalscherZeile() {
    // If the default file cannot be read, the empty vector makes at() throw, so the test fails
    // instead of indexing past the end.
    auto zeilen = ZeilenLesen(kStandard).value_or(std::vector<std::string>{});
    zeilen.at(0) = "2031";
    zeilen.at(11) = "25";
    return AlsDatei(zeilen);
}

// Markers in order, but too few lines.
std::string Unvollstaendig() {
    // Builds 25 lines of "2031", with the three section markers at indices 19, 21 and 23.
    std::vector<std::string> z(25, "2031");
    z[19] = "[Farben]";
    z[21] = "[Zeiten]";
    z[23] = "[Datumslinien]";
    return AlsDatei(z);
}

TEST(EinstellungenKorrigieren, BackupFirstOrNothingIsRewritten) {
    enum class Sicherung { Frei, Blockiert };
    struct Fall {
        const char* name;
        std::string (*inhalt)();
        Antwort antwort;
        Sicherung sicherung;
        // This is what EinstellungenLesen reports. korrigiert says whether the file was replaced
        // by the default after a backup.
        Leseergebnis ergebnis;
        bool korrigiert;
        int jahr; // of the record afterwards; it held 1999 before
    } const faelle[] = {
        {"faulty line, No", MitFalscherZeile, Antwort::Nein, Sicherung::Frei, Leseergebnis::Abgebrochen,
         false, 2031},
        {"faulty line, Yes", MitFalscherZeile, Antwort::Ja, Sicherung::Frei, Leseergebnis::Abgebrochen, true,
         2020},
        {"faulty line, Yes, backup impossible", MitFalscherZeile, Antwort::Ja, Sicherung::Blockiert,
         Leseergebnis::Abgebrochen, false, 2031},
        {"unsound, No keeps the record", Unvollstaendig, Antwort::Nein, Sicherung::Frei,
         Leseergebnis::Unvollstaendig, false, 1999},
        {"unsound, Yes", Unvollstaendig, Antwort::Ja, Sicherung::Frei, Leseergebnis::Unvollstaendig, true,
         2020},
        {"unsound, Yes, backup impossible", Unvollstaendig, Antwort::Ja, Sicherung::Blockiert,
         Leseergebnis::Unvollstaendig, false, 1999},
    };
    // Each case gets a fresh folder, so neither a backup nor a blocking folder carries over.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempOrdner ordner;
        const auto pfad = ordner / "dial.umx";
        const auto sicherung = ordner / kSicherungsdatei;
        const std::string alt = f.inhalt();
        Schreiben(pfad, alt);
        if (f.sicherung == Sicherung::Blockiert) {
            // A non-empty folder at the backup path cannot be replaced by the backup file, so
            // making the backup fails.
            std::filesystem::create_directories(sicherung / "x"); // a folder that cannot give way
        }
        RueckfragenAttrappe rf;
        rf.antworten = {f.antwort};
        Konfig k = KonfigStart();
        k.Jahr = 1999;
        // The double hands out the queued answer to the question asked about the faulty file.
        EXPECT_EQ(EinstellungenLesen(k, pfad, true, true, rf).ergebnis, f.ergebnis);
        // After a successful Yes the record holds 2020, from the default file. After No, a faulty
        // line leaves the 2031 already read, while an incomplete file leaves 1999.
        EXPECT_EQ(k.Jahr, f.jahr);
        if (f.korrigiert) {
            // The backup holds the old bytes, and the file itself now equals the default file.
            EXPECT_EQ(Bytes(sicherung), alt);
            EXPECT_EQ(Bytes(pfad), Bytes(kStandard));
            EXPECT_TRUE(rf.Enthaelt(Titel::Information, "UMX_INI.BAK gespeichert")) << rf.Protokoll();
            continue;
        }
        EXPECT_EQ(Bytes(pfad), alt) << "the file stays as it was";
        // The blocking folder survives. The messages say no backup was made and never report one
        // as saved.
        if (f.sicherung == Sicherung::Blockiert) {
            EXPECT_TRUE(std::filesystem::is_directory(sicherung / "x"));
            EXPECT_TRUE(rf.Enthaelt(Titel::Information, "keine Sicherungsdatei")) << rf.Protokoll();
            EXPECT_FALSE(rf.Enthaelt(Titel::Information, "gespeichert!")) << rf.Protokoll();
        } else {
            EXPECT_FALSE(std::filesystem::exists(sicherung));
            // Only the question itself was shown.
            EXPECT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll();
        }
    }
}

// A file that is no regular file (here a pipe) is never moved or replaced, even on Yes.
TEST(EinstellungenKorrigieren, PipeIsNeverReplaced) {
    TempOrdner ordner;
    const auto pfad = ordner / "pipe.umx";
    ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader opens it. The writer therefore runs in its
    // own thread while EinstellungenLesen reads, and join waits for it afterwards.
    std::thread schreiber([&] {
        const int fd = ::open(pfad.c_str(), O_WRONLY);
        const std::string inhalt = Unvollstaendig();
        EXPECT_EQ(::write(fd, inhalt.data(), inhalt.size()), static_cast<ssize_t>(inhalt.size()));
        ::close(fd);
    });
    RueckfragenAttrappe rf;
    rf.antworten = {Antwort::Ja};
    Konfig k = KonfigStart();
    k.Jahr = 1999;
    const Leseergebnis ergebnis = EinstellungenLesen(k, pfad, true, true, rf).ergebnis;
    schreiber.join();
    EXPECT_EQ(ergebnis, Leseergebnis::Unvollstaendig);
    EXPECT_EQ(k.Jahr, 1999);
    // symlink_status looks at the path itself, which must still be the FIFO and not a regular file
    // put in its place.
    EXPECT_EQ(std::filesystem::symlink_status(pfad).type(), std::filesystem::file_type::fifo);
    // No backup was made either.
    EXPECT_FALSE(std::filesystem::exists(ordner / kSicherungsdatei));
    EXPECT_TRUE(rf.Enthaelt(Titel::Information, "not a regular file")) << rf.Protokoll();
}

} // namespace
} // namespace umbrix
