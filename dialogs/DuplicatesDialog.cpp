/*
 * Shows a duplicate plan as two trees with check boxes and writes the user's choice of keeper back
 * into that plan. The plan is the master copy: check marks, the Keep and Remove texts and the bold
 * names are redrawn from it by showKeepers after filling and after a change. Tree items carry
 * their group index and table row as item data, which is how a user action finds its way to
 * setKeeper. While the code itself writes to items, m_updating keeps onItemChanged quiet.
 * m_lastList is the tree whose current item changed last, and the keep button acts on it.
 */
#include "DuplicatesDialog.h"

#include "db/queries.h"
#include "db/tp_import.h"
#include "db/tp_rows.h"
#include "text/gbk.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Item data: the group's index in its list, and the row (-1 on a group's own line).
constexpr int kGroupRole = Qt::UserRole;
constexpr int kRowRole = Qt::UserRole + 1;

QString polarization(int code)
{
    return QString(QLatin1Char(polarizationLetter(code)));
}

// The singular is a whole text without a placeholder, so only the plural gets arg(); n = 0 takes
// the plural, "0 programs". Callers mark both literals with QT_TRANSLATE_NOOP, because the
// translation tools cannot see text passed in a variable, and the context there must match the one
// used here.
QString count(int n, const char *one, const char *many)
{
    return n == 1 ? QCoreApplication::translate("DuplicatesDialog", one)
                  : QCoreApplication::translate("DuplicatesDialog", many).arg(n);
}

} // namespace

DuplicatesDialog::DuplicatesDialog(const UserDb &db, DedupePlan plan, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_plan(std::move(plan))
{
    setObjectName(QStringLiteral("duplicatesDialog"));
    setWindowTitle(tr("Remove Duplicates"));

    auto *intro = new QLabel(tr("These records are in the list more than once. In each group "
                                "the checked row is kept and the others are removed; check "
                                "another row to keep it instead."),
                             this);
    intro->setWordWrap(true);

    m_tps = makeList({tr("Keep"), tr("Name"), tr("Frequency"), tr("Polarization"),
                      tr("Symbol Rate"), tr("Satellite"), tr("Programs"), tr("Row")},
                     "transponderGroups");
    // Both lists have eight columns. addGroup supplies the first and the last, so the callback
    // given to it must return exactly the six between them, in header order.
    m_progs = makeList({tr("Keep"), tr("Name"), tr("Service ID"), tr("TS ID"),
                        tr("Orig. Network ID"), tr("Transponder"), tr("Type"), tr("Row")},
                       "programGroups");
    auto *tpLabel = new QLabel(tr("Duplicate &transponders:"), this);
    tpLabel->setBuddy(m_tps);
    m_tps->setAccessibleName(tr("Duplicate transponders"));
    auto *progLabel = new QLabel(tr("Duplicate &programs:"), this);
    progLabel->setBuddy(m_progs);
    m_progs->setAccessibleName(tr("Duplicate programs"));

    m_keep = new QPushButton(tr("&Keep This One"), this);
    m_keep->setObjectName(QStringLiteral("keepButton"));
    m_keep->setToolTip(tr("Keep the chosen row and remove the others of its group"));
    connect(m_keep, &QPushButton::clicked, this, &DuplicatesDialog::keepCurrent);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // Only the text changes; the button keeps its accept role, so accepted() still fires for it.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Remove"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(tpLabel);
    layout->addWidget(m_tps, 1);
    layout->addWidget(progLabel);
    layout->addWidget(m_progs, 2);
    auto *keepRow = new QHBoxLayout;
    keepRow->addWidget(m_keep);
    keepRow->addStretch(1);
    layout->addLayout(keepRow);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    // Filling comes after the button and labels are made, because showKeepers ends in
    // updateKeepButton and the plan decides below which list is visible.
    fillTransponders();
    fillPrograms();
    const bool hasTps = !m_plan.transponders.empty();
    const bool hasProgs = !m_plan.programs.empty();
    tpLabel->setVisible(hasTps);
    m_tps->setVisible(hasTps);
    progLabel->setVisible(hasProgs);
    m_progs->setVisible(hasProgs);
    // Each list starts on the first group's kept row, ready for the arrow keys and Space.
    for (QTreeWidget *list : {m_tps, m_progs}) {
        if (list->topLevelItemCount() > 0)
            list->setCurrentItem(list->topLevelItem(0)->child(0));
    }
    // Setting the current items above ran the currentItemChanged handler, which leaves m_lastList
    // on the programs when both lists have groups. This puts it back on the topmost visible list,
    // which also gets the focus.
    m_lastList = hasTps ? m_tps : m_progs;
    m_summary->setText(summary());

    setTabOrder(m_tps, m_progs);
    setTabOrder(m_progs, m_keep);
    setTabOrder(m_keep, buttons);
    m_lastList->setFocus(Qt::OtherFocusReason);
    // m_lastList was assigned directly, without a signal, so the button has to be brought in line
    // with it here.
    updateKeepButton();
    resize(820, 520);
}

QTreeWidget *DuplicatesDialog::makeList(const QStringList &headers, const char *name)
{
    auto *list = new QTreeWidget(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHeaderLabels(headers);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(false);
    connect(list, &QTreeWidget::itemChanged, this, &DuplicatesDialog::onItemChanged);
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list](QTreeWidgetItem *item) {
        list->setCurrentItem(item);
        keepCurrent();
    });
    connect(list, &QTreeWidget::currentItemChanged, this, [this, list] {
        m_lastList = list;
        updateKeepButton();
    });
    return list;
}

