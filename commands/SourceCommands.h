#pragma once
// Copying from another channel list in the editor:
// - "Open Source List..." (File menu) reads a second userdb.bin with the messages of Open and
//   shows it read-only in a panel of its own (SourceListPanel); "Close Source List" (File
//   menu and the panel's button) puts it away. The list being edited, its history and its
//   modified mark are not touched by either.
// - "Copy to My List" (the source's menu on programs, transponders and satellites, and
//   Ctrl+Shift+C in the source panel) and drags from the panel onto the list or the tree
//   copy the chosen records with what they hang on (cmd::copyFrom), each copy one step of
//   Undo. A drop on the list goes before the program under the drop line, else at the end.
//   Afterwards the status line says what was copied and found, and the Differences panel
//   (View menu) compares the list with how it was before the copy.
// A copy that cannot be done is refused with the reason and changes nothing.

#include "CommandRunner.h"
#include "db/list_copy.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CompareCommands;
class CQVTDoc;
class CQVTListView;
class CQVTTreeView;
class QAction;
class QDockWidget;
class QMimeData;
class QWidget;
class SourceListPanel;
class UserPrompts;
struct UserDb;

class SourceCommands : public QObject
{
    Q_OBJECT

public:
    // Reads another channel list with the messages of Open; returns its path, or an empty
    // string when the user cancelled or the file was refused.
    using ListReader = std::function<QString(UserDb &)>;

    // Puts the source panel into dock, which shows while a source list is open.
    SourceCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree, CQVTListView &list,
                   QDockWidget &dock, ListReader readList, CompareCommands *compare,
                   QWidget *window);

public: // actions, by objectName
    QAction *openAction() const { return m_open; }    // "actionOpenSource"
    QAction *closeAction() const { return m_close; }  // "actionCloseSource"
    QAction *copyAction() const { return m_copy; }    // "actionCopyToMyList"
    SourceListPanel *panel() const { return m_panel; }
    void updateActions();

public: // the commands
    // Asks for the file and shows it; a cancelled or refused file leaves the panel as it was.
    void OnOpenSource();
    void OnCloseSource();
    // Copies what is chosen in the source panel to the end of the list.
    void OnCopyToMyList();
    // Copies these records of the source list before the program with key beforeKey (-1:
    // at the end) as one step; false when nothing was copied (refused: the user was told).
    bool copyRecords(const CopyRequest &request, int beforeKey = -1);
    // The drops: data from the source panel onto the program list before list row
    // `beforeRow`, or onto the tree (at the end). apply false only checks the data.
    bool dropOnList(const QMimeData *data, int beforeRow, bool apply);
    bool dropOnTree(const QMimeData *data, bool apply);

signals:
    // A sentence for the status bar.
    void statusMessage(const QString &text);

private:
    CQVTDoc &m_doc;
    CQVTTreeView &m_tree;
    CQVTListView &m_list;
    QDockWidget &m_dock;
    ListReader m_readList;
    CompareCommands *m_compare;
    QWidget *m_window;
    CommandRunner m_run;
    SourceListPanel *m_panel = nullptr;
    QAction *m_open = nullptr;
    QAction *m_close = nullptr;
    QAction *m_copy = nullptr;
};
