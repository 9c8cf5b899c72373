/*
 * Computes the geometry of the ring dial's strip and traces its hour lines into a Ringausgabe.
 * RinggeometrieAus makes every configuration value finite and keeps it in a range, and Bogen,
 * Zeile, Lochzeile, Mittagsbogen and Lochspur map declination and altitude to strip millimetres.
 * RingVerfolgen walks the bands, calling Stundenlinien and, where allowed, BabItalLinien; these
 * sample each line over declination. Horizontzug cuts the samples at the horizon, and Zug turns
 * them into raw and sideways-corrected points, drawn segments and listed points. The returned
 * Ringende reports how far each band's scale reaches.
 */
#include "dials/ring/ring_linien.h"

#include "astro/sonnenlage.h"
#include "dials/ring/ring_ablenkung.h"
#include "dials/ring/ring_texte.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace umbrix {

namespace {

constexpr double kBogenmass = std::numbers::pi / 180;

// Non-finite input falls back before clamping, because std::clamp would pass NaN through
// unchanged.
double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

double Begrenzt(double x, double lo, double hi, double ersatz) {
    return std::clamp(Endlich(x, ersatz), lo, hi);
}

// One line of the strip: its samples in order, drawn in the way the deviation mode asks for.
class Zug {
public:
    Zug(const Ringgeometrie& g, int band, Ringausgabe& aus, Listenpunkt vorlage)
        : g_(g), band_(band), aus_(aus), vorlage_(std::move(vorlage)) {}

    struct Stelle {
        Punkt roh;  // without the sideways correction
        Punkt korr; // with it
        bool gefunden = false;
    };

    // The sample of declination `d` and altitude `h` (degrees) in pen `stift`.
    Stelle Berechnen(double d, double h) const {
        // x is the arc of twice the altitude: with D = 110, h = 30 gives 55 * 1.047 = 57.6 mm.
        double x = Bogen(g_, 2 * h);
        double a = g_.alpha;
        if (g_.gleitend) {
            // The altitude-0 spot follows the hole's track, and the hole moves along the ring as far as
            // its track moves on the strip: at alpha where the track crosses the strip's origin.
            const double spur = Lochspur(g_, band_, d);
            // With the track added, every declination's noon spot lands at Mittagsbogen: at noon h
            // = 90 - phi + d, and Lochspur subtracts exactly Bogen(2h).
            x = spur + Bogen(g_, 2 * h);
            // spur / Bogen(1) converts the shift from millimetres to degrees of the ring.
            a = g_.alpha + spur / Bogen(g_, 1);
        }
        const double y = Zeile(g_, band_, d);
        Stelle s{{x, y}, {x, y}, true};
        // Only samples above the horizon are corrected; at or below it, korr equals roh and
        // gefunden stays true.
        if (h > 0) {
            // z0 is the distance on the strip between the sample's row and the hole's row.
            const double z0 = std::abs(Lochzeile(g_, band_) - y);
            const Ablenkungssuche such = Ablenkungswinkel(z0, h, a, g_.D);
            s.gefunden = such.gefunden;
            s.korr.x = x + Bogen(g_, such.beta);
        }
        return s;
    }

    // Modus 0 draws raw points only and modus 1 corrected points only; modus 2 draws both, the
    // corrected line in gray, plus a connector from each raw point to its corrected one.
    void Zeigen(const Stelle& s, int stift, double d, double zeit) {
        // The first sample of a piece is paired with itself, so it draws no segment.
        const Stelle vor = hat_ ? vor_ : s;
        const bool mitKorr = g_.modus != 0;
        const bool mitRoh = g_.modus != 1;
        if (mitKorr && s.gefunden) {
            Stift(stift, g_.modus == 2);
            // A corrected point after a sample whose correction failed starts a new piece, marked
            // through Neuanfang, instead of joining across the gap.
            if (vor.gefunden) {
                if (hat_) {
                    aus_.Strecke(vor.korr, s.korr);
                }
            } else {
                aus_.Neuanfang(s.korr);
            }
        }
        if (mitRoh) {
            Stift(stift, false);
            if (hat_) {
                aus_.Strecke(vor.roh, s.roh);
            }
        }
        if (g_.modus == 2 && s.gefunden && s.roh.x != s.korr.x) {
            Stift(stift, false);
            aus_.Strecke(s.roh, s.korr);
        }
        // The listed point follows what is drawn: in modes 1 and 2 only found corrections are
        // listed, at their corrected place.
        if (mitKorr ? s.gefunden : true) {
            Listenpunkt p = vorlage_;
            // South of the equator the strip is read with the sun's declination mirrored.
            p.deklination = g_.sued ? 0.0 - d : d; // never "-0"
            p.zeit = zeit;
            const Punkt q = mitKorr ? s.korr : s.roh;
            p.x = q.x;
            p.y = q.y;
            aus_.Gelistet(p);
        }
        vor_ = s;
        hat_ = true;
    }

