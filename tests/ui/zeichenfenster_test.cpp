// The drawing window: placing the foot point, zooming, saving the same files as the command line,
// printing to a PDF file.
#include "cli/cli_lauf.h"
#include "render/konstruktion_malen.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/bildflaeche.h"
#include "ui/druckerstelle.h"
#include "ui/texte_setzen.h"
#include "ui/zeichenfenster.h"
#include "ui/zeichenpanels.h"

#include <cmath>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace umbrix {
namespace {

// Counts the calls to the colour palette and to the type picture so tests can check they happened.
// The remaining services do nothing.
class Dienste : public Hauptfensterdienste {
public:
    void FarbpaletteZeigen() override { ++farben; }
    void ParameterOeffnen() override {}
    void BilderZeigen() override {}
    void TypbildZeigen() override { ++typbild; }
    int typbild = 0;
    void HinweisZeigen(const QString&) override {}
    int farben = 0;
};

class ZeichenfensterTest : public ::testing::Test {
protected:
    // Each test starts with a window 1000 by 700 that is shown and has its events processed.
    // fenster is a unique_ptr so tests can replace the window with one built from a changed
    // Konfig.
    ZeichenfensterTest() : k(KonfigStart()) {
        fenster = std::make_unique<Zeichenfenster>(k, antworten, dienste);
        fenster->resize(1000, 700);
        fenster->show();
        QApplication::processEvents();
    }

    Konfig k;
    test::RueckfragenAttrappe antworten;
    Dienste dienste;
    std::unique_ptr<Zeichenfenster> fenster;
};

// Opening the window writes the image size into k. With no foot set, the defaults follow the
// width: for width 800, FussX is lround(400.0) = 400 and FussY is lround(801 / 32.0) =
// lround(25.03) = 25.
TEST_F(ZeichenfensterTest, OpensWithTheDefaultsOfTheImageAndDraws) {
    EXPECT_EQ(k.Bildbreite, fenster->Bild()->width());
    EXPECT_EQ(k.Bildhoehe, fenster->Bild()->height());
    EXPECT_FALSE(k.FussGesetzt);
    // A vertical dial: the foot near the top, in the middle.
    EXPECT_EQ(k.FussX, static_cast<int>(std::lround(k.Bildbreite / 2.0)));
    EXPECT_EQ(k.FussY, static_cast<int>(std::lround((k.Bildbreite + 1) / 32.0)));
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral(" Konstruktion einer vertikalen Sonnenuhr"));
    const QImage& bild = fenster->Bild()->Bild();
    // The pixel on the foot's column at half height must differ from the top-left corner, which
    // shows the drawing reached the middle.
    EXPECT_NE(bild.pixel(k.FussX, k.Bildhoehe / 2), bild.pixel(0, 0)) << "hour lines cross the middle";
}

// The extent of everything that is not white, in the image's pixels.
QRect Umriss(const QImage& bild) {
    // The bounds start inverted. If the image is all white, rechts stays -1 below links and the
    // rectangle is invalid, which the caller checks. The alpha byte is masked off before comparing
    // with white. Reading a scan line as QRgb needs a 32-bit format, which every caller here uses.
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if ((zeile[x] & 0xffffff) != 0xffffff) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    }
    return QRect(QPoint(links, oben), QPoint(rechts, unten));
}

