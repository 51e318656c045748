// qvt-cli edit keeps the OUT it replaces as a version (unless --no-versions); qvt-cli
// versions lists them with what changed since, and writes one out again byte for byte.

#include "cli_support.h"
#include "versions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace clitest;
namespace fs = std::filesystem;

class CliVersions : public CliTest
{
protected:
    // in.bin with one program; out.bin written from it by edits that add programs.
    void SetUp() override
    {
        CliTest::SetUp();
        DbBuilder b;
        const int tp = b.tp(b.sat("S"), "T");
        b.prog(tp, "p0");
        b.write(path("in.bin"));
    }
    void editTo(const std::string &out, int programs, std::vector<std::string> extra = {})
    {
        std::vector<std::string> args = {"edit", path("in.bin"), out};
        for (int i = 1; i < programs; ++i)
            args.push_back("prog-add:0:u16ServiceId=" + std::to_string(100 + i));
        args.insert(args.end(), extra.begin(), extra.end());
        const RunResult r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
};

TEST_F(CliVersions, EditKeepsTheReplacedFileAndVersionsListsAndRestoresIt)
{
    const std::string out = path("out.bin");
    editTo(out, 1);
    const std::string first = readFile(out);
    editTo(out, 2);
    const std::string second = readFile(out);
    editTo(out, 3);
    editTo(out, 4, {"--no-versions"});

    const RunResult list = runCli({"versions", out});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    // Two kept (the third edit's replaced file went unkept), newest first, with the
    // difference from the file now.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 2) << list.out;
    EXPECT_EQ(list.out.rfind("1  ", 0), 0u) << list.out;
    EXPECT_NE(list.out.find("2 added, 0 removed, 0 changed, 0 moved"), std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("3 added, 0 removed"), std::string::npos) << list.out;

    const RunResult json = runCli({"versions", out, "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"number\": 2"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"added\": 3"), std::string::npos) << json.out;

    for (const auto &[n, bytes] : {std::pair{"1", second}, std::pair{"2", first}}) {
        const RunResult r = runCli({"versions", out, "--restore", n, path("back.bin")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readFile(path("back.bin")), bytes) << "version " << n;
    }
}

TEST_F(CliVersions, RefusesWhatItCannotDo)
{
    const std::string out = path("out.bin");
    editTo(out, 1);
    editTo(out, 2);
    const struct
    {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"versions", out, "--restore", "2", path("x.bin")},
         "qvt-cli: versions: " + out + " has 1 version(s), no version 2"},
        {{"versions", out, "--restore", "0", path("x.bin")},
         "qvt-cli: versions: --restore takes a version number from 1, got '0'"},
        {{"versions", out, "--format", "csv"},
         "qvt-cli: versions: unknown format 'csv' (choose text or json)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expectFailure(c.args), c.line);
    EXPECT_FALSE(fs::exists(path("x.bin")));
    const RunResult none = runCli({"versions", path("in.bin")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_NE(none.out.find("no versions of"), std::string::npos) << none.out;
}

TEST_F(CliVersions, AnUnwritableVersionsFolderIsANoteAndTheEditStillWrites)
{
    const std::string out = path("out.bin");
    editTo(out, 1);
    // A file where the folder would go: no version can be kept, whoever runs the test.
    fs::create_directories(fs::path(versionsRoot()).parent_path());
    writeFile(versionsRoot(), "in the way");
    const RunResult r = runCli({"edit", path("in.bin"), out, "prog-add:0:u16ServiceId=7"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.rfind("qvt-cli: note: No earlier version was kept", 0), 0u) << r.err;
    EXPECT_NE(readFile(out), readFile(path("in.bin")));
}

} // namespace

namespace {

// The editor's settings say where versions go and how many stay; qvt-cli edit keeps and
// prunes by them, and qvt-cli versions lists from there.
struct StoreCase
{
    const char *name;
    const char *settings; // the editor's settings file; "@" stands for the chosen folder
    bool largest;         // saves of the largest list (a version is ~830 KB)
    bool ownFolder;       // the versions go to the chosen folder, not the default one
    std::size_t kept;     // after five saves over the file
};

const StoreCase kStoreCases[] = {
    {"NoSettings", "", false, false, 4},
    {"FolderAndPerFileLimit", "[General]\nlook=1\n\n[versions]\nfolder=@\nmaxPerFile=2\n", false,
     true, 2},
    // As QSettings writes a folder with a separator in it: quoted.
    {"QuotedFolderAndSizeLimit", "[versions]\nfolder=\"@\"\nmaxTotalMB=1\n", true, true, 1},
};

class CliVersionStore : public CliVersions, public testing::WithParamInterface<StoreCase>
{
};

TEST_P(CliVersionStore, EditKeepsByTheEditorsSettings)
{
    const StoreCase &c = GetParam();
    const std::string folder = path("my versions, elsewhere");
    std::string settings = c.settings;
    if (const std::size_t at = settings.find('@'); at != std::string::npos)
        settings.replace(at, 1, folder);
    fs::create_directories(fs::path(editorSettingsFile()).parent_path());
    writeFile(editorSettingsFile(), settings);

    const std::string out = path("out.bin");
    if (c.largest) {
        ASSERT_EQ(runCli({"demo", path("in.bin"), "--max"}).exitCode, 0);
    }
    for (int i = 1; i <= 5; ++i)
        editTo(out, 1, {"prog-edit:0:u16ServiceId=" + std::to_string(500 + i)});

    const std::string root = c.ownFolder ? folder : versionsRoot();
    EXPECT_EQ(listVersions(root, out).size(), c.kept);
    if (c.ownFolder) {
        EXPECT_FALSE(fs::exists(versionsRoot()));
    }
    const RunResult list = runCli({"versions", out, "--format", "json"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const Json versions = parseJson(list.out)["versions"];
    ASSERT_EQ(versions.arr().size(), c.kept);
    EXPECT_EQ(versions[0]["path"].str().rfind(root, 0), 0u) << versions[0]["path"].str();
}

INSTANTIATE_TEST_SUITE_P(Settings, CliVersionStore, testing::ValuesIn(kStoreCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
