/*
 * Turns a failed load or save into a thrown Failure that names the path and gives the reason as a
 * clause. The tables and the view state go through both calls by reference, so a caller can hand
 * what it loaded to the write.
 */
#include "cli.h"
#include "op_failure.h"

#include "version_settings.h"
#include "writer.h"

#include <iostream>

namespace cli {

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
    // The store the editor's settings describe, so a script's save keeps and prunes by the
    // user's folder and limits.
    const VersionStore store = keepVersions ? versionsettings::configuredVersionStore()
                                            : VersionStore{};
    SaveOptions options;
    // The options hold only a pointer, so store must stay alive until writeDbFile returns.
    options.versions = &store;
    options.versionNote = &note;
    if (writeDbFile(db, es, path, &error, options) != 0)
        throw Failure("cannot write " + path
                      + (error.empty() ? std::string() : ": " + asClause(error)));
    if (!note.empty())
        std::cerr << "qvt-cli: note: " << note << "\n";
}

} // namespace cli
