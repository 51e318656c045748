/*
 * Moves programs within the channel list, by key, by cut and paste or by dragging, and moves
 * satellites and transponders by dragging them in the tree. Move Up, Move Down, Paste and a drop
 * in the list each reduce to a set of view rows plus an insertion point, which moveRows() turns
 * into program keys and a target row and applies as one step. Cut only records keys in m_marked;
 * Paste needs them later, so the mark is dropped when the programs change, the document is reset
 * or another view is shown. Refusals leave as a status message, and the actions are refreshed
 * after each event that can alter what is possible.
 */
#include "ReorderCommands.h"

#include "text/CoreText.h"
#include "db/commands.h"
#include "db/queries.h"
#include "doc/CQVTDoc.h"
#include "text/gbk.h"
#include "views/CQVTListView.h"

#include <QAction>
#include <QKeyEvent>

#include <algorithm>

namespace {

// A key with no row in the table falls back to its number, so the step's text is never empty for
// lack of a program.
QString progName(const UserDb &db, uint32_t key)
{
    const int row = findProgRow(db, key);
    return row < 0 ? QString::number(key)
                   : gbk::decodeField(db.progs[static_cast<std::size_t>(row)].acName);
}

// Names a transponder by frequency, polarization and symbol rate for the step's text, or by its
// bare index when no row has it.
QString tpText(const UserDb &db, int tpIndex)
{
    const int row = findTpRow(db, tpIndex);
    if (row < 0)
        return QString::number(tpIndex);
    const TpRecord &tp = db.tps[static_cast<std::size_t>(row)];
    return QStringLiteral("%1 %2 %3")
        .arg(tp.u16Freq)
        .arg(QString::fromLatin1(polarizationName(tp.u8Pol)))
        .arg(tp.u16SymbolRate);
}

} // namespace

