// Every dial kind, as the kind descriptions list them, through umbrix-cli plot: each writes a PNG, an
// SVG, a PDF, an HP-GL and a DXF file and a point list, and the SVG draws what the PNG shows. A new kind
// is covered here by being described.
#include "cli/cli_lauf.h"
#include "dials/uhrarten.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Starte;

// One parameterised case: `name` becomes the test's name and `setzen` holds the `--set` arguments
// that come before the `plot` command.
struct Fall {
    std::string name;
    std::vector<std::string> setzen;
};

// Lets gtest print a case by its name in failure output, not as raw bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// The kinds with their sub-kinds; every kind of the descriptions at least once.
std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    // Walks every kind from 0 to `kUhrarten`, so a kind joins the suite as soon as the enum counts
    // it.
    for (int i = 0; i < kUhrarten; ++i) {
        const Uhrart art = static_cast<Uhrart>(i);
        // The name is the kind's letter, and Schirm cases get an extra "s". Each name must be
        // unique and made of letters and digits, because the name generator below uses it as the
        // test name.
        const std::string name = std::string(1, Buchstabe(art)) + (art == Uhrart::Schirm ? "s" : "");
        std::vector<std::string> setzen = {"--set", std::string("Uhrtyp=") + Buchstabe(art), "--set",
                                           "Expertenmodus=j"};
        if (art == Uhrart::Schirm) {
            setzen.insert(setzen.end(), {"--set", "Schirmuhr=j"});
        }
        // Copies the kind's settings `n` times, adding `feld=u` for u = 0 to n-1. For example,
        // Zylinderart gives three cases named with the suffixes 0, 1 and 2.
        const auto unterarten = [&](const char* feld, int n) {
            for (int u = 0; u < n; ++u) {
                std::vector<std::string> s = setzen;
                s.insert(s.end(), {"--set", std::string(feld) + "=" + std::to_string(u)});
                faelle.push_back({name + std::to_string(u), s});
            }
        };
        if (art == Uhrart::Quadrant) {
            unterarten("Quadrantart", 3);
        } else if (art == Uhrart::Zylinder) {
            unterarten("Zylinderart", 3);
        } else if (art == Uhrart::Azimut) {
            unterarten("AzimutArt", 2);
        } else {
            faelle.push_back({name, setzen});
        }
    }
    return faelle;
}

// Dark pixels of an image, as a mask.
std::vector<bool> Tinte(const QImage& bild) {
    // Builds a row-major mask indexed by y*width+x. Grey below 200 counts as ink, so dark
    // anti-aliased edge pixels count too.
    std::vector<bool> maske(static_cast<std::size_t>(bild.width() * bild.height()));
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            maske[static_cast<std::size_t>(y * bild.width() + x)] = qGray(bild.pixel(x, y)) < 200;
        }
    }
    return maske;
}

// Share of the ink of `a` that has ink of `b` within `r` pixels.
double Gedeckt(const std::vector<bool>& a, const std::vector<bool>& b, int breite, int hoehe, int r) {
    long tinte = 0, gedeckt = 0;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            if (!a[static_cast<std::size_t>(y * breite + x)]) {
                continue;
            }
            ++tinte;
            bool da = false;
            // Searches the (2r+1)² square around each ink pixel of `a` and stops at the first hit;
            // r = 2 checks a 5×5 square. Neighbours outside the image count as no ink.
            for (int dy = -r; dy <= r && !da; ++dy) {
                for (int dx = -r; dx <= r && !da; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    da = xx >= 0 && yy >= 0 && xx < breite && yy < hoehe &&
                         b[static_cast<std::size_t>(yy * breite + xx)];
                }
            }
            gedeckt += da ? 1 : 0;
        }
    }
    // An image with no ink in `a` gives 0, so a blank picture fails the 0.97 checks.
    return tinte == 0 ? 0 : static_cast<double>(gedeckt) / static_cast<double>(tinte);
}

