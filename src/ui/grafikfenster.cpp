/*
 * Shows one of two graphs of the configured site and year in a child window: the equation-of-time
 * graph, or the sun-path diagrams, as chosen by the mode given at construction. A Grafikbild child
 * paints the graph through GraphZeichnen with the Graphauftrag that Auftrag builds from the shared
 * Rechenwerte and Konfig. Printing and HP-GL/DXF saving build the same order, so screen, paper and
 * file agree. Each control beside the graph writes its choice straight into Rechenwerte or Konfig
 * and then calls Aktualisieren. Aktualisieren puts the controls back in step through Schalter,
 * sets the window title and repaints.
 */
#include "ui/grafikfenster.h"

#include "config/eingabepruefung.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/ressourcen.h"
#include "lang/steuertexte.h"
#include "lang/zahltext.h"
#include "plot/plotdatei.h"
#include "render/qt_flaeche.h"
#include "ui/druckerstelle.h"
#include "ui/horizontpanel.h"
#include "ui/qtext.h"
#include "ui/zahlenfeld.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace umbrix {

/// Draws the graph as large as the window allows.
class Grafikbild : public QWidget {
public:
    // Holds references to its window and to the record; the window is also its Qt parent, so this
    // widget never outlives it.
    explicit Grafikbild(Grafikfenster& fenster, const Konfig& k)
        : QWidget(&fenster), fenster_(fenster), k_(k) {
        setMinimumSize(480, 360);
    }
    QSize sizeHint() const override { return {1000, 700}; }

protected:
    // Repaints from scratch each time: a white background, then the graph scaled to the widget's
    // current size. The last QtFlaeche argument is false here and true when printing.
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        maler.setRenderHint(QPainter::Antialiasing);
        QtFlaeche f(maler, width(), height(), false);
        // The order is asked for anew on every paint, so any change written into Rechenwerte shows
        // at the next update.
        GraphZeichnen(f, k_, fenster_.Auftrag());
    }

private:
    Grafikfenster& fenster_;
    const Konfig& k_;
};

namespace {

// Adds an optional caption and a combo box to the side column; a `beschriftung` of 0 gives no
// caption. The caption is a direct child of the window, which the constructor relies on when it
// hides labels in equation-of-time mode.
QComboBox* Auswahl(QWidget* eltern, QVBoxLayout* leiste, int beschriftung) {
    if (beschriftung != 0) {
        auto* l = new QLabel(eltern);
        TagSetzen(l, beschriftung);
        leiste->addWidget(l);
    }
    auto* c = new QComboBox(eltern);
    leiste->addWidget(c);
    return c;
}

// Replaces the entries and selects `wahl` clamped into range. For example, 5 with three entries
// selects index 2, and -1 selects index 0.
void Fuellen(QComboBox* c, const QStringList& eintraege, int wahl) {
    // Blocks the combo box's signals while it is refilled, so the index changes from clear and
    // addItems notify no one.
    const QSignalBlocker sperre(c);
    c->clear();
    c->addItems(eintraege);
    c->setCurrentIndex(std::clamp(wahl, 0, static_cast<int>(eintraege.size()) - 1));
}

} // namespace

