// The page of the mean-time dial: its cone, plane, date-line, time and hour fields reach the record
// and the drawing.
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

#include <QComboBox>
#include <QRadioButton>

namespace umbrix {
namespace {

// Fills the mean-time dial page as a user would, then draws the dial and checks that the typed
// values show up in the drawing's texts.
TEST(HollanderSeite, ConePlaneDateLinesAndHoursReachTheDrawing) {
    test::TempOrdner ordner;
    test::RueckfragenAttrappe antworten;
    Konfig k = KonfigStart();
    k.Uhrtyp = 'm';
    k.Expertenmodus = true;
    // The dialog writes straight into k. The settings and days files point into a temporary
    // folder.
    Parameterdialog dialog(k, antworten, ordner / "umx.ini", ordner / "umx_days.ini", false);
    TexteSetzen(&dialog, k);
    for (const auto& [feld, text] :
         {std::pair{"EdLat1b", "-34"}, std::pair{"EdAbw1b", "180"}, std::pair{"EdKegel", "80"},
          std::pair{"EdNeig", "-36"}, std::pair{"EdSpi", "10"}}) {
        auto* f = dialog.findChild<Zahlenfeld*>(QLatin1String(feld));
        ASSERT_NE(f, nullptr) << feld;
        f->setText(QString::fromLatin1(text));
        // Emitting verlassen runs the same check-and-store step as leaving the field; setText
        // alone would not reach k.
        emit f->verlassen();
    }
    // Traced: EdNeig -36 is stored as -36 + 180 = 144, and it reappears as psi = 144.00 in the
    // drawing text checked below.
    EXPECT_DOUBLE_EQ(k.Kegelneigung, 144) << "a negative inclination counts plus 180";
    for (const auto& [gruppe, i] :
         {std::pair{"RGHoll", 1}, std::pair{"cLinZl", 2}, std::pair{"RgAzCo2", 0}}) {
        auto* g = dialog.findChild<Radiogruppe*>(QLatin1String(gruppe));
        ASSERT_NE(g, nullptr) << gruppe;
        // Picks a button by its position among the group's QRadioButton children, so the index
        // must follow the button order.
        g->findChildren<QRadioButton*>().value(i)->click();
    }
    EXPECT_EQ(k.HollanderArt, 7) << "vertical plane, three date lines a month";
    EXPECT_FALSE(k.Zonenzeit);
    for (const auto& [liste, i] :
         {std::pair{"cAcoAnf", 9}, std::pair{"CaCoEnd", 15}, std::pair{"CaCoStund", 1}}) {
        auto* c = dialog.findChild<QComboBox*>(QLatin1String(liste));
        ASSERT_NE(c, nullptr) << liste;
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the handler that writes k runs only because
        // the signal is emitted here.
        emit c->activated(i);
    }
    EXPECT_EQ(k.ZglVon, 9);
    EXPECT_EQ(k.ZglBis, 15);
    EXPECT_EQ(k.ZglTakt, '1');

    // Gives the drawing a 1600 by 1100 area. KonstruktionFuer then chooses the construction from
    // k's dial kind and draws into the record a.
    BildpunkteSetzen(k, {1600, 1100, std::nullopt, std::nullopt});
    Aufzeichnung a(1600, 1100);
    KonstruktionFuer(k)->zeichnen(k, a, antworten, nullptr);
    std::vector<std::string> texte;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == Grundform::Text) {
            texte.emplace_back(e.text);
        }
    }
    // hat matches substrings. The hour checks below use exact matches instead, so "15" is not
    // found inside a longer text.
    const auto hat = [&](const std::string& teil) {
        return std::ranges::any_of(texte,
                                   [&](const std::string& t) { return t.find(teil) != std::string::npos; });
    };
    EXPECT_TRUE(hat("Achse L = 80.00 mm,  psi = 144.00,  alfa = 10.00"));
    EXPECT_TRUE(hat("vertikale Ebene"));
    EXPECT_TRUE(hat("mittlere Ortszeit"));
    EXPECT_TRUE(hat("11.7./")) << "three date lines a month";
    EXPECT_NE(std::ranges::find(texte, "15"), texte.end()) << "the last hour";
    EXPECT_EQ(std::ranges::find(texte, "16"), texte.end());
    EXPECT_EQ(antworten.meldungen.size(), 0u) << antworten.Protokoll();
}

} // namespace
} // namespace umbrix
