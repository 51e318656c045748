/*
 * Turns one menu action into a pass from search to report. The tables are searched first, the
 * dialog lets the user settle the groups, and the plan it returns goes through the command runner,
 * which applies it and shows the counts. Search result and plan refer to rows, so the list must
 * stay as it is from the search until the step is applied. Every early exit returns false and
 * leaves removed() unsent.
 */
#include "DuplicateCommands.h"

#include "db/dedupe.h"
#include "dialogs/DuplicatesDialog.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"

#include <QAction>

DuplicateCommands::DuplicateCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window,
                                     QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_window(window)
    , m_run(doc, prompts, window)
{
    setObjectName(QStringLiteral("duplicateCommands"));
    m_remove = new QAction(tr("Remove &Duplicates..."), this);
    m_remove->setObjectName(QStringLiteral("actionRemoveDuplicates"));
    m_remove->setStatusTip(tr("Remove the programs and transponders that are in the list "
                              "twice, keeping one of each"));
    connect(m_remove, &QAction::triggered, this, [this] { OnRemoveDuplicates(); });
}

bool DuplicateCommands::OnRemoveDuplicates()
{
    DedupePlan found = findDuplicates(m_doc.db());
    if (found.empty()) {
        m_prompts.message(m_window, tr("Remove Duplicates"),
                          tr("The list has no duplicate programs or transponders: no two "
                             "programs share a service on one transponder, and no two "
                             "transponders of a satellite are within 2 MHz on one "
                             "polarization."));
        return false;
    }
    // The groups name rows of the list as it is now.
    m_run.start();
    // The groups move into the dialog, so found must not be read after this; the user's choices
    // come back through plan().
    DuplicatesDialog dialog(m_doc.db(), std::move(found), m_window);
    if (!m_run.ask(dialog))
        return false;
    const DedupePlan plan = dialog.plan();
    // The lambda captures the plan by value and so holds its own copy, independent of the dialog.
    const cmd::Result res = m_run.apply(
        tr("Remove Duplicates"),
        [plan](UserDb &db, EditState &es) { return cmd::removeDuplicates(db, es, plan); },
        CommandRunner::Wording::NothingChanged, tr("Remove Duplicates"));
    // Without a successful step there are no counts to report and no signal to send.
    if (!res.ok())
        return false;
    //: After Remove Duplicates: %1 a number of programs, %2 of transponders
    m_run.report(tr("Removed %1 and %2 that were in the list twice.")
                     .arg(tr("%n duplicate programs", nullptr, plan.programsToRemove()),
                          tr("%n duplicate transponders", nullptr,
                             plan.transpondersToRemove())));
    emit removed();
    return true;
}
