// The site and year dialog, the dial type dialog and the guided construction through them.
#include "config/einstellungen.h"
#include "config/uhrtypwahl.h"
#include "dials/uhrarten.h"
#include "lang/zahltext.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/dialog_rueckfragen.h"
#include "ui/hauptfenster.h"
#include "ui/ortsdialog.h"
#include "ui/parameterdialog.h"
#include "ui/rechenwerte.h"
#include "ui/typdialog.h"
#include "ui/zahlenfeld.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace umbrix {
namespace {

// Types `text` into `feld` and leaves it.
void Eingeben(Zahlenfeld* feld, const char* text) {
    feld->setText(QString::fromUtf8(text));
    // setText sends nothing, so emitting verlassen afterwards is what makes the dialog take the
    // value and check its range.
    emit feld->verlassen();
}

class OrtsdialogTest : public ::testing::Test {
protected:
    // Members start in declaration order, so k and antworten exist before the dialog is built with
    // them; TexteSetzen fills the labels for k's language.
    OrtsdialogTest() : k(KonfigStart()), dialog(k, antworten, false) { TexteSetzen(&dialog, k); }
    Konfig k;
    test::RueckfragenAttrappe antworten;
    Ortsdialog dialog;
};

TEST_F(OrtsdialogTest, DecimalEntriesFillTheDegreeFields) {
    dialog.DezimalSetzen(true);
    // A decimal longitude of -9.5 splits into 9 degrees, 0.5 × 60 = 30 minutes and 0 seconds, with
    // the hemisphere at index 0, east.
    Eingeben(dialog.Dezimalfeld(1), "-9.5");
    EXPECT_DOUBLE_EQ(k.Laenge, -9.5);
    EXPECT_EQ(dialog.Gradfeld(1, 0)->text(), QStringLiteral("9"));
    EXPECT_EQ(dialog.Gradfeld(1, 1)->text(), QStringLiteral("30"));
    EXPECT_EQ(dialog.Gradfeld(1, 2)->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Halbkugel(1)->Index(), 0) << "east";
    // "47,2x5" is read as 47.25: the comma counts as the decimal point and the stray letter is
    // dropped.
    Eingeben(dialog.Dezimalfeld(0), "47,2x5");
    EXPECT_DOUBLE_EQ(k.Breite, 47.25) << "comma and stray letter";
    EXPECT_TRUE(antworten.meldungen.empty());
}

TEST_F(OrtsdialogTest, ACommaTypedInADecimalFieldBecomesTheDecimalPoint) {
    dialog.DezimalSetzen(true);
    Zahlenfeld* breite = dialog.Dezimalfeld(0);
    breite->clear();
    // keyClicks types key by key, so the field's input handling runs: in a decimal field the comma
    // is shown as a point.
    QTest::keyClicks(breite, QStringLiteral("47,25"));
    EXPECT_EQ(breite->text(), QStringLiteral("47.25"));
    emit breite->verlassen();
    EXPECT_DOUBLE_EQ(k.Breite, 47.25);
    EXPECT_TRUE(antworten.meldungen.empty()) << "no range error";

    Zahlenfeld* jahr = dialog.Jahrfeld();
    jahr->clear();
    // The year field takes whole numbers, so the comma is dropped and "20,24" becomes 2024.
    QTest::keyClicks(jahr, QStringLiteral("20,24"));
    EXPECT_EQ(jahr->text(), QStringLiteral("2024")) << "a whole number takes digits only";
}

TEST_F(OrtsdialogTest, DegreesMinutesSecondsWithTheirHemisphere) {
    dialog.DezimalSetzen(false);
    // setText without verlassen leaves k untouched; the close check reads the degree fields
    // itself.
    dialog.Gradfeld(0, 0)->setText(QStringLiteral("47"));
    dialog.Gradfeld(0, 1)->setText(QStringLiteral("30"));
    dialog.Gradfeld(0, 2)->setText(QStringLiteral("0"));
    // Hemisphere index 1 gives a negative latitude: 47 + 30/60 = 47.5 becomes -47.5.
    dialog.Halbkugel(0)->IndexSetzen(1);
    ASSERT_TRUE(dialog.Schliesspruefung());
    EXPECT_DOUBLE_EQ(k.Breite, -47.5);
    for (int t = 0; t < 3; ++t) {
        dialog.Gradfeld(0, t)->setText(QStringLiteral("0"));
    }
    dialog.Halbkugel(0)->IndexSetzen(0);
    ASSERT_TRUE(dialog.Schliesspruefung());
    // A latitude of exactly 0 is stored as 0.000001.
    EXPECT_DOUBLE_EQ(k.Breite, 0.000001);
    // Back to decimal entry at the end of the test.
    dialog.DezimalSetzen(true);
}

TEST_F(OrtsdialogTest, AYearOutOfRangeKeepsTheOldYear) {
    const int jahr = k.Jahr;
    // 1299 lies below the allowed years, so the old year stays and a single Problem message names
    // the range.
    Eingeben(dialog.Jahrfeld(), "1299");
    EXPECT_EQ(k.Jahr, jahr);
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_NE(antworten.meldungen[0].text.find("[1300..2500]"), std::string::npos);
    EXPECT_EQ(antworten.meldungen[0].titel, Titel::Problem);
}

TEST_F(OrtsdialogTest, FifteenDegreesFromTheZoneMeridianCloseWithoutAQuestion) {
    dialog.DezimalSetzen(true);
    // A longitude of -30 against a zone meridian of -15 differs by 15 degrees, which closes
    // without a question.
    dialog.Dezimalfeld(1)->setText(QStringLiteral("-30"));
    dialog.Dezimalfeld(2)->setText(QStringLiteral("-15"));
    EXPECT_TRUE(dialog.Schliesspruefung());
    EXPECT_TRUE(antworten.meldungen.empty());
    dialog.Dezimalfeld(1)->setText(QStringLiteral("-31"));
    // At -31 the difference is 16 degrees, so a warning asks; the stub answers No, which keeps the
    // dialog open.
    antworten.antworten.push_back(Antwort::Nein);
    EXPECT_FALSE(dialog.Schliesspruefung()) << "No keeps the dialog open";
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_EQ(antworten.meldungen[0].titel, Titel::Warnung);
}

class TypdialogTest : public ::testing::Test {
protected:
    // Built the same way as the site dialog fixture, with the labels set for k's language.
    TypdialogTest() : k(KonfigStart()), dialog(k, antworten, false) { TexteSetzen(&dialog, k); }
    Konfig k;
    test::RueckfragenAttrappe antworten;
    Typdialog dialog;
};

TEST_F(TypdialogTest, KindChoicesAndTheirRules) {
    // Fifteen kinds in the list; entry 1 is the vertical dial.
    EXPECT_EQ(dialog.Artenliste()->Eintraege().size(), 15);
    EXPECT_EQ(dialog.Artenliste()->Eintraege().value(1), QStringLiteral("  &vertikale Sonnenuhr"));
    dialog.EintragWaehlen(2);
    // Entry 2 takes a typed inclination of 35; choosing entry 1 afterwards gives kind 'v' with the
    // inclination reset to 90.
    Eingeben(dialog.Inklinationsfeld(), "35");
    EXPECT_EQ(k.Inklination, 35);
    dialog.EintragWaehlen(1);
    EXPECT_EQ(k.Uhrtyp, 'v');
    EXPECT_EQ(k.Inklination, 90);

    // Entry 4 and then entry 3 gives a horizontal dial with Schirmuhr set, and help context 12.
    dialog.EintragWaehlen(4);
    dialog.EintragWaehlen(3);
    EXPECT_EQ(k.Uhrtyp, 'h');
    EXPECT_TRUE(k.Schirmuhr);
    EXPECT_EQ(dialog.Hilfekontext(), 12);

    // Outside expert mode, entry 9 yields kind 'h' with help context 10.
    k.Expertenmodus = false;
    dialog.EintragWaehlen(9);
    EXPECT_EQ(k.Uhrtyp, 'h');
    EXPECT_EQ(dialog.Hilfekontext(), 10);

    dialog.EintragWaehlen(6);
    // For entry 6 the gnomon length 25.7 is cut to 25.
    Eingeben(dialog.Gnomonfeld(), "25.7");
    EXPECT_EQ(k.ZylZeigerlaenge, 25) << "the shepherd's dial counts whole millimetres";
    // The picture is not empty even for a kind that has no drawing.
    EXPECT_FALSE(dialog.Bild()->pixmap().isNull()) << "a kind not drawn yet shows its name";
}

TEST_F(TypdialogTest, WallDeclinationLimits) {
    dialog.EintragWaehlen(1);
    // 180 is accepted but stored as 179.99999999.
    Eingeben(dialog.Wandfeld(), "180");
    EXPECT_DOUBLE_EQ(k.Wandabweichung, 179.99999999);
    Eingeben(dialog.Wandfeld(), "-12.5");
    EXPECT_DOUBLE_EQ(k.Wandabweichung, -12.5);
    // -181 is outside the range: the value stays -12.5, one message is given, and the field shows
    // it again with two decimals.
    Eingeben(dialog.Wandfeld(), "-181");
    EXPECT_DOUBLE_EQ(k.Wandabweichung, -12.5);
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_EQ(antworten.meldungen[0].text, "Wandabweichung muss im Bereich [-180 ° ... +180 °] liegen!");
    EXPECT_EQ(dialog.Wandfeld()->text(), QStringLiteral("-12.50"));
    // A gnomon of 200 is accepted by the field, but the close check then fails.
    Eingeben(dialog.Gnomonfeld(), "200");
    EXPECT_FALSE(dialog.Schliesspruefung()) << "a planar gnomon is 3..120 mm";
}

TEST_F(TypdialogTest, TheHamAidIsSwitchedOnAndOffAndLeftWithAnotherKind) {
    dialog.EintragWaehlen(0);
    // Starting from entry 0, the ham aid entry turns the aid on, keeps kind 'h' and checks its own
    // radio button.
    dialog.EintragWaehlen(kSchinkenEintrag);
    EXPECT_TRUE(k.Schinkenmodus);
    EXPECT_EQ(k.Uhrtyp, 'h') << "the aid draws over the kind chosen";
    EXPECT_TRUE(dialog.Artenliste()->findChildren<QRadioButton*>().value(kSchinkenEintrag)->isChecked());
    // Choosing the aid entry a second time turns it off and checks entry 0's button again.
    dialog.EintragWaehlen(kSchinkenEintrag);
    EXPECT_FALSE(k.Schinkenmodus) << "a second click switches it off";
    EXPECT_TRUE(dialog.Artenliste()->findChildren<QRadioButton*>().value(0)->isChecked());
    // Turning the aid on and then choosing another kind also turns it off.
    dialog.EintragWaehlen(kSchinkenEintrag);
    dialog.EintragWaehlen(1);
    EXPECT_FALSE(k.Schinkenmodus) << "another kind leaves the aid";
}

TEST_F(TypdialogTest, HabermelGnomonFollowsTheDiameterWheneverTheDialChanges) {
    k.Expertenmodus = true;
    k.HabermelZeiger = 2;
    k.Scheibendurchmesser = 200;
    // EintragVon gives the list entry for a settings object of kind 'q', so the test does not
    // depend on a fixed index.
    dialog.EintragWaehlen(EintragVon([] {
        Konfig q = KonfigStart();
        q.Uhrtyp = 'q';
        return q;
    }()));
    Radiogruppe* altitude = dialog.Quadrantwahl();
    // The altitude kinds 1, 2 and back to 1 are clicked; each click recomputes the gnomon from the
    // 200 mm diameter, and the field shows it formatted by Str with width 6 and one decimal,
    // trimmed.
    for (int art : {1, 2, 1}) {
        SCOPED_TRACE(art);
        altitude->findChildren<QRadioButton*>().value(art)->click();
        ASSERT_EQ(k.Quadrantart, art);
        EXPECT_DOUBLE_EQ(k.HabermelZeiger,
                         HabermelZeigerAusDurchmesser(200, art, k.Breite, k.Ekliptikschiefe));
        EXPECT_EQ(dialog.Gnomonfeld()->text(), QString::fromStdString(Str(k.HabermelZeiger, 6, 1)).trimmed());
    }
}

TEST_F(TypdialogTest, ThePictureFollowsATypedValue) {
    dialog.resize(700, 600);
    dialog.EintragWaehlen(1);
    // The picture is taken before the typed wall declination, so its redraw shows as a difference.
    const QImage vorher = dialog.Bild()->pixmap().toImage();
    Eingeben(dialog.Wandfeld(), "-30");
    ASSERT_EQ(k.Wandabweichung, -30);
    EXPECT_NE(dialog.Bild()->pixmap().toImage(), vorher);
}

TEST(Meldungsfenster, TheCaptionHasRoomBesideTheTitleBarButtons) {
    // One caption of each of two kinds is tried.
    for (const char* titel : {"UMBRIX.EXE - Information!", "Umbrix 8.7a, Info"}) {
        QMessageBox box(QMessageBox::Information, QString::fromUtf8(titel), QStringLiteral("x"));
        // TitelRaumGeben has to make the box at least as wide as the caption in the bold box font
        // plus 120 pixels.
        TitelRaumGeben(box);
        QFont fett = box.font();
        fett.setBold(true);
        EXPECT_GE(box.sizeHint().width(), QFontMetrics(fett).horizontalAdvance(box.windowTitle()) + 120)
            << titel;
    }
}

// The fields show values rounded; leaving them untouched and going on keeps the values whole.
TEST(GerundeteFelder, SiteAndKindDialogsKeepWhatTheUserDidNotChange) {
    // These values have more decimals than the fields show; emitting verlassen on each untouched
    // field must not replace them with rounded ones, so the comparisons below are exact.
    Konfig k = KonfigStart();
    k.Breite = 47.2513154;
    k.Laenge = -9.5908251;
    k.Uhrtyp = 'i';
    k.Wandabweichung = -12.345678;
    k.Inklination = 33.333333;
    k.Gnomonhoehe = 50.123456;
    test::RueckfragenAttrappe antworten;
    Ortsdialog ort(k, antworten, false);
    TexteSetzen(&ort, k);
    for (Zahlenfeld* f : ort.findChildren<Zahlenfeld*>()) {
        emit f->verlassen();
    }
    EXPECT_TRUE(ort.Schliesspruefung()) << antworten.Protokoll();
    Typdialog typ(k, antworten, false);
    TexteSetzen(&typ, k);
    for (Zahlenfeld* f : {typ.Wandfeld(), typ.Inklinationsfeld(), typ.Gnomonfeld()}) {
        emit f->verlassen();
    }
    EXPECT_TRUE(typ.Schliesspruefung()) << antworten.Protokoll();
    EXPECT_EQ(k.Breite, 47.2513154);
    EXPECT_EQ(k.Laenge, -9.5908251);
    EXPECT_EQ(k.Wandabweichung, -12.345678);
    EXPECT_EQ(k.Inklination, 33.333333);
    EXPECT_EQ(k.Gnomonhoehe, 50.123456);
}

TEST(GefuehrteKonstruktion, FromTheSiteToTheDrawingAndCancelled) {
    test::TempOrdner ordner;
    Konfig k = KonfigStart();
    test::RueckfragenAttrappe antworten;
    test::RueckfragenAttrappe still;
    // The settings file is written first into the folder given to the main window; the separate
    // stub takes that save's messages, so antworten starts empty.
    ASSERT_TRUE(EinstellungenSpeichern(k, ordner / "umx.ini", still));
    Hauptfenster fenster(k, antworten, ordner.pfad());
    fenster.show();
    QApplication::processEvents();
    // Clicks "Weiter" in the first subwindow; a failed ASSERT here only leaves the lambda, not the
    // test.
    auto weiter = [&] {
        QMdiSubWindow* w = fenster.Mdi()->subWindowList().value(0);
        ASSERT_NE(w, nullptr);
        w->widget()->findChild<QPushButton*>(QStringLiteral("Weiter"))->click();
        QApplication::processEvents();
    };

    // Part 1 opens the site dialog as the only subwindow, and menu entry 7 is disabled while the
    // guided construction runs.
    fenster.SonnenuhrErstellen();
    QApplication::processEvents();
    ASSERT_EQ(fenster.Mdi()->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<Ortsdialog*>(fenster.Mdi()->subWindowList()[0]->widget()), nullptr);
    EXPECT_EQ(fenster.Mdi()->subWindowList()[0]->windowTitle(),
              QStringLiteral("Sonnenuhr erstellen, Teil 1"));
    EXPECT_FALSE(fenster.Menuefolge()[7]->isEnabled()) << "options are closed during the sequence";
    weiter();
    ASSERT_EQ(fenster.Mdi()->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<Typdialog*>(fenster.Mdi()->subWindowList()[0]->widget()), nullptr);
    // Part 3 is the parameter dialog; asking for a calculation window then returns null.
    weiter();
    ASSERT_EQ(fenster.Mdi()->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<Parameterdialog*>(fenster.Mdi()->subWindowList()[0]->widget()), nullptr);
    EXPECT_EQ(fenster.Mdi()->subWindowList()[0]->windowTitle(),
              QStringLiteral("Sonnenuhr erstellen, Teil 3"));
    EXPECT_EQ(fenster.RechnenOeffnen(1), nullptr) << "no other window while the parameters are entered";
    // The last "Weiter" leaves only the drawing window, ends the guided construction and enables
    // entry 7 again.
    weiter();
    ASSERT_EQ(fenster.Mdi()->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<Zeichenfenster*>(fenster.Mdi()->subWindowList()[0]->widget()), nullptr);
    EXPECT_EQ(fenster.Assistent(), 0);
    EXPECT_TRUE(fenster.Menuefolge()[7]->isEnabled());

    // Cancelled in the second step with "close all windows".
    fenster.SonnenuhrErstellen();
    QApplication::processEvents();
    weiter();
    fenster.FensterSchliessen();
    QApplication::processEvents();
    EXPECT_TRUE(fenster.Mdi()->subWindowList().isEmpty());
    EXPECT_EQ(fenster.Assistent(), 0);
    EXPECT_TRUE(fenster.Menuefolge()[7]->isEnabled());
    EXPECT_TRUE(fenster.Menuefolge()[22]->isEnabled());
    EXPECT_TRUE(antworten.meldungen.empty());
}

// Esc, typed into a field: it cancels the guided construction, and closes a dialog opened on its own.
TEST(GefuehrteKonstruktion, EscapeCancelsTheSequenceAndClosesADialog) {
    test::TempOrdner ordner;
    Konfig k = KonfigStart();
    test::RueckfragenAttrappe antworten;
    test::RueckfragenAttrappe still;
    ASSERT_TRUE(EinstellungenSpeichern(k, ordner / "umx.ini", still));
    Hauptfenster fenster(k, antworten, ordner.pfad());
    fenster.show();
    QApplication::processEvents();
    // Activates the first subwindow, focuses its first number field and presses Escape there.
    const auto escImFeld = [&] {
        QWidget* dialog = fenster.Mdi()->subWindowList().value(0)->widget();
        QWidget* feld = dialog->findChild<Zahlenfeld*>();
        ASSERT_NE(feld, nullptr);
        fenster.Mdi()->setActiveSubWindow(fenster.Mdi()->subWindowList().value(0));
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Escape);
        QApplication::processEvents();
    };
    // Escape is tried in parts 1, 2 and 3; for each step the loop clicks "Weiter" that many times
    // first.
    for (int schritt = 0; schritt < 3; ++schritt) {
        SCOPED_TRACE(schritt);
        fenster.SonnenuhrErstellen();
        QApplication::processEvents();
        for (int i = 0; i < schritt; ++i) {
            fenster.Mdi()
                ->subWindowList()
                .value(0)
                ->widget()
                ->findChild<QPushButton*>(QStringLiteral("Weiter"))
                ->click();
            QApplication::processEvents();
        }
        escImFeld();
        EXPECT_TRUE(fenster.Mdi()->subWindowList().isEmpty());
        EXPECT_EQ(fenster.Assistent(), 0);
    }
    // A site dialog opened on its own is also closed by Escape.
    ASSERT_NE(fenster.OrtOeffnen(), nullptr);
    QApplication::processEvents();
    escImFeld();
    EXPECT_TRUE(fenster.Mdi()->subWindowList().isEmpty());
    EXPECT_TRUE(antworten.meldungen.empty()) << antworten.Protokoll();
}

