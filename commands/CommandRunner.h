#pragma once
// How every table command of the editor runs, written once. A command
//   1. names its edit mode (start: the dialogs choose their behaviour by it),
//   2. finds its record and asks the core's check before any dialog (allowed),
//   3. runs its dialog (ask),
//   4. hands the edit to the document as one undoable step (apply),
//   5. tells the user when the core refused, in its menu's wording (Wording).
// The commands themselves say only what differs: which record, which dialog, which step and
// its text in the history. A command that finds nothing to act on (no record under the
// click, Cancel in the dialog) ends silently.
//
// A command holds what it edits across its dialog: start() copies the edit values (mode,
// current record, selection, view) and notes the document's generation; the command reads
// its record, rows and keys from that copy, and apply() refuses the step when the tables
// changed since start() (an undo under the dialog, a reload), because the rows and records
// the dialog showed may be other ones now. While the dialog is open the document knows a
// command is in progress, so a reload of the file from disk waits for it.

#include "db/commands.h"
#include "doc/CQVTDoc.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QWidget;
class UserPrompts;

class CommandRunner
{
    Q_DECLARE_TR_FUNCTIONS(CommandRunner)

public:
    // How a refusal reads in the message box (caption "Notice"); each menu keeps the
    // wording its users know.
    enum class Wording {
        Plain,          // the reason alone
        ErrorOccurred,  // "Error Occurred!", the reason on the line under it (the tree)
        NothingChanged, // the reason, then "Nothing was changed."
        NothingMoved,   // the reason, then "Nothing was moved."
        NothingImported, // the reason, then "Nothing was imported." (data from a file)
        ListUnchanged,  // the reason, then "The channel list was not changed."
        NothingCopied,  // the reason, then "Nothing was copied." (from a source list)
    };

    // Where refusals go instead of a message box (commands that tell in the status bar
    // beside a list the user is dragging in, or beside their own open dialog). The lines
    // of the wording are joined into one.
    using Teller = std::function<void(const QString &text)>;

    // parent owns the dialogs and the messages.
    CommandRunner(CQVTDoc &doc, UserPrompts &prompts, QWidget *parent);
    // A runner for commands without a dialog (drags, keys): it tells through teller.
    CommandRunner(CQVTDoc &doc, Teller teller);

    // Step 1: sets the edit mode of the command that runs, notes the document's generation
    // and gives the edit values as they are now: the command's inputs, which the dialog
    // and the step take, not the shared state that may move under the dialog.
    const EditState &start(uint8_t editMode);
    // The same for a command without an edit mode (bulk edits, imports, drops).
    const EditState &start();
    // Step 2: true when the check passes; otherwise tells why and gives false. A refusal's
    // message box has the caption "Notice" unless the command names another (its own name,
    // where one dialog serves several commands).
    bool allowed(const cmd::Verdict &verdict, Wording wording, const QString &caption = {});
    // Step 3: runs the dialog modally (through the prompts); true when it ended with OK. The
    // document knows a command is in progress meanwhile.
    bool ask(QDialog &dialog);
    // Steps 4 and 5: applies the step through the document; when the core refuses it, tells
    // why. Gives the core's result. When the tables changed since start(), nothing is
    // applied and the user is told so (changedUnderDialog()), under the command's caption.
    cmd::Result apply(const QString &text, CQVTDoc::Command command, Wording wording,
                      const QString &caption = {});
    // After a step applied: says what it did in the status line (through the document),
    // and when some of the programs the step stored or moved are not among the programs
    // the list shows, how many and what to change to see them. apply() reports the step's
    // own text; a command that can say more (counts) reports again after it.
    void report(const QString &text);
    // The note report() adds: empty when every program of the last step applied shows.
    static QString hiddenNote(const UserDb &db, const EditState &es,
                              const std::vector<uint32_t> &keys);
    // The records a step added and removed, from the counts before and after it
    // ("2 programs added, 1 satellite removed"); empty when the counts stayed.
    static QString countsChanged(const DbCounts &before, const DbCounts &after);

    // Step 5 alone, for a refusal found between the dialog and the step.
    void tell(const cmd::Verdict &verdict, Wording wording, const QString &caption = {});

    QWidget *parent() const { return m_parent; }
    void setTeller(Teller teller) { m_teller = std::move(teller); }

    // The refusal of a step whose tables changed since its command started.
    static QString changedUnderDialog();

    // A menu entry offered as its check says: enabled, or disabled with the reason as its
    // status tip.
    static void offer(QAction *action, const cmd::Verdict &verdict);

private:
    CQVTDoc &m_doc;
    UserPrompts *m_prompts = nullptr;
    QWidget *m_parent = nullptr;
    Teller m_teller;
    EditState m_inputs;
    uint64_t m_generation = 0;
    bool m_started = false;
    // The note on the programs of the last step applied that the list does not show.
    QString m_hiddenNote;
};
