/*
 * Edits the site in Konfig: latitude, longitude and zone meridian, each entered either as one
 * decimal number or as degrees, minutes, seconds and a hemisphere choice, plus the year and a
 * gazetteer search that fills all three values. Wert maps rows 0, 1 and 2 to k_.Breite, k_.Laenge
 * and k_.Zonenmeridian, so the rows of fields, kNamen and kGrenze all share that order. Decimal
 * fields write k_ when left, and Anzeigen then rebuilds the degree fields from it; degree fields
 * write back through GradfelderUebernehmen. The input mode is a static flag, so every Ortsdialog
 * shares it and it survives reopening. Schliesspruefung repeats all checks before the dialog may
 * close.
 */
#include "ui/ortsdialog.h"

#include "config/eingabepruefung.h"
#include "config/ortstexte.h"
#include "lang/ressourcen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "render/ortsdaten.h"
#include "ui/qtext.h"
#include "ui/wanddialog.h"
#include "ui/zahlenfeld.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Label tags for rows 0 to 2, in the order Wert uses.
constexpr int kNamen[3] = {301, 302, 303};
// Absolute limit per row: a latitude lies in -90..90, a longitude or zone meridian in -180..180.
// The same limit is passed to Zusammensetzen.
constexpr double kGrenze[3] = {90, 180, 180};
// At most this many gazetteer matches are listed.
constexpr std::size_t kTrefferzahl = 12;

} // namespace

