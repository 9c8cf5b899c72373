#include "config/uhrtypwahl.h"

#include "astro/zeitbasis.h"
#include "config/einstellungen.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

struct Eintrag {
    char uhrtyp;
    int hilfethema;
};

constexpr Eintrag kEintraege[] = {
    {'h', 10}, {'v', 10}, {'i', 10},  {'h', 12}, {'q', 13}, {'a', 18}, {'z', 17},
    {'k', 19}, {'r', 20}, {'c', 212}, {'m', 54}, {'w', 55}, {'p', 57}, {'f', 64},
};

// The colour legends of the umbrella dials follow the ten of the planar dials.
constexpr int kSchirmLegendenStart = 10;

bool Planar(char uhrtyp) {
    return uhrtyp == 'h' || uhrtyp == 'i' || uhrtyp == 'v';
}

} // namespace

bool NurImExpertenmodus(int eintrag) {
    return eintrag == 9 || eintrag == 10;
}

int UhrtypWaehlen(Konfig& k, int eintrag) {
    if (eintrag < 0 || eintrag >= static_cast<int>(std::size(kEintraege))) {
        return 0;
    }
    int thema = kEintraege[eintrag].hilfethema;
    if (eintrag == 3) {
        if (!Planar(k.Uhrtyp)) {
            k.Uhrtyp = 'h';
        }
        k.Schirmuhr = true;
    } else {
        k.Uhrtyp = kEintraege[eintrag].uhrtyp;
        k.Schirmuhr = false;
    }
    if (eintrag == 1) {
        k.Inklination = 90;
    }
    if (!k.Expertenmodus) {
        if (NurImExpertenmodus(eintrag)) {
            k.Uhrtyp = 'h';
            thema = 10;
        }
        if (k.Uhrtyp == 'q') {
            k.Quadrantart = 0;
        }
        if (k.Uhrtyp == 'z') {
            k.Zylinderart = 0;
        }
    }
    // The bifilar dial shares the legends of the planar dials; the umbrella dials follow them.
    const int start = FarbLegendenStartVon(k.Uhrtyp);
    k.FarbLegendenStart = k.Schirmuhr ? kSchirmLegendenStart : start >= 0 ? start : 0;
    return thema;
}

int EintragVon(const Konfig& k) {
    if (k.Schirmuhr && Planar(k.Uhrtyp)) {
        return 3;
    }
    for (int i = 0; i < static_cast<int>(std::size(kEintraege)); ++i) {
        if (i != 3 && kEintraege[i].uhrtyp == k.Uhrtyp) {
            return i;
        }
    }
    return 0;
}

int HilfethemaVon(const Konfig& k) {
    return kEintraege[EintragVon(k)].hilfethema;
}

namespace {

// tan of the summer noon altitude (sub-kind 2), or the sum of the tangents of both solstices' noon
// altitudes (sub-kind 1): the diameter less 15 mm per millimetre of gnomon.
double Habermelfaktor(int unterart, double breite, double schiefe) {
    const double b = std::isfinite(breite) ? std::fabs(breite) : 0;
    const double e = std::isfinite(schiefe) ? std::fabs(schiefe) : 0;
    const double sommer = TanGrad(std::clamp(90 - b + e, 1.0, 89.0));
    if (unterart == 2) {
        return 2 * sommer;
    }
    return sommer + TanGrad(std::clamp(90 - b - e, 0.1, 89.0));
}

} // namespace

double HabermelZeigerAusDurchmesser(double d, int unterart, double breite, double schiefe) {
    return (d - 15) / Habermelfaktor(unterart, breite, schiefe);
}

double HabermelDurchmesserAusZeiger(double zeiger, int unterart, double breite, double schiefe) {
    return zeiger * Habermelfaktor(unterart, breite, schiefe) + 15;
}

Zeigerbereich HabermelZeigerbereich(int unterart, double breite, double schiefe) {
    return {std::floor(HabermelZeigerAusDurchmesser(30, unterart, breite, schiefe) * 10) / 10,
            std::ceil(HabermelZeigerAusDurchmesser(200, unterart, breite, schiefe) * 10) / 10};
}

} // namespace umbrix
