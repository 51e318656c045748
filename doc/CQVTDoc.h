#pragma once
// The document: the one channel database of the editor, its shared edit state, the file it
// came from, and the history of the edits made to it.
//
// Every change to the tables goes through apply(): the core command runs, and when it ran
// it becomes a step of the undo stack. The stack's clean state is the modified mark: saving
// marks the current step clean, and undoing back to it clears the mark. Opening a file or
// starting a new list clears the history.
//
// Views never change the tables. They listen to changed(), which says what a step (or its
// undo or redo) changed, and to reset(), after which everything is new.

#include "db/commands.h"
#include "db/history.h"
#include "db/userdb.h"
#include "ViewState.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QUndoCommand;
class QUndoStack;

// What one step, its undo or its redo changed, for the views.
struct DocChange
{
    cmd::Change change;
    // An undo or redo: the tables may differ anywhere the step touched, so views rebuild
    // what shows the touched tables.
    bool replay = false;
    bool undo = false;
    // The program keys the list should select afterwards (empty: none).
    std::vector<uint32_t> selectKeys;
};

class CQVTDoc : public QObject
{
    Q_OBJECT

public:
    // The table effect of one edit; it runs once when applied and again on every redo, on
    // the tables and edit values as they were the first time.
    using Command = std::function<cmd::Result(UserDb &, EditState &)>;

    // The history may hold this many bytes of undo data; the oldest steps go first.
    static constexpr std::size_t kHistoryBudget = 256u * 1024u * 1024u;

    explicit CQVTDoc(QObject *parent = nullptr);
    ~CQVTDoc() override;

public: // the data
    const UserDb &db() const { return *m_db; }
    // The tables for the file commands and tests; edits go through apply().
    UserDb &db() { return *m_db; }
    // The edit values the core commands take. The view part of them (filter, type, find
    // text) is written through view(); the list writes the selection here.
    EditState &editState() { return m_editState; }
    const EditState &editState() const { return m_editState; }
    // What the program list shows: the views write it there and follow its changes.
    ViewState &view() { return m_view; }
    const ViewState &view() const { return m_view; }

public: // file state
    // The file last opened or saved; empty before the first one.
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path);
    // Whether the tables differ from the last open, new or save.
    bool isModified() const;
    // The tables now are what the file holds (after a save).
    void markSaved();
    // The tables were replaced as a whole (open, new): no history, nothing modified; views
    // rebuild.
    void resetHistory();

public: // edits
    // Runs the command; when it ran, it becomes one undoable step with this text and the
    // views are told. A refused command changes nothing and is returned as it was refused.
    cmd::Result apply(const QString &text, Command command);
    QUndoStack *undoStack() const { return m_stack; }
    // Bytes of undo data the history holds now.
    std::size_t historyBytes() const { return m_historyBytes; }
    // The budget in force (kHistoryBudget unless changed, e.g. by a test).
    std::size_t historyBudget() const { return m_budget; }
    void setHistoryBudget(std::size_t bytes);
    // The lowest stack index undo can reach: older steps gave up their data to the budget.
    int undoFloor() const { return m_floor; }
    bool canUndo() const;

public: // what a command holds across its dialog
    // Moves on with every change of the tables: a step applied, undone or redone, a file
    // opened or reloaded, a new list. A command notes it before its dialog; when it moved
    // by the OK, the rows and records the dialog was opened on may be other ones now.
    uint64_t generation() const { return m_generation; }
    // A command's dialog is open: a reload of the file from disk waits until it closes, so
    // the list does not change under it. Nests; the last end emits commandsEnded().
    void beginCommand() { ++m_commandsOpen; }
    void endCommand();
    bool commandInProgress() const { return m_commandsOpen > 0; }

public: // what a command tells the user
    // A command says what its step did ("Renamed 3 programs."); the window shows it in the
    // status line (reported()).
    void report(const QString &text) { emit reported(text); }

signals:
    void reported(const QString &text);
    void changed(const DocChange &change);
    void reset();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString &path);
    // No command's dialog is open any more.
    void commandsEnded();

private:
    friend class DocStep;
    void trimHistory();

    std::unique_ptr<UserDb> m_db;
    EditState m_editState;
    ViewState m_view{m_editState};
    DbSnapshot m_before;
    QUndoStack *m_stack = nullptr;
    QString m_filePath;
    std::size_t m_historyBytes = 0;
    // The steps in stack order.
    std::vector<QUndoCommand *> m_steps;
    int m_floor = 0;
    std::size_t m_budget = kHistoryBudget;
    uint64_t m_generation = 0;
    int m_commandsOpen = 0;
};
