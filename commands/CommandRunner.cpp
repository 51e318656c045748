#include "CommandRunner.h"

#include "dialogs/UserPrompts.h"

#include <QAction>
#include <QDialog>

CommandRunner::CommandRunner(CQVTDoc &doc, UserPrompts &prompts, QWidget *parent)
    : m_doc(doc)
    , m_prompts(prompts)
    , m_parent(parent)
{
}

EditState &CommandRunner::start(uint8_t editMode)
{
    EditState &es = m_doc.editState();
    es.u8EditMode = editMode;
    return es;
}

bool CommandRunner::allowed(const cmd::Verdict &verdict, Wording wording,
                            const QString &caption)
{
    if (verdict.ok())
        return true;
    tell(verdict, wording, caption);
    return false;
}

bool CommandRunner::ask(QDialog &dialog)
{
    return m_prompts.execDialog(dialog) == QDialog::Accepted;
}

cmd::Result CommandRunner::apply(const QString &text, CQVTDoc::Command command,
                                 Wording wording, const QString &caption)
{
    cmd::Result res = m_doc.apply(text, std::move(command));
    if (!res.ok())
        tell(res.verdict, wording, caption);
    return res;
}

void CommandRunner::tell(const cmd::Verdict &verdict, Wording wording,
                         const QString &caption)
{
    const QString why = QString::fromStdString(verdict.why);
    QString text;
    switch (wording) {
    case Wording::Plain:
        text = why;
        break;
    case Wording::ErrorOccurred:
        // The receiver's editor says only "Error Occurred!"; the line under it says what
        // went wrong and what to do about it.
        text = tr("Error Occurred!");
        if (!why.isEmpty())
            text += QLatin1Char('\n') + why;
        break;
    case Wording::NothingChanged:
        //: %1 is why the edit was refused
        text = tr("%1\nNothing was changed.").arg(why);
        break;
    case Wording::NothingMoved:
        //: %1 is why the move was refused
        text = tr("%1\nNothing was moved.").arg(why);
        break;
    case Wording::NothingImported:
        //: %1 is why the import was refused
        text = tr("%1\nNothing was imported.").arg(why);
        break;
    case Wording::ListUnchanged:
        //: %1 is why the edit was refused
        text = tr("%1\nThe channel list was not changed.").arg(why);
        break;
    }
    m_prompts.message(m_parent, caption.isEmpty() ? tr("Notice") : caption, text);
}

void CommandRunner::offer(QAction *action, const cmd::Verdict &verdict)
{
    action->setEnabled(verdict.ok());
    action->setStatusTip(verdict.ok() ? QString() : QString::fromStdString(verdict.why));
}
