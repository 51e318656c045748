#pragma once
// Work that may bring down its process, run in a child process instead: the DVB library
// reads files the user names, and a fault in it must become a refused file, not a lost
// editing session. The child hands its result back as plain bytes over a pipe and ends
// with _exit, so whatever the library leaked or broke ends with it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct ChildRun
{
    std::string bytes;   // what work returned, when the child finished
    std::string error;   // why it did not: "it stopped on signal 11 (Segmentation fault)"
    bool ok() const { return error.empty(); }
};

// Runs work in a forked child and returns its bytes. A child that dies, exits otherwise
// than by handing its result over, or runs past timeoutMs (it is then killed) gives an
// English clause in error. Where no child can be started, the error says so.
ChildRun runInChild(const std::function<std::string()> &work, int timeoutMs = 30000);

// The plain serialized form the child's results travel in.
class ByteWriter
{
public:
    void u32(uint32_t v);
    void str(std::string_view s);
    void raw(const void *data, std::size_t size);
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Reads what ByteWriter wrote; every read fails (and keeps failing) past the end.
class ByteReader
{
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}
    bool u32(uint32_t &v);
    bool str(std::string &s);
    bool raw(void *data, std::size_t size);
    bool good() const { return m_good; }
    bool atEnd() const { return m_good && m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_good = true;
};
