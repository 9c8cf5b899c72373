// The table window: the monthly and half-year rise-set tables and the yearly tables of the equation
// of time, the declination and the meridian transit, drawn, printed and saved as text or CSV.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "tables/sonnentabellen.h"
#include "ui/rechenwerte.h"
#include "ui/texte_setzen.h"

#include <string>
#include <vector>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QMenu;
class QPrinter;

namespace umbrix {

class Symmetriepanel;
class Tabellenbild;

class Tabellenfenster : public QWidget, public Sprachfaehig {
    Q_OBJECT
public:
    /// `modus` 1 shows the rise-set tables (one month or a half year by `Rechenwerte::Monatsauswahl`),
    /// 8 the yearly table of `Rechenwerte::Tabellenart`.
    Tabellenfenster(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen, int modus,
                    QWidget* eltern = nullptr);
    ~Tabellenfenster() override;

    /// 1 the rise-set tables, 8 the yearly tables.
    int Modus() const { return modus_; }
    /// The help topic: 28 for the rise-set tables, 30 for the yearly tables.
    int Hilfekontext() const;

    /// Builds the table of the current choices anew and shows it.
    void TabelleAufbauen();
    /// The table as it is printed and saved.
    const std::vector<std::string>& Tabellenliste() const { return tabellenliste_; }
    /// The lines drawn in the window.
    const std::vector<std::string>& Anzeigezeilen() const { return anzeige_; }

    /// The month of the single-month table (1..12).
    void MonatWaehlen(int monat);
    /// 0 one month, 1 months 1..6, 2 months 7..12.
    void MonatsauswahlSetzen(int auswahl);
    /// 0 equation of time, 1 with the longitude correction, 2 declination, 3 meridian transit.
    void TabellenartSetzen(int art);

    /// The printer setup dialog and the printout.
    void TabelleDrucken();
    /// The printout on a printer that is set up already; false after the error message on failure.
    bool TabelleDruckenAuf(QPrinter& drucker);
    /// The save dialog, then the file.
    void TabelleSpeichern();
    /// Writes the table to `pfad` as text or, with `csv`, as CSV (the separator is asked for); false
    /// after the error message when the file cannot be written.
    bool TabelleSpeichernUnter(const QString& pfad, bool csv);

    /// In the yearly tables: shows the panel of the symmetric equation-of-time table and its
    /// printout lines instead of the yearly table, or goes back to the yearly table.
    void SymmetrieZeigen(bool an);
    bool SymmetrieGezeigt() const;
    Symmetriepanel* Symmetrie() const { return symmetrie_; }

    void SpracheAnwenden(const Konfig& k) override;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Erweitern();
    Tabellenort Ort() const;
    Tabellenform Form() const;
    void Schalter();
    void FensterZu();

    Konfig& k_;
    Rechenwerte& werte_;
    Rueckfragen& rueckfragen_;
    int modus_;
    std::vector<std::string> tabellenliste_;
    std::vector<std::string> anzeige_;
    Tabellenbild* bild_ = nullptr;
    Radiogruppe* rgSonnauf_ = nullptr;
    Radiogruppe* rgTabelle_ = nullptr;
    QComboBox* chbMt_ = nullptr;
    QMenu* popup_ = nullptr;
    QCheckBox* symmetrisch_ = nullptr;
    Symmetriepanel* symmetrie_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* speichern_ = nullptr;
};

} // namespace umbrix
