// qvt-cli info: header form, counts as stored and as loaded, and the rows the loader
// dropped with the reason, on a file crafted byte by byte.

#include "cli_support.h"

#include <cstring>

using namespace clitest;

namespace {

// Adds the object's bytes just as they lie in memory, so T must be trivially copyable and laid out
// like the record in the file.
template<typename T>
void append(std::string &image, const T &value)
{
    image.append(reinterpret_cast<const char *>(&value), sizeof value);
}

SatRecord rawSat(bool valid)
{
    SatRecord s = defaultSatRecord();
    s.setValid(valid ? 1 : 0);
    return s;
}

// satSlot counts the satellite rows as stored in the file, dropped ones included: slot 1 is the
// second row even though slot 0 is not loaded.
TpRecord rawTp(bool valid, uint16_t satSlot)
{
    TpRecord t = defaultTpRecord();
    t.u8Valid = valid ? 1 : 0;
    t.u16SatIndex = satSlot;
    return t;
}

// Starts from zeros, not from a default record, so the one name byte copied in is followed by zero
// bytes.
ProgRecord rawProg(bool valid, uint8_t type, uint16_t tpSlot)
{
    ProgRecord p{};
    p.u8Valid = valid ? 1 : 0;
    p.u8ProgType = type;
    p.u16TpIndex = tpSlot;
    std::memcpy(p.acName, "P", 1);
    return p;
}

// A file with one reason to drop a row of each kind:
//   satellites:   slot 0 invalid, slot 1 kept
//   transponders: slot 0 names satellite slot 0 (dropped), slot 1 kept, slot 2 invalid
//   programs:     on transponder slot 0 (dropped), invalid, of type 3, TV kept, radio kept
std::string droppingImage(bool deadBeef)
{
    std::string image;
    if (deadBeef) {
        // Four 32-bit words fill the 16-byte header, which puts the counts at offset 16.
        append(image, uint32_t{0xDEADBEEF});
        append(image, uint32_t{1});
        append(image, uint32_t{2});
        append(image, uint32_t{3});
    } else {
        // The explicit length keeps the three zero bytes; without it the tag would end after 5
        // characters and the counts would not start at offset 8.
        image.append("db15S\0\0\0", 8);
    }
    // The counts run transponders, TV, radio, satellites, while the tables start with the
    // satellites. TV and radio together give the number of program rows, 3 + 2 = 5, so the row of
    // type 3 has to be included in one of them.
    append(image, DbCounts{3, 3, 2, 2});
    append(image, rawSat(false));
    append(image, rawSat(true));
    // Each dropped row has a single reason: this transponder is itself valid, and the invalid one
    // below names the kept satellite. A second reason on one row would blur which count it belongs
    // to.
    append(image, rawTp(true, 0));
    append(image, rawTp(true, 1));
    append(image, rawTp(false, 1));
    append(image, rawProg(true, kProgTypeTv, 0));
    append(image, rawProg(false, kProgTypeTv, 1));
    append(image, rawProg(true, 3, 1));
    append(image, rawProg(true, kProgTypeTv, 1));
    append(image, rawProg(true, kProgTypeRadio, 1));
    return image;
}

// Splits at newlines. A final newline adds no empty line, but an empty line in the middle is kept,
// so the caller's line count is exact.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        // The last line had no newline. Going on would set start to npos + 1, which is 0, and
        // split the text again without end.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// Of the 2 + 3 + 5 = 10 stored rows 4 are loaded, which leaves the 6 drops, one for each reason
// listed.
const char *const kDropReport[] = {
    "counts:",
    "                     stored   loaded",
    "  satellites              2        1",
    "  transponders            3        1",
    "  tv programs             3        1",
    "  radio programs          2        1",
    "dropped: 6",
    "  invalid satellites: 1",
    "  invalid transponders: 1",
    "  transponders with a missing satellite: 1",
    "  invalid programs: 1",
    "  programs with a missing transponder: 1",
    "  programs neither TV nor radio: 1",
};

TEST_F(CliTest, InfoReportsEveryDropInBothHeaderForms)
{
    struct Form
    {
        bool deadBeef;
        const char *header;
    };
    const Form forms[] = {
        {false, "header: tagged (8-byte tag, counts at offset 8)"},
        {true, "header: 0xDEADBEEF (16-byte header, counts at offset 16)"},
    };
    for (const Form &form : forms) {
        SCOPED_TRACE(form.header);
        const std::string image = droppingImage(form.deadBeef);
        writeFile(path("in.bin"), image);
        const RunResult r = runCli({"info", path("in.bin")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> got = lines(r.out);
        // Must stop the test on a mismatch, because the checks below index got up to this size. An
        // extra line in the output fails here too.
        ASSERT_EQ(got.size(), 3u + std::size(kDropReport)) << r.out;
        EXPECT_EQ(got[0], "file: " + path("in.bin"));
        EXPECT_EQ(got[1], "size: " + std::to_string(image.size()) + " bytes");
        EXPECT_EQ(got[2], form.header);
        for (std::size_t i = 0; i < std::size(kDropReport); ++i)
            EXPECT_EQ(got[3 + i], kDropReport[i]);
    }
}

TEST_F(CliTest, InfoNotesBytesAfterTheTables)
{
    writeFile(path("in.bin"), droppingImage(false) + "tail!!!");
    const RunResult r = runCli({"info", path("in.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("(7 bytes after the tables are ignored)\n"), std::string::npos) << r.out;
}

TEST_F(CliTest, InfoVerboseSendsDiagnosticsToStderrOnly)
{
    writeFile(path("in.bin"), droppingImage(false));
    const RunResult quiet = runCli({"info", path("in.bin")});
    const RunResult verbose = runCli({"--verbose", "info", path("in.bin")});
    ASSERT_EQ(verbose.exitCode, 0);
    EXPECT_EQ(verbose.out, quiet.out);
    EXPECT_EQ(quiet.err, "");
    // rfind from position 0 matches only at the start, so further diagnostics may follow these
    // four lines.
    EXPECT_EQ(verbose.err.rfind("iNumNet 2\niNumTp 3\niNumTvProg 3\niNumRadioProg 2\n", 0), 0u)
        << verbose.err;
    // The option is read wherever it stands.
    EXPECT_EQ(runCli({"info", path("in.bin"), "--verbose"}).err, verbose.err);
}

struct RefusedFile
{
    const char *label;
    std::string bytes;      // empty label "missing": the file is not created
    const char *reason;     // a part of the loader's reason
};

// GoogleTest calls this to print a parameter, so a failure shows the label instead of the file's
// bytes.
void PrintTo(const RefusedFile &c, std::ostream *os)
{
    *os << c.label;
}

class InfoRefuses : public CliTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(InfoRefuses, WithTheLoadersReason)
{
    const RefusedFile &c = GetParam();
    // The label decides, not the bytes: the case "Empty" has no bytes either, but its file must
    // exist.
    if (std::string(c.label) != "Missing")
        writeFile(path("in.bin"), c.bytes);
    const std::string line = expectFailure({"info", path("in.bin")});
    EXPECT_EQ(line.rfind("qvt-cli: cannot load " + path("in.bin") + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
}

// No rows follow the counts, yet the cases built here expect the reason to name the bad count, not
// the missing rows.
std::string withCounts(DbCounts counts)
{
    std::string image("db15S\0\0\0", 8);
    append(image, counts);
    return image;
}

// "Truncated" stops inside the first transponder: tag and counts take 24 bytes and two satellites
// of 36 bytes end at 96, so 100 bytes leave 4 of the next row.
INSTANTIATE_TEST_SUITE_P(
    Cli, InfoRefuses,
    ::testing::Values(
        RefusedFile{"Missing", "", "does not exist"},
        RefusedFile{"Empty", "", "empty"},
        // The writer's tag makes it a channel list cut short; the same bytes unmarked, or a
        // text, are no channel list at all.
        RefusedFile{"ShorterThanHeader", std::string("db15S\0\0\0", 8) + std::string(12, '\0'),
                    "only 20 bytes"},
        RefusedFile{"UnmarkedShortFile", std::string(20, '\0'), "not a channel list"},
        RefusedFile{"TextFile", std::string(200, 'x'), "not a channel list"},
        RefusedFile{"TooManySatellites", withCounts({0, 0, 0, 101}), "101 satellites"},
        RefusedFile{"NegativeCount", withCounts({-1, 0, 0, 0}), "-1 transponders"},
        RefusedFile{"Truncated", droppingImage(false).substr(0, 100), "only 100"}),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
