#include "ProgCommands.h"

#include "db/commands.h"
#include "db/progsort.h"
#include "db/queries.h"
#include "dialogs/CDialogMove.h"
#include "dialogs/CDialogProgEdit.h"
#include "dialogs/SortProgramsDialog.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "text/gbk.h"
#include "views/CQVTListView.h"

#include <QAction>
#include <QKeySequence>

#include <algorithm>
#include <vector>

namespace {

using Wording = CommandRunner::Wording;

std::vector<uint32_t> selection(const EditState &es)
{
    return es.u32SelProgKeys;
}

QString progName(const UserDb &db, uint32_t key)
{
    const int row = findProgRow(db, key);
    return row < 0 ? QString::number(key)
                   : gbk::decodeField(db.progs[static_cast<std::size_t>(row)].acName);
}

} // namespace

ProgCommands::ProgCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTListView &list,
                           QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_list(list)
    , m_run(doc, prompts, &list)
{
    setObjectName(QStringLiteral("progCommands"));
    m_add = makeAction(QT_TR_NOOP("Add New Program"), "actionAddProg", &ProgCommands::OnAddProg);
    m_delete = makeAction(QT_TR_NOOP("Delete Program"), "actionDeleteProg",
                          &ProgCommands::OnDeleteProg);
    m_edit = makeAction(QT_TR_NOOP("Edit Program"), "actionEditProg", &ProgCommands::OnEditProg);
    m_move = makeAction(QT_TR_NOOP("Move Program"), "actionMoveProg", &ProgCommands::OnMoveProg);
    m_sort = new QAction(tr("Sort Programs..."), this);
    m_sort->setObjectName(QStringLiteral("actionSortProgs"));
    connect(m_sort, &QAction::triggered, this, &ProgCommands::OnSortProgs);
    m_list.setContextMenuActions({m_add, m_delete, m_edit, m_move, m_sort});

    // The list's keys: they act while the list has the focus, so Delete in the find field
    // still deletes text.
    m_delete->setShortcut(QKeySequence(Qt::Key_Delete));
    m_edit->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return),
                          QKeySequence(Qt::Key_Enter)});
    m_add->setShortcut(QKeySequence(Qt::Key_Insert));
    for (QAction *action : {m_add, m_delete, m_edit}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_list.addAction(action);
    }
    connect(&m_list, &CQVTListView::editRequested, m_edit, [this] {
        updateActions();
        if (m_edit->isEnabled())
            m_edit->trigger();
    });
    connect(&m_list, &CQVTListView::orderChanged, this, &ProgCommands::updateActions);
    connect(&m_list, &CQVTListView::menuAboutToOpen, this, &ProgCommands::updateActions);
    // Keys and buttons reach the entries without a menu: they follow the selection.
    connect(&m_list, &CQVTListView::selectionSynced, this, &ProgCommands::updateActions);
    connect(&m_doc, &CQVTDoc::changed, this, &ProgCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &ProgCommands::updateActions);
    updateActions();
}

