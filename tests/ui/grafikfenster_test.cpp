// The graph window: opened from the menu and the calculation window, saved as the command line
// writes it, printed, and the horizon profile loaded and computed.
#include "cli/cli_lauf.h"
#include "lang/sprache.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/grafikfenster.h"
#include "ui/hauptfenster.h"
#include "ui/horizontpanel.h"
#include "ui/qtext.h"
#include "ui/rechenfenster.h"
#include "ui/texte_setzen.h"

#include <fstream>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace umbrix {
namespace {

// Fixture for the graph window tests: each test gets its own temporary folder, a Konfig from
// KonfigStart, default Rechenwerte and a scripted answerer. The tests change k and werte after a
// window is built and expect the window to see those changes. `ordner` is declared first, so it is
// destroyed last, after everything that writes into it.
class GrafikfensterTest : public ::testing::Test {
protected:
    GrafikfensterTest() : k(KonfigStart()) {}

    // A plain at 300 m, 0.1 x 0.1 degrees of three arc seconds, with its south-west corner at the
    // given place and one hill of `huegel` metres in its middle row, at column `spalte`.
    std::string Gitter(const char* name, double west, double sued, int spalte) {
        // Writes an ASCII elevation grid of 120 x 120 cells of 0.000833333333 degrees (3 arc
        // seconds), so each grid spans 120 x 0.000833 = 0.1 degrees in each direction from the
        // given corner.
        const auto pfad = ordner / name;
        std::ofstream g(pfad, std::ios::binary);
        g << "ncols 120\nnrows 120\nxllcorner " << west << "\nyllcorner " << sued
          << "\ncellsize 0.000833333333\nNODATA_value -9999\n";
        for (int z = 0; z < 120; ++z) {
            for (int s = 0; s < 120; ++s) {
                // Row 60 is the middle row. The hill cell is 600, i.e. 300 m above the 300 m
                // plain. Values are separated by spaces, and a newline follows the 120th value. A
                // `spalte` outside 0..119 never matches, which gives a grid with no hill.
                g << (z == 60 && s == spalte ? 600 : 300) << (s < 119 ? " " : "\n");
            }
        }
        // Returned as a string so callers can pass it straight to QString::fromStdString.
        return pfad.string();
    }

