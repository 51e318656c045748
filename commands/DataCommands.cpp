/*
 * Builds the menu actions that bring transponders or a program order into the open list and write
 * the list out in other formats, and runs the command behind each. The commands that edit the list
 * follow one path: the command runner starts, a dialog previews the change and the runner applies
 * it through a function of the cmd namespace, so a return before that step leaves the tables
 * untouched. The exports only read the tables: they ask for a path, complete its suffix, write and
 * then report. Signals from the document and both views re-evaluate which actions are enabled.
 */
#include "DataCommands.h"

#include "text/CoreText.h"
#include "dialogs/ApplyOrderDialog.h"
#include "dialogs/PlaylistDialog.h"
#include "text/FileNames.h"
#include "dialogs/TpImportDialog.h"
#include "dialogs/TpRefreshDialog.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"

#include "db/commands.h"
#include "db/diag.h"
#include "db/positions.h"
#include "db/reference_order.h"
#include "dvbv5_export.h"
#include "program_csv.h"
#include "settings/Settings.h"
#include "share_lists.h"
#include "tables.h"
#include "text/gbk.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// In milliseconds: a status message stays for ten seconds unless another one replaces it sooner.
constexpr int kStatusMillis = 10000;

// The path as the readers and writers below the user interface take it. File access goes through
// this form, messages through shownPath().
std::string localPath(const QString &path)
{
    return FileNames::toLocal(path).toStdString();
}

// For text the user reads only; the result is not meant for opening a file.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(FileNames::shown(path));
}

// A free function has no tr() of its own, so the caption borrows the class's and is translated in
// the DataCommands context.
QString noticeCaption()
{
    return DataCommands::tr("Notice");
}

// A name the user typed without an extension gets the format's, unless that would name a
// file the save dialog did not ask about replacing.
QString withSuffix(const QString &path, const QString &suffix)
{
    // Any suffix counts, not just the format's: "list.old" stays as typed, while "list" becomes
    // "list.conf" for the suffix conf.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // If "list.conf" already exists, the file is written as plain "list", the name the save dialog
    // did ask about.
    const QString longer = path + QLatin1Char('.') + suffix;
    return FileNames::exists(longer) ? path : longer;
}

// The status tip changes along with the state, so a greyed entry tells the user what is missing
// instead of what it would do.
void enable(QAction *action, bool on, const QString &tip, const QString &whyNot)
{
    action->setEnabled(on);
    action->setStatusTip(on ? tip : whyNot);
}

} // namespace

