#pragma once
// The Help menu's guide and key list: "Velorin &Help" (F1) shows the user guide in the
// interface's language, "&Keyboard Shortcuts" lists the keys of every command of the
// window. The list is read from the window's actions each time it opens, so a key added
// to or taken from a command shows there without anyone updating it.
//
// Object names "actionHelp", "actionShortcuts"; the windows are "guideWindow" and
// "shortcutsDialog", both beside the editor (not modal).

#include "dialogs/GuideWindow.h"
#include "dialogs/ShortcutsDialog.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

class HelpCommands : public QObject
{
    Q_OBJECT

public:
    explicit HelpCommands(QWidget *window);
    ~HelpCommands() override;

public: // actions
    QAction *helpAction() const { return m_help; }
    QAction *shortcutsAction() const { return m_shortcuts; }

public: // commands
    void OnHelp();
    void OnShortcuts();
    GuideWindow *guideWindow() const { return m_guide; }
    ShortcutsDialog *shortcutsDialog() const { return m_keys; }

    // Every action of window that has a key, with its keys, sorted by the command's name.
    static QList<ShortcutsDialog::Entry> shortcutsOf(const QWidget *window);
    // The guide's language for the interface's: the one the loaded translation names.
    static QString guideLanguage();

private:
    QWidget *m_window;
    QAction *m_help = nullptr;
    QAction *m_shortcuts = nullptr;
    QPointer<GuideWindow> m_guide;
    QPointer<ShortcutsDialog> m_keys;
};
