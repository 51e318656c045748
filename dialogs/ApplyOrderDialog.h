#pragma once
// "Apply Order From": what taking a reference list's program order would do, before
// anything changes: how many programs match the reference by service, TS and network id,
// how many by name only, and which match nothing; and where those go, after the matched
// ones (the default) or before them. It is also the report of what the order leaves out:
// the programs of this list the reference does not name, and the reference's entries that
// name no program here, each with where the reference has it (the line of a reference
// list or a CSV, the place in a channel list), so a user can see which entries no longer
// match after a broadcaster changed its ids. Apply (OK) is offered only when the order
// would change. After OK, plan() is the plan for cmd::applyOrder.
//
// Widgets by objectName: "referenceLabel", "byKeyCount", "byNameCount", "unmatchedCount",
// "unusedCount", "unmatchedList", "unusedList", "afterRadio", "beforeRadio", "noteLabel",
// "buttonBox".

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
    enum class RefKind { List, Csv, ReferenceList };
    // refName is the reference file as the user knows it; kind tells what it was.
    ApplyOrderDialog(const UserDb &db, OrderReference ref, const QString &refName, RefKind kind,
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
    QListWidget *m_unusedList = nullptr;
    QRadioButton *m_after = nullptr;
    QRadioButton *m_before = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
