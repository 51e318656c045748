#include "CQVTTreeView.h"

#include "CQVTListView.h"
#include "CellDelegate.h"

#include "db/queries.h"
#include "doc/CQVTDoc.h"
#include "text/gbk.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

QString satLabel(const SatRecord &sat)
{
    return gbk::decodeField(sat.acName);
}

QString tpItemLabel(unsigned position, const TpRecord &tp)
{
    return gbk::decode(formatTpLabel(position, tp));
}

// What a transponder item shows: frequency, polarization and symbol rate first, then the
// name, so the pane's width shows what tells transponders apart. The full label stays the
// item's text (its tooltip and what assistive tools read).
constexpr int kShownLabelRole = CQVTTreeView::ShownLabelRole;

QString tpShownLabel(const TpRecord &tp)
{
    const char pol[] = {'V', 'H', 'L', 'R'};
    const QString polText = tp.u8Pol < 4 ? QString(QLatin1Char(pol[tp.u8Pol]))
                                         : QStringLiteral("?");
    const QString name = gbk::decodeField(tp.acName).trimmed();
    QString shown = QStringLiteral("%1 %2 %3").arg(tp.u16Freq).arg(polText).arg(tp.u16SymbolRate);
    if (!name.isEmpty())
        shown += QStringLiteral("  ") + name;
    return shown;
}

void setTpItemLabel(QTreeWidgetItem *item, unsigned position, const TpRecord &tp)
{
    const QString label = tpItemLabel(position, tp);
    if (item->text(0) == label)
        return;
    item->setText(0, label);
    item->setToolTip(0, label);
    item->setData(0, kShownLabelRole, tpShownLabel(tp));
}

// Draws an item's shown label where it has one, elided where the width cuts it.
class ShownLabelDelegate : public CellDelegate
{
public:
    using CellDelegate::CellDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        CellDelegate::initStyleOption(option, index);
        const QVariant shown = index.data(kShownLabelRole);
        if (shown.isValid())
            option->text = shown.toString();
    }
};

int kindSlot(CQVTTreeView::ItemKind kind)
{
    return static_cast<int>(kind);
}

// One drag of a tree item: which tree, which record.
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
    : QTreeWidget(parent)
    , m_doc(doc)
{
    setObjectName(QStringLiteral("treeView"));
    setAccessibleName(tr("Satellites and transponders"));
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    // The column spans the pane: items show their key facts first and the style cuts the
    // rest at the pane's edge (the tooltip has the whole label); a click right of a label
    // still hits its row.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new ShownLabelDelegate(this));
    connect(&m_doc, &CQVTDoc::changed, this, &CQVTTreeView::onDocChanged);
    connect(&m_doc, &CQVTDoc::reset, this, &CQVTTreeView::onDocReset);

    // Satellites and transponders are dragged to a new place; the tree draws its own drop
    // line where the item will go, which is not always at the row under the pointer.
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
}

CQVTTreeView::~CQVTTreeView() = default;

int CQVTTreeView::nodeCount() const
{
    return m_nodesInUse;
}

