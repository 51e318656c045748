/*
 * Shows the services of a scan file as a checkable preview and turns the ticked, visible ones into
 * a batch for the caller. A new satellite or a change of the create box runs rebuild(), which
 * computes m_preview anew, refills the table and goes on through applyFilters() to
 * updateSummary(); a filter or a tick enters further down that chain and keeps the preview. Table
 * row i stands for item i of m_preview, as rows are hidden here but not sorted or removed. The
 * database is held by reference and must outlive the dialog.
 */
#include "ProgImportDialog.h"

#include "text/CoreText.h"
#include "LabelledComboBox.h"
#include "db/positions.h"
#include "db/sat_identity.h"
#include "db/tp_import.h"
#include "scan_file.h"
#include "text/gbk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The columns in display order. The header labels set in the constructor must follow the same
// order; ColCount comes last so that it equals the number of columns.
enum Column { ColName, ColMark, ColType, ColTp, ColSid, ColCa, ColCount };

// A free function has no tr() of its own, so the helpers here borrow the dialog's and their texts
// share its translation context.
QString bandText(Band b)
{
    return b == Band::C ? ProgImportDialog::tr("C-band") : ProgImportDialog::tr("Ku-band");
}

// Words an item's mark for the Mark column. The switch has no default, so a compiler can warn when
// a mark is added without a text; a value outside the list ends in the empty string.
QString markText(const ProgImportItem &item, const ProgImportPreview &preview)
{
    switch (item.mark) {
    case ProgImportMark::New:
        // newSat is an index into missingSats and satRow a satellite row, where rows from
        // firstNewSatRow on are satellites still to be created. With firstNewSatRow 10, an item on
        // row 11 is named with its new satellite, while one on row 4 is plainly "new".
        if (item.newSat >= 0 && item.satRow >= preview.firstNewSatRow)
            return ProgImportDialog::tr("new, on the new satellite %1")
                .arg(QString::fromStdString(positionText(
                    preview.missingSats[static_cast<std::size_t>(item.newSat)].id.position)));
        return ProgImportDialog::tr("new");
    case ProgImportMark::InList: return ProgImportDialog::tr("already in the list");
    case ProgImportMark::Repeated: return ProgImportDialog::tr("repeated in the file");
    case ProgImportMark::NoSatellite:
        // The position is optional and is dereferenced in the texts below, so its absence must be
        // dealt with first.
        if (!item.service.position)
            return ProgImportDialog::tr("no satellite chosen");
        // The position has a satellite, but of the other band. For a C-band service the text asks
        // for a C-band satellite and names the one there as Ku-band.
        if (item.otherBandSat >= 0)
            return ProgImportDialog::tr("no %1 satellite at %2 (the one there is %3)")
                .arg(bandText(item.band),
                     QString::fromStdString(positionText(*item.service.position)),
                     bandText(item.band == Band::C ? Band::Ku : Band::C));
        return ProgImportDialog::tr("no satellite at %1")
            .arg(QString::fromStdString(positionText(*item.service.position)));
    }
    return {};
}

} // namespace

