#include "cli.h"
#include "edit_ops.h"

#include <iostream>
#include <string>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli edit IN OUT [OP ...] [--no-versions]";

// "  label" and the words after it, wrapped under a 15-column margin.
std::string wrapped(const std::string &label, const std::string &words)
{
    constexpr std::size_t kMargin = 15;
    constexpr std::size_t kWidth = 80;
    std::string text = "  " + label;
    text.resize(kMargin, ' ');
    std::size_t column = kMargin;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos)
            end = words.size();
        const std::size_t len = end - start;
        if (column > kMargin && column + 1 + len > kWidth) {
            text += "\n" + std::string(kMargin, ' ');
            column = kMargin;
        } else if (column > kMargin) {
            text += ' ';
            ++column;
        }
        text.append(words, start, len);
        column += len;
        start = end + 1;
    }
    return text + "\n";
}

} // namespace

int runEdit(const std::vector<std::string> &words)
{
    const Args args("edit", words, {}, {"--no-versions"});
    if (args.helpRequested()) {
        std::cout << "Usage: " << kUsage << "\n"
                     "\n"
                     "Loads IN as the editor opens it, applies the ops in order through the\n"
                     "editor's own commands, with their checks, and writes the result to OUT as\n"
                     "the editor saves it. On any failure OUT is neither created nor changed.\n"
                     "The OUT it replaces is kept as an earlier version, as the editor keeps\n"
                     "them (see 'qvt-cli versions'), unless --no-versions.\n"
                     "Each op is one word, fields separated by ':'; rows and keys are 0-based,\n"
                     "N is a 1-based view row.\n"
                     "\n"
                  << editOpsHelp()
                  << "\n"
                     "FIELD=VALUE sets one field of the record, named as 'qvt-cli dump --format\n"
                     "json' names it and checked as the editor's dialog checks it: numbers in\n"
                     "the field's range (a 32-bit field also takes a negative number), list\n"
                     "fields one of the list's values, by number or by the name the dump shows\n"
                     "for it (u8Pol=Horizontal). Names are UTF-8; they are stored as GBK, cut\n"
                     "to the field's size at a character boundary. In a VALUE write ':' as '\\:'\n"
                     "and '\\' as '\\\\'. OK in a dialog also marks the record valid (and a\n"
                     "satellite edited) and gives a Ku-band LNB the tone AUTO; so do these ops.\n"
                     "The fields:\n"
                  << wrapped("satellite", settableFieldNames(RecordType::Satellite))
                  << wrapped("transponder", settableFieldNames(RecordType::Transponder))
                  << wrapped("program", settableFieldNames(RecordType::Program));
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
    writeOrFail(*db, es, pos[1], !args.has("--no-versions"));
    return 0;
}

} // namespace cli
