/*
 * Hosts the drawing window: an image surface, a hint line, a side bar of buttons, expert check
 * boxes and a scale slider, and a context menu that repeats most of the buttons. Each control
 * writes into the shared Konfig k_ and calls Neuzeichnen, which prepares the construction for k_
 * and paints it into the Bildflaeche. Ursprung_zeigen resets zoom, grid and the foot and text
 * marks, and rebuilds the date lines and hour angles before the first paint. The gezeigt_ flag
 * gates Neuzeichnen, so nothing is drawn before the first show or midway through that reset.
 * Printing, plot files, point lists, tables and image export all go through the Konstruktion that
 * KonstruktionFuer returns for k_.
 */
#include "ui/zeichenfenster.h"

#include "config/textdatei.h"
#include "dials/datumslinien.h"
#include "dials/karte/weltkarte.h"
#include "dials/planar/stundenlinien_tabelle.h"
#include "dials/ring/ring_texte.h"
#include "dials/uhrarten.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "plot/hpgl_dxf.h"
#include "render/konstruktion_malen.h"
#include "render/qt_flaeche.h"
#include "ui/bildflaeche.h"
#include "ui/druckerstelle.h"
#include "ui/qtext.h"
#include "ui/schinkenhilfe.h"
#include "ui/zeichenpanels.h"
#include "ui/zeilendruck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Hourglass for the time of a construction.
class Sanduhr {
public:
    // Shows the wait cursor from construction until the end of the scope, whichever path leaves
    // it. Copying is deleted so each object pairs exactly one set with one restore.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The description of the record's kind when it can be drawn.
const Uhrartbeschreibung* Zeichenbare(const Konfig& k) {
    // Null both when the record has no construction and when it has no description.
    return KonstruktionFuer(k) ? BeschreibungVon(k) : nullptr;
}

// A horizontal, vertical or inclining dial that can be drawn, not as an umbrella dial.
bool PlanarOhneSchirm(const Konfig& k) {
    const Uhrartbeschreibung* art = Zeichenbare(k);
    return art && Planar(art->art);
}

bool Korrekturtabelle(const Konfig& k) {
    // Unlike Zeichenbare, this does not require a construction, only a description that flags a
    // correction table.
    const Uhrartbeschreibung* art = BeschreibungVon(k);
    return art && art->korrekturtabelle;
}

} // namespace

// Every child widget gets this window as its parent. The Schinkenhilfe gets lambdas rather than
// numbers, so it reads the image's current width and height at each call, and it can trigger a
// redraw or a full reset.
Zeichenfenster::Zeichenfenster(Konfig& k, Rueckfragen& rueckfragen, Hauptfensterdienste& dienste,
                               QWidget* eltern)
    : QWidget(eltern), k_(k), rueckfragen_(rueckfragen), dienste_(dienste), bild_(new Bildflaeche(this)),
      pWarnung_(new QLabel(this)), leiste_(new QWidget(this)), experte_(new QGroupBox(this)),
      panel_(new Speicherpanel(this)), polstab_(new Polstabpanel(k, rueckfragen, this)),
      winkel_(new Winkelpanel(k, rueckfragen, this)), popup_(new QMenu(this)) {
    setObjectName(QStringLiteral("Zeichenfenster"));
    TagSetzen(this, 840);
    auto* zeilen = new QHBoxLayout(this);
    zeilen->setContentsMargins(2, 2, 2, 2);
    auto* links = new QVBoxLayout;
    links->addWidget(bild_, 1);
    pWarnung_->setFrameShape(QFrame::StyledPanel);
    // One text line plus 8 px, so the hint line keeps its height while empty.
    pWarnung_->setMinimumHeight(pWarnung_->fontMetrics().height() + 8);
    links->addWidget(pWarnung_);
    zeilen->addLayout(links, 1);
    zeilen->addWidget(leiste_);
    Knopfleiste();
    MenueBauen();
    schinken_ = new Schinkenhilfe(
        k_, rueckfragen_, this, popup_, [this] { return bild_->Flaeche().width(); },
        [this] { return bild_->Flaeche().height(); }, [this] { Neuzeichnen(); },
        [this] { Ursprung_zeigen(); });

    connect(bild_, &Bildflaeche::geklickt, this, &Zeichenfenster::BildAngeklickt);
    connect(bild_, &Bildflaeche::rad, this, &Zeichenfenster::FormMouseWheel);
    connect(bild_, &Bildflaeche::bewegt, this, &Zeichenfenster::Hinweis);
    connect(bild_, &Bildflaeche::groesseGeaendert, this, &Zeichenfenster::BildVergroessert);
    connect(panel_, &Speicherpanel::weiter, this, &Zeichenfenster::SpeichernAusfuehren);
    // Cancelling the save panel also hides the polstab panel, which SpeichernAusfuehren may have
    // opened with plot notes.
    connect(panel_, &Speicherpanel::abbrechen, this, [this] {
        panel_->hide();
        polstab_->hide();
    });
    connect(panel_, &Speicherpanel::bildSpeichern, this, [this] {
        const QString datei = QFileDialog::getSaveFileName(
            this, Qs(Dateititel(0, k_.Sprache)), QFileInfo(panel_->Dateiname()).completeBaseName() + ".svg",
            QStringLiteral("SVG (*.svg);;PDF (*.pdf);;PNG (*.png)"));
        std::string grund;
        // An empty name means cancelled. On failure the message shows `grund`, or the file name
        // when `grund` is empty.
        if (!datei.isEmpty() && !BildSpeichern(datei, &grund)) {
            rueckfragen_.Hinweis(umbrix::Titel::Fehler,
                                 (grund.empty() ? Ss(datei) : grund) + " :\r\n" +
                                     std::string(Meldung(53, k_.Sprache)),
                                 Symbol::Fehler);
        }
    });
    connect(polstab_, &Polstabpanel::geschlossen, this, [this] { polstab_->hide(); });
    connect(winkel_, &Winkelpanel::geaendert, this, [this] {
        // Every change in the panel recomputes the hour angles; stundenwinkelGueltig_ decides
        // whether drawing passes them on.
        stundenwinkelGueltig_ = winkel_->Berechnen(stundenwinkel_);
        Neuzeichnen();
    });
}

