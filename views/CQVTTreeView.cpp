#include "CQVTTreeView.h"

#include "CQVTListView.h"

#include "app/CQVTApp.h"
#include "db/queries.h"
#include "text/gbk.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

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

struct MenuEntry
{
    const char *text;
    CQVTTreeView::TreeCommand id;
    const char *objectName;
};

constexpr MenuEntry kSatMenu[] = {
    {"Add New Satallite", CQVTTreeView::AddSat, "actionAddSat"},
    {"Delete Satallite", CQVTTreeView::DeleteSat, "actionDeleteSat"},
    {"Edit Satellite", CQVTTreeView::EditSat, "actionEditSat"},
    {"Move Satellite", CQVTTreeView::MoveSat, "actionMoveSat"},
    {"Add New Tp to the satellite", CQVTTreeView::AddTp, "actionAddTpToSat"},
};

// The root offers the one command that needs no satellite, so an empty channel list can
// be filled from the tree.
constexpr MenuEntry kRootMenu[] = {
    {"Add New Satallite", CQVTTreeView::AddSat, "actionAddSat"},
};

constexpr MenuEntry kTpMenu[] = {
    {"Add New Tp", CQVTTreeView::AddTp, "actionAddTp"},
    {"Delete Tp", CQVTTreeView::DeleteTp, "actionDeleteTp"},
    {"Edit Tp", CQVTTreeView::EditTp, "actionEditTp"},
    {"Move Tp", CQVTTreeView::MoveTp, "actionMoveTp"},
};

} // namespace

CQVTTreeView::CQVTTreeView(CQVTApp &app, QWidget *parent)
    : QTreeWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("treeView"));
    setAccessibleName(QStringLiteral("Satellites and transponders"));
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    // Transponder labels are long; scroll sideways instead of cutting them. The column is
    // fitted when the visible rows change, not on every layout pass.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    connect(this, &QTreeWidget::itemExpanded, this, [this] { fitColumn(); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this] { fitColumn(); });
}

void CQVTTreeView::fitColumn()
{
    resizeColumnToContents(0);
    // Clicks right of a label still hit its row: the column spans at least the view.
    if (columnWidth(0) < viewport()->width())
        setColumnWidth(0, viewport()->width());
}

CQVTTreeView::~CQVTTreeView() = default;

int CQVTTreeView::rebuildTree(uint32_t nSat, uint32_t nTp)
{
    if (nSat > static_cast<uint32_t>(kMaxSat) || nTp > static_cast<uint32_t>(kMaxTp))
        return 0;
    const UserDb &db = m_app.db();

    // Build the whole subtree before it joins the widget: items that are not yet in a
    // tree cost no model signals, so 2600 items arrive in one insertion.
    auto *root = new QTreeWidgetItem(QStringList{QStringLiteral("All Service")});
    for (auto &node : satTreeNodes) {
        node.sat = TreeItemRef{};
        node.tps.clear();
    }
    for (uint32_t i = 0; i < nSat; ++i) {
        const SatRecord &sat = db.sats[i];
        auto *satItem = new QTreeWidgetItem(QStringList{satLabel(sat)});
        SatTreeNode &node = satTreeNodes[i];
        node.sat = TreeItemRef{satItem, sat.u16SatIndex, i, 0};
        QList<QTreeWidgetItem *> tpItems;
        for (uint32_t t = 0; t < nTp; ++t) {
            const TpRecord &tp = db.tps[t];
            if (tp.u16SatIndex != sat.u16SatIndex)
                continue;
            const auto k = static_cast<uint32_t>(node.tps.size());
            auto *tpItem = new QTreeWidgetItem(QStringList{tpItemLabel(k, tp)});
            tpItems.append(tpItem);
            node.tps.push_back(TreeItemRef{tpItem, tp.u16TpIndex, k, 0});
        }
        node.sat.u32NumTp = static_cast<uint32_t>(node.tps.size());
        satItem->addChildren(tpItems);
        root->addChild(satItem);
    }

    setUpdatesEnabled(false);
    clear();
    addTopLevelItem(root);
    m_root = root;
    root->setExpanded(true);
    fitColumn();
    setUpdatesEnabled(true);

    EditState &es = m_app.editState();
    es.u32FilterSatId = kFilterAll;
    es.u32FilterTpId = kFilterAll;
    return 1;
}

int CQVTTreeView::findSatNode(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    const int n = std::clamp(m_app.db().counts.iNumNet, 0, kMaxSat);
    for (int i = 0; i < n; ++i) {
        if (satTreeNodes[i].sat.hItem == item)
            return i;
    }
    return -1;
}

