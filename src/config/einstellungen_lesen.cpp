// Reading the settings and dial data files: a positional walk over the lines.
#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "config/uhrart.h"
#include "lang/meldungen.h"
#include "lang/sammelmeldung.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace umbrix {

namespace {

// Marks a value that did not parse. Every comparison with NaN is false, so range checks written as
// !(x within limits) catch it too.
constexpr double kKeineZahl = std::numeric_limits<double>::quiet_NaN();

// Strips only blanks, not tabs.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

// Takes only a plain fixed-point number that fills the whole view, with no '+', blanks or
// exponent. Empty or partial input such as "1.2.3" gives kKeineZahl.
double Zahl(std::string_view s) {
    double wert = 0;
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), wert, std::chars_format::fixed);
    return (!s.empty() && e == std::errc() && p == s.data() + s.size()) ? wert : kKeineZahl;
}

// Decimal integer after trimming blanks. A value beyond long's range, a '+' sign or trailing text
// gives nothing.
std::optional<long> Ganzzahl(std::string_view s) {
    s = Getrimmt(s);
    long wert = 0;
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (s.empty() || e != std::errc() || p != s.data() + s.size()) {
        return std::nullopt;
    }
    return wert;
}

// True for a whole number below 2e9 in magnitude, so a later cast to int cannot overflow; NaN
// fails.
bool IstGanz(double x) {
    return std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 2e9;
}

bool Zahlzeichen(char c) {
    return c == '-' || c == '.' || (c >= '0' && c <= '9');
}

// The reader of the numeric header lines: separators are blanks, commas and semicolons, a value is
// the longest run of "-", "." and digits.
class Tokenleser {
public:
    // Leading separators are skipped at once, so Uebrig tells whether any value is left. Any
    // character other than a number character or separator stops the reader. Naechster then
    // returns an empty NaN run without moving, and every later call returns the same. Example:
    // "12.5, -3;x" gives 12.5, then -3, then an empty run whose rest is "x".
    explicit Tokenleser(std::string_view zeile) : z_(zeile) { Ueberspringen(); }

    bool Uebrig() const { return pos_ < z_.size(); }

    struct Wert {
        double zahl;
        std::string text; // the run itself
        std::string rest; // from the value to the end of the line
    };

    Wert Naechster() {
        const std::size_t anfang = pos_;
        while (pos_ < z_.size() && Zahlzeichen(z_[pos_])) {
            ++pos_;
        }
        // rest lets a warning quote the whole remainder of the line. zahl is NaN when the run is
        // not a single number, such as "1-2".
        Wert w{kKeineZahl, std::string(z_.substr(anfang, pos_ - anfang)), std::string(z_.substr(anfang))};
        w.zahl = Zahl(w.text);
        Ueberspringen();
        return w;
    }

private:
    void Ueberspringen() {
        while (pos_ < z_.size() && (z_[pos_] == ' ' || z_[pos_] == ',' || z_[pos_] == ';')) {
            ++pos_;
        }
    }
    std::string_view z_;
    std::size_t pos_ = 0;
};

// Each handler writes straight into the record, so values read before a failing field stay stored.
class Leser {
public:
    Leser(Konfig& k, Rueckfragen& rf) : k_(k), rf_(rf) {}

    // Each returns false when a faulty value ends the walk (its fallback is stored).
    bool Kopfzeile(int i, const std::string& z);
    bool Farbzeile(int n, const std::string& z);
    bool Zeitzeile(int n, const std::string& z);

private:
    // A warning only informs: it never ends the walk by itself.
    void Warnung(const std::string& text) {
        // A line of megabytes is quoted cut.
        rf_.Hinweis(Titel::Fehler, Gekuerzt(text, Sammelmeldung::kZeichen) + " : INI-Datei ist fehlerhaft!",
                    Symbol::Frage);
    }
    void WarnungRest(int i, const Tokenleser::Wert& w) {
        Warnung("Line " + std::to_string(i) + ":" + w.rest);
    }
    void WarnungWert(int i, const Tokenleser::Wert& w) {
        Warnung("In Line " + std::to_string(i) + ":" + w.text);
    }
    void WarnungNummer(int i, int k) { Warnung("Line " + std::to_string(i + 1) + "/" + std::to_string(k)); }

