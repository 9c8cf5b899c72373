// The main window: program start, the menu captions, the language switch, expert mode.
#include "config/einstellungen.h"
#include "lang/sprache.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/bildergalerie.h"
#include "ui/bildflaeche.h"
#include "ui/druckerstelle.h"
#include "ui/grafikfenster.h"
#include "ui/hauptfenster.h"
#include "ui/hilfefenster.h"
#include "ui/ortsdialog.h"
#include "ui/qtext.h"
#include "ui/sicherungskopie.h"
#include "ui/tabellenfenster.h"
#include "ui/zahlenfeld.h"
#include "ui/zeichenpanels.h"

#include <functional>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace umbrix {
namespace {

// Fixture for the main window: answers for questions asked at start must be queued before Starten.
// The window reads and writes its settings file in the temporary folder, so every test starts
// without umx.ini.
class HauptfensterTest : public ::testing::Test {
protected:
    HauptfensterTest() : k(KonfigStart()) {}

    void Starten() {
        fenster = std::make_unique<Hauptfenster>(k, antworten, ordner.pfad());
        fenster->show();
        // Lets the window finish showing before the test looks at it.
        QApplication::processEvents();
    }

    test::TempOrdner ordner;
    Konfig k;
    test::RueckfragenAttrappe antworten;
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(HauptfensterTest, AMissingSettingsFileIsCreatedWhenTheUserSaysYes) {
    // The first question at start offers to create the missing umx.ini, and Ja makes the window
    // write it.
    antworten.antworten.push_back(Antwort::Ja);
    Starten();
    ASSERT_FALSE(antworten.meldungen.empty());
    EXPECT_EQ(antworten.meldungen[0].titel, Titel::Frage);
    EXPECT_NE(antworten.meldungen[0].text.find("umx.ini"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ordner / "umx.ini"));
    ASSERT_FALSE(k.EigeneDatumslinien.empty());
    // The created file also sets the default date lines, the first of which begins with 21/03.
    EXPECT_EQ(k.EigeneDatumslinien.front().substr(0, 5), "21/03");
    EXPECT_EQ(fenster->Menuefolge()[0]->text(), QStringLiteral("  &Datei  "));
}

TEST_F(HauptfensterTest, TheLanguageOfTheSettingsFileIsTakenAtStart) {
    // An English settings file is saved beforehand, so start asks no question. `still` keeps that
    // save's messages out of `antworten`.
    Konfig englisch = KonfigStart();
    englisch.Sprache = kEnglisch;
    test::RueckfragenAttrappe still;
    ASSERT_TRUE(EinstellungenSpeichern(englisch, ordner / "umx.ini", still));
    Starten();
    EXPECT_EQ(k.Sprache, kEnglisch);
    EXPECT_EQ(fenster->Menuefolge()[0]->text(), QStringLiteral("  &Files  "));
    EXPECT_EQ(fenster->Menuefolge()[44]->text(), QStringLiteral("&About"));
}

TEST_F(HauptfensterTest, SwitchingTheLanguageRenamesMenusAndOpenWindows) {
    Starten();
    Zeichenfenster* z = fenster->ZeichnungErstellen();
    ASSERT_NE(z, nullptr);
    QApplication::processEvents();
    // The German title begins with a space and the English one does not.
    EXPECT_EQ(z->windowTitle(), QStringLiteral(" Konstruktion einer vertikalen Sonnenuhr"));

    fenster->SpracheWaehlen(kEnglisch);
    EXPECT_EQ(fenster->Menuefolge()[1]->text(), QStringLiteral("&Generate Dial (Wizard)"));
    EXPECT_EQ(fenster->Menuefolge()[37]->text(), QStringLiteral("Show &Help File"));
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Construction of a Vertical Sundial"));
    // The MDI subwindow's title follows its widget's title.
    EXPECT_EQ(fenster->Mdi()->activeSubWindow()->windowTitle(), z->windowTitle());

    fenster->SpracheWaehlen(kDeutsch);
    EXPECT_EQ(fenster->Menuefolge()[7]->text(), QStringLiteral("  &Optionen "));
}

TEST_F(HauptfensterTest, HelpShowsTheTopicOfTheActiveWindowInItsLanguage) {
    Starten();
    fenster->ZeichnungErstellen();
    QApplication::processEvents();
    EXPECT_EQ(fenster->Hilfekontext(), 10);
    fenster->HilfeZeigen();
    ASSERT_NE(fenster->Hilfe(), nullptr);
    EXPECT_TRUE(fenster->Hilfe()->isVisible());
    EXPECT_EQ(fenster->Hilfe()->Thema(), 10);
    fenster->SpracheWaehlen(kEnglisch);
    // The open help window follows the language switch and loads the English page.
    EXPECT_TRUE(fenster->Hilfe()->Seite().toString().contains(QStringLiteral("/en/")));
}

// F1 shows the topic of the window in front.
TEST_F(HauptfensterTest, EveryWindowAnswersHelpWithItsTopic) {
    struct Fall {
        const char* fenster;
        char uhrtyp;
        bool schirm;
        std::function<void(Hauptfenster&)> oeffnen;
        int thema;
    };
    // Each case sets Uhrtyp and Schirmuhr before opening a window, and the help topic depends on
    // both. For example, 'i' with Schirmuhr gives 12, and 'z' gives 17 from both the type dialog
    // and the drawing window. With no window open, the topic is 0.
    const Fall faelle[] = {
        {"no window", 'v', false, [](Hauptfenster&) {}, 0},
        {"site dialog", 'v', false, [](Hauptfenster& h) { h.OrtOeffnen(); }, 1},
        {"type dialog, horizontal", 'h', false, [](Hauptfenster& h) { h.TypOeffnen(); }, 10},
        {"type dialog, umbrella", 'i', true, [](Hauptfenster& h) { h.TypOeffnen(); }, 12},
        {"type dialog, shepherd's dial", 'z', false, [](Hauptfenster& h) { h.TypOeffnen(); }, 17},
        {"type dialog, ring dial", 'r', false, [](Hauptfenster& h) { h.TypOeffnen(); }, 20},
        {"parameter dialog, altitude dial", 'k', false, [](Hauptfenster& h) { h.ParameterOeffnen(); }, 19},
        {"drawing window, cylinder", 'z', false, [](Hauptfenster& h) { h.ZeichnungErstellen(); }, 17},
        {"calculation window, sun position", 'v', false, [](Hauptfenster& h) { h.RechnenOeffnen(2); }, 29},
        {"yearly table", 'v', false, [](Hauptfenster& h) { h.TabelleOeffnen(8, 0); }, 30},
    };
    Starten();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fenster);
        // Closes all subwindows so the window the case opens is the one in front.
        fenster->FensterSchliessen();
        QApplication::processEvents();
        k.Uhrtyp = f.uhrtyp;
        k.Schirmuhr = f.schirm;
        f.oeffnen(*fenster);
        QApplication::processEvents();
        EXPECT_EQ(fenster->Hilfekontext(), f.thema);
        fenster->HilfeZeigen();
        ASSERT_NE(fenster->Hilfe(), nullptr);
        EXPECT_EQ(fenster->Hilfe()->Thema(), f.thema);
    }
}

