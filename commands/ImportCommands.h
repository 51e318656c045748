#pragma once
// The commands that bring programs in from elsewhere:
// - "Import Programs..." (File menu, the satellite's and the list's menus): the services of
//   a PC scan's channel file, previewed in ProgImportDialog, as one undoable step;
// - "Carry Over My Work..." (File menu): the order, names and deletions of the list the
//   user edited before, onto the open list (a fresh scan), previewed in CarryOverDialog, as
//   one undoable step; afterwards the Differences panel compares with the old list.
// A file that cannot be read is reported in words and changes nothing.

#include "CommandRunner.h"

#include <QObject>
#include <QString>

#include <functional>

class CompareCommands;
class CQVTDoc;
class CQVTListView;
class CQVTTreeView;
class QAction;
class QWidget;
class UserPrompts;
struct UserDb;

class ImportCommands : public QObject
{
    Q_OBJECT

public:
    // Reads another channel list with the messages of Open; returns its path, or an empty
    // string when the user cancelled or the file was refused.
    using ListReader = std::function<QString(UserDb &)>;

    ImportCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree, CQVTListView &list,
                   ListReader readList, CompareCommands *compare, QWidget *window);

public: // actions, by objectName
    QAction *importProgramsAction() const { return m_importProgs; }  // "actionImportPrograms"
    QAction *carryOverAction() const { return m_carryOver; }         // "actionCarryOver"
    void updateActions();

public: // the commands
    void OnImportPrograms();
    void OnCarryOver();

private:
    int targetSatellite() const;
    int currentProgramKey() const;
    void notice(const QString &text);

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    CQVTTreeView &m_tree;
    CQVTListView &m_list;
    ListReader m_readList;
    CompareCommands *m_compare;
    QWidget *m_window;
    CommandRunner m_run;
    QAction *m_importProgs = nullptr;
    QAction *m_carryOver = nullptr;
};
