#include "dials/azimut/azimut_linien.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/punktliste.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace umbrix {

namespace {

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

double Breite(const Konfig& k) {
    return std::clamp(Endlich(k.Breite, 0), -90.0, 90.0);
}

// The days of the hour lines: December back to January, every third day from the 28th to the 1st.
std::array<int, 120> Linientage(int jahr) {
    std::array<int, 120> tage{};
    std::size_t n = 0;
    for (int monat = 12; monat >= 1; --monat) {
        for (int tag = 28; tag >= 1; tag -= 3) {
            tage[n++] = TagImJahr(jahr, monat, tag);
        }
    }
    return tage;
}

struct System {
    std::string_view familie;
    int stift;
    int von;
    int bis;
    int teile; // steps per hour
};

class Verfolger {
public:
    Verfolger(const Konfig& k, const Azimutplatte& p, Azimutausgabe& aus)
        : k_(k), p_(p), aus_(aus), phi_(Breite(k)), jahr_(std::clamp(k.Jahr, 1, 9999)),
          tage_(Linientage(jahr_)) {
        for (std::size_t i = 0; i < tage_.size(); ++i) {
            werte_[i] = Werte(tage_[i]);
        }
    }

    void Zeichnen(const System& s) {
        if (s.von > s.bis || s.teile < 1) {
            return;
        }
        for (int stunde = s.von; stunde <= s.bis; ++stunde) {
            for (int w = 0; w < s.teile && !(stunde == s.bis && w > 0); ++w) {
                Linie(s, stunde + static_cast<double>(w) / s.teile, w == 0);
            }
        }
    }

    void Tageslinien() {
        linie_.familie = "date";
        linie_.stift = 4;
        linie_.voll = false;
        const int anzahl = std::clamp(k_.DatumslinienAnzahl, 0, kMaxDatumslinien);
        for (int i = 0; i < anzahl; ++i) {
            const Datumslinie& d = k_.Datumslinien[static_cast<std::size_t>(i)];
            linie_.beschriftung = d.text;
            linie_.anzahl = 0;
            bool offen = false;
            const Tagwerte w = Werte(d.tag);
            for (int m = 0; m <= 24 * 6; ++m) {
                const double z = m / 6.0;
                const Sonnenlage s = Lage("date", z, w);
                Aufnehmen(s, d.tag, offen, Radius(d.tag, s));
            }
            aus_.Linie(linie_);
        }
    }

private:
    // The day's values at noon of the zone: the sunrise and sunset counts (temporal, Babylonian, Italian
    // hours) and the date circles read them; clock hours take the sun of their own moment.
    struct Tagwerte {
        int tag;
        double deklination;
        double zeitgleichung;
        double halbbogen;
    };

    Tagwerte Werte(int tag) const {
        const DeklZgl dz =
            DeklinationUndZeitgleichung(jahr_, Tageswert(tag, 12, Endlich(k_.Zonenmeridian, 0)));
        return {tag, dz.deklination, dz.zeitgleichung, Halbbogen(dz.deklination, phi_)};
    }

