#include "ui/sicherungskopie.h"

#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "lang/rueckfragen.h"

namespace umbrix {

Sicherungskopie::Sicherungskopie(const Konfig& k, std::filesystem::path einstellungsdatei, int abstandMs,
                                 QObject* eltern)
    : QObject(eltern), k_(k), einstellungsdatei_(std::move(einstellungsdatei)),
      kopie_(Pfad(einstellungsdatei_)) {
    takt_.setInterval(abstandMs);
    connect(&takt_, &QTimer::timeout, this, &Sicherungskopie::Schreiben);
}

std::filesystem::path Sicherungskopie::Pfad(const std::filesystem::path& einstellungsdatei) {
    return einstellungsdatei.parent_path() / (einstellungsdatei.stem().string() + "-sicherung.ini");
}

std::vector<std::string> Sicherungskopie::Zeilen() const {
    // The current pen colours too: the copy holds everything the record would lose.
    StilleRueckfragen still;
    return EinstellungenAufbauen(k_, false, einstellungsdatei_, still);
}

void Sicherungskopie::Gesichert() {
    // A copy still there is removed by the next tick: it may be the one of a crash, not yet offered.
    gesichert_ = Zeilen();
    geschrieben_.clear();
    takt_.start();
}

bool Sicherungskopie::Schreiben() {
    const auto zeilen = Zeilen();
    std::error_code ec;
    if (zeilen == gesichert_) {
        std::filesystem::remove(kopie_, ec);
        geschrieben_.clear();
        return true;
    }
    if (zeilen == geschrieben_ && std::filesystem::exists(kopie_, ec)) {
        return true;
    }
    if (!ZeilenSchreiben(kopie_, zeilen)) {
        return false;
    }
    geschrieben_ = zeilen;
    return true;
}

void Sicherungskopie::Beenden() {
    takt_.stop();
    std::error_code ec;
    std::filesystem::remove(kopie_, ec);
}

} // namespace umbrix
