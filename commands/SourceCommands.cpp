#include "SourceCommands.h"

#include "text/CoreText.h"
#include "CompareCommands.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "text/FileNames.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"
#include "views/DifferencesView.h"
#include "views/SourceListPanel.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeySequence>

namespace {

QString shownName(const QString &path)
{
    return FileNames::shown(QFileInfo(path).fileName());
}

bool isEmpty(const CopyRequest &r)
{
    return r.satRows.empty() && r.tpIndexes.empty() && r.progKeys.empty();
}

} // namespace

SourceCommands::SourceCommands(CQVTDoc &doc, UserPrompts &prompts, CQVTTreeView &tree,
                               CQVTListView &list, QDockWidget &dock, ListReader readList,
                               CompareCommands *compare, QWidget *window)
    : QObject(window)
    , m_doc(doc)
    , m_tree(tree)
    , m_list(list)
    , m_dock(dock)
    , m_readList(std::move(readList))
    , m_compare(compare)
    , m_window(window)
    , m_run(doc, prompts, window)
{
    setObjectName(QStringLiteral("sourceCommands"));
    m_open = new QAction(tr("Open &Source List..."), this);
    m_open->setObjectName(QStringLiteral("actionOpenSource"));
    m_open->setStatusTip(tr("Show another channel list read-only beside this one, to copy "
                            "programs, transponders and satellites from it"));
    m_open->setToolTip(tr("Open a channel list to copy from"));
    connect(m_open, &QAction::triggered, this, &SourceCommands::OnOpenSource);
    m_close = new QAction(tr("Close Source List"), this);
    m_close->setObjectName(QStringLiteral("actionCloseSource"));
    m_close->setStatusTip(tr("Stop showing the source list; the list you edit stays as it "
                             "is"));
    connect(m_close, &QAction::triggered, this, &SourceCommands::OnCloseSource);

    m_panel = new SourceListPanel(&m_dock);
    m_dock.setWidget(m_panel);
    m_dock.setFocusProxy(m_panel);
    m_dock.setWindowTitle(m_panel->title());
    // The panel goes away with its close button or the menu, which also forget the list.
    m_dock.setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_dock.hide();
    connect(m_panel, &SourceListPanel::titleChanged, &m_dock, &QDockWidget::setWindowTitle);
    connect(m_panel, &SourceListPanel::closeRequested, this, &SourceCommands::OnCloseSource);

    // The copy key works where the source is: the panel and everything in it.
    m_copy = new QAction(tr("Copy to My List"), this);
    m_copy->setObjectName(QStringLiteral("actionCopyToMyList"));
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copy, &QAction::triggered, this, &SourceCommands::OnCopyToMyList);
    m_panel->addAction(m_copy);
    m_panel->setContextMenuActions({m_copy});
    connect(m_panel, &SourceListPanel::menuAboutToOpen, this, &SourceCommands::updateActions);
    connect(m_panel, &SourceListPanel::chosenChanged, this, &SourceCommands::updateActions);
    connect(&m_doc, &CQVTDoc::changed, this, &SourceCommands::updateActions);
    connect(&m_doc, &CQVTDoc::reset, this, &SourceCommands::updateActions);

    m_list.model().setForeignDropHandler(
        [this](const QMimeData *data, int before, bool apply) {
            return dropOnList(data, before, apply);
        });
    m_tree.setForeignDropHandler(
        [this](const QMimeData *data, bool apply) { return dropOnTree(data, apply); });
    updateActions();
}

void SourceCommands::updateActions()
{
    m_close->setEnabled(m_panel->hasList());
    const CopyRequest chosen = m_panel->chosen();
    if (!m_panel->hasList() || isEmpty(chosen)) {
        m_copy->setEnabled(false);
        m_copy->setStatusTip(tr("Choose programs, a transponder or a satellite of the source "
                                "list to copy"));
        return;
    }
    const cmd::Verdict verdict = cmd::canCopyFrom(m_doc.db(), *m_panel->list(), chosen);
    m_copy->setEnabled(verdict.ok());
    m_copy->setStatusTip(verdict.ok()
                             ? tr("Copy the chosen records of the source list, with their "
                                  "transponders and satellites, to the end of your list")
                             : coreText(verdict.why));
}

