// Saves of the largest list killed at random moments: the file is always the old list or
// the new one, and whatever a killed save left in the folder is gone after the next save.

#include "cli_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace clitest {
namespace {

// Starts qvt-cli with args and its output thrown away; returns its process id.
pid_t startCli(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    std::string program = QVT_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string &a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

class KilledSaves : public CliTest
{
};

TEST_F(KilledSaves, LeaveTheOldOrTheNewListAndNothingAfterTheNextSave)
{
    // Two complete lists that one edit turns into each other, so whichever a kill leaves
    // is known.
    const std::string big = path("big.bin"), target = path("userdb.bin");
    ASSERT_EQ(runCli({"demo", big, "--max"}).exitCode, 0);
    const std::string toX = "prog-edit:0:acName=X", toY = "prog-edit:0:acName=Y";
    ASSERT_EQ(runCli({"edit", big, path("x.bin"), toX}).exitCode, 0);
    ASSERT_EQ(runCli({"edit", path("x.bin"), path("y.bin"), toY}).exitCode, 0);
    const std::string listX = readFile(path("x.bin")), listY = readFile(path("y.bin"));
    ASSERT_NE(listX, listY);
    fs::remove(path("big.bin"));
    fs::remove(path("x.bin"));
    fs::remove(path("y.bin"));
    writeFile(target, listX);

    // A run's length, so that the kills fall anywhere from the middle of the load to past
    // the end of the save.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(runCli({"edit", target, target, toY}).exitCode, 0);
    const auto runMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - started)
                               .count();
    std::mt19937 rng(::testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<long> delay(runMicros / 2, runMicros * 11 / 10);

    int killed = 0;
    for (int i = 0; i < 200; ++i) {
        const bool nowX = readFile(target) == listX;
        const pid_t pid = startCli({"edit", target, target, nowX ? toY : toX});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        killed += WIFSIGNALED(status) ? 1 : 0;
        const std::string now = readFile(target);
        ASSERT_TRUE(now == listX || now == listY) << "after kill " << i << ": " << now.size()
                                                  << " bytes that are neither list";
    }
    std::cout << "[          ] " << killed << " of 200 saves killed before they ended\n";

    ASSERT_EQ(runCli({"edit", target, target, toX}).exitCode, 0);
    EXPECT_EQ(readFile(target), listX);
    std::vector<std::string> left;
    for (const auto &e : fs::directory_iterator(path("")))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"userdb.bin"});
}

} // namespace
} // namespace clitest
