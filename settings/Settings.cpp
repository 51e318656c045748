#include "Settings.h"

#include "text/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>

namespace Settings {

QString organisationName()
{
    return QStringLiteral("Velorin");
}

QString applicationName()
{
    return QStringLiteral("Velorin");
}

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(organisationName());
    QCoreApplication::setApplicationName(applicationName());
#ifdef Q_OS_WIN
    // A file, not the registry: qvt-cli reads the versions keys from it without Qt
    // (%APPDATA%/Velorin/Velorin.ini), as it reads Velorin.conf on Linux.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
}

int applicationLook()
{
    return QSettings().value(Key::applicationLook, defaultApplicationLook).toInt();
}

void setApplicationLook(int id)
{
    // Every start stores the look it starts in; rewriting an unchanged value would still
    // rewrite and sync the whole settings file, twice per start.
    QSettings settings;
    bool stored = false;
    if (settings.value(Key::applicationLook).toInt(&stored) == id && stored)
        return;
    settings.setValue(Key::applicationLook, id);
}

QString language()
{
    return QSettings().value(Key::language).toString();
}

void setLanguage(const QString &language)
{
    QSettings().setValue(Key::language, language);
}

QString playlistHost(const QString &fallback)
{
    return QSettings().value(Key::playlistHost, fallback).toString();
}

QString playlistSystem(const QString &fallback)
{
    return QSettings().value(Key::playlistSystem, fallback).toString();
}

void setPlaylistTarget(const QString &host, const QString &system)
{
    QSettings settings;
    settings.setValue(Key::playlistHost, host);
    settings.setValue(Key::playlistSystem, system);
}

QStringList guideLayout()
{
    return QSettings().value(Key::guideLayout).toStringList();
}

void setGuideLayout(const QStringList &words)
{
    QSettings().setValue(Key::guideLayout, words);
}

QStringList recentFiles()
{
    // A name that is not text is stored as its bytes (see setRecentFiles).
    const QVariant stored = QSettings().value(Key::recentFiles);
    if (stored.typeId() != QMetaType::QVariantList)
        return stored.toStringList();
    QStringList files;
    for (const QVariant &v : stored.toList())
        files << (v.typeId() == QMetaType::QByteArray ? FileNames::fromLocal(v.toByteArray())
                                                      : v.toString());
    return files;
}

void setRecentFiles(const QStringList &files)
{
    const QStringList kept = files.mid(0, recentFileCount);
    if (std::all_of(kept.begin(), kept.end(), FileNames::isText)) {
        QSettings().setValue(Key::recentFiles, kept);
        return;
    }
    // The settings file is UTF-8 text, where a byte of another encoding would become a
    // replacement character: such a name is stored as its bytes.
    QVariantList entries;
    for (const QString &f : kept)
        entries << (FileNames::isText(f) ? QVariant(f) : QVariant(FileNames::toLocal(f)));
    QSettings().setValue(Key::recentFiles, entries);
}

QStringList withRecentFile(const QStringList &files, const QString &path)
{
    const QString absolute = FileNames::absolute(path);
    QStringList result = files;
    result.removeIf([&](const QString &f) {
        return QDir::cleanPath(f) == QDir::cleanPath(absolute);
    });
    result.prepend(absolute);
    return result.mid(0, recentFileCount);
}

// QMainWindow::statusBar() would create a bar where the window has none.
static QStatusBar *existingStatusBar(const QMainWindow *window)
{
    return window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
}

void saveWindowState(const QMainWindow *window)
{
    QSettings settings;
    settings.setValue(Key::windowGeometry, window->saveGeometry());
    settings.setValue(Key::windowState, window->saveState(windowStateVersion));
    if (const QStatusBar *bar = existingStatusBar(window))
        settings.setValue(Key::statusBarVisible, !bar->isHidden());
}

bool restoreWindowState(QMainWindow *window)
{
    QSettings settings;
    const QByteArray geometry = settings.value(Key::windowGeometry).toByteArray();
    const QByteArray state = settings.value(Key::windowState).toByteArray();
    bool restored = !geometry.isEmpty() || !state.isEmpty();
    if (!geometry.isEmpty())
        restored = window->restoreGeometry(geometry) && restored;
    if (!state.isEmpty())
        restored = window->restoreState(state, windowStateVersion) && restored;
    if (QStatusBar *bar = existingStatusBar(window)) {
        const QVariant visible = settings.value(Key::statusBarVisible);
        if (visible.isValid())
            bar->setVisible(visible.toBool());
    }
    return restored;
}

QByteArray listColumns()
{
    return QSettings().value(Key::listColumns).toByteArray();
}

void setListColumns(const QByteArray &state)
{
    QSettings().setValue(Key::listColumns, state);
}

} // namespace Settings