Zeichenfenster::~Zeichenfenster() = default;

void Zeichenfenster::Knopfleiste() {
    auto* spalte = new QVBoxLayout(leiste_);
    spalte->setContentsMargins(2, 0, 2, 0);
    // Creates a button in the side bar, tags it, connects clicked to `wirkung` (a lambda or a
    // member function pointer) and appends it to the column.
    auto knopf = [&](int tag, auto&& wirkung) {
        auto* b = new QPushButton(leiste_);
        TagSetzen(b, tag);
        connect(b, &QPushButton::clicked, this, wirkung);
        spalte->addWidget(b);
        return b;
    };
    knopf(841, [this] { Konstruiere(false); });
    knopf(842, [this] { Konstruiere(true); });
    // Kept so SpeichernFreigeben can enable them and FormMouseWheel can ask whether zoom applies;
    // index 0 is Verkleinern.
    zoomKnoepfe_ = {knopf(846, &Zeichenfenster::Verkleinern), knopf(847, &Zeichenfenster::Vergroessern)};
    spalte->addSpacing(8);
    knopf(843, &Zeichenfenster::BildDrucken);
    hpglKnopf_ = knopf(844, [this] { SpeicherpanelOeffnen(true); });
    dxfKnopf_ = knopf(845, [this] { SpeicherpanelOeffnen(false); });
    koordinatenKnopf_ = knopf(853, [this] { SpeicherpanelOeffnen(false, true); });
    spalte->addSpacing(8);
    stabInfoKnopf_ = knopf(848, &Zeichenfenster::PolstabInfoZeigen);
    winkelKnopf_ = knopf(849, &Zeichenfenster::StundenwinkelZeigen);
    korrekturKnopf_ = new QPushButton(leiste_);
    korrekturKnopf_->setObjectName(QStringLiteral("Korrekturtabelle"));
    korrekturKnopf_->setCheckable(true);
    // Korrekturanzeige becomes true only when the current kind has a correction table. Save and
    // zoom enablement depend on it, so they are recomputed before the redraw.
    connect(korrekturKnopf_, &QPushButton::toggled, this, [this](bool an) {
        k_.Korrekturanzeige = an && Korrekturtabelle(k_);
        SpeichernFreigeben();
        Neuzeichnen();
    });
    spalte->addWidget(korrekturKnopf_);
    spalte->addSpacing(8);
    knopf(850, [this] { dienste_.FarbpaletteZeigen(); });
    knopf(851, [this] { dienste_.ParameterOeffnen(); });
    knopf(852, [this] { dienste_.TypbildZeigen(); });
    TagSetzen(experte_, 830);
    auto* karte = new QVBoxLayout(experte_);
    // The world map on planar dials: enabled by the settings file's map flag, each box stored and drawn.
    for (int tag : {831, 832}) {
        auto* c = new QCheckBox(experte_);
        TagSetzen(c, tag);
        karte->addWidget(c);
        (tag == 831 ? kueste_ : grenzen_) = c;
        connect(c, &QCheckBox::toggled, this, [this, tag](bool an) {
            (tag == 831 ? k_.Kuestenlinien : k_.Grenzen) = an;
            Neuzeichnen();
        });
    }
    // The biazimuthal dial: lines from the marks of A, B and P to the foot.
    verbinden_ = new QCheckBox(experte_);
    TagSetzen(verbinden_, 838);
    karte->addWidget(verbinden_);
    connect(verbinden_, &QCheckBox::toggled, this, [this](bool an) {
        k_.PunkteVerbinden = an;
        Neuzeichnen();
    });
    spalte->addWidget(experte_);
    // The biazimuthal dial's scale: Skalierung = e^(position/10).
    skalaTeil_ = new QWidget(leiste_);
    auto* skala = new QVBoxLayout(skalaTeil_);
    skala->setContentsMargins(0, 0, 0, 0);
    skala_ = new QSlider(Qt::Horizontal, skalaTeil_);
    skala_->setObjectName(QStringLiteral("Skalierung"));
    // The slider works in ten times the natural log: 10·ln 5 ≈ 16.09 rounds to 16, and 10·ln 99000
    // ≈ 115.03 rounds to 115.
    skala_->setRange(static_cast<int>(std::lround(10 * std::log(5.0))),
                     static_cast<int>(std::lround(10 * std::log(99000.0))));
    skalaWert_ = new QLabel(skalaTeil_);
    skalaWert_->setAlignment(Qt::AlignCenter);
    skala->addWidget(skala_);
    skala->addWidget(skalaWert_);
    connect(skala_, &QSlider::valueChanged, this, [this](int pos) {
        // Position 16 gives e^1.6 ≈ 4.95, rounded to 5; position 115 gives e^11.5 ≈ 98716. The
        // clamp keeps any result within 5 to 99000.
        k_.Skalierung = std::clamp(static_cast<int>(std::lround(std::exp(pos / 10.0))), 5, 99000);
        skalaWert_->setText(QString::number(k_.Skalierung));
        Neuzeichnen();
    });
    spalte->addWidget(skalaTeil_);
    spalte->addStretch();
}

