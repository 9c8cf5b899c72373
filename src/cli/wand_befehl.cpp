/*
 * Implements "wall". WandBefehl walks its words, reading each --observe text through
 * BeobachtungLesen and keeping the last --template name. It then writes the template if one was
 * asked for and passes the observations to WandabweichungMessen. The typed texts are kept in a
 * vector parallel to the observations, so an observation reported by index, and each output row,
 * can show exactly what was given. Usage problems end with status 2 via Fehler; a failed template
 * write ends with 1.
 */
#include "cli/wand_befehl.h"

#include "cli/heute_befehl.h"
#include "cli/qt_anwendung.h"
#include "config/textdatei.h"
#include "plot/winkelschablone.h"
#include "render/svg_pdf.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

namespace umbrix {

namespace {

constexpr int kOk = 0;
constexpr int kAufrufFehler = 2;

// The whole text must parse: empty text or trailing characters fail, so "12" passes and "1a" does
// not. For doubles, from_chars accepts only '.' as the decimal point.
template <typename T>
bool Lesen(std::string_view t, T& wert) {
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    return !t.empty() && fehler == std::errc{} && ende == t.data() + t.size();
}

// Splits on runs of spaces and tabs, so "a \t b" gives two words. The min turns npos at the last
// word into the text's end.
std::vector<std::string_view> Woerter(std::string_view text) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(" \t", i)) != std::string_view::npos) {
        const std::size_t ende = std::min(text.find_first_of(" \t", i), text.size());
        w.push_back(text.substr(i, ende - i));
        i = ende;
    }
    return w;
}

std::string Zahl(double x, int nachkomma) {
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%.*f", nachkomma, x);
    return puffer;
}

int Fehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli: wall: " << text << '\n';
    return kAufrufFehler;
}

} // namespace

std::optional<Wandbeobachtung> BeobachtungLesen(std::string_view text) {
    const std::vector<std::string_view> w = Woerter(text);
    // Exactly three words are required; extra text after the angle is refused.
    if (w.size() != 3) {
        return std::nullopt;
    }
    const std::optional<Datum> datum = DatumLesen(w[0]);
    const std::string_view zeit = w[1];
    int h = 0;
    int m = 0;
    int s = 0;
    // The time is "HH:MM" (5 characters) or "HH:MM:SS" (8), with digits at fixed positions. Since
    // from_chars takes a leading '-', "-1" would read as -1, which the checks below against
    // negative values exclude.
    const bool mitSekunden = zeit.size() == 8;
    if (!datum || (zeit.size() != 5 && !mitSekunden) || zeit[2] != ':' || (mitSekunden && zeit[5] != ':') ||
        !Lesen(zeit.substr(0, 2), h) || !Lesen(zeit.substr(3, 2), m) ||
        (mitSekunden && !Lesen(zeit.substr(6, 2), s)) || h > 23 || m > 59 || s > 59 || h < 0 || m < 0 ||
        s < 0) {
        return std::nullopt;
    }
    // A decimal comma becomes a point, so "12,5" reads as 12.5.
    std::string winkel(w[2]);
    for (char& c : winkel) {
        c = c == ',' ? '.' : c;
    }
    Wandbeobachtung b;
    // isfinite refuses "inf" and "nan", which from_chars would otherwise accept.
    if (!Lesen(std::string_view(winkel), b.winkel) || !std::isfinite(b.winkel)) {
        return std::nullopt;
    }
    b.jahr = datum->jahr;
    b.monat = datum->monat;
    b.tag = datum->tag;
    // Example: 14:30:36 gives 14 + 0.5 + 0.01 = 14.51 hours.
    b.stunden = h + m / 60.0 + s / 3600.0;
    return b;
}

std::string WandHilfe() {
    return "Usage: umbrix-cli [--place NAME | --set FIELD=VALUE]... wall --observe \"YYYY-MM-DD HH:MM[:SS] "
           "ANGLE\"...\n"
           "The declination of a wall (Wandabweichung: azimuth of its outward normal from south, west\n"
           "positive) from observations of the sun at the configured site (Breite, Laenge, Zonenmeridian).\n"
           "Hold a board level against the wall with a pin at right angles to the wall; at a noted clock\n"
           "time of the zone (standard time of Zonenmeridian, no summer time) read ANGLE, the sun's\n"
           "horizontal direction from the wall's outward normal in degrees, positive towards the west (the\n"
           "pin's shadow points the opposite way). Give --observe once for every observation.\n"
           "Output: the declination in degrees (the first number), the spread (standard deviation of the\n"
           "observations used) and a line for each observation with its residual. With three or more\n"
           "observations one that differs from the mean of the others by more than three times their\n"
           "spread (at least 0.1 degree) is marked \"outlier\" and left out of the mean.\n"
           "--template FILE.svg|FILE.pdf writes the template for the board: a half protractor at true\n"
           "size (print at 100 %, A4) with 0.5 degree marks and the pin's place, texts in Sprache.\n"
           "Refused: an angle of 90 degrees or more (the sun behind the wall), a time at which the sun is\n"
           "below the horizon, a date or time that does not exist.\n";
}