Ortsdialog::Ortsdialog(Konfig& k, Rueckfragen& rueckfragen, bool imAssistenten, QWidget* eltern)
    : Eingabedialog(imAssistenten, eltern), k_(k), rueckfragen_(rueckfragen), RGinput_(new Radiogruppe(this)),
      jahrName_(new QLabel(this)), jahr_(new Zahlenfeld(Zahlenfeld::Art::Ganzzahl, this)),
      suche_(new QLineEdit(this)), treffer_(new QListWidget(this)), ortsangabe_(new QLabel(this)) {
    setObjectName(QStringLiteral("Ortsdialog"));
    auto* spalte = new QVBoxLayout(this);
    auto* suchzeile = new QHBoxLayout;
    auto* suchname = new QLabel(this);
    TagSetzen(suchname, 956);
    suchname->setBuddy(suche_);
    suche_->setClearButtonEnabled(true);
    suchzeile->addWidget(suchname);
    suchzeile->addWidget(suche_, 1);
    spalte->addLayout(suchzeile);
    treffer_->setMaximumHeight(150);
    treffer_->hide();
    spalte->addWidget(treffer_);
    ortsangabe_->setWordWrap(true);
    ortsangabe_->hide();
    spalte->addWidget(ortsangabe_);
    connect(suche_, &QLineEdit::textEdited, this, &Ortsdialog::OrtSuchen);
    // Return picks the highlighted match, or the first one when no row is highlighted; with no
    // matches it does nothing.
    connect(suche_, &QLineEdit::returnPressed, this, [this] {
        if (!gefunden_.empty()) {
            OrtWaehlen(treffer_->currentRow() < 0 ? 0 : treffer_->currentRow());
        }
    });
    // Both activation and a plain click pick a place.
    connect(treffer_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* eintrag) { OrtWaehlen(treffer_->row(eintrag)); });
    connect(treffer_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { OrtWaehlen(treffer_->row(eintrag)); });
    TagSetzen(RGinput_, 357);
    spalte->addWidget(RGinput_);
    auto* gitter = new QGridLayout;
    // Header row: the degree, minute and second captions sit above columns 2 to 4, where the
    // degree fields go.
    for (int t = 0; t < 3; ++t) {
        auto* kopf = new QLabel(this);
        TagSetzen(kopf, t == 0 ? 305 : t == 1 ? 306 : 309);
        gitter->addWidget(kopf, 0, 2 + t);
    }
    for (int i = 0; i < 3; ++i) {
        namen_[i] = new QLabel(this);
        TagSetzen(namen_[i], kNamen[i]);
        gitter->addWidget(namen_[i], i + 1, 0);
        dezimal_[i] = new Zahlenfeld(Zahlenfeld::Art::Dezimal, this);
        dezimal_[i]->WeiterAn(jahr_);
        namen_[i]->setBuddy(dezimal_[i]);
        gitter->addWidget(dezimal_[i], i + 1, 1);
        // Leaving a decimal field checks and stores it. For the zone meridian row the window is
        // also told, since the site may now lie far from that meridian.
        connect(dezimal_[i], &Zahlenfeld::verlassen, this, [this, i] {
            DezimalVerlassen(i);
            if (i == 2) {
                emit zonenmeridianVerlassen();
            }
        });
        for (int t = 0; t < 3; ++t) {
            gms_[i][t] = new Zahlenfeld(Zahlenfeld::Art::Ganzzahl, this);
            gms_[i][t]->setMaximumWidth(60);
            gms_[i][t]->WeiterAn(schliessen_);
            gitter->addWidget(gms_[i][t], i + 1, 2 + t);
            // Leaving any degree part re-reads all three rows, but only the degrees part of the
            // zone meridian raises the signal.
            connect(gms_[i][t], &Zahlenfeld::verlassen, this, [this, i, t] {
                GradfelderUebernehmen();
                if (i == 2 && t == 0) {
                    emit zonenmeridianVerlassen();
                }
            });
        }
        // Hemisphere choice in column 5; latitude gets tag 51, and both longitude rows get tag 52.
        halbkugel_[i] = new Radiogruppe(this);
        halbkugel_[i]->setFlat(true);
        TagSetzen(halbkugel_[i], i == 0 ? 51 : 52);
        gitter->addWidget(halbkugel_[i], i + 1, 5);
        connect(halbkugel_[i], &Radiogruppe::gewaehlt, this, [this] { GradfelderUebernehmen(); });
    }
    TagSetzen(jahrName_, 304);
    jahrName_->setBuddy(jahr_);
    jahr_->WeiterAn(schliessen_);
    gitter->addWidget(jahrName_, 4, 0);
    gitter->addWidget(jahr_, 4, 1);
    // The year is checked against 1300..2500 when the field is left. The year tables are rebuilt
    // only when the stored year actually changed, so leaving an untouched field costs nothing.
    connect(jahr_, &Zahlenfeld::verlassen, this, [this] {
        const int alt = k_.Jahr;
        jahr_->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, 1300, 2500, OhneZeichen(Ss(jahrName_->text())), k_.Jahr, k_.Sprache,
                                   rueckfragen_);
        });
        if (k_.Jahr != alt) {
            JahrestabellenSetzen(k_, k_.Jahr);
        }
    });
    spalte->addLayout(gitter);
    for (int tag : {310, 311}) {
        auto* l = new QLabel(this);
        TagSetzen(l, tag);
        spalte->addWidget(l);
    }
    spalte->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(abbruch_);
    knoepfe->addStretch();
    auto* wand = new QPushButton(this);
    TagSetzen(wand, 963);
    connect(wand, &QPushButton::clicked, this, &Ortsdialog::WandMessen);
    knoepfe->addWidget(wand);
    knoepfe->addWidget(schliessen_);
    spalte->addLayout(knoepfe);
    // Index 0 of the mode group means decimal input.
    connect(RGinput_, &Radiogruppe::gewaehlt, this, [this](int i) { DezimalSetzen(i == 0); });
    // Every field is filled from k_ before the dialog is first shown.
    Anzeigen();
}

// Returns a reference to the stored value of row i, so checks write straight into Konfig.
double& Ortsdialog::Wert(int i) {
    return i == 0 ? k_.Breite : i == 1 ? k_.Laenge : k_.Zonenmeridian;
}

QString Ortsdialog::Name(int i) const {
    return namen_[i]->text();
}

// Redraws all fields from k_. Each value is split by Zerlegen into werte_, which
// GradfelderUebernehmen later fills back. A latitude of exactly 0 gets hemisphere index 1, like
// any southern one; a longitude of 0 also gets index 1, like any positive one.
void Ortsdialog::Anzeigen() {
    jahr_->setText(QString::number(k_.Jahr));
    for (int i = 0; i < 3; ++i) {
        dezimal_[i]->Zeigen(Wert(i), i == 0 ? 10 : 11, 6);
        werte_[i] = Zerlegen(Wert(i));
        gms_[i][0]->setText(QString::number(werte_[i].grad));
        gms_[i][1]->setText(QString::number(werte_[i].minuten));
        gms_[i][2]->setText(QString::number(werte_[i].sekunden));
        // North is positive; for longitudes east is negative.
        halbkugel_[i]->IndexSetzen(i == 0 ? (Wert(i) > 0 ? 0 : 1) : (Wert(i) < 0 ? 0 : 1));
    }
    DezimalSetzen(dezimalEingabe_);
}

