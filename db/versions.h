#pragma once
// Earlier versions of the files a save replaces, kept in a folder of the user's data: one
// folder per file path, one file per version named with the time it was replaced.
//
// Layout under root: "<hash>-<file name>/" per file path (hash: 16 hex digits of the
// absolute path), holding "path" (the absolute path, for people and tools looking in) and
// the versions "YYYYMMDD-HHMMSS-uuuuuu.bin" (UTC, microseconds; "-N" before ".bin" when two
// fall in one microsecond). A version is a hard link to the replaced file where the file
// system allows one, else a copy.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct VersionLimits
{
    int maxPerFile = 50;                          // newest kept per file path
    uint64_t maxTotalBytes = 100ull * 1024 * 1024; // all file paths together
};

// Where versions go, and how many stay. An empty root keeps none.
struct VersionStore
{
    std::string root;
    VersionLimits limits;
    bool enabled() const { return !root.empty(); }
};

struct VersionInfo
{
    std::string path;        // the version's file
    int64_t microsUtc = 0;   // when it was replaced, microseconds since 1970 (UTC)
    // When that list was saved: the file's modification time, which the version keeps
    // (a link is the replaced file itself, a copy takes its time along).
    int64_t savedMicrosUtc = 0;
    uint64_t size = 0;
    std::string timeText() const;  // "YYYY-MM-DD HH:MM:SS" UTC
};

// The versions folder of a file path (whether or not it exists yet).
std::string versionFolder(const std::string &root, const std::string &filePath);

// The versions of filePath, newest first. None when there are none or the folder cannot be
// read.
std::vector<VersionInfo> listVersions(const std::string &root, const std::string &filePath);

struct KeptVersion
{
    std::string path;  // the new version; empty when nothing was kept
    std::string note;  // why nothing was kept (an English sentence), or empty
    bool ok() const { return note.empty(); }
};

// Keeps the file now at filePath (a regular file) as its newest version, then drops the
// oldest versions past the limits (the one just kept stays even when it alone passes the
// size limit). Nothing is kept when filePath is missing. A failure keeps nothing and says
// why; it never touches filePath. source, when given, is the file to keep in place of
// filePath's own (the file a symbolic link at filePath leads to).
KeptVersion keepVersion(const VersionStore &store, const std::string &filePath,
                        const std::string &source = {});

// Keeps bytes (a list that was never saved as such, e.g. edits given up for the file on
// disk) as the newest version of filePath, as keepVersion does.
KeptVersion keepVersionBytes(const VersionStore &store, const std::string &filePath,
                             const uint8_t *data, std::size_t len);

// Drops versions past the limits, oldest first: per file path past maxPerFile, then across
// all paths while their sizes add up to more than maxTotalBytes. keep (a version's path) is
// never dropped. Returns how many were removed.
int pruneVersions(const VersionStore &store, const std::string &keep = {});

// The absolute form of path (relative to the working folder), with "." and ".." steps and
// repeated slashes removed; symbolic links are not followed.
std::string absolutePath(const std::string &path);
