#include "HelpCommands.h"

#include "ActionFlags.h"
#include "dialogs/GuideWindow.h"
#include "text/MenuText.h"

#include <QAction>
#include <QCollator>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>

HelpCommands::HelpCommands(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("helpCommands"));
    m_help = new QAction(tr("Velorin &Help"), this);
    m_help->setObjectName(QStringLiteral("actionHelp"));
    m_help->setShortcut(QKeySequence(Qt::Key_F1));
    m_help->setStatusTip(tr("Open the user guide: opening and saving, editing, importing, "
                            "bulk changes, versions and the check before saving"));
    connect(m_help, &QAction::triggered, this, &HelpCommands::OnHelp);

    m_shortcuts = new QAction(tr("&Keyboard Shortcuts"), this);
    m_shortcuts->setObjectName(QStringLiteral("actionShortcuts"));
    m_shortcuts->setStatusTip(tr("List the keys of every command"));
    connect(m_shortcuts, &QAction::triggered, this, &HelpCommands::OnShortcuts);
}

HelpCommands::~HelpCommands() = default;

QString HelpCommands::guideLanguage()
{
    // Taken from the translation in force, so the guide always speaks the language of the
    // menus around it, whichever way that language was chosen.
    //: The user guide's language, as its folder is named: "zh_CN" for the Chinese guide,
    //: "en" for the English one.
    return tr("en");
}

void HelpCommands::OnHelp()
{
    if (!m_guide) {
        m_guide = new GuideWindow(guideLanguage(), m_window);
        m_guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

QList<ShortcutsDialog::Entry> HelpCommands::shortcutsOf(const QWidget *window)
{
    QList<ShortcutsDialog::Entry> entries;
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (const QAction *action : actions) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (action->isSeparator() || keys.isEmpty())
            continue;
        QStringList texts;
        for (const QKeySequence &key : keys)
            texts << key.toString(QKeySequence::NativeText);
        // Undo and Redo name the step they would take back; the list names the command.
        const QString fixed = action->property(ActionFlags::commandNameProperty).toString();
        const QString name = fixed.isEmpty() ? action->text() : fixed;
        entries.append({plainMenuText(name), texts.join(QStringLiteral(", "))});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const ShortcutsDialog::Entry &a, const ShortcutsDialog::Entry &b) {
                         return collator.compare(a.command, b.command) < 0;
                     });
    return entries;
}

void HelpCommands::OnShortcuts()
{
    // Made anew each time: the keys are read as they are now.
    if (m_keys)
        m_keys->deleteLater();
    m_keys = new ShortcutsDialog(shortcutsOf(m_window), m_window);
    m_keys->setAttribute(Qt::WA_DeleteOnClose);
    m_keys->show();
    m_keys->raise();
    m_keys->activateWindow();
}
