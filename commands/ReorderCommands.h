#pragma once
// Reordering by hand: programs dragged within the list, moved a row up or down with
// Alt+Up / Alt+Down, or marked with Cut and moved before the current row with Paste;
// satellites and transponders dragged within the tree.
//
// Every reorder is the same core move the "Move to" dialogs make (cmd::movePrograms,
// cmd::moveSatellite, cmd::moveTransponder), refused by the same checks, and one undoable
// step through the document. A refusal is said in the status bar (statusMessage()) and
// changes nothing; a move onto the place the rows or the item already hold does nothing.
// The program reorders are off while the list is sorted by a column (they work in channel
// order).
//
// The mark of Cut lives in the editor only: nothing goes to the system clipboard. Escape
// in the list cancels it, and so does any change that makes the marked rows name other
// programs (a program edit, undo or redo, another view of the list).

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

#include "CommandRunner.h"
#include "views/CQVTTreeView.h"

class CQVTDoc;
class CQVTListView;
class QAction;
namespace cmd { struct Verdict; }

class ReorderCommands : public QObject
{
    Q_OBJECT

public:
    ReorderCommands(CQVTDoc &doc, CQVTListView &list, CQVTTreeView &tree,
                    QObject *parent = nullptr);

public: // actions, by objectName
    QAction *moveUpAction() const { return m_up; }         // "actionMoveProgUp": Alt+Up
    QAction *moveDownAction() const { return m_down; }     // "actionMoveProgDown": Alt+Down
    QAction *cutAction() const { return m_cut; }           // "actionCut": Ctrl+X, Shift+Del
    QAction *pasteAction() const { return m_paste; }       // "actionPaste": Ctrl+V, Shift+Ins
    QAction *cancelMarkAction() const { return m_cancel; } // "actionCancelMark": Escape
    void updateActions();

public: // the commands
    void OnMoveUp();
    void OnMoveDown();
    // Marks the selected programs to move.
    void OnCut();
    // Moves the marked programs before the current row and drops the mark.
    void OnPaste();
    void OnCancelMark();
    // The programs marked to move, by key.
    const std::vector<uint32_t> &markedKeys() const { return m_marked; }

    // Moves the programs of list rows `rows` (ascending) as one block so that it lands
    // before list row `before` (the row count: after the last row). True when they moved
    // or already stood there.
    bool moveRows(const std::vector<int> &rows, int before);
    // Checks or does a tree drop (see CQVTTreeView::DropHandler).
    bool dropInTree(const CQVTTreeView::DropPlace &place, bool apply);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A short note for the status bar: why a reorder was refused.
    void statusMessage(const QString &text);

private:
    QAction *makeAction(const QString &text, const char *objectName,
                        const QList<QKeySequence> &keys, void (ReorderCommands::*run)());
    void refuse(const QString &why);
    void clearMark();
    void onListRefilled();

    CQVTDoc &m_doc;
    CQVTListView &m_list;
    CQVTTreeView &m_tree;
    CommandRunner m_run;
    QAction *m_up = nullptr;
    QAction *m_down = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_cancel = nullptr;
    std::vector<uint32_t> m_marked;
    // The view the mark was made in: type mask, satellite and transponder filter.
    uint32_t m_markView[3] = {0, 0, 0};
};
