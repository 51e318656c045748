/*
 * Previews an order plan before it is applied. The constructor builds the widgets and then calls
 * replan(), which gets a plan from planOrder and turns it into counts, a note and the state of OK.
 * Changing the radio buttons runs replan() again, so m_plan, which the caller reads afterwards,
 * follows the choice on screen, while the two lists are filled once from the first plan. The
 * database is held by reference and only read here; it must outlive the dialog, and its program
 * table must stay as it is meanwhile, because a plan names programs by row.
 */
#include "ApplyOrderDialog.h"

#include "DialogFields.h"

#include "text/gbk.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Codes 1 and 2 are the ones the program dialog lists as TV and radio. Another code is shown by
// its number, so 3 gives "type 3".
QString typeText(uint8_t type)
{
    switch (type) {
    case 1: return ApplyOrderDialog::tr("TV");
    case 2: return ApplyOrderDialog::tr("Radio");
    }
    return ApplyOrderDialog::tr("type %1").arg(type);
}

} // namespace

ApplyOrderDialog::ApplyOrderDialog(const UserDb &db, OrderReference ref, const QString &refName,
                                   RefKind kind, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_ref(std::move(ref))
{
    setObjectName(QStringLiteral("applyOrderDialog"));
    setWindowTitle(tr("Apply Order From %1").arg(refName));

    // Counted from m_ref, because ref has already been moved from in the initializer list. tr()
    // puts this count in place of %n and leaves %1 for the file name.
    const int refCount = static_cast<int>(m_ref.entries.size());
    QString what;
    switch (kind) {
    case RefKind::Csv:
        what = tr("The reference \"%1\" is a program CSV with %n programs.", nullptr, refCount);
        break;
    case RefKind::ReferenceList:
        what = tr("The reference \"%1\" is a reference list with %n programs.", nullptr,
                  refCount);
        break;
    case RefKind::List:
        what = tr("The reference \"%1\" is a channel list with %n programs.", nullptr, refCount);
        break;
    }
    auto *refLabel = new QLabel(
        what.arg(refName)
            + QLatin1Char(' ')
            + tr("Programs of this list that match one take the reference's order; "
                 "satellites and transponders stay as they are."),
        this);
    refLabel->setObjectName(QStringLiteral("referenceLabel"));
    refLabel->setWordWrap(true);

    auto makeCount = [this](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        return label;
    };
    m_byKey = makeCount("byKeyCount");
    m_byName = makeCount("byNameCount");
    m_unmatched = makeCount("unmatchedCount");
    m_unused = makeCount("unusedCount");
    auto *counts = new QFormLayout;
    counts->addRow(tr("Matched by service, TS and network id:"), m_byKey);
    counts->addRow(tr("Matched by name only:"), m_byName);
    counts->addRow(tr("Not matched:"), m_unmatched);
    counts->addRow(tr("Reference programs not in this list:"), m_unused);

    auto *listLabel = new QLabel(tr("&Programs that match nothing:"), this);
    m_unmatchedList = new QListWidget(this);
    m_unmatchedList->setObjectName(QStringLiteral("unmatchedList"));
    m_unmatchedList->setAccessibleName(tr("Programs that match nothing"));
    listLabel->setBuddy(m_unmatchedList);

    auto *unusedLabel = new QLabel(tr("&Reference entries that match no program:"), this);
    m_unusedList = new QListWidget(this);
    m_unusedList->setObjectName(QStringLiteral("unusedList"));
    m_unusedList->setAccessibleName(tr("Reference entries that match no program"));
    unusedLabel->setBuddy(m_unusedList);

    m_after = new QRadioButton(tr("Put them &after the matched programs"), this);
    m_after->setObjectName(QStringLiteral("afterRadio"));
    m_before = new QRadioButton(tr("Put them &before the matched programs"), this);
    m_before->setObjectName(QStringLiteral("beforeRadio"));
    auto *group = new QButtonGroup(this);
    group->addButton(m_after);
    group->addButton(m_before);
    m_after->setChecked(true);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);

    m_buttons = dialogfields::makeButtons(this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Apply &Order"));

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(refLabel);
    outer->addLayout(counts);
    outer->addWidget(listLabel);
    outer->addWidget(m_unmatchedList, 1);
    outer->addWidget(unusedLabel);
    outer->addWidget(m_unusedList, 1);
    outer->addWidget(m_after);
    outer->addWidget(m_before);
    outer->addWidget(m_note);
    outer->addWidget(m_buttons);
    resize(560, 600);

    // One connection serves both buttons: the group is exclusive, so choosing m_before unchecks
    // m_after and arrives here with on false. It is made after setChecked(true), so that call
    // plans nothing; the first plan comes from the explicit call below, when the labels and
    // buttons that replan() writes to exist.
    connect(m_after, &QRadioButton::toggled, this, [this](bool on) {
        replan(on ? Placement::UnmatchedAfter : Placement::UnmatchedBefore);
    });
    replan(Placement::UnmatchedAfter);

    // The unmatched programs are the same for both placements.
    for (const int row : m_plan.unmatchedRows) {
        const ProgRecord &p = m_db.progs[static_cast<std::size_t>(row)];
        m_unmatchedList->addItem(tr("%1 (%2, service id %3)")
                                     .arg(gbk::decodeField(p.acName), typeText(p.u8ProgType))
                                     .arg(p.u16ServiceId));
    }
    // So are the reference's entries that name no program.
    for (const int i : m_plan.unusedEntries) {
        const OrderRefEntry &e = m_ref.entries[static_cast<std::size_t>(i)];
        const QString ids = QStringLiteral("%1-%2-%3").arg(e.origNetId).arg(e.tsId).arg(
            e.serviceId);
        m_unusedList->addItem(
            (kind == RefKind::List ? tr("program %1: %2 (%3)") : tr("line %1: %2 (%3)"))
                .arg(e.line)
                .arg(gbk::decode(e.name), ids));
    }
    m_after->setFocus(Qt::OtherFocusReason);
}

// Replaces the whole plan and refreshes what depends on it. The two lists are left alone, so a
// change that makes their contents depend on the placement must refill them here.
void ApplyOrderDialog::replan(Placement placement)
{
    m_plan = planOrder(m_db, m_ref, placement);
    m_byKey->setText(QString::number(m_plan.matchedByKey));
    m_byName->setText(QString::number(m_plan.matchedByName));
    m_unmatched->setText(QString::number(m_plan.unmatchedRows.size()));
    m_unused->setText(QString::number(m_plan.referenceUnused));
    const bool changes = m_plan.changesOrder();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(changes);
    // Tested before the unchanged order, so that a reference with nothing in common gets its own
    // explanation. A match of either kind is enough: 0 by key and 3 by name goes on to the next
    // test.
    if (m_plan.matchedByKey + m_plan.matchedByName == 0)
        m_note->setText(tr("No program of this list is in the reference, so there is no order "
                           "to take."));
    else if (!changes)
        m_note->setText(tr("The programs are already in this order; applying would change "
                           "nothing."));
    else
        m_note->setText(tr("Nothing changes until you apply; Undo takes the new order back."));
}
