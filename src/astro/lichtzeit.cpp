// The period of the day during which the sun shines on a plane, over a whole year.
#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

struct Stueck {
    double von;
    double bis;
};

// The parts of the day arc [-h0, h0] (hour angles) in which the sun is in front of the plane: the
// circular arc of half-width `breite` around the hour angle `mitte` of the plane's normal.
int LichtStuecke(double h0, double mitte, double breite, Stueck (&aus)[3]) {
    if (!(h0 > 0) || !(breite > 0)) {
        return 0;
    }
    if (breite >= 180) {
        aus[0] = {-h0, h0};
        return 1;
    }
    int n = 0;
    for (double k : {-360.0, 0.0, 360.0}) {
        const double von = std::max(-h0, mitte - breite + k);
        const double bis = std::min(h0, mitte + breite + k);
        if (von < bis) {
            aus[n++] = {von, bis};
        }
    }
    return n;
}

std::string Uhrzeit(double stundenwinkel, double versatz) {
    return ZeitText(((stundenwinkel + versatz) / 15 + 12) / 4);
}

} // namespace

std::string LichtZeit(double inklination, double abweichung, double phi, double versatz,
                      double ekliptikschiefe) {
    const double deltaLang = Vorzeichen(phi) * ekliptikschiefe;
    const double h0Lang = std::fabs(phi) >= 70 ? 180.0 : Halbbogen(deltaLang, phi);
    const Ersatz ersatz = Ersatzuhr(inklination, abweichung, phi);

    auto stuecke = [&](double delta, Stueck(&aus)[3]) {
        return LichtStuecke(Halbbogen(delta, phi), ersatz.Normalenwinkel,
                            Halbbogen(delta, ersatz.Ersatzbreite), aus);
    };

    // Lit at sunrise and at sunset of the longest day, dark in between: a morning and an evening
    // period.
    Stueck lang[3];
    const bool zweiTeile = stuecke(deltaLang, lang) == 2 && lang[0].von <= -h0Lang && lang[1].bis >= h0Lang;

    double fruehVon = 180, fruehBis = -180, spaetVon = 180, spaetBis = -180;
    auto beitragen = [&](double delta) {
        Stueck s[3];
        const int n = stuecke(delta, s);
        for (int i = 0; i < n; ++i) {
            const bool morgens = zweiTeile && (n == 2 ? i == 0 : s[i].von + s[i].bis < 0);
            if (morgens || !zweiTeile) {
                fruehVon = std::min(fruehVon, s[i].von);
                fruehBis = std::max(fruehBis, s[i].bis);
            }
            if (!morgens || !zweiTeile) {
                spaetVon = std::min(spaetVon, s[i].von);
                spaetBis = std::max(spaetBis, s[i].bis);
            }
        }
    };
    beitragen(ekliptikschiefe);
    for (int i = 1; i <= 939; ++i) {
        beitragen(23.5 - 0.05 * i);
    }
    beitragen(-ekliptikschiefe);

    if (zweiTeile) {
        return Uhrzeit(fruehVon, versatz) + " - " + Uhrzeit(fruehBis, versatz) + "; " +
               Uhrzeit(spaetVon, versatz) + " - " + Uhrzeit(spaetBis, versatz);
    }
    return std::string(9, ' ') + Uhrzeit(fruehVon, versatz) + " - " + Uhrzeit(fruehBis, versatz);
}

} // namespace umbrix
