#pragma once
// The "Problems" panel: what the list check found, one row per problem with its severity,
// code, place and message, sortable by any column. Double-click or Return on a row asks
// for its record to be shown.

#include "db/check.h"

#include <QTreeWidget>

class ProblemsView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ProblemsView(QWidget *parent = nullptr);

    // Shows the report's problems in its order (table, row, code).
    void setReport(const check::Report &report);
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
