/*
 * Builds and runs a tabbed dialog that edits the dial parameters held in Konfig, showing only the
 * tab of the current dial type. Each number field is recorded as a Bindung in felder_ with up to
 * three functions: anzeige gives its text, voll its exact value, and pruefen checks and stores the
 * entry using the normal ranges or, when called with true, the page ranges. Check boxes, lists and
 * radio groups write k_ at once and push a display function into anzeigen_. Auffrischen redraws
 * everything from k_ with fuellen_ set, so the widgets' own signals do not write back; SeiteZeigen
 * then shows the parts that fit the current settings. Uebertragen runs the page checks and gates
 * both closing and saving.
 */
#include "ui/parameterdialog.h"

#include "config/einstellungen.h"
#include "config/feldbereiche.h"
#include "config/konfig_felder.h"
#include "dials/uhrarten.h"
#include "lang/meldungen.h"
#include "lang/ressourcen.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "ui/qtext.h"
#include "ui/schinkenhilfe.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Formats with Str and drops the padding, so the value shows without leading or trailing spaces.
QString Zahltext(double x, int breite, int stellen) {
    return Qs(Str(x, breite, stellen)).trimmed();
}

// "Name (*.umx)|*.umx|..." as a Qt file filter.
QString Dateifilter(std::string_view text) {
    // Keeps only the description of each pair: "A (*.umx)|*.umx|B|*.txt" becomes "A (*.umx);;B",
    // and a last description without a pattern is dropped.
    const QStringList teile = Qs(text).split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        filter << teile[i];
    }
    return filter.join(QStringLiteral(";;"));
}

// A page that scrolls only when the work area is too small for it: its size hint is that of the
// whole page, so the dialog opens as large as its page needs.
class Seitenrolle : public QScrollArea {
public:
    // With no page set it falls back to the normal hint; otherwise it adds the frame on both sides
    // to the page's own hint.
    QSize sizeHint() const override {
        if (!widget()) {
            return QScrollArea::sizeHint();
        }
        const int rand = 2 * frameWidth();
        return widget()->sizeHint() + QSize(rand, rand);
    }
};

// A read-only note that asks for the room its lines need, so that it is never cut or scrolled.
class Hinweistext : public QPlainTextEdit {
public:
    // No wrapping and no scroll bars, with a fixed height: the size hint below must hold the whole
    // text.
    explicit Hinweistext(QWidget* eltern) : QPlainTextEdit(eltern) {
        setReadOnly(true);
        setFocusPolicy(Qt::NoFocus);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setStyleSheet(QStringLiteral("background: transparent"));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Asks the layout for new room whenever the text changes, such as on a change of language.
        connect(this, &QPlainTextEdit::textChanged, this, [this] { updateGeometry(); });
    }

