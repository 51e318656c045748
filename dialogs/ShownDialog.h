#pragma once
// The confirmation of "Keep Only Shown" and "Delete Shown": how many programs stay and how
// many go, and whether the transponders and satellites left without programs go too.

#include "db/bulk.h"

#include <QDialog>

class QCheckBox;
class QLabel;

class ShownDialog : public QDialog
{
    Q_OBJECT

public:
    // keepPlan and deletePlan are planShown's answers for the command; keep says which.
    ShownDialog(bool keep, const cmd::ShownPlan &plan, QWidget *parent = nullptr);

    bool removeEmptied() const;

public: // the widgets, for tests
    QLabel *textLabel() const { return m_text; }
    QCheckBox *cleanUpCheck() const { return m_cleanUp; }

private:
    QLabel *m_text = nullptr;
    QCheckBox *m_cleanUp = nullptr;
};
