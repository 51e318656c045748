#include "CQVTListView.h"

#include "CellDelegate.h"
#include "DragLabel.h"

#include "db/queries.h"
#include "doc/CQVTDoc.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kRowHeight = 20;
constexpr int kPixelsPerChar = 7;
// Room beside a column title for the section's margins and the grid line.
constexpr int kHeaderPadding = 6;

// The core plans each column for its English title; a translated title may be wider
// ("TS ID" is "传输流ID" in Chinese) and widens its column to fit.
int defaultColumnWidth(const QAbstractItemModel &model, const QFontMetrics &metrics, int c)
{
    int width = progColumnWidthChars(c) * kPixelsPerChar;
    const QString title = model.headerData(c, Qt::Horizontal).toString();
    if (title != QLatin1String(progColumnTitle(c)))
        width = std::max(width, metrics.horizontalAdvance(title) + 2 * kHeaderPadding);
    return width;
}

} // namespace

CQVTListView::CQVTListView(CQVTDoc &doc, QWidget *parent)
    : QTableView(parent)
    , m_doc(doc)
    , m_model(new ProgListModel(doc.db(), this))
{
    setObjectName(QStringLiteral("listView"));
    setAccessibleName(tr("Programs"));
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(true);
    setSortingEnabled(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(kRowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    // Tab leaves the list for the next pane: walking the cells would move the current row
    // and with it the selection the commands act on.
    setTabKeyNavigation(false);

    QHeaderView *columns = horizontalHeader();
    // A click on a title sorts the view (columnTitleClicked), never the table.
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(false);
    columns->setSectionsMovable(true);
    columns->setHighlightSections(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setStretchLastSection(false);
    columns->setContextMenuPolicy(Qt::CustomContextMenu);
    resetColumns();
    connect(columns, &QHeaderView::sectionClicked, this, &CQVTListView::columnTitleClicked);
    connect(columns, &QHeaderView::customContextMenuRequested, this, [this](const QPoint &pos) {
        std::unique_ptr<QMenu> menu = buildColumnMenu();
        m_menuRunner(*menu, horizontalHeader()->viewport()->mapToGlobal(pos));
    });

    applyColours();

    // Selected rows are dragged to a new place in the list; drops land between rows (the
    // model takes them only as a whole), with a line where the block will go.
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    // The view draws its own drop line across the whole row (paintEvent).
    setDropIndicatorShown(false);
    connect(this, &CQVTListView::orderChanged, this,
            [this] { m_model->setReorderEnabled(isInChannelOrder()); });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQVTListView::syncSelection);
    connect(&m_doc, &CQVTDoc::changed, this, &CQVTListView::onDocChanged);
    // Every change of the view shows another set of rows, except the count of rows shown
    // and the selection, which are this list's own reports.
    connect(&m_doc.view(), &ViewState::changed, this, [this](unsigned aspects) {
        if (aspects & ~unsigned(ViewState::Shown | ViewState::Selected))
            refillList();
    });
    connect(&m_doc, &CQVTDoc::reset, this, &CQVTListView::refillList);
}

void CQVTListView::onDocChanged(const DocChange &change)
{
    refillList();
    // The programs the step stored or moved (after an undo: those it had touched) are
    // chosen again, where the view shows them, so the user sees what happened.
    selectKeys(change.selectKeys);
}

void CQVTListView::selectKeys(const std::vector<uint32_t> &keys)
{
    if (keys.empty())
        return;
    std::vector<uint8_t> wanted(0x10000, 0);
    for (const uint32_t k : keys) {
        if (k <= 0xffff)
            wanted[k] = 1;
    }
    // Runs of rows make one range each: a sort or a block move touches thousands of rows.
    QItemSelection selection;
    int first = -1;
    const int columns = m_model->columnCount();
    // One range per run of rows: a moved block is one range, however long, which keeps
    // painting and the selection sync cheap.
    const int rows = m_model->rowCount();
    for (int r = 0; r < rows; ++r) {
        if (!wanted[m_model->progKey(r)])
            continue;
        int end = r;
        while (end + 1 < rows && wanted[m_model->progKey(end + 1)])
            ++end;
        if (first < 0)
            first = r;
        selection.append(QItemSelectionRange(m_model->index(r, 0),
                                             m_model->index(end, columns - 1)));
        r = end;
    }
    if (first < 0)
        return;
    const QModelIndex at = m_model->index(first, firstShownColumn());
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    scrollTo(at);
}

void CQVTListView::selectRow(int row)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex at = m_model->index(std::clamp(row, 0, rows - 1), firstShownColumn());
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect
                                              | QItemSelectionModel::Rows);
    scrollTo(at);
}

int CQVTListView::firstShownColumn() const
{
    const QHeaderView *header = horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical))
            return logical;
    }
    return 0;
}