TEST_F(HauptfensterTest, TheProgramOpensOnTheWorkAreaFrameIncluded) {
    // Nein declines creating umx.ini, so this start leaves the folder empty.
    antworten.antworten.push_back(Antwort::Nein);
    fenster = std::make_unique<Hauptfenster>(k, antworten, ordner.pfad());
    // Zeigen, not show, is the program's start path, which opens maximized.
    fenster->Zeigen();
    QApplication::processEvents();
    EXPECT_TRUE(fenster->isMaximized());
    const QRect flaeche = fenster->screen()->availableGeometry();
    // frameGeometry includes the title bar and border, and it must fit the screen's available
    // area, which leaves out task bars.
    EXPECT_TRUE(flaeche.contains(fenster->frameGeometry())) << "the status bar stays on the screen";
    fenster->showNormal();
    QApplication::processEvents();
    EXPECT_LT(fenster->geometry().height(), flaeche.height()) << "restored, there is room for a frame";
}

TEST_F(HauptfensterTest, TheWindowReopensWhereItWasClosed) {
    antworten.antworten.push_back(Antwort::Nein);
    fenster = std::make_unique<Hauptfenster>(k, antworten, ordner.pfad());
    fenster->Zeigen();
    QApplication::processEvents();
    fenster->showNormal();
    // The size is set after showNormal, so this is the restored geometry the next window must
    // reuse.
    fenster->setGeometry(100, 80, 900, 600);
    QApplication::processEvents();
    const QRect vorher = fenster->geometry();
    ASSERT_TRUE(fenster->close());
    // A second window on the same folder; it must restore size and position without umx.ini, which
    // the last check shows still does not exist.
    fenster = std::make_unique<Hauptfenster>(k, antworten, ordner.pfad());
    fenster->Zeigen();
    QApplication::processEvents();
    EXPECT_FALSE(fenster->isMaximized());
    EXPECT_EQ(fenster->geometry(), vorher);
    EXPECT_FALSE(std::filesystem::exists(ordner / "umx.ini")) << "the settings file is not touched";
}

