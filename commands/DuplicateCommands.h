#pragma once
// "Remove Duplicates...": finds the duplicate transponders and programs the list check
// reports, lets the user choose per group which row stays, and removes the others as one
// undoable step (cmd::removeDuplicates). A list without duplicates gets a message, no dialog.

#include "CommandRunner.h"

#include <QObject>

class CQVTDoc;
class QAction;
class QWidget;
class UserPrompts;

class DuplicateCommands : public QObject
{
    Q_OBJECT

public:
    DuplicateCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window,
                      QObject *parent = nullptr);

    QAction *removeAction() const { return m_remove; } // "actionRemoveDuplicates"

public slots:
    // Returns whether duplicates were removed.
    bool OnRemoveDuplicates();

signals:
    // Duplicates were removed (not on undo or redo).
    void removed();

private:
    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    QWidget *m_window;
    CommandRunner m_run;
    QAction *m_remove = nullptr;
};
