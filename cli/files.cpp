#include "cli.h"

#include "writer.h"

#include <iostream>

namespace cli {

namespace {
// The loader's reasons are sentences for message boxes; after "cannot load FILE:" they read
// better as a clause: no capital at the start, no full stop at the end.
std::string asClause(std::string text)
{
    if (text.size() > 1 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'a' && text[1] <= 'z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}
} // namespace

std::unique_ptr<UserDb> newDb()
{
    return std::make_unique<UserDb>();
}

LoadResult loadOrFail(UserDb &db, EditState &es, const std::string &path)
{
    const LoadResult r = loadDbFile(db, es, path);
    if (!r.ok())
        throw Failure("cannot load " + path + ": " + asClause(loadErrorText(r)));
    return r;
}

void writeOrFail(UserDb &db, EditState &es, const std::string &path, bool keepVersions)
{
    std::string error;
    std::string note;
    const VersionStore store{keepVersions ? versionsRoot() : std::string(), {}};
    SaveOptions options;
    options.versions = &store;
    options.versionNote = &note;
    if (writeDbFile(db, es, path, &error, options) != 0)
        throw Failure("cannot write " + path
                      + (error.empty() ? std::string() : ": " + asClause(error)));
    if (!note.empty())
        std::cerr << "qvt-cli: note: " << note << "\n";
}

} // namespace cli
