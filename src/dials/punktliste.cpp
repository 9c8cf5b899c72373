#include "dials/punktliste.h"

#include "config/textdatei.h"
#include "lang/zahltext.h"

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
    if (!x || !std::isfinite(*x)) {
        return {};
    }
    return Str(*x, 1, stellen);
}

} // namespace

void Punktliste::Hinzufuegen(const Listenpunkt& p) {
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
    zeilen_.push_back(std::move(z));
}

std::string Punktliste::Text() const {
    std::string s(kKopf);
    s += '\n';
    for (const std::string& z : zeilen_) {
        s += z;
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
    const long minuten = std::lround(stunden * 60);
    const long h = minuten / 60;
    const long m = std::labs(minuten % 60);
    if (m == 0) {
        return std::to_string(h);
    }
    return std::to_string(h) + (m < 10 ? ":0" : ":") + std::to_string(m);
}

} // namespace umbrix
