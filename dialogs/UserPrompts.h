#pragma once
// Every question the editor asks the user goes through this interface, so that tests can
// answer it without a modal window ever blocking them.

#include <QString>

class QDialog;
class QWidget;

class UserPrompts
{
public:
    enum class SaveChoice { Save, Discard, Cancel };
    enum class ProblemChoice { SaveAnyway, ShowProblems, Cancel };
    enum class ChangedFileChoice { Reload, KeepMine, Compare };

    virtual ~UserPrompts() = default;

    // File dialogs; an empty result means the user cancelled. The save dialog asks before
    // replacing an existing file.
    virtual QString getOpenFileName(QWidget *parent, const QString &filter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &initialName,
                                    const QString &filter) = 0;
    // A message box with an OK button only.
    virtual void message(QWidget *parent, const QString &caption, const QString &text) = 0;
    // The same with the warning icon, for something that failed (a file that did not open).
    virtual void warning(QWidget *parent, const QString &caption, const QString &text)
    {
        message(parent, caption, text);
    }
    // "Save changes?" with Save / Discard / Cancel.
    virtual SaveChoice askSaveChanges(QWidget *parent) = 0;
    // Runs an edit dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int execDialog(QDialog &dialog) = 0;
    // The list to be saved has errors: "Save Anyway", "Show Problems" or Cancel.
    virtual ProblemChoice askSaveWithProblems(QWidget *parent, const QString &text) = 0;
    // The open file was changed by another program: "Reload" or "Keep Mine"; with unsaved
    // edits "Compare" is offered too and "Keep Mine" is the default, else "Reload" is.
    virtual ChangedFileChoice askFileChanged(QWidget *parent, const QString &text,
                                             bool unsavedEdits)
    {
        (void)parent, (void)text, (void)unsavedEdits;
        return ChangedFileChoice::KeepMine;
    }
    // A save would replace a file that changed since it was opened or saved: true saves.
    virtual bool askSaveOverChanged(QWidget *parent, const QString &text)
    {
        (void)parent, (void)text;
        return false;
    }
    // A second question before records are deleted with others that depend on them
    // (programs with their transponder): "Delete" or Cancel, Cancel the default. true deletes.
    virtual bool askDelete(QWidget *parent, const QString &text)
    {
        (void)parent, (void)text;
        return false;
    }
};

// The real thing: QFileDialog, QMessageBox and QDialog::exec().
class WidgetPrompts : public UserPrompts
{
public:
    QString getOpenFileName(QWidget *parent, const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &initialName,
                            const QString &filter) override;
    void message(QWidget *parent, const QString &caption, const QString &text) override;
    void warning(QWidget *parent, const QString &caption, const QString &text) override;
    SaveChoice askSaveChanges(QWidget *parent) override;
    int execDialog(QDialog &dialog) override;
    ProblemChoice askSaveWithProblems(QWidget *parent, const QString &text) override;
    ChangedFileChoice askFileChanged(QWidget *parent, const QString &text,
                                     bool unsavedEdits) override;
    bool askSaveOverChanged(QWidget *parent, const QString &text) override;
    bool askDelete(QWidget *parent, const QString &text) override;
};
