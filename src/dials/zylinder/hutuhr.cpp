/*
 * Lays out and draws the hat dial, a cylinder sheet with the azimuth across and the shadow depth
 * down. `HutumfangFuer` clamps the circumference. `HutlinienVerfolgen` traces temporal, true-hour,
 * mean-time, date and Babylonian/Italian lines in millimetres into any two `Zylinderausgabe`
 * outputs; notices are optional. `HutuhrZeichnen` computes the screen or print geometry, draws the
 * frame and azimuth scale, and hands two `ZylinderFlaeche`s to that tracer before writing the
 * texts. The second output receives only the second half of the mean-time curves, drawn one width
 * wider.
 */
#include "dials/zylinder/hutuhr.h"

#include "astro/zeitbasis.h"
#include "dials/zylinder/zylinder_ausgaben.h"
#include "dials/zylinder/zylinder_skalen.h"
#include "dials/zylinder/zylinder_texte.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix {

using zylindertext::Text;
using zylindertext::Wort;

namespace {

// The widest circumference the sheet takes.
constexpr double kGroessterUmfang = 300;

double Runden(double x) {
    return std::round(x);
}

} // namespace

// Takes declinations from Tierkreisdeklination indices 1..7, giving seven date lines. With `drei`
// only indices 1, 4 and 7 are kept.
std::vector<double> ZylinderDatumslinien(const Konfig& k, bool drei) {
    std::vector<double> d;
    for (int i = 1; i <= 7; ++i) {
        if (!drei || i == 1 || i == 4 || i == 7) {
            d.push_back(k.Tierkreisdeklination[static_cast<std::size_t>(i)]);
        }
    }
    return d;
}

Hutumfang HutumfangFuer(const Konfig& k) {
    // A negative entry counts as 0. Above 300 mm the drawn circumference stops at 300 and the flag
    // is set; for example, 420 gives {300, true}.
    const double s = std::max(0, k.ZylSkalenlaenge);
    return {std::min(s, kGroessterUmfang), s > kGroessterUmfang};
}

void HutlinienVerfolgen(const Konfig& k, const Hutlinien& h, Zylinderausgabe& aus, Zylinderausgabe& sommer,
                        Rueckfragen* rueckfragen) {
    Sonnenwahl sonne = SonnenwahlAus(k);
    sonne.vormittag = false; // morning and afternoon lie apart on this dial
    Schattenbild bild;
    // A non-finite or negative pointer length becomes 0.
    bild.zeiger = std::isfinite(h.zeiger) ? std::max(h.zeiger, 0.0) : 0;
    bild.grenze = h.grenze;
    // Millimetres of circumference per degree of azimuth; for example, 360 mm gives 1 mm per
    // degree.
    bild.mmProGrad = std::max(h.umfang, 0.0) / 360;
    bild.sueden = k.Breite < 0;
    const int juni21 = TagImJahr(k.Jahr, 6, 21);
    const Datumsachse achse = DatumsachseFuer(k.Jahr, k.MitZeitgleichung, 0);
    using N = Zeitlinie::Nummer;
    // Hour numbers are placed at June positions only when the caller asks for them.
    const N nummer = h.mitNummern ? N::ImJuni : N::Keine;

    if (k.TemporalAn) {
        StundenVerfolgen(
            sonne, achse, bild, Temporalstunden(k), nummer, [](int, double, bool v) { return v ? 10 : 9; },
            aus);
    }
    if (k.StundenAn) {
        Sonnenwahl wahr = sonne;
        // The ordinary hour lines ignore the equation of time, unlike the mean-time curves below.
        wahr.mitZeitgleichung = false;
        StundenVerfolgen(
            wahr, achse, bild, OrdentlicheStunden(k, false), nummer,
            [](int, double, bool v) { return v ? 3 : 5; }, aus);
    }
    if (k.MitZeitgleichung) {
        // The figure-eight of each hour: the half from 21 June on is drawn wider, so the two halves
        // can be told apart where they cross.
        Sonnenwahl mittel = sonne;
        mittel.ortszeit = k.MittlereOrtszeit;
        mittel.mitZeitgleichung = true;
        const Stundenbereich b{Linienfamilie::Mittel, k.ZglVon, k.ZglBis, TeileAusZeichen(k.ZglTakt)};
        Datumsachse fruehjahr = achse;
        // The first half of the year ends and the second starts on 21 June. Only the second half,
        // written to `sommer`, carries numbers.
        fruehjahr.d1 = juni21;
        Datumsachse herbst = achse;
        herbst.d0 = juni21;
        StundenVerfolgen(
            mittel, fruehjahr, bild, b, N::Keine, [](int, double, bool v) { return v ? 2 : 6; }, aus);
        StundenVerfolgen(
            mittel, herbst, bild, b, nummer, [](int, double, bool v) { return v ? 2 : 6; }, sommer);
    }
    // The date lines are drawn with pen 4.
    aus.StiftWaehlen(4);
    for (const double d : ZylinderDatumslinien(k, k.ZylDatumslinien)) {
        DatumslinieVerfolgen(sonne, bild, d, aus);
    }
    if (!k.BabylonAn && !k.ItalienAn) {
        return;
    }
    if (std::fabs(k.Breite) > 65) {
        // Where the sun may stay up or down for a whole day these hours have no count.
        if (rueckfragen != nullptr) {
            // One notice per enabled system, so both on gives two notices. A null `rueckfragen`
            // silences them.
            for (const bool an : {k.BabylonAn, k.ItalienAn}) {
                if (an) {
                    rueckfragen->Hinweis(Titel::Problem, zylindertext::BabylonItalienUnmoeglich(k.Sprache),
                                         Symbol::Fehler);
                }
            }
        }
        return;
    }
    BabylonItalienVerfolgen(k, sonne, achse, bild, aus);
}

void HutuhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    const auto [druck, x0, y0, W, H] = BlattbereichFuer(f, false);
    const auto arial = [&k](double hoehe) {
        return Schrift{"Arial", hoehe, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 4)};
    };

    if (std::fabs(k.Breite) > 65 && k.TemporalAn) {
        TemporalNichtMoeglichZeichnen(f, k.Sprache, {W / 10, H / 2 - 1.5 * 30}, {W / 6, H / 2},
                                      {W / 3, H / 8}, Wort(Text::NichtKonstruiertTitel, k.Sprache));
        return;
    }

    const Hutumfang umfang = HutumfangFuer(k);
    // Printing uses 10 units per mm. On screen a 305 mm sheet is fitted as width/305, or
    // 1.42*H/305 when W exceeds 1.414*H.
    const double v = druck ? 10 : (W > 1.414 * H ? 1.42 * H / 305 : W / 305);
    const double g = std::clamp(k.ZylZeigerlaenge, 0, 100000);
    const double G = Runden(g * v);
    // Device units per degree of azimuth: the clamped circumference times v, divided by 360.
    const double u = umfang.mm * v / 360;

    const double hmax = HoechsteSonne(k.Breite, k.Ekliptikschiefe, 90) * kGrad;
    // The deepest shadow is 1.05*G*tan(hmax). When the sun can stand near the zenith, 100000 is
    // used and the cap below trims the frame.
    double lmax = std::fabs(std::cos(hmax)) <= 1e-4 ? 100000 : std::fabs(1.05 * G * std::tan(hmax));
    const double h = druck ? 30 : 14;
    // When the shadow fits in 90% of the height, a third of the spare height goes above it.
    // Otherwise T is 0; if that lies above y0 on a printer, the user is asked about the long
    // pointer.
    double T = 0.9 * H > lmax ? y0 + std::floor((H - Runden(lmax)) / 3) : 0;
    if (T < y0 && druck) {
        rueckfragen.Hinweis(Titel::Problem, std::string(Wort(Text::ZeigerZuLang, k.Sprache)), Symbol::Frage);
    }
    // A tall dial still keeps the row of azimuth labels above its frame on the sheet.
    T = std::max(T, y0 + Runden(1.6 * h));
    double F = Runden(T + lmax);
    // A frame reaching past 96% of the height is cut to 93%, and lmax shrinks to the depth that
    // remains.
    if (F > 0.96 * H) {
        F = Runden(0.93 * H);
        lmax = F - T;
    }
    // The centre line B sits 4 degrees' width left of the sheet's middle, at least 2 units from
    // the left edge. The frame spans 183 degrees each way.
    const double B = std::max(Runden(W / 2 - 4 * u + x0), x0 + 2);
    const double links = Runden(B - 183 * u);
    const double rechts = Runden(B + 183 * u);

    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeStift({Stiftfarbe(k.Stiftfarben, 1), 1, Linienart::Voll});
    f.SetzeSchrift(arial(16));
    f.Rechteck({x0, y0}, {W, H});
    const double fh = druck ? 35 : 16;
    if (umfang.verkleinert) {
        f.SetzeSchrift(arial(fh));
        f.SetzeSchriftfarbe(kRot);
        f.TextGedreht({W - fh, H / 10}, Wort(Text::AchseVerkleinert, k.Sprache), kSchriftNormal,
                      Runden(0.8 * fh), -90);
        if (druck) {
            rueckfragen.Hinweis(Titel::Problem, std::string(Wort(Text::AchseVerkleinert, k.Sprache)),
                                Symbol::Frage);
        }
    }
    f.Rechteck({links, T}, {rechts, F});
    f.SetzeSchrift(arial(h));
    if (k.HoeheAn) {
        HoehenskalaZeichnen(f, k.Stiftfarben, links, B + 183 * u, T, F, G, h, h);
        f.SetzeSchrift(arial(h));
    }
    // The azimuth scale: lines every 10 degrees, the azimuth they stand for every 20.
    Schattenbild lage;
    lage.sueden = k.Breite < 0;
    // i runs from -18 to 18, giving 37 lines from -180 to +180 degrees. The 19 even values get a
    // label.
    for (int i = -18; i <= 18; ++i) {
        const double x = Runden(10 * i * u + B);
        f.Linie({x, T}, {x, F});
        if (i % 2 == 0) {
            // The label is the azimuth AzimutDerLage gives for that offset in the sheet's
            // hemisphere.
            const double azimut = AzimutDerLage(lage, 10.0 * i);
            f.Text({x - 3, Runden(T - 1.1 * h)}, std::to_string(static_cast<int>(std::lround(azimut))));
        }
    }

    // The lines, in device units: x = B + e*u, y = T + depth.
    const int breite = std::clamp(k.Linienbreite, 1, 100);
    const Blattabbildung abb{B, T, v, 0, 0, v};
    // In the northern hemisphere, numbers move 1.5 font heights away from the centre line B. In
    // the southern hemisphere they move toward it.
    const Nummernort ort = [B, h, sueden = lage.sueden](Punkt p, Linienfamilie) {
        const double e = p.x - B;
        const double seite = sueden ? (e > 0 ? 1 : -1) : (e < 0 ? 1 : -1);
        return Punkt{Runden(p.x - 1.5 * h * seite), Runden(p.y)};
    };
    {
        ZylinderFlaeche aus(f, k.Stiftfarben, breite, abb, ort);
        // The second half of the mean-time curves is drawn one line width wider.
        ZylinderFlaeche sommer(f, k.Stiftfarben, breite + 1, abb, ort);
        // Pointer and circumference in mm, the usable depth (F-T)/v converted back to mm, and
        // numbers switched on.
        const Hutlinien linien{g, umfang.mm, v > 0 ? (F - T) / v : 0, true};
        HutlinienVerfolgen(k, linien, aus, sommer, &rueckfragen);
    }

    // Texts.
    const double th = druck ? 40 : 16;
    f.SetzeSchrift(arial(th));
    f.Text({x0 + Runden(0.36 * W), H - Runden(2.2 * th)}, Wort(Text::Zylindersonnenuhr, k.Sprache));
    f.Text({x0 + Runden(0.36 * W), H - Runden(1.3 * th)}, Wort(Text::Hutsonnenuhr, k.Sprache));
    f.SetzeSchrift(arial(druck ? 30 : 12));
    const double m = f.Textausdehnung("t").hoehe;
    const double tx = x0 + Runden(0.7 * W) + 10;
    f.Text({tx, H - Runden(2.6 * m)}, zylindertext::Ortszeile(k, 6, 5, Texttabelle(105, k.Sprache)));
    const std::string zeile = zylindertext::Zeitsystem(k);
    f.Text({tx, H - Runden(1.5 * m)}, zeile);

    // The label reports the entered circumference, ZylSkalenlaenge, not the clamped value that was
    // drawn.
    const std::string text = std::string(Wort(Text::Zeigerlaenge, k.Sprache)) + Str(g, 5, 0) + " mm; " +
                             std::string(Wort(Text::Zylinderumfang, k.Sprache)) + " = " +
                             Str(static_cast<double>(k.ZylSkalenlaenge), 5, 0) + " mm";
    ZeigersymbolZeichnen(f, x0 + m, H - 2 * m, m, G, {x0 + m, H - Runden(1.5 * m)}, arial(m), text);
}

} // namespace umbrix
