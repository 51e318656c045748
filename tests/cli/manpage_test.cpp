// The manual pages are written by hand. Every command, option and edit operation that a
// program's --help lists must appear in its page, so none ships undocumented.

#include "cli_support.h"

#include <algorithm>
#include <cctype>

using namespace clitest;

namespace {

// The roff source as the reader sees it: "\-" is a hyphen, font changes ("\fB") vanish.
std::string manText(const std::string &page)
{
    const std::string roff = readFile(std::string(QVT_MAN_DIR) + "/" + page + ".1.in");
    std::string text;
    for (std::size_t i = 0; i < roff.size(); ++i) {
        if (roff[i] == '\\' && i + 1 < roff.size() && roff[i + 1] == '-') {
            text += '-';
            ++i;
        } else if (roff[i] == '\\' && i + 2 < roff.size() && roff[i + 1] == 'f') {
            i += 2;
        } else {
            text += roff[i];
        }
    }
    return text;
}

// The names a help text documents: on each line indented by exactly two spaces, the term
// column (up to the first run of two spaces) holds names separated by ", ", each the first
// word of its part, up to any ':' or '[' that starts its fields.
//   "  -h, --help     show ..."   -> -h, --help
//   "  sat-move:F:T   move ..."   -> sat-move
//   "  dump FILE [--table T]"     -> dump
std::vector<std::string> documentedNames(const std::string &help)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < help.size()) {
        std::size_t end = help.find('\n', start);
        if (end == std::string::npos)
            end = help.size();
        const std::string line = help.substr(start, end - start);
        start = end + 1;
        if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ')
            continue;
        const std::string column = line.substr(2, line.find("  ", 2) - 2);
        std::size_t part = 0;
        while (part < column.size()) {
            std::size_t next = column.find(", ", part);
            if (next == std::string::npos)
                next = column.size();
            const std::string word = column.substr(part, next - part);
            names.push_back(word.substr(0, word.find_first_of(" :[")));
            part = next + 2;
        }
    }
    return names;
}

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

bool mentions(const std::string &text, const std::string &name)
{
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + 1)) {
        const bool startsWord = at == 0 || !isNameChar(text[at - 1]);
        const std::size_t after = at + name.size();
        const bool endsWord = after == text.size() || !isNameChar(text[after]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

struct HelpCase
{
    const char *label;
    std::string program;
    std::vector<std::string> args;
    const char *page;
    // A few names the help is known to list, so a change in its layout that hides every
    // name from documentedNames() fails here rather than passing with nothing checked.
    std::vector<std::string> expected;
};

void PrintTo(const HelpCase &c, std::ostream *os)
{
    *os << c.label;
}

std::vector<HelpCase> helpCases()
{
    std::vector<HelpCase> cases = {
        {"cli", QVT_CLI_PATH, {"--help"}, "qvt-cli", {"info", "dump", "edit", "demo",
                                                      "--verbose"}},
        {"cli_info", QVT_CLI_PATH, {"info", "--help"}, "qvt-cli", {}},
        {"cli_dump", QVT_CLI_PATH, {"dump", "--help"}, "qvt-cli", {"--table", "--format"}},
        {"cli_edit", QVT_CLI_PATH, {"edit", "--help"}, "qvt-cli", {"sat-move", "prog-move",
                                                                  "tp-renumber"}},
        {"cli_demo", QVT_CLI_PATH, {"demo", "--help"}, "qvt-cli", {"--max"}},
        {"cli_check", QVT_CLI_PATH, {"check", "--help"}, "qvt-cli", {"--format", "--tables"}},
        {"cli_guide", QVT_CLI_PATH, {"guide", "--help"}, "qvt-cli", {"--group", "--sort",
                                                                   "--large"}},
        {"cli_scanfile", QVT_CLI_PATH, {"scanfile", "--help"}, "qvt-cli",
         {"--scan-format", "--format"}},
    };
#ifdef QVT_PATH
    cases.push_back({"editor", QVT_PATH, {"--help"}, "qvt", {"FILE", "-h", "--help",
                                                             "--version", "--verbose"}});
#endif
    return cases;
}

class ManPage : public ::testing::TestWithParam<HelpCase>
{
};

TEST_P(ManPage, DocumentsEveryNameTheHelpLists)
{
    const HelpCase &c = GetParam();
    const RunResult r = runProgram(c.program, c.args);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::vector<std::string> names = documentedNames(r.out);
    for (const std::string &name : c.expected)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
            << "'" << name << "' was not found in the help:\n" << r.out;

    const std::string page = manText(c.page);
    ASSERT_NE(page.find(".SH NAME"), std::string::npos) << "no manual page " << c.page;
    for (const std::string &name : names)
        EXPECT_TRUE(mentions(page, name)) << c.page << "(1) does not mention '" << name << "'";
}

INSTANTIATE_TEST_SUITE_P(Help, ManPage, ::testing::ValuesIn(helpCases()),
                         [](const auto &info) { return std::string(info.param.label); });

} // namespace
