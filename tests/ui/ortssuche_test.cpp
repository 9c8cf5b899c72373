// The place search of the site dialog and the declinometer window.
#include "astro/wandmessung.h"
#include "support/rueckfragen_attrappe.h"
#include "ui/ortsdialog.h"
#include "ui/texte_setzen.h"
#include "ui/wanddialog.h"
#include "ui/zahlenfeld.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

namespace umbrix {
namespace {

// Members are built in declaration order, so k and antworten exist before the dialog that refers
// to them; the dialog must stay declared last.
class OrtssucheTest : public ::testing::Test {
protected:
    OrtssucheTest() : k(KonfigStart()), dialog(k, antworten, false) { TexteSetzen(&dialog, k); }
    Konfig k;
    test::RueckfragenAttrappe antworten;
    Ortsdialog dialog;
};

TEST_F(OrtssucheTest, TypingListsPlacesAndChoosingOneFillsTheSite) {
    dialog.DezimalSetzen(true);
    // keyClicks types one character at a time, so the search runs as it would for real typing and
    // fills the hit list.
    QTest::keyClicks(dialog.Suchfeld(), QStringLiteral("Sydney"));
    QListWidget* liste = dialog.Trefferliste();
    ASSERT_GT(liste->count(), 1);
    EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("Sydney, AU (")))
        << liste->item(0)->text().toStdString();
    // Choosing the first hit fills k. Sydney's eastern longitude is stored as -151.207, so east is
    // negative here, and the zone meridian -150 matches UTC+10, since 10 × 15 = 150.
    dialog.OrtWaehlen(0);
    EXPECT_NEAR(k.Breite, -33.868, 0.01);
    EXPECT_NEAR(k.Laenge, -151.207, 0.01);
    EXPECT_DOUBLE_EQ(k.Zonenmeridian, -150);
    EXPECT_EQ(dialog.Dezimalfeld(2)->text().trimmed(), QStringLiteral("-150.000000"));
    EXPECT_TRUE(dialog.Ortsangabe()->text().contains(
        QStringLiteral("Australia/Sydney: Normalzeit UTC+10, Sommerzeit UTC+11")))
        << dialog.Ortsangabe()->text().toStdString();
    // Returning true means the dialog may close. No message may have been shown during the whole
    // search.
    EXPECT_TRUE(dialog.Schliesspruefung());
    EXPECT_TRUE(antworten.meldungen.empty());

    dialog.Suchfeld()->clear();
    QTest::keyClicks(dialog.Suchfeld(), QStringLiteral("Qxzzy"));
    // An unknown name empties the list and shows the "not found" text, and k keeps the site chosen
    // before.
    EXPECT_EQ(liste->count(), 0);
    EXPECT_EQ(dialog.Ortsangabe()->text(), QStringLiteral("Kein Ort gefunden."));
    EXPECT_DOUBLE_EQ(k.Zonenmeridian, -150) << "nothing changed";
}

TEST(Wanddialog, ObservationsGiveTheDeclinationAndBadOnesAreRefused) {
    Konfig k = KonfigStart();
    test::RueckfragenAttrappe antworten;
    Wanddialog dialog(k, antworten);
    dialog.Datumsfeld()->setDate(QDate(2026, 6, 1));
    // Each angle typed is the sun's azimuth at that time plus 25. The declination fitted from the
    // three observations should therefore come out as -25.
    for (const QTime zeit : {QTime(9, 0), QTime(11, 30), QTime(14, 15)}) {
        dialog.Zeitfeld()->setTime(zeit);
        const Wandbeobachtung b{2026, 6, 1, zeit.hour() + zeit.minute() / 60.0, 0};
        const double winkel = SonneBeiBeobachtung(b, k.Breite, k.Laenge, k.Zonenmeridian).azimut + 25;
        dialog.Winkelfeld()->setText(
            QString::number(winkel, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(',')));
        ASSERT_TRUE(dialog.Hinzufuegen());
    }
    EXPECT_EQ(dialog.Tabelle()->rowCount(), 3);
    EXPECT_TRUE(dialog.Ergebnis()->text().contains(QStringLiteral("Wandabweichung: -25.00°")))
        << dialog.Ergebnis()->text().toStdString();

    // Three refusals follow: 95 is beyond ±90, at 23:30 the sun is below the horizon, and "zehn"
    // is not a number. Only the first two messages are checked by text.
    dialog.Winkelfeld()->setText(QStringLiteral("95"));
    EXPECT_FALSE(dialog.Hinzufuegen());
    dialog.Zeitfeld()->setTime(QTime(23, 30));
    dialog.Winkelfeld()->setText(QStringLiteral("10"));
    EXPECT_FALSE(dialog.Hinzufuegen());
    dialog.Winkelfeld()->setText(QStringLiteral("zehn"));
    EXPECT_FALSE(dialog.Hinzufuegen());
    ASSERT_EQ(antworten.meldungen.size(), 3u);
    EXPECT_EQ(antworten.meldungen[0].text, "Winkel außerhalb von ±90°: Die Sonne stünde hinter der Wand.");
    EXPECT_EQ(antworten.meldungen[1].text, "Die Sonne steht zu dieser Zeit unter dem Horizont.");
    EXPECT_EQ(dialog.Tabelle()->rowCount(), 3) << "refused observations leave the list";
    // The fitted value reaches k only through Uebernehmen, so k still holds its start value here.
    EXPECT_DOUBLE_EQ(k.Wandabweichung, -11.7);

    dialog.Uebernehmen();
    EXPECT_NEAR(k.Wandabweichung, -25, 1e-4); // the angles were typed with four decimals
    // Entfernen takes a table row index and drops that observation.
    dialog.Entfernen(0);
    EXPECT_EQ(dialog.Tabelle()->rowCount(), 2);
}

} // namespace
} // namespace umbrix
