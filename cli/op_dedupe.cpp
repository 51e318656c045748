#include "op_dedupe.h"

#include "cli.h"
#include "dedupe.h"

namespace cli {

void applyDedupe(UserDb &db, EditState &es, std::string_view opText)
{
    // A list without duplicates passes unchanged, so a script can run the op every time.
    const cmd::Result r = cmd::removeDuplicates(db, es, findDuplicates(db));
    if (!r.ok())
        throw Failure(std::string(opText) + ": " + r.verdict.why);
}

} // namespace cli
