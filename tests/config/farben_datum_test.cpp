/*
 * Tests for the helpers that edit single parts of the settings file. FarbenSpeichern rewrites only
 * the [Farben] section, and FarbenLaden reads pen colours from that section or resets them to the
 * standard colours. DatumswerteSpeichern and DatumswerteLaden replace and read the entries after
 * [Datumslinien], falling back to a separate date file, which DatumsdateiSpeichern and
 * DatumsdateiLaden write and read without checks. Each test builds a file from the default line
 * list, writes it with ZeilenSchreiben into a temporary folder, then compares the file lines, the
 * Konfig fields and the recorded message texts, titles and symbols.
 */
#include "config/einstellungen.h"
#include "config/farben_datum.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;
using test::TempOrdner;
using Zeilen = std::vector<std::string>;

Zeilen Standardzeilen() {
    RueckfragenAttrappe rf;
    return EinstellungenAufbauen(KonfigStart(), false, "", rf);
}

// Returns the index of the first line equal to marke, or zeilen.size() when no line matches,
// because std::find then returns end.
std::ptrdiff_t Stelle(const Zeilen& zeilen, const std::string& marke) {
    return std::find(zeilen.begin(), zeilen.end(), marke) - zeilen.begin();
}

// The start file up to the heading "[Datumslinien]", without the date line it carries.
Zeilen OhneDatumslinien() {
    // Resizing to the heading index plus one keeps the heading and drops everything after it.
    Zeilen z = Standardzeilen();
    z.resize(static_cast<std::size_t>(Stelle(z, "[Datumslinien]") + 1));
    return z;
}

void Schreiben(const std::filesystem::path& pfad, const Zeilen& zeilen) {
    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on after
    // a failed write.
    ASSERT_TRUE(ZeilenSchreiben(pfad, zeilen));
}

Zeilen Lesen(const std::filesystem::path& pfad) {
    // An unreadable file compares as a single marker line, so expectations fail visibly rather
    // than on an empty optional.
    return ZeilenLesen(pfad).value_or(Zeilen{"<not readable>"});
}

// Fetches message number k in the given language, German by default, so expected texts follow the
// message table.
std::string Text(int k, int sprache = kDeutsch) {
    return std::string(Meldung(k, sprache));
}

// Pens with colours unlike the start values, so that every changed pen shows.
Konfig MitEigenenFarben() {
    // Pen n gets (n, 100 + n, 7), so all twelve pens differ from each other and a pen written to
    // the wrong place shows; only pens 1 to 12 are set.
    Konfig k = KonfigStart();
    for (std::size_t n = 1; n <= 12; ++n) {
        k.Stiftfarben[n] = Farbe{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(100 + n), 7};
    }
    return k;
}

Zeilen FarbenAls(const Konfig& k) {
    Zeilen z;
    for (std::size_t n = 1; n <= 12; ++n) {
        // The twelve lines FarbenSpeichern is expected to write, as decimal FarbeAlsZahl values.
        z.push_back(std::to_string(FarbeAlsZahl(k.Stiftfarben[n])));
    }
    return z;
}

// ---- Saving colours ----

