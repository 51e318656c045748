// qvt-cli versions: the earlier versions that saves kept of a file, and one of them
// written out again. The folder is the editor's, so both front ends see the same versions.

#include "cli.h"
#include "diff.h"
#include "dump_formats.h"
#include "safesave.h"
#include "version_settings.h"
#include "versions.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace cli {

namespace {

constexpr const char *kUsage =
    "qvt-cli versions FILE [--format text|json] [--restore N OUT] [--no-versions]";

// One-line summary of how a version differs from the file as it is now.
struct Summary
{
    bool known = false;  // both loaded
    // These stay at zero while known is false and must not be read as "no difference" then.
    std::size_t added = 0, removed = 0, changed = 0, moved = 0;
};

// Compares one kept version with the current list. A null now or a version that does not load
// gives a Summary with known false instead of an exception, so one unreadable version does not end
// the listing. The version's database lives only for this call, so a long listing holds one
// version in memory at a time.
Summary summarize(const UserDb *now, const std::string &versionPath)
{
    Summary s;
    if (!now)
        return s;
    auto db = newDb();
    EditState es;
    if (!loadDbFile(*db, es, versionPath).ok())
        return s;
    // From the version to the file: what the saves since then added, removed and so on.
    const ListDiff d = diffLists(*db, *now);
    s.known = true;
    s.added = d.added.size();
    s.removed = d.removed.size();
    s.changed = d.changed.size();
    s.moved = d.moved.size();
    return s;
}

} // namespace

// Works in one of two modes: with --restore it writes one version to OUT and returns, otherwise it
// lists them all. Both start from the same listVersions result, so the numbers shown by the
// listing are those --restore takes, as long as no save comes in between.
int runVersions(const std::vector<std::string> &words)
{
    const Args args("versions", words, {"--format", "--restore"}, {"--no-versions"});
    if (args.helpRequested()) {
        std::cout << "Usage: " << kUsage << "\n"
                     "\n"
                     "Lists the earlier versions of FILE that saves kept (the editor's and\n"
                     "'qvt-cli edit'), newest first: number, time replaced (UTC), size, and\n"
                     "what the file as it is now has added, removed, changed and moved since.\n"
                     "--restore N OUT writes version N (1 is the newest) to OUT, byte for\n"
                     "byte, as a save does; OUT's own replaced file is kept as a version\n"
                     "unless --no-versions. The folder and the limits are the editor's\n"
                     "(its settings file, $XDG_CONFIG_HOME/Velorin/Velorin.conf, section\n"
                     "[versions]: folder, maxPerFile, maxTotalMB); the default folder is\n"
                     "$XDG_DATA_HOME/Velorin/Velorin/versions (~/.config and ~/.local/share\n"
                     "when the variables are not set).\n";
        return 0;
    }
    const std::vector<std::string> &pos = args.positional();
    const bool restoring = args.has("--restore");
    // N is the value of --restore and not a positional word, so restoring needs two of those, FILE
    // and OUT, and listing just FILE.
    args.expectPositional(restoring ? 2 : 1, restoring ? 2 : 1, kUsage);
    const std::string format = args.value("--format", "text");
    if (format != "text" && format != "json")
        throw Failure("versions: unknown format '" + format + "' (choose text or json)");
    // Has to outlive the restore below: root refers into it and the save options may point to it.
    const VersionStore store = versionsettings::configuredVersionStore();
    const std::string &root = store.root;
    if (root.empty())
        throw Failure("versions: no data folder (set HOME or XDG_DATA_HOME)");
    const std::vector<VersionInfo> versions = listVersions(root, pos[0]);

    if (restoring) {
        const std::string n = args.value("--restore", "");
        char *end = nullptr;
        const long index = std::strtol(n.c_str(), &end, 10);
        // The whole text must be a number: "2x" stops strtol at the x and is refused, as are 0 and
        // negatives. A number too large for long comes back as LONG_MAX and is caught by the count
        // check that follows.
        if (n.empty() || *end != '\0' || index < 1)
            throw Failure("versions: --restore takes a version number from 1, got '" + n + "'");
        if (static_cast<std::size_t>(index) > versions.size())
            throw Failure("versions: " + pos[0] + " has " + std::to_string(versions.size())
                          + " version(s), no version " + n);
        // Version numbers start at 1 and the vector at 0, so N = 1 takes versions[0].
        const VersionInfo &v = versions[static_cast<std::size_t>(index - 1)];
        std::ifstream in(v.path, std::ios::binary);
        // The whole version is in memory before OUT is replaced, so the write no longer depends on
        // the version's file. The extra parentheses keep the line from being parsed as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // A file that could not be opened has failbit set without eofbit, so it is reported here,
        // before OUT is touched.
        if (!in.good() && !in.eof())
            throw Failure("versions: cannot read " + v.path);
        std::string note;
        SaveOptions options;
        // Pointing at the store is what makes the save keep OUT's replaced file as a version;
        // --no-versions leaves this member unset.
        if (!args.has("--no-versions"))
            options.versions = &store;
        options.versionNote = &note;
        // The length is passed along with the pointer, so zero bytes inside the file do not end
        // the copy early.
        const std::string error = replaceFile(
            pos[1], reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), options);
        if (!error.empty())
            throw Failure("cannot write " + pos[1] + ": " + error);
        // A note does not make the restore fail: OUT has been written, the text goes to standard
        // error and the result is 0.
        if (!note.empty())
            std::cerr << "qvt-cli: note: " << note << "\n";
        return 0;
    }

    auto now = newDb();
    EditState es;
    // Uses loadDbFile and not loadOrFail because versions should be listed even when FILE is
    // damaged or gone. The current list is loaded once here and reused for each comparison.
    const bool nowLoaded = loadDbFile(*now, es, pos[0]).ok();
    std::ostringstream out;
    if (format == "json")
        out << "{\"file\": " << jsonString(absolutePath(pos[0])) << ", \"versions\": [";
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const VersionInfo &v = versions[i];
        const Summary s = summarize(nowLoaded ? now.get() : nullptr, v.path);
        if (format == "json") {
            out << (i ? ",\n  " : "\n  ") << "{\"number\": " << i + 1
                << ", \"time\": " << jsonString(v.timeText()) << ", \"size\": " << v.size
                << ", \"path\": " << jsonString(v.path);
            // Unknown counts are left out of the object instead of being written as zeros, so a
            // reader can tell "not compared" from "unchanged".
            if (s.known)
                out << ", \"added\": " << s.added << ", \"removed\": " << s.removed
                    << ", \"changed\": " << s.changed << ", \"moved\": " << s.moved;
            out << "}";
        } else {
            out << i + 1 << "  " << v.timeText() << "  " << v.size << " bytes  ";
            if (s.known)
                out << s.added << " added, " << s.removed << " removed, " << s.changed
                    << " changed, " << s.moved << " moved";
            else
                out << "(not a channel list the editor opens)";
            out << "  " << v.path << "\n";
        }
    }
    // JSON output stays a complete document when there are no versions, with the array closed on
    // the same line, while text output says so in a sentence.
    if (format == "json")
        out << (versions.empty() ? "]}\n" : "\n]}\n");
    else if (versions.empty())
        out << "no versions of " << absolutePath(pos[0]) << "\n";
    std::cout << out.str();
    return 0;
}

} // namespace cli
