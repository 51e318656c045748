#include "FileCommands.h"

#include "text/CoreText.h"
#include "ActionFlags.h"

#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "settings/Settings.h"
#include "text/FileNames.h"

#include "db/check.h"
#include "db/diag.h"
#include "db/filelimits.h"
#include "db/loader.h"
#include "db/queries.h"
#include "db/writer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace {

QString binFilter()
{
    //: File dialog filter; keep "(*.bin)" as it is
    return QCoreApplication::translate("FileCommands", "bin Files (*.bin)");
}

QString noticeCaption()
{
    //: Caption of the file commands' message boxes
    return QCoreApplication::translate("FileCommands", "Notice");
}

// What a refused file means for the user, after the loader's own sentence.
QString loadFailureMeaning(LoadError error)
{
    const char *meaning = nullptr;
    switch (error) {
    case LoadError::NotFound:
        meaning = QT_TRANSLATE_NOOP("FileCommands", "Check the file's name and its folder.");
        break;
    case LoadError::IsFolder:
        meaning =
            QT_TRANSLATE_NOOP("FileCommands", "Choose a channel list file inside the folder.");
        break;
    case LoadError::NoPermission:
        meaning = QT_TRANSLATE_NOOP(
            "FileCommands", "Ask the file's owner for permission to read it, or open a copy.");
        break;
    case LoadError::NotRegularFile:
        meaning = QT_TRANSLATE_NOOP("FileCommands", "A channel list is always a regular file.");
        break;
    case LoadError::Unreadable:
        meaning = QT_TRANSLATE_NOOP("FileCommands",
                                    "The disk or the connection to it may have failed.");
        break;
    case LoadError::Empty:
        meaning = QT_TRANSLATE_NOOP("FileCommands", "Choose the channel list file itself; a "
                                                    "receiver names it userdb.bin.");
        break;
    case LoadError::NotAChannelList:
        meaning = QT_TRANSLATE_NOOP("FileCommands", "Choose a channel list file (userdb.bin) "
                                                    "saved by a receiver or by this editor.");
        break;
    case LoadError::TooShort:
    case LoadError::Truncated:
        meaning = QT_TRANSLATE_NOOP("FileCommands",
                                    "The file is not a complete channel list; it may have been cut "
                                    "short while it was copied.");
        break;
    case LoadError::CountsOutOfRange:
        meaning = QT_TRANSLATE_NOOP("FileCommands",
                                    "Its counts lie outside what a receiver holds, so it is "
                                    "damaged or not a channel list.");
        break;
    case LoadError::None:
        break;
    }
    return meaning ? QCoreApplication::translate("FileCommands", meaning) : QString();
}

// The name as the file system has it, whatever its encoding.
std::string localPath(const QString &path)
{
    return FileNames::toLocal(path).toStdString();
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(FileNames::shown(path));
}

} // namespace