// The widgets get their starting values before their signals are connected. Otherwise a preset
// such as the satellite would run rebuild() while the table and the summary do not exist yet.
ProgImportDialog::ProgImportDialog(const UserDb &db, int satRow,
                                   std::vector<ScanService> services, int skipped,
                                   const QString &fileName, int currentKey, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_services(std::move(services))
    , m_currentKey(currentKey)
{
    setObjectName(QStringLiteral("progImportDialog"));
    setWindowTitle(tr("Import Programs"));
    auto *layout = new QVBoxLayout(this);

    // The count comes from m_services because the parameter was moved from in the initializer
    // list.
    auto *head = new QLabel(tr("%1: %n services", nullptr, static_cast<int>(m_services.size()))
                                .arg(fileName)
                            + (skipped ? QLatin1String("; ")
                                             + tr("%n entries that are no service were left out",
                                                  nullptr, skipped)
                                       : QString()),
                            this);
    head->setWordWrap(true);
    layout->addWidget(head);

    auto *satRowLayout = new QHBoxLayout;
    auto *satLabel = new QLabel(tr("&Satellite for services without a position:"), this);
    m_sat = new LabelledComboBox(this);
    m_sat->setObjectName(QStringLiteral("importSatellite"));
    satLabel->setBuddy(m_sat);
    // One entry per satellite, in row order, so an entry's index equals its satellite row.
    // Presetting the box with m_target.satRow below depends on that.
    for (int r = 0; r < db.counts.iNumNet; ++r)
        m_sat->addItem(gbk::decodeField(db.sats[static_cast<std::size_t>(r)].acName) + QStringLiteral(" (")
                           + QString::fromStdString(positionText(satPosition(db.sats[static_cast<std::size_t>(r)])))
                           + QLatin1Char(')'),
                       r);
    // The satellite the user pointed at only where its band is the services' band: a
    // service put on a satellite of the other band would never tune.
    m_target = defaultScanTarget(db, satRow, m_services);
    m_sat->setPlaceholderText(tr("Choose a satellite"));
    // Set even when it is -1: a combo box filled from empty selects its first entry by itself,
    // which would be a satellite nobody chose.
    m_sat->setCurrentIndex(m_target.satRow);
    // A file whose services all name their position (VDR) has nothing to choose here.
    m_sat->setEnabled(m_target.withoutPosition > 0);
    satRowLayout->addWidget(satLabel);
    satRowLayout->addWidget(m_sat, 1);
    layout->addLayout(satRowLayout);
    m_bandNote = new QLabel(this);
    m_bandNote->setObjectName(QStringLiteral("importBandNote"));
    m_bandNote->setWordWrap(true);
    layout->addWidget(m_bandNote);
    m_createSats = new QCheckBox(this);
    m_createSats->setObjectName(QStringLiteral("importCreateSatellites"));
    m_createSats->setVisible(false);
    layout->addWidget(m_createSats);
    // The positions can be many: listed below the box, wrapped, not in its one line.
    m_missingSats = new QLabel(this);
    m_missingSats->setObjectName(QStringLiteral("importMissingSatellites"));
    m_missingSats->setWordWrap(true);
    // The indent is the check mark's width plus its gap, so the positions line up with the text of
    // the box above.
    m_missingSats->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth)
                             + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    m_missingSats->setVisible(false);
    layout->addWidget(m_missingSats);

    auto *filters = new QHBoxLayout;
    m_type = new LabelledComboBox(this);
    m_type->setObjectName(QStringLiteral("importType"));
    m_type->setAccessibleName(tr("Program type"));
    // The item data is a bit mask that applyFilters() tests against the program type: 1 for TV, 2
    // for radio, and 3 (1 | 2) for both.
    m_type->addItem(tr("TV and radio"), 3);
    m_type->addItem(tr("TV"), 1);
    m_type->addItem(tr("Radio"), 2);
    m_freeToAir = new QCheckBox(tr("&Free to air only"), this);
    m_freeToAir->setObjectName(QStringLiteral("importFreeToAir"));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("importFind"));
    m_find->setPlaceholderText(tr("Find a name or service id"));
    m_find->setAccessibleName(m_find->placeholderText());
    m_find->setClearButtonEnabled(true);
    filters->addWidget(m_type);
    filters->addWidget(m_freeToAir);
    filters->addWidget(m_find, 1);
    layout->addLayout(filters);

    m_table = new QTableWidget(0, ColCount, this);
    m_table->setObjectName(QStringLiteral("importTable"));
    m_table->setAccessibleName(tr("Services in the file"));
    m_table->setHorizontalHeaderLabels({tr("Service Name"), tr("Mark"), tr("Type"),
                                        tr("Transponder"), tr("Service ID"),
                                        tr("CA System ID")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumSize(640, 320);
    layout->addWidget(m_table, 1);

    auto *place = new QHBoxLayout;
    m_atEnd = new QRadioButton(tr("At the &end of the list"), this);
    m_atEnd->setObjectName(QStringLiteral("importAtEnd"));
    m_beforeCurrent = new QRadioButton(tr("&Before the current row"), this);
    m_beforeCurrent->setObjectName(QStringLiteral("importBeforeCurrent"));
    // Without a current program there is no row to go before, so the user is left with the end of
    // the list.
    m_beforeCurrent->setEnabled(currentKey >= 0);
    m_atEnd->setChecked(true);
    place->addWidget(new QLabel(tr("Place:"), this));
    place->addWidget(m_atEnd);
    place->addWidget(m_beforeCurrent);
    place->addStretch(1);
    layout->addLayout(place);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("importSummary"));
    layout->addWidget(m_summary);
    m_limit = new QLabel(this);
    m_limit->setObjectName(QStringLiteral("importLimit"));
    m_limit->setWordWrap(true);
    m_limit->setStyleSheet(QStringLiteral("color: #b00020"));
    layout->addWidget(m_limit);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    connect(m_sat, &QComboBox::currentIndexChanged, this, &ProgImportDialog::rebuild);
    connect(m_createSats, &QCheckBox::toggled, this, &ProgImportDialog::rebuild);
    connect(m_type, &QComboBox::currentIndexChanged, this, &ProgImportDialog::applyFilters);
    connect(m_freeToAir, &QCheckBox::toggled, this, &ProgImportDialog::applyFilters);
    connect(m_find, &QLineEdit::textChanged, this, &ProgImportDialog::applyFilters);
    // itemChanged is also emitted for each item rebuild() puts into the table. Without the
    // m_filling test the summary would be worked out halfway through, when later rows have no name
    // item for chosen() to read. Only the name column carries a check box, so changes in other
    // columns do not matter.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling && item->column() == ColName)
            updateSummary();
    });
    rebuild();
    // Must follow rebuild(), which fills the missingSats that the offer is worded from.
    updateCreateSatellites();
}

