#pragma once
// "Compare With...": reads another channel list, read-only, and shows in the Differences
// panel what diffLists finds from the current list to it. The panel follows the current
// list: every change to it (an edit, its undo or redo, another file opened) computes the
// difference again, at once while the panel is shown, else when it is shown next, so the
// rows it names are always the current list's rows.

#include "db/dbtable.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CQVTDoc;
class DifferencesView;
class QAction;
class QDockWidget;
class QLabel;
class QTimer;
struct UserDb;

class CompareCommands : public QObject
{
    Q_OBJECT

public:
    // Asks for a file and reads it into the database given, with the messages of Open for
    // a refused file. Returns the file's path, or an empty string when the user cancelled
    // or the file was refused.
    using ListReader = std::function<QString(UserDb &)>;

    // Puts the panel's widgets into panel and shows it when a comparison is made.
    CompareCommands(CQVTDoc &doc, QDockWidget &panel, ListReader reader,
                    QObject *parent = nullptr);
    ~CompareCommands() override;

    QAction *compareAction() const { return m_compare; } // "actionCompareWith"
    DifferencesView *view() const
    {
        makePanel();
        return m_view;
    }
    QLabel *headerLabel() const
    {
        makePanel();
        return m_header;
    }
    // The file compared with; empty before the first comparison.
    QString otherPath() const { return m_otherPath; }
    // Compares with a list already read (path names it) and shows the panel.
    void compareWith(std::unique_ptr<UserDb> other, const QString &path);

    // Compares with a list read elsewhere (an earlier version, the file on disk); label
    // names it in the panel.
    bool compareWithList(std::unique_ptr<UserDb> other, const QString &label);
    // Makes other (named by label) the list compared with, without showing the panel: the
    // difference is computed now while the panel shows, else when it is shown next.
    void setOtherList(std::unique_ptr<UserDb> other, const QString &label);

public slots:
    // Asks for the other list and compares. Returns whether a comparison was made; a
    // cancelled or refused file leaves the panel and the current list as they were.
    bool OnCompareWith();
    // Computes the difference with the current tables now.
    void refresh();

signals:
    // Show the record of the current list at row (from a chosen entry).
    void showRecord(DbTable table, int row);
    // A sentence for the status bar.
    void statusMessage(const QString &text);

private:
    void makePanel() const;
    void listChanged();

    CQVTDoc &m_doc;
    QDockWidget &m_panel;
    ListReader m_reader;
    // The panel's contents, made on first need (makePanel()).
    mutable DifferencesView *m_view = nullptr;
    mutable QLabel *m_header = nullptr;
    QAction *m_compare = nullptr;
    QTimer *m_refresh = nullptr;
    std::unique_ptr<UserDb> m_other;
    QString m_otherPath;
    bool m_stale = false;
};
