/*
 * Runs the program list's add, delete, edit and move commands against the document's database.
 * OnProgCommand picks the handler; each one records its mode in the shared EditState, and add,
 * edit and move then pass that state to a modal dialog. A cancelled dialog or a refusal returns
 * before the program table is touched. After a successful change the handler marks the document
 * modified and then refills the list, so the view is rebuilt from the new table.
 */
#include "ProgCommands.h"

#include "CQVTListView.h"

#include "app/CQVTApp.h"
#include "app/CQVTDoc.h"
#include "app/UserPrompts.h"
#include "db/filelimits.h"
#include "db/operations.h"
#include "db/queries.h"
#include "dialogs/CDialogMove.h"
#include "dialogs/CDialogProgEdit.h"

#include <QDialog>

#include <algorithm>
#include <span>
#include <vector>

namespace {

// An edit sets this bit of the service type, as the receiver's own editor does.
constexpr uint32_t kEditedServiceType = 0x200000;

QString noticeCaption()
{
    return QStringLiteral("Notice");
}

// The count is capped at the size of the key array, so a larger count cannot read past its end.
// The result points into es and copies nothing: it is valid only while es exists.
std::span<const uint32_t> selection(const EditState &es)
{
    const std::size_t n = std::min<std::size_t>(es.u32SelProgCount, es.u32SelProgKeys.size());
    return {es.u32SelProgKeys.data(), n};
}

// A program belongs to the satellite of its transponder; the dialog lets the user choose a
// transponder of another satellite, so the copy follows the choice.
void followTransponder(const UserDb &db, ProgRecord &rec)
{
    // When no transponder has the record's index, the row is negative and the record keeps the
    // satellite it came with.
    const int tpRow = findTpRow(db, rec.u16TpIndex);
    if (tpRow >= 0)
        rec.u16SatIndex = db.tps[static_cast<std::size_t>(tpRow)].u16SatIndex;
}

QString refusalText(const MoveProgResult &res)
{
    // This case comes first because its text needs no row range. Every other error is worded as a
    // block that does not fit, using maxTarget as the last possible row.
    if (res.error == MoveProgError::NotInView)
        return QStringLiteral("Some of the selected programs are not in this list.\n"
                              "Nothing was moved.");
    if (res.selected == 1)
        return QStringLiteral("The selected program fits from row 1 to row %1 of this list.\n"
                              "Nothing was moved.")
            .arg(res.maxTarget);
    return QStringLiteral("The %1 selected programs fit from row 1 to row %2 of this list.\n"
                          "Nothing was moved.")
        .arg(res.selected)
        .arg(res.maxTarget);
}

// Refuses, with a message, a program whose type would take its count past the file limit:
// the saved list would be one that no loader opens.
bool refusedByTypeLimit(CQVTApp &app, QWidget *parent, uint8_t newType, uint8_t oldType)
{
    // The counts must still be those from before the change, so callers ask this before they store
    // anything.
    const TypeLimit limit = typeLimitOnStore(app.db().counts, newType, oldType);
    if (limit == TypeLimit::None)
        return false;
    const bool tv = limit == TypeLimit::Tv;
    const QString type = tv ? QStringLiteral("TV") : QStringLiteral("radio");
    const QString other = tv ? QStringLiteral("radio") : QStringLiteral("TV");
    const int count = tv ? app.db().counts.iNumTvProg : app.db().counts.iNumRadioProg;
    // The texts take the other type first, then the full one. With TV at its limit and a new
    // program, this reads "Make the new program a radio program, or delete a TV program first."
    const QString fix = oldType == kNoProgType
        ? QStringLiteral("Make the new program a %1 program, or delete a %2 program first.")
        : QStringLiteral("Leave this program a %1 program, or delete a %2 program first.");
    app.prompts().message(parent, noticeCaption(),
                          QStringLiteral("A channel list file holds at most %1 %2 programs, "
                                         "and this list has %3.\n%4\nNothing was changed.")
                              .arg(typeLimitMax(limit))
                              .arg(type)
                              .arg(count)
                              .arg(fix.arg(other, type)));
    return true;
}

} // namespace

