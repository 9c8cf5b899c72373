// Writing the settings and dial data files.
#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/zahltext.h"

#include <charconv>

namespace umbrix {

namespace {

char Jn(bool b) {
    return b ? 'j' : 'n';
}

std::string Ziffer(int n) {
    return std::to_string(n);
}

std::string Flagzeile(const Konfig& k) {
    std::string s;
    s += k.Datumslinienwahl;
    s += k.ZglTakt;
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
    s += k.HoehenTemporallinien ? '2' : (k.Zonenzeit ? '1' : '0');
    s += Jn(k.JuniAussen);
    s += Jn(k.WahreOrtszeit);
    s += Jn(k.Jahresskala);
    s += Jn(k.MitZeitgleichung);
    s += Jn(k.Ortszeitanzeige);
    s += k.StundenTakt;
    s += Jn(k.VertikalErgaenzen);
    s += Jn(k.GanzjahrQuadrant);
    s += Jn(k.MittlereOrtszeit);
    s += Jn(k.Poldreieck);
    s += Jn(k.ZglAn);
    s += Ziffer(k.AchterMarken);
    s += Jn(k.Achterschleife);
    s += Jn(k.ZodiakSkala);
    s += Ziffer(k.Ablenkungsmodus);
    s += Jn(k.MittagHorizontal);
    s += Ziffer(k.Linienbreite);
    s += Jn(k.Vertikalvariante);
    s += Jn(k.BVertikal);
    s += Ziffer(k.HollanderArt);
    s += Ziffer(k.HoehenGesetz);
    s += Ziffer(k.AzimutArt);
    s += Ziffer(k.Datumsskala);
    s += Jn(k.GanzzahligeDauer);
    s += Jn(k.TemporalVerlaengern);
    s += std::to_string(k.BifilarArt);
    return s;
}

std::string Uhrzeile(const Konfig& k) {
    std::string s;
    if (k.Schirmuhr) {
        s = "s";
        s += k.Uhrtyp;
        return s;
    }
    s += k.Uhrtyp;
    switch (k.Uhrtyp) {
    case 'q':
        return s + std::to_string(k.Quadrantart);
    case 'c':
        return "c0";
    case 'm':
        return s + std::to_string(k.HollanderArt);
    case 'z':
        return s + std::to_string(k.Zylinderart);
    default:
        return s;
    }
}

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
        const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), wert);
        farben[n] = (e == std::errc() && p == t.data() + t.size()) ? wert : 0;
    }
    return farben;
}

} // namespace

long FarbeAlsZahl(const Farbe& f) {
    return f.rot | (static_cast<long>(f.gruen) << 8) | (static_cast<long>(f.blau) << 16);
}

Farbe FarbeAusZahl(long wert) {
    return Farbe{static_cast<std::uint8_t>(wert & 0xFF), static_cast<std::uint8_t>((wert >> 8) & 0xFF),
                 static_cast<std::uint8_t>((wert >> 16) & 0xFF)};
}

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
    z.push_back(std::to_string(k.Jahr));
    z.push_back(Str(k.Breite, 10, 6) + ";" + Str(k.BreiteB, 12, 2));
    z.push_back(Str(k.Laenge, 10, 6) + ";" + Str(k.LaengeB, 12, 2));
    z.push_back(Str(k.Zonenmeridian, 12, 2));
    z.push_back(Str(k.Gnomonhoehe, 6, 2) + ";" + Str(k.Zylinderzeiger, 6, 2) + ";" +
                Str(k.Zylinderradius, 8, 2) + ";" + Str(static_cast<double>(k.ZylSkalenlaenge), 7, 0));
    z.push_back(std::to_string(k.ZylZeigerlaenge) + "," + std::to_string(k.HoehenSkala) + "," +
                std::to_string(k.HoehenMonatsskala) + "," + std::to_string(k.HoehenZeigerhoehe) + "," +
                std::to_string(k.Skalierung) + "," + std::to_string(k.QuadrantGroesse) + "," +
                Str(k.Scheibendurchmesser, 6, 1));
    z.push_back(Str(k.Wandabweichung, 11, 6) + ";" + Str(k.WandabweichungB, 10, 6));
    z.push_back(Str(k.Inklination, 11, 6) + ";" + Str(k.Kegelneigung, 10, 6) + ";" +
                Str(k.Kegeloeffnung, 10, 6));
    z.push_back(std::to_string(k.AchterStunde) + ";" + Str(k.DatumslinienZentrum, 6, 1) + ";" +
                Str(k.StundenlinienWinkel, 7, 2) + ";  " + Str(static_cast<double>(k.SawyerArt), 2, 0));
    // One-character fields hold a byte of the file's code page (see the reader).
    z.push_back(Cp1252NachUtf8(Flagzeile(k)));
    z.push_back(Cp1252NachUtf8(Uhrzeile(k)));
    z.push_back(std::to_string(k.StundenVon));
    z.push_back(std::to_string(k.StundenBis));
    z.push_back(std::string(k.Sprache == kEnglisch ? "E" : "D") + Jn(k.Expertenmodus) + Jn(k.KartenOverlay) +
                Jn(k.Grenzen) + Jn(k.Kuestenlinien));
    z.push_back(k.KleinesFenster ? "true" : "false");
    z.push_back(Str(k.Scheibenradius, 11, 6) + ";" + Str(k.Ringdurchmesser, 7, 2) + ";" +
                Str(k.Ringbreite, 7, 2) + ";" + Str(k.Lochposition, 5, 1));
    z.push_back(Str(k.HabermelZeiger, 7, 1) + ";" + Str(static_cast<double>(k.PeauAbstand), 6, 0) + ";" +
                Str(k.PeauKonstante, 9, 4));
    z.push_back(Str(k.LochOffset, 7, 2) + ";" + Str(k.LochOffsetPlus, 7, 2) + ";" +
                Str(k.LochOffsetMinus, 7, 2));
    std::string bifilar;
    for (const auto* p : {&k.BifiP1, &k.BifiP2, &k.BifiP3, &k.BifiP4}) {
        for (double v : *p) {
            bifilar += Str(v, 5, 1) + ";";
        }
    }
    z.push_back(bifilar);

    z.push_back("[Farben]");
    for (long f : farben) {
        z.push_back(std::to_string(f));
    }

    z.push_back("[Zeiten]");
    for (int wert : {k.ZglVon, k.ZglBis, k.BabylonVon, k.BabylonBis, k.ItalienVon, k.ItalienBis,
                     k.TemporalVon, k.TemporalBis, k.HoeheVon, k.HoeheBis, k.ZylStundeVon, k.ZylStundeBis,
                     k.HoehenTemporalVon, k.HoehenTemporalBis}) {
        z.push_back(std::to_string(wert));
    }
    z.push_back(Cp1252NachUtf8(Ziffer(k.BabylonTakt) + Ziffer(k.ItalienTakt) + Ziffer(k.TemporalTakt) +
                               Ziffer(k.HoeheTakt) + k.ZylStundenTakt + Ziffer(k.HoehenTemporalTakt)));

    z.push_back("[Datumslinien]");
    for (const std::string& d : k.EigeneDatumslinien) {
        if (DatumPruefen(d, k.Jahr, k.Sprache, rueckfragen)) {
            z.push_back(d);
        }
    }
    return z;
}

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
    return ZeilenSpeichernMitMeldung(EinstellungenAufbauen(k, false, pfad, rueckfragen), pfad, k.Sprache,
                                     rueckfragen);
}

} // namespace umbrix