// Appends one group line and its rows. The group's index is the number of lines already there, so
// it equals the position in the plan's vector only while groups are added in plan order to an
// empty list; showKeepers and setKeeper rely on that match.
void DuplicatesDialog::addGroup(QTreeWidget *list, const DuplicateGroup &group,
                                const QString &title,
                                const std::function<QStringList(int row)> &columns)
{
    const int index = list->topLevelItemCount();
    auto *top = new QTreeWidgetItem(list, {title});
    top->setData(0, kGroupRole, index);
    top->setData(0, kRowRole, -1);
    // Spanning and expanding are kept by the view, so the item must already be in the tree, which
    // its constructor has done.
    top->setFirstColumnSpanned(true);
    top->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    for (const int row : group.rows) {
        // The empty first text is filled in by showKeepers. The last one is for reading only:
        // table row 4 is shown as 5, while kRowRole keeps 4.
        QStringList texts = columns(row);
        texts.prepend(QString());
        // Rows count from 1, as the program list's Index column does.
        texts.append(QString::number(row + 1));
        auto *item = new QTreeWidgetItem(top, texts);
        item->setData(0, kGroupRole, index);
        item->setData(0, kRowRole, row);
        // The check box appears only once showKeepers has set a check state.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    top->setExpanded(true);
}

void DuplicatesDialog::fillTransponders()
{
    // Program count per transponder, indexed by table row. A program names its transponder by TP
    // index, which TpRows turns into a row: three programs whose index leads to row 4 make
    // programs[4] equal 3. Programs whose index leads to no row are not counted.
    std::vector<int> programs(static_cast<std::size_t>(m_db.counts.iNumTp), 0);
    const TpRows tpRows(m_db);
    for (int p = 0; p < m_db.numProgs(); ++p) {
        const int t = tpRows.row(m_db.progs[static_cast<std::size_t>(p)].u16TpIndex);
        if (t >= 0)
            ++programs[static_cast<std::size_t>(t)];
    }
    // Here the satellite index is a position in the satellite table; one at or past the count
    // gives an empty name.
    const auto satName = [this](int satIndex) {
        return satIndex < m_db.counts.iNumNet
                   ? gbk::decodeField(m_db.sats[static_cast<std::size_t>(satIndex)].acName)
                   : QString();
    };

    // Writing item data in a tree emits itemChanged. A new group line would even pass the row test
    // in onItemChanged, since its unset kRowRole reads as 0 until -1 is stored, and would start a
    // redraw of a half-filled list.
    m_updating = true;
    for (const DuplicateGroup &g : m_plan.transponders) {
        // The title describes the group by its first row and stays the same when another row
        // becomes the keeper. A group must have at least one row.
        const TpRecord &first = m_db.tps[static_cast<std::size_t>(g.rows.front())];
        const QString title = tr("%1 MHz %2 on %3: %4 rows")
                                  .arg(first.u16Freq)
                                  .arg(polarization(first.u8Pol), satName(first.u16SatIndex))
                                  .arg(static_cast<int>(g.rows.size()));
        addGroup(m_tps, g, title, [&](int row) {
            const TpRecord &t = m_db.tps[static_cast<std::size_t>(row)];
            return QStringList{gbk::decodeField(t.acName),
                               tr("%1 MHz").arg(t.u16Freq),
                               polarization(t.u8Pol),
                               tr("%1 kS/s").arg(t.u16SymbolRate),
                               satName(t.u16SatIndex),
                               QString::number(programs[static_cast<std::size_t>(row)])};
        });
    }
    showKeepers(m_tps, m_plan.transponders);
    m_updating = false;
    // Widths are measured last, since showKeepers has just written the texts of column 0.
    for (int c = 0; c < m_tps->columnCount(); ++c)
        m_tps->resizeColumnToContents(c);
}

void DuplicatesDialog::fillPrograms()
{
    const TpRows tpRows(m_db);
    m_updating = true;
    for (const DuplicateGroup &g : m_plan.programs) {
        const ProgRecord &first = m_db.progs[static_cast<std::size_t>(g.rows.front())];
        const QString title = tr("Service %1, TS %2, network %3: %4 rows")
                                  .arg(first.u16ServiceId)
                                  .arg(first.u16TsId)
                                  .arg(first.u16OrigNetId)
                                  .arg(static_cast<int>(g.rows.size()));
        addGroup(m_progs, g, title, [&](int row) {
            const ProgRecord &p = m_db.progs[static_cast<std::size_t>(row)];
            QString tp;
            // A program without a matching transponder leaves this column empty. The row number
            // counts from 1, so it agrees with the Row column of the transponder list.
            if (const int t = tpRows.row(p.u16TpIndex); t >= 0) {
                const TpRecord &rec = m_db.tps[static_cast<std::size_t>(t)];
                tp = tr("%1 MHz %2 (row %3)").arg(rec.u16Freq).arg(polarization(rec.u8Pol)).arg(t + 1);
            }
            // Any type other than kProgTypeTv is shown as radio.
            return QStringList{gbk::decodeField(p.acName),
                               QString::number(p.u16ServiceId),
                               QString::number(p.u16TsId),
                               QString::number(p.u16OrigNetId),
                               tp,
                               p.u8ProgType == kProgTypeTv ? tr("TV") : tr("Radio")};
        });
    }
    showKeepers(m_progs, m_plan.programs);
    m_updating = false;
    for (int c = 0; c < m_progs->columnCount(); ++c)
        m_progs->resizeColumnToContents(c);
}

// Redraws every row of the list from the plan. It needs one entry in groups for each top-level
// line, in the same order.
void DuplicatesDialog::showKeepers(QTreeWidget *list, const std::vector<DuplicateGroup> &groups)
{
    const bool wasUpdating = std::exchange(m_updating, true);
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        QTreeWidgetItem *top = list->topLevelItem(g);
        const int keeper = groups[static_cast<std::size_t>(g)].keeper;
        for (int i = 0; i < top->childCount(); ++i) {
            QTreeWidgetItem *item = top->child(i);
            // The keeper is a table row, not a place within the group: with rows 3 and 9 and
            // keeper 9, the second child is checked.
            const bool keep = item->data(0, kRowRole).toInt() == keeper;
            item->setCheckState(0, keep ? Qt::Checked : Qt::Unchecked);
            item->setText(0, keep ? tr("Keep") : tr("Remove"));
            QFont font = item->font(1);
            font.setBold(keep);
            item->setFont(1, font);
        }
    }
    // Restored rather than cleared, so a fill function that set the flag before calling keeps it
    // set.
    m_updating = wasUpdating;
    // The current row may just have become the keeper or stopped being it, which decides whether
    // the button is enabled.
    updateKeepButton();
}

