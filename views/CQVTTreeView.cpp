#include "CQVTTreeView.h"

#include "CellDelegate.h"
#include "DragLabel.h"

#include "doc/CQVTDoc.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

// Draws a row's shown label where it has one, elided where the width cuts it.
class ShownLabelDelegate : public CellDelegate
{
public:
    using CellDelegate::CellDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        CellDelegate::initStyleOption(option, index);
        const QVariant shown = index.data(CQVTTreeView::ShownLabelRole);
        if (shown.isValid())
            option->text = shown.toString();
    }
};

std::size_t kindSlot(CQVTTreeView::ItemKind kind)
{
    return static_cast<std::size_t>(kind);
}

// One drag of a tree row: which tree, which record.
class TreeItemMimeData : public QMimeData
{
public:
    static QString mimeType() { return QStringLiteral("application/x-velorin-tree-item"); }

    TreeItemMimeData(const CQVTTreeView *tree, CQVTTreeView::ItemKind kind, int from)
        : tree(tree)
        , kind(kind)
        , from(from)
    {
        setData(mimeType(), QByteArray::number(from));
    }
    const CQVTTreeView *tree;
    CQVTTreeView::ItemKind kind;
    int from;
};

} // namespace

CQVTTreeView::CQVTTreeView(CQVTDoc &doc, QWidget *parent)
    : QTreeView(parent)
    , m_doc(doc)
    , m_model(new SatTreeModel(doc.db(), this))
{
    setObjectName(QStringLiteral("treeView"));
    setAccessibleName(tr("Satellites and transponders"));
    setModel(m_model);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    // The column spans the pane: rows show their key facts first and the style cuts the
    // rest at the pane's edge (the tooltip has the whole label); a click right of a label
    // still hits its row.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new ShownLabelDelegate(this));
    connect(&m_doc, &CQVTDoc::changed, this, &CQVTTreeView::onDocChanged);
    connect(&m_doc, &CQVTDoc::reset, this, &CQVTTreeView::onDocReset);
    connect(&m_doc.view(), &ViewState::changed, this, [this](unsigned aspects) {
        if (aspects & ViewState::Filter)
            followFilter();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CQVTTreeView::chosenChanged);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CQVTTreeView::chosenChanged);

    // Satellites and transponders are dragged to a new place; the tree draws its own drop
    // line where the record will go, which is not always at the row under the pointer.
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
}

CQVTTreeView::~CQVTTreeView() = default;

// ---- refills ------------------------------------------------------------------------------

int CQVTTreeView::rebuildTree(uint32_t nSat, uint32_t nTp)
{
    if (nSat > static_cast<uint32_t>(kMaxSat) || nTp > static_cast<uint32_t>(kMaxTp))
        return 0;
    m_model->reload(static_cast<int>(nSat), static_cast<int>(nTp));
    expand(rootItem());
    m_doc.view().showAll();
    return 1;
}

void CQVTTreeView::reloadKeepingOpen()
{
    QSet<QByteArray> open;
    for (int s = 0; s < m_model->satCount(); ++s) {
        if (isExpanded(satItem(s)))
            open.insert(m_model->shownSatName(s));
    }
    const int hScroll = horizontalScrollBar()->value();
    const UserDb &db = m_doc.db();
    m_model->reload(db.counts.iNumNet, db.counts.iNumTp);
    expand(rootItem());
    for (int s = 0; s < m_model->satCount() && !open.isEmpty(); ++s) {
        if (open.contains(m_model->shownSatName(s)))
            expand(satItem(s));
    }
    horizontalScrollBar()->setValue(hScroll);
}

void CQVTTreeView::onDocReset()
{
    // The document set the view to every program; the list follows the reset itself.
    const UserDb &db = m_doc.db();
    m_model->reload(std::clamp(db.counts.iNumNet, 0, kMaxSat),
                    std::clamp(db.counts.iNumTp, 0, kMaxTp));
    expand(rootItem());
}

void CQVTTreeView::onDocChanged(const DocChange &change)
{
    const unsigned tables = change.change.tables;
    const UserDb &db = m_doc.db();
    if (tables & cmd::kSats) {
        // Satellites that stay in their rows (names and settings changed) are patched;
        // added, removed or moved ones are read again.
        if (db.counts.iNumNet == m_model->satCount() && !(tables & cmd::kTps))
            m_model->update();
        else
            reloadKeepingOpen();
    } else if (tables & cmd::kTps) {
        // A chosen transponder stays chosen, also when it went to another satellite.
        int chosenTp = -1;
        if (itemKind(currentIndex()) == ItemKind::Transponder)
            chosenTp = m_model->tpId(currentIndex());
        m_model->update();
        if (chosenTp >= 0) {
            const QModelIndex item = m_model->tpItemById(chosenTp);
            if (item.isValid() && item != currentIndex())
                setCurrentIndex(item);
        }
    }
    showChanged(change);
}

