/*
 * Runs the list check, fills the problems view and brings its panel to the front. The view is made
 * on first use through a supplied function. When the user activates a problem there, its table and
 * row come back to showRecord(), which finds the record in the tree or the program list.
 */
#include "CheckCommands.h"

#include "db/check.h"
#include "db/commands.h"
#include "db/queries.h"
#include "doc/CQVTDoc.h"
#include "views/CQVTListView.h"
#include "views/CQVTTreeView.h"
#include "views/ProblemsView.h"

#include "share_lists.h"

#include <QAction>
#include <QWidget>

CheckCommands::CheckCommands(CQVTDoc &doc, CQVTTreeView &tree, CQVTListView &list,
                             std::function<ProblemsView &()> makeView, QWidget &panel,
                             QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_tree(tree)
    , m_list(list)
    , m_makeView(std::move(makeView))
    , m_panel(panel)
{
    setObjectName(QStringLiteral("checkCommands"));
    m_check = new QAction(tr("Check List"), this);
    m_check->setObjectName(QStringLiteral("actionCheckList"));
    m_check->setShortcut(QKeySequence(Qt::Key_F7));
    m_check->setStatusTip(tr("检查频道列表中接收机无法使用的内容"));
    connect(m_check, &QAction::triggered, this, [this] { OnCheckList(); });
}

// Makes the view once and keeps the pointer, so the signal is connected a single time; a second
// connection would handle each activation twice.
ProblemsView &CheckCommands::view()
{
    if (!m_view) {
        m_view = &m_makeView();
        connect(m_view, &ProblemsView::problemActivated, this, &CheckCommands::showRecord);
    }
    return *m_view;
}

int CheckCommands::OnCheckList()
{
    // Without a table source an empty lookup is passed. The source is called anew for each check.
    const check::Report report =
        check::checkList(m_doc.db(), m_tables ? m_tables() : PublicTableLookup{});
    ProblemsView &problems = view();
    problems.setReport(report, share::listNumbers(m_doc.db()));
    m_panel.show();
    m_panel.raise();
    problems.setFocus(Qt::OtherFocusReason);
    return report.errors;
}

void CheckCommands::showRecord(DbTable table, int row)
{
    const UserDb &db = m_doc.db();
    switch (table) {
    case DbTable::Satellites:
        m_tree.showSatellite(row);
        return;
    case DbTable::Transponders:
        // The report may be older than the tables, so the row is checked against the present
        // count. The tree is asked by the transponder's own index, not by its row.
        if (row >= 0 && row < db.counts.iNumTp)
            m_tree.showTransponder(db.tps[static_cast<std::size_t>(row)].u16TpIndex);
        return;
    case DbTable::Programs: {
        if (row < 0 || row >= db.numProgs())
            return;
        // The program shows in the list of all programs of both types, found by no text.
        if (!ProgView(db, m_doc.editState()).contains(db.progs[static_cast<std::size_t>(row)])) {
            // Type and search are reset first, then the click on the root item widens the list to
            // all satellites. Both come before selectKeys(), which needs the program to be in the
            // list.
            m_doc.view().resetTypeAndSearch();
            m_tree.clickItem(m_tree.rootItem());
        }
        m_list.selectKeys({db.progs[static_cast<std::size_t>(row)].u16ProgIndex});
        m_list.setFocus(Qt::OtherFocusReason);
        return;
    }
    }
}