TEST(FarbenSpeichern, ReplacesTheColourSectionAndKeepsEveryOtherLine) {
    const Zeilen standard = Standardzeilen();
    const auto farben = Stelle(standard, "[Farben]");
    const auto zeiten = Stelle(standard, "[Zeiten]");
    // The default file has the heading plus twelve pen lines before [Zeiten].
    ASSERT_EQ(zeiten - farben, 13);
    Zeilen zehn = standard;
    // Pens 11 and 12 are removed, and the appended date line checks that the tail after [Zeiten]
    // is kept.
    zehn.erase(zehn.begin() + farben + 11, zehn.begin() + zeiten); // ten colour lines left
    zehn.push_back("21/03    ( 21. März )");

    const struct {
        const char* fall;
        Zeilen vorher;
    } faelle[] = {
        {"twelve colour lines", standard},
        {"ten colour lines before [Zeiten]", zehn},
    };
    const Konfig k = MitEigenenFarben();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempOrdner ordner;
        const auto pfad = ordner / "umx.ini";
        Schreiben(pfad, f.vorher);
        RueckfragenAttrappe rf;
        EXPECT_TRUE(FarbenSpeichern(k, pfad, rf)) << rf.Protokoll();

        // The expected file is the lines up to the heading, then the twelve new colours, then
        // everything from [Zeiten] on, so a ten-line section grows to twelve.
        const auto p = Stelle(f.vorher, "[Farben]") + 1;
        Zeilen erwartet(f.vorher.begin(), f.vorher.begin() + p);
        const Zeilen neu = FarbenAls(k);
        erwartet.insert(erwartet.end(), neu.begin(), neu.end());
        erwartet.insert(erwartet.end(), f.vorher.begin() + Stelle(f.vorher, "[Zeiten]"), f.vorher.end());
        EXPECT_EQ(Lesen(pfad), erwartet);

        // A successful save raises exactly one message, an Information with the warning symbol.
        ASSERT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll();
        EXPECT_EQ(rf.meldungen[0].titel, Titel::Information);
        EXPECT_EQ(rf.meldungen[0].text, "Farben in umx.ini gespeichert!");
        EXPECT_EQ(rf.meldungen[0].symbol, Symbol::Warnung);

        // What was saved is what the settings reader takes.
        Konfig gelesen = KonfigStart();
        RueckfragenAttrappe leise;
        EXPECT_EQ(EinstellungenLesen(gelesen, pfad, true, true, leise).ergebnis, Leseergebnis::Gelesen)
            << leise.Protokoll();
        EXPECT_EQ(gelesen.Stiftfarben, k.Stiftfarben);
    }
}

TEST(FarbenSpeichern, FileWithoutColourSectionGetsOneInFrontOfTheHourRanges) {
    Zeilen ohne = Standardzeilen();
    const auto farben = Stelle(ohne, "[Farben]");
    // The heading and all twelve pen lines are removed.
    ohne.erase(ohne.begin() + farben, ohne.begin() + farben + 13);
    TempOrdner ordner;
    const auto pfad = ordner / "umx.ini";
    Schreiben(pfad, ohne);
    const Konfig k = MitEigenenFarben();
    RueckfragenAttrappe rf;
    EXPECT_TRUE(FarbenSpeichern(k, pfad, rf)) << rf.Protokoll();

    Konfig gelesen = KonfigStart();
    EXPECT_EQ(EinstellungenLesen(gelesen, pfad, true, true, rf).ergebnis, Leseergebnis::Gelesen)
        << rf.Protokoll();
    EXPECT_EQ(gelesen.Stiftfarben, k.Stiftfarben);
    Zeilen erwartet = Standardzeilen();
    // The saver puts a new section where the removed one stood, before [Zeiten], so the result
    // equals the default file with the new colours in place.
    std::ranges::copy(FarbenAls(k), erwartet.begin() + farben + 1);
    EXPECT_EQ(Lesen(pfad), erwartet);
}

TEST(FarbenSpeichern, MissingSettingsFileIsReportedAndNotCreated) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    EXPECT_FALSE(FarbenSpeichern(KonfigStart(), ordner / "umx.ini", rf));
    ASSERT_EQ(rf.meldungen.size(), 1u);
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Problem);
    // The missing file is reported as a Problem with message 33 alone, and no file is created.
    EXPECT_EQ(rf.meldungen[0].text, Text(33)) << "the message alone, without a file name";
    EXPECT_FALSE(std::filesystem::exists(ordner / "umx.ini"));
}

