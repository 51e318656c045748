#pragma once
// "Undo" and "Redo" of the document's edit history, and the history panel.
//
// The entries name the step they act on ("Undo Delete 3 programs"); Undo is disabled at
// the oldest step the history can still take back.

#include <QObject>

class CQVTDoc;
class QAction;
class QUndoView;
class QWidget;

class EditCommands : public QObject
{
    Q_OBJECT

public:
    explicit EditCommands(CQVTDoc &doc, QObject *parent = nullptr);

    QAction *undoAction() const { return m_undo; } // "actionUndo": Ctrl+Z, Alt+Backspace
    QAction *redoAction() const { return m_redo; } // "actionRedo": Ctrl+Y, Ctrl+Shift+Z
    // A list of the steps, with the one the tables stand at marked; a click goes there.
    QUndoView *createHistoryView(QWidget *parent) const;

public slots:
    void OnEditUndo();
    void OnEditRedo();
    void updateActions();

private:
    CQVTDoc &m_doc;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};
