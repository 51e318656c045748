#pragma once
// The eight commands of the tree's context menu: add, delete, edit and move a satellite or a
// transponder. Each works on the item the right click selected, asks through its dialog,
// changes the tables through the core's record operations and patches the tree and its
// node array to match, so that they show what a rebuild from the tables would show.
//
// Beyond keeping the tree right, every command that changes programs or counts refills the
// program list and its counters; the list filter keeps naming the record it named (it
// becomes "all" when that record is deleted); program keys are renumbered to their table
// positions after a removal or reordering; and the document is marked modified whenever a
// table changed.

#include <QObject>

#include <cstdint>

class CQVTApp;
class CQVTListView;
class CQVTTreeView;

class TreeCommands : public QObject
{
    Q_OBJECT

public:
    // The commands act on tree and refill list (which may be nullptr).
    TreeCommands(CQVTApp &app, CQVTTreeView &tree, CQVTListView *list,
                 QObject *parent = nullptr);

public slots:
    // Runs the command with the low 16 bits of id (CQVTTreeView::TreeCommand); other ids do
    // nothing. A command that fails is reported as "Error Occurred!" (caption "Notice").
    void OnTreeCommand(int id);

public: // the commands: 1 when done or nothing to do (also after Cancel), 0 when failed
    int OnAddSat();
    int OnDeleteSat();
    int OnEditSat();
    int OnMoveSat();
    int OnAddTp();
    int OnDeleteTp();
    int OnEditTp();
    int OnMoveTp();

private:
    // Satellite row of the selected item when it is a satellite item, else -1.
    int selectedSatRow() const;
    // Node row whose satellite item is the selected item or its parent, else -1.
    int selectedOrParentSatRow() const;
    // Node row and position of the selected transponder item; false when it is none.
    bool selectedTp(int &satRow, int &pos);
    // Makes sure u32NextTpId is a 16-bit TP id that no transponder has.
    void ensureFreeNextTpId();
    // Tells the user which table is full.
    void refuseFull(const QString &what);
    // Shows the root as the chosen item and lists everything, after the filtered record
    // went away.
    void showAll();
    void refill();
    void changed();

    CQVTApp &m_app;
    CQVTTreeView &m_tree;
    CQVTListView *m_list;
};