TEST_F(HauptfensterTest, RecentDialFilesAreListedNewestFirstAndOpen) {
    antworten.antworten.push_back(Antwort::Nein);
    Starten();
    test::RueckfragenAttrappe still;
    // Ten dial files d0..d9 with Breite 40..49. Each is opened, and opening loads its Breite into
    // k.
    for (int i = 0; i < 10; ++i) {
        Konfig d = KonfigStart();
        d.Breite = 40 + i;
        ASSERT_TRUE(EinstellungenSpeichern(d, ordner / ("d" + std::to_string(i) + ".umx"), still));
        fenster->SonnenuhrdatenOeffnen(
            QString::fromStdString((ordner / ("d" + std::to_string(i) + ".umx")).string()));
        EXPECT_EQ(k.Breite, 40 + i);
    }
    fenster->SonnenuhrdatenOeffnen(QString::fromStdString((ordner / "d5.umx").string()));
    const QStringList liste = fenster->Zuletzt();
    // The list holds at most 8 entries. After d0..d9 it is d9..d2, and reopening d5 moves it to
    // the front: d5, d9, d8, d7, d6, d4, d3, d2, with d5 listed once.
    ASSERT_EQ(liste.size(), 8);
    EXPECT_TRUE(liste[0].endsWith(QStringLiteral("d5.umx")));
    EXPECT_TRUE(liste[1].endsWith(QStringLiteral("d9.umx")));
    EXPECT_EQ(liste.count(liste[0]), 1);
    EXPECT_EQ(fenster->Zuletztmenue()->title(), QStringLiteral("Zuletzt geöffnete Sonnenuhrdaten"));

    // The menu opens them, also after a restart.
    fenster = std::make_unique<Hauptfenster>(k, antworten, ordner.pfad());
    fenster->show();
    QApplication::processEvents();
    emit fenster->Zuletztmenue()->aboutToShow();
    const auto eintraege = fenster->Zuletztmenue()->actions();
    ASSERT_EQ(eintraege.size(), 8);
    eintraege[1]->trigger();
    // Entry 1 is d9, whose Breite is 49.
    EXPECT_EQ(k.Breite, 49);
}

TEST_F(HauptfensterTest, EveryWindowOpensWholeOnASmallScreen) {
    struct Fall {
        const char* fenster;
        char uhrtyp;
        std::function<void(Hauptfenster&)> oeffnen;
        // For windows that adapt, only the minimum size hint must fit. Others must get at least
        // their sizeHint.
        bool passtSich = false; // the content adapts to the room (tables fit their font to it)
    };
    const auto typ = [](Hauptfenster& h) { h.TypOeffnen(); };
    const auto parameter = [](Hauptfenster& h) { h.ParameterOeffnen(); };
    const Fall faelle[] = {
        {"site dialog", 'h', [](Hauptfenster& h) { h.OrtOeffnen(); }},
        {"type dialog, horizontal", 'h', typ},
        {"type dialog, cylinder", 'z', typ},
        {"type dialog, quadrant", 'q', typ},
        {"type dialog, inclining umbrella dial", 'i',
         [this](Hauptfenster& h) {
             k.Schirmuhr = true;
             h.TypOeffnen();
         },
         true},
        {"type dialog, Habermel I", 'q',
         [this](Hauptfenster& h) {
             k.Expertenmodus = true;
             k.Quadrantart = 1;
             h.TypOeffnen();
         },
         true},
        {"parameters, planar", 'h', parameter},
        {"parameters, bifilar", 'f', parameter},
        {"parameters, cylinder", 'z', parameter},
        {"parameters, ring", 'r', parameter},
        {"parameters, Sawyer", 'w', parameter},
        {"calculation window", 'h', [](Hauptfenster& h) { h.RechnenOeffnen(1); }},
        {"monthly table", 'h', [](Hauptfenster& h) { h.TabelleOeffnen(1, 0); }, true},
        {"yearly table", 'h', [](Hauptfenster& h) { h.TabelleOeffnen(8, 0); }, true},
    };
    Starten();
    // The main window's client area on a 1280x800 screen.
    fenster->resize(1280, 780);
    QApplication::processEvents();
    for (const int sprache : {kDeutsch, kEnglisch}) {
        fenster->SpracheWaehlen(sprache);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.fenster) + (sprache == kEnglisch ? " (English)" : ""));
            fenster->FensterSchliessen();
            QApplication::processEvents();
            k.Uhrtyp = f.uhrtyp;
            k.Schirmuhr = false;
            k.Quadrantart = 0;
            f.oeffnen(*fenster);
            QApplication::processEvents();
            // Processed twice so that layout changes posted during the first pass are applied too.
            QApplication::processEvents();
            QMdiSubWindow* unter = fenster->Mdi()->activeSubWindow();
            ASSERT_NE(unter, nullptr);
            const QWidget* inhalt = unter->widget();
            const QSize noetig = f.passtSich ? inhalt->minimumSizeHint()
                                             : inhalt->minimumSizeHint().expandedTo(inhalt->sizeHint());
            EXPECT_GE(inhalt->width(), noetig.width());
            EXPECT_GE(inhalt->height(), noetig.height());
            // The viewport's rect is the MDI area's inner space, in the same coordinates as the
            // subwindow geometry.
            const QRect platz = fenster->Mdi()->viewport()->rect();
            EXPECT_TRUE(platz.contains(unter->geometry()))
                << unter->geometry().width() << "x" << unter->geometry().height();
            // Its buttons are all inside the window and nothing covers them.
            for (const QPushButton* b : inhalt->findChildren<QPushButton*>()) {
                // Buttons hidden inside the window are skipped.
                if (b->isVisibleTo(inhalt)) {
                    const QRect ort(b->mapTo(inhalt, QPoint(0, 0)), b->size());
                    EXPECT_TRUE(inhalt->rect().contains(ort)) << b->text().toStdString();
                    // childAt returns the topmost widget at the button's centre. It must be the
                    // button or one of its children, so nothing overlaps it.
                    const QWidget* oben = inhalt->childAt(ort.center());
                    EXPECT_TRUE(oben == b || b->isAncestorOf(oben)) << b->text().toStdString();
                }
            }
        }
    }
}

