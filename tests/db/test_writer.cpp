// The writer: the image layout, its bound checks with partial writes, the round trip
// through the loader, and a file save that never damages the file it replaces.

#include "builders.h"
#include "demo.h"
#include "filelimits.h"
#include "loader.h"
#include "operations.h"
#include "queries.h"
#include "writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds small databases in memory, saves them with saveDBToBuf or writeDbFile, and compares the
// resulting bytes, tables and messages with what is expected. The buffer tests get their reference
// bytes from image(), which sizes its buffer with dbImageSize and expects the save to succeed. The
// file tests run in the WriterFiles fixture, which gives each one its own folder and can list it
// afterwards to find stray files. A save may renumber transponders in the tables it is given, so
// the place of a save within a test matters.
std::vector<uint8_t> image(UserDb &db, EditState &es)
{
    std::vector<uint8_t> buf(dbImageSize(db));
    EXPECT_EQ(saveDBToBuf(db, es, buf.data(), static_cast<uint32_t>(buf.size())), 0);
    return buf;
}

// A file that cannot be opened gives an empty vector, so a missing file shows up as a failed
// comparison in the calling test.
std::vector<uint8_t> readFile(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A database with a skipped satellite slot and a dropped transponder, as a file would
// give it, loaded once.
std::unique_ptr<UserDb> loadedQuirkyDb(EditState &es)
{
    tb::Image img;
    img.sats = {tb::sat("A"), tb::sat("B"), tb::sat("C")};
    img.sats[0].setValid(0);
    img.sats[2].au8Reserved21[1] = 0x5A; // reserved bytes travel unchanged
    // The transponder at 10800 refers to satellite slot 0, which was made invalid above, so it is
    // the one that gets dropped.
    img.tps = {tb::tp(2, 0, 10700), tb::tp(0, 0, 10800), tb::tp(1, 0, 10900)};
    // Program x refers to transponder 1, the dropped one, so the loader also meets a program whose
    // transponder is gone.
    img.progs = {tb::prog(kProgTypeRadio, 2, "r"), tb::prog(kProgTypeTv, 0, "t"),
                 tb::prog(kProgTypeTv, 1, "x")};
    img.progs[1].au8Reserved88[3] = 0x77;
    img.progs[0].u16ProgIndex = 999; // working values in a file are ignored
    // Has to come after the three lists are filled, because the counts must match their lengths.
    img.fitCounts();
    auto db = tb::newDb();
    const std::vector<uint8_t> bytes = img.bytes();
    EXPECT_TRUE(loadDb(*db, es, bytes.data(), bytes.size()).ok());
    return db;
}

TEST(Writer, ImageLayoutAndZeroedWorkingFields)
{
    auto db = tb::newDb();
    EditState es;
    tb::setPrograms(*db, "a B");
    // Gives the table a working value other than 0, so that the 0 expected in the image below
    // proves the writer clears the field instead of copying it.
    db->progs[1].u16SatIndex = 1;
    const std::vector<uint8_t> img = image(*db, es);
    // 32 bytes of header and counts, 36 for each of 2 satellites and 10 transponders, 92 for each
    // of 2 programs: 32 + 432 + 184 = 648.
    ASSERT_EQ(img.size(), 32u + 36 * (2 + 10) + 92 * 2);

    const uint32_t header[4] = {0xDEADBEEFu, 0, 0, 0};
    EXPECT_EQ(std::memcmp(img.data(), header, 16), 0);
    EXPECT_EQ(std::memcmp(img.data() + 16, &db->counts, 16), 0);
    EXPECT_EQ(std::memcmp(img.data() + 32, db->sats.data(), 72), 0);
    ProgRecord second;
    // Skips the header and counts (32), the 12 satellite and transponder records (432) and the
    // first program (92), so the copy starts at byte 556.
    std::memcpy(&second, img.data() + 32 + 36 * 12 + 92, 92);
    EXPECT_EQ(second.u16ProgIndex, 0);
    EXPECT_EQ(second.u16SatIndex, 0);
    EXPECT_EQ(fieldText(second.acName), "B");
    // The tables keep their working values.
    EXPECT_EQ(db->progs[1].u16ProgIndex, 1);
    EXPECT_EQ(db->progs[1].u16SatIndex, 1);
}

// The first image is written from a database that was already loaded once, so the odd parts of the
// source file are settled by then. Loading that image and writing it again must change neither the
// tables nor a single byte.
TEST(Writer, ReloadAndRewriteGivesIdenticalBytes)
{
    EditState es;
    auto db = loadedQuirkyDb(es);
    const std::vector<uint8_t> first = image(*db, es);
    auto again = tb::newDb();
    EditState es2;
    ASSERT_TRUE(loadDb(*again, es2, first.data(), first.size()).ok());
    EXPECT_TRUE(tb::sameBytes(*again, *db));
    EXPECT_EQ(image(*again, es2), first);

    auto demo = tb::newDb();
    makeDemoDb(*demo, false);
    auto reloaded = tb::newDb();
    const std::vector<uint8_t> demoImage = image(*demo, es);
    ASSERT_TRUE(loadDb(*reloaded, es2, demoImage.data(), demoImage.size()).ok());
    EXPECT_TRUE(tb::sameBytes(*reloaded, *demo));
}

TEST(Writer, EmptyDatabaseIsTheHeaderAndFourZeroCounts)
{
    auto db = tb::newDb();
    EditState es;
    const std::vector<uint8_t> img = image(*db, es);
    // The four bytes are 0xDEADBEEF in little-endian order. The initializer leaves the other 28 at
    // zero, which covers the rest of the header and the four counts.
    const uint8_t expected[32] = {0xEF, 0xBE, 0xAD, 0xDE};
    ASSERT_EQ(img.size(), 32u);
    EXPECT_EQ(std::memcmp(img.data(), expected, 32), 0);
}

// One buffer that is too short. The name becomes the last part of the test's name and says which
// part was the last to fit.
struct Border
{
    const char *name;
    uint32_t len;       // buffer length handed in
    std::size_t filled; // bytes written before the check that fails
};

// GoogleTest finds this by its name and uses it to print the parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Border &b, std::ostream *os)
{
    *os << b.len << "-byte buffer";
}

class WriterBorders : public testing::TestWithParam<Border> {};

// With 2 satellites, 10 transponders and 2 programs: the header ends at 16, the counts at
// 32, the satellites at 104, the transponders at 464, the programs at 648.
TEST_P(WriterBorders, FailAtTheFirstPartThatDoesNotFitWithEarlierPartsWritten)
{
    auto db = tb::newDb();
    EditState es;
    tb::setPrograms(*db, "a B");
    std::vector<uint8_t> full = image(*db, es);
    // The vector keeps its full size although a shorter length is handed to the writer. A write
    // past that length therefore lands in owned memory and shows as a changed 0xCC byte.
    std::vector<uint8_t> buf(full.size(), 0xCC);

    tb::DiagCapture diag;
    EXPECT_EQ(saveDBToBuf(*db, es, buf.data(), GetParam().len), 1);
    EXPECT_NE(diag.text().find("bross the memory border!!\n"), std::string::npos);
    const std::size_t filled = GetParam().filled;
    EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + long(filled), full.begin()));
    // Also proves that the part that failed its check was not started: with length 103 the counts
    // end at 32, and bytes 32 to 102 must still be 0xCC although there was room for one satellite.
    EXPECT_TRUE(std::all_of(buf.begin() + long(filled), buf.end(),
                            [](uint8_t b) { return b == 0xCC; }));
}

