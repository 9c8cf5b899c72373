// Dial II on any surface: scale circle and rim with the date scale, the date lines, the polar hour
// curves numbered on the summer line, texts and legend.
#include "dials/quadrant/habermel_blatt.h"
#include "dials/quadrant/habermel_linien.h"
#include "dials/tierkreiszeichen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace umbrix::habermel {

void BlattII(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    const double rand = RandII(k);
    const int lb = std::max(1, k.Linienbreite);
    const double u = s.u;

    // Scale circle, rim and the date scale between them: a tick every 5 degrees of the sun's
    // longitude, the sign boundaries across the band, the signs in its middle.
    Stift(k, f, s, 6, lb + 1);
    Kreis(f, s, s.f, rand * u);
    Stift(k, f, s, 1, 1);
    Kreis(f, s, s.f, (rand + kRandbreite) * u);
    Kreis(f, s, s.f, 1.0 * u);
    Stift(k, f, s, 8, 1);
    for (int theta = 0; theta < 360; theta += 5) {
        const double lang = theta % 30 == 0 ? kRandbreite : theta % 10 == 0 ? 2.5 : 1.5;
        f.Linie(s.P(Polar(rand, theta)), s.P(Polar(rand + lang, theta)));
    }
    for (const int theta : Datumswinkel(k)) {
        const bool zodiak = theta % 30 == 0;
        Stift(k, f, s, zodiak ? 6 : 8, zodiak ? lb : 1);
        f.Linie(s.f, s.P(Polar(rand, theta)));
    }
    const double h = std::min(s.schrift, 0.6 * kRandbreite * u);
    for (int i = 0; i < 12; ++i) {
        Stift(k, f, s, 6, 1);
        f.SetzeSchrift({"Arial", h, kSchriftNormal, k.Stiftfarben[6]});
        const Punkt p = s.P(Polar(rand + kRandbreite / 2, 30 * i + 15));
        f.Text({p.x - h / 2, p.y - h / 2}, Tierkreissymbol(i + 1));
    }

    // Hour curves, the full hours numbered on the summer radius.
    const std::vector<Stundenkurve> kurven = KurvenII(k, rand);
    for (const Stundenkurve& kurve : kurven) {
        Stift(k, f, s, kurve.voll ? 2 : 3, kurve.voll ? lb + 1 : lb);
        for (const auto& zug : kurve.zuege) {
            std::vector<Punkt> q;
            for (const auto& p : zug) {
                q.push_back(s.P(p.p));
            }
            f.Polylinie(q);
        }
    }
    Stift(k, f, s, 4, 1);
    f.SetzeSchrift({"Arial", s.schrift, kSchriftFett, k.Stiftfarben[4]});
    for (const Stundenkurve& kurve : kurven) {
        if (!kurve.voll) {
            continue;
        }
        for (const auto& zug : kurve.zuege) {
            for (const auto& p : zug) {
                const double r = std::hypot(p.p.x, p.p.y);
                if (p.zeile != 90 || std::atan(r / k.HabermelZeiger) / kRad <= 8) {
                    continue;
                }
                const int stunde = static_cast<int>(std::lround(kurve.zeit));
                const std::string text = Stundenzahl(stunde);
                const Punkt q = s.P(p.p);
                const double breite = f.Textausdehnung(text).breite;
                const double x = stunde < 12 ? q.x - breite - 0.3 * s.schrift : q.x + 0.3 * s.schrift;
                f.Text({x, q.y - s.schrift / 2}, text);
            }
        }
    }
    Texte(k, f, s);
    Legende(k, f, s);
}

} // namespace umbrix::habermel
