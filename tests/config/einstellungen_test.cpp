/*
 * Tests for reading, writing and round-tripping the settings file. The helpers build the default
 * line list with EinstellungenAufbauen, encode it as CP1252 with CRLF line ends, and write it into
 * a temporary folder. It is then read back into a fresh KonfigStart configuration through
 * EinstellungenLesen. RueckfragenAttrappe records every message raised and hands out the scripted
 * answers in antworten, so each test checks both the resulting Konfig fields and the dialogs.
 * Cases cover the golden default file, field round trips, per-line parsing rules, date-line
 * checks, colour lines, recovery from a bad line and the CP1252 text conversion.
 */
#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace umbrix {
namespace {

using test::Bytes;
using test::RueckfragenAttrappe;
using test::Schreiben;
using test::TempOrdner;

// The lines the writer produces for the start configuration; tests replace entries by index, and
// index 0 holds the year, as the tests that set zeilen[0] and then check Jahr show.
std::vector<std::string> Standardzeilen() {
    RueckfragenAttrappe rf;
    // The attrappe is local, so any message raised while building is dropped.
    return EinstellungenAufbauen(KonfigStart(), false, "", rf);
}

// Every line, the last one included, ends in CRLF; UTF-8 literals such as "ä" become single CP1252
// bytes in the file, which matters where tests count character places.
std::string AlsDatei(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const auto& z : zeilen) {
        s += Utf8NachCp1252(z) + "\r\n";
    }
    return s;
}

// Reads `zeilen` as a file into a fresh start configuration.
Konfig Lesen(const std::vector<std::string>& zeilen, RueckfragenAttrappe& rf,
             Leseergebnis* ergebnis = nullptr) {
    // The folder and its file disappear when this helper returns; only the Konfig and the optional
    // result code survive, while messages stay in rf.
    TempOrdner ordner;
    const auto pfad = ordner / "dial.umx";
    Schreiben(pfad, AlsDatei(zeilen));
    Konfig k = KonfigStart();
    // The result code is copied out only when the caller passes a target, so callers that only
    // inspect fields can omit it.
    const Leseresultat r = EinstellungenLesen(k, pfad, true, true, rf);
    if (ergebnis) {
        *ergebnis = r.ergebnis;
    }
    return k;
}

TEST(Einstellungen, DefaultFileMatchesTheGoldenBytes) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    const auto pfad = ordner / "umx.ini";
    ASSERT_TRUE(EinstellungenSpeichern(KonfigStart(), pfad, rf)) << rf.Protokoll();
    // A successful save reports an Information message that names the file.
    EXPECT_TRUE(rf.Enthaelt(Titel::Information, "umx.ini")) << rf.Protokoll();
    const std::string golden = std::string(UMBRIX_TEST_DATA) + "/umx_standard.ini";
    // With UPDATE_GOLDEN set, the reference file is overwritten with the current output before the
    // comparison, so the comparison then cannot fail; use it only to regenerate the reference
    // deliberately.
    if (std::getenv("UPDATE_GOLDEN")) {
        Schreiben(golden, Bytes(pfad));
    }
    EXPECT_EQ(Bytes(pfad), Bytes(golden)) << "regenerate on purpose with UPDATE_GOLDEN=1";

    // A second attrappe, so that only messages raised while reading back are counted; the default
    // file must produce none.
    RueckfragenAttrappe leise;
    Konfig k = KonfigStart();
    EXPECT_EQ(EinstellungenLesen(k, pfad, true, true, leise).ergebnis, Leseergebnis::Gelesen);
    EXPECT_TRUE(leise.meldungen.empty()) << "the default file reads back without a warning\n"
                                         << leise.Protokoll();
}