// Only the active input form is editable: either the decimal fields are on and the degree fields
// and hemisphere groups are off, or the reverse.
void Ortsdialog::DezimalSetzen(bool dezimal) {
    dezimalEingabe_ = dezimal;
    RGinput_->IndexSetzen(dezimal ? 0 : 1);
    for (int i = 0; i < 3; ++i) {
        dezimal_[i]->setEnabled(dezimal);
        for (Zahlenfeld* f : gms_[i]) {
            f->setEnabled(!dezimal);
        }
        halbkugel_[i]->setEnabled(!dezimal);
    }
}

// Range-checks decimal row i against ±kGrenze[i]; on a bad entry the stored value is shown again.
// Either way Anzeigen then rebuilds the degree fields so that both forms agree.
void Ortsdialog::DezimalVerlassen(int i) {
    const bool fehler = dezimal_[i]->Pruefen([&](Eingabefeld& e) {
        return BereichPruefen(e, Wert(i), OhneZeichen(Ss(Name(i))), kGrenze[i], -kGrenze[i], k_.Sprache,
                              rueckfragen_);
    });
    if (fehler) {
        dezimal_[i]->Zeigen(Wert(i), 11, 6);
    }
    const bool merken = dezimalEingabe_;
    Anzeigen();
    DezimalSetzen(merken);
}

// Reads the degree form back into k_, row by row. Degrees may run to 90 or 180, minutes and
// seconds to 60. The first bad part stops with false, and rows before it have already been written
// to k_.
bool Ortsdialog::GradfelderUebernehmen() {
    if (dezimalEingabe_) {
        return true;
    }
    constexpr int kGradGrenze[3] = {90, 180, 180};
    for (int i = 0; i < 3; ++i) {
        GradMinSek& g = werte_[i];
        int* teile[3] = {&g.grad, &g.minuten, &g.sekunden};
        for (int t = 0; t < 3; ++t) {
            const bool fehler = gms_[i][t]->Pruefen([&](Eingabefeld& e) {
                return GanzzahlPruefen(e, 0, t == 0 ? kGradGrenze[i] : 60, OhneZeichen(Ss(Name(i))),
                                       *teile[t], k_.Sprache, rueckfragen_);
            });
            if (fehler) {
                return false;
            }
        }
        // The sign comes from the hemisphere: index 1 makes a latitude negative, index 0 makes a
        // longitude negative. For example, index 0 on a longitude row stores a negative value,
        // which matches Anzeigen.
        g.negativ = halbkugel_[i]->Index() == (i == 0 ? 1 : 0);
        Wert(i) = Zusammensetzen(g, kGrenze[i]);
    }
    return true;
}

// Only the entry form in use is checked; the first failing row stops the dialog from closing.
bool Ortsdialog::Schliesspruefung() {
    if (dezimalEingabe_) {
        for (int i = 0; i < 3; ++i) {
            const bool fehler = dezimal_[i]->Pruefen([&](Eingabefeld& e) {
                return BereichPruefen(e, Wert(i), OhneZeichen(Ss(Name(i))), kGrenze[i], -kGrenze[i],
                                      k_.Sprache, rueckfragen_);
            });
            if (fehler) {
                dezimal_[i]->Zeigen(Wert(i), 11, 6);
                return false;
            }
        }
    } else if (!GradfelderUebernehmen()) {
        return false;
    }
    // A changed year rebuilds the tables here, before the zone meridian question, so the new year
    // stays stored even if closing is then refused.
    const int alt = k_.Jahr;
    if (jahr_->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, 1300, 2500, OhneZeichen(Ss(jahrName_->text())), k_.Jahr, k_.Sprache,
                                   rueckfragen_);
        })) {
        return false;
    }
    if (k_.Jahr != alt) {
        JahrestabellenSetzen(k_, k_.Jahr);
    }
    // Any answer other than yes keeps the dialog open and moves focus to the zone meridian field
    // of the active form.
    if (WeitVomZonenmeridian(k_.Laenge, k_.Zonenmeridian) &&
        rueckfragen_.Frage(Titel::Warnung, ZonenmeridianFrage(k_.Sprache), Symbol::Warnung,
                           Knoepfe::JaNein) != Antwort::Ja) {
        (dezimalEingabe_ ? static_cast<QWidget*>(dezimal_[2]) : gms_[2][0])->setFocus();
        return false;
    }
    // Redraws so that both forms show the values just stored.
    const bool merken = dezimalEingabe_;
    Anzeigen();
    DezimalSetzen(merken);
    return true;
}