// A write that cannot be done is reported with message 53 and the reason; the old file stays.
TEST(FarbenSpeichern, FailedWriteIsReportedAndLeavesTheOldFile) {
    // As root the permission change below would not prevent the write, so the test is skipped.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into a read-only folder; FailedWriteOntoAFolder covers root";
    }
    TempOrdner ordner;
    const auto pfad = ordner / "umx.ini";
    const Zeilen alt = Standardzeilen();
    Schreiben(pfad, alt);
    // Only read and execute are left on the folder, so no file can be created in it; the rights
    // are restored before any check, so the folder can still be removed when a check fails.
    std::filesystem::permissions(ordner.pfad(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    RueckfragenAttrappe rf;
    const bool geschrieben = FarbenSpeichern(MitEigenenFarben(), pfad, rf);
    std::filesystem::permissions(ordner.pfad(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(geschrieben);
    // Message 53, then a newline, the path, ": " and a reason; the old lines must still be there,
    // and no success message may appear.
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, Text(53) + "\n" + pfad.string() + ": ")) << rf.Protokoll();
    EXPECT_EQ(Lesen(pfad), alt);
    EXPECT_EQ(rf.Anzahl(Titel::Information), 0u);
}

TEST(FarbenSpeichern, FailedWriteOntoAFolder) {
    TempOrdner ordner;
    const auto pfad = ordner / "umx.ini";
    // The path is a folder with content, so even reading it as the settings file fails.
    std::filesystem::create_directories(pfad / "inhalt");
    RueckfragenAttrappe rf;
    EXPECT_FALSE(FarbenSpeichern(MitEigenenFarben(), pfad, rf));
    // A folder already fails as the file to read, with its name and the reason.
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, pfad.string() + ": ")) << rf.Protokoll();
    EXPECT_EQ(rf.Anzahl(Titel::Information), 0u) << rf.Protokoll();
    EXPECT_TRUE(std::filesystem::is_directory(pfad / "inhalt"));
}

// ---- Loading colours ----

