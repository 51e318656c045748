/*
 * Walks the window's menu bar to list its commands by top-level menu, to label them with their
 * menu path and to find them by object name. Nothing is cached: allCommands(), label() and find()
 * go back to the live menus, so a result describes the menus at the moment of the call.
 */
#include "CommandCatalog.h"

#include "text/MenuText.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Searches depth first and leaves in path the titles of the submenus leading to target, without
// target's own text. A submenu searched in vain takes its title off again, so after false path is
// as it was passed in.
bool findMenuPath(const QMenu *menu, const QAction *target, QStringList &path)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (action == target)
            return true;
        if (QMenu *sub = action->menu()) {
            path << plainMenuText(action->text());
            if (findMenuPath(sub, target, path))
                return true;
            path.removeLast();
        }
    }
    return false;
}

// An action placed in two submenus is listed once, where it is met first. One placed in two
// top-level menus still appears in both categories, since each category starts a list of its own.
void collectCommands(const QMenu *menu, const QAction *exclude, QList<QAction *> &out)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        if (QMenu *sub = action->menu())
            collectCommands(sub, exclude, out);
        else if (action != exclude && !action->objectName().isEmpty()
                 && !action->property(CommandCatalog::notACommandProperty).toBool()
                 && !out.contains(action))
            out << action;
    }
}

} // namespace

CommandCatalog::CommandCatalog(const QMainWindow *window, const QAction *exclude,
                               const QList<QAction *> &extra)
    : m_window(window), m_exclude(exclude), m_extra(extra)
{
    m_extra.removeAll(nullptr);
}

QList<CommandCatalog::Category> CommandCatalog::categories() const
{
    QList<Category> categories;
    // menuBar() would create an empty menu bar in a window without one; menuWidget() only looks.
    const auto *menuBar = qobject_cast<const QMenuBar *>(m_window->menuWidget());
    if (!menuBar)
        return categories;
    const auto tops = menuBar->actions();
    for (QAction *top : tops) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        Category category{plainMenuText(top->text()), {}};
        collectCommands(menu, m_exclude, category.commands);
        if (!category.commands.isEmpty())
            categories << category;
    }
    return categories;
}

QList<QAction *> CommandCatalog::allCommands() const
{
    QList<QAction *> commands;
    for (const Category &category : categories()) {
        for (QAction *command : category.commands) {
            if (!commands.contains(command))
                commands << command;
        }
    }
    for (QAction *command : m_extra) {
        if (!commands.contains(command))
            commands << command;
    }
    return commands;
}

QString CommandCatalog::label(const QAction *command) const
{
    if (const auto *menuBar = qobject_cast<const QMenuBar *>(m_window->menuWidget())) {
        const auto tops = menuBar->actions();
        for (QAction *top : tops) {
            QStringList path{plainMenuText(top->text())};
            if (top->menu() && findMenuPath(top->menu(), command, path)) {
                path << plainMenuText(command->text());
                return path.join(QStringLiteral(" > "));
            }
        }
    }
    return plainMenuText(command->text());
}

QAction *CommandCatalog::find(const QString &objectName) const
{
    if (objectName.isEmpty())
        return nullptr;
    for (QAction *command : allCommands()) {
        if (command->objectName() == objectName)
            return command;
    }
    // Reaches actions of the window that the catalogue does not offer, such as the excluded one.
    // An empty name must not get this far, as findChild() could match an unnamed action.
    return m_window->findChild<QAction *>(objectName);
}
