/*
 * Collects one program field, one value and a scope, and shows what setting them would do before
 * it is done. A change of field, type, value or scope runs updatePreview(), which reads the
 * widgets back through field(), value() and scope(), has cmd::planSetField work out a plan, and
 * shows its count, a sample and its verdict. OK is enabled by that verdict alone. No program is
 * changed here: the three getters give the choice to the caller. The database and the edit state
 * are held by reference, so both must outlive the dialog.
 */
#include "SetFieldDialog.h"

#include "text/CoreText.h"
#include "LabelledComboBox.h"
#include "BulkScope.h"
#include "db/queries.h"
#include "text/gbk.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Rows of the sample: enough to see what happens, few enough to read.
constexpr int kSampleRows = 10;

} // namespace

// The widgets are made and filled first and connected last. A combo box reports an index change
// when its first item goes in, and updatePreview() at that moment would use labels and a table
// that do not exist yet.
SetFieldDialog::SetFieldDialog(const UserDb &db, const EditState &es,
                               std::vector<uint32_t> selection, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_es(es)
{
    setObjectName(QStringLiteral("setFieldDialog"));
    setWindowTitle(tr("Set Field"));

    m_field = new LabelledComboBox(this);
    m_field->setObjectName(QStringLiteral("setFieldField"));
    // The enum value goes in as item data, so field() depends neither on the order of the rows nor
    // on the translated titles.
    for (const cmd::ProgFieldInfo &f : cmd::settableProgFields())
        m_field->addItem(QCoreApplication::translate("ProgListModel", f.title), int(f.field));
    m_type = new LabelledComboBox(this);
    m_type->setObjectName(QStringLiteral("setFieldType"));
    m_type->addItem(QCoreApplication::translate("ProgListModel", "TV"), int(kProgTypeTv));
    m_type->addItem(QCoreApplication::translate("ProgListModel", "Radio"), int(kProgTypeRadio));
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("setFieldValue"));
    // The number of programs in the view is counted once, here, for the scope choice.
    m_scope = new BulkScopeChoice(std::move(selection), countViewPrograms(db, es), this);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("setFieldCount"));
    m_count->setWordWrap(true);
    m_sample = new QTableWidget(0, 3, this);
    m_sample->setObjectName(QStringLiteral("setFieldSample"));
    m_sample->setAccessibleName(tr("Programs that change"));
    m_sample->setHorizontalHeaderLabels({
        //: The program's number in the list (the list's Index column)
        tr("Index"), tr("Service Name"), tr("Now")});
    m_sample->verticalHeader()->hide();
    m_sample->horizontalHeader()->setStretchLastSection(true);
    m_sample->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sample->setSelectionMode(QAbstractItemView::NoSelection);

    auto *form = new QFormLayout;
    form->addRow(tr("&Field:"), m_field);
    form->addRow(tr("&Value:"), m_value);
    form->addRow(tr("&Type:"), m_type);
    form->addRow(tr("Programs:"), m_scope);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("&Set"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_count);
    layout->addWidget(m_sample, 1);
    layout->addWidget(buttons);

    // The number box and the type box stand in for each other: one row shows, the other hides. The
    // rows are switched before the preview, which then reads the box the user can see.
    connect(m_field, &QComboBox::currentIndexChanged, this, [this, form] {
        const bool type = field() == cmd::ProgField::Type;
        form->setRowVisible(m_value, !type);
        form->setRowVisible(m_type, type);
        updatePreview();
    });
    connect(m_type, &QComboBox::currentIndexChanged, this, &SetFieldDialog::updatePreview);
    connect(m_value, &QLineEdit::textChanged, this, &SetFieldDialog::updatePreview);
    connect(m_scope, &BulkScopeChoice::changed, this, &SetFieldDialog::updatePreview);
    // The handler above has not run yet, so the first state is set by hand. Hiding the number box
    // fits a field list that starts with Type.
    form->setRowVisible(m_value, false);
    updatePreview();
}

cmd::ProgField SetFieldDialog::field() const
{
    return static_cast<cmd::ProgField>(m_field->currentData().toInt());
}

// Type takes its value from its box and so always has one. For the other fields the text is
// trimmed and must be a whole number in range: " 12 " gives 12, while an empty box or "12a" gives
// nothing.
std::optional<uint32_t> SetFieldDialog::value() const
{
    if (field() == cmd::ProgField::Type)
        return static_cast<uint32_t>(m_type->currentData().toInt());
    bool ok = false;
    const qulonglong v = m_value->text().trimmed().toULongLong(&ok);
    // The range is checked on the 64-bit number, before it is narrowed. Narrowed first, 4294967301
    // would turn into 5 and pass.
    if (!ok || v > cmd::progFieldInfo(field()).max)
        return std::nullopt;
    return static_cast<uint32_t>(v);
}

cmd::ProgScope SetFieldDialog::scope() const
{
    return m_scope->scope();
}

void SetFieldDialog::updatePreview()
{
    // Old rows go first, so the early return below leaves no sample of an earlier value beside the
    // hint.
    m_sample->setRowCount(0);
    const std::optional<uint32_t> v = value();
    if (!v) {
        m_count->setText(tr("Type a number from 0 to %1.")
                             .arg(cmd::progFieldInfo(field()).max));
        m_ok->setEnabled(false);
        return;
    }
    const cmd::SetFieldPlan plan = cmd::planSetField(m_db, m_es, scope(), field(), *v);
    const int changes = static_cast<int>(plan.changedRows.size());
    QString text = tr("%n of the %1 chosen program(s) change.", nullptr, changes)
                       .arg(plan.inScope);
    // A negative room means there is no such number to show, so the sentence is left out.
    if (plan.room >= 0)
        text += QLatin1Char(' ')
            + tr("%n more program(s) of this type fit in the file.", nullptr, plan.room);
    // SamePlace gets no reason line of its own; the count above stays the whole message. OK still
    // follows the verdict at the end.
    if (!plan.verdict.ok() && plan.verdict.refusal != cmd::Refusal::SamePlace)
        text += QLatin1Char('\n') + coreText(plan.verdict.why);
    m_count->setText(text);
    // With 37 changes the table gets 10 rows, with 4 changes it gets 4.
    const int rows = std::min(changes, kSampleRows);
    m_sample->setRowCount(rows);
    // Each program by the number the list shows beside it; one the view does not show
    // (there are none) by its place in the whole list.
    const std::vector<int> numbers = viewIndexNumbers(m_db, m_es);
    // The changed rows are places in m_db.progs, and numbers is indexed the same way. A program at
    // place 6 with no number in the view is shown as 7.
    for (int i = 0; i < rows; ++i) {
        const auto row = static_cast<std::size_t>(plan.changedRows[i]);
        const ProgRecord &p = m_db.progs[row];
        const int number = numbers[row] > 0 ? numbers[row] : static_cast<int>(row) + 1;
        m_sample->setItem(i, 0, new QTableWidgetItem(QString::number(number)));
        m_sample->setItem(i, 1, new QTableWidgetItem(gbk::decodeField(p.acName)));
        // The value before the change, read from the database, since the plan has not been carried
        // out.
        m_sample->setItem(i, 2,
                          new QTableWidgetItem(QString::number(progFieldValue(p, field()))));
    }
    m_ok->setEnabled(plan.verdict.ok());
}