// The window is the QObject parent, so it deletes this object, and with it the actions, when it is
// destroyed itself. The document, prompts and views are held by reference and must outlive this
// object.
DataCommands::DataCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree,
                           CQVTListView &list, QWidget *window)
    : QObject(window)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_tree(tree)
    , m_list(list)
    , m_window(window)
    , m_tableFolder(QString::fromLatin1(kDvbSTableDir))
    , m_run(doc, prompts, window)
{
    setObjectName(QStringLiteral("dataCommands"));
    // Each action is owned by this object and can be found by its object name. The commands take
    // no argument, so the checked flag of triggered is dropped.
    auto make = [this](const QString &text, const char *name, void (DataCommands::*run)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    m_importTps = make(tr("&Import Transponders..."), "actionImportTps",
                       &DataCommands::OnImportTps);
    m_refreshTps = make(tr("Re&fresh Transponders..."), "actionRefreshTps",
                        &DataCommands::OnRefreshTps);
    m_applyOrder = make(tr("Apply Order &From..."), "actionApplyOrder",
                        &DataCommands::OnApplyOrder);
    m_exportDvbv5 = make(tr("Export for &Linux DVB..."), "actionExportDvbv5",
                         &DataCommands::OnExportDvbv5);
    m_exportShown = make(tr("Export S&hown Programs..."), "actionExportShown",
                         &DataCommands::OnExportShown);
    m_exportReference = make(tr("Export &Reference List..."), "actionExportReference",
                             &DataCommands::OnExportReference);
    m_exportPlaylist = make(tr("Export Pla&ylist..."), "actionExportPlaylist",
                            &DataCommands::OnExportPlaylist);

    // The context menus get the entries after their own, behind a separator.
    using Kind = CQVTTreeView::ItemKind;
    // Makes a new separator on each call, because the tree's menu and the list's menu each need
    // one of their own.
    auto separator = [this] {
        auto *s = new QAction(this);
        s->setSeparator(true);
        return s;
    };
    // The present entries are read, extended and set again, so running this a second time would
    // append the same entries twice.
    m_tree.setContextMenuActions(Kind::Satellite, m_tree.contextMenuActions(Kind::Satellite)
                                                      << separator() << m_importTps
                                                      << m_refreshTps);
    m_list.setContextMenuActions(QList<QAction *>(m_list.contextMenuActions())
                                 << separator() << m_exportShown);

    // Refreshing just before a menu opens makes its entries fit the selection of that moment. The
    // other connections keep the same actions right where they are shown elsewhere.
    connect(&m_tree, &CQVTTreeView::menuAboutToOpen, this, &DataCommands::updateActions);
    connect(&m_tree, &CQVTTreeView::chosenChanged, this, &DataCommands::updateActions);
    connect(&m_list, &CQVTListView::menuAboutToOpen, this, &DataCommands::updateActions);
    connect(&m_doc, &CQVTDoc::changed, this, &DataCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &DataCommands::updateActions);
    // No signal has arrived yet, so the first state has to be set here.
    updateActions();
}

// The row of the satellite that the transponder commands work on: the selected satellite, or the
// one that holds the selected transponder. Returns -1 when neither is selected, which callers must
// check before they index the satellite table.
int DataCommands::importSatellite() const
{
    const int sat = m_tree.selectedSat();
    if (sat >= 0)
        return sat;
    // Read only after selectedTp() reported a transponder; otherwise the function returns -1
    // whatever this holds.
    int tpSat = -1;
    return m_tree.selectedTp(&tpSat) >= 0 ? tpSat : -1;
}

// Safe to call at any time: it reads the document and the selection and changes only the actions.
// The commands still check their own input, since an enabled action can find nothing to do, such
// as a filtered list without rows.
void DataCommands::updateActions()
{
    const UserDb &db = m_doc.db();
    const bool hasProgs = db.numProgs() > 0;
    // Whether the transponder table can take another row; the verdict also carries the reason when
    // it cannot.
    const cmd::Verdict room = cmd::canAddTp(db);
    // When there is neither room nor a satellite selected, the tip names the lack of room, since
    // selecting a satellite would not help then.
    enable(m_importTps, importSatellite() >= 0 && room.ok(),
           tr("Add transponders from the public DVB-S tables to the selected satellite"),
           !room.ok() ? coreText(room.why)
                      : tr("Select a satellite in the tree to import transponders into it"));
    // Room in the table is not asked for here: a refresh can also update or delete transponders,
    // which needs no free row.
    enable(m_refreshTps, importSatellite() >= 0,
           tr("Compare the selected satellite's transponders with a public table or a "
              "satellites.xml file and apply what changed"),
           tr("Select a satellite in the tree to refresh its transponders"));
    enable(m_applyOrder, hasProgs,
           tr("Put the programs in the order of another channel list or a program CSV"),
           tr("The list has no programs to put in order"));
    enable(m_exportDvbv5, hasProgs,
           tr("Write the programs as a DVBv5 channel file for dvbv5-zap and other Linux DVB "
              "tools"),
           tr("The list has no programs to export"));
    // Depends on the programs of the whole list, not on the rows shown. OnExportShown() deals with
    // a view that shows none.
    enable(m_exportShown, hasProgs,
           tr("Write the programs the list shows now as a CSV file for a spreadsheet"),
           tr("The list has no programs to export"));
    enable(m_exportReference, hasProgs,
           tr("Write the program order as a reference list to share: number, name and "
              "ids per line"),
           tr("The list has no programs to export"));
    enable(m_exportPlaylist, hasProgs,
           tr("Write the programs as a SAT>IP or VLC playlist in list order"),
           tr("The list has no programs to export"));
}

// For "/home/u/list.bin" and the ending "-reference.txt" this gives "/home/u/list-reference.txt".
// Only the last suffix is cut, so "a.b.bin" keeps "a.b". A list without a file gives a bare name
// such as "channels.m3u", without a folder.
QString DataCommands::initialName(const QString &ending) const
{
    const QString current = m_doc.filePath();
    if (current.isEmpty())
        return QStringLiteral("channels") + ending;
    const QFileInfo info(current);
    return info.dir().filePath(info.completeBaseName() + ending);
}

void DataCommands::notice(const QString &text)
{
    m_prompts.message(m_window, noticeCaption(), text);
}

// Does nothing when the window is not a main window, so a message the user must not miss belongs
// in notice().
void DataCommands::status(const QString &text)
{
    if (auto *window = qobject_cast<QMainWindow *>(m_window))
        window->statusBar()->showMessage(text, kStatusMillis);
}

void DataCommands::OnImportTps()
{
    // The satellite's row is the command's input: the dialog compares with its transponders.
    m_run.start();
    // Asked again here because the command can be called without going through the action's
    // enabled state.
    const int sat = importSatellite();
    if (sat < 0)
        return;
    const TableFolder folder = listTableFiles(localPath(m_tableFolder));
    // A folder that cannot be read and one without table files lead to the same advice; only the
    // words put in for %2 differ.
    if (!folder.ok() || folder.files.empty()) {
        notice(tr("The public transponder tables are missing: the folder \"%1\" %2.\nInstall "
                  "the Debian package dtv-scan-tables (for example with \"sudo apt install "
                  "dtv-scan-tables\"), then try again.")
                   .arg(shownPath(m_tableFolder),
                        folder.ok() ? tr("holds no table files") : tr("does not exist or cannot "
                                                                      "be read")));
        return;
    }
    TpImportDialog dialog(m_doc.db(), sat, folder, m_prompts, m_window);
    if (!m_run.ask(dialog))
        return;
    // Accepting the dialog with nothing checked ends here, before an edit is applied.
    const std::vector<TpRecord> recs = dialog.checkedRecords();
    if (recs.empty())
        return;
    // The name is stored as GBK bytes in a fixed field and has to be decoded before it can stand
    // in the undo text and the report.
    const QString satName =
        gbk::decodeField(m_doc.db().sats[static_cast<std::size_t>(sat)].acName);
    const int n = static_cast<int>(recs.size());
    // The function captures the satellite row and the records by value, so it does not depend on
    // the dialog or on this call's locals.
    const cmd::Result res = m_run.apply(
        tr("Import %n transponders into %1", nullptr, n).arg(satName),
        [sat, recs](UserDb &db, EditState &es) { return cmd::importTps(db, es, sat, recs); },
        CommandRunner::Wording::NothingImported);
    if (!res.ok())
        return;
    m_run.report(tr("Imported %n transponders from %1 into %2.", nullptr, n)
               .arg(dialog.previewedFile(), satName));
}

// Unlike the import, this goes on without any public table: the dialog then gets an empty list of
// files and the user can still choose one.
void DataCommands::OnRefreshTps()
{
    m_run.start();
    const int sat = importSatellite();
    if (sat < 0)
        return;
    // The public tables of the satellite's slot; a missing folder only leaves the file.
    const PublicTables tables(localPath(m_tableFolder));
    // filesAt() hands out pointers, so the entries are copied and the dialog gets a list of its
    // own. It holds the tables found for the satellite's position.
    std::vector<TableFile> near;
    for (const TableFile *f :
         tables.filesAt(satPosition(m_doc.db().sats[static_cast<std::size_t>(sat)])))
        near.push_back(*f);
    TpRefreshDialog dialog(m_doc.db(), sat, near, m_prompts, m_window);
    if (!m_run.ask(dialog))
        return;
    // The plan and the choice belong together: the choice says which of this plan's changes to
    // carry out. Both are taken once, so the counts reported and the edit applied rest on the same
    // pair.
    const RefreshPlan plan = dialog.plan();
    const std::vector<bool> chosen = dialog.choice();
    // Counted over the chosen changes only, so changes the user unticked do not appear in the
    // report.
    const RefreshCounts c = chosenCounts(plan, chosen);
    const QString satName =
        gbk::decodeField(m_doc.db().sats[static_cast<std::size_t>(sat)].acName);
    const cmd::Result res = m_run.apply(
        tr("Refresh transponders of %1").arg(satName),
        [plan, chosen](UserDb &db, EditState &es) {
            return cmd::refreshTps(db, es, plan, chosen);
        },
        CommandRunner::Wording::NothingChanged);
    if (!res.ok())
        return;
    m_run.report(tr("Refreshed %1 from %2: %3 updated, %4 added, %5 deleted with %6 programs.")
                     .arg(satName, dialog.sourceName())
                     .arg(c.changed)
                     .arg(c.added)
                     .arg(c.deleted)
                     .arg(c.programsDeleted));
}

// Reads the reference file before any dialog opens, so a refused file ends the command with an
// explanation and without a preview.
void DataCommands::OnApplyOrder()
{
    const QString path = m_prompts.getOpenFileName(
        m_window, tr("Channel lists, reference lists and program CSV files (*.bin *.txt *.csv);;"
                     "All files (*)"));
    if (path.isEmpty())
        return;
    // Names in a text reference are UTF-8, while the list stores GBK in fields of limited size.
    // This converts a name and cuts it to kProgNameSize, the form a program's name can have in the
    // table.
    const NameEncoder encode = [](std::string_view utf8) {
        return gbk::fromUtf8Cut(utf8, kProgNameSize);
    };
    const RefReadResult ref = readOrderReference(localPath(path), encode);
    if (!ref.ok()) {
        QString meaning;
        // Adds advice on what to do to the reader's own message. There is no default branch, so a
        // compiler that checks switches over enums can point out a new RefError that lacks its
        // advice.
        switch (ref.error) {
        case RefError::Unreadable:
            meaning = tr("Check the file's name and that you may read it.");
            break;
        case RefError::NotAList:
            meaning = tr("Choose a saved channel list (.bin), a reference list written by Export "
                         "Reference List, or a CSV written by \"qvt-cli dump --table prog "
                         "--format csv\" or by Export Shown Programs.");
            break;
        case RefError::BadText:
            meaning = tr("Each line of a reference list is \"number;name;ONID-TSID-SID\"; lines "
                         "starting with # are comments.");
            break;
        case RefError::BadCsv:
            meaning = tr("The CSV needs a header row with the columns acName, u16ServiceId, "
                         "u16TsId and u16OrigNetId, and a row for each program.");
            break;
        case RefError::NoPrograms:
            meaning = tr("A reference needs at least one TV or radio program.");
            break;
        case RefError::None:
            break;
        }
        notice(tr("Could not take the order of \"%1\": %2.\n%3\nThe channel list was not "
                  "changed.")
                   .arg(shownPath(path), coreText(ref.message), meaning));
        return;
    }
    // Only the file name, without its folder, goes into the dialog, the undo text and the report.
    const QString refName = FileNames::shown(QFileInfo(path).fileName());
    // The dialog plans the moves on the list as it is now.
    m_run.start();
    // The CSV flag is tested first, then the text flag; a reference with neither is a saved
    // channel list.
    const auto kind = ref.fromCsv    ? ApplyOrderDialog::RefKind::Csv
                      : ref.fromText ? ApplyOrderDialog::RefKind::ReferenceList
                                     : ApplyOrderDialog::RefKind::List;
    ApplyOrderDialog dialog(m_doc.db(), ref.ref, refName, kind, m_window);
    if (!m_run.ask(dialog))
        return;
    const OrderPlan plan = dialog.plan();
    // A reference whose order the list already has ends here, so no command is applied and nothing
    // is reported.
    if (!plan.changesOrder())
        return;
    const cmd::Result res = m_run.apply(
        tr("Apply the order of %1").arg(refName),
        [plan](UserDb &db, EditState &es) { return cmd::applyOrder(db, es, plan); },
        CommandRunner::Wording::ListUnchanged);
    if (!res.ok())
        return;
    // The number moved comes from the result of the edit, not from the plan. The cast is needed
    // because the plural form of tr() takes an int.
    QString done = tr("Took the order of %1: %n programs moved.", nullptr,
                      static_cast<int>(res.change.progKeys.size()))
                       .arg(refName);
    // The second sentence appears only if something was left over on either side. With 12
    // unmatched programs and 5 unused entries it reads "12 programs are not in the reference; 5 of
    // its entries match no program."
    if (!plan.unmatchedRows.empty() || !plan.unusedEntries.empty())
        done += QLatin1Char(' ')
                + tr("%1 programs are not in the reference; %2 of its entries match no program.")
                      .arg(plan.unmatchedRows.size())
                      .arg(plan.unusedEntries.size());
    m_run.report(done);
}

void DataCommands::OnExportDvbv5()
{
    const QString current = m_doc.filePath();
    // For "/home/u/list.bin" the dialog starts with "/home/u/list.conf"; a list without a file
    // starts with "channels.conf".
    const QString initial = current.isEmpty()
        ? QStringLiteral("channels.conf")
        : QFileInfo(current).dir().filePath(QFileInfo(current).completeBaseName()
                                            + QStringLiteral(".conf"));
    QString path = m_prompts.getSaveFileName(m_window, initial,
                                             tr("DVBv5 channel files (*.conf);;All files (*)"));
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral("conf"));
    // The writer is given gbk::toUtf8 to turn the list's GBK text into UTF-8.
    const Dvbv5Export r = exportDvbv5(m_doc.db(), localPath(path), gbk::toUtf8);
    if (!r.ok()) {
        // The diagnostic gets the error as the writer worded it; the notice below shows the text
        // passed through coreText().
        diag("DataCommands", __LINE__, "cannot export %s: %s\n", localPath(path).c_str(),
             r.error.c_str());
        notice(tr("Could not write \"%1\": %2.\nAn existing file of that name was left as it "
                  "was. Choose another folder or name, or free some disk space.")
                   .arg(shownPath(path), coreText(r.error)));
        return;
    }
    const QString done = tr("Wrote %n programs to %1.", nullptr, r.entries).arg(shownPath(path));
    status(done);
    // Warnings come with a file that was written, so the notice repeats the success sentence
    // before it lists them.
    if (!r.warnings.empty()) {
        QStringList lines;
        for (const std::string &w : r.warnings)
            lines << coreText(w);
        notice(done + QLatin1Char('\n') + tr("Please note:") + QLatin1Char('\n')
               + lines.join(QLatin1Char('\n')));
    }
}