    // Width of the widest line plus margins, and height of all lines plus margins. For example, 3
    // lines at a line spacing of 16 with a document margin of 4 give 3 × 16 + 12 = 60.
    QSize minimumSizeHint() const override {
        const QFontMetrics m(font());
        const QStringList zeilen = toPlainText().split(QLatin1Char('\n'));
        int breite = 0;
        for (const QString& z : zeilen) {
            breite = std::max(breite, m.horizontalAdvance(z));
        }
        const int rand = 2 * static_cast<int>(document()->documentMargin()) + 4;
        return {breite + rand, static_cast<int>(zeilen.size()) * m.lineSpacing() + rand};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace

Parameterdialog::Parameterdialog(Konfig& k, Rueckfragen& rueckfragen, std::filesystem::path einstellungsdatei,
                                 std::filesystem::path datumsdatei, bool imAssistenten, QWidget* eltern)
    : Eingabedialog(imAssistenten, eltern), k_(k), rueckfragen_(rueckfragen),
      einstellungsdatei_(std::move(einstellungsdatei)), datumsdatei_(std::move(datumsdatei)),
      seiten_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Parameterdialog"));
    seiten_->setObjectName(QStringLiteral("PageControl1"));
    TagSetzen(seiten_, 620);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(seiten_, 1);

    using Aufbau = void (Parameterdialog::*)(QWidget*);
    // Tab i holds the page built by aufbau[i], so a tab index equals the Seite value that
    // SeiteZeigen and Uebertragen use. The null entries are the two pages with two places, built
    // by SeiteZweiOrte; the flag tells which one is Mittlere.
    const Aufbau aufbau[] = {&Parameterdialog::SeitePlanar,
                             &Parameterdialog::SeiteBifilar,
                             &Parameterdialog::SeiteQuadrant,
                             &Parameterdialog::SeiteZylinder,
                             &Parameterdialog::SeiteHoehenuhr,
                             &Parameterdialog::SeiteRing,
                             &Parameterdialog::SeiteAzimut,
                             nullptr,
                             nullptr,
                             &Parameterdialog::SeiteSawyer};
    // Object names per tab, in the same order.
    const char* namen[] = {"TabSheet1", "TabSheet6", "TabSheet2", "TabSheet3", "TabSheet7",
                           "TabSheet8", "TabSheet5", "TabSheet4", "TabSheet9", "TabSheet10"};
    // kSeiten must not exceed the ten entries of either array.
    for (int i = 0; i < kSeiten; ++i) {
        // Each page sits in a Seitenrolle, so a small work area scrolls the page instead of
        // squeezing it.
        auto* rolle = new Seitenrolle;
        rolle->setWidgetResizable(true);
        rolle->setFrameShape(QFrame::NoFrame);
        auto* seite = new QWidget;
        seite->setObjectName(QLatin1String(namen[i]));
        if (aufbau[i]) {
            (this->*aufbau[i])(seite);
        } else {
            SeiteZweiOrte(seite, i == Mittlere);
        }
        rolle->setWidget(seite);
        seiten_->addTab(rolle, QString());
    }

    // Notes about the year and the input, and the common buttons.
    auto* unten = new QHBoxLayout;
    for (int tag : {610, 608}) {
        auto* memo = new Hinweistext(this);
        TagSetzen(memo, tag);
        unten->addWidget(memo, 1);
    }
    spalte->addLayout(unten);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(abbruch_);
    auto* speichern = new QPushButton(this);
    speichern->setObjectName(QStringLiteral("ParameterSpeichern"));
    TagSetzen(speichern, 611);
    auto* laden = new QPushButton(this);
    laden->setObjectName(QStringLiteral("ParameterLaden"));
    TagSetzen(laden, 612);
    knoepfe->addWidget(speichern);
    knoepfe->addWidget(laden);
    knoepfe->addWidget(new Schinkenschalter(k_, this));
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen_);
    spalte->addLayout(knoepfe);
    // Runs after every page is built, so each bound field is chained to the close button.
    for (const Bindung& b : felder_) {
        b.feld->WeiterAn(schliessen_);
    }

    // Saving first stores and checks the entries; a failed check stops before the file dialog
    // opens.
    connect(speichern, &QPushButton::clicked, this, [this] {
        if (!Uebertragen()) {
            return;
        }
        QString datei = QFileDialog::getSaveFileName(this, Qs(Dateititel(1, k_.Sprache)),
                                                     Qs(einstellungsdatei_.parent_path().string()),
                                                     Dateifilter(Titeltabelle(29, k_.Sprache)));
        // An empty name means the file dialog was cancelled.
        if (datei.isEmpty()) {
            return;
        }
        // A name without a suffix gets .umx.
        if (QFileInfo(datei).suffix().isEmpty()) {
            datei += QStringLiteral(".umx");
        }
        ParameterSpeichernNach(Ss(datei));
    });
    // Loading runs no check on the current entries.
    connect(laden, &QPushButton::clicked, this, [this] {
        const QString datei = QFileDialog::getOpenFileName(this, Qs(Dateititel(2, k_.Sprache)),
                                                           Qs(einstellungsdatei_.parent_path().string()),
                                                           Dateifilter(Titeltabelle(46, k_.Sprache)));
        if (!datei.isEmpty()) {
            ParameterLadenVon(Ss(datei));
        }
    });
    // Auffrischen fills the fields and calls SeiteZeigen again.
    SeiteZeigen();
    Auffrischen();
}

