// Helpers of the planar dial tests: a configuration, a sink that keeps the traced runs, and the shadow
// of the nodus worked out in space (ray and plane), independent of the equivalent-dial method.
#pragma once

#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/planar/planar_verfolgung.h"

#include <cmath>
#include <vector>

namespace umbrix::test {

/// The start configuration with dial type `typ`, foot point in the middle of a 1600 x 1100 image.
inline Konfig PlanarKonfig(char typ, bool schirm = false) {
    Konfig k = KonfigStart();
    k.Uhrtyp = typ;
    k.Schirmuhr = schirm;
    if (typ == 'v') {
        k.Inklination = 90;
    }
    k.FussX = 800;
    k.FussY = 500;
    k.TextX = 100;
    k.TextY = 100;
    return k;
}

/// A sink that keeps every run with its pen, the marks and the hour numbers.
class Laufprotokoll : public Planarausgabe {
public:
    struct Lauf {
        int stift;
        std::vector<Punkt> punkte;
    };
    struct Zahl {
        Punkt p;
        int stunde;
        Stundenzaehlung art;
    };
    std::vector<Lauf> laeufe;
    std::vector<std::pair<Punkt, bool>> marken;
    std::vector<Zahl> zahlen;
    int stift = 0;

    void StiftWaehlen(int s) override { stift = s; }
    void Bewegen(Punkt p) override { laeufe.push_back({stift, {p}}); }
    void Ziehen(Punkt p) override {
        if (laeufe.empty()) {
            laeufe.push_back({stift, {}});
        }
        laeufe.back().punkte.push_back(p);
    }
    void Marke(Punkt p, bool monatsanfang) override { marken.emplace_back(p, monatsanfang); }
    void Stundenzahl(Punkt p, int stunde, Stundenzaehlung art) override {
        zahlen.push_back({p, stunde, art});
    }

    std::vector<Punkt> AllePunkte(int nurStift = 0) const {
        std::vector<Punkt> alle;
        for (const Lauf& l : laeufe) {
            if (nurStift == 0 || l.stift == nurStift) {
                alle.insert(alle.end(), l.punkte.begin(), l.punkte.end());
            }
        }
        return alle;
    }
};

/// A vector in space: east, north, up.
struct V3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline double Skalar(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 Kreuz(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline V3 Mal(V3 a, double f) {
    return {a.x * f, a.y * f, a.z * f};
}
inline V3 Plus(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 Einheit(V3 a) {
    return Mal(a, 1 / std::sqrt(Skalar(a, a)));
}

/// Unit vector towards altitude h, azimuth a (from south, west positive), degrees.
inline V3 Richtung(double h, double a) {
    const double hr = h * kGrad;
    const double ar = a * kGrad;
    return {-std::sin(ar) * std::cos(hr), -std::cos(ar) * std::cos(hr), std::sin(hr)};
}

/// A dial face through the origin with inclination i and declination d: its outward normal, the
/// uphill direction in the face (the top of the sheet) and the direction to the right of the sheet.
struct Flaeche3D {
    V3 n;
    V3 oben;
    V3 rechts;
};

inline Flaeche3D FlaecheAus(double i, double d) {
    Flaeche3D f;
    f.n = Richtung(90 - i, d);
    if (std::sin(i * kGrad) < 1e-9) {
        f.oben = Richtung(0, d + 180); // a level face: away from the direction it is turned to
    } else {
        f.oben = Einheit(Plus(V3{0, 0, 1}, Mal(f.n, -f.n.z)));
    }
    f.rechts = Kreuz(f.oben, f.n);
    return f;
}

/// Where the ray from the sun (direction s) through the point q meets the face: x to the right, y down
/// the sheet, relative to the origin of the face.
inline Punkt SchattenAufFlaeche(const Flaeche3D& f, V3 q, V3 s) {
    const double t = Skalar(q, f.n) / Skalar(s, f.n);
    const V3 p = Plus(q, Mal(s, -t));
    return {Skalar(p, f.rechts), -Skalar(p, f.oben)};
}

} // namespace umbrix::test
