#include "config/konfig_felder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace umbrix {

namespace {

#define UMBRIX_FELD(name)                                                                                    \
    KonfigFeld {                                                                                             \
#name, &Konfig::name                                                                                 \
    }

// One line per field, in the order of the record. Left out on purpose: DatumslinienAnzahl counts the
// entries of the date-line table, which every construction rebuilds, and a value beyond the table would
// only do harm; the bifilar thread ends BifiP1..BifiP4 are points, not single values.
constexpr std::array kFelder{
    UMBRIX_FELD(Breite),
    UMBRIX_FELD(Laenge),
    UMBRIX_FELD(Zonenmeridian),
    UMBRIX_FELD(Jahr),
    UMBRIX_FELD(Sprache),
    UMBRIX_FELD(SchiefeUngerundet),
    UMBRIX_FELD(Ekliptikschiefe),
    UMBRIX_FELD(Uhrtyp),
    UMBRIX_FELD(Schirmuhr),
    KonfigFeld{"Wandabweichung", DoubleMitSetzer{&Konfig::Wandabweichung, &SetzeWandabweichung}},
    UMBRIX_FELD(Inklination),
    UMBRIX_FELD(Gnomonhoehe),
    UMBRIX_FELD(Scheibenradius),
    UMBRIX_FELD(StundenAn),
    UMBRIX_FELD(StundenVon),
    UMBRIX_FELD(StundenBis),
    UMBRIX_FELD(StundenTakt),
    UMBRIX_FELD(ZglAn),
    UMBRIX_FELD(ZglVon),
    UMBRIX_FELD(ZglBis),
    UMBRIX_FELD(ZglTakt),
    UMBRIX_FELD(TemporalAn),
    UMBRIX_FELD(TemporalVon),
    UMBRIX_FELD(TemporalBis),
    UMBRIX_FELD(TemporalTakt),
    UMBRIX_FELD(BabylonAn),
    UMBRIX_FELD(BabylonVon),
    UMBRIX_FELD(BabylonBis),
    UMBRIX_FELD(BabylonTakt),
    UMBRIX_FELD(ItalienAn),
    UMBRIX_FELD(ItalienVon),
    UMBRIX_FELD(ItalienBis),
    UMBRIX_FELD(ItalienTakt),
    UMBRIX_FELD(HoeheAn),
    UMBRIX_FELD(HoeheVon),
    UMBRIX_FELD(HoeheBis),
    UMBRIX_FELD(HoeheTakt),
    UMBRIX_FELD(WahreOrtszeit),
    UMBRIX_FELD(MittlereOrtszeit),
    UMBRIX_FELD(Achterschleife),
    UMBRIX_FELD(AchterStunde),
    UMBRIX_FELD(AchterMarken),
    UMBRIX_FELD(TemporalVerlaengern),
    UMBRIX_FELD(BisPolstabfuss),
    UMBRIX_FELD(Poldreieck),
    UMBRIX_FELD(GanzzahligeDauer),
    UMBRIX_FELD(Datumslinienwahl),
    UMBRIX_FELD(FussX),
    UMBRIX_FELD(FussY),
    UMBRIX_FELD(TextX),
    UMBRIX_FELD(TextY),
    UMBRIX_FELD(Zoom),
    UMBRIX_FELD(FormatA3),
    UMBRIX_FELD(HpglAusgabe),
    UMBRIX_FELD(Gitter),
    UMBRIX_FELD(TabelleAusgeben),
    UMBRIX_FELD(Linienbreite),
    UMBRIX_FELD(Stiftbreite),
    UMBRIX_FELD(Titel),
    UMBRIX_FELD(HpglDateiname),
    UMBRIX_FELD(Expertenmodus),
    UMBRIX_FELD(KartenOverlay),
    UMBRIX_FELD(Grenzen),
    UMBRIX_FELD(Kuestenlinien),
    UMBRIX_FELD(KleinesFenster),
    UMBRIX_FELD(FarbLegendenStart),
    UMBRIX_FELD(BreiteB),
    UMBRIX_FELD(LaengeB),
    UMBRIX_FELD(WandabweichungB),
    UMBRIX_FELD(Zylinderzeiger),
    UMBRIX_FELD(Zylinderradius),
    UMBRIX_FELD(ZylSkalenlaenge),
    UMBRIX_FELD(ZylZeigerlaenge),
    UMBRIX_FELD(HoehenSkala),
    UMBRIX_FELD(HoehenMonatsskala),
    UMBRIX_FELD(HoehenZeigerhoehe),
    UMBRIX_FELD(Skalierung),
    UMBRIX_FELD(QuadrantGroesse),
    UMBRIX_FELD(Scheibendurchmesser),
    UMBRIX_FELD(Zylinderart),
    UMBRIX_FELD(Quadrantart),
    UMBRIX_FELD(ZylStundeVon),
    UMBRIX_FELD(ZylStundeBis),
    UMBRIX_FELD(ZylStundenTakt),
    UMBRIX_FELD(HoehenTemporalVon),
    UMBRIX_FELD(HoehenTemporalBis),
    UMBRIX_FELD(HoehenTemporalTakt),
    UMBRIX_FELD(Kegelneigung),
    UMBRIX_FELD(Kegeloeffnung),
    UMBRIX_FELD(HollanderArt),
    UMBRIX_FELD(Vertikalvariante),
    UMBRIX_FELD(BVertikal),
    UMBRIX_FELD(DatumslinienZentrum),
    UMBRIX_FELD(StundenlinienWinkel),
    UMBRIX_FELD(SawyerArt),
    UMBRIX_FELD(SawyerGerade),
    UMBRIX_FELD(PeauAbstand),
    UMBRIX_FELD(PeauKonstante),
    UMBRIX_FELD(Ringdurchmesser),
    UMBRIX_FELD(Ringbreite),
    UMBRIX_FELD(Lochposition),
    UMBRIX_FELD(LochOffset),
    UMBRIX_FELD(LochOffsetPlus),
    UMBRIX_FELD(LochOffsetMinus),
    UMBRIX_FELD(Ablenkungsmodus),
    UMBRIX_FELD(MittagHorizontal),
    UMBRIX_FELD(HabermelZeiger),
    UMBRIX_FELD(QuadrantGespiegelt),
    UMBRIX_FELD(QuadrantZeitgleichung),
    UMBRIX_FELD(Ortszeitanzeige),
    UMBRIX_FELD(Zonenzeit),
    UMBRIX_FELD(HoehenTemporallinien),
    UMBRIX_FELD(JuniAussen),
    UMBRIX_FELD(Jahresskala),
    UMBRIX_FELD(MitZeitgleichung),
    UMBRIX_FELD(VertikalErgaenzen),
    UMBRIX_FELD(GanzjahrQuadrant),
    UMBRIX_FELD(ZodiakSkala),
    UMBRIX_FELD(HoehenGesetz),
    UMBRIX_FELD(AzimutArt),
    UMBRIX_FELD(Datumsskala),
    UMBRIX_FELD(BifilarArt),
    UMBRIX_FELD(KlassischMichnik),
    UMBRIX_FELD(MaxSchattenlaenge),
    UMBRIX_FELD(Beobachterabstand),
    UMBRIX_FELD(Grundplatte),
};

#undef UMBRIX_FELD

std::string Unpassend(std::string_view name, std::string_view wert, std::string_view erwartet) {
    std::string s = "bad value for ";
    s += name;
    s += " (";
    s += erwartet;
    s += " expected): \"";
    s += wert;
    s += '"';
    return s;
}

// Whole text must be the number; from_chars knows no locale, so the decimal separator is always a point.
template <typename T>
std::optional<T> ZahlLesen(std::string_view text) {
    T wert{};
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || ec != std::errc{} || p != ende) {
        return std::nullopt;
    }
    return wert;
}

