/*
 * Lets the user put together a rename rule and shows its effect on the programs before anything is
 * changed. Every input of the rule is connected to schedulePreview(), which restarts a short
 * timer; when that runs out, updatePreview() builds the rule, stores the plan in m_plan and has
 * the table read it again. accept() takes that step itself if the timer is still running. The
 * table model refers to m_plan rather than to a copy, so a new plan must be followed by refresh().
 */
#include "RenameProgramsDialog.h"

#include "text/CoreText.h"
#include "LabelledComboBox.h"
#include "BulkScope.h"
#include "db/queries.h"
#include "dump/name_codec.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// The plan's rows as a table: the program's number in the list (its Index), old name, new
// name, and why a row is refused. It reads the dialog's plan on demand, so thousands of rows
// cost nothing to show.
class RenamePreviewModel : public QAbstractTableModel
{
public:
    // The plan is kept by reference: it must outlive the model, and the dialog assigns new
    // contents to the same object. listNumbers is indexed by program row, not by row of the plan.
    RenamePreviewModel(const cmd::RenamePlan &plan, std::vector<int> listNumbers,
                       QObject *parent)
        : QAbstractTableModel(parent)
        , m_plan(plan)
        , m_numbers(std::move(listNumbers))
    {
    }

    // A full reset, since a new plan may have a different number of rows. It has to come straight
    // after the assignment, before control returns to the event loop, or the view could paint with
    // the old row count.
    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

    // A table's cells have no children, so a valid parent has to report 0 here and in
    // columnCount().
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_plan.rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 4;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const cmd::RenameRow &r = m_plan.rows[static_cast<std::size_t>(index.row())];
        if (role == Qt::ForegroundRole && r.refused())
            return QBrush(Qt::darkRed);
        // The tooltip repeats the cell's text, so a name cut off by a narrow column can still be
        // read in full.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        // Columns 0 to 2 return from this switch; the note column leaves it and gets its text from
        // the row's status below.
        switch (index.column()) {
        case 0: return QString::number(listNumber(r.row));
        case 1: return QString::fromStdString(r.oldName);
        case 2: return QString::fromStdString(r.newName);
        default: break;
        }
        switch (r.status) {
        case cmd::RenameStatus::Same: return QString();
        case cmd::RenameStatus::Renamed: return RenameProgramsDialog::tr("renamed");
        case cmd::RenameStatus::Empty: return RenameProgramsDialog::tr("refused: empty name");
        // The limit counts bytes in GBK, not characters: ten Chinese characters already take 20
        // bytes.
        case cmd::RenameStatus::TooLong:
            return RenameProgramsDialog::tr("refused: %1 bytes in GBK, at most %2")
                .arg(r.byteCount)
                .arg(kProgNameSize);
        case cmd::RenameStatus::Unencodable:
            return RenameProgramsDialog::tr("refused: GBK has no %1")
                .arg(QString::fromUcs4(&r.lacking, 1));
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        //: The program's number in the list (the list's Index column)
        case 0: return RenameProgramsDialog::tr("Index");
        case 1: return RenameProgramsDialog::tr("Old Name");
        case 2: return RenameProgramsDialog::tr("New Name");
        default: return RenameProgramsDialog::tr("Note");
        }
    }

private:
    // The number the list shows beside the program; a program the view does not show
    // (none of a rename's) gets its place in the whole list.
    int listNumber(int row) const
    {
        // A missing entry and a stored 0 both mean that the view gives the program no number. Rows
        // count from 0 and list numbers from 1, so row 41 then shows as 42.
        const auto at = static_cast<std::size_t>(row);
        const int n = at < m_numbers.size() ? m_numbers[at] : 0;
        return n > 0 ? n : row + 1;
    }

    const cmd::RenamePlan &m_plan;
    std::vector<int> m_numbers;
};

