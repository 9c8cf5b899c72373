// Writing the settings and dial data files.
#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "config/uhrart.h"
#include "lang/meldungen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace umbrix {

namespace {

// The writer keeps every value within what the reader accepts, so that no record, however it was
// filled, gives a file that does not read back: a value outside is written as the nearest one
// inside, a non-number as `ersatz`. Values the reader takes as they are stay within +-1e9.
constexpr double kFrei = 1e9;

// A NaN fails every comparison, so std::clamp would hand it back unchanged; it is caught first and
// replaced by `ersatz`. Infinities clamp to the nearer bound. Example: Begrenzt(200, -180, 180,
// -15) gives 180, and Begrenzt(NaN, -180, 180, -15) gives -15.
double Begrenzt(double x, double min, double max, double ersatz) {
    return std::isnan(x) ? ersatz : std::clamp(x, min, max);
}

// Applies the ±kFrei window described above; Frei(5e12, 35) gives 1e9.
double Frei(double x, double ersatz) {
    return Begrenzt(x, -kFrei, kFrei, ersatz);
}

// Flags are written as 'j' for true and 'n' for false, one character each.
char Jn(bool b) {
    return b ? 'j' : 'n';
}

// One digit 0..`max`.
char Ziffer(int n, int max = 9) {
    // An out-of-range number takes the nearest digit, so each field keeps exactly one character:
    // Ziffer(7, 5) gives '5' and Ziffer(-3) gives '0'.
    return static_cast<char>('0' + std::clamp(n, 0, max));
}

// A one-character choice "0".."max"; anything else is written as "0", the reader's own fallback.
char Wahl(char c, char max) {
    // Example: Wahl('4', '3') and Wahl('x', '3') both give '0', while Wahl('2', '3') gives '2'.
    return c >= '0' && c <= max ? c : '0';
}

// Used for the cylinder hour step in the step line, so a line-break character cannot split that
// line in two.
bool Zeilenende(char c) {
    return c == '\r' || c == '\n';
}

// A date line in one line of the file.
std::string Einzeilig(std::string s) {
    // Every control byte, including tab, carriage return and line feed, becomes a space, so one
    // entry can never turn into several lines when read back. Bytes of 0x80 and above compare as
    // unsigned here and stay as they are.
    for (char& c : s) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return s;
}

// The reader takes each option from a fixed character position, so the order of these calls is the
// file format. Moving or dropping one call shifts every later option.
std::string Flagzeile(const Konfig& k) {
    std::string s;
    s += Wahl(k.Datumslinienwahl, '3');
    s += Wahl(k.ZglTakt, '6');
    s += Jn(k.BisPolstabfuss);
    s += Jn(k.SawyerGerade);
    s += Jn(k.StundenAn);
    s += Jn(k.Achterschleife);
    s += Jn(k.BabylonAn);
    s += Jn(k.ItalienAn);
    s += Jn(k.HoeheAn);
    s += Jn(k.TemporalAn);
    s += Jn(k.QuadrantGespiegelt);
    s += Jn(k.QuadrantZeitgleichung);
    // This position holds a three-way choice: '2' when HoehenTemporallinien is set, whatever
    // Zonenzeit is; otherwise '1' or '0' from Zonenzeit.
    s += k.HoehenTemporallinien ? '2' : (k.Zonenzeit ? '1' : '0');
    s += Jn(k.JuniAussen);
    s += Jn(k.WahreOrtszeit);
    s += Jn(k.Jahresskala);
    s += Jn(k.MitZeitgleichung);
    s += Jn(k.Ortszeitanzeige);
    s += Wahl(k.StundenTakt, '5');
    s += Jn(k.VertikalErgaenzen);
    s += Jn(k.GanzjahrQuadrant);
    s += Jn(k.MittlereOrtszeit);
    s += Jn(k.Poldreieck);
    s += Jn(k.ZglAn);
    s += Ziffer(k.AchterMarken, 5);
    s += Jn(k.Achterschleife);
    s += Jn(k.ZodiakSkala);
    s += Ziffer(k.Ablenkungsmodus, 2);
    s += Jn(k.MittagHorizontal);
    s += Ziffer(k.Linienbreite);
    s += Jn(k.Vertikalvariante);
    s += Jn(k.BVertikal);
    s += Ziffer(k.HollanderArt, 8);
    s += Ziffer(k.HoehenGesetz, 3);
    s += Ziffer(k.AzimutArt, 1);
    s += Ziffer(k.Datumsskala, 2);
    s += Jn(k.GanzzahligeDauer);
    s += Jn(k.TemporalVerlaengern);
    // BifilarArt is written in full and can take more than one character; because it stands last,
    // it shifts no other position.
    s += std::to_string(k.BifilarArt);
    return s;
}

// Starts from the record's pen colours 1..12 and keeps them when the file is absent, unreadable
// (which is also reported) or has no "[Farben]" line. Otherwise the twelve lines after the marker
// replace them.
std::vector<long> GespeicherteFarben(const Konfig& k, const std::filesystem::path& einstellungsdatei,
                                     Rueckfragen& rueckfragen) {
    std::vector<long> farben;
    for (int n = 1; n <= 12; ++n) {
        farben.push_back(FarbeAlsZahl(k.Stiftfarben[static_cast<std::size_t>(n)]));
    }
    std::error_code ec;
    if (!std::filesystem::exists(einstellungsdatei, ec)) {
        return farben;
    }
    const auto zeilen = ZeilenLesen(einstellungsdatei);
    if (!zeilen) {
        rueckfragen.Hinweis(Titel::Information, "Ursprüngliche Farbeinstellung nicht gefunden!",
                            Symbol::Frage);
        return farben;
    }
    std::size_t i = 0;
    // The scan stops on the last line, so `i` may end there without a match; the test below tells
    // a marker on that line apart from a missing one.
    while (i + 1 < zeilen->size() && (*zeilen)[i] != "[Farben]") {
        ++i;
    }
    if (i >= zeilen->size() || (*zeilen)[i] != "[Farben]") {
        return farben;
    }
    for (std::size_t n = 0; n < 12; ++n) {
        const std::size_t z = i + 1 + n;
        if (z >= zeilen->size()) {
            farben[n] = 255;
            continue;
        }
        const std::string& t = (*zeilen)[z];
        long wert = 0;
        // Only a line that is wholly an integer counts: "255" is taken, while "255 " or "abc" give
        // 0.
        const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), wert);
        farben[n] = (e == std::errc() && p == t.data() + t.size()) ? wert : 0;
    }
    return farben;
}

} // namespace