QString DuplicatesDialog::summary() const
{
    const int progs = m_plan.programsToRemove();
    const int tps = m_plan.transpondersToRemove();
    const QString progText = count(progs, QT_TRANSLATE_NOOP("DuplicatesDialog", "1 program"),
                                   QT_TRANSLATE_NOOP("DuplicatesDialog", "%1 programs"));
    const QString tpText = count(tps, QT_TRANSLATE_NOOP("DuplicatesDialog", "1 transponder"),
                                 QT_TRANSLATE_NOOP("DuplicatesDialog", "%1 transponders"));
    // With no transponder removed, no program moves, so the sentence ends early.
    if (tps == 0)
        return tr("%1 will be removed.").arg(progText);
    // Whole sentences for one and for several, so a translator need not build them from pieces.
    if (progs == 0) {
        return tps == 1 ? tr("%1 will be removed; its programs move to the kept transponder")
                              .arg(tpText)
                        : tr("%1 will be removed; their programs move to the kept transponder")
                              .arg(tpText);
    }
    return tr("%1 and %2 will be removed; their programs move to the kept transponder")
        .arg(progText, tpText);
}

bool DuplicatesDialog::setKeeper(DbTable table, int group, int row)
{
    // Satellites also lands on the programs here, but the next test turns it away before the list
    // is used.
    std::vector<DuplicateGroup> &groups = table == DbTable::Transponders ? m_plan.transponders
                                                                         : m_plan.programs;
    if (table == DbTable::Satellites || group < 0
        || group >= static_cast<int>(groups.size()))
        return false;
    DuplicateGroup &g = groups[static_cast<std::size_t>(group)];
    // A row outside the group is refused with the plan and the tree unchanged. Naming the present
    // keeper again succeeds.
    if (std::find(g.rows.begin(), g.rows.end(), row) == g.rows.end())
        return false;
    g.keeper = row;
    showKeepers(table == DbTable::Transponders ? m_tps : m_progs, groups);
    return true;
}

