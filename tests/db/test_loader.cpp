// The loader: both header forms, slot-to-row mapping, what is dropped and why, and the
// refusals that must leave the database and the edit state exactly as they were.

#include "builders.h"
#include "loader.h"
#include "queries.h"
#include "special_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string_view>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;
using tb::Image;

namespace {

// Hands the loader the vector's own buffer. An empty vector gives size 0, possibly with a null
// pointer, which is how the Empty refusal is reached.
LoadResult load(UserDb &db, EditState &es, const std::vector<uint8_t> &bytes)
{
    return loadDb(db, es, bytes.data(), bytes.size());
}

// Two satellites, two transponders on the second one, a TV and a radio program.
Image smallImage(bool deadBeef)
{
    Image img;
    img.deadBeef = deadBeef;
    img.sats = {tb::sat("Astra"), tb::sat("Hot Bird")};
    // Both transponders point at satellite slot 1, not 0, so a satellite index that was never
    // filled in would show up as a wrong 0.
    img.tps = {tb::tp(1, 0, 11778, "TP1"), tb::tp(1, 1, 12000, "TP2")};
    // The second argument is the transponder slot. The programs use slots 1 and 0, crosswise to
    // their own rows, so a mixed-up index cannot pass by chance.
    img.progs = {tb::prog(kProgTypeTv, 1, "News"), tb::prog(kProgTypeRadio, 0, "Jazz")};
    // The header counts are fitted last, once the tables have their final size.
    img.fitCounts();
    return img;
}

// The parameter picks the header form: true for the DeadBeef header, false for the tagged one.
class HeaderForms : public testing::TestWithParam<bool> {};

TEST_P(HeaderForms, LoadTheSameTables)
{
    auto db = tb::newDb();
    EditState es;
    const Image img = smallImage(GetParam());
    const LoadResult r = load(*db, es, img.bytes());
    // The error text is streamed so that a failed load says why. The assertion ends the test here,
    // since the checks below need loaded tables.
    ASSERT_TRUE(r.ok()) << loadErrorText(r);
    EXPECT_EQ(r.form, GetParam() ? HeaderForm::DeadBeef : HeaderForm::Tagged);
    EXPECT_EQ(db->counts.iNumNet, 2);
    EXPECT_EQ(db->counts.iNumTp, 2);
    EXPECT_EQ(db->counts.iNumTvProg, 1);
    EXPECT_EQ(db->counts.iNumRadioProg, 1);
    EXPECT_EQ(fieldText(db->sats[1].acName), "Hot Bird");
    EXPECT_EQ(db->tps[1].u16Freq, 12000);
    // TV and radio programs share one array, so the single radio program is in row 1, after the TV
    // program.
    EXPECT_EQ(fieldText(db->progs[1].acName), "Jazz");
    EXPECT_EQ(db->progs[0].u16TpIndex, 1);
    EXPECT_EQ(db->progs[0].u16SatIndex, 1); // copied from its transponder
    EXPECT_EQ(db->progs[1].u16ProgIndex, 1);
    // Rows 0 and 1 are taken by the two loaded transponders, so the next id is 2.
    EXPECT_EQ(es.u32NextTpId, 2u);
    // The image has nothing after its tables, so the size worked out from the counts must equal
    // the real size.
    EXPECT_EQ(r.expectedSize, r.actualSize);
}

INSTANTIATE_TEST_SUITE_P(Loader, HeaderForms, testing::Bool(),
                         [](const auto &info) { return info.param ? "DeadBeef" : "Tagged"; });

TEST(Loader, OnlyEfBeAdDeSelectsTheSixteenByteHeader)
{
    // The tag is never compared: any other first bytes read the counts at offset 8.
    std::vector<uint8_t> bytes = smallImage(false).bytes();
    // Only the eight tag bytes are overwritten. The counts after them stay as built, so the load
    // must still succeed.
    std::memcpy(bytes.data(), "XXXXXXXX", 8);
    auto db = tb::newDb();
    EditState es;
    EXPECT_TRUE(load(*db, es, bytes).ok());
    EXPECT_EQ(db->counts.iNumNet, 2);

    // One byte off the magic: the 16-byte header is read as tag, so the counts come from
    // its words 2 and 3 (which the builder fills with 2 and 3).
    std::vector<uint8_t> almost = smallImage(true).bytes();
    // Changes the fourth magic byte from 0xDE to 0xDF, which is enough to lose the DeadBeef form.
    almost[3] = 0xDF;
    const LoadResult r = load(*db, es, almost);
    EXPECT_EQ(r.form, HeaderForm::Tagged);
    // The checks read r.stored, the counts as found in the header, and do not ask whether the load
    // succeeded: with shifted counts the tables no longer fit the image.
    EXPECT_EQ(r.stored.iNumTp, 2);
    EXPECT_EQ(r.stored.iNumTvProg, 3);
}

// Records are referred to by slot, their position in the file, but kept by row, their position
// after the unusable ones are dropped. Every stored reference must therefore be translated, and a
// reference to a dropped slot drops the record that holds it.
TEST(Loader, PacksValidRecordsAndRewritesSlotReferences)
{
    Image img;
    img.sats = {tb::sat("gone"), tb::sat("kept")};
    // Dropping slot 0 moves the kept satellite from slot 1 to row 0, so an untranslated reference
    // would still read 1.
    img.sats[0].setValid(0);
    img.tps = {
        tb::tp(1, 9, 11000, "onKept"),   // satellite slot 1 -> row 0
        tb::tp(0, 9, 11100, "onGone"),   // satellite slot 0 was dropped
        tb::tp(1, 9, 11200, "invalid"),
        tb::tp(7, 9, 11300, "noSlot"),   // no satellite slot 7 at all
        tb::tp(1, 9, 11400, "second"),
    };
    // Slot 2 is dropped for its own flag, although its satellite is kept. With slots 1 and 3 lost
    // as well, slot 4 becomes row 1.
    img.tps[2].u8Valid = 0;
    // Program f names slot 2500, far past the five stored transponders. It must be dropped like b,
    // without a read outside the slot map.
    img.progs = {
        tb::prog(kProgTypeTv, 4, "a"),    // transponder slot 4 -> row 1
        tb::prog(kProgTypeTv, 1, "b"),    // its transponder was dropped
        tb::prog(kProgTypeRadio, 0, "c"),
        tb::prog(3, 0, "d"),              // neither TV nor radio
        tb::prog(kProgTypeTv, 0, "e"),
        tb::prog(kProgTypeRadio, 2500, "f"),
    };
    // Program e has a good type and transponder, so its cleared valid flag is the only reason to
    // drop it.
    img.progs[4].u8Valid = 0;
    img.fitCounts();

    auto db = tb::newDb();
    EditState es;
    // The capture must exist before the load, because the message checked at the end is written
    // while loading.
    tb::DiagCapture diag;
    const LoadResult r = load(*db, es, img.bytes());
    ASSERT_TRUE(r.ok());

    EXPECT_EQ(db->counts.iNumNet, 1);
    EXPECT_EQ(db->sats[0].u16SatIndex, 0);
    EXPECT_EQ(fieldText(db->sats[0].acName), "kept");
    ASSERT_EQ(db->counts.iNumTp, 2);
    EXPECT_EQ(fieldText(db->tps[0].acName), "onKept");
    EXPECT_EQ(fieldText(db->tps[1].acName), "second");
    for (int t = 0; t < 2; ++t) {
        // Both kept transponders named satellite slot 1 and now hold row 0, and each one's own
        // index equals its row.
        EXPECT_EQ(db->tps[t].u16SatIndex, 0);
        EXPECT_EQ(db->tps[t].u16TpIndex, t);
    }
    EXPECT_EQ(tb::programs(*db), "a c");
    // Program a named slot 4, now row 1, and program c named slot 0, which is still row 0.
    EXPECT_EQ(db->progs[0].u16TpIndex, 1);
    EXPECT_EQ(db->progs[1].u16TpIndex, 0);
    EXPECT_EQ(db->counts.iNumTvProg, 1);
    EXPECT_EQ(db->counts.iNumRadioProg, 1);
    // The odd program takes no row: the row after the last program in use is clear.
    EXPECT_EQ(db->progs[2].u8Valid, 0);

    // Each record is counted once, under one reason. Five transponders are 2 kept, 1 invalid and 2
    // without a satellite. Six programs are 2 kept, 1 invalid, 2 without a transponder and 1 of an
    // odd type.
    EXPECT_EQ(r.droppedInvalidSats, 1);
    EXPECT_EQ(r.droppedInvalidTps, 1);
    EXPECT_EQ(r.droppedMissingSat, 2);
    EXPECT_EQ(r.droppedInvalidProgs, 1);
    EXPECT_EQ(r.droppedMissingTp, 2);
    EXPECT_EQ(r.droppedOddType, 1);
    EXPECT_NE(diag.text().find("neither TV nor radio"), std::string::npos);
}

// A list whose programs all lose their transponder is still accepted. The losses are reported in
// the result, not as an error.
TEST(Loader, WithoutTranspondersEveryProgramIsDropped)
{
    Image img = smallImage(false);
    img.tps.clear();
    img.fitCounts();
    auto db = tb::newDb();
    EditState es;
    const LoadResult r = load(*db, es, img.bytes());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(db->numProgs(), 0);
    EXPECT_EQ(r.droppedMissingTp, 2);
}

TEST(Loader, IgnoresBytesAfterTheTables)
{
    Image img = smallImage(true);
    // The same image is loaded with and without 1000 extra bytes, and the two databases must match
    // byte for byte.
    img.trailing = 1000;
    auto db = tb::newDb();
    auto plain = tb::newDb();
    EditState es;
    ASSERT_TRUE(load(*db, es, img.bytes()).ok());
    img.trailing = 0;
    ASSERT_TRUE(load(*plain, es, img.bytes()).ok());
    EXPECT_TRUE(tb::sameBytes(*db, *plain));
}

TEST(Loader, DiagnosticsStartWithTheStoredCountsAndTheNameLength)
{
    Image img = smallImage(true);
    img.sats[0].setValid(0); // counts are reported as stored, before drops
    tb::DiagCapture diag;
    auto db = tb::newDb();
    EditState es;
    ASSERT_TRUE(load(*db, es, img.bytes()).ok());
    const std::string expected =
        "iNumNet 2\niNumTp 2\niNumTvProg 1\niNumRadioProg 1\nname len = 17\n";
    // Only the beginning is compared, so further diagnostics may follow these five lines.
    EXPECT_EQ(diag.text().substr(0, expected.size()), expected);
}

TEST(Loader, AcceptedFileReplacesEverythingOfTheEarlierOne)
{
    auto db = tb::newDb();
    EditState es;
    // Eight programs are in place before a file with two is loaded. Rows left over from the
    // earlier list would make the byte comparison with a fresh database fail.
    tb::setPrograms(*db, "a b c d e f g h");
    const Image img = smallImage(false);
    ASSERT_TRUE(load(*db, es, img.bytes()).ok());
    auto fresh = tb::newDb();
    // The second load gets its own edit state, so nothing carries over from the first.
    EditState es2;
    ASSERT_TRUE(load(*fresh, es2, img.bytes()).ok());
    EXPECT_TRUE(tb::sameBytes(*db, *fresh));
}

// One set of header counts, by position transponders, TV, radio, satellites, and whether the
// loader must accept it.
struct Limits
{
    const char *name;
    DbCounts counts;
    bool accepted;
};

void PrintTo(const Limits &l, std::ostream *os)
{
    *os << l.name;
}

class CountLimits : public testing::TestWithParam<Limits> {};

// An image of the stated counts, every record slot zero (invalid): only the header
// decides whether it is accepted.
TEST_P(CountLimits, AcceptOnlyCountsWithinTheTableLimits)
{
    const Limits &c = GetParam();
    Image img;
    img.counts = c.counts;
    std::vector<uint8_t> bytes = img.bytes();
    // A negative count turned straight into size_t would become a huge number and the resize would
    // fail, so it adds no slots.
    const auto slots = [](int32_t n) { return n > 0 ? std::size_t(n) : std::size_t(0); };
    // Satellites and transponders take 36 bytes each and programs 92. With all counts at their
    // limits that is 36 * 2600 + 92 * 7970 = 826840 bytes. Without them an accepted case would be
    // refused as truncated.
    bytes.resize(bytes.size() + 36 * (slots(c.counts.iNumNet) + slots(c.counts.iNumTp))
                 + 92 * (slots(c.counts.iNumTvProg) + slots(c.counts.iNumRadioProg)));
    auto db = tb::newDb();
    EditState es;
    const LoadResult r = load(*db, es, bytes);
    // Accepted cases load although every record in them is invalid and dropped.
    EXPECT_EQ(r.ok(), c.accepted) << loadErrorText(r);
    if (!c.accepted) {
        EXPECT_EQ(r.error, LoadError::CountsOutOfRange);
    }
}

// Each refused case breaks a single count, either one past its limit or negative, so a missing
// check on any of the four shows up under its own name.
INSTANTIATE_TEST_SUITE_P(
    Loader, CountLimits,
    testing::Values(Limits{"AllAtTheirLimits", {2500, 6500, 1470, 100}, true},
                    Limits{"AllZero", {0, 0, 0, 0}, true},
                    Limits{"Sat101", {0, 0, 0, 101}, false},
                    Limits{"Tp2501", {2501, 0, 0, 0}, false},
                    Limits{"Tv6501", {0, 6501, 0, 0}, false},
                    Limits{"Radio1471", {0, 0, 1471, 0}, false},
                    Limits{"NegativeSat", {0, 0, 0, -1}, false},
                    Limits{"NegativeTp", {-1, 0, 0, 0}, false},
                    Limits{"NegativeTv", {0, INT32_MIN, 0, 0}, false},
                    Limits{"NegativeRadio", {0, 0, -5, 0}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A file image that must be refused, with the error it must be refused with.
struct Refusal
{
    const char *name;
    std::vector<uint8_t> bytes;
    LoadError error;
};

// Prints the size instead of the content, since some of the images are thousands of bytes long.
void PrintTo(const Refusal &r, std::ostream *os)
{
    *os << r.name << " (" << r.bytes.size() << " bytes)";
}

// Takes the vector by value, so the caller's image stays whole. The number dropped must not exceed
// the size, or the unsigned subtraction wraps.
std::vector<uint8_t> cut(std::vector<uint8_t> b, std::size_t drop)
{
    b.resize(b.size() - drop);
    return b;
}

// Builds a header that states these counts but has no records behind it.
std::vector<uint8_t> withCounts(bool deadBeef, DbCounts counts)
{
    Image img;
    img.deadBeef = deadBeef;
    img.counts = counts;
    return img.bytes();
}

// A string_view made from a literal stops before its terminating zero, so only the visible text
// ends up in the file.
std::vector<uint8_t> bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Bytes of a fixed pseudo-random sequence, the same on every run.
std::vector<uint8_t> noise(std::size_t n)
{
    std::vector<uint8_t> b(n);
    // The start value must not be zero: the shifts and XORs below would then give zero for ever.
    uint32_t x = 2463534242u;
    for (uint8_t &v : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Takes the top eight bits of each 32-bit step.
        v = static_cast<uint8_t>(x >> 24);
    }
    return b;
}

// Counts within every limit under a tag that is not the writer's: only the mark is foreign.
std::vector<uint8_t> foreignTag(DbCounts counts)
{
    std::vector<uint8_t> b = withCounts(false, counts);
    // Overwrites the eight tag bytes and leaves the counts behind them as stated.
    std::memcpy(b.data(), "XXXXXXXX", 8);
    return b;
}

// Neighbouring entries differ in one point, which fixes the order of the checks. A count of 101
// satellites is out of range under the writer's tag, but under a foreign tag it means the file is
// no channel list. Counts exactly at their limits pass the range check, so TablesMissing must come
// out as truncated.
std::vector<Refusal> refusals()
{
    return {
        // Files that never were channel lists: no mark and counts that say nothing.
        {"TextFile", bytesOf("# my channels\nZDF 11953 H 27500\nArte 10743 H 22000\n"),
         LoadError::NotAChannelList},
        {"RandomBytes", noise(4096), LoadError::NotAChannelList},
        {"ShortTextFile", bytesOf("hello\n"), LoadError::NotAChannelList},
        {"ForeignTagCountsOutOfRange", foreignTag({0, 0, 0, 101}), LoadError::NotAChannelList},
        // A foreign tag with counts a list may state is read as a list: here a cut one.
        {"ForeignTagTablesMissing", foreignTag({1, 0, 0, 1}), LoadError::Truncated},
        {"Empty", {}, LoadError::Empty},
        {"TaggedHeaderCut", cut(withCounts(false, {}), 1), LoadError::TooShort},
        {"DeadBeefHeaderCut", cut(withCounts(true, {}), 1), LoadError::TooShort},
        {"DeadBeefMagicOnly", {0xEF, 0xBE, 0xAD, 0xDE}, LoadError::TooShort},
        {"SatCountTooHigh", withCounts(false, {0, 0, 0, 101}), LoadError::CountsOutOfRange},
        {"NegativeRadio", withCounts(true, {0, 0, -1, 0}), LoadError::CountsOutOfRange},
        {"TaggedLastByteMissing", cut(smallImage(false).bytes(), 1), LoadError::Truncated},
        {"DeadBeefLastByteMissing", cut(smallImage(true).bytes(), 1), LoadError::Truncated},
        {"TablesMissing", withCounts(false, {2500, 6500, 1470, 100}), LoadError::Truncated},
    };
}

class Refusals : public testing::TestWithParam<Refusal> {};

// The loader has to finish its checks before it writes to the database or the edit state. A
// refused file must not cost the user the list already open.
TEST_P(Refusals, LeaveDatabaseAndEditStateUntouched)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a b C d");
    EditState es;
    // 77 is a value that neither a reset nor a load of these small images would leave behind, so
    // any write to it is noticed.
    es.u32NextTpId = 77;
    // A full copy taken before the load, kept on the heap like the database itself.
    auto before = std::make_unique<UserDb>(*db);

    const LoadResult r = load(*db, es, GetParam().bytes);
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_TRUE(tb::sameBytes(*db, *before));
    EXPECT_EQ(es.u32NextTpId, 77u);
    EXPECT_FALSE(loadErrorText(r).empty());
}

INSTANTIATE_TEST_SUITE_P(Loader, Refusals, testing::ValuesIn(refusals()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Loader, NotAChannelListIsSaidWithoutTheHeadersNumbers)
{
    auto db = tb::newDb();
    EditState es;
    // The same bytes as the RandomBytes refusal. This test looks at the wording, not at the error
    // code alone.
    const LoadResult r = load(*db, es, noise(4096));
    ASSERT_EQ(r.error, LoadError::NotAChannelList);
    const std::string text = loadErrorText(r);
    EXPECT_NE(text.find("not a channel list"), std::string::npos) << text;
    // The numbers read from a file that is no list are noise to the user.
    EXPECT_EQ(text.find("satellites"), std::string::npos) << text;
    EXPECT_EQ(text.find(std::to_string(r.stored.iNumNet)), std::string::npos) << text;
}

TEST(Loader, ErrorTextsNameWhatWasWrong)
{
    LoadResult range;
    // The result is filled by hand, since the text is made from the error and the stored counts
    // alone.
    range.error = LoadError::CountsOutOfRange;
    range.stored = DbCounts{10, 0, 1471, 101};
    const std::string rangeText = loadErrorText(range);
    EXPECT_NE(rangeText.find("101 satellites"), std::string::npos) << rangeText;
    EXPECT_NE(rangeText.find("0 to 100"), std::string::npos) << rangeText;
    EXPECT_NE(rangeText.find("1471 radio programs"), std::string::npos) << rangeText;
    // 10 transponders are within 0 to 2500, so the text must name only the two counts that are out
    // of range.
    EXPECT_EQ(rangeText.find("transponders"), std::string::npos) << rangeText;

    auto db = tb::newDb();
    EditState es;
    // The whole image has 24 + 36 * 4 + 92 * 2 = 352 bytes. With 10 cut off, the text must give
    // both 352 and 342.
    const LoadResult cutShort = load(*db, es, cut(smallImage(false).bytes(), 10));
    ASSERT_EQ(cutShort.error, LoadError::Truncated);
    const std::string text = loadErrorText(cutShort);
    EXPECT_NE(text.find(std::to_string(cutShort.expectedSize)), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(cutShort.expectedSize - 10)), std::string::npos)
        << text;
}

// Gives each test a folder of its own. Process id and test name are part of the path, so parallel
// runs do not touch each other's files.
class LoaderFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // Parameterised tests have a '/' in their names.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A '/' left in the name would make nested folders, and removing the inner one would leave
        // its parent behind.
        std::replace(name.begin(), name.end(), '/', '_');
        m_dir = fs::temp_directory_path()
            / ("qvtdb-loader-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(m_dir);
    }
    // Runs after failed and skipped tests too, and takes links, FIFOs and sockets away with the
    // folder.
    void TearDown() override { fs::remove_all(m_dir); }

    std::string write(const std::string &name, const std::vector<uint8_t> &bytes)
    {
        const fs::path p = m_dir / name;
        // The stream is a temporary that is closed at the end of this statement, so the bytes are
        // in the file before its path is returned.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        return p.string();
    }

    fs::path m_dir;
};

TEST_F(LoaderFiles, ReadOnlyFileLoads)
{
    const std::string path = write("userdb.bin", smallImage(false).bytes());
    // Nobody may write to the file from here on, so a loader that opened it for writing would fail
    // unless run as root. The permissions have to change after the content is written.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto db = tb::newDb();
    EditState es;
    EXPECT_TRUE(loadDbFile(*db, es, path).ok());
    EXPECT_EQ(db->counts.iNumTp, 2);
}

// Something at a path that is not a channel list file. make returns the path, or an empty
// one when this system cannot make the case (skip is then the reason).
struct BadInput
{
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // test's folder as their argument.
    std::string (*make)(const fs::path &dir);
    LoadError error;
    const char *words; // what the message must say
    // Null for cases that every system can make. It is streamed only when make returns an empty
    // path.
    const char *skip;
};

void PrintTo(const BadInput &b, std::ostream *os)
{
    *os << b.name;
}

// Makes a file its owner may write but not read. It holds 100 bytes, so an Empty result cannot
// stand in for the permission error.
std::string makeUnreadable(const fs::path &dir)
{
    if (::geteuid() == 0)
        return ""; // root reads every file
    const fs::path p = dir / "secret.bin";
    std::ofstream(p, std::ios::binary) << std::string(100, '\0');
    // Replaces all permissions with this one, and comes after the write.
    fs::permissions(p, fs::perms::owner_write);
    return p.string();
}

// Each entry pairs a way to make the path with the error and a word the user must see. Cases that
// depend on the system carry a reason to skip.
const BadInput kBadInputs[] = {
    {"Missing", [](const fs::path &d) { return (d / "nothing.bin").string(); },
     LoadError::NotFound, "does not exist", nullptr},
    {"MissingFolder", [](const fs::path &d) { return (d / "nowhere" / "x.bin").string(); },
     LoadError::NotFound, "does not exist", nullptr},
    {"Folder", [](const fs::path &d) { return d.string(); }, LoadError::IsFolder, "folder",
     nullptr},
    {"NoPermission", makeUnreadable, LoadError::NoPermission, "permission",
     "running as root, which may read any file"},
    {"DeviceNode", [](const fs::path &d) { return specialfiles::makeEndlessDevice(d); },
     LoadError::NotRegularFile, "character device",
     "this system does not let the test make device nodes"},
    {"DevZero",
     [](const fs::path &) { return std::string(fs::exists("/dev/zero") ? "/dev/zero" : ""); },
     LoadError::NotRegularFile, "character device", "no /dev/zero"},
    {"Fifo", [](const fs::path &d) { return specialfiles::makeFifo(d); },
     LoadError::NotRegularFile, "FIFO", "no FIFOs here"},
    {"LinkToFifo",
     [](const fs::path &d) {
         const std::string fifo = specialfiles::makeFifo(d);
         // The link is made only if there is a FIFO to point to. An empty path is passed on, so
         // the case is skipped. The expected word is FIFO because the loader must judge the link's
         // target.
         if (!fifo.empty())
             fs::create_symlink(fifo, d / "link.bin");
         return fifo.empty() ? fifo : (d / "link.bin").string();
     },
     LoadError::NotRegularFile, "FIFO", "no FIFOs here"},
    {"Socket", [](const fs::path &d) { return specialfiles::makeSocket(d); },
     LoadError::NotRegularFile, "socket", "no sockets here"},
    {"Empty",
     [](const fs::path &d) {
         // Opening and closing the stream at once leaves a file of zero bytes.
         std::ofstream(d / "empty.bin");
         return (d / "empty.bin").string();
     },
     LoadError::Empty, "empty", nullptr},
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class BadInputs : public LoaderFiles, public testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, AreRefusedWithTheirReasonAndChangeNothing)
{
    const BadInput &c = GetParam();
    // Called in the test body because the folder exists only after SetUp.
    const std::string path = c.make(m_dir);
    if (path.empty())
        GTEST_SKIP() << c.skip;
    auto db = tb::newDb();
    tb::setPrograms(*db, "a B c");
    EditState es;
    es.u32NextTpId = 77;
    const auto before = std::make_unique<UserDb>(*db);

    // Opening a FIFO with no writer normally blocks, and /dev/zero never ends, so a loader that
    // opened or read first and checked the file type later could hang here instead of failing.
    const LoadResult r = loadDbFile(*db, es, path);
    EXPECT_EQ(r.error, c.error);
    const std::string text = loadErrorText(r);
    EXPECT_NE(text.find(c.words), std::string::npos) << text;
    EXPECT_TRUE(tb::sameBytes(*db, *before));
    EXPECT_EQ(es.u32NextTpId, 77u);
}

INSTANTIATE_TEST_SUITE_P(Loader, BadInputs, testing::ValuesIn(kBadInputs),
                         [](const auto &info) { return std::string(info.param.name); });

// A huge file is not read to be measured: a sparse 4 GB file whose first bytes are a
// channel list loads at once and reports its size and so the bytes it ignored.
TEST_F(LoaderFiles, HugeFileIsReadOnlyAsFarAsTheLoaderLooks)
{
    const std::vector<uint8_t> bytes = smallImage(false).bytes();
    const std::string path = write("huge.bin", bytes);
    // The cast comes before the shift, because 4 << 30 does not fit in an int. The result is
    // 4294967296 bytes.
    constexpr off_t kHuge = off_t(4) << 30;
    // Lengthening a file this way leaves a hole that takes up no disk space where sparse files are
    // supported.
    if (::truncate(path.c_str(), kHuge) != 0)
        GTEST_SKIP() << "this file system holds no 4 GB file: " << std::strerror(errno);
    auto db = tb::newDb();
    EditState es;
    // A steady clock is used so that a change of the system time cannot spoil the measurement.
    const auto start = std::chrono::steady_clock::now();
    const LoadResult r = loadDbFile(*db, es, path);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(r.ok()) << loadErrorText(r);
    // 4294967296 is one more than 32 bits can hold, so a size cut to 32 bits would come out as 0.
    EXPECT_EQ(r.actualSize, std::size_t(kHuge));
    EXPECT_EQ(r.expectedSize, bytes.size());
    EXPECT_EQ(db->numProgs(), 2);
    // Reading all of it takes many seconds; the tables' largest size takes milliseconds.
    EXPECT_LT(took, std::chrono::seconds(3));
}

TEST_F(LoaderFiles, LargeFileLoadsAndReportsItsRealSize)
{
    Image img = smallImage(false);
    // 3 MB is well past the largest possible tables, about 827 KB, so the reported size has to be
    // that of the file and not of the part the loader needs.
    img.trailing = 3 * 1024 * 1024;
    const std::vector<uint8_t> bytes = img.bytes();
    auto db = tb::newDb();
    EditState es;
    const LoadResult r = loadDbFile(*db, es, write("big.bin", bytes));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.actualSize, bytes.size());
    EXPECT_EQ(db->numProgs(), 2);
}

} // namespace