void CQVTTreeView::showChanged(const DocChange &change)
{
    const cmd::Change &c = change.change;
    // The record the command worked on comes into sight: a new or moved transponder under
    // its open satellite, a new or moved satellite.
    QModelIndex worked;
    if (c.tpIndex >= 0 && c.satRow >= 0 && c.satRow < m_model->satCount()) {
        const QModelIndex tp = m_model->tpItemById(c.tpIndex);
        if (m_model->satRow(tp) == c.satRow)
            worked = tp;
        if (worked.isValid() && !change.undo)
            expand(satItem(c.satRow));
    } else if (c.satRow >= 0 && c.satRow < m_model->satCount()) {
        worked = satItem(c.satRow);
    }
    if (c.filterChanged || (c.tables & cmd::kSats) || !currentIndex().isValid())
        selectFilterItem();
    if (worked.isValid() && !change.undo) {
        // A move leaves the moved record chosen, as the user sees it land.
        if (c.focusRecord)
            setCurrentIndex(worked);
        scrollTo(worked);
    }
}

QModelIndex CQVTTreeView::filterItem() const
{
    const ViewState &view = m_doc.view();
    if (view.filterTp() != kFilterAll) {
        const QModelIndex tp = m_model->tpItemById(static_cast<int>(view.filterTp()));
        if (tp.isValid())
            return tp;
    } else if (view.filterSat() != kFilterAll
               && view.filterSat() < static_cast<uint32_t>(m_model->satCount())) {
        return satItem(static_cast<int>(view.filterSat()));
    }
    return rootItem();
}

void CQVTTreeView::followFilter()
{
    // A click here wrote the filter of the row it chose; a filter written elsewhere chooses
    // its row. No row chosen stands for every program as the root does.
    const QModelIndex item = filterItem();
    if (item == currentIndex() || (!currentIndex().isValid() && item == rootItem()))
        return;
    selectFilterItem();
}

void CQVTTreeView::selectFilterItem()
{
    const QModelIndex item = filterItem();
    if (!item.isValid())
        return;
    if (item.parent().isValid() && !isExpanded(item.parent()))
        expand(item.parent());
    setCurrentIndex(item);
    scrollTo(item);
}

// ---- rows and records ---------------------------------------------------------------------

QModelIndex CQVTTreeView::selectedItem() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return {};
    return current;
}

int CQVTTreeView::selectedSat() const
{
    const QModelIndex item = selectedItem();
    return itemKind(item) == ItemKind::Satellite ? item.row() : -1;
}

int CQVTTreeView::selectedTp(int *sat) const
{
    const QModelIndex item = selectedItem();
    if (itemKind(item) != ItemKind::Transponder)
        return -1;
    if (sat)
        *sat = m_model->satRow(item);
    return m_model->tpId(item);
}

// ---- what a user does ---------------------------------------------------------------------

CQVTTreeView::ItemKind CQVTTreeView::clickItem(const QModelIndex &item)
{
    makeCurrent(item);
    const ItemKind kind = itemKind(item);
    switch (kind) {
    case ItemKind::Root:
        m_doc.view().showAll();
        break;
    case ItemKind::Satellite:
        m_doc.view().showSatellite(static_cast<uint32_t>(item.row()));
        break;
    case ItemKind::Transponder:
        m_doc.view().showTransponder(static_cast<uint32_t>(m_model->tpId(item)));
        break;
    case ItemKind::None:
        // Empty space: the filter and the list stay as they were.
        break;
    }
    return kind;
}

void CQVTTreeView::makeCurrent(const QModelIndex &item)
{
    if (item.isValid()) {
        setCurrentIndex(item);
    } else {
        setCurrentIndex(QModelIndex());
        clearSelection();
    }
}

void CQVTTreeView::rightClickItem(const QModelIndex &item, const QPoint &globalPos)
{
    const ItemKind kind = clickItem(item);
    std::unique_ptr<QMenu> menu = buildContextMenu(kind);
    if (menu)
        m_menuRunner(*menu, globalPos + QPoint(kMenuOffsetX, 0));
}

bool CQVTTreeView::showSatellite(int sat)
{
    const QModelIndex item = satItem(sat);
    if (!item.isValid())
        return false;
    clickItem(item);
    scrollTo(item);
    return true;
}