    // The line ends where the sun is too low; a later sample starts a new piece.
    void Abbrechen() { hat_ = false; }
    bool Hat() const { return hat_; }
    const Stelle& Vorige() const { return vor_; }

private:
    // The pen is changed only on a real change, because a pen change ends the receiver's polyline
    // (as in FlaechenAusgabe) and would split the line.
    void Stift(int stift, bool grau) {
        if (stift != stift_ || grau != grau_) {
            stift_ = stift;
            grau_ = grau;
            aus_.StiftWaehlen(stift, grau);
        }
    }

    const Ringgeometrie& g_;
    int band_;
    Ringausgabe& aus_;
    Listenpunkt vorlage_;
    Stelle vor_;
    bool hat_ = false;
    // -1 makes the first Stift call select a pen.
    int stift_ = -1;
    bool grau_ = false;
};

// The declination between `unten` (sun below the horizon) and `oben` (above) at which `hoehe` is 0.
template <class Hoehe>
double Horizontdeklination(const Hoehe& hoehe, double unten, double oben) {
    // Bisection keeps oben on the side where the altitude is above -1e-9 and returns it, so the
    // result is never below the horizon; 50 halvings of a 1-degree step leave under 1e-15 degrees.
    for (int i = 0; i < 50; ++i) {
        const double m = (unten + oben) / 2;
        (hoehe(m) > -1e-9 ? oben : unten) = m;
    }
    return oben;
}

// Feeds the samples of one line to its `Zug` so that nothing is drawn where the sun is down: where it
// sets or rises between two samples the line ends or begins on the altitude-0 line.
class Horizontzug {
public:
    explicit Horizontzug(Zug& zug) : zug_(zug) {}

    /// The sample of declination `d` whose sun stands at `h`; `hoehe(d)` gives the altitude of any
    /// declination of the line. Returns the sample's place when it is drawn.
    template <class Hoehe>
    std::optional<Zug::Stelle> Probe(double d, double h, const Hoehe& hoehe, int stift, double zeit) {
        // Temporal hours 0 and 12 run on the horizon itself: they count as up.
        const bool oben = h > -1e-9;
        // A change between up and down since the last sample means a rise or set in between; the
        // crossing is found by bisection and drawn as its own sample, so the line ends or starts
        // on the horizon.
        if (hat_ && oben != vorOben_) {
            const double dh = Horizontdeklination(hoehe, oben ? dVor_ : d, oben ? d : dVor_);
            zug_.Zeigen(zug_.Berechnen(dh, kAmHorizont), stift, dh, zeit);
        }
        hat_ = true;
        vorOben_ = oben;
        dVor_ = d;
        // Below the horizon the piece ends, and nothing is drawn or returned.
        if (!oben) {
            zug_.Abbrechen();
            return std::nullopt;
        }
        const Zug::Stelle st = zug_.Berechnen(d, h);
        zug_.Zeigen(st, stift, d, zeit);
        return st;
    }

