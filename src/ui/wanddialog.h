// The declinometer window: observations of the sun's direction from a wall, their evaluation, and the
// result taken over as the wall's declination (`Wandabweichung`).
#pragma once

#include "astro/wandmessung.h"
#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <vector>

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimeEdit;

namespace umbrix {

class Wanddialog : public QDialog {
    Q_OBJECT
public:
    Wanddialog(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern = nullptr);

    /// Adds the observation of the entry fields; refuses it with a message (the list unchanged) when
    /// its angle is no number or the result would not be usable. True when added.
    bool Hinzufuegen();
    /// Removes the observation in row `zeile`.
    void Entfernen(int zeile);
    /// Writes the board's template at true size to `datei`, SVG for a name ending in ".svg", else PDF;
    /// false with a message when it cannot be written.
    bool SchabloneSpeichern(const QString& datei);
    /// Stores the mean as `Wandabweichung`; nothing without observations.
    void Uebernehmen();

    // The controls, for tests.
    QDateEdit* Datumsfeld() const { return datum_; }
    QTimeEdit* Zeitfeld() const { return zeit_; }
    QLineEdit* Winkelfeld() const { return winkel_; }
    QTableWidget* Tabelle() const { return tabelle_; }
    QLabel* Ergebnis() const { return ergebnis_; }

private:
    void Auswerten();

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    std::vector<Wandbeobachtung> beobachtungen_;
    Wandergebnis ergebnisWerte_;
    QDateEdit* datum_;
    QTimeEdit* zeit_;
    QLineEdit* winkel_;
    QTableWidget* tabelle_;
    QLabel* ergebnis_;
};

} // namespace umbrix