    bool Betragszeile(const std::string& z, double grenze, double ersatz, double& a, double& b);
    bool Zeile4(const std::string& z);
    bool Zeile5(const std::string& z);
    bool Zeile7(int i, const std::string& z);
    bool Zeile8(int i, const std::string& z);
    bool Flagzeile(const std::string& z);
    void Uhrzeile(const std::string& z);
    void Zeile13(const std::string& z);
    void Zeile15(int i, const std::string& z);
    void Zeile16(int i, const std::string& z);
    bool Zeile17(int i, const std::string& z);
    bool Zeile18(int i, const std::string& z);

    Konfig& k_;
    Rueckfragen& rf_;
};

// Lines 1, 2, 3 and 6: values whose magnitude may not exceed `grenze`.
bool Leser::Betragszeile(const std::string& z, double grenze, double ersatz, double& a, double& b) {
    // Reads up to two values; a value missing from the line leaves its field unchanged. The first
    // NaN, or magnitude above grenze, stores ersatz in that field only and ends the line. Example:
    // "47.3 100" with grenze 90 gives 47.3 and 47.25 and returns false.
    Tokenleser t(z);
    for (double* feld : {&a, &b}) {
        if (!t.Uebrig()) {
            break;
        }
        const double x = t.Naechster().zahl;
        if (!(std::fabs(x) <= grenze)) {
            *feld = ersatz;
            return false;
        }
        *feld = x;
    }
    return true;
}

bool Leser::Zeile4(const std::string& z) {
    Tokenleser t(z);
    // ZylSkalenlaenge is an int, so it is read through a double seeded with its current value.
    double zyl = k_.ZylSkalenlaenge;
    struct {
        double* feld;
        double ersatz;
    } const felder[] = {
        {&k_.Gnomonhoehe, 35}, {&k_.Zylinderzeiger, 40}, {&k_.Zylinderradius, 250}, {&zyl, 270}};
    bool gut = true;
    for (const auto& f : felder) {
        if (!t.Uebrig()) {
            break;
        }
        const double x = t.Naechster().zahl;
        // Only a non-number fails here; these four values have no range.
        if (std::isnan(x)) {
            *f.feld = f.ersatz;
            gut = false;
            break;
        }
        *f.feld = x;
    }
    // Clamped to ±2e9 so lround cannot overflow the int. "270.6" gives 271, and a failed value
    // gives the fallback 270.
    k_.ZylSkalenlaenge = static_cast<int>(std::lround(std::fmin(std::fmax(zyl, -2e9), 2e9)));
    return gut;
}

bool Leser::Zeile5(const std::string& z) {
    int* const felder[] = {&k_.ZylZeigerlaenge,   &k_.HoehenSkala, &k_.HoehenMonatsskala,
                           &k_.HoehenZeigerhoehe, &k_.Skalierung,  &k_.QuadrantGroesse};
    constexpr int kErsatz[] = {70, 170, 150, 150, 150, 150};
    // An item ends at a comma, or at a semicolon only when no comma remains. So "1;2,3" makes
    // "1;2" one item, which then takes its fallback.
    std::string_view rest(z);
    for (int n = 0; n < 6; ++n) {
        std::size_t ende = rest.find(',');
        if (ende == std::string_view::npos) {
            ende = rest.find(';');
        }
        const std::string_view item = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view{} : rest.substr(ende + 1);
        // An empty item, as in "70,,150", keeps its field. A bad or int-overflowing integer takes
        // its kErsatz fallback without failing the line.
        if (Getrimmt(item).empty()) {
            continue;
        }
        const auto wert = Ganzzahl(item);
        *felder[n] =
            (wert && *wert >= std::numeric_limits<int>::min() && *wert <= std::numeric_limits<int>::max())
                ? static_cast<int>(*wert)
                : kErsatz[n];
    }
    // Whatever follows the sixth item is Scheibendurchmesser: "70,170,150,150,150,150,210.5"
    // stores 210.5. With only six items the rest is empty and the diameter is kept.
    if (Getrimmt(rest).empty()) {
        return true;
    }
    const double x = Zahl(Getrimmt(rest));
    if (std::isnan(x)) {
        k_.Scheibendurchmesser = 200;
        return false;
    }
    k_.Scheibendurchmesser = x;
    return true;
}

