// The dial parameter dialog: field checks, the own date lines, the page checks, saving and loading.
#include "config/einstellungen.h"
#include "config/feldbereiche.h"
#include "config/uhrtypwahl.h"
#include "lang/sprache.h"
#include "lang/zahltext.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/parameterdialog.h"
#include "ui/zahlenfeld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace umbrix {
namespace {

// Members are destroyed in reverse order, so the dialog, which refers to k and antworten, goes
// before them, and the temporary folder goes last.
class ParameterdialogTest : public ::testing::Test {
protected:
    ParameterdialogTest() : k(KonfigStart()) {}

    // A dialog for dial kind `typ` (as umbrella dial with `schirm`).
    Parameterdialog& Oeffnen(char typ, bool schirm = false) {
        // Kind and umbrella flag are set in k before construction, so the new dialog opens on the
        // page for that kind and replaces any earlier one.
        k.Uhrtyp = typ;
        k.Schirmuhr = schirm;
        dialog = std::make_unique<Parameterdialog>(k, antworten, ordner / "umx.ini", ordner / "umx_days.ini",
                                                   false);
        TexteSetzen(dialog.get(), k);
        return *dialog;
    }
    Zahlenfeld* Feld(const char* name) const {
        auto* f = dialog->findChild<Zahlenfeld*>(QLatin1String(name));
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. A
        // missing field still records a failure and returns null.
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    void Eingeben(const char* name, const char* text) {
        Zahlenfeld* f = Feld(name);
        f->setText(QString::fromUtf8(text));
        // verlassen runs the field's leave check, which either stores the value into k or refuses
        // it with a message.
        emit f->verlassen();
    }
    void Waehlen(const char* gruppe, int i) {
        auto* g = dialog->findChild<Radiogruppe*>(QLatin1String(gruppe));
        ASSERT_NE(g, nullptr) << gruppe;
        // Clicking a button fires the group's handler, so k changes as with a mouse click.
        g->findChildren<QRadioButton*>().value(i)->click();
    }

    test::TempOrdner ordner;
    Konfig k;
    test::RueckfragenAttrappe antworten;
    std::unique_ptr<Parameterdialog> dialog;
};

TEST_F(ParameterdialogTest, ValuesOutOfRangeAreRefusedAndTheOldOneShown) {
    struct Fall {
        char typ;
        const char* feld;
        const char* text;
        const char* meldung;
    };
    // Each case types a value just outside the field's range, and the message must quote that
    // range. For example, 176 in EdInkl must report [0.00 … 175.0].
    const Fall faelle[] = {
        {'i', "EdInkl", "176", "[    0.00, ...,  175.0]"},
        {'i', "Ed1", "24", "[1..23]"},
        {'r', "rBreitEdit", "200", "[    4.50, ...,  190.0]"},
        {'w', "EdSWi", "0.7", "[    1.00, ...,   15.0]"},
        {'c', "EdScale", "10000", "[5..9999]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        Oeffnen(f.typ);
        // The same antworten collects messages for every case, so it is emptied before each one.
        antworten.meldungen.clear();
        const QString vorher = Feld(f.feld)->text();
        Eingeben(f.feld, f.text);
        // A refused value puts the earlier text back into the field.
        EXPECT_EQ(Feld(f.feld)->text(), vorher);
        ASSERT_EQ(antworten.meldungen.size(), 1u) << antworten.Protokoll();
        EXPECT_NE(antworten.meldungen[0].text.find(f.meldung), std::string::npos)
            << antworten.meldungen[0].text;
    }
    // Refused inputs leave k at its start values.
    EXPECT_EQ(k.Inklination, KonfigStart().Inklination);
    EXPECT_EQ(k.AchterStunde, KonfigStart().AchterStunde);
}

TEST_F(ParameterdialogTest, WallDeclinationOfMinus180AvoidsANorthFacingPlaneOnEveryPage) {
    Oeffnen('v');
    // -180 is stored as a value just below 180 and shown as 180.00. The same text appears in
    // EdSolBeta on the umbrella page and in EdAbw1.
    Eingeben("EdDekl", "-180");
    EXPECT_GT(k.Wandabweichung, 179.9999);
    EXPECT_LT(k.Wandabweichung, 180);
    EXPECT_EQ(Feld("EdDekl")->text(), QStringLiteral("180.00"));
    EXPECT_EQ(Feld("EdSolBeta")->text(), QStringLiteral("180.00"))
        << "the umbrella page shows the same value";
    EXPECT_EQ(Feld("EdAbw1")->text(), QStringLiteral("180.00"));
    EXPECT_TRUE(antworten.meldungen.empty());
}

// In English the list shows the dates in English; the record and the settings file keep them as they
// were stored, and new ones are stored in German.
TEST_F(ParameterdialogTest, OwnDateLinesShowInTheProgramsLanguageAndKeepTheirStoredForm) {
    // The stored line keeps its German form, while the program language is English.
    k.EigeneDatumslinien = {"21/03    ( 21. M\u00e4rz )"};
    k.Sprache = kEnglisch;
    Oeffnen('h');
    auto* maske = dialog->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    auto* liste = dialog->findChild<QListWidget*>(QStringLiteral("ListBox2"));
    ASSERT_NE(maske, nullptr);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 1);
    // The list shows the English month, but k keeps the stored text unchanged.
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("21/03    ( 21. Mar )"));
    maske->setText(QStringLiteral("01/05"));
    // DatumUebernehmen reads the "dd/mm" mask and adds a line, which is stored in German and
    // listed in English.
    dialog->DatumUebernehmen();
    ASSERT_EQ(k.EigeneDatumslinien.size(), 2u);
    EXPECT_EQ(k.EigeneDatumslinien[0], "21/03    ( 21. M\u00e4rz )")
        << "the stored line is kept byte for byte";
    EXPECT_EQ(k.EigeneDatumslinien[1], "01/05    ( 01. Mai )");
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("01/05    ( 01. May )"));
}

