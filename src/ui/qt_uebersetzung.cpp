#include "ui/qt_uebersetzung.h"

#include "lang/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace umbrix {

bool QtSpracheSetzen(QTranslator& t, int sprache) {
    QCoreApplication::removeTranslator(&t);
    if (sprache == kEnglisch) {
        return true; // Qt's own texts are English
    }
    // "qt_de" bundles the translations of every Qt module the program uses.
    if (!t.load(QStringLiteral("qt_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&t);
}

} // namespace umbrix
