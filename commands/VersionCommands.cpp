#include "VersionCommands.h"

#include "text/CoreText.h"
#include "text/FileNames.h"
#include "dialogs/UserPrompts.h"
#include "doc/CQVTDoc.h"
#include "views/DifferencesView.h"

#include "db/diff.h"
#include "db/list_replace.h"
#include "db/loader.h"
#include "db/version_settings.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

std::string localPath(const QString &path)
{
    return FileNames::toLocal(path).toStdString();
}

} // namespace

VersionCommands::VersionCommands(CQVTDoc &doc, UserPrompts &prompts, QWidget *window,
                                 QObject *parent)
    : QObject(parent)
    , m_doc(doc)
    , m_prompts(prompts)
    , m_window(window)
    , m_run(doc, prompts, window)
{
    // A refusal is told in the status bar, beside the dialog that stays open.
    m_run.setTeller([this](const QString &text) { emit statusMessage(text); });
    m_versions = new QAction(tr("Versions..."), this);
    m_versions->setObjectName(QStringLiteral("actionVersions"));
    m_versions->setStatusTip(tr("Show the earlier versions of this file that saves kept; "
                                "compare or restore one"));
    connect(m_versions, &QAction::triggered, this, &VersionCommands::OnVersions);
}

VersionStore VersionCommands::store()
{
    // The keys and the rule that turns them into a store are the core's, which qvt-cli reads
    // from this same settings file.
    QSettings settings;
    const auto number = [&](const char *key) -> std::optional<long long> {
        bool ok = false;
        const qlonglong value = settings.value(QLatin1StringView(key)).toLongLong(&ok);
        return ok ? std::optional<long long>(value) : std::nullopt;
    };
    // The machine's own data folder: %LOCALAPPDATA% on Windows (the versions are copies of
    // whole lists and do not roam with the user), the same as AppDataLocation on Linux.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return versionsettings::storeFrom(
        localPath(settings.value(QLatin1StringView(versionsettings::kFolderKey)).toString()),
        number(versionsettings::kMaxPerFileKey), number(versionsettings::kMaxTotalMBKey),
        data.isEmpty() ? std::string() : localPath(data + QStringLiteral("/versions")));
}

QList<VersionCommands::Row> VersionCommands::rows() const
{
    QList<Row> out;
    if (m_doc.filePath().isEmpty())
        return out;
    const VersionStore s = store();
    auto db = std::make_unique<UserDb>();
    for (const VersionInfo &v : listVersions(s.root, localPath(m_doc.filePath()))) {
        Row row;
        row.path = QString::fromStdString(v.path);
        // When the user saved that list, which is what they remember it by; when a later
        // save replaced it says nothing about its content.
        row.time = QDateTime::fromMSecsSinceEpoch(v.savedMicrosUtc / 1000, Qt::UTC).toLocalTime();
        EditState es;
        if (loadDbFile(*db, es, v.path).ok()) {
            // What the open list changed since that version, in the Differences panel's
            // words, so Compare on this version shows the same counts.
            const ListDiff d = diffOpenList(m_doc.db(), *db);
            row.loads = true;
            row.summary = d.same() ? tr("the same as the open list")
                                   : DifferencesView::countsText(d);
        } else {
            row.summary = tr("not a channel list that opens");
        }
        out.append(row);
    }
    return out;
}

