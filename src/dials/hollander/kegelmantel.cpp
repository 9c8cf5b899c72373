/*
 * Makes the cutting template for the cone gnomon and writes it into a plot stream: the
 * cross-section through the axis above a plan of the base, and the unrolled surface with its
 * generator lengths and a glue flap. It also gives a text summary of the cone and the template's
 * file name. Richtung gives the unit direction of a generator at angle phi around the tilted axis,
 * and Mantellinie cuts that generator with the base plane. Abwicklung lays each generator at phi
 * times sin(alpha) in a flat sector. KegelDatei and KegelInformation trace the dial first and give
 * only the refusal when the cone is refused.
 */
#include "dials/hollander/kegelmantel.h"

#include "astro/zeitbasis.h"
#include "dials/hollander/hollander_linien.h"
#include "dials/hpgl_flaeche.h"
#include "lang/sprachnamen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

struct Vektor {
    double x, y, z;
};

// Direction of the generator `phi` from the apex (x east, y north, z up): the axis points down the
// inclination; the first normal lies in the axis plane, tilted up, so that phi = 0 is the flattest.
Vektor Richtung(const Kegel& k, double phi) {
    const double p = k.psi * kGrad;
    const double a = k.alpha * kGrad;
    const double f = phi * kGrad;
    // Axis unit vector: psi = 90 points straight down, and a smaller psi tips it toward negative
    // y; psi = 0 lies horizontal.
    const Vektor achse{0, -std::cos(p), -std::sin(p)};
    // `auf` flips n1 when cos(psi) < 0, so n1's z part, |cos psi|, is never negative. The axis, n1
    // and n2 are mutually perpendicular unit vectors, so the result is a unit vector at angle
    // alpha from the axis.
    const double auf = std::cos(p) >= 0 ? 1 : -1;
    const Vektor n1{0, -auf * std::sin(p), auf * std::cos(p)};
    const Vektor n2{1, 0, 0};
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {c * achse.x + s * (std::cos(f) * n1.x + std::sin(f) * n2.x),
            c * achse.y + s * (std::cos(f) * n1.y + std::sin(f) * n2.y),
            c * achse.z + s * (std::cos(f) * n1.z + std::sin(f) * n2.z)};
}

constexpr double kMm = kPlotterEinheitenProMm;

// Labels are plotted umlaut-free and black, 128 units tall unless a height is given.
void Beschriften(HpglFlaeche& f, Punkt p, const std::string& text, double hoehe = 128) {
    f.SetzeSchrift({"Arial", hoehe, kSchriftNormal, kSchwarz});
    f.Text(p, Umlautfrei(text));
}

// Cross-section in the plane of the axis, with the base ellipse seen from above below it; the
// apex's foot S at `o` on the ground line.
void Querschnitt(const Konfig& k, const Kegel& kegel, HpglFlaeche& f, Punkt o) {
    const double h = kegel.Hoehe();
    const double sy = kegel.SpitzeY();
    // Along the ground line to the right = away from S towards the cone's far side.
    const double richtung = sy >= 0 ? 1 : -1;
    // Maps a dial y onto the ground line so that S (y = sy) lands at `o`, with the direction
    // flipped by the apex's side. With sy = -40, y = 20 lands 60 mm to the right of S.
    const auto G = [&](double y) { return Punkt{o.x + (sy - y) * richtung * kMm, o.y}; };
    const Punkt spitze{o.x, o.y - h * kMm};
    const Kegelschnitt& e = kegel.ellipse;
    f.Stiftnummer(4);
    // The ground line reaches 20 mm beyond both base vertices.
    f.Linie({G(e.ae).x - 20 * kMm, o.y}, {G(-e.ae).x + 20 * kMm, o.y});
    f.Stiftnummer(5);
    // The two outer generators of the section run from the apex to each end of the major axis; pen
    // 3 then draws the axis to A and the plumb line to S.
    f.Linie(spitze, G(e.ae));
    f.Linie(spitze, G(-e.ae));
    f.Stiftnummer(3);
    f.Linie(spitze, G(kegel.AchseY()));
    f.Linie(spitze, o);
    // The base ellipse below, seen from above.
    const double unten = o.y + (e.be + 15) * kMm;
    std::vector<Punkt> rand;
    for (int i = 0; i <= 72; ++i) {
        const double w = i * 5 * kGrad;
        rand.push_back({G(e.ae * std::sin(w)).x, unten + e.be * std::cos(w) * kMm});
    }
    f.Stiftnummer(5);
    f.Polylinie(rand);
    f.Stiftnummer(4);
    f.Linie(G(e.ae), {G(e.ae).x, unten});
    f.Linie(G(-e.ae), {G(-e.ae).x, unten});
    f.Linie({G(e.ae).x, unten}, {G(-e.ae).x, unten});
    Beschriften(f, {o.x - 150, o.y + 60}, "S");
    Beschriften(f, {G(kegel.AchseY()).x - 60, o.y + 60}, "A");
    Beschriften(f, {spitze.x - 150, spitze.y - 200}, Text(Hollandertext::Apex, k.Sprache));
    // Texts start 10 mm left of whichever lies further left, S or G(ae), and 12 mm below the
    // bottom of the plan.
    const double x0 = std::min(G(e.ae).x, o.x) - 10 * kMm;
    double y = unten + (e.be + 12) * kMm;
    const std::vector<std::string> zeilen = {
        Text(Hollandertext::CrossSectionThroughThe, k.Sprache),
        (Text(Hollandertext::AxisL, k.Sprache)) + Str(kegel.l, 1, 2) + " mm,  psi = " + Str(kegel.psi, 1, 2) +
            (Text(Hollandertext::Deg, k.Sprache)),
        (Text(Hollandertext::ApexAngle2Alfa, k.Sprache)) + Str(2 * kegel.alpha, 1, 2) +
            (Text(Hollandertext::Deg, k.Sprache)),
        (Text(Hollandertext::HeightOfTheApex, k.Sprache)) + Str(h, 1, 2) +
            " mm,  S-A = " + Str(std::abs(sy - kegel.AchseY()), 1, 2) + " mm",
        (Text(Hollandertext::BaseEllipse2a, k.Sprache)) + Str(2 * e.ae, 1, 2) +
            " mm,  2b = " + Str(2 * e.be, 1, 2) + " mm",
        (Text(Hollandertext::NearestGeneratorEndFrom, k.Sprache)) + Str(std::abs(sy) - e.ae, 1, 2) + " mm",
    };
    for (const std::string& z : zeilen) {
        Beschriften(f, {x0, y}, z);
        // Lines are 200 plot units apart, about 1.5 times the 128-unit letter height.
        y += 200;
    }
}

