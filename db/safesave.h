#pragma once
// Replacing a file so that it is, at every moment and whatever stops the save, either the
// old file or the complete new one; and only ever a regular file.

#include "versions.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The steps of a save, in order. Link is taken only by an anonymous temporary file.
enum class SaveStep { Create, Write, Sync, Link, Rename };

struct SaveOptions
{
    // Asked before each step; a nonzero result makes that step fail with it as errno. Tests
    // use it to stop a save part-way.
    std::function<int(SaveStep)> beforeStep;
    // Whether the temporary file may be an anonymous one (O_TMPFILE), where the file system
    // offers it. Off, the named temporary file of other file systems is used.
    bool anonymousTemp = true;
    // Where the replaced file is kept as a version, just before the new one takes its place;
    // null or an empty root keeps none. A version that cannot be kept does not stop the
    // save: the reason goes to versionNote (when given), which is cleared otherwise.
    const VersionStore *versions = nullptr;
    std::string *versionNote = nullptr;
};

// Writes data as the file at path. A symbolic link is followed to the file it names, which
// is replaced; an existing target that is not a regular file (a folder, a device, a FIFO, a
// socket) is refused untouched. The replaced file's owner and group (where the process may
// set them) and its permissions carry over. The new content goes to a temporary file in
// the same folder that is named only once it is complete and flushed (an anonymous file
// where the file system has them, else a short name of its own), then renamed over the
// target; on any failure the target is untouched and no temporary file stays. The replaced
// file is kept as a version (options.versions) before the temporary file is named. After a
// save, the leftovers of killed saves of that target are removed: whatever their age when
// no other save into the folder is running (saves hold a lock on the folder itself), else
// once they are a day old. Returns an empty text on success, else a short English sentence
// naming the path and the reason.
std::string replaceFile(const std::string &path, const uint8_t *data, std::size_t len,
                        const SaveOptions &options = {});

// Whether a folder entry is one of this editor's temporary files: ".qvt", six letters or
// digits, "-" and eight hex digits naming the file saved (of target, when given: the name
// of the file saved, without its folder); or a name of earlier versions: ".qvt" and the six
// letters or digits alone (of any target), "." + target + ".tmp" + process id + "-" +
// counter.
bool isSaveTempName(std::string_view name, std::string_view target = {});

// Removes the editor's temporary files in folder (regular files named as isSaveTempName
// says, for saves of target) last changed longer than maxAge ago: what a save that was
// killed left behind. Younger ones may belong to a save in progress, unless noSaveRunning
// (the caller holds the folder's save lock alone): then this release's files of target go
// whatever their age. Returns how many were removed.
int removeStaleSaveTemps(const std::string &folder, std::string_view target = {},
                         std::chrono::seconds maxAge = std::chrono::hours(24),
                         bool noSaveRunning = false);