// Searches the built-in gazetteer on each user edit; without a gazetteer the list stays empty.
void Ortsdialog::OrtSuchen(const QString& text) {
    const Ortsverzeichnis* orte = EingebauteOrte();
    gefunden_ = orte != nullptr ? orte->Suchen(Ss(text), kTrefferzahl) : std::vector<const Ort*>{};
    treffer_->clear();
    for (const Ort* o : gefunden_) {
        treffer_->addItem(Qs(OrtZeile(*o, k_.Sprache)));
    }
    treffer_->setVisible(!gefunden_.empty());
    // Selecting the first match lets Return take it at once.
    if (!gefunden_.empty()) {
        treffer_->setCurrentRow(0);
    }
    // With no matches a note appears, but only for non-blank text; text made only of spaces hides
    // both the list and the note.
    ortsangabe_->setVisible(gefunden_.empty() && !text.trimmed().isEmpty());
    if (gefunden_.empty()) {
        ortsangabe_->setText(Qs(Ressourcentext(978, k_.Sprache)));
    }
    Wachsen();
}

// Inside an MDI subwindow the subwindow is resized, otherwise the dialog itself.
void Ortsdialog::Wachsen() {
    // The list and the place's lines need room: the window grows rather than squeeze the fields.
    QWidget* fenster = qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr ? parentWidget() : this;
    // A maximized window is left alone, and a window already tall enough keeps its height.
    if (fenster->height() < fenster->sizeHint().height() && !fenster->isMaximized()) {
        fenster->resize(fenster->width(), fenster->sizeHint().height());
    }
}

// Ignores an index outside the current match list. Without a gazetteer it does nothing, since the
// time zone is looked up through it.
void Ortsdialog::OrtWaehlen(int i) {
    const Ortsverzeichnis* orte = EingebauteOrte();
    if (orte == nullptr || i < 0 || i >= static_cast<int>(gefunden_.size())) {
        return;
    }
    const Ort& o = *gefunden_[static_cast<std::size_t>(i)];
    const Zeitzone& zone = orte->ZoneVon(o);
    k_.Breite = o.breite;
    k_.Laenge = o.laenge;
    // The zone meridian comes from the place's time zone, not from its longitude.
    k_.Zonenmeridian = Zonenmeridian(zone);
    const bool merken = dezimalEingabe_;
    Anzeigen();
    DezimalSetzen(merken);
    // setText does not emit textEdited, so this does not start a new search.
    suche_->setText(Qs(o.name + ", " + o.land));
    treffer_->hide();
    ortsangabe_->setText(Qs(OrtZeile(o, k_.Sprache) + "\n" + ZonenText(zone, k_.Jahr, k_.Sprache)));
    ortsangabe_->show();
    Wachsen();
    // The zone meridian changed, so listeners are told just as when the user leaves that field.
    emit zonenmeridianVerlassen();
}

// Runs modally on the same Konfig.
void Ortsdialog::WandMessen() {
    Wanddialog dialog(k_, rueckfragen_, this);
    dialog.exec();
}

// In the guided construction the caption is the assistant title plus step number 1. The hemisphere
// groups stay untitled.
void Ortsdialog::SpracheAnwenden(const Konfig& k) {
    setWindowTitle(ImAssistenten() ? Qs(Titeltabelle(12, k.Sprache)) + QStringLiteral("1")
                                   : Qs(Titeltabelle(1, k.Sprache)));
    SchliessknopfBeschriften(k.Sprache);
    for (Radiogruppe* g : halbkugel_) {
        g->setTitle(QString());
    }
    RGinput_->setTitle(Rtext(317, k.Sprache));
}

} // namespace umbrix
