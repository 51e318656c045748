// Saving over what is already at the path: only a regular file is replaced, its owner and
// permissions carry over, any name the folder accepts can be saved, and a save stopped at
// any step leaves the old file or the new one and no temporary file for long.

#include "builders.h"
#include "loader.h"
#include "safesave.h"
#include "special_files.h"
#include "writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path &p, const std::string &bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

class SaveFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // Parameterised tests have a '/' in their names.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_dir = fs::temp_directory_path() / ("qvtdb-save-" + std::to_string(::getpid()) + "-"
                                             + name.substr(0, 60));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_db = tb::newDb();
        tb::setPrograms(*m_db, "a b C");
        EditState es;
        auto copy = std::make_unique<UserDb>(*m_db);
        ASSERT_EQ(buildDbFileImage(*copy, es, m_newBytes), 0);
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
    std::string newContents() const { return std::string(m_newBytes.begin(), m_newBytes.end()); }

    fs::path m_dir;
    std::unique_ptr<UserDb> m_db;
    EditState m_es;
    std::vector<uint8_t> m_newBytes; // what a save of m_db writes
};

// Something at the target path that a save must not replace. make returns the path to
// save to, or an empty one when this system cannot make the case.
struct BadTarget
{
    const char *name;
    std::string (*make)(const fs::path &dir);
    const char *words; // what the message must say
    fs::file_type stays; // what the target still is afterwards
};

void PrintTo(const BadTarget &b, std::ostream *os)
{
    *os << b.name;
}

const BadTarget kBadTargets[] = {
    {"DeviceNode", [](const fs::path &d) { return specialfiles::makeNullDevice(d); },
     "is a device", fs::file_type::character},
    {"Fifo", [](const fs::path &d) { return specialfiles::makeFifo(d); }, "is a FIFO",
     fs::file_type::fifo},
    {"Socket", [](const fs::path &d) { return specialfiles::makeSocket(d); }, "is a socket",
     fs::file_type::socket},
    {"Folder",
     [](const fs::path &d) {
         fs::create_directory(d / "dir.bin");
         return (d / "dir.bin").string();
     },
     "is a folder", fs::file_type::directory},
    {"LinkToFifo",
     [](const fs::path &d) {
         const std::string fifo = specialfiles::makeFifo(d);
         if (fifo.empty())
             return fifo;
         fs::create_symlink("fifo.bin", d / "link.bin");
         return (d / "link.bin").string();
     },
     "is a FIFO", fs::file_type::fifo},
};

class BadTargets : public SaveFiles, public testing::WithParamInterface<BadTarget> {};

TEST_P(BadTargets, AreRefusedAndLeftAsTheyWere)
{
    const BadTarget &c = GetParam();
    const std::string target = c.make(m_dir);
    if (target.empty())
        GTEST_SKIP() << "this system does not let the test make one";
    const std::vector<std::string> before = entries();

    std::string error;
    EXPECT_EQ(writeDbFile(*m_db, m_es, target, &error), 1);
    EXPECT_NE(error.find(target), std::string::npos) << error;
    EXPECT_NE(error.find(c.words), std::string::npos) << error;
    EXPECT_EQ(fs::status(target).type(), c.stays);
    EXPECT_EQ(entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Save, BadTargets, testing::ValuesIn(kBadTargets),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SaveFiles, LinkIsFollowedEvenWhenItsFileDoesNotExistYet)
{
    fs::create_directory(m_dir / "real");
    fs::create_symlink("real/new.bin", m_dir / "userdb.bin");
    ASSERT_EQ(writeDbFile(*m_db, m_es, (m_dir / "userdb.bin").string()), 0);
    EXPECT_TRUE(fs::is_symlink(m_dir / "userdb.bin"));
    EXPECT_EQ(readFile(m_dir / "real" / "new.bin"), newContents());
}

// The temporary file must not need a longer name than the target: a name at the folder's
// limit of 255 bytes is saved, as a new file and over an existing one, and opens again.
TEST_F(SaveFiles, NamesUpToTheLimitOfTheFolderAreSaved)
{
    for (const std::size_t length : {244u, 250u, 254u, 255u}) {
        SCOPED_TRACE(length);
        const fs::path p = m_dir / (std::string(length - 4, 'n') + ".bin");
        std::string error;
        ASSERT_EQ(writeDbFile(*m_db, m_es, p.string(), &error), 0) << error;
        writeFile(p, "old");
        ASSERT_EQ(writeDbFile(*m_db, m_es, p.string(), &error), 0) << error;
        EXPECT_EQ(readFile(p), newContents());
        auto loaded = tb::newDb();
        EditState es;
        EXPECT_TRUE(loadDbFile(*loaded, es, p.string()).ok());
        EXPECT_EQ(entries().size(), 1u);
        fs::remove(p);
    }
}

TEST_F(SaveFiles, ReplacedFileKeepsItsOwnerGroupAndPermissions)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may make a file of another user";
    const fs::path p = m_dir / "userdb.bin";
    writeFile(p, "someone else's list");
    ASSERT_EQ(::chown(p.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);

    ASSERT_EQ(writeDbFile(*m_db, m_es, p.string()), 0);
    struct stat st{};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(p), newContents());
}