// The unrolled surface with its apex at `o`, generators every 30 degrees with their lengths, the
// seam and a glue flap.
void Mantel(const Konfig& k, const Kegel& kegel, HpglFlaeche& f, Punkt o) {
    // Unrolled-sheet millimetres to page units, with y down from the apex at `o`.
    const auto P = [&](Ebenenpunkt q) { return Punkt{o.x + q.x * kMm, o.y + q.y * kMm}; };
    // 361 outline points from phi = -180 to 180. Both ends belong to the same generator, the seam,
    // so the two lines from the apex draw both cut edges.
    const std::vector<Ebenenpunkt> rand = Abwicklung(kegel, 360);
    std::vector<Punkt> linie;
    for (const Ebenenpunkt& q : rand) {
        linie.push_back(P(q));
    }
    f.Stiftnummer(5);
    f.Polylinie(linie);
    f.Linie(P({0, 0}), linie.front());
    f.Linie(P({0, 0}), linie.back());
    // Glue flap along the seam at phi = 180: a strip of 8 mm beside the last generator.
    const Ebenenpunkt e = rand.back();
    const double len = std::hypot(e.x, e.y);
    // No flap on a seam of 20 mm or less; at 20 mm the two 8 mm insets would leave only 4 mm
    // between them.
    if (len > 20) {
        // `n` is the seam direction turned a quarter turn, 8 mm long. The flap runs from the apex
        // to a and b, each shifted 8 mm sideways, then back to the seam's end.
        const Ebenenpunkt n{e.y / len * 8, -e.x / len * 8};
        const Ebenenpunkt a{e.x * 8 / len + n.x, e.y * 8 / len + n.y};
        const Ebenenpunkt b{e.x * (len - 8) / len + n.x, e.y * (len - 8) / len + n.y};
        f.Stiftnummer(3);
        f.Linie(P({0, 0}), P(a));
        f.Linie(P(a), P(b));
        f.Linie(P(b), P(e));
        Beschriften(f, P({(a.x + b.x) / 2, (a.y + b.y) / 2}), Text(Hollandertext::Glue, k.Sprache), 100);
    }
    f.Stiftnummer(4);
    // Neighbouring lengths a text height apart at least: on a narrow sector only every n-th generator
    // (from the middle one outwards) gets its length.
    const double schritt = 30 * std::sin(kegel.alpha * kGrad) * kGrad;
    // The shortest of the labelled generators phi = 0, ±30 … ±150, where neighbouring labels crowd
    // most.
    double kuerzeste = Mantellinie(kegel, 0);
    for (int phi = -150; phi <= 150; phi += 30) {
        kuerzeste = std::min(kuerzeste, Mantellinie(kegel, phi));
    }
    const double texthoehe = 90.0 / kMm;
    // The label interval is 1.4 text heights divided by the arc between neighbours at the shortest
    // length, rounded up and clamped to 1..6. With alpha = 10 degrees the step is 0.091 rad. At 50
    // mm the gap is 4.5 mm against 3.15 mm needed, so every generator is labelled; at 20 mm the
    // gap is 1.8 mm, so every second one is labelled (0, ±60, ±120).
    const int jede =
        std::clamp(static_cast<int>(std::ceil(1.4 * texthoehe / std::max(kuerzeste * schritt, 1e-9))), 1, 6);
    // The eleven inner generators; ±180 is the seam, already drawn.
    for (int phi = -150; phi <= 150; phi += 30) {
        const double w = phi * std::sin(kegel.alpha * kGrad) * kGrad;
        const double r = Mantellinie(kegel, phi);
        const Ebenenpunkt ende{r * std::sin(w), r * std::cos(w)};
        f.Linie(P({0, 0}), P(ende));
        // The length stands on the generator's prolongation, read from below or from the right.
        if ((std::abs(phi) / 30) % jede != 0) {
            continue;
        }
        const std::string text = Str(r, 1, 1);
        f.SetzeSchrift({"Arial", 90, kSchriftNormal, kSchwarz});
        const double breite = f.Textausdehnung(text).breite / kMm;
        // Page y grows downward, so y is negated to get the usual angle. Text on a generator
        // pointing left would be upside down, so it is turned 180 degrees and started one text
        // width further out, so that it still reads from just beyond the generator's end.
        const double winkel = std::atan2(-ende.y, ende.x) / kGrad;
        const bool umgekehrt = std::fabs(winkel) > 90;
        const double abstand = r + 2 + (umgekehrt ? breite : 0);
        f.TextGedreht(P({ende.x / r * abstand, ende.y / r * abstand}), text, kSchriftNormal, 90,
                      umgekehrt ? winkel + 180 : winkel);
    }
    const double r0 = Mantellinie(kegel, 0);
    const double r180 = Mantellinie(kegel, 180);
    double tief = 0;
    // `tief` is the outline's largest downward extent, never above the apex itself.
    for (const Ebenenpunkt& q : rand) {
        tief = std::max(tief, q.y);
    }
    // Below the lengths that stand beyond the generators' ends.
    double y = o.y + (tief + 18) * kMm;
    const std::vector<std::string> zeilen = {
        Text(Hollandertext::UnfoldedConeSurfaceScale, k.Sprache),
        Text(Hollandertext::LengthsOfTheGenerators, k.Sprache),
        (Text(Hollandertext::LongestGeneratorMiddle, k.Sprache)) + Str(r0, 1, 2),
        (Text(Hollandertext::ShortestSeam, k.Sprache)) + Str(r180, 1, 2),
        (Text(Hollandertext::SectorAngle, k.Sprache)) + Str(360 * std::sin(kegel.alpha * kGrad), 1, 2) +
            (Text(Hollandertext::Deg, k.Sprache)),
        Text(Hollandertext::CutOutRollUp, k.Sprache),
        Text(Hollandertext::SeamOnTheSide, k.Sprache),
    };
    for (const std::string& z : zeilen) {
        Beschriften(f, {o.x - 50 * kMm, y}, z);
        y += 200;
    }
}

} // namespace

