/*
 * Prepares a dial record for drawing and writes its plot file. KonstruktionAnsetzen runs three
 * steps in a fixed order: foot and text points on the image, the date-line table, then the kind's
 * own corrections, which only the bifilar kind has. SeitenpunkteSetzen later scales those image
 * points to a printer page. PlotSchreiben builds the plot target from the record and hands it,
 * with the drawing callback, to the plot file writer.
 */
#include "dials/konstruktionen.h"

#include "dials/bifilar/bifilar_linien.h"
#include "dials/datumslinien.h"
#include "dials/uhrarten.h"
#include "plot/plotdatei.h"

#include <cmath>

namespace umbrix {

namespace {

// Rounds to the nearest whole number with halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int round(double x) {
    return static_cast<int>(std::lround(x));
}

} // namespace

void KonstruktionVorbereiten(Konfig& k, Rueckfragen& rueckfragen) {
    // Every other kind leaves the record unchanged here.
    if (UhrartVon(k) == Uhrart::Bifilar) {
        Faden1Ausrichten(k, rueckfragen);
    }
}

void KonstruktionAnsetzen(Konfig& k, const Bildlage& lage, Rueckfragen& rueckfragen) {
    BildpunkteSetzen(k, lage);
    DatumslinienBilden(k, rueckfragen);
    KonstruktionVorbereiten(k, rueckfragen);
}

void BildpunkteSetzen(Konfig& k, const Bildlage& lage) {
    const Uhrartbeschreibung* art = BeschreibungVon(k);
    // A record whose kind has no description still gets default places, those of
    // anfang::NachBreite, computed for the given image size.
    const Anfangspositionen start =
        (art ? art->anfang : anfang::NachBreite)(k, lage.bildBreite, lage.bildHoehe);
    // Foot and text are decided separately: a placed point is rounded to whole pixels, an unplaced
    // one takes its default.
    k.FussX = lage.fuss ? round(lage.fuss->x) : start.fussX;
    k.FussY = lage.fuss ? round(lage.fuss->y) : start.fussY;
    k.TextX = lage.text ? round(lage.text->x) : start.textX;
    k.TextY = lage.text ? round(lage.text->y) : start.textY;
}

void SeitenpunkteSetzen(Konfig& k, int bildBreite, int bildHoehe, double seitenBreite, double seitenHoehe) {
    // A zero or negative image size would divide by zero, so the record is left as it is.
    if (bildBreite <= 0 || bildHoehe <= 0) {
        return;
    }
    // Each axis scales on its own; for example, an 800 x 600 image on a 2000 x 1500 page gives 2.5
    // both ways, so FussX 100 becomes 250.
    const double sx = seitenBreite / bildBreite;
    const double sy = seitenHoehe / bildHoehe;
    k.FussX = round(k.FussX * sx);
    k.FussY = round(k.FussY * sy);
    k.TextX = round(k.TextX * sx);
    k.TextY = round(k.TextY * sy);
    // The ham hour points stay fractional, while foot and text are rounded to whole units.
    for (Stundenpunkt& p : k.HamPunkte) {
        p.x *= sx;
        p.y *= sy;
    }
}

Plotergebnis PlotSchreiben(const Konfig& k, const std::filesystem::path& datei, bool hpgl,
                           const std::function<bool(HpglStrom&)>& zeichnen, Rueckfragen& rueckfragen) {
    Plotergebnis ergebnis;
    // Only the saved flag and the converter's diagnostics are filled here; the table and the extra
    // files stay empty.
    ergebnis.gespeichert =
        PlotdateiSpeichern(PlotzielFuer(k, datei, hpgl), zeichnen, rueckfragen, ergebnis.infoliste);
    return ergebnis;
}

Plotziel PlotzielFuer(const Konfig& k, const std::filesystem::path& datei, bool hpgl) {
    return {datei, hpgl, DxfEinheitsfaktor(k), k.Stiftbreite, k.Sprache};
}

} // namespace umbrix
