// The bifilar dial and the ham construction aid in the windows: the parameter page's thread ends reach
// the drawing, the drawing window's checks and clicks, the aid's mouse keys, menu and "*.ham" files, and
// the kind list's entry that switches the aid on.
#include "dials/konstruktionen.h"
#include "lang/sprache.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/bildflaeche.h"
#include "ui/parameterdialog.h"
#include "ui/schinkenhilfe.h"
#include "ui/typdialog.h"
#include "ui/zahlenfeld.h"
#include "ui/zeichenfenster.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

namespace umbrix {
namespace {

// Stands in for the main window's services with empty overrides, so a drawing window can be built
// on its own; a call to show the palette, the parameters, the pictures, the type picture or a hint
// has no effect.
class Dienste : public Hauptfensterdienste {
public:
    void FarbpaletteZeigen() override {}
    void ParameterOeffnen() override {}
    void BilderZeigen() override {}
    void TypbildZeigen() override {}
    void HinweisZeigen(const QString&) override {}
};

// Gathers the text of each element drawn as Grundform::Text, in the order Elemente() gives them,
// so a test can look for a printed label; other forms are skipped, and a drawing without text
// gives an empty list.
std::vector<std::string> Texte(const Aufzeichnung& a) {
    std::vector<std::string> t;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == Grundform::Text) {
            t.emplace_back(e.text);
        }
    }
    return t;
}

TEST(BifilarParameterseite, TheTwelveNumbersReachTheDrawing) {
    test::TempOrdner ordner;
    test::RueckfragenAttrappe antworten;
    Konfig k = KonfigStart();
    k.Uhrtyp = 'f';
    // Kind 'f' makes the parameter page show the thread ends; both settings files lie in the
    // temporary folder.
    Parameterdialog dialog(k, antworten, ordner / "umx.ini", ordner / "umx_days.ini", false);
    TexteSetzen(&dialog, k);
    const struct {
        const char* feld;
        const char* text;
    } eingaben[] = {{"ed1y", "61"}, {"ed1z", "33"}, {"ed2y", "-62"}, {"ed3x", "44"},
                    {"ed3y", "-7"}, {"ed3z", "12"}, {"ed4x", "-41"}, {"ed4y", "9"},
                    {"ed4z", "21"}, {"ed1x", "0"},  {"ed2x", "0"}};
    for (const auto& e : eingaben) {
        auto* f = dialog.findChild<Zahlenfeld*>(QLatin1String(e.feld));
        ASSERT_NE(f, nullptr) << e.feld;
        f->setText(QString::fromLatin1(e.text));
        // setText alone sends no verlassen, so the test emits it after each text, the way leaving
        // the field would, to make the dialog take the value.
        emit f->verlassen();
    }
    auto* p2z = dialog.findChild<Zahlenfeld*>(QStringLiteral("ed2z"));
    ASSERT_NE(p2z, nullptr);
    EXPECT_TRUE(p2z->isReadOnly());
    // P1's height was typed as 33, so P2 reads back 33 without being typed.
    EXPECT_EQ(k.BifiP2[2], 33) << "P2 takes the height of P1";

    // The picture is 1600 by 1100 pixels, and the recording gets the same size before the
    // construction for kind 'f' draws into it.
    BildpunkteSetzen(k, {1600, 1100, std::nullopt, std::nullopt});
    Aufzeichnung a(1600, 1100);
    KonstruktionFuer(k)->zeichnen(k, a, antworten, nullptr);
    const auto t = Texte(a);
    // Each coordinate is printed six wide with one decimal, so 61 shows as "  61.0"; the x of P1
    // and P2 is 0 because ed1x and ed2x were typed as 0.
    for (const char* zeile : {"P1 (   0.0,  61.0,  33.0)", "P2 (   0.0, -62.0,  33.0)",
                              "P3 (  44.0,  -7.0,  12.0)", "P4 ( -41.0,   9.0,  21.0)"}) {
        EXPECT_NE(std::ranges::find(t, std::string(zeile)), t.end()) << zeile;
    }
    EXPECT_EQ(antworten.meldungen.size(), 0u) << antworten.Protokoll();
}

