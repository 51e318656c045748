// qvt-cli check, diff and the dedupe op of edit: exit codes, both output formats (JSON
// compared as parsed data) and the one-line failures, on lists the tests write.

#include "cli_support.h"

#include <cstring>

using namespace clitest;

namespace {

// Astra with ARD (11778 H) and ZDF (11953 H); programs a, b on ARD and c on ZDF, each
// with its own service id. The check finds nothing in it.
void cleanList(DbBuilder &b)
{
    // Rows are numbered in the order of these calls, and the tests address them by number: ARD is
    // transponder 0 and ZDF 1, while a, b and c are programs 0, 1 and 2. Adding a row in the
    // middle shifts the numbers that the expected messages contain.
    const int astra = b.sat("Astra");
    const int ard = b.tp(astra, "ARD", 11778);
    const int zdf = b.tp(astra, "ZDF", 11953);
    b.prog(ard, "a");
    b.prog(ard, "b");
    b.prog(zdf, "c");
}

// The clean list with b a second copy of a's service and a transponder nobody uses.
void listWithWarnings(DbBuilder &b)
{
    // The two edits give one warning and one note. Program 1 takes over service id 100 from
    // program 0, and the spare transponder becomes row 2, which is the row its note names.
    cleanList(b);
    b.db().progs[1].u16ServiceId = b.db().progs[0].u16ServiceId;
    b.tp(0, "spare", 12000);
}

// Splits at newlines and drops them. A final newline opens no extra line, so "x\ny\n" gives two
// entries and empty text gives none, which lets a clean check be compared with an empty list of
// starts.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a further newline, end is npos; the count is then far too large and substr cuts
        // it to what is left of the text.
        out.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// The start of each line, up to and including the first words of its message.
void expectLineStarts(const std::string &text, const std::vector<std::string> &starts)
{
    const std::vector<std::string> got = lines(text);
    // The sizes have to agree before the loop indexes starts by got's length. ASSERT leaves just
    // this helper, so the calling test carries on after a mismatch.
    ASSERT_EQ(got.size(), starts.size()) << text;
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // that the line begins with the expected text.
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].rfind(starts[i], 0), 0u) << got[i];
}

