/*
 * Runs a piece of work in a forked child, collects its result over a pipe, and packs values into
 * bytes that can travel that way. The child sends a four-byte length and then the result; the
 * parent reads until end of file or the deadline, reaps the child and only then judges what it
 * got. Success needs exit status 0 and a length that matches the bytes received. ByteWriter and
 * ByteReader share one layout without type marks, so values must be read in the order and with the
 * types they were written.
 */
#include "child_run.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A write to a pipe may take only part of the bytes, so this loops over the rest. A failed write
// just ends it: the parent notices the shortfall from the length.
void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

ChildRun runInChild(const std::function<std::string()> &work, int timeoutMs)
{
    ChildRun out;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        out.error = "no pipe could be made to read it apart: " + std::string(std::strerror(errno));
        return out;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        out.error = "no process could be started to read it: " + std::string(std::strerror(errno));
        ::close(fds[0]);
        ::close(fds[1]);
        return out;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // The result goes first as its length, so a child that dies half-way through
        // writing is told from one that finished.
        std::string bytes;
        try {
            bytes = work();
        } catch (...) {
            // Never back into the caller's code: that is the parent's to run.
            ::_exit(2);
        }
        ByteWriter header;
        header.u32(static_cast<uint32_t>(bytes.size()));
        writeAll(fds[1], header.take());
        writeAll(fds[1], bytes);
        ::_exit(0);
    }
    ::close(fds[1]);

    std::string got;
    bool timedOut = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll that ran out goes back to the top, where the deadline check sets timedOut.
        if (ready <= 0)
            continue;
        char buf[65536];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is end of file, which comes once no process holds the write end; the parent had to
        // close its own copy before this loop.
        if (n <= 0)
            break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (timedOut)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    // Tested before the signal, since the parent's own SIGKILL would otherwise be reported as a
    // breakdown.
    if (timedOut) {
        out.error = "reading it took longer than " + std::to_string(timeoutMs / 1000)
                    + " seconds";
        return out;
    }
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        const char *name = ::strsignal(sig);
        out.error = "the DVB library broke down on it (signal " + std::to_string(sig)
                    + (name ? std::string(", ") + name : std::string()) + ")";
        return out;
    }
    ByteReader r(got);
    uint32_t size = 0;
    // Work returning "abc" must arrive as 7 bytes, 4 of length and 3 of text. A throw in work
    // shows up here as exit status 2.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !r.u32(size)
        || got.size() != size + sizeof size) {
        out.error = "the DVB library broke down on it (exit status "
                    + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return out;
    }
    out.bytes = got.substr(sizeof size);
    return out;
}

void ByteWriter::u32(uint32_t v)
{
    raw(&v, sizeof v);
}

void ByteWriter::str(std::string_view s)
{
    u32(static_cast<uint32_t>(s.size()));
    m_bytes.append(s);
}

void ByteWriter::raw(const void *data, std::size_t size)
{
    m_bytes.append(static_cast<const char *>(data), size);
}

bool ByteReader::u32(uint32_t &v)
{
    return raw(&v, sizeof v);
}

bool ByteReader::str(std::string &s)
{
    uint32_t size = 0;
    // m_at never passes the end, so the subtraction cannot wrap: with 6 bytes left, a length of 7
    // fails.
    if (!u32(size) || size > m_bytes.size() - m_at) {
        m_good = false;
        return false;
    }
    s.assign(m_bytes.substr(m_at, size));
    m_at += size;
    return true;
}

bool ByteReader::raw(void *data, std::size_t size)
{
    if (!m_good || size > m_bytes.size() - m_at) {
        m_good = false;
        return false;
    }
    std::memcpy(data, m_bytes.data() + m_at, size);
    m_at += size;
    return true;
}
