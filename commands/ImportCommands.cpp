/*
 * Brings outside data into the open list in two ways: services of a scan file as new programs, and
 * the work done on an older list carried over to a fresh scan. Both commands take the same path:
 * read a file, start the runner, let a dialog work out a plan against the current list, apply that
 * plan through the runner, then report. Cancelling or an empty plan ends a command before anything
 * is applied. The tree's and the list's selection decide where an import goes.
 */
#include "ImportCommands.h"

#include "text/CoreText.h"
#include "CompareCommands.h"
#include "dialogs/CarryOverDialog.h"
#include "text/FileNames.h"
#include "dialogs/ProgImportDialog.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"

#include "db/carry_over.h"
#include "db/prog_import.h"
#include "scan_file.h"

#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// A disabled entry explains itself: its status tip becomes the reason instead of the description.
void enable(QAction *action, bool on, const QString &tip, const QString &whyNot)
{
    action->setEnabled(on);
    action->setStatusTip(on ? tip : whyNot);
}

QString shownName(const QString &path)
{
    return FileNames::shown(QFileInfo(path).fileName());
}

} // namespace

using Wording = CommandRunner::Wording;

// readList may be empty and compare may be null; OnCarryOver() checks for both. The window is the
// QObject parent and deletes this object, while the document, prompts and views are held by
// reference and have to outlive it.
ImportCommands::ImportCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree,
                               CQVTListView &list, ListReader readList,
                               CompareCommands *compare, QWidget *window)
    : QObject(window)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_tree(tree)
    , m_list(list)
    , m_readList(std::move(readList))
    , m_compare(compare)
    , m_window(window)
    , m_run(doc, prompts, window)
{
    setObjectName(QStringLiteral("importCommands"));
    m_importProgs = new QAction(tr("Import &Programs..."), this);
    m_importProgs->setObjectName(QStringLiteral("actionImportPrograms"));
    connect(m_importProgs, &QAction::triggered, this, &ImportCommands::OnImportPrograms);
    m_carryOver = new QAction(tr("Carry Over My Work..."), this);
    m_carryOver->setObjectName(QStringLiteral("actionCarryOver"));
    connect(m_carryOver, &QAction::triggered, this, &ImportCommands::OnCarryOver);

    using Kind = CQVTTreeView::ItemKind;
    // Setting the actions takes the whole menu, so the present entries are read first and the
    // import is added to them.
    m_tree.setContextMenuActions(Kind::Satellite,
                                 m_tree.contextMenuActions(Kind::Satellite) << m_importProgs);
    // In the list's menu the import sits with the other data entry, before Export Shown.
    QList<QAction *> listEntries = m_list.contextMenuActions();
    // The place is found by object name, so Export Shown has to be in the menu before this
    // constructor runs. If it is not there, the search gives the end and the import becomes the
    // last entry.
    const auto exportShown = std::find_if(listEntries.begin(), listEntries.end(), [](QAction *a) {
        return a->objectName() == QLatin1String("actionExportShown");
    });
    listEntries.insert(exportShown, m_importProgs);
    m_list.setContextMenuActions(listEntries);
    // Refreshed as a menu opens too, besides the document's own signals below.
    connect(&m_tree, &CQVTTreeView::menuAboutToOpen, this, &ImportCommands::updateActions);
    connect(&m_list, &CQVTListView::menuAboutToOpen, this, &ImportCommands::updateActions);
    connect(&m_doc, &CQVTDoc::changed, this, &ImportCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &ImportCommands::updateActions);
    updateActions();
}

void ImportCommands::updateActions()
{
    const UserDb &db = m_doc.db();
    // The verdict can refuse for several reasons, but only a full table turns the import off. Its
    // text is shown as the reason in that case alone.
    const cmd::Verdict room = cmd::canAddProgram(db);
    // The import brings the transponders it needs, and for a VDR file offers to create the
    // satellites of its positions: only a full program table stops it, even on a new list.
    enable(m_importProgs, room.refusal != cmd::Refusal::TableFull,
           tr("Add the services of a channel file from a PC scan (dvbv5-scan, w_scan, VDR) as "
              "programs"),
           coreText(room.why));
    enable(m_carryOver, db.numProgs() > 0,
           tr("Give this fresh scan the order, names and deletions of the list you edited "
              "before"),
           tr("The list has no programs to carry your work over to"));
}

// A selected satellite wins; otherwise the satellite of a selected transponder is taken. With
// neither the result is -1, and the import dialog opens without a target.
int ImportCommands::targetSatellite() const
{
    const int sat = m_tree.selectedSat();
    if (sat >= 0)
        return sat;
    int tpSat = -1;
    // selectedTp() hands back the satellite through the pointer, and that value counts only when
    // the transponder index is not negative.
    return m_tree.selectedTp(&tpSat) >= 0 ? tpSat : -1;
}

