/*
 * Collects the points of traced dial lines as CSV rows: family, label, day, declination, time, x
 * and y. It notes for each row whether it lies on the sheet. `Blatt` must be called before
 * `Hinzufuegen`, because the on-sheet flag is fixed when a point is added. `Text` and `Schreiben`
 * then emit either only on-sheet rows, or every row with an extra 0/1 column when `alle_` is set.
 */
#include "dials/punktliste.h"

#include "config/textdatei.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

// CSV fields never need quotes here, but a label must not break the row.
std::string Feld(std::string_view text) {
    std::string s;
    for (const char c : text) {
        s += (c == ',' || c == '"' || c == '\n' || c == '\r') ? ' ' : c;
    }
    return s;
}

std::string Zahl(const std::optional<double>& x, int stellen) {
    // A missing or non-finite value leaves the field empty, so the column count stays fixed.
    if (!x || !std::isfinite(*x)) {
        return {};
    }
    return Str(*x, 1, stellen);
}

} // namespace

void Punktliste::Hinzufuegen(const Listenpunkt& p) {
    // Points with non-finite coordinates are dropped entirely.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        return;
    }
    std::string z = Feld(p.familie);
    z += ',';
    z += Feld(p.beschriftung);
    z += ',';
    if (p.tag) {
        z += std::to_string(*p.tag);
    }
    z += ',';
    z += Zahl(p.deklination, 4);
    z += ',';
    z += Zahl(p.zeit, 4);
    z += ',';
    z += Str(p.x, 1, 3);
    z += ',';
    z += Str(p.y, 1, 3);
    zeilen_.push_back({std::move(z), AufBlatt(p.x, p.y)});
}

void Punktliste::Blatt(double xmin, double ymin, double xmax, double ymax) {
    // Corners may come in any order; they are normalised to min/max.
    blatt_ = {std::min(xmin, xmax), std::min(ymin, ymax), std::max(xmin, xmax), std::max(ymin, ymax)};
}

bool Punktliste::AufBlatt(double x, double y) const {
    // Half the last written digit: a point written on the border stays on the sheet.
    constexpr double kRand = 0.0005;
    // Without a sheet every point counts as on it.
    return !blatt_ || (x >= (*blatt_)[0] - kRand && y >= (*blatt_)[1] - kRand && x <= (*blatt_)[2] + kRand &&
                       y <= (*blatt_)[3] + kRand);
}

std::string Punktliste::Text() const {
    std::string s(kKopf);
    if (alle_) {
        s += kBlattspalte;
    }
    s += '\n';
    for (const Zeile& z : zeilen_) {
        if (!z.aufBlatt && !alle_) {
            continue;
        }
        s += z.text;
        if (alle_) {
            s += z.aufBlatt ? ",1" : ",0";
        }
        s += '\n';
    }
    return s;
}

bool Punktliste::Schreiben(const std::filesystem::path& datei, std::string* grund) const {
    return DateiErsetzen(datei, Text(), grund);
}

std::string Zeitbeschriftung(double stunden) {
    if (!std::isfinite(stunden)) {
        return {};
    }
    // Rounded to whole minutes: 1.5 gives 90 and "1:30", 13.05 gives 783 and "13:03", and whole
    // hours print as plain "13".
    const long minuten = std::lround(stunden * 60);
    const long h = minuten / 60;
    const long m = std::labs(minuten % 60);
    if (m == 0) {
        return std::to_string(h);
    }
    return std::to_string(h) + (m < 10 ? ":0" : ":") + std::to_string(m);
}

} // namespace umbrix
