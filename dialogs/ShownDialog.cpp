/*
 * Puts the numbers of a ShownPlan into a confirmation and asks whether emptied transponders and
 * satellites go as well. The text is composed once from the plan, with wording chosen by the keep
 * flag. Nothing is deleted here: the answer is the dialog's result together with removeEmptied().
 */
#include "ShownDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ShownDialog::ShownDialog(bool keep, const cmd::ShownPlan &plan, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("shownDialog"));
    setWindowTitle(keep ? tr("Keep Only Shown") : tr("Delete Shown"));
    // Each translated string carries one plural count, so the two halves are made apart and joined
    // below. With 12 kept and 30 deleted the second line reads "12 program(s) stay, 30 program(s)
    // are deleted."
    const QString stay = tr("%n program(s) stay", nullptr, plan.kept);
    const QString go = tr("%n program(s) are deleted", nullptr, plan.deleted);
    m_text = new QLabel(
        (keep ? tr("The list shows %n program(s): they stay, the others go.", nullptr, plan.shown)
              : tr("The list shows %n program(s): they go, the others stay.", nullptr,
                   plan.shown))
            + QLatin1Char('\n') + stay + QStringLiteral(", ") + go + QLatin1Char('.'),
        this);
    m_text->setObjectName(QStringLiteral("shownText"));
    m_text->setWordWrap(true);
    // The plural form follows the transponders; the satellites come in as a plain number.
    m_cleanUp = new QCheckBox(tr("Also remove what is left without programs: %n "
                                 "transponder(s), %1 satellite(s)",
                                 nullptr, plan.emptiedTps)
                                  .arg(plan.emptiedSats),
                              this);
    m_cleanUp->setObjectName(QStringLiteral("shownCleanUp"));
    m_cleanUp->setChecked(false);
    // With nothing emptied the box is greyed out, and as it starts unchecked, removeEmptied() then
    // stays false.
    m_cleanUp->setEnabled(plan.emptiedTps > 0 || plan.emptiedSats > 0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(keep ? tr("&Keep Only Shown")
                                                        : tr("&Delete Shown"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_cleanUp);
    layout->addWidget(buttons);
}

bool ShownDialog::removeEmptied() const
{
    return m_cleanUp->isChecked();
}