void CQVTListView::sortByColumn(int column, Qt::SortOrder order)
{
    const bool wasChannel = isInChannelOrder();
    const int oldColumn = sortColumn();
    const Qt::SortOrder oldOrder = sortOrder();
    // The reset drops the selection: the same programs are chosen again in their new rows.
    const std::vector<uint32_t> keys = m_doc.view().selection();
    const uint32_t current = m_doc.editState().u32CurIndex;
    m_model->sortBy(column, order);
    doItemsLayout(); // one paint, as after a refill
    showSortIndicator();
    if (keys.empty()) {
        scrollToTop();
        if (current != kNoProgram) {
            for (int r = 0; r < m_model->rowCount(); ++r) {
                if (m_model->progKey(r) == current) {
                    selectionModel()->setCurrentIndex(m_model->index(r, firstShownColumn()),
                                                      QItemSelectionModel::NoUpdate);
                    scrollTo(currentIndex());
                    break;
                }
            }
        }
    } else {
        selectKeys(keys);
    }
    if (wasChannel != isInChannelOrder() || oldColumn != sortColumn() || oldOrder != sortOrder())
        emit orderChanged();
}

void CQVTListView::columnTitleClicked(int column)
{
    if (column != sortColumn())
        sortByColumn(column, Qt::AscendingOrder);
    else if (sortOrder() == Qt::AscendingOrder)
        sortByColumn(column, Qt::DescendingOrder);
    else
        showChannelOrder();
}

void CQVTListView::showSortIndicator()
{
    QHeaderView *header = horizontalHeader();
    if (isInChannelOrder()) {
        header->setSortIndicatorShown(false);
        // No column: a later click must not flip an indicator of its own.
        header->setSortIndicator(-1, Qt::AscendingOrder);
        return;
    }
    header->setSortIndicator(sortColumn(), sortOrder());
    header->setSortIndicatorShown(true);
}

std::unique_ptr<QMenu> CQVTListView::buildColumnMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("columnMenu"));
    QHeaderView *header = horizontalHeader();
    int shown = 0;
    for (int c = 0; c < header->count(); ++c)
        shown += header->isSectionHidden(c) ? 0 : 1;
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        QAction *entry = menu->addAction(m_model->headerData(c, Qt::Horizontal).toString());
        entry->setObjectName(QStringLiteral("showColumn%1").arg(c));
        entry->setCheckable(true);
        entry->setChecked(!header->isSectionHidden(c));
        // The list always keeps one column to show its rows in.
        entry->setEnabled(!(shown == 1 && entry->isChecked()));
        connect(entry, &QAction::toggled, this, [this, c](bool on) {
            setColumnHidden(c, !on);
            if (on && columnWidth(c) == 0)
                setColumnWidth(c, defaultColumnWidth(*m_model, horizontalHeader()->fontMetrics(), c));
        });
    }
    menu->addSeparator();
    QAction *reset = menu->addAction(tr("Reset Columns"));
    reset->setObjectName(QStringLiteral("actionResetColumns"));
    reset->setStatusTip(tr("Show every column in its first place and width"));
    connect(reset, &QAction::triggered, this, &CQVTListView::resetColumns);
    return menu;
}

void CQVTListView::resetColumns()
{
    QHeaderView *header = horizontalHeader();
    for (int c = 0; c < kProgColumnCount; ++c) {
        header->showSection(c);
        const int v = header->visualIndex(c);
        if (v != c)
            header->moveSection(v, c);
        setColumnWidth(c, defaultColumnWidth(*m_model, header->fontMetrics(), c));
    }
}

QByteArray CQVTListView::columnState() const
{
    return horizontalHeader()->saveState();
}

bool CQVTListView::restoreColumnState(const QByteArray &state)
{
    if (state.isEmpty())
        return false;
    QHeaderView *header = horizontalHeader();
    const QByteArray before = header->saveState();
    bool ok = header->restoreState(state) && header->count() == kProgColumnCount;
    if (ok) {
        int shown = 0;
        for (int c = 0; c < header->count(); ++c)
            shown += header->isSectionHidden(c) || header->sectionSize(c) <= 0 ? 0 : 1;
        ok = shown > 0;
    }
    if (!ok)
        header->restoreState(before);
    // The stored state carries the header's own settings too: the list's rules win.
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setStretchLastSection(false);
    showSortIndicator();
    return ok;
}

QModelIndex CQVTListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Home and End go to the first and last row, as in every list; the columns are fields
    // of one program, not places to go to.
    const int rows = m_model->rowCount();
    if ((cursorAction == MoveHome || cursorAction == MoveEnd) && rows > 0) {
        const QModelIndex current = currentIndex();
        const int column = current.isValid() && !isColumnHidden(current.column())
            ? current.column()
            : firstShownColumn();
        return m_model->index(cursorAction == MoveHome ? 0 : rows - 1, column);
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

QItemSelectionModel::SelectionFlags CQVTListView::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *event) const
{
    // Ctrl+Home and Ctrl+End choose the row they go to, as Home and End do: a current row
    // left unselected far from the selection would hide what Delete acts on.
    if (event && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End)
            && key->modifiers() == Qt::ControlModifier)
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return QTableView::selectionCommand(index, event);
}

void CQVTListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The current row is the program that Edit and the keys act on.
    m_doc.editState().u32CurIndex =
        current.isValid() ? m_model->progKey(current.row()) : kNoProgram;
}

void CQVTListView::focusInEvent(QFocusEvent *event)
{
    // Qt makes the first row current when the list gets the focus without a current row,
    // for a user who comes to the list with the keyboard; the current row is the program
    // that Edit and Add New Program take. The focus also comes back when a context menu
    // closes, before the chosen command runs: after a right click below the rows (or on an
    // empty list), which named no program, the command must find none.
    const bool hadCurrent = currentIndex().isValid();
    const uint32_t clicked = m_doc.editState().u32CurIndex;
    QTableView::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason && !hadCurrent && currentIndex().isValid()) {
        selectionModel()->clearCurrentIndex();
        m_doc.editState().u32CurIndex = clicked;
    }
}

void CQVTListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    if (currentIndex().row() != index.row())
        selectRow(index.row());
    m_doc.editState().u32CurIndex = m_model->progKey(index.row());
    emit editRequested();
}

CQVTListView::~CQVTListView() = default;

void CQVTListView::applyColours()
{
    // The receiver tool's olive list background, with black text on it; the selection keeps
    // the palette's highlight so selected rows stand out, also while another pane has the
    // focus.
    QPalette pal = palette();
    const QColor olive(128, 128, 64);
    pal.setColor(QPalette::Base, olive);
    pal.setColor(QPalette::AlternateBase, olive);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
}

void CQVTListView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // A new application look brings its own highlight, but the inactive selection colours
    // set here would keep the old look's: copy them again. Setting the palette sends another
    // PaletteChange, which must not recurse.
    if (event->type() == QEvent::PaletteChange && !m_applyingColours) {
        m_applyingColours = true;
        applyColours();
        m_applyingColours = false;
    }
}

void CQVTListView::refillList()
{
    const ViewState &view = m_doc.view();
    m_model->fill(view.typeMask(), view.filterSat(), view.filterTp(), view.search());
    // Laid out now rather than from the reset's zero-time timer, which would paint the
    // list a second time after the first paint.
    doItemsLayout();
    // A new view starts at its beginning, whatever the last one showed.
    scrollToTop();
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    // A reset drops the view's selection without a selectionChanged signal; the rows the
    // commands would act on are gone, so the shared selection goes too. The current index
    // stays: the tree's commands keep the satellite or transponder they act on there.
    m_doc.view().setSelection({});
    emit selectionSynced();
    m_doc.view().setShownRows(m_model->rowCount());
}

void CQVTListView::takeFocusFromFind()
{
    setFocus(Qt::OtherFocusReason);
    if (!currentIndex().isValid())
        selectRow(0);
}

std::vector<int> CQVTListView::selectedRowNumbers() const
{
    // Rows come from the selection's ranges: the list selects whole rows, and asking the
    // model row by row (selectedRows) costs time in proportion to rows times ranges, which
    // a few thousand Ctrl-clicked rows make noticeable.
    std::vector<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CQVTListView::syncSelection()
{
    // Every selected row counts, up to the whole list: a command on the selection must
    // never act on part of what the user sees selected.
    const std::vector<int> rows = selectedRowNumbers();
    std::vector<uint32_t> keys;
    keys.reserve(rows.size());
    for (const int row : rows)
        keys.push_back(m_model->progKey(row));
    m_doc.view().setSelection(std::move(keys));
    emit selectionSynced();
}

void CQVTListView::rightClickRow(int row, const QPoint &globalPos)
{
    EditState &es = m_doc.editState();
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex index = m_model->index(row, firstShownColumn());
        // The clicked program becomes the current one; the selection stays unless empty.
        selectionModel()->setCurrentIndex(index, m_doc.view().selection().empty()
                                                     ? QItemSelectionModel::ClearAndSelect
                                                           | QItemSelectionModel::Rows
                                                     : QItemSelectionModel::NoUpdate);
        es.u32CurIndex = m_model->progKey(row);
    } else {
        es.u32CurIndex = kNoProgram;
    }
    std::unique_ptr<QMenu> menu = buildContextMenu();
    m_menuRunner(*menu, globalPos + QPoint(kMenuOffsetX, 0));
}

std::unique_ptr<QMenu> CQVTListView::buildContextMenu()
{
    emit menuAboutToOpen();
    return makeContextMenu(this, QStringLiteral("programMenu"), m_menuActions);
}

void CQVTListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The base class would select the row under the pointer; a right click keeps the
        // selection of the last left click.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        rightClickRow(rowAt(event->position().toPoint().y()),
                      event->globalPosition().toPoint());
        return;
    }
    QTableView::mousePressEvent(event);
}

void CQVTListView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Menu) {
        // Some platforms send the Menu key only as a key; others send a context-menu event
        // first, which has opened the menu already.
        if (!std::exchange(m_menuKeyHandled, false))
            openMenuForCurrent();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openMenuForCurrent();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CQVTListView::contextMenuEvent(QContextMenuEvent *event)
{
    // A mouse right click was handled at the press; the Menu key arrives here.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        m_menuKeyHandled = true;
        openMenuForCurrent();
    }
}

void CQVTListView::openMenuForCurrent()
{
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        scrollTo(current);
        const QRect rect = visualRect(current);
        rightClickRow(current.row(),
                      viewport()->mapToGlobal(QPoint(rect.left(), rect.center().y())));
    } else {
        rightClickRow(-1, viewport()->mapToGlobal(QPoint(0, 0)));
    }
}

void CQVTListView::startDrag(Qt::DropActions)
{
    if (!isInChannelOrder())
        return;
    std::vector<int> rows = selectedRowNumbers();
    if (rows.empty())
        return;
    // The drag names the rows only; the drop handler reads the programs from the tables.
    const auto count = rows.size();
    auto *data = new ProgRowsMimeData(m_model, m_model->fillSerial(), std::move(rows));
    // The move itself happened in the drop (a command through the document); nothing is
    // removed here, whatever the drag reports.
    runLabelledDrag(this, data, count == 1 ? tr("1 program") : tr("%1 programs").arg(count),
                    Qt::MoveAction, Qt::MoveAction);
}

// ---- drops between rows -------------------------------------------------------------------

int CQVTListView::dropGap(const QPoint &pos) const
{
    const int rows = m_model->rowCount();
    const int row = rowAt(pos.y());
    if (row < 0)
        return rows; // the empty space below the last row
    // The upper half of a row is the gap above it, the lower half the gap below, so a
    // release on the border between two rows goes between them.
    return pos.y() < rowViewportPosition(row) + rowHeight(row) / 2 ? row : row + 1;
}

Qt::DropAction CQVTListView::dropActionFor(const QDropEvent *event, int gap) const
{
    for (const Qt::DropAction action : {Qt::MoveAction, Qt::CopyAction}) {
        if ((event->possibleActions() & action)
            && m_model->canDropMimeData(event->mimeData(), action, gap, 0, QModelIndex()))
            return action;
    }
    return Qt::IgnoreAction;
}

void CQVTListView::showDropLine(int gap)
{
    if (gap != m_dropLineGap) {
        m_dropLineGap = gap;
        viewport()->update();
    }
}

void CQVTListView::dragEnterEvent(QDragEnterEvent *event)
{
    const int gap = dropGap(event->position().toPoint());
    const Qt::DropAction action = dropActionFor(event, gap);
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    setState(DraggingState);
    event->setDropAction(action);
    event->accept();
    showDropLine(gap);
}

void CQVTListView::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int gap = dropGap(pos);
    const Qt::DropAction action = dropActionFor(event, gap);
    showDropLine(action == Qt::IgnoreAction ? -1 : gap);
    if (action == Qt::IgnoreAction) {
        event->ignore();
    } else {
        event->setDropAction(action);
        event->accept();
    }
    // Near the top or bottom edge the list scrolls, so far places can be reached.
    const int margin = autoScrollMargin();
    if (hasAutoScroll() && (pos.y() < margin || pos.y() > viewport()->height() - margin))
        startAutoScroll();
}

void CQVTListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    stopAutoScroll();
    setState(NoState);
    showDropLine(-1);
    event->accept();
}

void CQVTListView::dropEvent(QDropEvent *event)
{
    const int gap = dropGap(event->position().toPoint());
    const Qt::DropAction action = dropActionFor(event, gap);
    stopAutoScroll();
    setState(NoState);
    showDropLine(-1);
    if (action != Qt::IgnoreAction
        && m_model->dropMimeData(event->mimeData(), action, gap, 0, QModelIndex())) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
}

void CQVTListView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (m_dropLineGap < 0 || state() != DraggingState)
        return;
    // A line across the whole row at the gap, thick enough to be seen on any look.
    const int rows = m_model->rowCount();
    int y = 0;
    if (rows > 0) {
        y = m_dropLineGap < rows ? rowViewportPosition(m_dropLineGap)
                                 : rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    }
    QPainter painter(viewport());
    painter.fillRect(QRect(0, y - 1, viewport()->width(), 3),
                     palette().color(QPalette::Highlight));
}