TEST_F(ParameterdialogTest, OwnDateLinesGoIntoTheListInDateOrder) {
    k.EigeneDatumslinien = {"07/01    ( 07. Jan )", "22/06    ( 22. Jun )"};
    Oeffnen('h');
    auto* maske = dialog->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    auto* liste = dialog->findChild<QListWidget*>(QStringLiteral("ListBox2"));
    ASSERT_NE(maske, nullptr);
    ASSERT_NE(liste, nullptr);

    // An empty mask adds nothing and shows no message.
    dialog->DatumUebernehmen();
    EXPECT_TRUE(antworten.meldungen.empty()) << "an empty mask only takes the focus back";
    maske->setText(QStringLiteral("21/03"));
    dialog->DatumUebernehmen();
    ASSERT_EQ(k.EigeneDatumslinien.size(), 3u);
    // 21/03 falls between 07/01 and 22/06, so it goes in at index 1, both in k and in the list.
    EXPECT_EQ(k.EigeneDatumslinien[1], "21/03    ( 21. Mar )");
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("21/03    ( 21. Mar )"));
    // After a line is accepted, the mask is left with only its separator.
    EXPECT_EQ(maske->text(), QStringLiteral("/"));

    maske->setText(QStringLiteral("31/04"));
    // 31 April does not exist, so it is refused with a message and the count stays at three.
    dialog->DatumUebernehmen();
    EXPECT_EQ(k.EigeneDatumslinien.size(), 3u);
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_EQ(antworten.meldungen[0].text, "31/04: Datum fehlerhaft!");

    liste->setCurrentRow(0);
    // Removing row 0 (07/01) moves 21/03 to the front.
    dialog->DatumEntfernen();
    ASSERT_EQ(k.EigeneDatumslinien.size(), 2u);
    EXPECT_EQ(k.EigeneDatumslinien[0], "21/03    ( 21. Mar )");

    // Own date lines chosen with an empty list: a notice, and the dialog closes.
    k.Datumslinienwahl = '2';
    // The two remaining lines are removed, so the list is empty while own date lines stay chosen.
    for (int i = 0; i < 2; ++i) {
        liste->setCurrentRow(0);
        dialog->DatumEntfernen();
    }
    antworten.meldungen.clear();
    // The empty list gives a Problem notice, yet Schliesspruefung still returns true.
    EXPECT_TRUE(dialog->Schliesspruefung());
    EXPECT_TRUE(antworten.Enthaelt(Titel::Problem, "Keine \"eigenen Datumslinien\" eingetragen."));
}