bool CQVTTreeView::findSelectedTp(TreeItemRef *ref, SatTreeNode *node)
{
    QTreeWidgetItem *selected = currentItem();
    if (!selected || !selected->isSelected())
        return false;
    const int s = findSatNode(selected->parent());
    if (s < 0)
        return false;
    const SatTreeNode &found = satTreeNodes[s];
    if (node)
        *node = found;
    const uint32_t n = std::min<uint32_t>(found.sat.u32NumTp, found.tps.size());
    for (uint32_t k = 0; k < n; ++k) {
        if (found.tps[k].hItem != selected)
            continue;
        EditState &es = m_app.editState();
        es.u32CurTpCount = found.sat.u32NumTp;
        es.u32CurIndex = found.tps[k].u32Id;
        if (ref)
            *ref = found.tps[k];
        return true;
    }
    return false;
}

int CQVTTreeView::relabelSatTps(SatTreeNode *node)
{
    if (!node)
        return 0;
    const UserDb &db = m_app.db();
    const uint32_t n = std::min<uint32_t>(node->sat.u32NumTp, node->tps.size());
    for (uint32_t k = 0; k < n; ++k) {
        TreeItemRef &ref = node->tps[k];
        ref.u32Pos = k;
        const int row = findTpRow(db, static_cast<int>(ref.u32Id));
        if (row >= 0 && ref.hItem)
            ref.hItem->setText(0, tpItemLabel(k, db.tps[row]));
    }
    return 1;
}

CQVTTreeView::ItemKind CQVTTreeView::itemKind(const QTreeWidgetItem *item) const
{
    if (!item)
        return ItemKind::None;
    if (item == m_root)
        return ItemKind::Root;
    if (findSatNode(item) >= 0)
        return ItemKind::Satellite;
    const int s = findSatNode(item->parent());
    if (s >= 0) {
        const SatTreeNode &node = satTreeNodes[s];
        const auto end = node.tps.begin() + std::min<std::size_t>(node.sat.u32NumTp,
                                                                  node.tps.size());
        if (std::any_of(node.tps.begin(), end,
                        [item](const TreeItemRef &r) { return r.hItem == item; }))
            return ItemKind::Transponder;
    }
    return ItemKind::None;
}

CQVTTreeView::ItemKind CQVTTreeView::clickItem(QTreeWidgetItem *item)
{
    if (item) {
        setCurrentItem(item);
    } else {
        setCurrentItem(nullptr);
        clearSelection();
    }
    EditState &es = m_app.editState();
    const ItemKind kind = itemKind(item);
    switch (kind) {
    case ItemKind::Root:
        es.u32FilterSatId = kFilterAll;
        es.u32FilterTpId = kFilterAll;
        break;
    case ItemKind::Satellite:
        es.u32FilterSatId = satTreeNodes[findSatNode(item)].sat.u32Id;
        es.u32FilterTpId = kFilterAll;
        break;
    case ItemKind::Transponder: {
        const SatTreeNode &node = satTreeNodes[findSatNode(item->parent())];
        const auto it = std::find_if(node.tps.begin(), node.tps.end(),
                                     [item](const TreeItemRef &r) { return r.hItem == item; });
        es.u32FilterSatId = kFilterAll;
        es.u32FilterTpId = it->u32Id;
        break;
    }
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
    const EditState &es = m_app.editState();
    m_list->fillProgList(es.u32FilterSatId, es.u32FilterTpId);
}

std::unique_ptr<QMenu> CQVTTreeView::buildContextMenu(ItemKind kind)
{
    const MenuEntry *begin = nullptr;
    const MenuEntry *end = nullptr;
    if (kind == ItemKind::Satellite) {
        begin = std::begin(kSatMenu);
        end = std::end(kSatMenu);
    } else if (kind == ItemKind::Transponder) {
        begin = std::begin(kTpMenu);
        end = std::end(kTpMenu);
    } else if (kind == ItemKind::Root) {
        begin = std::begin(kRootMenu);
        end = std::end(kRootMenu);
    } else {
        return nullptr;
    }
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(kind == ItemKind::Satellite   ? QStringLiteral("satelliteMenu")
                        : kind == ItemKind::Root      ? QStringLiteral("rootMenu")
                                                      : QStringLiteral("transponderMenu"));
    for (const MenuEntry *e = begin; e != end; ++e) {
        QAction *action = menu->addAction(QString::fromLatin1(e->text));
        action->setObjectName(QString::fromLatin1(e->objectName));
        action->setData(static_cast<int>(e->id));
        const int id = e->id;
        connect(action, &QAction::triggered, this, [this, id] { OnTreeCommand(id); });
    }
    return menu;
}

void CQVTTreeView::OnTreeCommand(int id)
{
    if (m_commandHandler)
        m_commandHandler(id);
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
