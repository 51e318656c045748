/*
 * Shows the result of comparing two lists as a tree: four groups, their entries, and under an
 * entry one line per differing field. setDiff rebuilds the whole tree, but first notes by key what
 * was open and chosen, and restores it afterwards. Entries and field lines carry their table and
 * rows as item data, so keyOf and activate work later without the diff or the databases. A click,
 * a double click or Enter ends in activate, which emits one signal for a record this list has and
 * another for one it lacks.
 */
#include "DifferencesView.h"

#include "db/queries.h"
#include "db/tp_import.h"
#include "text/gbk.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

// The header labels and the texts of entries and field lines are given in this order, and
// setDiff's resize loop counts on OtherColumn being last.
enum Column { RecordColumn, ThisColumn, OtherColumn };

// On every entry and field line: the kind, the table, the rows in both lists (-1: none) and,
// for an entry only the other list has, what the status bar says about it.
constexpr int kKindRole = Qt::UserRole;
constexpr int kTableRole = Qt::UserRole + 1;
constexpr int kThisRowRole = Qt::UserRole + 2;
constexpr int kOtherRowRole = Qt::UserRole + 3;
constexpr int kOtherOnlyRole = Qt::UserRole + 4;

QString quoted(const QString &name)
{
    return QStringLiteral("\u201C%1\u201D").arg(name);
}

// What the record is, in the words of the list it is in.
QString describe(const UserDb &db, DbTable table, int row)
{
    // The row must be a valid row of db itself: setDiff passes this list with this list's row, or
    // the other list with its own.
    switch (table) {
    case DbTable::Satellites:
        return QCoreApplication::translate("DifferencesView", "Satellite %1")
            .arg(quoted(gbk::decodeField(db.sats[static_cast<std::size_t>(row)].acName)));
    case DbTable::Transponders: {
        const TpRecord &t = db.tps[static_cast<std::size_t>(row)];
        // Letter and name go in with one arg call, so a percent sequence inside a name is not
        // taken for a place still to fill.
        return QCoreApplication::translate("DifferencesView", "Transponder %1 MHz %2 %3")
            .arg(t.u16Freq)
            .arg(QString(QLatin1Char(polarizationLetter(t.u8Pol))),
                 quoted(gbk::decodeField(t.acName)));
    }
    case DbTable::Programs:
        return QCoreApplication::translate("DifferencesView", "Program %1")
            .arg(quoted(gbk::decodeField(db.progs[static_cast<std::size_t>(row)].acName)));
    }
    return {};
}

// Rows count from 1, as the program list's Index column does.
QString rowText(int row)
{
    return row < 0 ? QStringLiteral("\u2014")
                   : QCoreApplication::translate("DifferencesView", "row %1").arg(row + 1);
}

QString valueText(const StoredValue &v)
{
    switch (v.kind) {
    case StoredValue::Kind::Number:
        return QString::number(v.number);
    case StoredValue::Kind::Name:
        return quoted(gbk::decode(v.bytes));
    case StoredValue::Kind::Hex:
        return QString::fromLatin1(v.bytes);
    }
    return {};
}

// In a diff from diffOpenList, rowB is this list's row and rowA the other list's.
int thisRow(const DiffItem &d)
{
    return d.rowB;
}

int otherRow(const DiffItem &d)
{
    return d.rowA;
}

// An entry's identity across a refresh: the other list does not change, so its row names
// the record there; a record only this list has is named by its row here.
struct EntryKey
{
    int kind = -1;
    int table = -1;
    int row = -1;
    bool operator==(const EntryKey &) const = default;
};

// A changed entry at row 4 here and row 7 there has 7 in its key, so it is found again when its
// row here shifts; an entry with no row there uses 4. A field line carries its entry's data and
// gives the same key. No item, or a group heading, gives the default key with kind -1.
EntryKey keyOf(const QTreeWidgetItem *item)
{
    if (!item || !item->parent())
        return {};
    const int kind = item->data(RecordColumn, kKindRole).toInt();
    const int there = item->data(RecordColumn, kOtherRowRole).toInt();
    return {kind, item->data(RecordColumn, kTableRole).toInt(),
            there >= 0 ? there : item->data(RecordColumn, kThisRowRole).toInt()};
}

} // namespace

DifferencesView::DifferencesView(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("differencesView"));
    setAccessibleName(tr("Differences"));
    setColumnCount(3);
    setHeaderLabels({tr("Record"), tr("This List"), tr("Other List")});
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { activate(item); });
    // A click shows the record but leaves the keyboard here, to go on through the entries.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        activate(item);
        setFocus(Qt::MouseFocusReason);
    });
}

// Null while the tree is empty, as before the first setDiff and after clearDiff.
QTreeWidgetItem *DifferencesView::groupItem(Kind kind) const
{
    return kind < topLevelItemCount() ? topLevelItem(kind) : nullptr;
}

// What was open and chosen is lost too: the next setDiff finds no items and starts with all groups
// open.
void DifferencesView::clearDiff()
{
    clear();
    m_summary.clear();
}

