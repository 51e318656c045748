/*
 * Asks for a target place and lets OK through only when the number passes two checks. The
 * constructor turns the edit mode into a range, kept in m_min and m_max; accept() tests the typed
 * number against it and then asks the caller's place check, if one was set. m_u32MoveTo is written
 * only after both have passed.
 */
#include "CDialogMove.h"

#include "text/CoreText.h"
#include "DialogFields.h"

#include "db/queries.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace dialogfields;

CDialogMove::CDialogMove(const UserDb &db, const EditState &es, UserPrompts &prompts,
                         QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    setWindowTitle(tr("Move to"));

    auto *label = new QLabel(tr("&Move to :"), this);
    m_rangeLabel = new QLabel(this);
    m_rangeLabel->setObjectName(QStringLiteral("rangeLabel"));
    m_moveTo = new QLineEdit(this);
    m_moveTo->setObjectName(QStringLiteral("moveToEdit"));
    label->setBuddy(m_moveTo);
    m_moveTo->setAccessibleName(plainLabel(label->text()));

    auto *hintRow = new QHBoxLayout;
    hintRow->addWidget(label);
    hintRow->addWidget(m_rangeLabel, 1);
    auto *buttons = makeButtons(this);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(hintRow);
    outer->addWidget(m_moveTo);
    outer->addWidget(buttons);

    QString hint;
    m_mode = es.u8EditMode;
    switch (es.u8EditMode) {
    case EditMode::MoveSat:
        m_min = 1;
        m_max = db.counts.iNumNet;
        hint = QStringLiteral("1-%1").arg(db.counts.iNumNet);
        break;
    case EditMode::MoveTp:
        // Transponder places count from 0 under their satellite.
        m_min = 0;
        // Widened before subtracting, so a count of 0 gives -1, a range that accepts nothing; a
        // count of 8 gives 0 to 7.
        m_max = static_cast<qint64>(es.u32CurTpCount) - 1;
        hint = QStringLiteral("0-%1").arg(static_cast<int32_t>(es.u32CurTpCount - 1u));
        break;
    case EditMode::MoveProg: {
        // Rows of the program list as it is filtered now.
        const int rows = countViewPrograms(db, es);
        m_min = 1;
        m_max = rows;
        hint = QStringLiteral("1-%1").arg(rows);
        break;
    }
    default:
        // The range keeps its initial values from the class, 0 to 4294967295.
        return;
    }
    m_rangeLabel->setText(hint);
    m_moveTo->setAccessibleDescription(hint);
    m_moveTo->setText(QString::number(m_min));
    startOn(m_moveTo);
}

// Words a refused place for the user. Only SamePlace is reworded here; other refusals keep the
// core's own text.
QString CDialogMove::placeRefusal(const cmd::Verdict &verdict, qint64 place) const
{
    if (verdict.refusal != cmd::Refusal::SamePlace)
        return coreText(verdict.why);
    // In the numbers the user typed: the core counts satellite rows from 0.
    const QString what = m_mode == EditMode::MoveSat ? tr("The satellite")
        : m_mode == EditMode::MoveTp                 ? tr("The transponder")
                                                     : tr("It");
    return tr("%1 is already at place %2, so moving it there would change nothing.\n"
              "Enter another place, or choose Cancel to leave it where it is.")
        .arg(what)
        .arg(place);
}

void CDialogMove::accept()
{
    const std::optional<qint64> value = parseDecimal(m_moveTo->text());
    // The comparison is made in 64 bits, before the cast below, so 4294967296 is refused instead
    // of wrapping to 0. An empty range, such as 1 to 0 for a list without rows, refuses every
    // number and gets its own message.
    if (!value || *value < m_min || *value > m_max) {
        refuse(m_prompts, this, m_moveTo,
               m_max < m_min ? tr("There is no place to move to.")
                             : tr("Enter a number from %1 to %2.")
                                   .arg(m_min)
                                   .arg(m_max));
        return;
    }
    const auto to = static_cast<uint32_t>(*value);
    if (m_placeCheck) {
        // Runs only on a number already in range. Returning without QDialog::accept() is what
        // keeps the dialog open.
        if (const cmd::Verdict v = m_placeCheck(to); !v) {
            refuse(m_prompts, this, m_moveTo, placeRefusal(v, *value));
            return;
        }
    }
    m_u32MoveTo = to;
    QDialog::accept();
}
