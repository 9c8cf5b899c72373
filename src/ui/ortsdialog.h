// The site and year dialog: latitude, longitude and zone meridian in decimal degrees or in degrees,
// minutes and seconds, and the reference year.
#pragma once

#include "config/konfig.h"
#include "config/ortseingabe.h"
#include "config/ortsverzeichnis.h"
#include "lang/rueckfragen.h"
#include "ui/eingabedialog.h"

#include <array>
#include <vector>

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace umbrix {

class Zahlenfeld;

class Ortsdialog : public Eingabedialog {
    Q_OBJECT
public:
    /// `imAssistenten`: the first step of the guided construction (close button " &Nächstes... >", a
    /// cancel button, the step in the caption).
    Ortsdialog(Konfig& k, Rueckfragen& rueckfragen, bool imAssistenten, QWidget* eltern = nullptr);

    /// Checks every field and stores the site and year; asks when the site lies more than 15 degrees
    /// from its zone meridian. True when the dialog may close.
    bool Schliesspruefung() override;
    /// Decimal input (true) or degrees, minutes and seconds.
    void DezimalSetzen(bool dezimal);
    static int Hilfekontext() { return 1; }

    /// Lists the places of the gazetteer that fit `text` as the user types it.
    void OrtSuchen(const QString& text);
    /// Takes latitude, longitude and zone meridian from place `i` of the list and shows its time zone.
    void OrtWaehlen(int i);
    /// Opens the declinometer window, which may set `Wandabweichung`.
    void WandMessen();

    // The fields, for tests: decimal latitude, longitude, zone meridian; degrees, minutes, seconds of
    // each; year.
    Zahlenfeld* Dezimalfeld(int i) const { return dezimal_[i]; }
    Zahlenfeld* Gradfeld(int i, int teil) const { return gms_[i][teil]; }
    Radiogruppe* Halbkugel(int i) const { return halbkugel_[i]; }
    Zahlenfeld* Jahrfeld() const { return jahr_; }
    QLineEdit* Suchfeld() const { return suche_; }
    QListWidget* Trefferliste() const { return treffer_; }
    QLabel* Ortsangabe() const { return ortsangabe_; }

    void SpracheAnwenden(const Konfig& k) override;

signals:
    /// The user left a zone meridian field; the site may now lie far from its zone meridian.
    void zonenmeridianVerlassen();

private:
    void Anzeigen();
    void Wachsen();
    void DezimalVerlassen(int i);
    bool GradfelderUebernehmen();
    double& Wert(int i);
    QString Name(int i) const;

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    Radiogruppe* RGinput_;
    std::array<QLabel*, 3> namen_{};
    std::array<Zahlenfeld*, 3> dezimal_{};
    std::array<std::array<Zahlenfeld*, 3>, 3> gms_{};
    std::array<Radiogruppe*, 3> halbkugel_{};
    std::array<GradMinSek, 3> werte_{};
    QLabel* jahrName_;
    Zahlenfeld* jahr_;
    QLineEdit* suche_;
    QListWidget* treffer_;
    QLabel* ortsangabe_;
    std::vector<const Ort*> gefunden_;
    static inline bool dezimalEingabe_ = true;
};

} // namespace umbrix
