// The DXF drawings of the dial kinds state their real extents in the header: CAD programs zoom to
// $EXTMIN/$EXTMAX, so a header that is smaller or larger than the drawing hides it or shrinks it
// to a speck. Every entity must lie inside the stated box, and the box must not be larger than
// the drawing (checked with ezdxf's own measure when it is installed).
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "support/dxf_lesen.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace umbrix {
namespace {

// A dial kind: its name for the test title and output file, and a setter applied on top of the
// base record.
struct Art {
    const char* name;
    std::function<void(Konfig&)> setzen;
};

// Lets googletest print a case by its name.
void PrintTo(const Art& a, std::ostream* os) {
    *os << a.name;
}

// The base record of Zeichnen holds for all kinds; each setter changes only what makes its kind.
const Art kArten[] = {
    {"horizontal", [](Konfig& k) { k.Uhrtyp = 'h'; }},
    {"vertical_south_45s",
     [](Konfig& k) {
         k.Uhrtyp = 'v';
         k.Breite = -45;
     }},
    {"habermel_one",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Quadrantart = 1;
         k.HabermelZeiger = 39.6;
         k.Scheibendurchmesser = 120;
     }},
    {"habermel_two",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Quadrantart = 2;
         k.HabermelZeiger = 23;
         k.Scheibendurchmesser = 120;
     }},
    {"ring", [](Konfig& k) { k.Uhrtyp = 'r'; }},
    {"sawyer", [](Konfig& k) { k.Uhrtyp = 'w'; }},
    {"quadrant_zodiac",
     [](Konfig& k) {
         k.Uhrtyp = 'q';
         k.Datumsskala = 1;
     }},
    {"azimuth_altitude_circles",
     [](Konfig& k) {
         k.Uhrtyp = 'a';
         k.AzimutArt = 1;
     }},
    {"peaucellier", [](Konfig& k) { k.Uhrtyp = 'p'; }},
};

struct Lauf {
    // Stays -1 unless the command ran and exited normally.
    int status = -1;
    std::string aus;
};

// Runs a shell command with stderr merged into stdout and collects all of the output in 4096-byte
// blocks. The status is the exit code, or -1 if popen fails or the child did not exit normally.
Lauf Shell(const std::string& befehl) {
    Lauf l;
    if (FILE* p = popen((befehl + " 2>&1").c_str(), "r")) {
        char puffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) {
            l.aus.append(puffer, n);
        }
        const int s = pclose(p);
        l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    return l;
}

class DxfAusdehnung : public testing::TestWithParam<Art> {
protected:
    // The kind's DXF file as the drawing window and umbrix-cli save it.
    std::filesystem::path Zeichnen() {
        // Base record shared by all kinds: latitude 47.5, longitude -8.5, zone meridian -15.
        Konfig k = KonfigStart();
        k.Breite = 47.5;
        k.Laenge = -8.5;
        k.Zonenmeridian = -15;
        GetParam().setzen(k);
        test::RueckfragenAttrappe rf;
        // The same frame is used for the pixel layout and for plotting.
        const Bildlage lage{1000, 700, {}, {}};
        // Pixel frame, date lines and preparation come before plotting, in that order, as the
        // drawing window does it.
        BildpunkteSetzen(k, lage);
        DatumslinienBilden(k, rf);
        KonstruktionVorbereiten(k, rf);
        const std::filesystem::path datei = ordner_ / (std::string(GetParam().name) + ".dxf");
        const Plotergebnis e = KonstruktionFuer(k)->plotten(k, datei, false, lage, rf);
        EXPECT_TRUE(e.gespeichert) << rf.Protokoll();
        return datei;
    }

    test::TempOrdner ordner_;
};

