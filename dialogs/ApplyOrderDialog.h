#pragma once
// "Apply Order From": what taking a reference list's program order would do, before
// anything changes: how many programs match the reference by service, TS and network id,
// how many by name only, and which match nothing; and where those go, after the matched
// ones (the default) or before them. Apply (OK) is offered only when the order would
// change. After OK, plan() is the plan for cmd::applyOrder.
//
// Widgets by objectName: "referenceLabel", "byKeyCount", "byNameCount", "unmatchedCount",
// "unusedCount", "unmatchedList", "afterRadio", "beforeRadio", "noteLabel", "buttonBox".

#include "db/reference_order.h"
#include "db/userdb.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QRadioButton;

class ApplyOrderDialog : public QDialog
{
    Q_OBJECT

public:
    // refName is the reference file as the user knows it; fromCsv tells what it was.
    ApplyOrderDialog(const UserDb &db, OrderReference ref, const QString &refName, bool fromCsv,
                     QWidget *parent = nullptr);

    Placement placement() const { return m_plan.placement; }
    // The plan for the placement chosen now.
    const OrderPlan &plan() const { return m_plan; }

private:
    void replan(Placement placement);

    const UserDb &m_db;
    OrderReference m_ref;
    OrderPlan m_plan;
    QLabel *m_byKey = nullptr;
    QLabel *m_byName = nullptr;
    QLabel *m_unmatched = nullptr;
    QLabel *m_unused = nullptr;
    QLabel *m_note = nullptr;
    QListWidget *m_unmatchedList = nullptr;
    QRadioButton *m_after = nullptr;
    QRadioButton *m_before = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