RenameProgramsDialog::RenameProgramsDialog(const UserDb &db, const EditState &es,
                                           std::vector<uint32_t> selection, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_es(es)
    , m_codec(cli::nameCodec())
{
    setObjectName(QStringLiteral("renameProgramsDialog"));
    setWindowTitle(tr("Rename Programs"));

    // The preview of the largest list takes a few milliseconds; recomputed on every
    // keystroke it would still make a fast typist's letters arrive in bursts.
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(kPreviewDelayMs);
    connect(m_previewTimer, &QTimer::timeout, this, &RenameProgramsDialog::updatePreview);

    // Both helpers connect the widget they make, so a rule field added through them refreshes the
    // preview without further wiring.
    auto line = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        connect(edit, &QLineEdit::textChanged, this, &RenameProgramsDialog::schedulePreview);
        return edit;
    };
    auto check = [this](const QString &text, const char *name) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        connect(box, &QCheckBox::toggled, this, &RenameProgramsDialog::schedulePreview);
        return box;
    };
    m_find = line("renameFind");
    m_replace = line("renameReplace");
    m_prefix = line("renamePrefix");
    m_suffix = line("renameSuffix");
    m_regex = check(tr("Regular e&xpression"), "renameRegex");
    const QString syntax =
        tr("RE2 syntax: . * + ? {m,n} [] () (?:) | ^ $ \\d \\s \\w \\b. No backreferences "
           "(\\1) and no lookaround ((?=...)) in the pattern: every pattern runs in time "
           "linear in the name. In the replace text \\1 to \\9 or $1 to $9 stand for the "
           "captures, \\0 or $0 for the whole match.");
    m_regex->setToolTip(syntax);
    m_find->setToolTip(syntax);
    m_ignoreCase = check(tr("&Ignore case"), "renameIgnoreCase");
    m_trim = check(tr("&Trim spaces"), "renameTrim");
    m_collapse = check(tr("&Collapse double spaces"), "renameCollapse");
    m_case = new LabelledComboBox(this);
    m_case->setObjectName(QStringLiteral("renameCase"));
    // The enum value travels as the item's data, so updatePreview() can cast it back whatever the
    // order of the entries.
    m_case->addItem(tr("Keep"), int(cmd::LetterCase::Keep));
    m_case->addItem(tr("UPPER CASE"), int(cmd::LetterCase::Upper));
    m_case->addItem(tr("lower case"), int(cmd::LetterCase::Lower));
    // Connected only after the entries are in: the first one added changes the current index, and
    // schedulePreview() uses m_ok, which does not exist until the buttons are made.
    connect(m_case, &QComboBox::currentIndexChanged, this,
            &RenameProgramsDialog::schedulePreview);

    m_scope = new BulkScopeChoice(std::move(selection), countViewPrograms(db, es), this);
    connect(m_scope, &BulkScopeChoice::changed, this, &RenameProgramsDialog::schedulePreview);

    auto *form = new QFormLayout;
    form->addRow(tr("&Find:"), m_find);
    form->addRow(tr("&Replace with:"), m_replace);
    auto *options = new QGridLayout;
    options->addWidget(m_regex, 0, 0);
    options->addWidget(m_ignoreCase, 0, 1);
    options->addWidget(m_trim, 1, 0);
    options->addWidget(m_collapse, 1, 1);
    form->addRow(QString(), options);
    m_syntax = new QLabel(tr("RE2 syntax: no backreferences (\\1) or lookaround (?=) in the "
                             "pattern; \\1 or $1 in the replace text for a capture."),
                          this);
    m_syntax->setObjectName(QStringLiteral("renameSyntax"));
    m_syntax->setWordWrap(true);
    m_syntax->setToolTip(syntax);
    m_syntax->setForegroundRole(QPalette::PlaceholderText);   // a hint, shown dimmed
    m_syntax->setVisible(false);
    // The regex box starts off, which is why the hint is hidden by hand above: toggled() is
    // emitted only on a change.
    connect(m_regex, &QCheckBox::toggled, m_syntax, &QWidget::setVisible);
    form->addRow(QString(), m_syntax);
    form->addRow(tr("&Letters A-Z:"), m_case);
    form->addRow(tr("&Prefix:"), m_prefix);
    form->addRow(tr("&Suffix:"), m_suffix);
    form->addRow(tr("Programs:"), m_scope);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("renameError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: darkred"));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("renameCount"));
    m_count->setWordWrap(true);

    // The list numbers are taken once, for the view as it is when the dialog opens; only the plan
    // changes after that.
    m_model = new RenamePreviewModel(m_plan, viewIndexNumbers(m_db, m_es), this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("renamePreview"));
    m_table->setAccessibleName(tr("Preview of the new names"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setMinimumSize(560, 240);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("Re&name"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(m_count);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    // Called directly rather than through the timer, so the dialog opens with its table, count and
    // OK button already set.
    updatePreview();
    m_find->setFocus();
}

RenameProgramsDialog::~RenameProgramsDialog() = default;

// The running timer is the only record that the preview lags behind the fields, so whatever
// recomputes the preview must also stop the timer.
bool RenameProgramsDialog::previewPending() const
{
    return m_previewTimer->isActive();
}

void RenameProgramsDialog::accept()
{
    // OK (or Enter) straight after a keystroke: the rule as typed, not the preview before.
    if (previewPending()) {
        updatePreview();
        // The fresh plan may have nothing to rename, or the pattern may be wrong; the dialog then
        // stays open with the message just set.
        if (!m_ok->isEnabled())
            return;
    }
    QDialog::accept();
}

// Starting a running timer begins its interval again, so a burst of changes costs one preview,
// made kPreviewDelayMs after the last of them.
void RenameProgramsDialog::schedulePreview()
{
    m_previewTimer->start();
    // The preview shown is of the rule before this keystroke, so its count says nothing of
    // the rule as typed: OK stays usable, and accept() asks the rule itself.
    m_ok->setEnabled(true);
}

void RenameProgramsDialog::updatePreview()
{
    // accept() can come here with the timer still running. Left alone it would fire a second
    // preview, and previewPending() would go on reporting true.
    m_previewTimer->stop();
    const cmd::ReplacerBuild build = cmd::makeNameReplacer(
        m_find->text().toStdString(), m_replace->text().toStdString(), m_regex->isChecked(),
        m_ignoreCase->isChecked());
    m_error->setText(coreText(build.error));
    m_error->setVisible(!build.ok());
    if (!build.ok()) {
        // A pattern that does not build gives no plan. Emptying it keeps the rows of the last good
        // rule from passing for the result of this one.
        m_plan = {};
    } else {
        cmd::RenameRule rule;
        rule.replace = build.replacer;
        rule.trim = m_trim->isChecked();
        rule.collapseSpaces = m_collapse->isChecked();
        rule.letterCase = static_cast<cmd::LetterCase>(m_case->currentData().toInt());
        rule.prefix = m_prefix->text().toStdString();
        rule.suffix = m_suffix->text().toStdString();
        // The scope is read here, at planning time, so the plan covers the programs chosen at this
        // moment.
        m_plan = cmd::planRename(m_db, m_es, m_scope->scope(), rule, m_codec);
    }
    m_model->refresh();
    QString text = tr("%n of the programs get a new name.", nullptr, m_plan.renamed);
    if (m_plan.refused > 0)
        text += QLatin1Char(' ')
            + tr("%n name(s) cannot be stored and stay as they are (marked in the table).",
                 nullptr, m_plan.refused);
    m_count->setText(text);
    // Refused names do not hold OK back: with 1 program renamed and 3 refused the button is on,
    // and with 0 renamed it is off however many were refused.
    m_ok->setEnabled(build.ok() && m_plan.renamed > 0);
}
