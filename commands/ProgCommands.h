#pragma once
// The commands of the program list's context menu: add a program, delete the selected
// programs, edit the current (right-clicked) program, move the selected programs to
// another row, sort the programs of the view.
//
// Each asks through its dialog and hands the edit to the document as one undoable step;
// the list refills itself from the document's change with the view it showed and selects
// the programs the step stored or moved. The commands own their actions; updateActions()
// enables each entry only where its core check passes, with the reason as status tip.
// The list's keys reach them: Delete, F2 or Return (and a double click), Insert. Moving
// needs the list in channel order: while it is sorted by a column, Move is off.

#include "CommandRunner.h"

#include <QObject>

class CQVTDoc;
class CQVTListView;
class QAction;
class UserPrompts;

class ProgCommands : public QObject
{
    Q_OBJECT

public:
    ProgCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTListView &list,
                 QObject *parent = nullptr);

public: // actions, by objectName
    QAction *addProgAction() const { return m_add; }       // "actionAddProg"
    QAction *deleteProgAction() const { return m_delete; } // "actionDeleteProg"
    QAction *editProgAction() const { return m_edit; }     // "actionEditProg"
    QAction *moveProgAction() const { return m_move; }     // "actionMoveProg"
    QAction *sortProgsAction() const { return m_sort; }    // "actionSortProgs"
    void updateActions();

public: // the commands
    // Appends a program made in the program dialog from the right-clicked one (the filter's
    // transponder preset). Refused with a message, before the dialog, when the table is
    // full or there is no transponder; after it, when the type's limit is reached.
    void OnAddProg();
    // Removes the selected programs. An empty selection does nothing.
    void OnDeleteProg();
    // Edits the right-clicked program in the program dialog; a change between TV and radio
    // moves it from one count to the other. No program under the click: nothing happens.
    void OnEditProg();
    // Moves the selected programs as one block to the row asked for in the move dialog.
    // When the block does not fit from that row the user is told which rows fit and nothing
    // moves. No selected program: no dialog, nothing happens.
    void OnMoveProg();
    // Puts the programs of the view in the order asked for in the sort dialog, as one
    // step; the list then shows channel order again. Refused with a message when the
    // programs are in that order already.
    void OnSortProgs();

private:
    QAction *makeAction(const char *text, const char *objectName, void (ProgCommands::*run)());

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    CQVTListView &m_list;
    CommandRunner m_run;
    QAction *m_add = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_move = nullptr;
    QAction *m_sort = nullptr;
};
