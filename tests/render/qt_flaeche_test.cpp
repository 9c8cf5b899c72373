#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/planar_zeichnen.h"
#include "render/qt_flaeche.h"
#include "support/rueckfragen_attrappe.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

namespace umbrix {
namespace {

struct Rahmen {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool leer() const { return maxX < 0; }
};

// Bounding box of every pixel that is not white.
Rahmen Tinte(const QImage& bild) {
    Rahmen r;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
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
        f.Text({50, 60}, "Sonnenuhr");
        const Textmass m = f.Textausdehnung("Sonnenuhr");
        EXPECT_GT(m.breite, 60);
        EXPECT_GT(m.hoehe, 18);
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
            rot += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    }
    EXPECT_GT(rot, 200) << "hour lines are drawn with pen 3";
}

} // namespace
} // namespace umbrix

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