// Without a description for the current dial type, the planar page is used.
Parameterdialog::Seite Parameterdialog::SeiteVon(const Konfig& k) {
    const Uhrartbeschreibung* b = BeschreibungVon(k);
    return b ? static_cast<Seite>(b->seite) : Planar;
}

// The bifilar page has its own help context. Other pages use the dial type's topic, or that of the
// horizontal dial when the type has no description.
int Parameterdialog::Hilfekontext() const {
    if (SeiteVon(k_) == Bifilar) {
        return bifilarHilfe_;
    }
    const Uhrartbeschreibung* b = BeschreibungVon(k_);
    return (b ? *b : Beschreibung(Uhrart::Horizontal)).hilfethema;
}

// A fixed name wins; otherwise the label text is used, and the name is empty when the field has no
// label.
QString Parameterdialog::Name(const Bindung& b) const {
    if (!b.festerName.isEmpty()) {
        return b.festerName;
    }
    return b.name ? Qs(OhneZeichen(Ss(b.name->text()))).trimmed() : QString();
}

QLabel* Parameterdialog::Beschriftung(QWidget* eltern, int tag) {
    auto* l = new QLabel(eltern);
    TagSetzen(l, tag);
    return l;
}

// Puts the label at column spalte and the field at spalte + 1 in the grid's widget; tag 0 makes a
// field without a label. The returned reference stays valid only until the next field is added,
// because felder_ may grow and move its elements.
Parameterdialog::Bindung& Parameterdialog::Feld(int seite, QGridLayout* gitter, int zeile, int spalte,
                                                const char* objekt, int tag, Zahlenfeld::Art art) {
    QWidget* eltern = gitter->parentWidget();
    Bindung b;
    b.seite = seite;
    b.feld = new Zahlenfeld(art, eltern);
    b.feld->setObjectName(QLatin1String(objekt));
    b.feld->setMinimumWidth(80);
    if (tag != 0) {
        b.name = Beschriftung(eltern, tag);
        b.name->setBuddy(b.feld);
        gitter->addWidget(b.name, zeile, spalte);
    }
    gitter->addWidget(b.feld, zeile, spalte + 1);
    felder_.push_back(std::move(b));
    const std::size_t i = felder_.size() - 1;
    // The handler captures the index rather than the Bindung, for the same reason. Leaving the
    // field runs the normal check (false) unless the dialog is filling, and a success redraws the
    // dependent fields.
    connect(felder_[i].feld, &Zahlenfeld::verlassen, this, [this, i] {
        if (!fuellen_ && felder_[i].pruefen && felder_[i].pruefen(false)) {
            Auffrischen();
        }
    });
    return felder_.back();
}

// Fields with voll get the formatted text together with the exact value; the others get only the
// text.
void Parameterdialog::Anzeigen(Bindung& b) {
    if (b.voll) {
        b.feld->Zeigen(b.anzeige(), b.voll());
    } else {
        b.feld->setText(b.anzeige());
    }
}

// Returns true when the entry is good or empty. An empty field shows the stored value again
// instead of failing.
bool Parameterdialog::BereichTesten(Bindung& b, double& wert, double min, double max, int w, int d) {
    if (b.feld->text().trimmed().isEmpty()) {
        // An empty field gives the old value back.
        b.feld->Zeigen(wert, w, d);
        return true;
    }
    const bool fehler = b.feld->Pruefen([&](Eingabefeld& e) {
        // BereichPruefen takes the upper limit before the lower one.
        return BereichPruefen(e, wert, Ss(Name(b)), max, min, k_.Sprache, rueckfragen_);
    });
    // A bad entry is replaced by the stored value, and the field keeps focus.
    if (fehler) {
        b.feld->Zeigen(wert, w, d);
        b.feld->setFocus();
    }
    return !fehler;
}