// The kind dialog derives the gnomon from diameters 30..200; the page takes exactly those lengths
// and computes the diameter back.
TEST_F(ParameterdialogTest, HabermelGnomonOfEveryDiameterIsAccepted) {
    // Runs for quadrant kinds 1 and 2, with a fixed latitude of 47.
    for (const int art : {1, 2}) {
        SCOPED_TRACE(art);
        k.Quadrantart = art;
        k.Breite = 47;
        Oeffnen('q');
        for (const double d : {30.0, 120.0, 200.0}) {
            antworten.meldungen.clear();
            // l is the gnomon length for diameter d. It is typed rounded to one decimal, and the
            // page must compute the diameter back to within 0.5.
            const double l = HabermelZeigerAusDurchmesser(d, art, k.Breite, k.Ekliptikschiefe);
            Eingeben("EdHabermel", Str(l, 1, 1).c_str());
            EXPECT_TRUE(antworten.meldungen.empty()) << d << " " << antworten.Protokoll();
            EXPECT_NEAR(k.HabermelZeiger, l, 0.05) << d;
            EXPECT_NEAR(k.Scheibendurchmesser, d, 0.5) << d;
        }
        // A tenth of a millimetre shorter than the 30 mm dial's gnomon is refused.
        const double zuKurz =
            std::floor(HabermelZeigerAusDurchmesser(30, art, k.Breite, k.Ekliptikschiefe) * 10) / 10 - 0.1;
        Eingeben("EdHabermel", Str(zuKurz, 1, 1).c_str());
        EXPECT_EQ(antworten.meldungen.size(), 1u);
    }
}

TEST_F(ParameterdialogTest, SawyerLatitudeStaysOffTheEquator) {
    Oeffnen('w');
    // Latitudes nearer to 0 than 0.0049 are moved out to ±0.0049, keeping their sign; 0 goes to
    // the positive side. 0.0049 and larger values are kept.
    for (auto [text, erwartet] :
         {std::pair{"0.001", 0.0049}, std::pair{"0", 0.0049}, std::pair{"-0.001", -0.0049},
          std::pair{"0.0049", 0.0049}, std::pair{"12.5", 12.5}}) {
        Eingeben("EdSaw", text);
        EXPECT_DOUBLE_EQ(k.Breite, erwartet) << text;
    }
    // setText without verlassen, so only the page check in Uebertragen sees the 0.
    Feld("EdSaw")->setText(QStringLiteral("0"));
    EXPECT_TRUE(dialog->Uebertragen()) << "the page check applies the same rule";
    EXPECT_DOUBLE_EQ(k.Breite, 0.0049);
    EXPECT_TRUE(antworten.meldungen.empty());
}