TEST(FarbenLaden, ColourSectionLineByLine) {
    const Konfig vorher = MitEigenenFarben();
    const struct {
        const char* fall;
        Zeilen abschnitt; // lines between "[Farben]" and "[Zeiten]"
        Zeilen meldungen; // error texts, in order
        // Pairs of pen number and expected colour number; pens not listed must keep their earlier
        // colour.
        std::vector<std::pair<std::size_t, long>> geaendert;
    } faelle[] = {
        {"seven lines change pens 1 to 7 only",
         {"255", "65280", "16711680", "0", "1", "2", "3"},
         {},
         {{1, 255}, {2, 65280}, {3, 16711680}, {4, 0}, {5, 1}, {6, 2}, {7, 3}}},
        {"letters are reported and later pens still read",
         {"255", "rot", "16711680", " 42 "},
         {"rot : Fehlerhafte Eingabe !"},
         {{1, 255}, {3, 16711680}, {4, 42}}},
        {"a long line is quoted cut",
         {std::string(100000, 'x'), "7"},
         {std::string(60, 'x') + "... : Fehlerhafte Eingabe !"},
         {{2, 7}}},
        {"at most twelve lines",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "x"},
         {},
         {{1, 1},
          {2, 2},
          {3, 3},
          {4, 4},
          {5, 5},
          {6, 6},
          {7, 7},
          {8, 8},
          {9, 9},
          {10, 10},
          {11, 11},
          {12, 12}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Zeilen datei = Standardzeilen();
        const auto farben = Stelle(datei, "[Farben]");
        // The twelve pen lines after the heading are replaced by the case's lines, and [Zeiten]
        // follows them directly.
        datei.erase(datei.begin() + farben + 1, datei.begin() + farben + 13);
        datei.insert(datei.begin() + farben + 1, f.abschnitt.begin(), f.abschnitt.end());
        TempOrdner ordner;
        Schreiben(ordner / "umx.ini", datei);

        Konfig k = vorher;
        RueckfragenAttrappe rf;
        // Farbquelle::Datei takes the colours from the file section.
        FarbenLaden(k, ordner / "umx.ini", Farbquelle::Datei, rf);

        Stifttabelle erwartet = vorher.Stiftfarben;
        for (const auto& [stift, wert] : f.geaendert) {
            erwartet[stift] = FarbeAusZahl(wert);
        }
        for (std::size_t n = 1; n <= 12; ++n) {
            // Compared as numbers, so a failure prints readable values.
            EXPECT_EQ(FarbeAlsZahl(k.Stiftfarben[n]), FarbeAlsZahl(erwartet[n])) << "pen " << n;
        }
        ASSERT_EQ(rf.meldungen.size(), f.meldungen.size()) << rf.Protokoll();
        for (std::size_t i = 0; i < f.meldungen.size(); ++i) {
            EXPECT_EQ(rf.meldungen[i].text, f.meldungen[i]);
            EXPECT_EQ(rf.meldungen[i].titel, Titel::Fehler);
            EXPECT_EQ(rf.meldungen[i].symbol, Symbol::Fehler);
        }
    }
}

TEST(FarbenLaden, MissingFileMissingSectionAndReset) {
    TempOrdner ordner;
    const auto pfad = ordner / "umx.ini";
    const Konfig eigen = MitEigenenFarben();

    // No settings file: reported by its name, the start colours, whichever button.
    for (const Farbquelle quelle : {Farbquelle::Datei, Farbquelle::Standard}) {
        Konfig k = eigen;
        RueckfragenAttrappe rf;
        FarbenLaden(k, pfad, quelle, rf);
        EXPECT_EQ(k.Stiftfarben, StandardStiftfarben());
        ASSERT_EQ(rf.meldungen.size(), 1u);
        EXPECT_EQ(rf.meldungen[0].text, "umx.ini wurde deaktiviert!");
        EXPECT_EQ(rf.meldungen[0].titel, Titel::Warnung);
    }

    // A file without colour section: the colours stay, the reset button still resets.
    Zeilen ohne = Standardzeilen();
    // Only the heading is removed; the twelve numbers stay as unlabelled lines, and the Datei
    // source then keeps the colours and warns that no palette is stored.
    ohne.erase(ohne.begin() + Stelle(ohne, "[Farben]"));
    Schreiben(pfad, ohne);
    Konfig k = eigen;
    RueckfragenAttrappe rf;
    FarbenLaden(k, pfad, Farbquelle::Datei, rf);
    EXPECT_EQ(k.Stiftfarben, eigen.Stiftfarben);
    EXPECT_TRUE(rf.Enthaelt(Titel::Warnung, "Es ist keine Farbpalette gespeichert!")) << rf.Protokoll();

    RueckfragenAttrappe leise;
    // The Standard source resets the colours even without a section, and raises no message.
    FarbenLaden(k, pfad, Farbquelle::Standard, leise);
    EXPECT_EQ(k.Stiftfarben, StandardStiftfarben());
    EXPECT_TRUE(leise.meldungen.empty()) << leise.Protokoll();
}

// ---- Own date lines in the settings file ----

TEST(DatumswerteSpeichern, ReplacesEverythingAfterTheHeading) {
    TempOrdner ordner;
    const auto pfad = ordner / "umx.ini";
    Zeilen vorher = Standardzeilen();
    // The entries after the heading, including "[Anderes]" and the lines that follow it, are to be
    // replaced as a whole.
    vorher.insert(vorher.end(), {"01/01", "zweite Zeile", "", "[Anderes]", "07/07"});
    Schreiben(pfad, vorher);

    Konfig k = KonfigStart();
    k.Jahr = 2023;
    RueckfragenAttrappe rf;
    const Zeilen liste = {"21/06    ( 21. Juni )", "", "29/02", "24/12"};
    // Empty list entries are dropped; 29/02 is invalid in 2023, so it is refused with a message
    // and not written, and no confirmation follows.
    EXPECT_TRUE(DatumswerteSpeichern(k, pfad, liste, rf));

    Zeilen erwartet = OhneDatumslinien();
    erwartet.insert(erwartet.end(), {"21/06    ( 21. Juni )", "24/12"});
    EXPECT_EQ(Lesen(pfad), erwartet);
    ASSERT_EQ(rf.meldungen.size(), 1u) << "no confirmation, only the refused date\n" << rf.Protokoll();
    EXPECT_EQ(rf.meldungen[0].text, "29/02: Datum fehlerhaft!");
}

TEST(DatumswerteSpeichern, WithoutSettingsFileNothingHappens) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    // Without the settings file, saving returns false, creates nothing and raises no message.
    EXPECT_FALSE(DatumswerteSpeichern(KonfigStart(), ordner / "umx.ini", {"01/01"}, rf));
    EXPECT_FALSE(std::filesystem::exists(ordner / "umx.ini"));
    EXPECT_TRUE(rf.meldungen.empty());
}