bool Leser::Zeile7(int i, const std::string& z) {
    Tokenleser t(z);
    if (!t.Uebrig()) {
        return true;
    }
    const double inklination = t.Naechster().zahl;
    if (!std::isnan(inklination)) {
        k_.Inklination = inklination; // a non-number would poison every construction: keep the old value
    }
    if (!t.Uebrig()) {
        return true;
    }
    const Tokenleser::Wert neigung = t.Naechster();
    // A slope below 1, or NaN, takes Breite raised by 180 when negative (-33.9 gives 146.1). The
    // warning quotes the rest of the line.
    if (!(neigung.zahl >= 1)) {
        k_.Kegelneigung = k_.Breite + (k_.Breite < 0 ? 180 : 0);
        WarnungRest(i, neigung);
        return false;
    }
    k_.Kegelneigung = neigung.zahl;
    if (!t.Uebrig()) {
        return true;
    }
    const Tokenleser::Wert oeffnung = t.Naechster();
    // The fallback is half the slope just stored: 60 gives 30.
    if (!(oeffnung.zahl >= 1 && oeffnung.zahl <= 86)) {
        k_.Kegeloeffnung = k_.Kegelneigung / 2;
        WarnungWert(i, oeffnung);
        return false;
    }
    k_.Kegeloeffnung = oeffnung.zahl;
    return true;
}

bool Leser::Zeile8(int i, const std::string& z) {
    Tokenleser t(z);
    if (!t.Uebrig()) {
        return true;
    }
    const double stunde = t.Naechster().zahl;
    // A non-integer hour falls back to 12 without failing the line.
    k_.AchterStunde = IstGanz(stunde) ? static_cast<int>(stunde) : 12;
    if (!t.Uebrig()) {
        return true;
    }
    const Tokenleser::Wert zentrum = t.Naechster();
    // Each later field is range-checked. A failure stores its fallback, warns, and leaves the
    // fields after it unread.
    if (!(zentrum.zahl >= 0 && zentrum.zahl <= 900)) {
        k_.DatumslinienZentrum = 90;
        WarnungRest(i, zentrum);
        return false;
    }
    k_.DatumslinienZentrum = zentrum.zahl;
    if (!t.Uebrig()) {
        return true;
    }
    const Tokenleser::Wert winkel = t.Naechster();
    // The parameter page takes 0.5 .. 15 degrees; a file must hold what the page accepts.
    if (!(winkel.zahl >= 0.5 && winkel.zahl <= 15)) {
        k_.StundenlinienWinkel = 5;
        WarnungWert(i, winkel);
        return false;
    }
    k_.StundenlinienWinkel = winkel.zahl;
    if (!t.Uebrig()) {
        return true;
    }
    const Tokenleser::Wert art = t.Naechster();
    if (!(IstGanz(art.zahl) && art.zahl >= 0 && art.zahl <= 4)) {
        k_.SawyerArt = 2;
        WarnungWert(i, art);
        return false;
    }
    k_.SawyerArt = static_cast<int>(art.zahl);
    return true;
}

