#pragma once
// The program list: one row per program of the current view (the tree's satellite or
// transponder filter and the filter bar's type), in program-table order, 17 columns.
//
// The selection the program commands act on (EditState::u32SelProgKeys/u32SelProgCount) is
// always the rows selected in this view, in list order, at most 2000 keys; every fill
// clears it. A right click stores the clicked program's key in u32CurIndex and, when no row
// is selected, selects the clicked row; then it opens the program menu.
//
// The list brings itself up to date when the document changes: it refills with the stored
// filter, and after an undo or redo it selects the programs the step touched.
//
// Extension points for the program commands:
// - setContextMenuActions() chooses the menu's entries (the commands own the actions);
//   menuAboutToOpen() is emitted before the menu is built, so they can enable them.
// - fillProgList(satId, tpId) refills; refillList() refills with the stored filter.
// - model() gives the rows of the last fill.
// - setMenuRunner() replaces how the context menu is shown (see MenuRunner.h).
// - isInChannelOrder() says whether the rows stand in table order, the order every
//   reorder command works in; orderChanged() is emitted when that changes.
// - Selected rows can be dragged within the list; the model hands a drop to its drop
//   handler (ProgListModel::setDropHandler). Drags are offered only in channel order.

#include "MenuRunner.h"
#include "ProgListModel.h"

#include <QTableView>

#include <cstdint>
#include <memory>
#include <vector>

class CQVTDoc;
class CQVTFormView;
struct DocChange;

class CQVTListView : public QTableView
{
    Q_OBJECT

public:
    // The value of u32CurIndex after a right click that hit no row: no key has it.
    static constexpr uint32_t kNoProgram = 0xffffffffu;

    explicit CQVTListView(CQVTDoc &doc, QWidget *parent = nullptr);
    ~CQVTListView() override;

    // The filter bar whose counters every fill rewrites.
    void setFilterBar(CQVTFormView *bar) { m_filterBar = bar; }

public: // fills
    // Lists the programs of the type filter u8ProgTypeMask and of the transponder tpId
    // (when not 0xffff), else of the satellite satId (when not 0xffff), else all; clears the
    // selection and updates the filter bar's counters before it returns. Returns 1.
    int fillProgList(uint32_t satId, uint32_t tpId);
    // fillProgList with the stored filter (u32FilterSatId, u32FilterTpId).
    void refillList();

public: // queries
    ProgListModel &model() { return *m_model; }
    const ProgListModel &model() const { return *m_model; }
    // The rows selected in the view, ascending, each once.
    std::vector<int> selectedRowNumbers() const;

public: // order
    // Whether the rows are shown in channel order (the table's order, what the receiver
    // shows), rather than sorted by a column. The list offers no other order yet.
    virtual bool isInChannelOrder() const { return true; }

public: // what a user does
    // A right click on list row `row` (-1: no row), then the menu at globalPos + 40 px in x.
    void rightClickRow(int row, const QPoint &globalPos);

public: // the context menu
    void setContextMenuActions(const QList<QAction *> &actions) { m_menuActions = actions; }
    std::unique_ptr<QMenu> buildContextMenu();
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    // Selects the rows of these program keys (those the view shows) and brings the first
    // into sight.
    void selectKeys(const std::vector<uint32_t> &keys);

signals:
    void menuAboutToOpen();
    // The shared selection (u32SelProgKeys) changed.
    void selectionSynced();
    // isInChannelOrder() changed.
    void orderChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // The list's own colours over the palette in force: olive background, black text, and
    // the active selection colours also when the list is inactive.
    void applyColours();
    // Copies the rows selected in the view into the shared selection.
    void syncSelection();
    void openMenuForCurrent();
    void onDocChanged(const DocChange &change);
    // Set when the platform turned the Menu key into a context-menu event: the key press
    // that follows must not open the menu a second time.
    bool m_menuKeyHandled = false;

    CQVTDoc &m_doc;
    ProgListModel *m_model = nullptr;
    CQVTFormView *m_filterBar = nullptr;
    MenuRunner m_menuRunner = execMenu;
    QList<QAction *> m_menuActions;
    bool m_applyingColours = false;
};
