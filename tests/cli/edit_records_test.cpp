// qvt-cli edit's add and edit ops: each against the same edit made in-process through the
// core commands the editor calls, with the fields set by hand, byte for byte;
// the escapes, names in GBK, and every way a FIELD=VALUE or the command can be refused.

#include "cli_support.h"

#include "commands.h"
#include "loader.h"
#include "queries.h"
#include "record_edit.h"
#include "writer.h"

#include <cstring>
#include <functional>
#include <map>
#include <sstream>

using namespace clitest;

namespace {

// GBK bytes of the names the tests type in UTF-8.
const std::string kZhongWen = "\xd6\xd0\xce\xc4";  // 中文
const std::string kXinWen = "\xd0\xc2\xce\xc5";    // 新闻
const std::string kOneToEight =                    // 一二三四五六七八
    "\xd2\xbb\xb6\xfe\xc8\xfd\xcb\xc4\xce\xe5\xc1\xf9\xc6\xdf\xb0\xcb";

// Satellites Alpha (Ku band), Beta and Gamma; transponders T0 T1 on Alpha, T2 on Beta, T3
// on Gamma; programs a b C d (C radio) on T0 T2 T0 T3. Beta is a C-band satellite with
// reserved bits set and bytes after the end of its name, and T2 carries reserved bytes:
// the dialogs keep or drop those, and the ops must do the same.
void buildFixture(DbBuilder &b)
{
    const int alpha = b.sat("Alpha");
    const int beta = b.sat("Beta");
    const int gamma = b.sat("Gamma");
    SatRecord &s = b.db().sats[beta];
    s.setLnbType(0);
    s.setTone22K(1);
    s.u8Byte1 |= 0x03;
    s.au8Reserved21[1] = 0x5a;
    s.acName[6] = 'x';
    const int t0 = b.tp(alpha, "T0", 11000);
    b.tp(alpha, "T1", 11100);
    const int t2 = b.tp(beta, "T2", 11200);
    const int t3 = b.tp(gamma, "T3", 11300);
    b.db().tps[t2].u8Reserved26 = 0x11;
    b.db().tps[t2].au8Reserved32[3] = 0x22;
    b.prog(t0, "a");
    b.prog(t2, "b");
    b.prog(t0, "C", kProgTypeRadio);
    b.prog(t3, "d");
    b.db().progs[3].au8Reserved88[0] = 0x33;
}

template<std::size_t N>
void setName(char (&field)[N], const std::string &bytes)
{
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(N, bytes.size()));
}

// What OK adds to the fields the cases set by hand: the core's record-edit rule, whose
// bytes the core's own tests check. These cases check what qvt-cli adds to it: reading
// the FIELD=VALUE text (names, escapes, list entries by name) and running the ops in turn.
SatRecord satOk(const SatRecord &r)
{
    return recedit::satAfterEdit(r, {});
}

TpRecord tpOk(const TpRecord &shown)
{
    return recedit::tpAfterEdit(shown, {});
}

ProgRecord progOk(const ProgRecord &r)
{
    return recedit::progAfterEdit(r, {});
}

// A new program as the dialog starts it without a current program.
ProgRecord newProg(uint16_t tpIndex)
{
    ProgRecord p{};
    p.u8Valid = 1;
    p.u8ProgType = kProgTypeTv;
    p.u16TpIndex = tpIndex;
    return p;
}

using CoreEdit = std::function<void(UserDb &, EditState &)>;

void ok(const cmd::Result &r)
{
    ASSERT_TRUE(r.ok()) << r.verdict.why;
}

struct RecordCase
{
    const char *label;
    std::vector<std::string> ops;
    CoreEdit core;  // the same edit, as the editor makes it
};

void PrintTo(const RecordCase &c, std::ostream *os)
{
    for (const std::string &op : c.ops)
        *os << op << ' ';
}