bool Leser::Flagzeile(const std::string& zeile) {
    // Flags are read by place after leading blanks are removed. A place beyond the line reads as
    // '\0', so every j() flag there is false; only 'j' means yes.
    const std::string_view z =
        std::string_view(zeile).substr(std::min(zeile.find_first_not_of(' '), zeile.size()));
    auto zeichen = [&](std::size_t p) -> char { return p < z.size() ? z[p] : '\0'; };
    auto j = [&](std::size_t p) { return zeichen(p) == 'j'; };
    auto ziffer = [&](std::size_t p, char bis) { return zeichen(p) >= '0' && zeichen(p) <= bis; };

    // Places 0, 1 and 24 must be digits in range. A line shorter than 25 characters after its
    // blanks therefore always ends the walk.
    if (!ziffer(0, '3')) {
        k_.Datumslinienwahl = '0';
        return false;
    }
    k_.Datumslinienwahl = zeichen(0);
    if (!ziffer(1, '6')) {
        k_.ZglTakt = '0';
        return false;
    }
    k_.ZglTakt = zeichen(1);
    // Place 5 sets Achterschleife here, but place 25 sets it again below, so place 25 decides.
    k_.BisPolstabfuss = j(2);
    k_.SawyerGerade = j(3);
    k_.StundenAn = j(4);
    k_.Achterschleife = j(5);
    k_.BabylonAn = j(6);
    k_.ItalienAn = j(7);
    k_.HoeheAn = j(8);
    k_.TemporalAn = j(9);
    k_.QuadrantGespiegelt = j(10);
    k_.QuadrantZeitgleichung = j(11);
    // '1' or 'j' chooses zone time, and '0' or 'n' chooses the local time display; both clear
    // HoehenTemporallinien. '2' only sets HoehenTemporallinien, and any other byte changes
    // nothing. Place 17 is never read.
    switch (zeichen(12)) {
    case '1':
    case 'j':
        k_.Zonenzeit = true, k_.Ortszeitanzeige = false, k_.HoehenTemporallinien = false;
        break;
    case '0':
    case 'n':
        k_.Ortszeitanzeige = true, k_.Zonenzeit = false, k_.HoehenTemporallinien = false;
        break;
    case '2':
        k_.HoehenTemporallinien = true;
        break;
    default:
        break;
    }
    k_.JuniAussen = j(13);
    k_.WahreOrtszeit = j(14);
    k_.Jahresskala = j(15);
    k_.MitZeitgleichung = j(16);
    // An absent place 18 keeps StundenTakt. A byte other than '0' to '5' stores '0' and fails.
    if (zeichen(18) != '\0') {
        if (!ziffer(18, '5')) {
            k_.StundenTakt = '0';
            return false;
        }
        k_.StundenTakt = zeichen(18);
    }
    k_.VertikalErgaenzen = j(19);
    k_.GanzjahrQuadrant = j(20);
    k_.MittlereOrtszeit = j(21);
    k_.Poldreieck = j(22);
    k_.ZglAn = j(23);
    if (!ziffer(24, '5')) {
        k_.AchterMarken = 0;
        return false;
    }
    k_.AchterMarken = zeichen(24) - '0';
    k_.Achterschleife = j(25);
    k_.ZodiakSkala = j(26);
    if (zeichen(27) == '\0') {
        k_.Ablenkungsmodus = 0;
    } else if (!ziffer(27, '2')) {
        k_.Ablenkungsmodus = 0;
        return false;
    } else {
        k_.Ablenkungsmodus = zeichen(27) - '0';
    }
    k_.MittagHorizontal = j(28);
    // A non-digit at place 29 fails with Linienbreite left as it was.
    if (zeichen(29) != '\0') {
        if (!ziffer(29, '9')) {
            return false;
        }
        k_.Linienbreite = zeichen(29) - '0';
    }
    k_.Vertikalvariante = j(30);
    k_.BVertikal = j(31);
    // Places 32 to 35 never fail: an out-of-range byte gives 0. HoehenGesetz alone reads an absent
    // place as 1, so absent gives 1, '2' gives 2 and 'x' gives 0.
    k_.HollanderArt = ziffer(32, '8') ? zeichen(32) - '0' : 0;
    k_.HoehenGesetz = zeichen(33) == '\0' ? 1 : (ziffer(33, '3') ? zeichen(33) - '0' : 0);
    k_.AzimutArt = ziffer(34, '1') ? zeichen(34) - '0' : 0;
    k_.Datumsskala = ziffer(35, '2') ? zeichen(35) - '0' : 0;
    // Places 36 and 37 change their flags only when present.
    if (zeichen(36) != '\0') {
        k_.GanzzahligeDauer = j(36);
    }
    if (zeichen(37) != '\0') {
        k_.TemporalVerlaengern = j(37);
    }
    return true;
}

void Leser::Uhrzeile(const std::string& z) {
    UhrzeileLesen(k_, z);
}

void Leser::Zeile13(const std::string& z) {
    // Any first byte other than 'E', an empty line included, chooses German.
    k_.Sprache = (!z.empty() && z[0] == 'E') ? kEnglisch : kDeutsch;
    auto j = [&](std::size_t p) { return p < z.size() && z[p] == 'j'; };
    k_.Expertenmodus = j(1);
    k_.KartenOverlay = j(2);
    k_.Grenzen = j(3);
    k_.Kuestenlinien = j(4);
}

