#include "ui/zahlenfeld.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace umbrix {

Zahlenfeld::Zahlenfeld(Art art, QWidget* eltern) : QLineEdit(eltern), art_(art) {
    setMaximumWidth(140);
}

void Zahlenfeld::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (ziel_) {
            ziel_->setFocus();
        } else {
            emit verlassen();
        }
        return;
    }
    const QString t = e->text();
    const bool zeichen =
        !t.isEmpty() && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (zeichen) {
        const QChar c = t[0];
        if (art_ == Art::Dezimal && c == QLatin1Char(',')) {
            // A comma typed as the decimal separator becomes the point the program reads.
            insert(QStringLiteral("."));
            return;
        }
        const bool erlaubt =
            c.isDigit() || (art_ == Art::Dezimal && (c == QLatin1Char('-') || c == QLatin1Char('.')));
        if (!erlaubt) {
            return;
        }
    }
    // Backspace, cursor keys, shortcuts and the characters of a number.
    QLineEdit::keyPressEvent(e);
}

void Zahlenfeld::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
        emit verlassen();
    }
}

} // namespace umbrix