TEST_F(ParameterdialogTest, SawyerAndPeaucellierSwitchAndTheParameterZero) {
    Oeffnen('w');
    // The Sawyer page uses help topic 55. Choosing the second button switches the kind to 'p',
    // changes the topic to 57 and swaps the visible field.
    EXPECT_EQ(dialog->Hilfekontext(), 55);
    EXPECT_TRUE(Feld("EdSaw")->isVisibleTo(dialog.get()));
    Waehlen("rgSawPeau", 1);
    EXPECT_EQ(k.Uhrtyp, 'p');
    EXPECT_EQ(dialog->Hilfekontext(), 57);
    EXPECT_FALSE(Feld("EdSaw")->isVisibleTo(dialog.get()));
    EXPECT_TRUE(Feld("EdPeau")->isVisibleTo(dialog.get()));

    // 0 becomes 0.01 with an Information message, and -0.005 becomes -0.01. Values of smaller size
    // are raised to 0.01 and keep their sign.
    Eingeben("EdPeau", "0");
    EXPECT_DOUBLE_EQ(k.PeauKonstante, 0.01);
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_EQ(antworten.meldungen[0].titel, Titel::Information);
    EXPECT_EQ(antworten.meldungen[0].text, " Der Wert 0 ist nicht erlaubt. Daher Korrektur auf 0.0100");
    Eingeben("EdPeau", "-0.005");
    EXPECT_DOUBLE_EQ(k.PeauKonstante, -0.01);

    Waehlen("rgSawPeau", 0);
    EXPECT_FALSE(Feld("EdPeau")->isVisibleTo(dialog.get()));
    // Choosing Sawyer kind 3 also sets SawyerGerade and MitZeitgleichung in k.
    Waehlen("rgSawyer", 3);
    EXPECT_EQ(k.SawyerArt, 3);
    EXPECT_TRUE(k.SawyerGerade);
    EXPECT_TRUE(k.MitZeitgleichung);
}

TEST_F(ParameterdialogTest, CylinderDateLineChoiceOnlyForHatAndPolarStyleDials) {
    for (const int art : {0, 1, 2}) {
        SCOPED_TRACE(art);
        k.Zylinderart = art;
        k.ZylDatumslinien = false;
        k.Sprache = kDeutsch;
        Oeffnen('z');
        auto* g = dialog->findChild<Radiogruppe*>(QStringLiteral("rgZ3"));
        ASSERT_NE(g, nullptr);
        // The group is shown only for Zylinderart 1 and 2. Its entries and its start index 1
        // (ZylDatumslinien false) are the same for every kind.
        EXPECT_EQ(g->isVisibleTo(dialog.get()), art != 0);
        EXPECT_EQ(g->Eintraege(),
                  (QStringList{QStringLiteral("  3 Datumslinien"), QStringLiteral("  7 Datumslinien")}));
        EXPECT_EQ(g->Index(), 1);
        Waehlen("rgZ3", 0);
        EXPECT_TRUE(k.ZylDatumslinien);
        Waehlen("rgZ3", 1);
        EXPECT_FALSE(k.ZylDatumslinien);
    }
    k.Sprache = kEnglisch;
    Oeffnen('z');
    auto* g = dialog->findChild<Radiogruppe*>(QStringLiteral("rgZ3"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Eintraege(),
              (QStringList{QStringLiteral("  3 date lines"), QStringLiteral("  7 date lines")}));
}

TEST_F(ParameterdialogTest, DeskUmbrellaDialChecksDiscAndInclination) {
    // Disc radius 0 and inclination 50 set up the two close checks tested below.
    k.Inklination = 50;
    k.Scheibenradius = 0;
    Oeffnen('i', true);
    EXPECT_EQ(dialog->Hilfekontext(), 53);
    EXPECT_TRUE(Feld("EdSolNeig")->isVisibleTo(dialog.get()));
    // A radius of 0 gives an error message, but Schliesspruefung still lets the dialog close.
    EXPECT_TRUE(dialog->Schliesspruefung()) << "a disc radius of 0 is reported, the dialog closes";
    EXPECT_TRUE(antworten.Enthaelt(Titel::Fehler, "Kreisradius = 0 ist nicht zulässig !"));

    antworten.meldungen.clear();
    Eingeben("EdSolKreis", "100"); // 45 degrees
    // Entering 100 also updates the umbrella radius label, which must read 35.0.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Schirmradius"))->text(),
              QStringLiteral("Schirmradius =  35.0"));
    // 45 + 50 = 95 degrees is more than the 85 allowed, so closing is refused.
    EXPECT_FALSE(dialog->Schliesspruefung()) << "45 + 50 degrees is more than 85";
    EXPECT_TRUE(antworten.Enthaelt(Titel::Fehler, "Diese Neigung der Pultuhr"));
    // 81 is refused and k keeps 50.
    Eingeben("EdSolNeig", "81");
    EXPECT_EQ(k.Inklination, 50);
    EXPECT_TRUE(antworten.Enthaelt(Titel::Fehler, "Der Wert muss positiv sein!"));
    // 45 + 30 = 75 stays within 85, so the next close check passes without messages.
    Eingeben("EdSolNeig", "30");
    EXPECT_EQ(k.Inklination, 30);
    antworten.meldungen.clear();
    EXPECT_TRUE(dialog->Schliesspruefung());
    EXPECT_TRUE(antworten.meldungen.empty()) << antworten.Protokoll();

    // Leaving umbrella mode sets kind 'h' and hides the umbrella fields. Choosing the bifilar
    // button then sets kind 'f', clears Schirmuhr and switches to help topic 12.
    Waehlen("RGSchirm", 0);
    EXPECT_EQ(k.Uhrtyp, 'h');
    EXPECT_FALSE(Feld("EdSolNeig")->isVisibleTo(dialog.get()));
    EXPECT_FALSE(Feld("EdSolBeta")->isVisibleTo(dialog.get()));
    Waehlen("RgBifi", 0);
    EXPECT_EQ(k.Uhrtyp, 'f');
    EXPECT_FALSE(k.Schirmuhr);
    EXPECT_EQ(dialog->Hilfekontext(), 12);
    EXPECT_TRUE(Feld("ed1x")->isVisibleTo(dialog.get()));
}

