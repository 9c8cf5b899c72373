#include "ui/druckerstelle.h"

#include "lang/meldungen.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace umbrix {

namespace {

QPrinter* einziger = nullptr;
std::function<bool(QPrinter&)> dialogersatz;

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

bool DruckBeginnen(QPainter& maler, QPrinter& drucker, Rueckfragen& rueckfragen, int sprache) {
    if (maler.begin(&drucker)) {
        return true;
    }
    rueckfragen.Hinweis(Titel::Warnung, std::string(Meldung(23, sprache)), Symbol::Warnung);
    return false;
}

} // namespace umbrix