// Any mode other than kModusSonnenbahnen becomes the equation-of-time graph.
Grafikfenster::Grafikfenster(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen, int modus,
                             QWidget* eltern)
    : QWidget(eltern), k_(k), werte_(werte), rueckfragen_(rueckfragen),
      modus_(modus == kModusSonnenbahnen ? kModusSonnenbahnen : kModusZeitgleichungsgraph) {
    setObjectName(QStringLiteral("Grafikfenster"));
    auto* zeilen = new QHBoxLayout(this);
    zeilen->setContentsMargins(2, 2, 2, 2);
    bild_ = new Grafikbild(*this, k_);
    // The graph takes all spare width (stretch 1); the column of controls keeps its natural width.
    zeilen->addWidget(bild_, 1);
    auto* leiste = new QVBoxLayout;
    zeilen->addLayout(leiste);
    // Only the zone-time box belongs to the equation-of-time graph; the diagram choices and the
    // profile and horizon buttons belong to the sun paths.
    const bool bahnen = modus_ == kModusSonnenbahnen;

    laenge_ = new QCheckBox(this);
    TagSetzen(laenge_, 950);
    laenge_->setVisible(!bahnen);
    leiste->addWidget(laenge_);
    connect(laenge_, &QCheckBox::toggled, this, [this](bool an) {
        k_.Zonenzeit = an;
        Aktualisieren();
    });

    form_ = Auswahl(this, leiste, 947);
    mitZgl_ = new QCheckBox(this);
    TagSetzen(mitZgl_, 946);
    leiste->addWidget(mitZgl_);
    zeitraum_ = Auswahl(this, leiste, 0);
    datumslinien_ = Auswahl(this, leiste, 0);
    takt_ = Auswahl(this, leiste, 951);
    profilZeigen_ = new QCheckBox(this);
    TagSetzen(profilZeigen_, 469);
    leiste->addWidget(profilZeigen_);
    auto* laden = new QPushButton(this);
    TagSetzen(laden, 470);
    leiste->addWidget(laden);
    auto* berechnen = new QPushButton(this);
    TagSetzen(berechnen, 471);
    leiste->addWidget(berechnen);
    horizont_ = new Horizontpanel(k_, werte_, rueckfragen_, this);
    horizont_->hide();
    leiste->addWidget(horizont_);
    for (QWidget* w : std::initializer_list<QWidget*>{form_, mitZgl_, zeitraum_, datumslinien_, takt_,
                                                      profilZeigen_, laden, berechnen}) {
        w->setVisible(bahnen);
    }
    // Catches the captions made by Auswahl, which sit directly under this window, so they hide
    // along with their combo boxes.
    for (QLabel* l : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        l->setVisible(bahnen);
    }

    connect(form_, &QComboBox::activated, this, [this](int i) { DiagrammformSetzen(i); });
    connect(mitZgl_, &QCheckBox::toggled, this, [this](bool an) {
        werte_.DiagrammMitZeitgleichung = an;
        Aktualisieren();
    });
    connect(zeitraum_, &QComboBox::activated, this, [this](int i) {
        werte_.Diagrammzeitraum = i;
        Aktualisieren();
    });
    connect(datumslinien_, &QComboBox::activated, this, [this](int i) {
        // The choices 0..2 store 1..3 date lines per month; Schalter and SpracheAnwenden subtract
        // 1 again.
        werte_.DatumslinienProMonat = i + 1;
        Aktualisieren();
    });
    connect(takt_, &QComboBox::activated, this, [this](int i) {
        // The hour step is stored as a digit character: index 2 ("20 min") stores '2', and
        // Schalter gets the index back by subtracting '0'.
        k_.ZylStundenTakt = static_cast<char>('0' + i);
        Aktualisieren();
    });
    connect(profilZeigen_, &QCheckBox::toggled, this, [this](bool an) { ProfilAnzeigen(an); });
    connect(laden, &QPushButton::clicked, this, &Grafikfenster::ProfilLadenDialog);
    // Toggles the horizon panel, and fills it each time it appears, so it shows the current
    // values.
    connect(berechnen, &QPushButton::clicked, this, [this] {
        horizont_->setVisible(!horizont_->isVisible());
        if (horizont_->isVisible()) {
            horizont_->Fuellen();
        }
    });
    // A profile computed in the panel redraws the graph at once.
    connect(horizont_, &Horizontpanel::berechnet, this, &Grafikfenster::Aktualisieren);

    leiste->addSpacing(12);
    // Builds a tagged button with its click action in the column and returns it, so the context
    // menu can mirror it.
    auto knopf = [&](int tag, auto&& wirkung) {
        auto* b = new QPushButton(this);
        TagSetzen(b, tag);
        connect(b, &QPushButton::clicked, this, wirkung);
        leiste->addWidget(b);
        return b;
    };
    // A right click offers what the buttons beside the graph do, in the language they speak.
    kontext_ = new QMenu(this);
    // Each menu entry clicks its button, so menu and button share one path. The entry's text is
    // copied just before the menu shows, so it follows any language change made to the buttons.
    for (QPushButton* b : {knopf(843, &Grafikfenster::Drucken), knopf(711, [this] { Speichern(true); }),
                           knopf(716, [this] { Speichern(false); })}) {
        QAction* a = kontext_->addAction(QString());
        connect(a, &QAction::triggered, b, &QPushButton::click);
        connect(kontext_, &QMenu::aboutToShow, a, [a, b] { a->setText(b->text()); });
    }
    leiste->addStretch();
    // Added after the stretch, so the close button sits at the bottom of the column.
    knopf(915, &Grafikfenster::FensterZu);
    TexteSetzen(this, k_);
}

