#include "CommandRunner.h"

#include "db/queries.h"
#include "text/CoreText.h"
#include "dialogs/UserPrompts.h"

#include <QAction>
#include <QDialog>
#include <QStringList>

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
    const DbCounts before = m_doc.db().counts;
    cmd::Result res = m_doc.apply(text, std::move(command));
    if (!res.ok()) {
        tell(res.verdict, wording, caption);
        return res;
    }
    m_hiddenNote = hiddenNote(m_doc.db(), m_doc.editState(), res.change.progKeys);
    const QString counts = countsChanged(before, m_doc.db().counts);
    report(counts.isEmpty()
               //: What a step did, in the status line: %1 is its name in the edit history
               ? tr("Done: %1.").arg(text)
               //: What a step did, in the status line: %1 is its name in the edit history,
               //: %2 the records it added and removed ("2 programs added, 1 satellite removed")
               : tr("Done: %1 (%2).").arg(text, counts));
    return res;
}

QString CommandRunner::countsChanged(const DbCounts &before, const DbCounts &after)
{
    QStringList parts;
    const auto count = [&parts](int from, int to, const char *added, const char *removed) {
        if (to > from)
            parts << tr(added, nullptr, to - from);
        else if (to < from)
            parts << tr(removed, nullptr, from - to);
    };
    count(before.iNumNet, after.iNumNet, QT_TR_N_NOOP("%n satellites added"),
          QT_TR_N_NOOP("%n satellites removed"));
    count(before.iNumTp, after.iNumTp, QT_TR_N_NOOP("%n transponders added"),
          QT_TR_N_NOOP("%n transponders removed"));
    count(before.iNumTvProg + before.iNumRadioProg, after.iNumTvProg + after.iNumRadioProg,
          QT_TR_N_NOOP("%n programs added"), QT_TR_N_NOOP("%n programs removed"));
    return parts.join(QStringLiteral(", "));
}

void CommandRunner::report(const QString &text)
{
    m_doc.report(m_hiddenNote.isEmpty() ? text : text + QLatin1Char(' ') + m_hiddenNote);
}

QString CommandRunner::hiddenNote(const UserDb &db, const EditState &es,
                                  const std::vector<uint32_t> &keys)
{
    // A program stored where the list does not look (another satellite, the other type, a
    // name the find text does not match) would seem lost: say so, and which of the three
    // to change.
    const ProgMatcher search(db, es.search);
    int hidden = 0;
    bool byFilter = false;
    bool byType = false;
    bool bySearch = false;
    for (const uint32_t key : keys) {
        // A key is its program's row while the editor works on the list.
        const int row = key < static_cast<uint32_t>(db.numProgs())
                && db.progs[key].u16ProgIndex == key
            ? static_cast<int>(key)
            : findProgRow(db, key);
        if (row < 0)
            continue;
        const ProgRecord &p = db.progs[static_cast<std::size_t>(row)];
        const bool filter = !inView(p, 3, es.u32FilterSatId, es.u32FilterTpId);
        const bool type = !inView(p, es.u8ProgTypeMask, kFilterAll, kFilterAll);
        const bool text = !search.matches(p);
        if (!filter && !type && !text)
            continue;
        ++hidden;
        byFilter = byFilter || filter;
        byType = byType || type;
        bySearch = bySearch || text;
    }
    if (hidden == 0)
        return {};
    QStringList steps;
    if (byFilter)
        steps << tr("click “All Service” in the tree");
    if (byType)
        steps << tr("choose TV/Radio above the list");
    if (bySearch)
        steps << tr("clear the find field");
    const QString how = steps.join(QStringLiteral(", "));
    //: %1 is what to do, e.g. "click “All Service” in the tree, clear the find field"
    return keys.size() == 1
        ? tr("The list does not show the program; to see it, %1.").arg(how)
        //: %1 is what to do, e.g. "click “All Service” in the tree, clear the find field"
        : tr("The list does not show %n of these programs; to see them, %1.", nullptr, hidden)
              .arg(how);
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
