#pragma once
// The satellite and transponder tree: root "All Service", the satellites in table order and
// under each its transponders in table order. A click chooses what the program list shows;
// a right click does the same and then opens the satellite or transponder menu.
//
// The tree keeps no channel data. Its items are tied to table rows only through the node
// array `satTreeNodes`; an item is identified by comparing its pointer with the hItem fields.
//
// Extension points for the tree commands:
// - OnTreeCommand(id) receives every menu choice (ids in TreeCommand). It calls the handler
//   given to setTreeCommandHandler(); it is also virtual for subclasses.
// - satTreeNodes, rebuildTree, findSatNode, findSelectedTp and relabelSatTps are the tie
//   between items and rows that the commands patch.
// - refillList() refills the program list with the stored filter.
// - setMenuRunner() replaces how the context menu is shown (see MenuRunner.h).

#include "MenuRunner.h"

#include "db/records.h"

#include <QTreeWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CQVTApp;
class CQVTListView;

// Ties one tree item to one record.
struct TreeItemRef
{
    QTreeWidgetItem *hItem = nullptr;
    uint32_t u32Id = 0;    // satellite: u16SatIndex; transponder: u16TpIndex
    uint32_t u32Pos = 0;   // satellite: table row; transponder: position under its satellite
    uint32_t u32NumTp = 0; // satellite: number of entries in use in tps; transponder: 0
};

// One satellite's item and its transponder items, top to bottom. There is no fixed limit on
// the transponders of one satellite: all of them are shown.
struct SatTreeNode
{
    TreeItemRef sat;
    std::vector<TreeItemRef> tps;
};

class CQVTTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    enum class ItemKind { None, Root, Satellite, Transponder };

    // Context menu command ids, kept as the actions' data().
    enum TreeCommand : int {
        AddSat = 256,
        DeleteSat = 257,
        EditSat = 258,
        MoveSat = 259,
        AddTp = 272,
        DeleteTp = 273,
        EditTp = 274,
        MoveTp = 275,
    };

    explicit CQVTTreeView(CQVTApp &app, QWidget *parent = nullptr);
    ~CQVTTreeView() override;

    // The list that clicks refill.
    void setListView(CQVTListView *list) { m_list = list; }

public: // the node array
    // Entry i describes satellite row i; only the first iNumNet entries are in use.
    std::array<SatTreeNode, kMaxSat> satTreeNodes;

    // Recreates the tree from the first nSat satellites and nTp transponders, expands the
    // root and sets the list filter to all (the list is not refilled). Returns 0 and leaves
    // everything as it was when nSat > 100 or nTp > 2500, else 1.
    int rebuildTree(uint32_t nSat, uint32_t nTp);
    // Row of the first node in use whose satellite item is item, or -1.
    int findSatNode(const QTreeWidgetItem *item) const;
    // Whether the selected item is a transponder item. If so, sets u32CurTpCount to its
    // satellite's transponder count and u32CurIndex to its TP id, and copies the reference
    // and the node to the outputs given.
    bool findSelectedTp(TreeItemRef *ref = nullptr, SatTreeNode *node = nullptr);
    // Renumbers the positions of the node's transponders and relabels their items from the
    // transponder table. Returns 0 when node is nullptr, else 1.
    int relabelSatTps(SatTreeNode *node);

public: // queries
    QTreeWidgetItem *rootItem() const { return m_root; }
    ItemKind itemKind(const QTreeWidgetItem *item) const;

public: // what a user does
    // A click on item (nullptr: empty space): selects it, and for the root, a satellite or a
    // transponder stores the list filter and refills the list. Returns the item's kind.
    ItemKind clickItem(QTreeWidgetItem *item);
    // A right click on item: clickItem, then the context menu of a satellite or transponder
    // at globalPos + 40 px in x.
    void rightClickItem(QTreeWidgetItem *item, const QPoint &globalPos);
    // Refills the program list with the stored filter (u32FilterSatId, u32FilterTpId).
    void refillList();

public: // the context menu
    // The menu of an item kind (the root offers only "Add New Satallite"; nullptr for
    // none); each action has an
    // objectName, the command id as data() and is connected to OnTreeCommand.
    std::unique_ptr<QMenu> buildContextMenu(ItemKind kind);
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    void setTreeCommandHandler(std::function<void(int)> handler)
    {
        m_commandHandler = std::move(handler);
    }

public slots:
    // Runs the tree command chosen from the context menu.
    virtual void OnTreeCommand(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The item on the row at the point, whatever the x: the indent, the expand arrow and
    // the space right of the label count as the item.
    QTreeWidgetItem *itemOnRow(const QPoint &viewportPos) const;
    void openMenuForCurrent();
    // Set when the platform turned the Menu key into a context-menu event: the key press
    // that follows must not open the menu a second time.
    bool m_menuKeyHandled = false;
    void fitColumn();

    CQVTApp &m_app;
    CQVTListView *m_list = nullptr;
    QTreeWidgetItem *m_root = nullptr;
    MenuRunner m_menuRunner = execMenu;
    std::function<void(int)> m_commandHandler;
};
