/*
 * Turns what is selected in the channel tree into edits of satellites and transponders. Each
 * handler starts a run in its own edit mode, reads the selection and gives up quietly if it does
 * not fit; the add, edit and move handlers then ask through a dialog. The change itself is a
 * lambda given to the command runner, together with the step's name. Selection, menu and document
 * signals lead to one refresh that sets which actions are offered.
 */
#include "TreeCommands.h"

#include "db/commands.h"
#include "db/diag.h"
#include "db/queries.h"
#include "dialogs/CDialogMove.h"
#include "dialogs/CDialogSatEdit.h"
#include "dialogs/DialogTpEdit.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "text/gbk.h"
#include "views/CQVTTreeView.h"

#include <QAction>

#include <algorithm>

namespace {

using Wording = CommandRunner::Wording;

constexpr const char *kModule = "QVTTreeView";

// Takes a row of db.sats, not an index stored in a record, and does no range check, so callers
// must rule out -1 first.
QString satName(const UserDb &db, int row)
{
    return gbk::decodeField(db.sats[static_cast<std::size_t>(row)].acName);
}

QString tpText(const TpRecord &tp)
{
    return QStringLiteral("%1 %2 %3")
        .arg(tp.u16Freq)
        .arg(QString::fromLatin1(polarizationName(tp.u8Pol)))
        .arg(tp.u16SymbolRate);
}

// Takes a transponder index and looks up its row, since the two numbers can differ. When no row
// has it, the bare number is the text: index 57 without a row gives "57".
QString tpText(const UserDb &db, int tpIndex)
{
    const int row = findTpRow(db, tpIndex);
    return row < 0 ? QString::number(tpIndex) : tpText(db.tps[static_cast<std::size_t>(row)]);
}

// The developer's line for a refused duplicate: which stored transponder it repeats.
void reportDuplicate(const UserDb &db, const TpRecord &rec, int self)
{
    // Rows are bounded by the stored count, not by the size of the container.
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        const TpRecord &t = db.tps[static_cast<std::size_t>(r)];
        // A duplicate needs all four fields equal: frequency, symbol rate, satellite and
        // polarization. When self is 0 or more, the transponder with that index is passed over, so
        // an edited record is not reported as repeating itself.
        if (t.u16Freq != rec.u16Freq || t.u16SymbolRate != rec.u16SymbolRate
            || t.u16SatIndex != rec.u16SatIndex || t.u8Pol != rec.u8Pol
            || (self >= 0 && t.u16TpIndex == self))
            continue;
        // Only the first match is logged; the return below ends the scan.
        diag(kModule, __LINE__,
             "duplicate transponder: %u/%u/%s on satellite %u is already TP %u (row %d)\n",
             unsigned(rec.u16Freq), unsigned(rec.u16SymbolRate), polarizationName(rec.u8Pol),
             unsigned(rec.u16SatIndex), unsigned(t.u16TpIndex), r);
        return;
    }
}

} // namespace