// Wraps the field's existing check. When the field is left, the old check runs unchanged; the page
// check instead only asks for a number above 0, so the old range and its follow-up step are not
// applied then.
void Parameterdialog::SeitenpruefungPositiv(std::size_t index, std::function<double&()> wert) {
    felder_[index].pruefen = [this, index, wert, alt = felder_[index].pruefen](bool seitenpruefung) {
        if (!seitenpruefung) {
            return alt(false);
        }
        Bindung& b = felder_[index];
        // The check writes into a copy, so k_ changes only once the value is known to be positive.
        // For example, an entry of 0 shows a message, puts the stored value back into the field
        // and returns false.
        double neu = wert();
        const bool fehler =
            b.feld->Pruefen([&](Eingabefeld& e) { return ZahlPruefen(e, neu, k_.Sprache, rueckfragen_); });
        if (fehler || neu <= 0) {
            if (!fehler) {
                rueckfragen_.Hinweis(Titel::Fehler, Meldungspaar(2, 1, k_.Sprache), Symbol::Warnung);
            }
            Anzeigen(b);
            b.feld->setFocus();
            return false;
        }
        wert() = neu;
        return true;
    };
}

// b must be an element of felder_. Its position there is kept as an index for the check, since a
// pointer could be moved when felder_ grows.
void Parameterdialog::Dezimal(Bindung& b, std::function<double&()> wert, double min, double max, int w, int d,
                              double seiteMin, double seiteMax, std::function<void()> danach) {
    Bindung* p = &b;
    const std::size_t i = static_cast<std::size_t>(p - felder_.data());
    b.anzeige = [wert, w, d] { return Zahltext(wert(), w, d); };
    b.voll = [wert] { return wert(); };
    // seite selects the page range instead of the normal one; danach runs only after a good entry.
    b.pruefen = [this, i, wert, min, max, w, d, seiteMin, seiteMax, danach](bool seite) {
        const bool gut =
            BereichTesten(felder_[i], wert(), seite ? seiteMin : min, seite ? seiteMax : max, w, d);
        if (gut && danach) {
            danach();
        }
        return gut;
    };
}

// Binds a field to the ranges and correction recorded for that Konfig field and dial type. A field
// with no range or no entry is a construction error and throws.
void Parameterdialog::Tabellenfeld(Bindung& b, std::string_view feld, Uhrart art, int w, int d,
                                   std::function<void()> danach) {
    const Feldbereich* bereich = FeldbereichFuer(feld, art);
    const KonfigFeld* f = FeldSuchen(feld);
    if (!bereich || !f) {
        throw std::logic_error("no range for " + std::string(feld));
    }
    b.tabellenfeld = std::string(feld);
    const Korrektur korrektur = bereich->korrektur;
    // The page's correction first, then what the page does besides.
    auto nachher = [this, korrektur, danach, f] {
        // Only a double field can be corrected. For an int field neither variant matches, wert
        // stays null and the step is skipped.
        if (korrektur != Korrektur::Keine) {
            double* wert = nullptr;
            if (const auto* z = std::get_if<double Konfig::*>(&f->zeiger)) {
                wert = &(k_.**z);
            } else if (const auto* m = std::get_if<DoubleMitSetzer>(&f->zeiger)) {
                wert = &(k_.*(m->feld));
            }
            if (wert) {
                bool melden = false;
                *wert = Korrigiert(korrektur, *wert, &melden);
                if (melden) {
                    rueckfragen_.Hinweis(Titel::Information,
                                         Ressourcentext(204, k_.Sprache) + Str(*wert, 6, 4),
                                         Symbol::Information);
                }
            }
        }
        if (danach) {
            danach();
        }
    };
    // Int fields take the ranges truncated to int and go through Ganz; all other fields go through
    // Dezimal.
    if (const auto* ganz = std::get_if<int Konfig::*>(&f->zeiger)) {
        Ganz(b, *ganz, static_cast<int>(bereich->min), static_cast<int>(bereich->max),
             static_cast<int>(bereich->seiteMin), static_cast<int>(bereich->seiteMax), nachher);
        return;
    }
    double Konfig::*zeiger = nullptr;
    if (const auto* z = std::get_if<double Konfig::*>(&f->zeiger)) {
        zeiger = *z;
    } else if (const auto* m = std::get_if<DoubleMitSetzer>(&f->zeiger)) {
        zeiger = m->feld;
    }
    Dezimal(
        b, [this, zeiger]() -> double& { return k_.*zeiger; }, bereich->min, bereich->max, w, d,
        bereich->seiteMin, bereich->seiteMax, nachher);
}

