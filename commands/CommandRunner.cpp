#include "CommandRunner.h"

#include "text/CoreText.h"
#include "dialogs/UserPrompts.h"

#include <QAction>
#include <QDialog>

CommandRunner::CommandRunner(CQVTDoc &doc, UserPrompts &prompts, QWidget *parent)
    : m_doc(doc)
    , m_prompts(&prompts)
    , m_parent(parent)
{
}

CommandRunner::CommandRunner(CQVTDoc &doc, Teller teller)
    : m_doc(doc)
    , m_teller(std::move(teller))
{
}

const EditState &CommandRunner::start(uint8_t editMode)
{
    m_doc.editState().u8EditMode = editMode;
    return start();
}

const EditState &CommandRunner::start()
{
    m_inputs = m_doc.editState();
    m_generation = m_doc.generation();
    m_started = true;
    return m_inputs;
}

QString CommandRunner::changedUnderDialog()
{
    return tr("The channel list changed while this dialog was open. Nothing was changed.");
}

bool CommandRunner::allowed(const cmd::Verdict &verdict, Wording wording,
                            const QString &caption)
{
    // A check after the dialog on tables that changed under it would judge other records.
    if (m_started && m_doc.generation() != m_generation) {
        tell({cmd::Refusal::NoSuchRecord, changedUnderDialog().toStdString()}, Wording::Plain,
             caption);
        return false;
    }
    if (verdict.ok())
        return true;
    tell(verdict, wording, caption);
    return false;
}

bool CommandRunner::ask(QDialog &dialog)
{
    // The document holds a reload from disk back while the dialog is open.
    struct InProgress
    {
        CQVTDoc &doc;
        explicit InProgress(CQVTDoc &d) : doc(d) { doc.beginCommand(); }
        ~InProgress() { doc.endCommand(); }
    } inProgress(m_doc);
    Q_ASSERT_X(m_prompts, "CommandRunner::ask", "a runner without prompts has no dialogs");
    return m_prompts && m_prompts->execDialog(dialog) == QDialog::Accepted;
}

cmd::Result CommandRunner::apply(const QString &text, CQVTDoc::Command command,
                                 Wording wording, const QString &caption)
{
    Q_ASSERT_X(m_started, "CommandRunner::apply", "the command did not start()");
    m_started = false;
    if (m_doc.generation() != m_generation) {
        // The rows, keys and records the command took at its start may name other programs
        // now: applying them would edit what the user did not see in the dialog.
        cmd::Result refused;
        refused.verdict = {cmd::Refusal::NoSuchRecord, changedUnderDialog().toStdString()};
        tell(refused.verdict, Wording::Plain, caption);
        return refused;
    }
    cmd::Result res = m_doc.apply(text, std::move(command));
    if (!res.ok())
        tell(res.verdict, wording, caption);
    return res;
}

void CommandRunner::tell(const cmd::Verdict &verdict, Wording wording,
                         const QString &caption)
{
    const QString why = coreText(verdict.why);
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
    case Wording::NothingCopied:
        //: %1 is why the copy was refused
        text = tr("%1\nNothing was copied.").arg(why);
        break;
    }
    if (m_teller || !m_prompts) {
        if (m_teller)
            m_teller(text.replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return;
    }
    m_prompts->message(m_parent, caption.isEmpty() ? tr("Notice") : caption, text);
}

void CommandRunner::offer(QAction *action, const cmd::Verdict &verdict)
{
    action->setEnabled(verdict.ok());
    action->setStatusTip(verdict.ok() ? QString() : coreText(verdict.why));
}
