// The pages of the planar dials and of the bifilar and umbrella dials.
#include "config/einstellungen.h"
#include "config/farben_datum.h"
#include "config/feldbereiche.h"
#include "config/uhrart.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "ui/parameterdialog.h"
#include "ui/qtext.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Lists the hours 0 to `bis`, right-aligned to `breite` characters, so an index equals its hour.
// For example, Stundenliste(12, 1) gives 13 entries, "0" to "12".
QStringList Stundenliste(int bis, int breite) {
    QStringList l;
    for (int h = 0; h <= bis; ++h) {
        l << QStringLiteral("%1").arg(h, breite);
    }
    return l;
}

// Built once on first use. The stored interval is an index into this list: five entries for the
// character-coded fields, while the integer-coded systems take only the first four.
const QStringList& Intervalle() {
    static const QStringList l{QStringLiteral(" 60 min"), QStringLiteral(" 30 min"),
                               QStringLiteral(" 20 min"), QStringLiteral(" 15 min"),
                               QStringLiteral(" 10 min")};
    return l;
}

// Day code of a date-line entry: day from its first two characters plus 100 times the month.
int Tagescode(const std::string& eintrag) {
    // An entry shorter than "DD/MM" gets code 0, so it counts as earlier than any date.
    if (eintrag.size() < 5) {
        return 0;
    }
    // Reads day and month at fixed positions, so entries must start "DD/MM". Example: "21/03"
    // gives 21 + 100 * 3 = 321.
    return std::atoi(eintrag.substr(0, 2).c_str()) + 100 * std::atoi(eintrag.substr(3, 2).c_str());
}

// Used to turn the atan result in PultneigungPruefen into degrees.
constexpr double kGradJeBogen = 180.0 / std::numbers::pi;

// The own-date list grows into whatever room the page has; it asks for little, so that the page's
// other columns decide its height.
class Datumsliste : public QListWidget {
public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override { return {QListWidget::sizeHint().width(), 100}; }
};

} // namespace