// Words the offer to create satellites, and hides both the box and the list when none is missing.
// Changing the text does not toggle the box, so this starts no rebuild.
void ProgImportDialog::updateCreateSatellites()
{
    // The satellites a file needs are the same whichever satellite is chosen for the
    // services without a position: the offer is made once.
    const std::vector<MissingSat> &missing = m_preview.missingSats;
    QStringList sats;
    for (const MissingSat &m : missing)
        sats << tr("%1 (%2, %n services)", nullptr, m.services)
                    .arg(QString::fromStdString(positionText(m.id.position)), bandText(m.id.band));
    m_createSats->setText(tr("&Create the %n satellites the list lacks for the file's "
                             "positions, with the import:",
                             nullptr, static_cast<int>(missing.size())));
    m_missingSats->setText(sats.join(QLatin1String("; ")) + QLatin1String(". ")
                           + tr("Each one is named by its position and gets the LNB of its "
                                "band; set its DiSEqC and LNB to your dish afterwards."));
    m_createSats->setVisible(!missing.empty());
    m_missingSats->setVisible(!missing.empty());
    // A screen reader reads the positions with the box.
    m_createSats->setAccessibleDescription(m_missingSats->text());
}

// The satellite row for services without a position, or -1 for none. The index is tested first
// because the data of an empty selection converts to 0, which would name the first satellite.
int ProgImportDialog::chosenSatellite() const
{
    return m_sat->currentIndex() >= 0 ? m_sat->currentData().toInt() : -1;
}

