// qvt-cli dump: every field of every kept record, names decoded from GBK, in text, JSON
// and CSV; the JSON and CSV are read back as data.

#include "cli_support.h"

#include <cstring>

using namespace clitest;

namespace {

// GBK bytes of names and their UTF-8 spelling.
const std::string kAsiaSatGbk = "\xd1\xc7\xd6\xde\x37\xba\xc5";
// Three characters take two bytes each in GBK and the digit takes one. The digit is spelled \x37
// above because a plain 7 after \xde would be read as part of that escape. This spelling needs the
// source file to be UTF-8.
const std::string kAsiaSatUtf8 = "亚洲7号";
const std::string kTransponderGbk = "\xd7\xaa\xb7\xa2\xc6\xf7";
const std::string kTransponderUtf8 = "转发器";
const std::string kCctv1Gbk = "\xd6\xd0\xd1\xeb\xb5\xe7\xca\xd3\xcc\xa8\xd2\xbb\xcc\xd7";
const std::string kCctv1Utf8 = "中央电视台一套";
// A name that needs escaping in every format.
const std::string kAwkwardName = "A \"B\", C\\D\x01";

// Satellite 0 has every packed field at a distinct value; satellite 1's name fills all
// 17 bytes with no terminator.
void buildFixture(DbBuilder &b)
{
    const int asia = b.sat(kAsiaSatGbk);
    SatRecord &s = b.db().sats[asia];
    // The fields are packed from the low bits up. 0xda is 11011010: bits 0-1 are 2, bit 2 is 0,
    // bits 3 and 4 are 1, bit 5 is 0 and bits 6-7 are 3.
    s.u8Byte0 = 0xda;   // tone 2, power 0, 12 V 1, west 1, edited 0, motor 3
    // The two low bits are the reserved ones, and 0x0b shifted right by 2 leaves 2 for the mode.
    s.u8Byte1 = 0x0b;   // reserved bits 0x03, DiSEqC mode 2
    // 0xe5 splits into 5 in the low four bits, 2 in bits 4-5 and the two top bits, which the dump
    // shows in place as c0.
    s.u8Byte2 = 0xe5;   // 1.1 port 5, 1.0 port 2, reserved bits 0xc0
    s.u8MotorPos = 7;
    s.au8Reserved21[0] = 0xa1;
    s.au8Reserved21[1] = 0xb2;
    s.au8Reserved21[2] = 0xc3;
    s.u32Longitude = 1055;
    s.u16LnbLowFreq = 5150;
    s.u16LnbHighFreq = 5750;
    // 0x2f has bit 0 set for valid, bits 1-3 as the reserved 0x0e and 2 in the high half.
    s.u8Byte32 = 0x2f;  // valid, reserved bits 0x0e, LNB type 2
    s.u8Reserved33 = 0x5a;
    b.sat("ABCDEFGHIJKLMNOPQ");

    // The comma and the quotes force quoting in CSV and escaping in JSON. The name also ends up
    // inside the program's tpLabel.
    const int t0 = b.tp(asia, "TP,\"1\"", 11778, 27500, 1);
    TpRecord &t = b.db().tps[t0];
    t.u8Fec = 3;
    t.u8Reserved26 = 0x7f;
    t.u16EmmPid = 16;
    t.u16NetId = 318;
    std::memcpy(t.au8Reserved32, "\xde\xad\xbe\xef", 4);
    const int t1 = b.tp(1, kTransponderGbk, 3840, 27500, 0);

    // The first program sits on the second transponder and thereby on satellite 1, so its own
    // index 0 differs from the other two and a mix-up between them shows.
    const int p0 = b.prog(t1, kCctv1Gbk);
    ProgRecord &p = b.db().progs[p0];
    // Replaces the id 100 that the builder assigned.
    p.u16ServiceId = 101;
    p.u16TsId = 11;
    p.u16OrigNetId = 2;
    p.u32ServiceType = 0x200001;
    p.u16VideoPid = 513;
    p.u16Audio1Pid = 514;
    p.u16Audio2Pid = 515;
    p.u16PcrPid = 516;
    p.u16PmtPid = 512;
    p.u16CaSystemId = 0x0b00;
    // One non-zero byte at a different place in each reserved run exposes a wrong offset, length
    // or byte order in the hex output; here the last of six bytes gives 000000000011.
    p.au8Reserved58[5] = 0x11;
    p.au8Reserved66[0] = 0x22;
    p.au8Reserved74[2] = 0x33;
    p.au8Reserved88[3] = 0x44;
    b.prog(t0, kAwkwardName, kProgTypeRadio);
}

// A JSON scalar as text: integers without a fraction, strings as they are.
std::string scalar(const Json &v)
{
    // The parser keeps numbers as double, and to_string on a double would give "2.000000" where
    // the tables here say "2". A value that is neither number nor string makes str() throw.
    if (std::holds_alternative<double>(v.v))
        return std::to_string(static_cast<long long>(v.num()));
    return v.str();
}

using Expected = std::vector<std::pair<std::string, std::string>>;

void expectRecord(const Json &record, const Expected &expected)
{
    // Comparing the sizes first means that a field the dump gains or loses fails the test, even if
    // the listed ones are right.
    ASSERT_EQ(record.obj().size(), expected.size());
    for (const auto &[key, value] : expected) {
        ASSERT_TRUE(record.obj().count(key)) << key;
        EXPECT_EQ(scalar(record[key]), value) << key;
    }
}

class DumpTest : public CliTest
{
protected:
    void SetUp() override
    {
        // The scratch folder must be ready before the fixture is written into it.
        CliTest::SetUp();
        DbBuilder b;
        buildFixture(b);
        b.write(path("in.bin"));
    }

