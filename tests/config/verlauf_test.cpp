// The undo history of the record: steps back and forth, the window state left alone, its depth.
#include "config/verlauf.h"

#include <gtest/gtest.h>

namespace umbrix {
namespace {

TEST(Verlauf, StepsBackAndForthThroughAppliedChanges) {
    Konfig k = KonfigStart();
    Verlauf verlauf;
    verlauf.Neu(k);
    EXPECT_FALSE(verlauf.KannZurueck(k));
    const double breite = k.Breite;
    k.Breite = 12.5;
    EXPECT_TRUE(verlauf.Merken(k));
    k.Uhrtyp = 'h';
    k.Gnomonhoehe = 77;
    EXPECT_TRUE(verlauf.Merken(k));
    EXPECT_FALSE(verlauf.Merken(k)) << "nothing changed";

    // The window state is no step and stays as it is.
    k.FussX = 321;
    k.Zoom = 2;
    k.Sprache = 2;
    EXPECT_FALSE(verlauf.Merken(k));

    ASSERT_TRUE(verlauf.Zurueck(k));
    EXPECT_EQ(k.Uhrtyp, 'v');
    EXPECT_EQ(k.Breite, 12.5);
    EXPECT_EQ(k.FussX, 321);
    EXPECT_EQ(k.Zoom, 2);
    EXPECT_EQ(k.Sprache, 2);
    ASSERT_TRUE(verlauf.Zurueck(k));
    EXPECT_EQ(k.Breite, breite);
    EXPECT_FALSE(verlauf.Zurueck(k));
    ASSERT_TRUE(verlauf.Vor(k));
    ASSERT_TRUE(verlauf.Vor(k));
    EXPECT_EQ(k.Uhrtyp, 'h');
    EXPECT_EQ(k.Gnomonhoehe, 77);
    EXPECT_FALSE(verlauf.Vor(k));

    // A change not recorded yet is undone first; a new change drops what was undone.
    k.Jahr = 2030;
    ASSERT_TRUE(verlauf.KannZurueck(k));
    ASSERT_TRUE(verlauf.Zurueck(k));
    EXPECT_EQ(k.Gnomonhoehe, 77);
    EXPECT_NE(k.Jahr, 2030);
    ASSERT_TRUE(verlauf.Zurueck(k));
    k.EigeneDatumslinien.push_back("01/05    ( 1. Mai )");
    EXPECT_TRUE(verlauf.Merken(k));
    EXPECT_FALSE(verlauf.KannVor());
    ASSERT_TRUE(verlauf.Zurueck(k));
    EXPECT_EQ(k.EigeneDatumslinien.size(), 1u);
}

TEST(Verlauf, KeepsTheLastStepsUpToItsDepth) {
    Konfig k = KonfigStart();
    Verlauf verlauf(60);
    verlauf.Neu(k);
    for (int i = 1; i <= 80; ++i) {
        k.Gnomonhoehe = i;
        ASSERT_TRUE(verlauf.Merken(k));
    }
    int schritte = 0;
    while (verlauf.Zurueck(k)) {
        ++schritte;
    }
    EXPECT_EQ(schritte, 59);
    EXPECT_EQ(k.Gnomonhoehe, 21);
}

} // namespace
} // namespace umbrix