// Each length is one byte short of the end of the next part: 15 for the header ending at 16, 31
// for the counts ending at 32, then 103, 463 and 647. The filled value is where the last complete
// part ends.
INSTANTIATE_TEST_SUITE_P(Writer, WriterBorders,
                         testing::Values(Border{"Nothing", 15, 0}, Border{"Header", 31, 16},
                                         Border{"Counts", 103, 32}, Border{"Sats", 463, 104},
                                         Border{"Tps", 647, 464}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Writer, ReportsItsBufferAndANullBuffer)
{
    auto db = tb::newDb();
    EditState es;
    tb::DiagCapture diag;
    // One byte less than the smallest image, 32; the length 31 appears as 0x1f in the message.
    uint8_t small[31];
    saveDBToBuf(*db, es, small, sizeof small);
    // rfind with start position 0 can match only at the beginning, so this checks that the message
    // is the first thing written.
    EXPECT_EQ(diag.text().rfind("Enter saveDBToBuf u32BufLen=0x1f!\n", 0), 0u) << diag.text();
    diag.clear();
    // The length of 100 would be enough for this empty database, so it is the null pointer that
    // makes the call fail.
    EXPECT_EQ(saveDBToBuf(*db, es, nullptr, 100), 1);
    EXPECT_NE(diag.text().find("[db_analysis]["), std::string::npos);
    EXPECT_NE(diag.text().find("]Null pointer is got!\n"), std::string::npos);
}

TEST(Writer, SavingRenumbersTranspondersInTheTablesAndProgramsFollow)
{
    auto db = tb::newDb();
    EditState es;
    tb::setPrograms(*db, "a0 b1 c2 d3 e4");
    // Names each transponder after its row (A, B, C and so on), which lets it be recognized after
    // its row and index have changed.
    for (int t = 0; t < db->counts.iNumTp; ++t)
        tb::setName(db->tps[t].acName, std::string(1, char('A' + t)));
    ASSERT_EQ(deleteTp(*db, 1), 1);
    ASSERT_EQ(moveTp(*db, 4, 0), 1);
    // Follows the link a program really uses: from its key to its row, from there to u16TpIndex,
    // then through findTpRow to the transponder's name. Comparing names instead of indexes is what
    // allows the indexes to change.
    auto tpNameOf = [&](char prog) {
        const int r = findProgRow(*db, tb::keyOf(*db, prog));
        return std::string(fieldText(db->tps[findTpRow(*db, db->progs[r].u16TpIndex)].acName));
    };
    const std::string before = tpNameOf('a') + tpNameOf('c') + tpNameOf('d') + tpNameOf('e');

    // Called for its side effect; the returned bytes are not needed. The save must make every
    // index equal to its row and change the programs' references along with it, otherwise the
    // names compared below would differ.
    image(*db, es);
    for (int t = 0; t < db->counts.iNumTp; ++t)
        EXPECT_EQ(db->tps[t].u16TpIndex, t);
    EXPECT_EQ(tpNameOf('a') + tpNameOf('c') + tpNameOf('d') + tpNameOf('e'), before);
    // Nine transponders numbered 0 to 8 leave 9 as the next free id.
    EXPECT_EQ(es.u32NextTpId, 9u);
}

// Each test works in a folder named after the process and the test, so test programs running side
// by side do not share files.
class WriterFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // Parameterised tests have a '/' in their names.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_dir = fs::temp_directory_path()
            / ("qvtdb-writer-" + std::to_string(::getpid()) + "-" + name);
        // Clears what an earlier run with the same process number may have left; otherwise
        // entries() would report foreign files.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_db = tb::newDb();
        tb::setPrograms(*m_db, "a b C");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Every entry of the folder, so a test sees any temporary file left behind.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> out;
        for (const auto &e : fs::directory_iterator(m_dir))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path m_dir;
    std::unique_ptr<UserDb> m_db;
    EditState m_es;
};