// The page has two columns: fields and line systems on the left (stretch 3), own date lines on the
// right (stretch 2).
void Parameterdialog::SeitePlanar(QWidget* seite) {
    auto* zeilen = new QHBoxLayout(seite);
    auto* links = new QVBoxLayout;
    zeilen->addLayout(links, 3);

    auto* felder = new QGridLayout;
    links->addLayout(felder);
    Bindung& dekl = Feld(Planar, felder, 0, 0, "EdDekl", 640);
    Tabellenfeld(dekl, "Wandabweichung", Uhrart::Horizontal, 7, 2);
    Bindung& inkl = Feld(Planar, felder, 1, 0, "EdInkl", 641);
    Tabellenfeld(inkl, "Inklination", Uhrart::Horizontal, 7, 2);
    Bindung& gnom = Feld(Planar, felder, 2, 0, "EdGnom", 642);
    // The index is taken before Tabellenfeld because SeitenpruefungPositiv addresses the binding
    // by its position in felder_.
    const std::size_t gnomIndex = felder_.size() - 1;
    Tabellenfeld(gnom, "Gnomonhoehe", Uhrart::Horizontal, 6, 2);
    // Runs after Tabellenfeld, so leaving the field keeps the table's range while the page check
    // asks only for a positive height.
    SeitenpruefungPositiv(gnomIndex, [this]() -> double& { return k_.Gnomonhoehe; });
    felder->setColumnStretch(2, 1);

    links->addWidget(Haken(seite, "ChB1", 643, &Konfig::BisPolstabfuss));

    // The line systems: switch, first and last value, interval.
    auto* linien = new QGridLayout;
    links->addLayout(linien);
    // The headings 658, 659 and 660 sit over columns 1 to 3 of row 0; the systems start at row 1.
    for (int s = 0; s < 3; ++s) {
        linien->addWidget(Beschriftung(seite, 658 + s), 0, 1 + s);
    }
    // One row of the line-system grid: its switch, the object names of its three lists, the record
    // fields for first and last value, and two codes that choose the lists' contents.
    struct System {
        const char* haken;
        int tag;
        bool Konfig::*an;
        const char* namen[3];
        int Konfig::*von;
        int Konfig::*bis;
        int obergrenze; // last hour; 0 for the altitude list
        int takte;      // 0 for the character interval fields
    };
    const System systeme[] = {
        {"ChB3",
         644,
         &Konfig::StundenAn,
         {"ComboAnf", "ComboEnd", "ComboStund"},
         &Konfig::StundenVon,
         &Konfig::StundenBis,
         24,
         0},
        {"ChBmitZg",
         645,
         &Konfig::ZglAn,
         {"CEotAnf", "CEotEnd", "CEotStund"},
         &Konfig::ZglVon,
         &Konfig::ZglBis,
         24,
         0},
        {"ChB5",
         646,
         &Konfig::BabylonAn,
         {"cBaAnf", "CBaEnd", "cBaInt"},
         &Konfig::BabylonVon,
         &Konfig::BabylonBis,
         24,
         4},
        {"ChB6",
         647,
         &Konfig::ItalienAn,
         {"CItAnf", "CItEnd", "cItInt"},
         &Konfig::ItalienVon,
         &Konfig::ItalienBis,
         24,
         4},
        {"chb8",
         648,
         &Konfig::TemporalAn,
         {"CTeAnf", "CTeEnd", "cTeInt"},
         &Konfig::TemporalVon,
         &Konfig::TemporalBis,
         12,
         4},
        {"ChB7",
         650,
         &Konfig::HoeheAn,
         {"CHoAnf", "ChoEnd", "choInt"},
         &Konfig::HoeheVon,
         &Konfig::HoeheBis,
         0,
         3},
    };
    int zeile = 1;
    for (const System& s : systeme) {
        linien->addWidget(Haken(seite, s.haken, s.tag, s.an), zeile, 0);
        QStringList werte;
        // The altitude system has the eight entries 10° to 80° in steps of 10; the hour systems
        // list 0–12 (temporal) or 0–24.
        if (s.obergrenze == 0) {
            for (int h = 10; h <= 80; h += 10) {
                werte << QStringLiteral(" %1°").arg(h);
            }
        } else {
            werte = s.obergrenze == 12 ? Stundenliste(12, 1) : Stundenliste(24, 3);
        }
        // Maps stored value to list index as (value - versatz) / faktor and back as index * faktor
        // + versatz. Example: HoeheVon 30 gives index 2 (" 30°"); hour systems map one to one.
        const int faktor = s.obergrenze == 0 ? 10 : 1;
        const int versatz = s.obergrenze == 0 ? 10 : 0;
        for (int t = 0; t < 2; ++t) {
            int Konfig::*feld = t == 0 ? s.von : s.bis;
            linien->addWidget(Liste(
                                  seite, s.namen[t], werte,
                                  [this, feld, faktor, versatz] { return (k_.*feld - versatz) / faktor; },
                                  [this, feld, faktor, versatz](int i) { k_.*feld = i * faktor + versatz; }),
                              zeile, 1 + t);
        }
        QComboBox* takt = nullptr;
        if (s.takte == 0) {
            // The two character-coded systems store their interval as a digit indexing
            // Intervalle(): hours in StundenTakt, the mean-time lines in ZglTakt.
            char Konfig::*feld = s.an == &Konfig::StundenAn ? &Konfig::StundenTakt : &Konfig::ZglTakt;
            takt = Liste(
                seite, s.namen[2], Intervalle(), [this, feld] { return k_.*feld - '0'; },
                [this, feld](int i) { k_.*feld = static_cast<char>('0' + i); });
        } else {
            // The other four systems store the list index itself as an int.
            int Konfig::*feld = s.an == &Konfig::BabylonAn    ? &Konfig::BabylonTakt
                                : s.an == &Konfig::ItalienAn  ? &Konfig::ItalienTakt
                                : s.an == &Konfig::TemporalAn ? &Konfig::TemporalTakt
                                                              : &Konfig::HoeheTakt;
            // Temporal intervals are fractions of a temporal hour, altitude steps are 10, 5 and
            // 2.5 degrees, and Babylonian and Italian hours use the first four minute intervals.
            const QStringList eintraege =
                s.an == &Konfig::TemporalAn ? QStringList{QStringLiteral("1"), QStringLiteral("0.5"),
                                                          QStringLiteral("0.333"), QStringLiteral("0.25")}
                : s.an == &Konfig::HoeheAn
                    ? QStringList{QStringLiteral("10 °"), QStringLiteral("  5 °"), QStringLiteral(" 2.5 °")}
                    : Intervalle().mid(0, 4);
            takt = Liste(
                seite, s.namen[2], eintraege, [this, feld] { return k_.*feld; },
                [this, feld](int i) { k_.*feld = i; });
        }
        linien->addWidget(takt, zeile, 3);
        // The temporal row is followed by an extra full-width row for its extension checkbox,
        // whose pointer is kept in temporalVerlaengern_.
        if (s.an == &Konfig::TemporalAn) {
            ++zeile;
            temporalVerlaengern_ = Haken(seite, "ChBtemp", 649, &Konfig::TemporalVerlaengern);
            linien->addWidget(temporalVerlaengern_, zeile, 0, 1, 4);
        }
        ++zeile;
    }
    // The analemma with its marked days.
    linien->addWidget(Haken(seite, "ChB4", 651, &Konfig::Achterschleife), zeile, 0);
    // The analemma hour field shares the checkbox's row, in columns 1 and 2.
    Bindung& achter = Feld(Planar, linien, zeile, 1, "Ed1", 661, Zahlenfeld::Art::Ganzzahl);
    Tabellenfeld(achter, "AchterStunde", Uhrart::Horizontal, 0, 0);
    ++zeile;
    linien->addWidget(Beschriftung(seite, 662), zeile, 1);
    // The marked-days list is created empty and kept in markierung_.
    markierung_ = Liste(
        seite, "cMarkier", {}, [this] { return k_.AchterMarken; }, [this](int i) { k_.AchterMarken = i; });
    linien->addWidget(markierung_, zeile, 2, 1, 2);
    ++zeile;
    // zeile++ places the checkbox in the current row and then moves to the next.
    linien->addWidget(Haken(seite, "ChBPolDr", 652, &Konfig::Poldreieck), zeile++, 0, 1, 4);
    linien->addWidget(Haken(seite, "chBganz", 653, &Konfig::GanzzahligeDauer), zeile++, 0, 1, 4);
    linien->setColumnStretch(4, 1);
    // Time of the straight hour lines and of the figure-eight lines.
    auto* zeiten = new QHBoxLayout;
    links->addLayout(zeiten);
    // Both groups carry the same caption; `SpracheAnwenden` adds the lines each belongs to.
    zeitOhneZgl_ = Gruppe(
        seite, "rgWOZ", 537, [this] { return k_.WahreOrtszeit ? 0 : 1; },
        [this](int i) { k_.WahreOrtszeit = i == 0; });
    // Index 0 means MittlereOrtszeit is set, matching the first group's mapping of WahreOrtszeit.
    zeitMitZgl_ = Gruppe(
        seite, "RG3", 537, [this] { return k_.MittlereOrtszeit ? 0 : 1; },
        [this](int i) { k_.MittlereOrtszeit = i == 0; });
    zeiten->addWidget(zeitOhneZgl_);
    zeiten->addWidget(zeitMitZgl_);
    zeiten->addStretch();
    links->addStretch();

    // The own date lines.
    auto* rechts = new QVBoxLayout;
    zeilen->addLayout(rechts, 2);
    // Datumslinienwahl is a digit '0'..'3'; the writer clamps the index before turning it into a
    // character.
    Radiogruppe* rg1 = Gruppe(
        seite, "RG1", 502, [this] { return k_.Datumslinienwahl - '0'; },
        [this](int i) { k_.Datumslinienwahl = static_cast<char>('0' + std::clamp(i, 0, 3)); });
    rechts->addWidget(rg1);
    // Read-only and without focus, so tabbing skips the explanation.
    auto* erklaerung = new QPlainTextEdit(seite);
    TagSetzen(erklaerung, 609);
    erklaerung->setReadOnly(true);
    erklaerung->setFocusPolicy(Qt::NoFocus);
    erklaerung->setMaximumHeight(110);
    rechts->addWidget(erklaerung);
    auto* eingabe = new QHBoxLayout;
    eingabe->addWidget(Beschriftung(seite, 670));
    datumsmaske_ = new QLineEdit(seite);
    datumsmaske_->setObjectName(QStringLiteral("MaskEdit1"));
    // The mask takes two digits for day and month around a fixed slash.
    datumsmaske_->setInputMask(QStringLiteral("99/99"));
    datumsmaske_->setMaximumWidth(70);
    eingabe->addWidget(datumsmaske_);
    auto* uebernehmen = new QPushButton(seite);
    uebernehmen->setObjectName(QStringLiteral("Button2"));
    TagSetzen(uebernehmen, 654);
    eingabe->addWidget(uebernehmen);
    eingabe->addStretch();
    rechts->addLayout(eingabe);
    datumsliste_ = new Datumsliste(seite);
    datumsliste_->setObjectName(QStringLiteral("ListBox2"));
    datumsliste_->setMinimumHeight(100);
    rechts->addWidget(datumsliste_, 1);
    auto* entfernen = new QPushButton(seite);
    entfernen->setObjectName(QStringLiteral("Button1"));
    TagSetzen(entfernen, 655);
    auto* sichern = new QPushButton(seite);
    sichern->setObjectName(QStringLiteral("Button3"));
    TagSetzen(sichern, 656);
    auto* holen = new QPushButton(seite);
    holen->setObjectName(QStringLiteral("Button4"));
    TagSetzen(holen, 657);
    for (QPushButton* b : {entfernen, sichern, holen}) {
        rechts->addWidget(b);
    }
    connect(uebernehmen, &QPushButton::clicked, this, &Parameterdialog::DatumUebernehmen);
    connect(datumsmaske_, &QLineEdit::returnPressed, this, &Parameterdialog::DatumUebernehmen);
    connect(entfernen, &QPushButton::clicked, this, &Parameterdialog::DatumEntfernen);
    // Saves the stored form of each line (UserRole), not the translated text the list shows.
    connect(sichern, &QPushButton::clicked, this, [this] {
        std::vector<std::string> liste;
        for (int i = 0; i < datumsliste_->count(); ++i) {
            liste.push_back(Datumseintrag(i));
        }
        DatumswerteSpeichern(k_, einstellungsdatei_, liste, rueckfragen_);
    });
    // After loading, the list is rebuilt from k_.EigeneDatumslinien.
    connect(holen, &QPushButton::clicked, this, [this] {
        std::vector<std::string> liste;
        DatumswerteLaden(k_, einstellungsdatei_, datumsdatei_, liste, rueckfragen_);
        DatumslisteFuellen();
    });
}