TEST_F(HauptfensterTest, CtrlShiftRReloadsTheSettingsAndAltF4StillDoesWhereItGetsThrough) {
    antworten.antworten.push_back(Antwort::Ja); // create the missing settings file
    Starten();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    const double breite = k.Breite;
    for (const QKeyCombination taste : {Qt::CTRL | Qt::SHIFT | Qt::Key_R, Qt::ALT | Qt::Key_F4}) {
        // Breite is changed before each key, so a reload from umx.ini must bring back the saved
        // value and report it in a message naming the file.
        k.Breite = 10;
        antworten.meldungen.clear();
        QTest::keyClick(fenster.get(), taste.key(), taste.keyboardModifiers());
        // On failure, the combined key code identifies which key failed.
        EXPECT_EQ(k.Breite, breite) << taste.toCombined();
        EXPECT_TRUE(antworten.Enthaelt(Titel::Information, "umx.ini")) << antworten.Protokoll();
    }
}

TEST_F(HauptfensterTest, ClosingWithChangedSettingsAsksToSaveThem) {
    antworten.antworten.push_back(Antwort::Ja); // create the missing settings file
    Starten();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    antworten.meldungen.clear();
    EXPECT_TRUE(fenster->close()) << "nothing changed, nothing asked";
    EXPECT_TRUE(antworten.meldungen.empty()) << antworten.Protokoll();

    const double breite = k.Breite;
    struct Fall {
        Antwort antwort;
        bool schliesst;
        double gespeichert;
    };
    // Abbrechen keeps the window open and the file unchanged. Nein closes without saving. Ja saves
    // 12.5. Each case must ask exactly one question.
    for (const Fall& f : {Fall{Antwort::Abbrechen, false, breite}, Fall{Antwort::Nein, true, breite},
                          Fall{Antwort::Ja, true, 12.5}}) {
        // Shown again because a successful close in the previous case hid the window.
        fenster->show();
        k.Breite = 12.5;
        antworten.meldungen.clear();
        antworten.antworten.push_back(f.antwort);
        EXPECT_EQ(fenster->close(), f.schliesst);
        ASSERT_EQ(antworten.Anzahl(Titel::Frage), 1u) << antworten.Protokoll();
        Konfig gelesen = KonfigStart();
        test::RueckfragenAttrappe still;
        // Reads the file into a fresh Konfig with its own answerer, so what was saved is checked
        // apart from k.
        EinstellungenLesen(gelesen, ordner / "umx.ini", true, true, still);
        EXPECT_DOUBLE_EQ(gelesen.Breite, f.gespeichert);
        // Restores Breite so the next case starts from the same state.
        k.Breite = breite;
    }
}

TEST_F(HauptfensterTest, TheHalfYearTableWidensItsWindowToStayReadable) {
    Starten();
    fenster->resize(1280, 780);
    QApplication::processEvents();
    fenster->TabelleOeffnen(1, 0);
    QApplication::processEvents();
    QMdiSubWindow* unter = fenster->Mdi()->activeSubWindow();
    ASSERT_NE(unter, nullptr);
    auto* tabelle = qobject_cast<Tabellenfenster*>(unter->widget());
    ASSERT_NE(tabelle, nullptr);
    const int monat = unter->width();
    tabelle->MonatsauswahlSetzen(1);
    QApplication::processEvents();
    const QRect platz = fenster->Mdi()->viewport()->rect();
    EXPECT_GT(unter->width(), monat);
    // The table must reach its sizeHint width, or, if the viewport is narrower, the viewport width
    // minus the subwindow frame (the subwindow width minus the table width).
    EXPECT_GE(tabelle->width(),
              std::min(tabelle->sizeHint().width(), platz.width() - (unter->width() - tabelle->width())));
    EXPECT_TRUE(platz.contains(unter->geometry()));
}