// Every field is given a value unlike its start value, so that a field the writer or reader drops
// shows up as a difference.
TEST(Einstellungen, EveryWrittenFieldReadsBack) {
    Konfig a = KonfigStart();
    a.Jahr = 1999;
    a.Breite = -33.868;
    a.BreiteB = 12.5;
    a.Laenge = -151.209;
    a.LaengeB = 7.25;
    a.Zonenmeridian = -150;
    a.Gnomonhoehe = 41.5;
    a.Zylinderzeiger = 44;
    a.Zylinderradius = 210.5;
    a.ZylSkalenlaenge = 300;
    a.ZylZeigerlaenge = 66;
    a.HoehenSkala = 190;
    a.HoehenMonatsskala = 130;
    a.HoehenZeigerhoehe = 30;
    a.Skalierung = 80;
    a.QuadrantGroesse = 140;
    a.Scheibendurchmesser = 180.5;
    a.Wandabweichung = 23.456789;
    a.WandabweichungB = -45.5;
    a.Inklination = 60.25;
    a.Kegelneigung = 33.5;
    a.Kegeloeffnung = 15.5;
    a.AchterStunde = 11;
    a.DatumslinienZentrum = 95.5;
    a.StundenlinienWinkel = 7.25;
    a.SawyerArt = 3;
    a.Datumslinienwahl = '2';
    a.ZglTakt = '3';
    a.BisPolstabfuss = true;
    a.SawyerGerade = false;
    a.StundenAn = false;
    a.Achterschleife = false;
    // Chained assignments set several flags to the same value.
    a.BabylonAn = a.ItalienAn = a.HoeheAn = a.TemporalAn = true;
    a.QuadrantGespiegelt = a.QuadrantZeitgleichung = a.JuniAussen = true;
    a.Zonenzeit = true;
    a.Ortszeitanzeige = false;
    a.WahreOrtszeit = false;
    a.Jahresskala = a.MitZeitgleichung = true;
    a.StundenTakt = '4';
    a.VertikalErgaenzen = false;
    a.GanzjahrQuadrant = a.MittlereOrtszeit = a.Poldreieck = a.ZglAn = true;
    a.AchterMarken = 4;
    a.ZodiakSkala = false;
    a.Ablenkungsmodus = 2;
    a.MittagHorizontal = false;
    a.Linienbreite = 3;
    a.Vertikalvariante = a.BVertikal = true;
    a.HollanderArt = 5;
    a.HoehenGesetz = 2;
    a.AzimutArt = 0;
    a.Datumsskala = 2;
    a.GanzzahligeDauer = true;
    a.TemporalVerlaengern = false;
    a.Uhrtyp = 'm';
    a.StundenVon = 6;
    a.StundenBis = 20;
    a.Sprache = 2;
    a.Expertenmodus = a.KartenOverlay = a.Grenzen = a.Kuestenlinien = true;
    a.KleinesFenster = false;
    a.Scheibenradius = -12.5;
    a.Ringdurchmesser = 160;
    a.Ringbreite = 70;
    a.Lochposition = 40;
    a.HabermelZeiger = 3.5;
    a.PeauAbstand = 40;
    a.PeauKonstante = -0.5;
    a.LochOffset = 5.5;
    a.LochOffsetPlus = 10.25;
    a.LochOffsetMinus = -9.75;
    a.BifiP1 = {1, 2, 3};
    a.BifiP2 = {-4, 5, 6};
    a.BifiP3 = {7, -8, 9};
    a.BifiP4 = {10, 11, -12};
    a.Stiftfarben[3] = {1, 2, 3};
    a.Stiftfarben[12] = {250, 128, 7};
    // The commas are plain sequential assignments and do not form any grouping.
    a.ZglVon = 7, a.ZglBis = 16, a.BabylonVon = 2, a.BabylonBis = 14, a.ItalienVon = 6, a.ItalienBis = 23;
    a.TemporalVon = 2, a.TemporalBis = 10, a.HoeheVon = 30, a.HoeheBis = 60;
    a.ZylStundeVon = 9, a.ZylStundeBis = 17, a.HoehenTemporalVon = 2, a.HoehenTemporalBis = 8;
    a.BabylonTakt = 1, a.ItalienTakt = 2, a.TemporalTakt = 3, a.HoeheTakt = 2, a.ZylStundenTakt = '3';
    a.HoehenTemporalTakt = 1;
    // Own date lines have the form dd/mm followed by a label; the reader checks them against Jahr,
    // here 1999.
    a.EigeneDatumslinien = {"01/05    ( 1. Mai )", "24/12    ( 24. Dezember )"};

    TempOrdner ordner;
    RueckfragenAttrappe rf;
    const auto pfad = ordner / "rund.umx";
    ASSERT_TRUE(EinstellungenSpeichern(a, pfad, rf));
    Konfig b = KonfigStart();
    EXPECT_EQ(EinstellungenLesen(b, pfad, true, true, rf).ergebnis, Leseergebnis::Gelesen) << rf.Protokoll();
    EXPECT_EQ(rf.Anzahl(Titel::Fehler), 0u) << rf.Protokoll();

    // Compare through the writer: every written field is in these lines, byte for byte.
    RueckfragenAttrappe leise;
    // Building both configurations through the writer compares every written field at once; the
    // explicit checks that follow pin exact doubles and whole tables so that a failure names the
    // field.
    EXPECT_EQ(EinstellungenAufbauen(b, false, "", leise), EinstellungenAufbauen(a, false, "", leise));
    EXPECT_EQ(b.Breite, a.Breite);
    EXPECT_EQ(b.Wandabweichung, a.Wandabweichung);
    EXPECT_EQ(b.Stiftfarben, a.Stiftfarben);
    EXPECT_EQ(b.EigeneDatumslinien, a.EigeneDatumslinien);
    // FarbLegendenStart is never assigned in this test; the reader derives it from the dial type,
    // and Uhrtyp 'm' yields 74.
    EXPECT_EQ(b.FarbLegendenStart, 74) << "mean-time dial";
}