void Parameterdialog::DatumslisteFuellen() {
    // Before SeitePlanar has run there is no list, and the call does nothing.
    if (!datumsliste_) {
        return;
    }
    datumsliste_->clear();
    // Entries are appended in the record's order, with no sorting.
    for (const std::string& e : k_.EigeneDatumslinien) {
        DatumseintragEinfuegen(datumsliste_->count(), e);
    }
}

// The list shows a date line in the program's language and keeps the line as the settings file holds it.
void Parameterdialog::DatumseintragEinfuegen(int stelle, const std::string& zeile) {
    // The text shown comes from the stored line, the record's year and its language. The stored
    // line rides along under Qt::UserRole for Datumseintrag.
    auto* eintrag = new QListWidgetItem(Qs(DatumszeileAnzeigen(zeile, k_.Jahr, k_.Sprache)));
    eintrag->setData(Qt::UserRole, Qs(zeile));
    datumsliste_->insertItem(stelle, eintrag);
}

std::string Parameterdialog::Datumseintrag(int i) const {
    return Ss(datumsliste_->item(i)->data(Qt::UserRole).toString());
}

void Parameterdialog::DatumslisteUebernehmen() {
    k_.EigeneDatumslinien.clear();
    for (int i = 0; i < datumsliste_->count(); ++i) {
        k_.EigeneDatumslinien.push_back(Datumseintrag(i));
    }
}

