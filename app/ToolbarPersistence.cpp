/*
 * Writes the bars' buttons, the user bars and the chosen images to QSettings and reads them back.
 * A bar is encoded as a list of command object names with "-" for a separator: buttonNames() makes
 * that list and setButtonNames() turns it back into buttons. customisations() gathers the same
 * data in memory, so a value added to saveCustomisations() has to be added there as well.
 * Restoring goes buttons, user bars, images and finally the window layout.
 */
#include "ToolbarPersistence.h"

#include "ButtonImages.h"
#include "CommandCatalog.h"
#include "settings/Settings.h"
#include "ToolbarSet.h"

#include <QAction>
#include <QSettings>
#include <QToolBar>

namespace ToolbarPersistence {

namespace {

QString separatorToken()
{
    return QStringLiteral("-");
}

// An action without an object name is left out, since restore() could not look it up again. A bar
// showing open, a separator and save gives "open", "-", "save".
QStringList buttonNames(const ToolbarSet &bars, const QToolBar *bar)
{
    QStringList names;
    for (const QAction *action : bars.buttons(bar)) {
        if (action->isSeparator())
            names << separatorToken();
        else if (!action->objectName().isEmpty())
            names << action->objectName();
    }
    return names;
}

// A null entry is how setButtons() takes a separator. Names the catalog does not find are skipped
// and the rest close up: "open", "gone", "save" leaves two buttons.
void setButtonNames(ToolbarSet &bars, QToolBar *bar, const QStringList &names,
                    const CommandCatalog &commands)
{
    QList<QAction *> buttons;
    for (const QString &name : names) {
        if (name == separatorToken())
            buttons << nullptr;
        else if (QAction *command = commands.find(name))
            buttons << command;
    }
    bars.setButtons(bar, buttons);
}

struct StoredBar
{
    int slot;
    QString name;
    QStringList buttons;
};

// An entry whose slot is absent, not a number or outside 0 to 9 is skipped. Two entries with the
// same slot both come back; createUserToolBarAt() then refuses the second, so the first wins.
QList<StoredBar> readUserBars(QSettings &settings)
{
    QList<StoredBar> stored;
    const int count = settings.beginReadArray(Settings::Key::userToolBars);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        bool ok = false;
        const int slot = settings.value(Settings::Key::userToolBarSlot).toInt(&ok);
        if (ok && slot >= 0 && slot < ToolbarSet::maxUserToolBars) {
            stored.append({slot, settings.value(Settings::Key::userToolBarName).toString(),
                           settings.value(Settings::Key::userToolBarButtons).toStringList()});
        }
    }
    settings.endArray();
    return stored;
}

} // namespace

void save(const ToolbarSet &bars, const ButtonImages &images)
{
    saveCustomisations(bars, images);
    Settings::saveWindowState(bars.window());
}

void saveCustomisations(const ToolbarSet &bars, const ButtonImages &images)
{
    QSettings settings;
    settings.setValue(Settings::Key::standardToolBarButtons,
                      buttonNames(bars, bars.standardToolBar()));

    // The old array goes first, or entries beyond the new count would stay in the settings when
    // there are fewer bars than before.
    settings.remove(Settings::Key::userToolBars);
    const QList<QToolBar *> users = bars.userToolBars();
    settings.beginWriteArray(Settings::Key::userToolBars, int(users.size()));
    for (int i = 0; i < users.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(Settings::Key::userToolBarSlot,
                          ToolbarSet::toolBarId(users.at(i)) - ToolbarSet::firstUserToolBarId);
        settings.setValue(Settings::Key::userToolBarName, users.at(i)->windowTitle());
        settings.setValue(Settings::Key::userToolBarButtons, buttonNames(bars, users.at(i)));
    }
    settings.endArray();

    // Clearing the group drops the entry of a command whose image is no longer among the chosen
    // ones.
    settings.remove(Settings::Key::buttonImages);
    settings.beginGroup(Settings::Key::buttonImages);
    const QMap<QString, QString> &chosen = images.chosen();
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
}

QStringList customisations(const ToolbarSet &bars, const ButtonImages &images)
{
    // Each part starts with a marker, so that names of one part never pass for another's.
    QStringList all{QStringLiteral("standard")};
    all += buttonNames(bars, bars.standardToolBar());
    for (QToolBar *bar : bars.userToolBars()) {
        all << QStringLiteral("user") << QString::number(ToolbarSet::toolBarId(bar))
            << bar->windowTitle();
        all += buttonNames(bars, bar);
    }
    // QMap iterates in key order, so the order in which images were chosen does not make two lists
    // differ.
    const QMap<QString, QString> &chosen = images.chosen();
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        all << QStringLiteral("image") << it.key() << it.value();
    return all;
}

bool restore(ToolbarSet &bars, ButtonImages &images, const CommandCatalog &commands)
{
    QSettings settings;
    // Without a stored list the standard bar keeps its defaults; an empty list is a bar
    // the user emptied.
    if (settings.contains(Settings::Key::standardToolBarButtons)) {
        setButtonNames(bars, bars.standardToolBar(),
                       settings.value(Settings::Key::standardToolBarButtons).toStringList(),
                       commands);
    }

    // userToolBars() returns its own list, so deleting bars does not disturb the loop. The slots
    // have to be empty before the stored bars are created in them.
    for (QToolBar *bar : bars.userToolBars())
        bars.deleteUserToolBar(bar);
    for (const StoredBar &stored : readUserBars(settings)) {
        if (QToolBar *bar = bars.createUserToolBarAt(stored.slot, stored.name))
            setButtonNames(bars, bar, stored.buttons, commands);
    }

    settings.beginGroup(Settings::Key::buttonImages);
    const QStringList named = settings.childKeys();
    for (const QString &name : named) {
        if (QAction *command = commands.find(name))
            images.setImage(command, settings.value(name).toString());
    }
    settings.endGroup();

    // The layout names bars by object name, so every bar must exist before it is applied.
    return Settings::restoreWindowState(bars.window());
}

} // namespace ToolbarPersistence
