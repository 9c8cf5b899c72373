#include "dials/bifilar/bifilar_linien.h"

#include "astro/zeitbasis.h"
#include "dials/bifilar/bifilar_texte.h"
#include "dials/planar/planar_linien.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace umbrix {

namespace {

// A thread end as the construction may use it: finite and within a reach no sheet exceeds.
double Wert(double x) {
    return std::isfinite(x) ? std::clamp(x, -1e5, 1e5) : 0;
}

Bifilargeometrie::Ende Ende(const std::array<double, 3>& p) {
    return {Wert(p[0]), Wert(p[1]), Wert(p[2])};
}

// One line being traced: consecutive points inside the field are joined, any other breaks it.
class Lauf {
public:
    Lauf(Bifilarausgabe& aus, const Sichtfeld& sicht, std::string_view familie, std::string beschriftung)
        : aus_(aus), sicht_(sicht), familie_(familie), beschriftung_(std::move(beschriftung)) {}

    void Probe(const std::optional<Punkt>& p, std::optional<int> tag, double deklination, double zeit) {
        if (!p || !sicht_.Enthaelt(*p)) {
            vorher_.reset();
            return;
        }
        aus_.Gelistet({familie_, beschriftung_, tag, deklination, zeit, p->x, p->y});
        if (vorher_) {
            aus_.Strecke(*vorher_, *p);
        }
        vorher_ = p;
    }
    /// The last point, when it was drawn.
    const std::optional<Punkt>& Letzter() const { return vorher_; }

private:
    Bifilarausgabe& aus_;
    const Sichtfeld& sicht_;
    std::string_view familie_;
    std::string beschriftung_;
    std::optional<Punkt> vorher_;
};

struct Datumsstrich {
    double deklination = 0;
    std::optional<int> tag;
    std::string text;
};

// The date lines of `Datumslinienwahl`: the zodiac boundaries or every 15 degrees of ecliptic longitude
// from the declination table, or the days of the date-line table at their noon declination.
std::vector<Datumsstrich> Datumsstriche(const Konfig& k) {
    std::vector<Datumsstrich> striche;
    const int anzahl = std::clamp(k.DatumslinienAnzahl, 0, kMaxDatumslinien);
    const auto eintrag = [&](int i) -> const Datumslinie* {
        return i < anzahl ? &k.Datumslinien[static_cast<std::size_t>(i)] : nullptr;
    };
    if (k.Datumslinienwahl == '0' || k.Datumslinienwahl == '1') {
        const int n = k.Datumslinienwahl == '0' ? 6 : 12;
        for (int i = 0; i <= n; ++i) {
            Datumsstrich s;
            s.deklination = k.Deklinationstabelle[static_cast<std::size_t>(36 / n * i)];
            // The date-line table of these choices holds the same days, from June to December.
            const Datumslinie* d = anzahl == n + 1 ? eintrag(i) : nullptr;
            if (d != nullptr) {
                s.tag = d->tag;
            }
            s.text = d != nullptr ? d->text : Str(s.deklination, 0, 2);
            striche.push_back(std::move(s));
        }
    } else if (k.Datumslinienwahl == '2') {
        for (int i = 0; i < anzahl; ++i) {
            const Datumslinie& d = *eintrag(i);
            Datumsstrich s;
            s.deklination =
                DeklinationUndZeitgleichung(k.Jahr, Tageswert(d.tag, 12, k.Zonenmeridian)).deklination;
            s.tag = d.tag;
            s.text = d.text;
            striche.push_back(std::move(s));
        }
    }
    return striche;
}

// Steps a declination evenly: its sine and cosine follow by turning through one step.
struct Schritt {
    double sin = 0;
    double cos = 1;
    double schrittSin = 0;
    double schrittCos = 1;
    void Weiter() {
        const double s = sin * schrittCos + cos * schrittSin;
        cos = cos * schrittCos - sin * schrittSin;
        sin = s;
    }
};

Schritt SchrittAus(double start, double schritt) {
    return {std::sin(start * kGrad), std::cos(start * kGrad), std::sin(schritt * kGrad),
            std::cos(schritt * kGrad)};
}

Sonnenvektor Vektor(double sinH, double cosH, double sinD, double cosD, double sinPhi, double cosPhi) {
    return {-cosD * sinH, cosPhi * sinD - sinPhi * cosD * cosH, sinPhi * sinD + cosPhi * cosD * cosH};
}

} // namespace

