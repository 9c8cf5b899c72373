// The pages of the quadrant, cylinder, altitude, ring and azimuth dials.
#include "astro/zeitbasis.h"
#include "config/eingabepruefung.h"
#include "config/feldbereiche.h"
#include "config/uhrtypwahl.h"
#include "lang/ressourcen.h"
#include "lang/zahltext.h"
#include "ui/parameterdialog.h"
#include "ui/qtext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Builds the hour labels 0 to bis inclusive, each left-padded with spaces to breite characters, so
// a list index equals the hour it shows: Stunden(24, 3) gives 25 entries from "  0" to " 24".
QStringList Stunden(int bis, int breite) {
    QStringList l;
    for (int h = 0; h <= bis; ++h) {
        l << QStringLiteral("%1").arg(h, breite);
    }
    return l;
}

// A list index 0..3 stands for one of these four intervals; the quadrant page stores it as a digit
// character.
const QStringList kVierIntervalle{QStringLiteral(" 60 min"), QStringLiteral(" 30 min"),
                                  QStringLiteral(" 20 min"), QStringLiteral(" 15 min")};

// A page of one column: a grid of fields above, the groups below.
struct Seitenbau {
    QVBoxLayout* spalte;
    QGridLayout* gitter;
    // Giving the layout the page as parent makes it the page's layout. The grid is added first, so
    // everything added to spalte later appears below it. Column 3 takes the spare width, which
    // keeps the field columns at their natural size.
    explicit Seitenbau(QWidget* seite) : spalte(new QVBoxLayout(seite)), gitter(new QGridLayout) {
        spalte->addLayout(gitter);
        gitter->setColumnStretch(3, 1);
    }
};

} // namespace