// The runner gets refuse() as its way to report, so a refused move shows no dialog that would
// interrupt repeated key presses or a drag.
ReorderCommands::ReorderCommands(CQVTDoc &doc, CQVTListView &list, CQVTTreeView &tree,
                                 QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_list(list)
    , m_tree(tree)
    , m_run(doc, [this](const QString &text) { refuse(text); })
{
    setObjectName(QStringLiteral("reorderCommands"));
    m_up = makeAction(tr("Move Up"), "actionMoveProgUp", {QKeySequence(Qt::ALT | Qt::Key_Up)},
                      &ReorderCommands::OnMoveUp);
    m_down = makeAction(tr("Move Down"), "actionMoveProgDown",
                        {QKeySequence(Qt::ALT | Qt::Key_Down)}, &ReorderCommands::OnMoveDown);
    m_cut = makeAction(tr("Cut"), "actionCut",
                       {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                       &ReorderCommands::OnCut);
    m_paste = makeAction(tr("Paste"), "actionPaste",
                         {QKeySequence(Qt::CTRL | Qt::Key_V),
                          QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                         &ReorderCommands::OnPaste);
    m_cancel = makeAction(tr("Cancel Move"), "actionCancelMark", {QKeySequence(Qt::Key_Escape)},
                          &ReorderCommands::OnCancelMark);
    // The keys act where the programs are: in the list. The menu entries work from
    // anywhere.
    for (QAction *a : {m_up, m_down, m_cut, m_paste, m_cancel}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        // A shortcut with widget context fires only for a widget that holds the action, so without
        // this the keys would do nothing in the list.
        m_list.addAction(a);
    }
    // A disabled entry lets its key through to the list, which would take Alt+Up as Up
    // and change the selection: the reorder keys never do anything else.
    m_list.installEventFilter(this);

    m_list.model().setDropHandler(
        [this](const std::vector<int> &rows, int before) { return moveRows(rows, before); });
    m_tree.setDropHandler([this](const CQVTTreeView::DropPlace &place, bool apply) {
        return dropInTree(place, apply);
    });

    connect(&m_list, &CQVTListView::selectionSynced, this, &ReorderCommands::updateActions);
    connect(&m_list, &CQVTListView::orderChanged, this, &ReorderCommands::updateActions);
    // Paste depends on the current row, which can change while the selection stays the same.
    connect(m_list.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ReorderCommands::updateActions);
    connect(&m_list.model(), &QAbstractItemModel::modelReset, this,
            &ReorderCommands::onListRefilled);
    connect(&m_doc, &CQVTDoc::changed, this, [this](const DocChange &change) {
        // Keys are table rows: after any change to the programs they name others.
        if (change.change.tables & cmd::kProgs)
            clearMark();
        updateActions();
    });
    connect(&m_doc, &CQVTDoc::reset, this, [this] {
        clearMark();
        updateActions();
    });
    updateActions();
}

QAction *ReorderCommands::makeAction(const QString &text, const char *objectName,
                                     const QList<QKeySequence> &keys,
                                     void (ReorderCommands::*command)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    return action;
}

// Reads rows.front() as the topmost and rows.back() as the lowest selected row, so it relies on
// ascending order. With rows 0 and 2 selected out of 5, Up is off because row 0 cannot rise, while
// Down is on because 2 < 4.
void ReorderCommands::updateActions()
{
    const bool ordered = m_list.isInChannelOrder();
    const std::vector<int> rows = m_list.selectedRowNumbers();
    const int count = m_list.model().rowCount();
    const QString sorted =
        tr("The list is sorted by a column: programs are moved only in channel order.");
    // Entries with needsOrder are off while a column sorts the list, and their tip then gives that
    // reason. Cut and Cancel work in either order because they only touch the mark.
    auto enable = [&](QAction *a, bool on, const QString &tip, bool needsOrder) {
        a->setEnabled(on && (ordered || !needsOrder));
        a->setStatusTip(!ordered && needsOrder ? sorted : tip);
    };
    enable(m_up, !rows.empty() && rows.front() > 0,
           tr("Move the selected programs up one row"), true);
    enable(m_down, !rows.empty() && rows.back() < count - 1,
           tr("Move the selected programs down one row"), true);
    enable(m_cut, !rows.empty(),
           tr("Mark the selected programs to move them with Paste (Escape cancels); "
              "nothing is put on the clipboard"),
           false);
    enable(m_paste, !m_marked.empty() && m_list.currentIndex().isValid(),
           tr("Move the programs marked with Cut before the current row; the system "
              "clipboard is not used"),
           true);
    enable(m_cancel, !m_marked.empty(), tr("Cancel the move of the programs marked with Cut"),
           false);
}

// An enabled action takes its key as a shortcut before a key press is delivered, so the presses
// swallowed here are those left over while Move Up or Move Down is disabled.
bool ReorderCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeyCombination combo = key->keyCombination();
        if (combo == QKeyCombination(Qt::AltModifier, Qt::Key_Up)
            || combo == QKeyCombination(Qt::AltModifier, Qt::Key_Down)) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReorderCommands::refuse(const QString &why)
{
    emit statusMessage(why);
}

// Moves the given view rows as one block. Rows must be ascending; before is the view row the block
// goes in front of, counted with the block still in place, and the row count means after the last
// row. Returns true also when the block is already there, false when nothing could be moved.
bool ReorderCommands::moveRows(const std::vector<int> &rows, int before)
{
    if (rows.empty())
        return false;
    if (!m_list.isInChannelOrder()) {
        refuse(tr("The list is sorted by a column: programs are moved only in channel order. "
                  "Nothing was moved."));
        return false;
    }
    const ProgListModel &model = m_list.model();
    const int count = model.rowCount();
    if (before < 0 || before > count || rows.front() < 0 || rows.back() >= count)
        return false;
    // A block dropped onto its own place stays as it is.
    const bool oneRun = rows.back() - rows.front() + 1 == static_cast<int>(rows.size());
    // Rows 3, 4 and 5 stay put for any drop point from 3 to 6. Scattered rows such as 3 and 5
    // dropped at 4 still go on, because gathering them changes the order.
    if (oneRun && before >= rows.front() && before <= rows.back() + 1)
        return true;

    const UserDb &db = m_doc.db();
    const EditState &es = m_run.start();
    std::vector<uint32_t> keys;
    keys.reserve(rows.size());
    // Flags are indexed by table row, not by view row, because the count below walks the table.
    std::vector<uint8_t> inBlock(static_cast<std::size_t>(std::max(db.numProgs(), 0)), 0);
    for (const int r : rows) {
        keys.push_back(model.progKey(r));
        inBlock[static_cast<std::size_t>(model.tableRow(r))] = 1;
    }
    // The move's row counts the rows of the view the tree, the type and the find field
    // choose: the block starts one row after the view's programs, other than its own, that
    // stand before the drop point in the table.
    const int limit = before < count ? model.tableRow(before) : model.tableRow(count - 1) + 1;
    // A drop after the last row has no row to look up, so the limit is one past the last shown
    // program. The list is not empty here, since the selected rows passed the range check.
    const ProgView view(db, es);
    // Counts from 1. If the view shows the whole table and rows 1 and 2 are dropped before row 5,
    // the programs at 0, 3 and 4 are counted and moveTo is 4: the block becomes the fourth and
    // fifth program.
    uint32_t moveTo = 1;
    for (int t = 0; t < limit; ++t) {
        if (!inBlock[static_cast<std::size_t>(t)]
            && view.contains(db.progs[static_cast<std::size_t>(t)]))
            ++moveTo;
    }
    if (!m_run.allowed(cmd::canMoveProgramsTo(db, es, keys, moveTo),
                       CommandRunner::Wording::NothingMoved))
        return false;
    const QString text = keys.size() == 1
        ? tr("Move program %1 to row %2").arg(progName(db, keys.front())).arg(moveTo)
        : tr("Move %1 programs to row %2").arg(keys.size()).arg(moveTo);
    // The keys gathered above name other programs once the move is done, so the selection
    // afterwards uses the keys in the result.
    const cmd::Result res = m_run.apply(
        text,
        [keys, moveTo](UserDb &d, EditState &e) { return cmd::movePrograms(d, e, keys, moveTo); },
        CommandRunner::Wording::NothingMoved);
    if (!res.ok())
        return false;
    // The block stays selected where it landed, so the next key press moves it on.
    m_list.selectKeys(res.change.progKeys);
    return true;
}

// Rows 3 and 5 give the insertion point 2, and the block lands on rows 2 and 3, so a scattered
// selection closes up at the first press.
void ReorderCommands::OnMoveUp()
{
    const std::vector<int> rows = m_list.selectedRowNumbers();
    if (rows.empty() || rows.front() == 0 || !m_list.isInChannelOrder())
        return;
    // The first selected row goes up one; the others follow it as one block.
    moveRows(rows, rows.front() - 1);
}

// The insertion point is counted with the block still in place, so last row + 1 would be its own
// place and one row down needs + 2. Rows 3 and 5 of 8 give 7, and the block lands on rows 5 and 6.
void ReorderCommands::OnMoveDown()
{
    const std::vector<int> rows = m_list.selectedRowNumbers();
    const int count = m_list.model().rowCount();
    if (rows.empty() || rows.back() >= count - 1 || !m_list.isInChannelOrder())
        return;
    // The last selected row goes down one; the others come before it as one block.
    moveRows(rows, rows.back() + 2);
}

// Changes nothing in the document. A new Cut replaces the earlier mark.
void ReorderCommands::OnCut()
{
    const std::vector<int> rows = m_list.selectedRowNumbers();
    if (rows.empty())
        return;
    // Keys are kept rather than rows, because sorting the list by a column gives the same programs
    // other rows.
    std::vector<uint32_t> keys;
    keys.reserve(rows.size());
    for (const int r : rows)
        keys.push_back(m_list.model().progKey(r));
    m_marked = std::move(keys);
    const ViewState &view = m_doc.view();
    // Remembers which view the mark was made in, for the comparison in onListRefilled().
    m_markView[0] = view.typeMask();
    m_markView[1] = view.filterSat();
    m_markView[2] = view.filterTp();
    m_list.model().setMarkedKeys(m_marked);
    updateActions();
}

// Turns the marked keys back into rows of the list as it stands now and moves them before the
// current row. Marked programs that the list does not show are left out.
void ReorderCommands::OnPaste()
{
    if (m_marked.empty() || !m_list.isInChannelOrder())
        return;
    const QModelIndex current = m_list.currentIndex();
    if (!current.isValid())
        return;
    const ProgListModel &model = m_list.model();
    // One flag per key value spares a search through m_marked for each row.
    std::vector<uint8_t> marked(0x10000, 0);
    for (const uint32_t k : m_marked)
        marked[k & 0xffff] = 1;
    // Walking the model from the top yields the ascending rows moveRows() needs, even if Cut was
    // used while a column sorted the list and stored the keys in another order.
    std::vector<int> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        if (marked[model.progKey(r)])
            rows.push_back(r);
    }
    const int before = current.row();
    // The rows and the drop point are taken first, since this empties m_marked and the move can
    // refill the list. The mark is gone even if the move is then refused.
    clearMark();
    moveRows(rows, before);
    // A paste onto the block's own place or a refused one changes no program, so no change signal
    // would switch Paste and Cancel off.
    updateActions();
}

void ReorderCommands::OnCancelMark()
{
    clearMark();
    updateActions();
}

// Leaves the actions alone, so each caller must see that updateActions() follows.
void ReorderCommands::clearMark()
{
    if (m_marked.empty())
        return;
    m_marked.clear();
    m_list.model().setMarkedKeys(m_marked);
}

void ReorderCommands::onListRefilled()
{
    // The same view of unchanged tables shows the same programs; any other view may not
    // show the marked ones.
    const ViewState &view = m_doc.view();
    if (!m_marked.empty()
        && (m_markView[0] != view.typeMask() || m_markView[1] != view.filterSat()
            || m_markView[2] != view.filterTp()))
        clearMark();
    updateActions();
}

// With apply false it only tells whether the drop would be accepted; with apply true it also
// carries it out. Dropping an item on its own place is accepted without making an undo step.
bool ReorderCommands::dropInTree(const CQVTTreeView::DropPlace &place, bool apply)
{
    using Kind = CQVTTreeView::ItemKind;
    const UserDb &db = m_doc.db();
    m_run.start();
    if (place.kind == Kind::Satellite) {
        const int from = place.from;
        const int to = place.to;
        if (to == from)
            return true; // its own place: nothing to do
        if (const cmd::Verdict v = cmd::canMoveSat(db, from, to); !v) {
            refuse(coreText(v.why));
            return false;
        }
        if (!apply)
            return true;
        // The name is read once canMoveSat() has agreed, as from indexes the table directly, and
        // before the move, after which that row may hold another satellite. The text counts from
        // 1, so index 0 reads as 1.
        const QString name = gbk::decodeField(db.sats[static_cast<std::size_t>(from)].acName);
        return m_run
            .apply(tr("Move satellite %1 to %2").arg(name).arg(to + 1),
                   [from, to](UserDb &u, EditState &e) {
                       return cmd::moveSatellite(u, e, from, to);
                   },
                   CommandRunner::Wording::Plain)
            .ok();
    }
    if (place.kind == Kind::Transponder) {
        // "Move Tp" offers the places among the transponder's own satellite only; putting
        // it under another satellite is an edit of the transponder.
        if (place.sat != place.fromSat || place.to < 0) {
            refuse(tr("A transponder moves only among the transponders of its own satellite. "
                      "To put it under another satellite, use Edit Tp and choose the "
                      "satellite."));
            return false;
        }
        const int id = place.from;
        const int to = place.to;
        const cmd::Verdict v = cmd::canMoveTpToPosition(db, id, to);
        // Tested before the general refusal, so that a transponder dropped where it already stands
        // brings no message.
        if (v.refusal == cmd::Refusal::SamePlace)
            return true;
        if (!v) {
            refuse(coreText(v.why));
            return false;
        }
        if (!apply)
            return true;
        return m_run
            .apply(tr("Move transponder %1 to %2").arg(tpText(db, id)).arg(to),
                   [id, to](UserDb &d, EditState &e) {
                       return cmd::moveTransponderToPosition(d, e, id, to);
                   },
                   CommandRunner::Wording::Plain)
            .ok();
    }
    // Any other kind of tree item is turned down without a message.
    return false;
}
