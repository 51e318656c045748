#pragma once
// "Check List" (F7): runs the list check and shows its problems in the Problems panel;
// choosing a problem shows its record in the tree or the list, switching the list's filter
// where the record is not in view.

#include "db/dbtable.h"
#include "db/tp_import.h"

#include <QObject>

#include <functional>

class CQVTDoc;
class CQVTListView;
class CQVTTreeView;
class ProblemsView;
class QAction;
class QWidget;

class CheckCommands : public QObject
{
    Q_OBJECT

public:
    // panel is the widget that holds the view (shown by the command); may be the view.
    // makeView makes the view the first time it is needed (a check, or view()).
    CheckCommands(CQVTDoc &doc, CQVTTreeView &tree, CQVTListView &list,
                  std::function<ProblemsView &()> makeView, QWidget &panel,
                  QObject *parent = nullptr);

    QAction *checkAction() const { return m_check; } // "actionCheckList"
    // The panel's view, made now if it was not yet.
    ProblemsView &view();
    // Where Check List gets the public transponder tables: a function that makes the lookup
    // for one check. Without it, Check List gives no not-in-public-table notes.
    void setPublicTables(std::function<PublicTableLookup()> source)
    {
        m_tables = std::move(source);
    }

public slots:
    // Checks the list, fills and shows the panel. Returns the number of errors found.
    int OnCheckList();
    // Shows the record a problem is about.
    void showRecord(DbTable table, int row);

private:
    CQVTDoc &m_doc;
    CQVTTreeView &m_tree;
    CQVTListView &m_list;
    std::function<ProblemsView &()> m_makeView;
    ProblemsView *m_view = nullptr;
    QWidget &m_panel;
    QAction *m_check = nullptr;
    std::function<PublicTableLookup()> m_tables;
};