TEST(GefuehrteKonstruktion, ClosingTheProgramDuringTheSequenceEndsCleanly) {
    test::TempOrdner ordner;
    Konfig k = KonfigStart();
    test::RueckfragenAttrappe antworten;
    // The window is never shown; the guided construction starts straight away.
    Hauptfenster fenster(k, antworten, ordner.pfad());
    fenster.SonnenuhrErstellen();
    Ortsdialog* ort = qobject_cast<Ortsdialog*>(fenster.Mdi()->subWindowList().value(0)->widget());
    ASSERT_NE(ort, nullptr);
    // An entry that would stop the dialog from closing on its own.
    ort->DezimalSetzen(true);
    // 95 is set without verlassen, so only a close check would see it.
    ort->Dezimalfeld(0)->setText(QStringLiteral("95"));
    // Closing the program succeeds despite that entry, removes every subwindow and ends the guided
    // construction.
    EXPECT_TRUE(fenster.close());
    QApplication::processEvents();
    EXPECT_TRUE(fenster.Mdi()->subWindowList().isEmpty());
    EXPECT_EQ(fenster.Assistent(), 0);
    EXPECT_TRUE(antworten.meldungen.empty()) << "no check runs on the way out";
}

TEST(GefuehrteKonstruktion, LeavingTheZoneMeridianWarnsTheCalculationWindow) {
    test::TempOrdner ordner;
    Konfig k = KonfigStart();
    test::RueckfragenAttrappe antworten;
    Hauptfenster fenster(k, antworten, ordner.pfad());
    Ortsdialog* ort = fenster.OrtOeffnen();
    ASSERT_NE(ort, nullptr);
    ort->DezimalSetzen(true);
    // Longitude -31 against zone meridian -15 differs by 16 degrees, which sets the calculation
    // window's warning.
    Eingeben(ort->Dezimalfeld(1), "-31");
    Eingeben(ort->Dezimalfeld(2), "-15");
    EXPECT_TRUE(fenster.Werte().LaengenWarnung);
    // Against -29 the difference is 2 degrees, which clears the warning.
    Eingeben(ort->Dezimalfeld(2), "-29");
    EXPECT_FALSE(fenster.Werte().LaengenWarnung);
}

TEST(GefuehrteKonstruktion, TheTypeDialogOpensAnewOnALanguageSwitch) {
    test::TempOrdner ordner;
    Konfig k = KonfigStart();
    test::RueckfragenAttrappe antworten;
    Hauptfenster fenster(k, antworten, ordner.pfad());
    fenster.TypOeffnen();
    QApplication::processEvents();
    // Language 2 gives the English texts checked below; after the switch there is still one
    // subwindow, a type dialog with English title and kind names.
    fenster.SpracheWaehlen(2);
    QApplication::processEvents();
    const auto fenster_ = fenster.Mdi()->subWindowList();
    ASSERT_EQ(fenster_.size(), 1);
    auto* typ = qobject_cast<Typdialog*>(fenster_[0]->widget());
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(fenster_[0]->windowTitle(), QStringLiteral("Type of Sundial"));
    EXPECT_EQ(typ->Artenliste()->Eintraege().value(0), QStringLiteral("  &horizontal sundial"));
}

} // namespace
} // namespace umbrix
