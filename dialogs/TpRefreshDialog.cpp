/*
 * Compares a satellite's transponders with a chosen source and lets the user check which
 * differences to take over. A choice in the source box runs from chooseSource() to showSource(),
 * which reads the source, has a plan made from it and hands over to showPlan(), or to
 * clearPreview() when there is nothing to compare. The rows in the tree carry indexes into
 * m_plan.items, so tree and plan must be replaced together. choice() turns the check boxes into
 * flags parallel to those items; updateSummary() and accept() both work from these flags.
 */
#include "TpRefreshDialog.h"

#include "DialogFields.h"
#include "LabelledComboBox.h"
#include "UserPrompts.h"
#include "text/CoreText.h"

#include "db/positions.h"
#include "dvb/refresh_source.h"
#include "text/FileNames.h"
#include "text/gbk.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// On a transponder row: its index in m_plan.items, read back by choice().
constexpr int kItemRole = Qt::UserRole;

QString tpText(const TpRecord &t)
{
    return QStringLiteral("%1 MHz %2").arg(t.u16Freq).arg(QLatin1Char(polarizationLetter(t.u8Pol)));
}

// "V 27500 kS/s FEC 3/4": what a refresh may change of a transponder.
QString valuesText(const TpRecord &t)
{
    QString text = QStringLiteral("%1 %2 kS/s")
                       .arg(QLatin1Char(polarizationLetter(t.u8Pol)))
                       .arg(t.u16SymbolRate);
    // A code without a name is shown as its number, and the "not given" code as "auto".
    const QString fec = QString::fromLatin1(fecName(t.u8Fec));
    return text + QStringLiteral(" FEC ")
           + (fec.isEmpty() ? QString::number(t.u8Fec)
                            : t.u8Fec == kFecNotGiven ? TpRefreshDialog::tr("auto") : fec);
}

} // namespace

