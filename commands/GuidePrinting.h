#pragma once
// The channel guide on paper: the guide's HTML (dump/channel_guide, the page qvt-cli guide
// writes) laid out on the pages of a printer, the print preview or a PDF, with
// "Page N of M" drawn under each page. Qt's rich text has no page counters of its own, so
// the pages are drawn here one by one.

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

namespace guideprint {

// Lays html out on the device's pages (the area inside its margins) and paints them, each
// with pagePattern ("Page %1 of %2") centred under it. Returns the number of pages painted;
// 0 when the device could not be painted on.
int paint(const QString &html, QPagedPaintDevice &device, const QString &pagePattern);

// The page size and margins a guide starts with: A4, or Letter where the system measures
// in inches, with margins of 12 mm at the sides and 15 mm at the top and bottom.
void setGuidePage(QPagedPaintDevice &device);

struct Pdf
{
    QByteArray bytes;  // the whole PDF file
    int pages = 0;     // 0: nothing could be painted
};
// The guide as a PDF file, made in memory (so a file is written only once it is complete).
Pdf makePdf(const QString &html, const QString &pagePattern, const QString &title);

} // namespace guideprint