TEST_F(ZeichenfensterTest, TheImageIsDrawnAtTheDevicePixelRatio) {
    // The window's image has the screen's pixels (run with QT_SCALE_FACTOR=2 as well).
    const qreal verhaeltnis = fenster->Bild()->devicePixelRatioF();
    const QImage& bild = fenster->Bild()->Bild();
    EXPECT_EQ(bild.devicePixelRatio(), verhaeltnis);
    // The backing image has widget size times ratio in device pixels, rounded. Flaeche keeps the
    // logical size, and the image width in k stays in logical pixels.
    EXPECT_EQ(bild.size(), (QSizeF(fenster->Bild()->size()) * verhaeltnis).toSize());
    EXPECT_EQ(fenster->Bild()->Flaeche().size(), fenster->Bild()->size());
    EXPECT_EQ(k.Bildbreite, fenster->Bild()->width());

    // An image of twice the pixels at ratio 2 shows the same construction, not its upper left quarter.
    for (char art : {'v', 'h', 'r'}) {
        k.Uhrtyp = art;
        QImage einfach(k.Bildbreite, k.Bildhoehe, QImage::Format_RGB32);
        ASSERT_TRUE(KonstruktionInBild(einfach, k, antworten));
        QImage doppelt(2 * k.Bildbreite, 2 * k.Bildhoehe, QImage::Format_RGB32);
        doppelt.setDevicePixelRatio(2);
        ASSERT_TRUE(KonstruktionInBild(doppelt, k, antworten));
        const QRect a = Umriss(einfach), b = Umriss(doppelt);
        ASSERT_TRUE(a.isValid()) << art;
        for (auto [ga, gb] : {std::pair{a.left(), b.left()}, std::pair{a.right(), b.right()},
                              std::pair{a.top(), b.top()}, std::pair{a.bottom(), b.bottom()}}) {
            EXPECT_NEAR(2 * ga, gb, 6) << art;
        }
    }
}

TEST_F(ZeichenfensterTest, ThePrintedBifilarDialEndsAtItsFrame) {
    // Ursprung_zeigen is called after changing the kind, before drawing.
    k.Uhrtyp = 'f';
    fenster->Ursprung_zeigen();
    // An A4 landscape page at 96 dots per inch.
    QImage seite(1123, 794, QImage::Format_RGB32);
    seite.setDotsPerMeterX(3780);
    seite.setDotsPerMeterY(3780);
    seite.fill(Qt::white);
    {
        QPainter maler(&seite);
        ASSERT_TRUE(
            KonstruktionAufSeite(maler, QRectF(0, 0, 297, 210), k, k.Bildbreite, k.Bildhoehe, antworten));
    }
    // True when every pixel of the inclusive rectangle is white, ignoring alpha.
    auto weiss = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if ((seite.pixel(x, y) & 0xffffff) != 0xffffff) {
                    return false;
                }
            }
        }
        return true;
    };
    // The frame runs 3 mm from the page's left and top edges and 6 mm from its right and bottom.
    const double pixelProMm = 3780 / 1000.0;
    // Worked numbers: rechts = ceil(291 * 3.78) + 2 = ceil(1099.98) + 2 = 1102. unten =
    // ceil(771.12) + 2 = 774. links = int(11.34) - 2 = 9. The one-pixel margins absorb
    // anti-aliasing at the frame.
    const int rechts = static_cast<int>(std::ceil(291 * pixelProMm)) + 2;
    const int unten = static_cast<int>(std::ceil(204 * pixelProMm)) + 2;
    const int links = static_cast<int>(3 * pixelProMm) - 2;
    // The inner area, 4 pixels inside the limits, must hold ink. The strips right of 1102, below
    // 774 and left of 9 must stay white.
    EXPECT_FALSE(weiss(QRect(QPoint(links + 4, 0), QPoint(rechts - 4, unten - 4)))) << "the dial is drawn";
    EXPECT_TRUE(weiss(QRect(QPoint(rechts, 0), QPoint(seite.width() - 1, seite.height() - 1))));
    EXPECT_TRUE(weiss(QRect(QPoint(0, unten), QPoint(seite.width() - 1, seite.height() - 1))));
    EXPECT_TRUE(weiss(QRect(QPoint(0, 0), QPoint(links, seite.height() - 1))));
}