const RecordCase kRecordCases[] = {
    // The new satellite is Ku band, so OK turns its tone to AUTO.
    {"SatAddDefaults", {"sat-add"},
     [](UserDb &db, EditState &es) { ok(cmd::addSat(db, es, satOk(defaultSatRecord()))); }},
    {"SatAddFields",
     {"sat-add:acName=Astra 中文:u32Longitude=-192:u8LnbType=LNB_TYPE_CBAND:u8Tone22K=1"
      ":u8WestEast=West:u8Diseqc11Port=15:u8MotorMode=2:u8MotorPos=7:u16LnbLowFreq=5150"},
     [](UserDb &db, EditState &es) {
         SatRecord s = defaultSatRecord();
         setName(s.acName, "Astra " + kZhongWen);
         s.u32Longitude = 0xffffff40u;
         s.setLnbType(0);
         s.setTone22K(1);
         s.setWestEast(1);
         s.setDiseqc11Port(15);
         s.setMotorMode(2);
         s.u8MotorPos = 7;
         s.u16LnbLowFreq = 5150;
         ok(cmd::addSat(db, es, satOk(s)));
     }},
    // Reserved bits stay; the bytes after the name's end do not.
    {"SatEditKeepsWhatTheDialogKeeps", {"sat-edit:1:u16LnbHighFreq=5750:u8DiseqcMode=2"},
     [](UserDb &db, EditState &es) {
         SatRecord s = db.sats[1];
         s.u16LnbHighFreq = 5750;
         s.setDiseqcMode(2);
         ok(cmd::editSat(db, es, 1, satOk(s)));
     }},
    {"SatEditToKuBandTakesAutoTone", {"sat-edit:1:u8LnbType=1"},
     [](UserDb &db, EditState &es) {
         SatRecord s = db.sats[1];
         s.setLnbType(1);
         ok(cmd::editSat(db, es, 1, satOk(s)));
     }},
    {"TpAddWithNextIndex", {"tp-add:1:u16Freq=12000:u16SymbolRate=30000:u8Pol=Horizontal"},
     [](UserDb &db, EditState &es) {
         TpRecord t = defaultTpRecord();
         t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, es));
         t.u16SatIndex = 1;
         t.u16Freq = 12000;
         t.u16SymbolRate = 30000;
         t.u8Pol = 1;
         ok(cmd::addTp(db, es, tpOk(t)));
     }},
    // The deleted transponder's index is not given again in the same session.
    {"TpAddAfterDelete", {"tp-delete:3", "tp-add:2:acName=New", "prog-add:4"},
     [](UserDb &db, EditState &es) {
         ok(cmd::deleteTransponder(db, es, 3));
         TpRecord t = defaultTpRecord();
         setName(t.acName, "New");
         t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, es));
         ASSERT_EQ(t.u16TpIndex, 4);
         t.u16SatIndex = 2;
         ok(cmd::addTp(db, es, tpOk(t)));
         ok(cmd::addProgram(db, es, progOk(newProg(4))));
     }},
    // Its programs follow it to Gamma; its reserved bytes are dropped by the dialog.
    {"TpEditMovesToOtherSatellite", {"tp-edit:2:u16SatIndex=2:acName=Moved:u8Fec=3"},
     [](UserDb &db, EditState &es) {
         TpRecord t = db.tps[2];
         t.u16SatIndex = 2;
         setName(t.acName, "Moved");
         t.u8Fec = 3;
         ok(cmd::editTp(db, es, 2, tpOk(t)));
     }},
    {"TpEditNothingDropsReservedBytes", {"tp-edit:2"},
     [](UserDb &db, EditState &es) { ok(cmd::editTp(db, es, 2, tpOk(db.tps[2]))); }},
    {"ProgAddOnTransponder", {"prog-add:3:acName=新闻:u16ServiceId=101:u16VideoPid=8191"},
     [](UserDb &db, EditState &es) {
         ProgRecord p = newProg(3);
         setName(p.acName, kXinWen);
         p.u16ServiceId = 101;
         p.u16VideoPid = 8191;
         ok(cmd::addProgram(db, es, progOk(p)));
     }},
    {"ProgAddRadio", {"prog-add:0:u8ProgType=2:acName=R"},
     [](UserDb &db, EditState &es) {
         ProgRecord p = newProg(0);
         p.u8ProgType = kProgTypeRadio;
         setName(p.acName, "R");
         ok(cmd::addProgram(db, es, progOk(p)));
     }},
    // Radio on Gamma's transponder: the counts, the satellite and the edited service type
    // follow, the reserved bytes stay.
    {"ProgEditTypeAndTransponder",
     {"prog-edit:0:u8ProgType=PROGTYPE_RADIO:u16TpIndex=3:u32ServiceType=-1"},
     [](UserDb &db, EditState &es) {
         ProgRecord p = db.progs[0];
         p.u8ProgType = kProgTypeRadio;
         p.u16TpIndex = 3;
         p.u32ServiceType = 0xffffffffu;
         ok(cmd::editProgram(db, es, 0, progOk(p)));
     }},
    {"ProgEditNothingMarksTheServiceType", {"prog-edit:3"},
     [](UserDb &db, EditState &es) { ok(cmd::editProgram(db, es, 3, progOk(db.progs[3]))); }},
    {"EscapedColonAndBackslash", {"tp-edit:0:acName=a\\:b\\\\c:u16NetId=9"},
     [](UserDb &db, EditState &es) {
         TpRecord t = db.tps[0];
         setName(t.acName, "a:b\\c");
         t.u16NetId = 9;
         ok(cmd::editTp(db, es, 0, tpOk(t)));
     }},
    // 17 bytes hold eight two-byte characters, not eight and a half; the euro sign is one
    // byte above 0x7f and must not throw the count off.
    {"NameCutAtCharacterBoundary",
     {"sat-edit:0:acName=一二三四五六七八九", "sat-edit:2:acName=a€一二三四五六七八"},
     [](UserDb &db, EditState &es) {
         SatRecord s = db.sats[0];
         setName(s.acName, kOneToEight);
         ok(cmd::editSat(db, es, 0, satOk(s)));
         s = db.sats[2];
         setName(s.acName, "a\x80" + kOneToEight.substr(0, 14));
         ok(cmd::editSat(db, es, 2, satOk(s)));
     }},
    {"NameFillsTheFieldWithoutZero", {"prog-add:1:acName=" + std::string(45, 'x')},
     [](UserDb &db, EditState &es) {
         ProgRecord p = newProg(1);
         std::memset(p.acName, 'x', sizeof p.acName);
         ok(cmd::addProgram(db, es, progOk(p)));
     }},
    // A move onto its own place changes nothing, as before these ops existed.
    {"MovesOntoTheirOwnPlace", {"sat-move:1:1", "tp-move:2:2"},
     [](UserDb &, EditState &) {}},
    // The view follows the edits as the editor's list does: the filter on Gamma follows it
    // to row 1, so d is the one program of the view.
    {"ViewFollowsSatelliteDelete", {"view:3:2:65535", "sat-delete:1", "prog-move:2:1"},
     [](UserDb &db, EditState &es) {
         es.u32FilterSatId = 2;
         ok(cmd::deleteSatellite(db, es, 1));
         ASSERT_EQ(es.u32FilterSatId, 1u);
         const std::vector<uint32_t> keys = {2};
         ok(cmd::movePrograms(db, es, keys, 1));
     }},
    {"NewOpsChainWithOldOnes",
     {"sat-add:acName=Delta", "tp-add:3:u16Freq=12500", "prog-add:4:acName=x", "sat-move:3:0",
      "prog-move:4:1", "prog-edit:0:acName=y"},
     [](UserDb &db, EditState &es) {
         SatRecord s = defaultSatRecord();
         setName(s.acName, "Delta");
         ok(cmd::addSat(db, es, satOk(s)));
         TpRecord t = defaultTpRecord();
         t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, es));
         t.u16SatIndex = 3;
         t.u16Freq = 12500;
         ok(cmd::addTp(db, es, tpOk(t)));
         ProgRecord p = newProg(4);
         setName(p.acName, "x");
         ok(cmd::addProgram(db, es, progOk(p)));
         ok(cmd::moveSatellite(db, es, 3, 0));
         const std::vector<uint32_t> keys = {4};
         ok(cmd::movePrograms(db, es, keys, 1));
         p = db.progs[0];
         setName(p.acName, "y");
         ok(cmd::editProgram(db, es, 0, progOk(p)));
     }},
};

