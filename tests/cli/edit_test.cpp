// qvt-cli edit: every op against hand-worked results on a small list and against the same
// commands run through the core in-process, byte for byte; refused and malformed ops
// leave the output file alone.

#include "cli_support.h"

#include "loader.h"
#include "operations.h"
#include "writer.h"

#include <cstring>
#include <functional>
#include <map>

using namespace clitest;

namespace {

// Three satellites; T0 and T1 on Alpha, T2 on Beta, T3 on Gamma. The programs are mixed
// across satellites, so a satellite move visibly sorts them:
//   row  0 1 2 3 4 5 6 7
//   name a b c d e f g h
//   tp   0 2 0 3 1 2 3 1     (c, f, h are radio)
void buildFixture(DbBuilder &b)
{
    // The builder hands back the row of what it adds, so the satellites are rows 0 to 2 and the
    // transponders indexes 0 to 3. The op strings and messages below spell these numbers out, so
    // adding or reordering records here changes what nearly every case refers to.
    const int alpha = b.sat("Alpha");
    const int beta = b.sat("Beta");
    const int gamma = b.sat("Gamma");
    const int t0 = b.tp(alpha, "T0", 11000);
    const int t1 = b.tp(alpha, "T1", 11100);
    const int t2 = b.tp(beta, "T2", 11200);
    const int t3 = b.tp(gamma, "T3", 11300);
    b.prog(t0, "a");
    b.prog(t2, "b");
    b.prog(t0, "c", kProgTypeRadio);
    b.prog(t3, "d");
    b.prog(t1, "e");
    b.prog(t2, "f", kProgTypeRadio);
    b.prog(t3, "g");
    b.prog(t1, "h", kProgTypeRadio);
}

// Joins the names in table order with single spaces, the form the expected strings use. strnlen
// stops at 17 bytes because a name may fill its field without a closing zero.
std::string satNames(const UserDb &db)
{
    std::string s;
    for (int i = 0; i < db.counts.iNumNet; ++i)
        s += (i ? " " : "") + std::string(db.sats[i].acName, strnlen(db.sats[i].acName, 17));
    return s;
}

// Lists transponders by place in the table, not by index, so a tp-move shows here even though the
// indexes stay with their records. The name field is one byte shorter than a satellite's, hence
// 16.
std::string tpNames(const UserDb &db)
{
    std::string s;
    for (int i = 0; i < db.counts.iNumTp; ++i)
        s += (i ? " " : "") + std::string(db.tps[i].acName, strnlen(db.tps[i].acName, 16));
    return s;
}

// Each program name with its transponder and satellite, keyed by name.
std::map<std::string, std::string> ownership(const UserDb &db)
{
    // Cuts the text from programOrder at spaces and files each item whole under the part before
    // its first colon. This works because the fixture's names are single letters, without spaces
    // and without duplicates; a repeated name would overwrite the earlier entry.
    std::map<std::string, std::string> m;
    std::string order = programOrder(db);
    std::size_t start = 0;
    while (start < order.size()) {
        std::size_t end = order.find(' ', start);
        if (end == std::string::npos)
            end = order.size();
        const std::string item = order.substr(start, end - start);
        m[item.substr(0, item.find(':'))] = item;
        start = end + 1;
    }
    return m;
}

using CoreEdit = std::function<void(UserDb &, EditState &)>;

// One edit with two independent expectations: names worked out by hand, and the core calls that
// must yield the same file. The three name strings show what went wrong in readable form, while
// the core run covers the bytes that no name shows.
struct EditCase
{
    const char *label;
    std::vector<std::string> ops;
    const char *programs;   // program names in table order afterwards
    const char *sats;       // satellite names afterwards
    const char *tps;        // transponder names afterwards
    CoreEdit core;          // the same commands through the core API
};

// Keys stay fixed while the selection is being deleted, and only then is each program's key set to
// its row again. Renumbering between two keys of one selection would make the later ones name
// other programs.
void keysDelete(UserDb &db, std::vector<uint32_t> keys)
{
    deleteSelectedPrograms(db, keys);
    renumberPrograms(db);
}

// The target is a row of the current view, counted from 1, where the first selected program stands
// afterwards. Moving keys 2,3 to row 5 turns a b c d e f g h into a b e f c d g h, with c in row
// 5. ASSERT_TRUE returns from this helper alone, so a refused move skips the renumbering but the
// calling lambda goes on.
void keysMove(UserDb &db, const EditState &es, std::vector<uint32_t> keys, uint32_t to)
{
    ASSERT_TRUE(moveSelectedPrograms(db, es, keys, to).ok());
    renumberPrograms(db);
}

// Mirrors the view op. Mask 1 shows TV, 2 radio and 3 both; a filter of kFilterAll, 65535 in the
// op text, leaves that filter off.
void setView(EditState &es, uint8_t mask, uint32_t sat, uint32_t tp)
{
    es.u8ProgTypeMask = mask;
    es.u32FilterSatId = sat;
    es.u32FilterTpId = tp;
}

// What the columns hold when an op leaves that table alone.
constexpr const char *kAllProgs = "a b c d e f g h";
constexpr const char *kAllSats = "Alpha Beta Gamma";
constexpr const char *kAllTps = "T0 T1 T2 T3";

// The exchange sort decides the expected order after a satellite move. For sat-move:0:2 the
// programs a to h get satellites 2 0 2 1 2 0 1 2. Swapping the first smallest one into each row
// exchanges a with b, a with f, c with d and c with g, which gives b f d g e a c h. A stable sort
// would give b f d g a c e h and fail the case.
const EditCase kEditCases[] = {
    {"NoOps", {}, kAllProgs, kAllSats, kAllTps, [](UserDb &, EditState &) {}},
    // Satellite order Beta Gamma Alpha; the programs are then selection-sorted by satellite
    // by exchange, which does not keep the order of equal satellites (a, c, e, h).
    {"SatMoveSortsPrograms", {"sat-move:0:2"}, "b f d g e a c h", "Beta Gamma Alpha", kAllTps,
     [](UserDb &db, EditState &) { moveSat(db, 0, 2); renumberPrograms(db); }},
    // Key 0 must name the program now in row 0 (b), not the one that was there (a).
    {"SatMoveRenumbersKeys", {"sat-move:0:2", "prog-delete:0"}, "f d g e a c h",
     "Beta Gamma Alpha", kAllTps,
     [](UserDb &db, EditState &) {
         // The move leaves b in row 0 and a in row 5. The renumbering has to come between the two
         // commands, or key 0 would still find a.
         moveSat(db, 0, 2);
         renumberPrograms(db);
         keysDelete(db, {0});
     }},
    {"SatDelete", {"sat-delete:1"}, "a c d e g h", "Alpha Gamma", "T0 T1 T3",
     [](UserDb &db, EditState &) { deleteSat(db, 1); renumberPrograms(db); }},
    // Left as they were, the keys would be 1 3 5 6 and key 0 would select nothing.
    {"SatDeleteRenumbersKeys", {"sat-delete:0", "prog-move:0:2"}, "d b f g", "Beta Gamma",
     "T2 T3",
     [](UserDb &db, EditState &es) {
         // Alpha takes T0 and T1 with it, and so a, c, e and h. The remaining b d f g become keys
         // 0 to 3, and moving key 0 to row 2 gives d b f g.
         deleteSat(db, 0);
         renumberPrograms(db);
         keysMove(db, es, {0}, 2);
     }},
    {"TpDeleteRenumbersKeys", {"tp-delete:2", "prog-delete:1"}, "a d e g h", kAllSats,
     "T0 T1 T3",
     [](UserDb &db, EditState &) {
         // Deleting T2 removes b and f, leaving a c d e g h. After the renumbering key 1 is c;
         // without it, key 1 would have belonged to the deleted b.
         deleteTp(db, 2);
         renumberPrograms(db);
         keysDelete(db, {1});
     }},
    {"TpMove", {"tp-move:3:0"}, kAllProgs, kAllSats, "T3 T0 T1 T2",
     [](UserDb &db, EditState &) { moveTp(db, 3, 0); }},
    // After the renumbering T3 carries index 0, so the delete takes T3 with d and g.
    {"TpRenumberThenDelete", {"tp-move:3:0", "tp-renumber", "tp-delete:0"}, "a b c e f h",
     kAllSats, "T0 T1 T2",
     [](UserDb &db, EditState &es) {
         // The move changes only the table order, so T3 keeps index 3 until renumberTps runs.
         // Skipping that step would make the delete take T0 with a and c instead.
         moveTp(db, 3, 0);
         renumberTps(db, es);
         deleteTp(db, 0);
         renumberPrograms(db);
     }},
    {"ProgDeleteInSelectionOrder", {"prog-delete:7,0,3"}, "b c e f g", kAllSats, kAllTps,
     [](UserDb &db, EditState &) { keysDelete(db, {7, 0, 3}); }},
    {"ProgDeleteEmptySelection", {"prog-delete:"}, kAllProgs, kAllSats, kAllTps,
     [](UserDb &db, EditState &) { keysDelete(db, {}); }},
    // Unknown keys are skipped; a key is not renumbered mid-command, so a repeat finds
    // nothing more.
    {"ProgDeleteSkipsUnknownKeys", {"prog-delete:99,2,2,4294967295"}, "a b d e f g h", kAllSats,
     kAllTps, [](UserDb &db, EditState &) { keysDelete(db, {99, 2, 2, 4294967295u}); }},
    {"ProgMoveBlockInSelectionOrder", {"prog-move:6,1:1"}, "g b a c d e f h", kAllSats, kAllTps,
     [](UserDb &db, EditState &es) { keysMove(db, es, {6, 1}, 1); }},
    {"ProgMoveBlockDown", {"prog-move:2,3:5"}, "a b e f c d g h", kAllSats, kAllTps,
     [](UserDb &db, EditState &es) { keysMove(db, es, {2, 3}, 5); }},
    {"ProgMoveBlockToItsOwnPlace", {"prog-move:3,1:3"}, "a c d b e f g h", kAllSats, kAllTps,
     [](UserDb &db, EditState &es) { keysMove(db, es, {3, 1}, 3); }},
    {"ProgMoveEmptySelection", {"prog-move::5"}, kAllProgs, kAllSats, kAllTps,
     [](UserDb &db, EditState &es) { keysMove(db, es, {}, 5); }},
    {"ProgMoveInTvView", {"view:1:65535:65535", "prog-move:4:1"}, "e a b c d f g h", kAllSats,
     kAllTps,
     [](UserDb &db, EditState &es) {
         // The TV view lists a b d e g. Row 1 is the place of a, so e goes in front of a in the
         // whole table too.
         setView(es, 1, kFilterAll, kFilterAll);
         keysMove(db, es, {4}, 1);
     }},
    {"ProgMoveInRadioView", {"view:2:65535:65535", "prog-move:7,2:1"}, "a b d e h c f g",
     kAllSats, kAllTps,
     [](UserDb &db, EditState &es) {
         // The radio view lists c f h, and the block h c must come first in it. In the whole table
         // it lands directly before f, the first radio program not selected, so a b d e stay ahead
         // of it.
         setView(es, 2, kFilterAll, kFilterAll);
         keysMove(db, es, {7, 2}, 1);
     }},
    {"ProgMoveInTransponderView", {"view:3:65535:3", "prog-move:6:1"}, "a b c g d e f h",
     kAllSats, kAllTps,
     [](UserDb &db, EditState &es) {
         // Only d and g are on T3, so row 1 of this view is row 4 of the table.
         setView(es, 3, kFilterAll, 3);
         keysMove(db, es, {6}, 1);
     }},
    {"ProgMoveToEndOfSatelliteView", {"view:3:0:65535", "prog-move:0:4"}, "b c d e f g h a",
     kAllSats, kAllTps,
     [](UserDb &db, EditState &es) {
         // Alpha's view lists a c e h. Row 4 is its last, so a goes behind h, which is also the
         // end of the table here.
         setView(es, 3, 0, kFilterAll);
         keysMove(db, es, {0}, 4);
     }},
    // Move a to the end (b..h a), delete b, then put Gamma first (Gamma Alpha Beta) and
    // selection-sort the programs by their new satellite indexes.
    {"OpsChainInOrder", {"prog-move:0:8", "prog-delete:0", "sat-move:2:0"}, "d g e c h a f",
     "Gamma Alpha Beta", "T0 T1 T2 T3",
     [](UserDb &db, EditState &es) {
         // After the delete the order is c d e f g h a, with new satellites 0 for Gamma, 1 for
         // Alpha and 2 for Beta. The sort swaps c with d, c with g, f with c, f with h and f with
         // a, giving d g e c h a f. Every call depends on the rows the one before it left.
         keysMove(db, es, {0}, 8);
         keysDelete(db, {0});
         moveSat(db, 2, 0);
         renumberPrograms(db);
     }},
};

std::string joined(const std::vector<std::string> &ops)
{
    std::string s;
    for (const std::string &op : ops)
        s += (s.empty() ? "" : " ") + op;
    return s;
}

// GoogleTest finds this overload through the type's namespace and prints the command line for a
// failed case instead of the raw bytes of the struct.
void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << "edit IN OUT " << joined(c.ops);
}

