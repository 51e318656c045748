/*
 * Applies a list of edit ops to a loaded list, then saves it or, in a dry run, prints the
 * difference. runEdit parses every op, loads IN, sets the search that shapes the view, applies the
 * ops in order and only then writes. The ops share one database and one EditState, so each sees
 * what the ones before it did. A Failure at any step before the write leaves the function early,
 * which is what keeps OUT untouched.
 */
#include "cli.h"
#include "edit_ops.h"
#include "name_codec.h"

#include <iostream>
#include <string>

namespace cli {

namespace {

// One line: a usage error repeats it after "usage: ".
constexpr const char *kUsage =
    "qvt-cli edit IN OUT|--dry-run [--find TEXT] [--free] [--no-versions] [OP ...]";

// "  label" and the words after it, wrapped under a 15-column margin.
std::string wrapped(const std::string &label, const std::string &words)
{
    // Words start at column 15 and a line holds at most 80 columns. resize() pads a short label
    // but would cut a long one: "  transponder" has 13 characters and gets two spaces, and a label
    // of more than 13 letters would lose its end.
    constexpr std::size_t kMargin = 15;
    constexpr std::size_t kWidth = 80;
    std::string text = "  " + label;
    text.resize(kMargin, ' ');
    std::size_t column = kMargin;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        // The last word has no space after it, so it runs to the end of the text; start then
        // becomes size() + 1, which ends the loop.
        if (end == std::string::npos)
            end = words.size();
        const std::size_t len = end - start;
        // The 1 is the space before the word. At column 70 a word of 9 letters still fits, ending
        // at 80, while one of 10 moves to the next line. The test against kMargin keeps a word too
        // long for any line from leaving an empty line ahead of it.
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
    const Args args("edit", words, {"--find"}, {"--free", "--dry-run", "--no-versions"});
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
                     "The view is what the editor's program list shows: the type and the\n"
                     "satellite or transponder of the view op (all programs at the start), the\n"
                     "find text and the free-to-air filter. prog-move and sort count its rows;\n"
                     "keep-view, delete-view and the SCOPE 'view' of rename and set take its\n"
                     "programs.\n"
                     "  --find TEXT  the view shows only the programs the editor's find field\n"
                     "               shows for TEXT (see 'qvt-cli dump --help')\n"
                     "  --free       the view shows only programs without a CA system (CA\n"
                     "               system id 0): the editor's \"Free to air only\"\n"
                     "  --dry-run    write nothing: print what the ops would change, in the\n"
                     "               format of 'qvt-cli diff IN OUT' (no OUT is given)\n"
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
    const bool dryRun = args.has("--dry-run");
    // A dry run needs only IN, a real run IN and OUT; the number of ops has no upper limit. No op
    // at all is accepted too: IN is then loaded and saved to OUT as it stands.
    args.expectPositional(dryRun ? 1 : 2, SIZE_MAX, kUsage);
    const std::vector<std::string> &pos = args.positional();
    // In a real run pos[1] is OUT and the ops start at 2. In a dry run they start at 1, so an OUT
    // given by mistake is parsed as an op.
    const std::size_t firstOp = dryRun ? 1 : 2;

    // Every op is read before the file is touched, so a typo late in the list costs nothing.
    std::vector<EditOp> ops;
    for (std::size_t i = firstOp; i < pos.size(); ++i)
        ops.push_back(parseEditOp(pos[i]));

    auto db = newDb();
    EditState es;
    loadOrFail(*db, es, pos[0]);
    // Must be set before the first op, since ops that work on the view depend on it. searchFor is
    // the function the dump command uses, so the same --find and --free select by the same rules
    // there.
    es.search = searchFor(args.value("--find", ""), args.has("--free"));
    std::unique_ptr<UserDb> before;
    // The ops change *db in place, so the state to compare with has to be copied before they run.
    // A real run skips the second database.
    if (dryRun) {
        before = newDb();
        *before = *db;
    }
    // The order given is the order applied: a row number in a later op refers to the list as the
    // earlier ops left it.
    for (const EditOp &op : ops)
        applyEditOp(*db, es, op);
    if (!dryRun) {
        // Versions are kept unless the user opts out, hence the negation; this is the opposite of
        // writeOrFail's own default.
        writeOrFail(*db, es, pos[1], !args.has("--no-versions"));
        return 0;
    }
    // Whether anything changed shows only in the text: a dry run returns 0 either way, unlike the
    // diff command, which returns 1 for lists that differ.
    writeDiffText(std::cout, *before, *db, diffLists(*before, *db));
    std::cout.flush();
    if (!std::cout)
        throw Failure("edit: cannot write to standard output");
    return 0;
}

} // namespace cli
