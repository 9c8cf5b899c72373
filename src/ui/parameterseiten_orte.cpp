// The pages with two sites (biazimuthal and mean-time dials) and the Sawyer page.
#include "config/feldbereiche.h"
#include "config/uhrart.h"
#include "lang/ressourcen.h"
#include "lang/zahltext.h"
#include "ui/parameterdialog.h"
#include "ui/qtext.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace umbrix {

// Builds either the biazimuthal page (sites A and B) or the mean-time page (one site plus a cone).
// `mittlere` picks the page number, the range-table kind (Hollander or Biazimut) and a "b" suffix
// for object names, so fields on the two pages never share an object name. For example, "EdLat1"
// becomes "EdLat1b" on the mean-time page.
void Parameterdialog::SeiteZweiOrte(QWidget* seite, bool mittlere) {
    const int nr = mittlere ? Mittlere : Biazimutal;
    const std::string b = mittlere ? "b" : "";
    // The returned string is a temporary that lives until the end of the full expression, so the
    // c_str() pointer handed to Feld is valid only during that call.
    auto name = [&b](const char* n) { return std::string(n) + b; };
    auto* spalte = new QVBoxLayout(seite);
    auto* orte = new QHBoxLayout;
    spalte->addLayout(orte);

    auto* ortA = new QGroupBox(seite);
    TagSetzen(ortA, 748);
    auto* a = new QGridLayout(ortA);
    // Every Tabellenfeld call on this page takes its range, whole-number rule and correction from
    // the table row of this kind. The same record field can therefore have different limits on the
    // two pages.
    const Uhrart art = mittlere ? Uhrart::Hollander : Uhrart::Biazimut;
    Tabellenfeld(Feld(nr, a, 0, 0, name("EdLat1").c_str(), 740), "Breite", art, 7, 2);
    Tabellenfeld(Feld(nr, a, 1, 0, name("EdLong1").c_str(), 741), "Laenge", art, 7, 2);
    Tabellenfeld(Feld(nr, a, 2, 0, name("EdAbw1").c_str(), 742), "Wandabweichung", art, 7, 2);
    Tabellenfeld(Feld(nr, a, 3, 0, name("EdZon1").c_str(), 743), "Zonenmeridian", art, 7, 2);
    // The inclination field's object name has its own prefix and is not built by `name`, so it is
    // spelled out for each page.
    Tabellenfeld(Feld(nr, a, 4, 0, mittlere ? "Ed2Inklinb" : "Ed2Inklin", 745), "Inklination", art, 7, 2);
    orte->addWidget(ortA);

    if (!mittlere) {
        auto* ortB = new QGroupBox(seite);
        TagSetzen(ortB, 749);
        auto* g = new QGridLayout(ortB);
        // Site B binds its own record fields (BreiteB, LaengeB, WandabweichungB). Its labels reuse
        // tags 740–742 of site A, so only the group caption (749) tells the two sites apart.
        Tabellenfeld(Feld(nr, g, 0, 0, "ed2Lat", 740), "BreiteB", art, 7, 2);
        Tabellenfeld(Feld(nr, g, 1, 0, "Ed2Long", 741), "LaengeB", art, 7, 2);
        Tabellenfeld(Feld(nr, g, 2, 0, "EdAbw2", 742), "WandabweichungB", art, 7, 2);
        g->addWidget(Haken(ortB, "ChbV2", 744, &Konfig::BVertikal), 3, 0, 1, 2);
        orte->addWidget(ortB);
    }
    orte->addStretch();

    auto* weitere = new QGridLayout;
    spalte->addLayout(weitere);
    // Whole-number fields are shown with width and decimals 0, so no fraction appears.
    Tabellenfeld(Feld(nr, weitere, 0, 0, name("EdScale").c_str(), 746, Zahlenfeld::Art::Ganzzahl),
                 "Skalierung", art, 0, 0);
    Tabellenfeld(Feld(nr, weitere, 1, 0, mittlere ? "Ed2b" : "Ed2", 747, Zahlenfeld::Art::Ganzzahl),
                 "AchterStunde", art, 0, 0);
    if (mittlere) {
        // The cone of the mean-time dial.
        Tabellenfeld(Feld(nr, weitere, 2, 0, "EdKegel", 680), "Gnomonhoehe", art, 6, 2);
        Tabellenfeld(Feld(nr, weitere, 3, 0, "EdNeig", 751), "Kegelneigung", art, 7, 2);
        // The cone opening is bound by hand, not through Tabellenfeld, because its check also
        // compares the value with Kegelneigung.
        Bindung& spitze = Feld(nr, weitere, 4, 0, "EdSpi", 752);
        // The check lambda keeps the index of the binding just added, not a reference. Later Feld
        // calls grow felder_, and a reallocation would leave a stored reference dangling.
        const std::size_t i = felder_.size() - 1;
        spitze.anzeige = [this] { return Qs(Str(k_.Kegeloeffnung, 7, 2)).trimmed(); };
        spitze.voll = [this] { return k_.Kegeloeffnung; };
        spitze.tabellenfeld = "Kegeloeffnung";
        spitze.pruefen = [this, i](bool seitenpruefung) {
            Bindung& f = felder_[i];
            double wert = k_.Kegeloeffnung;
            // The range is looked up on every check from the Hollander row. The page check uses
            // seiteMin/seiteMax; leaving the field uses min/max.
            const Feldbereich* b = FeldbereichFuer("Kegeloeffnung", Uhrart::Hollander);
            if (!BereichTesten(f, wert, seitenpruefung ? b->seiteMin : b->min,
                               seitenpruefung ? b->seiteMax : b->max, 7, 2)) {
                return false;
            }
            // A cone whose half opening reaches the axis inclination would cut the dial plane.
            if (wert >= k_.Kegelneigung) {
                // The record keeps its old Kegeloeffnung, and the field text is restored from it.
                // For example, with Kegelneigung 40, an opening of 40 is refused and 39.99 is
                // taken.
                rueckfragen_.Hinweis(Titel::Fehler, Ressourcentext(753, k_.Sprache), Symbol::Fehler);
                Anzeigen(f);
                f.feld->setFocus();
                return false;
            }
            // The record changes only after both the range test and the cone test have passed.
            k_.Kegeloeffnung = wert;
            return true;
        };
        // Plane and date lines share HollanderArt: the plane modulo 3, the date lines divided by 3.
        auto* wahl = new QHBoxLayout;
        spalte->addLayout(wahl);
        // Example: HollanderArt 7 shows plane 7 % 3 = 1. Choosing plane 0 writes 7 / 3 * 3 + 0 =
        // 6, so the date-line part stays 2. A stored value outside 0..8 is clamped first, so 12
        // reads as plane 2.
        wahl->addWidget(Gruppe(
            seite, "RGHoll", 754, [this] { return std::clamp(k_.HollanderArt, 0, 8) % 3; },
            [this](int i) {
                k_.HollanderArt = std::clamp(k_.HollanderArt, 0, 8) / 3 * 3 + std::clamp(i, 0, 2);
            }));
        wahl->addWidget(Gruppe(
            seite, "cLinZl", 758, [this] { return std::clamp(k_.HollanderArt, 0, 8) / 3; },
            [this](int i) {
                k_.HollanderArt = std::clamp(i, 0, 2) * 3 + std::clamp(k_.HollanderArt, 0, 8) % 3;
            }));
        wahl->addWidget(Gruppe(
            seite, "RgAzCo2", 552, [this] { return k_.Zonenzeit ? 1 : 0; },
            [this](int i) { k_.Zonenzeit = i == 1; }));
        wahl->addStretch();
        // The mean-time hour lines: first and last hour, interval.
        auto* stunden = new QHBoxLayout;
        spalte->addLayout(stunden);
        QStringList volle;
        // Hours 0 to 24 give 25 entries, right-aligned to width 3, so a list index equals its
        // hour.
        for (int h = 0; h <= 24; ++h) {
            volle << QStringLiteral("%1").arg(h, 3);
        }
        const QStringList takte{QStringLiteral(" 60 min"), QStringLiteral(" 30 min"),
                                QStringLiteral(" 20 min"), QStringLiteral(" 15 min")};
        stunden->addWidget(Beschriftung(seite, 509));
        stunden->addWidget(Liste(
            seite, "cAcoAnf", volle, [this] { return std::clamp(k_.ZglVon, 0, 24); },
            [this](int i) { k_.ZglVon = i; }));
        stunden->addWidget(Liste(
            seite, "CaCoEnd", volle, [this] { return std::clamp(k_.ZglBis, 0, 24); },
            [this](int i) { k_.ZglBis = i; }));
        // ZglTakt is stored as a digit character that indexes `takte`: '2' selects " 20 min". A
        // stored digit outside '0'..'3' is clamped for display only.
        stunden->addWidget(Liste(
            seite, "CaCoStund", takte, [this] { return std::clamp(k_.ZglTakt - '0', 0, 3); },
            [this](int i) { k_.ZglTakt = static_cast<char>('0' + i); }));
        stunden->addStretch();
    }
    if (!mittlere) {
        BiazimutWahl(seite, spalte);
    }
    // Only column 2 stretches, so the label and field columns keep their natural width.
    weitere->setColumnStretch(2, 1);
    spalte->addStretch();
}