void Zeichenfenster::MenueBauen() {
    // Same pattern as `knopf`, for entries of the context menu.
    auto eintrag = [&](int tag, auto&& wirkung) {
        QAction* a = popup_->addAction(QString());
        TagSetzen(a, tag);
        connect(a, &QAction::triggered, this, wirkung);
        return a;
    };
    eintrag(855, [this] { Konstruiere(false); });
    eintrag(856, [this] { Konstruiere(true); });
    eintrag(857, &Zeichenfenster::BildDrucken);
    speichernHpgl_ = eintrag(858, [this] { SpeicherpanelOeffnen(true); });
    speichernDxf_ = eintrag(859, [this] { SpeicherpanelOeffnen(false); });
    popup_->addSeparator();
    zoomEintraege_ = {eintrag(860, &Zeichenfenster::Verkleinern),
                      eintrag(861, &Zeichenfenster::Vergroessern)};
    popup_->addSeparator();
    polstabInfo_ = eintrag(862, &Zeichenfenster::PolstabInfoZeigen);
    bisFuss_ = eintrag(863, [this] {
        k_.BisPolstabfuss = !k_.BisPolstabfuss;
        Neuzeichnen();
    });
    poldreieck_ = eintrag(864, [this] {
        k_.Poldreieck = !k_.Poldreieck;
        Neuzeichnen();
    });
    popup_->addSeparator();
    formatA4_ = eintrag(865, [this] {
        k_.FormatA3 = false;
        Neuzeichnen();
    });
    formatA3_ = eintrag(866, [this] {
        k_.FormatA3 = true;
        Neuzeichnen();
    });
    // Check states are not set here; MenueAuffrischen sets them from k_ each time the menu opens.
    for (QAction* a : {bisFuss_, poldreieck_, formatA4_, formatA3_}) {
        a->setCheckable(true);
    }
    popup_->addSeparator();
    eintrag(867, [this] { dienste_.FarbpaletteZeigen(); });
    // Refreshes before every opening, so checks and enablement follow k_ even when it changed
    // elsewhere.
    connect(popup_, &QMenu::aboutToShow, this, &Zeichenfenster::MenueAuffrischen);
}

void Zeichenfenster::MenueAuffrischen() {
    const Uhrartbeschreibung* art = Zeichenbare(k_);
    bisFuss_->setChecked(k_.BisPolstabfuss);
    // Enabled only for a drawable kind whose description allows drawing to the foot of the polar
    // gnomon.
    bisFuss_->setEnabled(art && art->bisPolstabfuss);
    poldreieck_->setChecked(k_.Poldreieck);
    poldreieck_->setEnabled(PlanarOhneSchirm(k_));
    polstabInfo_->setEnabled(art && art->polstabInfo);
    formatA4_->setChecked(!k_.FormatA3);
    formatA3_->setChecked(k_.FormatA3);
    SpeichernFreigeben();
}