bool VersionCommands::readVersion(const QString &version, UserDb &db, QString *label) const
{
    // Looked up among the versions kept now: one dropped since the list was shown (or a
    // path that is not a version of this file) is not read.
    const std::vector<VersionInfo> versions =
        listVersions(store().root, localPath(m_doc.filePath()));
    // Compared as rows() names them, so a path that is not UTF-8 (a list named in GBK) is
    // still found.
    const auto found = std::find_if(versions.begin(), versions.end(), [&](const VersionInfo &v) {
        return QString::fromStdString(v.path) == version;
    });
    if (found == versions.end()) {
        m_prompts.warning(m_window, QStringLiteral("Velorin"),
                          tr("This version is no longer kept: a later save dropped it as one "
                             "of the oldest, or it was removed. Nothing was changed. Open "
                             "Versions again to see the versions kept now."));
        return false;
    }
    EditState es;
    const LoadResult r = loadDbFile(db, es, found->path);
    if (!r.ok()) {
        m_prompts.warning(m_window, QStringLiteral("Velorin"),
                          tr("This version cannot be opened: %1")
                              .arg(coreText(loadErrorText(r))));
        return false;
    }
    if (label) {
        const QDateTime t =
            QDateTime::fromMSecsSinceEpoch(found->savedMicrosUtc / 1000, Qt::UTC);
        *label = tr("the version saved %1").arg(QLocale().toString(t.toLocalTime(),
                                                                    QLocale::ShortFormat));
    }
    return true;
}

bool VersionCommands::compareVersion(const QString &version)
{
    auto db = std::make_unique<UserDb>();
    QString label;
    if (!readVersion(version, *db, &label) || !m_compare)
        return false;
    m_compare(std::move(db), label);
    return true;
}

bool VersionCommands::restoreVersion(const QString &version)
{
    auto db = std::make_shared<UserDb>();
    QString label;
    if (!readVersion(version, *db, &label))
        return false;
    m_run.start();
    const cmd::Result r = m_run.apply(
        tr("Restore Version"),
        [db](UserDb &d, EditState &es) { return cmd::replaceList(d, es, *db); },
        CommandRunner::Wording::Plain);
    if (!r.ok())
        return false;
    emit statusMessage(tr("Restored %1; save to write it to the file.").arg(label));
    return true;
}

void VersionCommands::OnVersions()
{
    if (m_doc.filePath().isEmpty()) {
        m_prompts.message(m_window, QStringLiteral("Velorin"),
                          tr("This list has no file yet. Versions are kept of a file each "
                             "time a save replaces it."));
        return;
    }
    const QList<Row> list = rows();
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("versionsDialog"));
    dialog.setWindowTitle(tr("Versions of %1").arg(FileNames::shown(m_doc.filePath())));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(list.isEmpty()
                                 ? tr("No earlier versions of this file were kept yet.")
                                 : tr("Earlier versions, newest first, and what the open list "
                                      "changed since each:"),
                             &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *tree = new QTreeWidget(&dialog);
    tree->setObjectName(QStringLiteral("versionsList"));
    tree->setAccessibleName(tr("Earlier versions"));
    tree->setRootIsDecorated(false);
    tree->setHeaderLabels({tr("Saved"), tr("Difference from the open list")});
    for (const Row &row : list) {
        auto *item = new QTreeWidgetItem(tree, {QLocale().toString(row.time,
                                                                   QLocale::ShortFormat),
                                                row.summary});
        // The version's own file, which the buttons act on whatever the list is by then.
        item->setData(0, Qt::UserRole, row.path);
    }
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (!list.isEmpty())
        tree->setCurrentItem(tree->topLevelItem(0));
    label->setBuddy(tree);
    layout->addWidget(tree, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton *compare = buttons->addButton(tr("Compare"), QDialogButtonBox::ActionRole);
    compare->setObjectName(QStringLiteral("compareVersion"));
    QPushButton *restore = buttons->addButton(tr("Restore"), QDialogButtonBox::ActionRole);
    restore->setObjectName(QStringLiteral("restoreVersion"));
    compare->setEnabled(!list.isEmpty());
    restore->setEnabled(!list.isEmpty());
    const auto current = [tree] {
        const QTreeWidgetItem *item = tree->currentItem();
        return item ? item->data(0, Qt::UserRole).toString() : QString();
    };
    connect(compare, &QPushButton::clicked, &dialog, [&, current] {
        if (compareVersion(current()))
            dialog.accept();
    });
    connect(restore, &QPushButton::clicked, &dialog, [&, current] {
        if (restoreVersion(current()))
            dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(560, 360);
    m_run.start();
    m_run.ask(dialog);
}
