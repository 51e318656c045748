#pragma once
// How the views show their context menus.
//
// A view builds its menu (each entry a QAction whose data() is the command id, connected to
// the view's command slot) and hands it to a MenuRunner together with the screen point.
// The default runner is QMenu::exec(), which triggers the chosen entry. Tests install a
// runner that looks at the entries and triggers one of them itself, so nothing modal ever
// runs in a test; the command then arrives exactly as after a real choice.

#include <QMenu>
#include <QPoint>

#include <functional>

using MenuRunner = std::function<void(QMenu &menu, const QPoint &globalPos)>;

inline void execMenu(QMenu &menu, const QPoint &globalPos)
{
    menu.exec(globalPos);
}

// Menus open this far to the right of the pointer, so the pointer does not cover the first
// entry.
constexpr int kMenuOffsetX = 40;