// HoehenGesetz 3 must survive as written; in the short-flag test a missing place reads as 1.
TEST(Einstellungen, OrthographicAltitudeLawSurvivesWriteAndRead) {
    Konfig a = KonfigStart();
    a.HoehenGesetz = 3;
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    const auto pfad = ordner / "ortho.umx";
    ASSERT_TRUE(EinstellungenSpeichern(a, pfad, rf));
    Konfig b = KonfigStart();
    ASSERT_EQ(EinstellungenLesen(b, pfad, true, true, rf).ergebnis, Leseergebnis::Gelesen) << rf.Protokoll();
    EXPECT_EQ(b.HoehenGesetz, 3);
}

// Twenty-five lines are too few for a sound file, even with the section headings at indexes 19, 21
// and 23, so the reader stops with Unvollstaendig and takes no value from the file.
TEST(Einstellungen, FileOfTwentyFiveLinesIsUnsound) {
    std::vector<std::string> z(25, "0");
    z[19] = "[Farben]";
    z[21] = "[Zeiten]";
    z[23] = "[Datumslinien]";
    RueckfragenAttrappe rf;
    // The single scripted answer No is given to the one Yes/No question the reader asks.
    rf.antworten = {Antwort::Nein};
    Leseergebnis e{};
    Konfig k = KonfigStart();
    k.Breite = 10; // kept: nothing of an unsound file is taken
    TempOrdner ordner;
    Schreiben(ordner / "kurz.umx", AlsDatei(z));
    e = EinstellungenLesen(k, ordner / "kurz.umx", true, true, rf).ergebnis;
    EXPECT_EQ(e, Leseergebnis::Unvollstaendig);
    EXPECT_EQ(k.Breite, 10);
    // Exactly one message is raised: the question, and no error for the individual lines.
    ASSERT_EQ(rf.meldungen.size(), 1u);
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Frage);
    EXPECT_EQ(rf.meldungen[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(Bytes(ordner / "kurz.umx"), AlsDatei(z)) << "answer No leaves the file alone";
}

// Each case replaces one line of the default file, chosen by its 0-based index in zeile, and
// checks the fields that line feeds; every case must still read as Gelesen.
TEST(Einstellungen, HeaderLineRules) {
    struct Fall {
        const char* name;
        int zeile;
        const char* text;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*pruefen)(const Konfig&);
    };
    const Fall faelle[] = {
        {"latitude 0 becomes 0.000001", 1, "  0.000000;       0.00",
         [](const Konfig& k) {
             // A latitude of 0 is replaced by 0.000001, for both the first and the second site.
             EXPECT_EQ(k.Breite, 0.000001);
             EXPECT_EQ(k.BreiteB, 0.000001);
         }},
        {"wall declination 180 is stored just below north", 6, " 180.000000; 180.000000",
         [](const Konfig& k) {
             // Only the first wall declination is moved from 180 to 179.99999999; -180 maps to the
             // same value, while -179.999999 is kept.
             EXPECT_EQ(k.Wandabweichung, 179.99999999);
             EXPECT_EQ(k.WandabweichungB, 180) << "the second site's wall keeps its value";
         }},
        {"wall declination -180 too", 6, "-180.000000",
         [](const Konfig& k) { EXPECT_EQ(k.Wandabweichung, 179.99999999); }},
        {"wall declination below 180 is kept", 6, "-179.999999",
         [](const Konfig& k) { EXPECT_EQ(k.Wandabweichung, -179.999999); }},
        {"c1 is the mean-time dial", 10, "c1", [](const Konfig& k) { EXPECT_EQ(k.Uhrtyp, 'm'); }},
        {"sh is the horizontal umbrella dial", 10, "sh",
         [](const Konfig& k) {
             EXPECT_EQ(k.Uhrtyp, 'h');
             EXPECT_TRUE(k.Schirmuhr);
         }},
        {"q with a digit", 10, "q3",
         [](const Konfig& k) {
             EXPECT_EQ(k.Uhrtyp, 'q');
             EXPECT_EQ(k.Quadrantart, 3);
             EXPECT_EQ(k.FarbLegendenStart, 12);
         }},
        {"ring width keeps no minus sign", 15, "  -5.000000; 120.00; -80.00; 95.0",
         [](const Konfig& k) {
             // The first item is the disk radius, and it may be negative; the ring width drops its
             // sign, so -80 reads as 80, and a hole position of 95, outside 0..90, is replaced by
             // 50.
             EXPECT_EQ(k.Scheibenradius, -5);
             EXPECT_EQ(k.Ringdurchmesser, 120);
             EXPECT_EQ(k.Ringbreite, 80);
             EXPECT_EQ(k.Lochposition, 50) << "outside 0..90";
         }},
        {"line 15 without semicolon is the disk radius", 15, " 0.5",
         [](const Konfig& k) { EXPECT_EQ(k.Scheibenradius, 0.5); }},
        {"English and flags", 13, "Ejnjn",
         [](const Konfig& k) {
             // Place 0 'E' gives Sprache 2; places 1 to 4 are j/n flags for Expertenmodus,
             // KartenOverlay, Grenzen and Kuestenlinien, in that order.
             EXPECT_EQ(k.Sprache, 2);
             EXPECT_TRUE(k.Expertenmodus);
             EXPECT_FALSE(k.KartenOverlay);
             EXPECT_TRUE(k.Grenzen);
             EXPECT_FALSE(k.Kuestenlinien);
         }},
        {"small window only for exactly false", 14, "False",
         [](const Konfig& k) { EXPECT_TRUE(k.KleinesFenster); }},
        {"empty item of line 5 keeps its field", 5, "66,,,,,,  99.0",
         [](const Konfig& k) {
             EXPECT_EQ(k.ZylZeigerlaenge, 66);
             EXPECT_EQ(k.HoehenSkala, 180);
             EXPECT_EQ(k.Scheibendurchmesser, 99);
         }},
        {"bad integer of line 5 falls back silently", 5, "x,y,1,2,3,4, 200.0",
         [](const Konfig& k) {
             // Unlike an empty item, a non-numeric one is replaced by a fixed fallback, 70 and
             // 170, not by the kept value; the sixth item "4" still sets QuadrantGroesse.
             EXPECT_EQ(k.ZylZeigerlaenge, 70);
             EXPECT_EQ(k.HoehenSkala, 170);
             EXPECT_EQ(k.QuadrantGroesse, 4);
         }},
        {"line 16 warns and keeps going", 16, "    0.5;     5;   2.5000;9",
         [](const Konfig& k) {
             EXPECT_EQ(k.HabermelZeiger, 2);
             EXPECT_EQ(k.PeauAbstand, 32);
             EXPECT_EQ(k.PeauKonstante, -0.9876);
             EXPECT_EQ(k.SawyerArt, 2);
         }},
    };
    // Each case starts again from the untouched default lines, so the changes of earlier cases
    // never carry over.
    for (const Fall& f : faelle) {
        auto zeilen = Standardzeilen();
        zeilen[static_cast<std::size_t>(f.zeile)] = f.text;
        RueckfragenAttrappe rf;
        Leseergebnis e{};
        const Konfig k = Lesen(zeilen, rf, &e);
        // SCOPED_TRACE starts only after this check, so the case name is streamed here by hand.
        EXPECT_EQ(e, Leseergebnis::Gelesen) << f.name << "\n" << rf.Protokoll();
        SCOPED_TRACE(f.name);
        f.pruefen(k);
    }
}

