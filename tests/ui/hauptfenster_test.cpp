// The main window: program start, the menu captions, the language switch, expert mode.
#include "config/einstellungen.h"
#include "lang/sprache.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/hauptfenster.h"
#include "ui/hilfefenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace umbrix {
namespace {

class HauptfensterTest : public ::testing::Test {
protected:
    HauptfensterTest() : k(KonfigStart()) {}

    void Starten() {
        fenster = std::make_unique<Hauptfenster>(k, antworten, ordner.pfad());
        fenster->show();
        QApplication::processEvents();
    }

    test::TempOrdner ordner;
    Konfig k;
    test::RueckfragenAttrappe antworten;
    std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(HauptfensterTest, AMissingSettingsFileIsCreatedWhenTheUserSaysYes) {
    antworten.antworten.push_back(Antwort::Ja);
    Starten();
    ASSERT_FALSE(antworten.meldungen.empty());
    EXPECT_EQ(antworten.meldungen[0].titel, Titel::Frage);
    EXPECT_NE(antworten.meldungen[0].text.find("umx.ini"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ordner / "umx.ini"));
    ASSERT_FALSE(k.EigeneDatumslinien.empty());
    EXPECT_EQ(k.EigeneDatumslinien.front().substr(0, 5), "21/03");
    EXPECT_EQ(fenster->Menuefolge()[0]->text(), QStringLiteral("  &Datei  "));
}

TEST_F(HauptfensterTest, TheLanguageOfTheSettingsFileIsTakenAtStart) {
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
    EXPECT_EQ(z->windowTitle(), QStringLiteral(" Konstruktion einer vertikalen Sonnenuhr"));

    fenster->SpracheWaehlen(kEnglisch);
    EXPECT_EQ(fenster->Menuefolge()[1]->text(), QStringLiteral("&Generate Dial (Wizard)"));
    EXPECT_EQ(fenster->Menuefolge()[37]->text(), QStringLiteral("Show &Help File"));
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Construction of a Vertical Sundial"));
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
    EXPECT_TRUE(fenster->Hilfe()->Seite().toString().contains(QStringLiteral("/en/")));
}

TEST_F(HauptfensterTest, ExpertModeOffTurnsMeanTimeDialsIntoHorizontalOnes) {
    Starten();
    k.Expertenmodus = true;
    k.Uhrtyp = 'm';
    k.Zylinderart = 2;
    k.LochOffset = 5;
    fenster->ZeichnungErstellen();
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

} // namespace
} // namespace umbrix