    RunResult dump(std::vector<std::string> options)
    {
        // The options come by value, so the command and file name can be put in front without
        // touching the caller's vector.
        options.insert(options.begin(), {"dump", path("in.bin")});
        RunResult r = runCli(options);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return r;
    }
};

TEST_F(DumpTest, JsonHasEveryFieldDecoded)
{
    const Json doc = parseJson(dump({"--format", "json"}).out);
    ASSERT_EQ(doc.obj().size(), 3u);
    ASSERT_EQ(doc["satellites"].arr().size(), 2u);
    ASSERT_EQ(doc["transponders"].arr().size(), 2u);
    ASSERT_EQ(doc["programs"].arr().size(), 2u);

    expectRecord(doc["satellites"][0], {
        {"row", "0"}, {"acName", kAsiaSatUtf8}, {"u8Tone22K", "2"}, {"u8LnbPower", "0"},
        {"u8Volt12", "1"}, {"u8WestEast", "1"}, {"u8EditedFlag", "0"}, {"u8MotorMode", "3"},
        {"byte1Reserved", "03"}, {"u8DiseqcMode", "2"}, {"u8Diseqc11Port", "5"},
        {"u8Diseqc10Port", "2"}, {"byte2Reserved", "c0"}, {"u8MotorPos", "7"},
        {"au8Reserved21", "a1b2c3"}, {"u32Longitude", "1055"}, {"u16LnbLowFreq", "5150"},
        {"u16LnbHighFreq", "5750"}, {"u8Valid", "1"}, {"byte32Reserved", "0e"},
        {"u8LnbType", "2"}, {"u8Reserved33", "5a"}, {"u16SatIndex", "0"},
    });
    EXPECT_EQ(doc["satellites"][1]["acName"].str(), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(scalar(doc["satellites"][1]["u16SatIndex"]), "1");

    expectRecord(doc["transponders"][0], {
        {"row", "0"}, {"acName", "TP,\"1\""}, {"u16Freq", "11778"}, {"u16SymbolRate", "27500"},
        {"u16SatIndex", "0"}, {"u16TpIndex", "0"}, {"u8Pol", "1"}, {"u8Fec", "3"},
        {"u8Reserved26", "7f"}, {"u8Valid", "1"}, {"u16EmmPid", "16"}, {"u16NetId", "318"},
        {"au8Reserved32", "deadbeef"},
    });
    EXPECT_EQ(doc["transponders"][1]["acName"].str(), kTransponderUtf8);

    // Numbers are expected in decimal and reserved bytes in hex: 0x200001 reads 2097153 and 0x0b00
    // reads 2816. tpLabel is put together from the transponder's name, frequency, symbol rate and
    // polarization.
    expectRecord(doc["programs"][0], {
        {"row", "0"}, {"acName", kCctv1Utf8}, {"u8Valid", "1"}, {"u8ProgType", "1"},
        {"u16ProgIndex", "0"}, {"u16TpIndex", "1"},
        {"tpLabel", kTransponderUtf8 + "-3840-27500-Vertical"}, {"u16ServiceId", "101"},
        {"u16TsId", "11"}, {"u16OrigNetId", "2"}, {"u32ServiceType", "2097153"},
        {"u16VideoPid", "513"}, {"au8Reserved58", "000000000011"}, {"u16Audio1Pid", "514"},
        {"au8Reserved66", "220000000000"}, {"u16Audio2Pid", "515"},
        {"au8Reserved74", "000033000000"}, {"u16PcrPid", "516"}, {"u16PmtPid", "512"},
        {"u16CaSystemId", "2816"}, {"u16SatIndex", "1"}, {"au8Reserved88", "00000044"},
    });
    EXPECT_EQ(doc["programs"][1]["acName"].str(), kAwkwardName);
    EXPECT_EQ(doc["programs"][1]["tpLabel"].str(), "TP,\"1\"-11778-27500-Horizontal");
    EXPECT_EQ(scalar(doc["programs"][1]["u16ProgIndex"]), "1");
}

TEST_F(DumpTest, OneTableOnly)
{
    // Also covers the option form with an equals sign; the other calls pass the value as a
    // separate argument.
    const Json doc = parseJson(dump({"--table", "tp", "--format=json"}).out);
    ASSERT_EQ(doc.obj().size(), 1u);
    EXPECT_EQ(doc["transponders"].arr().size(), 2u);
}

TEST_F(DumpTest, CsvReadsBackAsTheSameRecords)
{
    const Json doc = parseJson(dump({"--format", "json"}).out);
    const auto rows = parseCsv(dump({"--format", "csv"}).out);

    // Header, records, then an empty line before the next table.
    std::size_t at = 0;
    for (const char *table : {"satellites", "transponders", "programs"}) {
        SCOPED_TRACE(table);
        const Json::Array &records = doc[table].arr();
        // Ensures that the header and the records exist before they are indexed below. With two
        // records per table the headers stand at rows 0, 4 and 8.
        ASSERT_LT(at + records.size(), rows.size());
        const std::vector<std::string> &header = rows[at];
        ASSERT_EQ(header.size(), records[0].obj().size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::vector<std::string> &row = rows[at + 1 + i];
            ASSERT_EQ(row.size(), header.size());
            // Json objects are maps sorted by key, so a column is looked up by its header name and
            // not by its position.
            for (std::size_t c = 0; c < header.size(); ++c)
                EXPECT_EQ(row[c], scalar(records[i][header[c]])) << header[c];
        }
        at += 1 + records.size();
        // The blank line between tables parses as a row without fields. None follows the last
        // table: the position goes 0, 3, 4, 7, 8 and ends at 11, which must be the number of rows.
        if (at < rows.size()) {
            EXPECT_TRUE(rows[at].empty());
            ++at;
        }
    }
    EXPECT_EQ(at, rows.size());
}

TEST_F(DumpTest, TextNamesCodedValues)
{
    const std::string out = dump({}).out;
    // The lines are compared with their exact padding but in no fixed order. Motor mode 3 is
    // expected as a bare number, whereas the other coded values carry their name in brackets.
    const std::vector<std::string> expected = {
        "satellites: 2\n",
        "    acName          \"" + kAsiaSatUtf8 + "\"\n",
        "    u8Tone22K       2 (TONE22K_AUTO)\n",
        "    u8MotorMode     3\n",
        "    u8DiseqcMode    2 (DISEQC_10_11)\n",
        "    u8Diseqc11Port  5 (DisEqc_6)\n",
        "    u8Diseqc10Port  2 (DisEqc_C)\n",
        "    au8Reserved21   0xa1b2c3\n",
        "    u8LnbType       2 (LNB_TYPE_USER)\n",
        "transponders: 2\n",
        "    u8Pol           1 (Horizontal)\n",
        "programs: 2\n",
        "    acName          \"A \\\"B\\\", C\\\\D\\u0001\"\n",
        "    u8ProgType      2 (PROGTYPE_RADIO)\n",
    };
    for (const std::string &line : expected) {
        EXPECT_NE(out.find(line), std::string::npos) << line;
    }
}

TEST_F(DumpTest, ShowsOnlyKeptRecords)
{
    // Two of three programs are dropped by the loader; the dump shows what the editor shows.
    DbBuilder b;
    const int s = b.sat("S");
    const int t = b.tp(s, "T");
    b.prog(t, "kept");
    b.prog(t, "invalid");
    b.prog(t, "kept too");
    // Clearing the flag on the middle row makes the loader drop it, so "kept too" moves up from
    // row 2 to row 1.
    b.db().progs[1].u8Valid = 0;
    // Overwrites the file that SetUp wrote, because dump() reads in.bin.
    b.write(path("in.bin"));
    const Json doc = parseJson(dump({"--table", "prog", "--format", "json"}).out);
    ASSERT_EQ(doc["programs"].arr().size(), 2u);
    EXPECT_EQ(doc["programs"][1]["acName"].str(), "kept too");
}

TEST_F(DumpTest, RefusesBadOptions)
{
    EXPECT_EQ(expectFailure({"dump", path("in.bin"), "--table", "chan"}),
              "qvt-cli: dump: unknown table 'chan' (choose sat, tp or prog)");
    EXPECT_EQ(expectFailure({"dump", path("in.bin"), "--format", "xml"}),
              "qvt-cli: dump: unknown format 'xml' (choose text, json or csv)");
    // --table is the last argument here, so there is nothing left to take as its value.
    EXPECT_EQ(expectFailure({"dump", path("in.bin"), "--table"}),
              "qvt-cli: dump: option --table needs a value");
    EXPECT_EQ(expectFailure({"dump", path("in.bin"), "--sort"}),
              "qvt-cli: dump: unknown option --sort; try 'qvt-cli dump --help'");
    EXPECT_NE(expectFailure({"dump", path("in.bin"), path("in.bin")}).find("unexpected argument"),
              std::string::npos);
    EXPECT_NE(expectFailure({"dump", path("gone.bin")}).find("cannot load"), std::string::npos);
}

} // namespace
