#include "cli.h"
#include "edit_ops.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli edit IN OUT [OP ...]";

} // namespace

int runEdit(const std::vector<std::string> &words)
{
    const Args args("edit", words, {}, {});
    if (args.helpRequested()) {
        std::cout << "Usage: qvt-cli edit IN OUT [OP ...]\n"
                     "\n"
                     "Loads IN as the editor opens it, applies the ops in order as the editor's\n"
                     "commands do, and writes the result to OUT as the editor saves it. On any\n"
                     "failure OUT is neither created nor changed. Each op is one word, fields\n"
                     "separated by ':'; rows and keys are 0-based, N is a 1-based view row.\n"
                     "\n"
                  << editOpsHelp();
        return 0;
    }
    args.expectPositional(2, SIZE_MAX, kUsage);
    const std::vector<std::string> &pos = args.positional();

    // Every op is read before the file is touched, so a typo late in the list costs nothing.
    std::vector<EditOp> ops;
    for (std::size_t i = 2; i < pos.size(); ++i)
        ops.push_back(parseEditOp(pos[i]));

    auto db = newDb();
    EditState es;
    loadOrFail(*db, es, pos[0]);
    for (const EditOp &op : ops)
        applyEditOp(*db, es, op);
    writeOrFail(*db, es, pos[1]);
    return 0;
}

} // namespace cli
