#pragma once
// The View menu's "Language(&L)" entries: follow the system, English, 简体中文, as radio
// entries. A choice is stored in the settings at once and applies from the next start: the
// widgets take their texts when they are built, so the user is told to restart.
//
// Object names "actionLanguageSystem", "actionLanguageEnglish", "actionLanguageChinese";
// data() is the stored value ("" for the system's language, "en", "zh_CN").

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class UserPrompts;

class LanguageCommands : public QObject
{
    Q_OBJECT

public:
    LanguageCommands(UserPrompts &prompts, QWidget *window);

    void populateMenu(QMenu *menu) const;
    QList<QAction *> actions() const { return m_actions; }

private:
    void choose(QAction *action);

    UserPrompts &m_prompts;
    QWidget *m_window;
    QActionGroup *m_group;
    QList<QAction *> m_actions;
};
