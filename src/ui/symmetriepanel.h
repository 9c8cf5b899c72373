// The panel of the table window for the symmetric equation-of-time table: the year, the values per
// year, printing and saving.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "tables/symmetrie.h"

#include <string>
#include <vector>

#include <QWidget>

class QComboBox;
class QLabel;
class QPrinter;

namespace umbrix {

class Zahlenfeld;

class Symmetriepanel : public QWidget {
    Q_OBJECT
public:
    Symmetriepanel(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern = nullptr);

    /// Fills the year from the record and computes the table.
    void Aufbauen();
    /// The lines of the printout, which the window also shows.
    std::vector<std::string> Zeilen() const { return SymmetrieDruckzeilen(tabelle_); }
    /// The lines the window shows: the printout's rows in two columns side by side.
    std::vector<std::string> Anzeigezeilen() const;
    /// Values per year, one of `kSymmetrieZeilen`.
    int Zeilenzahl() const;
    void ZeilenzahlSetzen(int n);

    /// Prints on the program's printer in portrait; false after the error message.
    bool DruckenAuf(QPrinter& drucker);
    /// The save dialog, then the file.
    void Speichern();
    /// Writes the file, ';' between the fields for CSV, '/' otherwise; false after the error message.
    bool SpeichernUnter(const QString& pfad, bool csv);

signals:
    /// The table was computed anew.
    void geaendert();
    /// "Abbruch": the window goes back to its yearly table.
    void abgebrochen();

private:
    bool JahrUebernehmen();

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    std::vector<Symmetriezeile> tabelle_;
    QLabel* jahrName_ = nullptr;
    Zahlenfeld* jahr_ = nullptr;
    QComboBox* zeilen_ = nullptr;
};

} // namespace umbrix
