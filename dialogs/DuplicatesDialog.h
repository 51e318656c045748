#pragma once
// "Remove Duplicates": the duplicate transponders and programs of the list, one group per
// record entered twice, with the row that stays checked in each group and the others
// marked for removal. The first row in table order stays unless the user checks another
// ("Keep This One", Space on a row, or a double-click). A summary says what removing does.
//
// The dialog changes nothing itself: plan() is the search's plan with the chosen keepers,
// for cmd::removeDuplicates.

#include "db/dbtable.h"
#include "db/duplicates.h"
#include "db/userdb.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class DuplicatesDialog : public QDialog
{
    Q_OBJECT

public:
    // plan: what findDuplicates found in db (not empty); db must outlive the dialog.
    DuplicatesDialog(const UserDb &db, DedupePlan plan, QWidget *parent = nullptr);

    // The plan with each group's keeper as chosen.
    const DedupePlan &plan() const { return m_plan; }

    // The two group lists ("transponderGroups", "programGroups"): one top-level item per
    // group, one child per row of it, the keeper checked. A list without groups is hidden.
    QTreeWidget *transponderGroups() const { return m_tps; }
    QTreeWidget *programGroups() const { return m_progs; }
    // "2 programs and 1 transponder will be removed; ..."
    QString summary() const;

    // Makes row the keeper of group (index in the plan's list of table). False when the
    // group has no such row.
    bool setKeeper(DbTable table, int group, int row);

private:
    QTreeWidget *makeList(const QStringList &headers, const char *name);
    void fillTransponders();
    void fillPrograms();
    void addGroup(QTreeWidget *list, const DuplicateGroup &group, const QString &title,
                  const std::function<QStringList(int row)> &columns);
    void onItemChanged(QTreeWidgetItem *item, int column);
    void keepCurrent();
    void updateKeepButton();
    void showKeepers(QTreeWidget *list, const std::vector<DuplicateGroup> &groups);

    const UserDb &m_db;
    DedupePlan m_plan;
    QTreeWidget *m_tps = nullptr;
    QTreeWidget *m_progs = nullptr;
    QTreeWidget *m_lastList = nullptr;
    QPushButton *m_keep = nullptr;
    QLabel *m_summary = nullptr;
    bool m_updating = false;
};
