// qvt-cli and the refresh of a satellite's transponders: "tables --compare" with its
// changed group, and the op tp-refresh from a public table or a satellites.xml, with its
// flags, its summary on standard error and its refusals (which write nothing).

#include "cli_support.h"

#include "satellites_xml.h"

using namespace clitest;

namespace {

// Runs qvt-cli on a small C-band list and on tables that differ from it in known ways, then checks
// both what it prints and the list it writes. entry() makes the blocks of the table files, and the
// fixture writes those files and list.bin anew for each test. Edits that succeed are loaded back
// and compared by row, field and count; edits that fail are judged by their message and by the
// absence of an output file. The expected counts and row numbers follow from the rows set up here,
// so a change to the fixture must be carried into the tests.
std::string entry(const std::string &name, unsigned freq, const char *pol, unsigned rate,
                  const char *fec = nullptr)
{
    // Tables give kHz and symbols per second, the list MHz and kS/s: 3760000 and 26000000 here are
    // 3760 and 26000 there. Without fec the block has no INNER_FEC line at all.
    return "[" + name + "]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = " + std::to_string(freq)
           + "\n\tPOLARIZATION = " + pol + "\n\tSYMBOL_RATE = " + std::to_string(rate)
           + (fec ? std::string("\n\tINNER_FEC = ") + fec : std::string()) + "\n\n";
}

class RefreshCli : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        std::filesystem::create_directory(path("tables"));
        writeFile(path("tables/Asia-105.5E"),
                  entry("a", 3760000, "HORIZONTAL", 26000000)
                      + entry("b", 3840000, "VERTICAL", 27500000)
                      + entry("c", 4000000, "LEFT", 27500000)
                      + entry("d", 4100000, "HORIZONTAL", 30000000, "5/6"));
        // Same position as the Asia table but Ku-band, so it can show that a table is held back by
        // its band and not only by its position.
        writeFile(path("tables/Ku-105.5E"), entry("k", 12500000, "VERTICAL", 30000000));
        // Asia (C-band) at 105.5E: 3761 H agrees with a, 3840 H is b turned, 3900 V is
        // gone (two programs), 4100 H has another symbol rate and FEC than d.
        DbBuilder b;
        const int asia = b.sat("Asia");
        // Tenths of a degree: 1055 is the 105.5E in the table names.
        b.db().sats[asia].u32Longitude = 1055;
        // A setting that no table carries, so the byte comparison of the satellite record after a
        // refresh has something to lose.
        b.db().sats[asia].setDiseqc10Port(3);
        // The last argument is the polarization, 1 for horizontal and 0 for vertical. This row is
        // 1 MHz away from entry a and must still count as the same transponder.
        b.tp(asia, "T0", 3761, 26000, 1);
        const int turned = b.tp(asia, "T1", 3840, 27500, 1);
        const int gone = b.tp(asia, "T2", 3900, 27500, 0);
        const int rate = b.tp(asia, "T3", 4100, 27500, 1);
        // 3 is FEC 3/4 in the list, and the 5/6 of entry d is stored as 4.
        b.db().tps[rate].u8Fec = 3;
        b.prog(turned, "p");
        b.prog(gone, "q");
        b.prog(gone, "r", kProgTypeRadio);
        b.prog(rate, "s");
        b.write(path("list.bin"));
    }
};

