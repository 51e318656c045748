#pragma once
// The four commands of the program list's context menu: add a program, delete the selected
// programs, edit the right-clicked program, move the selected programs to another row.
//
// They change the program table (deleting and moving through the core's operations, which
// qvt-cli shares), leave the program keys equal to the table positions, refill the list
// with the view it showed and mark the document modified when a table changed. The list
// clears its selection after each of them.

#include <QObject>

class CQVTApp;
class CQVTListView;

class ProgCommands : public QObject
{
    Q_OBJECT

public:
    ProgCommands(CQVTApp &app, CQVTListView &list, QObject *parent = nullptr);

public slots:
    // Runs the command with the low 16 bits of id (CQVTListView::ProgCommand); other ids do
    // nothing.
    void OnProgCommand(int id);

public: // the commands
    // Appends a program made in the program dialog from the right-clicked one (the filter's
    // transponder preset). Refused with a message, before the dialog, when the table is
    // full, and after it when its type is at its file limit (typeLimitOnStore).
    void OnAddProg();
    // Removes the selected programs. An empty selection does nothing.
    void OnDeleteProg();
    // Edits the right-clicked program in the program dialog; a change between TV and radio
    // moves it from one count to the other, and is refused with a message when that count is
    // at its file limit. No program under the click: nothing happens.
    void OnEditProg();
    // Moves the selected programs as one block to the row asked for in the move dialog.
    // When the block does not fit from that row the user is told which rows fit and nothing
    // moves. No selected program: no dialog, nothing happens.
    void OnMoveProg();

private:
    void refill();
    void changed();

    CQVTApp &m_app;
    CQVTListView &m_list;
};
