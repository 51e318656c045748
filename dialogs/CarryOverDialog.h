#pragma once
// The preview of "Carry Over My Work...": what carrying the user's old list over to the open
// one (a fresh scan) would do, in groups with their counts: the programs matched (and how),
// the user's names taken back, the user's deletions kept (when the scan the old list came
// from is given, through "Earlier Scan..."), the programs new in the scan and where they go,
// and those the scan no longer has. Nothing changes here: the caller applies plan().

#include "db/carry_over.h"
#include "db/userdb.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class CarryOverDialog : public QDialog
{
    Q_OBJECT

public:
    // Reads the earlier scan into the database given; returns its shown name, or an empty
    // string when the user cancelled or the file was refused.
    using BaseReader = std::function<QString(UserDb &)>;

    CarryOverDialog(const UserDb &fresh, const UserDb &old, const QString &oldName,
                    BaseReader readBase, QWidget *parent = nullptr);
    ~CarryOverDialog() override;

    const CarryPlan &plan() const { return m_plan; }

public: // for tests
    QTreeWidget *groups() const { return m_groups; }
    QPushButton *baseButton() const { return m_baseButton; }
    QRadioButton *newBeforeButton() const { return m_before; }
    QLabel *baseLabel() const { return m_baseLabel; }
    void chooseBase();

private:
    void replan();

    const UserDb &m_fresh;
    const UserDb &m_old;
    std::unique_ptr<UserDb> m_base;
    BaseReader m_readBase;
    CarryPlan m_plan;

    QTreeWidget *m_groups = nullptr;
    QPushButton *m_baseButton = nullptr;
    QLabel *m_baseLabel = nullptr;
    QRadioButton *m_after = nullptr;
    QRadioButton *m_before = nullptr;
    QPushButton *m_ok = nullptr;
};
