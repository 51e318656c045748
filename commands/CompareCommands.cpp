/*
 * Keeps a second channel list in memory and shows how the open list differs from it. The other
 * list comes from a file the user picks, from a caller, or from a state kept before a copy.
 * Changes to the open list only mark the result stale and start a zero-delay timer, and refresh()
 * does the computing. While the panel is hidden the work waits until it is shown. A save over the
 * compared file makes the next refresh() read that file again first.
 */
#include "CompareCommands.h"

#include "text/CoreText.h"
#include "db/diff.h"
#include "db/loader.h"
#include "text/FileNames.h"
#include "doc/CQVTDoc.h"
#include "views/DifferencesView.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

CompareCommands::CompareCommands(CQVTDoc &doc, QDockWidget &panel, ListReader reader,
                                 QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_panel(panel)
    , m_reader(std::move(reader))
{
    setObjectName(QStringLiteral("compareCommands"));
    m_compare = new QAction(tr("Compare &With..."), this);
    m_compare->setObjectName(QStringLiteral("actionCompareWith"));
    m_compare->setStatusTip(tr("Compare the list with another channel list file and show "
                               "what was added, removed, changed and moved"));
    connect(m_compare, &QAction::triggered, this, [this] { OnCompareWith(); });

    // Bursts of changes (an edit and the views' follow-ups) compute the difference once.
    m_refresh = new QTimer(this);
    // With an interval of 0 the timer fires once control is back in the event loop. Starting it
    // again before then restarts the one pending run, so three changes in a row lead to one
    // refresh.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, &CompareCommands::refresh);
    connect(&m_doc, &CQVTDoc::changed, this, &CompareCommands::listChanged);
    connect(&m_doc, &CQVTDoc::reset, this, &CompareCommands::listReplaced);
    // Showing the panel makes its contents if needed and catches up on changes that were only
    // marked stale while it was hidden.
    connect(&m_panel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            makePanel();
        if (visible && m_stale)
            m_refresh->start();
    });
}

CompareCommands::~CompareCommands() = default;

namespace {

QString noComparisonText()
{
    return CompareCommands::tr("Choose Compare With... in the Tools menu to compare this list "
                               "with another file.");
}

} // namespace

// Does nothing once the view exists, so callers may call it freely before they use m_view or
// m_header, which are null until then.
void CompareCommands::makePanel() const
{
    // Made when the panel first shows or a comparison fills it: most starts never show it.
    if (m_view)
        return;
    auto *self = const_cast<CompareCommands *>(this);
    auto *box = new QWidget(&m_panel);
    box->setObjectName(QStringLiteral("differencesPanel"));
    m_header = new QLabel(noComparisonText(), box);
    m_header->setObjectName(QStringLiteral("differencesHeader"));
    m_header->setWordWrap(true);
    m_header->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_view = new DifferencesView(box);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_header);
    layout->addWidget(m_view, 1);
    m_panel.setWidget(box);
    m_panel.setFocusProxy(m_view);

    connect(m_view, &DifferencesView::recordActivated, self, &CompareCommands::showRecord);
    connect(m_view, &DifferencesView::otherOnlyActivated, self, &CompareCommands::statusMessage);
}

bool CompareCommands::OnCompareWith()
{
    auto other = std::make_unique<UserDb>();
    // A missing reader and an empty path returned by the reader end the same way: no comparison
    // starts and the previous one stays.
    const QString path = m_reader ? m_reader(*other) : QString();
    if (path.isEmpty())
        return false;
    return compareWithList(std::move(other), path, Other::File, path);
}

void CompareCommands::compareWith(std::unique_ptr<UserDb> other, const QString &path)
{
    compareWithList(std::move(other), path, Other::File, path);
}

// Takes ownership of the other list; a null one is refused and leaves the current comparison as it
// was. The difference is computed before the panel is shown: refresh() clears the stale mark, so
// the visibility handler does not start a second computation.
bool CompareCommands::compareWithList(std::unique_ptr<UserDb> other, const QString &label,
                                      Other kind, const QString &file)
{
    if (!other)
        return false;
    setOther(std::move(other), label, kind, file);
    makePanel();
    refresh();
    m_panel.show();
    m_panel.raise();
    m_view->setFocus(Qt::OtherFocusReason);
    return true;
}

