// qvt-cli and programs from elsewhere: "scanfile", and the ops prog-import, copy-from and
// carry-over against the core commands run in-process, byte for byte; ':' in file names
// written "\:"; refusals that write nothing.

#include "cli_support.h"

#include "carry_over.h"
#include "list_copy.h"
#include "loader.h"
#include "prog_import.h"
#include "scan_file.h"
#include "writer.h"

using namespace clitest;

namespace {

// Feeds channel files and other lists to qvt-cli and checks its reports, its refusals and the
// lists it writes. The two texts here are the scan files most tests start from, one with satellite
// positions and one without, and writeList() supplies the list they are imported into. For an op
// that should succeed, expectSameAsCore() runs it through the program and then through the command
// behind it, from the same in.bin, and compares the two files. It leaves the program's result in
// cli.bin, which the tests load afterwards to check counts and rows, so each check must come
// before the next call overwrites that file.
const char *kVdr =
    "Das Erste HD;ARD:11494:HC23M5S1:S19.2E:22000:5101+5100:5102,5103:5104:0:10301:1:1019:0\n"
    "Pay;Sky:12187:H:S19.2E:27500:163:104:0:1702:12003:1:1089:0\n"
    "Radio:11836:V:S19.2E:27500:0:1101:0:0:28385:1:1101:0\n"
    "Other place:11000:V:S13E:27500:1:2:0:0:1:1:1:0\n";

const char *kDvbv5 =
    "[Eins]\n\tSERVICE_ID = 1\n\tVIDEO_PID = 11\n\tFREQUENCY = 3760000\n"
    "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 26000000\n\tDELIVERY_SYSTEM = DVBS\n\n"
    "[Zwei]\n\tSERVICE_ID = 2\n\tAUDIO_PID = 22\n\tFREQUENCY = 3761000\n"
    "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 26000000\n\tDELIVERY_SYSTEM = DVBS\n\n";

class ScanCli : public CliTest
{
protected:
    // Astra 19.2E (row 0) with 11494 H holding "Das Erste HD" (ids 10301/1019/1), and a C-band
    // satellite at 105.5E (row 1) without transponders.
    void writeList(const std::string &file)
    {
        DbBuilder b;
        const int astra = b.sat("Astra");
        b.db().sats[astra].u32Longitude = 192;
        const int asia = b.sat("Asia");
        b.db().sats[asia].u32Longitude = 1055;
        // Marks the row as C-band. It has no transponders whose frequencies could show the band,
        // and the refusals for d.conf and ku.conf depend on it.
        b.db().sats[asia].setLnbType(0);
        // 11494 MHz horizontal at 22000 kS/s, the same transponder as the first line of kVdr.
        const int t = b.tp(astra, "T", 11494, 22000, 1);
        const int p = b.prog(t, "Das Erste HD");
        // The ids equal those in the first line of kVdr, so an import finds this program already
        // there and does not add it again.
        b.db().progs[p].u16ServiceId = 10301;
        b.db().progs[p].u16TsId = 1019;
        b.db().progs[p].u16OrigNetId = 1;
        b.prog(t, "Mine", kProgTypeRadio);
        b.write(file);
    }

    // Runs the op with qvt-cli and the same command in-process; both files must be equal.
    void expectSameAsCore(const std::string &op,
                          const std::function<cmd::Result(UserDb &, EditState &)> &command)
    {
        // The op goes through the whole command line, including its parsing; the output goes to a
        // separate file so that in.bin is unchanged for the second run.
        const RunResult r = runCli({"edit", path("in.bin"), path("cli.bin"), op});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto db = tb_newDb();
        EditState es;
        // Loaded anew from in.bin, so the command starts from the same state as the program did.
        // The command must work on the db and es it is handed, not on copies made earlier by the
        // test.
        ASSERT_TRUE(loadDbFile(*db, es, path("in.bin")).ok());
        const cmd::Result done = command(*db, es);
        ASSERT_TRUE(done.ok()) << done.verdict.why;
        ASSERT_EQ(writeDbFile(*db, es, path("core.bin")), 0);
        // EXPECT_TRUE on the comparison, not EXPECT_EQ, keeps two binary lists out of the failure
        // message; the op is printed in their place.
        EXPECT_TRUE(readFile(path("cli.bin")) == readFile(path("core.bin"))) << op;
    }