// Gives the program's u16ProgIndex, not its row, as the place to insert before. The result is -1
// without a current row or when the list is sorted another way, since the row on screen then says
// nothing about a place in the channel order.
int ImportCommands::currentProgramKey() const
{
    const QModelIndex current = m_list.currentIndex();
    if (!current.isValid() || !m_list.isInChannelOrder())
        return -1;
    // Rows of the view and of the program table can differ, so the model translates before progs
    // is indexed.
    const int row = m_list.model().tableRow(current.row());
    return m_doc.db().progs[static_cast<std::size_t>(row)].u16ProgIndex;
}

void ImportCommands::notice(const QString &text)
{
    m_prompts.message(m_window, tr("Notice"), text);
}

void ImportCommands::OnImportPrograms()
{
    const QString path = m_prompts.getOpenFileName(
        m_window, tr("Channel files of a scan (*.conf *.zap *.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    // Read and checked before the runner starts, so an unreadable file ends in a message with no
    // command begun.
    const ScanRead scan = readScanFile(FileNames::toLocal(path).toStdString());
    if (!scan.ok()) {
        notice(tr("Could not read the channel file \"%1\": %2.\nVelorin reads DVBv5 files "
                  "(dvbv5-scan), the channel and zap formats and VDR's channels.conf (w_scan, "
                  "VDR). The channel list was not changed.")
                   .arg(QDir::toNativeSeparators(FileNames::shown(path)),
                        coreText(scan.error)));
        return;
    }
    const QString name = shownName(path);
    // The target satellite and the program to insert before are the command's inputs: the
    // dialog plans the transponders the services go to from them.
    m_run.start();
    // Of the skipped entries only the number is handed over, while the services themselves go in
    // whole.
    ProgImportDialog dialog(m_doc.db(), targetSatellite(), scan.services,
                            static_cast<int>(scan.skipped.size()), name, currentProgramKey(),
                            m_window);
    if (!m_run.ask(dialog))
        return;
    // Batch and position are copied out of the dialog, and the edit below captures its own copies,
    // so it does not depend on the dialog's state.
    const ProgBatch batch = dialog.batch();
    const int before = dialog.beforeKey();
    // Accepting with nothing chosen ends here, so no edit for 0 programs is applied.
    if (batch.progs.empty())
        return;
    const int n = static_cast<int>(batch.progs.size());
    const cmd::Result res = m_run.apply(
        tr("Import %n programs from %1", nullptr, n).arg(name),
        [batch, before](UserDb &db, EditState &es) {
            return cmd::importPrograms(db, es, batch, before);
        },
        Wording::NothingImported);
    // On failure the success report is skipped.
    if (!res.ok())
        return;
    const int newSats = static_cast<int>(batch.sats.size());
    const int newTps = static_cast<int>(batch.tps.size());
    // The sentence is put together from parts: 12 programs with 2 new transponders end after "with
    // 2 new transponders.", and the part about satellites follows only if the batch created some.
    m_run.report(tr("Imported %n programs from %1", nullptr, n).arg(name) + QLatin1String(", ")
                 + tr("with %n new transponders.", nullptr, newTps)
                 + (newSats > 0 ? QLatin1Char(' ')
                                      + tr("Created %n satellites for the file's positions.",
                                           nullptr, newSats)
                                : QString()));
}

void ImportCommands::OnCarryOver()
{
    if (!m_readList)
        return;
    // Held by a unique_ptr because the old list is handed on to the comparison at the end, after
    // the dialog and the edit have used it.
    auto old = std::make_unique<UserDb>();
    const QString oldPath = m_readList(*old);
    if (oldPath.isEmpty())
        return;
    m_run.start();
    // The dialog gets the old list now and can ask for a further one, the base, through the
    // callback. An empty path from the reader is passed back as it is, so the dialog can tell that
    // no list was read.
    CarryOverDialog dialog(m_doc.db(), *old, shownName(oldPath),
                           [this](UserDb &base) {
                               const QString p = m_readList(base);
                               return p.isEmpty() ? p : shownName(p);
                           },
                           m_window);
    if (!m_run.ask(dialog))
        return;
    // The plan was worked out against the list as the dialog saw it, so it has to be applied
    // before anything else edits the list.
    const CarryPlan plan = dialog.plan();
    // Nothing to carry over means no edit, no report and no comparison.
    if (!plan.changesAnything())
        return;
    const cmd::Result res = m_run.apply(
        tr("Carry over the work of %1").arg(shownName(oldPath)),
        [plan](UserDb &db, EditState &es) { return cmd::carryOver(db, es, plan); },
        Wording::ListUnchanged);
    if (!res.ok())
        return;
    // The counts come from the plan: 5 entries in newRows and 2 in goneOldRows read as 5 new
    // programs and 2 gone.
    m_run.report(tr("Carried over the work of %1", nullptr).arg(shownName(oldPath))
           + QLatin1String(": ")
           + tr("%n new programs", nullptr, static_cast<int>(plan.newRows.size()))
           + QLatin1String(", ")
           + tr("%n gone.", nullptr, static_cast<int>(plan.goneOldRows.size())));
    // What is left to look at: the differences to the old list.
    if (m_compare)
        m_compare->compareWith(std::move(old), oldPath);
}
