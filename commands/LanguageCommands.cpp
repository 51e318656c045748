#include "LanguageCommands.h"

#include "ActionFlags.h"
#include "settings/Settings.h"
#include "settings/Translations.h"
#include "dialogs/UserPrompts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

LanguageCommands::LanguageCommands(UserPrompts &prompts, QWidget *window)
    : QObject(window), m_prompts(prompts), m_window(window), m_group(new QActionGroup(this))
{
    // A stored value that names no entry (a language of a later version) marks none.
    m_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    struct Entry
    {
        const char *name;
        QString text;
        QString language;
    };
    // A language is listed in its own words and not translated: whoever cannot read the
    // current language must still find their own.
    const Entry entries[] = {
        {"actionLanguageSystem", tr("System Language(&S)"), QString()},
        {"actionLanguageEnglish", QStringLiteral("English(&E)"), Translations::english},
        {"actionLanguageChinese", QStringLiteral("简体中文(&C)"),
         Translations::simplifiedChinese},
    };
    const QString stored = Settings::language();
    for (const Entry &entry : entries) {
        auto *action = new QAction(entry.text, this);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setData(entry.language);
        action->setCheckable(true);
        action->setChecked(entry.language == stored);
        // Chosen once, in the menu: a toolbar button for it would only take room.
        action->setProperty(ActionFlags::notACommandProperty, true);
        action->setStatusTip(entry.language.isEmpty()
                                 ? tr("Use the language of the system; takes effect at the "
                                      "next start")
                                 : tr("Use this language; takes effect at the next start"));
        m_group->addAction(action);
        m_actions << action;
        connect(action, &QAction::triggered, this, [this, action] { choose(action); });
    }
}

void LanguageCommands::populateMenu(QMenu *menu) const
{
    menu->addActions(m_actions);
}

void LanguageCommands::choose(QAction *action)
{
    // The group lets a checked entry be unchecked by a second click; it stays the choice.
    action->setChecked(true);
    const QString language = action->data().toString();
    if (language == Settings::language())
        return;
    Settings::setLanguage(language);
    m_prompts.message(m_window, tr("Language"),
                      tr("The new language is used from the next start of Velorin.\n"
                         "Close Velorin and start it again to use it now."));
}