TEST(Einstellungen, WarningsNameTheLine) {
    auto zeilen = Standardzeilen();
    zeilen[16] = "    0.5;     5;   2.5000;9";
    zeilen[15] = "0.35;150;1.2.3;30";
    RueckfragenAttrappe rf;
    Lesen(zeilen, rf);
    // Item 1 "0.5" of the line at index 16 is rejected; its bad items "5" and "2.5000" are quoted
    // by their text.
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, "Line 17/1 : INI-Datei ist fehlerhaft!")) << rf.Protokoll();
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, "In Line 16:5 : INI-Datei ist fehlerhaft!")) << rf.Protokoll();
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, "In Line 16:2.5000 : INI-Datei ist fehlerhaft!"))
        << rf.Protokoll();
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, "Line 16/3 : INI-Datei ist fehlerhaft!")) << rf.Protokoll();
    // The first message raised carries the question symbol.
    EXPECT_EQ(rf.meldungen.front().symbol, Symbol::Frage);
}

// The flag line at index 9 needs 25 places, 0 to 24; places beyond the end of the string read as
// false or 0, except for fields that are read only when present.
TEST(Einstellungen, ShortFlagString) {
    auto zeilen = Standardzeilen();
    RueckfragenAttrappe rf;
    // 2 + 16 + 1 + 5 + 1 = 25 characters: place 0 sets Datumslinienwahl '2', and place 24 sets
    // AchterMarken 3.
    zeilen[9] = "21" + std::string(16, 'j') + "1" + std::string(5, 'j') + "3"; // positions 0..24
    Konfig k = Lesen(zeilen, rf);
    EXPECT_EQ(rf.Anzahl(Titel::Problem), 0u) << rf.Protokoll();
    EXPECT_EQ(k.Datumslinienwahl, '2');
    EXPECT_EQ(k.AchterMarken, 3);
    EXPECT_FALSE(k.ZodiakSkala) << "missing j position is false";
    EXPECT_FALSE(k.MittagHorizontal);
    EXPECT_EQ(k.Ablenkungsmodus, 0);
    EXPECT_EQ(k.HoehenGesetz, 1);
    EXPECT_EQ(k.HollanderArt, 0);
    EXPECT_EQ(k.AzimutArt, 0);
    EXPECT_EQ(k.Datumsskala, 0);
    EXPECT_TRUE(k.TemporalVerlaengern) << "only read when present";

    for (const std::string& kurz :
         {std::string("0"), "01" + std::string(16, 'j') + "1jjjjj"}) { // 1 or 24 missing
        zeilen[9] = kurz;
        RueckfragenAttrappe rf2;
        Leseergebnis e{};
        Lesen(zeilen, rf2, &e);
        EXPECT_EQ(e, Leseergebnis::Abgebrochen) << kurz;
        EXPECT_TRUE(rf2.Enthaelt(Titel::Problem, ": line 10")) << rf2.Protokoll();
    }
}

