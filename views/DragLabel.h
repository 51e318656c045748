#pragma once

#include <Qt>

class QMimeData;
class QString;
class QWidget;

// Runs a drag of data from source with a small label ("3 programs") as its picture, set off
// below and to the right of the pointer: a picture of the dragged rows would cover the
// rows the user aims at. Returns when the drag ends, as QDrag::exec does.
Qt::DropAction runLabelledDrag(QWidget *source, QMimeData *data, const QString &label,
                               Qt::DropActions actions, Qt::DropAction defaultAction);