bool Faden1Ausgerichtet(const Konfig& k) {
    return k.BifiP1[0] == 0 && k.BifiP2[0] == 0 && k.BifiP2[2] == k.BifiP1[2];
}

void Faden1Melden(const Konfig& k, Rueckfragen& rueckfragen) {
    rueckfragen.Hinweis(Titel::Information,
                        std::string(bifilartext::Wort(bifilartext::Text::Faden1Ebene, k.Sprache)),
                        Symbol::Information);
}

bool Faden1Ausrichten(Konfig& k, Rueckfragen& rueckfragen) {
    if (Faden1Ausgerichtet(k)) {
        return false;
    }
    Faden1Melden(k, rueckfragen);
    k.BifiP1[0] = 0;
    k.BifiP2[0] = 0;
    k.BifiP2[2] = k.BifiP1[2];
    return true;
}

bool FaedenParallel(const Konfig& k) {
    return Wert(k.BifiP3[0]) == Wert(k.BifiP4[0]);
}

void FaedenParallelMelden(const Konfig& k, Rueckfragen& rueckfragen) {
    rueckfragen.Hinweis(Titel::Problem,
                        std::string(bifilartext::Wort(bifilartext::Text::Parallel, k.Sprache)),
                        Symbol::Fehler);
}

Bifilargeometrie BifilargeometrieAus(const Konfig& k) {
    Bifilargeometrie g;
    g.zoom = std::isfinite(k.Zoom) && k.Zoom > 0 ? std::min(k.Zoom, 1e4) : 1;
    g.p1 = Ende(k.BifiP1);
    g.p2 = Ende(k.BifiP2);
    g.p3 = Ende(k.BifiP3);
    g.p4 = Ende(k.BifiP4);
    g.p1[0] = 0;
    g.p2[0] = 0;
    g.p2[2] = g.p1[2];
    if (k.KlassischMichnik) {
        // Thread 2 at h1 |sin φ|: above the plane at southern sites too.
        const double h = std::fabs(std::sin(std::clamp(Wert(k.Breite), -90.0, 90.0) * kGrad)) * g.p1[2];
        g.p3[2] = h;
        g.p4[2] = h;
    }
    for (auto* p : {&g.p1, &g.p2, &g.p3, &g.p4}) {
        (*p)[2] *= g.zoom;
    }
    return g;
}

Sonnenvektor SonnenvektorAus(double h, double delta, double phi) {
    return Vektor(std::sin(h * kGrad), std::cos(h * kGrad), std::sin(delta * kGrad), std::cos(delta * kGrad),
                  std::sin(phi * kGrad), std::cos(phi * kGrad));
}

std::optional<Punkt> Kreuzungspunkt(const Bifilargeometrie& g, const Sonnenvektor& s) {
    static const double kSinMindesthoehe = std::sin(kMindesthoehe * kGrad);
    if (!(s.oben > kSinMindesthoehe)) {
        return std::nullopt;
    }
    // A point at height z throws its shadow z/tan(a) away from the sun's azimuth.
    const double qx = -s.ost / s.oben;
    const double qy = -s.nord / s.oben;
    const double x1 = g.p1[0] + g.p1[2] * qx;
    const double x3 = g.p3[0] + g.p3[2] * qx;
    const double y3 = g.p3[1] + g.p3[2] * qy;
    const double x4 = g.p4[0] + g.p4[2] * qx;
    const double y4 = g.p4[1] + g.p4[2] * qy;
    const double dx = x4 - x3;
    // Shadows within a thousandth of a millimetre of parallel over the threads' span cross nowhere
    // on the sheet.
    if (!(std::fabs(dx) > 1e-9 * (1 + std::fabs(x3) + std::fabs(x4)))) {
        return std::nullopt;
    }
    const Punkt p{x1, y3 + (x1 - x3) * (y4 - y3) / dx};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        return std::nullopt;
    }
    return p;
}