TEST_F(ParameterdialogTest, NoPageCheckLeavesAFieldOutOfRange) {
    // Every kind is tried with both extremes. Each visible, editable number field on the current
    // page gets the value without verlassen, so only Uebertragen sees it.
    for (char typ : {'h', 'f', 'q', 'z', 'k', 'r', 'a', 'c', 'm', 'w', 'p'}) {
        for (const char* wert : {"99999", "-99999"}) {
            SCOPED_TRACE(std::string(1, typ) + " " + wert);
            k = KonfigStart();
            Oeffnen(typ);
            const QWidget* seite = dialog->Seiten()->currentWidget();
            int felder = 0;
            for (Zahlenfeld* f : seite->findChildren<Zahlenfeld*>()) {
                if (f->isVisibleTo(seite) && !f->isReadOnly()) {
                    f->setText(QString::fromLatin1(wert));
                    ++felder;
                }
            }
            // Guards against a page without editable number fields, which would pass without
            // testing anything.
            ASSERT_GT(felder, 0);
            antworten.meldungen.clear();
            // The bad page is refused with one general error.
            EXPECT_FALSE(dialog->Uebertragen());
            EXPECT_TRUE(
                antworten.Enthaelt(Titel::Fehler, "Bitte zuerst die fehlerhafte Eingabe korrigieren!"));
            // The fields now show the record, which the page check accepts.
            antworten.meldungen.clear();
            EXPECT_TRUE(dialog->Uebertragen()) << antworten.Protokoll();
        }
    }
}

