// The file calls on Windows (sys_win): a list in a folder named in Chinese opens and saves,
// a save replaces the old file in one step and leaves nothing beside it, what is not a file
// is refused, and the replaced file is kept as a version. Built into the core's tests for
// Windows only; the same behaviours on Linux are covered by tests/db (loader, safesave,
// versions), which make their special files with POSIX calls.
#include "builders.h"
#include "loader.h"
#include "safesave.h"
#include "versions.h"
#include "writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// UTF-8 text as a path, and a path as the UTF-8 the core takes.
fs::path u8(const std::string &utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8(const fs::path &p)
{
    const std::u8string s = p.generic_u8string();
    return std::string(s.begin(), s.end());
}

std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WindowsFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / u8("qvt 频道列表 测试");
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_db = tb::newDb();
        tb::setPrograms(*m_db, "a b C");
        EditState es;
        auto copy = std::make_unique<UserDb>(*m_db);
        ASSERT_EQ(buildDbFileImage(*copy, es, m_bytes), 0);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::vector<std::string> entries(const fs::path &dir) const
    {
        std::vector<std::string> out;
        for (const auto &e : fs::directory_iterator(dir))
            out.push_back(utf8(e.path().filename()));
        std::sort(out.begin(), out.end());
        return out;
    }

    std::string save(const fs::path &target, const SaveOptions &options = {}) const
    {
        return replaceFile(utf8(target), m_bytes.data(), m_bytes.size(), options);
    }

    fs::path m_dir;
    std::unique_ptr<UserDb> m_db;
    std::vector<uint8_t> m_bytes;
};

TEST_F(WindowsFiles, AListInAChineseFolderSavesAndOpens)
{
    const fs::path file = m_dir / u8("节目.bin");
    ASSERT_EQ(save(file), "");
    EXPECT_EQ(readAll(file), std::string(m_bytes.begin(), m_bytes.end()));

    UserDb db;
    EditState es;
    const LoadResult r = loadDbFile(db, es, utf8(file));
    EXPECT_EQ(r.error, LoadError::None) << loadErrorText(r);
    EXPECT_EQ(db.numProgs(), 3);
    // Backslashes, as a Windows user types them, name the same file.
    std::string backslashed = utf8(file);
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    EXPECT_EQ(loadDbFile(db, es, backslashed).error, LoadError::None);
}

TEST_F(WindowsFiles, ASaveReplacesTheOldFileAndLeavesNothingBesideIt)
{
    const fs::path file = m_dir / u8("userdb.bin");
    std::ofstream(file, std::ios::binary) << "old contents";
    std::string backslashed = utf8(file);
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    ASSERT_EQ(replaceFile(backslashed, m_bytes.data(), m_bytes.size()), "");
    EXPECT_EQ(readAll(file), std::string(m_bytes.begin(), m_bytes.end()));
    EXPECT_EQ(entries(m_dir), std::vector<std::string>{"userdb.bin"});
}

TEST_F(WindowsFiles, AFailedSaveKeepsTheOldFileAndNoTemporaryFile)
{
    const fs::path file = m_dir / u8("userdb.bin");
    std::ofstream(file, std::ios::binary) << "old contents";
    for (const SaveStep step : {SaveStep::Create, SaveStep::Write, SaveStep::Sync,
                                SaveStep::Rename}) {
        SaveOptions options;
        options.beforeStep = [step](SaveStep s) { return s == step ? EIO : 0; };
        EXPECT_NE(save(file, options), "") << int(step);
        EXPECT_EQ(readAll(file), "old contents") << int(step);
        EXPECT_EQ(entries(m_dir), std::vector<std::string>{"userdb.bin"}) << int(step);
    }
}

TEST_F(WindowsFiles, WhatIsNotAFileIsRefused)
{
    const fs::path folder = m_dir / u8("文件夹.bin");
    fs::create_directories(folder);
    UserDb db;
    EditState es;
    EXPECT_EQ(loadDbFile(db, es, utf8(folder)).error, LoadError::IsFolder);
    EXPECT_EQ(loadDbFile(db, es, utf8(m_dir / "missing.bin")).error, LoadError::NotFound);
    EXPECT_NE(save(folder), "");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(entries(m_dir), std::vector<std::string>{"文件夹.bin"});
}

TEST_F(WindowsFiles, TheReplacedFileIsKeptAsAVersion)
{
    const fs::path file = m_dir / u8("节目.bin");
    std::ofstream(file, std::ios::binary) << "the first list";
    VersionStore store;
    store.root = utf8(m_dir / u8("版本"));
    SaveOptions options;
    options.versions = &store;
    std::string note;
    options.versionNote = &note;
    ASSERT_EQ(save(file, options), "");
    EXPECT_EQ(note, "");
    const std::vector<VersionInfo> kept = listVersions(store.root, utf8(file));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readAll(u8(kept[0].path)), "the first list");
    // The same file named with backslashes or a lower-case drive has the same versions.
    std::string other = utf8(file);
    std::replace(other.begin(), other.end(), '/', '\\');
    other[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(other[0])));
    EXPECT_EQ(listVersions(store.root, other).size(), 1u);
}

TEST(WindowsPaths, AbsolutePathsKeepTheirDrive)
{
    EXPECT_EQ(absolutePath("C:\\Lists\\..\\Lists\\userdb.bin"), "C:/Lists/userdb.bin");
    EXPECT_EQ(absolutePath("d:/a/./b.bin"), "D:/a/b.bin");
    EXPECT_EQ(absolutePath("//server/share/userdb.bin"), "//server/share/userdb.bin");
    const std::string relative = absolutePath("userdb.bin");
    ASSERT_GE(relative.size(), 3u);
    EXPECT_EQ(relative[1], ':') << relative;
    EXPECT_EQ(relative.substr(relative.size() - 11), "/userdb.bin");
}

} // namespace
