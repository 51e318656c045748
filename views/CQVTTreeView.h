#pragma once
// The satellite and transponder tree: root "All Service", the satellites in table order and
// under each its transponders in table order. A click chooses what the program list shows;
// a right click does the same and then opens the satellite or transponder menu.
//
// The tree keeps no channel data. Its items are tied to table rows through a private node
// array; the tree brings itself up to date when the document changes (patching what it
// can, rebuilding what it must, keeping open satellites open).
//
// Extension points:
// - setContextMenuActions(kind, actions) chooses the entries of each item kind's menu; the
//   commands own the actions. menuAboutToOpen() is emitted before a menu is built, so the
//   commands can enable their entries for the item.
// - satItem(), tpItem(), tpId(), selectedSat(), selectedTp() tie items and records.
// - setMenuRunner() replaces how the context menu is shown (see MenuRunner.h).
// - A satellite or a transponder item can be dragged to another place; dropPlace() says
//   where a drop at a point would put it, and the drop handler checks and does the move.

#include "MenuRunner.h"

#include "db/records.h"

#include <QTreeWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CQVTDoc;
class CQVTListView;
class QMimeData;
struct DocChange;

class CQVTTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    enum class ItemKind { None, Root, Satellite, Transponder };
    // The item data role with the text a transponder item shows (its key facts first); the
    // display role keeps the whole label.
    static constexpr int ShownLabelRole = Qt::UserRole + 1;

    explicit CQVTTreeView(CQVTDoc &doc, QWidget *parent = nullptr);
    ~CQVTTreeView() override;

    // The list that clicks refill.
    void setListView(CQVTListView *list) { m_list = list; }

public: // items and records
    // Recreates the tree from the first nSat satellites and nTp transponders, expands the
    // root and sets the list filter to all (the list is not refilled). Returns 0 and leaves
    // everything as it was when nSat > 100 or nTp > 2500, else 1.
    int rebuildTree(uint32_t nSat, uint32_t nTp);
    QTreeWidgetItem *rootItem() const { return m_root; }
    ItemKind itemKind(const QTreeWidgetItem *item) const;
    // The item of satellite row sat, or nullptr.
    QTreeWidgetItem *satItem(int sat) const;
    // The item of the transponder at position pos under satellite row sat, or nullptr.
    QTreeWidgetItem *tpItem(int sat, int pos) const;
    // How many transponder items satellite row sat shows.
    int tpItemCount(int sat) const;
    // The transponder index an item stands for, or -1.
    int tpId(const QTreeWidgetItem *item) const;
    // Satellite row of a satellite item, or -1.
    int findSatNode(const QTreeWidgetItem *item) const;
    // The selected satellite item's row, or -1.
    int selectedSat() const;
    // Whether the selected item is a transponder item; if so its satellite row, position
    // and transponder index.
    bool selectedTp(int *sat, int *pos, int *tpIndex) const;

public: // what a user does
    // A click on item (nullptr: empty space): selects it, and for the root, a satellite or a
    // transponder stores the list filter and refills the list. Returns the item's kind.
    ItemKind clickItem(QTreeWidgetItem *item);
    // A right click on item: clickItem, then the context menu of its kind at globalPos +
    // 40 px in x.
    void rightClickItem(QTreeWidgetItem *item, const QPoint &globalPos);
    // Refills the program list with the stored filter (u32FilterSatId, u32FilterTpId).
    void refillList();

public: // dragging items to a new place
    // Where a drop would put the dragged item: a satellite before satellite row `gap`
    // (0..satellite count), a transponder before position `gap` (0..its count) among the
    // transponders of satellite row `sat`.
    struct DropPlace
    {
        ItemKind kind = ItemKind::None; // Satellite or Transponder; None: no place
        int from = -1;                  // the dragged satellite's row or transponder's index
        int sat = -1;                   // transponder drops: the satellite under the point
        int gap = -1;
        QRect line;                     // where the drop line is drawn (viewport)
    };
    // The place for a drag of `data` over viewportPos; kind None when data is not one of
    // this tree's drags or the point names no place.
    DropPlace dropPlace(const QMimeData *data, const QPoint &viewportPos) const;
    // The drag a user starts on this item (satellites and transponders only), or nullptr.
    QMimeData *dragData(const QTreeWidgetItem *item) const;
    // Checks (apply false) or does (apply true) a drop; true when it is or was allowed.
    using DropHandler = std::function<bool(const DropPlace &place, bool apply)>;
    void setDropHandler(DropHandler handler) { m_dropHandler = std::move(handler); }

public: // the context menu
    void setContextMenuActions(ItemKind kind, const QList<QAction *> &actions);
    QList<QAction *> contextMenuActions(ItemKind kind) const;
    // The menu of an item kind with the actions given for it; nullptr when it has none.
    std::unique_ptr<QMenu> buildContextMenu(ItemKind kind);
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

signals:
    // A context menu for an item of this kind is about to be built.
    void menuAboutToOpen(CQVTTreeView::ItemKind kind);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Ties one tree item to one record.
    struct ItemRef
    {
        QTreeWidgetItem *item = nullptr;
        uint32_t id = 0; // satellite: its row; transponder: u16TpIndex
    };
    // One satellite's item and its transponder items, top to bottom.
    struct SatNode
    {
        ItemRef sat;
        std::vector<ItemRef> tps;
    };

    void onDocChanged(const DocChange &change);
    void onDocReset();
    // Rebuilds every item; satellites open before stay open where their names remain, and
    // the filter is left as it is.
    void rebuildKeepingState();
    void buildItems(int nSat, int nTp);
    // Brings the transponder items of each satellite in line with the table.
    void syncTransponders(bool relabelAll, int relabelSat);
    void relabelSat(int sat);
    // Makes the item that the list filter names the current one.
    void selectFilterItem();
    void showChanged(const DocChange &change);
    int nodeCount() const;

    // The item on the row at the point, whatever the x: the indent, the expand arrow and
    // the space right of the label count as the item.
    QTreeWidgetItem *itemOnRow(const QPoint &viewportPos) const;
    void openMenuForCurrent();
    // The last visible row of a satellite's block (the satellite or its last transponder
    // when open).
    QRect satBlockRect(int sat) const;
    void endDrag();

    CQVTDoc &m_doc;
    CQVTListView *m_list = nullptr;
    QTreeWidgetItem *m_root = nullptr;
    // Entry i describes satellite row i; the first iNumNet entries are in use.
    std::array<SatNode, kMaxSat> m_nodes;
    int m_nodesInUse = 0;
    std::array<QList<QAction *>, 4> m_menuActions;
    MenuRunner m_menuRunner = execMenu;
    // Set when the platform turned the Menu key into a context-menu event: the key press
    // that follows must not open the menu a second time.
    bool m_menuKeyHandled = false;
    // Set while items are made and opened: the column is fitted once afterwards.
    bool m_building = false;
    DropHandler m_dropHandler;
    QRect m_dropLine;
};
