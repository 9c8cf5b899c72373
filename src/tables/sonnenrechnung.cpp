#include "tables/sonnenrechnung.h"

#include "astro/sonnenlage.h"
#include "astro/zeit_zu_azimut.h"
#include "astro/zeitbasis.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "tables/aufuntergang.h"

#include <cmath>
#include <cstdio>

namespace umbrix {

namespace {

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string Regel() {
    return "  " + std::string(76, '_');
}

std::string Grad(int sprache) {
    return std::string(Tabellentext(14, sprache));
}

double Runden(double x, double schritt) {
    return std::round(x / schritt) * schritt;
}

void Kopf(const Rechenauftrag& a, std::vector<std::string>& z) {
    const int s = a.sprache;
    z.push_back("");
    z.push_back(Regel());
    z.push_back("");
    z.push_back(std::string(Tabellentext(10, s)) + Str(static_cast<long long>(a.jahr), 4) + "-" +
                Str(static_cast<long long>(a.monat), 2) + "-" + Str(static_cast<long long>(a.tag), 2));
    z.push_back(std::string(Tabellentext(11, s)) + Str(a.breite, 6, 2) + Grad(s));
    z.push_back(std::string(Tabellentext(12, s)) + Str(a.laenge, 7, 2) + std::string(Tabellentext(13, s)) +
                Str(a.zonenmeridian, 6, 1) + Grad(s));
    z.push_back("");
}

// Day value of 12:00 zone time of the date.
double MittagZonenzeit(int jahr, int monat, int tag, double zonenmeridian) {
    const double zonenversatz = -zonenmeridian / 360;
    return JulianischerTag(tag, monat, jahr) - JulianischerTag(0, 1, jahr) - zonenversatz;
}

void Ereignisse(const Rechenauftrag& a, Rechenergebnis& r) {
    const int s = a.sprache;
    const Suchort ort = SuchortVon(r.tag, a.monat, a.jahr, a.breite, a.laenge, a.zonenmeridian);
    struct Feld {
        Himmelskoerper koerper;
        std::string* auf;
        std::string* unter;
    };
    const Feld felder[] = {
        {Himmelskoerper::Sonne, &r.sonneAuf, &r.sonneUnter},
        {Himmelskoerper::Daemmerung, &r.daemmerungAnfang, &r.daemmerungEnde},
        {Himmelskoerper::Mond, &r.mondAuf, &r.mondUnter},
    };
    // The twilight limit is searched in the sun's hourly positions.
    const Hoehenverlauf sonne(Himmelskoerper::Sonne, ort);
    const Hoehenverlauf mond(Himmelskoerper::Mond, ort);
    bool alleDa = true;
    for (const Feld& f : felder) {
        const Tagesereignisse e = AufUntergangSuchen(f.koerper == Himmelskoerper::Mond ? mond : sonne,
                                                     SinH0(f.koerper, a.daemmerungsart));
        if (!e.aufgang && !e.untergang) {
            *f.auf = *f.unter = Immertext(f.koerper, e.obenAmMorgen, s);
        } else {
            *f.auf = Ereigniszeit(e.aufgang);
            *f.unter = Ereigniszeit(e.untergang);
        }
        alleDa = alleDa && e.aufgang && e.untergang;
    }
    // The unit is left out as soon as one event of the day is missing.
    const std::string hhmin = alleDa ? std::string(Tabellentext(4, s)) : std::string();
    for (const Feld& f : felder) {
        *f.auf += hhmin;
        *f.unter += hhmin;
    }
    auto& z = r.druckliste;
    z.push_back(std::string(Tabellentext(15, s)) + r.sonneAuf + std::string(Tabellentext(16, s)) +
                r.sonneUnter);
    z.push_back(std::string(Tabellentext(17, s)) + r.daemmerungAnfang + std::string(Tabellentext(18, s)) +
                r.daemmerungEnde);
    z.push_back(Blanks(24) + "[" + std::string(Tabellentext(19, s)) + Daemmerungstext(a.daemmerungsart, s) +
                "]");
    z.push_back(Blanks(4) + std::string(Tabellentext(20, s)) + r.mondAuf + Blanks(5) +
                std::string(Tabellentext(21, s)) + r.mondUnter);
}

} // namespace

bool LaengenWarnungNoetig(double laenge, double zonenmeridian) {
    return std::fabs(laenge - zonenmeridian) > 14;
}

std::string LaengenWarnungText(int sprache) {
    return std::string(Tabellentext(31, sprache));
}

int KalenderreformPruefen(int jahr, int monat, int tag, int sprache, Rueckfragen& rueckfragen) {
    if (jahr == 1582 && monat == 10 && tag >= 5 && tag <= 14) {
        rueckfragen.Hinweis(Titel::Problem, std::string(Meldung(26, sprache)), Symbol::Warnung);
        return 15;
    }
    return tag;
}

std::string Daemmerungstext(int daemmerungsart, int sprache) {
    const int zeile = daemmerungsart == 0 ? 34 : (daemmerungsart == 1 ? 35 : 36);
    return std::string(Texttabelle(zeile, sprache));
}

std::string Uhrzeittext(double stunden) {
    const long sekunden = std::isfinite(stunden) ? std::lround(stunden * 3600) : 0;
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%02ld:%02ld:%02ld", sekunden / 3600, sekunden / 60 % 60,
                  sekunden % 60);
    return puffer;
}

