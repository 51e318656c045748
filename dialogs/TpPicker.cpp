/*
 * Keeps the transponder choice as ordinary combo entries with extra item data, and shows them in a
 * popup tree rebuilt from those entries at every opening. setTransponders() must fill the entries
 * satellite by satellite, because showPopup() starts a new heading whenever the satellite row
 * changes. The filter field holds the keyboard focus while the popup is open: its text goes to
 * applyFilter(), which hides tree items, and its navigation keys are caught by eventFilter().
 * Clicks and Return end in pick(), which turns the tree item back into an entry number and reports
 * it as a user's choice.
 */
#include "TpPicker.h"

#include "db/queries.h"
#include "text/gbk.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Entry roles: the satellite's name and row (grouping), the text the filter searches.
constexpr int kSatNameRole = Qt::UserRole + 1;
constexpr int kSatRowRole = Qt::UserRole + 2;
// Set on the combo entries and copied to the tree items, so applyFilter() needs only the tree.
constexpr int kSearchRole = Qt::UserRole + 3;
// Tree items: the combo entry a transponder item stands for (-1 on satellite items).
constexpr int kEntryRole = Qt::UserRole + 4;

// Polarization codes 0 to 3 index the letters below; a larger value gives "?" instead of reading
// past the array.
QString polLetter(uint8_t pol)
{
    const char letters[] = {'V', 'H', 'L', 'R'};
    return pol < 4 ? QString(QLatin1Char(letters[pol])) : QStringLiteral("?");
}

} // namespace

TpPicker::TpPicker(QWidget *parent)
    : LabelledComboBox(parent)
{
}

void TpPicker::setTransponders(const UserDb &db, int tpIndex)
{
    clear();
    // The stored counts are limited to the table sizes, so a count that is negative or too large
    // cannot lead the loops outside db.tps and db.sats.
    const int nTp = std::clamp<int>(db.counts.iNumTp, 0, kMaxTp);
    const int nSat = std::clamp<int>(db.counts.iNumNet, 0, kMaxSat);
    // Satellite by satellite; a transponder of no existing satellite goes last.
    std::vector<std::vector<int>> bySat(static_cast<std::size_t>(nSat) + 1);
    for (int row = 0; row < nTp; ++row) {
        const int s = db.tps[static_cast<std::size_t>(row)].u16SatIndex;
        // Slot nSat collects the transponders whose satellite row does not exist: with 3
        // satellites, index 2 goes to slot 2 and index 7 to slot 3. Rows are appended in table
        // order, which keeps that order within a satellite.
        bySat[static_cast<std::size_t>(s < nSat ? s : nSat)].push_back(row);
    }
    const QString noSat = tr("(no satellite)");
    int match = -1;
    for (int s = 0; s <= nSat; ++s) {
        const QString satName =
            s < nSat ? gbk::decodeField(db.sats[static_cast<std::size_t>(s)].acName) : noSat;
        for (const int row : bySat[static_cast<std::size_t>(s)]) {
            const TpRecord &tp = db.tps[static_cast<std::size_t>(row)];
            // The count before addItem() is the index the new entry gets, since items are
            // appended.
            const int entry = count();
            addItem(gbk::decode(progDialogTpText(tp)), tp.u16TpIndex);
            setItemData(entry, satName, kSatNameRole);
            // Grouping goes by row, not by name, so two satellites of the same name keep separate
            // headings. The group without a satellite carries nSat.
            setItemData(entry, s, kSatRowRole);
            // The polarization is given both as a letter and as a name, so either finds the entry.
            // showPopup() cuts this text at the dash, so the separator must be the same in both
            // places.
            setItemData(entry,
                        QStringLiteral("%1 \u2014 %2 %3 %4 %5 %6")
                            .arg(satName)
                            .arg(tp.u16Freq)
                            .arg(polLetter(tp.u8Pol))
                            .arg(tp.u16SymbolRate)
                            .arg(QString::fromLatin1(polarizationName(tp.u8Pol)))
                            .arg(gbk::decodeField(tp.acName)),
                        kSearchRole);
            // The first entry with the wanted index wins if several transponders share it.
            if (match < 0 && tp.u16TpIndex == tpIndex)
                match = entry;
        }
    }
    // No match leaves match at -1, which becomes entry 0; an empty list gets -1, no current entry.
    setCurrentIndex(count() == 0 ? -1 : std::max(match, 0));
}

// Runs once, at the first opening; later openings reuse the popup, which belongs to this widget
// and is destroyed with it.
void TpPicker::buildPopup()
{
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("tpPickerPopup"));
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_popup->setAttribute(Qt::WA_WindowPropagation);
    m_filter = new QLineEdit(m_popup);
    m_filter->setObjectName(QStringLiteral("tpFilterEdit"));
    m_filter->setPlaceholderText(tr("Filter: satellite, frequency, polarization, symbol rate"));
    m_filter->setAccessibleName(tr("Filter transponders"));
    m_filter->setClearButtonEnabled(true);
    m_tree = new QTreeWidget(m_popup);
    m_tree->setObjectName(QStringLiteral("tpPickerTree"));
    m_tree->setAccessibleName(tr("Transponders by satellite"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setUniformRowHeights(true);
    // A click in the tree must not take the focus from the filter field, whose key presses drive
    // the whole popup.
    m_tree->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_filter);
    layout->addWidget(m_tree);
    // Lets eventFilter() see the keys before the line edit handles them.
    m_filter->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &TpPicker::applyFilter);
    connect(m_tree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { pick(item); });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { pick(item); });
}