void Zeichenfenster::SpeichernFreigeben() {
    // No plot file of the ring dial's correction chart.
    const bool frei = KonstruktionFuer(k_) != nullptr && !k_.Korrekturanzeige;
    speichernHpgl_->setEnabled(frei);
    speichernDxf_->setEnabled(frei);
    hpglKnopf_->setEnabled(frei);
    dxfKnopf_->setEnabled(frei);
    // Only kinds whose drawing follows the zoom offer it.
    const Konstruktion* c = KonstruktionFuer(k_);
    // Zoom is also off while the correction chart is shown.
    const bool zoom = c != nullptr && c->zoom && !k_.Korrekturanzeige;
    for (QPushButton* b : zoomKnoepfe_) {
        b->setEnabled(zoom);
    }
    for (QAction* a : zoomEintraege_) {
        a->setEnabled(zoom);
    }
}

QString Zeichenfenster::Titel() const {
    const Uhrartbeschreibung* art = Zeichenbare(k_);
    const int zeile = art ? art->titelzeile : 0;
    // The base title row, plus the kind's own row when the kind is drawable and that row is not 0.
    return Qs(Titeltabelle(3, k_.Sprache)) + (zeile ? Qs(Titeltabelle(zeile, k_.Sprache)) : QString());
}

int Zeichenfenster::Hilfekontext() const {
    const Uhrartbeschreibung* art = Zeichenbare(k_);
    // A kind that cannot be drawn falls back to the help topic of the horizontal dial.
    return art ? art->hilfethema : Beschreibung(Uhrart::Horizontal).hilfethema;
}

void Zeichenfenster::SpracheAnwenden(const Konfig& k) {
    setWindowTitle(Titel());
    pWarnung_->setText(Rtext(878, k.Sprache));
    const Konstruktion* c = KonstruktionFuer(k);
    // The tooltip depends on whether the construction lets a click place the foot.
    bild_->setToolTip(Rtext(c && c->fusspunkt ? 879 : 880, k.Sprache));
    experte_->setToolTip(Rtext(833, k.Sprache));
    korrekturKnopf_->setText(Qs(ringtext::Wort(ringtext::Text::Umschalter, k.Sprache)));
    // Only visible panels are refilled now; hidden ones fill themselves when they are opened.
    if (polstab_->isVisible()) {
        polstab_->Fuellen();
    }
    if (winkel_->isVisible()) {
        winkel_->Fuellen();
    }
    // The image carries texts, so it is redrawn in the new language, but only after the first
    // show.
    if (gezeigt_) {
        Neuzeichnen();
    }
}

void Zeichenfenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show resets and draws; later shows keep the current drawing.
    if (!gezeigt_) {
        gezeigt_ = true;
        Ursprung_zeigen();
    }
}

void Zeichenfenster::Ursprung_zeigen() {
    // Nothing is drawn until the date lines and angles below are ready.
    gezeigt_ = false;
    bild_->BildAnpassen();
    // The size is read after BildAnpassen so k_ holds the adjusted dimensions.
    k_.Bildbreite = bild_->width();
    k_.Bildhoehe = bild_->height();
    k_.FussGesetzt = false;
    k_.TextGesetzt = false;
    // A window opens as "&Zeichnen" draws: at zoom 1 without the grid, whatever the last one showed.
    k_.Zoom = 1.0;
    k_.Gitter = false;
    // FussGesetzt and TextGesetzt were just cleared, so no foot or text point is passed on.
    PunkteUebernehmen();
    bild_->Fussmarke(std::nullopt);
    bild_->Textblock(std::nullopt);
    hinweisImBild_ = true;
    const Uhrartbeschreibung* art = Zeichenbare(k_);
    const bool planarOhneSchirm = PlanarOhneSchirm(k_);
    const bool biazimutal = art && art->kartenskala;
    // The expert box appears only in expert mode, and only for planar dials without umbrella or
    // for biazimuthal kinds.
    experte_->setVisible(k_.Expertenmodus && (planarOhneSchirm || biazimutal));
    {
        // The blocker stops the toggled handler, which would otherwise write the same value back
        // and redraw.
        const QSignalBlocker sperre(verbinden_);
        verbinden_->setChecked(k_.PunkteVerbinden);
        verbinden_->setVisible(biazimutal);
    }
    skalaTeil_->setVisible(biazimutal);
    SkalaStellen();
    // The map boxes mirror the stored flags without firing their handlers. They can only be
    // changed when KartenOverlay is set.
    for (auto [box, an] : {std::pair{kueste_, k_.Kuestenlinien}, std::pair{grenzen_, k_.Grenzen}}) {
        const QSignalBlocker sperre(box);
        box->setEnabled(k_.KartenOverlay);
        box->setChecked(an);
    }
    stabInfoKnopf_->setEnabled(art && art->polstabInfo);
    winkelKnopf_->setEnabled(planarOhneSchirm);
    koordinatenKnopf_->setEnabled(art && art->planar);
    // A kind without a construction has no plot file either; a new window shows the ring dial itself.
    k_.Korrekturanzeige = false;
    {
        // The blocker keeps the toggled handler silent; Korrekturanzeige was already cleared
        // above.
        const QSignalBlocker still(korrekturKnopf_);
        korrekturKnopf_->setChecked(false);
    }
    korrekturKnopf_->setVisible(Korrekturtabelle(k_));
    SpeichernFreigeben();
    TexteSetzen(this, k_);
    {
        Sanduhr sanduhr;
        DatumslinienBilden(k_, rueckfragen_);
        // Hour angles exist only for planar dials without umbrella; for other kinds they are
        // invalid and drawing gets a null pointer.
        stundenwinkelGueltig_ = planarOhneSchirm && winkel_->Berechnen(stundenwinkel_);
    }
    gezeigt_ = true;
    Neuzeichnen();
}