void DataCommands::OnExportShown()
{
    // Row numbers in the program table, taken once from the list's model, so the rows checked here
    // are the rows written and counted below.
    const std::vector<int> rows = m_list.model().tableRows();
    // Checked before the save dialog, so the user is not asked for a name when there is nothing to
    // write.
    if (rows.empty()) {
        notice(tr("The list shows no programs. Choose another satellite, transponder or type "
                  "to show some, then export again."));
        return;
    }
    const QString current = m_doc.filePath();
    // The added "-programs" sets the partial export apart from the list's own name: "list.bin"
    // suggests "list-programs.csv", a list without a file "programs.csv".
    const QString base = current.isEmpty() ? QStringLiteral("programs")
                                           : QFileInfo(current).completeBaseName()
                                                 + QStringLiteral("-programs");
    const QString initial = current.isEmpty()
        ? base + QStringLiteral(".csv")
        : QFileInfo(current).dir().filePath(base + QStringLiteral(".csv"));
    QString path = m_prompts.getSaveFileName(m_window, initial,
                                             tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral("csv"));
    std::string error;
    // Takes the rows as well as the tables, because only the shown programs are written.
    if (!cli::writeProgramCsvFile(localPath(path), m_doc.db(), rows, &error)) {
        notice(tr("Could not write \"%1\": %2.\nAn existing file of that name was left as it "
                  "was. Choose another folder or name, or free some disk space.")
                   .arg(shownPath(path), coreText(error)));
        return;
    }
    status(tr("Wrote %n programs to %1.", nullptr, static_cast<int>(rows.size()))
               .arg(shownPath(path)));
}