    /// A sample the line leaves out (not a horizon crossing).
    void Luecke() {
        // Also forgets the previous sample, so no horizon crossing is searched across the gap.
        hat_ = false;
        zug_.Abbrechen();
    }

private:
    // The horizon point is traced a hair above it, where the sideways correction is still defined.
    static constexpr double kAmHorizont = 1e-7;
    Zug& zug_;
    bool hat_ = false;
    bool vorOben_ = false;
    double dVor_ = 0;
};

int Baender(const Ringgeometrie& g) {
    return g.einBand ? 1 : 2;
}

// The declination samples of a band, top to bottom, snapped to the hole row where they come close.
std::vector<double> Stundenproben(const Ringgeometrie& g, int band) {
    std::vector<double> d;
    if (g.einBand) {
        // One band has 48 samples, x = n - eps held to plus or minus eps for n = 47 down to 0;
        // with eps = 23.44 they are 23.44, 22.56, 21.56, ... -22.44, -23.44.
        for (int n = 47; n >= 0; --n) {
            double x = std::clamp(n - g.eps, -g.eps, g.eps);
            // A sample within half a degree of the hole's declination is moved onto it, so one
            // sample lies exactly on the hole row.
            if (std::abs(x + 1e-6 - g.offset) <= 0.5) {
                x = g.offset;
            }
            d.push_back(x);
        }
        return d;
    }
    const double o = band == 0 ? g.offsetPlus : g.offsetMinus;
    // Two bands use 0 to 23 degrees and then 23.44, positive for band 0 and negative for band 1;
    // band 0 is reversed so both run from the top row down.
    for (int i = 0; i <= 24; ++i) {
        const double betrag = i < 24 ? i : 23.44;
        double x = band == 0 ? betrag : -betrag;
        if (std::abs(x - o) <= 0.5) {
            x = o;
        }
        d.push_back(x);
    }
    if (band == 0) {
        std::reverse(d.begin(), d.end());
    }
    return d;
}

// Half-day arc in degrees from cos H0 = -tan phi tan d, clamped so polar day gives 180 and polar
// night 0; phi = 48 and d = 23.44 give q = -0.48, about 118.8.
double Halbtag(double d, double phi) {
    const double cd = std::cos(d * kBogenmass);
    const double q =
        -std::sin(phi * kBogenmass) * std::sin(d * kBogenmass) / (std::cos(phi * kBogenmass) * cd);
    if (std::abs(q) < 1e-12) {
        return 90;
    }
    return std::acos(std::clamp(q, -1.0, 1.0)) / kBogenmass;
}

// Whether hour T gets its number: an altitude dial shows a morning hour and the afternoon hour
// symmetric to noon on one line, so only the half day with the longer part of the range is numbered.
bool Nummeriert(int T, int von, int bis, int mitte) {
    // Example: von 6, bis 18, mitte 12 span 6 hours on each side, so T >= 12 is numbered; von 4,
    // bis 16 numbers T <= 12.
    return (bis - mitte < mitte - von) ? T <= mitte : T >= mitte;
}

void Stundenlinien(const Ringgeometrie& g, const Ringstunden& s, int band, Ringausgabe& aus, Ringende& ende) {
    const std::vector<double> proben = Stundenproben(g, band);
    // Temporal hours on the one band run 0 to 12 with 6 at noon; otherwise noon is 12.
    const int mitte = g.einBand && s.temporal ? 6 : 12;
    // Index of the numbered sample: 27 on the one band (n = 20, d = 20 - eps unless snapped), 13
    // on band 0 (11 degrees) and 8 on band 1 (-8 degrees).
    const std::size_t zahlProbe = g.einBand ? 47 - 20 : (band == 0 ? 24 - 11 : 8);
    // Each hour splits into G steps, but zeit stops at bis, so the last hour gets only its main
    // line.
    const int G = std::max(1, s.schritte);
    for (int T = s.von; T <= s.bis; ++T) {
        for (int k = 0; k < G; ++k) {
            const double zeit = T + static_cast<double>(k) / G;
            if (zeit > s.bis + 1e-9) {
                break;
            }
            // Pen 2 for civil hours, 10 for temporal ones and 3 for every subdivision.
            const int stift = k > 0 ? 3 : (s.temporal ? 10 : 2);
            Listenpunkt vorlage{s.temporal ? "temporal" : "hour", Zeitbeschriftung(zeit), {}, {}, {}, 0, 0};
            Zug zug(g, band, aus, vorlage);
            Horizontzug linie(zug);
            const auto hoehe = [&](double d) {
                // The temporal hour angle scales the half-day arc: zeit 0 is sunrise, 6 noon and
                // 12 sunset, so zeit 3 at phi = 48, d = 23.44 gives -59.4 degrees. Civil hours use
                // 15 degrees per hour from 12.
                const double t = s.temporal ? (zeit - 6) * Halbtag(d, g.phi) / 6 : 15 * (zeit - 12);
                return HoeheUndAzimut(t, d, g.phi).hoehe;
            };
            for (std::size_t i = 0; i < proben.size(); ++i) {
                const double d = proben[i];
                const std::optional<Zug::Stelle> stelle = linie.Probe(d, hoehe(d), hoehe, stift, zeit);
                if (!stelle) {
                    continue;
                }
                const Zug::Stelle& st = *stelle;
                // ende.q keeps each band's farthest corrected x; RingVerfolgen replaces it when no
                // correction was found.
                if (g.modus != 0 && st.gefunden) {
                    ende.q[band] = std::max(ende.q[band], st.korr.x);
                }
                // Only main hours are numbered, at the chosen sample, right of the hole's spot and
                // on the numbered half day.
                if (k == 0 && i == zahlProbe && st.roh.x > 0 && Nummeriert(T, s.von, s.bis, mitte)) {
                    const Punkt p = g.modus == 0 ? st.roh : st.korr;
                    if (g.einBand) {
                        // The offset in label heights is (1, 0) on the one band, (0, -1) for civil
                        // hours on two bands, and for temporal hours dy = 1.6 before noon, 0.4
                        // after it and 1 at noon.
                        aus.Zahl(p, T, 1, 0);
                    } else if (s.temporal) {
                        aus.Zahl(p, T, 0, 1 + (T < 6 ? 0.6 : T > 6 ? -0.6 : 0));
                    } else {
                        aus.Zahl(p, T, 0, -1);
                    }
                }
            }
        }
    }
}

void BabItalLinien(const Ringgeometrie& g, bool italienisch, int von, int bis, int schritte, int filter,
                   int band, Ringausgabe& aus) {
    std::vector<double> proben;
    // One band's samples rise from -23.44 by one degree (23.5 - j for j = 47 down to 0, held to
    // plus or minus 23.44) and are snapped to the hole; two bands use 0..23 and 23.44 without
    // snapping.
    if (g.einBand) {
        for (int j = 47; j >= 0; --j) {
            double d = std::clamp(23.5 - j, -23.44, 23.44);
            if (std::abs(d - g.offset) <= 0.5) {
                d = g.offset;
            }
            proben.push_back(d);
        }
    } else {
        for (int j = 0; j <= 24; ++j) {
            const double betrag = std::min(static_cast<double>(j), 23.44);
            proben.push_back(band == 0 ? betrag : -betrag);
        }
        if (band == 0) {
            std::reverse(proben.begin(), proben.end());
        }
    }
    // Numbered sample: index 29 on the one band (5.5 degrees unless snapped), 9 on band 0 (15
    // degrees) and 12 on band 1 (-12 degrees).
    const std::size_t zahlProbe = g.einBand ? 47 - 18 : (band == 0 ? 24 - 15 : 12);
    const int G = std::max(1, schritte);
    for (int T = von; T <= bis; ++T) {
        for (int k = 0; k < G; ++k) {
            const double c = T + static_cast<double>(k) / G;
            if (c > bis + 1e-9) {
                break;
            }
            Listenpunkt vorlage{
                italienisch ? "italian" : "babylonian", Zeitbeschriftung(c), {}, {}, {}, 0, 0};
            Zug zug(g, band, aus, vorlage);
            Horizontzug linie(zug);
            const auto stundenwinkel = [&](double d) {
                const double A = Halbbogen(d, g.phi);
                // A from Halbbogen is added for Italian lines and subtracted for Babylonian ones;
                // angles over 180 wrap to the negative side, and values within 0.016 of 0 are set
                // to 0.
                double t = italienisch ? A + 15 * c : 15 * c - A;
                if (t > 180) {
                    t -= 360;
                }
                return std::abs(t) < 0.016 ? 0.0 : t;
            };
            const auto hoehe = [&](double d) { return HoeheUndAzimut(stundenwinkel(d), d, g.phi).hoehe; };
            for (std::size_t i = 0; i < proben.size(); ++i) {
                const double d = proben[i];
                const double t = stundenwinkel(d);
                // filter 2 keeps every sample, 0 keeps t <= -0.015 and any other value keeps t >=
                // 0.015; rejected samples cut the line through Luecke.
                const bool behalten = filter == 2 || (filter == 0 ? t <= -0.015 : t >= 0.015);
                if (!behalten) {
                    linie.Luecke();
                    continue;
                }
                // Subdivisions use pen 9, main lines pen 5 for positive t and 6 otherwise; t = 0
                // takes pen 5 only on Babylonian lines.
                const int stift = k > 0 ? 9 : ((italienisch ? t > 0 : t >= 0) ? 5 : 6);
                const std::optional<Zug::Stelle> st = linie.Probe(d, hoehe(d), hoehe, stift, c);
                if (st && k == 0 && i == zahlProbe && st->roh.x > 0) {
                    aus.Zahl(g.modus == 0 ? st->roh : st->korr, T, g.einBand ? 1 : 0, g.einBand ? 0 : -1);
                }
            }
        }
    }
}

} // namespace

