#include "CQVTListView.h"

#include "CQVTFormView.h"

#include "db/queries.h"
#include "doc/CQVTDoc.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kRowHeight = 20;
constexpr int kPixelsPerChar = 7;

} // namespace

CQVTListView::CQVTListView(CQVTDoc &doc, QWidget *parent)
    : QTableView(parent)
    , m_doc(doc)
    , m_model(new ProgListModel(doc.db(), this))
{
    setObjectName(QStringLiteral("listView"));
    setAccessibleName(QStringLiteral("Programs"));
    setModel(m_model);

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

    QHeaderView *columns = horizontalHeader();
    // The table order is the file order: a header click must not sort or select.
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setStretchLastSection(false);
    for (int c = 0; c < kProgColumnCount; ++c)
        setColumnWidth(c, progColumnWidthChars(c) * kPixelsPerChar);

    applyColours();

    // Selected rows are dragged to a new place in the list; drops land between rows (the
    // model takes them only as a whole), with a line where the block will go.
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    connect(this, &CQVTListView::orderChanged, this,
            [this] { m_model->setReorderEnabled(isInChannelOrder()); });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQVTListView::syncSelection);
    connect(&m_doc, &CQVTDoc::changed, this, &CQVTListView::onDocChanged);
    connect(&m_doc, &CQVTDoc::reset, this, [this] { fillProgList(kFilterAll, kFilterAll); });
}

void CQVTListView::onDocChanged(const DocChange &change)
{
    refillList();
    // After an undo or redo the rows the step touched are chosen again, where the view
    // shows them; after a command the selection it acted on is spent.
    if (change.replay)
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
    QItemSelection selection;
    int first = -1;
    const int columns = m_model->columnCount();
    // One range per run of rows: a moved block is one range, however long, which keeps
    // painting and the selection sync cheap.
    const int rows = m_model->rowCount();
    for (int r = 0; r < rows; ++r) {
        if (!wanted[m_model->progKey(r)])
            continue;
        if (first < 0)
            first = r;
        int last = r;
        while (last + 1 < rows && wanted[m_model->progKey(last + 1)])
            ++last;
        selection.append(QItemSelectionRange(m_model->index(r, 0),
                                             m_model->index(last, columns - 1)));
        r = last;
    }
    if (first < 0)
        return;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(m_model->index(first, 0), QItemSelectionModel::NoUpdate);
    scrollTo(m_model->index(first, 0));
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

int CQVTListView::fillProgList(uint32_t satId, uint32_t tpId)
{
    m_model->fill(m_doc.editState().u8ProgTypeMask, satId, tpId);
    // A reset drops the view's selection without a selectionChanged signal; the rows the
    // commands would act on are gone, so the shared selection goes too.
    m_doc.editState().clearSelection();
    emit selectionSynced();
    if (m_filterBar)
        m_filterBar->OnUpdateCounts();
    return 1;
}

void CQVTListView::refillList()
{
    const EditState &es = m_doc.editState();
    fillProgList(es.u32FilterSatId, es.u32FilterTpId);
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
    EditState &es = m_doc.editState();
    es.clearSelection();
    const std::vector<int> rows = selectedRowNumbers();
    for (const int row : rows) {
        if (es.u32SelProgCount >= static_cast<uint32_t>(kMaxSelProg))
            break;
        es.u32SelProgKeys[es.u32SelProgCount++] = m_model->progKey(row);
    }
    emit selectionSynced();
}

void CQVTListView::rightClickRow(int row, const QPoint &globalPos)
{
    EditState &es = m_doc.editState();
    if (row >= 0 && row < m_model->rowCount()) {
        es.u32CurIndex = m_model->progKey(row);
        if (es.u32SelProgCount == 0) {
            const QModelIndex index = m_model->index(row, 0);
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                         | QItemSelectionModel::Rows);
        }
    } else {
        es.u32CurIndex = kNoProgram;
    }
    std::unique_ptr<QMenu> menu = buildContextMenu();
    m_menuRunner(*menu, globalPos + QPoint(kMenuOffsetX, 0));
}

std::unique_ptr<QMenu> CQVTListView::buildContextMenu()
{
    emit menuAboutToOpen();
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("programMenu"));
    menu->addActions(m_menuActions);
    return menu;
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
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // A small label with the count follows the pointer instead of a picture of the rows.
    const QString label = count == 1 ? tr("1 program") : tr("%1 programs").arg(count);
    const QFontMetrics metrics(font());
    QPixmap picture(metrics.horizontalAdvance(label) + 12, metrics.height() + 6);
    picture.fill(palette().color(QPalette::Highlight));
    {
        QPainter painter(&picture);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(picture.rect(), Qt::AlignCenter, label);
    }
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(-12, -12));
    // The move itself happened in the drop (a command through the document); nothing is
    // removed here, whatever the drag reports.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}