void DataCommands::OnExportReference()
{
    QString path =
        m_prompts.getSaveFileName(m_window, initialName(QStringLiteral("-reference.txt")),
                                  tr("Reference lists (*.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral("txt"));
    share::Options options;
    // The list's file name alone, as qvt-cli names it, so both write the same bytes.
    options.listName = FileNames::toLocal(QFileInfo(m_doc.filePath().isEmpty()
                                                        ? tr("untitled")
                                                        : m_doc.filePath())
                                              .fileName())
                           .toStdString();
    // Only the reference list is given a date; the playlist export leaves this option unset.
    options.date = share::today();
    // The whole text is made in memory first, so a list without entries is noticed before the
    // chosen file is touched.
    const share::Text text = share::makeText(m_doc.db(), share::Format::Reference, options);
    if (text.entries == 0) {
        notice(tr("The list has no TV or radio programs to export."));
        return;
    }
    // An empty string from writeFile() means success; any other text is the reason shown to the
    // user.
    if (const std::string error = share::writeFile(localPath(path), text.text); !error.empty()) {
        notice(tr("Could not write \"%1\": %2.\nAn existing file of that name was left as it "
                  "was. Choose another folder or name, or free some disk space.")
                   .arg(shownPath(path), QString::fromStdString(error)));
        return;
    }
    status(tr("Wrote %n programs to %1.", nullptr, text.entries).arg(shownPath(path)));
}

void DataCommands::OnExportPlaylist()
{
    // Gives the dialog the reason a host name is refused, in the QString form it works with, so
    // the rule itself stays in the share code.
    auto check = [](const QString &host) {
        return QString::fromStdString(share::whyBadHost(host.toStdString()));
    };
    // The last system used, or the default when none is stored. The host in the dialog's arguments
    // is handled the same way.
    const QString storedSystem =
        Settings::playlistSystem(QString::fromLatin1(share::kDefaultSystem));
    PlaylistDialog dialog(PlaylistDialog::Kind::M3u,
                          Settings::playlistHost(QString::fromLatin1(share::kDefaultHost)),
                          storedSystem, check, m_window);
    m_run.start();
    if (!m_run.ask(dialog))
        return;
    // This one choice decides the suffix, the file filter and the format, so the three cannot
    // disagree.
    const bool xspf = dialog.kind() == PlaylistDialog::Kind::Xspf;
    const QString suffix = xspf ? QStringLiteral("xspf") : QStringLiteral("m3u");
    QString path = m_prompts.getSaveFileName(
        m_window, initialName(QLatin1Char('.') + suffix),
        xspf ? tr("XSPF playlists (*.xspf);;All files (*)")
             : tr("M3U playlists (*.m3u *.m3u8);;All files (*)"));
    if (path.isEmpty())
        return;
    path = withSuffix(path, suffix);
    // Stored only after both dialogs were accepted, so cancelling either keeps the earlier host
    // and system. A write that fails later does not take the new values back.
    Settings::setPlaylistTarget(dialog.host(), dialog.system());

    share::Options options;
    options.listName = FileNames::toLocal(QFileInfo(m_doc.filePath().isEmpty()
                                                        ? tr("untitled")
                                                        : m_doc.filePath())
                                              .fileName())
                           .toStdString();
    // Host and system come from the dialog, because the list itself holds neither.
    options.host = dialog.host().toStdString();
    options.system = dialog.system().toStdString();
    const share::Text text = share::makeText(m_doc.db(), xspf ? share::Format::Xspf
                                                              : share::Format::M3u,
                                             options);
    // Can happen with a list full of programs, since those without a usable transponder are left
    // out of the text.
    if (text.entries == 0) {
        notice(tr("No program of the list has a transponder to tune, so there is nothing to "
                  "put in a playlist. Nothing was written."));
        return;
    }
    if (const std::string error = share::writeFile(localPath(path), text.text); !error.empty()) {
        notice(tr("Could not write \"%1\": %2.\nAn existing file of that name was left as it "
                  "was. Choose another folder or name, or free some disk space.")
                   .arg(shownPath(path), QString::fromStdString(error)));
        return;
    }
    const QString done =
        tr("Wrote %n programs to %1.", nullptr, text.entries).arg(shownPath(path));
    status(done);
    // The two reasons are counted apart and get a line each, so the user can tell a missing
    // transponder from an unknown polarization.
    QStringList left;
    if (text.noTransponder)
        left << tr("%n programs name no transponder and were left out.", nullptr,
                   text.noTransponder);
    if (text.noPolarization)
        left << tr("%n programs are on a transponder without a known polarization and were "
                   "left out.",
                   nullptr, text.noPolarization);
    // A complete export shows only the status message; the notice interrupts the user only if
    // programs were left out.
    if (!left.isEmpty())
        notice(done + QLatin1Char('\n') + tr("Please note:") + QLatin1Char('\n')
               + left.join(QLatin1Char('\n')));
}