// Names of the fields on a page that are bound to a range table.
std::vector<std::string> Parameterdialog::Tabellenfelder(Seite seite) const {
    std::vector<std::string> namen;
    for (const Bindung& b : felder_) {
        if (b.seite == seite && !b.tabellenfeld.empty()) {
            namen.push_back(b.tabellenfeld);
        }
    }
    return namen;
}

// Object names of a page's fields that are bound without a range table.
std::vector<QString> Parameterdialog::FelderOhneTabelle(Seite seite) const {
    std::vector<QString> namen;
    for (const Bindung& b : felder_) {
        if (b.seite == seite && b.tabellenfeld.empty() && b.feld) {
            namen.push_back(b.feld->objectName());
        }
    }
    return namen;
}

// Works like Dezimal for int fields, except that an empty entry is not taken as the old value but
// is passed to GanzzahlPruefen.
void Parameterdialog::Ganz(Bindung& b, int Konfig::*wert, int min, int max, int seiteMin, int seiteMax,
                           std::function<void()> danach) {
    const std::size_t i = static_cast<std::size_t>(&b - felder_.data());
    b.anzeige = [this, wert] { return QString::number(k_.*wert); };
    b.pruefen = [this, i, wert, min, max, seiteMin, seiteMax, danach](bool seite) {
        Bindung& f = felder_[i];
        const bool fehler = f.feld->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, seite ? seiteMin : min, seite ? seiteMax : max, Ss(Name(f)), k_.*wert,
                                   k_.Sprache, rueckfragen_);
        });
        // On error the stored value is written back and the field keeps focus; danach runs only on
        // success.
        if (fehler) {
            f.feld->setText(QString::number(k_.*wert));
            f.feld->setFocus();
        } else if (danach) {
            danach();
        }
        return !fehler;
    };
}

QCheckBox* Parameterdialog::Haken(QWidget* eltern, const char* objekt, int tag, bool Konfig::*wert) {
    auto* c = new QCheckBox(eltern);
    c->setObjectName(QLatin1String(objekt));
    TagSetzen(c, tag);
    // A user toggle writes k_ at once and redraws. Toggles made while filling are ignored, which
    // also stops Auffrischen from calling itself.
    connect(c, &QCheckBox::toggled, this, [this, wert](bool an) {
        if (!fuellen_) {
            k_.*wert = an;
            Auffrischen();
        }
    });
    // Auffrischen runs this display function.
    anzeigen_.push_back([this, c, wert] { c->setChecked(k_.*wert); });
    return c;
}

QComboBox* Parameterdialog::Liste(QWidget* eltern, const char* objekt, const QStringList& eintraege,
                                  std::function<int()> lesen, std::function<void(int)> schreiben) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QLatin1String(objekt));
    c->addItems(eintraege);
    // activated fires only on a user choice, so index changes made in code never write.
    connect(c, &QComboBox::activated, this, [this, schreiben](int i) {
        if (!fuellen_) {
            schreiben(i);
            Auffrischen();
        }
    });
    // The stored index is clamped to the items; for example, 7 with five items shows item 4.
    anzeigen_.push_back([c, lesen] { c->setCurrentIndex(std::clamp(lesen(), 0, c->count() - 1)); });
    return c;
}

Radiogruppe* Parameterdialog::Gruppe(QWidget* eltern, const char* objekt, int tag, std::function<int()> lesen,
                                     std::function<void(int)> schreiben) {
    auto* g = new Radiogruppe(eltern);
    g->setObjectName(QLatin1String(objekt));
    // Tag 0 leaves the group untagged. Such groups can take their items from the umxEintraege
    // property in SpracheAnwenden.
    if (tag != 0) {
        TagSetzen(g, tag);
    }
    connect(g, &Radiogruppe::gewaehlt, this, [this, schreiben](int i) {
        if (!fuellen_) {
            schreiben(i);
            Auffrischen();
        }
    });
    anzeigen_.push_back([g, lesen] { g->IndexSetzen(lesen()); });
    return g;
}