Ringgeometrie RinggeometrieAus(const Konfig& k, double D, double w, double bandAbstand) {
    Ringgeometrie g;
    // Every input is made finite and kept in a range, with defaults D 110 mm, w 30 mm, hole at 30
    // degrees, latitude 0 and eps 23.44.
    g.D = Begrenzt(D, 1e-3, 1e4, 110);
    g.w = Begrenzt(w, 1e-3, 1e4, 30);
    g.alpha = Begrenzt(k.Lochposition, 0, 180, 30);
    const double breite = Begrenzt(k.Breite, -90, 90, 0);
    // Latitude is kept below 90 so cos phi in Halbtag never reaches 0; its sign goes into sued,
    // and the lines are traced for |phi|.
    g.phi = std::min(std::abs(breite), 89.999);
    g.sued = breite < 0;
    g.eps = Begrenzt(k.Ekliptikschiefe, 1, 45, 23.44);
    // epsT, the top row's declination, comes from the table's first entry and defaults to eps.
    g.epsT = Begrenzt(k.Deklinationstabelle[0], 1, 45, g.eps);
    g.einBand = k.GanzjahrQuadrant;
    g.gleitend = k.MittagHorizontal;
    g.modus = std::clamp(k.Ablenkungsmodus, 0, 2);
    g.offset = Begrenzt(k.LochOffset, -g.eps, g.eps, 0);
    g.offsetPlus = Begrenzt(k.LochOffsetPlus, 0, g.eps, g.eps / 2);
    g.offsetMinus = Begrenzt(k.LochOffsetMinus, -g.eps, 0, -g.eps / 2);
    // A non-finite gap falls back to twice the ring width.
    g.bandAbstand = Endlich(bandAbstand, 2 * g.w);
    for (std::size_t i = 0; i < g.tabelle.size(); ++i) {
        g.tabelle[i] = Begrenzt(k.Deklinationstabelle[i], -45, 45, 0);
    }
    return g;
}