Grafikfenster::~Grafikfenster() = default;

Graphauftrag Grafikfenster::Auftrag() const {
    Graphauftrag a;
    // In sun-path mode, Diagrammform 0 gives the rectangular diagram and any other value the polar
    // one.
    a.art = modus_ == kModusZeitgleichungsgraph ? Graphart::Zeitgleichung
            : werte_.Diagrammform == 0          ? Graphart::Rechteck
                                                : Graphart::Polar;
    a.wahl.mitZeitgleichung = werte_.DiagrammMitZeitgleichung;
    a.wahl.zeitraum = werte_.Diagrammzeitraum;
    a.wahl.datumslinienProMonat = werte_.DatumslinienProMonat;
    // Points into werte_.Profil only while a profile is loaded and its display is on. The order
    // must therefore not be kept across a change of that profile.
    a.wahl.profil = werte_.Profil && werte_.ProfilAnzeigen ? &*werte_.Profil : nullptr;
    a.spiegeln = werte_.GraphSpiegeln;
    a.yFaktor = werte_.Vergroesserung;
    return a;
}

void Grafikfenster::DiagrammformSetzen(int form) {
    // Keeps the form at 0 or 1; for example, 5 becomes the polar form 1.
    werte_.Diagrammform = std::clamp(form, 0, 1);
    Aktualisieren();
}

void Grafikfenster::Schalter() {
    // The blockers keep setChecked from firing the toggled handlers, which would call
    // Aktualisieren again from inside it. The combo boxes react only to activated, which is not
    // emitted by setCurrentIndex.
    const QSignalBlocker s1(laenge_), s2(mitZgl_), s3(profilZeigen_);
    laenge_->setChecked(k_.Zonenzeit);
    mitZgl_->setChecked(werte_.DiagrammMitZeitgleichung);
    profilZeigen_->setChecked(werte_.ProfilAnzeigen && werte_.Profil);
    form_->setCurrentIndex(werte_.Diagrammform);
    zeitraum_->setCurrentIndex(werte_.Diagrammzeitraum);
    // The period only matters when the equation of time is included, so it is greyed out
    // otherwise.
    zeitraum_->setEnabled(werte_.DiagrammMitZeitgleichung);
    // Out-of-range stored values still select a valid entry: 0 lines per month selects the first
    // entry, and an hour-step digit above '3' selects "15 min".
    datumslinien_->setCurrentIndex(std::clamp(werte_.DatumslinienProMonat, 1, 3) - 1);
    takt_->setCurrentIndex(std::clamp(k_.ZylStundenTakt - '0', 0, 3));
}

void Grafikfenster::Aktualisieren() {
    Schalter();
    // The title depends on the mode, the form, the year and the language.
    setWindowTitle(Qs(TabellenfensterTitel(modus_, werte_.Diagrammform, k_.Jahr, k_.Sprache)));
    bild_->update();
}

void Grafikfenster::contextMenuEvent(QContextMenuEvent* e) {
    kontext_->exec(e->globalPos());
    // Accepted, so the event does not go on to the parent widget.
    e->accept();
}

// Refills every combo box in the new language while keeping the current selections, then redraws.
// Only the hour steps are the same in every language.
void Grafikfenster::SpracheAnwenden(const Konfig& k) {
    const int sp = k.Sprache;
    horizont_->SpracheAnwenden();
    Fuellen(form_, {Qs(Ressourcentext(86, sp)), Qs(Ressourcentext(87, sp))}, werte_.Diagrammform);
    Fuellen(zeitraum_,
            {Qs(Ressourcentext(591, sp)).trimmed(), Qs(Ressourcentext(592, sp)).trimmed(),
             Qs(Ressourcentext(593, sp)).trimmed()},
            werte_.Diagrammzeitraum);
    Fuellen(datumslinien_,
            {Qs(Ressourcentext(46, sp)).trimmed(), Qs(Ressourcentext(47, sp)).trimmed(),
             Qs(Ressourcentext(48, sp)).trimmed()},
            werte_.DatumslinienProMonat - 1);
    Fuellen(takt_,
            {QStringLiteral("60 min"), QStringLiteral("30 min"), QStringLiteral("20 min"),
             QStringLiteral("15 min")},
            k.ZylStundenTakt - '0');
    Aktualisieren();
}