int WandBefehl(std::span<const std::string> argumente, const Konfig& k, std::ostream& aus,
               std::ostream& fehler) {
    std::vector<Wandbeobachtung> beobachtungen;
    std::vector<std::string> texte;
    std::string schablone;
    // A repeated --template keeps the last name. Any word other than the two options is an error.
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == "--template") {
            if (i + 1 == argumente.size()) {
                return Fehler(fehler, "--template expects FILE.svg or FILE.pdf");
            }
            schablone = argumente[++i];
            // The suffix alone selects SVG or PDF output below.
            if (!schablone.ends_with(".svg") && !schablone.ends_with(".pdf")) {
                return Fehler(fehler, "--template expects FILE.svg or FILE.pdf, got \"" + schablone + '"');
            }
            continue;
        }
        if (argumente[i] != "--observe") {
            return Fehler(fehler, "unknown word \"" + argumente[i] + "\" (see umbrix-cli wall --help)");
        }
        if (i + 1 == argumente.size()) {
            return Fehler(fehler, "--observe expects \"YYYY-MM-DD HH:MM[:SS] ANGLE\"");
        }
        const std::string& text = argumente[++i];
        const std::optional<Wandbeobachtung> b = BeobachtungLesen(text);
        if (!b) {
            return Fehler(fehler,
                          "--observe \"" + text +
                              "\": expected \"YYYY-MM-DD HH:MM[:SS] ANGLE\" with a date and time that exist");
        }
        beobachtungen.push_back(*b);
        texte.push_back(text);
    }
    if (!schablone.empty()) {
        const std::string svg = WinkelschabloneSvg(k.Sprache);
        // The application object is needed only for PDF output and is held until this block ends,
        // so SvgAlsPdf runs while it exists.
        const auto app = schablone.ends_with(".pdf") ? QtAnwendung() : nullptr;
        const std::string inhalt = schablone.ends_with(".pdf") ? SvgAlsPdf(svg) : svg;
        std::string grund;
        // Empty content also counts as a failure; the reason is appended only when DateiErsetzen
        // supplied one.
        if (inhalt.empty() || !DateiErsetzen(schablone, inhalt, &grund)) {
            fehler << "umbrix-cli: wall: cannot write " << schablone << (grund.empty() ? "" : ": " + grund)
                   << '\n';
            return 1;
        }
        // A template without observations is a complete run and returns 0.
        if (beobachtungen.empty()) {
            return kOk;
        }
    }
    if (beobachtungen.empty()) {
        return Fehler(fehler, "no observation given (--observe \"YYYY-MM-DD HH:MM[:SS] ANGLE\")");
    }
    const Wandergebnis e = WandabweichungMessen(beobachtungen, k.Breite, k.Laenge, k.Zonenmeridian);
    if (e.fehler != Beobachtungsfehler::Keiner) {
        // e.fehlerhafte indexes texte, which has the same order as beobachtungen.
        const std::string& text = texte[static_cast<std::size_t>(e.fehlerhafte)];
        return Fehler(
            fehler,
            "--observe \"" + text + "\": " +
                (e.fehler == Beobachtungsfehler::Winkel
                     ? "the angle must lie between -90 and 90 degrees; beyond, the sun is behind the wall"
                     : "the sun is below the horizon then at this site"));
    }
    // The declination is printed first, as the help text promises for scripts.
    aus << Zahl(e.abweichung, 3)
        << "  declination of the wall in degrees (west positive, as Wandabweichung)\n";
    aus << Zahl(e.streuung, 3) << "  spread (standard deviation) of the " << e.genutzt << " of "
        << beobachtungen.size() << " observations used\n";
    aus << "site: latitude " << Zahl(k.Breite, 4) << ", longitude " << Zahl(k.Laenge, 4) << ", zone meridian "
        << Zahl(k.Zonenmeridian, 2) << " (west positive)\n";
    aus << "observation                  sun azimuth  declination  residual\n";
    for (std::size_t i = 0; i < beobachtungen.size(); ++i) {
        const Sonnenrichtung s = SonneBeiBeobachtung(beobachtungen[i], k.Breite, k.Laenge, k.Zonenmeridian);
        std::string zeile = texte[i];
        // Pads the typed text to 28 columns so the numbers line up under the header; longer texts
        // are not cut.
        zeile.resize(std::max<std::size_t>(zeile.size(), 28), ' ');
        char puffer[96];
        // The sun's azimuth is computed again for each row; the declination and residual come from
        // the measurement result at the same index.
        std::snprintf(puffer, sizeof puffer, " %11.3f  %11.3f  %8.3f", s.azimut, e.einzeln[i], e.rest[i]);
        aus << zeile << puffer << (e.abweichler[i] ? "  outlier" : "") << '\n';
    }
    return kOk;
}

} // namespace umbrix
