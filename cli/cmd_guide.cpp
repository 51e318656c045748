/*
 * Builds a printable HTML channel guide from a channel list file. runGuide turns the option words
 * into guide::Options, loads the list into a fresh database and has guide::makeGuide produce the
 * whole page in memory. The page then goes to standard output or, when OUT is given, through
 * share::writeFile. Unknown option words and a list without programs throw Failure before any of
 * the page is written.
 */
#include "cli.h"

#include "channel_guide.h"
#include "share_lists.h"
#include "sys.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage =
    "qvt-cli guide FILE [OUT] [--group sat|type] [--sort number|name] [--large]";

constexpr const char *kHelp =
    "Usage: qvt-cli guide FILE [OUT] [--group sat|type] [--sort number|name] [--large]\n"
    "\n"
    "Writes a channel guide to print as HTML: the TV and radio programs of FILE with the\n"
    "number the editor's list shows each under (every program shown), the name, TV or\n"
    "radio, the satellite and a mark for free-to-air programs, under a heading with the\n"
    "file's name and today's date. Open it in a web browser and print it; the editor's\n"
    "Print Channel Guide prints the same page. Without OUT the page goes to standard\n"
    "output; OUT is replaced only by a complete file.\n"
    "\n"
    "  --group sat      (default) a table per satellite, in the tree's order\n"
    "  --group type     a table for TV and one for radio\n"
    "  --sort number    (default) each table in list order\n"
    "  --sort name      each table by name, as the editor's list sorts names\n"
    "  --large          larger print\n";

} // namespace

int runGuide(const std::vector<std::string> &words)
{
    const Args args("guide", words, {"--group", "--sort"}, {"--large"});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(1, 2, kUsage);
    guide::Options options;
    const std::string group = args.value("--group", "sat");
    // The lookup stores its answer in options.group and returns false for a word it does not know;
    // sortFromName works the same way.
    if (!guide::groupFromName(group, options.group))
        throw Failure("guide: unknown group '" + group + "' (choose sat or type)");
    const std::string sort = args.value("--sort", "number");
    if (!guide::sortFromName(sort, options.sort))
        throw Failure("guide: unknown sort '" + sort + "' (choose number or name)");
    options.large = args.has("--large");

    const std::string &in = args.positional()[0];
    auto db = newDb();
    EditState es;
    loadOrFail(*db, es, in);
    // The file's name alone, as the editor names the list in its guide.
    options.listName = sys::fileName(in);
    options.date = share::today();
    const guide::Guide page = guide::makeGuide(*db, options);
    // Stands before the choice of destination, so an empty guide neither prints a page nor
    // replaces OUT.
    if (page.programs == 0)
        throw Failure("guide: the list has no TV or radio programs to print");
    // A single positional word means that OUT was left out.
    if (args.positional().size() == 1) {
        std::cout.write(page.html.data(), static_cast<std::streamsize>(page.html.size()));
        // The flush has to come before the test: a full disk or a closed pipe may show only when
        // the buffered page is really written.
        std::cout.flush();
        if (!std::cout)
            throw Failure("guide: cannot write to standard output");
        return 0;
    }
    const std::string &out = args.positional()[1];
    if (const std::string error = share::writeFile(out, page.html); !error.empty())
        throw Failure("guide: cannot write " + out + ": " + error);
    return 0;
}

} // namespace cli