// Arc length in mm of an angle on the ring's circle: D = 110 and 30 degrees give 55 * 0.5236 =
// 28.8.
double Bogen(const Ringgeometrie& g, double grad) {
    return g.D / 2 * grad * kBogenmass;
}

double Bandoben(const Ringgeometrie& g, int band) {
    return band == 0 ? 0 : g.bandAbstand;
}

// On the one band, d = epsT lies at 0, 0 at w/2 and -epsT at w. Band 0 runs from epsT at 0 to 0 at
// w, and band 1 from 0 at bandAbstand to -epsT at bandAbstand + w.
double Zeile(const Ringgeometrie& g, int band, double d) {
    if (g.einBand) {
        return g.w * (g.epsT - d) / (2 * g.epsT);
    }
    return band == 0 ? g.w * (g.epsT - d) / g.epsT : g.bandAbstand - g.w * d / g.epsT;
}

double Lochzeile(const Ringgeometrie& g, int band) {
    return Zeile(g, band, g.einBand ? g.offset : (band == 0 ? g.offsetPlus : g.offsetMinus));
}

// Arc of twice the band's highest noon altitude: 90 - phi for the lower band, otherwise eps + 90 -
// phi, or 90 where phi <= eps.
double Mittagsbogen(const Ringgeometrie& g, int band) {
    if (!g.einBand && band == 1) {
        return Bogen(g, 2 * (90 - g.phi));
    }
    const double hoch = g.phi <= g.eps ? 90 : g.eps + 90 - g.phi;
    return Bogen(g, 2 * hoch);
}