FileCommands::FileCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window)
    : QObject(window)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_window(window)
{
    m_recentFiles = Settings::recentFiles();
    m_recentFiles.removeAll(QString());
    m_recentFiles = m_recentFiles.mid(0, Settings::recentFileCount);

    m_new = new QAction(tr("New(&N)"), this);
    m_new->setObjectName(QStringLiteral("actionNew"));
    m_new->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_new->setStatusTip(tr("创建新文档"));
    m_new->setToolTip(tr("新建"));
    connect(m_new, &QAction::triggered, this, &FileCommands::OnFileNew);

    m_open = new QAction(tr("Open(&O)..."), this);
    m_open->setObjectName(QStringLiteral("actionOpen"));
    m_open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_open->setStatusTip(tr("打开现有文档"));
    m_open->setToolTip(tr("Open"));
    connect(m_open, &QAction::triggered, this, &FileCommands::OnFileOpen);

    m_saveAs = new QAction(tr("Save As(&A)..."), this);
    m_saveAs->setObjectName(QStringLiteral("actionSaveAs"));
    m_saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAs->setStatusTip(tr("保存活动文档"));
    m_saveAs->setToolTip(tr("Save"));
    connect(m_saveAs, &QAction::triggered, this, &FileCommands::OnFileSave);

    m_exit = new QAction(tr("Exit(&X)"), this);
    m_exit->setObjectName(QStringLiteral("actionExit"));
    m_exit->setStatusTip(tr("退出应用程序；提示保存文档"));
    m_exit->setToolTip(tr("退出"));
    m_exit->setMenuRole(QAction::QuitRole);
    // The key closes the window, which asks about unsaved changes as the title bar's
    // close button does.
    m_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(m_exit, &QAction::triggered, m_window, &QWidget::close);

    m_recentNone = new QAction(tr("Recent files"), this);
    m_recentNone->setObjectName(QStringLiteral("actionRecentNone"));
    m_recentNone->setEnabled(false);
    m_recentNone->setStatusTip(tr("打开此文档"));
    // The entries stand for whichever files were opened last, so a toolbar button made from
    // one would change its meaning: they are not offered for the toolbars.
    m_recentNone->setProperty(ActionFlags::notACommandProperty, true);
    for (int i = 0; i < static_cast<int>(m_recent.size()); ++i) {
        auto *action = new QAction(this);
        action->setObjectName(QStringLiteral("actionRecentFile%1").arg(i + 1));
        action->setStatusTip(tr("打开此文档"));
        action->setVisible(false);
        action->setProperty(ActionFlags::notACommandProperty, true);
        connect(action, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_recent[static_cast<std::size_t>(i)] = action;
    }
    updateRecentActions();
}

void FileCommands::populateMenu(QMenu *menu)
{
    menu->addAction(m_new);
    menu->addAction(m_open);
    menu->addAction(m_saveAs);
    menu->addSeparator();
    menu->addAction(m_recentNone);
    for (QAction *action : m_recent)
        menu->addAction(action);
    menu->addSeparator();
    menu->addAction(m_exit);
}

bool FileCommands::maySaveChanges()
{
    if (!m_doc.isModified())
        return true;
    switch (m_prompts.askSaveChanges(m_window)) {
    case UserPrompts::SaveChoice::Save:
        return OnFileSave();
    case UserPrompts::SaveChoice::Discard:
        return true;
    case UserPrompts::SaveChoice::Cancel:
        break;
    }
    return false;
}

bool FileCommands::OnFileNew()
{
    if (!maySaveChanges())
        return false;
    m_doc.db().clear();
    m_doc.editState() = EditState{};
    // Both types and no find text, as the program starts.
    m_doc.view().resetTypeAndSearch();
    m_doc.setFilePath(QString());
    // The views rebuild from the empty tables: the tree shows its root alone.
    m_doc.resetHistory();
    return true;
}

bool FileCommands::OnFileOpen()
{
    // The question about unsaved changes comes first: the user decides about the list on
    // the screen before looking for another one, and a cancelled question shows no file
    // dialog at all.
    if (!maySaveChanges())
        return false;
    const QString path = m_prompts.getOpenFileName(m_window, binFilter());
    if (path.isEmpty())
        return false;
    return loadFile(path);
}

bool FileCommands::openFile(const QString &path)
{
    if (!maySaveChanges())
        return false;
    return loadFile(path);
}

QString FileCommands::readOtherList(UserDb &db)
{
    const QString path = m_prompts.getOpenFileName(m_window, binFilter());
    EditState es;
    if (path.isEmpty() || !readList(path, db, es))
        return QString();
    return path;
}

bool FileCommands::readList(const QString &path, UserDb &db, EditState &es)
{
    const LoadResult result = loadDbFile(db, es, localPath(path));
    if (!result.ok()) {
        diag("MainFrm", __LINE__, "cannot load %s: %s\n", localPath(path).c_str(),
             loadErrorText(result).c_str());
        m_prompts.warning(
            m_window, noticeCaption(),
            //: %1 the file, %2 why the loader refused it, %3 what that means for the user
            tr("Could not open \"%1\".\n%2\n%3\nThe channel list shown was not changed.")
                .arg(shownPath(path),
                     coreText(loadErrorText(result)),
                     loadFailureMeaning(result.error)));
        return false;
    }
    return true;
}

bool FileCommands::loadFile(const QString &path)
{
    if (!readList(path, m_doc.db(), m_doc.editState()))
        return false;
    m_doc.setFilePath(path);
    // The type filter stays; the views rebuild, with the satellite and transponder filter
    // set to all.
    m_doc.resetHistory();
    addRecentFile(path);
    emit fileOpened(path);
    // The header's counts were within the file limits, but the programs' types need not
    // be: the list opens, and the user learns now, not at the save, what must change.
    if (const std::string problem = fileLimitProblem(m_doc.db().counts); !problem.empty())
        m_prompts.message(m_window, noticeCaption(),
                                //: %2 the limit the list exceeds
                                tr("\"%1\" was opened, but it cannot be saved as it is.\n%2")
                                    .arg(shownPath(path), coreText(problem)));
    return true;
}

bool FileCommands::OnFileSave()
{
    // A list that a receiver would reject in part, or that would not load again, is saved
    // only when the user says so, knowing how many problems it has.
    const check::Report report = check::checkList(m_doc.db());
    if (report.hasErrors()) {
        const QString text =
            //: %1 is "1 error" or "%1 errors"
            tr("The channel list has %1 that a receiver cannot use, or that keep the file from "
               "loading again.\nSave it anyway, or look at the problems first?")
                .arg(report.errors == 1 ? tr("1 error") : tr("%1 errors").arg(report.errors));
        switch (m_prompts.askSaveWithProblems(m_window, text)) {
        case UserPrompts::ProblemChoice::SaveAnyway:
            break;
        case UserPrompts::ProblemChoice::ShowProblems:
            if (m_showProblems)
                m_showProblems();
            return false;
        case UserPrompts::ProblemChoice::Cancel:
            return false;
        }
    }
    const QString path = m_prompts.getSaveFileName(m_window, proposedSaveName(),
                                                         binFilter());
    if (path.isEmpty())
        return false;
    return saveTo(path);
}

QString FileCommands::proposedSaveName() const
{
    // A receiver reads its list under this one name, so it is always the name proposed;
    // the folder is the open file's, where the user was working, not the start folder.
    const QString name = QStringLiteral("userdb.bin");
    const QString current = m_doc.filePath();
    if (current.isEmpty())
        return name;
    return QDir(QFileInfo(FileNames::absolute(current)).path()).filePath(name);
}

bool FileCommands::reloadFile()
{
    const QString path = m_doc.filePath();
    return !path.isEmpty() && loadFile(path);
}

bool FileCommands::saveTo(const QString &path)
{
    if (m_saveGuard && !m_saveGuard(path))
        return false;
    // The file refers to transponders by row, so the writer renumbers them first. It works
    // on a copy: the tables keep the indexes that the views and the edit history hold.
    auto copy = std::make_unique<UserDb>(m_doc.db());
    EditState es = m_doc.editState();
    std::string error;
    std::string note;
    const VersionStore store = m_versionStore ? m_versionStore() : VersionStore{};
    SaveOptions options;
    options.versions = &store;
    options.versionNote = &note;
    const int result = writeDbFile(*copy, es, localPath(path), &error, options);
    if (result != 0) {
        diag("MainFrm", __LINE__, "cannot write %s: %s\n", localPath(path).c_str(),
             error.c_str());
        QString text = tr("Failed to generate userdb\uFF01");
        if (!error.empty())
            text += QLatin1Char('\n') + coreText(error);
        m_prompts.message(m_window, noticeCaption(), text);
        return false;
    }
    m_doc.setFilePath(path);
    m_doc.markSaved();
    addRecentFile(path);
    emit fileSaved(path, coreText(note));
    m_prompts.message(m_window, noticeCaption(),
                            tr("Successfully to generate userdb\uFF01"));
    return true;
}

FileCommands::~FileCommands()
{
    // A list changed just before the window went away is still kept for the next start.
    if (m_recentWritePending)
        writeRecentFiles();
}

QStringList FileCommands::recentFiles() const
{
    return m_recentFiles;
}

void FileCommands::addRecentFile(const QString &path)
{
    const QStringList files = Settings::withRecentFile(m_recentFiles, path);
    // A file that already heads the list (opened or saved again) changes nothing.
    if (files == m_recentFiles)
        return;
    m_recentFiles = files;
    updateRecentActions();
    scheduleRecentFilesWrite();
}

void FileCommands::setRecentFiles(const QStringList &files)
{
    m_recentFiles = files.mid(0, Settings::recentFileCount);
    updateRecentActions();
    scheduleRecentFilesWrite();
}

void FileCommands::scheduleRecentFilesWrite()
{
    // Writing the settings waits for the disk. Inside an open it would hold back the
    // window's first look at the new list, so the write is queued behind the repaint the
    // open asked for; the menu shows the new list at once.
    if (m_recentWritePending)
        return;
    m_recentWritePending = true;
    QMetaObject::invokeMethod(this, &FileCommands::writeRecentFiles, Qt::QueuedConnection);
}

void FileCommands::writeRecentFiles()
{
    if (!m_recentWritePending)
        return;
    m_recentWritePending = false;
    Settings::setRecentFiles(m_recentFiles);
}

void FileCommands::updateRecentActions()
{
    const QStringList files = recentFiles();
    for (int i = 0; i < static_cast<int>(m_recent.size()); ++i) {
        QAction *action = m_recent[static_cast<std::size_t>(i)];
        if (i < files.size()) {
            QString shown = shownPath(files.at(i));
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setData(QVariant());
            action->setVisible(false);
        }
    }
    m_recentNone->setVisible(files.isEmpty());
}

void FileCommands::openRecent(int index)
{
    const QString path = m_recent[static_cast<std::size_t>(index)]->data().toString();
    if (path.isEmpty())
        return;
    // A file that is gone cannot replace the channel list, so there is nothing to ask.
    const bool exists = FileNames::exists(path);
    if (exists && !maySaveChanges())
        return;
    if (!loadFile(path) && !exists) {
        // A file that is gone leaves the list, as it would never open again.
        QStringList files = recentFiles();
        files.removeAll(path);
        setRecentFiles(files);
    }
}