void Zeichenfenster::PunkteUebernehmen() {
    // Carries the image size, plus a foot or text point only when one was placed.
    Bildlage lage{k_.Bildbreite, k_.Bildhoehe, std::nullopt, std::nullopt};
    if (k_.FussGesetzt) {
        lage.fuss = Punkt{double(k_.FussX), double(k_.FussY)};
    }
    if (k_.TextGesetzt) {
        lage.text = Punkt{double(k_.TextX), double(k_.TextY)};
    }
    BildpunkteSetzen(k_, lage);
}

void Zeichenfenster::Konstruiere(bool netz) {
    // Plain construction resets the zoom to 1; construction with the grid keeps the current zoom.
    if (!netz) {
        k_.Zoom = 1.0;
    }
    k_.Gitter = netz;
    Neuzeichnen();
}

void Zeichenfenster::Neuzeichnen() {
    if (!gezeigt_) {
        return;
    }
    Sanduhr sanduhr;
    // Each paint prepares the construction from k_ again, so any setting change is picked up.
    KonstruktionVorbereiten(k_, rueckfragen_);
    bild_->BildAnpassen();
    // Qt's own drawing leaves the vector unit in a state that slows our arithmetic down.
    AvxZustandBereinigen();
    // If drawing fails, a centred message replaces the image. On success, a red prompt near the
    // default foot position (130 px left, 30 px down) asks for a foot, but only while the hint is
    // on and no foot is set.
    if (!KonstruktionInBild(bild_->Bild(), k_, rueckfragen_,
                            stundenwinkelGueltig_ ? &stundenwinkel_ : nullptr)) {
        QPainter maler(&bild_->Bild());
        maler.drawText(bild_->Flaeche(), Qt::AlignCenter, Rtext(896, k_.Sprache));
    } else if (const Konstruktion* c = KonstruktionFuer(k_);
               hinweisImBild_ && !k_.FussGesetzt && c != nullptr && c->fusspunkt) {
        // Only where a click places the foot does the image ask for one.
        QPainter maler(&bild_->Bild());
        maler.setPen(Qt::red);
        maler.drawText(QPoint(k_.FussX - 130, k_.FussY + 30), Qs(Meldung(43, k_.Sprache)));
    }
    bild_->update();
}

void Zeichenfenster::SkalaStellen() {
    const QSignalBlocker sperre(skala_);
    // Inverse of the slider handler: a Skalierung of 100 gives 10·ln 100 ≈ 46.05, so position 46.
    // The blocker keeps the handler from rounding the stored value through exp.
    skala_->setValue(static_cast<int>(std::lround(10 * std::log(std::clamp(k_.Skalierung, 5, 99000)))));
    skalaWert_->setText(QString::number(k_.Skalierung));
}

void Zeichenfenster::BildVergroessert() {
    // Ignored before the first show and when the size matches k_, which avoids a needless reset of
    // points and a repaint.
    if (!gezeigt_ || bild_->size() == QSize(k_.Bildbreite, k_.Bildhoehe)) {
        return;
    }
    SkalaStellen();
    k_.Bildbreite = bild_->width();
    k_.Bildhoehe = bild_->height();
    PunkteUebernehmen();
    Neuzeichnen();
}

void Zeichenfenster::Verkleinern() {
    // Verkleinern multiplies by kZoomschritt and Vergroessern divides by it, so one step each way
    // returns to the previous zoom up to rounding.
    k_.Zoom *= kZoomschritt;
    Neuzeichnen();
}

void Zeichenfenster::Vergroessern() {
    k_.Zoom /= kZoomschritt;
    Neuzeichnen();
}

void Zeichenfenster::FormMouseWheel(int delta) {
    // Acts only while the zoom buttons are enabled. A delta of 120 scales by 1.06; deltas below
    // -299 are ignored, so the factor never drops below 1 − 299/2000 = 0.8505.
    if (delta >= -299 && zoomKnoepfe_[0]->isEnabled()) {
        k_.Zoom *= 1.0 + delta / 2000.0;
        Neuzeichnen();
    }
}

