#pragma once
// The satellite and transponder tree: root "All Service", the satellites in table order and
// under each its transponders in table order. A click chooses what the program list shows;
// a right click does the same and then opens the satellite or transponder menu.
//
// The rows are a SatTreeModel over the document's tables; the view keeps what is drawn
// (which satellites are open, the current row, the drop line) and where the mouse is. When
// the document changes it asks the model to patch the transponder rows or to start over,
// keeping open satellites open and the chosen record chosen.
//
// Extension points:
// - setContextMenuActions(kind, actions) chooses the entries of each item kind's menu; the
//   commands own the actions. menuAboutToOpen() is emitted before a menu is built, so the
//   commands can enable their entries for the item; currentChanged() when the chosen row
//   changes.
// - selectedSat(), selectedTp() say which record the chosen row stands for, in table terms.
// - setMenuRunner() replaces how the context menu is shown (see MenuRunner.h).
// - A satellite or a transponder row can be dragged to another place; dropPlace() says
//   where a drop at a point would put it, and the drop handler checks and does the move.

#include "MenuRunner.h"
#include "SatTreeModel.h"

#include <QTreeView>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CQVTDoc;
class CQVTListView;
class QDropEvent;
class QMimeData;
struct DocChange;

class CQVTTreeView : public QTreeView
{
    Q_OBJECT

public:
    using ItemKind = SatTreeModel::Kind;
    static constexpr int ShownLabelRole = SatTreeModel::ShownLabelRole;

    explicit CQVTTreeView(CQVTDoc &doc, QWidget *parent = nullptr);
    ~CQVTTreeView() override;

    // The list that clicks refill.
    void setListView(CQVTListView *list) { m_list = list; }
    const SatTreeModel &treeModel() const { return *m_model; }

public: // rows and records
    // Reads the tree afresh from the first nSat satellites and nTp transponders, opens the
    // root and sets the list filter to all (the list is not refilled). Returns 0 and leaves
    // everything as it was when nSat > 100 or nTp > 2500, else 1.
    int rebuildTree(uint32_t nSat, uint32_t nTp);
    QModelIndex rootItem() const { return m_model->rootItem(); }
    QModelIndex satItem(int sat) const { return m_model->satItem(sat); }
    QModelIndex tpItem(int sat, int pos) const { return m_model->tpItem(sat, pos); }
    ItemKind itemKind(const QModelIndex &item) const { return m_model->kind(item); }
    // The chosen (current and selected) row, or an invalid index.
    QModelIndex selectedItem() const;
    // The chosen satellite's row, or -1.
    int selectedSat() const;
    // The chosen transponder's index (u16TpIndex), with its satellite row in *sat; -1 when
    // the chosen row is not a transponder.
    int selectedTp(int *sat = nullptr) const;

public: // what a user does
    // A click on item (invalid: empty space): selects it, and for the root, a satellite or
    // a transponder stores the list filter and refills the list. Returns the item's kind.
    ItemKind clickItem(const QModelIndex &item);
    // A right click on item: clickItem, then the context menu of its kind at globalPos +
    // 40 px in x.
    void rightClickItem(const QModelIndex &item, const QPoint &globalPos);
    // Refills the program list with the stored filter (u32FilterSatId, u32FilterTpId).
    void refillList();
    // Clicks the row of a record, opening its satellite and scrolling it into sight; false
    // when the tree shows no such record.
    bool showSatellite(int sat);
    bool showTransponder(int tpIndex);

public: // dragging rows to a new place
    // Where a drop would put the dragged record.
    struct DropPlace
    {
        ItemKind kind = ItemKind::None; // Satellite or Transponder; None: no place
        int from = -1;    // the dragged satellite's row or transponder's index
        int fromSat = -1; // transponder drags: the dragged transponder's satellite row
        int sat = -1;     // transponder drags: the satellite under the point, -1: none
        // Satellites: the row the satellite ends at. Transponders dropped under their own
        // satellite: the place among its transponders it ends at; else -1.
        int to = -1;
        QRect line;       // where the drop line is drawn (viewport)
    };
    // The place for a drag of `data` over viewportPos; kind None when data is not one of
    // this tree's drags or the point names no place.
    DropPlace dropPlace(const QMimeData *data, const QPoint &viewportPos) const;
    // The drag a user starts on this row (satellites and transponders only), or nullptr.
    QMimeData *dragData(const QModelIndex &item) const;
    // Checks (apply false) or does (apply true) a drop; true when it is or was allowed.
    using DropHandler = std::function<bool(const DropPlace &place, bool apply)>;
    void setDropHandler(DropHandler handler) { m_dropHandler = std::move(handler); }
    // Drops of data that is not one of the tree's own drags (records of another list),
    // anywhere on the tree: checks (apply false) or does (apply true) the drop.
    using ForeignDropHandler = std::function<bool(const QMimeData *data, bool apply)>;
    void setForeignDropHandler(ForeignDropHandler handler)
    {
        m_foreignDrop = std::move(handler);
    }

public: // the context menu
    void setContextMenuActions(ItemKind kind, const QList<QAction *> &actions);
    QList<QAction *> contextMenuActions(ItemKind kind) const;
    // The menu of an item kind with the actions given for it; nullptr when it has none.
    std::unique_ptr<QMenu> buildContextMenu(ItemKind kind);
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

signals:
    // A context menu for an item of this kind is about to be built.
    void menuAboutToOpen(CQVTTreeView::ItemKind kind);
    // The current row or the selection changed.
    void chosenChanged();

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
    void onDocChanged(const DocChange &change);
    void onDocReset();
    // Reads every row again; satellites open before stay open where their names remain,
    // and the filter is left as it is.
    void reloadKeepingOpen();
    // Makes the row that the list filter names the current one.
    void selectFilterItem();
    void showChanged(const DocChange &change);
    void makeCurrent(const QModelIndex &item);

    // The row at the point, whatever the x: the indent, the expand arrow and the space
    // right of the label count as the row.
    QModelIndex itemOnRow(const QPoint &viewportPos) const;
    void openMenuForCurrent();
    // A satellite's rows as drawn: the satellite and, when open, its transponders.
    QRect satBlockRect(int sat) const;
    void endDrag();
    // A drop of another list's records: true when the foreign drop handler took it.
    bool takeForeignDrop(QDropEvent *event, bool apply);

    CQVTDoc &m_doc;
    SatTreeModel *m_model = nullptr;
    CQVTListView *m_list = nullptr;
    std::array<QList<QAction *>, 4> m_menuActions;
    MenuRunner m_menuRunner = execMenu;
    // Set when the platform turned the Menu key into a context-menu event: the key press
    // that follows must not open the menu a second time.
    bool m_menuKeyHandled = false;
    DropHandler m_dropHandler;
    ForeignDropHandler m_foreignDrop;
    QRect m_dropLine;
};
