/*
 * Starts the desktop program: it answers a lone --help or -h before any window system is touched,
 * sets up Qt, finds the folder for the settings files, then builds the main window on a default
 * configuration and shows it. The main window owns further control until the event loop ends.
 */
#include "app/programmhilfe.h"
#include "config/konfig.h"
#include "config/programmverzeichnis.h"
#include "render/qt_flaeche.h"
#include "ui/dialog_rueckfragen.h"
#include "ui/hauptfenster.h"

#include <iostream>
#include <string_view>

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char** argv) {
    // Only the exact single argument is taken as a help request. Because this runs before
    // QApplication is built, the help text prints even without a display.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << umbrix::UmbrixHilfe();
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("umbrix"));
    // No display name: X11 would append it to every window title, which names the program already.
    QApplication::setDesktopFileName(QStringLiteral("umbrix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/umbrix.svg")));
    umbrix::AvxZustandBereinigen();

    const std::filesystem::path programmordner = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path benutzerordner =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
    std::string fehler;
    const std::filesystem::path verzeichnis =
        umbrix::Programmverzeichnis(programmordner, benutzerordner, &fehler);

    umbrix::Konfig k = umbrix::KonfigStart();
    // The lambda captures k by reference, so each dialog asks for the language k holds at that
    // moment. The window's later changes to the language are seen without rebuilding the dialogs.
    umbrix::DialogRueckfragen rueckfragen(nullptr, [&k] { return k.Sprache; });
    umbrix::Hauptfenster fenster(k, rueckfragen, verzeichnis);
    fenster.Zeigen();
    // "umbrix FILE.umx" opens a dial data file after the settings file was read.
    const QStringList argumente = QCoreApplication::arguments();
    // Only the first argument after the program name is opened; any further ones are ignored.
    if (argumente.size() > 1) {
        fenster.SonnenuhrdatenOeffnen(argumente.at(1));
    }
    return QApplication::exec();
}