// Places in the flag, kind and interval lines count characters of the file, and a one-character field
// keeps whatever character the file holds there, also beyond ASCII.
TEST(Einstellungen, CharacterPlacesCountFileCharacters) {
    // The year line precedes [Zeiten]; the interval line sits 15 lines after that heading.
    auto zeilen = Standardzeilen();
    const auto zeiten =
        static_cast<std::size_t>(std::find(zeilen.begin(), zeilen.end(), "[Zeiten]") - zeilen.begin());
    // Place 2 becomes 'j', which sets BisPolstabfuss.
    zeilen[9][2] = 'j';
    zeilen[9].replace(3, 1, "ä"); // SawyerGerade: no "j", so false; later places unchanged
    // A one-character field keeps the raw file byte, so Uhrtyp becomes the CP1252 byte of É.
    zeilen[10] = "É";
    // Place 1 'ä' is not 'j', so Expertenmodus is false, and 'j' at place 4 sets Kuestenlinien,
    // because "ä" occupies a single place.
    zeilen[13] = "Eäjjj";
    // The fifth character, 'Ö', becomes ZylStundenTakt as its CP1252 byte, and the final '1' sets
    // HoehenTemporalTakt.
    zeilen[zeiten + 15] = "0101Ö1";
    RueckfragenAttrappe rf;
    Leseergebnis e{};
    const Konfig k = Lesen(zeilen, rf, &e);
    EXPECT_EQ(e, Leseergebnis::Gelesen) << rf.Protokoll();
    EXPECT_TRUE(k.BisPolstabfuss);
    EXPECT_FALSE(k.SawyerGerade);
    EXPECT_EQ(k.AchterMarken, KonfigStart().AchterMarken) << "place 24 is read from place 24";
    EXPECT_EQ(k.TemporalVerlaengern, KonfigStart().TemporalVerlaengern);
    EXPECT_EQ(k.Uhrtyp, '\xC9');
    EXPECT_FALSE(k.Expertenmodus);
    EXPECT_TRUE(k.Kuestenlinien) << "place 4 of line 13";
    EXPECT_EQ(k.ZylStundenTakt, '\xD6');
    EXPECT_EQ(k.HoehenTemporalTakt, 1);

    // The writer converts those bytes back, so the lines come out as the same UTF-8 text.
    const auto geschrieben = EinstellungenAufbauen(k, false, "", rf);
    EXPECT_EQ(geschrieben[10], "É");
    EXPECT_EQ(geschrieben[zeiten + 15], "0101Ö1");
}