void Leser::Zeile15(int i, const std::string& z) {
    // Without a semicolon, the whole line is Scheibenradius. A non-number warns and keeps the old
    // radius without ending the walk.
    if (z.find(';') == std::string::npos) {
        const double x = Zahl(Getrimmt(z));
        if (std::isnan(x)) {
            Warnung("Line " + std::to_string(i));
        } else {
            k_.Scheibenradius = x;
        }
        return;
    }
    std::size_t pos = 0;
    for (int n = 1; n <= 4; ++n) {
        while (pos < z.size() && !Zahlzeichen(z[pos])) {
            ++pos;
        }
        if (pos >= z.size()) {
            break; // nothing left: the remaining fields keep their values
        }
        std::string lauf;
        while (pos < z.size() && Zahlzeichen(z[pos])) {
            // Non-number characters, letters included, are skipped between runs. A minus counts
            // only in the first run, so "-5" for Ringbreite reads 5.
            if (z[pos] != '-' || n == 1) {
                lauf += z[pos];
            }
            ++pos;
        }
        const double x = Zahl(lauf);
        switch (n) {
        case 1:
            if (std::isnan(x)) {
                WarnungNummer(i, 1);
            } else {
                k_.Scheibenradius = x;
            }
            break;
        case 2:
            // Example: "120; 110; 50; 45" stores 120, 110, 50 and 45. Out-of-range values and NaN
            // fall back to 110 here and 50 for Lochposition.
            k_.Ringdurchmesser = (x >= 0 && x <= 300) ? x : 110;
            break;
        case 3:
            if (std::isnan(x)) {
                k_.Ringbreite = 50;
                WarnungNummer(i, 3);
            } else {
                k_.Ringbreite = x;
            }
            break;
        default:
            k_.Lochposition = (x >= 0 && x <= 90) ? x : 50;
            break;
        }
    }
}

void Leser::Zeile16(int i, const std::string& z) {
    // The defaults are set before reading, so a field missing from the line takes its default
    // rather than its old value. Nothing here ends the walk.
    k_.HabermelZeiger = 2;
    k_.PeauAbstand = 32;
    k_.PeauKonstante = -0.8749;
    Tokenleser t(z);
    if (!t.Uebrig()) {
        return;
    }
    const Tokenleser::Wert zeiger = t.Naechster();
    if (zeiger.zahl >= 1) {
        k_.HabermelZeiger = zeiger.zahl;
    } else {
        WarnungNummer(i, 1);
    }
    if (!t.Uebrig()) {
        return;
    }
    const Tokenleser::Wert abstand = t.Naechster();
    if (IstGanz(abstand.zahl) && abstand.zahl >= 10) {
        k_.PeauAbstand = static_cast<int>(abstand.zahl);
    } else {
        WarnungWert(i, abstand);
    }
    if (!t.Uebrig()) {
        return;
    }
    const Tokenleser::Wert konstante = t.Naechster();
    // An absent constant leaves -0.8749, while NaN or a magnitude above 2.1 gives -0.9876.
    if (std::fabs(konstante.zahl) <= 2.1) {
        k_.PeauKonstante = konstante.zahl;
    } else {
        k_.PeauKonstante = -0.9876;
        WarnungWert(i, konstante);
    }
    if (!t.Uebrig()) {
        return;
    }
    const Tokenleser::Wert art = t.Naechster();
    if (IstGanz(art.zahl) && art.zahl >= 0 && art.zahl <= 4) {
        k_.SawyerArt = static_cast<int>(art.zahl);
    } else {
        k_.SawyerArt = 2;
        WarnungWert(i, art);
    }
}

bool Leser::Zeile17(int i, const std::string& z) {
    // The limits reset to plus and minus half of Ekliptikschiefe, so that field must already be
    // right when this line is read.
    const double halb = k_.Ekliptikschiefe / 2;
    k_.LochOffset = 0;
    k_.LochOffsetPlus = halb;
    k_.LochOffsetMinus = -halb;
    Tokenleser t(z);
    if (!t.Uebrig()) {
        return true;
    }
    const double offset = t.Naechster().zahl;
    // NaN or a magnitude above 23.44 stores 0 and fails without its own warning. Bad limits below
    // only warn and keep the defaults.
    if (!(std::fabs(offset) <= 23.44)) {
        k_.LochOffset = 0;
        return false;
    }
    k_.LochOffset = offset;
    if (t.Uebrig()) {
        const Tokenleser::Wert plus = t.Naechster();
        if (plus.zahl >= 0) {
            k_.LochOffsetPlus = plus.zahl;
        } else {
            WarnungWert(i, plus);
        }
    }
    if (t.Uebrig()) {
        const Tokenleser::Wert minus = t.Naechster();
        if (minus.zahl <= 0) {
            k_.LochOffsetMinus = minus.zahl;
        } else {
            WarnungWert(i, minus);
        }
    }
    return true;
}