// Distance along the generator from the apex down to the base plane: the apex height divided by
// the generator's downward component. For psi = 90 and alpha = 30, every phi gives height / 0.866.
double Mantellinie(const Kegel& k, double phi) {
    const Vektor g = Richtung(k, phi);
    return k.Hoehe() / -g.z;
}

// The generator's foot on the base plane: its horizontal run from the apex, shifted by the apex's
// y.
Ebenenpunkt Mantelfuss(const Kegel& k, double phi) {
    const Vektor g = Richtung(k, phi);
    const double r = Mantellinie(k, phi);
    return {r * g.x, k.SpitzeY() + r * g.y};
}

// Generator phi lies at angle phi * sin(alpha) in the flat sector at its own length, so the sector
// spans 360 * sin(alpha) degrees; with alpha = 30 the seam ends sit at ±90 degrees. An n below 2
// is raised to 2, and n + 1 points are returned.
std::vector<Ebenenpunkt> Abwicklung(const Kegel& k, int n) {
    std::vector<Ebenenpunkt> punkte;
    n = std::max(n, 2);
    punkte.reserve(static_cast<std::size_t>(n) + 1);
    const double s = std::sin(k.alpha * kGrad);
    for (int i = 0; i <= n; ++i) {
        const double phi = -180 + 360.0 * i / n;
        const double w = phi * s * kGrad;
        const double r = Mantellinie(k, phi);
        punkte.push_back({r * std::sin(w), r * std::cos(w)});
    }
    return punkte;
}

