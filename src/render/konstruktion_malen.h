// Drawing the construction of a dial kind on an image or on a page: shared by the drawing window, its
// printout and the command-line program, so that all show the same.
#pragma once

#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "lang/rueckfragen.h"

#include <string>

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace umbrix {

/// Fills `bild` white and draws the construction of `k` on it (foot and text points in pixels of the
/// image's device-independent size: an image with a pixel ratio of 2 shows the same, twice as fine), with
/// the ham construction aid first when `Schinkenmodus` is on. Returns false when nothing can be drawn.
bool KonstruktionInBild(QImage& bild, const Konfig& k, Rueckfragen& rueckfragen,
                        const Stundenwinkeltabelle* stundenwinkel = nullptr);

/// Draws the construction of `k` on the page of the active painter `maler`: sets the page up at 0.1 mm
/// per unit over `druckbereichMm` and moves the foot and text points from the image of
/// `bildBreite` x `bildHoehe` pixels to the page as the printout does. With `faktor` below 1 the dial
/// is drawn that much smaller (as on a page larger by 1/faktor) and the footer states the scale.
/// Returns false when the kind cannot be drawn.
bool KonstruktionAufSeite(QPainter& maler, const QRectF& druckbereichMm, Konfig k, int bildBreite,
                          int bildHoehe, Rueckfragen& rueckfragen,
                          const Stundenwinkeltabelle* stundenwinkel = nullptr, double faktor = 1);

/// The factor (at most 1) by which the printout of `k` must shrink to fit the printable area
/// `druckbereichMm`; 1 when it fits or the kind fits itself to the page.
double Seitenfaktor(const Konfig& k, const QRectF& druckbereichMm);

/// The footer of a printout made smaller by `faktor`: "Maßstab 1 : 1.25 (80 %)" in `sprache`.
std::string Massstabzeile(double faktor, int sprache);

/// Writes the construction of `k` as a picture file chosen by the extension of `datei`: ".png" and
/// ".svg" hold the image of `bildBreite` x `bildHoehe` pixels, ".pdf" the printout on an A4 landscape
/// page. The whole picture is made first and then replaces the file, so that a failure leaves the
/// old one. False when the kind cannot be drawn, the extension is none of these or the file cannot be
/// written (`grund` then says why).
bool KonstruktionAlsBild(const QString& datei, const Konfig& k, int bildBreite, int bildHoehe,
                         Rueckfragen& rueckfragen, const Stundenwinkeltabelle* stundenwinkel = nullptr,
                         std::string* grund = nullptr);

} // namespace umbrix
