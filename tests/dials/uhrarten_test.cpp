// The descriptions of the dial kinds and the letters that stand for them in the settings file.
#include "config/uhrart.h"
#include "dials/uhrarten.h"

#include <gtest/gtest.h>
#include <string>

namespace umbrix {
namespace {

// Every character of the zero-terminated kUhrtypBuchstaben must name a kind, have a description of
// that kind, and come back unchanged after the settings line is written and read.
TEST(Uhrarten, EveryLetterNamesAKindAndEveryKindKeepsItsLetter) {
    for (const char* b = kUhrtypBuchstaben; *b; ++b) {
        const std::optional<Uhrart> art = UhrartVonBuchstabe(*b);
        ASSERT_TRUE(art.has_value()) << *b;
        Konfig k;
        k.Uhrtyp = *b;
        ASSERT_NE(BeschreibungVon(k), nullptr) << *b;
        EXPECT_EQ(BeschreibungVon(k)->art, *art) << *b;
        // The settings line gives the letter back byte for byte, 'b' included.
        Konfig gelesen;
        UhrzeileLesen(gelesen, Uhrzeile(k));
        EXPECT_EQ(gelesen.Uhrtyp, *b);
    }
    // Each kind from 0 to kUhrarten-1 must be readable back after being set, and its position in
    // the kind list must equal its enum value.
    for (int i = 0; i < kUhrarten; ++i) {
        const Uhrart art = static_cast<Uhrart>(i);
        Konfig k;
        // Setting Quadrant first means each kind is set over a changed configuration rather than
        // over the default.
        UhrartSetzen(k, Uhrart::Quadrant);
        UhrartSetzen(k, art);
        EXPECT_EQ(UhrartVon(k), art) << i;
        EXPECT_EQ(EintragVon(k), i) << "the kind list follows the kinds";
    }
    Konfig k;
    // A letter outside the list gives neither a description nor a construction.
    k.Uhrtyp = 'x';
    EXPECT_EQ(BeschreibungVon(k), nullptr);
    EXPECT_EQ(KonstruktionFuer(k), nullptr);
}

// For the umbrella dial, Uhrtyp keeps the face letter. The settings line writes 's' followed by
// that letter, and reading it back restores both the kind and the face.
TEST(Uhrarten, UmbrellaDialKeepsItsFaceThroughTheSettingsLine) {
    for (char flaeche : {'h', 'v', 'i'}) {
        Konfig k;
        k.Uhrtyp = flaeche;
        UhrartSetzen(k, Uhrart::Schirm);
        EXPECT_EQ(Uhrzeile(k), std::string("s") + flaeche);
        Konfig gelesen;
        UhrzeileLesen(gelesen, Uhrzeile(k));
        EXPECT_EQ(UhrartVon(gelesen), Uhrart::Schirm);
        EXPECT_EQ(gelesen.Uhrtyp, flaeche);
    }
}

// The DXF unit factor is 25 or 1, depending on the letter and, for azimuth and quadrant dials, on
// the sub-kind. The plot target for a .dxf file must carry the same factor.
TEST(Uhrarten, DxfUnitFactorByKindAndSubKind) {
    struct {
        const char* fall;
        char uhrtyp;
        int azimutArt;
        int quadrantart;
        int faktor;
    } const faelle[] = {
        {"horizontal", 'h', 0, 0, 25},
        {"vertical", 'v', 0, 0, 25},
        {"inclining", 'i', 0, 0, 25},
        {"biazimuthal", 'c', 0, 0, 25},
        {"cylinder family", 'z', 0, 0, 25},
        {"cylinder family, second letter", 'b', 0, 0, 25},
        {"azimuth, date circles", 'a', 0, 0, 1},
        {"azimuth, altitude circles", 'a', 1, 0, 25},
        {"quadrant", 'q', 0, 0, 1},
        {"Habermel I", 'q', 0, 1, 25},
        {"Habermel II", 'q', 0, 2, 25},
        {"Hollander", 'm', 1, 1, 1},
        {"horizontal altitude dial", 'k', 0, 0, 1},
        {"bifilar", 'f', 0, 0, 1},
        {"ring", 'r', 0, 0, 1},
        {"Sawyer", 'w', 0, 0, 1},
        {"Peaucellier", 'p', 0, 0, 1},
    };
    for (const auto& f : faelle) {
        Konfig k;
        k.Uhrtyp = f.uhrtyp;
        k.AzimutArt = f.azimutArt;
        k.Quadrantart = f.quadrantart;
        EXPECT_EQ(DxfEinheitsfaktor(k), f.faktor) << f.fall;
        EXPECT_EQ(PlotzielFuer(k, "x.dxf", false).einheitsfaktor, f.faktor) << f.fall;
    }
    // With the Schirmuhr flag set on a vertical face, the factor stays 25.
    Konfig schirm;
    schirm.Uhrtyp = 'v';
    schirm.Schirmuhr = true;
    EXPECT_EQ(DxfEinheitsfaktor(schirm), 25);
}

} // namespace
} // namespace umbrix
