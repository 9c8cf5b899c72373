// The program's one printer, the print dialog on it, and the start of a print on it.
#pragma once

#include "lang/rueckfragen.h"

#include <functional>

#include <QPageLayout>

class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace umbrix {

/// The program's one printer: "Drucker &einrichten" sets it up and every print goes to it, so the
/// choices made there hold for every later print. Made on first use, freed with the application.
QPrinter& Programmdrucker();

/// Turns the program's printer to `ausrichtung` and shows the print dialog for it; true to print.
bool Druckdialog(QWidget* eltern, QPageLayout::Orientation ausrichtung);

/// Answers the print dialog with `antwort` instead of showing it (for tests, which cannot answer a
/// modal dialog); an empty function brings the dialog back.
void DruckdialogErsetzen(std::function<bool(QPrinter&)> antwort);

/// Shows what `ausgabe` prints on the program's printer in `ausrichtung`, page by page, in a preview
/// window captioned `titel`; its print button prints it after the print dialog.
void Druckvorschau(QWidget* eltern, QPageLayout::Orientation ausrichtung, const QString& titel,
                   std::function<void(QPrinter&)> ausgabe);

/// Hands the preview window to `ansehen` instead of showing it modally (for tests); an empty function
/// brings the window back.
void DruckvorschauErsetzen(std::function<void(QPrintPreviewDialog&)> ansehen);

/// Begins a print document on `drucker` for `maler`. A printer that cannot start is reported as not
/// ready (warning caption) in language `sprache`; returns false then.
bool DruckBeginnen(QPainter& maler, QPrinter& drucker, Rueckfragen& rueckfragen, int sprache);

} // namespace umbrix