class EditOps : public CliTest, public ::testing::WithParamInterface<EditCase> {};

// The hand results and the core comparison guard each other: a mistake shared by the tool and the
// core would pass the byte check, and a wrong field that is no name would pass the name checks.
TEST_P(EditOps, MatchesHandResultAndCoreBytes)
{
    const EditCase &c = GetParam();
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    // Taken from the builder's records before any op runs, so the later comparison does not depend
    // on the tool.
    const auto before = ownership(b.db());

    std::vector<std::string> args = {"edit", path("in.bin"), path("out.bin")};
    args.insert(args.end(), c.ops.begin(), c.ops.end());
    const RunResult r = runCli(args);
    // Stops here on failure, since the checks below load the output file.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    const auto out = loadFile(path("out.bin"));
    EXPECT_EQ(programNames(*out), c.programs);
    EXPECT_EQ(satNames(*out), c.sats);
    EXPECT_EQ(tpNames(*out), c.tps);
    // Whatever moved, every program still belongs to its transponder and satellite.
    for (const auto &[name, owner] : ownership(*out))
        EXPECT_EQ(owner, before.at(name));

    // Starts again from the input file rather than from the builder's records, so both sides begin
    // with the same loaded bytes.
    auto db = loadFile(path("in.bin"));
    // Cases that never call setView rely on a fresh state showing all eight programs.
    EditState es;
    c.core(*db, es);
    ASSERT_EQ(writeDbFile(*db, es, path("expected.bin")), 0);
    // EXPECT_TRUE on the comparison keeps the contents of two binary files out of the failure
    // text, which EXPECT_EQ would print.
    EXPECT_TRUE(readFile(path("out.bin")) == readFile(path("expected.bin")))
        << "qvt-cli edit and the core disagree on the bytes";
}

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cli, EditOps, ::testing::ValuesIn(kEditCases),
                         [](const auto &info) { return std::string(info.param.label); });

