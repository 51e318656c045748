/*
 * Builds a dialog that previews a merge of two program lists and computes it again whenever an
 * input changes. The constructor lays out the widgets, connects them and runs replan() once, so a
 * plan exists before the dialog is shown. Later, a base scan read by chooseBase() or a switch of
 * the placement buttons leads back to replan(). That method hands both lists, the optional base
 * and the placement to planCarryOver(), keeps the result in m_plan and rebuilds the tree from it.
 * Both lists are held by reference, so they must outlive the dialog.
 */
#include "CarryOverDialog.h"

#include "text/gbk.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The row is not checked: it must be a valid index into the very database passed with it.
QString progName(const UserDb &db, int row)
{
    return gbk::decodeField(db.progs[static_cast<std::size_t>(row)].acName);
}

} // namespace

CarryOverDialog::CarryOverDialog(const UserDb &fresh, const UserDb &old, const QString &oldName,
                                 BaseReader readBase, QWidget *parent)
    : QDialog(parent)
    , m_fresh(fresh)
    , m_old(old)
    , m_readBase(std::move(readBase))
{
    setObjectName(QStringLiteral("carryOverDialog"));
    setWindowTitle(tr("Carry Over My Work"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("The open list takes the order, the names and the deletions of "
                                "your list %1 where both have the same programs.")
                                 .arg(oldName),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *baseRow = new QHBoxLayout;
    m_baseLabel = new QLabel(tr("Without the scan your list started from, programs you deleted "
                                "count as new."),
                             this);
    m_baseLabel->setWordWrap(true);
    m_baseButton = new QPushButton(tr("&Earlier Scan..."), this);
    m_baseButton->setObjectName(QStringLiteral("carryOverBase"));
    // An empty std::function converts to false, so the button is disabled when the caller gave no
    // reader.
    m_baseButton->setEnabled(static_cast<bool>(m_readBase));
    baseRow->addWidget(m_baseLabel, 1);
    baseRow->addWidget(m_baseButton);
    layout->addLayout(baseRow);

    m_groups = new QTreeWidget(this);
    m_groups->setObjectName(QStringLiteral("carryOverGroups"));
    m_groups->setAccessibleName(tr("What is carried over"));
    m_groups->setHeaderHidden(true);
    m_groups->setMinimumSize(520, 300);
    layout->addWidget(m_groups, 1);

    auto *place = new QHBoxLayout;
    m_after = new QRadioButton(tr("New programs &after yours"), this);
    m_before = new QRadioButton(tr("New programs &before yours"), this);
    m_before->setObjectName(QStringLiteral("carryOverBefore"));
    // Sets the default before the first replan(), which looks only at m_before: unchecked there
    // means NewAfter. The two buttons exclude each other because they share a parent.
    m_after->setChecked(true);
    place->addWidget(m_after);
    place->addWidget(m_before);
    place->addStretch(1);
    layout->addLayout(place);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("&Carry Over"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_baseButton, &QPushButton::clicked, this, &CarryOverDialog::chooseBase);
    // One connection serves both radio buttons: checking m_after unchecks m_before, and toggled
    // fires on either change.
    connect(m_before, &QRadioButton::toggled, this, &CarryOverDialog::replan);
    // Comes last because it uses m_before, m_groups and m_ok, which must all exist by now.
    replan();
}

CarryOverDialog::~CarryOverDialog() = default;

void CarryOverDialog::chooseBase()
{
    // This method can also be called directly, without the button, and calling an empty
    // std::function would throw.
    if (!m_readBase)
        return;
    // Reads into a new database instead of m_base, so a cancelled or refused read leaves the
    // previous base, its label and the plan as they were.
    auto base = std::make_unique<UserDb>();
    const QString name = m_readBase(*base);
    if (name.isEmpty())
        return;
    m_base = std::move(base);
    m_baseLabel->setText(tr("Your deletions are taken from the earlier scan %1.").arg(name));
    replan();
}

void CarryOverDialog::replan()
{
    // m_base is null until an earlier scan has been read, and the plan is then made without one.
    m_plan = planCarryOver(m_fresh, m_old, m_base.get(),
                           m_before->isChecked() ? CarryPlacement::NewBefore
                                                 : CarryPlacement::NewAfter);
    // Deletes all items of the previous plan, so no item pointer may be kept across a replan().
    m_groups->clear();
    // Rows and database must belong together: deleted and new rows index m_fresh, gone rows index
    // m_old. The tree owns the top item, which owns its children.
    auto group = [this](const QString &title, const std::vector<int> &rows, const UserDb &db) {
        auto *top = new QTreeWidgetItem(m_groups, {title});
        for (const int r : rows)
            new QTreeWidgetItem(top, {progName(db, r)});
        return top;
    };
    // Adds up the three ways of matching: 40 by ids, 5 by transponder and 2 by name give 47 in the
    // heading.
    const int matched = m_plan.matchedByIds + m_plan.matchedByTpService + m_plan.matchedByName;
    auto *match = new QTreeWidgetItem(
        m_groups, {tr("%n programs in both lists take your order", nullptr, matched)});
    new QTreeWidgetItem(match, {tr("%n by network, TS and service id", nullptr,
                                   m_plan.matchedByIds)});
    new QTreeWidgetItem(match, {tr("%n by transponder and service id", nullptr,
                                   m_plan.matchedByTpService)});
    new QTreeWidgetItem(match, {tr("%n by name", nullptr, m_plan.matchedByName)});
    // The names the programs will have: the user's, with the scan's name beside each so
    // that the program can still be found in the list shown now.
    auto *renamed = new QTreeWidgetItem(
        m_groups, {tr("%n take your names back", nullptr,
                      static_cast<int>(m_plan.renamedRows.size()))});
    for (const auto &[newRow, bytes] : m_plan.names) {
        // Leads from a row of the planned list back to the scan's row. With an order of 4, 0, 2,
        // the name for new row 1 is shown beside the scan's name in row 0.
        const int freshRow = m_plan.order[newRow];
        new QTreeWidgetItem(renamed, {tr("%1 (in this scan: %2)")
                                          .arg(gbk::decodeField(bytes.data(), bytes.size()),
                                               progName(m_fresh, freshRow))});
    }
    group(tr("%n you had deleted stay deleted", nullptr,
             static_cast<int>(m_plan.deletedRows.size())),
          m_plan.deletedRows, m_fresh);
    group(m_before->isChecked()
              ? tr("%n new in this scan go before yours", nullptr,
                   static_cast<int>(m_plan.newRows.size()))
              : tr("%n new in this scan go after yours", nullptr,
                   static_cast<int>(m_plan.newRows.size())),
          m_plan.newRows, m_fresh);
    group(tr("%n of yours are gone from this scan", nullptr,
             static_cast<int>(m_plan.goneOldRows.size())),
          m_plan.goneOldRows, m_old);
    // Checked after every replan, so loading a base or changing the placement can enable or
    // disable the button.
    m_ok->setEnabled(m_plan.changesAnything());
}
