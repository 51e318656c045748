// qvt-cli and public DVB data: "tables" (the listing, --near, --compare), the ops
// tp-import and apply-order (against the core commands in-process, and a CSV reference
// made by "dump"), and "export" as a DVBv5 channel file or a CSV of a view. Every refusal
// is one line and leaves the output alone.

#include "cli_support.h"

#include "reference_order.h"
#include "tables.h"
#include "tp_import.h"
#include "writer.h"

#include <cstring>

using namespace clitest;

namespace {

// Sets up small DVB-S tables and a channel list, runs qvt-cli on them and checks the printed text
// or the file it wrote. entry() builds one table section, the DataCli fixture puts three table
// files into a scratch folder, and writeList adds a list that partly agrees with them. The import
// test repeats the work in-process through the core and compares whole files, while the ordering
// tests feed a dump or a list back in as the reference. The refusal tests expect one line on
// standard error and, where an output was named, that it does not exist afterwards.
std::string entry(const std::string &name, unsigned freq, const char *pol, unsigned rate)
{
    return "[" + name + "]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = " + std::to_string(freq)
           + "\n\tPOLARIZATION = " + pol + "\n\tSYMBOL_RATE = " + std::to_string(rate)
           + "\n\n";
}

class DataCli : public CliTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the scratch folder, so it has to run before path() is used
        // below.
        CliTest::SetUp();
        std::filesystem::create_directory(path("tables"));
        // Tables give frequencies in kHz and symbol rates in symbols per second, while the list
        // holds MHz and kS/s: 3760000 is 3760 MHz and 26000000 is 26000 kS/s. The position is part
        // of the file name.
        writeFile(path("tables/Near-105.5E"), entry("a", 3760000, "HORIZONTAL", 26000000)
                                                  + entry("b", 3840000, "VERTICAL", 27500000)
                                                  + entry("c", 4000000, "LEFT", 27500000));
        writeFile(path("tables/Far-30.0W"), entry("w", 11000000, "VERTICAL", 27500000));
        // With no position in its name and nothing inside, this file shows how the listing treats
        // a table it cannot place.
        writeFile(path("tables/NoPosition"), "");
    }

    // Asia at 105.5E with 3761 H (the table's a) and 3900 V; West at 30.0W.
    void writeList(const std::string &file)
    {
        DbBuilder b;
        const int asia = b.sat("Asia");
        // Longitudes are stored in tenths of a degree, so 1055 is 105.5. West is a separate flag,
        // not a negative number: 300 with setWestEast(1) is 30.0W.
        b.db().sats[asia].u32Longitude = 1055;
        const int west = b.sat("West");
        b.db().sats[west].u32Longitude = 300;
        b.db().sats[west].setWestEast(1);
        // 3761 is 1 MHz off the table's 3760 with the same polarization and rate, so compare and
        // import treat them as one transponder. The last argument is the polarization, 1 for
        // horizontal and 0 for vertical.
        const int t0 = b.tp(asia, "T0", 3761, 26000, 1);
        b.tp(asia, "T1", 3900, 27500, 0);
        const int t2 = b.tp(west, "T2", 12000, 27500, 0);
        // The programs alternate between the two satellites, so filtering or reordering visibly
        // changes the rows. In order they are a, b, c, d in rows 0 to 3, with service ids 100 to
        // 103 from the builder.
        b.prog(t0, "a");
        b.prog(t2, "b");
        b.prog(t0, "c", kProgTypeRadio);
        b.prog(t2, "d");
        b.write(file);
    }

    std::string tablesDir() const { return path("tables"); }
};

TEST_F(DataCli, HelpNamesTheNewCommandsAndOps)
{
    const RunResult top = runCli({"--help"});
    EXPECT_NE(top.out.find("  tables "), std::string::npos);
    EXPECT_NE(top.out.find("  export FILE OUT"), std::string::npos);
    const std::string edit = runCli({"edit", "--help"}).out;
    EXPECT_NE(edit.find("  tp-import:S:FILE "), std::string::npos) << edit;
    // Here the newline follows the op directly, unlike the line above, where a space must follow.
    EXPECT_NE(edit.find("  apply-order:FILE[:after|:before]\n"), std::string::npos) << edit;
}