// A file starts with an 8-byte tag where the buffer image has a 16-byte header, so the smallest
// file is 8 + 16 = 24 bytes against 32 for the image.
TEST_F(WriterFiles, EmptyDatabaseIsA24ByteTaggedFile)
{
    auto empty = tb::newDb();
    const fs::path p = m_dir / "userdb.bin";
    ASSERT_EQ(writeDbFile(*empty, m_es, p.string()), 0);
    const std::vector<uint8_t> expected = {'d', 'b', '1', '5', 'S', 0, 0, 0, 0, 0, 0, 0,
                                           0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(readFile(p), expected);
}

TEST_F(WriterFiles, ReplacesAnExistingFileWholeAndKeepsItsPermissions)
{
    const fs::path p = m_dir / "userdb.bin";
    // Longer than the file that replaces it, so old bytes left at the end would show up in the
    // comparison.
    std::ofstream(p, std::ios::binary) << std::string(5000, 'x');
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    tb::DiagCapture diag;
    // Starts with text in it to prove that a successful write clears the string.
    std::string error = "stale";
    ASSERT_EQ(writeDbFile(*m_db, m_es, p.string(), &error), 0);
    EXPECT_TRUE(error.empty());
    EXPECT_NE(diag.text().find("[" + p.string() + "] is genrated successfully!\n"),
              std::string::npos);

    // Turns the buffer image into the expected file. The tag goes over header bytes 8 to 15, then
    // the first 8 bytes are dropped, which leaves the tag at 0 and the counts at 8. The order
    // matters, since erasing first would move the counts to where the tag is copied.
    std::vector<uint8_t> expected = image(*m_db, m_es);
    std::memcpy(expected.data() + 8, "db15S\0\0\0", 8);
    expected.erase(expected.begin(), expected.begin() + 8);
    EXPECT_EQ(readFile(p), expected);
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"userdb.bin"});

    // Saving twice without changes gives the same file.
    ASSERT_EQ(writeDbFile(*m_db, m_es, p.string()), 0);
    EXPECT_EQ(readFile(p), expected);
}

