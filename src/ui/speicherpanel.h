// The save panel of the drawing window: file name, coordinate table destination, DXF line width.
#pragma once

#include "ui/texte_setzen.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace umbrix {

/// Where the coordinate table of a planar dial goes.
enum class Koordinatenziel { Keine = 0, Drucker = 1, Textdatei = 2 };

class Speicherpanel : public QFrame, public Sprachfaehig {
    Q_OBJECT
public:
    explicit Speicherpanel(QWidget* eltern);

    /// Shows the panel for HP-GL (`hpgl`) or DXF with the file name `datei` (its extension replaced),
    /// the coordinate choice `ziel` (enabled only for `planar` dials), the line width `stiftbreite`
    /// and the point list choice (enabled when the kind `hatPunktliste`).
    void Oeffnen(bool hpgl, const QString& datei, Koordinatenziel ziel, bool planar, int stiftbreite,
                 bool hatPunktliste = false);

    QString Dateiname() const;
    void DateinameSetzen(const QString& datei);
    Koordinatenziel Ziel() const;
    void ZielSetzen(Koordinatenziel ziel);
    /// 1 fine, 2 medium, 3 thick.
    int Stiftbreite() const;
    /// The table file beside the plot file (extension "txt").
    QString Tabellendatei() const;
    /// Whether the point list is wanted, and its file beside the plot file (extension "csv").
    bool Punktliste() const;
    QString Punktdatei() const;
    bool Hpgl() const { return hpgl_; }

    void SpracheAnwenden(const Konfig& k) override;

    QPushButton* WeiterKnopf() const { return weiter_; }
    QPushButton* AbbrechenKnopf() const { return abbrechen_; }

signals:
    void weiter();
    void abbrechen();
    void bildSpeichern();

private:
    void Auffrischen();
    void Waehlen();

    bool hpgl_ = true;
    QLineEdit* namehpg_;
    QPushButton* suchen_;
    Radiogruppe* RGKoordinaten_;
    QLabel* lKoord_;
    QLabel* breiteText_;
    QComboBox* dxfCombobox_;
    QCheckBox* punkte_;
    QPushButton* abbrechen_;
    QPushButton* weiter_;
    QPushButton* bild_;
    int sprache_ = 1;
};

} // namespace umbrix