    test::TempOrdner ordner;
    Konfig k;
    Rechenwerte werte;
    test::RueckfragenAttrappe antworten;
};

TEST_F(GrafikfensterTest, MenuAndCalculationWindowOpenTheGraphs) {
    Hauptfenster haupt(k, antworten, ordner.pfad());
    haupt.show();
    QApplication::processEvents();
    struct Fall {
        QKeySequence taste;
        int modus;
        int form;
    };
    // Each case names a menu shortcut, the graph mode it must open and the Diagrammform it must
    // set. Form -1 skips the Diagrammform check and expects the "Zeitgleichung" title. Forms 0 and
    // 1 expect the rectangular and the polar title.
    for (const Fall& f : {Fall{QKeySequence(Qt::CTRL | Qt::Key_F12), 16, -1},
                          Fall{QKeySequence(Qt::CTRL | Qt::Key_F10), 32, 0},
                          Fall{QKeySequence(Qt::CTRL | Qt::Key_F11), 32, 1}}) {
        SCOPED_TRACE(f.modus);
        QAction* eintrag = nullptr;
        // Scans the whole menu sequence for the shortcut. If nothing matches, eintrag stays null
        // and the assert ends the case.
        for (QAction* a : haupt.Menuefolge()) {
            if (a->shortcut() == f.taste) {
                eintrag = a;
            }
        }
        ASSERT_NE(eintrag, nullptr);
        ASSERT_TRUE(eintrag->isEnabled());
        eintrag->trigger();
        QApplication::processEvents();
        const auto alle = haupt.Mdi()->subWindowList();
        // The previous case closes its window at the end of the loop, so exactly one subwindow is
        // expected each time.
        ASSERT_EQ(alle.size(), 1);
        auto* g = qobject_cast<Grafikfenster*>(alle.front()->widget());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Modus(), f.modus);
        if (f.form >= 0) {
            EXPECT_EQ(haupt.Werte().Diagrammform, f.form);
        }
        // The title is the graph name, two spaces, then k.Jahr.
        EXPECT_EQ(g->windowTitle().toStdString(),
                  std::string(f.form == 0   ? "rechtwinkliges Sonnenstandsdiagramm"
                              : f.form == 1 ? "polares Sonnenstandsdiagramm"
                                            : "Graph der Zeitgleichung") +
                      "  " + std::to_string(k.Jahr));
        // A right click on the graph offers print and save, not the main menu.
        QStringList angeboten;
        // A zero-delay timer fires once an event loop runs, which here is the context menu's own
        // loop while it is shown. The callback records the popup's captions and closes the popup
        // so that sendEvent returns. If no popup is open, the list stays empty and the comparison
        // below fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* offen = QApplication::activePopupWidget()) {
                for (QAction* a : offen->actions()) {
                    angeboten << a->text();
                }
                offen->close();
            }
        });
        // Hits a point 100 px left of the window centre to reach the picture child. childAt gives
        // null when no child lies there.
        QWidget* bild = g->childAt(g->rect().center() - QPoint(100, 0));
        ASSERT_NE(bild, nullptr);
        // The local and global positions agree, so the popup opens at the clicked spot of the
        // picture.
        QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5), bild->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bild, &klick);
        EXPECT_EQ(angeboten,
                  (QStringList{QStringLiteral("&Drucken"), QStringLiteral("Als HPGL-Datei speichern"),
                               QStringLiteral("Als DXF-Datei speichern")}));
        alle.front()->close();
        QApplication::processEvents();
    }
    Rechenfenster* r = haupt.RechnenOeffnen(2);
    ASSERT_NE(r, nullptr);
    // Its " &Grafik-Sonnenhöhe" button leads to the sun-path diagram.
    QPushButton* grafik = nullptr;
    // The button is found by its Tag value rather than by its caption.
    for (QPushButton* b : r->findChildren<QPushButton*>()) {
        if (Tag(b) == 914) {
            grafik = b;
        }
    }
    ASSERT_NE(grafik, nullptr);
    ASSERT_TRUE(grafik->isEnabled());
    grafik->click();
    // Processed twice so that events posted while the first batch is handled also run before the
    // subwindows are read.
    QApplication::processEvents();
    QApplication::processEvents();
    // qobject_cast gives null if the front subwindow holds another kind of window, and the assert
    // then stops the test.
    auto* g = qobject_cast<Grafikfenster*>(haupt.Mdi()->subWindowList().front()->widget());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Modus(), kModusSonnenbahnen);
}

TEST_F(GrafikfensterTest, SavedGraphsHoldWhatTheCommandLineWrites) {
    for (const auto& [modus, form, art] :
         {std::tuple{16, 1, "eot"}, std::tuple{32, 1, "polar"}, std::tuple{32, 0, "rect"}}) {
        SCOPED_TRACE(art);
        werte.Diagrammform = form;
        Grafikfenster fenster(k, werte, antworten, modus);
        const auto datei = ordner / (std::string(art) + ".plt");
        ASSERT_TRUE(fenster.SpeichernUnter(QString::fromStdString(datei.string()), true));
        // The same cli.plt is overwritten in every case.
        const auto cli = ordner / "cli.plt";
        const auto lauf = test::Starte({"graph", "--kind", art, "--out", cli.string()});
        // On a non-zero status, the CLI's error output is printed.
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(test::Bytes(datei), test::Bytes(cli));
        const auto dxf = ordner / (std::string(art) + ".dxf");
        ASSERT_TRUE(fenster.SpeichernUnter(QString::fromStdString(dxf.string()), false));
        // Only the presence of an ENTITIES section is checked, not the drawing's content.
        EXPECT_NE(test::Bytes(dxf).find("ENTITIES"), std::string::npos);

        // A PDF output file lets DruckenAuf run the whole print path with no printer device.
        // "%PDF" is the header every PDF file starts with.
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        const auto pdf = ordner / (std::string(art) + ".pdf");
        p.setOutputFileName(QString::fromStdString(pdf.string()));
        ASSERT_TRUE(fenster.DruckenAuf(p));
        EXPECT_EQ(test::Bytes(pdf).substr(0, 4), "%PDF");
    }
}

