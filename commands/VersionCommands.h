#pragma once
// "Versions...": the earlier versions of the open file that saves kept, newest first, each
// with its time and what it differs by from the open list; "Compare" shows the full
// difference in the Differences panel, "Restore" puts that version's tables in place of
// the open list's as one undoable step (the file is written only by a later save).
//
// Where versions are kept and how many: the user's data folder + "/versions" (or the
// setting "versions/folder"), the limits from the settings "versions/maxPerFile" (50) and
// "versions/maxTotalMB" (100): the keys and rule of db/version_settings.h, which qvt-cli
// reads from the same settings file.

#include "CommandRunner.h"
#include "db/versions.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CQVTDoc;
class QAction;
class QWidget;
class UserPrompts;
struct UserDb;

class VersionCommands : public QObject
{
    Q_OBJECT

public:
    using Compare = std::function<void(std::unique_ptr<UserDb> db, const QString &label)>;

    VersionCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window,
                    QObject *parent = nullptr);

    QAction *versionsAction() const { return m_versions; } // "actionVersions"
    void setCompare(Compare compare) { m_compare = std::move(compare); }

    // The versions folder and limits as the settings say now.
    static VersionStore store();

    struct Row
    {
        QString path;
        QDateTime time;     // when that list was saved (its file's time), local time
        QString summary;    // "3 added, 1 removed, 0 changed, 2 moved" from the version
        bool loads = false; // the version opens as a channel list
    };
    // The versions of the open file, newest first; empty without a file.
    QList<Row> rows() const;

    // A version is named by its file (Row::path), not by its place in the list: a save in
    // the meantime (the editor's or a script's) adds a newest one and may drop the oldest.
    // One that is no longer kept of the open file is refused with a message and nothing
    // changes.

    // Shows the difference from the open list to that version in the Differences panel.
    bool compareVersion(const QString &version);
    // Replaces the open list's tables with that version's, as one undoable step.
    bool restoreVersion(const QString &version);

public slots:
    void OnVersions();

signals:
    void statusMessage(const QString &text);

private:
    bool readVersion(const QString &version, UserDb &db, QString *label) const;

    CQVTDoc &m_doc;
    UserPrompts &m_prompts;
    QWidget *m_window;
    CommandRunner m_run;
    QAction *m_versions = nullptr;
    Compare m_compare;
};
