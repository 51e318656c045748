/*
 * Offers four edits that act on many programs at once and adds them to the program list's context
 * menu. Each command takes its inputs from the runner's start(), shows a dialog with what would
 * change, and passes a lambda to the runner's apply() as one undoable step. After a successful
 * step it reports a fuller sentence, with counts, in place of the runner's own short one. Signals
 * from the list and the document keep the actions' enabled state current.
 */
#include "BulkCommands.h"

#include "text/CoreText.h"
#include "db/bulk.h"
#include "db/queries.h"
#include "dialogs/RenameProgramsDialog.h"
#include "dialogs/SetFieldDialog.h"
#include "dialogs/ShownDialog.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "views/CQVTListView.h"

#include <QAction>
#include <QCoreApplication>

#include <memory>

using Wording = CommandRunner::Wording;

namespace {

// Shows a core check on an action: a refusal disables it and puts the reason in the status tip. An
// allowed action gets an empty tip, so an old reason does not linger.
void enable(QAction *action, const cmd::Verdict &verdict)
{
    action->setEnabled(verdict.ok());
    action->setStatusTip(verdict.ok() ? QString() : coreText(verdict.why));
}

} // namespace

BulkCommands::BulkCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTListView &list,
                           QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_list(list)
    , m_run(doc, prompts, &list)
{
    setObjectName(QStringLiteral("bulkCommands"));
    // Builds one action owned by this object and wires its trigger to the given member function;
    // the object name is what the header's accessors are documented by.
    auto make = [this](const QString &text, const char *name, void (BulkCommands::*run)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    m_rename = make(tr("Rena&me Programs..."), "actionRenameProgs",
                    &BulkCommands::OnRenamePrograms);
    m_setField = make(tr("&Set Field..."), "actionSetField", &BulkCommands::OnSetField);
    m_keepShown = make(tr("&Keep Only Shown"), "actionKeepShown", &BulkCommands::OnKeepShown);
    m_deleteShown = make(tr("Delete S&hown"), "actionDeleteShown", &BulkCommands::OnDeleteShown);

    auto *separator = new QAction(this);
    separator->setSeparator(true);
    // The list's setter takes the whole set, so the entries already there are read first and the
    // new ones appended after a separator. This must come after the four make() calls, because
    // actions() returns the pointers they fill.
    m_list.setContextMenuActions(QList<QAction *>(m_list.contextMenuActions()) << separator
                                 << actions());
    connect(&m_list, &CQVTListView::menuAboutToOpen, this, &BulkCommands::updateActions);
    connect(&m_list, &CQVTListView::selectionSynced, this, &BulkCommands::updateActions);
    connect(&m_doc, &CQVTDoc::changed, this, &BulkCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &BulkCommands::updateActions);
    // No signal has arrived yet, so the first state is set by hand.
    updateActions();
}

QList<QAction *> BulkCommands::actions() const
{
    return {m_rename, m_setField, m_keepShown, m_deleteShown};
}

std::vector<uint32_t> BulkCommands::selection() const
{
    return m_doc.view().selection();
}

// Rename and Set Field need only a non-empty list, since their dialogs settle which programs are
// meant. The two Shown commands ask the core, whose checks also take the edit state, so a change
// of view can alter the answer without any edit.
void BulkCommands::updateActions()
{
    const UserDb &db = m_doc.db();
    const EditState &es = m_doc.editState();
    const cmd::Verdict any = db.numProgs() > 0
        ? cmd::Verdict{}
        : cmd::Verdict{cmd::Refusal::NoSuchRecord, tr("The list holds no program.").toStdString()};
    enable(m_rename, any);
    enable(m_setField, any);
    enable(m_keepShown, cmd::canKeepShown(db, es));
    enable(m_deleteShown, cmd::canDeleteShown(db, es));
}

void BulkCommands::OnRenamePrograms()
{
    // This refers to the runner's copy of the edit state, which does not move while the dialog is
    // open. The lambda's own es parameter below is a different object: the state the step edits.
    const EditState &es = m_run.start();
    RenameProgramsDialog dialog(m_doc.db(), es, selection(), &m_list);
    if (!m_run.ask(dialog))
        return;
    // The step stores the plan the user saw; a redo stores the same names again.
    auto plan = std::make_shared<const cmd::RenamePlan>(dialog.plan());
    const cmd::Result res = m_run.apply(
        tr("Rename %n program(s)", nullptr, plan->renamed),
        [plan](UserDb &db, EditState &es) { return cmd::renamePrograms(db, es, *plan); },
        Wording::NothingChanged, tr("Rename Programs"));
    // apply() has already told the user why it refused, so nothing more is said here.
    if (!res.ok())
        return;
    QString text = tr("Renamed %n programs.", nullptr, plan->renamed);
    // With 5 renamed and 2 refused, the line reads as the sentence for 5 followed by the sentence
    // for 2; with none refused the second is left out.
    if (plan->refused > 0)
        text += QLatin1Char(' ')
            + tr("%n kept the old name: the new one did not fit (see the preview's notes).",
                 nullptr, plan->refused);
    m_run.report(text);
}

void BulkCommands::OnSetField()
{
    const EditState &es = m_run.start();
    SetFieldDialog dialog(m_doc.db(), es, selection(), &m_list);
    // A dialog accepted without a value ends the command silently, just like Cancel. The check
    // also guards the dereference below.
    if (!m_run.ask(dialog) || !dialog.value())
        return;
    const cmd::ProgField field = dialog.field();
    const uint32_t value = *dialog.value();
    const cmd::ProgScope scope = dialog.scope();
    const QString title = QCoreApplication::translate("ProgListModel",
                                                      cmd::progFieldInfo(field).title);
    // Counted before the step runs, while the rows still hold their old values; the report after
    // the step needs this number.
    const int changes = static_cast<int>(
        cmd::planSetField(m_doc.db(), es, scope, field, value).changedRows.size());
    const cmd::Result res = m_run.apply(
        tr("Set %1").arg(title),
        [field, value, scope](UserDb &db, EditState &es) {
            // Captured by value, so a later run of the stored step does not depend on the dialog,
            // which is gone by then.
            return cmd::setField(db, es, scope, field, value);
        },
        Wording::NothingChanged, tr("Set Field"));
    if (!res.ok())
        return;
    // A type by the word the list shows for it.
    QString valueText = QString::number(value);
    if (field == cmd::ProgField::Type)
        valueText = QCoreApplication::translate("ProgListModel",
                                                value == kProgTypeTv ? "TV" : "Radio");
    //: After Set Field: %1 the column's title, %2 the value set
    m_run.report(tr("Set %1 to %2 on %n programs.", nullptr, changes).arg(title, valueText));
}

void BulkCommands::OnKeepShown()
{
    onShown(true);
}

void BulkCommands::OnDeleteShown()
{
    onShown(false);
}

// Runs both commands: keep true deletes what the list does not show, keep false deletes what it
// does. The core check comes before the plan and the dialog, so a refused command opens no dialog.
void BulkCommands::onShown(bool keep)
{
    const UserDb &db = m_doc.db();
    const EditState &es = m_run.start();
    const QString caption = keep ? tr("Keep Only Shown") : tr("Delete Shown");
    if (!m_run.allowed(keep ? cmd::canKeepShown(db, es) : cmd::canDeleteShown(db, es),
                       Wording::NothingChanged, caption))
        return;
    // The same plan feeds the dialog and the final report. Its counts still hold after the step
    // because apply() refuses when the tables changed since start().
    const cmd::ShownPlan plan = cmd::planShown(db, es, keep);
    ShownDialog dialog(keep, plan, &m_list);
    if (!m_run.ask(dialog))
        return;
    const bool clean = dialog.removeEmptied();
    // Has to be a copy: the step changes the document's counts, and a reference would show no
    // difference afterwards.
    const DbCounts before = m_doc.db().counts;
    const cmd::Result res = m_run.apply(
        caption,
        [keep, clean](UserDb &d, EditState &e) {
            return keep ? cmd::keepShown(d, e, clean) : cmd::deleteShown(d, e, clean);
        },
        Wording::NothingChanged, caption);
    if (!res.ok())
        return;
    // tr() fills %n and arg() fills %1. With 12 programs shown out of 100, Keep gives kept 12 and
    // deleted 88; Delete gives deleted 12 and kept 88.
    QString text = keep
        ? tr("Kept the %1 shown programs and deleted the %n others.", nullptr, plan.deleted)
              .arg(plan.kept)
        : tr("Deleted the %n shown programs; %1 others stay.", nullptr, plan.deleted)
              .arg(plan.kept);
    const DbCounts &after = m_doc.db().counts;
    // For example, 40 transponders before and 37 after gives 3, and 5 satellites before and 4
    // after gives 1. If neither count fell, the extra sentence is left out.
    const int tps = before.iNumTp - after.iNumTp;
    const int sats = before.iNumNet - after.iNumNet;
    if (tps > 0 || sats > 0)
        //: %1 a number of transponders, %2 of satellites ("3 transponders", "1 satellite")
        text += QLatin1Char(' ') + tr("Removed what they left empty: %1 and %2.")
                                       .arg(tr("%n transponders", nullptr, tps),
                                            tr("%n satellites", nullptr, sats));
    m_run.report(text);
}