void Parameterdialog::DatumUebernehmen() {
    const QString text = datumsmaske_->text();
    // The masked text keeps its slash even when untouched, so the slash is removed before the
    // emptiness test. An empty date only returns focus, with no message.
    if (QString(text).remove(QLatin1Char('/')).trimmed().isEmpty()) {
        datumsmaske_->setFocus();
        return;
    }
    // A date that fails the check leaves the list and the record unchanged and returns focus to
    // the field.
    const auto d = DatumPruefen(Ss(text), k_.Jahr, k_.Sprache, rueckfragen_);
    if (!d) {
        datumsmaske_->setFocus();
        return;
    }
    // The settings file holds the date in German, whatever the language shown.
    StilleRueckfragen still;
    // If the German reading fails, the long form in the shown language goes into the line instead.
    const auto deutsch = DatumPruefen(Ss(text), k_.Jahr, kDeutsch, still);
    // The stored line is the short form, four spaces, then the long form in parentheses.
    const std::string zeile = d->kurz + "    ( " + (deutsch ? deutsch->lang : d->lang) + " )";
    // The new line goes before the first entry whose day code is at least d->code, or at the end.
    // For example, with entries of codes 320 and 501 and d->code 415, it goes to index 1. An equal
    // code puts the new line first.
    int stelle = datumsliste_->count();
    for (int i = 0; i < datumsliste_->count(); ++i) {
        if (Tagescode(Datumseintrag(i)) >= d->code) {
            stelle = i;
            break;
        }
    }
    DatumseintragEinfuegen(stelle, zeile);
    // The record is rewritten from the list after every insertion, so it always matches the list
    // order.
    DatumslisteUebernehmen();
    datumsmaske_->clear();
    datumsmaske_->setFocus();
}

