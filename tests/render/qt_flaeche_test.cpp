/*
 * Tests the Qt drawing surface by painting into white RGB32 images and measuring where the ink
 * lands. The checks cover plain text relative to its anchor point, text rotated by 90 degrees, a
 * whole horizontal dial whose hour lines must come out red, and page setup at ten units per
 * millimetre. Each test lets its painter finish, either by leaving its scope or by calling
 * `end()`, before reading pixels. `main` forces the offscreen platform so the tests need no
 * display.
 */
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/planar/planar_zeichnen.h"
#include "render/qt_flaeche.h"
#include "support/rueckfragen_attrappe.h"

#include <cmath>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace umbrix {
namespace {

struct Rahmen {
    // The minimums start huge and the maximums at -1, so the box stays `leer` until some pixel is
    // recorded.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool leer() const { return maxX < 0; }
};

// Bounding box of every pixel that is not white.
Rahmen Tinte(const QImage& bild) {
    Rahmen r;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            // Any pixel that is not pure white counts, including anti-aliased grey.
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) {
                r.minX = std::min(r.minX, x), r.maxX = std::max(r.maxX, x);
                r.minY = std::min(r.minY, y), r.maxY = std::max(r.maxY, y);
            }
        }
    }
    return r;
}

QImage Weiss(int w, int h) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

TEST(QtFlaeche, TextStandsBelowAndRightOfItsPoint) {
    QImage bild = Weiss(400, 200);
    {
        QPainter maler(&bild);
        QtFlaeche f(maler, 400, 200, false);
        f.SetzeSchrifthoehe(20);
        // The anchor (50, 60) must be the box's top-left, less one pixel for anti-aliasing. A
        // height of 20 must keep the ink within 30 pixels below it.
        f.Text({50, 60}, "Sonnenuhr");
        const Textmass m = f.Textausdehnung("Sonnenuhr");
        EXPECT_GT(m.breite, 60);
        EXPECT_GT(m.hoehe, 18);
        // Twice the text plus a space must measure more than 1.8 times the single width, so the
        // measure grows with the text.
        EXPECT_GT(f.Textausdehnung("Sonnenuhr Sonnenuhr").breite, 1.8 * m.breite);
    }
    const Rahmen r = Tinte(bild);
    ASSERT_FALSE(r.leer());
    EXPECT_GE(r.minX, 49);
    EXPECT_GE(r.minY, 59);
    EXPECT_LE(r.maxY, 60 + 30);
}

TEST(QtFlaeche, RotatedTextRunsUpFromItsBaselineStart) {
    QImage bild = Weiss(300, 300);
    {
        QPainter maler(&bild);
        QtFlaeche f(maler, 300, 300, false);
        // At 90 degrees the baseline runs upward from (150, 250). "MITTE" has no descenders, so
        // ink may reach at most 2 pixels below the point or right of it.
        f.TextGedreht({150, 250}, "MITTE", kSchriftNormal, 24, 90); // no descenders
    }
    const Rahmen r = Tinte(bild);
    ASSERT_FALSE(r.leer());
    EXPECT_LE(r.maxY, 252) << "the text starts at the point and goes upwards";
    EXPECT_LT(r.minY, 250 - 50);
    EXPECT_LE(r.maxX, 152) << "glyphs stand on the left of an upward baseline";
    EXPECT_GT(r.minX, 150 - 30);
}

TEST(QtFlaeche, DrawsAHorizontalDialWithRedHourLines) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'h';
    k.FussX = 800, k.FussY = 700, k.TextX = 1000, k.TextY = 900;
    test::RueckfragenAttrappe rf;
    // Builds the date lines into `k` before drawing; `rf` collects any messages.
    DatumslinienBilden(k, rf);
    QImage bild = Weiss(1600, 1100);
    {
        QPainter maler(&bild);
        QtFlaeche f(maler, 1600, 1100, false);
        EXPECT_TRUE(PlanaruhrZeichnen(k, f, rf).gezeichnet);
    }
    int rot = 0;
    for (int y = 0; y < bild.height(); y += 2) {
        for (int x = 0; x < bild.width(); x += 2) {
            const QRgb p = bild.pixel(x, y);
            // Strong red means R > 200 with G and B < 80. Only every second pixel in each
            // direction is sampled, so 200 hits stand for roughly 800 red pixels.
            rot += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    }
    EXPECT_GT(rot, 200) << "hour lines are drawn with pen 3";
}

TEST(DruckseiteEinrichten, TenUnitsAreOneMillimetreOnThePage) {
    // A page of 300 dots per inch; 100 mm must cover 100 / 25.4 * 300 dots. A printer's painter
    // starts at the printable area, so the margin of the area changes only the size.
    QImage seite(3600, 2600, QImage::Format_RGB32);
    // 11811 dots per metre is 300 dots per inch (11811 / 39.37 ≈ 300).
    seite.setDotsPerMeterX(11811);
    seite.setDotsPerMeterY(11811);
    seite.fill(Qt::white);
    QPainter maler(&seite);
    // The area is 287 × 200 mm. A size of 2870 × 2000 units means ten units per millimetre.
    const QSizeF groesse = DruckseiteEinrichten(maler, QRectF(5, 5, 287, 200));
    EXPECT_NEAR(groesse.width(), 2870, 1);
    EXPECT_NEAR(groesse.height(), 2000, 1);
    maler.setPen(QPen(Qt::black, 0));
    // Both lines are 1000 units, that is 100 mm, or about 1181 dots. The horizontal one lies at
    // 500 units, which is 50 mm.
    maler.drawLine(QPointF(100, 500), QPointF(1100, 500));
    maler.drawLine(QPointF(100, 500), QPointF(100, 1500));
    maler.end();
    auto schwarz = [&](int x, int y) { return qGray(seite.pixel(x, y)) < 128; };
    // 50 mm is about 591 dots. Scanning two rows on either side absorbs rounding of where the line
    // lands.
    const int zeile = static_cast<int>(std::lround(50 / 25.4 * 300));
    int links = seite.width(), rechts = -1, oben = seite.height(), unten = -1;
    for (int y = zeile - 2; y <= zeile + 2; ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            if (schwarz(x, y)) {
                links = std::min(links, x), rechts = std::max(rechts, x);
            }
        }
    }
    // The leftmost ink in that row is where the vertical line stands, so scanning that column
    // gives the vertical line's extent.
    const int spalte = links;
    for (int y = 0; y < seite.height(); ++y) {
        if (schwarz(spalte, y)) {
            oben = std::min(oben, y), unten = std::max(unten, y);
        }
    }
    const double sollDots = 100 / 25.4 * 300;
    EXPECT_NEAR(rechts - links, sollDots, 2) << "100 mm across";
    EXPECT_NEAR(unten - oben, sollDots, 2) << "100 mm down";
    // 100 units is 10 mm, about 118 dots. The 5 mm margin of the area must not be added to the
    // origin.
    EXPECT_NEAR(links, 10 / 25.4 * 300, 2) << "origin at the painter's origin (the printable area)";
}

} // namespace
} // namespace umbrix

int main(int argc, char** argv) {
    // Set before the QGuiApplication is created, so text drawing works without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
