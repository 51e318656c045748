#include "ProblemsView.h"

#include "text/CoreText.h"
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace {

enum Column { SeverityColumn, CodeColumn, WhereColumn, MessageColumn };
// The index of the problem in the report, so sorting the rows keeps the tie.
constexpr int kProblemRole = Qt::UserRole;

QString tableName(DbTable table)
{
    switch (table) {
    case DbTable::Satellites:
        return QCoreApplication::translate("ProblemsView", "Satellite");
    case DbTable::Transponders:
        return QCoreApplication::translate("ProblemsView", "Transponder");
    case DbTable::Programs:
        return QCoreApplication::translate("ProblemsView", "Program");
    }
    return {};
}

// The record as the editor numbers it, from 1: a program by its number in the list of all
// programs, so the place reads as the list's Index column does.
QString placeText(DbTable table, int row, const std::vector<int> &programNumbers)
{
    const QString name = tableName(table);
    if (row < 0)
        return name;
    int number = row + 1;
    if (table == DbTable::Programs) {
        const auto at = static_cast<std::size_t>(row);
        number = at < programNumbers.size() ? programNumbers[at] : 0;
        // Neither TV nor radio: the list never shows it, so it has no number there.
        if (number <= 0)
            //: A problem's place: %1 "Program", for a program the list does not show
            return QCoreApplication::translate("ProblemsView", "%1 (not in the list)")
                .arg(name);
    }
    //: A problem's place: %1 the table ("Satellite"...), %2 its number, counted from 1
    //: (for a program the list's Index column)
    return QCoreApplication::translate("ProblemsView", "%1 %2").arg(name).arg(number);
}

// one and many hold "%1" for the number and are translated in the context ProblemsView.
QString plural(int n, const char *one, const char *many)
{
    return QCoreApplication::translate("ProblemsView", n == 1 ? one : many).arg(n);
}

// The check's severities as the Severity column shows them.
QString severityText(check::Severity severity)
{
    switch (severity) {
    case check::Severity::Error:
        //: A problem's severity
        return QCoreApplication::translate("ProblemsView", "error");
    case check::Severity::Warning:
        //: A problem's severity
        return QCoreApplication::translate("ProblemsView", "warning");
    case check::Severity::Note:
        //: A problem's severity
        return QCoreApplication::translate("ProblemsView", "note");
    }
    return QString::fromLatin1(check::severityName(severity));
}

// Orders severities as they matter (errors first) when the column is sorted.
class ProblemItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(column, Qt::UserRole + 1);
        const QVariant b = other.data(column, Qt::UserRole + 1);
        if (a.isValid() && b.isValid())
            return a.toInt() < b.toInt();
        return QTreeWidgetItem::operator<(other);
    }
};

} // namespace

ProblemsView::ProblemsView(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("problemsView"));
    setAccessibleName(tr("Problems"));
    setColumnCount(4);
    setHeaderLabels({tr("Severity"), tr("Code"), tr("Where"),
                     tr("Message")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(true);
    sortByColumn(-1, Qt::AscendingOrder);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { activate(item); });
}

void ProblemsView::setReport(const check::Report &report,
                             const std::vector<int> &programNumbers)
{
    m_report = report;
    setSortingEnabled(false);
    clear();
    QStyle *st = style();
    const QIcon icons[] = {st->standardIcon(QStyle::SP_MessageBoxCritical),
                           st->standardIcon(QStyle::SP_MessageBoxWarning),
                           st->standardIcon(QStyle::SP_MessageBoxInformation)};
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(report.problems.size()));
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const check::Problem &p = report.problems[i];
        auto *item = new ProblemItem;
        const int severity = static_cast<int>(p.severity);
        item->setIcon(SeverityColumn, icons[severity]);
        item->setText(SeverityColumn, severityText(p.severity));
        item->setData(SeverityColumn, Qt::UserRole + 1, severity);
        item->setText(CodeColumn, QString::fromLatin1(check::codeName(p.code)));
        QString where = placeText(p.table, p.row, programNumbers);
        if (p.field)
            //: A problem's place: %1 the table and row, %2 the record's field
            where = tr("%1, %2").arg(where, QString::fromLatin1(p.field));
        item->setText(WhereColumn, where);
        item->setData(WhereColumn, Qt::UserRole + 1,
                      static_cast<int>(p.table) * 100000 + p.row);
        item->setText(MessageColumn, coreText(p.message));
        item->setToolTip(MessageColumn, item->text(MessageColumn));
        item->setData(SeverityColumn, kProblemRole + 8, static_cast<int>(i));
        items.append(item);
    }
    addTopLevelItems(items);
    setSortingEnabled(true);
    sortByColumn(-1, Qt::AscendingOrder);
    for (int c = 0; c < MessageColumn; ++c)
        resizeColumnToContents(c);
    if (!items.isEmpty())
        setCurrentItem(topLevelItem(0));
}

QString ProblemsView::summary() const
{
    if (m_report.problems.empty())
        return tr("No problems found");
    //: The check's summary: the numbers of errors, warnings and notes
    return tr("%1, %2, %3")
        .arg(plural(m_report.errors, QT_TR_NOOP("%1 error"), QT_TR_NOOP("%1 errors")),
             plural(m_report.warnings, QT_TR_NOOP("%1 warning"), QT_TR_NOOP("%1 warnings")),
             plural(m_report.notes, QT_TR_NOOP("%1 note"), QT_TR_NOOP("%1 notes")));
}

void ProblemsView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        activate(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ProblemsView::activate(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const int i = item->data(SeverityColumn, kProblemRole + 8).toInt();
    if (i < 0 || i >= static_cast<int>(m_report.problems.size()))
        return;
    const check::Problem &p = m_report.problems[static_cast<std::size_t>(i)];
    emit problemActivated(p.table, p.row);
}
