#pragma once
// The commands a user can put on a toolbar: every action of the window's menus, by top-level
// menu. A command is a QAction with an object name; that name is what the settings store, so
// actions without one are not offered. Neither are menu actions whose property
// notACommandProperty is true (entries that stand for changing data, such as a recent-files
// list).

#include "commands/ActionFlags.h"

#include <QList>
#include <QString>

class QAction;
class QMainWindow;

class CommandCatalog
{
public:
    static constexpr const char *notACommandProperty = ActionFlags::notACommandProperty;

    struct Category
    {
        QString title; // the top-level menu's title without its mnemonic
        QList<QAction *> commands; // every command of the menu and its submenus, in order
    };

    // exclude is never offered (the customise command, which every bar has anyway); extra
    // are commands that may sit on a bar without being in a menu (the standard buttons).
    CommandCatalog(const QMainWindow *window, const QAction *exclude,
                   const QList<QAction *> &extra);

    // Read from the menus on every call: menus may change while the program runs.
    QList<Category> categories() const;
    // The menu commands followed by the extra ones not in a menu, each once.
    QList<QAction *> allCommands() const;
    // The text a command is listed with: its menu and submenus, then its own text, each
    // without mnemonic and shortcut ("View > Office 2007 > Blue Style").
    QString label(const QAction *command) const;
    // The command with this object name, also one of the window's actions outside the menus;
    // null for an empty name or none.
    QAction *find(const QString &objectName) const;

private:
    const QMainWindow *m_window;
    const QAction *m_exclude;
    QList<QAction *> m_extra;
};
