/*
 * Implements the plot and convert commands. PlotBefehl reads its words into local settings and
 * into its own copy of the configuration. It then checks that the target's file kind and the dial
 * kind can be handled, and that no output is a map file it may read or another output. Next it
 * sets up the construction and writes the optional point list, then either a plot file through the
 * dial kind's plotten routine or an image through Qt. Gitterantwort sits between plotten and the
 * user's Rueckfragen so the command line answers the grid question. KonvertierenBefehl checks its
 * two file names the same way before calling the HP-GL converter.
 */
#include "cli/plot_befehl.h"

#include "cli/config_befehl.h"
#include "cli/optionen.h"
#include "cli/qt_anwendung.h"
#include "config/textdatei.h"
#include "dials/karte/weltkarte.h"
#include "dials/uhrarten.h"
#include "lang/meldungen.h"
#include "plot/hpgl_dxf.h"
#include "render/konstruktion_malen.h"
#include "render/qt_flaeche.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>
#include <unistd.h>

#include <QGuiApplication>

namespace umbrix {

namespace {

// All usage errors of plot pass through here, so each of them exits with status 2.
int Fehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli: plot: " << text << "\n";
    return 2;
}

// Splits at the first separator and requires each half to parse fully as a finite number.
// "800x600" with 'x' gives (800, 600). "800 x600" fails because the first parse stops at the
// space, and "infx5" fails the finiteness test.
std::optional<std::pair<double, double>> Paar(const std::string& s, char trenner) {
    const std::size_t t = s.find(trenner);
    if (t == std::string::npos) {
        return std::nullopt;
    }
    double a = 0, b = 0;
    const auto ra = std::from_chars(s.data(), s.data() + t, a);
    const auto rb = std::from_chars(s.data() + t + 1, s.data() + s.size(), b);
    if (ra.ec != std::errc() || ra.ptr != s.data() + t || rb.ec != std::errc() ||
        rb.ptr != s.data() + s.size() || !std::isfinite(a) || !std::isfinite(b)) {
        return std::nullopt;
    }
    return std::make_pair(a, b);
}

// Answers the grid question of a plot file: Yes with the given size, or No. Every other question
// (the ring dial's "too big" question, for one) goes to the user.
class Gitterantwort : public Rueckfragen {
public:
    // frage_ holds the grid question's text in the configured language; a question is intercepted
    // only when its text matches exactly.
    Gitterantwort(Rueckfragen& innen, std::optional<std::string> groesse, int sprache)
        : innen_(innen), groesse_(std::move(groesse)), frage_(Meldung(16, sprache)) {}
    Antwort Frage(Titel titel, const std::string& text, Symbol symbol, Knoepfe knoepfe) override {
        // Only the first matching yes/no question is answered here. A repeat, like every other
        // question, goes to the wrapped Rueckfragen and so gets the --yes/--no answer.
        if (knoepfe == Knoepfe::JaNein && text == frage_ && !gefragt_) {
            gefragt_ = true;
            return groesse_ ? Antwort::Ja : Antwort::Nein;
        }
        return innen_.Frage(titel, text, symbol, knoepfe);
    }
    std::optional<std::string> Eingabe(const std::string& titel, const std::string& aufforderung,
                                       const std::string& vorgabe) override {
        // With a grid size given, every input request gets that size, not only the grid-size
        // prompt. Without one, the wrapped Rueckfragen decides.
        return groesse_ ? groesse_ : innen_.Eingabe(titel, aufforderung, vorgabe);
    }

private:
    Rueckfragen& innen_;
    std::optional<std::string> groesse_;
    std::string frage_;
    bool gefragt_ = false;
};

// True only when the whole word is a number, so "12mm" and "" fail. This lets "--grid" leave a
// following option such as "--a3" unread.
bool IstZahl(const std::string& s) {
    double x = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The letters of the kinds that can be drawn, for the message about any other.
std::string ArtenListe() {
    std::string liste;
    // Walks the Uhrart values 0 to kUhrarten-1 and lists each letter except Schirm's, separated by
    // ", ".
    for (int i = 0; i < kUhrarten; ++i) {
        const Uhrart art = static_cast<Uhrart>(i);
        if (art != Uhrart::Schirm) {
            liste += (liste.empty() ? "" : ", ") + std::string(1, Buchstabe(art));
        }
    }
    return liste;
}

// The files the command writes: the drawing (and the mean-time dial's cone beside a plot file), the
// coordinate table and the point list.
std::vector<Dateiwort> Ausgaben(const Konfig& k, const std::string& ziel, const std::string& tabelle,
                                const std::string& punkte) {
    std::vector<Dateiwort> a;
    if (!ziel.empty()) {
        a.push_back({"--out", ziel});
        const std::filesystem::path p(ziel);
        const std::string endung = p.extension().string();
        const Uhrartbeschreibung* art = BeschreibungVon(k);
        // The side file exists only for .plt and .dxf targets, and only for kinds whose
        // description has a nebendatei function; that function derives its path from the target.
        if (art && art->nebendatei && (endung == ".plt" || endung == ".dxf")) {
            a.push_back({art->nebendateiname, art->nebendatei(p)});
        }
    }
    if (!tabelle.empty()) {
        a.push_back({"--table", tabelle});
    }
    if (!punkte.empty()) {
        a.push_back({"--points", punkte});
    }
    return a;
}

// The map files a plot file may read.
std::vector<Dateiwort> Karteneingaben(const Bildlage& lage) {
    std::vector<Dateiwort> e;
    // A map file is listed only when found, so a missing one never blocks the command.
    for (const char* name : {"coastUmx.dat", "GrenzenUmx.dat"}) {
        if (const auto datei = KartendateiSuchen(name, lage.kartenordner)) {
            e.push_back({std::string("the map file ") + name, *datei});
        }
    }
    return e;
}

void InfolisteAusgeben(const std::vector<std::string>& infoliste, std::ostream& fehler) {
    for (const std::string& z : infoliste) {
        fehler << z << "\n";
    }
}

} // namespace

int KonvertierenBefehl(std::span<const std::string> argumente, int sprache, Rueckfragen& rueckfragen,
                       std::ostream& fehler) {
    std::vector<std::string> dateien;
    double teiler = 40;
    int stiftbreite = 1;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // --divisor takes the next word only when it is a whole number. Otherwise "--divisor"
        // itself falls to the last branch, and "--divisor abc" is an unknown or incomplete word.
        if (a == "--divisor" && i + 1 < argumente.size() && IstZahl(argumente[i + 1])) {
            teiler = std::stod(argumente[++i]);
        } else if (a == "--pen-width" && i + 1 < argumente.size() &&
                   (argumente[i + 1] == "1" || argumente[i + 1] == "2" || argumente[i + 1] == "3")) {
            stiftbreite = argumente[++i][0] - '0';
        } else if (!a.empty() && a[0] != '-') {
            dateien.push_back(a);
        } else {
            fehler << "umbrix-cli: convert: unknown or incomplete word \"" << a << "\"\n";
            return 2;
        }
    }
    if (dateien.size() != 2) {
        fehler << "umbrix-cli: convert: IN.plt OUT.dxf are needed\n";
        return 2;
    }
    const Dateiwort ein{"IN.plt", dateien[0]};
    const Dateiwort ausgabe{"OUT.dxf", dateien[1]};
    // Each one-element span covers a single Dateiwort, so a conversion onto its own input is
    // refused before HpglNachDxf is called.
    if (const auto gleich = DateienGetrennt({&ein, 1}, {&ausgabe, 1})) {
        fehler << "umbrix-cli: convert: " << *gleich << "\n";
        return 2;
    }
    std::vector<std::string> infoliste;
    const DxfErgebnis e =
        HpglNachDxf(dateien[0], dateien[1], stiftbreite, teiler, sprache, rueckfragen, infoliste);
    InfolisteAusgeben(infoliste, fehler);
    // The converter's notes are printed either way; only a saved drawing gives status 0, anything
    // else 1.
    return e == DxfErgebnis::Gespeichert ? 0 : 1;
}