void Zeichenfenster::BildAngeklickt(QPoint p, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten) {
    const Konstruktion* c = KonstruktionFuer(k_);
    // Clicks outside the drawing area are ignored before anything else.
    if (!bild_->Flaeche().contains(p)) {
        return;
    }
    // With the ham construction aid on, Ctrl, Shift and Alt with the left button are its own.
    if (knopf == Qt::LeftButton && schinken_->Klick(p, tasten)) {
        return;
    }
    if (!c) {
        return;
    }
    // Alt with the left button is the text block; many desktops keep Alt+click for moving windows, so
    // Ctrl with the left button and the middle button do the same.
    const bool textklick = (knopf == Qt::LeftButton && (tasten & (Qt::AltModifier | Qt::ControlModifier))) ||
                           knopf == Qt::MiddleButton;
    if (textklick && c->textblock) {
        const double w = bild_->width();
        // The frame of an umbrella dial is that of its face.
        const std::optional<Uhrart> flaeche = UhrartVonBuchstabe(k_.Uhrtyp);
        // The width comes from the face kind's description, or is 0.33 of the image width when
        // Uhrtyp names no kind. The height is a fourteenth of the width: an image 700 px wide
        // gives a 231 × 50 px frame.
        const double breite = (flaeche ? Beschreibung(*flaeche).textblock : 0.33) * w;
        k_.TextX = p.x();
        k_.TextY = p.y();
        k_.TextGesetzt = true;
        // Placing the text block only marks it; nothing is redrawn here.
        bild_->Textblock(QRect(p, QSize(int(std::lround(breite)), int(std::lround(w / 14)))));
        return;
    }
    // Only a plain left click places the foot. It also turns off the in-image prompt before the
    // redraw.
    if (knopf == Qt::LeftButton && tasten == Qt::NoModifier && c->fusspunkt) {
        k_.FussX = p.x();
        k_.FussY = p.y();
        k_.FussGesetzt = true;
        hinweisImBild_ = false;
        bild_->Fussmarke(p);
        Neuzeichnen();
    }
}

void Zeichenfenster::contextMenuEvent(QContextMenuEvent* e) {
    // The position is mapped into image coordinates and passed to the construction aid only when
    // it lies in the drawing area.
    const QPoint ort = bild_->mapFrom(this, e->pos());
    schinken_->MenueOrt(bild_->Flaeche().contains(ort) ? std::optional<QPoint>(ort) : std::nullopt);
    popup_->exec(e->globalPos());
}

void Zeichenfenster::Hinweis() {
    const QString text = bild_->toolTip();
    pWarnung_->setText(text);
    // The image's tooltip is mirrored into the hint line and into the main window.
    dienste_.HinweisZeigen(text);
}

bool Zeichenfenster::FussAusserhalbAbbrechen() {
    const Uhrartbeschreibung* art = BeschreibungVon(k_);
    // Asks nothing when the kind has no foot check or when the foot lies inside the image. Returns
    // true only when the user answers Yes, meaning the action is to be abandoned.
    if (!art || !art->fusspruefung || QRect(0, 0, k_.Bildbreite, k_.Bildhoehe).contains(k_.FussX, k_.FussY)) {
        return false;
    }
    return rueckfragen_.Frage(umbrix::Titel::Achtung, std::string(Meldung(15, k_.Sprache)), Symbol::Frage,
                              Knoepfe::JaNein) == Antwort::Ja;
}

void Zeichenfenster::BildDrucken() {
    if (FussAusserhalbAbbrechen()) {
        return;
    }
    // The other kinds print nothing where their temporal hours fail.
    const Uhrartbeschreibung* art = Zeichenbare(k_);
    // The temporal flag depends on the kind's switch: Hoehenlinien reads HoehenTemporallinien,
    // Stunden reads TemporalAn, and any other switch gives false.
    const bool temporal = art && (art->temporal == Temporalschalter::Hoehenlinien ? k_.HoehenTemporallinien
                                  : art->temporal == Temporalschalter::Stunden    ? k_.TemporalAn
                                                                                  : false);
    // Non-planar kinds with temporal hours are refused beyond 63° of latitude.
    if (art && !art->planar && temporal && std::fabs(k_.Breite) > 63) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(64, k_.Sprache)), Symbol::Fehler);
        return;
    }
    if (!Druckdialog(this, QPageLayout::Landscape)) {
        return;
    }
    // A dial larger than the page says so and may be printed smaller, its scale in the footer.
    QPrinter& drucker = Programmdrucker();
    drucker.setPageOrientation(QPageLayout::Landscape);
    double faktor = Seitenfaktor(k_, drucker.pageLayout().paintRect(QPageLayout::Millimeter));
    // A factor below 1 means the dial is larger than the page. Yes prints it reduced and No prints
    // at full size; any other answer restores portrait and prints nothing.
    if (faktor < 1) {
        switch (rueckfragen_.Frage(
            umbrix::Titel::Frage,
            Ss(Rtext(998, k_.Sprache) + Qs(Massstabzeile(faktor, k_.Sprache)) + Rtext(999, k_.Sprache)),
            Symbol::Frage, Knoepfe::JaNeinAbbrechen)) {
        case Antwort::Ja:
            break;
        case Antwort::Nein:
            faktor = 1;
            break;
        default:
            drucker.setPageOrientation(QPageLayout::Portrait);
            return;
        }
    }
    BildDruckenAuf(drucker, faktor);
}

