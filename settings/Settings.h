#pragma once
// Every key the editor writes to the per-user settings store, each with its default, in one
// place. Nothing else is stored: the look, the language, the bar and window layout, the program
// list's columns, the toolbar customisations, the recent files, the SAT>IP server and
// delivery system of the last playlist exported and the layout of the last channel guide.
//
// All values go through a default-constructed QSettings, which takes the application's
// organisation and application names, so they live in one per-user place. Tests redirect that
// place to a temporary folder before any QSettings is made (tests/gui/helpers/TestSettings.h).

#include <QLatin1StringView>
#include <QStringList>

class QMainWindow;

namespace Settings {

namespace Key {
// int: the command id of the application look (205 to 219; other values are kept as they are).
inline constexpr QLatin1StringView applicationLook{"Workspace/ApplicationLook"};
// QByteArray: QMainWindow::saveGeometry() and saveState() of the main window.
inline constexpr QLatin1StringView windowGeometry{"Workspace/WindowGeometry"};
inline constexpr QLatin1StringView windowState{"Workspace/WindowState"};
// bool: whether the status bar is shown (QMainWindow::saveState() does not cover it).
inline constexpr QLatin1StringView statusBarVisible{"Workspace/StatusBarVisible"};
// QStringList: the standard toolbar's buttons, as action object names and separator tokens.
inline constexpr QLatin1StringView standardToolBarButtons{"Workspace/StandardToolBarButtons"};
// Array of {slot, name, buttons}: the user-defined toolbars.
inline constexpr QLatin1StringView userToolBars{"Workspace/UserToolBars"};
inline constexpr QLatin1StringView userToolBarSlot{"slot"};
inline constexpr QLatin1StringView userToolBarName{"name"};
inline constexpr QLatin1StringView userToolBarButtons{"buttons"};
// QByteArray: the program list's columns (QHeaderView::saveState(): order, widths, hidden).
inline constexpr QLatin1StringView listColumns{"Workspace/ProgramListColumns"};
// Group: one entry per command whose button image the user changed, action object name ->
// image reference (see ButtonImages).
inline constexpr QLatin1StringView buttonImages{"Workspace/ButtonImages"};
// QString: the interface language chosen in the View menu: "" follows the system, else a
// translation's language ("en", "zh_CN"). Read once at start.
inline constexpr QLatin1StringView language{"Workspace/Language"};
// QStringList: the most recently opened files, newest first; a list with a name that is not
// text holds that name as its bytes (QByteArray).
inline constexpr QLatin1StringView recentFiles{"RecentFiles"};
// QString: the SAT>IP server ("host" or "host:port") and the delivery system ("dvbs2" or
// "dvbs") the last exported playlist named; the channel list stores neither.
inline constexpr QLatin1StringView playlistHost{"Export/PlaylistHost"};
inline constexpr QLatin1StringView playlistSystem{"Export/PlaylistSystem"};
// QStringList: the last channel guide's layout as qvt-cli guide's words: "sat" or "type",
// "number" or "name", and "large" for the larger print.
inline constexpr QLatin1StringView guideLayout{"Print/GuideLayout"};
} // namespace Key

inline constexpr int defaultApplicationLook = 210;
inline constexpr int recentFileCount = 4;
// Passed to QMainWindow::saveState()/restoreState(); raise it when the bar set changes
// incompatibly, so an old layout is dropped instead of misapplied.
inline constexpr int windowStateVersion = 1;

// The identity that names the per-user settings file.
QString organisationName();
QString applicationName();
// Sets both on the running application; call once before the first QSettings is made.
void setApplicationIdentity();

int applicationLook();
void setApplicationLook(int id);

QString language();
void setLanguage(const QString &language);

QStringList recentFiles();
// The playlist's server and delivery system, or the given defaults when none was stored.
QString playlistHost(const QString &fallback);
QString playlistSystem(const QString &fallback);
void setPlaylistTarget(const QString &host, const QString &system);
// The last channel guide's layout words; empty when none was stored.
QStringList guideLayout();
void setGuideLayout(const QStringList &words);
// The recent-files list with path added: path made absolute and put first, an older entry
// of the same file (reached through another relative path too) dropped, at most
// recentFileCount entries. The one rule for the list; it stores nothing.
QStringList withRecentFile(const QStringList &files, const QString &path);
void setRecentFiles(const QStringList &files);

// Window geometry, dock and toolbar layout and status bar visibility. Restoring the toolbar
// layout needs every toolbar to exist already under its object name; returns false when
// nothing was stored or the stored state did not apply.
void saveWindowState(const QMainWindow *window);
bool restoreWindowState(QMainWindow *window);

// The program list's column layout, as CQVTListView::columnState() gives it; empty when
// nothing was stored.
QByteArray listColumns();
void setListColumns(const QByteArray &state);

} // namespace Settings
