#include "CQVTDoc.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <utility>

// One applied command on the undo stack. It keeps the rows the command changed as they
// were before, and the command itself: a redo runs it again on the tables and edit values
// that the undo restored, which are exactly those it first ran on.
class DocStep : public QUndoCommand
{
public:
    DocStep(CQVTDoc &doc, const QString &text, CQVTDoc::Command command, DbUndoData undo,
            EditValues before, cmd::Change change, std::vector<uint32_t> selectedBefore)
        : QUndoCommand(text)
        , m_doc(doc)
        , m_command(std::move(command))
        , m_undo(std::move(undo))
        , m_before(before)
        , m_change(std::move(change))
        , m_selectedBefore(std::move(selectedBefore))
    {
    }
    ~DocStep() override
    {
        auto &steps = m_doc.m_steps;
        steps.erase(std::remove(steps.begin(), steps.end(), this), steps.end());
        m_doc.m_historyBytes -= bytes();
    }

    std::size_t bytes() const { return m_inert ? 0 : m_undo.bytes() + sizeof(*this); }

    // Frees the undo data: the step can no longer be undone or redone and does nothing.
    void makeInert()
    {
        m_doc.m_historyBytes -= bytes();
        m_inert = true;
        m_undo = DbUndoData();
        m_command = nullptr;
        m_selectedBefore.clear();
        m_selectedBefore.shrink_to_fit();
    }
    bool isInert() const { return m_inert; }

    void undo() override
    {
        if (m_inert)
            return;
        m_undo.restore(m_doc.db(), m_doc.editState());
        ++m_doc.m_generation;
        DocChange change;
        change.change = m_change;
        change.change.filterChanged = true;
        change.replay = true;
        change.undo = true;
        change.selectKeys = m_selectedBefore;
        emit m_doc.changed(change);
    }

    void redo() override
    {
        if (std::exchange(m_firstRedo, false) || m_inert)
            return;
        m_before.storeIn(m_doc.editState());
        const cmd::Result res = m_command(m_doc.db(), m_doc.editState());
        ++m_doc.m_generation;
        DocChange change;
        change.change = res.change;
        change.change.filterChanged = true;
        change.replay = true;
        change.selectKeys = res.change.progKeys;
        emit m_doc.changed(change);
    }

private:
    CQVTDoc &m_doc;
    CQVTDoc::Command m_command;
    DbUndoData m_undo;
    EditValues m_before;
    cmd::Change m_change;
    std::vector<uint32_t> m_selectedBefore;
    bool m_firstRedo = true;
    bool m_inert = false;
};

CQVTDoc::CQVTDoc(QObject *parent)
    : QObject(parent)
    , m_db(std::make_unique<UserDb>())
    , m_stack(new QUndoStack(this))
{
    m_stack->setObjectName(QStringLiteral("undoStack"));
    connect(m_stack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    // Steps below the floor gave up their undo data to keep the history in its budget;
    // the history view may still offer them, but the tables cannot go back that far.
    connect(m_stack, &QUndoStack::indexChanged, this, [this](int index) {
        if (index < m_floor)
            m_stack->setIndex(m_floor);
    });
}

CQVTDoc::~CQVTDoc()
{
    // The steps tell the document when they go; they must go while it is whole.
    m_stack->clear();
}

void CQVTDoc::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged(path);
}

bool CQVTDoc::canUndo() const
{
    return m_stack->canUndo() && m_stack->index() > m_floor;
}

bool CQVTDoc::isModified() const
{
    return !m_stack->isClean();
}

void CQVTDoc::markSaved()
{
    m_stack->setClean();
}

void CQVTDoc::resetHistory()
{
    const bool wasModified = isModified();
    m_stack->clear();
    m_floor = 0;
    m_stack->setClean();
    if (wasModified && !isModified())
        emit modifiedChanged(false);
    // A new list: no satellite or transponder is chosen yet. The views rebuild on reset(),
    // which tells them everything is new, the view included.
    m_editState.u32FilterSatId = kFilterAll;
    m_editState.u32FilterTpId = kFilterAll;
    ++m_generation;
    emit reset();
}

cmd::Result CQVTDoc::apply(const QString &text, Command command)
{
    m_before.take(*m_db, m_editState);
    std::vector<uint32_t> selected = m_editState.u32SelProgKeys;
    cmd::Result res = command(*m_db, m_editState);
    if (!res.ok())
        return res;
    DbUndoData undo(m_before, *m_db);
    if (!undo.changedTables() && EditValues::of(m_editState) == m_before.values()) {
        // Nothing changed (an empty selection, a move to where it was): no step.
        return res;
    }
    auto *step = new DocStep(*this, text, std::move(command), std::move(undo),
                             m_before.values(), res.change, std::move(selected));
    ++m_generation;
    m_steps.push_back(step);
    m_historyBytes += step->bytes();
    m_stack->push(step);
    trimHistory();

    DocChange change;
    change.change = res.change;
    change.selectKeys = res.change.progKeys;
    emit changed(change);
    return res;
}

void CQVTDoc::endCommand()
{
    if (m_commandsOpen > 0 && --m_commandsOpen == 0)
        emit commandsEnded();
}

void CQVTDoc::setHistoryBudget(std::size_t bytes)
{
    m_budget = bytes;
    trimHistory();
}

void CQVTDoc::trimHistory()
{
    // The oldest steps give up their data first; the newest always stays undoable.
    while (m_historyBytes > m_budget && m_floor + 1 < static_cast<int>(m_steps.size())) {
        auto *oldest = static_cast<DocStep *>(m_steps[static_cast<std::size_t>(m_floor)]);
        if (m_stack->cleanIndex() == m_floor)
            m_stack->resetClean();
        oldest->makeInert();
        //: An edit in the history that can no longer be undone; %1 is the edit
        oldest->setText(tr("%1 (no longer undoable)").arg(oldest->text()));
        ++m_floor;
    }
}