bool CQVTTreeView::showTransponder(int tpIndex)
{
    const QModelIndex item = m_model->tpItemById(tpIndex);
    if (!item.isValid())
        return false;
    expand(item.parent());
    clickItem(item);
    scrollTo(item);
    return true;
}

// ---- the context menu ---------------------------------------------------------------------

void CQVTTreeView::setContextMenuActions(ItemKind kind, const QList<QAction *> &actions)
{
    m_menuActions[kindSlot(kind)] = actions;
}

QList<QAction *> CQVTTreeView::contextMenuActions(ItemKind kind) const
{
    return m_menuActions[kindSlot(kind)];
}

std::unique_ptr<QMenu> CQVTTreeView::buildContextMenu(ItemKind kind)
{
    const QList<QAction *> &actions = m_menuActions[kindSlot(kind)];
    if (kind == ItemKind::None || actions.isEmpty())
        return nullptr;
    emit menuAboutToOpen(kind);
    return makeContextMenu(this,
                           kind == ItemKind::Satellite ? QStringLiteral("satelliteMenu")
                           : kind == ItemKind::Root    ? QStringLiteral("rootMenu")
                                                       : QStringLiteral("transponderMenu"),
                           actions);
}

// ---- mouse and keys -----------------------------------------------------------------------

QModelIndex CQVTTreeView::itemOnRow(const QPoint &viewportPos) const
{
    // Hit-test inside the first column at the point's height, so a click on the indent,
    // the expand arrow or right of the label finds the row.
    const int left = header()->sectionViewportPosition(0);
    const int right = left + std::max(1, header()->sectionSize(0)) - 1;
    const QPoint inColumn(std::clamp(viewportPos.x(), left, right), viewportPos.y());
    return indexAt(inColumn);
}

void CQVTTreeView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const QPersistentModelIndex item = itemOnRow(pos);
        // The base class expands or collapses when the arrow was hit.
        QTreeView::mousePressEvent(event);
        clickItem(item);
        return;
    }
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        rightClickItem(itemOnRow(pos), event->globalPosition().toPoint());
        return;
    }
    QTreeView::mousePressEvent(event);
}

void CQVTTreeView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentIndex().isValid()) {
        clickItem(currentIndex());
        event->accept();
        return;
    }
    if (key == Qt::Key_Menu) {
        // Some platforms send the Menu key only as a key; others send a context-menu event
        // first, which has opened the menu already.
        if (!std::exchange(m_menuKeyHandled, false))
            openMenuForCurrent();
        event->accept();
        return;
    }
    if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openMenuForCurrent();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void CQVTTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // A mouse right click was handled at the press; the Menu key arrives here.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        m_menuKeyHandled = true;
        openMenuForCurrent();
    }
}

void CQVTTreeView::openMenuForCurrent()
{
    const QModelIndex item = currentIndex();
    if (!item.isValid())
        return;
    scrollTo(item);
    const QRect rect = visualRect(item);
    rightClickItem(item, viewport()->mapToGlobal(QPoint(rect.left(), rect.center().y())));
}

// ---- dragging rows to a new place ---------------------------------------------------------

QMimeData *CQVTTreeView::dragData(const QModelIndex &item) const
{
    const ItemKind kind = itemKind(item);
    if (kind == ItemKind::Satellite)
        return new TreeItemMimeData(this, kind, item.row());
    if (kind == ItemKind::Transponder)
        return new TreeItemMimeData(this, kind, m_model->tpId(item));
    return nullptr;
}

QRect CQVTTreeView::satBlockRect(int sat) const
{
    const QModelIndex satIndex = satItem(sat);
    QRect rect = visualRect(satIndex);
    const int count = m_model->tpCount(sat);
    if (isExpanded(satIndex) && count > 0)
        rect = rect.united(visualRect(tpItem(sat, count - 1)));
    return rect;
}