void Grafikfenster::Drucken() {
    // Prints only when the print dialog was accepted, on the program-wide printer.
    if (Druckdialog(this, QPageLayout::Landscape)) {
        DruckenAuf(Programmdrucker());
    }
}

bool Grafikfenster::DruckenAuf(QPrinter& drucker) {
    // The job is printed in landscape, and portrait is restored on both exits, so later print jobs
    // on the shared printer start in portrait.
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPainter maler;
    if (!DruckBeginnen(maler, drucker, rueckfragen_, k_.Sprache)) {
        drucker.setPageOrientation(QPageLayout::Portrait);
        return false;
    }
    // The page is measured in millimetres; its size sets the drawing surface.
    const QSizeF seite = DruckseiteEinrichten(maler, drucker.pageLayout().paintRect(QPageLayout::Millimeter));
    {
        QtFlaeche f(maler, seite.width(), seite.height(), true);
        GraphZeichnen(f, k_, Auftrag());
    }
    // end() reports whether the job went through; a failure is shown as message 42.
    const bool gut = maler.end();
    drucker.setPageOrientation(QPageLayout::Portrait);
    if (!gut) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
    }
    return gut;
}

void Grafikfenster::Speichern(bool hpgl) {
    const int sp = k_.Sprache;
    // The save panel: mirror (equation of time only), y factor, longitude correction.
    QDialog panel(this);
    panel.setWindowTitle(Qs(Ressourcentext(hpgl ? 711 : 716, sp)));
    auto* form = new QFormLayout(&panel);
    auto* spiegeln = new QCheckBox(Qs(Ressourcentext(948, sp)), &panel);
    spiegeln->setChecked(werte_.GraphSpiegeln);
    // Mirroring is offered only for the equation-of-time graph.
    spiegeln->setEnabled(modus_ == kModusZeitgleichungsgraph);
    auto* faktor = new Zahlenfeld(Zahlenfeld::Art::Dezimal, &panel);
    faktor->setText(Qs(Str(werte_.Vergroesserung, 4, 2)).trimmed());
    auto* laenge = new QCheckBox(Qs(Ressourcentext(950, sp)), &panel);
    laenge->setChecked(k_.Zonenzeit);
    form->addRow(spiegeln);
    form->addRow(Qs(Ressourcentext(949, sp)), faktor);
    form->addRow(laenge);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &panel);
    form->addRow(knoepfe);
    connect(knoepfe, &QDialogButtonBox::rejected, &panel, &QDialog::reject);
    // Pruefen returns true when the entry was rejected, and then the panel stays open. Otherwise
    // the checked value is stored and shown back with two decimals.
    connect(knoepfe, &QDialogButtonBox::accepted, &panel, [&] {
        double y = werte_.Vergroesserung;
        if (faktor->Pruefen([&](Eingabefeld& e) {
                return BereichPruefen(e, y, OhneZeichen(Ressourcentext(949, sp)), 20, 0.05, sp, rueckfragen_);
            })) {
            return; // the panel stays open, the field has the focus
        }
        werte_.Vergroesserung = y;
        faktor->setText(Qs(Str(y, 4, 2)).trimmed());
        panel.accept();
    });
    if (panel.exec() != QDialog::Accepted) {
        return;
    }
    // Mirroring and zone time change only after OK. The redraw before the file dialog shows what
    // will be saved.
    werte_.GraphSpiegeln = spiegeln->isChecked();
    k_.Zonenzeit = laenge->isChecked();
    Aktualisieren();
    // The proposed file name depends on the graph kind and the format.
    const QString vorschlag = QString::fromLatin1(GraphDateiname(Auftrag().art, hpgl));
    QFileDialog dialog(this, Qs(Dateititel(0, sp)), vorschlag);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(hpgl ? QStringLiteral("plt") : QStringLiteral("dxf"));
    dialog.setNameFilter(hpgl ? QStringLiteral("HP-GL (*.plt)") : QStringLiteral("DXF (*.dxf)"));
    // A cancelled dialog or an empty selection writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    SpeichernUnter(dialog.selectedFiles().front(), hpgl);
}

