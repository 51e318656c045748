#pragma once
// The commands that bring outside data in and take the list out:
// - "Import Transponders..." (satellite menu of the tree, and the Tools menu): transponders
//   from the public DVB-S tables into the selected satellite, as one undoable step;
// - "Refresh Transponders..." (satellite menu of the tree, and the Tools menu): the selected
//   satellite's transponders brought up to date from a public table or a satellites.xml at
//   its position, as one undoable step after a preview;
// - "Apply Order From..." (File menu): the program order of a reference, a saved channel list
//   or a program CSV, as one undoable step after a preview;
// - "Export for Linux DVB..." (File menu): the list as a DVBv5 channel file;
// - "Export Shown Programs..." (program list menu, and the File menu): the rows the program
//   list shows, as CSV in the columns of "qvt-cli dump --table prog --format csv";
// - "Export Reference List..." (File menu): the list's order to share, as the
//   "number;name;ONID-TSID-SID" lines Apply Order From reads back;
// - "Export Playlist..." (File menu): a SAT>IP M3U or an XSPF playlist for VLC, after a
//   dialog for the server and delivery system the list does not store.
// The exports write the bytes qvt-cli's "export" writes for the same list (dump/share_lists).
//
// A file that cannot be read or written is reported in words and changes nothing: the
// tables stay as they were, and a file written is replaced only by a complete one.
// updateActions() enables each entry only where it can do something, with the reason as
// its status tip otherwise.

#include "CommandRunner.h"

#include <QObject>
#include <QString>

class CQVTDoc;
class CQVTListView;
class CQVTTreeView;
class QAction;
class QWidget;
class UserPrompts;

class DataCommands : public QObject
{
    Q_OBJECT

public:
    // window parents the dialogs and shows the status messages (when it is a main window).
    DataCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree, CQVTListView &list,
                 QWidget *window);

public: // actions, by objectName
    QAction *importTpsAction() const { return m_importTps; }      // "actionImportTps"
    QAction *refreshTpsAction() const { return m_refreshTps; }    // "actionRefreshTps"
    QAction *applyOrderAction() const { return m_applyOrder; }    // "actionApplyOrder"
    QAction *exportDvbv5Action() const { return m_exportDvbv5; }  // "actionExportDvbv5"
    QAction *exportShownAction() const { return m_exportShown; }  // "actionExportShown"
    QAction *exportReferenceAction() const { return m_exportReference; } // "actionExportReference"
    QAction *exportPlaylistAction() const { return m_exportPlaylist; }   // "actionExportPlaylist"
    void updateActions();

    // The folder of the public DVB-S tables (by default where dtv-scan-tables puts them).
    QString tableFolder() const { return m_tableFolder; }
    void setTableFolder(const QString &folder) { m_tableFolder = folder; }

public: // the commands
    void OnImportTps();
    void OnRefreshTps();
    void OnApplyOrder();
    void OnExportDvbv5();
    void OnExportShown();
    void OnExportReference();
    void OnExportPlaylist();

private:
    int importSatellite() const;
    void notice(const QString &text);
    void status(const QString &text);
    // The save dialog's first name: the list's own name with the ending given, in its folder.
    QString initialName(const QString &ending) const;

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    CQVTTreeView &m_tree;
    CQVTListView &m_list;
    QWidget *m_window;
    QString m_tableFolder;
    CommandRunner m_run;
    QAction *m_importTps = nullptr;
    QAction *m_refreshTps = nullptr;
    QAction *m_applyOrder = nullptr;
    QAction *m_exportDvbv5 = nullptr;
    QAction *m_exportShown = nullptr;
    QAction *m_exportReference = nullptr;
    QAction *m_exportPlaylist = nullptr;
};