TEST_F(HauptfensterTest, ThePopupOffersTheDialogsAndTheOpenSiteDialogDisablesItsEntry) {
    Starten();
    QStringList texte;
    for (const QAction* a : fenster->Popup()->actions()) {
        texte << a->text();
    }
    const auto& menue = fenster->Menuefolge();
    // Save settings, load dial data, site, type, parameters, drawing, hints, close.
    for (int eintrag : {12, 15, 8, 9, 10, 17, 43, 2}) {
        EXPECT_TRUE(texte.contains(menue[eintrag]->text())) << menue[eintrag]->text().toStdString();
    }
    EXPECT_FALSE(texte.contains(menue[13]->text())) << "reloading the settings file is no popup entry";
    // Popup entries are matched to the main menu by caption because they are separate actions:
    // entry 8 of the main menu stays enabled while the popup's is disabled. Returns null when no
    // popup entry has that caption.
    auto eintrag = [&](int menueEintrag) {
        for (QAction* a : fenster->Popup()->actions()) {
            if (a->text() == menue[menueEintrag]->text()) {
                return a;
            }
        }
        return static_cast<QAction*>(nullptr);
    };
    fenster->OrtOeffnen();
    QApplication::processEvents();
    EXPECT_FALSE(eintrag(8)->isEnabled());
    EXPECT_TRUE(eintrag(9)->isEnabled());
    EXPECT_TRUE(eintrag(10)->isEnabled());
    EXPECT_TRUE(menue[8]->isEnabled()) << "the main menu keeps its entry";
    fenster->FensterSchliessen();
    QApplication::processEvents();
    EXPECT_TRUE(eintrag(8)->isEnabled());
}

// What the printer setup chooses (here: a PDF file) holds for every print of the program.
TEST_F(HauptfensterTest, EveryPrintGoesToTheOnePrinterThatWasSetUp) {
    Starten();
    // A single program-wide printer; the settings made here must reach every print path. The end
    // of the test undoes them so later tests print normally.
    QPrinter& drucker = Programmdrucker();
    const std::filesystem::path pdf = ordner / "druck.pdf";
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pdf.string()));
    std::vector<const QPrinter*> dialoge;
    // Replaces the print dialog with a hook that records the printer it was given and accepts, so
    // no modal dialog opens.
    DruckdialogErsetzen([&](QPrinter& p) {
        dialoge.push_back(&p);
        return true;
    });
    struct Fall {
        const char* fenster;
        std::function<void()> oeffnen;
        int befehl; // "&Drucken..." or "&Fenster ausdrucken"
    };
    const Fall faelle[] = {
        {"drawing window", [&] { fenster->ZeichnungErstellen(); }, 4},
        {"yearly table", [&] { fenster->TabelleOeffnen(8, 2); }, 4},
        {"window picture", [&] { fenster->TabelleOeffnen(8, 0); }, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fenster);
        // The PDF is removed in every case, so the check below only sees this case's print.
        std::filesystem::remove(pdf);
        dialoge.clear();
        f.oeffnen();
        QApplication::processEvents();
        fenster->Menuefolge()[f.befehl]->trigger();
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0], &drucker);
        // rfind at position 0 returns 0 only if the file begins with "%PDF".
        EXPECT_EQ(test::Bytes(pdf).rfind("%PDF", 0), 0u) << "printed where the setup said";
    }
    DruckdialogErsetzen({});
    drucker.setOutputFileName(QString());
    drucker.setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(HauptfensterTest, ThePictureButtonShowsThePictureOfTheKind) {
    Starten();
    k.Uhrtyp = 'z';
    Zeichenfenster* z = fenster->ZeichnungErstellen();
    ASSERT_NE(z, nullptr);
    QApplication::processEvents();
    fenster->TypbildZeigen();
    auto* galerie = fenster->findChild<Bildergalerie*>();
    ASSERT_NE(galerie, nullptr);
    EXPECT_TRUE(galerie->isVisible());
    EXPECT_FALSE(galerie->Laeuft()) << "no slide show";
    // The gallery's current picture must belong to an example of the same kind, 'z'.
    EXPECT_EQ(galerie->Beispielkonfig(galerie->Bildnummer()).Uhrtyp, 'z');
}

