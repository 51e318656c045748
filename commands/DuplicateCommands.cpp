#include "DuplicateCommands.h"

#include "db/dedupe.h"
#include "dialogs/DuplicatesDialog.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"

#include <QAction>
#include <QDialog>

DuplicateCommands::DuplicateCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window,
                                     QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_window(window)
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
    DuplicatesDialog dialog(m_doc.db(), std::move(found), m_window);
    if (m_prompts.execDialog(dialog) != QDialog::Accepted)
        return false;
    const DedupePlan plan = dialog.plan();
    const cmd::Result res = m_doc.apply(tr("Remove Duplicates"),
                                        [plan](UserDb &db, EditState &es) {
                                            return cmd::removeDuplicates(db, es, plan);
                                        });
    if (!res.ok()) {
        m_prompts.message(m_window, tr("Remove Duplicates"),
                          QString::fromStdString(res.verdict.why)
                              + tr("\nNothing was changed."));
        return false;
    }
    emit removed();
    return true;
}
