// qvt-cli edit's ops on many programs: rename, set, keep-view and delete-view, the view
// options --find and --free, and --dry-run, which prints what would change and writes
// nothing. The editor's dialogs are compared with these ops byte for byte in the GUI tests.

#include "cli_support.h"

#include <filesystem>

using namespace clitest;

namespace {

// Satellite Asia (transponders A1, A2) and Euro (E1); "Pay HD" and "Sport" have a CA system.
void buildFixture(DbBuilder &b)
{
    // Creation order matters, because the cases address rows by number: "view:3:0:65535" has to
    // show Asia's programs and "view:3:1:65535" Euro's, and the rename keys "0,4" mean "One HD"
    // and "news hd".
    const int asia = b.sat("Asia");
    const int euro = b.sat("Euro");
    const int a1 = b.tp(asia, "A1", 3760);
    const int a2 = b.tp(asia, "A2", 3840);
    const int e1 = b.tp(euro, "E1", 11778);
    b.prog(a1, "One HD");
    b.prog(a1, "Pay HD");
    // The two spaces give the collapse flag something to do ("JAZZ FM" in
    // RenameTrimCollapseUpper); the other renames must leave them alone. The 2 makes this the one
    // radio program, hence "11211" for the untouched list.
    b.prog(a2, "Jazz  FM", 2);
    b.prog(e1, "Sport");
    b.prog(e1, "news hd");
    // Indices 1 and 3 are "Pay HD" and "Sport" by the order of the prog() calls above; a program
    // inserted before them would move the CA systems to other rows and change what --free shows.
    b.db().progs[1].u16CaSystemId = 0x0b00;
    b.db().progs[3].u16CaSystemId = 0x0500;
}

// One digit per program in list order, so a changed type and a changed row count both show up in a
// single string comparison.
std::string types(const UserDb &db)
{
    std::string s;
    for (int i = 0; i < db.numProgs(); ++i)
        s += std::to_string(db.progs[i].u8ProgType);
    return s;
}

struct BulkCase
{
    const char *label;
    std::vector<std::string> args;   // options and ops after IN OUT
    // Names in list order, joined by single spaces.
    const char *programs;
    const char *types;
    // Transponders and satellites left after the edit; deleting programs lowers these only when
    // the op ends in ":clean".
    int tps;
    int sats;
    const char *warning;             // a part of what stderr says, or ""
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BulkCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BulkCase &c, std::ostream *os)
{
    *os << c.label;
}

// Expected values follow from the five fixture rows. " HD$" strips rows 0 and 1 but not "news hd",
// as case counts without the i flag. "--find hd" shows rows 0, 1 and 4, so only those get the "+".
// KeepFreeToAirCleanUp still has 3 transponders, since each keeps a free program, while
// KeepSatelliteCleanUp loses E1 and with it Euro. "3840" finds "Jazz  FM" through its
// transponder's frequency. Deleting an empty view succeeds and changes nothing; keeping one is a
// failure (see kFailures).
const BulkCase kCases[] = {
    {"RenameRegex", {"rename: HD$::r"}, "One Pay Jazz  FM Sport news hd", "11211", 3, 2, ""},
    {"RenameIgnoreCaseOnKeys", {"rename: hd::i:0,4"}, "One Pay HD Jazz  FM Sport news",
     "11211", 3, 2, ""},
    {"RenameCapturesAndEscapedColon", {"rename:^(\\w+) (\\w+)$:\\2\\:\\1:r"},
     "HD:One HD:Pay Jazz  FM Sport hd:news", "11211", 3, 2, ""},
    {"RenameDollarCaptures", {"rename:^(\\w+) (\\w+)$:$2\\:$1:r"},
     "HD:One HD:Pay Jazz  FM Sport hd:news", "11211", 3, 2, ""},
    {"RenameTrimCollapseUpper", {"rename:::tcu"}, "ONE HD PAY HD JAZZ FM SPORT NEWS HD",
     "11211", 3, 2, ""},
    {"RenameInView", {"--find", "hd", "rename:$:+:r"}, "One HD+ Pay HD+ Jazz  FM Sport news hd+",
     "11211", 3, 2, ""},
    {"RenameRefusedRowKept", {"rename:Pay HD|Sport::r"}, "One HD Pay HD Jazz  FM Sport news hd",
     "11211", 3, 2, "program 1 \"Pay HD\" would get an empty name; name kept"},
    {"RenameTooLong", {"rename:Sport:01234567890123456789012345678901234567890"},
     "One HD Pay HD Jazz  FM Sport news hd", "11211", 3, 2, "needs 41 bytes"},
    {"SetTypeOnKeys", {"set:u8ProgType=radio:0,3"}, "One HD Pay HD Jazz  FM Sport news hd",
     "21221", 3, 2, ""},
    {"SetTypeOnTheView", {"view:3:1:65535", "set:u8ProgType=2"},
     "One HD Pay HD Jazz  FM Sport news hd", "11222", 3, 2, ""},
    {"KeepFreeToAir", {"--free", "keep-view"}, "One HD Jazz  FM news hd", "121", 3, 2, ""},
    {"KeepFreeToAirCleanUp", {"--free", "keep-view:clean"}, "One HD Jazz  FM news hd", "121",
     3, 2, ""},
    {"KeepSatelliteCleanUp", {"view:3:0:65535", "keep-view:clean"}, "One HD Pay HD Jazz  FM",
     "112", 2, 1, ""},
    {"DeleteFoundCleanUp", {"--find", "3840", "delete-view:clean"}, "One HD Pay HD Sport news hd",
     "1111", 2, 2, ""},
    {"DeleteNothingShown", {"--find", "zzz", "delete-view"}, "One HD Pay HD Jazz  FM Sport news hd",
     "11211", 3, 2, ""},
};

class BulkOps : public CliTest, public ::testing::WithParamInterface<BulkCase> {};

// The edit gives the expected list, and --dry-run prints exactly what diff says of it.
TEST_P(BulkOps, ChangeTheListAndDryRunShowsTheDiff)
{
    const BulkCase &c = GetParam();
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));

    std::vector<std::string> args = {"edit", path("in.bin"), path("out.bin")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = runCli(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // An empty warning demands an empty stderr, so an unexpected warning fails the case too.
    if (*c.warning)
        EXPECT_NE(r.err.find(c.warning), std::string::npos) << r.err;
    else
        EXPECT_EQ(r.err, "");
    const auto out = loadFile(path("out.bin"));
    EXPECT_EQ(programNames(*out), c.programs);
    EXPECT_EQ(types(*out), c.types);
    EXPECT_EQ(out->counts.iNumTp, c.tps);
    EXPECT_EQ(out->counts.iNumNet, c.sats);

    // The diff has to run while out.bin still exists; its output is the reference for the dry run
    // below.
    const RunResult diff = runCli({"diff", path("in.bin"), path("out.bin")});
    std::vector<std::string> dry = {"edit", path("in.bin"), "--dry-run"};
    dry.insert(dry.end(), c.args.begin(), c.args.end());
    // Removed so that the last check can tell whether the dry run itself created the file.
    std::filesystem::remove(path("out.bin"));
    const RunResult d = runCli(dry);
    ASSERT_EQ(d.exitCode, 0) << d.err;
    EXPECT_EQ(d.out, diff.out);
    // A dry run must give the same warnings as the real edit, such as a refused name.
    EXPECT_EQ(d.err, r.err);
    EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
}

// The label becomes the end of the test's name, so labels must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cli, BulkOps, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.label); });

struct BulkFailure
{
    const char *label;
    // View options such as --find may stand here too, ahead of the op they apply to.
    std::vector<std::string> ops;
    const char *message;
};

void PrintTo(const BulkFailure &c, std::ostream *os)
{
    *os << c.label;
}

// Each message opens with the op as it was typed, then the reason. InvalidRegex stops after "is
// not valid: ", leaving the wording of the regex library's own error open.
const BulkFailure kFailures[] = {
    {"InvalidRegex", {"rename:(HD::r"},
     "rename:(HD::r: the regular expression \"(HD\" is not valid: "},
    {"Backreference", {"rename:(HD) \\1:x:r"},
     "rename:(HD) \\1:x:r: the regular expression \"(HD) \\1\" is not valid: invalid escape "
     "sequence: \\1 (a pattern cannot refer back to a capture; the replace text can, as \\1)"},
    {"Lookahead", {"rename:HD(?=$):x:ri"},
     "rename:HD(?=$):x:ri: the regular expression \"HD(?=$)\" is not valid: invalid perl "
     "operator: (?= (lookahead is not supported)"},
    {"UnknownFlag", {"rename:a:b:rx:view"}, "rename:a:b:rx:view: unknown flag in 'rx'"},
    {"BadScope", {"rename:a:b:r:one"}, "rename:a:b:r:one: 'one' is no scope"},
    {"UnknownField", {"set:acName=x"}, "set:acName=x: set cannot set 'acName'"},
    {"TypeOther", {"set:u8ProgType=3"},
     "set:u8ProgType=3: a program is a TV (1) or a radio (2) program, not type 3"},
    {"PidPast16Bits", {"set:u16PmtPid=65536"},
     "set:u16PmtPid=65536: 65536 is out of range for u16PmtPid (0..65535)"},
    {"KeepNothingShown", {"--find", "zzz", "keep-view"},
     "keep-view: the list shows no program: keeping only what it shows would delete every "
     "program"},
    {"CleanMisspelt", {"keep-view:clena"}, "keep-view:clena: keep-view takes nothing or 'clean'"},
};

class BulkFailures : public CliTest, public ::testing::WithParamInterface<BulkFailure> {};

TEST_P(BulkFailures, SayWhyAndWriteNothing)
{
    const BulkFailure &c = GetParam();
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    std::vector<std::string> args = {"edit", path("in.bin"), path("out.bin")};
    args.insert(args.end(), c.ops.begin(), c.ops.end());
    const std::string line = expectFailure(args);
    // rfind with position 0 matches only at the start of the line, so this compares a prefix and
    // allows more text after it.
    EXPECT_EQ(line.rfind(std::string("qvt-cli: ") + c.message, 0), 0u) << line;
    EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
}

INSTANTIATE_TEST_SUITE_P(Cli, BulkFailures, ::testing::ValuesIn(kFailures),
                         [](const auto &info) { return std::string(info.param.label); });

// An invalid pattern is refused before the input is even read.
TEST_F(CliTest, InvalidRegexRefusedBeforeTheFileIsRead)
{
    // missing.bin is never created: had the input been opened first, the error would be about the
    // file and not about the pattern.
    const std::string line = expectFailure(
        {"edit", path("missing.bin"), path("out.bin"), "rename:[a-::r"});
    EXPECT_NE(line.find("is not valid"), std::string::npos) << line;
}

// A pattern that backtracking engines take hours over on a 40-character name (it doubles
// with every character) finishes, as an edit and as a dry run, with Ignore case too.
TEST_F(CliTest, PatternThatBacktracksFinishes)
{
    DbBuilder b;
    const int tp = b.tp(b.sat("Asia"), "A1", 3760);
    b.prog(tp, std::string(kProgNameSize, 'a'));
    // With "r" the capital letters do not match at all; with "ri" the run of 39 matches but the
    // final "b" keeps "$" from matching, which is the costly case. Either way this name stays,
    // while the first one becomes "X".
    b.prog(tp, std::string(kProgNameSize - 1, 'A') + "b");
    b.write(path("in.bin"));
    for (const char *flags : {"r", "ri"}) {
        const std::string op = std::string("rename:(a+)+$:X:") + flags;
        // The second round writes over the out.bin of the first.
        const RunResult r = runCli({"edit", path("in.bin"), path("out.bin"), op});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(programNames(*loadFile(path("out.bin"))),
                  "X " + std::string(kProgNameSize - 1, 'A') + "b");
        const RunResult d = runCli({"edit", path("in.bin"), "--dry-run", op});
        ASSERT_EQ(d.exitCode, 0) << d.err;
        EXPECT_NE(d.out.find("\"X\""), std::string::npos) << d.out;
    }
}

// The type limit: a change of type past the file's limit says how many fit.
TEST_F(CliTest, TypeChangePastTheLimitSaysHowManyFit)
{
    ASSERT_EQ(runCli({"demo", path("max.bin"), "--max"}).exitCode, 0);
    // Ops run from left to right: the delete leaves room for one radio program, then the set asks
    // for two (rows 0 and 1), so one is too many.
    const std::string line = expectFailure(
        {"edit", path("max.bin"), path("out.bin"), "prog-delete:7969", "set:u8ProgType=2:0,1"});
    EXPECT_NE(line.find("only 1 of the 2 programs fit as radio programs"), std::string::npos)
        << line;
}

TEST_F(CliTest, DumpFreeShowsOnlyFreeToAir)
{
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    const RunResult r = runCli({"dump", path("in.bin"), "--table", "prog", "--format", "csv",
                                "--free", "--find", "hd"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = parseCsv(r.out);
    // The header line plus two programs: "Pay HD" matches "hd" but has a CA system, and "Jazz  FM"
    // is free but does not match.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][1], "One HD");
    EXPECT_EQ(rows[2][1], "news hd");
}

} // namespace
