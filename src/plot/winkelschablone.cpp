/*
 * Builds, as SVG text, an A4 sheet in millimetres that carries an angle template. At the top is a
 * wall line; a half-circle scale from −90 to +90 degrees is centred on a pin 123 mm from the top.
 * Below these come labels taken from the resource texts, three lines of instructions and a 100 mm
 * bar for checking the scale of the print. Every element is appended to one string by helpers that
 * print numbers with three decimals. `X` and `Y` turn a radius and an angle around the pin into
 * sheet coordinates.
 */
#include "plot/winkelschablone.h"

#include "astro/zeitbasis.h"
#include "lang/ressourcen.h"

#include <cmath>
#include <cstdio>

namespace umbrix {

namespace {

constexpr double kBreite = 210;
constexpr double kHoehe = 297;
constexpr double kWand = 25;   // the wall's edge, from the top of the sheet
constexpr double kRadius = 90; // of the scale
constexpr double kStiftX = kBreite / 2;
// The top of the scale lies 8 mm below the wall: the pin is at 25 + 8 + 90 = 123, so the 0 degree
// point is at 33.
constexpr double kStiftY = kWand + 8 + kRadius;

std::string Zahl(double x) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.3f", x);
    return puffer;
}

std::string Linie(double x1, double y1, double x2, double y2, double staerke, const char* extra = "") {
    return "<line x1=\"" + Zahl(x1) + "\" y1=\"" + Zahl(y1) + "\" x2=\"" + Zahl(x2) + "\" y2=\"" + Zahl(y2) +
           "\" stroke=\"black\" stroke-width=\"" + Zahl(staerke) + "\"" + extra + "/>\n";
}

std::string Text(double x, double y, double groesse, const std::string& text, const char* anker = "middle") {
    return "<text x=\"" + Zahl(x) + "\" y=\"" + Zahl(y) + "\" font-family=\"sans-serif\" font-size=\"" +
           Zahl(groesse) + "\" text-anchor=\"" + anker + "\">" + text + "</text>\n";
}

// The point at `r` from the pin in direction `winkel` (degrees from the wall's normal towards the
// wall, positive to the right).
double X(double r, double winkel) {
    return kStiftX + r * std::sin(winkel * kGrad);
}
double Y(double r, double winkel) {
    // The subtraction is needed because SVG's y grows downwards; angle 0 points straight up
    // towards the wall.
    return kStiftY - r * std::cos(winkel * kGrad);
}

} // namespace

std::string WinkelschabloneSvg(int sprache) {
    const auto t = [sprache](int nr) { return Ressourcentext(nr, sprache); };
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\" viewBox=\"0 0 " +
        Zahl(kBreite) + ' ' + Zahl(kHoehe) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    s += Linie(10, kWand, kBreite - 10, kWand, 0.6);
    s += Text(kStiftX, kWand - 4, 5, t(983));
    // The scale: marks inwards from the circle, every 0.5 degree.
    for (int halb = -180; halb <= 180; ++halb) {
        const double w = halb / 2.0;
        // The length is 10 mm every 10 degrees, 7 every 5, 4.5 every degree and 2.5 otherwise; for
        // example, halb −30 (−15 degrees) gives 7, since −30 % 20 is −10 but −30 % 10 is 0.
        const double laenge = halb % 20 == 0 ? 10 : halb % 10 == 0 ? 7 : halb % 2 == 0 ? 4.5 : 2.5;
        s += Linie(X(kRadius, w), Y(kRadius, w), X(kRadius - laenge, w), Y(kRadius - laenge, w),
                   halb % 10 == 0 ? 0.25 : 0.12);
        if (halb % 20 == 0) {
            const int grad = halb / 2;
            // Negative labels use the Unicode minus sign (U+2212) rather than a hyphen.
            const std::string zahl =
                grad == 0 ? "0" : (grad > 0 ? "+" : "\u2212") + std::to_string(std::abs(grad));
            // Numbers sit 15 mm inside the circle, with the baseline moved 1.4 mm down.
            s += Text(X(kRadius - 15, w), Y(kRadius - 15, w) + 1.4, 4, zahl);
        }
    }
    // The arc runs from the left end (15, 123) to the right end (195, 123); sweep flag 1 makes it
    // pass over the top.
    s += "<path d=\"M " + Zahl(X(kRadius, -90)) + ' ' + Zahl(Y(kRadius, -90)) + " A " + Zahl(kRadius) + ' ' +
         Zahl(kRadius) + " 0 0 1 " + Zahl(X(kRadius, 90)) + ' ' + Zahl(Y(kRadius, 90)) +
         "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.25\"/>\n";
    // The normal and the pin.
    s += Linie(kStiftX, kStiftY, kStiftX, kWand, 0.15, " stroke-dasharray=\"2 1.5\"");
    s += Linie(kStiftX - 6, kStiftY, kStiftX + 6, kStiftY, 0.15);
    s += "<circle cx=\"" + Zahl(kStiftX) + "\" cy=\"" + Zahl(kStiftY) +
         "\" r=\"1\" fill=\"none\" stroke=\"black\" stroke-width=\"0.25\"/>\n";
    s += Text(kStiftX, kStiftY + 7, 4, t(984));
    // The two side labels sit 4 mm outside the circle at ±60 degrees, anchored away from the
    // scale.
    s += Text(X(kRadius + 4, 60), Y(kRadius + 4, 60), 5, t(985), "start");
    s += Text(X(kRadius + 4, -60), Y(kRadius + 4, -60), 5, t(986), "end");
    // Instructions and a bar to check the scale of the print.
    double y = kStiftY + 22;
    for (int nr = 987; nr <= 989; ++nr) {
        s += Text(kStiftX, y, 3.6, t(nr));
        y += 6;
    }
    y += 8;
    s += Linie(kStiftX - 50, y, kStiftX + 50, y, 0.4);
    for (int i = 0; i <= 10; ++i) {
        // One tick every 10 mm; the ticks at 0, 50 and 100 mm are 3 mm tall, the others 1.5.
        s += Linie(kStiftX - 50 + i * 10, y - (i % 5 == 0 ? 3 : 1.5), kStiftX - 50 + i * 10, y, 0.2);
    }
    s += Text(kStiftX, y + 6, 3.6, t(990));
    return s + "</svg>\n";
}

} // namespace umbrix
