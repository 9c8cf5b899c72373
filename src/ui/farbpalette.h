// The colour panel of the main window: the twelve pen colours with their meaning for the current
// dial kind, the line width of the screen drawing and the commands that store or fetch the colours.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "ui/texte_setzen.h"

#include <array>
#include <filesystem>

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace umbrix {

/// Row of the title table that names the colour set of the record's dial kind (the title of its
/// parameter page); umbrella dials share the row of the bifilar dial.
int FarbsatzTitelzeile(const Konfig& k);

/// Heading of the colour panel: " " + "Farben für " + the name of the colour set + ":".
QString FarbenUeberschrift(const Konfig& k);

/// Height of the line of pen `stift` (0..11) in a colour sample `hoehe` pixels high.
int MusterlinieY(int stift, int hoehe);

class Farbpalette : public QWidget, public Sprachfaehig {
    Q_OBJECT
public:
    /// `einstellungsdatei` is the settings file whose colour section the buttons store and fetch.
    Farbpalette(Konfig& k, Rueckfragen& rueckfragen, std::filesystem::path einstellungsdatei,
                QWidget* eltern = nullptr);

    /// Shows the colours, the legends and the line width of the record again.
    void Auffrischen();

    /// Marks pen `stift` (1..12) and lets the user choose its colour in the colour dialog.
    void FarbeWaehlen(int stift);
    /// Pen `stift` (1..12) draws in `farbe` from now on; an invalid colour (dialog cancelled) changes
    /// nothing.
    void FarbeGewaehlt(int stift, const QColor& farbe);
    /// The line width choice `index` (0 thin .. 2 thick) becomes `Linienbreite` = index + 1.
    void LinienbreiteGewaehlt(int index);

    void PaletteSpeichern();
    void PaletteLaden();
    void PaletteZuruecksetzen();

    QString Ueberschrift() const;
    /// The label of pen `stift` (1..12): "Farbe 1 :" ...
    QString Stiftbeschriftung(int stift) const;
    /// The legend of pen `stift` (1..12): its number and meaning for the current dial kind.
    QString Legende(int stift) const;
    /// The colour field of pen `stift` (1..12).
    QColor Feldfarbe(int stift) const;
    Radiogruppe* Linienstaerke() const { return linienstaerke_; }
    /// The samples: one line per pen in the line width of the drawing, and one in the plot pen width.
    const QImage& Muster() const { return muster_; }
    const QImage& MusterDick() const { return musterDick_; }

    void SpracheAnwenden(const Konfig& k) override;

signals:
    /// The pen colours or the line width changed.
    void farbenGeaendert();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FeldFaerben(int stift);
    void MusterZeichnen();

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    std::filesystem::path einstellungsdatei_;
    QLabel* ueberschrift_;
    std::array<QLabel*, 12> beschriftungen_{};
    std::array<QToolButton*, 12> felder_{};
    std::array<QLabel*, 12> legenden_{};
    QLabel* musterBild_;
    QLabel* musterDickBild_;
    Radiogruppe* linienstaerke_;
    QImage muster_;
    QImage musterDick_;
    int zeilenhoehe_ = 20;
    int markiert_ = 0;
};

} // namespace umbrix
