#pragma once
// Where the earlier versions of saved files go and how many stay, as the user set them in
// the editor: one definition that the editor (through QSettings) and qvt-cli (through the
// reader below, without Qt) both go by, so that a script's save neither prunes what the
// user asked the editor to keep nor splits the store in two.
//
// The values live in the editor's per-user settings file, an INI file with a [versions]
// section: folder (empty: the default folder), maxPerFile, maxTotalMB.

#include "versions.h"

#include <optional>
#include <string>

namespace versionsettings {

// The settings keys, as QSettings names them ("group/key").
inline constexpr const char *kFolderKey = "versions/folder";
inline constexpr const char *kMaxPerFileKey = "versions/maxPerFile";
inline constexpr const char *kMaxTotalMBKey = "versions/maxTotalMB";
inline constexpr long long kDefaultMaxTotalMB = 100;

// The store the values make: no folder takes defaultRoot; a missing limit takes its
// default, a limit below 1 counts as 1.
VersionStore storeFrom(const std::string &folder, std::optional<long long> maxPerFile,
                       std::optional<long long> maxTotalMB, const std::string &defaultRoot);

// The editor's settings file on this system: $XDG_CONFIG_HOME (else ~/.config) +
// "/Velorin/Velorin.conf", where a QSettings of organisation and application "Velorin"
// keeps its values. Empty when neither variable names a folder.
std::string editorSettingsFile();

// The default versions folder: the editor's data folder, $XDG_DATA_HOME (else
// ~/.local/share) + "/Velorin/Velorin", + "/versions". Empty as above.
std::string defaultVersionsRoot();

// The store the settings file at iniPath describes (as QSettings writes it: quoted and
// escaped values, UTF-8). A missing or unreadable file, or one without the keys, gives
// the defaults.
VersionStore readVersionStore(const std::string &iniPath, const std::string &defaultRoot);

// readVersionStore of the editor's settings file with the default folder.
VersionStore configuredVersionStore();

} // namespace versionsettings