Rechenergebnis Berechnen(const Rechenauftrag& a, Rueckfragen& rueckfragen) {
    Rechenergebnis r;
    r.tag = a.tag;
    const int s = a.sprache;
    auto& z = r.druckliste;
    if (a.modus == kModusAufUntergang || a.modus == kModusZeitgleichung) {
        r.tag = KalenderreformPruefen(a.jahr, a.monat, a.tag, s, rueckfragen);
    }
    Rechenauftrag kopf = a;
    kopf.tag = r.tag;
    Kopf(kopf, z);

    if (a.modus == kModusAzimutzeit) {
        double hoehe = 0;
        const std::string zeit = AzimutzeitText(
            a.azimut, r.tag, a.monat, a.jahr, {a.breite, a.laenge, a.zonenmeridian}, s, rueckfragen, &hoehe);
        r.uhrzeit = zeit;
        r.hoehe = Str(Runden(hoehe, 0.1), 5, 1) + Grad(s);
        std::string kompakt;
        for (char c : zeit) {
            if (c != ' ') {
                kompakt += c;
            }
        }
        // The unit "hh:mm:ss" stands apart from the time.
        if (kompakt.size() > 8) {
            kompakt.insert(kompakt.size() - 8, " ");
        }
        z.push_back(Blanks(11) + std::string(Tabellentext(25, s)) + Blanks(11) + Str(a.azimut, 7, 2) + "  " +
                    Grad(s));
        z.push_back(Blanks(11) + std::string(Tabellentext(26, s)));
        z.push_back(Blanks(11) + std::string(Tabellentext(27, s)) + kompakt);
        if (hoehe > 0 && !zeit.empty()) {
            z.push_back(Blanks(11) + std::string(Tabellentext(28, s)) + Str(Runden(hoehe, 0.01), 5, 2) +
                        "  " + Grad(s));
        } else {
            z.push_back(Blanks(11) + std::string(Tabellentext(29, s)));
        }
    } else if (a.modus == kModusSonnenstand) {
        r.uhrzeit = Uhrzeittext(a.zeit);
        z.push_back(Blanks(11) + std::string(Tabellentext(30, s)) + r.uhrzeit);
        const int n = TagImJahr(a.jahr, a.monat, r.tag);
        const bool ortszeit = a.zeitart != Zeitart::Zonenzeit;
        const double bezug = ortszeit ? a.zonenmeridian : a.laenge;
        const Sonnenlage l = LageZonenzeit(a.jahr, n, a.zeit, a.zonenmeridian, bezug, a.breite,
                                           a.zeitart != Zeitart::WahreOrtszeit);
        r.hoehe = Str(l.hoehe, 7, 2);
        r.azimut = Str(l.azimut, 7, 2);
        r.zeitgleichung = ZeitText(l.zeitgleichung) + std::string(Tabellentext(33, s));
        r.deklination = Str(Runden(l.deklination, 0.01), 7, 2) + Grad(s);
        z.push_back(Blanks(11) + std::string(Tabellentext(28, s)) + Str(l.hoehe, 6, 2) + Grad(s) + Blanks(4) +
                    std::string(Tabellentext(22, s)) + Str(l.deklination, 6, 2) + Grad(s));
        z.push_back(Blanks(11) + std::string(Tabellentext(25, s)) + Str(l.azimut, 7, 2) + Grad(s) +
                    Blanks(4) + std::string(Tabellentext(23, s)) + " " + ZeitText(l.zeitgleichung) +
                    std::string(Tabellentext(34, s)));
        z.push_back(Blanks(11) + std::string(Tabellentext(26, s)));
    } else {
        const DeklZgl dz =
            DeklinationUndZeitgleichung(a.jahr, MittagZonenzeit(a.jahr, a.monat, r.tag, a.zonenmeridian));
        r.zeitgleichung = ZeitText(dz.zeitgleichung) + std::string(Tabellentext(33, s));
        r.deklination = Str(dz.deklination, 6, 2) + Grad(s);
        if (a.modus == kModusZeitgleichung) {
            z.push_back(Blanks(9) + std::string(Tabellentext(22, s)) + r.deklination);
            z.push_back(Blanks(9) + std::string(Tabellentext(23, s)) + ZeitText(dz.zeitgleichung) +
                        std::string(Tabellentext(34, s)));
            z.push_back(Blanks(25) + std::string(Tabellentext(24, s)));
        } else {
            z.push_back(Blanks(4) + std::string(Tabellentext(22, s)) + r.deklination + Blanks(6) +
                        std::string(Tabellentext(23, s)) + ZeitText(dz.zeitgleichung) +
                        std::string(Tabellentext(35, s)));
            Ereignisse(a, r);
        }
    }
    z.push_back(Regel());
    return r;
}