// Packs red into the low byte, then green, then blue. Example: red 0x10, green 0x20 and blue 0x30
// give 0x302010, written as 3153936.
long FarbeAlsZahl(const Farbe& f) {
    return f.rot | (static_cast<long>(f.gruen) << 8) | (static_cast<long>(f.blau) << 16);
}

// The inverse of FarbeAlsZahl. Bits above the 24th are dropped, so 0x1302010 gives the same colour
// as 0x302010.
Farbe FarbeAusZahl(long wert) {
    return Farbe{static_cast<std::uint8_t>(wert & 0xFF), static_cast<std::uint8_t>((wert >> 8) & 0xFF),
                 static_cast<std::uint8_t>((wert >> 16) & 0xFF)};
}

// Returns the whole settings file as lines in the reader's order: fixed value lines first, then
// the "[Farben]", "[Zeiten]" and "[Datumslinien]" sections, with the date lines last. With
// `gespeicherteFarbenBehalten`, the colour section is copied from the existing file, so the
// record's pen colours do not reach disk.
std::vector<std::string> EinstellungenAufbauen(const Konfig& k, bool gespeicherteFarbenBehalten,
                                               const std::filesystem::path& einstellungsdatei,
                                               Rueckfragen& rueckfragen) {
    std::vector<long> farben;
    if (gespeicherteFarbenBehalten) {
        farben = GespeicherteFarben(k, einstellungsdatei, rueckfragen);
    } else {
        for (int n = 1; n <= 12; ++n) {
            farben.push_back(FarbeAlsZahl(k.Stiftfarben[static_cast<std::size_t>(n)]));
        }
    }

    std::vector<std::string> z;
    z.push_back(std::to_string(std::clamp(k.Jahr, -999999, 999999)));
    // A NaN latitude or longitude falls back to the value given here, and an out-of-range one is
    // clamped, so 95 is written as 90.
    z.push_back(Str(Begrenzt(k.Breite, -90, 90, 47.251315), 10, 6) + ";" +
                Str(Begrenzt(k.BreiteB, -90, 90, 47.25), 12, 2));
    z.push_back(Str(Begrenzt(k.Laenge, -180, 180, -9.590825), 10, 6) + ";" +
                Str(Begrenzt(k.LaengeB, -180, 180, -15), 12, 2));
    z.push_back(Str(Begrenzt(k.Zonenmeridian, -180, 180, -15), 12, 2));
    z.push_back(Str(Frei(k.Gnomonhoehe, 35), 6, 2) + ";" + Str(Frei(k.Zylinderzeiger, 51), 6, 2) + ";" +
                Str(Frei(k.Zylinderradius, 250), 8, 2) + ";" +
                Str(static_cast<double>(k.ZylSkalenlaenge), 7, 0));
    z.push_back(std::to_string(k.ZylZeigerlaenge) + "," + std::to_string(k.HoehenSkala) + "," +
                std::to_string(k.HoehenMonatsskala) + "," + std::to_string(k.HoehenZeigerhoehe) + "," +
                std::to_string(k.Skalierung) + "," + std::to_string(k.QuadrantGroesse) + "," +
                Str(Frei(k.Scheibendurchmesser, 200), 6, 1));
    z.push_back(Str(Begrenzt(k.Wandabweichung, -180, 180, -11.7), 11, 6) + ";" +
                Str(Begrenzt(k.WandabweichungB, -180, 180, 78.3), 10, 6));
    // Kegelneigung has only a lower bound of 1 here, so 0.5 is written as 1 while any large value
    // up to kFrei stays.
    z.push_back(Str(Frei(k.Inklination, 25.4589), 11, 6) + ";" +
                Str(Begrenzt(k.Kegelneigung, 1, kFrei, 47), 10, 6) + ";" +
                Str(Begrenzt(k.Kegeloeffnung, 1, 86, 12), 10, 6));
    z.push_back(std::to_string(k.AchterStunde) + ";" +
                Str(Begrenzt(k.DatumslinienZentrum, 0, 900, 90), 6, 1) + ";" +
                Str(Begrenzt(k.StundenlinienWinkel, 0.5, 15, 5), 7, 2) + ";  " +
                Str(static_cast<double>(std::clamp(k.SawyerArt, 0, 4)), 2, 0));
    // One-character fields hold a byte of the file's code page (see the reader).
    z.push_back(Cp1252NachUtf8(Flagzeile(k)));
    z.push_back(Cp1252NachUtf8(Uhrzeile(k)));
    z.push_back(std::to_string(std::clamp(k.StundenVon, 0, 24)));
    z.push_back(std::to_string(std::clamp(k.StundenBis, 0, 24)));
    z.push_back(std::string(k.Sprache == kEnglisch ? "E" : "D") + Jn(k.Expertenmodus) + Jn(k.KartenOverlay) +
                Jn(k.Grenzen) + Jn(k.Kuestenlinien));
    z.push_back(k.KleinesFenster ? "true" : "false");
    // Only the first value of line 15 keeps a minus sign when read.
    z.push_back(Str(Frei(k.Scheibenradius, 0.35), 11, 6) + ";" +
                Str(Begrenzt(k.Ringdurchmesser, 0, 300, 150), 7, 2) + ";" +
                Str(Begrenzt(k.Ringbreite, 0, kFrei, 80), 7, 2) + ";" +
                Str(Begrenzt(k.Lochposition, 0, 90, 30), 5, 1));
    // PeauAbstand is only raised to at least 10; no upper bound applies here.
    z.push_back(Str(Begrenzt(k.HabermelZeiger, 1, kFrei, 2), 7, 1) + ";" +
                Str(static_cast<double>(std::max(k.PeauAbstand, 10)), 6, 0) + ";" +
                Str(Begrenzt(k.PeauKonstante, -2.1, 2.1, -0.8749), 9, 4));
    z.push_back(Str(Begrenzt(k.LochOffset, -23.44, 23.44, 0), 7, 2) + ";" +
                Str(Begrenzt(k.LochOffsetPlus, 0, kFrei, 0), 7, 2) + ";" +
                Str(Begrenzt(k.LochOffsetMinus, -kFrei, 0, 0), 7, 2));
    // Every value of the four lists gets its own ";" terminator, so the line ends with ";". With
    // all lists empty it is an empty line, still pushed so that the section markers follow at
    // their place.
    std::string bifilar;
    for (const auto* p : {&k.BifiP1, &k.BifiP2, &k.BifiP3, &k.BifiP4}) {
        for (double v : *p) {
            bifilar += Str(Begrenzt(v, -500, 500, 0), 5, 1) + ";";
        }
    }
    z.push_back(bifilar);

    z.push_back("[Farben]");
    for (long f : farben) {
        z.push_back(std::to_string(f));
    }

    z.push_back("[Zeiten]");
    // Each hour or height value paired with its allowed range: temporal hours run to 12, heights
    // from 10 to 90, the others 0..24. The order of this table is the order of the lines.
    const struct {
        int wert, von, bis;
    } zeiten[] = {
        {k.ZglVon, 0, 24},
        {k.ZglBis, 0, 24},
        {k.BabylonVon, 0, 24},
        {k.BabylonBis, 0, 24},
        {k.ItalienVon, 0, 24},
        {k.ItalienBis, 0, 24},
        {k.TemporalVon, 0, 12},
        {k.TemporalBis, 0, 12},
        {k.HoeheVon, 10, 90},
        {k.HoeheBis, 10, 90},
        {k.ZylStundeVon, 0, 24},
        {k.ZylStundeBis, 0, 24},
        {k.HoehenTemporalVon, 0, 12},
        {k.HoehenTemporalBis, 0, 12},
    };
    for (const auto& [wert, von, bis] : zeiten) {
        z.push_back(std::to_string(std::clamp(wert, von, bis)));
    }
    // Writes the six step characters as one line. ZylStundenTakt is written as given unless it is
    // a line-break character, which becomes '0'.
    z.push_back(Cp1252NachUtf8(
        std::string{Ziffer(k.BabylonTakt), Ziffer(k.ItalienTakt), Ziffer(k.TemporalTakt), Ziffer(k.HoeheTakt),
                    (Zeilenende(k.ZylStundenTakt) ? '0' : k.ZylStundenTakt), Ziffer(k.HoehenTemporalTakt)}));

    z.push_back("[Datumslinien]");
    for (const std::string& d : k.EigeneDatumslinien) {
        // Entries that DatumPruefen rejects for k.Jahr are left out; the accepted ones are
        // flattened to one line each.
        if (DatumPruefen(d, k.Jahr, k.Sprache, rueckfragen)) {
            z.push_back(Einzeilig(d));
        }
    }
    return z;
}

// Writes the lines and reports success with the path, or failure with the path and the reason
// ZeilenSchreiben gave. The return value is the write result.
bool ZeilenSpeichernMitMeldung(const std::vector<std::string>& zeilen, const std::filesystem::path& pfad,
                               int sprache, Rueckfragen& rueckfragen) {
    std::string grund;
    if (ZeilenSchreiben(pfad, zeilen, &grund)) {
        rueckfragen.Hinweis(Titel::Information, pfad.string() + "  " + std::string(Meldung(58, sprache)),
                            Symbol::Information);
        return true;
    }
    rueckfragen.Hinweis(Titel::Fehler,
                        pfad.string() + " :\n" + std::string(Meldung(18, sprache)) + "\n" + grund,
                        Symbol::Fehler);
    return false;
}

bool EinstellungenSpeichern(const Konfig& k, const std::filesystem::path& pfad, Rueckfragen& rueckfragen) {
    // Passes false, so the record's current pen colours are written rather than those already in
    // the file.
    return ZeilenSpeichernMitMeldung(EinstellungenAufbauen(k, false, pfad, rueckfragen), pfad, k.Sprache,
                                     rueckfragen);
}

} // namespace umbrix
