/*
 * A slideshow widget that cycles through one example construction per dial kind the current
 * configuration can draw. The constructor probes each built-in example with Zeichenbar and keeps
 * the drawable ones in beispiele_. A QTimer whose interval follows the slider (1 to 12 seconds)
 * calls Weiter, which advances nummer_ and redraws through Zeigen. Each picture comes from a copy
 * of k_ changed by Beispielkonfig, is drawn at 1000 × 1000 and scaled down, then cached in bilder_
 * by language and index; Erneuern drops that cache. KnopfBeschriften keeps the button text and
 * width in step with the timer after each start and stop.
 */
#include "ui/bildergalerie.h"

#include "config/uhrtypwahl.h"
#include "dials/uhrarten.h"
#include "lang/rueckfragen.h"
#include "lang/texttabellen.h"
#include "render/konstruktion_malen.h"
#include "render/qt_flaeche.h"
#include "ui/qtext.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// The examples' umbrella dial stands on a horizontal face.
void ArtSetzen(Konfig& k, Uhrart art) {
    if (art == Uhrart::Schirm) {
        UhrartSetzen(k, Uhrart::Horizontal);
    }
    // This second call is what selects the kind; for every kind but Schirm it is the only call.
    UhrartSetzen(k, art);
}

} // namespace

namespace {

// Seconds between two pictures: the slider's range and start value.
constexpr int kSchnellste = 1;
constexpr int kLangsamste = 12;
constexpr int kStartsekunden = 4;

constexpr int kTitelKonstruktion = 3; // " Konstruktion einer " in the title table

// The constructions write their texts in a fixed size; drawn on a larger image and scaled down to
// the panel, the legend and the headings keep their places on the picture.
constexpr int kZeichengroesse = 1000;

} // namespace

