#pragma once
// The "Problems" panel: what the list check found, one row per problem with its severity,
// code, place and message, sortable by any column. Double-click or Return on a row asks
// for its record to be shown.

#include "db/check.h"

#include <QTreeWidget>

#include <vector>

class ProblemsView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ProblemsView(QWidget *parent = nullptr);

    // Shows the report's problems in its order (table, row, code). Places count from 1: a
    // program by the number the list of all programs gives it (programNumbers, by table row,
    // 0 for a program the list does not show), satellites and transponders by their row + 1.
    void setReport(const check::Report &report, const std::vector<int> &programNumbers);
    const check::Report &report() const { return m_report; }
    // "3 errors, 1 warning, 2 notes", or "No problems found".
    QString summary() const;

signals:
    // The user chose a problem: show its record (row -1: the table as a whole).
    void problemActivated(DbTable table, int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void activate(QTreeWidgetItem *item);

    check::Report m_report;
};