// Adds the choices and hour lists that only the biazimuthal page has. HollanderArt, Zonenzeit,
// ZglVon and ZglBis are the same record fields that the mean-time page edits, so a change on one
// page is a change on the other.
void Parameterdialog::BiazimutWahl(QWidget* seite, QVBoxLayout* spalte) {
    // The plane at A and the date lines share HollanderArt with the mean-time page: the plane modulo 3,
    // the date lines divided by 3.
    auto* wahl = new QHBoxLayout;
    spalte->addLayout(wahl);
    wahl->addWidget(Gruppe(
        seite, "RgBiazi", 754, [this] { return std::clamp(k_.HollanderArt, 0, 8) % 3; },
        [this](int i) {
            k_.HollanderArt = std::clamp(k_.HollanderArt, 0, 8) / 3 * 3 + std::clamp(i, 0, 2);
        }));
    wahl->addWidget(Gruppe(
        seite, "cLinZl2", 758, [this] { return std::clamp(k_.HollanderArt, 0, 8) / 3; },
        [this](int i) {
            k_.HollanderArt = std::clamp(i, 0, 2) * 3 + std::clamp(k_.HollanderArt, 0, 8) % 3;
        }));
    // Index 1 sets ZeitVonB, index 0 clears it; the reader maps the flag back the same way.
    wahl->addWidget(Gruppe(
        seite, "RgPosition", 820, [this] { return k_.ZeitVonB ? 1 : 0; },
        [this](int i) { k_.ZeitVonB = i == 1; }));
    wahl->addWidget(Gruppe(
        seite, "RgAzCo", 823, [this] { return k_.Zonenzeit ? 1 : 0; },
        [this](int i) { k_.Zonenzeit = i == 1; }));
    wahl->addStretch();
    QStringList volle;
    for (int h = 0; h <= 24; ++h) {
        volle << QStringLiteral("%1").arg(h, 3);
    }
    const QStringList takte{QStringLiteral(" 60 min"), QStringLiteral(" 30 min"), QStringLiteral(" 20 min"),
                            QStringLiteral(" 15 min")};
    // Hour lines of apparent time.
    auto* stunden = new QHBoxLayout;
    spalte->addLayout(stunden);
    stunden->addWidget(Beschriftung(seite, 509));
    // These apparent-time hour lists write ZylStundeVon/ZylStundeBis/ZylStundenTakt, not the Zgl
    // fields used by the analemma row below.
    stunden->addWidget(Liste(
        seite, "cAcoAnfb", volle, [this] { return std::clamp(k_.ZylStundeVon, 0, 24); },
        [this](int i) { k_.ZylStundeVon = i; }));
    stunden->addWidget(Liste(
        seite, "CaCoEndb", volle, [this] { return std::clamp(k_.ZylStundeBis, 0, 24); },
        [this](int i) { k_.ZylStundeBis = i; }));
    stunden->addWidget(Liste(
        seite, "CaCoStundb", takte, [this] { return std::clamp(k_.ZylStundenTakt - '0', 0, 3); },
        [this](int i) { k_.ZylStundenTakt = static_cast<char>('0' + i); }));
    stunden->addStretch();
    // Mean time as analemmas over an hour range of their own, and the single marked analemma.
    auto* zgl = new QHBoxLayout;
    spalte->addLayout(zgl);
    // The analemma hour range reuses ZglVon/ZglBis, the fields behind the mean-time page's cAcoAnf
    // and CaCoEnd lists.
    zgl->addWidget(Haken(seite, "ChBACo", 505, &Konfig::MitZeitgleichung));
    zgl->addWidget(Liste(
        seite, "cAzEotAnf", volle, [this] { return std::clamp(k_.ZglVon, 0, 24); },
        [this](int i) { k_.ZglVon = i; }));
    zgl->addWidget(Liste(
        seite, "cAzEotEnd", volle, [this] { return std::clamp(k_.ZglBis, 0, 24); },
        [this](int i) { k_.ZglBis = i; }));
    zgl->addWidget(Haken(seite, "chB4Az", 826, &Konfig::Achterschleife));
    zgl->addStretch();
}

