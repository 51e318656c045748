#pragma once
// The sub-commands of qvt-cli and what they share.

#include "diff.h"
#include "loader.h"
#include "userdb.h"

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A failure the user has to hear about: main() prints "qvt-cli: <what>" as one line on
// standard error and exits with exitCode (1 unless a command's own convention says
// otherwise, as diff's 2 for trouble).
class Failure : public std::runtime_error
{
public:
    explicit Failure(const std::string &what, int exitCode = 1)
        : std::runtime_error(what), m_exitCode(exitCode) {}
    int exitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};

// The words after the sub-command's name, split into positional arguments and options.
// Options are "--name" or "--name value" / "--name=value"; "--" ends the options.
class Args
{
public:
    // valueOptions take a value, flagOptions do not; anything else starting with "--" is
    // refused. The sub-command's name is used in messages.
    Args(std::string_view command, const std::vector<std::string> &words,
         std::vector<std::string_view> valueOptions, std::vector<std::string_view> flagOptions);

    const std::vector<std::string> &positional() const { return m_positional; }
    bool has(std::string_view option) const;
    // The value of a value option, or fallback when it was not given.
    std::string value(std::string_view option, std::string_view fallback) const;
    bool helpRequested() const { return m_help; }

    // Fails unless the number of positional arguments lies in min..max.
    void expectPositional(std::size_t min, std::size_t max, std::string_view usage) const;

private:
    std::string m_command;
    std::vector<std::string> m_positional;
    std::vector<std::pair<std::string, std::string>> m_options;
    bool m_help = false;
};

// A zero-filled database on the heap (the tables are too large for the stack).
std::unique_ptr<UserDb> newDb();

// Loads the file at path the way the editor opens it; throws Failure with the reason
// when the file is refused.
LoadResult loadOrFail(UserDb &db, EditState &es, const std::string &path);

// Writes the tables as the editor saves them; throws Failure with the reason. With
// keepVersions the replaced file is kept in the editor's versions store, with its folder and
// limits (versionsettings::configuredVersionStore); a version that cannot be kept is a note
// on standard error, not a failure.
void writeOrFail(UserDb &db, EditState &es, const std::string &path, bool keepVersions = false);

// What changed from a to b, one line per item, as "qvt-cli diff" prints it.
void writeDiffText(std::ostream &out, const UserDb &a, const UserDb &b, const ListDiff &d);

int runInfo(const std::vector<std::string> &words);
int runDump(const std::vector<std::string> &words);
int runEdit(const std::vector<std::string> &words);
int runDemo(const std::vector<std::string> &words);
int runCheck(const std::vector<std::string> &words);
int runDiff(const std::vector<std::string> &words);
int runTables(const std::vector<std::string> &words);
int runExport(const std::vector<std::string> &words);
int runGuide(const std::vector<std::string> &words);
int runScanfile(const std::vector<std::string> &words);
int runVersions(const std::vector<std::string> &words);

} // namespace cli