bool Grafikfenster::SpeichernUnter(const QString& pfad, bool hpgl) {
    std::vector<std::string> infoliste;
    // The pen width is at least 1, even when Linienbreite is 0 or negative.
    const Plotziel ziel{Ss(pfad), hpgl, 1, std::max(1, k_.Linienbreite), k_.Sprache};
    // Taken once, so the plot callback draws from one fixed order.
    const Graphauftrag auftrag = Auftrag();
    return PlotdateiSpeichern(
        ziel,
        [&](HpglStrom& strom) {
            GraphPlotten(strom, k_, auftrag);
            return true;
        },
        rueckfragen_, infoliste);
}

bool Grafikfenster::ProfilLaden(const QString& pfad) {
    const int sp = k_.Sprache;
    std::string grund;
    // Only a regular file is read, and only up to kTextdateiGrenze. Any failure leaves `text`
    // empty and gives the question below, after which false is returned.
    const auto text =
        RegulaereDatei(Ss(pfad), &grund) ? DateiLesen(Ss(pfad), kTextdateiGrenze, &grund) : std::nullopt;
    if (!text) {
        rueckfragen_.Frage(Titel::Frage,
                           Ss(pfad) + " : \n\r" + std::string(Meldung(34, sp)) + "\n\rAbbrechen ? ",
                           Symbol::Frage, Knoepfe::JaNein);
        return false;
    }
    const auto profil = ProfilLesen(*text, &grund, sp);
    if (!profil) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(24, sp)) + "1\n" + grund, Symbol::Fehler);
        return false;
    }
    // A loaded profile is switched on at once.
    werte_.Profil = *profil;
    werte_.ProfilAnzeigen = true;
    // If the profile's site differs from the record's by more than 1e-6 in latitude or longitude,
    // the record takes the profile's site, and the horizon panel is refilled with it.
    if (std::fabs(profil->breite - k_.Breite) > 1e-6 || std::fabs(profil->laenge - k_.Laenge) > 1e-6) {
        rueckfragen_.Hinweis(Titel::Information, std::string(Meldung(70, sp)), Symbol::Information);
        k_.Breite = profil->breite;
        k_.Laenge = profil->laenge;
        horizont_->Fuellen();
    }
    Aktualisieren();
    return true;
}

void Grafikfenster::ProfilLadenDialog() {
    const int sp = k_.Sprache;
    // The resource text alternates filter names and patterns separated by '|'. Only the even parts
    // are kept, so "A|a|B|b" gives the filter string "A;;B", and an unpaired last part is dropped.
    const QStringList teile = Qs(Ressourcentext(458, sp)).split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        filter << teile[i];
    }
    const QString pfad = QFileDialog::getOpenFileName(this, Qs(Ressourcentext(457, sp)).trimmed(), QString(),
                                                      filter.join(QStringLiteral(";;")));
    if (!pfad.isEmpty()) {
        ProfilLaden(pfad);
    }
}

void Grafikfenster::ProfilAnzeigen(bool an) {
    // Switching on without a profile asks whether to load one. Afterwards the display is on only
    // if a profile now exists, and Schalter sets the box to match.
    if (an && !werte_.Profil) {
        const int sp = k_.Sprache;
        if (rueckfragen_.Frage(Titel::Information, Ressourcentext(455, sp) + "\r\n" + Ressourcentext(454, sp),
                               Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja) {
            ProfilLadenDialog();
        }
        an = werte_.Profil.has_value();
    }
    werte_.ProfilAnzeigen = an;
    Aktualisieren();
}

void Grafikfenster::FensterZu() {
    // Inside the work area it closes the frame around it, so the frame and its content go
    // together; otherwise it closes itself.
    if (auto* unter = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        unter->close();
    } else {
        close();
    }
}

} // namespace umbrix