// True only while the comparison is with a state kept for this very source. An empty source path
// does not match, even against an empty one.
bool CompareCommands::hasCopyBaseline(const QString &sourcePath) const
{
    return m_other && m_kind == Other::State && !m_copySource.isEmpty()
           && m_copySource == sourcePath;
}

void CompareCommands::setCopyBaseline(std::unique_ptr<UserDb> before,
                                      const QString &sourcePath, const QString &label)
{
    if (!before)
        return;
    setOther(std::move(before), label, Other::State, QString());
    // Set after setOther(), which clears the source. The file stays empty for such a state, so
    // fileSaved() ignores it.
    m_copySource = sourcePath;
    listChanged();
}

// Replaces all that describes the other list in one place, so no source path or pending reread
// from the previous comparison carries over. It does not compute or show anything; the caller does
// that next.
void CompareCommands::setOther(std::unique_ptr<UserDb> other, const QString &label,
                               Other kind, const QString &file)
{
    m_other = std::move(other);
    m_otherPath = label;
    m_kind = kind;
    m_otherFile = file;
    m_copySource.clear();
    m_readAgain = false;
}

void CompareCommands::clearComparison()
{
    m_refresh->stop();
    m_other.reset();
    m_otherPath.clear();
    m_otherFile.clear();
    m_copySource.clear();
    m_kind = Other::File;
    m_stale = false;
    m_readAgain = false;
    // The panel's widgets may not have been made yet; makePanel() starts the header with the same
    // text.
    if (m_view) {
        m_view->clearDiff();
        m_header->setText(noComparisonText());
    }
}

// With the panel hidden only the mark is set, and the visibility handler starts the timer later.
void CompareCommands::listChanged()
{
    if (!m_other)
        return;
    m_stale = true;
    if (!m_panel.isHidden())
        m_refresh->start();
}

void CompareCommands::listReplaced()
{
    // The list before a copy, a version of the file or the file on disk belonged to the
    // list that was open: compared with another list they would show two unrelated lists.
    // A file the user chose is compared with the new list as with any.
    if (m_other && m_kind != Other::File)
        clearComparison();
    else
        listChanged();
}

void CompareCommands::fileSaved(const QString &path)
{
    // QFileInfo compares the files meant rather than the path strings, so two spellings of one
    // path can match.
    if (!m_other || m_otherFile.isEmpty() || QFileInfo(m_otherFile) != QFileInfo(path))
        return;
    // The file compared with now holds the open list. It is read when the panel next
    // computes, so a save with the panel hidden costs nothing more.
    m_readAgain = true;
    listChanged();
}

// Loads into a fresh database and swaps it in only on success, so a failed read never leaves a
// half-filled list to compare with. A failure ends the comparison and tells why.
bool CompareCommands::readOtherAgain()
{
    m_readAgain = false;
    auto db = std::make_unique<UserDb>();
    EditState es;
    const LoadResult r = loadDbFile(*db, es, FileNames::toLocal(m_otherFile).toStdString());
    if (!r.ok()) {
        // Copied because clearComparison() empties m_otherFile, and the message still needs the
        // name.
        const QString file = m_otherFile;
        clearComparison();
        emit statusMessage(tr("%1 cannot be read again to compare with: %2")
                               .arg(QDir::toNativeSeparators(FileNames::shown(file)),
                                    coreText(loadErrorText(r))));
        return false;
    }
    m_other = std::move(db);
    return true;
}

void CompareCommands::refresh()
{
    // Cancels a pending timer run, since a direct call does its work now.
    m_refresh->stop();
    m_stale = false;
    // When the reread fails, the comparison and the view are already cleared, so there is nothing
    // to compute.
    if (m_readAgain && !readOtherAgain())
        return;
    if (!m_other)
        return;
    makePanel();
    const ListDiff diff = diffOpenList(m_doc.db(), *m_other);
    // For a label such as lists/home.db the view gets home.db, while the header below shows the
    // whole label. A label without a separator is used as it is in both.
    const QString name = FileNames::shown(QFileInfo(m_otherPath).fileName());
    m_view->setDiff(diff, m_doc.db(), *m_other, name);
    m_header->setText(tr("This list compared with %1: %2")
                          .arg(QDir::toNativeSeparators(FileNames::shown(m_otherPath)),
                               m_view->summary()));
}