std::optional<double> EndlicheZahlLesen(std::string_view text) {
    const auto wert = ZahlLesen<double>(text);
    if (!wert || !std::isfinite(*wert)) {
        return std::nullopt;
    }
    return wert;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return klein(x) == klein(y);
    });
}

std::optional<bool> WahrheitswertLesen(std::string_view text) {
    for (std::string_view ja : {"j", "true", "1"}) {
        if (GleichOhneGross(text, ja)) {
            return true;
        }
    }
    for (std::string_view nein : {"n", "false", "0"}) {
        if (GleichOhneGross(text, nein)) {
            return false;
        }
    }
    return std::nullopt;
}

template <class... Fs>
struct Ueberladen : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without deduction of aggregate templates (clang before 17).
template <class... Fs>
Ueberladen(Fs...) -> Ueberladen<Fs...>;

} // namespace

std::span<const KonfigFeld> KonfigFelder() {
    return kFelder;
}

const KonfigFeld* FeldSuchen(std::string_view name) {
    const auto it = std::ranges::find(kFelder, name, &KonfigFeld::name);
    return it == kFelder.end() ? nullptr : &*it;
}

std::optional<std::string> FeldSetzen(Konfig& k, std::string_view name, std::string_view wert) {
    const KonfigFeld* feld = FeldSuchen(name);
    if (feld == nullptr) {
        return "unknown field: \"" + std::string(name) + '"';
    }
    return std::visit(Ueberladen{
                          [&](double Konfig::*z) -> std::optional<std::string> {
                              const auto d = EndlicheZahlLesen(wert);
                              if (!d) {
                                  return Unpassend(name, wert, "finite number");
                              }
                              k.*z = *d;
                              return std::nullopt;
                          },
                          [&](DoubleMitSetzer z) -> std::optional<std::string> {
                              const auto d = EndlicheZahlLesen(wert);
                              if (!d) {
                                  return Unpassend(name, wert, "finite number");
                              }
                              z.setzen(k, *d);
                              return std::nullopt;
                          },
                          [&](int Konfig::*z) -> std::optional<std::string> {
                              const auto i = ZahlLesen<int>(wert);
                              if (!i) {
                                  return Unpassend(name, wert, "whole number");
                              }
                              k.*z = *i;
                              return std::nullopt;
                          },
                          [&](bool Konfig::*z) -> std::optional<std::string> {
                              const auto b = WahrheitswertLesen(wert);
                              if (!b) {
                                  return Unpassend(name, wert, "j/n/true/false/1/0");
                              }
                              k.*z = *b;
                              return std::nullopt;
                          },
                          [&](char Konfig::*z) -> std::optional<std::string> {
                              if (wert.size() != 1) {
                                  return Unpassend(name, wert, "one character");
                              }
                              k.*z = wert.front();
                              return std::nullopt;
                          },
                          [&](std::string Konfig::*z) -> std::optional<std::string> {
                              k.*z = std::string(wert);
                              return std::nullopt;
                          },
                      },
                      feld->zeiger);
}

} // namespace umbrix
