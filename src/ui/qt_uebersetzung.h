// Qt's own texts (standard buttons, file and print dialogs) in the program's language.
#pragma once

class QTranslator;

namespace umbrix {

/// Loads Qt's own German translations into `uebersetzer` and installs it for `sprache` German; removes
/// it for English. So message-box buttons, file and print dialogs speak the language of the rest of
/// the program. The translation files come with Qt (found through QLibraryInfo); without them Qt's
/// texts stay English. Returns true when the texts of `sprache` are in place.
bool QtSpracheSetzen(QTranslator& uebersetzer, int sprache);

} // namespace umbrix