// The pen lines follow the [Farben] heading, one decimal colour number per pen starting with pen
// 1; an empty line keeps the pen's colour.
TEST(Einstellungen, ColourLines) {
    auto zeilen = Standardzeilen();
    const auto farben =
        static_cast<std::size_t>(std::find(zeilen.begin(), zeilen.end(), "[Farben]") - zeilen.begin());
    zeilen[farben + 1] = "";                                               // pen 1 keeps its colour
    zeilen[farben + 2] = "65280";                                          // pen 2 green
    zeilen.insert(zeilen.begin() + static_cast<long>(farben) + 13, "255"); // a thirteenth line
    RueckfragenAttrappe rf;
    Leseergebnis e{};
    const Konfig k = Lesen(zeilen, rf, &e);
    EXPECT_EQ(e, Leseergebnis::Gelesen) << rf.Protokoll();
    // Pen 1 keeps its start colour, which is black.
    EXPECT_EQ(k.Stiftfarben[1], (Farbe{0, 0, 0}));
    EXPECT_EQ(k.Stiftfarben[2], (Farbe{0, 255, 0}));
    // The extra thirteenth line is ignored, so pen 12 keeps its standard colour.
    EXPECT_EQ(k.Stiftfarben[12], StandardStiftfarben()[12]);

    // A non-numeric colour line aborts the whole settings read, whereas FarbenLaden reports such a
    // line and goes on.
    zeilen[farben + 3] = "rot";
    RueckfragenAttrappe rf2;
    Lesen(zeilen, rf2, &e);
    EXPECT_EQ(e, Leseergebnis::Abgebrochen);
}

