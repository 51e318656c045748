/*
 * Builds a pixmap holding the label in the source widget's highlight colours and font, then blocks
 * in QDrag::exec with it as the drag picture.
 */
#include "DragLabel.h"

#include <QDrag>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

Qt::DropAction runLabelledDrag(QWidget *source, QMimeData *data, const QString &label,
                               Qt::DropActions actions, Qt::DropAction defaultAction)
{
    // QDrag takes ownership of data in setMimeData, so the caller must not delete it.
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    const QFontMetrics metrics(source->font());
    const qreal ratio = source->devicePixelRatioF();
    const QSize size(metrics.horizontalAdvance(label) + 12, metrics.height() + 6);
    // Physical pixels: 72 by 20 at ratio 2 makes a 144 by 40 pixmap.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(source->palette().color(QPalette::Highlight));
    {
        QPainter painter(&picture);
        painter.setPen(source->palette().color(QPalette::HighlightedText));
        painter.setFont(source->font());
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, label);
    }
    drag->setPixmap(picture);
    // The hot spot outside the picture puts the label beside the pointer, not under it.
    drag->setHotSpot(QPoint(-16, -16));
    return drag->exec(actions, defaultAction);
}