std::string KegeldateiName(const std::string& datei) {
    // Puts "Cone" before the last four characters, the extension, so "dial.plt" gives
    // "dialCone.plt"; a name shorter than four characters gets it in front.
    const std::size_t n = datei.size() >= 4 ? datei.size() - 4 : 0;
    return datei.substr(0, n) + "Cone" + datei.substr(n);
}

std::vector<std::string> KegelInformation(const Konfig& k) {
    const HollanderLinien L = HollanderVerfolgen(k);
    if (L.fehler != Kegelfehler::Keiner) {
        // A refused cone gives only its message; otherwise the equivalent plane's values, the
        // cone's sizes and the reading hints follow.
        return {Kegelmeldung(k, L.fehler)};
    }
    const Kegel& c = L.kegel;
    const Kegelschnitt& e = c.ellipse;
    const auto zeile = [](std::string name, double wert, const std::string& einheit) {
        // Names are padded to 44 characters so the values that follow start in one column.
        name.resize(std::max<std::size_t>(name.size(), 44), ' ');
        return " " + name + Str(wert, 10, 2) + " " + einheit;
    };
    const std::string grad = Text(Hollandertext::Deg2, k.Sprache);
    std::vector<std::string> z{
        Text(Hollandertext::PlaneAsAnEquivalent, k.Sprache),
        zeile(Text(Hollandertext::LatitudeOfTheEquivalent, k.Sprache), L.ebene.phiE, grad),
        zeile(Text(Hollandertext::TurnOfItsMeridian, k.Sprache), L.ebene.dreh, grad),
        zeile(Text(Hollandertext::TimeShift, k.Sprache), L.ebene.zeitV * 60, "min"),
        " ",
        Text(Hollandertext::Cone, k.Sprache),
        zeile(Text(Hollandertext::AxisLengthL, k.Sprache), c.l, "mm"),
        zeile(Text(Hollandertext::InclinationOfTheAxis, k.Sprache), c.psi, grad),
        zeile(Text(Hollandertext::HalfOpeningAlfa, k.Sprache), c.alpha, grad),
        zeile(Text(Hollandertext::HeightOfTheApex2, k.Sprache), c.Hoehe(), "mm"),
        zeile(Text(Hollandertext::BaseEllipseSemiMajor, k.Sprache), e.ae, "mm"),
        zeile(Text(Hollandertext::BaseEllipseSemiMinor, k.Sprache), e.be, "mm"),
        zeile(Text(Hollandertext::CentreOfTheEllipse, k.Sprache), std::abs(e.ce), "mm"),
        zeile(Text(Hollandertext::CentreOfTheEllipse2, k.Sprache), std::abs(c.SpitzeY()), "mm"),
        zeile(Text(Hollandertext::LongestGenerator, k.Sprache), Mantellinie(c, 0), "mm"),
        zeile(Text(Hollandertext::ShortestGenerator, k.Sprache), Mantellinie(c, 180), "mm"),
        zeile(Text(Hollandertext::SectorAngleOfThe, k.Sprache), 360 * std::sin(c.alpha * kGrad), grad),
        " ",
        Text(Hollandertext::TheAxisStandsOver, k.Sprache),
        Text(Hollandertext::ReadTheTimeWhere, k.Sprache),
        Text(Hollandertext::TheLeadingEdgeOn, k.Sprache),
        Text(Hollandertext::OfTimeTheTrailing, k.Sprache),
    };
    return z;
}

bool KegelDatei(const Konfig& k, HpglStrom& strom) {
    const double e = strom.Einheitsfaktor();
    const std::string w = HpglZahl(kPlotseiteBreite * e);
    const std::string h = HpglZahl(kPlotseiteHoehe * e);
    // No input window: a large cone runs beyond the page rather than being cut off, so that the
    // drawing (and its DXF) stays a complete template.
    strom.Schreiben("IN;VS 1;PA;PU 0 0;EA " + w + " " + h + ";;SP 4;PU 0 0;");
    const HollanderLinien L = HollanderVerfolgen(k);
    const bool da = L.fehler == Kegelfehler::Keiner;
    HpglFlaeche f(strom, kPlotseiteBreite, kPlotseiteHoehe);
    if (da) {
        const double hoehe = L.kegel.Hoehe() * kMm;
        // The cross-section's ground line sits at least 1500 units down and always 600 units below
        // the apex height, so the apex stays on the page; the unrolled surface has its apex at 270
        // mm across and 20 mm down.
        Querschnitt(k, L.kegel, f, {40 * kMm, std::max(1500.0, hoehe + 600)});
        Mantel(k, L.kegel, f, {270 * kMm, 20 * kMm});
    }
    // The trailer is written even for a refused cone, whose file then holds only header and
    // trailer.
    f.Roh(";SP 0;IN;");
    return da;
}

} // namespace umbrix