std::string AzimutzeitText(double azimut, int tag, int monat, int jahr, const Standort& ort, int sprache,
                           Rueckfragen& rueckfragen, double* hoehe) {
    const Azimutzeit z = ZeitZuAzimut(azimut, tag, monat, jahr, ort);
    if (z.ergebnis == Azimutzeit::Ergebnis::NichtErreicht) {
        rueckfragen.Hinweis(Titel::Fehler,
                            "Fehler: Az1=" + Str(z.az1, 9, 2) + " Azimut=" + Str(z.azimut, 8, 2) +
                                " Az2=" + Str(z.az2, 8, 2),
                            Symbol::Fehler);
        return {};
    }
    if (z.zenitnah) {
        rueckfragen.Hinweis(Titel::Warnung, std::string(Meldung(44, sprache)), Symbol::Warnung);
    }
    if (z.ergebnis == Azimutzeit::Ergebnis::KeineLoesung) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(24, sprache)), Symbol::Fehler);
        return {};
    }
    if (z.unsicher) {
        rueckfragen.Hinweis(Titel::Problem, Meldungspaar(31, 32, sprache), Symbol::Warnung);
    }
    if (hoehe) {
        *hoehe = z.hoehe;
    }
    const long sekunden = std::lround(z.stunden * 3600);
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%3ld:%02ld:%02ld  hh:mm:ss", sekunden / 3600, sekunden / 60 % 60,
                  sekunden % 60);
    return puffer;
}

} // namespace umbrix
