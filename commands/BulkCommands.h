#pragma once
// Commands on many programs at once, from the Edit menu and the program list's menu:
// "Rename Programs...", "Set Field...", "Keep Only Shown" and "Delete Shown". Each shows
// what will change before it changes (its dialog), runs the core command (db/bulk.h) and is
// one step of the edit history.

#include "CommandRunner.h"

#include <QObject>

#include <cstdint>
#include <vector>

class CQVTDoc;
class CQVTListView;
class QAction;
class UserPrompts;

class BulkCommands : public QObject
{
    Q_OBJECT

public:
    BulkCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTListView &list,
                 QObject *parent = nullptr);

public: // actions, by objectName
    QAction *renameAction() const { return m_rename; }         // "actionRenameProgs"
    QAction *setFieldAction() const { return m_setField; }     // "actionSetField"
    QAction *keepShownAction() const { return m_keepShown; }   // "actionKeepShown"
    QAction *deleteShownAction() const { return m_deleteShown; }  // "actionDeleteShown"
    QList<QAction *> actions() const;
    void updateActions();

public: // the commands
    void OnRenamePrograms();
    void OnSetField();
    void OnKeepShown();
    void OnDeleteShown();

private:
    void onShown(bool keep);
    std::vector<uint32_t> selection() const;

    CQVTDoc &m_doc;
    CQVTListView &m_list;
    CommandRunner m_run;
    QAction *m_rename = nullptr;
    QAction *m_setField = nullptr;
    QAction *m_keepShown = nullptr;
    QAction *m_deleteShown = nullptr;
};
