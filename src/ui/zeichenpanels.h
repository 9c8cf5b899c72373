// The information panels of the drawing window: the polar-style data and the table of hour-line
// angles.
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_geometrie.h"
#include "dials/planar/stundenwinkel.h"
#include "lang/rueckfragen.h"
#include "ui/texte_setzen.h"

#include <string>
#include <vector>

#include <QFrame>

class QCheckBox;
class QPrinter;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace umbrix {

/// The polar-style data of a planar dial as text, also used for the converter's diagnostics.
class Polstabpanel : public QFrame {
    Q_OBJECT
public:
    Polstabpanel(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern);
    /// Shows the polar-style data of the current dial.
    void Fuellen();
    /// Shows `zeilen` instead.
    void Zeigen(const std::vector<std::string>& zeilen);
    QStringList Zeilen() const;
    /// Prints the lines on `drucker` between two rules; false after the error message.
    bool Ausgeben(QPrinter& drucker);

signals:
    void geschlossen();

private:
    Konfig& k_;
    Rueckfragen& rueckfragen_;
    QLabel* titel_;
    QPlainTextEdit* memo_;
    QPushButton* drucken_;
    QPushButton* schliessen_;
};

/// The angles of the hour lines at the polar style point, and the times the sun shines on the face.
class Winkelpanel : public QFrame {
    Q_OBJECT
public:
    /// Prints the table of the current dial on `drucker`; false after the error message.
    bool Drucken(QPrinter& drucker);
    const Stundenwinkelliste& Liste() const { return liste_; }

    Winkelpanel(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern);
    /// Computes the angles of the current dial into `tabelle`; false for a dial without them.
    bool Berechnen(Stundenwinkeltabelle& tabelle);
    /// Shows the table of the current dial.
    void Fuellen();

signals:
    /// The longitude correction changed the kind of time of the hour lines.
    void geaendert();

private:
    Konfig& k_;
    Rueckfragen& rueckfragen_;
    Stundenwinkelliste liste_;
    QLabel* titel_;
    QCheckBox* laenge_;
    QTableWidget* gitter_;
    QLabel* sonne_;
    QPushButton* drucken_;
    QPushButton* schliessen_;
};

} // namespace umbrix