// A step of the save that fails (a full disk, a lost connection) or a save that is killed
// there: the target is the old file or the new one, never anything between.
struct StopCase
{
    SaveStep step;
    bool anonymous;      // the temporary file may be an anonymous one
    bool reached;        // the save asks for this step at all
    bool leftAfterKill;  // a kill here leaves a named temporary file
};

void PrintTo(const StopCase &c, std::ostream *os)
{
    *os << int(c.step) << (c.anonymous ? " anonymous" : " named");
}

const char *stepName(SaveStep s)
{
    switch (s) {
    case SaveStep::Create:
        return "Create";
    case SaveStep::Write:
        return "Write";
    case SaveStep::Sync:
        return "Sync";
    case SaveStep::Link:
        return "Link";
    case SaveStep::Rename:
        return "Rename";
    }
    return "";
}

const StopCase kStops[] = {
    {SaveStep::Create, true, true, false}, {SaveStep::Write, true, true, false},
    {SaveStep::Sync, true, true, false},   {SaveStep::Link, true, true, false},
    {SaveStep::Rename, true, true, true},  {SaveStep::Create, false, true, false},
    {SaveStep::Write, false, true, true},  {SaveStep::Sync, false, true, true},
    {SaveStep::Link, false, false, false}, {SaveStep::Rename, false, true, true},
};

class StoppedSave : public SaveFiles, public testing::WithParamInterface<StopCase>
{
protected:
    // Anonymous files need a file system that has them; elsewhere the named file is used
    // and the anonymous rows test nothing new.
    bool anonymousHere() const
    {
#ifdef O_TMPFILE
        const int fd = ::open(m_dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
#else
        return false;
#endif
    }
    SaveOptions options(std::function<int(SaveStep)> hook) const
    {
        SaveOptions o;
        o.anonymousTemp = GetParam().anonymous;
        o.beforeStep = std::move(hook);
        return o;
    }
};

TEST_P(StoppedSave, FailingStepKeepsTheOldFileAndRemovesTheTemporaryOne)
{
    const StopCase &c = GetParam();
    if (c.anonymous && !anonymousHere())
        GTEST_SKIP() << "no anonymous temporary files on this file system";
    const fs::path p = m_dir / "userdb.bin";
    writeFile(p, "old list");
    std::vector<SaveStep> asked;
    const SaveOptions o = options([&](SaveStep s) {
        asked.push_back(s);
        return s == c.step ? EIO : 0;
    });

    std::string error;
    const int result = writeDbFile(*m_db, m_es, p.string(), &error, o);
    EXPECT_EQ(result, c.reached ? 1 : 0) << error;
    EXPECT_EQ(readFile(p), c.reached ? std::string("old list") : newContents());
    if (c.reached) {
        EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"userdb.bin"});
    EXPECT_EQ(std::count(asked.begin(), asked.end(), c.step), c.reached ? 1 : 0);
}

// A kill (power loss, an impatient user) runs no clean-up at all. Only a save killed after
// its file was named leaves that file; the next save removes it once it is a day old.
TEST_P(StoppedSave, KilledSaveLeavesOldFileAndNothingThatStays)
{
    const StopCase &c = GetParam();
    if (!c.reached)
        GTEST_SKIP() << stepName(c.step) << " is not a step of this kind of save";
    if (c.anonymous && !anonymousHere())
        GTEST_SKIP() << "no anonymous temporary files on this file system";
    const fs::path p = m_dir / "userdb.bin";
    writeFile(p, "old list");
    const SaveOptions o = options([&](SaveStep s) {
        if (s == c.step)
            ::kill(::getpid(), SIGKILL);
        return 0;
    });

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        writeDbFile(*m_db, m_es, p.string(), nullptr, o);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(readFile(p), "old list");

    std::vector<std::string> left = entries();
    left.erase(std::remove(left.begin(), left.end(), "userdb.bin"), left.end());
    if (!c.leftAfterKill) {
        EXPECT_TRUE(left.empty()) << left.front();
        return;
    }
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(isSaveTempName(left.front(), "userdb.bin")) << left.front();

    // No other save is running, so the next save of the file removes it, however young.
    ASSERT_EQ(writeDbFile(*m_db, m_es, p.string()), 0);
    EXPECT_EQ(entries(), std::vector<std::string>{"userdb.bin"});
}