bool Leser::Zeile18(int i, const std::string& z) {
    Tokenleser t(z);
    // One stream of values fills each coordinate of BifiP1 to BifiP4 in turn. The line may end
    // anywhere, and the remaining coordinates keep their values.
    for (auto* punkt : {&k_.BifiP1, &k_.BifiP2, &k_.BifiP3, &k_.BifiP4}) {
        for (double& feld : *punkt) {
            if (!t.Uebrig()) {
                return true;
            }
            const Tokenleser::Wert w = t.Naechster();
            // A non-number warns and then fails the range check too, so it gets 999 and ends the
            // walk.
            if (std::isnan(w.zahl)) {
                Warnung("In Lines " + std::to_string(i) + "f. :" + w.text);
            }
            if (!(std::fabs(w.zahl) <= 500)) {
                feld = 999;
                return false;
            }
            feld = w.zahl;
        }
    }
    return true;
}

bool Leser::Kopfzeile(int i, const std::string& z) {
    switch (i) {
    case 0: {
        const auto jahr = Ganzzahl(z);
        // A missing, non-integer or out-of-range year gives 2020 without failing.
        k_.Jahr = (jahr && *jahr > -1000000 && *jahr < 1000000) ? static_cast<int>(*jahr) : 2020;
        return true;
    }
    case 1: {
        const bool gut = Betragszeile(z, 90, 47.25, k_.Breite, k_.BreiteB);
        for (double* b : {&k_.Breite, &k_.BreiteB}) {
            if (std::fabs(*b) < 0.000001) {
                *b = 0.000001; // keeps divisions by tan(latitude) finite
            }
        }
        return gut;
    }
    case 2:
        return Betragszeile(z, 180, -9.59, k_.Laenge, k_.LaengeB);
    case 3: {
        // The line's second value is read and discarded.
        double unbenutzt = 0;
        return Betragszeile(z, 180, -15, k_.Zonenmeridian, unbenutzt);
    }
    case 4:
        return Zeile4(z);
    case 5:
        return Zeile5(z);
    case 6: {
        const bool gut = Betragszeile(z, 180, -11.7, k_.Wandabweichung, k_.WandabweichungB);
        SetzeWandabweichung(k_, k_.Wandabweichung); // a wall facing exactly north is avoided here too
        return gut;
    }
    case 7:
        return Zeile7(i, z);
    case 8:
        return Zeile8(i, z);
    // Lines of single characters are read by their places in the file, where every character is one
    // byte; the one-character fields keep that byte (as the writer writes them back).
    case 9:
        return Flagzeile(Utf8NachCp1252(z));
    case 10:
        Uhrzeile(Utf8NachCp1252(z));
        return true;
    case 11:
    case 12: {
        const auto stunde = Ganzzahl(z);
        int& feld = i == 11 ? k_.StundenVon : k_.StundenBis;
        // Accepts hours 0 to 24, since the difference from 12 may be at most 12. Otherwise 7 for
        // StundenVon or 19 for StundenBis is stored and the walk ends.
        if (!stunde || std::labs(*stunde - 12) > 12) {
            feld = i == 11 ? 7 : 19;
            return false;
        }
        feld = static_cast<int>(*stunde);
        return true;
    }
    case 13:
        Zeile13(Utf8NachCp1252(z));
        return true;
    case 14:
        // Any text except exactly "false" means true, an empty line included.
        k_.KleinesFenster = z != "false";
        return true;
    case 15:
        Zeile15(i, z);
        return true;
    case 16:
        Zeile16(i, z);
        return true;
    case 17:
        return Zeile17(i, z);
    case 18:
        return Zeile18(i, z);
    default:
        return true; // later header lines are ignored
    }
}

bool Leser::Farbzeile(int n, const std::string& z) {
    // n counts from 1 after "[Farben]" and indexes Stiftfarben directly. Empty lines and lines
    // past the twelfth are skipped.
    if (n > 12 || z.empty()) {
        return true;
    }
    const auto wert = FarbzeileLesen(z);
    if (!wert) {
        return false;
    }
    k_.Stiftfarben[static_cast<std::size_t>(n)] = FarbeAusZahl(*wert);
    return true;
}