TEST_P(DxfAusdehnung, HeaderHoldsEveryEntityAndNoMore) {
    const std::filesystem::path datei = Zeichnen();
    const test::DxfInhalt d = test::DxfLesen(test::Bytes(datei));
    // Both header points must be present before anything is compared.
    ASSERT_TRUE(d.extmin && d.extmax);
    ASSERT_FALSE(d.linien.empty());
    const test::DxfPunkt lo = *d.extmin;
    const test::DxfPunkt hi = *d.extmax;
    // The geometry alone (labels stand out beyond their insertion points).
    double xmin = INFINITY, ymin = INFINITY, xmax = -INFINITY, ymax = -INFINITY;
    const auto nimm = [&](double x, double y) {
        xmin = std::min(xmin, x), ymin = std::min(ymin, y);
        xmax = std::max(xmax, x), ymax = std::max(ymax, y);
    };
    for (const auto& l : d.linien) {
        for (const auto& p : l.punkte) {
            nimm(p.x, p.y);
        }
    }
    // Arcs are left out because the square of their full circle can reach past what they draw.
    for (const auto& c : d.kreise) {
        if (!c.bogen) {
            nimm(c.mitte.x - c.radius, c.mitte.y - c.radius);
            nimm(c.mitte.x + c.radius, c.mitte.y + c.radius);
        }
    }
    // The furthest any label can reach past its insertion point: height × (1 + |width factor| ×
    // characters). For height 2.5, factor 0.8 and 10 characters, that is 2.5 × 9 = 22.5.
    double textrand = 0;
    for (const auto& t : d.texte) {
        if (t.text.empty()) {
            continue; // shows nothing
        }
        nimm(t.ort.x, t.ort.y);
        textrand = std::max(textrand,
                            t.hoehe * (1 + std::abs(t.breitenfaktor) * static_cast<double>(t.text.size())));
    }
    // Allows for the rounding of the numbers written to the file.
    const double eps = 1e-4;
    // The header box must enclose all the geometry.
    EXPECT_LE(lo.x, xmin + eps);
    EXPECT_LE(lo.y, ymin + eps);
    EXPECT_GE(hi.x, xmax - eps);
    EXPECT_GE(hi.y, ymax - eps);
    // No further out than the longest label reaches.
    EXPECT_GE(lo.x, xmin - textrand - eps);
    EXPECT_GE(lo.y, ymin - textrand - eps);
    EXPECT_LE(hi.x, xmax + textrand + eps);
    EXPECT_LE(hi.y, ymax + textrand + eps);

    // Without python3 and ezdxf, the comparison with ezdxf's own measure is skipped.
    if (Shell("/usr/bin/python3 -c 'import ezdxf.bbox'").status != 0) {
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    }
    // Prints eight numbers: ezdxf's box of the model space first, then the header's $EXTMIN and
    // $EXTMAX.
    const std::string skript = "import sys, ezdxf\n"
                               "from ezdxf import bbox\n"
                               "doc = ezdxf.readfile(sys.argv[1])\n"
                               "b = bbox.extents(doc.modelspace())\n"
                               "lo, hi = doc.header['$EXTMIN'], doc.header['$EXTMAX']\n"
                               "print('%.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f' % (b.extmin.x, b.extmin.y,"
                               " b.extmax.x, b.extmax.y, lo[0], lo[1], hi[0], hi[1]))\n";
    std::ofstream(ordner_ / "umriss.py") << skript;
    const Lauf l =
        Shell("/usr/bin/python3 '" + (ordner_ / "umriss.py").string() + "' '" + datei.string() + "'");
    ASSERT_EQ(l.status, 0) << l.aus;
    std::istringstream ein(l.aus);
    double bx0 = 0, by0 = 0, bx1 = 0, by1 = 0, kx0 = 0, ky0 = 0, kx1 = 0, ky1 = 0;
    // Reading fails if the script printed an error instead of numbers.
    ASSERT_TRUE(ein >> bx0 >> by0 >> bx1 >> by1 >> kx0 >> ky0 >> kx1 >> ky1) << l.aus;
    // ezdxf's box of every entity (labels included) is the header's box.
    const double tol = 2e-3;
    EXPECT_NEAR(kx0, bx0, tol) << l.aus;
    EXPECT_NEAR(ky0, by0, tol) << l.aus;
    EXPECT_NEAR(kx1, bx1, tol) << l.aus;
    EXPECT_NEAR(ky1, by1, tol) << l.aus;
}

// Each kind becomes its own test, named after Art.name.
INSTANTIATE_TEST_SUITE_P(Arten, DxfAusdehnung, testing::ValuesIn(kArten),
                         [](const testing::TestParamInfo<Art>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