// Keeps references to db and prompts, so both must outlive the dialog. satRow is used as an index
// without a check and must be an existing satellite row.
TpRefreshDialog::TpRefreshDialog(const UserDb &db, int satRow, std::vector<TableFile> tables,
                                 UserPrompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_satRow(satRow)
    , m_prompts(prompts)
    , m_tables(std::move(tables))
{
    // The tables parameter has been moved from by now; the code below has to use m_tables.
    setObjectName(QStringLiteral("tpRefreshDialog"));
    const SatRecord &sat = db.sats[static_cast<std::size_t>(satRow)];
    const QString satName = gbk::decodeField(sat.acName);
    setWindowTitle(tr("Refresh Transponders of %1").arg(satName));

    auto *intro = new QLabel(
        tr("Compare the transponders of %1 (%2) with a public source at its position. Only "
           "transponders of the satellite's band are compared; its LNB and DiSEqC settings "
           "are never changed.")
            .arg(satName, QString::fromStdString(positionText(satPosition(sat)))),
        this);
    intro->setWordWrap(true);

    auto *sourceLabel = new QLabel(tr("&Source:"), this);
    m_source = new LabelledComboBox(this);
    m_source->setObjectName(QStringLiteral("sourceCombo"));
    m_source->setAccessibleName(tr("Source"));
    sourceLabel->setBuddy(m_source);
    for (const TableFile &t : m_tables)
        m_source->addItem(QString::fromStdString(t.name));
    // The file entry stays last. Tables come first, files the user opened follow them, and
    // pathOf() and chooseSource() compute indexes from that order.
    m_source->addItem(tr("satellites.xml file..."));

    auto *previewLabel = new QLabel(tr("&Transponders:"), this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("previewTree"));
    m_tree->setAccessibleName(tr("Transponders to refresh"));
    m_tree->setUniformRowHeights(true);
    m_tree->setColumnCount(ColumnCount);
    m_tree->setHeaderLabels({tr("Transponder"), tr("In the list"), tr("In the source"),
                             tr("Programs")});
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    previewLabel->setBuddy(m_tree);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setAccessibleName(tr("Summary"));
    m_summary->setWordWrap(true);

    m_buttons = dialogfields::makeButtons(this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Apply"));

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(m_source, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(intro);
    outer->addLayout(sourceRow);
    outer->addWidget(previewLabel);
    outer->addWidget(m_tree, 1);
    outer->addWidget(m_summary);
    outer->addWidget(m_buttons);
    resize(760, 520);
    dialogfields::chainTabOrder({m_source, m_tree, m_buttons});

    // activated() comes only from a user's choice, so the setCurrentIndex() calls in
    // chooseSource() do not start it again.
    connect(m_source, &QComboBox::activated, this, &TpRefreshDialog::chooseSource);
    // itemChanged also fires for texts and check states set by showPlan(). m_filling holds the
    // summary back until the tree is complete; otherwise it would be recomputed from half-built
    // rows.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this] {
        if (!m_filling)
            updateSummary();
    });

    // The nearest table is what the user came for; without one, a file is to be chosen.
    if (!m_tables.empty())
        showSource(0);
    else
        clearPreview(tr("No public table stands at this position. Choose \"satellites.xml "
                        "file...\" to compare with a file."));
    m_source->setFocus(Qt::OtherFocusReason);
}

// The closing "satellites.xml file..." entry is included in the names.
QStringList TpRefreshDialog::sourceNames() const
{
    QStringList names;
    for (int i = 0; i < m_source->count(); ++i)
        names << m_source->itemText(i);
    return names;
}

// Indexes below the table count are tables, the following ones opened files: with 2 tables, index
// 3 is the second file. value() gives an empty path for an index beyond both.
QString TpRefreshDialog::pathOf(int index) const
{
    const auto tables = static_cast<int>(m_tables.size());
    if (index < tables)
        return QString::fromStdString(m_tables[static_cast<std::size_t>(index)].path);
    return m_xmlFiles.value(index - tables);
}

void TpRefreshDialog::chooseSource(int index)
{
    if (index < 0 || index >= m_source->count())
        return;
    if (index == m_source->count() - 1) {
        const QString path = m_prompts.getOpenFileName(
            this, tr("satellites.xml files (*.xml);;All files (*)"));
        // The box already stands on the file entry at this point, so a cancelled prompt has to
        // move it back. A negative m_shownIndex becomes 0, which keeps the box from going blank.
        if (path.isEmpty()) {
            // Cancelled: the chooser shows what the preview shows.
            m_source->setCurrentIndex(std::max(m_shownIndex, 0));
            return;
        }
        m_xmlFiles << path;
        // The new file goes right before the file entry. With 2 tables and the second file just
        // added, the index is 2 + 2 - 1 = 3, and the file entry moves from 3 to 4.
        index = static_cast<int>(m_tables.size()) + static_cast<int>(m_xmlFiles.size()) - 1;
        m_source->insertItem(index, tr("satellites.xml: %1").arg(QFileInfo(path).fileName()));
    }
    // Inserting an item leaves the box on the file entry, so the new source is selected
    // explicitly. Since that emits no activated(), showSource() is called directly.
    m_source->setCurrentIndex(index);
    showSource(index);
}

// Puts the reason where the summary stands and drops the old plan along with its rows, so no
// choice from an earlier source can be applied. The Apply button stays disabled until a later plan
// has something checked.
void TpRefreshDialog::clearPreview(const QString &why)
{
    m_filling = true;
    m_tree->clear();
    m_filling = false;
    m_plan = RefreshPlan{};
    m_sourceName.clear();
    m_summary->setText(why);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void TpRefreshDialog::showSource(int index)
{
    // Set before the source is read, so a source that fails still counts as the shown one, and
    // cancelling the file prompt returns to it.
    m_shownIndex = index;
    const QString path = pathOf(index);
    const std::string local = FileNames::toLocal(path).toStdString();
    // The satellite's own position is passed to either reader to say which entries are wanted.
    const int position = satPosition(m_db.sats[static_cast<std::size_t>(m_satRow)]);
    // The index alone decides the reader: everything after the tables is a satellites.xml file.
    const bool xml = index >= static_cast<int>(m_tables.size());
    const RefreshSource source = xml ? refreshSourceFromSatellitesXml(local, position)
                                     : refreshSourceFromTable(local, position);
    if (!source.ok()) {
        clearPreview(tr("This source cannot be used: %1.\nChoose another one.")
                         .arg(coreText(source.error)));
        return;
    }
    m_plan = planTpRefresh(m_db, m_satRow, source.entries);
    if (m_plan.noEntriesOfBand) {
        // The band name is taken from m_plan before clearPreview(), which resets the plan.
        const QString band = coreText(std::string(bandName(m_plan.band)));
        clearPreview(tr("%1 lists no %2 transponders, and this is a %2 satellite: there is "
                        "nothing to compare. Choose another source.")
                         .arg(QString::fromStdString(source.name), band));
        return;
    }
    // Must be set before showPlan(), whose summary names the source.
    m_sourceName = QString::fromStdString(source.name);
    showPlan();
}

// Rebuilds the tree from m_plan with one heading per kind of difference, kept even when it has no
// rows. It ends with a single updateSummary() for the starting check states.
void TpRefreshDialog::showPlan()
{
    m_filling = true;
    m_tree->clear();
    struct Group
    {
        RefreshKind kind;
        QString title;
        int count;
    };
    const Group groups[] = {
        {RefreshKind::Changed, tr("Changed (%1)").arg(m_plan.changedCount), m_plan.changedCount},
        {RefreshKind::New, tr("New (%1)").arg(m_plan.newCount), m_plan.newCount},
        {RefreshKind::Gone, tr("Gone (%1)").arg(m_plan.goneCount), m_plan.goneCount},
    };
    for (const Group &g : groups) {
        auto *top = new QTreeWidgetItem(m_tree, {g.title});
        top->setFlags(Qt::ItemIsEnabled);
        for (std::size_t i = 0; i < m_plan.items.size(); ++i) {
            const RefreshItem &item = m_plan.items[i];
            // Each heading makes its own pass over the items. An item of a kind other than these
            // three gets no row, so choice() reports it as not chosen.
            if (item.kind != g.kind)
                continue;
            auto *row = new QTreeWidgetItem(top);
            row->setData(TpColumn, kItemRole, static_cast<int>(i));
            // A new transponder has only values from the source and a gone one only values from
            // the list; the columns below leave the missing side empty.
            row->setText(TpColumn, tpText(item.kind == RefreshKind::New ? item.after
                                                                         : item.before));
            if (item.kind != RefreshKind::New)
                row->setText(ListColumn, valuesText(item.before));
            if (item.kind != RefreshKind::Gone)
                row->setText(SourceColumn, valuesText(item.after));
            if (item.kind != RefreshKind::New)
                row->setText(ProgramsColumn, QString::number(item.programs));
            row->setTextAlignment(ProgramsColumn, Qt::AlignRight | Qt::AlignVCenter);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Updates and additions start checked, but deletions do not, because they also take
            // programs away; the user has to check each one.
            row->setCheckState(TpColumn,
                               item.kind == RefreshKind::Gone ? Qt::Unchecked : Qt::Checked);
        }
        top->setExpanded(true);
    }
    m_filling = false;
    // Gives the keyboard a starting point in the tree without selecting anything.
    if (QTreeWidgetItem *first = m_tree->topLevelItem(0))
        m_tree->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
    updateSummary();
}

// The result has one flag per plan item, in plan order, whatever order the rows have in the tree.
// Items without a row stay false.
std::vector<bool> TpRefreshDialog::choice() const
{
    std::vector<bool> out(m_plan.items.size());
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *top = m_tree->topLevelItem(g);
        for (int c = 0; c < top->childCount(); ++c) {
            const QTreeWidgetItem *row = top->child(c);
            const auto i = static_cast<std::size_t>(row->data(TpColumn, kItemRole).toInt());
            // An index outside the plan is ignored rather than written past the end of the flags.
            if (i < out.size())
                out[i] = row->checkState(TpColumn) == Qt::Checked;
        }
    }
    return out;
}

// Runs after every change of a check box. The first sentence counts the whole plan, while the last
// one counts only what is checked.
void TpRefreshDialog::updateSummary()
{
    const RefreshCounts c = chosenCounts(m_plan, choice());
    // One checked item of any kind is enough to enable Apply.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(c.changed + c.added + c.deleted > 0);
    QString text = tr("Compared with %1: %2 changed, %3 new, %4 gone, %5 unchanged.")
                       .arg(m_sourceName)
                       .arg(m_plan.changedCount)
                       .arg(m_plan.newCount)
                       .arg(m_plan.goneCount)
                       .arg(m_plan.sameCount);
    // The other band is mentioned only if something was left aside on either side.
    if (m_plan.listOtherBand + m_plan.sourceOtherBand > 0)
        text += QLatin1Char(' ')
                + tr("Left aside as of the other band: %1 of the list, %2 of the source.")
                      .arg(m_plan.listOtherBand)
                      .arg(m_plan.sourceOtherBand);
    text += QLatin1Char('\n')
            + tr("Checked: %1 to update, %2 to add, %3 to delete.")
                  .arg(c.changed)
                  .arg(c.added)
                  .arg(c.deleted);
    m_summary->setText(text);
}

void TpRefreshDialog::accept()
{
    const std::vector<bool> chosen = choice();
    const RefreshCounts c = chosenCounts(m_plan, chosen);
    // With nothing checked the call does nothing and the dialog stays open.
    if (c.changed + c.added + c.deleted == 0)
        return;
    // The check comes before the delete question, so the user is not asked to confirm something
    // that is then refused. A refusal leaves the dialog open with the check boxes as they were.
    const cmd::Verdict v = cmd::canRefreshTps(m_db, m_plan, chosen);
    if (!v) {
        dialogfields::refuse(m_prompts, this, m_tree,
                             coreText(v.why) + QLatin1Char('\n') + tr("Nothing was changed."));
        return;
    }
    if (c.deleted > 0) {
        // Transponders and programs are separate strings because %n takes its plural form from one
        // number per tr() call.
        const QString question =
            tr("Delete %n gone transponders", nullptr, c.deleted) + QStringLiteral(" ")
            + tr("and the %n programs on them?", nullptr, c.programsDeleted) + QLatin1Char('\n')
            + tr("Undo brings them back.");
        // Declining returns to the dialog without losing the choice. Updates and additions alone
        // are applied without a question.
        if (!m_prompts.askDelete(this, question))
            return;
    }
    // No record has been changed up to here; this only closes the dialog with the accepted result.
    QDialog::accept();
}