bool Zeichenfenster::BildDruckenAuf(QPrinter& drucker, double faktor) {
    // Set again because this can also be called directly. Every return path below restores
    // portrait.
    drucker.setPageOrientation(QPageLayout::Landscape);
    bool gut = false;
    {
        Sanduhr sanduhr;
        QPainter maler;
        if (!DruckBeginnen(maler, drucker, rueckfragen_, k_.Sprache)) {
            drucker.setPageOrientation(QPageLayout::Portrait);
            return false;
        }
        const QRectF bereich = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
        KonstruktionAufSeite(maler, bereich, k_, k_.Bildbreite, k_.Bildhoehe, rueckfragen_,
                             stundenwinkelGueltig_ ? &stundenwinkel_ : nullptr,
                             faktor > 0 ? faktor : Seitenfaktor(k_, bereich));
        // The result of end() decides success, and so whether the error message appears.
        gut = maler.end();
        AvxZustandBereinigen();
    }
    drucker.setPageOrientation(QPageLayout::Portrait);
    if (!gut) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
    }
    return gut;
}

void Zeichenfenster::SpeicherpanelOeffnen(bool hpgl, bool koordinaten) {
    const Konstruktion* c = KonstruktionFuer(k_);
    if (!c) {
        return;
    }
    k_.HpglAusgabe = hpgl;
    // A bare name would land in whatever folder the program was started from.
    const QString name =
        k_.HpglDateiname.empty() ? QDir::home().filePath(QStringLiteral("umx.plt")) : Qs(k_.HpglDateiname);
    // The coordinates button always targets a text file. Otherwise the panel's current target is
    // used when tables are enabled, and no target when they are not.
    const Koordinatenziel ziel = koordinaten          ? Koordinatenziel::Textdatei
                                 : k_.TabelleAusgeben ? panel_->Ziel()
                                                      : Koordinatenziel::Keine;
    panel_->Oeffnen(hpgl, name, ziel, BeschreibungVon(k_)->planar, k_.Stiftbreite, c->punkte != nullptr);
    // Centred horizontally, a third of the way down, and never at a negative position.
    panel_->move(std::max(0, (bild_->width() - panel_->width()) / 2),
                 std::max(0, (bild_->height() - panel_->height()) / 3));
    // The panel is opened first and hidden again if the user gives up over a foot outside the
    // image.
    if (FussAusserhalbAbbrechen()) {
        panel_->hide();
    }
}