TEST_F(GrafikfensterTest, ProfilesAreLoadedAndComputedOffTheGuiThread) {
    Grafikfenster fenster(k, werte, antworten, kModusSonnenbahnen);
    // Showing a profile without one asks to load one; No leaves the display off.
    antworten.antworten = {Antwort::Nein};
    fenster.ProfilAnzeigen(true);
    EXPECT_FALSE(werte.ProfilAnzeigen);
    EXPECT_TRUE(antworten.Enthaelt(Titel::Information, "Es wurde kein Horizontprofil geladen!"));

    // A site at the western edge of a grid: the 4 km circle needs the neighbour in the west too.
    k.Breite = 47.050417;
    k.Laenge = -9.100417;
    // Column 200 is outside 0..119, so the west grid is a flat plain.
    const std::string west = Gitter("west.asc", 9.0, 47.0, 200);
    // The hill lies at x 9.1 + 60 x 0.000833 = 9.15. That is 0.0496 degrees east of the site,
    // times 111.3 km x cos 47.05 (about 75.9 km per degree), giving about 3.76 km.
    const std::string ost = Gitter("ost.asc", 9.1, 47.0, 60); // a hill about 3.8 km east
    const auto ele = ordner / "profil.ele";
    antworten.antworten = {Antwort::Ja};
    // Supplies the files the panel asks for during the run: the west grid, offered after the
    // question about reloading the west, and profil.ele, which is read back below.
    fenster.Horizont()->WeitereGitter({QString::fromStdString(west), QString::fromStdString(ele.string())});
    // A 4 km radius reaches from 9.1004 west to about 9.047, into the west grid. That is why the
    // run must ask for the western neighbour.
    werte.Maximalabstand = 4;
    fenster.Horizont()->Fuellen();
    fenster.Horizont()->StartenMit({QString::fromStdString(ost)});
    // Blocks until the worker thread has finished, so werte holds the result before it is checked.
    fenster.Horizont()->Warten();
    ASSERT_TRUE(werte.Profil) << antworten.Protokoll();
    EXPECT_TRUE(werte.ProfilAnzeigen);
    EXPECT_TRUE(antworten.Enthaelt(Titel::Frage, "Westen, Nordwesten jetzt nachgeladen werden?"))
        << antworten.Protokoll();
    // Index 183 fits half-degree steps from -180, since -180 + 183 x 0.5 = -88.5.
    const Profilpunkt& osten = werte.Profil->punkte[183]; // azimuth -88.5: the hill is a little south
    EXPECT_NEAR(osten.abstand, 3800, 200);
    // 300 m of hill over about 3800 m gives atan(300/3800), about 4.5, above the bound of 4.
    EXPECT_GT(osten.hoehe, 4);
    // The result under the bar follows a change of language.
    auto* meldung = fenster.Horizont()->findChild<QLabel*>(QStringLiteral("HorizontMeldung"));
    ASSERT_NE(meldung, nullptr);
    EXPECT_TRUE(meldung->text().contains(QStringLiteral("Horizontprofil erstellt!"))) << Ss(meldung->text());
    k.Sprache = kEnglisch;
    // The label's text is rebuilt from the stored result in the new language, including the "Site
    // height=" part.
    fenster.SpracheAnwenden(k);
    EXPECT_TRUE(meldung->text().contains(QStringLiteral("Horizon profile created!"))) << Ss(meldung->text());
    EXPECT_TRUE(meldung->text().contains(QStringLiteral("Site height="))) << Ss(meldung->text());
    // Back to German because the later message checks expect German texts.
    k.Sprache = kDeutsch;
    fenster.SpracheAnwenden(k);

    // The saved profile is the command line's.
    const auto cli = ordner / "cli.ele";
    // std::to_string prints six decimals, so the command line gets exactly 47.050417 and
    // -9.100417: the same site as the window.
    const auto lauf = test::Starte({"--set", "Breite=" + std::to_string(k.Breite), "--set",
                                    "Laenge=" + std::to_string(k.Laenge), "horizon", "--grid", west, "--grid",
                                    ost, "--max-distance", "4", "--out", cli.string()});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string a = test::Bytes(ele), b = test::Bytes(cli);
    // Compares from the first "\r\n-180" line onward, leaving out the header before it. If either
    // file lacks that line, find gives npos and substr throws std::out_of_range.
    EXPECT_TRUE(a.substr(a.find("\r\n-180")) == b.substr(b.find("\r\n-180"))) << "the points differ";

    // Loading a profile of another place moves the site.
    k.Breite = 10;
    ASSERT_TRUE(fenster.ProfilLaden(QString::fromStdString(ele.string())));
    EXPECT_TRUE(antworten.Enthaelt(Titel::Information, "Geogr. Breite und Länge des Horizontprofils"));
    EXPECT_NEAR(k.Breite, 47.05, 0.01);
    // A file that does not exist makes ProfilLaden return false.
    EXPECT_FALSE(fenster.ProfilLaden(QString::fromStdString((ordner / "fehlt.ele").string())));
}