double Lochspur(const Ringgeometrie& g, int band, double d) {
    return Mittagsbogen(g, band) - Bogen(g, 2 * (90 - g.phi + d));
}

Ringstunden RingstundenAus(const Konfig& k, Rueckfragen& rueckfragen) {
    Ringstunden s;
    s.temporal = k.TemporalAn;
    if (s.temporal) {
        s.von = k.TemporalVon;
        s.bis = k.TemporalBis;
        // TemporalTakt 0..3 gives 1..4 steps per hour.
        s.schritte = std::clamp(k.TemporalTakt, 0, 3) + 1;
        // Temporal hours outside 0..12 are reported and reset to 6..12.
        if (s.von < 0 || s.bis > 12) {
            rueckfragen.Hinweis(Titel::Fehler,
                                std::string(ringtext::Wort(ringtext::Text::TemporalBereich, k.Sprache)),
                                Symbol::Fehler);
            s.von = 6;
            s.bis = 12;
        }
    } else {
        s.von = std::clamp(k.StundenVon, 0, 24);
        s.bis = std::clamp(k.StundenBis, 0, 24);
        // StundenTakt is a digit character: '0'..'3' give 1..4 steps and '4' gives 6, so '2' means
        // 3 steps, every 20 minutes.
        const int takt = std::clamp(k.StundenTakt - '0', 0, 4);
        s.schritte = takt == 4 ? 6 : takt + 1;
    }
    s.babylon = k.BabylonAn;
    s.babVon = std::clamp(k.BabylonVon, 0, 24);
    s.babBis = std::clamp(k.BabylonBis, 0, 24);
    s.babSchritte = std::clamp(k.BabylonTakt, 0, 3) + 1;
    s.italien = k.ItalienAn;
    s.itaVon = std::clamp(k.ItalienVon, 0, 24);
    s.itaBis = std::clamp(k.ItalienBis, 0, 24);
    s.itaSchritte = std::clamp(k.ItalienTakt, 0, 3) + 1;
    return s;
}

Ringende RingVerfolgen(const Ringgeometrie& g, const Ringstunden& s, Ringausgabe& aus,
                       Rueckfragen& rueckfragen, int sprache) {
    Ringende ende;
    // Default scale end: half the circumference when eps + 0.05 exceeds phi, otherwise the arc of
    // twice the highest noon altitude eps + 90 - phi.
    const double fest = g.eps + 0.05 > g.phi ? Bogen(g, 180) : Bogen(g, 2 * (g.eps + 90 - g.phi));
    const bool babItal = (s.babylon || s.italien) && !g.gleitend;
    // Babylonian and Italian lines are skipped for a sliding hole; above 65 degrees latitude they
    // are reported and not drawn.
    if (babItal && g.phi > 65) {
        rueckfragen.Hinweis(Titel::Fehler,
                            std::string(ringtext::Wort(ringtext::Text::BabItalBreite, sprache)),
                            Symbol::Fehler);
    }
    for (int band = 0; band < Baender(g); ++band) {
        Stundenlinien(g, s, band, aus, ende);
        // Without corrections (modus 0), or when none was found, the band's end falls back to the
        // default.
        if (g.modus == 0 || ende.q[band] <= 0) {
            ende.q[band] = fest;
        }
        if (babItal && g.phi <= 65) {
            if (s.italien) {
                BabItalLinien(g, true, s.itaVon, s.itaBis, s.itaSchritte, s.filter, band, aus);
            }
            if (s.babylon) {
                BabItalLinien(g, false, s.babVon, s.babBis, s.babSchritte, s.filter, band, aus);
            }
        }
    }
    return ende;
}

} // namespace umbrix