    static std::unique_ptr<UserDb> tb_newDb() { return std::make_unique<UserDb>(); }
};

} // namespace

TEST_F(ScanCli, ScanfileListsServicesAsTextAndJson)
{
    writeFile(path("v.conf"), kVdr);
    RunResult r = runCli({"scanfile", path("v.conf")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // scanfile needs no list, so the service at 13E is counted like the others, although an import
    // into in.bin would leave it out.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "format vdr: 4 services, 0 skipped");
    EXPECT_NE(r.out.find("Pay  19.2E 12187 H 27500 kS/s  sid 12003"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  ca 5890\n"), std::string::npos) << r.out;   // 0x1702, decimal
    r = runCli({"scanfile", path("v.conf"), "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json j = parseJson(r.out);
    EXPECT_EQ(j["format"].str(), "vdr");
    ASSERT_EQ(j["services"].arr().size(), 4u);
    // JSON gives the CA id as a number, so it compares with the hexadecimal 1702 of the file
    // directly.
    EXPECT_EQ(j["services"][1]["caId"].num(), 0x1702);
    // The third line of kVdr has video PID 0 and an audio PID, which makes it radio.
    EXPECT_EQ(j["services"][2]["type"].str(), "radio");
    EXPECT_EQ(j["services"][3]["position"].str(), "13.0E");

    writeFile(path("d.conf"), kDvbv5);
    r = runCli({"scanfile", path("d.conf"), "--scan-format", "dvbv5", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(parseJson(r.out)["services"][1]["name"].str(), "Zwei");

    EXPECT_NE(expectFailure({"scanfile", path("none.conf")}).find("no such file"),
              std::string::npos);
    EXPECT_NE(expectFailure({"scanfile", path("v.conf"), "--scan-format", "m3u"})
                  .find("unknown scan format 'm3u'"),
              std::string::npos);
}

TEST_F(ScanCli, ProgImportStoresTheNewServicesAsTheCoreDoes)
{
    writeList(path("in.bin"));
    writeFile(path("v.conf"), kVdr);
    writeFile(path("d:1.conf"), kDvbv5);   // a ':' in the name, written "\:" in the op
    // VDR: the satellite comes from the file's positions (13E has none in the list).
    expectSameAsCore("prog-import:" + path("v.conf"), [&](UserDb &db, EditState &es) {
        const ScanRead scan = readScanFile(path("v.conf"));
        // Row -1 stands for an op without a satellite row: each service goes to the satellite at
        // its own position.
        const ProgImportPreview p = previewProgImport(db, -1, scan.services, encodeServiceName);
        return cmd::importPrograms(db, es, p.batch(p.newOnes()));
    });
    auto out = loadFile(path("cli.bin"));
    // Two programs were there and two are added.
    EXPECT_EQ(out->numProgs(), 4);   // Pay and Radio; Das Erste HD is there already
    // 11494 H exists already; 12187 H for Pay and 11836 V for Radio are new, which makes three.
    EXPECT_EQ(out->counts.iNumTp, 3);

    std::string escaped = path("d:1.conf");
    // Replaces the first ':' of the full path, so the folder's path must not contain one itself.
    // Unescaped, the op would end the file name at "d" and read the rest as further fields.
    escaped.replace(escaped.find(':'), 1, "\\:");
    expectSameAsCore("prog-import:" + escaped + ":1:dvbv5", [&](UserDb &db, EditState &es) {
        const ScanRead scan = readScanFile(path("d:1.conf"));
        // Row 1 here is the ":1" of the op. The file has no positions, so the row must be given on
        // both sides.
        const ProgImportPreview p = previewProgImport(db, 1, scan.services, encodeServiceName);
        return cmd::importPrograms(db, es, p.batch(p.newOnes()));
    });
    out = loadFile(path("cli.bin"));
    EXPECT_EQ(out->counts.iNumTp, 2);   // 3760 and 3761 H are one transponder
    // The list had one transponder, on row 0's satellite; the new one follows it and belongs to
    // Asia.
    EXPECT_EQ(out->tps[1].u16SatIndex, 1);
}

// add-sats: the 13E service gets a new satellite "13.0E" (Ku-band LNB) and its transponder,
// as the core's import with the satellites created stores it.
TEST_F(ScanCli, ProgImportAddSatsCreatesTheMissingSatellite)
{
    writeList(path("in.bin"));
    writeFile(path("v.conf"), kVdr);
    writeFile(path("far.conf"), "X:11000:V:S30W:27500:1:2:0:0:1:1:1:0\n");
    // The satellite row and the format are both left out, so add-sats comes right after the file
    // name and must be recognised by its word, not by its place.
    expectSameAsCore("prog-import:" + path("v.conf") + ":add-sats",
                     [&](UserDb &db, EditState &es) {
                         const ScanRead scan = readScanFile(path("v.conf"));
                         const ProgImportPreview p =
                             previewProgImport(db, -1, scan.services, encodeServiceName,
                                               MissingSats::Create);
                         return cmd::importPrograms(db, es, p.batch(p.newOnes()));
                     });
    auto out = loadFile(path("cli.bin"));
    // Astra and Asia plus the new one, which becomes row 2.
    ASSERT_EQ(out->counts.iNumNet, 3);
    EXPECT_STREQ(out->sats[2].acName, "13.0E");
    // Two programs from the list and three from the file: Pay, Radio and "Other place". The last
    // is stored last, as row 4 on the new satellite.
    EXPECT_EQ(out->numProgs(), 5);
    EXPECT_EQ(out->progs[4].u16SatIndex, 2);
    // With a format and the word after it; a file where every service needs it.
    const RunResult r = runCli({"edit", path("in.bin"), path("far.bin"),
                                "prog-import:" + path("far.conf") + ":vdr:add-sats"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    out = loadFile(path("far.bin"));
    ASSERT_EQ(out->counts.iNumNet, 3);
    EXPECT_STREQ(out->sats[2].acName, "30.0W");
    // 1 is west, so the side is stored in its own field and not only in the name.
    EXPECT_EQ(out->sats[2].u8WestEast(), 1);
}

TEST_F(ScanCli, CopyFromAndCarryOverAsTheCoreDoes)
{
    writeList(path("in.bin"));
    DbBuilder other;
    const int s = other.sat("Astra other");
    // Same position as Astra in in.bin under another name: the copy has to find its target
    // satellite by position.
    other.db().sats[s].u32Longitude = 192;
    other.db().sats[s].setDiseqc10Port(3);
    // 1 MHz from the 11494 H of in.bin, so it counts as the same transponder; 12600 V below has no
    // match there and must be created.
    const int t1 = other.tp(s, "T1", 11495, 22000, 1);
    const int t2 = other.tp(s, "T2", 12600, 22000, 0);
    other.prog(t1, "Copied 1");
    other.prog(t2, "Copied 2", kProgTypeRadio);
    other.prog(t2, "Copied 3");
    other.write(path("other.bin"));
    auto src = loadFile(path("other.bin"));

    expectSameAsCore("copy-from:" + path("other.bin") + ":2,0",
                     [&](UserDb &db, EditState &es) {
                         CopyRequest req;
                         // The keys of the op in the same order: 2 is "Copied 3" on 12600 V and 0
                         // is "Copied 1" on 11495 H.
                         req.progKeys = {2, 0};
                         return cmd::copyFrom(db, es, *src, req);
                     });
    auto out = loadFile(path("cli.bin"));
    // One transponder from the list plus 12600 V. "Copied 1" goes onto the existing 11494 H, so
    // that one is not doubled.
    EXPECT_EQ(out->counts.iNumTp, 2);
    EXPECT_EQ(out->sats[0].u8Diseqc10Port(), 0);   // this dish's settings stay
    expectSameAsCore("copy-from:" + path("other.bin") + ":all", [&](UserDb &db, EditState &es) {
        // The word "all" in the op must select the same programs as copyAllPrograms().
        return cmd::copyFrom(db, es, *src, copyAllPrograms(*src));
    });

    // The user's list: "Mine" first, "Das Erste HD" renamed; the fresh scan is in.bin itself.
    DbBuilder mine;
    const int ms = mine.sat("Astra");
    mine.db().sats[ms].u32Longitude = 192;
    const int mt = mine.tp(ms, "T", 11494, 22000, 1);
    const int mineRow = mine.prog(mt, "Mine", kProgTypeRadio);
    // The builder's own id would depend on the order in which programs are added, and "Mine" comes
    // first here. With the id set, both lists mean the same program.
    mine.db().progs[mineRow].u16ServiceId = 101;   // in.bin's "Mine"
    // Renamed, but with the three ids of "Das Erste HD", so it can be recognised only by them.
    const int erste = mine.prog(mt, "My Erste");
    mine.db().progs[erste].u16ServiceId = 10301;
    mine.db().progs[erste].u16TsId = 1019;
    mine.db().progs[erste].u16OrigNetId = 1;
    mine.write(path("old.bin"));
    auto old = loadFile(path("old.bin"));
    expectSameAsCore("carry-over:" + path("old.bin") + ":before", [&](UserDb &db, EditState &es) {
        // A null base stands for an op without BASE.
        return cmd::carryOver(db, es, planCarryOver(db, *old, nullptr,
                                                    CarryPlacement::NewBefore));
    });
    // Order and names come from the old list. Both programs of in.bin are matched by it, so none
    // is left to be placed before them.
    EXPECT_EQ(programNames(*loadFile(path("cli.bin"))), "Mine My Erste");
    // BASE is given but no placement, and the result must equal NewAfter, which is thus the
    // default of the op.
    expectSameAsCore("carry-over:" + path("old.bin") + ":" + path("in.bin"),
                     [&](UserDb &db, EditState &es) {
                         // base owns the list and lends it to the plan, so it has to live until
                         // carryOver() has returned.
                         auto base = loadFile(path("in.bin"));
                         return cmd::carryOver(db, es, planCarryOver(db, *old, base.get(),
                                                                     CarryPlacement::NewAfter));
                     });
}

TEST_F(ScanCli, RefusalsWriteNothing)
{
    writeList(path("in.bin"));
    writeFile(path("v.conf"), kVdr);
    writeFile(path("d.conf"), kDvbv5);
    // A position that no satellite of the list has.
    writeFile(path("far.conf"), "X:11000:V:S30W:27500:1:2:0:0:1:1:1:0\n");
    // Ku-band at 105.5E, where the list has the C-band Asia only.
    writeFile(path("ku.conf"), "K:12500:H:S105.5E:30000:1:2:0:0:1:1:1:0\n");
    // Exists but holds nothing, to keep "it is empty" apart from "no such file".
    writeFile(path("empty.conf"), "");
    const struct
    {
        std::string op;
        std::string says;
    } cases[] = {
        {"prog-import:" + path("d.conf"), "names no satellite position"},
        {"prog-import:" + path("d.conf"), "services are C-band, as satellite row 1 is"},
        {"prog-import:" + path("far.conf"), "no satellite at 30.0W, where the file's services "
                                            "are; end the op with :add-sats to create it"},
        {"prog-import:" + path("ku.conf"), "no Ku-band satellite at 105.5E, where the file's "
                                           "services are (satellite row 1 there is C-band)"},
        {"prog-import:" + path("d.conf") + ":9", "satellite row 9 does not exist"},
        {"prog-import:" + path("d.conf") + ":0:m3u", "unknown format 'm3u'"},
        {"prog-import:" + path("d.conf") + ":x", "'x' is neither a satellite row"},
        {"prog-import:" + path("empty.conf"), "it is empty"},
        {"prog-import:" + path("missing.conf"), "no such file"},
        {"prog-import:" + path("v.conf") + ":0:vdr:1", "too many fields"},
        {"prog-import:", "missing FILE"},
        {"prog-import:a\\b", "must be followed by ':' or '\\'"},
        {"copy-from:" + path("in.bin"), "copy-from takes FILE and KEYS"},
        {"copy-from:" + path("in.bin") + ":9", "no program with key 9"},
        {"copy-from:" + path("in.bin") + ":1,x", "'x' is not a program key"},
        {"copy-from:" + path("missing.bin") + ":all", "cannot load"},
        {"carry-over:" + path("missing.bin"), "cannot load"},
        {"carry-over:" + path("in.bin") + "::after", "empty BASE"},
        {"carry-over:" + path("in.bin") + ":a:b:c", "too many fields"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.op);
        const std::string line = expectFailure({"edit", path("in.bin"), path("out.bin"), c.op});
        // The op is repeated in the message exactly as typed, escapes and empty fields included.
        EXPECT_EQ(line.rfind("qvt-cli: " + c.op + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
    }
    const std::string help = runCli({"edit", "--help"}).out;
    for (const char *usage : {"prog-import:FILE[:S][:FORMAT][:add-sats]", "copy-from:FILE:KEYS",
                              "carry-over:OLD[:BASE][:after|:before]"})
        EXPECT_NE(help.find(usage), std::string::npos) << usage;
}

// Files that brought qvt-cli down inside the DVB library: scanfile and prog-import refuse
// them with the line and the reason on standard error, writing nothing; tables --compare
// names the table it cannot read and compares with the rest.
TEST_F(ScanCli, HostileScanFilesAndTablesAreRefusedWithTheLine)
{
    writeList(path("in.bin"));
    const std::string longPol = std::string(kDvbv5) + "[Drei]\n\tPOLARIZATION = "
                                + std::string(80, 'X') + "\n";
    writeFile(path("pol.conf"), longPol);
    std::string repeated = kDvbv5;
    for (int i = 0; i < 200; ++i)
        repeated += "\tFREQUENCY = 3760000\n";
    writeFile(path("repeated.conf"), repeated);
    // One line of five fields separated by spaces; the fifth, of 100 characters, is the one over
    // the limit of 24.
    writeFile(path("fec.conf"), "S 11494000 H 22000000 " + std::string(100, 'Y') + "\n");
    const struct
    {
        std::string file;
        std::string says;
    } cases[] = {
        {path("pol.conf"), ": line 18: POLARIZATION = XXXXXXXXXXXXXXXXXXXXXXXX... is not one of"},
        {path("repeated.conf"), ": line 62: the channel gives more than 48 tuning properties"},
        {path("fec.conf"), ": line 1: field 5 ('YYYYYYYYYYYYYYYYYYYYYYYY...') is longer than 24"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        std::string line = expectFailure({"scanfile", c.file});
        // scanfile must open with the file and the reason, whereas prog-import puts the op in
        // front, so there the text is only searched for.
        EXPECT_EQ(line.rfind("qvt-cli: scanfile: cannot read " + c.file + c.says, 0), 0u)
            << line;
        line = expectFailure({"edit", path("in.bin"), path("out.bin"), "prog-import:" + c.file});
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
    }

    std::filesystem::create_directory(path("tables"));
    // Matches the list's 11494 H at 22000 kS/s, so this table alone produces no differences.
    writeFile(path("tables/Astra-19.2E"),
              "[11494 H]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11494000\n"
              "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 22000000\n");
    // Named for 19.2E as well, so it belongs to the same satellite as the readable table and would
    // take part in the same comparison.
    writeFile(path("tables/Astra-1N-19.2E"), longPol);
    const RunResult r = runCli({"tables", "--dir", path("tables"), "--compare", path("in.bin")});
    // An unreadable table is reported in the normal output and does not turn the run into a
    // failure.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("cannot read Astra-1N-19.2E: line 18: POLARIZATION = XXXX"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("the list and the table agree"), std::string::npos) << r.out;
}