// Kind 'f' is set in the constructor, but the window is only built in Oeffnen, so a test can
// change k before opening it.
class BifilarFensterTest : public ::testing::Test {
protected:
    BifilarFensterTest() : k(KonfigStart()) { k.Uhrtyp = 'f'; }
    // The window is shown at 1000 by 700 and pending events are handled before the test looks at
    // it.
    void Oeffnen() {
        fenster = std::make_unique<Zeichenfenster>(k, antworten, dienste);
        fenster->resize(1000, 700);
        fenster->show();
        QApplication::processEvents();
    }
    // An action is first looked for among the menu's child objects, then among its actions() by
    // object name; if neither finds it, a non-fatal failure is recorded and null returned.
    QAction* Eintrag(const char* name) const {
        auto* a = fenster->Kontextmenue()->findChild<QAction*>(QLatin1String(name));
        if (a == nullptr) {
            const auto alle = fenster->Kontextmenue()->actions();
            const auto it = std::ranges::find_if(alle, [&](QAction* x) { return x->objectName() == name; });
            a = it == alle.end() ? nullptr : *it;
        }
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    test::TempOrdner ordner;
    Konfig k;
    test::RueckfragenAttrappe antworten;
    Dienste dienste;
    // Declared last, so the window is destroyed before the objects handed to its constructor.
    std::unique_ptr<Zeichenfenster> fenster;
};

TEST_F(BifilarFensterTest, ThreadOneIsCorrectedOnceAndTheClickPlacesTheOrigin) {
    // An x of 8 for P1 is corrected to 0 on opening, with one Information message.
    k.BifiP1[0] = 8;
    Oeffnen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral(" Konstruktion einer bifilaren Sonnenuhr"));
    ASSERT_EQ(antworten.Anzahl(Titel::Information), 1u) << antworten.Protokoll();
    EXPECT_EQ(k.BifiP1[0], 0);
    // copy() keeps the earlier picture apart from the live one, so a redraw shows as a difference.
    const QImage vorher = fenster->Bild()->Bild().copy();
    fenster->BildAngeklickt(QPoint(400, 300), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(k.FussGesetzt);
    EXPECT_EQ(k.FussX, 400);
    EXPECT_NE(fenster->Bild()->Bild(), vorher);
    // While the ham aid is off, Alt + click places the text.
    fenster->BildAngeklickt(QPoint(100, 500), Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(k.TextGesetzt);
    // The clicks bring no second Information message: the correction is told only at opening.
    EXPECT_EQ(antworten.Anzahl(Titel::Information), 1u) << "told once";
    EXPECT_TRUE(fenster->HpglKnopf()->isEnabled());
}

TEST_F(BifilarFensterTest, HamAidKeysMenuAndFiles) {
    k.Schinkenmodus = true;
    // A gnomon of 30 lets the file round trip below show that the aid's settings come back.
    k.HabermelZeiger = 30;
    Oeffnen();
    const QImage mitHilfe = fenster->Bild()->Bild().copy();
    // Ctrl + click stores one hour point per click, here at x = 200, 220, ..., 340.
    for (int n = 0; n < 8; ++n) {
        fenster->BildAngeklickt(QPoint(200 + 20 * n, 200), Qt::LeftButton, Qt::ControlModifier);
    }
    EXPECT_EQ(k.HamPunktAnzahl, 8);
    EXPECT_FALSE(k.FussGesetzt) << "Ctrl + click places no foot";
    // A ninth point is refused: the count stays at 8 and a message says so.
    fenster->BildAngeklickt(QPoint(500, 200), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(k.HamPunktAnzahl, 8);
    EXPECT_EQ(antworten.meldungen.back().text, "Es sind schon 8 Stundenpunkte gespeichert!");
    // Shift + click shows the stored points, so the picture differs from the one taken at opening.
    fenster->BildAngeklickt(QPoint(10, 10), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(k.HamPunkteZeigen);
    EXPECT_NE(fenster->Bild()->Bild(), mitHilfe);
    fenster->BildAngeklickt(QPoint(10, 10), Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(k.HamPunktAnzahl, 0);
    EXPECT_FALSE(k.TextGesetzt) << "Alt + click belongs to the aid while it is on";

    // The same through the pop-up menu, where Alt + click is the desktop's.
    QMenu* menue = fenster->Kontextmenue();
    // aboutToShow is emitted by hand, so the window sets its entries' visibility without the menu
    // opening.
    emit menue->aboutToShow();
    EXPECT_TRUE(Eintrag("SchinkenLoeschen")->isVisible());
    // The place set here is the one SchinkenMerken stores, so the new point gets x = 333.
    fenster->Schinken()->MenueOrt(QPoint(333, 222));
    emit menue->aboutToShow();
    Eintrag("SchinkenMerken")->trigger();
    EXPECT_EQ(k.HamPunktAnzahl, 1);
    EXPECT_EQ(k.HamPunkte[0].x, 333);
    Eintrag("SchinkenZeigen")->trigger();
    EXPECT_TRUE(k.HamPunkteZeigen);
    Eintrag("SchinkenLoeschen")->trigger();
    EXPECT_EQ(k.HamPunktAnzahl, 0);

    // A "*.ham" file keeps the dial's settings; loading it leaves the aid on.
    const QString datei = QString::fromStdString((ordner / "schink.ham").string());
    // Breite is noted before saving and then spoiled, so loading has to bring back the saved
    // value.
    const double breite = k.Breite;
    ASSERT_TRUE(fenster->Schinken()->SpeichernNach(datei));
    EXPECT_NE(antworten.meldungen.back().text.find("schink.ham"), std::string::npos);
    k.Breite = 10;
    ASSERT_TRUE(fenster->Schinken()->LadenVon(datei));
    EXPECT_EQ(k.Breite, breite);
    EXPECT_TRUE(k.Schinkenmodus);
    EXPECT_EQ(k.HabermelZeiger, 30);
    // A file that does not exist makes LadenVon return false and leaves an error message.
    EXPECT_FALSE(fenster->Schinken()->LadenVon(QString::fromStdString((ordner / "fehlt.ham").string())));
    EXPECT_EQ(antworten.meldungen.back().titel, Titel::Fehler);

    // With the aid off, the entry to clear points is hidden the next time the menu is about to
    // show.
    k.Schinkenmodus = false;
    emit menue->aboutToShow();
    EXPECT_FALSE(Eintrag("SchinkenLoeschen")->isVisible());
}

TEST(SchinkenSchalter, KindListAndParameterDialogSwitchTheAidOn) {
    test::TempOrdner ordner;
    test::RueckfragenAttrappe antworten;
    Konfig k = KonfigStart();
    k.Uhrtyp = 'v';
    Typdialog typ(k, antworten, false);
    TexteSetzen(&typ, k);
    // Entry 14 of the kind list switches the aid on but leaves the chosen kind 'v' in place.
    typ.EintragWaehlen(14);
    EXPECT_TRUE(k.Schinkenmodus);
    EXPECT_EQ(k.Uhrtyp, 'v') << "the kind stays";

    Parameterdialog dialog(k, antworten, ordner / "umx.ini", ordner / "umx_days.ini", false);
    TexteSetzen(&dialog, k);
    auto* schalter = dialog.findChild<QCheckBox*>(QStringLiteral("ChSchinken"));
    ASSERT_NE(schalter, nullptr);
    // The dialog is shown and its events handled before the switch's state is read.
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(schalter->isChecked());
    // Clicking the switch turns the aid off in the settings right away.
    schalter->click();
    EXPECT_FALSE(k.Schinkenmodus);
}

} // namespace
} // namespace umbrix
