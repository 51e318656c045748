#pragma once
// How the views show their context menus.
//
// A view builds its menu (each entry a QAction whose data() is the command id, connected to
// the view's command slot) and hands it to a MenuRunner together with the screen point.
// The default runner is QMenu::exec(), which triggers the chosen entry. Tests install a
// runner that looks at the entries and triggers one of them itself, so nothing modal ever
// runs in a test; the command then arrives exactly as after a real choice.

#include <QAccessible>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

using MenuRunner = std::function<void(QMenu &menu, const QPoint &globalPos)>;

inline void execMenu(QMenu &menu, const QPoint &globalPos)
{
    menu.exec(globalPos);
}

// Menus open this far to the right of the pointer, so the pointer does not cover the first
// entry.
constexpr int kMenuOffsetX = 40;

// A context menu over persistent entries: a fresh QMenu for each popup, with the commands'
// own QActions in it, which the caller deletes once it has closed.
//
// Qt's accessibility keeps one interface per QAction, made for the menu that first showed
// the action and dead once that menu is gone. A later menu over the same actions would hand
// a screen reader those dead entries: it reports the right number of entries and gives none
// of them. So when a context menu goes, the interfaces its entries got go with it, and the
// next menu (or a main-window menu with the same actions) makes them anew for itself.
inline std::unique_ptr<QMenu> makeContextMenu(QWidget *parent, const QString &objectName,
                                              const QList<QAction *> &actions)
{
    auto menu = std::make_unique<QMenu>(parent);
    menu->setObjectName(objectName);
    menu->addActions(actions);
    QList<QPointer<QAction>> entries;
    for (QAction *a : actions)
        entries << a;
    QObject::connect(menu.get(), &QObject::destroyed, [entries] {
        for (const QPointer<QAction> &a : entries) {
            if (!a)
                continue;
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(a.data()))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    });
    return menu;
}
