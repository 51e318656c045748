// The channel guide: the HTML page the core makes (order, groups, sorting, the list's own
// numbers, the free-to-air mark, escaping of hostile names) and "qvt-cli guide", which
// writes that page.

#include "cli_support.h"

#include "channel_guide.h"
#include "queries.h"

#include <regex>

using namespace clitest;

namespace {

// The guide as a reader sees it: each group's title, then its rows as
// "number name third-column free-mark", all joined by " | ".
std::string readGuide(const std::string &html)
{
    static const std::regex item(
        "<th class=\"group\" colspan=\"4\">([^<]*)</th>|"
        "<tr><td class=\"number\" align=\"right\">([0-9]+)</td><td>([^<]*)</td><td>([^<]*)"
        "</td><td>([^<]*)</td></tr>");
    std::string out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item);
         it != std::sregex_iterator(); ++it) {
        const std::smatch &m = *it;
        if (!out.empty())
            out += " | ";
        if (m[1].matched)
            out += "[" + m[1].str() + "]";
        else
            out += m[2].str() + " " + m[3].str() + " " + m[4].str()
                   + (m[5].str().empty() ? "" : " " + m[5].str());
    }
    return out;
}

// Two satellites whose programs alternate in the list, a scrambled program, a program of
// neither type between them (the list numbers it, the guide leaves it out), a program whose
// transponder is gone, and a Chinese name (GBK in the file).
DbBuilder mixedList()
{
    DbBuilder b;
    const int astra = b.sat("Astra");
    const int hot = b.sat("Hot");
    b.db().sats[static_cast<std::size_t>(astra)].u32Longitude = 192;
    b.db().sats[static_cast<std::size_t>(hot)].u32Longitude = 130;
    const int a = b.tp(astra, "A", 11494);
    const int h = b.tp(hot, "H", 12188);
    b.prog(h, "zdf");                       // 1
    b.prog(a, "Das Erste");                 // 2
    b.prog(h, "Bayern 3", kProgTypeRadio);  // 3
    const int odd = b.prog(a, "Odd");       // 4 in the list, not in the guide
    b.db().progs[static_cast<std::size_t>(odd)].u8ProgType = 3;
    const int pay = b.prog(a, "Sky Cinema");  // 5, scrambled
    b.db().progs[static_cast<std::size_t>(pay)].u16CaSystemId = 0x0b00;
    b.prog(h, "\xd6\xd0\xd1\xeb");          // 6, Chinese
    const int lost = b.prog(a, "Lost");     // 7, its transponder gone
    b.db().progs[static_cast<std::size_t>(lost)].u16TpIndex = 99;
    b.prog(a, "arte", kProgTypeRadio);      // 8
    return b;
}

guide::Options options(guide::Group group, guide::Sort sort)
{
    guide::Options o;
    o.listName = "my.bin";
    o.date = "2026-12-18";
    o.group = group;
    o.sort = sort;
    return o;
}

struct LayoutCase
{
    const char *label;
    guide::Group group;
    guide::Sort sort;
    const char *expected;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.label;
}

class GuideLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(GuideLayout, GroupsAndOrdersTheProgramsWithTheListsNumbers)
{
    const LayoutCase &c = GetParam();
    DbBuilder b = mixedList();
    const guide::Guide g = guide::makeGuide(b.db(), options(c.group, c.sort));
    EXPECT_EQ(readGuide(g.html), c.expected);
    EXPECT_EQ(g.programs, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuideLayout,
    ::testing::Values(
        // Satellites in the tree's order with their positions, the programs without one
        // last; names by the list's name order, which ignores ASCII case.
        LayoutCase{"satByNumber", guide::Group::Satellite, guide::Sort::Number,
                   "[Astra (19.2E)] | 2 Das Erste TV Free | 5 Sky Cinema TV | 8 arte Radio Free"
                   " | [Hot (13.0E)] | 1 zdf TV Free | 3 Bayern 3 Radio Free"
                   " | 6 \xe4\xb8\xad\xe5\xa4\xae TV Free | [No satellite] | 7 Lost TV Free"},
        LayoutCase{"satByName", guide::Group::Satellite, guide::Sort::Name,
                   "[Astra (19.2E)] | 8 arte Radio Free | 2 Das Erste TV Free | 5 Sky Cinema TV"
                   " | [Hot (13.0E)] | 3 Bayern 3 Radio Free | 1 zdf TV Free"
                   " | 6 \xe4\xb8\xad\xe5\xa4\xae TV Free | [No satellite] | 7 Lost TV Free"},
        LayoutCase{"typeByNumber", guide::Group::Type, guide::Sort::Number,
                   "[TV] | 1 zdf Hot Free | 2 Das Erste Astra Free | 5 Sky Cinema Astra"
                   " | 6 \xe4\xb8\xad\xe5\xa4\xae Hot Free | 7 Lost  Free"
                   " | [Radio] | 3 Bayern 3 Hot Free | 8 arte Astra Free"},
        LayoutCase{"typeByName", guide::Group::Type, guide::Sort::Name,
                   "[TV] | 2 Das Erste Astra Free | 7 Lost  Free | 5 Sky Cinema Astra"
                   " | 1 zdf Hot Free | 6 \xe4\xb8\xad\xe5\xa4\xae Hot Free"
                   " | [Radio] | 8 arte Astra Free | 3 Bayern 3 Hot Free"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Guide, NumbersAreTheOnesTheListsIndexColumnShows)
{
    // The editor's list with every program shown is what the receiver numbers.
    DbBuilder b = mixedList();
    const std::vector<int> index = viewIndexNumbers(b.db(), EditState{});
    const std::string html =
        guide::makeGuide(b.db(), options(guide::Group::Type, guide::Sort::Name)).html;
    for (const auto &[row, name] : {std::pair{0, "zdf"}, {4, "Sky Cinema"}, {7, "arte"}}) {
        const std::string cell = "\">" + std::to_string(index[static_cast<std::size_t>(row)])
                                 + "</td><td>" + name + "</td>";
        EXPECT_NE(html.find(cell), std::string::npos) << cell;
    }
}

TEST(Guide, EscapesEveryTextTheListHolds)
{
    DbBuilder b;
    const int sat = b.sat("<S&\">");
    const int tp = b.tp(sat, "T", 11000);
    b.prog(tp, "<script>&'\"\x01x");
    guide::Options o = options(guide::Group::Satellite, guide::Sort::Number);
    o.listName = "a<b>&.bin";
    o.labels.free = "<i>";  // the editor's words are text too
    const std::string html = guide::makeGuide(b.db(), o).html;
    EXPECT_NE(html.find("<td>&lt;script&gt;&amp;&#39;&quot; x</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;S&amp;&quot;&gt; (0.0E)"), std::string::npos);
    EXPECT_NE(html.find("<h1>Channel guide: a&lt;b&gt;&amp;.bin</h1>"), std::string::npos);
    EXPECT_NE(html.find("<td>&lt;i&gt;</td>"), std::string::npos);
    for (const char *raw : {"<script", "<S&", "<b>", "<i>", "\x01"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
}

TEST(Guide, HeaderPrintSizeAndBrowserPageNumbers)
{
    DbBuilder b = mixedList();
    guide::Options o = options(guide::Group::Satellite, guide::Sort::Number);
    const guide::Guide small = guide::makeGuide(b.db(), o);
    EXPECT_EQ(small.groups, 3);
    EXPECT_NE(small.html.find("<title>Channel guide: my.bin</title>"), std::string::npos);
    EXPECT_NE(small.html.find("Printed 2026-12-18 &#183; 7 programs"), std::string::npos);
    EXPECT_NE(small.html.find("body { font-family: sans-serif; font-size: 10pt; }"),
              std::string::npos);
    EXPECT_NE(small.html.find("content: \"Page \" counter(page) \" of \" counter(pages);"),
              std::string::npos);
    o.large = true;
    o.labels.page = "\"%1\"/%2";  // the pattern's own quotes stay inside the CSS string
    const std::string large = guide::makeGuide(b.db(), o).html;
    EXPECT_NE(large.find("body { font-family: sans-serif; font-size: 15pt; }"),
              std::string::npos);
    EXPECT_NE(large.find("content: \"\\\"\" counter(page) \"\\\"/\" counter(pages);"),
              std::string::npos);
}

TEST(Guide, OneProgramIsCountedInTheSingular)
{
    DbBuilder b;
    b.prog(b.tp(b.sat("S"), "T", 11000), "Only");
    const guide::Guide g =
        guide::makeGuide(b.db(), options(guide::Group::Type, guide::Sort::Number));
    EXPECT_NE(g.html.find("&#183; 1 program</p>"), std::string::npos);
    EXPECT_EQ(g.groups, 1) << "the empty radio group is left out";
}

TEST_F(CliTest, GuideWritesThePageWithTheChosenLayout)
{
    mixedList().write(path("list.bin"));
    const RunResult def = runCli({"guide", path("list.bin")});
    ASSERT_EQ(def.exitCode, 0) << def.err;
    EXPECT_EQ(def.err, "");
    EXPECT_EQ(readGuide(def.out).substr(0, 37), "[Astra (19.2E)] | 2 Das Erste TV Free");
    EXPECT_NE(def.out.find("<h1>Channel guide: list.bin</h1>"), std::string::npos);

    const RunResult typed = runCli({"guide", path("list.bin"), "--group", "type", "--sort=name",
                                    "--large"});
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    EXPECT_EQ(readGuide(typed.out).substr(0, 32), "[TV] | 2 Das Erste Astra Free | ");
    EXPECT_NE(typed.out.find("font-size: 15pt"), std::string::npos);

    // OUT gets the same page standard output would.
    const RunResult toFile = runCli({"guide", path("list.bin"), path("guide.html")});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(readFile(path("guide.html")), def.out);
}

TEST_F(CliTest, GuideRefusals)
{
    mixedList().write(path("list.bin"));
    DbBuilder empty;
    empty.sat("S");
    empty.write(path("empty.bin"));
    writeFile(path("junk.bin"), "not a list");
    const struct
    {
        std::vector<std::string> args;
        const char *message;
    } cases[] = {
        {{"guide"}, "qvt-cli: guide: missing argument; usage: qvt-cli guide FILE [OUT] "
                    "[--group sat|type] [--sort number|name] [--large]"},
        {{"guide", path("list.bin"), "--group", "tp"},
         "qvt-cli: guide: unknown group 'tp' (choose sat or type)"},
        {{"guide", path("list.bin"), "--sort", "sid"},
         "qvt-cli: guide: unknown sort 'sid' (choose number or name)"},
        {{"guide", path("list.bin"), "--large=yes"},
         "qvt-cli: guide: unknown option --large=yes; try 'qvt-cli guide --help'"},
        {{"guide", path("empty.bin")},
         "qvt-cli: guide: the list has no TV or radio programs to print"},
        {{"guide", path("list.bin"), path("list.bin"), "x"},
         "qvt-cli: guide: unexpected argument 'x'; usage: qvt-cli guide FILE [OUT] "
         "[--group sat|type] [--sort number|name] [--large]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expectFailure(c.args), c.message);
    // A file that is no list is refused with the loader's reason, as by every command.
    EXPECT_NE(expectFailure({"guide", path("junk.bin")}).find(path("junk.bin")),
              std::string::npos);
    // A folder as OUT: nothing written, the folder untouched.
    const std::string why = expectFailure({"guide", path("list.bin"), path("")});
    EXPECT_EQ(why.rfind("qvt-cli: guide: cannot write ", 0), 0u) << why;
}

} // namespace