void BifilarVerfolgen(const Konfig& k, const Bifilargeometrie& g, const Sichtfeld& sicht,
                      Bifilarausgabe& aus) {
    const double phi = std::clamp(Wert(k.Breite), -90.0, 90.0);
    const double sinPhi = std::sin(phi * kGrad);
    const double cosPhi = std::cos(phi * kGrad);

    // Date lines: the crossing point over one day, 1:00 to 23:00 in steps of 0.03 h.
    const std::vector<Datumsstrich> striche = Datumsstriche(k);
    const int mitte = static_cast<int>(striche.size()) > 0 ? (static_cast<int>(striche.size()) - 1) / 2 : -1;
    constexpr int kDatumsschritte = 734; // T = 1 + 0.03 n < 23
    for (std::size_t i = 0; i < striche.size(); ++i) {
        const Datumsstrich& d = striche[i];
        aus.StiftWaehlen(static_cast<int>(i) == mitte ? 10 : 1);
        Lauf lauf(aus, sicht, "date", d.text);
        const double sinD = std::sin(d.deklination * kGrad);
        const double cosD = std::cos(d.deklination * kGrad);
        Schritt h = SchrittAus(15 * 1.0 - 180, 15 * 0.03);
        for (int n = 0; n < kDatumsschritte; ++n) {
            const double t = 1.0 + 0.03 * n;
            lauf.Probe(Kreuzungspunkt(g, Vektor(h.sin, h.cos, sinD, cosD, sinPhi, cosPhi)), d.tag,
                       d.deklination, t);
            h.Weiter();
        }
    }
    if (!k.StundenAn) {
        return;
    }

    // The common point: the sun at the visible celestial pole.
    const double polDeklination = phi < 0 ? -90 : 90;
    std::optional<Punkt> pol = Kreuzungspunkt(g, SonnenvektorAus(0, polDeklination, phi));
    if (pol && !sicht.Enthaelt(*pol)) {
        pol.reset();
    }
    if (pol) {
        aus.Pol(*pol);
    }

    // Hour lines: the crossing point over the year, declination in steps of 0.2 degrees from the
    // solstice away from the visible pole to the one towards it, where the line ends on the side of
    // the common point.
    const double eps = std::clamp(k.Deklinationstabelle[0], 0.0, 45.0);
    const double seite = phi < 0 ? -1 : 1;
    const int schritte = static_cast<int>(std::ceil(2 * eps / 0.2 - 1e-9));
    const int teile = TeilungAusTakt(k.StundenTakt);
    const double versatz = k.WahreOrtszeit ? 0 : Wert(k.Laenge) - Wert(k.Zonenmeridian);
    const int von = std::clamp(k.StundenVon, 0, 24);
    const int bis = std::clamp(k.StundenBis, 0, 24);
    for (int stunde = von; stunde <= bis; ++stunde) {
        for (int j = 0; j < (stunde < bis ? teile : 1); ++j) {
            const double t = stunde + static_cast<double>(j) / teile;
            const bool voll = j == 0;
            aus.StiftWaehlen(voll ? 2 : 8);
            const double stundenwinkel = 15 * t - 180 - versatz;
            const double sinH = std::sin(stundenwinkel * kGrad);
            const double cosH = std::cos(stundenwinkel * kGrad);
            Lauf lauf(aus, sicht, "hour", Zeitbeschriftung(t));
            Schritt d = SchrittAus(-seite * eps, seite * 0.2);
            for (int n = 0; n <= schritte; ++n) {
                const double delta = n == schritte ? seite * eps : seite * (-eps + 0.2 * n);
                if (n == schritte) {
                    d = SchrittAus(delta, 0);
                }
                lauf.Probe(Kreuzungspunkt(g, Vektor(sinH, cosH, d.sin, d.cos, sinPhi, cosPhi)), std::nullopt,
                           delta, t);
                d.Weiter();
            }
            if (voll && lauf.Letzter()) {
                if (k.BisPolstabfuss && pol) {
                    aus.Strecke(*lauf.Letzter(), *pol);
                }
                if (stunde % 2 == 0) {
                    aus.Stundenzahl(*lauf.Letzter(), stunde);
                }
            }
        }
    }
}

} // namespace umbrix