// The child widgets and the timer are created with this widget as parent.
Bildergalerie::Bildergalerie(const Konfig& k, QWidget* eltern)
    : QWidget(eltern), k_(k), bild_(new QLabel(this)), titel_(new QLabel(this)),
      knopf_(new QPushButton(this)), regler_(new QSlider(Qt::Horizontal, this)), schnell_(new QLabel(this)),
      langsam_(new QLabel(this)), takt_(new QTimer(this)) {
    setObjectName(QStringLiteral("Bildergalerie"));
    // One example of each kind; a kind joins the show as soon as it can be drawn.
    constexpr Beispiel kBeispiele[] = {
        {Uhrart::Horizontal, 0, 0, 0},  {Uhrart::Vertikal, 15, 0, 0}, {Uhrart::Inklinierend, -15, 60, 0},
        {Uhrart::Schirm, 0, 0, 60},     {Uhrart::Bifilar, 0, 0, 0},   {Uhrart::Zylinder, 0, 0, 0},
        {Uhrart::Hoehenuhr, 0, 0, 0},   {Uhrart::Quadrant, 0, 0, 0},  {Uhrart::Sawyer, 0, 0, 0},
        {Uhrart::Peaucellier, 0, 0, 0}, {Uhrart::Ring, 0, 0, 0},      {Uhrart::Azimut, 0, 0, 0},
        {Uhrart::Biazimut, 0, 0, 0},    {Uhrart::Hollander, 0, 0, 0}, {Uhrart::Quadrant, 0, 0, 0, 1},
        {Uhrart::Quadrant, 0, 0, 0, 2},
    };
    for (const Beispiel& b : kBeispiele) {
        // Only the kind and the quadrant variant are applied to the probe, on a copy, so k_ stays
        // as it is.
        Konfig probe = k_;
        ArtSetzen(probe, b.art);
        probe.Quadrantart = b.quadrantart;
        if (Zeichenbar(probe)) {
            beispiele_.push_back(b);
        }
    }

    bild_->setFixedSize(kBildgroesse, kBildgroesse);
    bild_->setAlignment(Qt::AlignCenter);
    titel_->setAlignment(Qt::AlignCenter);
    QFont fett = titel_->font();
    fett.setBold(true);
    titel_->setFont(fett);
    regler_->setRange(kSchnellste, kLangsamste);
    regler_->setValue(kStartsekunden);
    // A page step moves the interval by two seconds.
    regler_->setPageStep(2);
    TagSetzen(schnell_, 894);
    TagSetzen(langsam_, 895);
    takt_->setInterval(Intervall());
    connect(takt_, &QTimer::timeout, this, &Bildergalerie::Weiter);
    // A slider change takes effect on a running timer at once.
    connect(regler_, &QSlider::valueChanged, this, [this] { takt_->setInterval(Intervall()); });
    connect(knopf_, &QPushButton::clicked, this, &Bildergalerie::StartOderHalt);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(knopf_);
    leiste->addSpacing(12);
    leiste->addWidget(schnell_);
    leiste->addWidget(regler_, 1);
    leiste->addWidget(langsam_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(bild_, 0, Qt::AlignHCenter);
    spalte->addWidget(titel_);
    spalte->addLayout(leiste);
    spalte->addStretch(1);
    KnopfBeschriften();
    TexteSetzen(this, k_);
}

void Bildergalerie::Starten() {
    // With no drawable example the timer never starts, and the button keeps its start text.
    if (!beispiele_.empty()) {
        takt_->start(Intervall());
    }
    KnopfBeschriften();
}

void Bildergalerie::Anhalten() {
    takt_->stop();
    KnopfBeschriften();
}

bool Bildergalerie::Laeuft() const {
    return takt_->isActive();
}

void Bildergalerie::Weiter() {
    if (beispiele_.empty()) {
        return;
    }
    // Wraps to the first picture after the last.
    nummer_ = (nummer_ + 1) % Bilderzahl();
    Zeigen();
}

bool Bildergalerie::TypZeigen(std::optional<Uhrart> art) {
    // Stops the show first, so the chosen picture stays on screen.
    Anhalten();
    if (!art) {
        return false;
    }
    // The very kind first, else a picture of its family (the plain planar dials).
    for (bool genau : {true, false}) {
        for (int i = 0; i < Bilderzahl(); ++i) {
            const Beispiel& b = beispiele_[static_cast<std::size_t>(i)];
            const bool passt = genau ? b.art == *art : Planar(b.art) && Planar(*art);
            if (passt) {
                nummer_ = i;
                Zeigen();
                return true;
            }
        }
    }
    return false;
}

int Bildergalerie::Intervall() const {
    // Slider seconds to milliseconds: 4 gives 4000.
    return regler_->value() * 1000;
}

Konfig Bildergalerie::Beispielkonfig(int nummer) const {
    Konfig b = k_;
    if (beispiele_.empty()) {
        return b;
    }
    // The index is clamped; with no examples the copy of k_ returns unchanged.
    const Beispiel& e = beispiele_[static_cast<std::size_t>(std::clamp(nummer, 0, Bilderzahl() - 1))];
    ArtSetzen(b, e.art);
    SetzeWandabweichung(b, e.wandabweichung);
    b.Inklination = e.inklination;
    if (e.scheibenradius != 0) {
        b.Scheibenradius = e.scheibenradius;
    }
    if (e.art == Uhrart::Quadrant) {
        b.Quadrantart = e.quadrantart;
        // Quadrant variants above 0 get a fixed diameter of 120, and the pointer is derived from
        // it.
        if (e.quadrantart > 0) {
            b.Scheibendurchmesser = 120;
            b.HabermelZeiger = HabermelZeigerAusDurchmesser(120, e.quadrantart, b.Breite, b.Ekliptikschiefe);
        }
    }
    b.Zoom = 1.0;
    b.Gitter = false;
    b.Schinkenmodus = false; // the examples show each kind alone
    b.FussGesetzt = false;
    b.TextGesetzt = false;
    b.Bildbreite = kZeichengroesse;
    b.Bildhoehe = kZeichengroesse;
    return b;
}

const QImage& Bildergalerie::Bild(int nummer) {
    // A static empty image, so an out-of-range index still gets a valid reference.
    static const QImage leer;
    if (nummer < 0 || nummer >= Bilderzahl()) {
        return leer;
    }
    // The language is part of the key because the constructions draw language-dependent texts.
    const std::pair<int, int> schluessel{k_.Sprache, nummer};
    if (const auto it = bilder_.find(schluessel); it != bilder_.end()) {
        return it->second;
    }
    StilleRueckfragen stumm;
    Konfig b = Beispielkonfig(nummer);
    KonstruktionAnsetzen(b, Bildlage{kZeichengroesse, kZeichengroesse, std::nullopt, std::nullopt}, stumm);
    QImage bild(kZeichengroesse, kZeichengroesse, QImage::Format_RGB32);
    KonstruktionInBild(bild, b, stumm);
    // Scaled to the panel size, keeping the aspect ratio and smoothing.
    QImage klein = bild.scaled(kBildgroesse, kBildgroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    AvxZustandBereinigen();
    return bilder_[schluessel] = std::move(klein);
}

QString Bildergalerie::Unterschrift(int nummer) const {
    if (nummer < 0 || nummer >= Bilderzahl()) {
        return {};
    }
    const Konfig beispiel = Beispielkonfig(nummer);
    const Uhrartbeschreibung* art = BeschreibungVon(beispiel);
    // No caption when the example has no description or no construction.
    if (!art || !KonstruktionFuer(beispiel)) {
        return {};
    }
    // The two title rows are joined, and the trim removes the outer spaces of the first row.
    return (Qs(Titeltabelle(kTitelKonstruktion, k_.Sprache)) + Qs(Titeltabelle(art->titelzeile, k_.Sprache)))
        .trimmed();
}

QString Bildergalerie::Bildtitel() const {
    return titel_->text();
}

void Bildergalerie::Erneuern() {
    // After the cache is cleared, the current picture is rebuilt on the next Bild call.
    bilder_.clear();
    Zeigen();
}

void Bildergalerie::Zeigen() {
    bild_->setPixmap(QPixmap::fromImage(Bild(nummer_)));
    titel_->setText(Unterschrift(nummer_));
}

void Bildergalerie::StartOderHalt() {
    if (Laeuft()) {
        Anhalten();
    } else {
        Starten();
    }
}

void Bildergalerie::KnopfBeschriften() {
    // 891 while running, 890 otherwise.
    const int tag = Laeuft() ? 891 : 890;
    TagSetzen(knopf_, tag);
    // As wide as the longer text, so that the slider beside it stays where it is.
    int breite = 0;
    // Both texts are measured, and the final setText restores the right one.
    for (int t : {890, 891}) {
        knopf_->setText(Rtext(t, k_.Sprache));
        breite = std::max(breite, knopf_->sizeHint().width());
    }
    knopf_->setMinimumWidth(breite);
    knopf_->setText(Rtext(tag, k_.Sprache));
}

void Bildergalerie::SpracheAnwenden(const Konfig& k) {
    // The '&' mnemonic marker is dropped from the window title.
    setWindowTitle(Rtext(892, k.Sprache).remove(QLatin1Char('&')));
    KnopfBeschriften();
    Zeigen();
}

} // namespace umbrix