// ---- tables ---------------------------------------------------------------------------

TEST_F(DataCli, TablesListsPositionsNearestFirst)
{
    RunResult r = runCli({"tables", "--dir", tablesDir()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "  30.0W  Far-30.0W\n 105.5E  Near-105.5E\n      -  NoPosition\n");
    // From 100E, 105.5E is 5.5 degrees away and 30.0W is 130, which turns the default order round.
    // The table without a position stays last in both.
    r = runCli({"tables", "--dir", tablesDir(), "--near", "100E"});
    EXPECT_EQ(r.out, " 105.5E  Near-105.5E\n  30.0W  Far-30.0W\n      -  NoPosition\n");
    // The negative longitude is joined with an equals sign, so the leading dash belongs to the
    // value. -25 means 25W, 5 degrees from 30.0W, and that table comes first; the 18 characters
    // compared are its whole line.
    r = runCli({"tables", "--dir", tablesDir(), "--near=-25"});
    EXPECT_EQ(r.out.substr(0, 18), "  30.0W  Far-30.0W");
    EXPECT_EQ(r.err, "");
}

TEST_F(DataCli, TablesCompareNamesBothSides)
{
    writeList(path("list.bin"));
    const RunResult r = runCli({"tables", "--dir", tablesDir(), "--compare", path("list.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // T0 and entry a do not appear because they match. 3900 V is 60 MHz from the nearest vertical
    // entry, so both sides are listed. Transponders are numbered by their row from 0, table
    // entries from 1: T1 is transponder 1, and b is entry 2.
    EXPECT_EQ(r.out, "satellite 0 \"Asia\" at 105.5E: Near-105.5E\n"
                     "  only in the list:  3900 MHz V 27500 kS/s (transponder 1 \"T1\")\n"
                     "  only in the table: 3840 MHz V 27500 kS/s (Near-105.5E entry 2 \"b\")\n"
                     "  only in the table: 4000 MHz L 27500 kS/s (Near-105.5E entry 3 \"c\")\n"
                     "satellite 1 \"West\" at 30.0W: Far-30.0W\n"
                     "  only in the list:  12000 MHz V 27500 kS/s (transponder 2 \"T2\")\n"
                     "  only in the table: 11000 MHz V 27500 kS/s (Far-30.0W entry 1 \"w\")\n");
}

// A Ku-band satellite beside Asia at 105.5E, where the table lists C-band transponders
// only: it is not compared with them, and Asia's comparison is as before.
TEST_F(DataCli, TablesCompareKeepsBandsApart)
{
    writeList(path("list.bin"));
    auto db = loadFile(path("list.bin"));
    DbBuilder b;
    // Copying the loaded database into a fresh builder lets the test append to a finished list;
    // the new satellite becomes row 2, after Asia and West.
    b.db() = *db;
    const int ku = b.sat("Asia Ku");
    b.db().sats[ku].u32Longitude = 1055;
    b.tp(ku, "K", 12500, 30000, 1);
    b.write(path("list.bin"));
    const RunResult r = runCli({"tables", "--dir", tablesDir(), "--compare", path("list.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The Ku satellite may appear neither as a heading nor through its transponder, although its
    // position equals that of the table.
    EXPECT_EQ(r.out.find("Asia Ku"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("12500 MHz"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("satellite 0 \"Asia\" at 105.5E: Near-105.5E\n"
                         "  only in the list:  3900 MHz V"),
              std::string::npos)
        << r.out;
}

TEST_F(DataCli, TablesRefusals)
{
    writeList(path("list.bin"));
    EXPECT_EQ(expectFailure({"tables", "--dir", path("none")}),
              "qvt-cli: tables: there is no folder " + path("none"));
    EXPECT_EQ(expectFailure({"tables", "--dir", tablesDir(), "--near", "east"}),
              "qvt-cli: tables: 'east' is not a longitude (write 105.5E, 30W, 105.5 or -30)");
    // The list exists, so the refusal can come only from giving the two options together.
    EXPECT_EQ(expectFailure({"tables", "--near", "1E", "--compare", path("list.bin")}),
              "qvt-cli: tables: --near and --compare do not go together");
    EXPECT_NE(expectFailure({"tables", "--compare", path("missing.bin")}).find("cannot load"),
              std::string::npos);
    EXPECT_EQ(runCli({"tables", "--help"}).exitCode, 0);
}

// ---- tp-import ------------------------------------------------------------------------

// The op against the core: the same reader, preview and command, written by the writer.
std::string importedByCore(const std::string &in, int sat, const std::string &table,
                           const std::string &out)
{
    auto db = loadFile(in);
    EditState es;
    // The fresh edit state has to continue the numbering after the transponders already there; for
    // the list of writeList the next id is 3. The result is compared with the tool's file byte for
    // byte, so this setup matters.
    es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
    const TableRead t = readTableFile(table);
    EXPECT_TRUE(t.ok()) << t.error;
    // The preview sorts out which entries the satellite already has, and newRecords() passes on
    // just the rest. The checks here are EXPECTs because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    const TpImportPreview p = previewTpImport(*db, sat, t.entries);
    EXPECT_TRUE(cmd::importTps(*db, es, sat, p.newRecords()).ok());
    EXPECT_EQ(writeDbFile(*db, es, out), 0);
    return readFile(out);
}

TEST_F(DataCli, TpImportAddsTheNewTranspondersAsTheCoreDoes)
{
    writeList(path("in.bin"));
    const std::string table = path("tables/Near-105.5E");
    const RunResult r =
        runCli({"edit", path("in.bin"), path("out.bin"), "tp-import:0:" + table});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");

    const auto out = loadFile(path("out.bin"));
    ASSERT_EQ(out->counts.iNumTp, 5); // b and c; a is T0 within 2 MHz
    // New transponders are named after frequency and polarization letter, not after the table's
    // section names b and c. They are appended, so they take rows 3 and 4 and the rows the
    // programs refer to stay as they were.
    EXPECT_EQ(std::string(out->tps[3].acName), "3840 V");
    EXPECT_EQ(out->tps[3].u16SatIndex, 0);
    EXPECT_EQ(std::string(out->tps[4].acName), "4000 L");
    EXPECT_EQ(out->numProgs(), 4);
    EXPECT_TRUE(readFile(path("out.bin"))
                == importedByCore(path("in.bin"), 0, table, path("core.bin")));

    // Nothing new the second time.
    ASSERT_EQ(runCli({"edit", path("out.bin"), path("again.bin"), "tp-import:0:" + table})
                  .exitCode, 0);
    // By now the three entries have a counterpart on satellite 0, so the second import adds none
    // and the file must come out byte for byte the same.
    EXPECT_TRUE(readFile(path("again.bin")) == readFile(path("out.bin")));
}

TEST_F(DataCli, TpImportFindsAnInstalledTableByName)
{
    writeList(path("in.bin"));
    // This test depends on the tables installed on the machine and fails, rather than being
    // skipped, when they are absent. The op gets only the bare file name, which is looked up in
    // this folder.
    const std::string installed = std::string(kDvbSTableDir) + "/AsiaSat-7-105.5E";
    ASSERT_TRUE(std::filesystem::exists(installed)) << "install dtv-scan-tables";
    const RunResult r = runCli({"edit", path("in.bin"), path("out.bin"),
                                "tp-import:1:AsiaSat-7-105.5E"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The satellite is row 1, West at 30.0W, although the table's name says 105.5E: the row given
    // in the op decides, not the position.
    EXPECT_TRUE(readFile(path("out.bin"))
                == importedByCore(path("in.bin"), 1, installed, path("core.bin")));
    // Guards against both sides importing nothing and still agreeing; the list starts with 3
    // transponders.
    EXPECT_GT(loadFile(path("out.bin"))->counts.iNumTp, 50);
}

TEST_F(DataCli, TpImportRefusalsWriteNothing)
{
    writeList(path("in.bin"));
    // entry() puts the polarization on the fourth line of its section, which is the line number
    // the refusal has to name.
    writeFile(path("broken"), entry("x", 11000000, "DIAGONAL", 27500000));
    writeFile(path("empty"), "");
    // This section can be read as text but has no symbol rate, so the refusal concerns the entry
    // itself and not a line of the file.
    writeFile(path("unusable"), "[x]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11000000\n");
    // 2499 transponders: the table has room for one of the three new ones.
    DbBuilder full;
    const int sat = full.sat("Full");
    // The frequencies run from 20000 to 22498, far from the table's 3760 to 4000, so the three
    // entries are new here. With 2499 rows taken out of 2500, one fits and two do not, and the
    // import must refuse as a whole instead of adding just one.
    for (int i = 0; i < 2499; ++i)
        full.tp(sat, "T", static_cast<uint16_t>(20000 + i));
    full.write(path("full.bin"));
    const std::string table = path("tables/Near-105.5E");

    // Each case names the input list, the op and a part of the message. The list has satellite
    // rows 0 and 1, so row 2 is the first that does not exist.
    const struct
    {
        std::string in;
        std::string op;
        std::string says;
    } cases[] = {
        {path("in.bin"), "tp-import:2:" + table, "satellite row 2 does not exist (there are 2"},
        {path("in.bin"), "tp-import:0:" + path("nope"), "cannot read the table"},
        {path("in.bin"), "tp-import:0:" + path("broken"),
         "line 4: POLARIZATION = DIAGONAL is not one of"},
        {path("in.bin"), "tp-import:0:" + path("empty"), "lists no transponders"},
        {path("in.bin"), "tp-import:0:" + path("unusable"), "entry 1: it has no symbol rate"},
        {path("in.bin"), "tp-import:0:" + path("tables"), "it is a folder"},
        {path("full.bin"), "tp-import:0:" + table, "room for 1 more transponder"},
        {path("in.bin"), "tp-import:x:" + table, "'x' is not a satellite row"},
        {path("in.bin"), "tp-import:0", "missing FILE"},
        {path("in.bin"), "tp-import:0:", "missing FILE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.op);
        const std::string line = expectFailure({"edit", c.in, path("out.bin"), c.op});
        // The message has to start with the op exactly as typed, so that a user who gave several
        // ops can tell which one was refused.
        EXPECT_EQ(line.rfind("qvt-cli: " + c.op + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        // The cases share this output path, so a file left behind by one would also fail the ones
        // after it.
        EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
    }
}

// ---- apply-order ----------------------------------------------------------------------

TEST_F(DataCli, ApplyOrderFromADumpCsvRestoresAShuffledList)
{
    writeList(path("saved.bin"));
    const RunResult dump = runCli({"dump", path("saved.bin"), "--table", "prog", "--format", "csv"});
    ASSERT_EQ(dump.exitCode, 0);
    writeFile(path("saved.csv"), dump.out);
    // The receiver rescanned: a new order, and a program the saved list lacks.
    ASSERT_EQ(runCli({"edit", path("saved.bin"), path("shuffled.bin"), "prog-move:3,1:1"})
                  .exitCode, 0);
    // From a b c d, the op takes rows 3 and 1 in the order given and puts them at place 1, counted
    // from one: d, b, then the untouched a and c.
    auto shuffled = loadFile(path("shuffled.bin"));
    ASSERT_EQ(programNames(*shuffled), "d b a c");
    // Row 1 holds b after the move. With a new name and service id 999 it matches nothing in the
    // saved list, and b itself is gone.
    std::strcpy(shuffled->progs[1].acName, "new");
    shuffled->progs[1].u16ServiceId = 999;
    EditState es;
    ASSERT_EQ(writeDbFile(*shuffled, es, path("shuffled.bin")), 0);

    RunResult r = runCli({"edit", path("shuffled.bin"), path("after.bin"),
                          "apply-order:" + path("saved.csv")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The saved order is a b c d. b has no counterpart and is skipped, and the unmatched program
    // goes to the end, or to the front with ":before".
    EXPECT_EQ(programNames(*loadFile(path("after.bin"))), "a c d new");
    r = runCli({"edit", path("shuffled.bin"), path("before.bin"),
                "apply-order:" + path("saved.csv") + ":before"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(programNames(*loadFile(path("before.bin"))), "new a c d");
    // A channel list serves as well, and ":after" may be written out.
    r = runCli({"edit", path("shuffled.bin"), path("fromlist.bin"),
                "apply-order:" + path("saved.bin") + ":after"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A list used as the reference must lead to the same bytes as the CSV dumped from it, and a
    // written-out ":after" to the same as the default.
    EXPECT_TRUE(readFile(path("fromlist.bin")) == readFile(path("after.bin")));
}

TEST_F(DataCli, ApplyOrderMatchesChineseNamesThroughTheCodec)
{
    // Same names, other keys: only the names can match, GBK in the list, UTF-8 in the CSV.
    DbBuilder b;
    const int t = b.tp(b.sat("S"), "T");
    b.prog(t, "\xd6\xd0\xd1\xeb");  // CCTV in GBK
    b.prog(t, "\xba\xfe\xc4\xcf");  // Hunan
    b.write(path("in.bin"));
    // The reference lists Hunan first and CCTV second, with service ids 1 and 2, whereas the
    // builder gave the programs 100 and 101. The header has the four columns the op requires.
    writeFile(path("ref.csv"), "acName,u16ServiceId,u16TsId,u16OrigNetId\r\n"
                               "\xe6\xb9\x96\xe5\x8d\x97,1,1,1\r\n"
                               "\xe4\xb8\xad\xe5\xa4\xae,2,1,1\r\n");
    ASSERT_EQ(runCli({"edit", path("in.bin"), path("out.bin"), "apply-order:" + path("ref.csv")})
                  .exitCode, 0);
    // Hunan was second in the input, so finding its GBK bytes in row 0 shows that the names
    // matched and that they were written back in the list's own encoding.
    EXPECT_EQ(std::string(loadFile(path("out.bin"))->progs[0].acName), "\xba\xfe\xc4\xcf");
}

TEST_F(DataCli, ApplyOrderRefusalsWriteNothing)
{
    writeList(path("in.bin"));
    writeFile(path("bad.csv"), "acName,u16ServiceId,u16TsId,u16OrigNetId\nx,1,1,1\ny,1,b,1\n");
    writeFile(path("cols.csv"), "acName,u16ServiceId\nx,1\n");
    std::string noise(5000, 'x');
    // Gives the same bytes on each run. 37 is odd, so multiples of it modulo 256 pass through all
    // 256 byte values, zero included, before they repeat.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 37 % 256);
    writeFile(path("noise.bin"), noise);
    // In the last case, taking ":before" off the end leaves an empty file name, which is refused
    // like a missing one.
    const struct
    {
        std::string op;
        std::string says;
    } cases[] = {
        {"apply-order:" + path("missing.csv"), "No such file"},
        {"apply-order:" + path("bad.csv"), "line 3: u16TsId 'b' is not a number"},
        {"apply-order:" + path("cols.csv"), "missing: u16TsId, u16OrigNetId"},
        {"apply-order:" + path("noise.bin"), "neither a channel list nor a program CSV"},
        {"apply-order:", "missing FILE"},
        {"apply-order::before", "missing FILE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.op);
        const std::string line = expectFailure({"edit", path("in.bin"), path("out.bin"), c.op});
        EXPECT_EQ(line.rfind("qvt-cli: " + c.op + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
    }
}

// ---- export ---------------------------------------------------------------------------

TEST_F(DataCli, ExportDvbv5WritesOneEntryPerProgram)
{
    writeList(path("list.bin"));
    const RunResult r = runCli({"export", path("list.bin"), path("out.conf")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, ""); // both satellites have the universal Ku LNB of the defaults
    const std::string text = readFile(path("out.conf"));
    std::size_t at = 0;
    for (const char *name : {"[a]", "[b]", "[c]", "[d]"}) {
        // Each search starts where the previous name was found, so the entries must follow table
        // order. After a miss the position is npos and the later names fail as well.
        at = text.find(name, at);
        EXPECT_NE(at, std::string::npos) << name;
    }
    // The export turns the list's units back into those of the tables: 3761 MHz becomes 3761000
    // and 26000 kS/s becomes 26000000.
    EXPECT_NE(text.find("\tFREQUENCY = 3761000\n\tPOLARIZATION = HORIZONTAL\n"
                        "\tSYMBOL_RATE = 26000000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\tLNB = EXTENDED\n"), std::string::npos);
}

TEST_F(DataCli, ExportCsvOfAViewInTheDumpColumns)
{
    writeList(path("list.bin"));
    const RunResult r =
        runCli({"export", path("list.bin"), path("tv.csv"), "--format", "csv", "--view", "1:1:65535"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The full dump serves as the reference, so the export is held to the same columns and the
    // same field formatting.
    const auto dump = parseCsv(runCli({"dump", path("list.bin"), "--table", "prog", "--format",
                                       "csv"}).out);
    const auto tv = parseCsv(readFile(path("tv.csv")));
    // TV programs of satellite 1: b and d, rows 1 and 3 of the dump.
    ASSERT_EQ(tv.size(), 3u);
    // Index 0 of the dump is the header, so program row n is at n + 1: b in row 1 is dump[2] and d
    // in row 3 is dump[4].
    EXPECT_EQ(tv[0], dump[0]);
    EXPECT_EQ(tv[1], dump[2]);
    EXPECT_EQ(tv[2], dump[4]);
}

TEST_F(DataCli, ExportRefusals)
{
    writeList(path("list.bin"));
    // A satellite without programs makes a valid list that can be loaded, so the refusal comes
    // from the export and not from the loader.
    DbBuilder empty;
    empty.sat("S");
    empty.write(path("empty.bin"));
    // Whole lines are compared here. The --view case leaves --format out, which shows that the
    // default format does not accept a view.
    const struct
    {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"export", path("empty.bin"), path("out")},
         "qvt-cli: export: cannot write " + path("out") + ": the list has no programs to export"},
        {{"export", path("list.bin"), path("out"), "--format", "vdr"},
         "qvt-cli: export: unknown format 'vdr' (choose dvbv5, csv, reference, m3u or xspf)"},
        {{"export", path("list.bin"), path("out"), "--view", "3:65535:65535"},
         "qvt-cli: export: --view goes with --format csv only"},
        {{"export", path("list.bin"), path("out"), "--format", "csv", "--view", "3:1"},
         "qvt-cli: export: --view takes M:S:T, got '3:1'"},
        {{"export", path("list.bin")},
         "qvt-cli: export: missing argument; usage: qvt-cli export FILE OUT [--format "
         "dvbv5|csv|reference|m3u|xspf] [--view M:S:T] [--host HOST] [--msys dvbs|dvbs2]"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(expectFailure(c.args), c.line);
        EXPECT_FALSE(std::filesystem::exists(path("out")));
    }
    // The output is first written to a temporary file in the target folder, so a missing folder is
    // reported at that step.
    const std::string line = expectFailure({"export", path("list.bin"), path("no/dir/out.conf")});
    EXPECT_NE(line.find("Cannot create a temporary file in " + path("no/dir")), std::string::npos) << line;
    EXPECT_EQ(runCli({"export", "--help"}).exitCode, 0);
}

} // namespace