// Chooses the note under the satellite box from m_target and the present choice; an empty note
// hides the label. The order of the cases matters: the later ones dereference the band, which the
// second case has shown to be set.
void ProgImportDialog::updateBandNote()
{
    QString note;
    const int sat = chosenSatellite();
    if (m_target.withoutPosition == 0) {
        // Every service goes to the satellite of its position and band.
    } else if (!m_target.band) {
        // No single band prevails here, so there is nothing to compare a chosen satellite with;
        // only a missing choice is worth a note.
        if (sat < 0)
            note = tr("The services without a position are as many C-band as Ku-band: choose "
                      "the satellite for them.");
    } else if (sat >= 0) {
        // A satellite of the wrong band brings a warning only. The note does not touch the OK
        // button, which updateSummary() sets from the batch.
        const Band chosenBand = SatIdentities(m_db).band(sat);
        if (chosenBand != *m_target.band)
            note = tr("%1 is a %2 satellite, but the services without a position are %3: "
                      "they will not tune there. Choose a %3 satellite for them.")
                       .arg(m_sat->currentText(), bandText(chosenBand),
                            bandText(*m_target.band));
    } else if (SatIdentities(m_db).firstOfBand(*m_target.band) < 0) {
        // From here on no satellite is chosen. A negative firstOfBand() means the list has none of
        // that band, so the user is told to add one rather than just to pick one.
        note = tr("The services without a position are %1, and the list has no %1 "
                  "satellite: add one, or choose the satellite for them.")
                   .arg(bandText(*m_target.band));
    } else {
        note = tr("The services without a position are %1, and the satellite chosen in the "
                  "tree is not: choose the satellite for them.")
                   .arg(bandText(*m_target.band));
    }
    m_bandNote->setText(note);
    m_bandNote->setVisible(!note.isEmpty());
}

// Computes the preview for the present satellite and create box, and refills the table from it.
// The rows get new items, so ticks the user has changed go back to the default for their mark; the
// filters are kept and applied again at the end.
void ProgImportDialog::rebuild()
{
    const int satRow = chosenSatellite();
    updateBandNote();
    m_preview = previewProgImport(
        m_db, satRow, m_services,
        [](std::string_view utf8) {
            // The same conversion qvt-cli uses, so both store the same bytes.
            return encodeServiceName(utf8);
        },
        m_createSats->isChecked() ? MissingSats::Create : MissingSats::Leave);
    // Until this is cleared the table does not match m_preview, and the itemChanged handler has to
    // stay quiet.
    m_filling = true;
    m_table->setRowCount(static_cast<int>(m_preview.items.size()));
    for (std::size_t i = 0; i < m_preview.items.size(); ++i) {
        const ProgImportItem &item = m_preview.items[i];
        const int row = static_cast<int>(i);
        auto *name = new QTableWidgetItem(QString::fromStdString(item.service.name));
        const bool usable = item.mark != ProgImportMark::NoSatellite;
        // A repeat is the service of an earlier row: that row is the one to tick.
        const bool tickable = usable && item.mark != ProgImportMark::Repeated;
        // A row that cannot be ticked also lacks ItemIsEnabled and so appears greyed. It still
        // gets a check state below, since chosen() reads one from the visible rows whatever their
        // flags.
        name->setFlags(tickable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                      | Qt::ItemIsUserCheckable
                                : Qt::ItemIsSelectable);
        // Only new services start ticked. One already in the list starts clear, but the user may
        // still tick it.
        name->setCheckState(item.mark == ProgImportMark::New ? Qt::Checked : Qt::Unchecked);
        QString mark = markText(item, m_preview);
        // When set, lost holds a single code point. fromUcs4() with length 1 turns it into a
        // string, also where UTF-16 needs two units for it.
        if (item.lost)
            mark += QLatin1String("; ")
                    + tr("\"%1\" cannot be stored and becomes \"?\"")
                          .arg(QString::fromUcs4(&*item.lost, 1));
        m_table->setItem(row, ColName, name);
        m_table->setItem(row, ColMark, new QTableWidgetItem(mark));
        m_table->setItem(row, ColType, new QTableWidgetItem(item.tv() ? tr("TV") : tr("Radio")));
        // A negative tpIndex means the list has no such transponder yet. "(new)" is left off rows
        // without a satellite, where there is nothing to put a transponder on.
        const QString tp = QString::fromStdString(tableTpName(item.service.freqKHz,
                                                              item.service.pol))
                           + (item.tpIndex < 0 && usable ? QLatin1String(" (") + tr("new")
                                                                + QLatin1Char(')')
                                                          : QString());
        m_table->setItem(row, ColTp, new QTableWidgetItem(tp));
        m_table->setItem(row, ColSid, new QTableWidgetItem(QString::number(item.service.serviceId)));
        // Decimal, as the list and the program dialog show the id.
        m_table->setItem(row, ColCa, new QTableWidgetItem(QString::number(item.service.caId)));
    }
    // The whole refill ends in one recount, made through applyFilters(), in place of one per
    // inserted item.
    m_filling = false;
    m_table->resizeColumnsToContents();
    applyFilters();
}