TEST(DatumswerteLaden, SettingsFileThenDateFileThenMessage) {
    const Zeilen mitEintraegen = [] {
        Zeilen z = OhneDatumslinien();
        // Of these entries, the empty line is skipped and 31/04 is refused with a message; the
        // other two are kept.
        z.insert(z.end(), {"", "01/05    ( 1. Mai )", "31/04", "24/12"});
        return z;
    }();
    const Zeilen datumsdatei = {"15/08", "", "02/02    ( 2. Februar )"};
    const struct {
        const char* fall;
        bool einstellungsdatei;
        Zeilen einstellungen;
        bool mitDatumsdatei;
        Datumsquelle quelle;
        Zeilen ergebnis;
        Zeilen meldungen;
    } faelle[] = {
        {"entries of the settings file; invalid and empty lines skipped",
         true,
         mitEintraegen,
         true,
         Datumsquelle::Einstellungsdatei,
         {"01/05    ( 1. Mai )", "24/12"},
         {"31/04: Datum fehlerhaft!"}},
        {"heading without entry reads the date file",
         true,
         OhneDatumslinien(),
         true,
         Datumsquelle::Datumsdatei,
         {"15/08", "02/02    ( 2. Februar )"},
         {}},
        {"no settings file reads the date file",
         false,
         {},
         true,
         Datumsquelle::Datumsdatei,
         {"15/08", "02/02    ( 2. Februar )"},
         {}},
        {"heading without entry and no date file",
         true,
         OhneDatumslinien(),
         false,
         Datumsquelle::Keine,
         {"alt"},
         {Text(63)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempOrdner ordner;
        if (f.einstellungsdatei) {
            Schreiben(ordner / "umx.ini", f.einstellungen);
        }
        if (f.mitDatumsdatei) {
            Schreiben(ordner / kDatumsdatei, datumsdatei);
        }
        Konfig k = KonfigStart();
        // Both targets start as "alt", so a case that changes nothing leaves "alt" in both and
        // shows it.
        k.EigeneDatumslinien = {"alt"};
        Zeilen dialog = {"alt"};
        RueckfragenAttrappe rf;
        // The returned source tells which file supplied the entries; the Konfig and the dialog
        // list both receive the same result.
        EXPECT_EQ(DatumswerteLaden(k, ordner / "umx.ini", ordner / kDatumsdatei, dialog, rf), f.quelle);
        EXPECT_EQ(k.EigeneDatumslinien, f.ergebnis);
        EXPECT_EQ(dialog, f.ergebnis);
        ASSERT_EQ(rf.meldungen.size(), f.meldungen.size()) << rf.Protokoll();
        for (std::size_t i = 0; i < f.meldungen.size(); ++i) {
            EXPECT_EQ(rf.meldungen[i].text, f.meldungen[i]);
        }
        if (f.quelle == Datumsquelle::Keine) {
            // When no source supplies entries, message 63 comes as a Problem.
            EXPECT_EQ(rf.meldungen[0].titel, Titel::Problem);
        }
    }
}

// ---- The date file of the popup commands ----

TEST(Datumsdatei, WritesAndReadsEveryEntryUnchecked) {
    TempOrdner ordner;
    const auto pfad = ordner / kDatumsdatei;
    // Old content is there to show that saving replaces the whole date file.
    Schreiben(pfad, {"alte", "Zeilen", "und", "mehr"});
    Konfig k = KonfigStart();
    k.EigeneDatumslinien = {"21/03    ( 21. März )", "31/02", ""};
    RueckfragenAttrappe rf;
    // Entries are written as they are, including the invalid 31/02 and the empty line, and they
    // read back unchanged without messages.
    EXPECT_TRUE(DatumsdateiSpeichern(k, pfad, rf));
    EXPECT_EQ(Lesen(pfad), k.EigeneDatumslinien);

    Konfig gelesen = KonfigStart();
    EXPECT_TRUE(DatumsdateiLaden(gelesen, pfad, rf));
    EXPECT_EQ(gelesen.EigeneDatumslinien, k.EigeneDatumslinien);
    EXPECT_TRUE(rf.meldungen.empty()) << rf.Protokoll();

    // Without the file nothing changes.
    std::filesystem::remove(pfad);
    // A missing date file returns false, changes nothing and raises no message.
    EXPECT_FALSE(DatumsdateiLaden(gelesen, pfad, rf));
    EXPECT_EQ(gelesen.EigeneDatumslinien, k.EigeneDatumslinien);
    EXPECT_TRUE(rf.meldungen.empty());

    // A folder that does not exist: reported, nothing written.
    EXPECT_FALSE(DatumsdateiSpeichern(k, ordner / "fehlt" / kDatumsdatei, rf));
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, "Datei konnte nicht gespeichert werden!")) << rf.Protokoll();
}

} // namespace
} // namespace umbrix