// DatumPruefen takes the text, the year and a language (1 German, 2 English); each rejected text
// raises exactly one Fehler message.
TEST(Einstellungen, DateLineChecks) {
    struct {
        const char* text;
        int jahr;
        bool gueltig;
    } const faelle[] = {
        {"29/02", 1900, false}, {"29/02", 2023, false}, {"29/02", 1500, true},
        {"29/02", 2000, true},  {"29/02", 2024, true},  {"31/04", 2024, false},
        {"30/04", 2024, true},  {"1/3", 2024, true},    {"21/03    ( 21. März )", 2024, true},
        {"00/01", 2024, false}, {"12/13", 2024, false}, {"xx/01", 2024, false},
        {"1503", 2024, false},
    };
    for (const auto& f : faelle) {
        RueckfragenAttrappe rf;
        // February 29 is rejected in 1900 and 2023 and accepted in 1500, 2000 and 2024;
        // single-digit parts and trailing labels are accepted, while day 0, month 13, letters or a
        // missing slash are rejected.
        EXPECT_EQ(DatumPruefen(f.text, f.jahr, 1, rf).has_value(), f.gueltig) << f.text << " " << f.jahr;
        EXPECT_EQ(rf.Anzahl(Titel::Fehler), f.gueltig ? 0u : 1u) << f.text;
    }
    RueckfragenAttrappe rf;
    // The empty text is rejected without any message.
    EXPECT_FALSE(DatumPruefen("", 2024, 1, rf));
    EXPECT_TRUE(rf.meldungen.empty()) << "empty text is invalid without a message";
    // The short form is zero-padded, the long form uses the language's month name, and code is
    // month * 100 + day, so 3 * 100 + 7 = 307.
    const auto d = DatumPruefen("7/3", 2024, 2, rf);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kurz, "07/03");
    EXPECT_EQ(d->lang, "07. Mar");
    EXPECT_EQ(d->code, 307);
    // Shown in English, stored as it is.
    EXPECT_EQ(DatumszeileAnzeigen("21/03    ( 21. März )", 2024, 2), "21/03    ( 21. Mar )");
    EXPECT_EQ(DatumszeileAnzeigen("21/03    ( 21. März )", 2024, 1), "21/03    ( 21. März )");
    EXPECT_EQ(DatumszeileAnzeigen("29/02    ( 29. Februar )", 2023, 2), "29/02    ( 29. Februar )");
    EXPECT_TRUE(rf.meldungen.empty());

    // The default lines end with the [Datumslinien] heading and its date line, so the pushed lines
    // become further own entries, checked against the year 2023.
    auto zeilen = Standardzeilen();
    zeilen.push_back("29/02    ( 29. Februar )");
    zeilen.push_back("15/08    ( 15. August )");
    zeilen[0] = "2023";
    RueckfragenAttrappe rf3;
    const Konfig k = Lesen(zeilen, rf3);
    // The invalid 29/02 is dropped, and the valid lines keep their order after the default entry.
    EXPECT_EQ(k.EigeneDatumslinien,
              (std::vector<std::string>{"21/03    ( 21. März )", "15/08    ( 15. August )"}));
    EXPECT_TRUE(rf3.Enthaelt(Titel::Fehler, "Fehlerhaftes Datum 29/02")) << rf3.Protokoll();
}

// However many date lines are faulty, the user sees one message, and no line of any length whole.
TEST(Einstellungen, ManyFaultyDatesAreToldInOneMessage) {
    // All 500 appended dates are invalid, and the 100000-character line is not a valid date
    // either.
    auto zeilen = Standardzeilen();
    for (int i = 0; i < 500; ++i) {
        zeilen.push_back("31/02 " + std::to_string(i));
    }
    zeilen.push_back("15/08");
    zeilen.push_back(std::string(100000, '9'));
    RueckfragenAttrappe rf;
    const Konfig k = Lesen(zeilen, rf);
    // Only the default entry and 15/08 remain.
    ASSERT_EQ(k.EigeneDatumslinien.size(), 2u);
    EXPECT_EQ(k.EigeneDatumslinien[1], "15/08");
    ASSERT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll().substr(0, 2000);
    const std::string& m = rf.meldungen[0].text;
    // The message begins with the first faulty lines, one per line; the remaining ones are summed
    // up as a count.
    EXPECT_EQ(m.rfind("Fehlerhaftes Datum 31/02 0\nFehlerhaftes Datum 31/02 1\n", 0), 0u) << m;
    EXPECT_NE(m.find("\n... (+489) in "), std::string::npos) << m;
    // The length bound shows that the 100000-character line is never quoted whole.
    EXPECT_LT(m.size(), 1000u);
}

