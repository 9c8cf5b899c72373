/*
 * Keeps one QPrinter for the whole program behind a file-level pointer, created on first use and
 * deleted by a post routine when the application object goes away. The print dialog and the
 * preview both work on it, so settings chosen in one carry over to later prints. Each entry point
 * first turns the printer to the wanted orientation, and test hooks held in file-level functions
 * can stand in for either modal window.
 */
#include "ui/druckerstelle.h"

#include "lang/meldungen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace umbrix {

namespace {

QPrinter* einziger = nullptr;
std::function<bool(QPrinter&)> dialogersatz;
std::function<void(QPrintPreviewDialog&)> vorschauersatz;

void DruckerFreigeben() {
    delete einziger;
    einziger = nullptr;
}

} // namespace

QPrinter& Programmdrucker() {
    if (!einziger) {
        einziger = new QPrinter(QPrinter::HighResolution);
        // Freed while the application still has its print support.
        qAddPostRoutine(DruckerFreigeben);
    }
    return *einziger;
}

bool Druckdialog(QWidget* eltern, QPageLayout::Orientation ausrichtung) {
    QPrinter& p = Programmdrucker();
    // The orientation is set before the dialog opens, so the dialog shows it and a replacement
    // receives the printer already turned.
    p.setPageOrientation(ausrichtung);
    if (dialogersatz) {
        return dialogersatz(p);
    }
    QPrintDialog dialog(&p, eltern);
    return dialog.exec() == QDialog::Accepted;
}

void DruckdialogErsetzen(std::function<bool(QPrinter&)> antwort) {
    dialogersatz = std::move(antwort);
}

void Druckvorschau(QWidget* eltern, QPageLayout::Orientation ausrichtung, const QString& titel,
                   std::function<void(QPrinter&)> ausgabe) {
    QPrinter& p = Programmdrucker();
    p.setPageOrientation(ausrichtung);
    QPrintPreviewDialog vorschau(&p, eltern);
    vorschau.setWindowTitle(titel);
    // paintRequested can come more than once, e.g. after page setup changes in the preview, and
    // each time the printer is turned before and after ausgabe runs.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&ausgabe, ausrichtung](QPrinter* drucker) {
                         // A printout may turn the printer back to portrait when it ends.
                         drucker->setPageOrientation(ausrichtung);
                         ausgabe(*drucker);
                         drucker->setPageOrientation(ausrichtung);
                     });
    if (vorschauersatz) {
        vorschauersatz(vorschau);
    } else {
        // Most of the screen, its frame included, so that a page is readable.
        if (const QScreen* schirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen()) {
            const QRect frei = schirm->availableGeometry();
            // Four fifths of the free area, centred: 1920 by 1040 gives 1536 by 832 at an offset
            // of 192, 104.
            const QSize groesse = frei.size() * 4 / 5;
            vorschau.setGeometry(QRect(frei.topLeft() + QPoint((frei.width() - groesse.width()) / 2,
                                                               (frei.height() - groesse.height()) / 2),
                                       groesse));
        }
        vorschau.exec();
    }
    // Whatever orientation was asked for, the shared printer is left in portrait afterwards, also
    // when a test hook stood in for the window.
    p.setPageOrientation(QPageLayout::Portrait);
}

void DruckvorschauErsetzen(std::function<void(QPrintPreviewDialog&)> ansehen) {
    vorschauersatz = std::move(ansehen);
}

bool DruckBeginnen(QPainter& maler, QPrinter& drucker, Rueckfragen& rueckfragen, int sprache) {
    if (maler.begin(&drucker)) {
        return true;
    }
    rueckfragen.Hinweis(Titel::Warnung, std::string(Meldung(23, sprache)), Symbol::Warnung);
    return false;
}

} // namespace umbrix
