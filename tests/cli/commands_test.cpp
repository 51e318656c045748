// qvt-cli as a whole: help on every command, the one-line failure contract, and the demo
// lists it writes.

#include "cli_support.h"

#include "demo.h"
#include "loader.h"
#include "writer.h"

#include <cstring>

using namespace clitest;

namespace {

// Checks the built qvt-cli from the outside: the tests run it as a separate process and compare
// exit code, standard output and standard error. Calls that should succeed go through runCli,
// while refusals go through expectFailure, which holds them to the one-line contract. The demo
// tests also load the written file with the core and build the same list in-process, so tool and
// core are compared byte for byte. The consistency test uses no scratch folder, because it calls
// makeDemoDb directly.
TEST_F(CliTest, HelpOnEveryCommand)
{
    const std::vector<std::vector<std::string>> calls = {
        {"--help"}, {"help"}, {"info", "--help"}, {"dump", "--help"}, {"edit", "--help"},
        {"demo", "--help"},
    };
    for (const auto &args : calls) {
        const RunResult r = runCli(args);
        SCOPED_TRACE(args.front());
        EXPECT_EQ(r.exitCode, 0);
        // rfind with start position 0 can match only at the very beginning, so this demands that
        // the output starts with the usage line; the same text further down would give npos.
        EXPECT_EQ(r.out.rfind("Usage: qvt-cli", 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // The edit help lists every op it accepts.
    const std::string edit = runCli({"edit", "--help"}).out;
    // The two spaces before and the space after make the search match an op as it stands in the
    // help's list, not as part of a longer form.
    for (const char *op : {"sat-move:F:T", "sat-delete:R", "tp-delete:X", "tp-move:X:Y",
                           "tp-renumber", "view:M:S:T", "prog-delete:K,K,...",
                           "prog-move:K,K,...:N"})
        EXPECT_NE(edit.find(std::string("  ") + op + " "), std::string::npos) << op;
}

// --version answers like the editor's: the program's name, "(Velorin)" and the version of
// the build, on standard output.
TEST_F(CliTest, VersionLikeTheEditors)
{
    for (const char *option : {"--version", "-v"}) {
        const RunResult r = runCli({option});
        SCOPED_TRACE(option);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "qvt-cli (Velorin) " QVT_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
    // --verbose in front must not add a line to the version output.
    EXPECT_EQ(runCli({"--verbose", "--version"}).out, "qvt-cli (Velorin) " QVT_VERSION "\n");
#ifdef QVT_PATH
    const RunResult editor = runProgram(QVT_PATH, {"--version"});
    EXPECT_EQ(editor.exitCode, 0);
    // Cuts the editor's own name off at the first space and puts "qvt-cli" there, so the rest must
    // be equal to the last character. Without a space, substr would throw and the test would fail.
    EXPECT_EQ("qvt-cli" + editor.out.substr(editor.out.find(' ')), runCli({"--version"}).out);
#endif
}

TEST_F(CliTest, UsageErrorsAreOneLine)
{
    struct Case
    {
        std::vector<std::string> args;
        const char *message;
    };
    // The messages carry no newline because expectFailure strips it. --verbose alone still counts
    // as no command, and an option with a value is named as typed, as in --max=1.
    const Case cases[] = {
        {{}, "qvt-cli: no command given; try 'qvt-cli --help'"},
        {{"--verbose"}, "qvt-cli: no command given; try 'qvt-cli --help'"},
        {{"list", "x.bin"}, "qvt-cli: unknown command 'list'; try 'qvt-cli --help'"},
        {{"info"}, "qvt-cli: info: missing argument; usage: qvt-cli info FILE"},
        {{"info", "a.bin", "b.bin"},
         "qvt-cli: info: unexpected argument 'b.bin'; usage: qvt-cli info FILE"},
        {{"info", "--fast", "a.bin"},
         "qvt-cli: info: unknown option --fast; try 'qvt-cli info --help'"},
        {{"demo"}, "qvt-cli: demo: missing argument; usage: qvt-cli demo OUT [--max]"},
        {{"demo", "a.bin", "--max=1"},
         "qvt-cli: demo: unknown option --max=1; try 'qvt-cli demo --help'"},
        {{"edit", "in.bin"},
         "qvt-cli: edit: missing argument; usage: qvt-cli edit IN OUT|--dry-run [--find TEXT] "
         "[--free] [--no-versions] [OP ...]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(expectFailure(c.args), c.message);
}

// What "qvt-cli demo" writes is what the core's generator and writer produce, and it loads
// without a dropped row.
TEST_F(CliTest, DemoWritesTheGeneratorsList)
{
    struct Size
    {
        bool max;
        DbCounts counts;
    };
    // The four numbers fill DbCounts in its member order, so reordering that struct would change
    // what they mean here.
    for (const Size size : {Size{false, {14, 57, 13, 5}}, Size{true, {2500, 6500, 1470, 100}}}) {
        SCOPED_TRACE(size.max ? "max" : "small");
        std::vector<std::string> args = {"demo", path("demo.bin")};
        if (size.max)
            args.push_back("--max");
        const RunResult r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");

        auto db = std::make_unique<UserDb>();
        EditState es;
        const LoadResult loaded = loadDbFile(*db, es, path("demo.bin"));
        ASSERT_TRUE(loaded.ok());
        // Both the counts in the loaded database and those the loader reports as stored must
        // match; a row dropped on loading would set them apart.
        EXPECT_EQ(std::memcmp(&db->counts, &size.counts, sizeof(DbCounts)), 0);
        EXPECT_EQ(std::memcmp(&loaded.stored, &size.counts, sizeof(DbCounts)), 0);

        auto made = std::make_unique<UserDb>();
        makeDemoDb(*made, size.max);
        ASSERT_EQ(writeDbFile(*made, es, path("made.bin")), 0);
        // Compared inside EXPECT_TRUE, so a mismatch does not print two binary files into the test
        // log.
        EXPECT_TRUE(readFile(path("demo.bin")) == readFile(path("made.bin")));
    }
}

// The generator's own promises, which the file cannot show: indexes equal rows and each
// program carries its transponder's satellite.
TEST(Demo, TablesAreConsistent)
{
    for (const bool max : {false, true}) {
        auto db = std::make_unique<UserDb>();
        makeDemoDb(*db, max);
        const DbCounts &c = db->counts;
        for (int i = 0; i < c.iNumNet; ++i) {
            EXPECT_EQ(db->sats[i].u16SatIndex, i);
            EXPECT_EQ(db->sats[i].u8Valid(), 1);
        }
        for (int i = 0; i < c.iNumTp; ++i) {
            EXPECT_EQ(db->tps[i].u16TpIndex, i);
            EXPECT_LT(db->tps[i].u16SatIndex, c.iNumNet);
        }
        int tv = 0;
        for (int i = 0; i < db->numProgs(); ++i) {
            const ProgRecord &p = db->progs[i];
            EXPECT_EQ(p.u16ProgIndex, i);
            // This stops the test where the others go on, since the next line uses the index to
            // read the transponder table.
            ASSERT_LT(p.u16TpIndex, c.iNumTp);
            EXPECT_EQ(p.u16SatIndex, db->tps[p.u16TpIndex].u16SatIndex);
            tv += p.u8ProgType == kProgTypeTv ? 1 : 0;
        }
        // The TV counter in the header must agree with the program types actually present in the
        // rows.
        EXPECT_EQ(tv, c.iNumTvProg);
    }
}

TEST_F(CliTest, DemoNamesDecodeFromGbk)
{
    ASSERT_EQ(runCli({"demo", path("demo.bin")}).exitCode, 0);
    const Json doc = parseJson(runCli({"dump", path("demo.bin"), "--format", "json"}).out);
    EXPECT_EQ(doc["satellites"][0]["acName"].str(), "亚洲7号");
    // The two names are looked for in the whole program table, so the test does not depend on the
    // row they stand in.
    bool chineseProgram = false;
    bool latinProgram = false;
    for (const Json &p : doc["programs"].arr()) {
        chineseProgram = chineseProgram || p["acName"].str() == "中央电视台一套";
        latinProgram = latinProgram || p["acName"].str() == "BBC World News";
    }
    EXPECT_TRUE(chineseProgram);
    EXPECT_TRUE(latinProgram);
}

TEST_F(CliTest, DemoIntoMissingFolderFails)
{
    const std::string target = path("missing") + "/demo.bin";
    // Only the start of the message is compared; the system's reason after the last colon may
    // vary.
    EXPECT_EQ(expectFailure({"demo", target}).rfind("qvt-cli: cannot write " + target + ": ", 0),
              0u);
}

} // namespace