void CQVTTreeView::buildItems(int nSat, int nTp)
{
    const UserDb &db = m_doc.db();
    // Build the whole subtree before it joins the widget: items that are not yet in a
    // tree cost no model signals, so 2600 items arrive in one insertion.
    //: The tree's root: every satellite, and the list of all programs
    auto *root = new QTreeWidgetItem(QStringList{tr("All Service")});
    for (auto &node : m_nodes) {
        node.sat = ItemRef{};
        node.tps.clear();
    }
    // One pass over the transponders sorts them under their satellites.
    for (int t = 0; t < nTp; ++t) {
        const TpRecord &tp = db.tps[static_cast<std::size_t>(t)];
        if (tp.u16SatIndex < nSat)
            m_nodes[tp.u16SatIndex].tps.push_back(ItemRef{nullptr, tp.u16TpIndex});
    }
    for (int i = 0; i < nSat; ++i) {
        const SatRecord &sat = db.sats[static_cast<std::size_t>(i)];
        auto *satItem = new QTreeWidgetItem(QStringList{satLabel(sat)});
        SatNode &node = m_nodes[static_cast<std::size_t>(i)];
        node.sat = ItemRef{satItem, static_cast<uint32_t>(i)};
        QList<QTreeWidgetItem *> tpItems;
        tpItems.reserve(static_cast<qsizetype>(node.tps.size()));
        unsigned k = 0;
        for (int t = 0; t < nTp && k < node.tps.size(); ++t) {
            const TpRecord &tp = db.tps[static_cast<std::size_t>(t)];
            if (tp.u16SatIndex != i)
                continue;
            auto *tpItem = new QTreeWidgetItem;
            setTpItemLabel(tpItem, k, tp);
            node.tps[k++].item = tpItem;
            tpItems.append(tpItem);
        }
        satItem->addChildren(tpItems);
        root->addChild(satItem);
    }
    m_nodesInUse = nSat;

    setUpdatesEnabled(false);
    m_building = true;
    clear();
    addTopLevelItem(root);
    m_root = root;
    root->setExpanded(true);
    m_building = false;
    setUpdatesEnabled(true);
}

int CQVTTreeView::rebuildTree(uint32_t nSat, uint32_t nTp)
{
    if (nSat > static_cast<uint32_t>(kMaxSat) || nTp > static_cast<uint32_t>(kMaxTp))
        return 0;
    buildItems(static_cast<int>(nSat), static_cast<int>(nTp));
    doItemsLayout();
    EditState &es = m_doc.editState();
    es.u32FilterSatId = kFilterAll;
    es.u32FilterTpId = kFilterAll;
    return 1;
}

void CQVTTreeView::rebuildKeepingState()
{
    const UserDb &db = m_doc.db();
    QSet<QString> open;
    for (int i = 0; i < nodeCount(); ++i) {
        const QTreeWidgetItem *item = m_nodes[static_cast<std::size_t>(i)].sat.item;
        if (item && item->isExpanded())
            open.insert(item->text(0));
    }
    const int hScroll = horizontalScrollBar()->value();
    buildItems(std::clamp(db.counts.iNumNet, 0, kMaxSat), std::clamp(db.counts.iNumTp, 0, kMaxTp));
    if (!open.isEmpty()) {
        m_building = true;
        for (int i = 0; i < nodeCount(); ++i) {
            QTreeWidgetItem *item = m_nodes[static_cast<std::size_t>(i)].sat.item;
            if (open.contains(item->text(0)))
                item->setExpanded(true);
        }
        m_building = false;
    }
    doItemsLayout();
    horizontalScrollBar()->setValue(hScroll);
}

void CQVTTreeView::relabelSat(int sat)
{
    const UserDb &db = m_doc.db();
    SatNode &node = m_nodes[static_cast<std::size_t>(sat)];
    // Labels show positions, which the move dialog asks for: keep them true.
    unsigned k = 0;
    for (int t = 0; t < db.counts.iNumTp && k < node.tps.size(); ++t) {
        const TpRecord &tp = db.tps[static_cast<std::size_t>(t)];
        if (tp.u16SatIndex != sat)
            continue;
        setTpItemLabel(node.tps[k].item, k, tp);
        ++k;
    }
}