TreeCommands::TreeCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree,
                           QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_tree(tree)
    , m_run(doc, prompts, &tree)
{
    setObjectName(QStringLiteral("treeCommands"));
    m_addSat = makeAction(QT_TR_NOOP("Add New Satallite"), "actionAddSat", &TreeCommands::OnAddSat);
    m_deleteSat = makeAction(QT_TR_NOOP("Delete Satallite"), "actionDeleteSat",
                             &TreeCommands::OnDeleteSat);
    m_editSat = makeAction(QT_TR_NOOP("Edit Satellite"), "actionEditSat", &TreeCommands::OnEditSat);
    m_moveSat = makeAction(QT_TR_NOOP("Move Satellite"), "actionMoveSat", &TreeCommands::OnMoveSat);
    // Shares its handler with the "Add New Tp" action below: OnAddTp finds the satellite itself,
    // whether a satellite or one of its transponders is selected.
    m_addTpToSat = makeAction(QT_TR_NOOP("Add New Tp to the satellite"), "actionAddTpToSat",
                              &TreeCommands::OnAddTp);
    m_addTp = makeAction(QT_TR_NOOP("Add New Tp"), "actionAddTp", &TreeCommands::OnAddTp);
    m_deleteTp = makeAction(QT_TR_NOOP("Delete Tp"), "actionDeleteTp", &TreeCommands::OnDeleteTp);
    m_editTp = makeAction(QT_TR_NOOP("Edit Tp"), "actionEditTp", &TreeCommands::OnEditTp);
    m_moveTp = makeAction(QT_TR_NOOP("Move Tp"), "actionMoveTp", &TreeCommands::OnMoveTp);

    using Kind = CQVTTreeView::ItemKind;
    // The root offers the one command that needs no satellite, so an empty channel list
    // can be filled from the tree.
    m_tree.setContextMenuActions(Kind::Root, {m_addSat});
    m_tree.setContextMenuActions(Kind::Satellite,
                                 {m_addSat, m_deleteSat, m_editSat, m_moveSat, m_addTpToSat});
    m_tree.setContextMenuActions(Kind::Transponder, {m_addTp, m_deleteTp, m_editTp, m_moveTp});
    // Offers depend on both the selection and the document's contents, so either kind of change
    // refreshes them, and so does a menu about to open.
    connect(&m_tree, &CQVTTreeView::menuAboutToOpen, this, &TreeCommands::updateActions);
    connect(&m_tree, &CQVTTreeView::chosenChanged, this, &TreeCommands::updateActions);
    connect(&m_doc, &CQVTDoc::changed, this, &TreeCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &TreeCommands::updateActions);
    // Sets the first state without waiting for a signal. It has to follow the makeAction calls,
    // because it uses the action pointers they return.
    updateActions();
}