TEST_F(ParameterdialogTest, ValuesOfEveryPageSurviveADialDataFile) {
    struct Fall {
        char typ;
        bool schirm;
        const char* feld;
        const char* text;
        // wert reads from k the member that the case's field writes, so the same reader checks
        // both before saving and after loading.
        std::function<double(const Konfig&)> wert;
        double erwartet;
    };
    const Fall faelle[] = {
        {'i', false, "EdInkl", "33.5", [](const Konfig& c) { return c.Inklination; }, 33.5},
        {'v', true, "EdSolKreis", "42.5", [](const Konfig& c) { return c.Scheibenradius; }, 42.5},
        {'f', false, "ed3y", "-20", [](const Konfig& c) { return c.BifiP3[1]; }, -20},
        {'q', false, "edQuad", "150", [](const Konfig& c) { return c.QuadrantGroesse; }, 150},
        {'z', false, "EdSkala", "222", [](const Konfig& c) { return c.ZylSkalenlaenge; }, 222},
        {'k', false, "hEdSkalaS", "199", [](const Konfig& c) { return c.HoehenSkala; }, 199},
        {'r', false, "rAlphEdit", "44", [](const Konfig& c) { return c.Lochposition; }, 44},
        {'c', false, "ed2Lat", "12.25", [](const Konfig& c) { return c.BreiteB; }, 12.25},
        {'m', false, "EdNeig", "-30", [](const Konfig& c) { return c.Kegelneigung; }, 150},
        {'p', false, "EdPeau", "1.25", [](const Konfig& c) { return c.PeauKonstante; }, 1.25},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        k = KonfigStart();
        Oeffnen(f.typ, f.schirm);
        Eingeben(f.feld, f.text);
        ASSERT_DOUBLE_EQ(f.wert(k), f.erwartet);
        ASSERT_TRUE(dialog->ParameterSpeichernNach(ordner / "probe.umx"));
        // k is reset and set to kind 'h' without umbrella, so loading must bring back the kind,
        // the page and the value itself.
        KonfigZuruecksetzen(k);
        k.Uhrtyp = 'h';
        k.Schirmuhr = false;
        dialog->ParameterLadenVon(ordner / "probe.umx");
        EXPECT_DOUBLE_EQ(f.wert(k), f.erwartet);
        EXPECT_EQ(k.Uhrtyp, f.typ);
        // The page shown after loading must be the one SeiteVon chooses for the loaded record.
        EXPECT_EQ(dialog->Seiten()->currentIndex(), Parameterdialog::SeiteVon(k));
        EXPECT_TRUE(Feld(f.feld)->isVisibleTo(dialog.get()));
    }
    // No error may have been shown in any of the cases.
    EXPECT_EQ(antworten.Anzahl(Titel::Fehler), 0u) << antworten.Protokoll();
}

// A page shows its values rounded; going through it must not round the record. Every field of the
// page is left once (as tabbing through does) and the page is accepted ("Next").
TEST_F(ParameterdialogTest, GoingThroughAPageKeepsTheFullPrecisionOfItsValues) {
    struct Wert {
        const char* name;
        // A pointer to member lets one loop both set and read back each value.
        double Konfig::*feld;
        double wert;
    };
    const Wert werte[] = {
        {"Breite", &Konfig::Breite, 47.251315},
        {"Laenge", &Konfig::Laenge, -9.590825},
        {"BreiteB", &Konfig::BreiteB, 40.421237},
        {"LaengeB", &Konfig::LaengeB, 3.701234},
        {"Wandabweichung", &Konfig::Wandabweichung, 12.345678},
        {"Inklination", &Konfig::Inklination, 33.333333},
        {"Gnomonhoehe", &Konfig::Gnomonhoehe, 50.123456},
        {"Scheibenradius", &Konfig::Scheibenradius, 40.123456},
        {"Zylinderzeiger", &Konfig::Zylinderzeiger, 60.123456},
        {"Kegelneigung", &Konfig::Kegelneigung, 47.251315},
        {"Kegeloeffnung", &Konfig::Kegeloeffnung, 10.123456},
        {"PeauKonstante", &Konfig::PeauKonstante, 0.612345},
        {"Lochposition", &Konfig::Lochposition, 40.123456},
    };
    struct Art {
        char typ;
        bool schirm;
        int unterart;
    };
    // The quadrant and cylinder kinds appear once for each subkind tried, and 'i' appears as an
    // umbrella dial.
    const Art arten[] = {{'h', false, 0}, {'v', false, 0}, {'i', true, 0},  {'f', false, 0},
                         {'q', false, 0}, {'q', false, 1}, {'q', false, 2}, {'z', false, 0},
                         {'z', false, 2}, {'k', false, 0}, {'r', false, 0}, {'a', false, 0},
                         {'c', false, 0}, {'m', false, 0}, {'w', false, 0}, {'p', false, 0}};
    for (const Art& a : arten) {
        SCOPED_TRACE(std::string(1, a.typ) + std::to_string(a.unterart));
        k = KonfigStart();
        k.Expertenmodus = true;
        k.Quadrantart = a.typ == 'q' ? a.unterart : 0;
        k.Zylinderart = a.typ == 'z' ? a.unterart : 0;
        for (const Wert& w : werte) {
            // The values carry six decimals and the pages show fewer, so any rounding on leave
            // would change them.
            k.*w.feld = w.wert;
        }
        k.HabermelZeiger = 20.123456;
        Oeffnen(a.typ, a.schirm);
        // Read after opening, so the comparison covers only leaving the fields and accepting the
        // page.
        const double zeiger = k.HabermelZeiger;
        const QWidget* seite = dialog->Seiten()->currentWidget();
        for (Zahlenfeld* f : seite->findChildren<Zahlenfeld*>()) {
            if (f->isVisibleTo(seite)) {
                // verlassen fires with the rounded text still in the field, and that text must not
                // overwrite the full value in k.
                emit f->verlassen();
            }
        }
        ASSERT_TRUE(dialog->Uebertragen()) << antworten.Protokoll();
        for (const Wert& w : werte) {
            // Exact equality: even a change in the last decimal counts as a failure.
            EXPECT_EQ(k.*w.feld, w.wert) << w.name;
        }
        EXPECT_EQ(k.HabermelZeiger, zeiger);
    }
}