// fuellen_ is set while widgets take their values from k_, so their signals write nothing back. A
// field that has focus is skipped, so text being typed is not overwritten.
void Parameterdialog::Auffrischen() {
    fuellen_ = true;
    for (Bindung& b : felder_) {
        if (b.anzeige && !b.feld->hasFocus()) {
            Anzeigen(b);
        }
    }
    for (const auto& a : anzeigen_) {
        a();
    }
    SchirmradiusZeigen();
    fuellen_ = false;
    // SeiteZeigen runs only after the flag is cleared.
    SeiteZeigen();
}

// Shows only the tab of the current page, then the parts of that page that fit the current
// settings.
void Parameterdialog::SeiteZeigen() {
    const Seite s = SeiteVon(k_);
    for (int i = 0; i < kSeiten; ++i) {
        seiten_->setTabVisible(i, i == s);
    }
    seiten_->setCurrentIndex(s);
    const std::optional<Uhrart> t = UhrartVonBuchstabe(k_.Uhrtyp); // an umbrella dial's face
    const auto zeigen = [](const std::vector<QWidget*>& teil, bool sichtbar) {
        for (QWidget* w : teil) {
            w->setVisible(sichtbar);
        }
    };
    // Each pair shows one of two alternatives: bifilar or umbrella, the quadrant kinds, the
    // cylinder kinds, and Sawyer or Peaucellier.
    zeigen(bifilarTeil_, !k_.Schirmuhr);
    zeigen(schirmTeil_, k_.Schirmuhr);
    // Wall parts appear for an umbrella dial whose face is not horizontal; desk parts appear only
    // for an inclining face.
    zeigen(wandTeil_, k_.Schirmuhr && t != Uhrart::Horizontal);
    zeigen(pultTeil_, k_.Schirmuhr && t == Uhrart::Inklinierend);
    zeigen(quadrantTeil_, k_.Quadrantart == 0);
    zeigen(habermelTeil_, k_.Quadrantart != 0);
    zeigen(polstabTeil_, k_.Zylinderart == 2);
    zeigen(hirtenTeil_, k_.Zylinderart != 2);
    if (zylDatumslinien_) {
        zylDatumslinien_->setVisible(k_.Zylinderart == 1 || k_.Zylinderart == 2);
    }
    zeigen(sawyerTeil_, t != Uhrart::Peaucellier);
    zeigen(peauTeil_, t == Uhrart::Peaucellier);
    // Lengthening temporal lines is offered only when they are switched on and the latitude is
    // positive.
    if (temporalVerlaengern_) {
        temporalVerlaengern_->setEnabled(k_.TemporalAn && k_.Breite > 0);
    }
    if (quadrantZgl_) {
        quadrantZgl_->setEnabled(k_.Datumsskala == 0);
    }
    if (datumsliste_) {
        // The list is marked as active while the own date lines are chosen.
        datumsliste_->setStyleSheet(k_.Datumslinienwahl == '2' ? QStringLiteral("background: #fffbe0")
                                                               : QStringLiteral("background: #eeeeee"));
    }
    if (ImAssistenten()) {
        setWindowTitle(Qs(Titeltabelle(12, k_.Sprache)) + QStringLiteral("3"));
    } else {
        // The page's caption comes from row 31 plus the page number.
        setWindowTitle(Qs(Titeltabelle(45, k_.Sprache)) + Qs(Titeltabelle(31 + s, k_.Sprache)));
    }
}

// Checks every field of the current page that has a check and is visible within the page, using
// the page ranges; hidden alternative parts are skipped. All fields are checked, not just those up
// to the first error, and then one summary message follows.
bool Parameterdialog::Uebertragen() {
    const int s = SeiteVon(k_);
    bool fehler = false;
    for (Bindung& b : felder_) {
        if (b.seite == s && b.pruefen && b.feld->isVisibleTo(seiten_->widget(s)) && !b.pruefen(true)) {
            fehler = true;
        }
    }
    if (fehler) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(8, k_.Sprache)), Symbol::Warnung);
        return false;
    }
    Auffrischen();
    return true;
}

