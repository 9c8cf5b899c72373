// The picture panel of the main window: example pictures of the dial kinds, drawn by the program's
// own constructions, shown one after the other as a slide show.
#pragma once

#include "config/konfig.h"
#include "config/uhrart.h"
#include "ui/texte_setzen.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace umbrix {

class Bildergalerie : public QWidget, public Sprachfaehig {
    Q_OBJECT
public:
    /// Width and height of a picture in pixels.
    static constexpr int kBildgroesse = 600;

    /// The pictures follow the site, line systems, colours and language of `k`.
    explicit Bildergalerie(const Konfig& k, QWidget* eltern = nullptr);

    /// Starts the slide show at the set interval.
    void Starten();
    /// Stops the slide show; the picture stays.
    void Anhalten();
    bool Laeuft() const;
    /// Index of the picture shown, 0 .. Bilderzahl() - 1.
    int Bildnummer() const { return nummer_; }
    int Bilderzahl() const { return static_cast<int>(beispiele_.size()); }
    /// Stops the show at the picture of dial kind `art`; a kind
    /// without a picture leaves the picture as it is. True when the kind has a picture.
    bool TypZeigen(std::optional<Uhrart> art);
    /// Shows the next picture; after the last comes the first.
    void Weiter();

    /// Picture `nummer` in the current language, drawn when first asked for.
    const QImage& Bild(int nummer);
    /// Caption of picture `nummer` in the current language.
    QString Unterschrift(int nummer) const;
    /// The record that picture `nummer` is drawn from.
    Konfig Beispielkonfig(int nummer) const;
    /// Time between two pictures in milliseconds.
    int Intervall() const;
    /// Forgets the pictures drawn so far (the record changed) and shows the current one anew.
    void Erneuern();

    QSlider* Regler() const { return regler_; }
    QPushButton* Knopf() const { return knopf_; }
    /// The caption below the picture.
    QString Bildtitel() const;

    void SpracheAnwenden(const Konfig& k) override;

private:
    struct Beispiel {
        Uhrart art; ///< the umbrella dial on a horizontal face
        double wandabweichung;
        double inklination;
        double scheibenradius; ///< umbrella disc in percent of the gnomon; 0 keeps the record's
        int quadrantart = 0;   ///< quadrant (0) or Habermel dial (1, 2), with the gnomon of a 120 mm dial
    };

    void Zeigen();
    void StartOderHalt();
    void KnopfBeschriften();

    const Konfig& k_;
    std::vector<Beispiel> beispiele_;
    std::map<std::pair<int, int>, QImage> bilder_; // by (language, picture)
    QLabel* bild_;
    QLabel* titel_;
    QPushButton* knopf_;
    QSlider* regler_;
    QLabel* schnell_;
    QLabel* langsam_;
    QTimer* takt_;
    int nummer_ = 0;
};

} // namespace umbrix