bool Zeichenfenster::SpeichernAusfuehren() {
    const Konstruktion* c = KonstruktionFuer(k_);
    const QString name = panel_->Dateiname();
    if (!c || name.isEmpty()) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, Ss(Rtext(834, k_.Sprache)), Symbol::Fehler);
        return false;
    }
    const Koordinatenziel ziel = panel_->Ziel();
    const std::filesystem::path plotdatei = Ss(name);
    const bool englisch = k_.Sprache == kEnglisch;
    // The table and the point list take the plot's name with "txt" and "csv"; for a plot called
    // "x.txt" or "x.csv" they would replace it.
    const bool planar = BeschreibungVon(k_)->planar;
    if ((planar && ziel == Koordinatenziel::Textdatei &&
         DieselbeDatei(Ss(panel_->Tabellendatei()), plotdatei)) ||
        (panel_->Punktliste() && c->punkte != nullptr &&
         DieselbeDatei(Ss(panel_->Punktdatei()), plotdatei))) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler,
                             (englisch
                                  ? "The coordinate table or the point list cannot take the name of the "
                                    "drawing: "
                                  : "Die Koordinatentabelle oder die Punktliste kann nicht den Namen der "
                                    "Zeichnung tragen: ") +
                                 plotdatei.string(),
                             Symbol::Fehler);
        return false;
    }
    std::error_code ec;
    // An existing file needs a Yes before it is replaced. The error_code overload keeps exists
    // from throwing on an unreadable path.
    if (std::filesystem::exists(plotdatei, ec) &&
        rueckfragen_.Frage(umbrix::Titel::Frage,
                           plotdatei.string() + (englisch ? " already exists. Replace it?"
                                                          : " gibt es schon. Soll die Datei ersetzt werden?"),
                           Symbol::Frage, Knoepfe::JaNein) != Antwort::Ja) {
        return false; // the panel stays open for another name
    }
    k_.Stiftbreite = panel_->Stiftbreite();
    // Settings are stored only after every refusal above has passed, so a refused save leaves k_
    // as it was.
    k_.TabelleAusgeben = planar && ziel != Koordinatenziel::Keine;
    k_.HpglAusgabe = panel_->Hpgl();
    k_.HpglDateiname = Ss(name);
    const std::filesystem::path tabellendatei = Ss(panel_->Tabellendatei());
    // An existing table file is reported, with its name, before it is written.
    if (k_.TabelleAusgeben && ziel == Koordinatenziel::Textdatei && std::filesystem::exists(tabellendatei)) {
        rueckfragen_.Hinweis(umbrix::Titel::Information,
                             std::string(Meldung(28, k_.Sprache)) + tabellendatei.string(),
                             Symbol::Information);
    }
    panel_->hide();
    // Unlike the Bildlage from PunkteUebernehmen, this one also carries the map folder next to the
    // executable.
    Bildlage lage{k_.Bildbreite, k_.Bildhoehe, std::nullopt, std::nullopt,
                  Kartenordner(QCoreApplication::applicationDirPath().toStdString())};
    if (k_.FussGesetzt) {
        lage.fuss = Punkt{double(k_.FussX), double(k_.FussY)};
    }
    if (k_.TextGesetzt) {
        lage.text = Punkt{double(k_.TextX), double(k_.TextY)};
    }
    Plotergebnis ergebnis;
    {
        Sanduhr sanduhr;
        ergebnis = c->plotten(k_, k_.HpglDateiname, k_.HpglAusgabe, lage, rueckfragen_);
    }
    // The converter's notes alone are no reason to cover the drawing.
    if (!NurHinweise(ergebnis.infoliste)) {
        polstab_->Zeigen(ergebnis.infoliste);
    }
    // A point list is written only after the plot was saved, and only when it was asked for and
    // the construction can produce one.
    if (ergebnis.gespeichert && panel_->Punktliste() && c->punkte != nullptr) {
        PunktlisteSpeichern(*c, lage, Ss(panel_->Punktdatei()));
    }
    // Without a table the result is just whether the plot was saved.
    if (!ergebnis.gespeichert || !k_.TabelleAusgeben) {
        return ergebnis.gespeichert;
    }
    if (ziel == Koordinatenziel::Textdatei) {
        std::string grund;
        if (!Tabellendatei(k_.HpglDateiname, ergebnis.tabelle, &grund)) {
            rueckfragen_.Hinweis(umbrix::Titel::Fehler,
                                 grund + " :\r\n" + std::string(Meldung(53, k_.Sprache)), Symbol::Fehler);
        }
    } else {
        // A cancelled print dialog skips the table without a message. The method returns true even
        // when the table failed, because the plot itself was saved.
        if (Druckdialog(this, QPageLayout::Portrait) &&
            !TabelleDrucken(Programmdrucker(), ergebnis.tabelle, ergebnis.tabellenkopf)) {
            rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
        }
    }
    return true;
}

bool Zeichenfenster::PunktlisteSpeichern(const Konstruktion& c, const Bildlage& lage,
                                         const std::filesystem::path& datei) {
    Punktliste liste;
    // When the construction cannot produce the points, this returns false without adding a message
    // of its own.
    if (!c.punkte(k_, lage, liste, rueckfragen_)) {
        return false;
    }
    std::string grund;
    if (!liste.Schreiben(datei, &grund)) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, grund + " :\r\n" + std::string(Meldung(53, k_.Sprache)),
                             Symbol::Fehler);
        return false;
    }
    return true;
}

bool Zeichenfenster::BildSpeichern(const QString& datei, std::string* grund) {
    Sanduhr sanduhr;
    // Hour angles are passed only when valid, as in Neuzeichnen and printing.
    const bool gut = KonstruktionAlsBild(datei, k_, k_.Bildbreite, k_.Bildhoehe, rueckfragen_,
                                         stundenwinkelGueltig_ ? &stundenwinkel_ : nullptr, grund);
    AvxZustandBereinigen();
    return gut;
}

void Zeichenfenster::PolstabInfoZeigen() {
    const Uhrartbeschreibung* art = Zeichenbare(k_);
    // Only for kinds that flag polstabInfo. The panel is filled first, then centred horizontally
    // 10 px from the top and raised above the image.
    if (art && art->polstabInfo) {
        polstab_->Fuellen();
        polstab_->move(std::max(0, (bild_->width() - polstab_->width()) / 2), 10);
        polstab_->show();
        polstab_->raise();
    }
}

void Zeichenfenster::StundenwinkelZeigen() {
    if (PlanarOhneSchirm(k_)) {
        // Recomputes the hour angles before filling, so the panel and the next drawing show
        // current values.
        stundenwinkelGueltig_ = winkel_->Berechnen(stundenwinkel_);
        winkel_->Fuellen();
        winkel_->move(std::max(0, (bild_->width() - winkel_->width()) / 2), 10);
        winkel_->show();
        winkel_->raise();
    }
}

} // namespace umbrix