// Large selections on the largest list, through the same paths as a user's 2000-row
// selection in the editor.
TEST_F(CliTest, EditOnFullListMatchesCore)
{
    ASSERT_EQ(runCli({"demo", path("max.bin"), "--max"}).exitCode, 0);
    std::string moveKeys;
    std::vector<uint32_t> move;
    // The size limit ends this loop: 2000 keys from 7900 down in steps of 3 reach 1903. Counting
    // down makes the selection order the reverse of the table order, so the block must arrive
    // reversed.
    for (uint32_t k = 7900; k >= 1000 && move.size() < 2000; k -= 3) {
        move.push_back(k);
        moveKeys += (moveKeys.empty() ? "" : ",") + std::to_string(k);
    }
    std::string deleteKeys;
    std::vector<uint32_t> del;
    // Gives 1400 keys, 0 to 6995. They name rows as they stand after the big move, not those of
    // the original list.
    for (uint32_t k = 0; k < 7000; k += 5) {
        del.push_back(k);
        deleteKeys += (deleteKeys.empty() ? "" : ",") + std::to_string(k);
    }

    // Deleting index 5 leaves a gap and shifts no other index, so 10 and 2000 in the last op still
    // name the same transponders.
    const RunResult r = runCli({"edit", path("max.bin"), path("out.bin"), "sat-move:99:0",
                                "tp-delete:5", "prog-move:" + moveKeys + ":100",
                                "prog-delete:" + deleteKeys, "tp-move:10:2000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    auto db = loadFile(path("max.bin"));
    EditState es;
    // The calls must follow the order of the ops above, with a renumbering after each one that
    // moves or removes programs. The closing moveTp touches no program row and needs none.
    moveSat(*db, 99, 0);
    renumberPrograms(*db);
    deleteTp(*db, 5);
    renumberPrograms(*db);
    ASSERT_TRUE(moveSelectedPrograms(*db, es, move, 100).ok());
    renumberPrograms(*db);
    deleteSelectedPrograms(*db, del);
    renumberPrograms(*db);
    moveTp(*db, 10, 2000);
    ASSERT_EQ(writeDbFile(*db, es, path("expected.bin")), 0);
    EXPECT_TRUE(readFile(path("out.bin")) == readFile(path("expected.bin")));
}

struct FailCase
{
    const char *label;
    std::vector<std::string> ops;
    const char *message;    // the whole line after "qvt-cli: "
};

// The first cases are refused while the ops are read, those from SatMoveFromMissingRow on by the
// commands themselves. Messages repeat the op as typed, so an op ending in a colon shows two. A
// block of 2 in a view of 8 rows can start no later than row 7, and index 65536 must be reported
// as it is, not cut to 16 bits and taken for 0.
const FailCase kFailCases[] = {
    {"UnknownOp", {"frob:1"}, "frob:1: unknown op 'frob' (ops: sat-move, sat-delete, "
                              "tp-delete, tp-move, tp-renumber, view, prog-delete, prog-move, "
                              "sat-add, sat-edit, tp-add, tp-edit, prog-add, prog-edit, sort, dedupe, "
                              "rename, set, keep-view, delete-view, "
                              "tp-import, tp-refresh, apply-order, prog-import, copy-from, carry-over)"},
    {"TooFewFields", {"sat-move:1"}, "sat-move:1: sat-move takes 2 fields (sat-move:F:T), got 1"},
    {"TooManyFields", {"sat-move:1:2:3"},
     "sat-move:1:2:3: sat-move takes 2 fields (sat-move:F:T), got 3"},
    {"FieldOnFieldlessOp", {"tp-renumber:"},
     "tp-renumber:: tp-renumber takes 0 fields (tp-renumber), got 1"},
    {"Letters", {"sat-delete:x"}, "sat-delete:x: 'x' is not a decimal number (field R)"},
    {"Sign", {"sat-delete:-1"}, "sat-delete:-1: '-1' is not a decimal number (field R)"},
    {"PlusSign", {"sat-delete:+1"}, "sat-delete:+1: '+1' is not a decimal number (field R)"},
    {"Space", {"sat-delete: 1"}, "sat-delete: 1: ' 1' is not a decimal number (field R)"},
    {"HexPrefix", {"sat-delete:0x1"}, "sat-delete:0x1: '0x1' is not a decimal number (field R)"},
    {"EmptyNumber", {"sat-delete:"}, "sat-delete:: '' is not a decimal number (field R)"},
    {"Above32Bits", {"sat-delete:4294967296"},
     "sat-delete:4294967296: 4294967296 is out of range for R (0..4294967295)"},
    {"MaskAbove255", {"view:256:0:0"}, "view:256:0:0: 256 is out of range for M (0..255)"},
    {"FilterAbove65535", {"view:3:65536:0"},
     "view:3:65536:0: 65536 is out of range for S (0..65535)"},
    {"EmptyKey", {"prog-delete:1,,2"}, "prog-delete:1,,2: '' is not a decimal number (field K)"},
    {"TrailingComma", {"prog-delete:1,"}, "prog-delete:1,: '' is not a decimal number (field K)"},
    {"MoveWithoutTarget", {"prog-move:1:"},
     "prog-move:1:: '' is not a decimal number (field N)"},
    // A malformed op late in the list is found before anything is applied.
    {"MalformedAfterValid", {"sat-move:0:1", "view:1:2"},
     "view:1:2: view takes 3 fields (view:M:S:T), got 2"},
    {"SatMoveFromMissingRow", {"sat-move:3:0"},
     "sat-move:3:0: satellite row 3 does not exist (there are 3 satellites)"},
    {"SatMoveToMissingRow", {"sat-move:0:3"},
     "sat-move:0:3: satellite row 3 does not exist (there are 3 satellites)"},
    {"SatDeleteMissingRow", {"sat-delete:3"},
     "sat-delete:3: satellite row 3 does not exist (there are 3 satellites)"},
    {"TpDeleteMissing", {"tp-delete:4"}, "tp-delete:4: no transponder has index 4"},
    {"TpDeleteBeyond16Bits", {"tp-delete:65536"},
     "tp-delete:65536: no transponder has index 65536"},
    // Indexes keep their gap until a renumbering, so the second delete finds nothing.
    {"TpDeleteTwice", {"tp-delete:2", "tp-delete:2"}, "tp-delete:2: no transponder has index 2"},
    {"TpMoveMissingTarget", {"tp-move:0:9"}, "tp-move:0:9: no transponder has index 9"},
    {"TpMoveMissingSource", {"tp-move:9:0"}, "tp-move:9:0: no transponder has index 9"},
    {"ProgMoveToRowZero", {"prog-move:2:0"},
     "prog-move:2:0: the selected program fits from row 1 to row 8 of the current view "
     "(8 rows)"},
    {"ProgMoveBlockPastEnd", {"prog-move:2,3:8"},
     "prog-move:2,3:8: the 2 selected programs fit from row 1 to row 7 of the current view "
     "(8 rows)"},
    {"ProgMoveOutsideView", {"view:1:65535:65535", "prog-move:0,2:1"},
     "prog-move:0,2:1: selected program 2 is not in the current view (5 rows)"},
};

void PrintTo(const FailCase &c, std::ostream *os)
{
    *os << "edit IN OUT " << joined(c.ops);
}

class EditFailures : public CliTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(EditFailures, ReportOpAndWriteNothing)
{
    const FailCase &c = GetParam();
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));

    std::vector<std::string> args = {"edit", path("in.bin"), path("new.bin")};
    args.insert(args.end(), c.ops.begin(), c.ops.end());
    // The whole line is compared, so a new op or a reworded message has to be changed in the table
    // as well.
    EXPECT_EQ(expectFailure(args), std::string("qvt-cli: ") + c.message);
    EXPECT_FALSE(std::filesystem::exists(path("new.bin")));
}