void Parameterdialog::DatumEntfernen() {
    // currentRow() is -1 when no row is selected, and then nothing is removed.
    const int zeile = datumsliste_->currentRow();
    if (zeile < 0) {
        return;
    }
    // takeItem hands the item back without deleting it, so it is deleted here before the record is
    // rewritten.
    delete datumsliste_->takeItem(zeile);
    DatumslisteUebernehmen();
}

// A radio group switches between the bifilar and the umbrella dial. Each choice also stores the
// help topic of that kind in bifilarHilfe_ (12 or 53).
void Parameterdialog::SeiteBifilar(QWidget* seite) {
    auto* spalte = new QVBoxLayout(seite);
    Radiogruppe* art = Gruppe(
        seite, "RgBifi", 562, [this] { return k_.Schirmuhr ? 1 : 0; },
        [this](int i) {
            if (i == 0) {
                UhrartSetzen(k_, Uhrart::Bifilar);
                bifilarHilfe_ = 12;
            } else {
                UhrartSetzen(k_, Uhrart::Schirm);
                bifilarHilfe_ = 53;
            }
        });
    // The writer runs only when the user changes the choice, so the help topic is first set from
    // the record here.
    bifilarHilfe_ = k_.Schirmuhr ? 53 : 12;
    spalte->addWidget(art);

    // Umbrella dials.
    auto* schirm = new QWidget(seite);
    schirmTeil_.push_back(schirm);
    auto* schirmZeilen = new QHBoxLayout(schirm);
    schirmZeilen->setContentsMargins(0, 0, 0, 0);
    Radiogruppe* lage = Gruppe(
        schirm, "RGSchirm", 604,
        [this] {
            // An empty optional compares unequal to both kinds, so an unknown letter reads as
            // index 2 (vertical).
            const std::optional<Uhrart> flaeche = UhrartVonBuchstabe(k_.Uhrtyp);
            return flaeche == Uhrart::Horizontal ? 0 : flaeche == Uhrart::Inklinierend ? 1 : 2;
        },
        [this](int i) {
            // The index is clamped, so any value selects one of the three surfaces.
            constexpr Uhrart kFlaechen[] = {Uhrart::Horizontal, Uhrart::Inklinierend, Uhrart::Vertikal};
            k_.Uhrtyp = Buchstabe(kFlaechen[std::clamp(i, 0, 2)]);
        });
    schirmZeilen->addWidget(lage);
    auto* gitter = new QGridLayout;
    schirmZeilen->addLayout(gitter, 1);
    Bindung& hoehe = Feld(Bifilar, gitter, 0, 0, "EdSolZeig", 680);
    // The same pattern as the planar gnomon: the table range applies on leaving, and the page
    // check asks only for a positive height.
    const std::size_t hoeheIndex = felder_.size() - 1;
    Tabellenfeld(hoehe, "Gnomonhoehe", Uhrart::Schirm, 6, 2);
    SeitenpruefungPositiv(hoeheIndex, [this]() -> double& { return k_.Gnomonhoehe; });
    Bindung& kreis = Feld(Bifilar, gitter, 1, 0, "EdSolKreis", 681);
    Tabellenfeld(kreis, "Scheibenradius", Uhrart::Schirm, 6, 1);
    // A plain label whose text SchirmradiusZeigen derives from height and disc radius; it is not
    // an input.
    schirmradius_ = new QLabel(schirm);
    schirmradius_->setObjectName(QStringLiteral("Schirmradius"));
    gitter->addWidget(schirmradius_, 2, 1);

    // The desk inclination edits the inclination the desk-shaped dial is built with.
    Bindung& pult = Feld(Bifilar, gitter, 3, 0, "EdSolNeig", 682);
    const std::size_t pultIndex = felder_.size() - 1;
    // Shown with one decimal; `voll` gives the unrounded inclination.
    pult.anzeige = [this] { return Qs(Str(k_.Inklination, 5, 1)).trimmed(); };
    pult.voll = [this] { return k_.Inklination; };
    pult.tabellenfeld = "Inklination";
    // The page check parses only a number, with no range, and stores it. Leaving the field applies
    // the Schirm table range and then the combined-angle check.
    pult.pruefen = [this, pultIndex](bool seitenpruefung) {
        Bindung& b = felder_[pultIndex];
        double wert = k_.Inklination;
        if (seitenpruefung) {
            const bool fehler = b.feld->Pruefen(
                [&](Eingabefeld& e) { return ZahlPruefen(e, wert, k_.Sprache, rueckfragen_); });
            if (fehler) {
                Anzeigen(b);
                b.feld->setFocus();
                return false;
            }
            k_.Inklination = wert;
            return true;
        }
        // An emptied field on leaving gets the stored value back and counts as accepted.
        if (b.feld->text().trimmed().isEmpty()) {
            Anzeigen(b);
            return true;
        }
        const bool fehler = b.feld->Pruefen([&](Eingabefeld& e) {
            const Feldbereich* bereich = FeldbereichFuer("Inklination", Uhrart::Schirm);
            return BereichPruefen(e, wert, Ss(Name(b)), bereich->max, bereich->min, k_.Sprache, rueckfragen_);
        });
        if (fehler) {
            rueckfragen_.Hinweis(Titel::Fehler, Meldungspaar(2, 1, k_.Sprache), Symbol::Warnung);
            Anzeigen(b);
            b.feld->setFocus();
            return false;
        }
        k_.Inklination = wert;
        // On leaving, the combined-angle check can show its message but always accepts the value.
        PultneigungPruefen(false);
        return true;
    };
    QLabel* hinweis = Beschriftung(schirm, 683);
    gitter->addWidget(hinweis, 3, 2);
    // The label, field and hint are grouped so they can be shown or hidden together.
    pultTeil_ = {pult.name, pult.feld, hinweis};
    Bindung& wand = Feld(Bifilar, gitter, 4, 0, "EdSolBeta", 684);
    Tabellenfeld(wand, "Wandabweichung", Uhrart::Schirm, 7, 2);
    wandTeil_ = {wand.name, wand.feld};
    Bindung& stunde = Feld(Bifilar, gitter, 5, 0, "Ed1S", 685, Zahlenfeld::Art::Ganzzahl);
    Tabellenfeld(stunde, "AchterStunde", Uhrart::Schirm, 0, 0);
    gitter->setColumnStretch(3, 1);
    spalte->addWidget(schirm);

    // Bifilar dial: the end points of the two threads.
    auto* bifilar = new QGroupBox(seite);
    TagSetzen(bifilar, 695);
    bifilarTeil_.push_back(bifilar);
    auto* punkte = new QGridLayout(bifilar);
    for (int a = 0; a < 3; ++a) {
        // The column heads x, y and z sit over columns 2 to 4, one per coordinate.
        punkte->addWidget(new QLabel(QString(QLatin1Char("xyz"[a])), bifilar), 0, 2 + a);
    }
    // Pointers into the record's four end points; each field's lambdas write through them
    // directly.
    const std::array<std::array<double, 3>*, 4> p = {&k_.BifiP1, &k_.BifiP2, &k_.BifiP3, &k_.BifiP4};
    for (int n = 0; n < 4; ++n) {
        auto* name = Beschriftung(bifilar, 686 + n);
        punkte->addWidget(name, n + 1, 0);
        for (int a = 0; a < 3; ++a) {
            // Example: n = 0, a = 2 gives the object name "ed1z".
            const std::string objekt = "ed" + std::to_string(n + 1) + "xyz"[a];
            Bindung& b = Feld(Bifilar, punkte, n + 1, 1 + a, objekt.c_str(), 0);
            b.feld->setMaximumWidth(90);
            // Example: n = 1, a = 0 gives "P2.x = ". Only P1's y uses '-' in place of '.', giving
            // "P1-y = ".
            b.festerName = QStringLiteral("P%1%2%3 = ")
                               .arg(n + 1)
                               .arg(n == 0 && a == 1 ? QLatin1Char('-') : QLatin1Char('.'))
                               .arg(QLatin1Char("xyz"[a]));
            // The lambdas keep `w`, a pointer into k_, so the record must outlive the dialog.
            double& wert = (*p[n])[a];
            double* w = &wert;
            // Ranges: x and y are -500..500 for every point, P1's z is 5..500 and is copied into
            // P2's z, P2's z is display-only, and P3 and P4 have z 0.5..500.
            if (a < 2) {
                Dezimal(
                    b, [w]() -> double& { return *w; }, -500, 500, 6, 2);
            } else if (n == 0) {
                Dezimal(
                    b, [w]() -> double& { return *w; }, 5, 500, 6, 2,
                    [this] { k_.BifiP2[2] = k_.BifiP1[2]; });
            } else if (n == 1) {
                // P2 has the height of P1.
                b.feld->setReadOnly(true);
                b.anzeige = [w] { return Qs(Str(*w, 6, 2)).trimmed(); };
                b.voll = [w] { return *w; };
            } else {
                Dezimal(
                    b, [w]() -> double& { return *w; }, 0.5, 500, 6, 2);
            }
        }
    }
    punkte->addWidget(Haken(bifilar, "ChBmichnik", 690, &Konfig::KlassischMichnik), 5, 0, 1, 5);
    auto* stunden = new QHBoxLayout;
    stunden->addWidget(Haken(bifilar, "ChB3B", 693, &Konfig::StundenAn));
    stunden->addWidget(Liste(
        bifilar, "coBiAnf", Stundenliste(24, 3), [this] { return k_.StundenVon; },
        [this](int i) { k_.StundenVon = i; }));
    stunden->addWidget(Liste(
        bifilar, "CoBiEnd", Stundenliste(24, 3), [this] { return k_.StundenBis; },
        [this](int i) { k_.StundenBis = i; }));
    stunden->addWidget(Liste(
        bifilar, "coBiDist", Intervalle(), [this] { return k_.StundenTakt - '0'; },
        [this](int i) { k_.StundenTakt = static_cast<char>('0' + i); }));
    Radiogruppe* zeit = Gruppe(
        bifilar, "rgbWoz", 0, [this] { return k_.WahreOrtszeit ? 0 : 1; },
        [this](int i) { k_.WahreOrtszeit = i == 0; });
    // The group has caption tag 0 and carries the tags of its two entries, 691 and 692, in the
    // property "umxEintraege".
    zeit->setProperty("umxEintraege", QVariantList{691, 692});
    stunden->addWidget(zeit);
    stunden->addStretch();
    punkte->addLayout(stunden, 6, 0, 1, 5);
    punkte->setColumnStretch(5, 1);
    spalte->addWidget(bifilar);
    spalte->addStretch();
}

void Parameterdialog::SchirmradiusZeigen() {
    if (schirmradius_) {
        // The shown radius is Gnomonhoehe * Scheibenradius / 100 after the text from
        // Texttabelle(120). Example: height 200 and disc radius 50 show 100.0.
        schirmradius_->setText(Qs(Texttabelle(120, k_.Sprache)) +
                               Qs(Str(k_.Gnomonhoehe * k_.Scheibenradius / 100, 5, 1)));
    }
}

bool Parameterdialog::PultneigungPruefen(bool seitenpruefung) {
    // A zero disc radius is always accepted; only the page check shows message 21 for it.
    if (k_.Scheibenradius == 0) {
        if (seitenpruefung) {
            rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(21, k_.Sprache)), Symbol::Fehler);
        }
        return true;
    }
    // The disc angle atan(r / 100), in degrees, plus the inclination may not exceed 85. Example: r
    // = 100 gives 45°, so an inclination of 41 gives 86 and message 17.
    if (std::atan(k_.Scheibenradius / 100) * kGradJeBogen + k_.Inklination > 85) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(17, k_.Sprache)), Symbol::Fehler);
        // The message shows in both modes, but only the page check refuses the value.
        return !seitenpruefung;
    }
    return true;
}

} // namespace umbrix
