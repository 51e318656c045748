#include "ProgCommands.h"

#include "db/commands.h"
#include "db/queries.h"
#include "dialogs/CDialogMove.h"
#include "dialogs/CDialogProgEdit.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "text/gbk.h"
#include "views/CQVTListView.h"

#include <QAction>
#include <QDialog>

#include <algorithm>
#include <vector>

namespace {

std::vector<uint32_t> selection(const EditState &es)
{
    const std::size_t n = std::min<std::size_t>(es.u32SelProgCount, es.u32SelProgKeys.size());
    return {es.u32SelProgKeys.begin(), es.u32SelProgKeys.begin() + static_cast<long>(n)};
}

QString progName(const UserDb &db, uint32_t key)
{
    const int row = findProgRow(db, key);
    return row < 0 ? QString::number(key)
                   : gbk::decodeField(db.progs[static_cast<std::size_t>(row)].acName);
}

QString refusalText(const cmd::Verdict &v)
{
    return QString::fromStdString(v.why) + QStringLiteral("\nNothing was moved.");
}

bool accepted(UserPrompts &prompts, QDialog &dialog)
{
    return prompts.execDialog(dialog) == QDialog::Accepted;
}

void enable(QAction *action, const cmd::Verdict &verdict)
{
    action->setEnabled(verdict.ok());
    action->setStatusTip(verdict.ok() ? QString() : QString::fromStdString(verdict.why));
}

} // namespace

ProgCommands::ProgCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTListView &list,
                           QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_list(list)
{
    setObjectName(QStringLiteral("progCommands"));
    m_add = makeAction("Add New Program", "actionAddProg", &ProgCommands::OnAddProg);
    m_delete = makeAction("Delete Program", "actionDeleteProg", &ProgCommands::OnDeleteProg);
    m_edit = makeAction("Edit Program", "actionEditProg", &ProgCommands::OnEditProg);
    m_move = makeAction("Move Program", "actionMoveProg", &ProgCommands::OnMoveProg);
    m_list.setContextMenuActions({m_add, m_delete, m_edit, m_move});
    connect(&m_list, &CQVTListView::menuAboutToOpen, this, &ProgCommands::updateActions);
    // Keys and buttons reach the entries without a menu: they follow the selection.
    connect(&m_list, &CQVTListView::selectionSynced, this, &ProgCommands::updateActions);
    connect(&m_doc, &CQVTDoc::changed, this, &ProgCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &ProgCommands::updateActions);
    connect(&m_list, &CQVTListView::orderChanged, this, &ProgCommands::updateActions);
    updateActions();
}

QAction *ProgCommands::makeAction(const char *text, const char *objectName,
                                  void (ProgCommands::*command)())
{
    auto *action = new QAction(QString::fromLatin1(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, [this, command] {
        (this->*command)();
        spendSelection();
    });
    return action;
}

void ProgCommands::updateActions()
{
    const UserDb &db = m_doc.db();
    const EditState &es = m_doc.editState();
    const std::vector<uint32_t> keys = selection(es);
    enable(m_add, cmd::canAddProgram(db));
    enable(m_delete, cmd::canDeletePrograms(db, keys));
    enable(m_edit, cmd::canEditProgram(db, es.u32CurIndex));
    // A move's row counts rows in channel order, which a sorted list does not show.
    if (m_list.isInChannelOrder()) {
        enable(m_move, cmd::canMovePrograms(db, es, keys));
    } else {
        m_move->setEnabled(false);
        m_move->setStatusTip(
            tr("The list is sorted by a column: programs are moved only in channel order."));
    }
}

void ProgCommands::notice(const std::string &why)
{
    m_prompts.message(&m_list, QStringLiteral("Notice"), QString::fromStdString(why));
}

void ProgCommands::spendSelection()
{
    // Every program command ends with an empty selection, in the view and in the state.
    m_list.clearSelection();
    m_doc.editState().clearSelection();
}

void ProgCommands::OnAddProg()
{
    EditState &es = m_doc.editState();
    const UserDb &db = m_doc.db();
    es.u8EditMode = EditMode::AddProg;
    // Refused before the dialog, so nothing is typed in vain.
    if (const cmd::Verdict v = cmd::canAddProgram(db); !v) {
        notice(v.why);
        return;
    }
    CDialogProgEdit dialog(db, es, m_prompts, &m_list);
    if (!accepted(m_prompts, dialog))
        return;
    const ProgRecord rec = dialog.m_progRecord;
    const cmd::Result res = m_doc.apply(
        tr("Add program %1").arg(gbk::decodeField(rec.acName)),
        [rec](UserDb &d, EditState &e) { return cmd::addProgram(d, e, rec); });
    if (!res.ok())
        notice(res.verdict.why + "\nNothing was changed.");
}

void ProgCommands::OnDeleteProg()
{
    EditState &es = m_doc.editState();
    es.u8EditMode = EditMode::DeleteProg;
    const std::vector<uint32_t> keys = selection(es);
    if (keys.empty() || !cmd::canDeletePrograms(m_doc.db(), keys))
        return;
    const QString text = keys.size() == 1
        ? tr("Delete program %1").arg(progName(m_doc.db(), keys.front()))
        : tr("Delete %1 programs").arg(keys.size());
    m_doc.apply(text, [keys](UserDb &d, EditState &e) { return cmd::deletePrograms(d, e, keys); });
}

void ProgCommands::OnEditProg()
{
    EditState &es = m_doc.editState();
    const UserDb &db = m_doc.db();
    es.u8EditMode = EditMode::EditProg;
    const uint32_t key = es.u32CurIndex;
    if (!cmd::canEditProgram(db, key))
        return;
    CDialogProgEdit dialog(db, es, m_prompts, &m_list);
    if (!accepted(m_prompts, dialog))
        return;
    const ProgRecord rec = dialog.m_progRecord;
    const cmd::Result res = m_doc.apply(
        tr("Edit program %1").arg(gbk::decodeField(rec.acName)),
        [key, rec](UserDb &d, EditState &e) { return cmd::editProgram(d, e, key, rec); });
    if (!res.ok())
        notice(res.verdict.why + "\nNothing was changed.");
}

void ProgCommands::OnMoveProg()
{
    EditState &es = m_doc.editState();
    const UserDb &db = m_doc.db();
    es.u8EditMode = EditMode::MoveProg;
    const std::vector<uint32_t> keys = selection(es);
    // Ask only when there is something to move, in an order a row number means.
    if (!m_list.isInChannelOrder() || !cmd::canMovePrograms(db, es, keys))
        return;
    CDialogMove dialog(db, es, m_prompts, &m_list);
    if (!accepted(m_prompts, dialog))
        return;
    const uint32_t to = dialog.m_u32MoveTo;
    if (const cmd::Verdict v = cmd::canMoveProgramsTo(db, es, keys, to); !v) {
        m_prompts.message(&m_list, QStringLiteral("Notice"), refusalText(v));
        return;
    }
    const QString text = keys.size() == 1
        ? tr("Move program %1 to row %2").arg(progName(db, keys.front())).arg(to)
        : tr("Move %1 programs to row %2").arg(keys.size()).arg(to);
    const cmd::Result res = m_doc.apply(
        text, [keys, to](UserDb &d, EditState &e) { return cmd::movePrograms(d, e, keys, to); });
    if (!res.ok()) {
        m_prompts.message(&m_list, QStringLiteral("Notice"), refusalText(res.verdict));
        return;
    }
    // Show where the block went: its first program is in the row that was typed.
    const QModelIndex first = m_list.model().index(static_cast<int>(to) - 1, 0);
    if (first.isValid())
        m_list.scrollTo(first);
}
