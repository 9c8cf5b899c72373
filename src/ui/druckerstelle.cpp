#include "ui/druckerstelle.h"

#include "lang/meldungen.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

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
        vorschau.resize(eltern ? eltern->window()->size() * 4 / 5 : QSize(900, 700));
        vorschau.exec();
    }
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