void Parameterdialog::SeiteQuadrant(QWidget* seite) {
    Seitenbau s(seite);
    Bindung& groesse = Feld(Quadrant, s.gitter, 0, 0, "edQuad", 503, Zahlenfeld::Art::Ganzzahl);
    Tabellenfeld(groesse, "QuadrantGroesse", Uhrart::Quadrant, 0, 0);
    // Starts the quadrant group with this field's label and editor; the temporal-lines check box
    // is appended further down.
    quadrantTeil_ = {groesse.name, groesse.feld};

    Bindung& zeiger = Feld(Quadrant, s.gitter, 1, 0, "EdHabermel", 570);
    // Feld appends the new binding to felder_, so its index is size() - 1 right now. The lambdas
    // and habermelTeil_ below reach the binding through felder_ by this index, not through the
    // reference, once later Feld calls have run.
    const std::size_t zeigerIndex = felder_.size() - 1;
    // The length is formatted with width 5 and one decimal, then stripped of its padding, so 12.34
    // shows as "12.3".
    zeiger.anzeige = [this] { return Qs(Str(k_.HabermelZeiger, 5, 1)).trimmed(); };
    zeiger.voll = [this] { return k_.HabermelZeiger; };
    zeiger.tabellenfeld = "HabermelZeiger";
    zeiger.pruefen = [this, zeigerIndex](bool seitenpruefung) {
        // The old length is kept because BereichTesten may store the new one in k_.HabermelZeiger.
        // A change of at most 0.1, one tenth in the field, counts as no change.
        const double alt = k_.HabermelZeiger;
        // The lengths of the diameters 30..200, as the kind dialog derives them.
        const Bereich bereich = FeldbereichFuer("HabermelZeiger", Uhrart::Quadrant)->Verlassen(k_);
        // BereichTesten receives the range only after the quadrant kind has derived it from the
        // current configuration.
        if (!BereichTesten(felder_[zeigerIndex], k_.HabermelZeiger, bereich.min, bereich.max, 5, 1)) {
            return false;
        }
        // The page check computes the diameter again only for a changed length.
        HabermelDurchmesser(seitenpruefung && std::fabs(k_.HabermelZeiger - alt) <= 0.1);
        return true;
    };
    Bindung& durchmesser = Feld(Quadrant, s.gitter, 2, 0, "EdHabermel2", 508);
    const std::size_t durchmesserIndex = felder_.size() - 1;
    durchmesser.anzeige = [this] { return Qs(Str(k_.Scheibendurchmesser, 5, 1)).trimmed(); };
    durchmesser.voll = [this] { return k_.Scheibendurchmesser; };
    durchmesser.tabellenfeld = "Scheibendurchmesser";
    // The flag is ignored: the diameter is checked the same way on a page check as on a single
    // check.
    durchmesser.pruefen = [this, durchmesserIndex](bool) {
        Bindung& b = felder_[durchmesserIndex];
        // The entry is parsed into a local copy, so k_ keeps its old diameter until both the parse
        // and the range check pass.
        double d = k_.Scheibendurchmesser;
        // A true result from Pruefen means the entry was rejected. The field then shows the stored
        // value again, and the check fails.
        if (b.feld->Pruefen([&](Eingabefeld& e) { return ZahlPruefen(e, d, k_.Sprache, rueckfragen_); })) {
            Anzeigen(b);
            return false;
        }
        const Feldbereich* bereich = FeldbereichFuer("Scheibendurchmesser", Uhrart::Quadrant);
        // Both ends of the table range are allowed. A value outside it shows texts 577 and 578 on
        // two lines, resets the field and puts the focus back on it.
        if (d < bereich->min || d > bereich->max) {
            rueckfragen_.Hinweis(Titel::Fehler,
                                 Ressourcentext(577, k_.Sprache) + "\r\n" + Ressourcentext(578, k_.Sprache),
                                 Symbol::Fehler);
            Anzeigen(b);
            b.feld->setFocus();
            return false;
        }
        k_.Scheibendurchmesser = d;
        return true;
    };
    Bindung& breite = Feld(Quadrant, s.gitter, 3, 0, "EdLat", 301);
    const std::size_t breiteIndex = felder_.size() - 1;
    // After a latitude is accepted, the diameter is checked again against its field. A southern
    // (negative) latitude also raises hint 511. The result of the diameter check is not used here.
    Tabellenfeld(breite, "Breite", Uhrart::Quadrant, 6, 2, [this, durchmesserIndex] {
        felder_[durchmesserIndex].pruefen(false);
        if (k_.Breite < 0) {
            rueckfragen_.Hinweis(Titel::Fehler, Ressourcentext(511, k_.Sprache), Symbol::Frage);
        }
    });
    // Built only after all three fields exist, from felder_ by index: label and editor of length,
    // diameter and latitude, in that order.
    habermelTeil_ = {felder_[zeigerIndex].name,      felder_[zeigerIndex].feld,
                     felder_[durchmesserIndex].name, felder_[durchmesserIndex].feld,
                     felder_[breiteIndex].name,      felder_[breiteIndex].feld};

    auto* gruppen = new QHBoxLayout;
    s.spalte->addLayout(gruppen);
    // Zone time is set only for choice 1 while temporal lines are off. Choice 1 with temporal
    // lines on stores local time.
    quadrantZeit_ = Gruppe(
        seite, "rgQuad", 537, [this] { return k_.Zonenzeit ? 1 : 0; },
        [this](int i) { k_.Zonenzeit = i == 1 && !k_.HoehenTemporallinien; });
    gruppen->addWidget(quadrantZeit_);
    gruppen->addWidget(Gruppe(
        seite, "rgZodiak", 567, [this] { return k_.Datumsskala; },
        [this](int i) {
            // Out-of-range choices are clamped to 0..2; only choice 2 also clears zone time.
            k_.Datumsskala = std::clamp(i, 0, 2);
            if (i == 2) {
                k_.Zonenzeit = false; // the stereographic scale reads local apparent time
            }
        }));
    // The mapping is inverted: choice 0 means true.
    gruppen->addWidget(Gruppe(
        seite, "RgQ2", 554, [this] { return k_.JuniAussen ? 0 : 1; },
        [this](int i) { k_.JuniAussen = i == 0; }));
    gruppen->addStretch();

    auto* haken = new QGridLayout;
    s.spalte->addLayout(haken);
    QCheckBox* temporal = Haken(seite, "chBqTemp", 504, &Konfig::HoehenTemporallinien);
    quadrantTeil_.push_back(temporal);
    haken->addWidget(temporal, 0, 0);
    quadrantZgl_ = Haken(seite, "ChBQ2", 505, &Konfig::QuadrantZeitgleichung);
    haken->addWidget(quadrantZgl_, 1, 0);
    haken->addWidget(Haken(seite, "chBQganzjr", 506, &Konfig::GanzjahrQuadrant), 2, 0);
    haken->addWidget(Haken(seite, "ChbQ1", 507, &Konfig::QuadrantGespiegelt), 3, 0);
    haken->addWidget(Haken(seite, "chBQAzi", 571, &Konfig::MitAzimut), 3, 1, 1, 3);

    haken->addWidget(Beschriftung(seite, 509), 4, 0);
    // Because Stunden starts at 0, the chosen index is stored directly as the hour: index 13
    // stores 13. These quadrant lists write the Zyl fields of the configuration.
    haken->addWidget(Liste(
                         seite, "CQAnf", Stunden(24, 3), [this] { return k_.ZylStundeVon; },
                         [this](int i) { k_.ZylStundeVon = i; }),
                     4, 1);
    haken->addWidget(Liste(
                         seite, "CQend", Stunden(24, 3), [this] { return k_.ZylStundeBis; },
                         [this](int i) { k_.ZylStundeBis = i; }),
                     4, 2);
    // The interval is kept as a digit character: "20 min" is index 2 and is stored as '2'. Reading
    // it subtracts '0'.
    haken->addWidget(Liste(
                         seite, "cQStund", kVierIntervalle, [this] { return k_.ZylStundenTakt - '0'; },
                         [this](int i) { k_.ZylStundenTakt = static_cast<char>('0' + i); }),
                     4, 3);
    haken->addWidget(Beschriftung(seite, 510), 5, 0);
    // Thirteen entries, 0 to 12, with no padding; the index again is the value.
    haken->addWidget(Liste(
                         seite, "cQtAnf", Stunden(12, 1), [this] { return k_.HoehenTemporalVon; },
                         [this](int i) { k_.HoehenTemporalVon = i; }),
                     5, 1);
    haken->addWidget(Liste(
                         seite, "cQtEnd", Stunden(12, 1), [this] { return k_.HoehenTemporalBis; },
                         [this](int i) { k_.HoehenTemporalBis = i; }),
                     5, 2);
    // Only the index 0..3 of the fraction is stored, not the fraction itself.
    haken->addWidget(
        Liste(
            seite, "cQtStund",
            {QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.333"), QStringLiteral("0.25")},
            [this] { return k_.HoehenTemporalTakt; }, [this](int i) { k_.HoehenTemporalTakt = i; }),
        5, 3);
    haken->setColumnStretch(4, 1);
    s.spalte->addStretch();
}

// Does nothing when the caller asks to skip an unchanged length, or when Quadrantart is 0.
void Parameterdialog::HabermelDurchmesser(bool nurBeiAenderung) {
    if (nurBeiAenderung || k_.Quadrantart == 0) {
        return;
    }
    const double d =
        HabermelDurchmesserAusZeiger(k_.HabermelZeiger, k_.Quadrantart, k_.Breite, k_.Ekliptikschiefe);
    // The range of lengths is rounded outwards to the field's tenths: a tenth beyond the diameters'
    // range is still their end.
    const double zehntel =
        HabermelDurchmesserAusZeiger(0.1, k_.Quadrantart, k_.Breite, k_.Ekliptikschiefe) - 15;
    // A derived diameter above 200 by more than that tolerance only raises the warning and leaves
    // the stored diameter alone. Otherwise it is clamped into 30..200, so 25 becomes 30 and 150
    // stays 150.
    if (d > 200 + zehntel) {
        rueckfragen_.Hinweis(Titel::Warnung,
                             Ressourcentext(577, k_.Sprache) + "\r\n" + Ressourcentext(578, k_.Sprache),
                             Symbol::Information);
    } else {
        k_.Scheibendurchmesser = std::clamp(d, 30.0, 200.0);
    }
}

void Parameterdialog::SeiteZylinder(QWidget* seite) {
    Seitenbau s(seite);
    // Cylinder dial with a polar style.
    Bindung& zeiger = Feld(Zylinder, s.gitter, 0, 0, "Edit1", 515);
    Tabellenfeld(zeiger, "Zylinderzeiger", Uhrart::Zylinder, 6, 2);
    // The polar-style group gathers, in order, the labels and editors of style, radius and wall
    // declination, plus the circumference label.
    polstabTeil_ = {zeiger.name, zeiger.feld};
    Bindung& radius = Feld(Zylinder, s.gitter, 1, 0, "EdRAdius", 517);
    Tabellenfeld(radius, "Zylinderradius", Uhrart::Zylinder, 6, 2);
    polstabTeil_.insert(polstabTeil_.end(), {radius.name, radius.feld});
    umfang_ = new QLabel(seite);
    umfang_->setObjectName(QStringLiteral("LUmfang"));
    // The circumference sits in column 2 of the radius row, right beside the radius field.
    s.gitter->addWidget(umfang_, 1, 2);
    polstabTeil_.push_back(umfang_);
    // Registered as a display refresh, so the label follows the stored radius. A radius of 10
    // gives 2·π·10 = 62.83, shown with one decimal as 62.8.
    anzeigen_.push_back([this] {
        umfang_->setText(QStringLiteral(" = ") + Qs(Str(2 * std::numbers::pi * k_.Zylinderradius, 5, 1)));
    });
    Bindung& dekl = Feld(Zylinder, s.gitter, 2, 0, "EDekl", 518);
    Tabellenfeld(dekl, "Wandabweichung", Uhrart::Zylinder, 7, 2);
    polstabTeil_.insert(polstabTeil_.end(), {dekl.name, dekl.feld});

    // Shepherd's dial.
    Bindung& laenge = Feld(Zylinder, s.gitter, 3, 0, "Edit1z", 515, Zahlenfeld::Art::Ganzzahl);
    // After the length is accepted, and only for |latitude| above 23.46, the longest shadow is
    // rounded to an integer as tan(90 − |latitude| + obliquity) · length. With latitude 50,
    // obliquity 23.44 and length 100, tan 63.44° ≈ 2.0 gives 200. At lower latitudes the angle
    // nears 90° and the value is left unchanged.
    Tabellenfeld(laenge, "ZylZeigerlaenge", Uhrart::Zylinder, 0, 0, [this] {
        const double b = std::fabs(k_.Breite);
        if (b > 23.46) {
            k_.MaxSchattenlaenge =
                static_cast<int>(std::lround(TanGrad(90 - b + k_.Ekliptikschiefe) * k_.ZylZeigerlaenge));
        }
    });
    hirtenTeil_ = {laenge.name, laenge.feld};
    Bindung& skala = Feld(Zylinder, s.gitter, 4, 0, "EdSkala", 519, Zahlenfeld::Art::Ganzzahl);
    Tabellenfeld(skala, "ZylSkalenlaenge", Uhrart::Zylinder, 0, 0);
    hirtenTeil_.insert(hirtenTeil_.end(), {skala.name, skala.feld});
    Bindung& schatten = Feld(Zylinder, s.gitter, 5, 0, "EdSkalaS", 520, Zahlenfeld::Art::Ganzzahl);
    // The shadow field stays editable, but an accepted style length overwrites it through the
    // callback above.
    Tabellenfeld(schatten, "MaxSchattenlaenge", Uhrart::Zylinder, 0, 0);

    auto* gruppen = new QHBoxLayout;
    s.spalte->addLayout(gruppen);
    gruppen->addWidget(Gruppe(
        seite, "RGZ1", 574, [this] { return k_.Jahresskala ? 1 : 0; },
        [this](int i) { k_.Jahresskala = i == 1; }));
    // Unlike the quadrant page, zone time is set here whatever the temporal-lines flag holds.
    gruppen->addWidget(Gruppe(
        seite, "rgZyl", 537, [this] { return k_.Zonenzeit ? 1 : 0; },
        [this](int i) { k_.Zonenzeit = i == 1; }));
    // Hat and polar-style dials: the solstices and the equinoxes only, or every zodiac boundary.
    zylDatumslinien_ = Gruppe(
        seite, "rgZ3", 0, [this] { return k_.ZylDatumslinien ? 0 : 1; },
        [this](int i) { k_.ZylDatumslinien = i == 0; });
    // Kept as a member. Choice 0 stores true, meaning solstices and equinoxes only.
    gruppen->addWidget(zylDatumslinien_);
    gruppen->addStretch();
    s.spalte->addWidget(Haken(seite, "ChBZ1", 521, &Konfig::MitZeitgleichung));
    s.spalte->addStretch();
}

void Parameterdialog::SeiteHoehenuhr(QWidget* seite) {
    Seitenbau s(seite);
    Bindung& zeiger = Feld(Hoehenuhr, s.gitter, 0, 0, "hEdit1", 528, Zahlenfeld::Art::Ganzzahl);
    Tabellenfeld(zeiger, "HoehenZeigerhoehe", Uhrart::Hoehenuhr, 0, 0);
    Bindung& monate = Feld(Hoehenuhr, s.gitter, 1, 0, "hEdSkala", 529, Zahlenfeld::Art::Ganzzahl);
    Tabellenfeld(monate, "HoehenMonatsskala", Uhrart::Hoehenuhr, 0, 0);
    Bindung& skala = Feld(Hoehenuhr, s.gitter, 2, 0, "hEdSkalaS", 530, Zahlenfeld::Art::Ganzzahl);
    Tabellenfeld(skala, "HoehenSkala", Uhrart::Hoehenuhr, 0, 0);
    s.spalte->addWidget(Haken(seite, "hChBZ2", 531, &Konfig::VertikalErgaenzen));
    auto* gruppen = new QHBoxLayout;
    s.spalte->addLayout(gruppen);
    gruppen->addWidget(Gruppe(
        seite, "hRGZ1", 574, [this] { return k_.Jahresskala ? 1 : 0; },
        [this](int i) { k_.Jahresskala = i == 1; }));
    // When reading, temporal lines win over zone time: both flags set shows choice 2. Writing sets
    // exactly one of the three flags, so choice 2 clears local and zone time.
    gruppen->addWidget(Gruppe(
        seite, "hRGZ2", 553, [this] { return k_.HoehenTemporallinien ? 2
                                             : k_.Zonenzeit          ? 1
                                                                     : 0; },
        [this](int i) {
            k_.Ortszeitanzeige = i == 0;
            k_.Zonenzeit = i == 1;
            k_.HoehenTemporallinien = i == 2;
        }));
    gruppen->addStretch();
    s.spalte->addStretch();
}

void Parameterdialog::SeiteRing(QWidget* seite) {
    Seitenbau s(seite);
    Bindung& durchmesser = Feld(Ring, s.gitter, 0, 0, "rDurchEdit", 542);
    Tabellenfeld(durchmesser, "Ringdurchmesser", Uhrart::Ring, 6, 2);
    Bindung& breite = Feld(Ring, s.gitter, 1, 0, "rBreitEdit", 543);
    Tabellenfeld(breite, "Ringbreite", Uhrart::Ring, 6, 2);
    Bindung& lage = Feld(Ring, s.gitter, 2, 0, "rAlphEdit", 544);
    Tabellenfeld(lage, "Lochposition", Uhrart::Ring, 7, 2);
    Bindung& versatz = Feld(Ring, s.gitter, 3, 0, "rOff2", 584);
    // Taken right after Feld appended the binding, for the same index lookup as on the quadrant
    // page.
    const std::size_t i = felder_.size() - 1;
    // One hour band uses the signed offset, two bands the offset of the upper band.
    versatz.anzeige = [this] {
        return Qs(Str(k_.GanzjahrQuadrant ? k_.LochOffset : k_.LochOffsetPlus, 7, 2)).trimmed();
    };
    versatz.voll = [this] { return k_.GanzjahrQuadrant ? k_.LochOffset : k_.LochOffsetPlus; };
    // A page check bounds the offset by 23.44; a single check uses the configured obliquity. With
    // one band, −5 passes within −23.44..23.44; with two bands it fails the 0..23.44 range of
    // LochOffsetPlus.
    versatz.pruefen = [this, i](bool seitenpruefung) {
        const double e = seitenpruefung ? 23.44 : k_.Ekliptikschiefe;
        if (k_.GanzjahrQuadrant) {
            return BereichTesten(felder_[i], k_.LochOffset, -e, e, 7, 2);
        }
        return BereichTesten(felder_[i], k_.LochOffsetPlus, 0, e, 7, 2);
    };
    // The quadrant page's full-year box uses the same flag, which also decides which offset the
    // field above shows and checks.
    s.spalte->addWidget(Haken(seite, "chBRganzjr", 545, &Konfig::GanzjahrQuadrant));
    s.spalte->addWidget(Haken(seite, "chB12all", 546, &Konfig::MittagHorizontal));
    auto* gruppen = new QHBoxLayout;
    s.spalte->addLayout(gruppen);
    // Out-of-range choices are clamped to 0..2.
    gruppen->addWidget(Gruppe(
        seite, "rgRiExakt", 730, [this] { return k_.Ablenkungsmodus; },
        [this](int n) { k_.Ablenkungsmodus = std::clamp(n, 0, 2); }));
    // Reading looks only at TemporalAn; writing keeps StundenAn as its opposite.
    gruppen->addWidget(Gruppe(
        seite, "rgRi2", 555, [this] { return k_.TemporalAn ? 1 : 0; },
        [this](int n) {
            k_.StundenAn = n == 0;
            k_.TemporalAn = n == 1;
        }));
    gruppen->addStretch();
    s.spalte->addStretch();
}

void Parameterdialog::SeiteAzimut(QWidget* seite) {
    Seitenbau s(seite);
    Bindung& abstand = Feld(Azimut, s.gitter, 0, 0, "EdAz1", 556);
    Tabellenfeld(abstand, "Beobachterabstand", Uhrart::Azimut, 6, 2);
    Bindung& platte = Feld(Azimut, s.gitter, 1, 0, "EdAz2", 557);
    Tabellenfeld(platte, "Grundplatte", Uhrart::Azimut, 5, 1);
    auto* gruppen = new QGridLayout;
    s.spalte->addLayout(gruppen);
    // This choice and the altitude law below are stored as raw indices, without clamping.
    gruppen->addWidget(
        Gruppe(
            seite, "rgAzMain", 583, [this] { return k_.AzimutArt; }, [this](int n) { k_.AzimutArt = n; }),
        0, 0);
    gruppen->addWidget(Gruppe(
                           seite, "RGAzHoehe", 576, [this] { return k_.HoehenGesetz; },
                           [this](int n) { k_.HoehenGesetz = n; }),
                       0, 1);
    gruppen->addWidget(Gruppe(
                           seite, "RgAzCo", 552, [this] { return k_.Zonenzeit ? 1 : 0; },
                           [this](int n) { k_.Zonenzeit = n == 1; }),
                       1, 0);
    gruppen->addWidget(Gruppe(
                           seite, "rgZodiAZ", 566, [this] { return k_.ZodiakSkala ? 1 : 0; },
                           [this](int n) { k_.ZodiakSkala = n == 1; }),
                       1, 1);
    // Column 2 takes the spare width, so the 2×2 grid of groups stays at the left.
    gruppen->setColumnStretch(2, 1);
    s.spalte->addStretch();
}

} // namespace umbrix
