/*
 * Gives commands other images and remembers each choice as a text reference. Before a command's
 * icon is first replaced, setImage saves it in m_ownIcons; choices, resolve and resetImage read it
 * from there, so a changed image is never lent on or mistaken for the original. The signal changed
 * comes after both the icon and m_chosen are updated.
 */
#include "ButtonImages.h"

#include "CommandCatalog.h"

#include <QAction>
#include <QStringList>

namespace {

QString commandRefPrefix()
{
    return QStringLiteral("command:");
}

QString userRefPrefix()
{
    return QStringLiteral("user:");
}

} // namespace

ButtonImages::ButtonImages(const CommandCatalog &commands, const QList<QPixmap> &userImages,
                           QObject *parent)
    : QObject(parent), m_commands(commands), m_userImages(userImages)
{
}

QList<ButtonImages::Choice> ButtonImages::choices() const
{
    QList<Choice> images;
    QStringList seen;
    for (QAction *command : m_commands.allCommands()) {
        const QString name = command->objectName();
        // A reference holds only the object name, so a nameless command cannot be referred to and
        // a repeated name would give the same reference twice.
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen << name;
        // A command lends the image it came with, not one the user gave it.
        const QIcon icon = m_ownIcons.value(name, command->icon());
        if (!icon.isNull())
            images.append({commandRefPrefix() + name, icon});
    }
    for (int i = 0; i < m_userImages.size(); ++i)
        images.append({userRefPrefix() + QString::number(i), QIcon(m_userImages.at(i))});
    return images;
}

QString ButtonImages::imageOf(const QAction *command) const
{
    return command ? m_chosen.value(command->objectName()) : QString();
}

// A null icon means that ref names nothing usable: with two user images "user:1" is the second,
// while "user:2" and "user:x" give null.
QIcon ButtonImages::resolve(const QString &ref) const
{
    if (ref.startsWith(commandRefPrefix())) {
        const QString name = ref.mid(commandRefPrefix().size());
        if (const QAction *command = m_commands.find(name))
            return m_ownIcons.value(name, command->icon());
    } else if (ref.startsWith(userRefPrefix())) {
        bool ok = false;
        const int index = ref.mid(userRefPrefix().size()).toInt(&ok);
        if (ok && index >= 0 && index < m_userImages.size())
            return QIcon(m_userImages.at(index));
    }
    return QIcon();
}

bool ButtonImages::setImage(QAction *command, const QString &ref)
{
    if (!command || command->objectName().isEmpty())
        return false;
    const QIcon icon = resolve(ref);
    if (icon.isNull())
        return false;
    const QString name = command->objectName();
    // Only the first change saves the icon. Going from own image A to B and then C keeps A; saving
    // again would store B.
    if (!m_ownIcons.contains(name))
        m_ownIcons.insert(name, command->icon());
    command->setIcon(icon);
    m_chosen.insert(name, ref);
    emit changed();
    return true;
}

void ButtonImages::resetImage(QAction *command)
{
    if (!command || !m_chosen.contains(command->objectName()))
        return;
    // The entry in m_ownIcons stays after a reset, which does no harm as it still holds the icon
    // now shown.
    command->setIcon(m_ownIcons.value(command->objectName()));
    m_chosen.remove(command->objectName());
    emit changed();
}