// A value typed over the rounded one is taken as typed.
TEST_F(ParameterdialogTest, ATypedValueReplacesTheFullOne) {
    k.Breite = 47.251315;
    Oeffnen('w');
    // The typed 46.5 replaces 47.251315 and still holds after the page check.
    Eingeben("EdSaw", "46.5");
    EXPECT_EQ(k.Breite, 46.5);
    ASSERT_TRUE(dialog->Uebertragen());
    EXPECT_EQ(k.Breite, 46.5);
}

} // namespace
} // namespace umbrix

namespace umbrix {
namespace {

// The range table and the pages agree: every field the table gives a kind is a number field of that
// kind's page bound through the table; the few fields a page still checks by hand are listed here.
TEST_F(ParameterdialogTest, PagesBindEveryFieldOfTheRangeTable) {
    // Fields that a page checks by hand instead of through the range table.
    const std::vector<QString> vonHand = {
        QStringLiteral("rOff2"), // the ring's hole offset, within the obliquity
    };
    // Each dial kind from 0 to kUhrarten - 1 is set with UhrartSetzen. The dialog is built without
    // TexteSetzen, since only the field bindings are checked.
    for (int i = 0; i < kUhrarten; ++i) {
        const Uhrart art = static_cast<Uhrart>(i);
        k = KonfigStart();
        k.Expertenmodus = true;
        UhrartSetzen(k, art);
        dialog = std::make_unique<Parameterdialog>(k, antworten, ordner / "umx.ini", ordner / "umx_days.ini",
                                                   false);
        const Parameterdialog::Seite seite = Parameterdialog::SeiteVon(k);
        const std::vector<std::string> gebunden = dialog->Tabellenfelder(seite);
        for (const Feldbereich& b : Feldbereiche()) {
            // Bit i of b.arten marks a range as used by kind i. For example, arten 0b101 covers
            // kinds 0 and 2.
            if ((b.arten >> i) & 1U) {
                EXPECT_NE(std::find(gebunden.begin(), gebunden.end(), b.feld), gebunden.end())
                    << Buchstabe(art) << " (kind " << i << "): " << b.feld;
            }
        }
        for (const QString& name : dialog->FelderOhneTabelle(seite)) {
            // The bifilar thread ends "ed1x" .. "ed4z" keep the ranges of their point table.
            const bool faden = name.size() == 4 && name.startsWith(QStringLiteral("ed"));
            EXPECT_TRUE(faden || std::find(vonHand.begin(), vonHand.end(), name) != vonHand.end())
                << Buchstabe(art) << ": " << name.toStdString();
        }
    }
}

} // namespace
} // namespace umbrix