    Sonnenlage Lage(std::string_view familie, double t, const Tagwerte& w) const {
        double d = w.deklination;
        if (familie == "temporal") {
            const HoeheAzimut ha = TemporalStundenwinkel(t, d, phi_);
            return {ha.hoehe, ha.azimut, d, w.zeitgleichung};
        }
        double h = 0;
        double zgl = w.zeitgleichung;
        double halbbogen = w.halbbogen;
        if (familie == "babylonian" || familie == "italian") {
            // Babylonian hours count from sunrise, Italian hours from sunset, in apparent time.
            const double r = w.halbbogen / 15;
            const double z = familie == "babylonian" ? std::abs(12 - r) - (24 - t) : t - std::abs(r - 12);
            h = (z - 12) * 15;
        } else {
            // Zone time reads the site's longitude; local time needs no longitude correction.
            const double zone = Endlich(k_.Zonenmeridian, 0);
            const double laenge = Endlich(k_.Laenge, 0);
            const double bezug = k_.Zonenzeit ? laenge : zone;
            if (familie != "date") {
                // A clock reading is one moment: the sun's declination and equation of time are those
                // of that moment (in mean zone time), not of the day's noon. A date circle keeps its
                // noon declination, so that it stays one circle.
                double zonenzeit = k_.Zonenzeit ? t : t + (laenge - zone) / 15;
                if (!k_.MitZeitgleichung) {
                    zonenzeit -= w.zeitgleichung / 15;
                }
                const DeklZgl dz = DeklinationUndZeitgleichung(jahr_, Tageswert(w.tag, zonenzeit, zone));
                d = dz.deklination;
                zgl = dz.zeitgleichung;
                halbbogen = Halbbogen(d, phi_);
            }
            h = (t - 12) * 15 - (bezug - zone) + (k_.MitZeitgleichung ? zgl : 0);
        }
        // Beyond the half day arc the sun is below the horizon: no point, and no need to ask.
        if (std::abs(Reduziere180(h)) > halbbogen + 0.01) {
            return {-1, 0, d, zgl};
        }
        const HoeheAzimut ha = HoeheUndAzimut(h, d, phi_);
        return {ha.hoehe, ha.azimut, d, zgl};
    }

    double Radius(int tag, const Sonnenlage& s) const {
        return p_.hoehenkreise ? Hoehenradius(p_, s.hoehe) : Datumsradius(p_, tag, s.deklination);
    }

    void Aufnehmen(const Sonnenlage& s, int tag, bool& offen, double r) {
        const bool brauchbar = std::isfinite(s.hoehe) && std::isfinite(s.azimut) && s.hoehe > 0 &&
                               s.hoehe < 89 && std::isfinite(r);
        if (!brauchbar) {
            offen = false;
            return;
        }
        if (!offen) {
            if (linie_.laeufe.size() <= linie_.anzahl) {
                linie_.laeufe.emplace_back();
            }
            Azimutlauf& neu = linie_.laeufe[linie_.anzahl++];
            neu.punkte.clear();
            neu.tage.clear();
            neu.deklinationen.clear();
            offen = true;
        }
        Azimutlauf& lauf = linie_.laeufe[linie_.anzahl - 1];
        lauf.punkte.push_back(Azimutpunkt(p_, s.azimut, r));
        lauf.tage.push_back(tag);
        lauf.deklinationen.push_back(s.deklination);
    }

    void Linie(const System& s, double t, bool voll) {
        linie_.familie = s.familie;
        linie_.zeit = t;
        linie_.voll = voll;
        linie_.stift = voll ? s.stift : 3;
        linie_.beschriftung = Zeitbeschriftung(t);
        linie_.anzahl = 0;
        // With declination circles and without the equation of time each declination occurs once:
        // the second half of the year is enough.
        const bool halbjahr = !p_.hoehenkreise && p_.zodiak && !k_.MitZeitgleichung;
        const int juni = TagImJahr(jahr_, 6, 21);
        const int dezember = TagImJahr(jahr_, 12, 22);
        bool offen = false;
        for (const Tagwerte& w : werte_) {
            if (halbjahr && (w.tag < juni || w.tag > dezember)) {
                offen = false;
                continue;
            }
            const Sonnenlage lage = Lage(s.familie, t, w);
            Aufnehmen(lage, w.tag, offen, Radius(w.tag, lage));
        }
        if (linie_.anzahl > 0) {
            aus_.Linie(linie_);
        }
    }

    const Konfig& k_;
    const Azimutplatte& p_;
    Azimutausgabe& aus_;
    double phi_;
    int jahr_;
    std::array<int, 120> tage_;
    std::array<Tagwerte, 120> werte_{};
    Azimutlinie linie_;
};

} // namespace