std::string KonvertierenHilfe() {
    return "Usage: umbrix-cli [options] convert IN.plt OUT.dxf [--divisor D] [--pen-width 1|2|3]\n"
           "Converts any HP-GL file into a DXF drawing in millimetres (divisor 40 for plotter units, 1000 "
           "for\n"
           "streams written with unit factor 25); the converter's diagnostics go to standard error.\n";
}

std::string PlotHilfe() {
    return "Usage: umbrix-cli [options] plot --out FILE.png|.svg|.pdf|.plt|.dxf [--points FILE.csv "
           "[--points-all]]\n"
           "                  [--size WxH] [--foot X,Y]\n"
           "                  [--text X,Y] [--zoom Z] [--grid [N]] [--a3] [--table FILE.txt] [--pen-width "
           "1|2|3]\n"
           "Draws the configured dial (Uhrtyp h, v or i, also with Schirmuhr=j; f; k; r, also with "
           "Korrekturanzeige=j; a with AzimutArt=0 or 1; p; m; c (the biazimuthal dial, expert mode); q with "
           "Quadrantart=0, 1 or 2 (the Habermel "
           "dials: HabermelZeiger, Scheibendurchmesser); w; z with "
           "Zylinderart=0, 1 or 2).\n"
           "PNG and SVG hold the drawing window's image (default 1600x1100 pixels), PDF the printout on an\n"
           "A4 landscape page at 10 units per millimetre. --foot and --text are image pixels\n"
           "(default: where the drawing window first puts\n"
           "them); --grid draws the coordinate grid; --a3 scales the screen image like the A3 plot.\n"
           ".plt writes the HP-GL plot file and .dxf the DXF drawing, exactly as the drawing window saves "
           "them:\n"
           "--grid N answers the grid question with Yes and N mm (without it: No), --table writes the\n"
           "coordinate table, --pen-width sets the pen width (1 fine, 2 medium, 3 thick). The mean-time "
           "dial\n"
           "(m) writes its cone beside it, named with Cone before the extension, and prints both names.\n"
           "--points FILE.csv writes every traced point of the dial on the plot file's sheet (with or "
           "without --out):\n"
           "family,label,day,declination_deg,time_h,x_mm,y_mm, millimetres on the plot file's sheet;\n"
           "--points-all lists the points off the sheet too, with a last column on_sheet (1 or 0).\n";
}