INSTANTIATE_TEST_SUITE_P(Cli, EditFailures, ::testing::ValuesIn(kFailCases),
                         [](const auto &info) { return std::string(info.param.label); });

// A failure after earlier ops succeeded, or while reading the ops, leaves an existing
// output and an input edited in place byte for byte as they were.
TEST_F(CliTest, EditFailureKeepsExistingFiles)
{
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    const std::string in = readFile(path("in.bin"));
    writeFile(path("old.bin"), "previous contents");

    // The second target is the input itself, where writing too early would destroy the user's only
    // copy.
    for (const std::string &target : {path("old.bin"), path("in.bin")}) {
        // The delete and the move both succeed on this fixture; only then does index 9 turn out to
        // be missing.
        expectFailure({"edit", path("in.bin"), target, "prog-delete:0", "sat-move:0:1",
                       "tp-delete:9"});
        // Here sat-move lacks its second field, so the list of ops is refused while being read.
        expectFailure({"edit", path("in.bin"), target, "prog-delete:0", "sat-move:0"});
    }
    EXPECT_EQ(readFile(path("old.bin")), "previous contents");
    EXPECT_EQ(readFile(path("in.bin")), in);
}

TEST_F(CliTest, EditRefusesUnloadableInputAndUnwritableOutput)
{
    // Ten bytes are too few for a channel list. No op is given, which is allowed, so the failure
    // can only come from loading.
    writeFile(path("short.bin"), std::string(10, '\0'));
    writeFile(path("out.bin"), "keep");
    const std::string line = expectFailure({"edit", path("short.bin"), path("out.bin")});
    // rfind with position 0 tests for a prefix; the loader's own reason after it is left open.
    EXPECT_EQ(line.rfind("qvt-cli: cannot load " + path("short.bin") + ": ", 0), 0u) << line;
    EXPECT_EQ(readFile(path("out.bin")), "keep");

    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    const std::string target = path("no-such-folder") + "/out.bin";
    const std::string line2 = expectFailure({"edit", path("in.bin"), target});
    EXPECT_EQ(line2.rfind("qvt-cli: cannot write " + target, 0), 0u) << line2;
    // A missing folder is an error and is not created along the way.
    EXPECT_FALSE(std::filesystem::exists(path("no-such-folder")));

    EXPECT_NE(expectFailure({"edit", path("in.bin")}).find("missing argument"), std::string::npos);
}

TEST_F(CliTest, EditInPlaceReplacesTheInput)
{
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    // With one path for both, the input must be read completely before it is replaced.
    ASSERT_EQ(runCli({"edit", path("in.bin"), path("in.bin"), "prog-delete:0"}).exitCode, 0);
    EXPECT_EQ(programNames(*loadFile(path("in.bin"))), "b c d e f g h");
}

} // namespace