Azimutplatte Datumsplatte(const Konfig& k, double radius) {
    Azimutplatte p;
    const double b = radius / 480 * 365 / 410;
    p.rAussen = radius - 45 * b;
    p.rInnen = p.rAussen - 365 * b;
    p.zodiak = k.ZodiakSkala;
    p.januarAussen = k.JuniAussen;
    const double e = Endlich(k.Ekliptikschiefe, 23.44);
    p.schiefe = e > 1 ? e : 23.44;
    return p;
}

Azimutplatte Hoehenplatte(const Konfig& k, double radius) {
    Azimutplatte p;
    p.hoehenkreise = true;
    p.radius = radius;
    p.gesetz = std::clamp(k.HoehenGesetz, 0, 3);
    // With o = sqrt(m^2/4 + m^2) - m/2 the horizon falls on the rim (m^2 - o^2 = o m).
    p.tonneO = std::sqrt(radius * radius / 4 + radius * radius) - radius / 2;
    return p;
}

double Datumsradius(const Azimutplatte& p, int tag, double deklination) {
    const double spanne = p.rAussen - p.rInnen;
    if (p.zodiak) {
        const double k = spanne / 2 / p.schiefe;
        const double d = std::clamp(deklination, -p.schiefe, p.schiefe);
        return p.rInnen + k * (p.januarAussen ? p.schiefe + d : p.schiefe - d);
    }
    const double n = std::clamp(tag, 1, 366);
    return p.rInnen + spanne / 365 * (p.januarAussen ? 366 - n : n);
}

double Hoehenradius(const Azimutplatte& p, double hoehe) {
    constexpr double grad = 3.14159265358979323846 / 180;
    const double h = std::clamp(hoehe, 0.0, 90.0);
    const double R = p.radius;
    switch (p.gesetz) {
    case 1: {
        // The horizontoscope: m the plate's radius, o chosen so that the horizon lies on the rim.
        const double m = R;
        const double o = p.tonneO;
        return std::cos(h * grad) * 2 * m * (m * m - o * o) /
               (std::sin(h * grad) * (m * m + o * o) + 2 * o * m);
    }
    case 2:
        return R * std::tan((45 - h / 2) * grad);
    case 3:
        return R * std::cos(h * grad);
    default:
        return R - R * h / 90;
    }
}

bool AzimutTemporalUnmoeglich(const Konfig& k) {
    return k.AzimutArt != 1 && k.TemporalAn && std::abs(Breite(k)) > 66;
}

void AzimutVerfolgen(const Konfig& k, const Azimutplatte& platte, Azimutausgabe& aus) {
    Verfolger v(k, platte, aus);
    const int takt = std::clamp(k.StundenTakt - '0', 0, 4);
    v.Zeichnen({"hour", 2, std::clamp(k.StundenVon, 0, 24), std::clamp(k.StundenBis, 0, 24),
                takt == 4 ? 6 : takt + 1});
    if (k.TemporalAn && !AzimutTemporalUnmoeglich(k)) {
        v.Zeichnen({"temporal", 8, std::clamp(k.TemporalVon, 0, 12), std::clamp(k.TemporalBis, 0, 12),
                    std::clamp(k.TemporalTakt, 0, 3) + 1});
    }
    if (k.BabylonAn) {
        v.Zeichnen({"babylonian", 4, std::clamp(k.BabylonVon, 0, 24), std::clamp(k.BabylonBis, 0, 24),
                    std::clamp(k.BabylonTakt, 0, 3) + 1});
    }
    if (k.ItalienAn) {
        v.Zeichnen({"italian", 10, std::clamp(k.ItalienVon, 0, 24), std::clamp(k.ItalienBis, 0, 24),
                    std::clamp(k.ItalienTakt, 0, 3) + 1});
    }
}

void AzimutTageslinien(const Konfig& k, const Azimutplatte& platte, Azimutausgabe& aus) {
    Verfolger v(k, platte, aus);
    v.Tageslinien();
}

} // namespace umbrix