TEST_F(HauptfensterTest, ExpertModeOffTurnsMeanTimeDialsIntoHorizontalOnes) {
    Starten();
    k.Expertenmodus = true;
    // An expert-only state is set up. Turning expert mode off must reset Uhrtyp to 'h', clear
    // Zylinderart and LochOffset, set LochOffsetPlus to half the ecliptic obliquity, switch the
    // map overlay off and close the drawing.
    k.Uhrtyp = 'm';
    k.Zylinderart = 2;
    k.LochOffset = 5;
    fenster->ZeichnungErstellen();
    // The entry's check state is set to off before the toggle is called, as a click on it would
    // do.
    fenster->Menuefolge()[39]->setChecked(false);
    fenster->ExpertenmodusUmschalten();
    EXPECT_FALSE(k.Expertenmodus);
    EXPECT_EQ(k.Uhrtyp, 'h');
    EXPECT_EQ(k.Zylinderart, 0);
    EXPECT_EQ(k.LochOffset, 0);
    EXPECT_DOUBLE_EQ(k.LochOffsetPlus, k.Ekliptikschiefe / 2);
    EXPECT_FALSE(k.KartenOverlay);
    QApplication::processEvents();
    EXPECT_TRUE(fenster->Mdi()->subWindowList().isEmpty()) << "the drawing window closes";
}

TEST_F(HauptfensterTest, CloseAllWindowsCancelsTheGuidedConstruction) {
    Starten();
    fenster->SonnenuhrErstellen();
    QApplication::processEvents();
    // During the guided sequence, Assistent() is 1 and one step window is open.
    EXPECT_EQ(fenster->Assistent(), 1);
    EXPECT_EQ(fenster->Mdi()->subWindowList().size(), 1);
    EXPECT_FALSE(fenster->Menuefolge()[22]->isEnabled()) << "no calculations during the sequence";
    fenster->FensterSchliessen(); // Alt+F3
    QApplication::processEvents();
    EXPECT_EQ(fenster->Assistent(), 0);
    EXPECT_TRUE(fenster->Mdi()->subWindowList().isEmpty());
    EXPECT_TRUE(fenster->Menuefolge()[1]->isEnabled());
    EXPECT_TRUE(fenster->Menuefolge()[7]->isEnabled());
    EXPECT_TRUE(fenster->Menuefolge()[22]->isEnabled());
}

TEST_F(HauptfensterTest, EveryMenuKeyHasOneOwnerAndAltF1StartsTheGuidedConstruction) {
    Starten();
    QMap<QString, int> besitzer;
    // Counts every shortcut of every action in the window by its text. Any key bound to two
    // actions shows up with a count above 1.
    for (const QAction* a : fenster->findChildren<QAction*>()) {
        for (const QKeySequence& taste : a->shortcuts()) {
            ++besitzer[taste.toString()];
        }
    }
    for (auto it = besitzer.cbegin(); it != besitzer.cend(); ++it) {
        EXPECT_EQ(it.value(), 1) << "the key " << it.key().toStdString() << " is ambiguous";
    }
    // The help entry's caption still shows the key after a tab.
    EXPECT_TRUE(fenster->Menuefolge()[38]->text().endsWith(QStringLiteral("\tAlt+F1")))
        << "the help menu's entry still shows the key";

    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    // The real key press must reach the window's shortcut, which starts the sequence with its
    // first step window.
    QTest::keyClick(fenster.get(), Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(fenster->Assistent(), 1);
    EXPECT_EQ(fenster->Mdi()->subWindowList().size(), 1);
}

// Closing a step's window by its title bar button cancels the guided construction, whichever step
// it is.
TEST_F(HauptfensterTest, ClosingAStepsWindowCancelsTheGuidedConstruction) {
    // Runs with 0, 1 and 2 steps taken. Each pass starts its own window and destroys it at the
    // end.
    for (int schritte = 0; schritte < 3; ++schritte) {
        SCOPED_TRACE(schritte);
        Starten();
        auto* galerie = fenster->findChild<QDockWidget*>(QStringLiteral("Galeriedock"));
        ASSERT_NE(galerie, nullptr);
        ASSERT_TRUE(galerie->isVisible());
        fenster->SonnenuhrErstellen();
        EXPECT_FALSE(galerie->isVisible());
        for (int i = 0; i < schritte; ++i) {
            // The front window's "Weiter" button moves to the next step, which still leaves one
            // subwindow open.
            fenster->Mdi()
                ->subWindowList()
                .front()
                ->widget()
                ->findChild<QPushButton*>(QStringLiteral("Weiter"))
                ->click();
            QApplication::processEvents();
        }
        ASSERT_EQ(fenster->Mdi()->subWindowList().size(), 1);
        EXPECT_EQ(fenster->Assistent(), 1);
        // Closes the subwindow itself, the path its title bar button takes, rather than using
        // FensterSchliessen.
        fenster->Mdi()->subWindowList().front()->close();
        QApplication::processEvents();
        EXPECT_EQ(fenster->Assistent(), 0);
        EXPECT_TRUE(fenster->Mdi()->subWindowList().isEmpty());
        // All these entries must be enabled again once the sequence ends.
        for (int eintrag : {1, 7, 10, 17, 22}) { // creation, options, parameters, drawing, calculations
            EXPECT_TRUE(fenster->Menuefolge()[eintrag]->isEnabled()) << eintrag;
        }
        EXPECT_TRUE(galerie->isVisible()) << "the picture panel is back";
        fenster.reset();
    }
}

TEST_F(HauptfensterTest, QtsOwnButtonsSpeakTheProgramsLanguage) {
    Starten();
    // Builds a message box and joins the captions of its standard buttons with '&' removed. These
    // texts come from Qt's own translations, so the language switch must change them too.
    auto knoepfe = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList texte;
        for (auto knopf : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
            texte << box.button(knopf)->text().remove(QLatin1Char('&'));
        }
        return texte.join(QLatin1Char('/'));
    };
    EXPECT_EQ(knoepfe(), QStringLiteral("Ja/Nein/Abbrechen"));
    fenster->SpracheWaehlen(kEnglisch);
    EXPECT_EQ(knoepfe(), QStringLiteral("Yes/No/Cancel"));
    fenster->SpracheWaehlen(kDeutsch);
    EXPECT_EQ(knoepfe(), QStringLiteral("Ja/Nein/Abbrechen"));
}

