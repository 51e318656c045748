#include "GuidePrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace guideprint {

namespace {

// The page number's size in points: small beside the guide's own print, as on any
// printed list.
constexpr qreal kFooterPoints = 9;

} // namespace

int paint(const QString &html, QPagedPaintDevice &device, const QString &pagePattern)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Laid out for the device itself, so the points of the page's sizes are points on
    // paper and the lines break where they will print.
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    doc.setHtml(html);

    QFont footerFont = doc.defaultFont();
    footerFont.setPointSizeF(kFooterPoints);
    const QFontMetricsF metrics(footerFont, &device);
    // The painter's origin is the top left of the area inside the margins.
    const qreal width = device.width();
    const qreal footer = metrics.height() * 2;
    const qreal bodyHeight = std::max<qreal>(device.height() - footer, metrics.height());
    doc.setPageSize(QSizeF(width, bodyHeight));
    const int pages = doc.pageCount();

    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !device.newPage())
            return 0;
        const qreal top = i * bodyHeight;
        painter.save();
        painter.translate(0, -top);
        doc.drawContents(&painter, QRectF(0, top, width, bodyHeight));
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, device.height() - metrics.height(), width, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         pagePattern.arg(i + 1).arg(pages));
    }
    painter.end();
    return pages;
}

void setGuidePage(QPagedPaintDevice &device)
{
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    device.setPageLayout(QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(12, 15, 12, 15),
                                     QPageLayout::Millimeter));
}

Pdf makePdf(const QString &html, const QString &pagePattern, const QString &title)
{
    Pdf pdf;
    QBuffer buffer(&pdf.bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Velorin"));
        // 300 dots per inch places the lines as finely as paper shows them.
        writer.setResolution(300);
        setGuidePage(writer);
        pdf.pages = paint(html, writer, pagePattern);
    }
    if (pdf.pages == 0)
        pdf.bytes.clear();
    return pdf;
}

} // namespace guideprint