// Besides the field checks, an umbrella dial with an inclining face on the bifilar page must pass
// the desk incline check. Choosing own date lines on the planar page without any lines only warns;
// it does not stop closing.
bool Parameterdialog::Schliesspruefung() {
    if (!Uebertragen()) {
        return false;
    }
    const Seite s = SeiteVon(k_);
    if (s == Bifilar && UhrartVon(k_) == Uhrart::Schirm &&
        UhrartVonBuchstabe(k_.Uhrtyp) == Uhrart::Inklinierend && !PultneigungPruefen(true)) {
        return false;
    }
    if (s == Planar && k_.Datumslinienwahl == '2' && k_.EigeneDatumslinien.empty()) {
        rueckfragen_.Hinweis(Titel::Problem, std::string(Meldung(63, k_.Sprache)), Symbol::Warnung);
    }
    return true;
}

// Returns false without writing when a check fails; otherwise returns the result of saving.
bool Parameterdialog::ParameterSpeichernNach(const std::filesystem::path& datei) {
    if (!Uebertragen()) {
        return false;
    }
    return EinstellungenSpeichern(k_, datei, rueckfragen_);
}

// A failed read is reported, and the date list and texts are refreshed either way.
void Parameterdialog::ParameterLadenVon(const std::filesystem::path& datei) {
    const Leseresultat r = EinstellungenLesen(k_, datei, true, true, rueckfragen_);
    if (r.ergebnis != Leseergebnis::Gelesen) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(24, k_.Sprache)) + "4", Symbol::Fehler);
    }
    DatumslisteFuellen();
    TexteSetzen(this, k_);
}

// Rebuilds the texts that depend on the language. The marking list keeps its index, and the
// cylinder date lines and time group titles get fixed English or German texts.
void Parameterdialog::SpracheAnwenden(const Konfig& k) {
    SchliessknopfBeschriften(k.Sprache);
    if (markierung_) {
        const int alt = markierung_->currentIndex();
        markierung_->clear();
        for (int i = 0; i < 5; ++i) {
            markierung_->addItem(Rtext(663 + i, k.Sprache));
        }
        markierung_->setCurrentIndex(alt);
    }
    if (zylDatumslinien_) {
        const bool englisch = k.Sprache == kEnglisch;
        zylDatumslinien_->EintraegeSetzen(
            {englisch ? QStringLiteral("  3 date lines") : QStringLiteral("  3 Datumslinien"),
             englisch ? QStringLiteral("  7 date lines") : QStringLiteral("  7 Datumslinien")});
    }
    if (zeitOhneZgl_) {
        const bool englisch = k.Sprache == kEnglisch;
        const QString titel = Rtext(512, k.Sprache);
        zeitOhneZgl_->setTitle(titel + (englisch ? QStringLiteral(" (lines without EoT)")
                                                 : QStringLiteral(" (Linien ohne Zeitgl.)")));
        zeitMitZgl_->setTitle(titel + (englisch ? QStringLiteral(" (lines with EoT)")
                                                : QStringLiteral(" (Linien mit Zeitgl.)")));
    }
    for (QObject* o : findChildren<QObject*>()) {
        // Groups without a tag of their own take their items from two resource rows.
        const QVariant zeilen = o->property("umxEintraege");
        // Each number in the property is a resource row, read in the new language.
        if (auto* g = qobject_cast<Radiogruppe*>(o); g && zeilen.isValid()) {
            QStringList eintraege;
            for (const QVariant& n : zeilen.toList()) {
                eintraege << Rtext(n.toInt(), k.Sprache);
            }
            g->EintraegeSetzen(eintraege);
        }
    }
    if (auto* rg1 = findChild<Radiogruppe*>(QStringLiteral("RG1"))) {
        // The fifth item of the date-line choice is only a blank.
        const auto knoepfe = rg1->findChildren<QRadioButton*>();
        // The buttons from index 4 on are hidden again after the items are set.
        for (int i = 4; i < knoepfe.size(); ++i) {
            knoepfe[i]->hide();
        }
    }
    // Finally the date list and every field are redrawn in the new language.
    DatumslisteFuellen();
    Auffrischen();
}

} // namespace umbrix
