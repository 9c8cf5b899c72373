// Messages and questions of the core as message boxes and input boxes of the desktop program.
#pragma once

#include "lang/rueckfragen.h"

#include <functional>

class QMessageBox;
class QWidget;

namespace umbrix {

/// Widens `box` so that the window manager's title bar can show its whole caption beside its buttons.
void TitelRaumGeben(QMessageBox& box);

/// Shows every message of the core in a `QMessageBox` (captions from the caption table in the
/// current language) and every input request in a `QInputDialog`.
class DialogRueckfragen : public Rueckfragen {
public:
    /// `sprache` is read at each message, so a language switch takes effect at once.
    DialogRueckfragen(QWidget* eltern, std::function<int()> sprache);

    Antwort Frage(Titel titel, const std::string& text, Symbol symbol, Knoepfe knoepfe) override;
    std::optional<std::string> Eingabe(const std::string& titel, const std::string& aufforderung,
                                       const std::string& vorgabe) override;

private:
    QWidget* eltern_;
    std::function<int()> sprache_;
};

} // namespace umbrix
