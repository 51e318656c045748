#pragma once
// Reading a user database file image into the tables.

#include "userdb.h"

#include <cstddef>
#include <cstdint>
#include <string>

enum class LoadError {
    None,
    NotFound,         // nothing at the path, or a folder on the way is missing
    IsFolder,         // the path names a folder
    NoPermission,     // the file or a folder on the way may not be read
    NotRegularFile,   // a device, a FIFO or a socket: never read, it may never end
    Unreadable,       // the file could not be opened or read for another reason
    Empty,            // zero bytes
    TooShort,         // shorter than its header and count block
    CountsOutOfRange, // a count outside 0..100 / 2500 / 6500 / 1470
    Truncated,        // shorter than the tables its counts announce
    NotAChannelList,  // neither header form's mark and counts no channel list states
};

enum class HeaderForm {
    Tagged,    // 8-byte tag, counts at offset 8 (what the writer produces)
    DeadBeef,  // 16-byte header starting with 0xDEADBEEF, counts at offset 16
};

// Whether the first bytes carry a mark of a channel list: the 0xDEADBEEF header or the tag
// the writer puts there. The loader reads any first 8 bytes as a tag, so the mark alone
// decides nothing; it tells a damaged channel list from a file that never was one.
bool hasChannelListMark(const uint8_t *image, std::size_t len);

struct LoadResult
{
    LoadError error = LoadError::None;
    HeaderForm form = HeaderForm::Tagged;
    DbCounts stored{};          // the counts as the file states them (valid when read)
    std::size_t expectedSize = 0; // header + counts + the tables the counts announce
    std::size_t actualSize = 0;   // the file's size (as stat reports it) or the image's
    int sysError = 0;             // errno of a failed open, stat or read
    uint32_t fileType = 0;        // S_IFMT bits of what the path names, for NotRegularFile
    // Rows dropped while loading, and why.
    int droppedInvalidSats = 0;
    int droppedInvalidTps = 0;
    int droppedMissingSat = 0;  // transponders whose satellite slot was not kept
    int droppedInvalidProgs = 0;
    int droppedMissingTp = 0;   // programs whose transponder slot was not kept
    int droppedOddType = 0;     // valid programs that are neither TV nor radio

    bool ok() const { return error == LoadError::None; }
};

// Loads a file image. On success the tables are replaced completely (rows beyond the
// loaded ones are zero) and es.u32NextTpId is iNumTp. On failure db and es are unchanged.
LoadResult loadDb(UserDb &db, EditState &es, const uint8_t *image, std::size_t len);

// Reads the file at path (read-only) and loads it with loadDb. Only a regular file is read,
// and of it at most the largest image the loader can use, in one buffer of that size; the
// bytes past it are counted from the file's size, never read. The errors NotFound to
// Unreadable, and Empty, come from here; db and es are unchanged on any failure.
LoadResult loadDbFile(UserDb &db, EditState &es, const std::string &path);

// A short English sentence saying what went wrong, for messages and the CLI.
std::string loadErrorText(const LoadResult &r);
