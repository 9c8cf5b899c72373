#include "dials/koordinatennetz.h"

#include "lang/meldungen.h"
#include "lang/sprache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace umbrix {

namespace {

std::string Z(double x) {
    return HpglZahl(x);
}

// The spacing from an input box: a decimal comma is taken as a point; anything else unreadable
// or not above zero gives the default.
double Abstand(const std::optional<std::string>& eingabe) {
    constexpr double kVorgabe = 10;
    if (!eingabe) {
        return kVorgabe;
    }
    std::string s = *eingabe;
    std::replace(s.begin(), s.end(), ',', '.');
    const std::size_t a0 = s.find_first_not_of(' ');
    const std::size_t a1 = s.find_last_not_of(' ');
    if (a0 == std::string::npos) {
        return kVorgabe;
    }
    double wert = 0;
    const char* ende = s.data() + a1 + 1;
    const auto r = std::from_chars(s.data() + a0, ende, wert);
    return r.ec == std::errc() && r.ptr == ende && std::isfinite(wert) && wert > 0 ? wert : kVorgabe;
}

} // namespace

void KoordinatennetzZeichnen(Zeichenflaeche& f, const Netzblatt& blatt, Punkt fuss, Farbe farbe) {
    const double abstand = blatt.bildschirm ? 10 * (blatt.breite - blatt.rand) / (blatt.a3 ? 420 : 280) : 100;
    f.SetzeStiftfarbe(farbe);
    const double halb = blatt.bildschirm ? blatt.breite / 160 : 10;
    f.Rechteck({fuss.x - halb, fuss.y - halb}, {fuss.x + halb, fuss.y + halb});
    if (!(abstand >= 1e-3) || !std::isfinite(fuss.x) || !std::isfinite(fuss.y)) {
        return;
    }
    const double links = 70;
    const double oben = 50;
    const double rechts = blatt.breite - blatt.rand - 20;
    const double unten = blatt.hoehe - blatt.rand - 20;
    // Lines through the foot point, counted from the first one at or after the left (top) edge.
    const double ersteX = fuss.x + std::ceil((links - fuss.x) / abstand) * abstand;
    for (int n = 0; ersteX + n * abstand <= rechts && n < 10000; ++n) {
        const double x = ersteX + n * abstand;
        f.Linie({x, oben}, {x, unten});
    }
    const double ersteY = fuss.y + std::ceil((oben - fuss.y) / abstand) * abstand;
    for (int n = 0; ersteY + n * abstand <= unten && n < 10000; ++n) {
        WaagrechteLinie(f, links, ersteY + n * abstand, rechts);
    }
}

std::optional<double> KoordinatennetzFragen(const Konfig& k, Rueckfragen& rueckfragen) {
    const Antwort a =
        rueckfragen.Frage(Titel::Frage, std::string(Meldung(16, k.Sprache)), Symbol::Frage, Knoepfe::JaNein);
    if (a != Antwort::Ja) {
        return std::nullopt;
    }
    const bool englisch = k.Sprache == kEnglisch;
    // The prompt has no English wording of its own.
    const std::optional<std::string> e =
        rueckfragen.Eingabe(englisch ? "Display Grid of Coordinates" : "Koordinatennetz zeichnen",
                            "Grösse von 1 Längeneinheit (Default=10 [mm]) :", "10");
    // Finer than half a millimetre would only blacken the sheet.
    return std::max(Abstand(e), 0.5);
}

void KoordinatennetzSchreiben(HpglStrom& strom, Punkt fuss, double mm, double breite, double hoehe) {
    const double S = strom.Einheitsfaktor();
    const double d = mm * 40 * S;
    std::string s = ";IW 0 0 " + Z(16150 * S) + " " + Z(11030 * S) + ";SP 9;PU " + Z(fuss.x) + " " +
                    Z(fuss.y) + ";CI 80;";
    // The lines through the foot point's multiples that fall on the page, counted in whole steps so
    // that a far foot point cannot stall the loop in the precision of its coordinate.
    const auto linien = [d](double von, double bis, auto&& linie) {
        const double erste = std::ceil(-von / d);
        const double letzte = std::floor((bis - von) / d);
        if (!(erste <= letzte) || letzte - erste > bis / d + 1) {
            return;
        }
        const auto n = static_cast<long>(letzte - erste);
        for (long j = 0; j <= n; ++j) {
            linie(von + (erste + static_cast<double>(j)) * d);
        }
    };
    linien(fuss.x, breite, [&](double x) { s += "PU " + Z(x) + " 0;PD " + Z(x) + " " + Z(hoehe) + ";"; });
    linien(fuss.y, hoehe, [&](double y) { s += "PU 0 " + Z(y) + ";PD " + Z(breite) + " " + Z(y) + ";"; });
    s += "PU ;";
    strom.Schreiben(s);
}

} // namespace umbrix