TEST_F(CliTest, CheckAndDiffHelp)
{
    for (const char *command : {"check", "diff"}) {
        const RunResult r = runCli({command, "--help"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out.rfind(std::string("Usage: qvt-cli ") + command, 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // The newline and two spaces in the pattern tie the match to an entry at the start of a help
    // line; the bare word elsewhere in the text would not do.
    EXPECT_NE(runCli({"edit", "--help"}).out.find("\n  dedupe "), std::string::npos);
    const std::string help = runCli({"--help"}).out;
    EXPECT_NE(help.find("  check FILE"), std::string::npos);
    EXPECT_NE(help.find("  diff A B"), std::string::npos);
}

// The exit code follows the worst problem found: an error gives 2, while warnings and notes leave
// it at 0. Each output line reads severity, code, table, row and message, and a problem of a whole
// table has no row number before the colon.
TEST_F(CliTest, CheckExitsByTheWorstSeverity)
{
    struct Case
    {
        const char *label;
        std::function<void(DbBuilder &)> build;
        int exitCode;
        std::vector<std::string> lineStarts;
    };
    const Case cases[] = {
        {"clean", cleanList, 0, {}},
        {"warnings and notes only", listWithWarnings, 0,
         {"note empty-transponder transponders 2: No program uses this transponder",
          "warning duplicate-program programs 1: The program has the same service id 100"}},
        {"an error",
         [](DbBuilder &b) {
             // ZDF is transponder 1 in the clean list, hence the row in the expected line.
             cleanList(b);
             b.db().tps[1].u16SymbolRate = 0;
         },
         2, {"error symbol-rate-range transponders 1: The symbol rate is 0 kS/s"}},
        {"a record the loader drops",
         [](DbBuilder &b) {
             cleanList(b);
             // Program 2 is c, the sole program on ZDF. Clearing its valid bit therefore has two
             // effects: the error about the record and a note about the transponder it leaves
             // empty.
             b.db().progs[2].u8Valid = 0;
         },
         // ZDF is left without programs once c is dropped.
         2, {"note empty-transponder transponders 1: ",
             "error invalid-record programs: 1 program record of the file has its valid bit"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh builder for each case keeps one case's damage out of the next; the file itself
        // is simply written over.
        DbBuilder b;
        c.build(b);
        b.write(path("list.bin"));
        const RunResult r = runCli({"check", path("list.bin")});
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err, "");
        expectLineStarts(r.out, c.lineStarts);
    }
}

TEST_F(CliTest, CheckJsonHasEveryKey)
{
    DbBuilder b;
    listWithWarnings(b);
    // A PID in a transport stream has 13 bits, so the largest is 0x1fff (8191) and 0x2000 is the
    // first value out of range. It adds an error on program 2 to the warning and the note, which
    // raises the exit code to 2.
    b.db().progs[2].u16VideoPid = 0x2000;
    b.write(path("list.bin"));
    const RunResult r = runCli({"check", path("list.bin"), "--format", "json"});
    EXPECT_EQ(r.exitCode, 2);
    const Json doc = parseJson(r.out);
    const Json::Array &problems = doc["problems"].arr();
    // The entries are read by fixed position below, so the count must hold first. They come here
    // as note, warning, error: transponders before programs and then by row, not worst first.
    ASSERT_EQ(problems.size(), 3u);

    const Json &note = problems[0];
    EXPECT_EQ(note["code"].str(), "empty-transponder");
    EXPECT_EQ(note["severity"].str(), "note");
    EXPECT_EQ(note["table"].str(), "transponders");
    EXPECT_EQ(note["row"].num(), 2);
    // A note about a whole record carries JSON null for the field and for the related row, rather
    // than an empty string or a row number that could be mistaken for a real one.
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(note["field"].v));
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(note["related"].v));

    const Json &dup = problems[1];
    EXPECT_EQ(dup["code"].str(), "duplicate-program");
    EXPECT_EQ(dup["severity"].str(), "warning");
    EXPECT_EQ(dup["table"].str(), "programs");
    // The later copy is the one reported, here row 1, and "related" points back to the row it
    // repeats, 0.
    EXPECT_EQ(dup["row"].num(), 1);
    EXPECT_EQ(dup["field"].str(), "u16ServiceId");
    EXPECT_EQ(dup["related"].num(), 0);
    EXPECT_NE(dup["message"].str().find("program row 0"), std::string::npos);

    EXPECT_EQ(problems[2]["code"].str(), "pid-range");
    EXPECT_EQ(problems[2]["field"].str(), "u16VideoPid");

    EXPECT_EQ(doc["counts"]["error"].num(), 1);
    EXPECT_EQ(doc["counts"]["warning"].num(), 1);
    EXPECT_EQ(doc["counts"]["note"].num(), 1);

    // A table-wide problem has no row.
    DbBuilder dropped;
    cleanList(dropped);
    // Invalidating the single satellite makes the loader drop a record, which is reported for the
    // table as a whole.
    dropped.db().sats[0].setValid(0);
    dropped.write(path("dropped.bin"));
    // This run also covers the joined spelling of the option, --format=json, next to the two-word
    // form used above.
    const Json d = parseJson(runCli({"check", path("dropped.bin"), "--format=json"}).out);
    ASSERT_FALSE(d["problems"].arr().empty());
    EXPECT_EQ(d["problems"][0]["code"].str(), "invalid-record");
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(d["problems"][0]["row"].v));
}

// For check, exit code 1 means that the command could not do its work, as opposed to 2 for errors
// found in a list. In diff the two numbers trade roles: 1 stands for differences and 2 for
// trouble.
TEST_F(CliTest, CheckFailuresAreOneLineAndExitOne)
{
    DbBuilder b;
    cleanList(b);
    b.write(path("list.bin"));
    EXPECT_EQ(expectFailure({"check"}),
              "qvt-cli: check: missing argument; usage: qvt-cli check FILE [--format text|json] "
              "[--tables DIR]");
    EXPECT_EQ(expectFailure({"check", path("list.bin"), "--format", "csv"}),
              "qvt-cli: check: unknown format 'csv' (choose text or json)");
    // --table is a prefix of --tables, so this also pins down that options are not accepted in
    // shortened form.
    EXPECT_EQ(expectFailure({"check", path("list.bin"), "--table", "x"}),
              "qvt-cli: check: unknown option --table; try 'qvt-cli check --help'");
    // Just the part up to the path is compared; the reason that follows it is left open.
    EXPECT_EQ(expectFailure({"check", path("missing.bin")}).rfind(
                  "qvt-cli: cannot load " + path("missing.bin") + ": ", 0),
              0u);
}

TEST_F(CliTest, CheckNotesTranspondersThePublicTableLacks)
{
    // The table for 19.2E lists ARD's transponder (2 MHz off, as tables and lists round
    // differently), not ZDF's.
    std::filesystem::create_directory(path("tables"));
    // The table gives frequencies in kHz and the list in MHz: 11776000 is 11776 MHz against ARD's
    // 11778. ZDF at 11953 has no entry near it.
    writeFile(path("tables") + "/Astra-19.2E",
              "[ARD]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11776000\n"
              "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 27500000\n");
    DbBuilder b;
    cleanList(b);
    // The longitude is in tenths of a degree, so 192 is 19.2 degrees east, the position in the
    // table's file name.
    b.db().sats[0].u32Longitude = 192;
    b.write(path("list.bin"));

    const RunResult r = runCli({"check", path("list.bin"), "--tables", path("tables")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    expectLineStarts(r.out, {"note not-in-public-table transponders 1: The transponder (11953 "
                             "MHz H) is not in the public transponder table for its "
                             "satellite's position (19.2E)"});

    // Elsewhere in the orbit no table applies.
    b.db().sats[0].u32Longitude = 130;
    // With 130, or 13.0 degrees, the list no longer matches the one table in the folder. The ZDF
    // note has to vanish too, since a position without a table says nothing about its
    // transponders.
    b.write(path("list.bin"));
    EXPECT_EQ(runCli({"check", path("list.bin"), "--tables", path("tables")}).out, "");

    // A folder that is not there is a failure, not an empty set of tables, so a mistyped path
    // cannot pass as a list without notes.
    EXPECT_EQ(expectFailure({"check", path("list.bin"), "--tables", path("none")}),
              "qvt-cli: check: there is no folder " + path("none"));
}

TEST_F(CliTest, DiffOfAListWithItselfIsEmpty)
{
    DbBuilder b;
    cleanList(b);
    // One builder writes both files, so they differ in name alone and each kind of difference must
    // come out empty.
    b.write(path("a.bin"));
    b.write(path("b.bin"));
    const RunResult text = runCli({"diff", path("a.bin"), path("b.bin")});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "");
    const RunResult json = runCli({"diff", path("a.bin"), path("b.bin"), "--format", "json"});
    EXPECT_EQ(json.exitCode, 0);
    const Json doc = parseJson(json.out);
    for (const char *kind : {"added", "removed", "changed", "moved"})
        EXPECT_TRUE(doc[kind].arr().empty()) << kind;
}

// b made from a: c's name changed to Chinese and its video PID set, b deleted, a new
// program d added on ZDF, and ZDF's programs moved to the top.
void writeEditedPair(DbBuilder &a, const std::string &pathA, DbBuilder &b,
                     const std::string &pathB)
{
    cleanList(a);
    a.write(pathA);
    const int astra = b.sat("Astra");
    const int ard = b.tp(astra, "ARD", 11778);
    const int zdf = b.tp(astra, "ZDF", 11953);
    // These two bytes are the GB2312 code of the character that the diff is expected to print in
    // UTF-8 as 中, so the pair also covers the conversion of names.
    b.prog(zdf, "\xd6\xd0");  // c, renamed
    b.prog(zdf, "d");
    b.prog(ard, "a");
    // The service ids tie the programs of the two lists together, since names and rows differ. Row
    // 0 here carries 102 and so pairs with c in row 2 of a, although its name is new; 103 occurs
    // nowhere in a, so d counts as added.
    UserDb &db = b.db();
    db.progs[0].u16ServiceId = 102;   // c's service
    db.progs[0].u16VideoPid = 512;
    db.progs[1].u16ServiceId = 103;   // new
    db.progs[2].u16ServiceId = 100;   // a's service
    b.write(pathB);
}

TEST_F(CliTest, DiffReportsTheEditsInBothFormats)
{
    DbBuilder a;
    DbBuilder b;
    writeEditedPair(a, path("a.bin"), b, path("b.bin"));

    const RunResult text = runCli({"diff", path("a.bin"), path("b.bin")});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err, "");
    // Two programs survive and swap order: a goes from row 0 to 2 and c from 2 to 0. One move
    // explains that, so a alone is listed as moved, while c appears under changed with both of its
    // rows. In the text output the prefixes a and b say which list a row number belongs to.
    EXPECT_EQ(lines(text.out), (std::vector<std::string>{
                                   "added programs b1 \"d\"",
                                   "removed programs a1 \"b\"",
                                   "changed programs a2 b0 \"中\": acName \"c\" -> \"中\", "
                                   "u16VideoPid 0 -> 512",
                                   "moved programs a0 b2 \"a\"",
                               }));

    const RunResult json = runCli({"diff", path("a.bin"), path("b.bin"), "--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    const Json doc = parseJson(json.out);
    // The sizes are asserted before each element is read. An added program has no row in A and a
    // removed one none in B, and the missing side is null.
    ASSERT_EQ(doc["added"].arr().size(), 1u);
    EXPECT_EQ(doc["added"][0]["table"].str(), "programs");
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(doc["added"][0]["rowA"].v));
    EXPECT_EQ(doc["added"][0]["rowB"].num(), 1);
    ASSERT_EQ(doc["removed"].arr().size(), 1u);
    EXPECT_EQ(doc["removed"][0]["rowA"].num(), 1);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(doc["removed"][0]["rowB"].v));
    ASSERT_EQ(doc["changed"].arr().size(), 1u);
    const Json &changed = doc["changed"][0];
    EXPECT_EQ(changed["rowA"].num(), 2);
    EXPECT_EQ(changed["rowB"].num(), 0);
    EXPECT_EQ(changed["name"].str(), "中");
    // "fields" holds the fields that differ and no others, each as a pair of old and new value.
    // The move of c is therefore visible in rowA and rowB, not here.
    EXPECT_EQ(changed["fields"].obj().size(), 2u);
    EXPECT_EQ(changed["fields"]["acName"][0].str(), "c");
    EXPECT_EQ(changed["fields"]["acName"][1].str(), "中");
    EXPECT_EQ(changed["fields"]["u16VideoPid"][0].num(), 0);
    EXPECT_EQ(changed["fields"]["u16VideoPid"][1].num(), 512);
    ASSERT_EQ(doc["moved"].arr().size(), 1u);
    EXPECT_EQ(doc["moved"][0]["rowA"].num(), 0);
    EXPECT_EQ(doc["moved"][0]["rowB"].num(), 2);
}

// The checks are spelled out because expectFailure insists on exit code 1, which for diff means
// that the lists differ.
TEST_F(CliTest, DiffTroubleExitsTwoWithOneLine)
{
    DbBuilder b;
    cleanList(b);
    b.write(path("a.bin"));
    struct Case
    {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"diff", path("a.bin")},
         "qvt-cli: diff: missing argument; usage: qvt-cli diff A B [--format text|json]"},
        {{"diff", path("a.bin"), path("a.bin"), path("a.bin")},
         "qvt-cli: diff: unexpected argument '" + path("a.bin")
             + "'; usage: qvt-cli diff A B [--format text|json]"},
        {{"diff", path("a.bin"), path("a.bin"), "--format", "csv"},
         "qvt-cli: diff: unknown format 'csv' (choose text or json)"},
        {{"diff", path("a.bin"), path("missing.bin")},
         "qvt-cli: cannot load " + path("missing.bin")},
    };
    for (const Case &c : cases) {
        const RunResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        // The first newline must be the last character, which makes the output exactly one line.
        // For empty output both sides would be npos and agree, so it is the prefix check before
        // this one that catches a silent failure.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

TEST_F(CliTest, EditDedupeLeavesOneOfEachAndMovesPrograms)
{
    // ARD2 is ARD entered twice (1 MHz off) and carries a second copy of a and a program
    // of its own, e.
    DbBuilder b;
    cleanList(b);
    // At 11779 this is 1 MHz from ARD's 11778, close enough to count as the same transponder. It
    // becomes row 2, and the programs added to it are rows 3 and 4.
    const int ard2 = b.tp(0, "ARD2", 11779);
    b.prog(ard2, "a2");
    b.prog(ard2, "e");
    // Program 3, a2, now has the service id of program 0, so it is a duplicate in spite of its own
    // name and transponder row.
    b.db().progs[3].u16ServiceId = b.db().progs[0].u16ServiceId;
    b.write(path("in.bin"));
    // Makes sure that the input really has the duplicate, as the later checks would otherwise
    // prove little about dedupe.
    ASSERT_NE(runCli({"check", path("in.bin")}).out.find("warning duplicate-transponder"),
              std::string::npos);

    const RunResult r = runCli({"edit", path("in.bin"), path("out.bin"), "dedupe"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    auto out = loadFile(path("out.bin"));
    // a2 is gone and e, which has no twin, now hangs on ARD instead of ARD2. The order of the
    // remaining programs is kept.
    EXPECT_EQ(programOrder(*out), "a:ARD:Astra b:ARD:Astra c:ZDF:Astra e:ARD:Astra");
    const RunResult checked = runCli({"check", path("out.bin")});
    EXPECT_EQ(checked.exitCode, 0);
    // Empty output also shows that ARD2 itself was removed: left behind without programs, it would
    // be reported as an empty transponder.
    EXPECT_EQ(checked.out, "");

    // Nothing left to remove: the op passes and the list stays as it is.
    ASSERT_EQ(runCli({"edit", path("out.bin"), path("again.bin"), "dedupe"}).exitCode, 0);
    // Compares the files byte for byte. With EXPECT_TRUE around the comparison, a mismatch does
    // not print the binary contents.
    EXPECT_TRUE(readFile(path("out.bin")) == readFile(path("again.bin")));

    EXPECT_EQ(expectFailure({"edit", path("in.bin"), path("x.bin"), "dedupe:1"}),
              "qvt-cli: dedupe:1: dedupe takes 0 fields (dedupe), got 1");
}

} // namespace
