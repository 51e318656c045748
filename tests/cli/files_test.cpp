// qvt-cli on what is not a channel list file: inputs that are not regular files or never
// end, outputs that must not be replaced, names at the folder's limit, other users' files,
// and a list that its own loader would refuse once written.

#include "cli_support.h"

#include "records.h"
#include "special_files.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace clitest;
namespace fs = std::filesystem;

namespace {

// Something at a path that is no channel list. make returns the path, or an empty one
// when this system cannot make the case.
struct BadPath
{
    const char *name;
    std::string (*make)(const fs::path &dir);
    const char *words;    // what the one line says after "cannot load|write PATH: "
    fs::file_type stays;  // what the path still is after a refused write
};

void PrintTo(const BadPath &b, std::ostream *os)
{
    *os << b.name;
}

const BadPath kBadInputs[] = {
    {"Folder", [](const fs::path &d) { return d.string(); }, "folder",
     fs::file_type::directory},
    {"Fifo", [](const fs::path &d) { return specialfiles::makeFifo(d); }, "FIFO",
     fs::file_type::fifo},
    // The same device as /dev/zero, made here: it never ends.
    {"EndlessDevice",
     [](const fs::path &d) { return specialfiles::makeEndlessDevice(d); },
     "character device", fs::file_type::character},
    {"DevZero",
     [](const fs::path &) { return std::string(fs::exists("/dev/zero") ? "/dev/zero" : ""); },
     "character device", fs::file_type::character},
};

class InfoOnBadInput : public CliTest, public ::testing::WithParamInterface<BadPath> {};

TEST_P(InfoOnBadInput, FailsAtOnceWithTheReason)
{
    const BadPath &c = GetParam();
    const std::string in = c.make(path(""));
    if (in.empty())
        GTEST_SKIP() << "this system does not let the test make one";
    const std::string line = expectFailure({"info", in});
    EXPECT_EQ(line.rfind("qvt-cli: cannot load " + in + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(c.words), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Cli, InfoOnBadInput, ::testing::ValuesIn(kBadInputs),
                         [](const auto &info) { return std::string(info.param.name); });

const BadPath kBadTargets[] = {
    // The device /dev/null is, made here so that a fault cannot harm the real one.
    {"DeviceNode",
     [](const fs::path &d) { return specialfiles::makeNullDevice(d); },
     "is a device, not a regular file", fs::file_type::character},
    {"Fifo", [](const fs::path &d) { return specialfiles::makeFifo(d); },
     "is a FIFO", fs::file_type::fifo},
    {"Folder",
     [](const fs::path &d) {
         fs::create_directory(d / "dir.bin");
         return (d / "dir.bin").string();
     },
     "is a folder", fs::file_type::directory},
    {"LinkToFifo",
     [](const fs::path &d) {
         if (specialfiles::makeFifo(d).empty())
             return std::string();
         fs::create_symlink("fifo.bin", d / "link.bin");
         return (d / "link.bin").string();
     },
     "is a FIFO", fs::file_type::fifo},
};

class EditToBadTarget : public CliTest, public ::testing::WithParamInterface<BadPath> {};

TEST_P(EditToBadTarget, IsRefusedAndLeftAsItWas)
{
    const BadPath &c = GetParam();
    DbBuilder b;
    b.prog(b.tp(b.sat("S"), "T"), "p");
    b.write(path("in.bin"));
    const std::string out = c.make(path(""));
    if (out.empty())
        GTEST_SKIP() << "this system does not let the test make one";
    const auto entries = [&] {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(path("")))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = entries();

    const std::string line = expectFailure({"edit", path("in.bin"), out});
    EXPECT_EQ(line.rfind("qvt-cli: cannot write " + out + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(c.words), std::string::npos) << line;
    EXPECT_EQ(fs::status(out).type(), c.stays);
    EXPECT_EQ(entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Cli, EditToBadTarget, ::testing::ValuesIn(kBadTargets),
                         [](const auto &info) { return std::string(info.param.name); });

// A sparse 4 GB file is not read to be measured: info answers at once with its real size.
TEST_F(CliTest, InfoOnAHugeFileReportsItsSizeWithoutReadingIt)
{
    DbBuilder b;
    b.prog(b.tp(b.sat("S"), "T"), "p");
    b.write(path("huge.bin"));
    const auto listSize = fs::file_size(path("huge.bin"));
    constexpr off_t kHuge = off_t(4) << 30;
    if (::truncate(path("huge.bin").c_str(), kHuge) != 0)
        GTEST_SKIP() << "this file system holds no 4 GB file";
    const RunResult r = runCli({"info", path("huge.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("size: " + std::to_string(kHuge) + " bytes ("
                         + std::to_string(kHuge - off_t(listSize))
                         + " bytes after the tables are ignored)"),
              std::string::npos)
        << r.out;
}

// The temporary file of a save needs no longer name than the output: names of 244 to 255
// bytes are written, new and over an existing file, and load again.
TEST_F(CliTest, EditWritesNamesUpToTheFoldersLimit)
{
    DbBuilder b;
    b.prog(b.tp(b.sat("S"), "T"), "p");
    b.write(path("in.bin"));
    for (const std::size_t length : {244u, 255u}) {
        SCOPED_TRACE(length);
        const std::string out = path(std::string(length - 4, 'o') + ".bin");
        for (int pass = 0; pass < 2; ++pass) {
            const RunResult r = runCli({"edit", path("in.bin"), out});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(readFile(out), readFile(path("in.bin")));
        }
        EXPECT_EQ(runCli({"info", out}).exitCode, 0);
    }
}

TEST_F(CliTest, EditKeepsTheOwnerOfTheFileItReplaces)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may make a file of another user";
    DbBuilder b;
    b.prog(b.tp(b.sat("S"), "T"), "p");
    b.write(path("in.bin"));
    writeFile(path("theirs.bin"), "their list");
    ASSERT_EQ(::chown(path("theirs.bin").c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(path("theirs.bin").c_str(), 0600), 0);

    ASSERT_EQ(runCli({"edit", path("in.bin"), path("theirs.bin")}).exitCode, 0);
    struct stat st{};
    ASSERT_EQ(::stat(path("theirs.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(readFile(path("theirs.bin")), readFile(path("in.bin")));
}

// The full demo list with its first radio program made a TV program: the header still says
// 6500 TV and 1470 radio programs, so the file opens, but a file with 6501 TV programs
// would not, and is not written.
TEST_F(CliTest, EditRefusesToWriteAListPastATypeLimit)
{
    ASSERT_EQ(runCli({"demo", path("max.bin"), "--max"}).exitCode, 0);
    std::string bytes = readFile(path("max.bin"));
    const auto db = loadFile(path("max.bin"));
    int firstRadio = 0;
    while (db->progs[static_cast<std::size_t>(firstRadio)].u8ProgType != kProgTypeRadio)
        ++firstRadio;
    const std::size_t programs = 24 + 36 * std::size_t(kMaxSat + kMaxTp);
    bytes[programs + 92 * std::size_t(firstRadio) + offsetof(ProgRecord, u8ProgType)] =
        char(kProgTypeTv);
    writeFile(path("m.bin"), bytes);

    const RunResult info = runCli({"info", path("m.bin")});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("  tv programs          6500     6501\n"), std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("limits: The channel list has 6501 TV programs"), std::string::npos)
        << info.out;

    const std::string expected = "qvt-cli: cannot write " + path("o.bin")
        + ": the channel list has 6501 TV programs, but a channel list file holds at most "
          "6500: delete 1 TV program or make it a radio program before saving";
    EXPECT_EQ(expectFailure({"edit", path("m.bin"), path("o.bin")}), expected);
    EXPECT_FALSE(fs::exists(path("o.bin")));
    writeFile(path("o.bin"), "previous");
    expectFailure({"edit", path("m.bin"), path("o.bin")});
    EXPECT_EQ(readFile(path("o.bin")), "previous");

    // Deleting one TV program brings the list back within the limits.
    const RunResult mended = runCli({"edit", path("m.bin"), path("o.bin"), "prog-delete:0"});
    ASSERT_EQ(mended.exitCode, 0) << mended.err;
    EXPECT_EQ(loadFile(path("o.bin"))->counts.iNumTvProg, kMaxTvProg);
}

} // namespace
