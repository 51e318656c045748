#pragma once
// The program list: one row per program of the view (ViewState: the tree's satellite or
// transponder filter, the filter bar's type and its find text), 17 columns. The rows show
// in program-table order (the channel order, what the receiver shows) or sorted by a
// column: a click on a column title sorts by it ascending, a second descending, a third
// goes back to channel order. Sorting is a way of looking; the table keeps its order.
//
// Every fill shows the first row and the first column. After a command the list selects
// the programs it stored or moved and brings them into sight. Tab and Shift+Tab leave the
// list; Home and End go to the first and last row; a double click asks to edit the
// program (editRequested). Columns can be hidden (the header's menu), resized and
// reordered; columnState() and restoreColumnState() keep that between runs.
//
// The selection the program commands act on (ViewState::selection) is always every row
// selected in this view, in list order, up to the whole list; every fill clears it. A right click stores the clicked program's key in u32CurIndex and, when no row
// is selected, selects the clicked row; then it opens the program menu.
//
// The list refills whenever the view changes, and when the document changes; after an undo
// or redo it selects the programs the step touched. After each fill it reports the rows it
// shows to the view (ViewState::setShownRows).
//
// Extension points for the program commands:
// - setContextMenuActions() chooses the menu's entries (the commands own the actions);
//   menuAboutToOpen() is emitted before the menu is built, so they can enable them.
// - refillList() refills with the view in force.
// - model() gives the rows of the last fill.
// - setMenuRunner() replaces how the context menu is shown (see MenuRunner.h).
// - isInChannelOrder() says whether the rows stand in table order, the order every
//   reorder command works in; orderChanged() is emitted when that changes.
// - Selected rows can be dragged within the list; the model hands a drop to its drop
//   handler (ProgListModel::setDropHandler). Drags are offered only in channel order.

#include "MenuRunner.h"
#include "ProgListModel.h"

#include <QByteArray>
#include <QTableView>

#include <cstdint>
#include <memory>
#include <vector>

class CQVTDoc;
struct DocChange;

class CQVTListView : public QTableView
{
    Q_OBJECT

public:
    // The value of u32CurIndex after a right click that hit no row: no key has it.
    static constexpr uint32_t kNoProgram = 0xffffffffu;

    explicit CQVTListView(CQVTDoc &doc, QWidget *parent = nullptr);
    ~CQVTListView() override;

public: // fills
    // Lists the programs of the view: its type, and its transponder, else its satellite,
    // else all, narrowed by the find text; clears the selection and reports the rows shown
    // to the view before it returns.
    void refillList();
    // Comes from the find field: takes the focus and, with no current row, chooses the first.
    void takeFocusFromFind();

public: // queries
    ProgListModel &model() { return *m_model; }
    const ProgListModel &model() const { return *m_model; }
    // The rows selected in the view, ascending, each once.
    std::vector<int> selectedRowNumbers() const;

public: // what a user does
    // A right click on list row `row` (-1: no row), then the menu at globalPos + 40 px in x.
    void rightClickRow(int row, const QPoint &globalPos);

public: // the context menu
    void setContextMenuActions(const QList<QAction *> &actions) { m_menuActions = actions; }
    const QList<QAction *> &contextMenuActions() const { return m_menuActions; }
    std::unique_ptr<QMenu> buildContextMenu();
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    // Selects the rows of these program keys (those the view shows) and brings the first
    // into sight.
    void selectKeys(const std::vector<uint32_t> &keys);
    // Makes list row `row` (clamped to the rows there are) the current and only selected
    // row and brings it into sight; nothing when the list is empty.
    void selectRow(int row);

public: // the order shown
    // Whether the rows show in channel order: only then does a row number name a place of
    // the channel list, which the reorder commands need.
    bool isInChannelOrder() const { return m_model->sortColumn() < 0; }
    int sortColumn() const { return m_model->sortColumn(); }
    Qt::SortOrder sortOrder() const { return m_model->sortOrder(); }
    // Sorts by a column (ProgColumn); -1 is channel order. Keeps the selected programs
    // selected and in sight.
    void sortByColumn(int column, Qt::SortOrder order);
    void showChannelOrder() { sortByColumn(-1, Qt::AscendingOrder); }
    // What a click on a column title does: ascending, descending, channel order.
    void columnTitleClicked(int column);

public: // columns
    // The header's menu: a check entry per column (the last one shown cannot be hidden),
    // then "Reset Columns".
    std::unique_ptr<QMenu> buildColumnMenu();
    // Every column shown, in its first place and width.
    void resetColumns();
    QByteArray columnState() const;
    // Takes back what columnState() gave; a state that does not fit this list (another
    // number of columns, every column hidden, unreadable) leaves the columns as they are
    // and returns false.
    bool restoreColumnState(const QByteArray &state);

signals:
    void menuAboutToOpen();
    // The shared selection (ViewState::selection) changed.
    void selectionSynced();
    // The rows went from channel order to a column's order, or back, or to another column.
    void orderChanged();
    // A double click on a program: edit it (it is the current program, u32CurIndex).
    void editRequested();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The gap between rows a drop at viewport position pos goes into: the row it goes
    // before, rowCount() for after the last row.
    int dropGap(const QPoint &pos) const;
    // Whether a drop of the event's data fits gap, and with which action (own rows move,
    // another list's records are copied).
    Qt::DropAction dropActionFor(const QDropEvent *event, int gap) const;
    void showDropLine(int gap);
    // The list's own colours over the palette in force: olive background, black text, and
    // the active selection colours also when the list is inactive.
    void applyColours();
    // Copies the rows selected in the view into the shared selection.
    void syncSelection();
    void openMenuForCurrent();
    void onDocChanged(const DocChange &change);
    void showSortIndicator();
    int firstShownColumn() const;
    // Set when the platform turned the Menu key into a context-menu event: the key press
    // that follows must not open the menu a second time.
    bool m_menuKeyHandled = false;
    int m_dropLineGap = -1; // the gap the drop line is drawn at, -1 while none is

    CQVTDoc &m_doc;
    ProgListModel *m_model = nullptr;
    MenuRunner m_menuRunner = execMenu;
    QList<QAction *> m_menuActions;
    bool m_applyingColours = false;
};