class JedeArt : public testing::TestWithParam<Fall> {};

TEST_P(JedeArt, WritesEveryFormatAndItsPicturesAgree) {
    const Fall& fall = GetParam();
    test::TempOrdner ordner;
    // Each output format paired with the bytes its file must start with; `rfind(anfang, 0) == 0`
    // tests that prefix.
    struct {
        const char* endung;
        const char* anfang;
    } const formate[] = {
        {"png", "\x89PNG"}, {"svg", "<?xml"}, {"pdf", "%PDF"}, {"plt", "IN;"}, {"dxf", "0\r\nSECTION"}};
    for (const auto& f : formate) {
        const std::string pfad = (ordner / (fall.name + "." + f.endung)).string();
        std::vector<std::string> a = fall.setzen;
        // Every format is drawn at the same size. The PNG's size later sets the canvas the SVG is
        // rendered into.
        a.insert(a.end(), {"plot", "--out", pfad, "--size", "800x550"});
        const auto lauf = Starte(a);
        ASSERT_EQ(lauf.status, 0) << pfad << ": " << lauf.fehler;
        const std::string inhalt = DateiInhalt(pfad);
        EXPECT_EQ(inhalt.rfind(f.anfang, 0), 0u) << pfad;
        EXPECT_GT(inhalt.size(), 1000u) << pfad;
        // PNG and PDF content is compressed, so a text search for "nan" is made only in the text
        // formats.
        if (std::string(f.endung) != "png" && std::string(f.endung) != "pdf") { // compressed
            EXPECT_EQ(inhalt.find("nan"), std::string::npos) << pfad;
        }
    }

    const std::string csv = (ordner / (fall.name + ".csv")).string();
    std::vector<std::string> a = fall.setzen;
    a.insert(a.end(), {"plot", "--points", csv});
    const auto lauf = Starte(a);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string liste = DateiInhalt(csv);
    EXPECT_EQ(liste.rfind("family,label,day,declination_deg,time_h,x_mm,y_mm\n", 0), 0u);
    // More than 10 newlines means the header plus at least ten point rows.
    EXPECT_GT(std::count(liste.begin(), liste.end(), '\n'), 10) << "the list holds the dial's points";
    EXPECT_EQ(liste.find("nan"), std::string::npos);

    // The SVG draws what the PNG shows: nearly all ink of each lies on ink of the other.
    const QImage png((ordner / (fall.name + ".png")).string().c_str());
    ASSERT_FALSE(png.isNull());
    QSvgRenderer svg(QString::fromStdString((ordner / (fall.name + ".svg")).string()));
    ASSERT_TRUE(svg.isValid());
    // The SVG is rendered onto a white canvas of the PNG's exact size so both masks line up pixel
    // for pixel. The painter's scope ends before the pixels are read.
    QImage gemalt(png.size(), QImage::Format_RGB32);
    gemalt.fill(Qt::white);
    {
        QPainter maler(&gemalt);
        svg.render(&maler);
    }
    // Converting to RGB32 gives the PNG the same pixel format as the rendered SVG.
    const auto p = Tinte(png.convertToFormat(QImage::Format_RGB32));
    const auto s = Tinte(gemalt);
    // Checked both ways: the first catches lines missing from the SVG, the second catches lines
    // the SVG adds. The 2-pixel radius allows for anti-aliasing differences.
    EXPECT_GT(Gedeckt(p, s, png.width(), png.height(), 2), 0.97) << "PNG ink missing from the SVG";
    EXPECT_GT(Gedeckt(s, p, png.width(), png.height(), 2), 0.97) << "SVG ink missing from the PNG";
}

INSTANTIATE_TEST_SUITE_P(Arten, JedeArt, testing::ValuesIn(Faelle()),
                         [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

} // namespace
} // namespace umbrix

int main(int argc, char** argv) {
    // Set before the QGuiApplication is created, so fonts, images and the SVG renderer work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
