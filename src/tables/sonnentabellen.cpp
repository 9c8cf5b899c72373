#include "tables/sonnentabellen.h"

#include "astro/zeitbasis.h"
#include "config/textdatei.h"
#include "lang/monate.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "tables/aufuntergang.h"
#include "tables/sonnenrechnung.h"

#include <cmath>
#include <cstdlib>

namespace umbrix {

namespace {

std::string T(int zeile, int sprache) {
    return std::string(Tabellentext(zeile, sprache));
}

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string Str(int x, int w) {
    return umbrix::Str(static_cast<long long>(x), w);
}

int TageImMonat(int jahr, int monat) {
    constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && Schaltjahr1590(jahr) ? 29 : kTage[monat - 1];
}

bool Entfallen(int jahr, int monat, int tag) {
    return jahr == 1582 && monat == 10 && tag >= 5 && tag <= 14;
}

// Declination and equation of time at 12:00 zone time of the date.
DeklZgl Mittagswerte(const Tabellenort& o, int monat, int tag) {
    const double tageswert =
        JulianischerTag(tag, monat, o.jahr) - JulianischerTag(0, 1, o.jahr) + o.zonenmeridian / 360;
    return DeklinationUndZeitgleichung(o.jahr, tageswert);
}

std::string Ortszeile(const Tabellenort& o, int breiteStellen, int breiteBreite) {
    return " " + std::string(Texttabelle(124, o.sprache)) + T(42, o.sprache) + T(44, o.sprache) +
           umbrix::Str(o.breite, breiteBreite, breiteStellen) + T(62, o.sprache) +
           umbrix::Str(o.laenge, 5, 2) + T(63, o.sprache);
}

// Two events of one body, each time followed by a blank, or the always text (14 characters).
std::string Ereignispaar(Himmelskoerper k, const Tagesereignisse& e, bool endeZuerst, int sprache) {
    if (!e.aufgang && !e.untergang) {
        return Immertext(k, e.obenAmMorgen, sprache);
    }
    const std::string auf = Ereigniszeit(e.aufgang) + " ";
    const std::string unter = Ereigniszeit(e.untergang) + " ";
    return endeZuerst ? unter + auf : auf + unter;
}

std::string Zonenzeile(const Tabellenort& o) {
    const int stunden = static_cast<int>(std::fabs(o.zonenmeridian) / 15);
    return T(41, o.sprache) + (o.zonenmeridian <= 0 ? " +" : " -") + Str(stunden, 4) + " h)" +
           T(42, o.sprache);
}

std::string Durchgangszelle(double d) {
    // Whole seconds first (1 degree = 240 s), so that a time just below the hour is the full hour
    // and never shows as minute 60.
    d = std::round(d * 240) / 240;
    std::string stunde = "12:";
    if (d >= 15) {
        stunde = "13:", d -= 15;
    } else if (d < 0) {
        stunde = "11:", d += 15;
    }
    std::string ms = ZeitText(d).substr(1, 5);
    ms.erase(0, ms.find_first_not_of(' '));
    if (ms.size() < 5) {
        ms.insert(0, 5 - ms.size(), '0');
    }
    return stunde + ms;
}

std::string Trimmen(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) {
        return {};
    }
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Stueck(const std::string& s, std::size_t von, std::size_t laenge) {
    return von < s.size() ? s.substr(von, laenge) : std::string();
}

} // namespace

bool Schaltjahr1590(int jahr) {
    return jahr % 4 == 0 && !(jahr > 1590 && jahr % 100 == 0 && jahr % 400 != 0);
}

std::vector<std::string> Monatstabelle(const Tabellenort& o, int monat) {
    const int s = o.sprache;
    std::vector<std::string> z;
    z.push_back(T(43, s) + T(70 + monat - 1, s) + " " + Str(o.jahr, 4));
    z.push_back(Ortszeile(o, 1, 6));
    z.push_back("");
    z.push_back(T(45, s));
    z.push_back(T(46, s));
    const int tage = TageImMonat(o.jahr, monat);
    for (int tag = 1; tag <= tage; ++tag) {
        std::string zeile = Str(tag, 3) + ". ";
        if (Entfallen(o.jahr, monat, tag)) {
            zeile += "   ---  " + T(40, s) + "  --- ";
        } else {
            const Suchort ort = SuchortVon(tag, monat, o.jahr, o.breite, o.laenge, o.zonenmeridian);
            // The twilight limit is searched in the sun's hourly positions.
            const Hoehenverlauf sonne(Himmelskoerper::Sonne, ort);
            const Hoehenverlauf mond(Himmelskoerper::Mond, ort);
            for (Himmelskoerper k :
                 {Himmelskoerper::Sonne, Himmelskoerper::Daemmerung, Himmelskoerper::Mond}) {
                const Tagesereignisse e =
                    AufUntergangSuchen(k == Himmelskoerper::Mond ? mond : sonne, SinH0(k, o.daemmerungsart));
                zeile += Ereignispaar(k, e, k == Himmelskoerper::Daemmerung, s);
            }
            const DeklZgl dz = Mittagswerte(o, monat, tag);
            zeile += ZeitText(dz.zeitgleichung) + " " + umbrix::Str(dz.deklination, 6, 2);
        }
        z.push_back(zeile);
        if (tag % 5 == 0) {
            z.push_back("");
        }
    }
    z.push_back(Blanks(60));
    z.push_back(Zonenzeile(o));
    z.push_back("   " + T(19, s) + Daemmerungstext(o.daemmerungsart, s) + ".");
    z.push_back(Blanks(55) + T(66, s));
    z.push_back(Blanks(60));
    return z;
}

std::vector<std::string> MonatstabelleAnzeige(const std::vector<std::string>& tabelle) {
    std::vector<std::string> z = tabelle;
    // The footer ends with: zone line, twilight line, signature, blank line.
    if (z.size() >= 4) {
        z.pop_back();
        z.erase(z.end() - 1);
        z.erase(z.end() - 2);
    }
    return z;
}

std::vector<std::string> Halbjahrestabelle(const Tabellenort& o, bool zweiteHaelfte) {
    const int s = o.sprache;
    const int erster = zweiteHaelfte ? 7 : 1;
    std::vector<std::string> z;
    z.push_back(" " + T(47, s) + Str(o.jahr, 4));
    z.push_back(Ortszeile(o, 2, 7));
    z.push_back("");
    std::string monate = T(48, s);
    std::string spalten = Blanks(6);
    for (int m = erster; m < erster + 6; ++m) {
        monate += Blanks(8) + std::string(Monatskuerzel(m, s)) + Blanks(10);
        spalten += T(49, s);
    }
    z.push_back(monate);
    z.push_back(spalten);
    for (int tag = 1; tag <= 31; ++tag) {
        std::string zeile = Str(tag, 3) + ". ";
        for (int m = erster; m < erster + 6; ++m) {
            if (tag > TageImMonat(o.jahr, m) || Entfallen(o.jahr, m, tag)) {
                zeile += "       -------       ";
                continue;
            }
            const Suchort ort = SuchortVon(tag, m, o.jahr, o.breite, o.laenge, o.zonenmeridian);
            const Tagesereignisse e = AufUntergangSuchen(Himmelskoerper::Sonne,
                                                         SinH0(Himmelskoerper::Sonne, o.daemmerungsart), ort);
            zeile += Ereignispaar(Himmelskoerper::Sonne, e, false, s) +
                     ZeitText(Mittagswerte(o, m, tag).zeitgleichung) + " ";
        }
        z.push_back(zeile);
        if (tag % 5 == 0 && tag < 30) {
            z.push_back("");
        }
    }
    z.push_back(Blanks(110));
    z.push_back(Blanks(110) + T(66, s));
    return z;
}

std::vector<std::string> Jahrestabelle(const Tabellenort& o, int art) {
    const int s = o.sprache;
    const std::string zone6 = T(52, s) + umbrix::Str(o.zonenmeridian, 6, 1) + T(67, s);
    std::vector<std::string> z;
    switch (art) {
    case kTabelleDurchgang:
        z.push_back(T(50, s));
        break;
    case kTabelleDeklination:
        z.push_back(T(51, s) + Str(o.jahr, 4) + "  " + zone6);
        break;
    case kTabelleZeitgleichungLaenge:
        z.push_back(T(53, s) + Str(o.jahr, 4));
        break;
    default:
        z.push_back(T(54, s) + Str(o.jahr, 4) + "  " + T(52, s) + umbrix::Str(o.zonenmeridian, 5, 1) +
                    T(67, s));
        break;
    }
    z.push_back("");
    z.push_back("");
    z.push_back(art >= kTabelleDeklination ? "" : T(art == kTabelleZeitgleichungLaenge ? 55 : 56, s));
    z.push_back(art == kTabelleDurchgang ? T(57, s) + Str(o.jahr, 4) : T(58, s));
    const bool mitLaenge = art == kTabelleZeitgleichungLaenge || art == kTabelleDurchgang;
    const double k = mitLaenge ? o.laenge - o.zonenmeridian : 0;
    if (mitLaenge) {
        z.push_back(T(59, s) + umbrix::Str(o.laenge, 7, 2) + T(60, s) + ZeitText(k) + T(61, s) + zone6);
    } else {
        z.push_back("");
    }
    z.push_back("");
    const int breite = art == kTabelleDurchgang ? 8 : 6;
    z.push_back(std::string(Monatskopf(art == kTabelleDurchgang ? 9 : 7, s)));
    for (int tag = 1; tag <= 31; ++tag) {
        if (tag % 5 == 1 && tag < 31) {
            z.push_back("");
        }
        std::string zeile = Str(tag, 2) + ". ";
        for (int m = 1; m <= 12; ++m) {
            if (Entfallen(o.jahr, m, tag)) {
                zeile += art == kTabelleDurchgang ? "   ----  " : "   ----";
                continue;
            }
            if (m > 1) {
                zeile += " ";
            }
            if (tag > TageImMonat(o.jahr, m)) {
                zeile += Blanks(breite);
                continue;
            }
            const DeklZgl dz = Mittagswerte(o, m, tag);
            switch (art) {
            case kTabelleDeklination:
                zeile += umbrix::Str(std::round(dz.deklination * 1000) / 1000, 6, 2);
                break;
            case kTabelleDurchgang:
                zeile += Durchgangszelle(k - dz.zeitgleichung);
                break;
            default:
                zeile += ZeitText(dz.zeitgleichung - k);
                break;
            }
        }
        z.push_back(zeile);
    }
    z.push_back(Blanks(68) + T(66, s));
    return z;
}

std::string TabelleAlsText(std::vector<std::string> zeilen) {
    if (zeilen.empty() || !zeilen.front().empty()) {
        zeilen.insert(zeilen.begin(), "");
    }
    std::string text;
    for (const std::string& z : zeilen) {
        text += Utf8NachCp1252(z) + "\r\n";
    }
    return text;
}

std::string TabelleAlsCsv(std::vector<std::string> zeilen, Tabellenform form, char trenner,
                          const Tabellenort& ort) {
    if (zeilen.empty() || !zeilen.front().empty()) {
        zeilen.insert(zeilen.begin(), "");
    }
    const std::string t(1, trenner);
    std::vector<std::string> aus;
    const bool jahr = form == Tabellenform::Jahr || form == Tabellenform::Durchgang;
    if (jahr) {
        const std::size_t breite = form == Tabellenform::Durchgang ? 9 : 7;
        bool tage = false;
        for (const std::string& z : zeilen) {
            const bool kopf = z.rfind("      Jan", 0) == 0;
            const bool tageszeile = tage && z.size() > 3 && z[2] == '.';
            if (kopf || tageszeile) {
                tage = true;
                std::string zeile = t + Trimmen(z.substr(0, 3));
                for (std::size_t j = 1; j <= 12; ++j) {
                    zeile += t + Trimmen(Stueck(z, breite * j - (breite == 9 ? 5 : 3), breite));
                }
                aus.push_back(zeile);
            } else if (!Trimmen(z).empty()) {
                aus.push_back(t + z);
            }
        }
    } else {
        aus.push_back(Trimmen(std::string(Tabellentext(44, ort.sprache))) + t + Str(ort.breite, 1, 6) + t +
                      Str(ort.laenge, 1, 6));
        const std::size_t spalten = form == Tabellenform::Halbjahr ? 18 : 9;
        for (const std::string& z : zeilen) {
            const bool tageszeile = z.size() > 4 && z[3] == '.' && z[4] == ' ';
            if (tageszeile) {
                std::string zeile = z.substr(0, 5);
                for (std::size_t c = 0; c < spalten; ++c) {
                    zeile += t + Trimmen(Stueck(z, 5 + 7 * c, 7));
                }
                aus.push_back(zeile + t);
            } else if (form == Tabellenform::Monat && (z == T(45, ort.sprache) || z == T(46, ort.sprache))) {
                aus.push_back(t + Trimmen(Stueck(z, 0, 7)) + t + Trimmen(Stueck(z, 7, 13)) + t +
                              Trimmen(Stueck(z, 20, 13)) + t + Trimmen(Stueck(z, 33, 13)) + t +
                              Trimmen(Stueck(z, 46, 8)) + t + Trimmen(Stueck(z, 54, 8)));
            } else if (!Trimmen(z).empty()) {
                aus.push_back(t + z);
            }
        }
    }
    std::string text;
    for (const std::string& z : aus) {
        text += Utf8NachCp1252(z) + "\r\n";
    }
    return text;
}

} // namespace umbrix
