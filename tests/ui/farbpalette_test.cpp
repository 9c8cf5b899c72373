// The colour panel and the picture panel of the main window.
#include "config/einstellungen.h"
#include "dials/konstruktionen.h"
#include "lang/sprache.h"
#include "plot/stiftfarben.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/bildergalerie.h"
#include "ui/bildflaeche.h"
#include "ui/farbpalette.h"
#include "ui/hauptfenster.h"
#include "ui/qtext.h"

#include <gtest/gtest.h>
#include <set>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace umbrix {
namespace {

// Each palette writes to umx.ini in the temporary folder, and every farbenGeaendert signal adds
// one to signale.
class FarbpaletteTest : public ::testing::Test {
protected:
    FarbpaletteTest() : k(KonfigStart()) {}

    std::unique_ptr<Farbpalette> Palette() {
        auto p = std::make_unique<Farbpalette>(k, antworten, ordner / "umx.ini");
        // The connection captures this; palettes live in the test body, which ends before the
        // fixture does.
        QObject::connect(p.get(), &Farbpalette::farbenGeaendert, [this] { ++signale; });
        return p;
    }

    test::TempOrdner ordner;
    Konfig k;
    test::RueckfragenAttrappe antworten;
    int signale = 0;
};

// How many pixels of column x = 20 of a sample image show `farbe`: the width of that pen's line.
int Strichdicke(const QImage& muster, QColor farbe) {
    int n = 0;
    for (int y = 0; y < muster.height(); ++y) {
        // Counts the rows of that column whose pixel matches the colour exactly.
        n += muster.pixelColor(20, y) == farbe ? 1 : 0;
    }
    return n;
}

TEST_F(FarbpaletteTest, HeadingAndLegendsFollowTheDialKind) {
    // Each case gives a kind, the umbrella flag, where the legends start, and the heading and
    // legends expected.
    struct Fall {
        char uhrtyp;
        bool schirmuhr;
        int legendenStart;
        const char* ueberschrift;
        const char* legende1;
        const char* legende12;
    };
    const Fall faelle[] = {
        {'h', false, 0, " Farben für horizontale/vertikale/inklinierende Uhr:", " 1 = Deklinationslinien",
         "12 = Ländergrenzen"},
        {'v', true, 0, " Farben für Bifilare Sonnenuhr:", " 1 = Deklinationslinien", "12 = Ländergrenzen"},
        {'f', false, 0, " Farben für Bifilare Sonnenuhr:", " 1 = Deklinationslinien", "12 = Ländergrenzen"},
        {'q', false, 12, " Farben für vertikale Höhensonnenuhr:", " 1 = Rahmen", "12 = Gunter-Skala"},
        {'w', false, 84, " Farben für Sawyer-Sonnenuhren:", " 1 = Datumslinien", nullptr},
    };
    auto palette = Palette();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.uhrtyp));
        k.Uhrtyp = f.uhrtyp;
        k.Schirmuhr = f.schirmuhr;
        k.FarbLegendenStart = f.legendenStart;
        // Auffrischen makes the palette read the changed settings again.
        palette->Auffrischen();
        EXPECT_EQ(Ss(palette->Ueberschrift()), f.ueberschrift);
        EXPECT_EQ(Ss(palette->Legende(1)), f.legende1);
        if (f.legende12) {
            EXPECT_EQ(Ss(palette->Legende(12)), f.legende12);
        }
    }
    EXPECT_EQ(Ss(palette->Stiftbeschriftung(1)), "Farbe 1 :");
    EXPECT_EQ(Ss(palette->Stiftbeschriftung(12)), "Farbe 12 :");
}

TEST_F(FarbpaletteTest, AChosenColourBecomesThePenAndItsSample) {
    auto palette = Palette();
    const QColor gewaehlt(10, 200, 30);
    // Colour 10, 200, 30 for pen 3 becomes the pen, its field and one signal; pen 2 keeps its
    // standard colour.
    palette->FarbeGewaehlt(3, gewaehlt);
    EXPECT_EQ(k.Stiftfarben[3], (Farbe{10, 200, 30}));
    EXPECT_EQ(palette->Feldfarbe(3), gewaehlt);
    EXPECT_EQ(k.Stiftfarben[2], StandardStiftfarben()[2]) << "only the chosen pen changes";
    EXPECT_EQ(signale, 1);
    const QImage& muster = palette->Muster();
    // Pen 3's line in both samples is the row MusterlinieY gives for index 2.
    EXPECT_EQ(muster.pixelColor(20, MusterlinieY(2, muster.height())), gewaehlt);
    EXPECT_EQ(palette->MusterDick().pixelColor(20, MusterlinieY(2, palette->MusterDick().height())),
              gewaehlt);

    // A cancelled colour dialog hands over an invalid colour.
    palette->FarbeGewaehlt(3, QColor());
    // Neither a cancelled dialog nor pen 13 changes pen 3 or sends a signal.
    palette->FarbeGewaehlt(13, Qt::red);
    EXPECT_EQ(k.Stiftfarben[3], (Farbe{10, 200, 30}));
    EXPECT_EQ(signale, 1);
}