// Hides the rows that fail a filter and recounts. This changes what is imported, not just what is
// seen: chosen() skips hidden rows. Their ticks are kept, so they count again as soon as the
// filter lets them through.
void ProgImportDialog::applyFilters()
{
    const int mask = m_type->currentData().toInt();
    const bool fta = m_freeToAir->isChecked();
    const QString find = m_find->text().trimmed();
    for (std::size_t i = 0; i < m_preview.items.size(); ++i) {
        const ProgImportItem &item = m_preview.items[i];
        // With the mask at 1 (TV), a program of type 2 gives 1 & 2 = 0 and is hidden; mask 3 lets
        // both types through.
        bool shown = (mask & item.rec.u8ProgType) != 0 && (!fta || item.freeToAir());
        // A name matches on any part of it, in either case, but an id only as a whole: "10" finds
        // "Top 10" and service 10, but not service 101 unless its name contains 10.
        if (shown && !find.isEmpty())
            shown = QString::fromStdString(item.service.name).contains(find, Qt::CaseInsensitive)
                    || QString::number(item.service.serviceId) == find;
        m_table->setRowHidden(static_cast<int>(i), !shown);
    }
    updateSummary();
}

// One flag per preview item, in the order of m_preview.items, as m_preview.batch() is handed them.
// A flag needs both a tick and a visible row.
std::vector<bool> ProgImportDialog::chosen() const
{
    std::vector<bool> checked(m_preview.items.size());
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const int row = static_cast<int>(i);
        checked[i] = !m_table->isRowHidden(row)
                     && m_table->item(row, ColName)->checkState() == Qt::Checked;
    }
    return checked;
}

// Takes its numbers from batch() itself, so the text tells what the caller would receive at this
// moment. It has to run after every change to ticks, filters or preview, because the OK button is
// set nowhere else.
void ProgImportDialog::updateSummary()
{
    const ProgBatch b = batch();
    m_summary->setText(tr("%n programs will be imported", nullptr, static_cast<int>(b.progs.size()))
                       + QLatin1String(", ")
                       + tr("%n transponders will be created.", nullptr,
                            static_cast<int>(b.tps.size()))
                       + (b.sats.empty() ? QString()
                                         : QLatin1Char(' ')
                                               + tr("%n satellites will be created too.",
                                                    nullptr, static_cast<int>(b.sats.size()))));
    // The batch is judged as a whole against the database. A refusal shows its reason with a hint
    // on what to do, and the text is cleared once the batch passes.
    const cmd::Verdict v = cmd::canImportPrograms(m_db, b);
    m_limit->setText(v.ok() ? QString()
                            : coreText(v.why) + QLatin1Char(' ')
                                  + tr("Uncheck some services: nothing is imported until the "
                                       "checked ones fit."));
    // An empty batch keeps OK off whatever the verdict, as there would be nothing to import.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(v.ok() && !b.progs.empty());
}

// Built anew on each call from the present ticks and filters, so it has to be read while the
// dialog still exists.
ProgBatch ProgImportDialog::batch() const
{
    return m_preview.batch(chosen());
}

int ProgImportDialog::beforeKey() const
{
    return m_beforeCurrent->isChecked() ? m_currentKey : -1;
}

// The item number is also the table row and must lie within the table, as the name item is used
// without a null test. A real change emits itemChanged, so the summary and the OK button follow at
// once.
void ProgImportDialog::setChecked(int item, bool on)
{
    m_table->item(item, ColName)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool ProgImportDialog::isChecked(int item) const
{
    return m_table->item(item, ColName)->checkState() == Qt::Checked;
}