// Both app and list are kept as references, so they must outlive this object.
ProgCommands::ProgCommands(CQVTApp &app, CQVTListView &list, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_list(list)
{
    setObjectName(QStringLiteral("progCommands"));
}

void ProgCommands::OnProgCommand(int id)
{
    // Only the low 16 bits choose the command: 0x12345 is looked up as 0x2345.
    switch (id & 0xffff) {
    case CQVTListView::AddProg:
        OnAddProg();
        break;
    case CQVTListView::DeleteProg:
        OnDeleteProg();
        break;
    case CQVTListView::EditProg:
        OnEditProg();
        break;
    case CQVTListView::MoveProg:
        OnMoveProg();
        break;
    default:
        break;
    }
}

void ProgCommands::OnAddProg()
{
    UserDb &db = m_app.db();
    EditState &es = m_app.editState();
    es.u8EditMode = EditMode::AddProg;
    const int n = db.numProgs();
    // Refused before the dialog, so nothing is typed in vain.
    if (n >= kMaxProg) {
        m_app.prompts().message(
            &m_list, noticeCaption(),
            QStringLiteral("The program table is full: a channel list holds at most %1 "
                           "programs, TV and radio together.\nDelete a program before adding "
                           "another.")
                .arg(kMaxProg));
        return;
    }
    CDialogProgEdit dialog(db, es, m_app.prompts(), &m_list);
    if (m_app.prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    ProgRecord rec = dialog.m_progRecord;
    // kNoProgType says that no existing program gives up its place in a count. The test comes
    // before appendProgram, so a refusal leaves the table as it was.
    if (refusedByTypeLimit(m_app, &m_list, rec.u8ProgType, kNoProgType))
        return;
    followTransponder(db, rec);
    // The document is marked modified only when the append succeeds, but the list is refilled
    // either way.
    if (appendProgram(db, rec, static_cast<unsigned>(n)))
        changed();
    refill();
}

void ProgCommands::OnDeleteProg()
{
    EditState &es = m_app.editState();
    es.u8EditMode = EditMode::DeleteProg;
    if (es.u32SelProgCount == 0)
        return;
    // A selection whose keys remove nothing leaves the modified flag alone.
    if (deleteSelectedPrograms(m_app.db(), selection(es)) > 0)
        changed();
    refill();
}

void ProgCommands::OnEditProg()
{
    UserDb &db = m_app.db();
    EditState &es = m_app.editState();
    es.u8EditMode = EditMode::EditProg;
    // The row is looked up from the current program's key before the dialog opens, and is used
    // again below to replace that same record.
    const int row = findProgRow(db, es.u32CurIndex);
    if (row < 0)
        return;
    CDialogProgEdit dialog(db, es, m_app.prompts(), &m_list);
    if (m_app.prompts().execDialog(dialog) != QDialog::Accepted)
        return;

    ProgRecord rec = dialog.m_progRecord;
    // The stored type goes in as the old type, so the check can tell a change between TV and radio
    // from an edit that keeps the type.
    if (refusedByTypeLimit(m_app, &m_list, rec.u8ProgType,
                           db.progs[static_cast<std::size_t>(row)].u8ProgType))
        return;
    rec.u32ServiceType |= kEditedServiceType;
    followTransponder(db, rec);
    // The counts say how many rows of each type the table holds, and the file header
    // carries them: a program that changed between TV and radio changes count.
    ProgRecord &stored = db.progs[static_cast<std::size_t>(row)];
    // This compares with the stored record, so it must run before the record is overwritten. With
    // 10 TV and 4 radio programs, turning a TV program into radio leaves 9 and 5.
    if (stored.u8ProgType == kProgTypeTv && rec.u8ProgType == kProgTypeRadio) {
        --db.counts.iNumTvProg;
        ++db.counts.iNumRadioProg;
    } else if (stored.u8ProgType == kProgTypeRadio && rec.u8ProgType == kProgTypeTv) {
        --db.counts.iNumRadioProg;
        ++db.counts.iNumTvProg;
    }
    stored = rec;
    // The whole record was replaced, its key included, so the keys are brought back in line with
    // the table positions before the list reads them.
    renumberPrograms(db);
    changed();
    refill();
}

void ProgCommands::OnMoveProg()
{
    UserDb &db = m_app.db();
    EditState &es = m_app.editState();
    es.u8EditMode = EditMode::MoveProg;
    const std::span<const uint32_t> keys = selection(es);

    // Ask only when there is something to move.
    std::vector<uint8_t> keyInUse(0x10000, 0);
    const int n = db.numProgs();
    for (int r = 0; r < n; ++r)
        keyInUse[db.progs[static_cast<std::size_t>(r)].u16ProgIndex] = 1;
    // Selected keys are 32 bits wide while the table has one entry per 16-bit key, so the range
    // test must come before the lookup: 0x10000 would read one past the end. An empty selection
    // gives false.
    const bool any = std::any_of(keys.begin(), keys.end(),
                                 [&](uint32_t k) { return k <= 0xffff && keyInUse[k]; });
    if (!any)
        return;

    CDialogMove dialog(db, es, m_app.prompts(), &m_list);
    if (m_app.prompts().execDialog(dialog) != QDialog::Accepted)
        return;
    const MoveProgResult res = moveSelectedPrograms(db, es, keys, dialog.m_u32MoveTo);
    if (!res.ok()) {
        m_app.prompts().message(&m_list, noticeCaption(), refusalText(res));
        return;
    }
    // The refill has to precede the lookup below, since a model index taken earlier would not
    // survive the rebuilt rows. The typed row counts from 1 and model rows from 0, so row 5
    // becomes index 4.
    changed();
    refill();
    // Show where the block went: its first program is in the row that was typed.
    const QModelIndex first = m_list.model().index(static_cast<int>(dialog.m_u32MoveTo) - 1, 0);
    // A row outside the refilled list gives an invalid index, and the view then stays where it is.
    if (first.isValid())
        m_list.scrollTo(first);
}

void ProgCommands::refill()
{
    m_list.refillList();
}

void ProgCommands::changed()
{
    // The commands set the modified flag only through here, after the table has really changed.
    m_app.doc().setModified(true);
}
