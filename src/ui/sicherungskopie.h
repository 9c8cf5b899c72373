// The settings copy that a crash or a kill cannot take: written beside the settings file while the
// record differs from what was saved, removed when the program ends normally.
#pragma once

#include "config/konfig.h"

#include <filesystem>
#include <string>
#include <vector>

#include <QObject>
#include <QTimer>

namespace umbrix {

class Sicherungskopie : public QObject {
    Q_OBJECT
public:
    /// Watches `k`, whose settings file is `einstellungsdatei`; writes every `abstandMs` milliseconds.
    Sicherungskopie(const Konfig& k, std::filesystem::path einstellungsdatei, int abstandMs = 60000,
                    QObject* eltern = nullptr);

    /// The copy of the settings file `einstellungsdatei`: a file of its own in the same folder.
    static std::filesystem::path Pfad(const std::filesystem::path& einstellungsdatei);
    std::filesystem::path Pfad() const { return kopie_; }

    /// The settings file holds the record now: no copy is needed until it changes (an old copy goes with
    /// the next tick).
    void Gesichert();
    /// Writes the copy when the record differs from the saved one and from the last copy; removes it
    /// when the record is the saved one again. False when writing failed.
    bool Schreiben();
    /// The program ends normally: the copy goes and no more is written.
    void Beenden();
    QTimer& Takt() { return takt_; }

private:
    std::vector<std::string> Zeilen() const;

    const Konfig& k_;
    std::filesystem::path einstellungsdatei_;
    std::filesystem::path kopie_;
    std::vector<std::string> gesichert_;
    std::vector<std::string> geschrieben_;
    QTimer takt_;
};

} // namespace umbrix