// k is a copy, so --zoom, --grid, --table, --pen-width and --a3 change this command's
// configuration only.
int PlotBefehl(std::span<const std::string> argumente, Konfig k, Rueckfragen& rueckfragen, std::ostream& aus,
               std::ostream& fehler) {
    std::string ziel;
    int breite = 1600, hoehe = 1100;
    std::optional<std::pair<double, double>> fuss, text;
    std::optional<std::string> gitter;
    std::string tabelle;
    std::string punkte;
    bool allePunkte = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // An option that needs a value but stands last fails its test and ends in the "unknown or
        // incomplete word" error.
        const bool hatWert = i + 1 < argumente.size();
        if (a == "--out" && hatWert) {
            ziel = argumente[++i];
        } else if (a == "--points" && hatWert) {
            punkte = argumente[++i];
        } else if (a == "--points-all") {
            allePunkte = true;
        } else if (a == "--size" && hatWert) {
            const auto g = Paar(argumente[++i], 'x');
            // The range is checked on the parsed doubles before truncation, so "1600.7x1100" gives
            // a width of 1600.
            if (!g || g->first < 100 || g->second < 100 || g->first > 20000 || g->second > 20000) {
                return Fehler(fehler, "--size is WxH, each 100 to 20000");
            }
            breite = static_cast<int>(g->first), hoehe = static_cast<int>(g->second);
        } else if ((a == "--foot" || a == "--text") && hatWert) {
            const auto p = Paar(argumente[++i], ',');
            if (!p) {
                return Fehler(fehler, a + " is X,Y");
            }
            (a == "--foot" ? fuss : text) = p;
        } else if (a == "--zoom" && hatWert) {
            const std::string& z = argumente[++i];
            double zoom = 0;
            const auto r = std::from_chars(z.data(), z.data() + z.size(), zoom);
            // !(zoom > 0) refuses zero, negatives and NaN; "inf" fails the upper limit.
            if (r.ec != std::errc() || r.ptr != z.data() + z.size() || !(zoom > 0) || zoom > 1e4) {
                return Fehler(fehler, "--zoom is a positive number");
            }
            k.Zoom = zoom;
        } else if (a == "--grid") {
            k.Gitter = true;
            // --grid alone turns the grid on but leaves the grid question answered with No; a
            // number right after it becomes the grid size.
            if (hatWert && IstZahl(argumente[i + 1])) {
                gitter = argumente[++i];
            }
        } else if (a == "--table" && hatWert) {
            tabelle = argumente[++i];
            // The table switch is set in k, but the table file is written only on the plot-file
            // path below.
            k.TabelleAusgeben = true;
        } else if (a == "--pen-width" && hatWert) {
            const std::string& b = argumente[++i];
            if (b != "1" && b != "2" && b != "3") {
                return Fehler(fehler, "--pen-width is 1, 2 or 3");
            }
            k.Stiftbreite = b[0] - '0';
        } else if (a == "--a3") {
            k.FormatA3 = true;
        } else {
            return Fehler(fehler, "unknown or incomplete word \"" + a + '"');
        }
    }
    // Without --out the extension is empty, so plotdatei is false and only the point-list path can
    // run.
    const std::string endung = std::filesystem::path(ziel).extension().string();
    const bool plotdatei = endung == ".plt" || endung == ".dxf";
    if (allePunkte && punkte.empty()) {
        return Fehler(fehler, "--points-all needs --points FILE.csv");
    }
    // At least one of --out and --points is needed, and --out must end in one of five extensions.
    // The comparison is case-sensitive, so ".PNG" is refused.
    if ((ziel.empty() && punkte.empty()) ||
        (!ziel.empty() && endung != ".png" && endung != ".svg" && endung != ".pdf" && !plotdatei)) {
        return Fehler(fehler,
                      "--out FILE ending in .png, .svg, .pdf, .plt or .dxf, or --points FILE.csv, is needed");
    }
    if (!Zeichenbar(k)) {
        return Fehler(fehler, std::string("the dial kind '") + k.Uhrtyp +
                                  "' cannot be drawn yet (kinds: " + ArtenListe() + ")");
    }

    // Like a click into the drawing window, a point lies on the image.
    for (const auto& [name, punkt] : {std::pair{"--foot", fuss}, std::pair{"--text", text}}) {
        // The check runs after all words are read, so --size counts wherever it stood. Bounds are
        // inclusive: at 1600x1100, (1600, 1100) passes and (1600.5, 0) fails.
        if (punkt &&
            !(punkt->first >= 0 && punkt->first <= breite && punkt->second >= 0 && punkt->second <= hoehe)) {
            return Fehler(fehler, std::string(name) + " must lie on the image (0..width, 0..height pixels)");
        }
    }

    // The two empty slots take --foot and --text only after the file check; the map folder comes
    // from the program directory.
    Bildlage lage{breite, hoehe, std::nullopt, std::nullopt, Kartenordner(Programmordner())};
    if (const auto gleich = DateienGetrennt(Karteneingaben(lage), Ausgaben(k, ziel, tabelle, punkte))) {
        return Fehler(fehler, *gleich);
    }
    if (fuss) {
        lage.fuss = Punkt{fuss->first, fuss->second};
    }
    if (text) {
        lage.text = Punkt{text->first, text->second};
    }
    // The construction is set up once, before both the point list and the drawing use k and lage.
    KonstruktionAnsetzen(k, lage, rueckfragen);

    if (!punkte.empty()) {
        const Konstruktion* c = KonstruktionFuer(k);
        // A dial kind can be drawable yet have no point routine; --points then fails with status
        // 2.
        if (c->punkte == nullptr) {
            return Fehler(fehler, std::string("no point list for the dial kind '") + k.Uhrtyp + "' yet");
        }
        Punktliste liste;
        liste.AlleZeigen(allePunkte);
        if (!c->punkte(k, lage, liste, rueckfragen)) {
            fehler << "umbrix-cli: plot: the dial is not constructed, no point list written\n";
            return 1;
        }
        std::string grund;
        if (!liste.Schreiben(punkte, &grund)) {
            fehler << "umbrix-cli: plot: cannot write " << grund << "\n";
            return 1;
        }
        // The name of each written file goes to standard output, one per line. With --points
        // alone, the command ends here.
        aus << punkte << "\n";
        if (ziel.empty()) {
            return 0;
        }
    }

    if (plotdatei) {
        // Only plot files get the grid answer wrapper; the image path passes the user's
        // Rueckfragen directly.
        Gitterantwort antwort(rueckfragen, gitter, k.Sprache);
        // The bool argument is true for .plt and false for .dxf.
        const Plotergebnis ergebnis = KonstruktionFuer(k)->plotten(k, ziel, endung == ".plt", lage, antwort);
        InfolisteAusgeben(ergebnis.infoliste, fehler);
        // The notes are printed before the success test, so they appear even when nothing was
        // saved.
        if (!ergebnis.gespeichert) {
            return 1;
        }
        if (!tabelle.empty()) {
            std::string grund;
            if (!ZeilenSchreiben(tabelle, ergebnis.tabelle, &grund)) {
                fehler << "umbrix-cli: plot: cannot write " << grund << "\n";
                return 1;
            }
        }
        aus << ziel << "\n";
        // Side files such as the mean-time dial's cone are listed after the main file.
        for (const std::filesystem::path& weitere : ergebnis.weitereDateien) {
            aus << weitere.string() << "\n";
        }
        return 0;
    }

    // The object returned by QtAnwendung is kept in app for the rest of the command, across the
    // image call.
    const auto app = QtAnwendung();
    std::string grund;
    if (!KonstruktionAlsBild(QString::fromStdString(ziel), k, breite, hoehe, rueckfragen, nullptr, &grund)) {
        // When the image call gives no reason, the target name is printed instead.
        fehler << "umbrix-cli: plot: cannot write " << (grund.empty() ? ziel : grund) << "\n";
        return 1;
    }
    aus << ziel << "\n";
    return 0;
}

} // namespace umbrix
