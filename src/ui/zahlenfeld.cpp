/*
 * Implements the number field. keyPressEvent filters typed characters by Art and turns Enter into
 * a focus move or the verlassen signal, and focusOutEvent also reports leaving. Zeigen stores the
 * rounded text next to the full value, so the Pruefen template checks the unrounded number for as
 * long as the text stays untouched.
 */
#include "ui/zahlenfeld.h"

#include "lang/zahltext.h"

#include <charconv>

#include <QFocusEvent>
#include <QKeyEvent>

namespace umbrix {

Zahlenfeld::Zahlenfeld(Art art, QWidget* eltern) : QLineEdit(eltern), art_(art) {
    setMaximumWidth(140);
}

void Zahlenfeld::Zeigen(double wert, int breite, int stellen) {
    Zeigen(QString::fromStdString(Str(wert, breite, stellen)).trimmed(), wert);
}

void Zahlenfeld::Zeigen(const QString& gerundet, double wert) {
    gezeigt_ = gerundet;
    char puffer[400];
    // The value is written in fixed notation into a 400-character buffer. If that fails, voll_
    // stays empty and Pruefen falls back to the visible text.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    voll_ = fehler == std::errc() ? std::string(puffer, ende) : std::string();
    setText(gezeigt_);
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
    // Only printable text typed without Ctrl or Alt is filtered, so shortcuts such as Ctrl+V reach
    // QLineEdit.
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
    // Focus lost to a popup or to another window does not count as leaving, so no check runs then.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
        emit verlassen();
    }
}

} // namespace umbrix