// The text arrives as an untranslated literal marked with QT_TR_NOOP and is translated here by
// tr(). The action is a child of this object, which deletes it.
QAction *TreeCommands::makeAction(const char *text, const char *objectName,
                                  void (TreeCommands::*command)())
{
    auto *action = new QAction(tr(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, command);
    return action;
}

void TreeCommands::updateActions()
{
    const UserDb &db = m_doc.db();
    const int sat = m_tree.selectedSat();
    const bool onSat = sat >= 0;
    const int tpIndex = m_tree.selectedTp();
    const bool onTp = tpIndex >= 0;

    CommandRunner::offer(m_addSat, cmd::canAddSat(db));
    // With no satellite selected the default verdict is used, so canEditSat is not asked about a
    // negative row. The transponder verdict below works the same way.
    const cmd::Verdict satVerdict = onSat ? cmd::canEditSat(db, sat) : cmd::Verdict{};
    for (QAction *a : {m_deleteSat, m_editSat, m_moveSat})
        CommandRunner::offer(a, satVerdict);
    // Both add actions depend only on the list, not on the selection; OnAddTp checks for a
    // satellite when it runs.
    CommandRunner::offer(m_addTpToSat, cmd::canAddTp(db));
    CommandRunner::offer(m_addTp, cmd::canAddTp(db));
    const cmd::Verdict tpVerdict = onTp ? cmd::canEditTp(db, tpIndex) : cmd::Verdict{};
    for (QAction *a : {m_deleteTp, m_editTp, m_moveTp})
        CommandRunner::offer(a, tpVerdict);
}

QWidget *TreeCommands::dialogParent() const
{
    return &m_tree;
}

bool TreeCommands::rootSelected() const
{
    return m_tree.itemKind(m_tree.selectedItem()) == CQVTTreeView::ItemKind::Root;
}

// Gives the selected satellite's row, or the satellite that selectedTp reports for a selected
// transponder. With neither selected, as on the root, the result is -1.
int TreeCommands::selectedOrParentSat() const
{
    const int sat = m_tree.selectedSat();
    if (sat >= 0)
        return sat;
    int tpSat = -1;
    return m_tree.selectedTp(&tpSat) >= 0 ? tpSat : -1;
}

void TreeCommands::OnAddSat()
{
    EditState es = m_run.start(EditMode::AddSat);
    const UserDb &db = m_doc.db();
    const int i = m_tree.selectedSat();
    if (i < 0 && !rootSelected())
        return;
    // Refused before the dialog: a record typed in vain would be worse than saying so.
    if (!m_run.allowed(cmd::canAddSat(db), Wording::Plain))
        return;
    // On the root i is -1, which would become 4294967295 as an unsigned index, so it is raised to
    // 0.
    es.u32CurIndex = static_cast<uint32_t>(std::max(i, 0));
    CDialogSatEdit dialog(db, es, m_prompts, dialogParent());
    if (!m_run.ask(dialog))
        return;
    // Copied out of the dialog, then captured by value, so the lambda holds no reference to a
    // local of this handler.
    const SatRecord rec = dialog.m_satRecord;
    m_run.apply(tr("Add satellite %1").arg(gbk::decodeField(rec.acName)),
                [rec](UserDb &d, EditState &e) { return cmd::addSat(d, e, rec); },
                Wording::ErrorOccurred);
}

void TreeCommands::OnEditSat()
{
    EditState es = m_run.start(EditMode::EditSat);
    const UserDb &db = m_doc.db();
    const int i = m_tree.selectedSat();
    if (i < 0)
        return;
    es.u32CurIndex = static_cast<uint32_t>(i);
    CDialogSatEdit dialog(db, es, m_prompts, dialogParent());
    if (!m_run.ask(dialog))
        return;
    const SatRecord rec = dialog.m_satRecord;
    m_run.apply(tr("Edit satellite %1").arg(gbk::decodeField(rec.acName)),
                [i, rec](UserDb &d, EditState &e) { return cmd::editSat(d, e, i, rec); },
                Wording::ErrorOccurred);
}

void TreeCommands::OnDeleteSat()
{
    m_run.start(EditMode::DeleteSat);
    const int i = m_tree.selectedSat();
    if (i < 0)
        return;
    // The name is read for the step's text before apply is entered, while the row still holds this
    // satellite.
    m_run.apply(tr("Delete satellite %1").arg(satName(m_doc.db(), i)),
                [i](UserDb &d, EditState &e) { return cmd::deleteSatellite(d, e, i); },
                Wording::ErrorOccurred);
}

void TreeCommands::OnMoveSat()
{
    EditState es = m_run.start(EditMode::MoveSat);
    const UserDb &db = m_doc.db();
    const int i = m_tree.selectedSat();
    if (i < 0)
        return;
    es.u32CurIndex = static_cast<uint32_t>(i);
    CDialogMove dialog(db, es, m_prompts, dialogParent());
    // The dialog refuses what the move would refuse (its own place among them), so the
    // user can try another place there.
    dialog.setPlaceCheck([&db, i](uint32_t to) {
        // Typed places count from 1 and rows from 0: typing 3 asks about row 2, and typing 0 asks
        // about row -1.
        return cmd::canMoveSat(db, i, static_cast<int>(to) - 1);
    });
    if (!m_run.ask(dialog))
        return;
    const uint32_t t = dialog.m_u32MoveTo;
    // The range is tested again before the place is used. With iNumNet at 5, places 1 to 5 go on
    // as rows 0 to 4; 0 or 6 ends here with the verdict shown and no step applied.
    if (t == 0 || t > static_cast<uint32_t>(db.counts.iNumNet)) {
        m_run.tell(cmd::canMoveSat(db, i, static_cast<int>(t) - 1), Wording::ErrorOccurred);
        return;
    }
    const int d = static_cast<int>(t) - 1;
    m_run.apply(tr("Move satellite %1 to %2").arg(satName(db, i)).arg(t),
                [i, d](UserDb &u, EditState &e) { return cmd::moveSatellite(u, e, i, d); },
                Wording::ErrorOccurred);
}

void TreeCommands::OnAddTp()
{
    EditState es = m_run.start(EditMode::AddTp);
    const UserDb &db = m_doc.db();
    const int clicked = selectedOrParentSat();
    if (clicked < 0)
        return;
    if (!m_run.allowed(cmd::canAddTp(db), Wording::Plain))
        return;
    // Has to come before the dialog is built, because the dialog is given this same edit state.
    cmd::prepareNextTpId(db, es);
    DialogTpEdit dialog(db, es, m_prompts, dialogParent());
    // The dialog starts on the satellite the user right-clicked.
    dialog.selectSatellite(clicked);
    if (!m_run.ask(dialog))
        return;
    // The satellite chosen in the dialog is the one the transponder belongs to.
    const TpRecord rec = dialog.m_tpRecord;
    const cmd::Result res =
        m_run.apply(tr("Add transponder %1").arg(tpText(rec)),
                    [rec](UserDb &d, EditState &e) { return cmd::addTp(d, e, rec); },
                    Wording::ErrorOccurred);
    // A new record has no stored row of its own, so -1 lets the search consider every row.
    if (res.verdict.refusal == cmd::Refusal::Duplicate)
        reportDuplicate(db, rec, -1);
}

void TreeCommands::OnEditTp()
{
    EditState es = m_run.start(EditMode::EditTp);
    const UserDb &db = m_doc.db();
    // Filled in by selectedTp and used only after the check that a transponder is selected.
    int sat = -1;
    const int id = m_tree.selectedTp(&sat);
    if (id < 0)
        return;
    // The dialog reads the transponder and its satellite's count from the command's inputs.
    es.u32CurIndex = static_cast<uint32_t>(id);
    es.u32CurTpCount = static_cast<uint32_t>(cmd::satTpCount(db, sat));
    DialogTpEdit dialog(db, es, m_prompts, dialogParent());
    if (!m_run.ask(dialog))
        return;
    const TpRecord rec = dialog.m_tpRecord;
    const cmd::Result res =
        m_run.apply(tr("Edit transponder %1").arg(tpText(rec)),
                    [id, rec](UserDb &d, EditState &e) { return cmd::editTp(d, e, id, rec); },
                    Wording::ErrorOccurred);
    // Passing id keeps the transponder's own stored row out of the search, so the log names the
    // other one.
    if (res.verdict.refusal == cmd::Refusal::Duplicate)
        reportDuplicate(db, rec, id);
}

void TreeCommands::OnDeleteTp()
{
    m_run.start(EditMode::DeleteTp);
    const int id = m_tree.selectedTp();
    if (id < 0)
        return;
    // Works by transponder index, unlike OnDeleteSat, which passes a row; the text is likewise
    // looked up by index before the deletion.
    m_run.apply(tr("Delete transponder %1").arg(tpText(m_doc.db(), id)),
                [id](UserDb &d, EditState &e) { return cmd::deleteTransponder(d, e, id); },
                Wording::ErrorOccurred);
}

void TreeCommands::OnMoveTp()
{
    EditState es = m_run.start(EditMode::MoveTp);
    const UserDb &db = m_doc.db();
    int sat = -1;
    const int id = m_tree.selectedTp(&sat);
    if (id < 0)
        return;
    es.u32CurIndex = static_cast<uint32_t>(id);
    es.u32CurTpCount = static_cast<uint32_t>(cmd::satTpCount(db, sat));
    CDialogMove dialog(db, es, m_prompts, dialogParent());
    // Places count from 0 under the satellite, and the core says whether the move to one
    // can be made (not onto itself, the default "0" of the first transponder).
    const auto place = [](uint32_t typed) {
        // Unlike satellite places, these are not shifted by one: 0 stays 0 and 3 stays 3. Anything
        // above kMaxTp becomes -1 rather than being cast, so a huge unsigned number cannot turn
        // into some other position.
        return typed <= static_cast<uint32_t>(kMaxTp) ? static_cast<int>(typed) : -1;
    };
    // Uses the same conversion as the code after the dialog, so both judge a typed number alike.
    dialog.setPlaceCheck([&db, id, place](uint32_t typed) {
        return cmd::canMoveTpToPosition(db, id, place(typed));
    });
    if (!m_run.ask(dialog))
        return;
    const uint32_t t = dialog.m_u32MoveTo;
    const int to = place(t);
    // Asked again with the final number, so a refused place ends the command before apply is
    // called.
    if (!m_run.allowed(cmd::canMoveTpToPosition(db, id, to), Wording::ErrorOccurred))
        return;
    m_run.apply(tr("Move transponder %1 to %2").arg(tpText(db, id)).arg(t),
                [id, to](UserDb &d, EditState &e) {
                    return cmd::moveTransponderToPosition(d, e, id, to);
                },
                Wording::ErrorOccurred);
}
