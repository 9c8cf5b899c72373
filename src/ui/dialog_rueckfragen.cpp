/*
 * Turns the core's messages and input requests into modal Qt boxes. Frage maps the symbol and
 * button set onto a QMessageBox, takes its caption from the caption table in the language that the
 * callback gives at that moment, widens the box through TitelRaumGeben and maps the pressed button
 * back to an answer. Eingabe wraps QInputDialog::getText. Zeilen normalises the core's line ends
 * for both.
 */
#include "ui/dialog_rueckfragen.h"

#include "lang/meldungen.h"
#include "ui/qtext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace umbrix {

namespace {

QMessageBox::Icon Icon(Symbol s) {
    switch (s) {
    case Symbol::Information:
        return QMessageBox::Information;
    case Symbol::Warnung:
        return QMessageBox::Warning;
    case Symbol::Fehler:
        return QMessageBox::Critical;
    case Symbol::Frage:
        return QMessageBox::Question;
    case Symbol::Keins:
        break;
    }
    return QMessageBox::NoIcon;
}

// The core separates lines with LF CR or CR LF; a message box wants plain line feeds.
QString Zeilen(const std::string& text) {
    QString s = QString::fromStdString(text);
    // Pairs are replaced before lone CRs: "a\n\rb" becomes "a\nb", whereas replacing CR first
    // would turn it into "a\n\nb", an empty line.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace

void TitelRaumGeben(QMessageBox& box) {
    auto* gitter = qobject_cast<QGridLayout*>(box.layout());
    // Only a grid layout can take the spacer row; any other layout leaves the box as it is.
    if (!gitter) {
        return;
    }
    // Title bars often use a larger, bold face: a fifth more than the text, and room for the
    // window's icon and its buttons.
    QFont titelschrift = box.font();
    titelschrift.setBold(true);
    const int breite = QFontMetrics(titelschrift).horizontalAdvance(box.windowTitle()) * 6 / 5 + 160;
    // A zero-height spacer in a new bottom row across all columns only sets a minimum width; a
    // title 200 pixels wide gives 200 * 6 / 5 + 160 = 400 pixels.
    gitter->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                    gitter->rowCount(), 0, 1, gitter->columnCount());
}

DialogRueckfragen::DialogRueckfragen(QWidget* eltern, std::function<int()> sprache)
    : eltern_(eltern), sprache_(std::move(sprache)) {}

Antwort DialogRueckfragen::Frage(Titel titel, const std::string& text, Symbol symbol, Knoepfe knoepfe) {
    QMessageBox box(Icon(symbol), Qs(Meldungstitel(titel, sprache_())), Zeilen(text), QMessageBox::NoButton,
                    eltern_);
    switch (knoepfe) {
    case Knoepfe::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Knoepfe::OkAbbrechen:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Knoepfe::JaNein:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Knoepfe::JaNeinAbbrechen:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    TitelRaumGeben(box);
    // An arrow covers any busy cursor the application has set while the box waits, and
    // restoreOverrideCursor takes just this one off the cursor stack again.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = box.exec();
    QApplication::restoreOverrideCursor();
    switch (r) {
    case QMessageBox::Ok:
        return Antwort::Ok;
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        // Escape or closing the box: the cautious answer of the buttons shown.
        return VorsichtigeAntwort(knoepfe);
    }
}

std::optional<std::string> DialogRueckfragen::Eingabe(const std::string& titel,
                                                      const std::string& aufforderung,
                                                      const std::string& vorgabe) {
    bool ok = false;
    const QString s = QInputDialog::getText(eltern_, QString::fromStdString(titel), Zeilen(aufforderung),
                                            QLineEdit::Normal, QString::fromStdString(vorgabe), &ok);
    // Cancel yields no value, while an accepted empty field yields an empty string, so callers can
    // tell the two apart.
    if (!ok) {
        return std::nullopt;
    }
    return s.toStdString();
}

} // namespace umbrix