void CQVTTreeView::syncTransponders(bool relabelAll, int relabelSatRow)
{
    const UserDb &db = m_doc.db();
    const int nSat = nodeCount();
    std::array<std::vector<uint32_t>, kMaxSat> ids;
    for (int t = 0; t < std::clamp(db.counts.iNumTp, 0, kMaxTp); ++t) {
        const TpRecord &tp = db.tps[static_cast<std::size_t>(t)];
        if (tp.u16SatIndex < nSat)
            ids[tp.u16SatIndex].push_back(tp.u16TpIndex);
    }
    std::vector<int> changed;
    for (int s = 0; s < nSat; ++s) {
        const SatNode &node = m_nodes[static_cast<std::size_t>(s)];
        const std::vector<uint32_t> &want = ids[static_cast<std::size_t>(s)];
        bool same = want.size() == node.tps.size();
        for (std::size_t k = 0; same && k < want.size(); ++k)
            same = node.tps[k].id == want[k];
        if (!same)
            changed.push_back(s);
        else if (relabelAll || s == relabelSatRow)
            relabelSat(s);
    }
    if (changed.empty())
        return;

    // Items of transponders that stay are kept, also when they go to another satellite,
    // so what the user had chosen stays chosen; the others go, and new ones come, in table
    // order.
    QTreeWidgetItem *current = currentItem();
    const bool currentIsTp = itemKind(current) == ItemKind::Transponder;
    std::vector<ItemRef> pool;
    for (const int s : changed) {
        SatNode &node = m_nodes[static_cast<std::size_t>(s)];
        node.sat.item->takeChildren();
        pool.insert(pool.end(), node.tps.begin(), node.tps.end());
        node.tps.clear();
    }
    for (const int s : changed) {
        SatNode &node = m_nodes[static_cast<std::size_t>(s)];
        QList<QTreeWidgetItem *> items;
        for (const uint32_t id : ids[static_cast<std::size_t>(s)]) {
            auto it = std::find_if(pool.begin(), pool.end(),
                                   [id](const ItemRef &r) { return r.id == id && r.item; });
            QTreeWidgetItem *item =
                it != pool.end() ? std::exchange(it->item, nullptr) : new QTreeWidgetItem;
            node.tps.push_back(ItemRef{item, id});
            items.append(item);
        }
        node.sat.item->addChildren(items);
        relabelSat(s);
    }
    for (const ItemRef &r : pool) {
        if (r.item == current)
            current = nullptr;
        delete r.item;
    }
    // Taking the items out moved the current item to a satellite; a transponder that
    // stays keeps it.
    if (currentIsTp && current)
        setCurrentItem(current);
}

void CQVTTreeView::onDocReset()
{
    const UserDb &db = m_doc.db();
    rebuildTree(static_cast<uint32_t>(std::clamp(db.counts.iNumNet, 0, kMaxSat)),
                static_cast<uint32_t>(std::clamp(db.counts.iNumTp, 0, kMaxTp)));
}

void CQVTTreeView::onDocChanged(const DocChange &change)
{
    const unsigned tables = change.change.tables;
    const UserDb &db = m_doc.db();
    if (tables & cmd::kSats) {
        const bool sameSats = db.counts.iNumNet == nodeCount() && !(tables & cmd::kTps);
        if (sameSats) {
            // Only names and settings changed: relabel.
            for (int i = 0; i < nodeCount(); ++i) {
                QTreeWidgetItem *item = m_nodes[static_cast<std::size_t>(i)].sat.item;
                const QString label = satLabel(db.sats[static_cast<std::size_t>(i)]);
                if (item->text(0) != label)
                    item->setText(0, label);
            }
        } else {
            rebuildKeepingState();
        }
    } else if (tables & cmd::kTps) {
        syncTransponders(change.replay, change.change.satRow);
    }
    showChanged(change);
}

