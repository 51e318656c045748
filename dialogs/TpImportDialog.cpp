/*
 * Offers transponder tables for one satellite, shows the chosen one with a check box per row, and
 * hands out the checked records. Choosing a file runs showFile(), which reads the table, marks its
 * entries against the database in m_preview and fills the tree; a changed check runs
 * updateSummary(), which also switches Import on or off. Tree row i stands for m_preview item i,
 * so the two are replaced together. m_filling silences the tree's change signal while code fills
 * it. accept() tests the records against the database but does not store them: the caller does
 * that from checkedRecords().
 */
#include "TpImportDialog.h"

#include "text/CoreText.h"
#include "DialogFields.h"
#include "UserPrompts.h"

#include "db/positions.h"
#include "text/gbk.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString polarizationText(uint8_t code)
{
    // A code outside 0 to 3 falls through to "?", so such an entry still gets a readable row.
    switch (code) {
    case 0: return TpImportDialog::tr("Vertical");
    case 1: return TpImportDialog::tr("Horizontal");
    case 2: return TpImportDialog::tr("Left");
    case 3: return TpImportDialog::tr("Right");
    }
    return QStringLiteral("?");
}

QString markText(const TpImportItem &item)
{
    // Without a default label a compiler can warn when a mark is added and not handled here. The
    // empty text covers a value outside the enum.
    switch (item.mark) {
    case ImportMark::New: return TpImportDialog::tr("new");
    case ImportMark::InList: return TpImportDialog::tr("already in the list");
    case ImportMark::Repeated: return TpImportDialog::tr("repeated in the table");
    }
    return {};
}

// The file's frequency in MHz, exact to the kHz without trailing zeros.
QString mhzText(uint32_t khz)
{
    // 3840000 kHz gives "3840" and 12272500 gives "12272.5".
    QString text = QString::number(khz / 1000);
    if (const uint32_t rest = khz % 1000) {
        // The padding to three digits keeps the place value: 3840050 leaves a rest of 50, which
        // becomes "050" and then "3840.05", not "3840.5". The loop stops in time because a rest
        // other than zero has a digit other than zero.
        QString decimals = QStringLiteral("%1").arg(rest, 3, 10, QLatin1Char('0'));
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += QLatin1Char('.') + decimals;
    }
    return text;
}