TEST(Einstellungen, BadLineElevenAndYesMakesBackupAndDefaults) {
    TempOrdner ordner;
    const auto pfad = ordner / "umx.ini";
    auto zeilen = Standardzeilen();
    zeilen[0] = "2031";
    zeilen[11] = "25";
    zeilen[12] = "17";
    const std::string alt = AlsDatei(zeilen);
    Schreiben(pfad, alt);
    RueckfragenAttrappe rf;
    rf.antworten = {Antwort::Ja};
    Konfig k = KonfigStart();
    k.StundenBis = 13;
    // Answer Yes: reading reports Abgebrochen, the old bytes are kept in umx_ini.bak, the file is
    // replaced by the default bytes, and the configuration is reset to start values, so Jahr
    // becomes 2020.
    EXPECT_EQ(EinstellungenLesen(k, pfad, true, true, rf).ergebnis, Leseergebnis::Abgebrochen);
    ASSERT_GE(rf.meldungen.size(), 2u) << rf.Protokoll();
    EXPECT_EQ(rf.meldungen[0].text.rfind("umx.ini : line 12\n", 0), 0u) << rf.meldungen[0].text;
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Problem);
    EXPECT_EQ(rf.meldungen[1].titel, Titel::Information);
    EXPECT_EQ(Bytes(ordner / "umx_ini.bak"), alt);
    EXPECT_EQ(Bytes(pfad), Bytes(std::string(UMBRIX_TEST_DATA) + "/umx_standard.ini"));
    EXPECT_EQ(k.Jahr, 2020);

    // Answer No: the values read before the bad line stay, those after keep their old values.
    Schreiben(pfad, alt);
    RueckfragenAttrappe nein;
    Konfig k2 = KonfigStart();
    k2.StundenBis = 13;
    EinstellungenLesen(k2, pfad, true, true, nein);
    EXPECT_EQ(k2.Jahr, 2031);
    // The value of the bad line falls back to 7; the value after it is never read, so StundenBis
    // keeps the 13 set before reading, and the file is left unchanged.
    EXPECT_EQ(k2.StundenVon, 7) << "fallback";
    EXPECT_EQ(k2.StundenBis, 13);
    EXPECT_EQ(Bytes(pfad), alt);
}

// A missing umx.ini raises a question, and with Yes the file is created and the result is Neu.
TEST(Einstellungen, MissingSettingsFileAsksToCreateIt) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    rf.antworten = {Antwort::Ja};
    Konfig k = KonfigStart();
    EXPECT_EQ(EinstellungenLesen(k, ordner / "umx.ini", true, true, rf).ergebnis, Leseergebnis::Neu);
    EXPECT_EQ(rf.meldungen.at(0).titel, Titel::Frage);
    EXPECT_TRUE(std::filesystem::exists(ordner / "umx.ini"));

    RueckfragenAttrappe rf2;
    // A missing file of any other name yields NichtLesbar, with no question and no message.
    EXPECT_EQ(EinstellungenLesen(k, ordner / "anders.umx", true, true, rf2).ergebnis,
              Leseergebnis::NichtLesbar);
    EXPECT_TRUE(rf2.meldungen.empty());
}

// The parent folder does not exist, so saving fails and reports a Fehler message.
TEST(Einstellungen, FailedWriteKeepsTheOldFileAndSaysSo) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    EXPECT_FALSE(EinstellungenSpeichern(KonfigStart(), ordner / "fehlt" / "umx.ini", rf));
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, "INI-Datei konnte nicht gespeichert werden! (Schreibgeschützt?)"))
        << rf.Protokoll();
}

// Every byte from 1 to 255 except CR and LF must survive the CP1252 to UTF-8 round trip.
TEST(Textdatei, Cp1252RoundTripAndLineEnds) {
    std::string alle;
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r') {
            alle += static_cast<char>(b);
        }
    }
    EXPECT_EQ(Utf8NachCp1252(Cp1252NachUtf8(alle)), alle);
    EXPECT_EQ(Cp1252NachUtf8("M\xE4rz \x80"), "März €");
    // A character that CP1252 cannot hold becomes '?'.
    EXPECT_EQ(Utf8NachCp1252("Stra\xC3\x9F"
                             "e \xE2\x9C\x93"),
              "Stra\xDF"
              "e ?");

    TempOrdner ordner;
    // ZeilenLesen accepts both CRLF and LF, reads a last line that has no line end, and converts
    // to UTF-8.
    Schreiben(ordner / "a.txt", "eins\r\nzwei\nM\xE4rz");
    const auto zeilen = ZeilenLesen(ordner / "a.txt");
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(*zeilen, (std::vector<std::string>{"eins", "zwei", "März"}));
}

} // namespace
} // namespace umbrix
