// Work run in a child process: its bytes come back whole, and a child that breaks down,
// throws or hangs gives a reason instead of taking the test program with it.

#include "child_run.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

TEST(ChildRun, BytesComeBackWhole)
{
    // Larger than a pipe holds at once, with every byte value.
    std::string big(3 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7919 % 251);
    const ChildRun r = runInChild([&] { return big; });
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.bytes == big);
    EXPECT_TRUE(runInChild([] { return std::string(); }).ok());
}

TEST(ChildRun, AChildThatBreaksDownGivesAReason)
{
    const struct
    {
        const char *label;
        std::function<std::string()> work;
        int timeoutMs;
        const char *says;
    } cases[] = {
        {"abort", [] { std::abort(); return std::string(); }, 30000, "signal 6"},
        // Killed outright: a sanitizer build turns a segmentation fault into an exit.
        {"killed", [] { ::kill(::getpid(), SIGKILL); return std::string(); }, 30000,
         "signal 9"},
        {"exit", [] { ::_exit(3); return std::string(); }, 30000, "exit status 3"},
        {"throw", []() -> std::string { throw std::runtime_error("no"); }, 30000,
         "exit status 2"},
        {"hang", [] { ::sleep(30); return std::string("late"); }, 300,
         "took longer than 0 seconds"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const ChildRun r = runInChild(c.work, c.timeoutMs);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.bytes.empty());
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

TEST(ByteReader, ReadsWhatWasWrittenAndNothingPastTheEnd)
{
    ByteWriter w;
    w.u32(7);
    w.str("name");
    const std::string bytes = w.take();
    ByteReader r(bytes);
    uint32_t v = 0;
    std::string s;
    EXPECT_TRUE(r.u32(v));
    EXPECT_TRUE(r.str(s));
    EXPECT_EQ(v, 7u);
    EXPECT_EQ(s, "name");
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.u32(v));
    EXPECT_FALSE(r.good());

    // A length that claims more than there is.
    ByteWriter lie;
    lie.u32(1000);
    const std::string short_ = lie.take() + "abc";
    ByteReader rl(short_);
    EXPECT_FALSE(rl.str(s));
    EXPECT_FALSE(rl.u32(v));
}
