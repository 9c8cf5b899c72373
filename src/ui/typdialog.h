// The dial type dialog: the kind of dial and the few values without which it cannot be built.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "ui/eingabedialog.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace umbrix {

class Zahlenfeld;

class Typdialog : public Eingabedialog {
    Q_OBJECT
public:
    Typdialog(Konfig& k, Rueckfragen& rueckfragen, bool imAssistenten, QWidget* eltern = nullptr);

    /// Chooses entry `eintrag` of the kind list, as a click on it does.
    void EintragWaehlen(int eintrag);
    /// Checks the inputs of the current kind; true when the dialog may close.
    bool Schliesspruefung() override;
    int Hilfekontext() const { return hilfekontext_; }

    Radiogruppe* Artenliste() const { return RG1_; }
    /// The choice between the quadrant and the two Habermel altitude dials.
    Radiogruppe* Quadrantwahl() const { return rgAltitude_; }
    Zahlenfeld* Wandfeld() const { return Edit1_; }
    Zahlenfeld* Inklinationsfeld() const { return Edit2_; }
    Zahlenfeld* Gnomonfeld() const { return Edit3_; }
    Zahlenfeld* Durchmesserfeld() const { return edHaber_; }
    QLabel* Bild() const { return bild_; }

    void SpracheAnwenden(const Konfig& k) override;

private:
    void Anzeigen();
    void BildZeigen();
    bool WandVerlassen();
    bool InklinationVerlassen();
    bool GnomonVerlassen(bool schliessen);
    bool HaberVerlassen();
    QString Feldname(const QLabel* l) const;

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    int hilfekontext_ = 10;
    Radiogruppe* RG1_;
    Radiogruppe* rgSchirm_;
    Radiogruppe* rgAltitude_;
    Radiogruppe* rgAzMain_;
    Radiogruppe* rgZyl_;
    QLabel* wandName_;
    Zahlenfeld* Edit1_;
    QLabel* inklName_;
    Zahlenfeld* Edit2_;
    QLabel* gnomonName_;
    Zahlenfeld* Edit3_;
    QLabel* radName_;
    Zahlenfeld* EdZylRad_;
    QLabel* langName_;
    Zahlenfeld* EdZylang_;
    QLabel* haberName_;
    Zahlenfeld* edHaber_;
    QLabel* ringName_;
    Zahlenfeld* rDurchEdit_;
    QLabel* experte_;
    QLabel* bild_;

    void HabermelZeigerAbleiten();
};

} // namespace umbrix