TEST_F(GrafikfensterTest, CancelStopsTheReadingOfAGridWithoutAQuestion) {
    Grafikfenster fenster(k, werte, antworten, kModusSonnenbahnen);
    k.Breite = 47.05;
    k.Laenge = -9.05;
    // A grid whose reading takes a while: 2401 rows of 2401 values, a site in its middle.
    const auto pfad = ordner / "gross.asc";
    {
        std::ofstream g(pfad, std::ios::binary);
        // 2401 x 2401 cells of 0.0000416666 degrees also span 0.1 degrees. That is 5,764,801
        // values of four bytes each, about 23 MB, which keeps the reader busy long enough to be
        // cancelled. The site at 47.05 / -9.05 lies in the middle.
        g << "ncols 2401\nnrows 2401\nxllcorner 9.0\nyllcorner 47.0\ncellsize 0.0000416666\n";
        std::string zeile;
        for (int s = 0; s < 2401; ++s) {
            // Each row ends with a space before its newline.
            zeile += "300 ";
        }
        zeile += "\n";
        for (int z = 0; z < 2401; ++z) {
            g << zeile;
        }
    }
    werte.Maximalabstand = 4;
    fenster.Horizont()->Fuellen();
    // Cleared so that only the messages of this run are counted below.
    antworten.meldungen.clear();
    fenster.Horizont()->StartenMit({QString::fromStdString(pfad.string())});
    QPushButton* abbrechen = fenster.Horizont()->findChild<QPushButton*>(QStringLiteral("HorizontAbbrechen"));
    ASSERT_NE(abbrechen, nullptr);
    // Clicked straight after StartenMit, while the large grid is still being read.
    abbrechen->click();
    fenster.Horizont()->Warten();
    // Delivers anything the worker queued to the GUI thread before the state is checked.
    QApplication::processEvents();
    EXPECT_FALSE(werte.Profil);
    // Neither a reload question nor any other message may appear after a cancel; only the label
    // reports it.
    EXPECT_EQ(antworten.Anzahl(Titel::Frage), 0u) << antworten.Protokoll();
    EXPECT_TRUE(antworten.meldungen.empty()) << antworten.Protokoll();
    auto* meldung = fenster.Horizont()->findChild<QLabel*>(QStringLiteral("HorizontMeldung"));
    ASSERT_NE(meldung, nullptr);
    EXPECT_EQ(meldung->text(), QStringLiteral("Aktion abgebrochen!"));
}

} // namespace
} // namespace umbrix