TEST_F(ZeichenfensterTest, ADialLargerThanThePageAsksAndPrintsSmallerWithItsScale) {
    k.Uhrtyp = 'r';
    k.Ringdurchmesser = 150;
    k.Ringbreite = 80;
    k.GanzjahrQuadrant = false;
    fenster->Ursprung_zeigen();
    // A ring 150 mm across does not fit the 190 mm height together with its band, so the page
    // factor falls between 0.5 and 0.95. The smaller ring fits and keeps factor 1.
    const QRectF a4(0, 0, 277, 190); // the printable area of an A4 landscape page, mm
    const double faktor = Seitenfaktor(k, a4);
    EXPECT_LT(faktor, 0.95);
    EXPECT_GT(faktor, 0.5);
    Konfig klein = k;
    klein.Ringdurchmesser = 60;
    klein.Ringbreite = 15;
    EXPECT_EQ(Seitenfaktor(klein, a4), 1);
    // The second argument picks the language, 1 German and 2 English. The scale is 1 over the
    // factor, so 0.8 gives 1 : 1.25 and 80 %.
    EXPECT_EQ(Massstabzeile(0.8, 1), "Maßstab 1 : 1.25 (80 %)");
    EXPECT_EQ(Massstabzeile(0.5, 2), "Scale 1 : 2.00 (50 %)");

    test::TempOrdner ordner;
    const auto pdf = ordner / "ring.pdf";
    // The print dialog is replaced by a function that sends the printer to the PDF and reports
    // acceptance, so BildDrucken runs without a dialog.
    DruckdialogErsetzen([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    // Cancel prints nothing; Yes prints the smaller dial.
    for (const Antwort a : {Antwort::Abbrechen, Antwort::Ja}) {
        antworten.meldungen.clear();
        antworten.antworten = {a};
        fenster->BildDrucken();
        EXPECT_TRUE(antworten.Enthaelt(Titel::Frage, "größer als die Seite")) << antworten.Protokoll();
        EXPECT_EQ(std::filesystem::exists(pdf), a == Antwort::Ja);
    }
    // Hands back the normal dialog and resets the program's shared printer. Otherwise later tests
    // would print to a file in this test's deleted folder.
    DruckdialogErsetzen({});
    Programmdrucker().setOutputFileName(QString());
    Programmdrucker().setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(ZeichenfensterTest, TheExpertPanelDrawsTheWorldMap) {
    k.Expertenmodus = true;
    k.KartenOverlay = true;
    k.Uhrtyp = 'h';
    // The window is rebuilt after changing k so the expert panel and the map flag take effect.
    fenster = std::make_unique<Zeichenfenster>(k, antworten, dienste);
    fenster->resize(1000, 700);
    fenster->show();
    QApplication::processEvents();
    QCheckBox* kueste = nullptr;
    for (QCheckBox* c : fenster->findChildren<QCheckBox*>()) {
        // The coastline box is found by its tag, 831. If more than one box carries the tag, the
        // last one wins.
        if (Tag(c) == 831) {
            kueste = c;
        }
    }
    ASSERT_NE(kueste, nullptr);
    ASSERT_TRUE(kueste->isEnabled());
    // copy() is needed because Bild() refers to the live image, which the redraw overwrites.
    const QImage ohne = fenster->Bild()->Bild().copy();
    kueste->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(k.Kuestenlinien);
    const QImage mit = fenster->Bild()->Bild();
    int neu = 0;
    for (int y = 0; y < mit.height(); ++y) {
        for (int x = 0; x < mit.width(); ++x) {
            neu += mit.pixel(x, y) != ohne.pixel(x, y);
        }
    }
    // Turning the box on must change more than 1000 pixels of the picture.
    EXPECT_GT(neu, 1000) << "the coastlines are drawn";

    k.KartenOverlay = false;
    Zeichenfenster ohneKarte(k, antworten, dienste);
    ohneKarte.show();
    QApplication::processEvents();
    // Without the map flag, any box tagged 831 must be disabled.
    for (QCheckBox* c : ohneKarte.findChildren<QCheckBox*>()) {
        EXPECT_TRUE(Tag(c) != 831 || !c->isEnabled()) << "the settings file's map flag enables the boxes";
    }
}

TEST_F(ZeichenfensterTest, ALeftClickInsideMovesTheFootAndRedraws) {
    // A copy is kept so the redraw after the click can be detected.
    const QImage vorher = fenster->Bild()->Bild().copy();
    fenster->BildAngeklickt(QPoint(300, 120), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(k.FussGesetzt);
    EXPECT_EQ(k.FussX, 300);
    EXPECT_EQ(k.FussY, 120);
    EXPECT_NE(fenster->Bild()->Bild(), vorher);

    // Outside the image nothing moves; Alt places the text block instead.
    fenster->BildAngeklickt(QPoint(-5, 5000), Qt::LeftButton, Qt::NoModifier);
    fenster->BildAngeklickt(QPoint(100, 600), Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(k.FussX, 300);
    EXPECT_EQ(k.FussY, 120);
    EXPECT_TRUE(k.TextGesetzt);
    EXPECT_EQ(k.TextX, 100);
    EXPECT_EQ(k.TextY, 600);
    // Ctrl does the same where the desktop takes Alt + click for itself; the click reaches the image.
    QTest::mouseClick(fenster->Bild(), Qt::LeftButton, Qt::ControlModifier, QPoint(150, 500));
    EXPECT_EQ(k.FussX, 300);
    EXPECT_EQ(k.TextX, 150);
    EXPECT_EQ(k.TextY, 500);
}

TEST_F(ZeichenfensterTest, ZoomStepsAndWheel) {
    k.Zoom = 1;
    for (int i = 0; i < 8; ++i) {
        fenster->Verkleinern();
    }
    // Eight steps out from 1 reach 2. One step back in divides by kZoomschritt, so a step is the
    // eighth root of 2, about 1.0905.
    EXPECT_NEAR(k.Zoom, 2.0, 1e-12);
    fenster->Vergroessern();
    EXPECT_NEAR(k.Zoom, 2.0 / Zeichenfenster::kZoomschritt, 1e-12);
    k.Zoom = 1;
    fenster->FormMouseWheel(120);
    // A wheel delta of 120, one notch, zooms by 6 %.
    EXPECT_NEAR(k.Zoom, 1.06, 1e-12);
    fenster->FormMouseWheel(-300); // too fast a turn is ignored
    EXPECT_NEAR(k.Zoom, 1.06, 1e-12);
    // Konstruiere resets the zoom to 1 whatever its argument; the argument only sets the grid.
    fenster->Konstruiere(false);
    EXPECT_EQ(k.Zoom, 1.0);
    EXPECT_FALSE(k.Gitter);
    fenster->Konstruiere(true);
    EXPECT_TRUE(k.Gitter);
}

TEST_F(ZeichenfensterTest, ZoomIsOfferedOnlyWhereTheDrawingFollowsIt) {
    struct Fall {
        char typ;
        int zylinderart;
        bool zoom;
    };
    // The cylinder kind decides for 'z': kind 0 offers no zoom, kind 2 does. Each case starts from
    // KonfigStart() so nothing carries over between cases.
    for (const Fall f : {Fall{'h', 0, true}, Fall{'f', 0, true}, Fall{'z', 0, false}, Fall{'z', 2, true},
                         Fall{'r', 0, false}, Fall{'q', 0, false}, Fall{'c', 0, true}}) {
        SCOPED_TRACE(f.typ);
        k = KonfigStart();
        k.Expertenmodus = true;
        k.Uhrtyp = f.typ;
        k.Zylinderart = f.zylinderart;
        fenster = std::make_unique<Zeichenfenster>(k, antworten, dienste);
        fenster->show();
        QApplication::processEvents();
        int knoepfe = 0;
        for (const QPushButton* b : fenster->findChildren<QPushButton*>()) {
            if (b->text().startsWith(QStringLiteral("Zoom"))) {
                EXPECT_EQ(b->isEnabled(), f.zoom) << b->text().toStdString();
                ++knoepfe;
            }
        }
        // Exactly two buttons whose text starts with "Zoom" exist for every kind. Only their
        // enabled state changes.
        EXPECT_EQ(knoepfe, 2);
        // The wheel must change the zoom exactly where the buttons are enabled.
        fenster->FormMouseWheel(120);
        EXPECT_EQ(k.Zoom != 1.0, f.zoom);
    }
}

TEST_F(ZeichenfensterTest, SavesTheSameBytesAsTheCommandLine) {
    test::TempOrdner ordner;
    // The clicked foot (420, 60) matches the --foot argument given to the command below.
    fenster->BildAngeklickt(QPoint(420, 60), Qt::LeftButton, Qt::NoModifier);
    const std::string groesse = std::to_string(k.Bildbreite) + "x" + std::to_string(k.Bildhoehe);
    for (const char* endung : {"plt", "dxf"}) {
        SCOPED_TRACE(endung);
        const bool hpgl = std::string(endung) == "plt";
        // The first argument picks HPGL (plt) or DXF.
        fenster->SpeicherpanelOeffnen(hpgl, true);
        ASSERT_TRUE(fenster->Panel()->isVisible());
        const std::filesystem::path datei = ordner / (std::string("fenster.") + endung);
        // Setting the plot name derives the table name beside it: fenster.plt or fenster.dxf gives
        // fenster.txt in the same folder.
        fenster->Panel()->DateinameSetzen(QString::fromStdString(datei.string()));
        EXPECT_EQ(fenster->Panel()->Tabellendatei().toStdString(), (ordner / "fenster.txt").string());
        // The coordinate-grid question is answered No, matching the command, which is given no
        // grid.
        antworten.antworten.push_back(Antwort::Nein); // no coordinate grid
        ASSERT_TRUE(fenster->SpeichernAusfuehren());
        EXPECT_FALSE(fenster->Panel()->isVisible());

        const std::filesystem::path cli = ordner / (std::string("cli.") + endung);
        const auto lauf = test::Starte({"plot", "--out", cli.string(), "--size", groesse, "--foot", "420,60",
                                        "--table", (ordner / "cli.txt").string()});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        if (hpgl) {
            EXPECT_EQ(test::Bytes(datei), test::Bytes(cli));
        } else {
            // The DXF names no file; only the table names the plot file.
            EXPECT_EQ(test::Bytes(datei), test::Bytes(cli));
        }
        EXPECT_TRUE(std::filesystem::exists(ordner / "fenster.txt"));
    }
}

TEST_F(ZeichenfensterTest, AnExistingPlotOrOneNamedLikeItsTableIsNotSimplyReplaced) {
    // The answers are queued in the order asked. A case that ends early consumes fewer of them.
    const struct {
        const char* name;
        const char* datei;
        bool vorhanden;
        std::vector<Antwort> antworten; // the replace question, then the grid question
        bool gespeichert;
        Titel titel; // of the first message
    } faelle[] = {
        {"a plot called like its table is refused", "x.txt", false, {}, false, Titel::Fehler},
        {"an existing plot file stays on No", "x.plt", true, {Antwort::Nein}, false, Titel::Frage},
        {"an existing plot file is replaced on Yes",
         "x.plt",
         true,
         {Antwort::Ja, Antwort::Nein},
         true,
         Titel::Frage},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets a fresh folder, so files from one case never reach the next.
        test::TempOrdner ordner;
        const auto datei = ordner / f.datei;
        if (f.vorhanden) {
            test::Schreiben(datei, "alt");
        }
        antworten.meldungen.clear();
        antworten.antworten.assign(f.antworten.begin(), f.antworten.end());
        fenster->SpeicherpanelOeffnen(true);
        fenster->Panel()->DateinameSetzen(QString::fromStdString(datei.string()));
        // The target is the text file, so the plot's table would take the name x.txt. A plot named
        // x.txt therefore collides with its own table and is refused before any question.
        fenster->Panel()->ZielSetzen(Koordinatenziel::Textdatei);
        EXPECT_EQ(fenster->SpeichernAusfuehren(), f.gespeichert);
        ASSERT_FALSE(antworten.meldungen.empty());
        EXPECT_EQ(antworten.meldungen[0].titel, f.titel) << antworten.meldungen[0].text;
        EXPECT_EQ(fenster->Panel()->isVisible(), !f.gespeichert) << "the panel stays for another name";
        if (f.gespeichert) {
            // A replaced plot begins with the HPGL "IN;" command instead of the old bytes.
            EXPECT_EQ(test::Bytes(datei).rfind("IN;", 0), 0u);
        } else {
            EXPECT_EQ(test::Bytes(datei), f.vorhanden ? "alt" : "");
        }
    }
}

TEST_F(ZeichenfensterTest, EscapeInTheSavePanelCancelsIt) {
    fenster->SpeicherpanelOeffnen(false, true);
    ASSERT_TRUE(fenster->Panel()->isVisible());
    QWidget* name = fenster->Panel()->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    name->setFocus();
    // Escape closes the panel and asks nothing.
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_FALSE(fenster->Panel()->isVisible());
    EXPECT_TRUE(antworten.meldungen.empty()) << antworten.Protokoll();
}

TEST_F(ZeichenfensterTest, ShepherdsDialWithItsPointListBesideThePlotFile) {
    test::TempOrdner ordner;
    k.Uhrtyp = 'z';
    k.Zylinderart = 0;
    fenster->Ursprung_zeigen();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral(" Konstruktion einer Zylindersonnenuhr"));
    fenster->SpeicherpanelOeffnen(true);
    // The point-list box is found by its object name. It is enabled for the shepherd's dial
    // (cylinder kind 0).
    auto* punkte = fenster->Panel()->findChild<QCheckBox*>(QStringLiteral("chPunktliste"));
    ASSERT_NE(punkte, nullptr);
    EXPECT_TRUE(punkte->isEnabled());
    punkte->setChecked(true);
    fenster->Panel()->DateinameSetzen(QString::fromStdString((ordner / "hirte.plt").string()));
    // With the box on, saving hirte.plt also writes hirte.csv beside it. Both must equal the
    // command's plot and point files.
    ASSERT_TRUE(fenster->SpeichernAusfuehren());
    const auto lauf = test::Starte({"--set", "Uhrtyp=z", "plot", "--out", (ordner / "cli.plt").string(),
                                    "--points", (ordner / "cli.csv").string()});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(test::Bytes(ordner / "hirte.csv"), test::Bytes(ordner / "cli.csv"));
    EXPECT_EQ(test::Bytes(ordner / "hirte.plt"), test::Bytes(ordner / "cli.plt"));
}

TEST_F(ZeichenfensterTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
    fenster->SpeicherpanelOeffnen(true);
    // The folder does not exist, so writing fails after the grid question, which is answered No.
    fenster->Panel()->DateinameSetzen(QStringLiteral("/nonexistent-folder/x.plt"));
    antworten.antworten.push_back(Antwort::Nein);
    EXPECT_FALSE(fenster->SpeichernAusfuehren());
    ASSERT_FALSE(antworten.meldungen.empty());
    EXPECT_EQ(antworten.meldungen.back().titel, Titel::Fehler);
    EXPECT_TRUE(fenster->isVisible());
}

// The default kind can be drawn, so both plot buttons start enabled.
TEST_F(ZeichenfensterTest, PlotButtonsOnlyForKindsThatCanBeDrawn) {
    EXPECT_TRUE(fenster->HpglKnopf()->isEnabled());
    EXPECT_TRUE(fenster->DxfKnopf()->isEnabled());
    k.Uhrtyp = 'x'; // a code no dial kind has
    ASSERT_EQ(KonstruktionFuer(k), nullptr);
    // Ursprung_zeigen re-reads the kind. With no construction for 'x', both plot buttons are
    // disabled.
    fenster->Ursprung_zeigen();
    EXPECT_FALSE(fenster->HpglKnopf()->isEnabled());
    EXPECT_FALSE(fenster->DxfKnopf()->isEnabled());
}

TEST_F(ZeichenfensterTest, BiazimuthalTrackBarSetsTheScaleAndTheMapPanelJoinsThePoints) {
    k.Uhrtyp = 'c';
    k.Expertenmodus = true;
    k.Skalierung = 150;
    fenster->Ursprung_zeigen();
    QSlider* regler = fenster->Skalenregler();
    ASSERT_TRUE(regler->isVisibleTo(fenster.get()));
    // The slider shows 10 times the natural log of the scale.
    EXPECT_EQ(regler->value(), 50) << "10 ln 150, rounded";
    // Setting the slider runs the inverse, exp(value / 10), rounded into k.
    regler->setValue(60);
    EXPECT_EQ(k.Skalierung, 403) << "e^6, rounded";
    QCheckBox* verbinden = fenster->VerbindenBox();
    ASSERT_TRUE(verbinden->isVisibleTo(fenster.get()));
    verbinden->click();
    EXPECT_TRUE(k.PunkteVerbinden);
    // Other kinds have neither.
    k.Uhrtyp = 'h';
    fenster->Ursprung_zeigen();
    EXPECT_FALSE(regler->isVisibleTo(fenster.get()));
    EXPECT_FALSE(verbinden->isVisibleTo(fenster.get()));
}

TEST_F(ZeichenfensterTest, RingCorrectionChartReplacesTheDialAndBlocksPlotFiles) {
    k.Uhrtyp = 'r';
    fenster->Ursprung_zeigen();
    QPushButton* umschalter = fenster->KorrekturKnopf();
    ASSERT_FALSE(umschalter->isHidden());
    EXPECT_TRUE(fenster->HpglKnopf()->isEnabled());
    // While the correction chart is shown, both plot buttons are disabled. The second click shows
    // the dial and enables them again.
    umschalter->click();
    EXPECT_TRUE(k.Korrekturanzeige);
    EXPECT_FALSE(fenster->HpglKnopf()->isEnabled());
    EXPECT_FALSE(fenster->DxfKnopf()->isEnabled());
    umschalter->click();
    EXPECT_FALSE(k.Korrekturanzeige);
    EXPECT_TRUE(fenster->DxfKnopf()->isEnabled());
    // A new window shows the dial again; other kinds have no such button.
    umschalter->click();
    fenster->Ursprung_zeigen();
    EXPECT_FALSE(k.Korrekturanzeige);
    k.Uhrtyp = 'h';
    fenster->Ursprung_zeigen();
    EXPECT_TRUE(umschalter->isHidden());
}

TEST_F(ZeichenfensterTest, TheImageAsksForTheFootOnlyWhereAClickPlacesIt) {
    const struct {
        const char* fall;
        char typ;
        int zylinderart;
    } faelle[] = {{"vertical dial", 'v', 0},
                  {"polar-style cylinder dial", 'z', 2},
                  {"shepherd's dial", 'z', 0},
                  {"hat dial", 'z', 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        k.Uhrtyp = f.typ;
        k.Zylinderart = f.zylinderart;
        fenster->Ursprung_zeigen();
        // The construction for the kind decides through fusspunkt whether a click places the foot.
        const Konstruktion* c = KonstruktionFuer(k);
        ASSERT_NE(c, nullptr);
        // Without the hint the window shows exactly the construction.
        QImage nurKonstruktion(fenster->Bild()->Bild().size(), fenster->Bild()->Bild().format());
        nurKonstruktion.setDevicePixelRatio(fenster->Bild()->Bild().devicePixelRatio());
        // A separate question log keeps this drawing's messages out of the fixture's antworten.
        test::RueckfragenAttrappe r;
        ASSERT_TRUE(KonstruktionInBild(nurKonstruktion, k, r));
        // The window image differs from the bare construction exactly where fusspunkt is set, that
        // is, where the foot hint is drawn.
        EXPECT_EQ(fenster->Bild()->Bild() != nurKonstruktion, c->fusspunkt);
    }
}

TEST_F(ZeichenfensterTest, AReopenedWindowStartsAtZoomOneWithoutTheGrid) {
    // The grid is turned on first. Konstruiere would reset the zoom, so Verkleinern must come
    // after it.
    fenster->Konstruiere(true);
    fenster->Verkleinern();
    ASSERT_TRUE(k.Gitter);
    ASSERT_GT(k.Zoom, 1.0);
    // The new window is built on the same k and must put zoom and grid back to their start values.
    fenster = std::make_unique<Zeichenfenster>(k, antworten, dienste);
    fenster->resize(1000, 700);
    fenster->show();
    QApplication::processEvents();
    EXPECT_EQ(k.Zoom, 1.0);
    EXPECT_FALSE(k.Gitter);
}

TEST_F(ZeichenfensterTest, PrintsToAPdfFileOnAnA4LandscapePage) {
    test::TempOrdner ordner;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString((ordner / "druck.pdf").string()));
    ASSERT_TRUE(fenster->BildDruckenAuf(drucker));
    const std::string pdf = test::Bytes(ordner / "druck.pdf");
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    // The MediaBox of an A4 landscape page starts with a width of 842 points, and its height of
    // 595 appears after it.
    EXPECT_NE(pdf.find("/MediaBox [0 0 842"), std::string::npos) << "A4 landscape is 842 x 595 points";
    EXPECT_NE(pdf.find(" 595"), std::string::npos);
}

TEST_F(ZeichenfensterTest, APrinterThatCannotStartIsReported) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    // The PDF cannot be created in a folder that does not exist, so the print job cannot start.
    drucker.setOutputFileName(QStringLiteral("/nonexistent-folder/druck.pdf"));
    EXPECT_FALSE(fenster->BildDruckenAuf(drucker));
    // Exactly one warning is shown, and the window stays open.
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_EQ(antworten.meldungen[0].text, "Der Drucker ist nicht betriebsbereit! Daher nicht konfiguriert!");
    EXPECT_EQ(antworten.meldungen[0].titel, Titel::Warnung);
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(ZeichenfensterTest, AFootOutsideTheImageAsksBeforeSaving) {
    // A foot left of the image triggers a question before the panel opens.
    k.FussX = -50;
    antworten.antworten.push_back(Antwort::Ja); // cancel
    fenster->SpeicherpanelOeffnen(false);
    EXPECT_FALSE(fenster->Panel()->isVisible());
    ASSERT_EQ(antworten.meldungen.size(), 1u);
    EXPECT_NE(antworten.meldungen[0].text.find("außerhalb"), std::string::npos);
}

TEST_F(ZeichenfensterTest, PolarStyleDataAndHourLineAnglesFollowTheDialAndTheLanguage) {
    fenster->PolstabInfoZeigen();
    ASSERT_TRUE(fenster->Polstab()->isVisible());
    EXPECT_EQ(fenster->Polstab()->Zeilen().value(0).trimmed(), QStringLiteral("VERTIKALE SONNENUHR"));
    // In this window, 2 selects English.
    k.Sprache = 2;
    TexteSetzen(fenster.get(), k);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Construction of a Vertical Sundial"));
    // After the switch, the first line of the polar-style panel no longer contains the German
    // word.
    EXPECT_FALSE(fenster->Polstab()->Zeilen().value(0).contains(QStringLiteral("SONNENUHR")));

    fenster->StundenwinkelZeigen();
    ASSERT_TRUE(fenster->Winkel()->isVisible());
    // The hour-line panel must list at least one line and print a valid PDF.
    EXPECT_FALSE(fenster->Winkel()->Liste().linien.empty());
    test::TempOrdner ordner;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString((ordner / "winkel.pdf").string()));
    EXPECT_TRUE(fenster->Winkel()->Drucken(drucker));
    EXPECT_EQ(test::Bytes(ordner / "winkel.pdf").rfind("%PDF", 0), 0u);
}

} // namespace
} // namespace umbrix
