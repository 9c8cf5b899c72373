/*
 * Converts SVG text into a one-page A4 portrait PDF, rendered over the whole page with no margins.
 */
#include "render/svg_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

namespace umbrix {

std::string SvgAlsPdf(std::string_view svg) {
    QSvgRenderer zeichner(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!zeichner.isValid()) {
        // SVG that cannot be parsed gives an empty string.
        return {};
    }
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(1200);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter maler(&pdf);
        // The picture is stretched to the full page in device units at 1200 dpi; the scope
        // finishes the painter and the writer before the buffer is read.
        zeichner.render(&maler, QRectF(0, 0, pdf.width(), pdf.height()));
    }
    return puffer.data().toStdString();
}

} // namespace umbrix