CQVTTreeView::DropPlace CQVTTreeView::dropPlace(const QMimeData *data,
                                                const QPoint &viewportPos) const
{
    DropPlace place;
    const auto *own = dynamic_cast<const TreeItemMimeData *>(data);
    if (!own || own->tree != this)
        return place;
    const int width = viewport()->width();
    auto lineAt = [width](int y) { return QRect(0, y - 1, width, 2); };
    const QModelIndex item = itemOnRow(viewportPos);
    const QRect rect = item.isValid() ? visualRect(item) : QRect();
    const bool upper = item.isValid() && viewportPos.y() < rect.center().y();
    const ItemKind under = itemKind(item);
    const int nSat = m_model->satCount();

    // The gap the drop goes into: before satellite row `gap`, or before the transponder
    // at place `gap` of satellite row `sat`.
    int gap = -1;
    if (own->kind == ItemKind::Satellite) {
        if (own->from < 0 || own->from >= nSat)
            return place;
        if (under == ItemKind::Root)
            gap = 0;
        else if (under == ItemKind::Satellite)
            gap = upper ? item.row() : item.row() + 1;
        else if (under == ItemKind::Transponder)
            gap = m_model->satRow(item) + 1;
        else if (!item.isValid())
            gap = nSat; // the empty space below the last row
        if (gap < 0)
            return place;
        place.kind = ItemKind::Satellite;
        place.from = own->from;
        // Taking the satellite out first moves the later gaps up by one.
        place.to = gap <= own->from ? gap : gap - 1;
        if (nSat == 0)
            return place;
        place.line = gap < nSat ? lineAt(visualRect(satItem(gap)).top())
                                : lineAt(satBlockRect(nSat - 1).bottom() + 1);
        return place;
    }

    if (own->kind != ItemKind::Transponder)
        return place;
    const QModelIndex dragged = m_model->tpItemById(own->from);
    place.kind = ItemKind::Transponder;
    place.from = own->from;
    place.fromSat = m_model->satRow(dragged);
    if (under == ItemKind::Satellite) {
        place.sat = item.row();
        gap = 0;
    } else if (under == ItemKind::Transponder) {
        place.sat = m_model->satRow(item);
        gap = item.row() + (upper ? 0 : 1);
    }
    if (place.sat < 0 || gap < 0)
        return place;
    if (place.sat == place.fromSat)
        place.to = gap <= dragged.row() ? gap : gap - 1;
    const int count = m_model->tpCount(place.sat);
    if (gap < count && isExpanded(satItem(place.sat)))
        place.line = lineAt(visualRect(tpItem(place.sat, gap)).top());
    else
        place.line = lineAt((gap == 0 ? visualRect(satItem(place.sat))
                                      : satBlockRect(place.sat)).bottom() + 1);
    return place;
}

void CQVTTreeView::startDrag(Qt::DropActions)
{
    QMimeData *data = dragData(currentIndex());
    if (!data)
        return;
    // The move is a command the drop ran through the document; the rows follow the
    // document, so the drag's result is not acted on here.
    runLabelledDrag(this, data, currentIndex().data().toString(), Qt::MoveAction,
                    Qt::MoveAction);
}

bool CQVTTreeView::takeForeignDrop(QDropEvent *event, bool apply)
{
    if (dynamic_cast<const TreeItemMimeData *>(event->mimeData()) || !m_foreignDrop
        || !(event->possibleActions() & Qt::CopyAction)
        || !m_foreignDrop(event->mimeData(), apply)) {
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void CQVTTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    if (takeForeignDrop(event, false))
        return;
    if (!dynamic_cast<const TreeItemMimeData *>(event->mimeData())) {
        event->ignore();
        return;
    }
    setState(DraggingState);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CQVTTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (takeForeignDrop(event, false))
        return;
    const QPoint pos = event->position().toPoint();
    const DropPlace place = dropPlace(event->mimeData(), pos);
    const bool allowed = place.kind != ItemKind::None && m_dropHandler
                      && m_dropHandler(place, false);
    const QRect line = allowed ? place.line : QRect();
    if (line != m_dropLine) {
        m_dropLine = line;
        viewport()->update();
    }
    if (allowed) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
    // Near the top or bottom edge the tree scrolls, so far places can be reached.
    const int margin = autoScrollMargin();
    if (hasAutoScroll() && (pos.y() < margin || pos.y() > viewport()->height() - margin))
        startAutoScroll();
}

void CQVTTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    endDrag();
    event->accept();
}

void CQVTTreeView::dropEvent(QDropEvent *event)
{
    if (takeForeignDrop(event, true))
        return;
    const DropPlace place = dropPlace(event->mimeData(), event->position().toPoint());
    endDrag();
    if (place.kind != ItemKind::None && m_dropHandler && m_dropHandler(place, true)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CQVTTreeView::endDrag()
{
    stopAutoScroll();
    setState(NoState);
    if (!m_dropLine.isNull()) {
        m_dropLine = QRect();
        viewport()->update();
    }
}

void CQVTTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (m_dropLine.isNull() || state() != DraggingState)
        return;
    QPainter painter(viewport());
    painter.fillRect(m_dropLine, palette().color(QPalette::Highlight));
}