// One page serves both Sawyer and Peaucellier dials. The first group switches the record's kind,
// and the two kind-specific widgets are kept in sawyerTeil_ and peauTeil_ so their visibility can
// follow the kind.
void Parameterdialog::SeiteSawyer(QWidget* seite) {
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(Gruppe(
        seite, "rgSawPeau", 59, [this] { return UhrartVon(k_) == Uhrart::Peaucellier ? 1 : 0; },
        [this](int i) { UhrartSetzen(k_, i == 1 ? Uhrart::Peaucellier : Uhrart::Sawyer); }));

    auto* sawyer = new QWidget(seite);
    sawyerTeil_.push_back(sawyer);
    auto* g = new QGridLayout(sawyer);
    // Each kind has its own latitude field (EdSaw, EdSaw2). Both are bound to the record's Breite,
    // but they take their ranges from different table rows.
    Tabellenfeld(Feld(Sawyer, g, 0, 0, "EdSawyer", 770), "Gnomonhoehe", Uhrart::Sawyer, 6, 2);
    Tabellenfeld(Feld(Sawyer, g, 1, 0, "EdSWi", 771), "StundenlinienWinkel", Uhrart::Sawyer, 7, 2);
    Tabellenfeld(Feld(Sawyer, g, 2, 0, "EdSaw", 740), "Breite", Uhrart::Sawyer, 7, 2);
    // Shown with width 4 and no decimals.
    Tabellenfeld(Feld(Sawyer, g, 3, 0, "EdSzp", 773), "DatumslinienZentrum", Uhrart::Sawyer, 4, 0);
    g->addWidget(Gruppe(
                     sawyer, "rgSawyer", 600, [this] { return k_.SawyerArt; },
                     [this](int i) {
                         // One choice sets four flags. 0 sets only WahreOrtszeit, 1 sets
                         // Zonenzeit, 2 sets MitZeitgleichung, and 3 sets both MitZeitgleichung
                         // and SawyerGerade. The reader looks at SawyerArt alone.
                         k_.SawyerArt = std::clamp(i, 0, 3);
                         k_.Zonenzeit = i == 1;
                         k_.WahreOrtszeit = i == 0;
                         k_.MitZeitgleichung = i >= 2;
                         k_.SawyerGerade = i == 3;
                     }),
                 4, 0, 1, 2);
    // Lines per hour and date lines per month.
    g->addWidget(Beschriftung(sawyer, 509), 5, 0);
    auto* listen = new QHBoxLayout;
    // The interval is the digit in ZylStundenTakt minus '0', an index into the four minute
    // intervals.
    listen->addWidget(Liste(
        sawyer, "cSawStund",
        {QStringLiteral(" 60 min"), QStringLiteral(" 30 min"), QStringLiteral(" 20 min"),
         QStringLiteral(" 15 min")},
        [this] { return k_.ZylStundenTakt - '0'; },
        [this](int i) { k_.ZylStundenTakt = static_cast<char>('0' + i); }));
    // SawyerDatumslinien counts 1 to 3 lines per month, and the list index is that count minus
    // one: a stored 3 selects index 2.
    listen->addWidget(Liste(
        sawyer, "cSawLin",
        {QStringLiteral(" 1  [ Zodiak ]"), QStringLiteral(" 2  [ 6. /  21. ] "),
         QStringLiteral(" 3  [1./11./21.]  ")},
        [this] { return std::clamp(k_.SawyerDatumslinien, 1, 3) - 1; },
        [this](int i) { k_.SawyerDatumslinien = i + 1; }));
    g->addLayout(listen, 5, 1);
    g->setColumnStretch(2, 1);
    spalte->addWidget(sawyer);

    auto* peau = new QWidget(seite);
    peauTeil_.push_back(peau);
    auto* p = new QGridLayout(peau);
    Tabellenfeld(Feld(Sawyer, p, 0, 0, "EdSaw2", 740), "Breite", Uhrart::Peaucellier, 7, 2);
    Tabellenfeld(Feld(Sawyer, p, 1, 0, "EdEinheit", 774, Zahlenfeld::Art::Ganzzahl), "PeauAbstand",
                 Uhrart::Peaucellier, 0, 0);
    // The Peaucellier constant is shown with four decimals, more than any other field on the page.
    Tabellenfeld(Feld(Sawyer, p, 2, 0, "EdPeau", 775), "PeauKonstante", Uhrart::Peaucellier, 7, 4);
    p->setColumnStretch(2, 1);
    spalte->addWidget(peau);
    spalte->addStretch();
}

} // namespace umbrix