TEST_F(SaveFiles, LeftoversStayWhileAnotherSaveIsRunningThereAndGoOnceItIsDone)
{
    const fs::path p = m_dir / "userdb.bin";
    writeFile(p, "old list");
    // A killed save's file of this target, one of another target and one of the last
    // release (which names no target); all fresh.
    // The name a save of target gives its temporary file, seen just before the rename.
    const auto tempNameOf = [&](const std::string &target) {
        std::string name;
        const std::vector<std::string> before = entries();
        SaveOptions o;
        o.anonymousTemp = false;
        o.beforeStep = [&](SaveStep s) {
            for (const std::string &e : entries())
                if (s == SaveStep::Rename
                    && std::find(before.begin(), before.end(), e) == before.end())
                    name = e;
            return s == SaveStep::Rename ? EIO : 0;
        };
        EXPECT_EQ(writeDbFile(*m_db, m_es, (m_dir / target).string(), nullptr, o), 1);
        writeFile(m_dir / name, "left");
        return name;
    };
    const std::string ours = tempNameOf("userdb.bin");
    const std::string others = tempNameOf("other.bin");
    EXPECT_TRUE(isSaveTempName(ours, "userdb.bin"));
    EXPECT_FALSE(isSaveTempName(others, "userdb.bin"));
    EXPECT_TRUE(isSaveTempName(others));
    writeFile(m_dir / ".qvtOld123", "left");

    // Another process's save into the folder is running: it holds the folder's lock.
    const int held = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_SH), 0);
    ASSERT_EQ(writeDbFile(*m_db, m_es, p.string()), 0);
    EXPECT_TRUE(fs::exists(m_dir / ours));
    ::close(held);

    ASSERT_EQ(writeDbFile(*m_db, m_es, p.string()), 0);
    EXPECT_EQ(readFile(p), newContents());
    EXPECT_FALSE(fs::exists(m_dir / ours));
    EXPECT_TRUE(fs::exists(m_dir / others));
    EXPECT_TRUE(fs::exists(m_dir / ".qvtOld123"));
}

INSTANTIATE_TEST_SUITE_P(Save, StoppedSave, testing::ValuesIn(kStops), [](const auto &info) {
    return std::string(stepName(info.param.step))
        + (info.param.anonymous ? "Anonymous" : "Named");
});

TEST_F(SaveFiles, CleanUpRemovesOnlyTheEditorsOwnOldTemporaryFiles)
{
    const auto age = [&](const std::string &name, int hours) {
        fs::last_write_time(m_dir / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(hours));
    };
    // The first two are leftovers: of this version, and of an earlier one saving
    // userdb.bin. The others are too young, named otherwise or saved to another file.
    for (const char *name :
         {".qvtAb3dE9", ".userdb.bin.tmp123-0", ".qvtFresh1", ".qvtAb3dE", ".qvtAb3dE9x",
          ".qvt-b3dE9", "userdb.bin.tmp", ".other.bin.tmp12-3", ".userdb.bin.tmp12x-3",
          ".userdb.bin.tmp12-"}) {
        writeFile(m_dir / name, "x");
        age(name, std::string(name) == ".qvtFresh1" ? 1 : 48);
    }
    fs::create_directory(m_dir / ".qvtFolder");
    age(".qvtFolder", 48);
    // A link is not the editor's file even when it leads to an old one.
    fs::create_symlink("userdb.bin.tmp", m_dir / ".qvtLinkTo");
    const timespec old[2] = {{std::time(nullptr) - 48 * 3600, 0},
                             {std::time(nullptr) - 48 * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (m_dir / ".qvtLinkTo").c_str(), old, AT_SYMLINK_NOFOLLOW),
              0);

    EXPECT_EQ(removeStaleSaveTemps(m_dir.string(), "userdb.bin"), 2);
    EXPECT_EQ(entries(),
              (std::vector<std::string>{".other.bin.tmp12-3", ".qvt-b3dE9", ".qvtAb3dE",
                                        ".qvtAb3dE9x", ".qvtFolder", ".qvtFresh1", ".qvtLinkTo",
                                        ".userdb.bin.tmp12-", ".userdb.bin.tmp12x-3",
                                        "userdb.bin.tmp"}));

    // A save of userdb.bin cleans up the same way.
    writeFile(m_dir / ".userdb.bin.tmp9-9", "x");
    age(".userdb.bin.tmp9-9", 30);
    ASSERT_EQ(writeDbFile(*m_db, m_es, (m_dir / "userdb.bin").string()), 0);
    EXPECT_FALSE(fs::exists(m_dir / ".userdb.bin.tmp9-9"));
}

} // namespace