void CQVTTreeView::showChanged(const DocChange &change)
{
    const cmd::Change &c = change.change;
    // The record the command worked on comes into sight: a new or moved transponder under
    // its open satellite, a new or moved satellite.
    QTreeWidgetItem *worked = nullptr;
    if (c.tpIndex >= 0 && c.satRow >= 0 && c.satRow < nodeCount()) {
        const SatNode &node = m_nodes[static_cast<std::size_t>(c.satRow)];
        for (const ItemRef &r : node.tps) {
            if (r.id == static_cast<uint32_t>(c.tpIndex))
                worked = r.item;
        }
        if (worked && !change.undo)
            node.sat.item->setExpanded(true);
    } else if (c.satRow >= 0 && c.satRow < nodeCount()) {
        worked = m_nodes[static_cast<std::size_t>(c.satRow)].sat.item;
    }
    if (c.filterChanged || (c.tables & cmd::kSats) || !currentItem())
        selectFilterItem();
    if (worked && !change.undo) {
        // A move leaves the moved record chosen, as the user sees it land.
        if (c.focusRecord)
            setCurrentItem(worked);
        scrollToItem(worked);
    }
}

void CQVTTreeView::selectFilterItem()
{
    const EditState &es = m_doc.editState();
    QTreeWidgetItem *item = m_root;
    if (es.u32FilterTpId != kFilterAll) {
        for (int s = 0; s < nodeCount() && item == m_root; ++s) {
            for (const ItemRef &r : m_nodes[static_cast<std::size_t>(s)].tps) {
                if (r.id == es.u32FilterTpId)
                    item = r.item;
            }
        }
    } else if (es.u32FilterSatId != kFilterAll
               && es.u32FilterSatId < static_cast<uint32_t>(nodeCount())) {
        item = m_nodes[es.u32FilterSatId].sat.item;
    }
    if (!item)
        return;
    if (item->parent() && !item->parent()->isExpanded())
        item->parent()->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
}

QTreeWidgetItem *CQVTTreeView::satItem(int sat) const
{
    if (sat < 0 || sat >= nodeCount())
        return nullptr;
    return m_nodes[static_cast<std::size_t>(sat)].sat.item;
}

QTreeWidgetItem *CQVTTreeView::tpItem(int sat, int pos) const
{
    if (sat < 0 || sat >= nodeCount())
        return nullptr;
    const SatNode &node = m_nodes[static_cast<std::size_t>(sat)];
    if (pos < 0 || pos >= static_cast<int>(node.tps.size()))
        return nullptr;
    return node.tps[static_cast<std::size_t>(pos)].item;
}

int CQVTTreeView::tpItemCount(int sat) const
{
    if (sat < 0 || sat >= nodeCount())
        return 0;
    return static_cast<int>(m_nodes[static_cast<std::size_t>(sat)].tps.size());
}

int CQVTTreeView::tpId(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    const int s = findSatNode(item->parent());
    if (s < 0)
        return -1;
    for (const ItemRef &r : m_nodes[static_cast<std::size_t>(s)].tps) {
        if (r.item == item)
            return static_cast<int>(r.id);
    }
    return -1;
}

int CQVTTreeView::findSatNode(const QTreeWidgetItem *item) const
{
    if (!item || item->parent() != m_root || !m_root)
        return -1;
    const int row = m_root->indexOfChild(const_cast<QTreeWidgetItem *>(item));
    if (row < 0 || row >= nodeCount() || m_nodes[static_cast<std::size_t>(row)].sat.item != item)
        return -1;
    return row;
}

int CQVTTreeView::selectedSat() const
{
    QTreeWidgetItem *item = currentItem();
    if (!item || !item->isSelected())
        return -1;
    return findSatNode(item);
}

bool CQVTTreeView::selectedTp(int *sat, int *pos, int *tpIndex) const
{
    QTreeWidgetItem *selected = currentItem();
    if (!selected || !selected->isSelected())
        return false;
    const int s = findSatNode(selected->parent());
    if (s < 0)
        return false;
    const SatNode &node = m_nodes[static_cast<std::size_t>(s)];
    for (std::size_t k = 0; k < node.tps.size(); ++k) {
        if (node.tps[k].item != selected)
            continue;
        if (sat)
            *sat = s;
        if (pos)
            *pos = static_cast<int>(k);
        if (tpIndex)
            *tpIndex = static_cast<int>(node.tps[k].id);
        return true;
    }
    return false;
}