void SourceCommands::OnOpenSource()
{
    if (!m_readList)
        return;
    auto db = std::make_unique<UserDb>();
    const QString path = m_readList(*db);
    if (path.isEmpty())
        return;
    m_panel->setList(std::shared_ptr<const UserDb>(std::move(db)), path);
    m_dock.show();
    m_dock.raise();
    m_panel->tree()->setFocus(Qt::OtherFocusReason);
    updateActions();
    emit statusMessage(tr("Source list %1: drag programs, transponders or satellites onto "
                          "your list, or use Copy to My List (Ctrl+Shift+C).")
                           .arg(shownName(path)));
}

void SourceCommands::OnCloseSource()
{
    m_panel->clear();
    m_dock.hide();
    updateActions();
}

void SourceCommands::OnCopyToMyList()
{
    const CopyRequest request = m_panel->chosen();
    if (!m_panel->hasList() || isEmpty(request))
        return;
    copyRecords(request);
}

bool SourceCommands::copyRecords(const CopyRequest &request, int beforeKey)
{
    const std::shared_ptr<const UserDb> source = m_panel->list();
    if (!source)
        return false;
    const QString name = shownName(m_panel->path());
    m_run.start();
    // What canCopyFrom checks, with the plan kept for the counts the status line gives.
    const CopyPlan plan = planCopy(m_doc.db(), *source, request);
    const cmd::Verdict verdict =
        plan.ok() ? cmd::canImportPrograms(m_doc.db(), plan.batch, beforeKey)
                  : cmd::Verdict{cmd::Refusal::NoSuchRecord, plan.error};
    if (!m_run.allowed(verdict, CommandRunner::Wording::NothingCopied))
        return false;
    const int progs = static_cast<int>(plan.batch.progs.size());
    if (plan.batch.empty()) {
        emit statusMessage(tr("Nothing to copy from %1: %n programs are already in your "
                              "list.",
                              nullptr, plan.progsAlreadyHere)
                               .arg(name));
        return false;
    }
    // The list as it was before a run of copies from this source, for the Differences
    // panel: a later copy of the run keeps the first one's, so the panel shows what the run
    // added, and nothing once every copy is undone.
    const QString sourcePath = m_panel->path();
    std::unique_ptr<UserDb> before;
    if (m_compare && !m_compare->hasCopyBaseline(sourcePath))
        before = std::make_unique<UserDb>(m_doc.db());
    // A redo copies again from this same source list, also once the panel shows another.
    const cmd::Result res = m_run.apply(
        tr("Copy %n programs from %1", nullptr, progs).arg(name),
        [source, request, beforeKey](UserDb &db, EditState &es) {
            return cmd::copyFrom(db, es, *source, request, beforeKey);
        },
        CommandRunner::Wording::NothingCopied);
    if (!res.ok())
        return false;
    //: After a copy from the source list: %1 its file name, %2 programs already in the
    //: list, %3..%6 transponders and satellites created and found in the list
    QString text = tr("Copied %n programs from %1 (%2 already in your list); "
                      "transponders: %3 new, %4 found; satellites: %5 new, %6 found.",
                      nullptr, progs)
                       .arg(name)
                       .arg(plan.progsAlreadyHere)
                       .arg(plan.batch.tps.size())
                       .arg(plan.tpsFound)
                       .arg(plan.batch.sats.size())
                       .arg(plan.satsFound);
    if (m_compare) {
        // The Differences panel compares with the list before these copies. It is not
        // opened for each drop: filling it with a large copy's rows takes longer than the
        // copy, and a user dragging one program after another would wait for it every time.
        if (before) {
            m_compare->setCopyBaseline(std::move(before), sourcePath,
                                       tr("the list before copying from %1").arg(name));
        }
        if (!m_compare->view()->isVisible())
            text += QLatin1Char(' ') + tr("View > Differences shows the change.");
    }
    m_run.report(text);
    return true;
}

bool SourceCommands::dropOnList(const QMimeData *data, int beforeRow, bool apply)
{
    const std::optional<CopyRequest> request = sourcedrag::read(data, m_panel->listId());
    if (!request || isEmpty(*request))
        return false;
    if (!apply)
        return true;
    // Only in channel order does a row name a place of the channel list; a sorted list
    // takes the copy at the end.
    const ProgListModel &model = m_list.model();
    const int beforeKey = m_list.isInChannelOrder() && beforeRow >= 0
                                  && beforeRow < model.rowCount()
                              ? static_cast<int>(model.progKey(beforeRow))
                              : -1;
    return copyRecords(*request, beforeKey);
}

bool SourceCommands::dropOnTree(const QMimeData *data, bool apply)
{
    const std::optional<CopyRequest> request = sourcedrag::read(data, m_panel->listId());
    if (!request || isEmpty(*request))
        return false;
    return !apply || copyRecords(*request);
}