TEST_F(RefreshCli, TablesCompareShowsTheChangedGroup)
{
    const RunResult r =
        runCli({"tables", "--dir", path("tables"), "--compare", path("list.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Transponder rows count from 0 and table entries from 1, so "T1" is transponder 1 and its
    // match b is entry 2. T0 has no line because it agrees, and k of the Ku table has none
    // although that table is named in the heading.
    EXPECT_EQ(r.out,
              "satellite 0 \"Asia\" at 105.5E: Asia-105.5E, Ku-105.5E\n"
              "  only in the list:  3900 MHz V 27500 kS/s (transponder 2 \"T2\")\n"
              "  only in the table: 4000 MHz L 27500 kS/s (Asia-105.5E entry 3 \"c\")\n"
              "  changed:           3840 MHz H 27500 kS/s -> V 27500 kS/s FEC auto "
              "(transponder 1 \"T1\"; Asia-105.5E entry 2)\n"
              "  changed:           4100 MHz H 27500 kS/s -> H 30000 kS/s FEC 3/4 -> 5/6 "
              "(transponder 3 \"T3\"; Asia-105.5E entry 4)\n");
}

TEST_F(RefreshCli, OpAppliesItsFlagsAndSaysWhatItDid)
{
    const std::string table = path("tables/Asia-105.5E");
    RunResult r = runCli({"edit", path("list.bin"), path("out.bin"), "tp-refresh:0:" + table});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Without flags, changed rows are updated and new ones added, but gone ones are only counted:
    // T2 stays with both its programs.
    EXPECT_EQ(r.err, "qvt-cli: tp-refresh:0:" + table + ": Asia-105.5E: 2 changed (2 updated), "
                     "1 new (1 added), 1 gone (0 deleted with 0 programs), 1 unchanged\n");
    auto out = loadFile(path("out.bin"));
    const auto in = loadFile(path("list.bin"));
    // Four transponders plus the new 4000 L, which is appended as row 4, so the rows before it
    // keep their numbers.
    ASSERT_EQ(out->counts.iNumTp, 5);
    EXPECT_EQ(out->tps[1].u8Pol, 0);
    EXPECT_EQ(out->tps[3].u16SymbolRate, 30000);
    EXPECT_EQ(out->tps[3].u8Fec, 4);
    EXPECT_EQ(std::string(out->tps[4].acName), "4000 L");
    EXPECT_EQ(std::memcmp(&out->sats[0], &in->sats[0], sizeof(SatRecord)), 0);
    EXPECT_EQ(out->numProgs(), 4);

    // g alone: the gone transponder with its two programs, nothing else.
    r = runCli({"edit", path("list.bin"), path("gone.bin"), "tp-refresh:0:" + table + ":g"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("1 gone (1 deleted with 2 programs)"), std::string::npos) << r.err;
    out = loadFile(path("gone.bin"));
    EXPECT_EQ(out->counts.iNumTp, 3);
    EXPECT_EQ(out->numProgs(), 2);
    // With T2 deleted, T3 moves from row 3 to row 2. Its old symbol rate shows that g without c
    // updates nothing.
    EXPECT_EQ(out->tps[2].u16SymbolRate, 27500);
}

TEST_F(RefreshCli, FromASatellitesXml)
{
    if (!satellitesXmlSupported())
        GTEST_SKIP() << satellitesXmlUnsupported();
    // In this format polarization 0 is horizontal and 1 vertical, the reverse of the list. So 3840
    // differs from T1 in its FEC and 3900 from T2 in its symbol rate, while T0 and T3 have no
    // counterpart.
    writeFile(path("sats.xml"),
              "<satellites>\n <sat name=\"AsiaSat 7\" position=\"1055\">\n"
              "  <transponder frequency=\"3840000\" symbol_rate=\"27500000\" "
              "polarization=\"0\" fec_inner=\"3\"/>\n"
              "  <transponder frequency=\"3900000\" symbol_rate=\"28100000\" "
              "polarization=\"1\"/>\n </sat>\n</satellites>\n");
    const RunResult r = runCli({"edit", path("list.bin"), path("out.bin"),
                                "tp-refresh:0:" + path("sats.xml") + ":cng"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(": sats.xml: AsiaSat 7 (105.5E): 2 changed (2 updated), 0 new (0 "
                         "added), 2 gone (2 deleted with 1 program)"),
              std::string::npos)
        << r.err;
    const auto out = loadFile(path("out.bin"));
    // T0 and T3 are deleted, and with T3 its program "s". T1 and T2 move up to rows 0 and 1.
    ASSERT_EQ(out->counts.iNumTp, 2);
    EXPECT_EQ(out->tps[0].u8Fec, 3);
    EXPECT_EQ(out->tps[1].u16SymbolRate, 28100);
}

TEST_F(RefreshCli, RefusalsWriteNothing)
{
    writeFile(path("tables/Astra-19.2E"), entry("x", 11000000, "VERTICAL", 27500000));
    // The sat element is never closed. Its line is 30 characters long, so the parser reports
    // column 31, just past the tag.
    writeFile(path("bad.xml"), "<satellites>\n<sat name=\"x\" position=\"1055\">\n");
    const std::string dir = path("tables") + "/";
    const struct
    {
        std::string op;
        std::string says;
    } cases[] = {
        {"tp-refresh:3:" + dir + "Asia-105.5E", "satellite row 3 does not exist (there is 1"},
        {"tp-refresh:0:" + dir + "Ku-105.5E",
         "Ku-105.5E lists no C-band transponder, and satellite row 0 is a C-band satellite"},
        {"tp-refresh:0:" + dir + "Astra-19.2E",
         "the table Astra-19.2E is for 19.2E, the satellite stands at 105.5E"},
        {"tp-refresh:0:" + path("nope"), "cannot read the table"},
        {"tp-refresh:0:" + path("bad.xml"),
         satellitesXmlSupported() ? "bad.xml: line 2, column 31: start-end tags mismatch" : "no XML library"},
        {"tp-refresh:x:" + dir + "Asia-105.5E", "'x' is not a satellite row"},
        {"tp-refresh:0", "missing FILE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.op);
        const std::string line = expectFailure({"edit", path("list.bin"), path("out.bin"), c.op});
        // rfind() from position 0 tests for a prefix: the message must open with the whole op as
        // it was typed.
        EXPECT_EQ(line.rfind("qvt-cli: " + c.op + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        // No case may create out.bin, so the cases can share the name; a file left by one would
        // fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(path("out.bin")));
    }
    const std::string help = runCli({"edit", "--help"}).out;
    EXPECT_NE(help.find("  tp-refresh:S:SOURCE[:FLAGS]\n"), std::string::npos) << help;
}

} // namespace
