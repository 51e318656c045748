// Earlier versions kept by saves: each save keeps the file it replaces, the limits drop
// the oldest, a version that cannot be kept never stops the save.

#include "safesave.h"
#include "versions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Versions : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path()
            / ("qvtdb-versions-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_store.root = (m_dir / "versions").string();
    }
    void TearDown() override
    {
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }

    // A save of text at the file, keeping versions in the store; returns the note.
    std::string save(const std::string &file, const std::string &text)
    {
        std::string note = "unset";
        SaveOptions options;
        options.versions = &m_store;
        options.versionNote = &note;
        EXPECT_EQ(replaceFile(file, reinterpret_cast<const uint8_t *>(text.data()), text.size(),
                              options),
                  "");
        return note;
    }
    std::vector<std::string> contents(const std::string &file) const
    {
        std::vector<std::string> out;
        for (const VersionInfo &v : listVersions(m_store.root, file))
            out.push_back(readFile(v.path));
        return out;
    }

    fs::path m_dir;
    VersionStore m_store;
};

TEST_F(Versions, SavesInARowKeepEachReplacedFileNewestFirst)
{
    const std::string file = (m_dir / "list.bin").string();
    const std::string other = (m_dir / "other.bin").string();
    EXPECT_EQ(save(file, "one"), "");          // a new file: nothing replaced, nothing kept
    EXPECT_TRUE(contents(file).empty());
    for (const char *text : {"two", "three", "four"})
        EXPECT_EQ(save(file, text), "");
    save(other, "x");
    save(other, "y");
    EXPECT_EQ(contents(file), (std::vector<std::string>{"three", "two", "one"}));
    EXPECT_EQ(contents(other), (std::vector<std::string>{"x"}));
    EXPECT_EQ(readFile(file), "four");
    // The same file by another spelling of its path shares its versions.
    EXPECT_EQ(contents((m_dir / "." / "sub" / ".." / "list.bin").string()).size(), 3u);
    // Versions are listed with times that do not go backwards.
    const std::vector<VersionInfo> v = listVersions(m_store.root, file);
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_GE(v[i - 1].microsUtc, v[i].microsUtc);
    EXPECT_EQ(v.front().timeText().size(), 19u);
}

// A version carries the time its list was saved (the replaced file's modification time),
// whether it is a link to that file or a copy on another file system (/dev/shm where it is
// one), not the time it was replaced.
TEST_F(Versions, EachVersionKnowsWhenItsListWasSaved)
{
    const std::string file = (m_dir / "list.bin").string();
    const int64_t savedSecs = 1577934245;   // 2020-01-02 03:04:05 UTC
    const struct timespec times[2] = {{savedSecs, 0}, {savedSecs, 678000}};
    std::vector<std::string> roots{m_store.root};
    struct stat here{}, shm{};
    const fs::path other = fs::path("/dev/shm") / m_dir.filename();
    if (::stat(m_dir.c_str(), &here) == 0 && ::stat("/dev/shm", &shm) == 0
        && here.st_dev != shm.st_dev && ::access("/dev/shm", W_OK) == 0)
        roots.push_back(other.string());
    for (const std::string &root : roots) {
        SCOPED_TRACE(root);
        m_store.root = root;
        save(file, "one");
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        EXPECT_EQ(save(file, "two"), "");
        const std::vector<VersionInfo> v = listVersions(m_store.root, file);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].savedMicrosUtc, savedSecs * 1000000 + 678);
        EXPECT_GT(v[0].microsUtc, v[0].savedMicrosUtc);   // replaced just now
        fs::remove_all(root);
        fs::remove(file);
    }
}

TEST_F(Versions, LimitsDropTheOldestFirst)
{
    const std::string a = (m_dir / "a.bin").string();
    const std::string b = (m_dir / "b.bin").string();
    const struct
    {
        const char *name;
        VersionLimits limits;
        std::vector<std::string> keptA, keptB;
    } cases[] = {
        // a is saved with a1..a5, then b with b1..b3; each save keeps the text before it.
        {"per file", {2, 1u << 20}, {"a4", "a3"}, {"b2", "b1"}},
        // Each version is 2 bytes: 6 bytes in all keep the newest three of both files.
        {"in all", {50, 6}, {}, {"b2", "b1", "b0"}},
        {"in all, spanning", {50, 10}, {"a4", "a3"}, {"b2", "b1", "b0"}},
        // The newest one stays even where it alone passes the size limit.
        {"too small for one", {50, 1}, {}, {"b2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_store.root);
        fs::remove(a);
        fs::remove(b);
        m_store.limits = c.limits;
        for (int i = 0; i <= 5; ++i)
            save(a, "a" + std::to_string(i));
        for (int i = 0; i <= 3; ++i)
            save(b, "b" + std::to_string(i));
        EXPECT_EQ(contents(a), c.keptA);
        EXPECT_EQ(contents(b), c.keptB);
    }
}

TEST_F(Versions, AFolderThatCannotBeWrittenKeepsNothingButTheSaveGoesOn)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    const std::string file = (m_dir / "list.bin").string();
    save(file, "one");
    fs::create_directories(m_store.root);
    fs::permissions(m_store.root, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string note = save(file, "two");
    EXPECT_NE(note.find("No earlier version was kept"), std::string::npos) << note;
    EXPECT_EQ(readFile(file), "two");
    fs::permissions(m_store.root, fs::perms::owner_all);
}

TEST_F(Versions, AStoreThatIsAFileKeepsNothingButTheSaveGoesOn)
{
    // Also for root, whom permissions do not stop.
    const std::string file = (m_dir / "list.bin").string();
    save(file, "one");
    std::ofstream(m_store.root) << "not a folder";
    const std::string note = save(file, "two");
    EXPECT_NE(note.find("No earlier version was kept"), std::string::npos) << note;
    EXPECT_EQ(readFile(file), "two");
    EXPECT_TRUE(fs::is_regular_file(m_dir / "list.bin"));
}

TEST_F(Versions, AFailedSaveKeepsNoVersion)
{
    const std::string file = (m_dir / "list.bin").string();
    save(file, "one");
    SaveOptions options;
    options.versions = &m_store;
    options.beforeStep = [](SaveStep s) { return s == SaveStep::Rename ? EIO : 0; };
    const std::string text = "two";
    EXPECT_NE(replaceFile(file, reinterpret_cast<const uint8_t *>(text.data()), text.size(),
                          options),
              "");
    EXPECT_EQ(readFile(file), "one");
    EXPECT_TRUE(contents(file).empty());
}

TEST_F(Versions, ALinkedFileKeepsTheFileItNames)
{
    const std::string real = (m_dir / "real.bin").string();
    const std::string link = (m_dir / "link.bin").string();
    save(real, "one");
    fs::create_symlink("real.bin", link);
    save(link, "two");
    EXPECT_EQ(contents(link), (std::vector<std::string>{"one"}));
    EXPECT_TRUE(fs::is_symlink(link));
}

} // namespace
