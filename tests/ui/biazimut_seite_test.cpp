// The biazimuthal dial's page and drawing-window controls: every choice reaches the record, the
// settings file and the drawing.
#include "dials/konstruktionen.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/parameterdialog.h"
#include "ui/texte_setzen.h"
#include "ui/zahlenfeld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace umbrix {
namespace {

TEST(BiazimutSeite, SitesPlaneClockHoursAndAnalemmasReachTheDrawingAndTheFile) {
    test::TempOrdner ordner;
    test::RueckfragenAttrappe antworten;
    Konfig k = KonfigStart();
    k.Uhrtyp = 'c';
    k.Expertenmodus = true;
    // The dialog writes straight into k. Both ini paths lie in the temporary folder, so no user
    // file is touched.
    Parameterdialog dialog(k, antworten, ordner / "umx.ini", ordner / "umx_days.ini", false);
    TexteSetzen(&dialog, k);
    // Each field gets its text and then emits verlassen, the signal that commits the value to the
    // record.
    for (const auto& [feld, text] :
         {std::pair{"EdLat1", "52.52"}, std::pair{"EdLong1", "-13.4"}, std::pair{"ed2Lat", "40.42"},
          std::pair{"Ed2Long", "3.7"}, std::pair{"EdAbw1", "15"}, std::pair{"EdScale", "120"}}) {
        auto* f = dialog.findChild<Zahlenfeld*>(QLatin1String(feld));
        ASSERT_NE(f, nullptr) << feld;
        f->setText(QString::fromLatin1(text));
        emit f->verlassen();
    }
    for (const auto& [gruppe, i] : {std::pair{"RgBiazi", 1}, std::pair{"cLinZl2", 1},
                                    std::pair{"RgPosition", 1}, std::pair{"RgAzCo", 1}}) {
        auto* g = dialog.findChild<Radiogruppe*>(QLatin1String(gruppe));
        ASSERT_NE(g, nullptr) << gruppe;
        // Clicking the second button of each group runs the group's own handler, as a user's click
        // would.
        g->findChildren<QRadioButton*>().value(i)->click();
    }
    EXPECT_EQ(k.HollanderArt, 4) << "vertical at A, two date lines a month";
    EXPECT_TRUE(k.ZeitVonB);
    EXPECT_TRUE(k.Zonenzeit);
    for (const auto& [liste, i] :
         {std::pair{"cAcoAnfb", 9}, std::pair{"CaCoEndb", 15}, std::pair{"CaCoStundb", 1}}) {
        auto* c = dialog.findChild<QComboBox*>(QLatin1String(liste));
        ASSERT_NE(c, nullptr) << liste;
        // Qt emits activated only for user choices, not for setCurrentIndex, so the test emits it
        // itself.
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    EXPECT_EQ(k.ZylStundeVon, 9);
    EXPECT_EQ(k.ZylStundeBis, 15);
    EXPECT_EQ(k.ZylStundenTakt, '1');

    // A 1600 x 1100 picture with both optional values left empty.
    BildpunkteSetzen(k, {1600, 1100, std::nullopt, std::nullopt});
    Aufzeichnung a(1600, 1100);
    // The construction for the chosen dial type draws into the recording, and the texts are
    // gathered from its elements.
    KonstruktionFuer(k)->zeichnen(k, a, antworten, nullptr);
    std::vector<std::string> texte;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == Grundform::Text) {
            texte.emplace_back(e.text);
        }
    }
    const auto hat = [&](const std::string& t) { return std::ranges::find(texte, t) != texte.end(); };
    EXPECT_TRUE(hat("biazimutale Sonnenuhr "));
    EXPECT_TRUE(hat("A( 52.52\u00b0 /-13.40\u00b0), vert.(d= 15.00\u00b0)"));
    EXPECT_TRUE(hat("B( 40.42\u00b0 /3.70\u00b0),  horiz.;"));
    EXPECT_TRUE(hat("15")) << "the last hour";
    // Hour labels end at ZylStundeBis = 15.
    EXPECT_FALSE(hat("16"));
    EXPECT_EQ(antworten.meldungen.size(), 0u) << antworten.Protokoll();

    // The saved choices come back from the dial data file.
    ASSERT_TRUE(dialog.ParameterSpeichernNach(ordner / "zwei.umx"));
    // Resetting first shows that the values come back from the file, not from what was left in k.
    KonfigZuruecksetzen(k);
    dialog.ParameterLadenVon(ordner / "zwei.umx");
    EXPECT_EQ(k.Uhrtyp, 'c');
    EXPECT_EQ(k.HollanderArt, 4);
    EXPECT_DOUBLE_EQ(k.BreiteB, 40.42);
    EXPECT_DOUBLE_EQ(k.LaengeB, 3.7);
    EXPECT_EQ(k.Skalierung, 120);
    EXPECT_TRUE(k.Zonenzeit);
    EXPECT_EQ(k.ZylStundeVon, 9);
}

} // namespace
} // namespace umbrix