// Every word of the filter appears in the name, whatever the case: "asiasat 7" finds
// "AsiaSat-7-105.5E".
bool matchesFilter(const QString &name, const QStringList &words)
{
    // The words may stand in any order. An empty list matches each name, so clearing the filter
    // brings the whole list back.
    for (const QString &w : words) {
        if (!name.contains(w, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// The filter box hands Down, Up and Enter to the file list, so the keyboard goes from
// typing to choosing without Tab; Enter there never imports a table not yet looked at.
class FilterKeys : public QObject
{
public:
    FilterKeys(QListWidget *list, QObject *parent) : QObject(parent), m_list(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool handOver = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up
                || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // With an empty list the keys keep their usual meaning in the filter box.
            if (handOver && m_list->count() > 0) {
                m_list->setFocus(Qt::TabFocusReason);
                // A current row that is still visible stays as it is, so the first Down moves the
                // focus and not the choice. Otherwise the first visible row becomes current, which
                // loads its preview. When the filter hides every row, the focus moves and nothing
                // is chosen.
                if (!m_list->currentItem() || m_list->currentItem()->isHidden()) {
                    for (int i = 0; i < m_list->count(); ++i) {
                        if (!m_list->item(i)->isHidden()) {
                            m_list->setCurrentRow(i);
                            break;
                        }
                    }
                }
                // The key is used up here. Passed on, Enter would go through the line edit to the
                // dialog's default button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget *m_list;
};

} // namespace

// m_files is the dialog's own copy of the folder's list, so it can be sorted here. The database
// and the prompts are kept by reference and must outlive the dialog.
TpImportDialog::TpImportDialog(const UserDb &db, int satRow, const TableFolder &folder,
                               UserPrompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_satRow(satRow)
    , m_prompts(prompts)
    , m_files(folder.files)
{
    setObjectName(QStringLiteral("tpImportDialog"));
    // A row outside the satellite table is never read: the name is then empty and the position 0,
    // and the dialog still opens.
    const bool satOk = satRow >= 0 && satRow < db.counts.iNumNet;
    const int position = satOk ? satPosition(db.sats[static_cast<std::size_t>(satRow)]) : 0;
    const QString satName = satOk ? gbk::decodeField(db.sats[static_cast<std::size_t>(satRow)].acName)
                                  : QString();
    const QString positionShown = QString::fromStdString(positionText(position));
    setWindowTitle(tr("Import Transponders into %1").arg(satName));
    // Sorted before the list is filled, so list row 0 is m_files.front(). The choice of the first
    // table at the end of the constructor depends on that.
    sortNearest(m_files, position);

    auto *intro = new QLabel(
        tr("Public transponder tables, nearest to %1 (%2) first. Choose a table to see its "
           "transponders.")
            .arg(satName, positionShown),
        this);
    intro->setWordWrap(true);

    // Left: the filter and the tables.
    auto *filterLabel = new QLabel(tr("&Filter:"), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filterEdit"));
    m_filter->setPlaceholderText(tr("Satellite name or position"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setAccessibleName(tr("Filter"));
    filterLabel->setBuddy(m_filter);
    auto *filesLabel = new QLabel(tr("&Tables:"), this);
    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    m_fileList->setAccessibleName(tr("Tables"));
    filesLabel->setBuddy(m_fileList);
    for (const TableFile &f : m_files) {
        auto *item = new QListWidgetItem(QString::fromStdString(f.name), m_fileList);
        // Distances are counted in tenths of a degree, so 25 is shown as 2.5°. A file without a
        // position gets a tip that says so.
        item->setToolTip(f.position
                             ? tr("%1, %2 from the satellite")
                                   .arg(QString::fromStdString(positionText(*f.position)))
                                   .arg(QStringLiteral("%1°").arg(
                                       positionDistance(*f.position, position) / 10.0, 0, 'f', 1))
                             : tr("The file name carries no position"));
    }
    // The dialog owns the filter object as its parent, and with it the time the filter stays
    // installed.
    m_filter->installEventFilter(new FilterKeys(m_fileList, this));

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    leftLayout->addLayout(filterRow);
    leftLayout->addWidget(filesLabel);
    leftLayout->addWidget(m_fileList, 1);

    // Right: the preview.
    auto *previewLabel = new QLabel(tr("T&ransponders:"), this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("previewTree"));
    m_tree->setAccessibleName(tr("Transponders"));
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setColumnCount(ColumnCount);
    m_tree->setHeaderLabels({tr("Frequency (MHz)"), tr("Polarization"),
                             tr("Symbol rate (kS/s)"), tr("Name in the table"), tr("Status")});
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    previewLabel->setBuddy(m_tree);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);
    m_leftOut = new QLabel(this);
    m_leftOut->setObjectName(QStringLiteral("leftOutLabel"));
    m_leftOut->setWordWrap(true);
    auto *checkNew = new QPushButton(tr("Check &New Ones"), this);
    checkNew->setObjectName(QStringLiteral("checkNewButton"));
    auto *uncheckAll = new QPushButton(tr("&Uncheck All"), this);
    uncheckAll->setObjectName(QStringLiteral("uncheckAllButton"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of these two instead of Import.
    for (QPushButton *b : {checkNew, uncheckAll})
        b->setAutoDefault(false);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(previewLabel);
    rightLayout->addWidget(m_tree, 1);
    auto *checkRow = new QHBoxLayout;
    checkRow->addWidget(checkNew);
    checkRow->addWidget(uncheckAll);
    checkRow->addStretch(1);
    rightLayout->addLayout(checkRow);
    rightLayout->addWidget(m_summary);
    rightLayout->addWidget(m_leftOut);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    split->setChildrenCollapsible(false);

    m_buttons = dialogfields::makeButtons(this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(intro);
    outer->addWidget(split, 1);
    outer->addWidget(m_buttons);
    resize(900, 520);

    dialogfields::chainTabOrder({m_filter, m_fileList, m_tree, checkNew, uncheckAll, m_buttons});

    connect(m_filter, &QLineEdit::textChanged, this, &TpImportDialog::applyFilter);
    // The current item is null when the filter drops the choice. The empty name then makes
    // showFile() clear the preview.
    connect(m_fileList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { showFile(item ? item->text() : QString()); });
    // This signal comes for changes made by code as well as by the user, hence the flag.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this] {
        if (!m_filling)
            updateSummary();
    });
    connect(checkNew, &QPushButton::clicked, this, [this] { setAllChecks(true); });
    connect(uncheckAll, &QPushButton::clicked, this, [this] { setAllChecks(false); });

    // A table of the satellite's own slot is what the user came for: shown at once. A
    // farther one is only offered, so an Enter cannot import the wrong satellite's data.
    clearPreview(tr("Choose a table on the left."));
    // The connections are already made, so setting the row loads the table through showFile(). It
    // takes both a known position and a distance within kSamePositionTenths; otherwise the hint
    // set just above stays.
    if (!m_files.empty() && m_files.front().position
        && positionDistance(*m_files.front().position, position) <= kSamePositionTenths)
        m_fileList->setCurrentRow(0);
    m_filter->setFocus(Qt::OtherFocusReason);
}

// Names come in list order, nearest first, without those the filter hides.
QStringList TpImportDialog::shownFiles() const
{
    QStringList names;
    for (int i = 0; i < m_fileList->count(); ++i) {
        if (!m_fileList->item(i)->isHidden())
            names << m_fileList->item(i)->text();
    }
    return names;
}

// Picks a table as a click would, so the preview follows through the list's signal. A name that is
// unknown or hidden by the filter returns false and leaves the current choice alone. True means
// the table was chosen, not that it could be read.
bool TpImportDialog::chooseFile(const QString &name)
{
    for (int i = 0; i < m_fileList->count(); ++i) {
        QListWidgetItem *item = m_fileList->item(i);
        if (!item->isHidden() && item->text() == name) {
            m_fileList->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

void TpImportDialog::applyFilter()
{
    const QStringList words = m_filter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < m_fileList->count(); ++i) {
        QListWidgetItem *item = m_fileList->item(i);
        item->setHidden(!matchesFilter(item->text(), words));
    }
    // The preview belongs to a table the user can see.
    QListWidgetItem *current = m_fileList->currentItem();
    // Dropping the current item fires the list's signal, which empties the preview and disables
    // Import. Without this, rows of a table no longer in sight could still be imported.
    if (current && current->isHidden())
        m_fileList->setCurrentItem(nullptr);
}

// Returns to the state with no table and says why. The tree and m_preview are emptied together, so
// checkedRecords() gives nothing afterwards.
void TpImportDialog::clearPreview(const QString &why)
{
    m_filling = true;
    m_tree->clear();
    m_filling = false;
    m_preview = TpImportPreview{};
    m_previewed.clear();
    m_leftOutText.clear();
    m_leftOut->clear();
    m_summary->setText(why);
    // m_previewed is already empty here, so this call disables Import and returns before it would
    // write over the reason just set.
    updateSummary();
}

void TpImportDialog::showFile(const QString &name)
{
    // The list knows tables by name alone; this finds the path again.
    const auto found = std::find_if(m_files.begin(), m_files.end(), [&](const TableFile &f) {
        return QString::fromStdString(f.name) == name;
    });
    if (name.isEmpty() || found == m_files.end()) {
        clearPreview(tr("Choose a table on the left."));
        return;
    }
    // The file is read anew each time it is chosen, so a table changed on disk shows its new
    // content.
    const TableRead table = readTableFile(found->path);
    if (!table.ok()) {
        clearPreview(tr("The table \"%1\" cannot be read: %2.\nIt offers nothing to import; "
                        "choose another table.")
                         .arg(name, coreText(table.error)));
        return;
    }
    // The file could be read but gave nothing usable. The message quotes the first skipped entry,
    // which relies on a table without entries having at least one.
    if (table.entries.empty()) {
        const SkippedEntry &first = table.skipped.front();
        clearPreview(tr("The table \"%1\" has no entry a transponder can hold (entry %2: %3).\n"
                        "It offers nothing to import; choose another table.")
                         .arg(name)
                         .arg(first.number)
                         .arg(coreText(first.reason)));
        return;
    }

    // From here the preview is valid: m_previewed names its table, and a name that is not empty is
    // what lets updateSummary() write the counts.
    m_preview = previewTpImport(m_db, m_satRow, table.entries);
    m_previewed = name;
    m_filling = true;
    m_tree->clear();
    // Rows are built outside the tree and added in one call, in the order of m_preview.items.
    // checks() and setAllChecks() count on that order.
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(m_preview.items.size()));
    for (const TpImportItem &it : m_preview.items) {
        auto *row = new QTreeWidgetItem;
        row->setText(FreqColumn, mhzText(it.entry.freqKHz));
        row->setText(PolColumn, polarizationText(it.entry.rec.u8Pol));
        row->setText(SymbolRateColumn, QString::number(it.entry.rec.u16SymbolRate));
        row->setText(ChannelColumn, QString::fromStdString(it.entry.channel));
        row->setText(MarkColumn, markText(it));
        for (int c : {FreqColumn, SymbolRateColumn})
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // New entries start checked and the others do not, but those can still be checked by hand.
        row->setCheckState(FreqColumn, it.mark == ImportMark::New ? Qt::Checked : Qt::Unchecked);
        items << row;
    }
    m_tree->addTopLevelItems(items);
    m_filling = false;
    // Gives the keyboard a row to start from without selecting it.
    if (!items.isEmpty())
        m_tree->setCurrentItem(items.front(), 0, QItemSelectionModel::NoUpdate);

    QStringList notes;
    if (!table.leftOutFields.empty()) {
        QStringList fields;
        for (const std::string &f : table.leftOutFields)
            fields << QString::fromStdString(f);
        notes << tr("A transponder of the list holds frequency, symbol rate and polarization "
                    "only. Left out: %1.")
                     .arg(fields.join(QStringLiteral(", ")));
    }
    if (!table.skipped.empty()) {
        const SkippedEntry &first = table.skipped.front();
        // The first skipped entry stands as the example for the whole number.
        notes << tr("%n entries of the table cannot be transponders and are not shown (entry "
                    "%1: %2).",
                    nullptr, static_cast<int>(table.skipped.size()))
                     .arg(first.number)
                     .arg(coreText(first.reason));
    }
    m_leftOut->setText(notes.join(QLatin1Char('\n')));
    updateSummary();
}

// One flag per tree row, in row order: three rows with the second one checked give false, true,
// false.
std::vector<bool> TpImportDialog::checks() const
{
    std::vector<bool> out(static_cast<std::size_t>(m_tree->topLevelItemCount()));
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        out[static_cast<std::size_t>(i)] =
            m_tree->topLevelItem(i)->checkState(FreqColumn) == Qt::Checked;
    return out;
}

std::vector<TpRecord> TpImportDialog::checkedRecords() const
{
    // The flags are matched to the preview's items by place, which holds because the tree and
    // m_preview have the same length and order.
    return m_preview.records(checks());
}

// With newOnly the result is exactly the new entries: checks the user put on others are taken off
// too. Without it each row is unchecked.
void TpImportDialog::setAllChecks(bool newOnly)
{
    // Without the flag each changed row would recount the whole tree, so 500 rows could cost
    // 250,000 looks at a check box. One call at the end does the same.
    m_filling = true;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const bool on = newOnly
            && m_preview.items[static_cast<std::size_t>(i)].mark == ImportMark::New;
        m_tree->topLevelItem(i)->setCheckState(FreqColumn, on ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    updateSummary();
}

void TpImportDialog::updateSummary()
{
    int checked = 0;
    for (const bool on : checks())
        checked += on ? 1 : 0;
    // Set before the early return, so Import is also disabled when there is no preview and the
    // tree is empty.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(checked > 0);
    if (m_previewed.isEmpty())
        return;
    // Ten entries with six new, three known and one repeated read "10 transponders in the table: 6
    // new, 3 already in the list, 1 repeated in the table. 6 checked for import."
    QString text = tr("%n transponders in the table: ", nullptr,
                      static_cast<int>(m_preview.items.size()))
                   + tr("%1 new, %2 already in the list")
                         .arg(m_preview.newCount)
                         .arg(m_preview.inListCount);
    if (m_preview.repeatedCount > 0)
        text += tr(", %1 repeated in the table").arg(m_preview.repeatedCount);
    text += QStringLiteral(". ") + tr("%n checked for import.", nullptr, checked);
    m_summary->setText(text);
}

void TpImportDialog::accept()
{
    const std::vector<TpRecord> recs = checkedRecords();
    // Import is disabled with nothing checked, but accept() can be called in other ways too; the
    // dialog then just stays open.
    if (recs.empty())
        return;
    const cmd::Verdict v = cmd::canImportTps(m_db, m_satRow, recs);
    // A full table gets its own message, with the numbers the user needs to decide how many to
    // uncheck. The refusal keeps the dialog open and the checks as they are.
    if (v.refusal == cmd::Refusal::TableFull) {
        // With a limit of 100 and 97 held, 3 fit. The lower bound keeps the message from showing a
        // negative number if the table holds more than the limit.
        const int room = std::max(0, kMaxTp - m_db.counts.iNumTp);
        dialogfields::refuse(
            m_prompts, this, m_tree,
            tr("The transponder table holds at most %1 transponders and has %2, so %3 of the "
               "%4 checked ones fit.\nUncheck some, or delete transponders the list no longer "
               "needs. Nothing was imported.")
                .arg(kMaxTp)
                .arg(m_db.counts.iNumTp)
                .arg(room)
                .arg(recs.size()));
        return;
    }
    // Other refusals show the reason the verdict brings.
    if (!v) {
        dialogfields::refuse(m_prompts, this, m_tree,
                             coreText(v.why) + QLatin1Char('\n')
                                 + tr("Nothing was imported."));
        return;
    }
    // Closing does not touch the tree or m_preview, so checkedRecords() still gives the records
    // just tested.
    QDialog::accept();
}