class EditRecords : public CliTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(EditRecords, MatchTheEditorsCommandsByteForByte)
{
    const RecordCase &c = GetParam();
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));

    std::vector<std::string> args = {"edit", path("in.bin"), path("out.bin")};
    args.insert(args.end(), c.ops.begin(), c.ops.end());
    const RunResult r = runCli(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    auto db = loadFile(path("in.bin"));
    EditState es;
    es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
    ASSERT_NO_FATAL_FAILURE(c.core(*db, es));
    ASSERT_EQ(writeDbFile(*db, es, path("expected.bin")), 0);
    EXPECT_TRUE(readFile(path("out.bin")) == readFile(path("expected.bin")))
        << "qvt-cli edit and the editor's commands disagree on the bytes";
}

INSTANTIATE_TEST_SUITE_P(Cli, EditRecords, ::testing::ValuesIn(kRecordCases),
                         [](const auto &info) { return std::string(info.param.label); });

struct FailCase
{
    const char *label;
    std::string op;
    std::string message;    // the whole line after "qvt-cli: OP: "
};

void PrintTo(const FailCase &c, std::ostream *os)
{
    *os << c.op;
}

const FailCase kFailCases[] = {
    // Read before the file is touched.
    {"UnknownField", "tp-add:0:u16Frequency=1",
     "unknown transponder field 'u16Frequency' (fields: acName, u16SatIndex, u16Freq, "
     "u16SymbolRate, u8Pol, u8Fec, u16EmmPid, u16NetId)"},
    {"FieldOfAnotherRecord", "sat-edit:0:u8Pol=1",
     "unknown satellite field 'u8Pol' (fields: acName, u32Longitude, u8WestEast, u8MotorMode, "
     "u8MotorPos, u8LnbType, u8Tone22K, u8LnbPower, u16LnbLowFreq, u16LnbHighFreq, "
     "u8DiseqcMode, u8Diseqc10Port, u8Diseqc11Port)"},
    {"ValidMark", "sat-add:u8Valid=0",
     "field u8Valid cannot be set: the editor marks every record it stores as valid"},
    {"ProgramKey", "prog-edit:0:u16ProgIndex=3",
     "field u16ProgIndex cannot be set: a program's key is its row"},
    {"ReservedBytes", "prog-edit:0:au8Reserved58=00", "field au8Reserved58 cannot be set: "
                                                      "reserved bits are kept as they are"},
    {"TwelveVolt", "sat-edit:0:u8Volt12=1",
     "field u8Volt12 cannot be set: the editor does not offer the 12 V output"},
    {"NotANumber", "tp-edit:0:u16Freq=12k", "'12k' is not a decimal number (field u16Freq)"},
    {"EmptyNumber", "tp-edit:0:u8Fec=", "'' is not a decimal number (field u8Fec)"},
    {"PastTheFieldWidth", "tp-edit:0:u16Freq=65536",
     "65536 is out of range for u16Freq (0..65535)"},
    {"NegativeInANarrowField", "tp-edit:0:u16Freq=-1",
     "-1 is out of range for u16Freq (0..65535)"},
    {"PastThirtyTwoBits", "sat-edit:0:u32Longitude=4294967296",
     "4294967296 is out of range for u32Longitude (-2147483648..4294967295)"},
    {"BelowThirtyTwoBits", "prog-edit:0:u32ServiceType=-2147483649",
     "-2147483649 is out of range for u32ServiceType (-2147483648..4294967295)"},
    {"NoSuchListEntry", "tp-edit:0:u8Pol=Diagonal",
     "'Diagonal' is not a value of u8Pol (0 Vertical, 1 Horizontal, 2 LeftCircular, "
     "3 RightCircular)"},
    {"ListValueOutOfRange", "sat-add:u8Diseqc10Port=4",
     "'4' is not a value of u8Diseqc10Port (0 DisEqc_A, 1 DisEqc_B, 2 DisEqc_C, 3 DisEqc_D)"},
    {"ProgramOfOtherType", "prog-add:0:u8ProgType=PROGTYPE_ALL",
     "'PROGTYPE_ALL' is not a value of u8ProgType (1 PROGTYPE_TV, 2 PROGTYPE_RADIO)"},
    {"NameWithoutGbkCode", "sat-add:acName=TV \xf0\x9f\x98\x80",
     "acName: GBK has no code for '\xf0\x9f\x98\x80' (U+1F600)"},
    {"NameNotUtf8", "sat-add:acName=\xd6\xd0", "acName is not UTF-8 text"},
    {"NoEquals", "sat-add:acName", "'acName' is not FIELD=VALUE"},
    {"EmptySetting", "sat-add:", "'' is not FIELD=VALUE"},
    {"FieldTwice", "tp-edit:0:u16Freq=1:u16Freq=2", "field u16Freq is given twice"},
    {"LoneBackslash", "sat-add:acName=a\\b",
     "a '\\' in a value must be followed by ':' or '\\' (write \\: or \\\\)"},
    {"MissingRow", "sat-edit", "sat-edit takes R first (sat-edit:R[:FIELD=VALUE...])"},
    {"RowNotANumber", "prog-edit:acName=x", "'acName=x' is not a decimal number (field K)"},
    // Refused by the command, as the editor refuses it.
    {"SatEditMissingRow", "sat-edit:3", "satellite row 3 does not exist (there are 3 satellites)"},
    {"SatEditHugeRow", "sat-edit:4294967295",
     "satellite row 4294967295 does not exist (there are 3 satellites)"},
    {"TpAddMissingSat", "tp-add:3", "satellite row 3 does not exist (there are 3 satellites)"},
    {"TpAddDuplicate", "tp-add:0:u16Freq=11000:u16SymbolRate=27500:u8Pol=1",
     "the satellite already has this transponder (11000 MHz, 27500 kS/s, Horizontal) as index 0"
     ". Change the frequency, symbol rate or polarization"},
    {"TpEditOntoAnother", "tp-edit:1:u16Freq=11000",
     "the satellite already has this transponder (11000 MHz, 27500 kS/s, Horizontal) as index 0"
     ". Change the frequency, symbol rate or polarization"},
    {"TpEditMissing", "tp-edit:4", "no transponder has index 4"},
    {"TpEditToMissingSat", "tp-edit:0:u16SatIndex=3",
     "the transponder names satellite row 3, which does not exist"},
    {"SatEditKuBandWithTone", "sat-edit:1:u8LnbType=1:u8Tone22K=0",
     "u8Tone22K of an LNB of type 1 (LNB_TYPE_KUBAND) is always 2 (TONE22K_AUTO)"},
    {"ProgAddMissingTp", "prog-add:65536", "no transponder has index 65536"},
    {"ProgEditMissingKey", "prog-edit:4", "no program has key 4"},
    {"ProgEditToMissingTp", "prog-edit:0:u16TpIndex=9",
     "the program names transponder index 9, which does not exist"},
};