bool Leser::Zeitzeile(int n, const std::string& z) {
    struct Feld {
        int* wert;
        int von, bis, ersatz;
    };
    // The first fourteen lines after "[Zeiten]", in this order, with inclusive ranges and the
    // fallback stored on failure.
    const Feld felder[14] = {
        {&k_.ZglVon, 0, 24, 8},
        {&k_.ZglBis, 0, 24, 18},
        {&k_.BabylonVon, 0, 24, 0},
        {&k_.BabylonBis, 0, 24, 12},
        {&k_.ItalienVon, 0, 24, 18},
        {&k_.ItalienBis, 0, 24, 24},
        {&k_.TemporalVon, 0, 12, 1},
        {&k_.TemporalBis, 0, 12, 11},
        {&k_.HoeheVon, 10, 90, 10},
        {&k_.HoeheBis, 10, 90, 10},
        {&k_.ZylStundeVon, 0, 24, 8},
        {&k_.ZylStundeBis, 0, 24, 18},
        {&k_.HoehenTemporalVon, 0, 12, 1},
        {&k_.HoehenTemporalBis, 0, 12, 12},
    };
    if (n >= 1 && n <= 14) {
        const Feld& f = felder[n - 1];
        const auto wert = Ganzzahl(z);
        if (!wert || *wert < f.von || *wert > f.bis) {
            *f.wert = f.ersatz;
            return false;
        }
        *f.wert = static_cast<int>(*wert);
        return true;
    }
    if (n != 15) {
        return true;
    }
    const std::string bytes = Utf8NachCp1252(z); // places count bytes of the file, see Kopfzeile
    const std::string_view s =
        std::string_view(bytes).substr(std::min(bytes.find_first_not_of(' '), bytes.size()));
    // Places 0 to 3 and 5 must be digits, and place 4 keeps any byte. "2345x1" gives BabylonTakt
    // 2, ItalienTakt 3, TemporalTakt 4, HoeheTakt 5, ZylStundenTakt 'x' and HoehenTemporalTakt 1.
    int* const ziffern[] = {&k_.BabylonTakt, &k_.ItalienTakt, &k_.TemporalTakt,
                            &k_.HoeheTakt,   nullptr,         &k_.HoehenTemporalTakt};
    for (std::size_t p = 0; p < s.size() && p < 6; ++p) {
        if (ziffern[p] == nullptr) {
            k_.ZylStundenTakt = s[p];
            continue;
        }
        // A non-digit ends the walk, with the places before it already stored.
        if (s[p] < '0' || s[p] > '9') {
            return false;
        }
        *ziffern[p] = s[p] - '0';
    }
    return true;
}

