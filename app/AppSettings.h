#pragma once
// Every key the editor keeps in its per-user settings, declared once with its default.
// Tests point QSettings at a temporary folder before the first QSettings is made
// (QSettings::setPath), so they never touch the user's own settings.

#include <QString>

namespace AppSettings {

// The organisation and application names that select the settings place.
inline QString organizationName() { return QStringLiteral("Velorin"); }
inline QString applicationName() { return QStringLiteral("Velorin"); }

// The recent-files list under "File(&F)": most recent first, at most kMaxRecentFiles paths.
inline QString recentFilesKey() { return QStringLiteral("RecentFiles"); }
constexpr int kMaxRecentFiles = 4;

} // namespace AppSettings