class EditRecordFailures : public CliTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(EditRecordFailures, ReportOpAndWriteNothing)
{
    const FailCase &c = GetParam();
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    EXPECT_EQ(expectFailure({"edit", path("in.bin"), path("new.bin"), "prog-delete:0", c.op}),
              "qvt-cli: " + c.op + ": " + c.message);
    EXPECT_FALSE(std::filesystem::exists(path("new.bin")));
}

INSTANTIATE_TEST_SUITE_P(Cli, EditRecordFailures, ::testing::ValuesIn(kFailCases),
                         [](const auto &info) { return std::string(info.param.label); });

// Full tables and the limits of each type, on the largest list.
TEST_F(CliTest, EditRecordsRefusedOnFullTables)
{
    ASSERT_EQ(runCli({"demo", path("max.bin"), "--max"}).exitCode, 0);
    auto db = loadFile(path("max.bin"));
    const uint32_t tvKey = 0;
    const uint32_t radioKey = static_cast<uint32_t>(db->numProgs() - 1);
    ASSERT_EQ(db->progs[radioKey].u8ProgType, kProgTypeRadio);
    const struct
    {
        std::vector<std::string> ops;
        const char *start;  // how the failure line goes on after "qvt-cli: <last op>: "
    } cases[] = {
        {{"sat-add"}, "the satellite table is full: a channel list holds at most 100 "},
        {{"tp-add:0"}, "the transponder table is full: a channel list holds at most 2500 "},
        {{"prog-add:0"}, "the program table is full: a channel list holds at most 7970 "},
        {{"prog-edit:" + std::to_string(tvKey) + ":u8ProgType=2"},
         "a channel list file holds at most 1470 radio programs, and this list has 1470"},
        {{"prog-delete:" + std::to_string(radioKey), "prog-add:0"},
         "a channel list file holds at most 6500 TV programs, and this list has 6500"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> args = {"edit", path("max.bin"), path("out.bin")};
        args.insert(args.end(), c.ops.begin(), c.ops.end());
        const std::string line = expectFailure(args);
        const std::string head = "qvt-cli: " + c.ops.back() + ": " + c.start;
        EXPECT_EQ(line.substr(0, head.size()), head) << line;
        EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
    }
    // A radio program still fits beside 6500 TV programs.
    ASSERT_EQ(runCli({"edit", path("max.bin"), path("out.bin"),
                      "prog-delete:" + std::to_string(radioKey), "prog-add:0:u8ProgType=2"})
                  .exitCode,
              0);
}

// Every field the ops take is one the dump names, so a script can set what it read.
TEST_F(CliTest, SettableFieldsAreDumpFields)
{
    DbBuilder b;
    buildFixture(b);
    b.write(path("in.bin"));
    const Json dump = parseJson(runCli({"dump", path("in.bin"), "--format", "json"}).out);
    const std::string help = runCli({"edit", "--help"}).out;
    const struct
    {
        const char *label;
        const char *table;
    } types[] = {{"satellite", "satellites"}, {"transponder", "transponders"},
                 {"program", "programs"}};
    // The help lists them after the type's name, wrapped under a margin.
    std::istringstream listed(help.substr(help.find("The fields:\n") + 12));
    std::map<std::string, std::vector<std::string>> names;
    std::string type;
    for (std::string word; listed >> word;) {
        if (word == "satellite" || word == "transponder" || word == "program")
            type = word;
        else
            names[type].push_back(word);
    }
    for (const auto &t : types) {
        const Json::Object &record = dump[t.table][0].obj();
        EXPECT_GT(names[t.label].size(), 5u) << t.label;
        for (const std::string &name : names[t.label])
            EXPECT_TRUE(record.count(name)) << t.label << " field " << name;
    }
}

} // namespace
