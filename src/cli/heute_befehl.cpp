/*
 * Carries out the "today" command. HeuteBefehl reads an optional date, checks it with DatumLesen
 * and otherwise uses HeutigesDatum. It then passes the date to Tagesdaten. Tagesdaten gets the
 * declination and equation of time at 12:00 zone time and the sunrise and sunset in local apparent
 * time. It writes them as readable lines, with the times shifted to zone time with and without the
 * equation of time.
 */
#include "cli/heute_befehl.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "tables/sonnentabellen.h"

#include <array>
#include <charconv>
#include <chrono>
#include <ctime>
#include <ostream>
#include <string_view>
#include <system_error>

namespace umbrix {

namespace {

// A fixed number of decimals; "?" stands in if the 64-character buffer could not hold the number.
std::string Fest(double x, int nachkomma) {
    std::array<char, 64> puffer{};
    const auto r =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::fixed, nachkomma);
    if (r.ec != std::errc{}) {
        return "?";
    }
    return {puffer.data(), r.ptr};
}

// The shortest text that reads back as the same double, so 51.5 prints as "51.5".
std::string Kurz(double x) {
    std::array<char, 64> puffer{};
    const auto r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), x);
    return {puffer.data(), r.ptr};
}

std::string OhneFuehrendeLeerzeichen(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// h:mm
std::string Uhrzeit(double stunden) {
    return OhneFuehrendeLeerzeichen(ZeitText(stunden / 4));
}

std::string ZweiStellen(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

std::optional<Datum> DatumLesen(std::string_view text) {
    // A field is valid only if all its characters form one number, so "2024-1a-05" fails at the
    // month.
    const auto teil = [&](std::size_t von, std::size_t laenge, int& wert) {
        if (von + laenge > text.size()) {
            return false;
        }
        const char* anfang = text.data() + von;
        const auto [p, ec] = std::from_chars(anfang, anfang + laenge, wert);
        return ec == std::errc{} && p == anfang + laenge;
    };
    Datum d{};
    // The length and both dashes must match, so one-digit months and days such as "2024-3-5" are
    // refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !teil(0, 4, d.jahr) ||
        !teil(5, 2, d.monat) || !teil(8, 2, d.tag)) {
        return std::nullopt;
    }
    // The program's calendar: Julian leap years up to 1590, Gregorian ones after it.
    constexpr int kTage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 28 days of February get one more in a leap year of the program's calendar, so
    // "2024-02-29" passes and "2023-02-29" does not.
    if (d.jahr < kErstesJahr || d.jahr > kLetztesJahr || d.monat < 1 || d.monat > 12 || d.tag < 1 ||
        d.tag > kTage[d.monat - 1] + (d.monat == 2 && Schaltjahr1590(d.jahr) ? 1 : 0)) {
        return std::nullopt;
    }
    return d;
}

Datum HeutigesDatum() {
    const std::time_t jetzt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm t{};
    // localtime_r gives years since 1900 and months from 0, hence the corrections below.
    localtime_r(&jetzt, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

void Tagesdaten(const Konfig& k, const Datum& datum, std::ostream& aus) {
    const double phi = k.Breite;
    const double l = k.Laenge;
    const double lz = k.Zonenmeridian;
    const int tag = TagImJahr(datum.jahr, datum.monat, datum.tag);

    // Declination and equation of time are taken at 12:00 zone time of that day.
    const DeklZgl mittag = DeklinationUndZeitgleichung(datum.jahr, Tageswert(tag, 12.0, lz));
    const AufUntergangZone mittel = AufUntergangZonenzeit(datum.jahr, tag, lz, l, phi);
    const AufUntergangWahr wahr = AufUntergang(datum.jahr, tag, l, phi);
    // Local apparent time t is zone time t + (L - Lz)/15 - E/15 (E in degrees of hour angle); the mean
    // sun leaves out E. AufUntergangZonenzeit serves the hour-line tracers, whose shift has the opposite
    // sign, so only its markers for days without sunrise or sunset are used here.
    const double nachMittlererZone = (l - lz) / 15;
    // Subtracting E/15 turns local apparent time into zone time of the true sun.
    const double nachZone = nachMittlererZone - mittag.zeitgleichung / 15;
    // Hour angle 0 gives the altitude at culmination for that day's declination.
    const HoeheAzimut kulmination = HoeheUndAzimut(0, mittag.deklination, phi);

    aus << "Site:              latitude " << Kurz(phi) << ", longitude " << Kurz(l) << ", zone meridian "
        << Kurz(lz) << " (west positive)\n";
    aus << "Date:              " << datum.jahr << '-' << ZweiStellen(datum.monat) << '-'
        << ZweiStellen(datum.tag) << ", day " << tag << " (" << DatumText(tag, datum.jahr, k.Sprache)
        << ")\n";
    aus << "Declination:       " << Fest(mittag.deklination, 2) << " degrees (12:00 zone time)\n";
    aus << "Equation of time:  " << OhneFuehrendeLeerzeichen(ZeitText(mittag.zeitgleichung))
        << " min:s (apparent - mean)\n";

    // These value pairs mark the days when the sun stays up all day or stays down all day; only
    // then are the times from AufUntergang left out.
    if (mittel.aufgang == 0 && mittel.untergang == 24) {
        aus << "Sunrise, sunset:   none, the sun does not set\n";
    } else if (mittel.aufgang == -1 && mittel.untergang == 0) {
        aus << "Sunrise, sunset:   none, the sun does not rise\n";
    } else {
        aus << "Sunrise, sunset:   " << Uhrzeit(wahr.aufgang + nachZone) << ", "
            << Uhrzeit(wahr.untergang + nachZone) << " zone time\n";
        aus << "                   " << Uhrzeit(wahr.aufgang + nachMittlererZone) << ", "
            << Uhrzeit(wahr.untergang + nachMittlererZone) << " zone time of the mean sun\n";
        aus << "                   " << Uhrzeit(wahr.aufgang) << ", " << Uhrzeit(wahr.untergang)
            << " local apparent time\n";
        aus << "                   azimuth " << Fest(wahr.azimutAufgang, 1) << ", "
            << Fest(wahr.azimutUntergang, 1) << " degrees (from south, west positive)\n";
    }
    // Apparent noon is 12:00 local apparent time, moved to zone time by the same shift as the
    // sunrise and sunset.
    aus << "Noon:              " << Uhrzeit(12 + nachZone) << " zone time, altitude "
        << Fest(kulmination.hoehe, 2) << " degrees\n";
    aus << "(Times without refraction; zone time without daylight saving time.)\n";
}

int HeuteBefehl(std::span<const std::string> argumente, const Konfig& k, std::ostream& aus,
                std::ostream& fehler) {
    Datum datum = HeutigesDatum();
    // The date may be given as "--date X" or "--date=X", and a later one replaces an earlier one;
    // "--date" as the last word is refused as unexpected.
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view w = argumente[i];
        std::string_view text;
        if (w == "--date" && i + 1 < argumente.size()) {
            text = argumente[++i];
        } else if (w.starts_with("--date=")) {
            text = w.substr(7);
        } else {
            fehler << "umbrix-cli today: unexpected \"" << w << "\" (usage: today [--date YYYY-MM-DD])\n";
            return 2;
        }
        const auto d = DatumLesen(text);
        if (!d) {
            fehler << "umbrix-cli today: not a date YYYY-MM-DD of the years 1300 to 2500: \"" << text
                   << "\"\n";
            return 2;
        }
        datum = *d;
    }
    Tagesdaten(k, datum, aus);
    return 0;
}

std::string HeuteHilfe() {
    return "Usage: umbrix-cli [--set FIELD=VALUE]... today [--date YYYY-MM-DD]\n"
           "Sun data of the configured site (Breite, Laenge, Zonenmeridian) for today's local date or\n"
           "the given date.\n";
}

} // namespace umbrix
