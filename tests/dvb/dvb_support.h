#pragma once
// What the DVB data tests share: a scratch folder per test, files written into it, and
// running an outside tool with its output collected.

#include "builders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace dvbtest {

class ScratchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
                / ("qvt-dvb-" + std::to_string(::getpid()) + "-"
                   + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string path(const std::string &name) const { return (m_dir / name).string(); }
    std::string write(const std::string &name, const std::string &text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    std::filesystem::path m_dir;
    tb::DiagCapture m_quiet;
};

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ToolRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a command line (the tests control every word of it) with stdout and stderr caught
// in files of dir.
inline ToolRun runTool(const std::string &commandLine, const std::filesystem::path &dir)
{
    const std::string out = (dir / "tool.out").string();
    const std::string err = (dir / "tool.err").string();
    const int status = std::system((commandLine + " >'" + out + "' 2>'" + err + "'").c_str());
    ToolRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

} // namespace dvbtest