void DifferencesView::setDiff(const ListDiff &diff, const UserDb &current, const UserDb &other,
                              const QString &otherName)
{
    // What the user had open and chosen survives the refresh.
    std::array<bool, 4> open{true, true, true, true};
    // Has to be read before clear() deletes the items; a tree without groups keeps the default of
    // all open.
    for (int k = 0; k < topLevelItemCount() && k < 4; ++k)
        open[static_cast<std::size_t>(k)] = topLevelItem(k)->isExpanded();
    const EntryKey chosen = keyOf(currentItem());
    std::vector<EntryKey> openChanged;
    if (QTreeWidgetItem *changed = groupItem(Changed)) {
        for (int i = 0; i < changed->childCount(); ++i) {
            if (changed->child(i)->isExpanded())
                openChanged.push_back(keyOf(changed->child(i)));
        }
    }

    clear();
    setHeaderLabels({tr("Record"), tr("This List"), otherName});

    // The order must follow the values of Kind: the open flags are saved by position and read by
    // kind, and groupItem uses a kind as a position.
    const struct
    {
        Kind kind;
        const std::vector<DiffItem> *items;
        QString title;
        QString tip;
    } groups[] = {
        {Added, &diff.added, tr("Added (%1)").arg(diff.added.size()),
         tr("Records this list has and %1 has not").arg(otherName)},
        {Removed, &diff.removed, tr("Removed (%1)").arg(diff.removed.size()),
         tr("Records %1 has and this list has not").arg(otherName)},
        {Changed, &diff.changed, tr("Changed (%1)").arg(diff.changed.size()),
         tr("Records in both lists with fields that differ: this list's value, then %1's")
             .arg(otherName)},
        {Moved, &diff.moved, tr("Moved (%1)").arg(diff.moved.size()),
         tr("Records in both lists at another place in their table's order")},
    };

    QTreeWidgetItem *restore = nullptr;
    for (const auto &g : groups) {
        auto *top = new QTreeWidgetItem(this, {g.title});
        top->setFirstColumnSpanned(true);
        top->setToolTip(RecordColumn, g.tip);
        top->setData(RecordColumn, kKindRole, int(g.kind));
        QList<QTreeWidgetItem *> entries;
        entries.reserve(static_cast<qsizetype>(g.items->size()));
        for (const DiffItem &d : *g.items) {
            // A record in both lists is described with this list's values, so a renamed one shows
            // its name here.
            const bool here = thisRow(d) >= 0;
            const QString what = here ? describe(current, d.table, thisRow(d))
                                      : describe(other, d.table, otherRow(d));
            auto *entry =
                new QTreeWidgetItem({what, rowText(thisRow(d)), rowText(otherRow(d))});
            // Field lines get the same data as their entry, so activating one leads to the record.
            // The text for a record this list lacks is made now, while the diff and the other
            // list's name are at hand; activate just passes it on.
            const auto mark = [&](QTreeWidgetItem *item) {
                item->setData(RecordColumn, kKindRole, int(g.kind));
                item->setData(RecordColumn, kTableRole, int(d.table));
                item->setData(RecordColumn, kThisRowRole, thisRow(d));
                item->setData(RecordColumn, kOtherRowRole, otherRow(d));
                if (!here) {
                    item->setData(RecordColumn, kOtherOnlyRole,
                                  tr("%1 (%2 in %3) is only in the other list; this list "
                                     "has no such record.")
                                      .arg(what, rowText(otherRow(d)), otherName));
                }
            };
            mark(entry);
            // The other list is the before of each field, this list its after.
            for (const FieldChange &f : d.fields) {
                auto *field = new QTreeWidgetItem(
                    entry, {QString::fromLatin1(f.field), valueText(f.after),
                            valueText(f.before)});
                mark(field);
            }
            if (g.kind == Changed)
                entry->setToolTip(RecordColumn, d.fields.size() == 1
                                                    ? tr("1 field differs")
                                                    : tr("%1 fields differ").arg(d.fields.size()));
            entries.append(entry);
        }
        // The entries are added in one call, which hands them to the group, and opened after that:
        // setExpanded has an effect only on an item that is in the tree.
        top->addChildren(entries);
        top->setExpanded(open[static_cast<std::size_t>(g.kind)]);
        for (QTreeWidgetItem *entry : entries) {
            const EntryKey key = keyOf(entry);
            if (g.kind == Changed
                && std::find(openChanged.begin(), openChanged.end(), key) != openChanged.end())
                entry->setExpanded(true);
            // An entry that has changed group since, say from Changed to Moved, has another key
            // and is not found; the first group then becomes current.
            if (!restore && chosen.kind >= 0 && key == chosen)
                restore = entry;
        }
    }
    for (int c = 0; c < OtherColumn; ++c)
        resizeColumnToContents(c);

    m_summary = diff.same()
        ? tr("The lists hold the same records in the same order.")
        : tr("%1 added, %2 removed, %3 changed, %4 moved.")
              .arg(diff.added.size())
              .arg(diff.removed.size())
              .arg(diff.changed.size())
              .arg(diff.moved.size());
    // Groups are built even when empty, so there is a first one. Setting the current item does not
    // call activate, so a refresh by itself activates no record.
    setCurrentItem(restore ? restore : topLevelItem(0));
}

QString DifferencesView::countsText(const ListDiff &diff)
{
    return tr("%1 added, %2 removed, %3 changed, %4 moved")
        .arg(diff.added.size())
        .arg(diff.removed.size())
        .arg(diff.changed.size())
        .arg(diff.moved.size());
}

void DifferencesView::keyPressEvent(QKeyEvent *event)
{
    // Enter on a group heading is used up here too, though activate does nothing for it; with no
    // current item the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        activate(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void DifferencesView::activate(QTreeWidgetItem *item)
{
    // Headings have no row data, and toInt() on the missing value gives 0, which would pass below
    // for the list's first row.
    if (!item || !item->parent())
        return;
    const int row = item->data(RecordColumn, kThisRowRole).toInt();
    if (row >= 0)
        emit recordActivated(DbTable(item->data(RecordColumn, kTableRole).toInt()), row);
    else
        emit otherOnlyActivated(item->data(RecordColumn, kOtherOnlyRole).toString());
}