QAction *ProgCommands::makeAction(const char *text, const char *objectName,
                                  void (ProgCommands::*command)())
{
    auto *action = new QAction(tr(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, command);
    return action;
}

void ProgCommands::updateActions()
{
    const UserDb &db = m_doc.db();
    const EditState &es = m_doc.editState();
    const std::vector<uint32_t> keys = selection(es);
    CommandRunner::offer(m_add, cmd::canAddProgram(db));
    CommandRunner::offer(m_delete, cmd::canDeletePrograms(db, keys));
    CommandRunner::offer(m_edit, cmd::canEditProgram(db, es.u32CurIndex));
    cmd::Verdict move = cmd::canMovePrograms(db, es, keys);
    // A row number names a place of the channel list only while the list shows it.
    if (move && !m_list.isInChannelOrder())
        move = {cmd::Refusal::BadValue,
                tr("The list is sorted by a column; programs move only in channel order. "
                   "Click the column title until the list is back in channel order.")
                    .toStdString()};
    CommandRunner::offer(m_move, move);
    CommandRunner::offer(m_sort, cmd::canSortPrograms(db, es));
}

void ProgCommands::OnAddProg()
{
    const EditState &es = m_run.start(EditMode::AddProg);
    const UserDb &db = m_doc.db();
    // Refused before the dialog, so nothing is typed in vain.
    if (!m_run.allowed(cmd::canAddProgram(db), Wording::Plain))
        return;
    CDialogProgEdit dialog(db, es, m_prompts, &m_list);
    if (!m_run.ask(dialog))
        return;
    const ProgRecord rec = dialog.m_progRecord;
    m_run.apply(tr("Add program %1").arg(gbk::decodeField(rec.acName)),
                [rec](UserDb &d, EditState &e) { return cmd::addProgram(d, e, rec); },
                Wording::NothingChanged);
}

void ProgCommands::OnDeleteProg()
{
    const EditState &es = m_run.start(EditMode::DeleteProg);
    const std::vector<uint32_t> keys = selection(es);
    if (keys.empty() || !cmd::canDeletePrograms(m_doc.db(), keys))
        return;
    const QString text = keys.size() == 1
        ? tr("Delete program %1").arg(progName(m_doc.db(), keys.front()))
        //: Only for two or more programs
        : tr("Delete %1 programs").arg(keys.size());
    // The list keeps its place: the row after the deleted ones takes the first one's row.
    // The selection's rows come from its ranges (selectedRows asks row by row, which costs
    // rows times ranges on a large scattered selection).
    const std::vector<int> rows = m_list.selectedRowNumbers();
    int first = m_list.currentIndex().isValid() ? m_list.currentIndex().row() : 0;
    if (!rows.empty())
        first = std::min(first, rows.front());
    const cmd::Result res = m_run.apply(
        text, [keys](UserDb &d, EditState &e) { return cmd::deletePrograms(d, e, keys); },
        Wording::NothingChanged);
    if (res.ok())
        m_list.selectRow(first);
}

void ProgCommands::OnEditProg()
{
    const EditState &es = m_run.start(EditMode::EditProg);
    const UserDb &db = m_doc.db();
    const uint32_t key = es.u32CurIndex;
    if (!cmd::canEditProgram(db, key))
        return;
    CDialogProgEdit dialog(db, es, m_prompts, &m_list);
    if (!m_run.ask(dialog))
        return;
    const ProgRecord rec = dialog.m_progRecord;
    m_run.apply(tr("Edit program %1").arg(gbk::decodeField(rec.acName)),
                [key, rec](UserDb &d, EditState &e) { return cmd::editProgram(d, e, key, rec); },
                Wording::NothingChanged);
}

void ProgCommands::OnMoveProg()
{
    const EditState &es = m_run.start(EditMode::MoveProg);
    const UserDb &db = m_doc.db();
    const std::vector<uint32_t> keys = selection(es);
    // Ask only when there is something to move, in an order a row number means.
    if (!m_list.isInChannelOrder() || !cmd::canMovePrograms(db, es, keys))
        return;
    CDialogMove dialog(db, es, m_prompts, &m_list);
    if (!m_run.ask(dialog))
        return;
    const uint32_t to = dialog.m_u32MoveTo;
    if (!m_run.allowed(cmd::canMoveProgramsTo(db, es, keys, to), Wording::NothingMoved))
        return;
    const QString text = keys.size() == 1
        ? tr("Move program %1 to row %2").arg(progName(db, keys.front())).arg(to)
        : tr("Move %1 programs to row %2").arg(keys.size()).arg(to);
    m_run.apply(text,
                [keys, to](UserDb &d, EditState &e) { return cmd::movePrograms(d, e, keys, to); },
                Wording::NothingMoved);
    // The list selects the moved block and shows its first program, in the row typed.
}

void ProgCommands::OnSortProgs()
{
    const EditState &es = m_run.start();
    if (!m_run.allowed(cmd::canSortPrograms(m_doc.db(), es), Wording::Plain))
        return;
    // The column the list is sorted by, when a sort key matches it, is the likely choice:
    // it makes the order the user is looking at the channel order.
    ProgSortKey key = ProgSortKey::Name;
    const auto column = static_cast<ProgColumn>(m_list.sortColumn());
    if (column == ProgColumn::ServiceId)
        key = ProgSortKey::ServiceId;
    else if (column == ProgColumn::TvRadioType)
        key = ProgSortKey::Type;
    const bool descending = !m_list.isInChannelOrder()
        && m_list.sortOrder() == Qt::DescendingOrder;
    SortProgramsDialog dialog(countViewPrograms(m_doc.db(), es), key, descending, &m_list);
    if (!m_run.ask(dialog))
        return;
    key = dialog.key();
    const bool desc = dialog.descending();
    const cmd::Result res = m_run.apply(
        tr("Sort programs"),
        [key, desc](UserDb &d, EditState &e) { return cmd::sortPrograms(d, e, key, desc); },
        Wording::NothingChanged);
    if (!res.ok())
        return;
    if (res.change.progKeys.empty()) {
        m_prompts.message(&m_list, tr("Sort Programs"),
                          tr("The programs are in that order already. Nothing was changed."));
        return;
    }
    m_run.report(tr("Sorted the programs: %n moved to another row.", nullptr,
                    static_cast<int>(res.change.progKeys.size())));
    // The new order is the channel order now: show it.
    m_list.showChannelOrder();
}
