// What the input dialogs share: the close (in the guided construction: next) and cancel buttons, and
// a close that waits until the inputs pass their checks.
#pragma once

#include "ui/texte_setzen.h"

#include <QWidget>

class QPushButton;

namespace umbrix {

class Eingabedialog : public QWidget, public Sprachfaehig {
    Q_OBJECT
public:
    /// Checks every input and stores it; true when the dialog may close.
    virtual bool Schliesspruefung() = 0;
    /// The next close skips the checks (the guided construction is cancelled, the program ends).
    void Verwerfen() { geprueft_ = true; }
    /// The next close skips the checks and leaves the guided construction running (the dialog is
    /// replaced by a new one of its kind).
    void Ersetzen() {
        geprueft_ = true;
        weiter_ = true;
    }
    /// True once the dialog handed over to the next step (closed with its close or next button).
    bool Weitergegeben() const { return weiter_; }
    bool ImAssistenten() const { return imAssistenten_; }
    QPushButton* Schliessknopf() const { return schliessen_; }

signals:
    /// Closed with the close (or next) button after a successful check.
    void fertig();
    /// The guided construction is cancelled.
    void abgebrochen();
    /// The dialog has closed, in whatever way.
    void geschlossen();

protected:
    /// `imAssistenten`: a step of the guided construction, with a cancel button and " &Nächstes... >".
    Eingabedialog(bool imAssistenten, QWidget* eltern);
    /// Captions the close button for language `sprache`.
    void SchliessknopfBeschriften(int sprache);
    void closeEvent(QCloseEvent* e) override;

    QPushButton* schliessen_;
    QPushButton* abbruch_;

private:
    bool imAssistenten_;
    bool geprueft_ = false;
    bool weiter_ = false;
};

} // namespace umbrix