TEST_F(WriterFiles, SavingThroughALinkReplacesTheFileItNames)
{
    const fs::path real = m_dir / "real.bin";
    const fs::path link = m_dir / "userdb.bin";
    std::ofstream(real, std::ios::binary) << "old";
    fs::create_symlink(real, link);
    ASSERT_EQ(writeDbFile(*m_db, m_es, link.string()), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    // The size is read from the real file, not through the link, and is the image less the 8 bytes
    // by which the header shrinks.
    EXPECT_EQ(readFile(real).size(), dbImageSize(*m_db) - 8);
    EXPECT_EQ(entries(), (std::vector<std::string>{"real.bin", "userdb.bin"}));
}

TEST_F(WriterFiles, FailedWriteLeavesTheTargetAndNoTemporaryFile)
{
    const fs::path p = m_dir / "userdb.bin";
    std::ofstream(p, std::ios::binary) << "previous contents";

    // A file size limit makes the write itself fail, for any user including root.
    struct sigaction ignore{};
    struct sigaction old{};
    // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write returns an error that writeDbFile can handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. 100 bytes is
    // less than this database needs.
    tiny.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &tiny);
    std::string error;
    const int result = writeDbFile(*m_db, m_es, p.string(), &error);
    // Both settings apply to the whole process, so they are put back before the checks, whose own
    // output may go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);

    EXPECT_EQ(result, 1);
    EXPECT_FALSE(error.empty());
    const std::vector<uint8_t> contents = readFile(p);
    EXPECT_EQ(std::string(contents.begin(), contents.end()), "previous contents");
    EXPECT_EQ(entries(), std::vector<std::string>{"userdb.bin"});
}

