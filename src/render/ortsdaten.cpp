/*
 * Reads the built-in gazetteer once from the Qt resource and keeps it until the program ends.
 */
#include "render/ortsdaten.h"

#include <optional>

#include <QFile>

namespace umbrix {

const Ortsverzeichnis* EingebauteOrte() {
    // A function-local static is set up only once, so a failed read stays null on every later
    // call.
    static const std::optional<Ortsverzeichnis> orte = []() -> std::optional<Ortsverzeichnis> {
        QFile datei(QStringLiteral(":/orte/orte.txt"));
        if (!datei.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray text = datei.readAll();
        return Ortsverzeichnis::Lesen(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }();
    return orte ? &*orte : nullptr;
}

} // namespace umbrix