void DuplicatesDialog::onItemChanged(QTreeWidgetItem *item, int column)
{
    // Column 0 holds the check box; changes in other columns choose nothing.
    if (m_updating || column != 0)
        return;
    const int row = item->data(0, kRowRole).toInt();
    if (row < 0)
        return;
    QTreeWidget *list = item->treeWidget();
    const DbTable table = list == m_tps ? DbTable::Transponders : DbTable::Programs;
    const int group = item->data(0, kGroupRole).toInt();
    // Checking a row makes it the keeper; a group always keeps one row, so unchecking the
    // keeper leaves it checked.
    if (item->checkState(0) == Qt::Checked)
        setKeeper(table, group, row);
    else
        showKeepers(list, table == DbTable::Transponders ? m_plan.transponders
                                                         : m_plan.programs);
}

void DuplicatesDialog::keepCurrent()
{
    QTreeWidgetItem *item = m_lastList ? m_lastList->currentItem() : nullptr;
    // A group line has row -1 and cannot be kept, so it is ignored.
    if (!item || item->data(0, kRowRole).toInt() < 0)
        return;
    setKeeper(m_lastList == m_tps ? DbTable::Transponders : DbTable::Programs,
              item->data(0, kGroupRole).toInt(), item->data(0, kRowRole).toInt());
}

void DuplicatesDialog::updateKeepButton()
{
    if (!m_keep)
        return;
    QTreeWidgetItem *item = m_lastList ? m_lastList->currentItem() : nullptr;
    // Enabled only on a row that would change something: not on a group line, and not on the row
    // already kept.
    m_keep->setEnabled(item && item->data(0, kRowRole).toInt() >= 0
                       && item->checkState(0) != Qt::Checked);
}
