/*
 * Ties two actions to the document's undo stack. A triggered action calls its slot, the slot moves
 * the stack, and the stack's signals bring control back to updateActions(), which sets the enabled
 * state and text of both. Whether undo is possible is asked of the document, while redo is asked
 * of the stack itself.
 */
#include "EditCommands.h"

#include "ActionFlags.h"
#include "doc/CQVTDoc.h"

#include <QAction>
#include <QUndoStack>
#include <QUndoView>

EditCommands::EditCommands(CQVTDoc &doc, QObject *parent)
    : QObject(parent)
    , m_doc(doc)
{
    setObjectName(QStringLiteral("editCommands"));
    m_undo = new QAction(tr("Undo"), this);
    m_undo->setObjectName(QStringLiteral("actionUndo"));
    m_undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z),
                          QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    m_undo->setStatusTip(tr("撤消上一个操作"));
    // The visible text changes with each step, so the plain name is stored apart from it.
    m_undo->setProperty(ActionFlags::commandNameProperty, tr("Undo"));
    connect(m_undo, &QAction::triggered, this, &EditCommands::OnEditUndo);

    m_redo = new QAction(tr("Redo"), this);
    m_redo->setObjectName(QStringLiteral("actionRedo"));
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_redo->setStatusTip(tr("恢复上次撤消的操作"));
    m_redo->setProperty(ActionFlags::commandNameProperty, tr("Redo"));
    connect(m_redo, &QAction::triggered, this, &EditCommands::OnEditRedo);

    QUndoStack *stack = m_doc.undoStack();
    // The index decides what is enabled and the two texts decide the labels, so a change of any of
    // them refreshes both actions.
    connect(stack, &QUndoStack::indexChanged, this, &EditCommands::updateActions);
    connect(stack, &QUndoStack::undoTextChanged, this, &EditCommands::updateActions);
    connect(stack, &QUndoStack::redoTextChanged, this, &EditCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &EditCommands::updateActions);
    // No signal has arrived yet, so the first state is set by hand.
    updateActions();
}

QUndoView *EditCommands::createHistoryView(QWidget *parent) const
{
    // The view works on the stack directly: a click moves the index without passing through the
    // slots here, and indexChanged then updates the actions.
    auto *view = new QUndoView(m_doc.undoStack(), parent);
    view->setObjectName(QStringLiteral("historyView"));
    //: The edit history's first entry: the list as it was opened, before any edit
    view->setEmptyLabel(tr("<opened>"));
    view->setAccessibleName(tr("Edit history"));
    return view;
}

void EditCommands::OnEditUndo()
{
    // The slot is public and can be called while the action is disabled, so the condition is
    // tested again.
    if (m_doc.canUndo())
        m_doc.undoStack()->undo();
}

void EditCommands::OnEditRedo()
{
    if (m_doc.undoStack()->canRedo())
        m_doc.undoStack()->redo();
}

void EditCommands::updateActions()
{
    const QUndoStack *stack = m_doc.undoStack();
    const bool canUndo = m_doc.canUndo();
    m_undo->setEnabled(canUndo);
    //: %1 is the edit, e.g. "Delete program CCTV-1"
    m_undo->setText(canUndo ? tr("Undo %1").arg(stack->undoText()) : tr("Undo"));
    m_redo->setEnabled(stack->canRedo());
    // With the redo text "Delete 3 programs" the action reads "Redo Delete 3 programs"; with
    // nothing to redo it falls back to "Redo".
    m_redo->setText(stack->canRedo() ? tr("Redo %1").arg(stack->redoText()) : tr("Redo"));
}
