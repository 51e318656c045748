#pragma once
// The commands of the tree's context menus: add, delete, edit and move a satellite or a
// transponder. Each works on the item the right click selected, asks through its dialog
// and hands the edit to the document as one undoable step; the tree and the list bring
// themselves up to date from the document's change.
//
// The commands own their actions. updateActions() enables each entry only where its core
// check passes for the selected item, and puts the reason in the entry's status tip where
// it does not. The commands run through a CommandRunner: a command that the core refuses
// after its dialog is reported as "Error Occurred!" (caption "Notice"), with the reason
// under it.

#include "CommandRunner.h"

#include <QObject>
#include <QString>

class CQVTDoc;
class CQVTTreeView;
class QAction;
class QWidget;
class UserPrompts;
namespace cmd { struct Verdict; }

class TreeCommands : public QObject
{
    Q_OBJECT

public:
    TreeCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree,
                 QObject *parent = nullptr);

public: // actions, by objectName
    QAction *addSatAction() const { return m_addSat; }         // "actionAddSat"
    QAction *deleteSatAction() const { return m_deleteSat; }   // "actionDeleteSat"
    QAction *editSatAction() const { return m_editSat; }       // "actionEditSat"
    QAction *moveSatAction() const { return m_moveSat; }       // "actionMoveSat"
    QAction *addTpToSatAction() const { return m_addTpToSat; } // "actionAddTpToSat"
    QAction *addTpAction() const { return m_addTp; }           // "actionAddTp"
    QAction *deleteTpAction() const { return m_deleteTp; }     // "actionDeleteTp"
    QAction *editTpAction() const { return m_editTp; }         // "actionEditTp"
    QAction *moveTpAction() const { return m_moveTp; }         // "actionMoveTp"
    // Enables the entries for the tree's selected item.
    void updateActions();

public: // the commands; each tells a refusal itself
    void OnAddSat();
    void OnDeleteSat();
    void OnEditSat();
    void OnMoveSat();
    void OnAddTp();
    void OnDeleteTp();
    void OnEditTp();
    void OnMoveTp();

private:
    QAction *makeAction(const char *text, const char *objectName, void (TreeCommands::*run)());
    bool rootSelected() const;
    // The node row of the selected satellite item or of the selected transponder's
    // satellite, else -1.
    int selectedOrParentSat() const;
    QWidget *dialogParent() const;

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    CQVTTreeView &m_tree;
    CommandRunner m_run;
    QAction *m_addSat = nullptr;
    QAction *m_deleteSat = nullptr;
    QAction *m_editSat = nullptr;
    QAction *m_moveSat = nullptr;
    QAction *m_addTpToSat = nullptr;
    QAction *m_addTp = nullptr;
    QAction *m_deleteTp = nullptr;
    QAction *m_editTp = nullptr;
    QAction *m_moveTp = nullptr;
};
