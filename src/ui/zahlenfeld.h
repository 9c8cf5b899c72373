// An input field for numbers: it takes only the characters of a number, and Enter moves on to the
// button that closes the dialog.
#pragma once

#include "config/eingabepruefung.h"

#include <string>

#include <QLineEdit>
#include <QPointer>

namespace umbrix {

class Zahlenfeld : public QLineEdit {
    Q_OBJECT
public:
    enum class Art { Dezimal, Ganzzahl };

    explicit Zahlenfeld(Art art, QWidget* eltern = nullptr);
    /// Enter moves the focus to `ziel`.
    void WeiterAn(QWidget* ziel) { ziel_ = ziel; }

    /// Shows `wert` rounded to `stellen` decimals in `breite` places. While the user leaves that text
    /// as it is, a check reads the full value, not the rounded one.
    void Zeigen(double wert, int breite, int stellen);
    /// Shows `gerundet`, the text of `wert` rounded, with the same promise.
    void Zeigen(const QString& gerundet, double wert);

    /// Runs a check of the core on the text: the field shows the text the check leaves and takes the
    /// focus back when the check asks for it. Returns true on an error.
    template <typename Pruefung>
    bool Pruefen(Pruefung&& pruefung) {
        const bool unveraendert = !voll_.empty() && text() == gezeigt_;
        Eingabefeld e{unveraendert ? voll_ : text().toStdString(), false};
        const bool fehler = pruefung(e);
        if (!(unveraendert && e.text == voll_)) {
            setText(QString::fromStdString(e.text));
        }
        if (e.fokusZurueck) {
            setFocus();
        }
        return fehler;
    }

signals:
    /// The user left the field (focus elsewhere or Enter).
    void verlassen();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Art art_;
    QPointer<QWidget> ziel_;
    QString gezeigt_;  ///< the rounded text `Zeigen` set
    std::string voll_; ///< the full value behind it, as text
};

} // namespace umbrix