CQVTTreeView::ItemKind CQVTTreeView::itemKind(const QTreeWidgetItem *item) const
{
    if (!item)
        return ItemKind::None;
    if (item == m_root)
        return ItemKind::Root;
    if (findSatNode(item) >= 0)
        return ItemKind::Satellite;
    return tpId(item) >= 0 ? ItemKind::Transponder : ItemKind::None;
}

CQVTTreeView::ItemKind CQVTTreeView::clickItem(QTreeWidgetItem *item)
{
    if (item) {
        setCurrentItem(item);
    } else {
        setCurrentItem(nullptr);
        clearSelection();
    }
    EditState &es = m_doc.editState();
    const ItemKind kind = itemKind(item);
    switch (kind) {
    case ItemKind::Root:
        es.u32FilterSatId = kFilterAll;
        es.u32FilterTpId = kFilterAll;
        break;
    case ItemKind::Satellite:
        es.u32FilterSatId = static_cast<uint32_t>(findSatNode(item));
        es.u32FilterTpId = kFilterAll;
        break;
    case ItemKind::Transponder:
        es.u32FilterSatId = kFilterAll;
        es.u32FilterTpId = static_cast<uint32_t>(tpId(item));
        break;
    case ItemKind::None:
        // Empty space: the filter and the list stay as they were.
        return kind;
    }
    refillList();
    return kind;
}

void CQVTTreeView::rightClickItem(QTreeWidgetItem *item, const QPoint &globalPos)
{
    const ItemKind kind = clickItem(item);
    std::unique_ptr<QMenu> menu = buildContextMenu(kind);
    if (menu)
        m_menuRunner(*menu, globalPos + QPoint(kMenuOffsetX, 0));
}

void CQVTTreeView::refillList()
{
    if (!m_list)
        return;
    const EditState &es = m_doc.editState();
    m_list->fillProgList(es.u32FilterSatId, es.u32FilterTpId);
}

void CQVTTreeView::setContextMenuActions(ItemKind kind, const QList<QAction *> &actions)
{
    m_menuActions[static_cast<std::size_t>(kindSlot(kind))] = actions;
}

QList<QAction *> CQVTTreeView::contextMenuActions(ItemKind kind) const
{
    return m_menuActions[static_cast<std::size_t>(kindSlot(kind))];
}

std::unique_ptr<QMenu> CQVTTreeView::buildContextMenu(ItemKind kind)
{
    const QList<QAction *> &actions = m_menuActions[static_cast<std::size_t>(kindSlot(kind))];
    if (kind == ItemKind::None || actions.isEmpty())
        return nullptr;
    emit menuAboutToOpen(kind);
    return makeContextMenu(this,
                           kind == ItemKind::Satellite ? QStringLiteral("satelliteMenu")
                           : kind == ItemKind::Root    ? QStringLiteral("rootMenu")
                                                       : QStringLiteral("transponderMenu"),
                           actions);
}

QTreeWidgetItem *CQVTTreeView::itemOnRow(const QPoint &viewportPos) const
{
    // Hit-test inside the first column at the point's height, so a click on the indent,
    // the expand arrow or right of the label finds the row's item.
    const int left = header()->sectionViewportPosition(0);
    const int right = left + std::max(1, header()->sectionSize(0)) - 1;
    const QPoint inColumn(std::clamp(viewportPos.x(), left, right), viewportPos.y());
    return itemFromIndex(indexAt(inColumn));
}

void CQVTTreeView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        QTreeWidgetItem *item = itemOnRow(pos);
        // The base class expands or collapses when the arrow was hit.
        QTreeWidget::mousePressEvent(event);
        clickItem(item);
        return;
    }
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        rightClickItem(itemOnRow(pos), event->globalPosition().toPoint());
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CQVTTreeView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentItem()) {
        clickItem(currentItem());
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
    QTreeWidget::keyPressEvent(event);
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
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    scrollToItem(item);
    const QRect rect = visualItemRect(item);
    rightClickItem(item, viewport()->mapToGlobal(QPoint(rect.left(), rect.center().y())));
}