void TpPicker::showPopup()
{
    if (!m_popup)
        buildPopup();
    // The tree mirrors the entries: a satellite item over the transponders of each group.
    m_tree->clear();
    QList<QTreeWidgetItem *> groups;
    QTreeWidgetItem *group = nullptr;
    QTreeWidgetItem *current = nullptr;
    // No entry has satellite row -2, so it stands for "no group yet".
    int groupSat = -2;
    for (int entry = 0; entry < count(); ++entry) {
        const int sat = itemData(entry, kSatRowRole).toInt();
        if (!group || sat != groupSat) {
            group = new QTreeWidgetItem(QStringList{itemData(entry, kSatNameRole).toString()});
            group->setData(0, kEntryRole, -1);
            // Without the selectable flag a heading cannot be selected like a transponder.
            group->setFlags(Qt::ItemIsEnabled);
            groups.append(group);
            groupSat = sat;
        }
        // The heading already names the satellite, so the item shows only what follows the dash:
        // "Sat A — 11727 H 27500" becomes "11727 H 27500". The full text stays in the item for the
        // filter.
        const QString search = itemData(entry, kSearchRole).toString();
        auto *item = new QTreeWidgetItem(
            group, QStringList{search.section(QStringLiteral(" \u2014 "), 1)});
        item->setData(0, kEntryRole, entry);
        item->setData(0, kSearchRole, search);
        item->setToolTip(0, itemText(entry));
        if (entry == currentIndex())
            current = item;
    }
    // The groups go in before expandAll(), which reaches only items already in the tree.
    m_tree->addTopLevelItems(groups);
    m_tree->expandAll();

    const QRect below(mapToGlobal(QPoint(0, height())), QSize(std::max(width(), 420), 340));
    QRect place = below;
    if (const QScreen *s = screen()) {
        const QRect room = s->availableGeometry();
        // If the list would run below the usable screen area, it opens upwards, with its bottom
        // edge at the top of the box.
        if (place.bottom() > room.bottom())
            place.moveBottom(mapToGlobal(QPoint(0, 0)).y());
        // The inner max keeps the upper limit from falling below the lower one when the popup is
        // wider than the screen; std::clamp requires that order.
        place.moveLeft(std::clamp(place.left(), room.left(),
                                  std::max(room.left(), room.right() - place.width())));
    }
    m_popup->setGeometry(place);
    // Clearing leftover text runs applyFilter(), which makes the first transponder current. The
    // box's own entry must therefore be selected after this line.
    m_filter->clear();
    if (current) {
        m_tree->setCurrentItem(current);
        m_tree->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    }
    m_popup->show();
    m_filter->setFocus(Qt::PopupFocusReason);
}

void TpPicker::hidePopup()
{
    if (m_popup)
        m_popup->hide();
    QComboBox::hidePopup();
}

void TpPicker::applyFilter(const QString &text)
{
    const QString wanted = text.trimmed();
    QTreeWidgetItem *first = nullptr;
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = m_tree->topLevelItem(g);
        bool any = false;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem *item = group->child(i);
            const bool shown = wanted.isEmpty()
                || item->data(0, kSearchRole).toString().contains(wanted, Qt::CaseInsensitive);
            item->setHidden(!shown);
            if (shown && !first)
                first = item;
            any = any || shown;
        }
        // A heading disappears with its last visible transponder.
        group->setHidden(!any);
    }
    // Return picks the first match at once; the arrows go on from it.
    if (first) {
        m_tree->setCurrentItem(first);
        m_tree->scrollToItem(first);
    }
}

void TpPicker::pick(QTreeWidgetItem *item)
{
    const int entry = item ? item->data(0, kEntryRole).toInt() : -1;
    // Headings carry -1 and are refused here, as is a null item. A hidden item can still be the
    // current one when the filter matches nothing, and Return must not pick it.
    if (entry < 0 || item->isHidden())
        return;
    hidePopup();
    setCurrentIndex(entry);
    // setCurrentIndex() does not emit activated(), so it is sent by hand; listeners also hear of
    // it when the same entry is picked again.
    emit activated(entry);
    setFocus(Qt::PopupFocusReason);
}

void TpPicker::keyPressEvent(QKeyEvent *event)
{
    // Typing on the closed box starts a search instead of jumping by first letters.
    const QString text = event->text();
    // Shift is the only modifier let through, so shortcuts with Ctrl or Alt reach the base class,
    // as do all keys when there are no entries.
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & ~Qt::ShiftModifier)
        && count() > 0) {
        // The popup must open first: that creates the filter field and empties it, and setText()
        // then narrows the fresh tree.
        showPopup();
        m_filter->setText(text);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool TpPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The filter keeps the focus; the arrows walk the transponders shown, passing
            // over the satellite headings.
            QTreeWidgetItem *item = m_tree->currentItem();
            const bool down = key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown;
            const int steps = (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
                ? 10 : 1;
            QTreeWidgetItem *next = item;
            // Only transponders count as steps; headings are passed without counting. itemBelow()
            // and itemAbove() return visible items, so filtered ones are skipped. With no current
            // item the walk starts at the first heading.
            for (int n = 0; n < steps;) {
                QTreeWidgetItem *step =
                    next ? (down ? m_tree->itemBelow(next) : m_tree->itemAbove(next))
                         : m_tree->topLevelItem(0);
                if (!step)
                    break;
                next = step;
                if (next->data(0, kEntryRole).toInt() >= 0)
                    ++n;
            }
            // The walk can end on a heading, as with Up on the very first transponder. Nothing
            // lies above that heading, so next becomes null and the current item stays.
            while (next && next->data(0, kEntryRole).toInt() < 0)
                next = down ? m_tree->itemBelow(next) : m_tree->itemAbove(next);
            if (next)
                m_tree->setCurrentItem(next);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pick(m_tree->currentItem());
            return true;
        case Qt::Key_Escape:
            hidePopup();
            setFocus(Qt::PopupFocusReason);
            return true;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}
