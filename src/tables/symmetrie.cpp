/*
 * Builds the equal-declination table of the equation of time, then turns it into printout lines
 * and a saved text. SymmetrieBerechnen fills N + 1 rows from a short Fourier series. Its
 * coefficients come from the year's perihelion longitude, obliquity and eccentricity, and each row
 * also gets a Kepler-based comparison value. A second pass pairs each row with the row at L' = 180
 * - L. SymmetrieDruckzeilen and SymmetrieAlsText only format a finished vector from it. The saved
 * text walks only the middle half of the rows and is converted to Windows-1252 at the end.
 */
#include "tables/symmetrie.h"

#include "config/textdatei.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umbrix {

namespace {

constexpr double kGrad = std::numbers::pi / 180;

// Pads on the left, so the text ends up right-aligned; a string already as long as breite or
// longer comes back unchanged. Example: Links("1:05", 6) gives "  1:05".
std::string Links(std::string s, std::size_t breite) {
    if (s.size() < breite) {
        s.insert(0, breite - s.size(), ' ');
    }
    return s;
}

// Rounds halves away from zero through lround, so 2.5 gives 3 and -2.5 gives -3.
int Runden(double x) {
    return static_cast<int>(std::lround(x));
}

} // namespace

std::vector<Symmetriezeile> SymmetrieBerechnen(int jahr, int n) {
    // Clamps first, then truncates to a multiple of 4: 150 becomes 148, 2 becomes 4 and 1000
    // becomes 360. The partner index n/2 - k and the text range n/4..3n/4 need this to land on
    // whole rows.
    n = std::clamp(n, 4, 360) / 4 * 4;
    const double t = jahr - 2000;
    const double w = (102.937348 + 0.0171946 * t) * kGrad; // longitude of perihelion
    const double eps = (23.43929 - 0.00013 * t) * kGrad;
    const double e = 0.016708634 - 0.00000042036 * t;
    // The square of the tangent of half the obliquity; it enters the sin 2L coefficient, and its
    // square gives the sin 4L term.
    const double u = std::pow(std::tan(eps / 2), 2);
    // 86400 s per 2π of hour angle, so one radian is about 13751 s; every coefficient below is
    // therefore already in seconds.
    const double f = 43200 / std::numbers::pi; // radians of hour angle into seconds of time
    const double a1 = -2 * e * std::sin(w) * f;
    const double a2 = -0.75 * e * e * std::sin(2 * w) * f;
    const double b1 = 2 * e * std::cos(w) * f;
    const double b2 = (0.75 * e * e * std::cos(2 * w) + u) * f;
    const double b4 = -0.5 * u * u * f;
    const double faktor = std::sqrt((1 - e) / (1 + e));

    // n + 1 rows, so that both L = 0 and L = 360 are present; the last row repeats the values of
    // the first.
    std::vector<Symmetriezeile> zeilen(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k) {
        Symmetriezeile& z = zeilen[static_cast<std::size_t>(k)];
        z.k = k;
        z.laenge = 360.0 * k / n;
        const double l = z.laenge * kGrad;
        z.zeitgleichung = b1 * std::sin(l) + b2 * std::sin(2 * l) + b4 * std::sin(4 * l) + a1 * std::cos(l) +
                          a2 * std::cos(2 * l);
        z.sekunden = Runden(z.zeitgleichung);
        z.deklination = std::round(std::asin(std::sin(l) * std::sin(eps)) / kGrad * 1000) / 1000;

        // Kepler: the eccentric anomaly from the true anomaly, the mean anomaly from it, and the
        // mean sun against the right ascension of the true sun.
        const double v = 2 * std::atan(faktor * std::tan((std::numbers::pi - w + l) / 2));
        const double alpha = std::atan2(std::cos(eps) * std::sin(l), std::cos(l));
        double d = (-alpha - (std::numbers::pi - w) + v - std::sin(v) * e) / kGrad;
        // Wraps the difference into -180..180 degrees; at 240 s per degree (86400 / 360), 1 degree
        // becomes 240 s.
        d = std::remainder(d, 360.0);
        z.vergleich = d * 240;
    }
    for (Symmetriezeile& z : zeilen) {
        // The partner satisfies L + L' = 180 modulo 360. With n = 72, k = 10 (L = 50) pairs with
        // 26 (L = 130), and k = 50 (L = 250) gives -14 + 72 = 58 (L = 290).
        int partner = n / 2 - z.k;
        if (partner < 0) {
            partner += n;
        }
        const double differenz = z.zeitgleichung - zeilen[static_cast<std::size_t>(partner)].zeitgleichung;
        // Half the magnitude is rounded before the sign is applied, so both partners get equal,
        // opposite values. Example: E = 100.4 and E' = 95.0 give a difference of 5.4, which
        // becomes +3 here and -3 at the partner.
        const int haelfte = Runden(std::fabs(differenz) / 2);
        z.symmetrisch = differenz > 0 ? haelfte : -haelfte;
    }
    return zeilen;
}

