#pragma once
// The editor's icons, from the resources compiled into qvtgui (sources in res/icons/).

#include <QIcon>

namespace Icons {
QIcon app();
QIcon newDocument();
QIcon open();
QIcon save();
QIcon about();
QIcon undo();
QIcon redo();
} // namespace Icons