TEST_F(WriterFiles, FailedReplaceRemovesTheTemporaryFile)
{
    // A folder in the target's place cannot be replaced by a file.
    fs::create_directory(m_dir / "userdb.bin");
    std::string error;
    // The error has to name the target, as the user sees nothing else about which file failed.
    EXPECT_EQ(writeDbFile(*m_db, m_es, (m_dir / "userdb.bin").string(), &error), 1);
    EXPECT_NE(error.find("userdb.bin"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(m_dir / "userdb.bin"));
    EXPECT_EQ(entries(), std::vector<std::string>{"userdb.bin"});

    EXPECT_EQ(writeDbFile(*m_db, m_es, (m_dir / "no-such-folder" / "x.bin").string(), &error),
              1);
    EXPECT_FALSE(error.empty());
    // A folder where no one may create files, root included.
    error.clear();
    EXPECT_EQ(writeDbFile(*m_db, m_es, "/proc/userdb.bin", &error), 1);
    EXPECT_NE(error.find("/proc"), std::string::npos) << error;
}

// The header counts of this file are within the limits, but its programs' types are not
// (the first radio slot holds a TV program): it opens, and it is not written until a
// program is retyped or deleted, as the loader would refuse what came out.
TEST_F(WriterFiles, ListPastATypeLimitLoadsButIsNotWritten)
{
    tb::Image img;
    img.sats = {tb::sat("S")};
    img.tps = {tb::tp(0, 0)};
    img.progs.assign(kMaxProg, tb::prog(kProgTypeRadio, 0));
    std::fill_n(img.progs.begin(), kMaxTvProg + 1, tb::prog(kProgTypeTv, 0));
    // Set by hand instead of with fitCounts, so that the header claims counts within the limits
    // while the records hold one TV program more and one radio program fewer.
    img.counts = DbCounts{1, kMaxTvProg, kMaxRadioProg, 1};
    const std::vector<uint8_t> bytes = img.bytes();
    auto db = tb::newDb();
    EditState es;
    ASSERT_TRUE(loadDb(*db, es, bytes.data(), bytes.size()).ok());
    // Shows that the loader counts the records by their type and does not take over the header's
    // numbers: 6501 against the limit of 6500.
    ASSERT_EQ(db->counts.iNumTvProg, kMaxTvProg + 1);

    const fs::path p = m_dir / "userdb.bin";
    std::ofstream(p, std::ios::binary) << "previous";
    // A copy from before the refused saves, compared at the end to show that a refusal changes
    // nothing in the tables.
    const auto before = std::make_unique<UserDb>(*db);
    std::string error;
    EXPECT_EQ(writeDbFile(*db, es, p.string(), &error), 1);
    EXPECT_EQ(error, fileLimitProblem(db->counts));
    EXPECT_NE(error.find("6501 TV programs"), std::string::npos) << error;
    EXPECT_EQ(writeDbFile(*db, es, (m_dir / "new.bin").string()), 1);
    const std::vector<uint8_t> previous = readFile(p);
    EXPECT_EQ(std::string(previous.begin(), previous.end()), "previous");
    EXPECT_EQ(entries(), std::vector<std::string>{"userdb.bin"});
    // The buffer is large enough, so the type limit alone causes the failure. Unlike a short
    // buffer, it stops the save before even the header is written.
    std::vector<uint8_t> buf(dbImageSize(*db), 0xCC);
    EXPECT_EQ(saveDBToBuf(*db, es, buf.data(), static_cast<uint32_t>(buf.size())), 1);
    EXPECT_TRUE(std::all_of(buf.begin(), buf.end(), [](uint8_t b) { return b == 0xCC; }));
    EXPECT_TRUE(tb::sameBytes(*db, *before));

    // Retyped as the program dialog would: within the limits again, written, and it opens.
    ASSERT_EQ(typeLimitOnStore(db->counts, kProgTypeRadio, kProgTypeTv), TypeLimit::None);
    // Changing the type in the record does not touch the counts, so they are moved by hand: TV
    // from 6501 to 6500, radio up by one to its limit.
    db->progs[0].u8ProgType = kProgTypeRadio;
    --db->counts.iNumTvProg;
    ++db->counts.iNumRadioProg;
    ASSERT_EQ(writeDbFile(*db, es, p.string(), &error), 0) << error;
    auto again = tb::newDb();
    EditState es2;
    ASSERT_TRUE(loadDbFile(*again, es2, p.string()).ok());
    EXPECT_EQ(again->counts.iNumTvProg, kMaxTvProg);
    EXPECT_EQ(again->counts.iNumRadioProg, kMaxRadioProg);
}

} // namespace
