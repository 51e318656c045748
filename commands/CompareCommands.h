#pragma once
// The Differences panel and "Compare With...": what the current list has and another list
// has not ("added"), what the other has and the current list has not ("removed"), what
// changed and moved (diffOpenList). Every way into the panel (Compare With, the list
// before a copy, Carry Over's old list, an earlier version, the file on disk) tells it the
// same way round.
//
// The panel follows the current list: an edit, its undo or redo computes the difference
// again, at once while the panel is shown, else when it is shown next, so the rows it names
// are always the current list's rows. Opening another list or starting a new one drops a
// comparison with a state of the list that was open; a save reads again a file compared
// with that the save replaced.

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

    // What the other list is: it decides what becomes of the comparison when another list
    // is opened.
    enum class Other {
        // A file the user chose (Compare With, Carry Over's old list): compared with
        // whatever list is open.
        File,
        // A state of the open list (the list before copies, an earlier version of its
        // file): dropped with that list.
        State,
        // The open list's file as it is on disk: dropped with that list.
        OnDisk,
    };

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
    // What the panel compares with (a file's path or a label); empty when nothing.
    QString otherPath() const { return m_otherPath; }
    // Compares with the file at path, already read, and shows the panel.
    void compareWith(std::unique_ptr<UserDb> other, const QString &path);

    // Compares with a list read elsewhere and shows the panel; label names it there, file
    // is the file it was read from (empty for none).
    bool compareWithList(std::unique_ptr<UserDb> other, const QString &label,
                         Other kind = Other::File, const QString &file = QString());

    // The list before a run of copies from the source list at sourcePath: the first copy
    // of a run gives it (setCopyBaseline), the later ones find it kept (hasCopyBaseline),
    // so the panel shows what all of them added and an undo of every copy shows no
    // difference. The panel is not opened: it computes the difference when it shows.
    bool hasCopyBaseline(const QString &sourcePath) const;
    void setCopyBaseline(std::unique_ptr<UserDb> before, const QString &sourcePath,
                         const QString &label);

public slots:
    // Asks for the other list and compares. Returns whether a comparison was made; a
    // cancelled or refused file leaves the panel and the current list as they were.
    bool OnCompareWith();
    // Computes the difference with the current tables now.
    void refresh();
    // The open list was written to path: a comparison with that file compares with what
    // the file holds now.
    void fileSaved(const QString &path);

signals:
    // Show the record of the current list at row (from a chosen entry).
    void showRecord(DbTable table, int row);
    // A sentence for the status bar.
    void statusMessage(const QString &text);

private:
    void makePanel() const;
    void listChanged();
    void listReplaced();
    void setOther(std::unique_ptr<UserDb> other, const QString &label, Other kind,
                  const QString &file);
    void clearComparison();
    bool readOtherAgain();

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
    Other m_kind = Other::File;
    QString m_otherFile;   // the file m_other was read from, if any
    QString m_copySource;  // for the list before copies: the source list's path
    bool m_stale = false;
    bool m_readAgain = false; // m_otherFile was saved over: read it before the next compare
};