TEST_F(FarbpaletteTest, TheLineWidthChoiceSetsLinienbreiteAndTheSample) {
    k.Linienbreite = 1;
    auto palette = Palette();
    const QColor schwarz = palette->Feldfarbe(1);
    const int duenn = Strichdicke(palette->Muster(), schwarz);
    // Three choices: index 0, 1 and 2 give line widths 1, 2 and 3.
    const auto knoepfe = palette->Linienstaerke()->findChildren<QRadioButton*>();
    ASSERT_EQ(knoepfe.size(), 3);
    knoepfe[2]->click();
    EXPECT_EQ(k.Linienbreite, 3);
    EXPECT_EQ(signale, 1);
    // At width 3 pen 1's line covers more rows of column 20 than at width 1, and the thick
    // sample's line is exactly 3 rows.
    EXPECT_GT(Strichdicke(palette->Muster(), schwarz), duenn);
    // The thick sample shows the plot pen and keeps its width.
    EXPECT_EQ(Strichdicke(palette->MusterDick(), schwarz), 3);
    knoepfe[1]->click();
    EXPECT_EQ(k.Linienbreite, 2);

    // A width beyond the choices, from a settings file, marks the thickest choice.
    k.Linienbreite = 7;
    palette->Auffrischen();
    EXPECT_EQ(palette->Linienstaerke()->Index(), 2);
}

TEST_F(FarbpaletteTest, TheLanguageSwitchRenamesEveryText) {
    auto palette = Palette();
    k.Sprache = kEnglisch;
    TexteSetzen(palette.get(), k);
    EXPECT_EQ(Ss(palette->Ueberschrift()), " Colors for Horizontal/Vertical/Inclining Dial:");
    EXPECT_EQ(Ss(palette->Stiftbeschriftung(4)), "Color 4 :");
    EXPECT_EQ(Ss(palette->Legende(4)), " 4 = text");
    EXPECT_EQ(Ss(palette->Linienstaerke()->title()), "   &Line width    ");
    EXPECT_EQ(Ss(palette->Linienstaerke()->Eintraege().join(QLatin1Char('|'))), " thin| medium| thick");
    QStringList knoepfe;
    // The button texts are gathered in findChildren order and joined with '|'.
    for (const QPushButton* b : palette->findChildren<QPushButton*>()) {
        knoepfe << b->text();
    }
    EXPECT_EQ(Ss(knoepfe.join(QLatin1Char('|'))), "&Save colors|&Load colors|&Reset colors");

    // Switching back to German renames the labels again.
    k.Sprache = kDeutsch;
    TexteSetzen(palette.get(), k);
    EXPECT_EQ(Ss(palette->Stiftbeschriftung(4)), "Farbe 4 :");
    EXPECT_EQ(Ss(palette->Linienstaerke()->Eintraege().front()), " fein");
}

TEST_F(FarbpaletteTest, SavedColoursComeBackAfterAReset) {
    // umx.ini is written first so the palette has a file to save its colours into.
    ASSERT_TRUE(EinstellungenSpeichern(k, ordner / "umx.ini", antworten));
    auto palette = Palette();
    palette->FarbeGewaehlt(5, QColor(1, 2, 3));
    palette->PaletteSpeichern();
    EXPECT_TRUE(antworten.Enthaelt(Titel::Information, "Farben in umx.ini gespeichert!"));

    // Reset gives pen 5 its standard colour, shown as 128, 128, 0; loading brings back 1, 2, 3.
    palette->PaletteZuruecksetzen();
    EXPECT_EQ(k.Stiftfarben[5], StandardStiftfarben()[5]);
    EXPECT_EQ(palette->Feldfarbe(5), QColor(128, 128, 0));

    palette->PaletteLaden();
    EXPECT_EQ(k.Stiftfarben[5], (Farbe{1, 2, 3}));
    EXPECT_EQ(palette->Feldfarbe(5), QColor(1, 2, 3));
    // Three signals: for the chosen colour, the reset and the load; saving sends none.
    EXPECT_EQ(signale, 3);
}

