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

#include "db/commands.h"
#include "doc/CQVTDoc.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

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
    };

    // parent owns the dialogs and the messages.
    CommandRunner(CQVTDoc &doc, UserPrompts &prompts, QWidget *parent);

    // Step 1: sets the edit mode of the command that runs and gives the edit state.
    EditState &start(uint8_t editMode);
    // Step 2: true when the check passes; otherwise tells why and gives false. A refusal's
    // message box has the caption "Notice" unless the command names another (its own name,
    // where one dialog serves several commands).
    bool allowed(const cmd::Verdict &verdict, Wording wording, const QString &caption = {});
    // Step 3: runs the dialog modally (through the prompts); true when it ended with OK.
    bool ask(QDialog &dialog);
    // Steps 4 and 5: applies the step through the document; when the core refuses it, tells
    // why. Gives the core's result.
    cmd::Result apply(const QString &text, CQVTDoc::Command command, Wording wording,
                      const QString &caption = {});
    // Step 5 alone, for a refusal found between the dialog and the step.
    void tell(const cmd::Verdict &verdict, Wording wording, const QString &caption = {});

    QWidget *parent() const { return m_parent; }

    // A menu entry offered as its check says: enabled, or disabled with the reason as its
    // status tip.
    static void offer(QAction *action, const cmd::Verdict &verdict);

private:
    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    QWidget *m_parent;
};
