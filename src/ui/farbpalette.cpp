/*
 * Edits the pen colours and the line width held in the shared record. Each pen row has a clickable
 * label, a colour swatch button and a legend, beside two sample images that draw every pen's line
 * thin at the chosen width and thick at width 3. Every change writes straight into the record,
 * recolours the swatch, redraws the samples and emits farbenGeaendert. Saving, loading and
 * resetting go through the settings file, after which Auffrischen reads everything back from the
 * record.
 */
#include "ui/farbpalette.h"

#include "config/farben_datum.h"
#include "dials/uhrarten.h"
#include "lang/texttabellen.h"
#include "plot/stiftfarben.h"
#include "ui/qtext.h"

#include <algorithm>
#include <cmath>

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace umbrix {

namespace {

constexpr int kMusterBreite = 40;
constexpr int kMusterDickBreite = 34;
// Rows of the text table with the items of the line width choice.
constexpr int kLinienstaerkeErste = 39;
constexpr int kLinienstaerkeLetzte = 41;
// The sample's height per line spacing: the spacing is 2h / (21.35 * 1.14).
constexpr double kMusterTeiler = 21.35 * 1.14 / 2;
// Position of "&Farbpalette für Sonnenuhren" in the main menu captions.
constexpr std::size_t kMenueFarbpalette = 21;

QColor AlsQColor(const Farbe& f) {
    return QColor(f.rot, f.gruen, f.blau);
}

} // namespace

int FarbsatzTitelzeile(const Konfig& k) {
    const Uhrartbeschreibung* b = BeschreibungVon(k);
    // A record whose dial kind has no description falls back to the horizontal dial's row.
    return (b ? *b : Beschreibung(Uhrart::Horizontal)).farbsatzzeile;
}

QString FarbenUeberschrift(const Konfig& k) {
    return QStringLiteral(" ") + Qs(Farblegendentext(0, k.Sprache)) +
           Qs(Titeltabelle(FarbsatzTitelzeile(k), k.Sprache)) + QStringLiteral(":");
}

int MusterlinieY(int stift, int hoehe) {
    // kMusterTeiler is 12.17, so with hoehe 243 pen 0 lies at y 8 and pen 1 at 8 + round(19.97) =
    // 28, one row of 20 pixels lower.
    return 8 + static_cast<int>(std::lround(stift * hoehe / kMusterTeiler));
}

Farbpalette::Farbpalette(Konfig& k, Rueckfragen& rueckfragen, std::filesystem::path einstellungsdatei,
                         QWidget* eltern)
    : QWidget(eltern), k_(k), rueckfragen_(rueckfragen), einstellungsdatei_(std::move(einstellungsdatei)),
      ueberschrift_(new QLabel(this)), musterBild_(new QLabel(this)), musterDickBild_(new QLabel(this)),
      linienstaerke_(new Radiogruppe(this)) {
    setObjectName(QStringLiteral("Farbpalette"));
    QFont fett = ueberschrift_->font();
    fett.setBold(true);
    ueberschrift_->setFont(fett);
    ueberschrift_->setWordWrap(true);

    // One line spacing of the samples per row, so that each sample line sits beside its pen.
    zeilenhoehe_ = std::max(fontMetrics().height() + 4, 18);
    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(0);
    raster->setHorizontalSpacing(6);
    for (int i = 0; i < kStiftAnzahl; ++i) {
        auto* beschriftung = new QLabel(this);
        beschriftung->setCursor(Qt::PointingHandCursor);
        beschriftung->installEventFilter(this);
        auto* feld = new QToolButton(this);
        // With rows of 18 pixels (a font 13 pixels high gives 17, raised to 18) the swatch is 36
        // by 14.
        feld->setFixedSize(2 * zeilenhoehe_, zeilenhoehe_ - 4);
        feld->setCursor(Qt::PointingHandCursor);
        // The lambda passes the pen number, which counts from 1, while the rows and arrays count
        // from 0.
        connect(feld, &QToolButton::clicked, this, [this, i] { FarbeWaehlen(i + 1); });
        auto* legende = new QLabel(this);
        raster->setRowMinimumHeight(i, zeilenhoehe_);
        raster->addWidget(beschriftung, i, 0);
        raster->addWidget(feld, i, 1);
        raster->addWidget(legende, i, 4);
        beschriftungen_[static_cast<std::size_t>(i)] = beschriftung;
        felder_[static_cast<std::size_t>(i)] = feld;
        legenden_[static_cast<std::size_t>(i)] = legende;
    }
    for (QLabel* bild : {musterBild_, musterDickBild_}) {
        bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        bild->setFixedHeight(kStiftAnzahl * zeilenhoehe_);
        // The first sample line lies 8 pixels down; move it to the middle of the first row.
        bild->setContentsMargins(0, std::max(0, zeilenhoehe_ / 2 - 8), 0, 0);
    }
    musterBild_->setFixedWidth(kMusterBreite);
    musterDickBild_->setFixedWidth(kMusterDickBreite);
    // Both samples span all pen rows in columns 2 and 3; column 4, the legends, takes the spare
    // width.
    raster->addWidget(musterBild_, 0, 2, kStiftAnzahl, 1);
    raster->addWidget(musterDickBild_, 0, 3, kStiftAnzahl, 1);
    raster->setColumnStretch(4, 1);

    TagSetzen(linienstaerke_, 888);
    connect(linienstaerke_, &Radiogruppe::gewaehlt, this, &Farbpalette::LinienbreiteGewaehlt);
    auto* knoepfe = new QVBoxLayout;
    // Each button is captioned through its tag and wired to a member function without arguments,
    // all stacked in one column.
    auto knopf = [this, knoepfe](int tag, void (Farbpalette::*wirkung)()) {
        auto* b = new QPushButton(this);
        TagSetzen(b, tag);
        connect(b, &QPushButton::clicked, this, wirkung);
        knoepfe->addWidget(b);
    };
    knopf(885, &Farbpalette::PaletteSpeichern);
    knopf(886, &Farbpalette::PaletteLaden);
    knopf(887, &Farbpalette::PaletteZuruecksetzen);
    knoepfe->addStretch(1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(linienstaerke_);
    unten->addLayout(knoepfe);
    unten->addStretch(1);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(ueberschrift_);
    spalte->addLayout(raster);
    spalte->addSpacing(8);
    spalte->addLayout(unten);
    spalte->addStretch(1);
    // Fills swatches, width choice and samples from the record before the panel is first shown.
    Auffrischen();
}

void Farbpalette::Auffrischen() {
    TexteSetzen(this, k_);
    for (int stift = 1; stift <= kStiftAnzahl; ++stift) {
        FeldFaerben(stift);
    }
    // The choice has three items; a width outside 1 to 3 in the record selects the nearer end.
    linienstaerke_->IndexSetzen(std::clamp(k_.Linienbreite, 1, 3) - 1);
    MusterZeichnen();
}

// The '&' of the menu caption marks its shortcut key and is stripped for the window title;
// captions, pen labels, legends and width items are all rebuilt in language k.Sprache.
void Farbpalette::SpracheAnwenden(const Konfig& k) {
    // The panel is named like the menu command that opens it.
    setWindowTitle(Qs(Menuetexte(k.Sprache)[kMenueFarbpalette]).remove(QLatin1Char('&')).trimmed());
    ueberschrift_->setText(FarbenUeberschrift(k));
    for (int stift = 1; stift <= kStiftAnzahl; ++stift) {
        beschriftungen_[static_cast<std::size_t>(stift - 1)]->setText(Stiftbeschriftung(stift));
        legenden_[static_cast<std::size_t>(stift - 1)]->setText(Legende(stift));
    }
    QStringList eintraege;
    // Rows 39 to 41 give the three items, indexes 0 to 2 for widths 1 to 3.
    for (std::string_view s : Textzeilen(kLinienstaerkeErste, kLinienstaerkeLetzte, k.Sprache)) {
        eintraege << Qs(s);
    }
    linienstaerke_->EintraegeSetzen(eintraege);
}

QString Farbpalette::Ueberschrift() const {
    return ueberschrift_->text();
}

QString Farbpalette::Stiftbeschriftung(int stift) const {
    return Rtext(889, k_.Sprache) + QString::number(stift) + QStringLiteral(" :");
}

QString Farbpalette::Legende(int stift) const {
    // A start row from a damaged file must not reach beyond the table.
    const int zeile = std::clamp(k_.FarbLegendenStart + stift, 1, 96);
    return Qs(Farblegende(zeile).stift) + QLatin1Char(' ') + Qs(Farblegendentext(zeile, k_.Sprache));
}

QColor Farbpalette::Feldfarbe(int stift) const {
    if (stift < 1 || stift > kStiftAnzahl) {
        return {};
    }
    // Reads the colour that FeldFaerben stored on the button, so it matches what the swatch shows;
    // a pen outside 1 to kStiftAnzahl gives an invalid colour.
    return felder_[static_cast<std::size_t>(stift - 1)]->property("farbe").value<QColor>();
}

void Farbpalette::FeldFaerben(int stift) {
    const QColor farbe = AlsQColor(Stiftfarbe(k_.Stiftfarben, stift));
    QToolButton* feld = felder_[static_cast<std::size_t>(stift - 1)];
    feld->setProperty("farbe", farbe);
    // The colour goes into the style sheet as #rrggbb, which paints the button's face.
    feld->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid #606060; }").arg(farbe.name()));
}

void Farbpalette::MusterZeichnen() {
    // A sample this high spaces its lines one row apart.
    const int hoehe = static_cast<int>(std::lround(zeilenhoehe_ * kMusterTeiler));
    // With rows of 20 pixels, hoehe is round(243.39) = 243; each image is rebuilt transparent at
    // that height, with one flat-capped line per pen from x 10 to ende.
    auto zeichnen = [&](QImage& bild, int breite, int ende, int strich) {
        bild = QImage(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        for (int i = 0; i < kStiftAnzahl; ++i) {
            maler.setPen(
                QPen(AlsQColor(Stiftfarbe(k_.Stiftfarben, i + 1)), strich, Qt::SolidLine, Qt::FlatCap));
            const int y = MusterlinieY(i, hoehe);
            maler.drawLine(10, y, ende, y);
        }
    };
    // The thin sample strokes at the record's width clamped to 1 to 9; the thick one always
    // strokes at 3.
    zeichnen(muster_, kMusterBreite, 35, std::clamp(k_.Linienbreite, 1, 9));
    zeichnen(musterDick_, kMusterDickBreite, 29, 3);
    musterBild_->setPixmap(QPixmap::fromImage(muster_));
    musterDickBild_->setPixmap(QPixmap::fromImage(musterDick_));
}

bool Farbpalette::eventFilter(QObject* o, QEvent* e) {
    // Only presses on the pen labels are taken and consumed; all other events go their usual way.
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kStiftAnzahl; ++i) {
            if (o == beschriftungen_[static_cast<std::size_t>(i)]) {
                FarbeWaehlen(i + 1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

void Farbpalette::FarbeWaehlen(int stift) {
    if (stift < 1 || stift > kStiftAnzahl) {
        return;
    }
    // The marked label shows which pen the colour dialog changes.
    if (markiert_ > 0) {
        beschriftungen_[static_cast<std::size_t>(markiert_ - 1)]->setStyleSheet(QString());
    }
    markiert_ = stift;
    beschriftungen_[static_cast<std::size_t>(stift - 1)]->setStyleSheet(
        QStringLiteral("QLabel { background: palette(highlight); color: palette(highlighted-text); }"));
    QString titel = Stiftbeschriftung(stift);
    titel.remove(QLatin1Char(':'));
    // QColorDialog::getColor returns an invalid colour on cancel, and FarbeGewaehlt ignores that.
    FarbeGewaehlt(stift, QColorDialog::getColor(Feldfarbe(stift), this, titel.trimmed()));
}

void Farbpalette::FarbeGewaehlt(int stift, const QColor& farbe) {
    if (stift < 1 || stift > kStiftAnzahl || !farbe.isValid()) {
        return;
    }
    // The record is indexed by the pen number itself, while the widget arrays use stift - 1.
    k_.Stiftfarben[static_cast<std::size_t>(stift)] =
        Farbe{static_cast<std::uint8_t>(farbe.red()), static_cast<std::uint8_t>(farbe.green()),
              static_cast<std::uint8_t>(farbe.blue())};
    FeldFaerben(stift);
    MusterZeichnen();
    emit farbenGeaendert();
}

void Farbpalette::LinienbreiteGewaehlt(int index) {
    // Only indexes 0 to 2 match an item; anything else leaves both the width and the choice alone.
    if (index < 0 || index > kLinienstaerkeLetzte - kLinienstaerkeErste) {
        return;
    }
    k_.Linienbreite = index + 1;
    // Setting the index again keeps the choice in step when this is called directly rather than
    // from the group's signal.
    linienstaerke_->IndexSetzen(index);
    MusterZeichnen();
    emit farbenGeaendert();
}

void Farbpalette::PaletteSpeichern() {
    FarbenSpeichern(k_, einstellungsdatei_, rueckfragen_);
}

void Farbpalette::PaletteLaden() {
    // Loading changes the record behind the widgets; Auffrischen brings swatches, width choice and
    // samples back in step.
    FarbenLaden(k_, einstellungsdatei_, Farbquelle::Datei, rueckfragen_);
    Auffrischen();
    emit farbenGeaendert();
}

void Farbpalette::PaletteZuruecksetzen() {
    // Takes the same path as loading, with Standard as the source.
    FarbenLaden(k_, einstellungsdatei_, Farbquelle::Standard, rueckfragen_);
    Auffrischen();
    emit farbenGeaendert();
}

} // namespace umbrix