// Returns the last exact match, without trimming, or -1. An earlier copy of a marker is read as an
// ordinary line of the section it falls in.
int LetzterIndex(const std::vector<std::string>& zeilen, std::string_view marke) {
    for (std::size_t i = zeilen.size(); i-- > 0;) {
        if (zeilen[i] == marke) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Rows of the colour legends and the year tables follow the file just read.
void Nachbereiten(Konfig& k) {
    // A negative start keeps the current FarbLegendenStart.
    const int start = FarbLegendenStartVon(k.Uhrtyp);
    if (start >= 0) {
        k.FarbLegendenStart = start;
    }
    JahrestabellenSetzen(k, k.Jahr);
}

// The user agreed to correct a faulty file: its bytes go to "umx_ini.bak" beside it first, and only
// when that worked does the file get the defaults. A file that cannot be backed up (or is no regular
// file, such as a device) stays as it is, and so does the record.
void SichernUndKorrigieren(Konfig& k, const std::filesystem::path& pfad, int sprache, Rueckfragen& rf) {
    const std::filesystem::path sicherung = pfad.parent_path() / kSicherungsdatei;
    std::string grund;
    std::error_code ec;
    bool gesichert = false;
    // A path whose status cannot be read has no regular type either, so it also ends without a
    // backup.
    if (std::filesystem::status(pfad, ec).type() != std::filesystem::file_type::regular) {
        grund = pfad.string() + ": not a regular file";
    } else if (const auto bytes = DateiLesen(pfad, kTextdateiGrenze, &grund)) {
        // An old backup that is a link is replaced, never the file it points to.
        if (std::filesystem::is_symlink(sicherung, ec)) {
            std::filesystem::remove(sicherung, ec);
        }
        // The backup goes beside the file, and the reason for any failure goes into grund for the
        // message.
        gesichert = DateiErsetzen(sicherung, *bytes, &grund);
    }
    if (!gesichert) {
        rf.Hinweis(Titel::Information, std::string(Meldung(36, sprache)) + "\n" + grund, Symbol::Fehler);
        return;
    }
    rf.Hinweis(Titel::Information, std::string(Meldung(37, sprache)), Symbol::Information);
    KonfigZuruecksetzen(k);
    EinstellungenSpeichern(k, pfad, rf);
}

void FehlerhafteDatei(Konfig& k, const std::filesystem::path& pfad, int zeile, Rueckfragen& rf) {
    const std::string frage = pfad.filename().string() + " : line " + std::to_string(zeile + 1) + "\n" +
                              std::string(Meldung(14, k.Sprache));
    if (rf.Frage(Titel::Problem, frage, Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja) {
        SichernUndKorrigieren(k, pfad, k.Sprache, rf);
    }
}

} // namespace

std::optional<long> FarbzeileLesen(std::string_view zeile) {
    return Ganzzahl(zeile);
}

Leseresultat EinstellungenLesen(Konfig& k, const std::filesystem::path& pfad, bool mitFarben,
                                bool mitDatumslinien, Rueckfragen& rueckfragen) {
    std::error_code ec;
    // Only a missing file named "umx.ini" is offered for creation; any other path goes on to
    // ZeilenLesen.
    if (!std::filesystem::exists(pfad, ec) && pfad.filename() == kEinstellungsdatei) {
        const std::string frage = pfad.string() + " : \n" + std::string(Meldung(34, k.Sprache)) + "\n" +
                                  std::string(Meldung(35, k.Sprache));
        if (rueckfragen.Frage(Titel::Frage, frage, Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja) {
            KonfigZuruecksetzen(k);
            EinstellungenSpeichern(k, pfad, rueckfragen);
        }
        // Runs on either answer, so the year tables match the record whether it was reset or not.
        Nachbereiten(k);
        return {Leseergebnis::Neu, {}};
    }

    std::string grund;
    const auto gelesen = ZeilenLesen(pfad, &grund);
    if (!gelesen) {
        return {Leseergebnis::NichtLesbar, grund};
    }
    const std::vector<std::string>& zeilen = *gelesen;

    const int farben = LetzterIndex(zeilen, "[Farben]");
    const int zeiten = LetzterIndex(zeilen, "[Zeiten]");
    const int daten = LetzterIndex(zeilen, "[Datumslinien]");
    // Needs more than 25 lines and the three markers in the order "[Farben]", "[Zeiten]",
    // "[Datumslinien]". The question is in German whatever k.Sprache holds.
    if (zeilen.size() <= 25 || farben < 0 || !(farben < zeiten && zeiten < daten)) {
        // Nothing of such a file is taken: on No the record stays as it was.
        if (rueckfragen.Frage(Titel::Frage, std::string(Meldung(14, kDeutsch)), Symbol::Frage,
                              Knoepfe::JaNein) == Antwort::Ja) {
            SichernUndKorrigieren(k, pfad, kDeutsch, rueckfragen);
        }
        return {Leseergebnis::Unvollstaendig, {}};
    }
    // These hold unless the header reaches the lines that set them. The date lines are worded in
    // k.Sprache as the header left it.
    k.KleinesFenster = true;
    k.Sprache = kDeutsch;

    Leser leser(k, rueckfragen);
    Leseergebnis ergebnis = Leseergebnis::Gelesen;
    // i is the 0-based line index. Marker lines match no branch and are skipped, as are the lines
    // after "[Datumslinien]" without mitDatumslinien.
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const std::string& z = zeilen[static_cast<std::size_t>(i)];
        bool gut = true;
        if (i < farben) {
            gut = leser.Kopfzeile(i, z);
        } else if (i > farben && i < zeiten) {
            gut = !mitFarben || leser.Farbzeile(i - farben, z);
        } else if (i > zeiten && i < daten) {
            gut = leser.Zeitzeile(i - zeiten, z);
        } else if (i == daten && mitDatumslinien) {
            // The date lines end the file: all of them at once, however many are faulty.
            k.EigeneDatumslinien =
                DatumszeilenPruefen(std::span(zeilen).subspan(static_cast<std::size_t>(i) + 1), k.Jahr,
                                    k.Sprache, rueckfragen, pfad);
            break;
        }
        // The first failing line asks the faulty-file question, and no later line is read.
        if (!gut) {
            FehlerhafteDatei(k, pfad, i, rueckfragen);
            ergebnis = Leseergebnis::Abgebrochen;
            break;
        }
    }
    // Also runs after an abort, on whatever the record then holds, including defaults written
    // after a Yes.
    Nachbereiten(k);
    return {ergebnis, {}};
}

} // namespace umbrix