QMimeData *CQVTTreeView::dragData(const QTreeWidgetItem *item) const
{
    const ItemKind kind = itemKind(item);
    if (kind == ItemKind::Satellite)
        return new TreeItemMimeData(this, kind, findSatNode(item));
    if (kind == ItemKind::Transponder)
        return new TreeItemMimeData(this, kind, tpId(item));
    return nullptr;
}

QRect CQVTTreeView::satBlockRect(int sat) const
{
    const SatNode &node = m_nodes[static_cast<std::size_t>(sat)];
    QRect rect = visualItemRect(node.sat.item);
    if (node.sat.item->isExpanded() && !node.tps.empty())
        rect = rect.united(visualItemRect(node.tps.back().item));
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
    QTreeWidgetItem *item = itemOnRow(viewportPos);
    const QRect rect = item ? visualItemRect(item) : QRect();
    const bool upper = item && viewportPos.y() < rect.center().y();
    const ItemKind under = itemKind(item);
    const int nSat = nodeCount();

    if (own->kind == ItemKind::Satellite) {
        if (own->from < 0 || own->from >= nSat)
            return place;
        int gap = -1;
        if (under == ItemKind::Root) {
            gap = 0;
        } else if (under == ItemKind::Satellite) {
            const int s = findSatNode(item);
            gap = upper ? s : s + 1;
        } else if (under == ItemKind::Transponder) {
            gap = findSatNode(item->parent()) + 1;
        } else if (!item) {
            gap = nSat; // the empty space below the last row
        }
        if (gap < 0)
            return place;
        place.kind = ItemKind::Satellite;
        place.from = own->from;
        place.gap = gap;
        if (nSat == 0)
            return place;
        place.line = gap < nSat ? lineAt(visualItemRect(satItem(gap)).top())
                                : lineAt(satBlockRect(nSat - 1).bottom() + 1);
        return place;
    }

    if (own->kind == ItemKind::Transponder) {
        int sat = -1;
        int gap = -1;
        if (under == ItemKind::Satellite) {
            sat = findSatNode(item);
            gap = 0;
        } else if (under == ItemKind::Transponder) {
            sat = findSatNode(item->parent());
            const auto &tps = m_nodes[static_cast<std::size_t>(sat)].tps;
            for (std::size_t k = 0; k < tps.size(); ++k) {
                if (tps[k].item == item)
                    gap = static_cast<int>(k) + (upper ? 0 : 1);
            }
        }
        place.kind = ItemKind::Transponder;
        place.from = own->from;
        place.sat = sat;
        place.gap = gap;
        if (sat < 0 || gap < 0)
            return place;
        const auto &tps = m_nodes[static_cast<std::size_t>(sat)].tps;
        if (gap < static_cast<int>(tps.size()) && satItem(sat)->isExpanded())
            place.line = lineAt(visualItemRect(tps[static_cast<std::size_t>(gap)].item).top());
        else
            place.line = lineAt((gap == 0 ? visualItemRect(satItem(sat))
                                          : satBlockRect(sat)).bottom() + 1);
        return place;
    }
    return place;
}

void CQVTTreeView::startDrag(Qt::DropActions)
{
    QTreeWidgetItem *item = currentItem();
    QMimeData *data = dragData(item);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // The move is a command the drop ran through the document; the tree's own item move
    // and removal must not happen, so the drag's result is not acted on here.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

void CQVTTreeView::dragEnterEvent(QDragEnterEvent *event)
{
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
    QTreeWidget::paintEvent(event);
    if (m_dropLine.isNull() || state() != DraggingState)
        return;
    QPainter painter(viewport());
    painter.fillRect(m_dropLine, palette().color(QPalette::Highlight));
}