TEST_F(HauptfensterTest, CtrlZTakesBackWhatADialogAppliedAndTheDrawingFollows) {
    antworten.antworten.push_back(Antwort::Ja); // create the missing settings file
    Starten();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    const double breite = k.Breite;
    // Opens the site dialog, switches it to decimal entry, types into field 0 and emits verlassen
    // to apply it. It then closes the dialog and runs the deferred deletions so the next call gets
    // a new dialog. An ASSERT inside this lambda only leaves the lambda.
    auto ort = [&](const char* text) {
        Ortsdialog* dialog = fenster->OrtOeffnen();
        ASSERT_NE(dialog, nullptr);
        dialog->DezimalSetzen(true);
        dialog->Dezimalfeld(0)->setText(QString::fromUtf8(text));
        emit dialog->Dezimalfeld(0)->verlassen();
        dialog->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Two applied changes give two undo steps: start, then 12.5, then 20.
    ort("12.5");
    ort("20");
    ASSERT_DOUBLE_EQ(k.Breite, 20);
    Zeichenfenster* z = fenster->ZeichnungErstellen();
    ASSERT_NE(z, nullptr);
    QApplication::processEvents();
    // copy() makes a detached image, so later redraws cannot change this reference.
    const QImage bei20 = z->Bild()->Bild().copy();

    auto taste = [&](Qt::KeyboardModifiers tasten) {
        QTest::keyClick(fenster.get(), Qt::Key_Z, tasten);
        QApplication::processEvents();
    };
    // Undo twice goes 20, 12.5, start. A third undo changes nothing, and two redos bring back 20
    // and the same picture.
    taste(Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(k.Breite, 12.5);
    EXPECT_NE(z->Bild()->Bild(), bei20) << "the drawing follows";
    taste(Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(k.Breite, breite);
    taste(Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(k.Breite, breite) << "nothing before the start";
    taste(Qt::ControlModifier | Qt::ShiftModifier);
    taste(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(k.Breite, 20);
    EXPECT_EQ(z->Bild()->Bild(), bei20);

    // The Edit menu carries both, in the program's language.
    QMenu* menue = fenster->Bearbeitenmenue();
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->title(), QStringLiteral("&Bearbeiten"));
    // The Edit menu holds exactly undo and then redo.
    ASSERT_EQ(menue->actions().size(), 2);
    EXPECT_EQ(menue->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    fenster->SpracheWaehlen(kEnglisch);
    EXPECT_EQ(menue->title(), QStringLiteral("&Edit"));
    EXPECT_EQ(menue->actions()[1]->text(), QStringLiteral("&Redo"));
    fenster->SpracheWaehlen(kDeutsch);
}

TEST_F(HauptfensterTest, AfterAKillTheSettingsCopyIsOfferedAtTheNextStart) {
    antworten.antworten.push_back(Antwort::Ja); // create the missing settings file
    Starten();
    const auto einstellungen = ordner / "umx.ini";
    const std::string gespeichert = test::Bytes(einstellungen);
    Sicherungskopie* sicherung = fenster->Sicherung();
    // The copy sits beside umx.ini under another name.
    const auto kopie = sicherung->Pfad();
    EXPECT_EQ(kopie.parent_path(), ordner.pfad());
    EXPECT_NE(kopie, einstellungen);
    EXPECT_TRUE(sicherung->Takt().isActive());
    // The timer writes the copy at least once a minute.
    EXPECT_LE(sicherung->Takt().interval(), 60000) << "at most a minute lost";

    // Unchanged: no copy. Changed: a copy, and the settings file stays as it was.
    sicherung->Schreiben();
    EXPECT_FALSE(std::filesystem::exists(kopie));
    k.Breite = 33.25;
    k.Uhrtyp = 'h';
    sicherung->Schreiben();
    ASSERT_TRUE(std::filesystem::exists(kopie));
    EXPECT_EQ(test::Bytes(einstellungen), gespeichert);

    // Killed: the window goes without being closed. The next start offers the copy; Yes takes it.
    fenster.reset();
    ASSERT_TRUE(std::filesystem::exists(kopie));
    // k is reset so the values 33.25 and 'h' can only come from the copy.
    k = KonfigStart();
    antworten.meldungen.clear();
    antworten.antworten = {Antwort::Ja};
    Starten();
    EXPECT_TRUE(antworten.Enthaelt(Titel::Frage, "automatisch gesicherte Kopie")) << antworten.Protokoll();
    EXPECT_DOUBLE_EQ(k.Breite, 33.25);
    EXPECT_EQ(k.Uhrtyp, 'h');
    // Closed normally (the changes not saved): the copy goes, the settings file is the old one.
    antworten.antworten = {Antwort::Nein};
    EXPECT_TRUE(fenster->close());
    EXPECT_FALSE(std::filesystem::exists(kopie));
    EXPECT_EQ(test::Bytes(einstellungen), gespeichert);

    // No at the question drops the copy.
    fenster.reset();
    k = KonfigStart();
    Starten();
    k.Breite = 21;
    fenster->Sicherung()->Schreiben();
    fenster.reset();
    k = KonfigStart();
    antworten.antworten = {Antwort::Nein};
    Starten();
    EXPECT_NE(k.Breite, 21);
    EXPECT_FALSE(std::filesystem::exists(kopie));
}

TEST_F(HauptfensterTest, EveryPrintoutHasAPreviewInTheProgramsLanguage) {
    Starten();
    int seiten = -1;
    QString titel;
    QStringList knoepfe;
    // Replaces the preview's exec with a hook that renders the pages, then records the dialog
    // title, the page count and the captions of its actions. An ASSERT inside only leaves the
    // hook.
    DruckvorschauErsetzen([&](QPrintPreviewDialog& d) {
        titel = d.windowTitle();
        auto* vorschau = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vorschau, nullptr);
        vorschau->updatePreview();
        seiten = vorschau->pageCount();
        knoepfe.clear();
        for (QAction* a : d.findChildren<QAction*>()) {
            knoepfe << a->text();
        }
    });
    struct Fall {
        const char* fenster;
        std::function<void()> oeffnen;
    };
    const Fall faelle[] = {
        {"drawing window", [&] { fenster->ZeichnungErstellen(); }},
        {"yearly table", [&] { fenster->TabelleOeffnen(8, 2); }},
        {"graph", [&] { fenster->GrafikOeffnen(kModusZeitgleichungsgraph); }},
        {"window picture", [&] { fenster->RechnenOeffnen(1); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fenster);
        seiten = -1;
        f.oeffnen();
        QApplication::processEvents();
        // Ctrl+F3 asks for a preview of the window in front.
        QTest::keyClick(fenster.get(), Qt::Key_F3, Qt::ControlModifier);
        EXPECT_GE(seiten, 1);
        EXPECT_EQ(titel, QStringLiteral("Druckvorschau"));
        EXPECT_TRUE(knoepfe.contains(QStringLiteral("Drucken"))) << Ss(knoepfe.join(QLatin1Char('|')));
    }
    // The panels of the drawing window have their own.
    Zeichenfenster* z = fenster->ZeichnungErstellen();
    QApplication::processEvents();
    z->StundenwinkelZeigen();
    QPushButton* knopf = nullptr;
    for (QPushButton* b : z->Winkel()->findChildren<QPushButton*>()) {
        if (Tag(b) == 992) {
            knopf = b;
        }
    }
    ASSERT_NE(knopf, nullptr);
    seiten = -1;
    // The language is switched before the click, so the panel's preview must come up in English.
    fenster->SpracheWaehlen(kEnglisch);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_GE(seiten, 1);
    EXPECT_EQ(titel, QStringLiteral("Print preview"));
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Print"))) << Ss(knoepfe.join(QLatin1Char('|')));
    fenster->SpracheWaehlen(kDeutsch);
    // The preview hook is removed so other tests get the real dialog.
    DruckvorschauErsetzen({});
}

} // namespace
} // namespace umbrix
