// A small reader of the ASCII DXF drawings the program writes: the header's extents and every
// polyline, circle, arc and label of the ENTITIES section, for tests that hold a drawing against
// its header or against a dial's point list.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace umbrix::test {

struct DxfPunkt {
    double x = 0;
    double y = 0;
};

struct DxfPolylinie {
    std::string ebene;
    std::vector<DxfPunkt> punkte;
};

struct DxfKreis {
    std::string ebene;
    DxfPunkt mitte;
    double radius = 0;
    bool bogen = false; ///< an ARC from `anfang` to `ende` (degrees, counter-clockwise)
    double anfang = 0;
    double ende = 360;
};

struct DxfText {
    std::string ebene;
    DxfPunkt ort;
    double hoehe = 0;
    double breitenfaktor = 1;
    double drehung = 0; ///< degrees
    double neigung = 0; ///< oblique angle, degrees
    std::string text;
};

struct DxfInhalt {
    std::optional<DxfPunkt> extmin;
    std::optional<DxfPunkt> extmax;
    std::vector<DxfPolylinie> linien;
    std::vector<DxfKreis> kreise;
    std::vector<DxfText> texte;
};

namespace dxf_detail {

inline std::string Gestutzt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

inline double Zahl(const std::string& s) {
    try {
        return std::stod(s);
    } catch (...) {
        return std::nan("");
    }
}

} // namespace dxf_detail

/// The drawing in the bytes `dxf` (lines ended by CR LF or LF). Group values it does not know are
/// skipped; a value that is no number reads as NaN.
inline DxfInhalt DxfLesen(std::string_view dxf) {
    using dxf_detail::Gestutzt;
    using dxf_detail::Zahl;
    std::vector<std::pair<int, std::string>> paare;
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < dxf.size();) {
        std::size_t e = dxf.find('\n', i);
        if (e == std::string_view::npos) {
            e = dxf.size();
        }
        std::string_view z = dxf.substr(i, e - i);
        if (!z.empty() && z.back() == '\r') {
            z.remove_suffix(1);
        }
        zeilen.emplace_back(z);
        i = e + 1;
    }
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
        paare.emplace_back(static_cast<int>(Zahl(Gestutzt(zeilen[i]))), zeilen[i + 1]);
    }

    DxfInhalt d;
    // The header: a variable's name (code 9), then its 10/20 values.
    std::string variable;
    bool kopf = true;
    std::string entitaet;
    DxfPolylinie linie;
    DxfKreis kreis;
    DxfText text;
    DxfPunkt punkt;
    const auto abschliessen = [&] {
        if (entitaet == "VERTEX") {
            linie.punkte.push_back(punkt);
        } else if (entitaet == "CIRCLE" || entitaet == "ARC") {
            kreis.bogen = entitaet == "ARC";
            d.kreise.push_back(kreis);
        } else if (entitaet == "TEXT") {
            d.texte.push_back(text);
        }
    };
    bool entitaeten = false;
    for (const auto& [code, wert] : paare) {
        if (!kopf && !entitaeten) {
            entitaeten = code == 2 && Gestutzt(wert) == "ENTITIES";
            continue;
        }
        if (kopf) {
            if (code == 0 && Gestutzt(wert) == "ENDSEC") {
                kopf = false;
            } else if (code == 9) {
                variable = Gestutzt(wert);
            } else if ((code == 10 || code == 20) && (variable == "$EXTMIN" || variable == "$EXTMAX")) {
                auto& ziel = variable == "$EXTMIN" ? d.extmin : d.extmax;
                if (!ziel) {
                    ziel = DxfPunkt{};
                }
                (code == 10 ? ziel->x : ziel->y) = Zahl(Gestutzt(wert));
            }
            continue;
        }
        if (code == 0) {
            abschliessen();
            entitaet = Gestutzt(wert);
            if (entitaet == "ENDSEC") {
                break;
            }
            if (entitaet == "POLYLINE") {
                linie = DxfPolylinie{};
            } else if (entitaet == "SEQEND") {
                d.linien.push_back(linie);
                linie = DxfPolylinie{};
            }
            kreis = DxfKreis{};
            text = DxfText{};
            punkt = DxfPunkt{};
            continue;
        }
        const double z = code == 1 || code == 7 || code == 8 || code == 6 ? 0 : Zahl(Gestutzt(wert));
        if (code == 8) {
            linie.ebene = entitaet == "POLYLINE" ? Gestutzt(wert) : linie.ebene;
            kreis.ebene = text.ebene = Gestutzt(wert);
        } else if (code == 10) {
            punkt.x = kreis.mitte.x = text.ort.x = z;
        } else if (code == 20) {
            punkt.y = kreis.mitte.y = text.ort.y = z;
        } else if (code == 40) {
            kreis.radius = text.hoehe = z;
        } else if (code == 41) {
            text.breitenfaktor = z;
        } else if (code == 50) {
            kreis.anfang = text.drehung = z;
        } else if (code == 51) {
            kreis.ende = text.neigung = z;
        } else if (code == 1) {
            text.text = wert;
        }
    }
    return d;
}

} // namespace umbrix::test