TEST(BildergalerieTest, OneDistinctPictureForEachDrawableKind) {
    const Konfig k = KonfigStart();
    Bildergalerie galerie(k);
    std::set<std::pair<char, bool>> arten;
    std::vector<QImage> bilder;
    // Each sample settings object has to be drawable, give a kBildgroesse square picture that is
    // not all white, and differ from every earlier picture.
    for (int i = 0; i < galerie.Bilderzahl(); ++i) {
        const Konfig b = galerie.Beispielkonfig(i);
        EXPECT_TRUE(Zeichenbar(b));
        arten.insert({b.Uhrtyp, b.Schirmuhr});
        const QImage& bild = galerie.Bild(i);
        ASSERT_EQ(bild.size(), QSize(Bildergalerie::kBildgroesse, Bildergalerie::kBildgroesse));
        QImage weiss(bild.size(), bild.format());
        weiss.fill(Qt::white);
        EXPECT_NE(bild, weiss) << "picture " << i << " shows a drawing";
        for (const QImage& frueher : bilder) {
            EXPECT_NE(bild, frueher) << "picture " << i << " repeats an earlier one";
        }
        bilder.push_back(bild);
    }
    // Among the samples are horizontal, vertical and inclining dials and a horizontal umbrella
    // dial.
    for (const auto& art :
         {std::pair{'h', false}, std::pair{'v', false}, std::pair{'i', false}, std::pair{'h', true}}) {
        EXPECT_TRUE(arten.contains(art)) << art.first << art.second;
    }
}

TEST(BildergalerieTest, WeiterStepsAndWrapsAndTheButtonStartsAndStops) {
    const Konfig k = KonfigStart();
    Bildergalerie galerie(k);
    ASSERT_GT(galerie.Bilderzahl(), 1);
    EXPECT_EQ(galerie.Bildnummer(), 0);
    EXPECT_FALSE(galerie.Laeuft());
    // Weiter steps from 0 through the last picture, and the title follows each caption; one more
    // step wraps to 0.
    for (int i = 1; i < galerie.Bilderzahl(); ++i) {
        galerie.Weiter();
        EXPECT_EQ(galerie.Bildnummer(), i);
        EXPECT_EQ(Ss(galerie.Bildtitel()), Ss(galerie.Unterschrift(i)));
    }
    galerie.Weiter();
    EXPECT_EQ(galerie.Bildnummer(), 0);

    EXPECT_EQ(Ss(galerie.Knopf()->text()), "&Bildergalerie starten");
    // The button starts and stops the gallery and switches its text between the two labels.
    galerie.Knopf()->click();
    EXPECT_TRUE(galerie.Laeuft());
    EXPECT_EQ(Ss(galerie.Knopf()->text()), "Stop");
    // Slider value 2 sets an interval of 2000 milliseconds.
    galerie.Regler()->setValue(2);
    EXPECT_EQ(galerie.Intervall(), 2000);
    galerie.Knopf()->click();
    EXPECT_FALSE(galerie.Laeuft());
    EXPECT_EQ(Ss(galerie.Knopf()->text()), "&Bildergalerie starten");
}

TEST(BildergalerieTest, CaptionsFollowTheLanguage) {
    Konfig k = KonfigStart();
    Bildergalerie galerie(k);
    // The first picture is a horizontal dial, so its title is the one checked in both languages.
    ASSERT_EQ(galerie.Beispielkonfig(0).Uhrtyp, 'h');
    EXPECT_EQ(Ss(galerie.Bildtitel()), "Konstruktion einer horizontalen Sonnenuhr");
    k.Sprache = kEnglisch;
    TexteSetzen(&galerie, k);
    EXPECT_EQ(Ss(galerie.Bildtitel()), "Construction of a Horizontal Sundial");
    EXPECT_EQ(Ss(galerie.windowTitle()), "Pictures of the dial kinds");
    EXPECT_FALSE(galerie.Bild(0).isNull());
}

TEST(FarbenImHauptfenster, TheStartShowsTheGalleryAndAColourChangeRedrawsTheDrawing) {
    test::TempOrdner ordner;
    Konfig k = KonfigStart();
    test::RueckfragenAttrappe antworten;
    Hauptfenster fenster(k, antworten, ordner.pfad());
    fenster.show();
    QApplication::processEvents();
    // At start the gallery is visible but not running.
    auto* galerie = fenster.findChild<Bildergalerie*>();
    ASSERT_NE(galerie, nullptr);
    EXPECT_TRUE(galerie->isVisible());
    EXPECT_FALSE(galerie->Laeuft()) << "the start picture waits for the user";

    // Opening a drawing hides the gallery.
    Zeichenfenster* z = fenster.ZeichnungErstellen();
    ASSERT_NE(z, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(galerie->isVisible()) << "the drawing takes the room of the start picture";
    fenster.FarbpaletteZeigen();
    auto* palette = fenster.findChild<Farbpalette*>();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    const QImage vorher = z->Bild()->Bild().copy();
    // A colour picked in the palette redraws the open drawing.
    palette->FarbeGewaehlt(3, QColor(255, 0, 255));
    EXPECT_NE(z->Bild()->Bild(), vorher);

    // BilderZeigen shows the gallery again and starts it running.
    fenster.BilderZeigen();
    EXPECT_TRUE(galerie->isVisible());
    EXPECT_TRUE(galerie->Laeuft());
}

} // namespace
} // namespace umbrix