std::string MinutenSekunden(int sekunden) {
    const int betrag = std::abs(sekunden);
    const int s = betrag % 60;
    return (sekunden < 0 ? "-" : "") + std::to_string(betrag / 60) + ":" + (s < 10 ? "0" : "") +
           std::to_string(s);
}

std::vector<std::string> SymmetrieDruckzeilen(const std::vector<Symmetriezeile>& tabelle) {
    // n counts intervals, not rows; an empty table reports 0 instead of -1.
    const long long n = tabelle.empty() ? 0 : static_cast<long long>(tabelle.size()) - 1;
    std::vector<std::string> zeilen{" nr    lam   delta   EoT[s]  Eotsym   (" + Str(n, 4) + " Zeilen)"};
    for (const Symmetriezeile& z : tabelle) {
        zeilen.push_back(Str(static_cast<long long>(z.k), 3) + "  " + Str(z.laenge, 5, 1) + "  " +
                         Str(z.deklination, 6, 2) + "  " + Str(static_cast<long long>(z.sekunden), 6) + "  " +
                         Str(static_cast<long long>(z.symmetrisch), 6) + " Vgl:" + Str(z.vergleich, 7, 1) +
                         "  " + Str(z.zeitgleichung, 7, 1));
    }
    return zeilen;
}

std::string SymmetrieAlsText(const std::vector<Symmetriezeile>& tabelle, int jahr, char trenner,
                             int sprache) {
    const int n = static_cast<int>(tabelle.size()) - 1;
    // Fewer than five rows yield an empty text.
    if (n < 4) {
        return {};
    }
    const std::string t(1, trenner);
    std::string text = "\r\n" + std::string(Texttabelle(185, sprache)) + std::to_string(jahr) + "\r\n";
    text += std::string(Texttabelle(186, sprache)) + " (" + std::to_string(n / 2) + " lines )\r\n\r\n";
    text += "    L1" + t + " L2  " + t + "    " + t + " dekl " + t + "      EoT1  " + t + "    EoT2     " +
            t + "    Et1_s " + t + "  Et2_s  " + t + " Error[sec]\r\n";
    int geschrieben = 0;
    // k = n/4..3n/4 covers L = 90..270; with n = 72 that is rows 18 to 54.
    for (int k = n / 4; k <= 3 * n / 4; ++k) {
        const Symmetriezeile& z = tabelle[static_cast<std::size_t>(k)];
        const Symmetriezeile& p = tabelle[static_cast<std::size_t>(n / 2 - k + (n / 2 - k < 0 ? n : 0))];
        // The rounded magnitude of the pair's mean goes into the last column.
        const int mittel = std::abs(Runden((z.zeitgleichung + p.zeitgleichung) / 2));
        text += Links(Str(z.laenge, 4, 1), 6) + t + Links(Str(p.laenge, 4, 1), 6) + t + "    " + t +
                Str(z.deklination, 6, 2) + t + Links(MinutenSekunden(z.sekunden), 6) + t +
                Links(MinutenSekunden(p.sekunden), 6) + t + Links(MinutenSekunden(-z.symmetrisch), 6) + t +
                Links(MinutenSekunden(z.symmetrisch), 6) + t + Str(static_cast<long long>(mittel), 6) + t +
                "   Vgl. " + Str(z.vergleich, 0, 1) + "\r\n";
        // A blank line follows every sixth data row.
        if (++geschrieben % 6 == 0) {
            text += "  \r\n";
        }
    }
    return Utf8NachCp1252(text);
}

} // namespace umbrix
